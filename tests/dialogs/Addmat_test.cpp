// The added materials dialog: the designation follows the typed code, the
// grid grows as rows are filled and holds every stored row, and OK with a
// refused row keeps the dialog open and the stored rows as they were; rows
// that cannot be read are told, and nothing is stored over them. A row
// typed with the keyboard alone is kept with OK reached by Tab; Escape with
// no cell edited cancels.
#include <QApplication>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/Addmat.h"
#include "dialogs/engine/AddedMaterials.h"
#include "app/widgets/FormRegistry.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "support/Keyboard.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

struct AddMatDialog : test::DemoStateFixture {
    void Set(TF_AddMat& d, int row, int column, const QString& text) {
        d.matadd->item(row, column)->setText(text);
    }
    int Stored() {
        QSqlQuery q = state.ADOConnection1.Query("SELECT COUNT(*) FROM mat_add WHERE pos_nr=?", {position.POS_NR});
        return q.next() ? q.value(0).toInt() : -1;
    }
    DesignerSession session{CalcContext()};
    WDPosition& position = session.EditedPosition();
};

TEST_F(AddMatDialog, EditsCheckedAndStoredOnOk) {
    position.POS_NR = 9001;
    TF_AddMat d;
    d.Session = &session;
    d.show();
    ASSERT_EQ(d.matadd->rowCount(), 98);  // no stored rows: the first 98
    EXPECT_EQ(d.matadd->horizontalHeaderItem(5)->text(), GetMessage(103));
    EXPECT_TRUE(d.matadd->isColumnHidden(7));

    // The designation follows the code as it is typed.
    Set(d, 4, 0, "K50-10");
    EXPECT_EQ(d.matadd->item(4, 2)->text(), "");
    Set(d, 4, 0, "K50-101");
    EXPECT_EQ(d.matadd->item(4, 2)->text(), "Toc 50 mm");
    // Selecting the designation moves on to Dim1.
    d.matadd->setCurrentCell(4, 2);
    EXPECT_EQ(d.matadd->currentColumn(), 3);
    // Typing into the last row adds one below.
    Set(d, 97, 10, "x");
    EXPECT_EQ(d.matadd->rowCount(), 99);

    // A bad angle: nothing stored, the dialog stays open with its rows.
    Set(d, 4, 6, "30");
    d.Button1Click();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(3)});
    EXPECT_EQ(Stored(), 0);
    EXPECT_EQ(d.matadd->item(4, 0)->text(), "K50-101");

    // Mended: stored, and the dialog closes.
    Set(d, 4, 6, "45");
    Set(d, 97, 0, "K50-101");
    d.Button1Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Stored(), 2);
}

TEST_F(AddMatDialog, TheGridHoldsEveryStoredRow) {
    position.POS_NR = 9002;
    QList<AddedMaterialRow> rows;
    for (int i = 0; i < 120; ++i) {
        AddedMaterialRow r;
        r[0] = "K50-101";
        r[10] = QString::number(i);
        rows << r;
    }
    CollectedMessages messages;
    ASSERT_TRUE(SaveAddedMaterials(state.ADOConnection1, state.ADOConnection2, position.POS_NR, rows,
                                   AddedMaterialTexts{}, messages));
    TF_AddMat d;
    d.Session = &session;
    d.show();
    ASSERT_EQ(d.matadd->rowCount(), 121);
    EXPECT_EQ(d.matadd->item(119, 10)->text(), "119");
    d.Button1Click();  // all stored again, none lost
    EXPECT_EQ(Stored(), 120);
}

// The dialog as the designer opens it, the focus in the grid's first cell.
void OpenByKeyboard(TF_AddMat& d) {
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(test::FocusIn(d.matadd));
    ASSERT_EQ(d.matadd->currentRow(), 0);
    ASSERT_EQ(d.matadd->currentColumn(), 0);
}

