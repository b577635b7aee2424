// The editor forms as a user drives them: glass item numbers from name and
// dimension, the administrator modes, the operation-cost list and grid, and
// renaming an operation.
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QTest>
#include <functional>

#include "CatalogFixture.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/Translate.h"
#include "app/widgets/UnsavedInput.h"
#include "catalog/Companies.h"
#include "catalog/Culori.h"
#include "catalog/DataGlass.h"
#include "catalog/DataItems.h"
#include "catalog/DataProfiles.h"
#include "catalog/GlazingSets.h"
#include "catalog/ItemGroups.h"
#include "catalog/OpCosts.h"
#include "catalog/OptParams.h"
#include "catalog/Operations.h"
#include "catalog/Serii.h"
#include "catalog/Series_Profiles.h"
#include "catalog/Series_Sets.h"
#include "catalog/DataSets.h"
#include "catalog/engine/GlassItems.h"
#include "platform/widgets/FormReading.h"
#include "platform/widgets/WidgetDialogs.h"
#include "support/ChosenAgain.h"
#include "support/DatabaseFaults.h"
#include "support/RefusedReads.h"

using namespace kesto;
using Button = RecordEditor::Button;

TEST(GlassItemNumbers, NameDimensionCodeAndSplit) {
    struct Case {
        const char* name;
        const char* dimension;
        const char* itemNo;
        const char* code;
    } cases[] = {
        {"FLOAT4", "1000x2000", "FLOAT4.G1000x2000", "FLOAT4"},
        {"", "33.1", "G33.1", "G33"},
        {"", "6", "G6", "G6"},
        {"X", "15", "X.G15", "X"},
        {"LOWE", "4-16-4", "LOWE.G4-16-4", "LOWE"},
    };
    for (const Case& c : cases) {
        const QString no = GlassItemNo(QString::fromUtf8(c.name), QString::fromUtf8(c.dimension));
        EXPECT_EQ(no, QString::fromUtf8(c.itemNo));
        EXPECT_EQ(GlassCode(no), QString::fromUtf8(c.code)) << c.itemNo;
        QString name, dimension;
        if (QString::fromUtf8(c.dimension).contains('.') || *c.name) {
            ASSERT_TRUE(SplitGlassItemNo(no, name, dimension)) << c.itemNo;
            EXPECT_EQ(name, QString::fromUtf8(c.name));
            EXPECT_EQ(dimension, QString::fromUtf8(c.dimension));
            EXPECT_EQ(GlassItemNo(name, dimension), no) << "split and made again";
        }
    }
    QString name, dimension;
    EXPECT_FALSE(SplitGlassItemNo(QStringLiteral("GL4-16-4"), name, dimension)) << "edited as it stands";
    EXPECT_FALSE(SplitGlassItemNo(QStringLiteral("PANE"), name, dimension));
}

namespace {

struct FormTest : test::CatalogFixture {
    void TearDown() override {
        for (QWidget* w : {static_cast<QWidget*>(F_DataGlass), static_cast<QWidget*>(F_DataItems),
                           static_cast<QWidget*>(F_ItemGroups), static_cast<QWidget*>(F_OpCosts),
                           static_cast<QWidget*>(F_Operations), static_cast<QWidget*>(F_DataProfiles)})
            delete w;
        test::CatalogFixture::TearDown();
    }
    static int Shown(TF_CatalogEditor* f) { return int(f->DBNavigator1->ShownButtons().size()); }
};

}  // namespace

