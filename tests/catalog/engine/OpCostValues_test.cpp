// What the operation costs take from a user: an operation number that names
// an operation (a whole number of Operatii) and a cost the catalog's number
// fields take, not below zero and not empty; anything else is refused naming the field, and nothing is
// stored or logged, whether the row is posted or left by a move.
#include "catalog/CatalogFixture.h"
#include "catalog/engine/EditorSetups.h"
#include "catalog/engine/RecordEditor.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

struct OpCostValues : test::CatalogFixture {
    QStringList Table() { return test::Rows(Db(), QStringLiteral("SELECT rowid, IdOp, Componenta, Cost FROM OpCost")); }

    // Types `typed` into `column` and posts: a value taken is posted without a
    // word; one refused shows the editors' message naming the column. True
    // when the value was refused as it should be.
    bool PostRefuses(RecordEditor& e, const char* column, const char* typed, bool taken) {
        dialogs.Clear();
        e.Data().SetText(QLatin1String(column), QLatin1String(typed));
        EXPECT_EQ(e.Press(Button::Post), taken) << qPrintable(dialogs.Messages().join('\n'));
        if (taken) {
            EXPECT_TRUE(dialogs.Messages().isEmpty());
            return false;
        }
        // Named, and told what the field takes.
        EXPECT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages().value(0).startsWith(QStringLiteral("'%1' is not a valid value for the field %2: it takes a ")
                                                               .arg(QLatin1String(typed), QLatin1String(column))))
            << qPrintable(dialogs.Messages().join('\n'));
        return true;
    }
};

}  // namespace

TEST_F(OpCostValues, ANumberOfNoOperationOrAnImpossibleCostIsRefusedAndNothingIsStored) {
    RecordEditor e(Db(), OpCostEditorSetup(), DialogsSink());
    AttachOpCostCheck(e);
    TableDataset& d = e.Data();
    d.setHeaderData(0, Qt::Horizontal, QStringLiteral("No."));  // the grid's titles name the fields
    ASSERT_TRUE(e.Open());
    ASSERT_GE(d.RecordCount(), 2);
    ASSERT_EQ(Count(QStringLiteral("SELECT MAX(IdOp) FROM Operatii")), 10);

    struct Case {
        const char* column;
        const char* typed;
        const char* field;  // the field the refusal names; null: taken
        bool byMove;        // left by a move to the next row instead of Post
    } cases[] = {
        {"IdOp", "3.14", "No.", false},
        {"IdOp", "3.1400000000000001243", "No.", false},
        {"IdOp", "99999999999", "No.", false},
        {"IdOp", "99999999999", "No.", true},
        {"IdOp", "2147483648", "No.", false},
        {"IdOp", "0", "No.", false},
        {"IdOp", "11", "No.", true},
        {"IdOp", "-2", "No.", false},
        {"IdOp", "", "No.", false},
        {"IdOp", "t", "No.", false},
        {"Cost", "1e308", "Cost", false},
        {"Cost", "1e308", "Cost", true},
        {"Cost", "-1e308", "Cost", false},
        {"Cost", "1e15", "Cost", false},
        {"Cost", "-1000000000000000.5", "Cost", false},
        {"Cost", "inf", "Cost", false},
        {"Cost", "nan", "Cost", false},
        {"Cost", "t", "Cost", false},
        {"Cost", "999999999999999.9", "Cost", false},
        {"Cost", "-1", "Cost", false},
        {"Cost", "-1", "Cost", true},
        {"Cost", "-12.5", "Cost", false},
        {"Cost", "", "Cost", false},
        {"Cost", "", "Cost", true},
        {"IdOp", "3", nullptr, false},
        {"IdOp", "4.0", nullptr, true},
        {"Cost", "999999999999999", nullptr, false},
        {"Cost", "12.5", nullptr, false},
        {"Cost", "0", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.typed + (c.byMove ? ", by a move" : ", by Post"));
        ASSERT_TRUE(d.First());
        dialogs.Clear();
        QFile::remove(state.UpdateLogPath);
        const QStringList before = Table();
        d.SetText(QLatin1String(c.column), QLatin1String(c.typed));
        const bool left = c.byMove ? e.Press(Button::Next) : e.Press(Button::Post);
        if (!c.field) {
            EXPECT_TRUE(left);
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
            EXPECT_NE(Table(), before);
            EXPECT_EQ(LogLines().size(), 2) << "the old row's delete and the new row's insert";
            continue;
        }
        EXPECT_FALSE(left);
        // Named, and told what the field takes: an operation's number, a cost of 0 or more.
        const QString takes = QLatin1String(c.column) == QLatin1String("IdOp")
                                  ? QStringLiteral("a whole number from 1 to %1")
                                        .arg(Count(QStringLiteral("SELECT MAX(IdOp) FROM Operatii")))
                                  : QStringLiteral("a number of 0 or more");
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages()[0].startsWith(QStringLiteral("'%1' is not a valid value for the field %2: it takes %3")
                                                         .arg(QLatin1String(c.typed), QLatin1String(c.field), takes)))
            << qPrintable(dialogs.Messages()[0]);
        EXPECT_TRUE(d.IsEditing()) << "the value stays for the user to mend";
        EXPECT_EQ(d.CurrentRow(), 0);
        EXPECT_EQ(Table(), before);
        EXPECT_FALSE(LogExists()) << qPrintable(LogLines().join('\n'));
        d.Cancel();
    }

    // A new row takes the same check: without an operation it is refused.
    dialogs.Clear();
    QFile::remove(state.UpdateLogPath);
    const QStringList before = Table();
    ASSERT_TRUE(e.Press(Button::Insert));
    d.SetText(QStringLiteral("Componenta"), QStringLiteral("Energy"));
    d.SetText(QStringLiteral("Cost"), QStringLiteral("2"));
    EXPECT_FALSE(e.Press(Button::Post));
    EXPECT_EQ(dialogs.Messages(),
              QStringList{QStringLiteral("'' is not a valid value for the field No.: it takes a whole number from 1 to %1.")
                              .arg(Count(QStringLiteral("SELECT MAX(IdOp) FROM Operatii")))});
    EXPECT_EQ(Table(), before);
    EXPECT_FALSE(LogExists());
    d.SetText(QStringLiteral("IdOp"), QStringLiteral("6"));
    ASSERT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM OpCost WHERE IdOp = 6 AND Componenta = 'Energy' AND Cost = 2")),
              1);
    EXPECT_EQ(LogLines(), QStringList{QStringLiteral("insert into OPCOST (IdOp, Componenta, Cost) values (6, 'Energy', 2);")});
}

