// The stock forms by keyboard as by mouse: a document of the list opens by
// Enter, Space or F2; a box's picker opens by F4 or Alt+Down in the box;
// Tab reaches the Stocks form's Help button; Enter or Space on a row takes
// it into the boxes as a click does. And the document form's line boxes keep
// the width their values need beside a list widened by a long value.
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <array>
#include <gtest/gtest.h>
#include <memory>

#include "app/widgets/FormRegistry.h"
#include "app/widgets/Translate.h"
#include "platform/Database.h"
#include "stock/StockFixture.h"
#include "stock/engine/StockRules.h"
#include "support/Keyboard.h"

using namespace kesto;

namespace {

struct StockKeys : test::StockFixture {
    template <class Form>
    Form* Show(Form*& global) {
        Form* f = ShowForm(global);
        QApplication::setActiveWindow(f);
        f->activateWindow();
        QCoreApplication::processEvents();
        return f;
    }
    // The Stocks form or the document form, shown and active.
    QWidget* ShowStockForm(bool document) {
        return document ? static_cast<QWidget*>(Show(F_Input_mat)) : Show(F_Stocks);
    }
    // The boxes of a stock line of either form, in the order of the columns
    // of its grid: item, new code, pieces, length, colour.
    static std::array<QLineEdit*, 5> LineBoxes(bool document) {
        if (document)
            return {F_Input_mat->Edit1, F_Input_mat->Edit6, F_Input_mat->Edit2, F_Input_mat->Edit3, F_Input_mat->Edit5};
        return {F_Stocks->Edit1, F_Stocks->Edit6, F_Stocks->Edit2, F_Stocks->Edit3, F_Stocks->Edit5};
    }
    static void Focus(QWidget* w) {
        QApplication::setActiveWindow(w->window());
        w->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
    }

    // What the next modal window shown is, read as it shows; it is then
    // closed without a choice.
    struct ModalSeen {
        QString name;
        QString preset;  // the picker's search as it opened
    };
    static std::shared_ptr<ModalSeen> CloseNextModal() {
        auto seen = std::make_shared<ModalSeen>();
        QTimer::singleShot(0, [seen] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w) return;
            seen->name = w->objectName();
            if (w == F_SelItem) seen->preset = F_SelItem->Edit1->text() + "|" + F_SelItem->Edit2->text();
            if (w == F_SelCuloare) seen->preset = F_SelCuloare->Edit1->text();
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        });
        return seen;
    }
};

struct NamedKey {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
    const char* text;
};

}  // namespace

// Enter (also the keypad's), Space or F2 on a document of the list opens that
// document in "Input materials", as a double click does; the list waits, and
// is the active window again once the document is closed.
TEST_F(StockKeys, EnterSpaceOrF2OnADocumentOpensIt) {
    CollectedMessages messages;
    ASSERT_GT(WriteStockDocument(state.ADOConnection1,
                                 {"Second", 2, QDate(2026, 1, 2), 2, "Alu Profile SRL", kReceipt, ""}, {}, messages),
              0);
    TF_Transactions* list = Show(F_Transactions);
    ASSERT_EQ(list->Rows().size(), 2u);
    const NamedKey keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
                             {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
                             {"Space", Qt::Key_Space, Qt::NoModifier, " "},
                             {"F2", Qt::Key_F2, Qt::NoModifier, ""}};
    int row = 0;
    for (const NamedKey& k : keys) {
        SCOPED_TRACE(k.what);
        row = 1 - row;
        list->SetCurrentRow(row);
        Focus(list->DBGrid1);
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(list->DBGrid1));
        bool modal = false;
        QString shown;
        QTimer::singleShot(0, [&] {
            if (!F_Input_mat || !F_Input_mat->isVisible()) return;
            modal = QApplication::activeModalWidget() == F_Input_mat;
            shown = F_Input_mat->DocumentId;
            F_Input_mat->MyButton3->click();
        });
        ASSERT_TRUE(test::TypeKey(k.key, k.mods, QString::fromLatin1(k.text)));
        EXPECT_EQ(shown, QString::number(list->Rows()[row].id)) << "the document is not opened";
        EXPECT_TRUE(modal);
        EXPECT_FALSE(F_Input_mat && F_Input_mat->isVisible());
        EXPECT_EQ(list->CurrentRow(), row);
        // The list is active again, its document's keys go on there.
        QElapsedTimer waited;
        waited.start();
        while (QApplication::activeWindow() != list && waited.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        EXPECT_EQ(QApplication::activeWindow(), static_cast<QWidget*>(list)) << "the list is not active after the document";
    }
}