TEST_F(FormTest, ANewPaneTakesItsNumberFromNameAndDimensionAndStoresItsCode) {
    TF_DataGlass* f = ShowForm(F_DataGlass);
    ASSERT_TRUE(f->Data().IsOpen());
    EXPECT_FALSE(f->Edit2->isVisible());
    ASSERT_TRUE(f->PressButton(Button::Insert));
    EXPECT_TRUE(f->Edit2->isVisible());
    EXPECT_FALSE(f->EditFor("ITEM_NO")->isEnabled());
    EXPECT_EQ(f->EditFor("ITEM_MATCHCODE")->text(), "Glass");
    EXPECT_EQ(f->EditFor("ITEM_GROUP")->text(), "29");
    EXPECT_EQ(f->EditFor("ITEM_UNIT")->text(), "Q");
    f->Edit3->setText(QStringLiteral("33.1"));
    EXPECT_EQ(f->EditFor("ITEM_NO")->text(), "G33.1");
    f->Edit2->setText(QStringLiteral("FLOAT4"));
    f->Edit3->setText(QStringLiteral("1000x2000"));
    EXPECT_EQ(f->EditFor("ITEM_NO")->text(), "FLOAT4.G1000x2000");
    f->Edit2->clear();
    EXPECT_EQ(f->EditFor("ITEM_NO")->text(), "G1000x2000") << "one rule whichever box changed";
    f->Edit2->setText(QStringLiteral("FLOAT4"));
    ASSERT_TRUE(f->PressButton(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
    EXPECT_FALSE(f->Edit2->isVisible());
    EXPECT_TRUE(f->EditFor("ITEM_NO")->isEnabled());
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ITEM_COD_FABRICA FROM ITEMS WHERE ITEM_NO = 'FLOAT4.G1000x2000'")).toString(),
              "FLOAT4");
    ASSERT_EQ(LogLines().size(), 1);
    EXPECT_EQ(LogLines()[0],
              "insert into ITEMS (item_no, item_matchcode, item_group, item_unit, item_designation, item_cod_fabrica, "
              "item_weight, item_price_unit) values ('FLOAT4.G1000x2000', 'Glass', '29', 'Q', NULL, 'FLOAT4', NULL, NULL);");

    // A pane without a name: the stored code is what the log names.
    ASSERT_TRUE(f->PressButton(Button::Insert));
    f->Edit3->setText(QStringLiteral("33.2"));
    ASSERT_TRUE(f->PressButton(Button::Post));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT ITEM_COD_FABRICA FROM ITEMS WHERE ITEM_NO = 'G33.2'")).toString(), "G33");
    EXPECT_TRUE(LogLines().value(1).contains(QStringLiteral("'G33.2', 'Glass', '29', 'Q', NULL, 'G33',")))
        << qPrintable(LogLines().value(1));
    EXPECT_GE(FindItem(QStringLiteral("G33.2")), 0);

    // "S" on a named pane offers its name and dimension; on another, its number.
    f->Editor().Search("ITEM_NO", QStringLiteral("LOWE"));
    f->SButton->click();
    EXPECT_TRUE(f->Edit2->isVisible());
    EXPECT_EQ(f->Edit2->text(), "LOWE");
    EXPECT_EQ(f->Edit3->text(), "4-16-4");
    f->PressButton(Button::Cancel);
    EXPECT_FALSE(f->Edit2->isVisible());
    f->Editor().Search("ITEM_NO", QStringLiteral("GL4"));
    f->SButton->click();
    EXPECT_FALSE(f->Edit2->isVisible());
    EXPECT_TRUE(f->EditFor("ITEM_NO")->isEnabled());
    f->PressButton(Button::Cancel);
}

TEST_F(FormTest, AdministratorModesDecideButtonsAndBoxes) {
    TF_ItemGroups* groups = ShowForm(F_ItemGroups);
    EXPECT_EQ(Shown(groups), 4);
    EXPECT_EQ(groups->DBNavigator1->width(), 100);
    EXPECT_TRUE(groups->SButton->isHidden());
    EXPECT_TRUE(groups->EditFor("GroupNr")->isReadOnly());

    TF_DataItems* items = ShowForm(F_DataItems);
    EXPECT_EQ(Shown(items), 6);
    EXPECT_EQ(items->DBNavigator1->width(), 150);
    EXPECT_TRUE(items->NavButton(Button::Insert)->isHidden());
    EXPECT_TRUE(items->NavButton(Button::Post)->isVisibleTo(items));
    for (const char* closed : {"ITEM_NO", "ITEM_DESIGNATION", "ITEM_GROUP", "ITEM_UNIT", "ITEM_PRICE"})
        EXPECT_TRUE(items->EditFor(closed)->isReadOnly()) << closed;
    for (const char* open : {"ITEM_PRICE_UNIT", "ITEM_PRICE_SURF10", "ITEM_OP1", "ITEM_OP10", "ITEM_OPTIMISE",
                             "ITEM_OPTIMISE2"})
        EXPECT_FALSE(items->EditFor(open)->isReadOnly()) << open;

    // An administrator logs in: the visible editors widen at once.
    state.AdministratorMode = true;
    groups->ApplyAdminMode();
    items->ApplyAdminMode();
    EXPECT_EQ(Shown(groups), 8);
    EXPECT_EQ(groups->DBNavigator1->width(), 200);
    EXPECT_FALSE(groups->SButton->isHidden());
    EXPECT_FALSE(groups->EditFor("GroupNr")->isReadOnly());
    EXPECT_EQ(Shown(items), 8);
    EXPECT_FALSE(items->EditFor("ITEM_DESIGNATION")->isReadOnly());
}

TEST_F(FormTest, AnItemPriceTypedAndPostedReachesCacheAndLog) {
    TF_DataItems* items = ShowForm(F_DataItems);
    items->Edit1->setText(QStringLiteral("H-1"));
    items->Editor().Search("ITEM_NO", QStringLiteral("H-1"));
    ASSERT_EQ(items->EditFor("ITEM_NO")->text(), "H-100");
    QLineEdit* price = items->EditFor("ITEM_PRICE_UNIT");
    price->setText(QString());
    price->insert(QStringLiteral("7.40"));  // as typed: textEdited
    ASSERT_TRUE(items->NavButton(Button::Post)->isEnabled());
    items->NavButton(Button::Post)->click();
    EXPECT_DOUBLE_EQ(ItemCache[size_t(FindItem(QStringLiteral("H-100")))].item_price_unit, 7.4);
    ASSERT_EQ(LogLines().size(), 1);
    EXPECT_TRUE(LogLines()[0].startsWith(QStringLiteral("update ITEMS set item_price_unit = 7.4, ")));
    EXPECT_EQ(price->text(), "7.4");
}

TEST_F(FormTest, OperationCostsFollowTheChosenOperationAndLogAGridChange) {
    TF_OpCosts* f = ShowForm(F_OpCosts);
    const int all = Count(QStringLiteral("SELECT COUNT(*) FROM OpCost"));
    EXPECT_EQ(f->Editor().Data().RecordCount(), all);
    ASSERT_EQ(f->op->count(), 1 + Count(QStringLiteral("SELECT COUNT(*) FROM Operatii")));
    EXPECT_EQ(f->op->itemText(0), GetMessage(FindMessageId(QStringLiteral("All"))));
    EXPECT_EQ(f->op->currentIndex(), -1);

    f->op->setCurrentIndex(2);  // the second operation
    f->opChange();
    const int second = Count(QStringLiteral("SELECT COUNT(*) FROM OpCost WHERE IdOp = 2"));
    ASSERT_GE(second, 2);
    EXPECT_EQ(f->Editor().Data().RecordCount(), second);
    f->op->setCurrentIndex(0);
    f->opChange();
    EXPECT_EQ(f->Editor().Data().RecordCount(), all);

    // A cost typed into the grid, posted by moving to the next row.
    TableDataset& d = f->Editor().Data();
    const QVariantList old = d.RowValues(0);
    ASSERT_TRUE(d.setData(d.index(0, 2), QStringLiteral("33.5")));
    f->DBGrid1->setCurrentIndex(d.index(1, 2));
    EXPECT_FALSE(d.IsEditing());
    const QStringList log = LogLines();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].contains(QStringLiteral("Cost IS %1").arg(old[2].toString()))) << qPrintable(log[0]);
    EXPECT_TRUE(log[1].endsWith(QStringLiteral(", 33.5);"))) << qPrintable(log[1]);
}

// Operations closed with a name typed and not stored: the question is asked
// once; Yes stores the name (and logs it for an ordinary user), No drops it,
// Cancel keeps the form open with the name as typed.
TEST_F(FormTest, ClosingOperationsWithATypedNameDoesWhatTheAnswerSays) {
    struct Case {
        const char* name;
        Answer answer;
        bool closes;
        bool stores;
    } cases[] = {{"Cancel", Answer::Cancel, false, false},
                 {"No", Answer::No, true, false},
                 {"Yes", Answer::Yes, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(state.UpdateLogPath);
        TF_Operations* f = ShowForm(F_Operations);
        TableDataset& d = f->Editor().Data();
        f->DBGrid1->setCurrentIndex(d.index(2, 1));
        const int id = d.Value(QStringLiteral("IdOp")).toInt();
        const QString name = f->Edit1->text();
        ASSERT_FALSE(name.isEmpty());
        const auto storedName = [&] {
            return Scalar(QStringLiteral("SELECT Operatie FROM Operatii WHERE IdOp = ?"), {id}).toString();
        };
        ASSERT_EQ(storedName(), name);
        f->Edit1->end(false);
        f->Edit1->insert(QStringLiteral(" typed"));
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(c.answer);
        EXPECT_EQ(f->close(), c.closes);
        ASSERT_EQ(dialogs.Log().size(), 1u);
        EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
        EXPECT_EQ(dialogs.Log()[0].text,
                  GetMessage(kMsgSaveOperationName).arg(QString::number(id), name, name + " typed"));
        EXPECT_EQ(f->isVisible(), !c.closes);
        EXPECT_EQ(storedName(), c.stores ? name + " typed" : name);
        EXPECT_EQ(LogLines().size(), c.stores ? 1 : 0);
        if (!c.closes) {
            EXPECT_EQ(f->Edit1->text(), name + " typed") << "the name is kept as typed";
            f->Edit1->setText(name);
            dialogs.Clear();
            EXPECT_TRUE(f->close());
            EXPECT_TRUE(dialogs.Log().empty());
        }
    }
}

// Operations: a click on another operation with a name typed and not stored
// asks as closing does, by mouse and by the arrow keys alike: Yes stores the
// name in its own row and moves, No drops it and moves, Cancel keeps the row
// and the name as typed. A name left as stored moves unasked.
TEST_F(FormTest, MovingToAnotherOperationWithATypedNameAsksFirst) {
    struct Case {
        const char* name;
        bool typed;
        Answer answer;
        bool byKey;  // Down arrow, else a click on the row below
    } cases[] = {{"Cancel", true, Answer::Cancel, false}, {"No", true, Answer::No, false},
                 {"Yes", true, Answer::Yes, false},       {"unchanged", false, Answer::Cancel, false},
                 {"Cancel by key", true, Answer::Cancel, true}, {"Yes by key", true, Answer::Yes, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TF_Operations* f = ShowForm(F_Operations);
        TableDataset& d = f->Editor().Data();
        f->DBGrid1->setCurrentIndex(d.index(1, 1));
        const int id = d.Value(QStringLiteral("IdOp")).toInt();
        const QString name = f->Edit1->text();
        const QString next = d.RowValues(2).value(1).toString();
        const int nextId = d.RowValues(2).value(0).toInt();
        ASSERT_FALSE(name.isEmpty());
        ASSERT_NE(name, next);
        const auto storedName = [&](int op) {
            return Scalar(QStringLiteral("SELECT Operatie FROM Operatii WHERE IdOp = ?"), {op}).toString();
        };
        const QStringList before = test::Rows(Db(), QStringLiteral("SELECT * FROM Operatii"));
        if (c.typed) f->Edit1->setText(name + " X");
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(c.answer);
        if (c.byKey) {
            f->DBGrid1->setFocus();
            QTest::keyClick(f->DBGrid1, Qt::Key_Down);
            QCoreApplication::processEvents();  // what the key left to do
        } else {
            const QRect cell = f->DBGrid1->visualRect(d.index(2, 1));
            QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, cell.center());
        }
        const bool moves = !c.typed || c.answer != Answer::Cancel;
        if (c.typed) {
            ASSERT_EQ(dialogs.Log().size(), 1u);
            EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
            EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgSaveOperationName).arg(QString::number(id), name, name + " X"));
            EXPECT_EQ(dialogs.Log()[0].caption, f->windowTitle());
        } else {
            EXPECT_TRUE(dialogs.Log().empty());
        }
        EXPECT_EQ(d.CurrentRow(), moves ? 2 : 1);
        EXPECT_EQ(f->DBGrid1->currentIndex().row(), moves ? 2 : 1);
        EXPECT_EQ(f->DBGrid1->selectionModel()->selectedRows().value(0).row(), moves ? 2 : 1);
        EXPECT_EQ(f->Edit1->text(), moves ? next : name + " X");
        if (c.answer == Answer::Yes) {
            EXPECT_EQ(storedName(id), name + " X") << "stored in its own row";
            EXPECT_EQ(storedName(nextId), next);
            ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE Operatii SET Operatie = ? WHERE IdOp = ?"), {name, id}));
        } else {
            EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT * FROM Operatii")), before);
        }
        // What is kept is asked about once more on closing; then it goes.
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::No);
        EXPECT_TRUE(f->close());
        EXPECT_EQ(dialogs.Log().size(), moves ? 0u : 1u);
        delete F_Operations;
    }
}