// A row stored with a value the check refuses (an operation number of no
// operation, an empty or negative cost) is the row as it stands: its other
// values are edited and posted, the stored one kept. Typed, the value is
// checked; typed back as stored, it is no change.
// A settings database made before the refusals' texts: a value refused is
// told in English, never as an unknown message.
TEST_F(OpCostValues, ASettingsDatabaseWithoutTheRefusalsTextsTellsThemInEnglish) {
    ASSERT_TRUE(Db().Exec(QStringLiteral("DELETE FROM Messages WHERE ID = 5814 OR ID BETWEEN 5960 AND 5966")));
    CollectedMessages notes;
    ASSERT_TRUE(LoadMessages(Db(), 1, notes));
    RecordEditor e(Db(), OpCostEditorSetup(), DialogsSink());
    AttachOpCostCheck(e);
    TableDataset& d = e.Data();
    d.setHeaderData(0, Qt::Horizontal, QStringLiteral("No."));
    ASSERT_TRUE(e.Open());
    const struct {
        const char* column;
        const char* typed;
        QString told;
    } cases[] = {
        {"IdOp", "0",
         QStringLiteral("'0' is not a valid value for the field No.: it takes a whole number from 1 to %1.")
             .arg(Count(QStringLiteral("SELECT MAX(IdOp) FROM Operatii")))},
        {"Cost", "-1", QStringLiteral("'-1' is not a valid value for the field Cost: it takes a number of 0 or more.")},
        {"Cost", "1e15",
         QStringLiteral("'1e15' is not a valid value for the field Cost: it takes a number of 0 or more, of at most 15 "
                        "digits before the point.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(d.First());
        dialogs.Clear();
        d.SetText(QLatin1String(c.column), QLatin1String(c.typed));
        EXPECT_FALSE(e.Press(Button::Post));
        EXPECT_EQ(dialogs.Messages(), QStringList{c.told});
        d.Cancel();
    }
}

TEST_F(OpCostValues, AStoredValueTheCheckRefusesNeverBlocksTheRowsOtherValues) {
    struct Case {
        const char* column;
        const char* stored;
        const char* other;
        const char* typed;
        const char* refused;  // typed into `column`: refused naming the field
        const char* field;
    } cases[] = {
        {"IdOp", "99", "Cost", "7", "98", "IdOp"},
        {"Cost", "NULL", "Componenta", "Setup work", "-1", "Cost"},
        {"Cost", "-2", "IdOp", "3", "-3", "Cost"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.stored);
        RecordEditor e(Db(), OpCostEditorSetup(), DialogsSink());
        AttachOpCostCheck(e);
        TableDataset& d = e.Data();
        const QString rowid = Scalar(QStringLiteral("SELECT MIN(rowid) FROM OpCost")).toString();
        ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE OpCost SET %1 = %2 WHERE rowid = %3")
                                  .arg(QLatin1String(c.column), QLatin1String(c.stored), rowid)));
        const QString storedSql =
            QStringLiteral("SELECT quote(%1) FROM OpCost WHERE rowid = %2").arg(QLatin1String(c.column), rowid);
        const QString stored = Scalar(storedSql).toString();
        ASSERT_TRUE(e.Open());
        ASSERT_TRUE(d.First());
        dialogs.Clear();
        QFile::remove(state.UpdateLogPath);
        d.SetText(QLatin1String(c.other), QLatin1String(c.typed));
        ASSERT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
        EXPECT_TRUE(dialogs.Messages().isEmpty());
        EXPECT_EQ(LogLines().size(), 2);
        EXPECT_EQ(Scalar(storedSql).toString(), stored);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT %1 FROM OpCost WHERE rowid = %2").arg(QLatin1String(c.other), rowid))
                      .toString(),
                  QLatin1String(c.typed));

        const QStringList before = Table();
        d.SetText(QLatin1String(c.other), QStringLiteral("8"));
        d.SetText(QLatin1String(c.column), QLatin1String(c.refused));
        EXPECT_FALSE(e.Press(Button::Post));
        EXPECT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages().value(0).startsWith(QStringLiteral("'%1' is not a valid value for the field %2: it takes ")
                                                               .arg(QLatin1String(c.refused), QLatin1String(c.field))))
            << qPrintable(dialogs.Messages().join('\n'));
        EXPECT_EQ(Table(), before);
        d.SetText(QLatin1String(c.column), d.StoredValues().value(d.FieldIndex(QLatin1String(c.column))).toString());
        dialogs.Clear();
        ASSERT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
        EXPECT_EQ(Scalar(storedSql).toString(), stored);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT %1 FROM OpCost WHERE rowid = %2").arg(QLatin1String(c.other), rowid))
                      .toString(),
                  QStringLiteral("8"));
        e.Close();
    }
}