// F4 or Alt+Down in the item, new-code or colour box of either stock form
// opens that box's picker, started on what the box holds, as Help does for
// the box last entered.
TEST_F(StockKeys, FourOrAltDownInABoxOpensItsPicker) {
    const NamedKey keys[] = {{"F4", Qt::Key_F4, Qt::NoModifier, ""},
                             {"Alt+Down", Qt::Key_Down, Qt::AltModifier, ""},
                             {"Alt+Up", Qt::Key_Up, Qt::AltModifier, ""}};
    for (const bool document : {false, true}) {
        QWidget* form = ShowStockForm(document);
        const std::array<QLineEdit*, 5> line = LineBoxes(document);
        QLineEdit *item = line[0], *newCode = line[1], *colour = line[4];
        const struct {
            const char* what;
            QLineEdit* box;
            const char* holds;
            const char* picker;
            const char* preset;
        } boxes[] = {{"Item", item, "K50", "F_SelItem", "K50|"},
                     {"Item (New)", newCode, "N-4", "F_SelItem", "|N-4"},
                     {"Color", colour, "RAL70", "F_SelCuloare", "RAL70"}};
        for (const auto& b : boxes) {
            for (const NamedKey& k : keys) {
                SCOPED_TRACE(QStringLiteral("%1: %2 in %3").arg(form->objectName(), k.what, b.what).toStdString());
                b.box->setText(QString::fromLatin1(b.holds));
                Focus(b.box);
                ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(b.box));
                const std::shared_ptr<ModalSeen> seen = CloseNextModal();
                ASSERT_TRUE(test::TypeKey(k.key, k.mods));
                EXPECT_EQ(seen->name, b.picker) << "no picker opened";
                EXPECT_EQ(seen->preset, b.preset);
                EXPECT_EQ(b.box->text(), b.holds) << "a picker closed without a choice changes nothing";
            }
        }
        form->hide();
    }
}

// In "Stocks" Tab goes from Color to Help and on to Add; Enter or Space on
// Help opens the picker of the box last entered. A click on Help leaves the
// focus in the box.
TEST_F(StockKeys, TabReachesTheStocksHelpButtonWhichPicksForTheBoxLastEntered) {
    TF_Stocks* f = Show(F_Stocks);
    Focus(f->Edit5);
    ASSERT_TRUE(test::TypeTab());
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f->MyButton5)) << "Tab passes Help by";
    ASSERT_TRUE(test::TypeTab());
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f->MyButton1));

    for (const NamedKey& k : {NamedKey{"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
                              NamedKey{"Space", Qt::Key_Space, Qt::NoModifier, " "}}) {
        SCOPED_TRACE(k.what);
        f->Edit5->setText("RAL90");
        Focus(f->Edit5);
        ASSERT_TRUE(test::TypeTab());
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f->MyButton5));
        const std::shared_ptr<ModalSeen> seen = CloseNextModal();
        ASSERT_TRUE(test::TypeKey(k.key, k.mods, QString::fromLatin1(k.text)));
        EXPECT_EQ(seen->name, "F_SelCuloare");
        EXPECT_EQ(seen->preset, "RAL90");
    }

    // By the mouse: the box keeps the focus while Help picks for it.
    f->Edit1->setText("K50");
    Focus(f->Edit1);
    const std::shared_ptr<ModalSeen> seen = CloseNextModal();
    const QPoint middle = f->MyButton5->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, middle, f->MyButton5->mapToGlobal(middle), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f->MyButton5, &press);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f->Edit1)) << "a click takes the box's focus";
    QMouseEvent release(QEvent::MouseButtonRelease, middle, f->MyButton5->mapToGlobal(middle), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f->MyButton5, &release);
    EXPECT_EQ(seen->name, "F_SelItem");
    EXPECT_EQ(seen->preset, "K50|");
}