// Operations: an emptied name is refused whichever way it is to be stored:
// by "Update", by Yes to the question on closing the form, and by Yes at the
// program's end. The refusal keeps the form open (the program's end stops)
// and shows the stored name again; nothing is stored.
TEST_F(FormTest, AnOperationsEmptiedNameRefusedOnClosingKeepsTheFormOpen) {
    TF_Operations* f = ShowForm(F_Operations);
    TableDataset& d = f->Editor().Data();
    f->DBGrid1->setCurrentIndex(d.index(1, 1));
    const int id = d.Value(QStringLiteral("IdOp")).toInt();
    const QString name = f->Edit1->text();
    ASSERT_FALSE(name.isEmpty());
    const auto storedName = [&] {
        return Scalar(QStringLiteral("SELECT Operatie FROM Operatii WHERE IdOp = ?"), {id}).toString();
    };
    const QString needsName = GetMessage(kMsgOperationNeedsName);
    const struct {
        const char* way;
        bool asks;                    // the question comes first (answered Yes)
        std::function<bool()> close;  // true when the form or the program may close
    } ways[] = {{"Update", false, [f] { return f->BitBtn1Click(); }},
                {"the close box", true, [f] { return f->close(); }},
                {"the program's end", true, [f] { return CloseFormsAsking({f}); }}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        f->Edit1->selectAll();
        f->Edit1->del();
        dialogs.Clear();
        if (w.asks) dialogs.AnswerYesNoCancel(Answer::Yes);
        EXPECT_FALSE(w.close());
        if (w.asks) {
            ASSERT_FALSE(dialogs.Log().empty());
            EXPECT_EQ(dialogs.Log().front().kind, "yesnocancel");
        }
        ASSERT_FALSE(dialogs.Messages().isEmpty());
        EXPECT_EQ(dialogs.Messages().last(), needsName);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(f->Edit1->text(), name);
        EXPECT_EQ(storedName(), name);
    }
    // Nothing typed is left: the form then closes unasked.
    dialogs.Clear();
    EXPECT_TRUE(f->close());
    EXPECT_TRUE(dialogs.Log().empty());
}

namespace {

// Scripted answers that note, for each Yes/No/Cancel question, the window it
// would open over.
struct NotingParents : ScriptedDialogs {
    std::vector<QWidget*> parents;
    Answer AskYesNoCancel(const QString& text, const QString& caption, MsgIcon icon) override {
        parents.push_back(DialogParent());
        return ScriptedDialogs::AskYesNoCancel(text, caption, icon);
    }
};

}  // namespace

// Operations' question about a typed name names the operation (its number and
// stored name) and the name typed, in each language, on every way out; at the
// program's end it opens over Operations, also when another window is the one
// the user worked in last (its own close is Operations').
TEST_F(FormTest, OperationsQuestionNamesTheOperationAndTheTypedNameOverTheForm) {
    for (const int32_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(Db(), lang, loadNotes));
        TF_Operations* f = ShowForm(F_Operations);
        TableDataset& d = f->Editor().Data();
        f->DBGrid1->setCurrentIndex(d.index(1, 1));
        const QString id = d.Text(QStringLiteral("IdOp"));
        const QString stored = f->Edit1->text();
        ASSERT_FALSE(stored.isEmpty());
        f->Edit1->setText(QStringLiteral("Cut and weld"));
        QWidget other;
        other.setWindowTitle(QStringLiteral("Other"));
        other.show();
        QApplication::setActiveWindow(&other);
        other.activateWindow();
        QCoreApplication::processEvents();
        ASSERT_EQ(DialogParent(), &other);
        const QString expected = GetMessage(kMsgSaveOperationName).arg(id, stored, QStringLiteral("Cut and weld"));
        EXPECT_TRUE(expected.contains(stored) && expected.contains(QStringLiteral("Cut and weld")));
        NotingParents noting;
        ScopedDialogs scope(noting);
        noting.AnswerYesNoCancel(Answer::Cancel);
        EXPECT_FALSE(CloseFormsAsking({f}));
        noting.AnswerYesNoCancel(Answer::Cancel);
        EXPECT_FALSE(f->close());
        ASSERT_EQ(noting.Log().size(), 2u);
        for (const auto& asked : noting.Log()) {
            EXPECT_EQ(asked.kind, "yesnocancel");
            EXPECT_EQ(asked.text, expected);
            EXPECT_EQ(asked.caption, f->windowTitle());
        }
        ASSERT_EQ(noting.parents.size(), 2u);
        EXPECT_EQ(noting.parents[0], f) << "the program's end asked over another window";
        EXPECT_EQ(f->Edit1->text(), "Cut and weld");
        // Let go for the next language.
        noting.AnswerYesNoCancel(Answer::No);
        EXPECT_TRUE(f->close());
        delete F_Operations;
    }
}