// A number taken is kept as a box shows it (15 significant digits, no
// exponent for the numbers a field takes), and that shown text is taken again
// unchanged: confirming a cell as it stands is never refused, nor changes it.
TEST_F(OpCostValues, ANumberTakenIsShownWholeAndTakenAgainAsShown) {
    RecordEditor e(Db(), OpCostEditorSetup(), DialogsSink());
    AttachOpCostCheck(e);
    TableDataset& d = e.Data();
    ASSERT_TRUE(e.Open());
    struct Case {
        const char* typed;
        const char* shown;  // null: refused
    } cases[] = {
        {"999999999999999.9", nullptr},  // would show as 1e+15, past the limit
        {"999999999999999.4", "999999999999999"},
        {"999999999999999", "999999999999999"},
        {"0.1234567890123456789", "0.123456789012346"},
        {"12345.678901234567", "12345.6789012346"},
        {"33.5", "33.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ASSERT_TRUE(d.First());
        dialogs.Clear();
        d.SetText(QStringLiteral("Cost"), QLatin1String(c.typed));
        if (!c.shown) {
            EXPECT_FALSE(e.Press(Button::Post));
            EXPECT_EQ(dialogs.Messages().size(), 1);
            d.Cancel();
            continue;
        }
        ASSERT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
        EXPECT_EQ(d.Text(QStringLiteral("Cost")), QLatin1String(c.shown));
        const QVariant stored = d.Value(QStringLiteral("Cost"));
        // The cell confirmed as it shows.
        d.SetText(QStringLiteral("Cost"), d.Text(QStringLiteral("Cost")));
        EXPECT_EQ(d.Value(QStringLiteral("Cost")), stored) << "taken again as shown";
        EXPECT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
        EXPECT_TRUE(dialogs.Messages().isEmpty());
    }
}

// Items: the optimisation parameters are parameter numbers (digits) or
// empty, the operation times, the price per sales unit, the development and
// the weight not below zero; anything else is refused naming the field, with
// nothing stored or logged. A price per unit or a surface price below zero
// is a price per kilogram, and taken.
TEST_F(OpCostValues, AnItemTakesParameterNumbersAndOperationTimesNotBelowZero) {
    RecordEditor e(Db(), ItemsEditorSetup(), DialogsSink());
    AttachItemsCheck(e);
    TableDataset& d = e.Data();
    ASSERT_TRUE(e.Open());
    struct Case {
        const char* column;
        const char* typed;
        bool taken;
    } cases[] = {
        {"ITEM_OPTIMISE", "2.5", false}, {"ITEM_OPTIMISE", "abc", false}, {"ITEM_OPTIMISE", "-1", false},
        {"ITEM_OPTIMISE", "1e2", false}, {"ITEM_OPTIMISE2", "2,5", false}, {"ITEM_OP1", "-1", false},
        {"ITEM_OP10", "-0.001", false},  {"ITEM_OPTIMISE", "2", true},     {"ITEM_OPTIMISE", "", true},
        {"ITEM_OPTIMISE2", "3", true},   {"ITEM_OP1", "0", true},          {"ITEM_OP10", "2.5", true},
        {"ITEM_OP3", "", true},
        {"ITEM_PRICE_UNIT", "-4", true},  {"ITEM_WEIGHT", "-1", false},    {"ITEM_PRICE_SURF10", "-0.5", true},
        {"ITEM_PRICE", "-2", false},      {"ITEM_DEV_CHEM", "-1", false},  {"ITEM_PRICE_UNIT", "0", true},
        {"ITEM_WEIGHT", "0.25", true},    {"ITEM_PRICE_SURF1", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.typed);
        ASSERT_TRUE(d.First());
        QFile::remove(state.UpdateLogPath);
        const QStringList before = test::Rows(Db(), QStringLiteral("SELECT * FROM ITEMS"));
        if (!PostRefuses(e, c.column, c.typed, c.taken)) continue;
        EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT * FROM ITEMS")), before);
        EXPECT_FALSE(LogExists());
        d.Cancel();
    }
}

// The same rule in the other catalog editors, where it lives: a whole-number
// column takes no fraction and nothing past its range, a number column no
// number of 16 digits or more before the point.
TEST_F(OpCostValues, TheOtherEditorsNumberFieldsTakeTheSameNumbers) {
    struct Case {
        EditorSetup (*setup)();
        const char* column;
        const char* typed;
        bool taken;
    } cases[] = {
        {&ItemsEditorSetup, "ITEM_PRICE_UNIT", "1e308", false},
        {&ItemsEditorSetup, "ITEM_PRICE_UNIT", "-1e16", false},
        {&ItemsEditorSetup, "ITEM_PRICE_UNIT", "99999999999", true},
        {&ItemsEditorSetup, "ITEM_PRICE_UNIT", "0.125", true},
        {&ItemGroupsEditorSetup, "MatType", "2.5", false},
        {&ItemGroupsEditorSetup, "MatType", "99999999999", false},
        {&ItemGroupsEditorSetup, "MatType", "2", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.typed);
        RecordEditor e(Db(), c.setup(), DialogsSink());
        ASSERT_TRUE(e.Open());
        PostRefuses(e, c.column, c.typed, c.taken);
    }
}