// A row typed cell by cell with Tab between the cells, Tab on out of the
// grid (through the empty row below it), on to OK, Enter: the row is stored.
TEST_F(AddMatDialog, ARowTypedByKeyboardIsKeptByOk) {
    position.POS_NR = 9003;
    TF_AddMat d;
    d.Session = &session;
    OpenByKeyboard(d);
    if (HasFatalFailure()) return;
    const char* row[] = {"K50-101", "", "1000", "", "2", "45", "90", "by keyboard"};
    for (const char* cell : row) {
        ASSERT_TRUE(test::TypeText(QString::fromLatin1(cell)));
        ASSERT_TRUE(test::TypeTab());
    }
    EXPECT_EQ(d.matadd->item(0, 2)->text(), "Toc 50 mm");
    int tabs = 0;
    while (test::FocusIn(d.matadd) && tabs < 20) {
        ASSERT_TRUE(test::TypeTab());
        ++tabs;
    }
    ASSERT_FALSE(test::FocusIn(d.matadd)) << "Tab stays in the grid";
    while (QApplication::focusWidget() != d.Button1 && tabs < 24) {
        ASSERT_TRUE(test::TypeTab());
        ++tabs;
    }
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(d.Button1));
    ASSERT_TRUE(test::TypeKey(Qt::Key_Return));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Stored(), 1);
    QSqlQuery q = state.ADOConnection1.Query("SELECT item, dim1, quantity, angle1, angle2, text FROM mat_add WHERE pos_nr=?",
                                             {position.POS_NR});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString() + "|" + q.value(1).toString() + "|" + q.value(2).toString() + "|" +
                  q.value(3).toString() + "|" + q.value(4).toString() + "|" + q.value(5).toString(),
              "K50-101|1000|2|45|90|by keyboard");
}

// Enter in the grid with no cell edited presses OK; the first Escape after
// the dialog opens (the grid's editor open on its first cell, nothing typed)
// leaves that cell, the innermost thing open, and the next presses Cancel.
TEST_F(AddMatDialog, EnterAndEscapeInTheGridWithNoCellEdited) {
    position.POS_NR = 9004;
    {
        TF_AddMat d;
        d.Session = &session;
        OpenByKeyboard(d);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(test::TypeText("K50-101"));
        ASSERT_TRUE(test::TypeKey(Qt::Key_Return));  // ends the cell's edit
        EXPECT_TRUE(d.isVisible());
        ASSERT_TRUE(test::TypeKey(Qt::Key_Return));
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Stored(), 1);
    }
    TF_AddMat d;
    d.Session = &session;
    OpenByKeyboard(d);
    if (HasFatalFailure()) return;
    ASSERT_NE(d.matadd->indexWidget(d.matadd->currentIndex()), nullptr);  // the editor the grid opened
    ASSERT_TRUE(test::TypeKey(Qt::Key_Escape));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.matadd->indexWidget(d.matadd->currentIndex()), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(d.matadd));
    ASSERT_TRUE(test::TypeKey(Qt::Key_Escape));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Stored(), 1);
}

// The stored rows cannot be read (the file held by another connection, or the
// read failing after the first row): one message names mat_add and the
// reason, in the user's language; the grid takes nothing, OK stores nothing
// over the rows, and the dialog closes.
TEST_F(AddMatDialog, RowsThatCannotBeReadAreToldAndNothingIsStoredOverThem) {
    position.POS_NR = 9005;
    AddedMaterialRow first, second;
    first[0] = second[0] = "K50-101";
    first[10] = "first";
    second[10] = "second";
    CollectedMessages stored;
    ASSERT_TRUE(SaveAddedMaterials(state.ADOConnection1, state.ADOConnection2, position.POS_NR, {first, second},
                                   AddedMaterialTexts{}, stored));
    Database& projects = state.ADOConnection1;
    Database holder("holder");
    ASSERT_TRUE(holder.Open(projects.Path()));
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        for (const bool partWay : {false, true}) {
            SCOPED_TRACE(testing::Message() << (partWay ? "part-way" : "held") << ", language " << lang);
            dialogs.Clear();
            TF_AddMat d;
            d.Session = &session;
            const QString reason =
                test::RunRefused(projects, holder, partWay, "mat_add", "text = 'second'", [&] { d.show(); });
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "mat_add", reason);
            EXPECT_FALSE(d.matadd->isEnabled());
            EXPECT_FALSE(d.Button1->isEnabled());
            // OK, pressed before the dialog is gone, stores no empty list.
            d.Button1Click();
            EXPECT_EQ(Stored(), 2);
            QCoreApplication::processEvents();
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(dialogs.Messages().size(), 1);
        }
    }
    EXPECT_TRUE(GetMessage(kMsgTableNotRead).startsWith("Tabelul"));
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    // Readable again: the rows are shown whole.
    dialogs.Clear();
    TF_AddMat d;
    d.Session = &session;
    d.show();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_EQ(d.matadd->item(1, 10)->text(), "second");
    EXPECT_TRUE(d.Button1->isEnabled());
}

}  // namespace
}  // namespace kesto