// Profiles: the width and the depth have boxes of the same captions (Int.,
// AEx, AInt); a refusal names the box with its heading, in each language.
TEST_F(FormTest, AProfileMeasureRefusedIsNamedWithItsHeading) {
    state.AdministratorMode = true;
    CollectedMessages loadNotes;
    LoadProfiles(Db(), loadNotes);
    for (const int32_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        ASSERT_TRUE(LoadMessages(Db(), lang, loadNotes));
        delete F_DataProfiles;
        TF_DataProfiles* f = ShowForm(F_DataProfiles);
        f->ApplyAdminMode();
        const QString width = f->findChild<QLabel*>("Label91")->text();
        const QString depth = f->findChild<QLabel*>("Label92")->text();
        EXPECT_EQ(width, lang == 1 ? "Width" : "Latime");
        EXPECT_NE(width, depth);
        for (const auto& [column, heading] : {std::pair{"PROF_BREITE_INT", width}, std::pair{"PROF_TIEFE_INT", depth}}) {
            dialogs.Clear();
            ASSERT_TRUE(f->Data().First());
            QLineEdit* box = f->EditFor(QLatin1String(column));
            box->selectAll();
            box->del();
            box->insert(QStringLiteral("-1"));
            EXPECT_FALSE(f->PressButton(Button::Post));
            // Named with its heading, and what it takes in the language.
            EXPECT_EQ(dialogs.Messages(),
                      QStringList{(lang == 1 ? QStringLiteral("'%1' is not a valid value for the field %2: it takes "
                                                              "a number of 0 or more.")
                                             : QStringLiteral("'%1' nu este o valoare valida pentru campul %2: accepta "
                                                              "un numar de cel putin 0."))
                                      .arg("-1", heading + " " + f->findChild<QLabel*>(
                                                                                 column == QLatin1String("PROF_BREITE_INT")
                                                                                     ? "Label2"
                                                                                     : "Label11")
                                                                                 ->text())});
            f->PressButton(Button::Cancel);
        }
    }
}