// Enter (also the keypad's) or Space on a row of the Stocks form's balances,
// or of the document form's lines, takes the row into the boxes as a click
// on it does.
TEST_F(StockKeys, EnterOrSpaceOnARowTakesItIntoTheBoxes) {
    const NamedKey keys[] = {{"Enter", Qt::Key_Return, Qt::NoModifier, "\r"},
                             {"the keypad's Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r"},
                             {"Space", Qt::Key_Space, Qt::NoModifier, " "}};
    for (const bool document : {false, true}) {
        QWidget* form = ShowStockForm(document);
        if (!document) F_Stocks->Edit4->setText("k50-2");
        QTableWidget* grid = document ? F_Input_mat->DBGrid1 : F_Stocks->DBGrid1;
        const std::array<QLineEdit*, 5> boxes = LineBoxes(document);
        ASSERT_GE(grid->rowCount(), 2);
        int row = 0;
        for (const NamedKey& k : keys) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(form->objectName(), k.what).toStdString());
            row = 1 - row;
            for (QLineEdit* b : boxes) b->clear();
            Focus(grid);
            grid->setCurrentCell(row, 0);
            ASSERT_TRUE(test::TypeKey(k.key, k.mods, QString::fromLatin1(k.text)));
            QStringList took, shown;
            for (int c = 0; c < 5; ++c) {
                took << boxes[c]->text();
                shown << grid->item(row, c)->text();
            }
            EXPECT_EQ(took.join('|').toStdString(), shown.join('|').toStdString());
            EXPECT_FALSE(took.join("").isEmpty());
            EXPECT_TRUE(test::FocusIn(grid)) << "the keys stay in the list";
        }
        form->hide();
    }
}

// A line whose colour is long ("RAL9016#RAL7016") widens the list of lines;
// the line's boxes beside it keep the width their values need: each line
// taken into them shows whole, in both languages, also one whose item, new
// code and colour are about 30 characters long (wider than a box is made).
TEST_F(StockKeys, TheLineBoxesShowTheirValuesWholeBesideALongColour) {
    ASSERT_TRUE(state.ADOConnection1.Exec("INSERT INTO Trans_Details (ID, Item_No, Item_cod_fabrica, Qty, Length, Color) "
                                          "VALUES (1, 'K50-101', 'N-K50-101', 2, 6000, 'RAL9016#RAL7016')"));
    ASSERT_TRUE(state.ADOConnection1.Exec(
        "INSERT INTO Trans_Details (ID, Item_No, Item_cod_fabrica, Qty, Length, Color) "
        "VALUES (1, 'WMWMWMWMWM-K50-THERMAL-BREAK-XL', 'WMWMWMWMWM-NEW-CODE-FOR-K50-XL', 1234567, 6500, "
        "'RAL9016#RAL7016#WMWMWMWMWMWMWM')"));
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        TF_Input_mat* f = EnsureForm(F_Input_mat);
        TranslateForm(f, lang);
        Show(F_Input_mat);
        ASSERT_TRUE(f->LinePanelShown());
        ASSERT_GE(f->DBGrid1->rowCount(), 5);
        for (int r = 0; r < f->DBGrid1->rowCount(); ++r) {
            f->DBGrid1CellClick(r);
            for (QLineEdit* box : LineBoxes(true)) {
                // The box scrolled to its start shows the text's end too.
                box->setCursorPosition(0);
                const int right = box->width() - 5;
                EXPECT_EQ(box->cursorPositionAt(QPoint(right, box->height() / 2)), box->text().size())
                    << qPrintable(box->objectName() + " \"" + box->text() + "\" in " +
                                  QString::number(box->width()) + " px");
            }
        }
        f->hide();
    }
}
