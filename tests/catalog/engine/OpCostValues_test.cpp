// What the operation costs take from a user: an operation number that names
// an operation (a whole number of Operatii) and a cost the catalog's number
// fields take; anything else is refused naming the field, and nothing is
// stored or logged, whether the row is posted or left by a move.
#include "catalog/CatalogFixture.h"
#include "catalog/engine/EditorSetups.h"
#include "catalog/engine/RecordEditor.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

struct OpCostValues : test::CatalogFixture {
    QStringList Table() { return test::Rows(Db(), QStringLiteral("SELECT rowid, IdOp, Componenta, Cost FROM OpCost")); }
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
        {"IdOp", "3", nullptr, false},
        {"IdOp", "4.0", nullptr, true},
        {"Cost", "999999999999999", nullptr, false},
        {"Cost", "-12.5", nullptr, false},
        {"Cost", "", nullptr, false},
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
        EXPECT_EQ(dialogs.Messages(),
                  QStringList{QStringLiteral("'%1' is not a valid value for the field %2")
                                  .arg(QLatin1String(c.typed), QLatin1String(c.field))});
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
    EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("'' is not a valid value for the field No.")});
    EXPECT_EQ(Table(), before);
    EXPECT_FALSE(LogExists());
    d.SetText(QStringLiteral("IdOp"), QStringLiteral("6"));
    ASSERT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM OpCost WHERE IdOp = 6 AND Componenta = 'Energy' AND Cost = 2")),
              1);
    EXPECT_EQ(LogLines(), QStringList{QStringLiteral("insert into OPCOST (IdOp, Componenta, Cost) values (6, 'Energy', 2);")});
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
        TableDataset& d = e.Data();
        dialogs.Clear();
        d.SetText(QLatin1String(c.column), QLatin1String(c.typed));
        EXPECT_EQ(e.Press(Button::Post), c.taken) << qPrintable(dialogs.Messages().join('\n'));
        if (c.taken) {
            EXPECT_TRUE(dialogs.Messages().isEmpty());
            continue;
        }
        EXPECT_EQ(dialogs.Messages(), QStringList{QStringLiteral("'%1' is not a valid value for the field %2")
                                                      .arg(QLatin1String(c.typed), QLatin1String(c.column))});
    }
}