// The forms attach their fields' own checks: Operations Costs refuses an
// operation number of no operation, a cost below zero and an empty cost;
// Items an optimisation parameter that is no parameter number and an
// operation time below zero. Each refusal names the field, the value typed
// and what the field takes, and nothing is stored or logged.
TEST_F(FormTest, TheFormsRefuseWhatTheirFieldsCannotHold) {
    struct Case {
        bool items;          // the items editor, else the operation costs
        const char* column;
        const char* typed;
        const char* field;   // the field the refusal names; null: taken
    } cases[] = {
        {false, "IdOp", "11", "No."},
        {false, "IdOp", "0", "No."},
        {false, "Cost", "-1", "Cost"},
        {false, "Cost", "", "Cost"},
        {false, "Cost", "0", nullptr},
        {true, "ITEM_OPTIMISE", "2.5", "Optimizing parameter"},
        {true, "ITEM_OPTIMISE", "abc", "Optimizing parameter"},
        {true, "ITEM_OPTIMISE", "-1", "Optimizing parameter"},
        {true, "ITEM_OPTIMISE2", "1x", "(V)"},
        {true, "ITEM_OP1", "-1", "Operations Times 1."},
        {true, "ITEM_OP10", "-0.5", "Operations Times 10."},
        {true, "ITEM_OPTIMISE", "2", nullptr},
        {true, "ITEM_OPTIMISE", "", nullptr},
        {true, "ITEM_OP1", "0", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = '" + c.typed + "'");
        dialogs.Clear();
        QFile::remove(state.UpdateLogPath);
        TableDataset* d = nullptr;
        QToolButton* post = nullptr;
        QStringList before;
        if (c.items) {
            TF_DataItems* items = ShowForm(F_DataItems);
            items->Edit1->setText(QStringLiteral("H-1"));
            items->Editor().Search("ITEM_NO", QStringLiteral("H-1"));
            ASSERT_EQ(items->EditFor("ITEM_NO")->text(), "H-100");
            before = test::Rows(Db(), QStringLiteral("SELECT * FROM ITEMS WHERE ITEM_NO = 'H-100'"));
            QLineEdit* box = items->EditFor(QLatin1String(c.column));
            box->selectAll();
            box->del();
            box->insert(QLatin1String(c.typed));  // as typed: textEdited
            if (!*c.typed) items->Editor().Data().SetText(QLatin1String(c.column), QString());
            d = &items->Editor().Data();
            post = items->NavButton(Button::Post);
        } else {
            TF_OpCosts* f = ShowForm(F_OpCosts);
            d = &f->Editor().Data();
            ASSERT_TRUE(d->First());
            f->DBGrid1->setCurrentIndex(d->index(0, 0));
            before = test::Rows(Db(), QStringLiteral("SELECT rowid, * FROM OpCost"));
            ASSERT_TRUE(d->setData(d->index(0, d->FieldIndex(QLatin1String(c.column))), QLatin1String(c.typed)));
            post = f->DBNavigator1->ButtonOf(Button::Post);
        }
        ASSERT_TRUE(d->IsEditing());
        ASSERT_TRUE(post->isEnabled());
        post->click();
        if (!c.field) {
            EXPECT_FALSE(d->IsEditing());
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
            continue;
        }
        // What the field takes: an operation's number, an amount, a parameter number.
        const QString column = QLatin1String(c.column);
        const QString takes =
            column == "IdOp" ? QStringLiteral("a whole number from 1 to %1")
                                   .arg(Count(QStringLiteral("SELECT MAX(IdOp) FROM Operatii")))
            : column.startsWith("ITEM_OPTIMISE") ? QStringLiteral("a whole number of 0 or more")
                                                 : QStringLiteral("a number of 0 or more");
        EXPECT_EQ(dialogs.Messages().join('\n').toStdString(),
                  QStringLiteral("'%1' is not a valid value for the field %2: it takes %3.")
                      .arg(QLatin1String(c.typed), QLatin1String(c.field), takes)
                      .toStdString());
        EXPECT_TRUE(d->IsEditing()) << "the value stays for the user to mend";
        EXPECT_EQ(test::Rows(Db(), c.items ? QStringLiteral("SELECT * FROM ITEMS WHERE ITEM_NO = 'H-100'")
                                           : QStringLiteral("SELECT rowid, * FROM OpCost")),
                  before);
        EXPECT_FALSE(LogExists()) << qPrintable(LogLines().join('\n'));
        d->Cancel();
    }
}

// After + the name and dimension boxes of a new pane stand in a row of their
// own: they cover none of the navigator's buttons, nor "S" and "Exit", and
// each shows whole, in each demo language.
TEST_F(FormTest, ANewPanesNameAndDimensionBoxesCoverNoButton) {
    for (const int32_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        TF_DataGlass* f = ShowForm(F_DataGlass);
        f->close();
        TranslateForm(f, lang);
        f = ShowForm(F_DataGlass);
        ASSERT_TRUE(f->PressButton(Button::Insert));
        f->layout()->activate();
        QList<QWidget*> parts{f->Label_Name, f->Edit2, f->Label_Dimension, f->Edit3, f->SButton, f->ExitButton};
        for (const Button b : f->DBNavigator1->ShownButtons()) parts << f->NavButton(b);
        QList<QRect> at;
        for (QWidget* w : parts) {
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_TRUE(w->isVisible());
            const QRect r(w->mapTo(f, QPoint(0, 0)), w->size());
            EXPECT_TRUE(f->rect().contains(r)) << "in the form";
            if (at.size() < 4) {  // the name and dimension with their labels
                const QSize whole = qobject_cast<QLabel*>(w) ? w->sizeHint() : w->minimumSizeHint();
                EXPECT_GE(r.width(), whole.width()) << "shown whole";
            }
            for (int i = 0; i < at.size(); ++i)
                EXPECT_FALSE(r.intersects(at[i])) << "covers " << parts[i]->objectName().toStdString();
            at << r;
        }
        f->PressButton(Button::Cancel);
        f->close();
    }
    TranslateForm(F_DataGlass, 1);
}

// The count and code fields take only what they can mean: a colour's price
// code picks one of an item's ten surface prices (1 to 10, 0 for a colour
// without surface treatment), a glazing set's glass pieces are a count (0: no
// glass), an item's optimisation parameter is a parameter number, its prices
// and weight are not below zero (empty: none), a series' type is 0, 1 or 2.
// Anything else (an empty box too, where it is not taken) is refused naming
// the field and what it takes, and closing with it asks the one question every refused value
// asks: drop the change (default No, which keeps the form and the value).
TEST_F(FormTest, CountAndCodeFieldsRefuseWhatTheyCannotMean) {
    state.AdministratorMode = true;
    enum Form { Colours, Glazing, Items, Glass, Series };
    struct Case {
        Form form;
        const char* column;
        const char* typed;
        const char* field;  // the field the refusal names; null: taken
    } cases[] = {
        {Colours, "cod_pret", "-1", "Price code"},   {Colours, "cod_pret", "", "Price code"},
        {Colours, "cod_pret", "0", nullptr},         {Colours, "cod_pret", "11", "Price code"},
        {Colours, "cod_pret", "abc", "Price code"},  {Colours, "cod_pret", "1", nullptr},
        {Colours, "cod_pret", "10", nullptr},        {Glazing, "Bucati_Geam", "-1", "Glass pieces"},
        {Glazing, "Bucati_Geam", "", "Glass pieces"}, {Glazing, "Bucati_Geam", "1.5", "Glass pieces"},
        {Glazing, "Bucati_Geam", "0", nullptr},      {Glazing, "Bucati_Geam", "3", nullptr},
        {Items, "ITEM_OPTIMISE", "abc", "Optimizing parameter"}, {Items, "ITEM_OPTIMISE", "2", nullptr},
        {Items, "ITEM_PRICE_UNIT", "-4", nullptr},  {Items, "ITEM_PRICE_UNIT", "0", nullptr},
        {Items, "ITEM_PRICE_UNIT", "", nullptr},     {Items, "ITEM_WEIGHT", "-1", "Weight"},
        {Items, "ITEM_WEIGHT", "0.5", nullptr},      {Items, "ITEM_PRICE", "-0.01", "Price / Sales unit"},
        {Items, "ITEM_DEV_CHEM", "-1", "Development chem. (mm)"},
        {Items, "ITEM_PRICE_SURF3", "-1", nullptr},
        {Glass, "ITEM_PRICE_UNIT", "-1", "Price per unit"}, {Glass, "ITEM_WEIGHT", "-2", "Weight"},
        {Glass, "ITEM_WEIGHT", "12", nullptr},
        {Series, "tip", "5", "Type (1-Window/Door , 2-Curtain Walls - Sky Light , 0-Others)"},
        {Series, "tip", "-1", "Type (1-Window/Door , 2-Curtain Walls - Sky Light , 0-Others)"},
        {Series, "tip", "", "Type (1-Window/Door , 2-Curtain Walls - Sky Light , 0-Others)"},
        {Series, "tip", "0", nullptr},               {Series, "tip", "2", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = '" + c.typed + "'");
        TF_CatalogEditor* f = c.form == Colours   ? static_cast<TF_CatalogEditor*>(ShowForm(F_Culori))
                              : c.form == Glazing ? static_cast<TF_CatalogEditor*>(ShowForm(F_GlazingSets))
                              : c.form == Glass   ? static_cast<TF_CatalogEditor*>(ShowForm(F_DataGlass))
                              : c.form == Series  ? static_cast<TF_CatalogEditor*>(ShowForm(F_Serii))
                                                  : static_cast<TF_CatalogEditor*>(ShowForm(F_DataItems));
        TableDataset& d = f->Data();
        // A colour of price code 2, so that 1 is a change too.
        if (c.form == Colours) f->Editor().Search(QStringLiteral("cod_culoare"), QStringLiteral("ANOD-NAT"));
        ASSERT_TRUE(d.First());
        const QString table = d.Table();
        const QStringList before = test::Rows(Db(), QStringLiteral("SELECT * FROM %1").arg(table));
        QLineEdit* box = f->EditFor(QLatin1String(c.column));
        ASSERT_NE(box, nullptr);
        box->selectAll();
        box->del();
        box->insert(QLatin1String(c.typed));  // as typed: textEdited
        if (!*c.typed) d.SetText(QLatin1String(c.column), QString());
        ASSERT_TRUE(d.IsEditing());
        dialogs.Clear();
        if (!c.field) {
            EXPECT_TRUE(d.IsModified());
            EXPECT_FALSE(d.HasRefusedValue()) << qPrintable(d.RefusedValues());
            f->PressButton(Button::Cancel);
            f->close();
            continue;
        }
        // What the field takes: a price code, a count, a parameter number, an
        // amount, a series' type.
        const QString takes = c.form == Colours ? QStringLiteral("a whole number from 0 to 10")
                              : c.form == Series ? QStringLiteral("a whole number from 0 to 2")
                              : c.form == Glazing || QLatin1String(c.column) == QLatin1String("ITEM_OPTIMISE")
                                  ? QStringLiteral("a whole number of 0 or more")
                                  : QStringLiteral("a number of 0 or more");
        const QString refusal = QStringLiteral("'%1' is not a valid value for the field %2: it takes %3.")
                                    .arg(QLatin1String(c.typed), QLatin1String(c.field), takes);
        EXPECT_FALSE(f->PressButton(Button::Post));
        EXPECT_EQ(dialogs.Messages().join('\n').toStdString(), refusal.toStdString());
        EXPECT_TRUE(d.IsEditing()) << "the value stays for the user to mend";
        // Closing: the drop question, No by default; No keeps form and value.
        dialogs.Clear();
        f->close();
        ASSERT_EQ(dialogs.Log().size(), 1u);
        EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
        EXPECT_EQ(dialogs.Log()[0].text, refusal + "\n\n" + GetMessage(5596));
        EXPECT_EQ(dialogs.Log()[0].byDefault, Answer::No);
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(box->text(), QLatin1String(c.typed));
        // Yes drops it and closes.
        dialogs.Clear();
        dialogs.AnswerYes();
        f->close();
        EXPECT_EQ(dialogs.Log().size(), 1u);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT * FROM %1").arg(table)), before);
        EXPECT_FALSE(LogExists()) << qPrintable(LogLines().join('\n'));
    }
    state.AdministratorMode = false;
    delete F_Culori;
    delete F_GlazingSets;
    delete F_Serii;
}

// A value a rule refuses that is stored already (written by an import, an
// older program or another tool) is the record's as it stands: the edit of
// another field is posted and the value kept, whoever edits (an ordinary user
// who cannot change the value at all too). The rule holds for the field when
// it is typed: a refused value is named and nothing stored; the stored value
// typed back is no change, and the edit of the other field is posted.
TEST_F(FormTest, StoredValuesARuleRefusesNeverBlockTheEditOfAnotherField) {
    enum Form { Colours, Glazing, Items, Glass, Series, Companies, OptParams };
    struct Case {
        Form form;
        bool admin;
        const char* table;
        const char* where;   // the row
        const char* column;  // the field of the stored value
        const char* stored;  // as SQL writes it
        const char* other;   // the field the user edits
        const char* typed;
        const char* refused;  // a value of `column` its rule refuses; null: the box is not the user's
        const char* names;    // what the refusal names
    } cases[] = {
        {Colours, false, "culori", "cod_culoare = 'ANOD-NAT'", "cod_pret", "11", "Descriere", "Anodised", "12",
         "Price code"},
        {Glazing, false, "GEAM", "id_geam = 103", "Bucati_Geam", "NULL", "DISTANCE_H", "11.5", nullptr, nullptr},
        {Glazing, true, "GEAM", "id_geam = 103", "Bucati_Geam", "NULL", "DISTANCE_W", "11", "-1", "Glass pieces"},
        {Items, false, "ITEMS", "ITEM_NO = 'H-100'", "ITEM_OPTIMISE", "'x1'", "ITEM_PRICE_UNIT", "12.5", "y",
         "Optimizing parameter"},
        {Items, true, "ITEMS", "ITEM_NO = 'H-100'", "ITEM_WEIGHT", "-1", "ITEM_DESIGNATION", "Handle", "-2", "Weight"},
        {Items, false, "ITEMS", "ITEM_NO = 'H-100'", "ITEM_OP1", "-3", "ITEM_OP2", "4", "-1", "'-1'"},
        {Glass, false, "ITEMS", "ITEM_NO = 'LOWE.G4-16-4'", "ITEM_PRICE_UNIT", "-5", "ITEM_WEIGHT", "20", "-1",
         "Price per unit"},
        {Series, true, "Serii", "Seria = 'K50'", "tip", "5", "Descriere", "Kesto 50", "3", "Type (1-Window"},
        {Companies, false, "Companies", "Company = 'Ionescu Ion'", "Company", "NULL", "Tel", "0744-1",
         "alu profile srl", "A company named alu profile srl exists already."},
        {Companies, false, "Companies", "Cust_ID = 4", "Company", "'Alu Profile SRL'", "Tel", "0744-1",
         "KESTO ATELIER", "A company named KESTO ATELIER exists already."},
        {OptParams, false, "Opt_Params", "OptNr = '1'", "Step", "0", "Description", "Bars", "-5", "Step"},
    };
    CollectedMessages loadNotes;
    LoadColours(Db(), loadNotes);  // the colour editor's post refreshes its slot
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.stored + (c.admin ? " (administrator)" : ""));
        state.AdministratorMode = c.admin;
        const QString table = QLatin1String(c.table);
        const QString where = QLatin1String(c.where);
        // The row found again after its name changed.
        const QString rowid = Scalar(QStringLiteral("SELECT rowid FROM %1 WHERE %2").arg(table, where)).toString();
        ASSERT_FALSE(rowid.isEmpty());
        ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE %1 SET %2 = %3 WHERE rowid = %4")
                                  .arg(table, QLatin1String(c.column), QLatin1String(c.stored), rowid)));
        const QString storedSql = QStringLiteral("SELECT quote(%1) FROM %2 WHERE rowid = %3")
                                      .arg(QLatin1String(c.column), table, rowid);
        const QString stored = Scalar(storedSql).toString();
        TF_CatalogEditor* f = c.form == Colours     ? static_cast<TF_CatalogEditor*>(ShowForm(F_Culori))
                              : c.form == Glazing   ? static_cast<TF_CatalogEditor*>(ShowForm(F_GlazingSets))
                              : c.form == Glass     ? static_cast<TF_CatalogEditor*>(ShowForm(F_DataGlass))
                              : c.form == Series    ? static_cast<TF_CatalogEditor*>(ShowForm(F_Serii))
                              : c.form == Companies ? static_cast<TF_CatalogEditor*>(ShowForm(F_Companies))
                              : c.form == OptParams ? static_cast<TF_CatalogEditor*>(ShowForm(F_OptParams))
                                                    : static_cast<TF_CatalogEditor*>(ShowForm(F_DataItems));
        TableDataset& d = f->Data();
        const auto standOnTheRow = [&] {
            const QStringList values = test::Rows(Db(), QStringLiteral("SELECT * FROM %1 WHERE rowid = %2").arg(table, rowid));
            for (int r = 0; r < d.RecordCount(); ++r) {
                QStringList cells;
                for (const QVariant& v : d.RowValues(r)) cells << (v.isNull() ? QStringLiteral("<null>") : v.toString());
                if (QStringList{cells.join(QLatin1Char('|'))} == values) return d.MoveTo(r);
            }
            return false;
        };
        const auto type = [&](const char* column, const QString& text) {
            QLineEdit* box = f->EditFor(QLatin1String(column));
            ASSERT_NE(box, nullptr);
            ASSERT_FALSE(box->isReadOnly());
            box->setFocus();
            box->selectAll();
            box->del();
            box->insert(text);  // as typed: textEdited
            if (text.isEmpty()) d.SetText(QLatin1String(column), text);
        };
        ASSERT_TRUE(standOnTheRow());
        dialogs.Clear();

        // Another field edited and posted: stored, the value kept.
        type(c.other, QLatin1String(c.typed));
        EXPECT_TRUE(f->PressButton(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
        EXPECT_FALSE(d.IsEditing());
        EXPECT_EQ(Scalar(storedSql).toString(), stored);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = %3").arg(QLatin1String(c.other), table, rowid))
                      .toString(),
                  QLatin1String(c.typed));

        if (c.refused) {
            // The field typed: its rule holds, naming the field; nothing stored.
            const QStringList before = test::Rows(Db(), QStringLiteral("SELECT * FROM %1 WHERE rowid = %2").arg(table, rowid));
            type(c.other, QStringLiteral("1") + QLatin1String(c.typed));
            type(c.column, QLatin1String(c.refused));
            dialogs.Clear();
            EXPECT_FALSE(f->PressButton(Button::Post));
            ASSERT_EQ(dialogs.Messages().size(), 1);
            EXPECT_TRUE(dialogs.Messages()[0].contains(QLatin1String(c.names))) << qPrintable(dialogs.Messages()[0]);
            EXPECT_TRUE(d.IsEditing());
            EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT * FROM %1 WHERE rowid = %2").arg(table, rowid)), before);
            // The stored value typed back: no change of that field; the other posted.
            type(c.column, d.StoredValues().value(d.FieldIndex(QLatin1String(c.column))).toString());
            dialogs.Clear();
            EXPECT_TRUE(f->PressButton(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
            EXPECT_EQ(Scalar(storedSql).toString(), stored);
            EXPECT_EQ(
                Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = %3").arg(QLatin1String(c.other), table, rowid))
                    .toString(),
                QStringLiteral("1") + QLatin1String(c.typed));
        } else {
            EXPECT_TRUE(f->EditFor(QLatin1String(c.column))->isReadOnly()) << "not the user's to change";
        }
        f->close();
        EXPECT_FALSE(f->isVisible());
    }
    state.AdministratorMode = false;
    delete F_Culori;
    delete F_GlazingSets;
    delete F_Serii;
    delete F_Companies;
    delete F_OptParams;
}

TEST_F(FormTest, RenamingAnOperationStoresAndLogsItForAnOrdinaryUserOnly) {
    TF_Operations* f = ShowForm(F_Operations);
    TableDataset& d = f->Editor().Data();
    ASSERT_GT(d.RecordCount(), 3);
    f->DBGrid1->setCurrentIndex(d.index(3, 0));
    EXPECT_EQ(f->DBGrid1->currentIndex().column(), 1) << "the number cannot be selected";
    EXPECT_EQ(f->Edit1->text(), d.Text(QStringLiteral("Operatie")));
    const int id = d.Value(QStringLiteral("IdOp")).toInt();
    f->Edit1->setText(QStringLiteral("Fitting"));
    f->BitBtn1->click();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Operatie FROM Operatii WHERE IdOp = ?"), {id}).toString(), "Fitting");
    ASSERT_EQ(LogLines(), QStringList{QStringLiteral("update OPERATII set Operatie = 'Fitting' where IdOp = %1;").arg(id)});

    state.AdministratorMode = true;
    f->Edit1->setText(QStringLiteral("Fitting 2"));
    f->BitBtn1->click();
    EXPECT_EQ(Scalar(QStringLiteral("SELECT Operatie FROM Operatii WHERE IdOp = ?"), {id}).toString(), "Fitting 2");
    EXPECT_EQ(LogLines().size(), 1);

    // An empty (or blank) name is refused: nothing stored, nothing logged.
    state.AdministratorMode = false;
    for (const QString& blank : {QString(), QStringLiteral("   ")}) {
        dialogs.Clear();
        f->Edit1->setText(blank);
        f->BitBtn1->click();
        EXPECT_EQ(dialogs.Messages().size(), 1);
        EXPECT_EQ(Scalar(QStringLiteral("SELECT Operatie FROM Operatii WHERE IdOp = ?"), {id}).toString(), "Fitting 2");
        EXPECT_EQ(f->Edit1->text(), "Fitting 2") << "the stored name is shown again";
    }
    EXPECT_EQ(LogLines().size(), 1);
}

// Closing an editor with a change not saved asks Yes / No / Cancel: Yes saves
// and closes, No drops the change and closes, Cancel (also Escape and the
// question's close box) keeps the editor open with the change.
TEST_F(FormTest, ClosingWithAnUnsavedChangeAsksWhetherToSaveIt) {
    TF_DataItems* items = ShowForm(F_DataItems);
    QLineEdit* price = items->EditFor("ITEM_PRICE_UNIT");
    const auto stored = [&] {
        return Scalar(QStringLiteral("SELECT ITEM_PRICE_UNIT FROM ITEMS WHERE ITEM_NO = 'T50-01'")).toDouble();
    };
    struct Case {
        Answer answer;
        const char* typed;
        double storedAfter;
        bool open;
        int logLines;
    } cases[] = {{Answer::Cancel, "0.77", -1, true, 0},
                 {Answer::Yes, "0.91", 0.91, false, 1},
                 {Answer::No, "5", 0.91, false, 1}};
    const double before = stored();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ShowForm(F_DataItems);
        items->Editor().Search("ITEM_NO", QStringLiteral("T50-01"));
        price->selectAll();
        price->insert(QString::fromLatin1(c.typed));
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(c.answer);
        items->close();
        ASSERT_FALSE(dialogs.Log().empty());
        EXPECT_EQ(dialogs.Log().back().kind, "yesnocancel");
        EXPECT_EQ(dialogs.Log().back().text, GetMessage(5404));
        EXPECT_EQ(items->isVisible(), c.open);
        EXPECT_DOUBLE_EQ(stored(), c.storedAfter < 0 ? before : c.storedAfter);
        EXPECT_EQ(LogLines().size(), c.logLines);
        if (c.open) {
            EXPECT_EQ(price->text(), QString::fromLatin1(c.typed)) << "the change is kept";
            EXPECT_TRUE(items->Data().IsEditing());
            items->PressButton(Button::Cancel);
            items->close();
        }
    }
}

