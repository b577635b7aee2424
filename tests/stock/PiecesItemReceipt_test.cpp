// A pieces item received in the document form keeps no length: its balance
// and its document line leave Length empty, whether the line goes in by Add
// or by Yes at the program's end, and where an older row held 0 there.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/widgets/FormRegistry.h"
#include "app/widgets/UnsavedInput.h"
#include "platform/Database.h"
#include "stock/StockFixture.h"
#include "support/Keyboard.h"

using namespace kesto;

namespace {

struct PiecesItemReceipt : test::StockFixture {
    qint64 Scalar(const QString& sql) { return state.ADOConnection1.Scalar(sql)->toLongLong(); }
    qint64 Screws() { return Scalar("SELECT TOTAL(Pieces) FROM Stocks WHERE Item_No = 'C50-01'"); }
    // Types into the box as the keyboard does.
    static void TypeInto(QLineEdit* box, const QString& text) {
        QApplication::setActiveWindow(box->window());
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(test::TypeText(text));
    }
};

}  // namespace

TEST_F(PiecesItemReceipt, AddOrYesAtTheProgramsEndLeavesItsLengthEmpty) {
    const struct {
        bool atTheEnd;     // the line left typed and answered Yes at the program's end, else Add
        bool zeroBefore;   // the balance and the document's lines of the item held a length of 0
        const char* what;
    } cases[] = {
        {false, false, "Add"},
        {false, true, "Add, a length of 0 held before"},
        {true, false, "Yes at the program's end"},
        {true, true, "Yes at the program's end, a length of 0 held before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TF_Input_mat* f = ShowForm(F_Input_mat);
        QApplication::setActiveWindow(f);
        f->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_GE(f->CurrentRow(), 0);
        const qint64 id = f->Documents()[size_t(f->CurrentRow())].id;
        if (c.zeroBefore) {
            // The shown document gets a line of the item if it has none.
            if (Scalar(QString("SELECT COUNT(*) FROM Trans_Details WHERE ID = %1 AND Item_No = 'C50-01'").arg(id)) == 0)
                ASSERT_TRUE(state.ADOConnection1.Exec(
                    "INSERT INTO Trans_Details (ID, Item_No, Item_cod_fabrica, Qty, Length, Color) "
                    "VALUES (?, 'C50-01', '', 2, 0, '')",
                    {id}));
            ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE Stocks SET Length = 0 WHERE Item_No = 'C50-01'"));
            ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE Trans_Details SET Length = 0 WHERE ID = ? AND Item_No = 'C50-01'",
                                                  {id}));
        }
        const qint64 screws = Screws();
        TypeInto(f->Edit1, QStringLiteral("C50-01"));
        TypeInto(f->Edit2, QStringLiteral("5"));
        if (c.atTheEnd) {
            dialogs.AnswerYesNoCancel(Answer::Yes);
            EXPECT_TRUE(CloseFormsAsking({f}));
        } else {
            f->MyButton1->click();
        }
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_EQ(Screws() - screws, 5);
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM Stocks WHERE Item_No = 'C50-01' AND Length IS NOT NULL"), 0);
        EXPECT_EQ(Scalar(QString("SELECT COUNT(*) FROM Trans_Details WHERE ID = %1 AND Item_No = 'C50-01' AND "
                                 "Length IS NOT NULL").arg(id)),
                  0);
        if (f->isVisible()) f->close();
        dialogs.Clear();
    }
}