// Closing the glass editor re-reads the items look-up: a pane deleted there is
// no longer offered by the other forms.
TEST_F(FormTest, ClosingTheGlassEditorRefreshesTheItemsLookup) {
    ASSERT_TRUE(LocateCatalogKey(kItemsTable, QStringLiteral("ITEM_NO"), QStringLiteral("FLOAT4.G4")));
    TF_DataGlass* f = ShowForm(F_DataGlass);
    f->Editor().Search(QStringLiteral("ITEM_NO"), QStringLiteral("FLOAT4.G4"));
    ASSERT_EQ(f->Data().Text(QStringLiteral("ITEM_NO")), "FLOAT4.G4");
    dialogs.AnswerYes(true);
    ASSERT_TRUE(f->PressButton(Button::Delete)) << qPrintable(dialogs.Messages().join('\n'));
    f->close();
    EXPECT_FALSE(LocateCatalogKey(kItemsTable, QStringLiteral("ITEM_NO"), QStringLiteral("FLOAT4.G4")));
    EXPECT_TRUE(LocateCatalogKey(kItemsTable, QStringLiteral("ITEM_NO"), QStringLiteral("T50-01")));
}

// The navigator's Delete asks before a stored record goes: No keeps it; a new
// record not posted yet is dropped without a question.
TEST_F(FormTest, DeleteAsksForAStoredRecordAndNoKeepsIt) {
    TF_DataGlass* f = ShowForm(F_DataGlass);
    f->Editor().Search(QStringLiteral("ITEM_NO"), QStringLiteral("FLOAT4.G4"));
    ASSERT_EQ(f->Data().Text(QStringLiteral("ITEM_NO")), "FLOAT4.G4");
    dialogs.Clear();
    dialogs.AnswerYes(false);
    EXPECT_FALSE(f->PressButton(Button::Delete));
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
    EXPECT_EQ(dialogs.Log()[0].text, "Delete record?");
    EXPECT_EQ(dialogs.Log()[0].byDefault, Answer::No) << "Enter alone does not delete the record";
    EXPECT_TRUE(LocateCatalogKey(kItemsTable, QStringLiteral("ITEM_NO"), QStringLiteral("FLOAT4.G4")));
    EXPECT_EQ(Scalar(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE ITEM_NO = 'FLOAT4.G4'")).toInt(), 1);

    dialogs.Clear();
    ASSERT_TRUE(f->PressButton(Button::Insert));
    EXPECT_TRUE(f->PressButton(Button::Delete));
    EXPECT_TRUE(dialogs.Log().empty());
    f->close();
}

// Every catalog editor titles its refusals with its own name, in each
// language: a number box given a text, or (where the record has no number
// box) a new record posted with its key empty, is refused in a message box
// under the form's caption as it shows it.
TEST_F(FormTest, EveryEditorTitlesItsRefusalsWithItsName) {
    state.AdministratorMode = true;
    CollectedMessages loadNotes;
    LoadProfiles(Db(), loadNotes);
    LoadSets(Db(), loadNotes);
    LoadColours(Db(), loadNotes);
    for (const int32_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        ASSERT_TRUE(LoadMessages(Db(), lang, loadNotes));
        const std::vector<std::function<TF_CatalogEditor*()>> forms{
            [] { return ShowForm(F_DataItems); },      [] { return ShowForm(F_DataGlass); },
            [] { return ShowForm(F_DataProfiles); },   [] { return ShowForm(F_DataSets); },
            [] { return ShowForm(F_ItemGroups); },     [] { return ShowForm(F_OptParams); },
            [] { return ShowForm(F_Culori); },         [] { return ShowForm(F_Companies); },
            [] { return ShowForm(F_Serii); },          [] { return ShowForm(F_Series_Profiles); },
            [] { return ShowForm(F_Series_Sets); },    [] { return ShowForm(F_GlazingSets); }};
        for (const auto& show : forms) {
            TF_CatalogEditor* f = show();
            SCOPED_TRACE(f->objectName().toStdString());
            f->ApplyAdminMode();
            TableDataset& d = f->Data();
            ASSERT_TRUE(d.First());
            QLineEdit* numberBox = nullptr;
            for (QLineEdit* e : f->FieldEdits())
                for (int i = 0; i < d.FieldCount() && !numberBox; ++i)
                    if (d.IsNumberField(i) && f->EditFor(d.FieldName(i)) == e && e->isVisible() && !e->isReadOnly() &&
                        e->isEnabled())
                        numberBox = e;
            const QStringList before = test::Rows(Db(), QStringLiteral("SELECT * FROM %1").arg(d.Table()));
            if (numberBox) {
                numberBox->selectAll();
                numberBox->del();
                numberBox->insert(QStringLiteral("abc"));
            } else {
                ASSERT_TRUE(f->PressButton(Button::Insert));
            }
            dialogs.Clear();
            EXPECT_FALSE(f->PressButton(Button::Post));
            ASSERT_EQ(dialogs.Log().size(), 1u);
            EXPECT_EQ(dialogs.Log()[0].kind, "message");
            EXPECT_FALSE(f->windowTitle().isEmpty());
            EXPECT_EQ(dialogs.Log()[0].caption, f->windowTitle()) << qPrintable(dialogs.Log()[0].text);
            EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT * FROM %1").arg(d.Table())), before);
            f->PressButton(Button::Cancel);
            f->close();
        }
        for (QWidget* w : std::initializer_list<QWidget*>{F_DataItems, F_DataGlass, F_DataProfiles, F_DataSets,
                                                          F_ItemGroups, F_OptParams, F_Culori, F_Companies, F_Serii,
                                                          F_Series_Profiles, F_Series_Sets, F_GlazingSets})
            delete w;
    }
    state.AdministratorMode = false;
}

// A catalog form opened while another program holds the catalog tells so
// once and shows that it holds nothing read: a line over its boxes says the
// table could not be read, and nothing but its exit can be used (no box to
// type in, no search, no record to post or cancel). Chosen again while the
// catalog is held it tells nothing more; chosen once the hold is over it
// reads the table and works, without being opened again.
TEST_F(FormTest, AFormOpenedOnAHeldCatalogHoldsNothingAndReadsAgainWhenChosen) {
    state.AdministratorMode = true;
    const std::function<TF_CatalogEditor*()> forms[] = {[] { return ShowForm(F_DataItems); },
                                                        [] { return ShowForm(F_DataProfiles); },
                                                        [] { return ShowForm(F_Companies); }};
    for (const auto& show : forms) {
        dialogs.Clear();
        TF_CatalogEditor* f = nullptr;
        QLabel* line = nullptr;
        const auto holdsNothing = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_TRUE(f->Reading().HoldsNothing());
            EXPECT_FALSE(f->Data().IsOpen());
            EXPECT_TRUE(line->isVisible());
            EXPECT_EQ(line->text(), dialogs.Messages().value(0));
            for (QLineEdit* box : f->FieldEdits()) EXPECT_FALSE(box->isEnabled()) << qPrintable(box->objectName());
            EXPECT_FALSE(f->Edit1->isEnabled()) << "no search over nothing";
            for (const Button b : TDBNavigator::AllButtons()) EXPECT_FALSE(f->NavButton(b)->isEnabled());
            EXPECT_FALSE(f->SButton->isEnabled());
            EXPECT_TRUE(f->ExitButton->isEnabled());
        };
        {
            test::ScopedDbFault held(Db(), test::DbFault::Held);
            ASSERT_TRUE(held.Ok());
            f = show();
            SCOPED_TRACE(f->objectName().toStdString());
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, f->Data().Table(), test::HeldCause());
            line = test::NotReadLine(f);
            ASSERT_NE(line, nullptr);
            // Active again as the message box closes: no read of its own.
            QApplication::setActiveWindow(f);
            holdsNothing("opened");
            test::ChooseAgain(f);
            EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
            holdsNothing("chosen again while held");
        }
        SCOPED_TRACE(f->objectName().toStdString());
        test::ChooseAgain(f);
        EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_FALSE(f->Reading().Refused());
        ASSERT_TRUE(f->Data().IsOpen());
        EXPECT_GT(f->Data().RecordCount(), 1);
        EXPECT_FALSE(line->isVisible());
        EXPECT_FALSE(f->FieldEdits().front()->text().isEmpty()) << "the first record shown";
        for (QLineEdit* box : f->FieldEdits()) EXPECT_TRUE(box->isEnabled()) << qPrintable(box->objectName());
        EXPECT_TRUE(f->Edit1->isEnabled());
        EXPECT_EQ(f->focusWidget(), f->Edit1) << "the keys start in the search box, as at the opening";
        EXPECT_TRUE(f->NavButton(Button::Next)->isEnabled());
        EXPECT_TRUE(f->NavButton(Button::Insert)->isEnabled());
        EXPECT_TRUE(f->SButton->isEnabled());
        f->close();
    }
    delete F_Companies;
    F_Companies = nullptr;
    state.AdministratorMode = false;
}

// The operations, their table held by another program as they open: told
// once, nothing to choose or rename while nothing is read, a line saying why;
// chosen once the hold is over, they are read and listed.
TEST_F(FormTest, OperationsOpenedOnAHeldCatalogHoldNothingAndReadAgainWhenChosen) {
    dialogs.Clear();
    TF_Operations* f = nullptr;
    QLabel* line = nullptr;
    {
        test::ScopedDbFault held(Db(), test::DbFault::Held);
        ASSERT_TRUE(held.Ok());
        f = ShowForm(F_Operations);
        test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "Operatii", test::HeldCause());
        line = test::ExpectHeldFormToldOnceOnItsLine(f, [this] { return dialogs.Messages(); });
        ASSERT_NE(line, nullptr);
        for (QWidget* w : std::initializer_list<QWidget*>{f->DBGrid1, f->Edit1, f->BitBtn1})
            EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
    }
    test::ChooseAgain(f);
    EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_GT(f->DBGrid1->model()->rowCount(), 1);
    EXPECT_FALSE(f->Edit1->text().isEmpty()) << "the first operation's name";
    EXPECT_FALSE(line->isVisible());
    for (QWidget* w : std::initializer_list<QWidget*>{f->DBGrid1, f->Edit1, f->BitBtn1})
        EXPECT_TRUE(w->isEnabled()) << qPrintable(w->objectName());
    f->close();
}

// The operation costs, their catalog held by another program as they open:
// told once, no cost listed and no operation offered while nothing is read,
// nothing to choose or edit, a line saying why; chosen once the hold is
// over, the costs and the operations are read and shown.
TEST_F(FormTest, OperationCostsOpenedOnAHeldCatalogHoldNothingAndReadAgainWhenChosen) {
    dialogs.Clear();
    TF_OpCosts* f = nullptr;
    QLabel* line = nullptr;
    const auto parts = [&f] { return QList<QWidget*>{f->op, f->DBGrid1, f->DBNavigator1}; };
    {
        test::ScopedDbFault held(Db(), test::DbFault::Held);
        ASSERT_TRUE(held.Ok());
        f = ShowForm(F_OpCosts);
        test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "OpCost", test::HeldCause());
        line = test::ExpectHeldFormToldOnceOnItsLine(f, [this] { return dialogs.Messages(); });
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(f->DBGrid1->model()->rowCount(), 0);
        EXPECT_EQ(f->op->count(), 0) << "no operation offered";
        for (QWidget* w : parts()) EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
    }
    test::ChooseAgain(f);
    EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_EQ(f->DBGrid1->model()->rowCount(), Count(QStringLiteral("SELECT COUNT(*) FROM OpCost")));
    EXPECT_GT(f->DBGrid1->model()->rowCount(), 1);
    EXPECT_EQ(f->op->count(), 1 + Count(QStringLiteral("SELECT COUNT(*) FROM Operatii")));
    EXPECT_FALSE(line->isVisible());
    for (QWidget* w : parts()) EXPECT_TRUE(w->isEnabled()) << qPrintable(w->objectName());
    f->close();
}
