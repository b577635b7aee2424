// Enter, Escape and Tab in the program's forms: Enter typed in a one-line box
// presses the form's default button and no other, also after another button
// had the focus, and Enter on a button presses that button; Escape presses
// the form's cancel button, or leaves a form without one as it was (still
// shown, what was typed kept). Each kind of widget keeps the keys it needs (a
// multi-line box its Enter, a cell being edited its Enter, a cell editor its
// Escape) and
// leaves the others to the form; Tab leaves a list at once and a grid from
// its last cell. A new company nobody typed into is not offered for saving
// when Companies closes.
#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QKeyEvent>
#include <QKeySequence>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "app/About.h"
#include "app/Help.h"
#include "app/Login.h"
#include "app/EveryForm.h"
#include "app/Options.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/TabChain.h"
#include "app/widgets/Translate.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "platform/Database.h"
#include "catalog/Companies.h"
#include "catalog/EditStrings.h"
#include "catalog/ExpImp.h"
#include "catalog/ModifyPrice.h"
#include "catalog/TranslateStrings.h"
#include "catalog/pickers/SelCuloare.h"
#include "catalog/pickers/SelectGlass.h"
#include "catalog/pickers/Sets.h"
#include "designer/Grid.h"
#include "dialogs/Calculstatic.h"
#include "dialogs/Prinderi.h"
#include "dialogs/Sethelp.h"
#include "dialogs/pickers/Setare.h"
#include "exchange/Confirm.h"
#include "exchange/Export.h"
#include "exchange/Import.h"
#include "exchange/ImportItems.h"
#include "exchange/ProjItems.h"
#include "exchange/pickers/SelItem.h"
#include "projects/Editheader.h"
#include "projects/Filenew.h"
#include "projects/Listprojects.h"
#include "projects/Projectheader.h"
#include "projects/Searchname.h"
#include "projects/Selectposition.h"
#include "reports/output/Antet.h"
#include "reports/output/Headerfooter.h"
#include "reports/output/Pagestoprint.h"
#include "reports/output/Rconfig.h"
#include "stock/Input_mat.h"
#include "stock/Stocks.h"
#include "stock/Stocks_op.h"
#include "stock/Transactions.h"
#include "platform/widgets/FormKeys.h"
#include "support/Keyboard.h"
#include "support/ShortcutKeys.h"
#include "support/TestSupport.h"

using namespace kesto;
using test::ClearPresses;
using test::CountPresses;
using test::KeyClick;
using test::Pressed;

namespace {

struct FormKeys : test::DemoStateFixture {
    void SetUp() override {
        DemoStateFixture::SetUp();
        if (HasFatalFailure()) return;
        state.LangId = 1;
        CollectedMessages notes;
        ASSERT_TRUE(OpenCatalogLookups(state.ADOConnection2, notes)) << qPrintable(notes.Texts.join('\n'));
        LoadItems(state.ADOConnection2, notes);
        LoadItemGroups(state.ADOConnection2, notes);
        LoadColours(state.ADOConnection2, notes);
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, notes));
    }
    void TearDown() override {
        CloseCatalogLookups();
        ClearCatalogCaches();
        MessageTable.clear();
        DemoStateFixture::TearDown();
    }
};

// A form made for one case and destroyed after it, through its global.
struct FormCase {
    const char* name;
    std::function<QWidget*()> make;  // creates the form (into its global)
    std::function<void()> drop;      // deletes it
    const char* defaultButton;       // nullptr: none
    const char* cancelButton;        // nullptr: Escape leaves the form as it was
};

template <class T>
FormCase Case(const char* name, T*& global, const char* defaultButton, const char* cancelButton) {
    return FormCase{name, [&global] { return static_cast<QWidget*>(EnsureForm(global)); },
                    [&global] {
                        delete global;
                        global = nullptr;
                    },
                    defaultButton, cancelButton};
}

// The forms as their designs give their default (Enter) and cancel (Escape)
// buttons.
std::vector<FormCase> Forms() {
    return {
        Case("project header", F_ProjectHeader, "Button1", "Button2"),
        Case("header defaults", F_EditHeader, "MyButton1", "MyButton2"),
        Case("new project", F_FileNew, "Button1", "Button2"),
        Case("project search", F_SearchName, "MyButton1", "MyButton2"),
        Case("position picker", F_SelectPosition, "Button7", "MyButton3"),
        Case("projects list printout", F_ListProjects, nullptr, "MyButton2"),
        Case("options", F_Options, "MyButton1", "MyButton2"),
        Case("login", F_Login, "BitBtn1", "BitBtn2"),
        Case("password", F_ChangePass, "BitBtn1", "BitBtn2"),
        Case("about", F_About, "MyButton1", "MyButton1"),
        Case("help text", F_Help, "MyButton2", "MyButton3"),
        Case("print range", F_PrintRange, "BitBtn1", "BitBtn2"),
        Case("report configuration", F_RConfig, "Button1", "Button2"),
        Case("report titles", F_HeaderFooter, nullptr, "MyButton2"),
        Case("letterhead", F_Antet, "save", "BitBtn1"),
        Case("set chooser", F_Sets, "MyButton1", "MyButton2"),
        Case("glass picker", F_SelectGlass, "MyButton1", "MyButton2"),
        Case("colour picker", F_SelCuloare, "MyButton1", "MyButton2"),
        Case("interface texts", F_TranslateStrings, nullptr, "MyButton1"),
        Case("string editor", F_EditStrings, nullptr, "MyButton1"),
        Case("price change", F_ModifyPrice, nullptr, "MyButton2"),
        Case("catalog exchange", F_ExpImp, nullptr, "MyButton1"),
        Case("companies", F_Companies, nullptr, "MyButton1"),
        Case("project items", F_ProjItems, nullptr, "MyButton3"),
        Case("item picker", F_SelItem, "MyButton1", "MyButton2"),
        Case("project export", F_Export, nullptr, "MyButton2"),
        Case("project import", F_Import, nullptr, "MyButton2"),
        Case("items import", F_ImportItems, nullptr, "MyButton2"),
        Case("overwrite question", F_Confirm, nullptr, nullptr),
        Case("fastenings", F_Prinderi, "Button1", "Button2"),
        Case("static check", calcstatic, "Button1", "Button2"),
        Case("set help", F_SetHelp, "MyButton1", "MyButton3"),
        Case("set of an opening type", F_Setare, "Button1", "Button2"),
        Case("grid editor", F_Grid, "Button2", "MyButton2"),
        Case("stocks", F_Stocks, nullptr, "MyButton3"),
        Case("stock operation", F_Stocks_op, "SpeedButton1", nullptr),
        Case("input materials", F_Input_mat, nullptr, "MyButton3"),
        Case("stock documents", F_Transactions, nullptr, "MyButton3"),
    };
}

// Shows the form as the user gets it, active.
void Show(QWidget* form) {
    form->show();
    QApplication::setActiveWindow(form);
    form->activateWindow();
    QCoreApplication::processEvents();
}

// The one-line boxes of the form a user can type into (but the letterhead's
// font and font size, where Enter applies what was typed).
QList<QLineEdit*> Boxes(QWidget* form) {
    QList<QLineEdit*> out;
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) {
        const QString in = e->parentWidget() ? e->parentWidget()->objectName() : QString();
        if (in == QLatin1String("Font") || in == QLatin1String("FontSize")) continue;
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly() && e->window() == form) out << e;
    }
    return out;
}

void KeyClicks(QWidget* w, const QString& text) {
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(w, &press);
    }
    QCoreApplication::processEvents();
}

}  // namespace

// Enter in a one-line box presses the default button, also when another
// button of the form (the "..." beside a box, a picker's help) had the focus
// last; Enter on such a button presses that button, and no other.
TEST_F(FormKeys, EnterPressesTheDefaultButtonAndNoOther) {
    int checked = 0;
    for (const FormCase& c : Forms()) {
        if (!c.defaultButton) continue;
        SCOPED_TRACE(c.name);
        QWidget* form = c.make();
        Show(form);
        auto* def = form->findChild<QPushButton*>(QString::fromLatin1(c.defaultButton));
        ASSERT_NE(def, nullptr);
        auto presses = CountPresses(form);
        const QList<QLineEdit*> boxes = Boxes(form);
        for (QLineEdit* box : boxes) {
            // Every other button had the focus before the box got it.
            for (auto& [b, n] : presses)
                if (b != def && b->isVisible() && b->isEnabled()) b->setFocus(Qt::TabFocusReason);
            box->setFocus(Qt::TabFocusReason);
            KeyClick(box, Qt::Key_Return);
            EXPECT_EQ(Pressed(presses), QStringLiteral("%1 x1").arg(c.defaultButton)) << "Enter in " << qPrintable(box->objectName());
            ClearPresses(presses);
        }
        for (auto& [b, n] : presses) {
            auto* push = qobject_cast<QPushButton*>(b);
            if (!push || push == def || !push->isVisible() || !push->isEnabled()) continue;
            push->setFocus(Qt::TabFocusReason);
            KeyClick(push, Qt::Key_Return);
            EXPECT_EQ(Pressed(presses), QStringLiteral("%1 x1").arg(push->objectName())) << "Enter on " << qPrintable(push->objectName());
            ClearPresses(presses);
        }
        checked += int(boxes.size());
        form->hide();
        c.drop();
    }
    EXPECT_GT(checked, 20);
}

// The project header's case: Enter in the Discounts tab's Value box after
// the new-customer button "..." was used presses OK, not "...".
TEST_F(FormKeys, EnterInTheHeaderDiscountValuePressesOk) {
    TF_ProjectHeader* h = EnsureForm(F_ProjectHeader);
    Show(h);
    auto presses = CountPresses(h);
    h->Button3->setFocus(Qt::MouseFocusReason);
    h->PageControl1->setCurrentIndex(2);
    h->tipd->SetItemIndex(1);
    QCoreApplication::processEvents();
    ASSERT_TRUE(h->Edit21->isVisible());
    h->Edit21->setFocus(Qt::MouseFocusReason);
    KeyClicks(h->Edit21, QStringLiteral("5"));
    KeyClick(h->Edit21, Qt::Key_Return);
    EXPECT_EQ(Pressed(presses), QStringLiteral("Button1 x1"));
    delete F_ProjectHeader;
    F_ProjectHeader = nullptr;
}

// Escape presses the cancel button the form has, from a box or from the form
// itself; a form without one stays shown with what was typed into it.
TEST_F(FormKeys, EscapeIsTheCancelButtonOrNothing) {
    for (const FormCase& c : Forms()) {
        SCOPED_TRACE(c.name);
        QWidget* form = c.make();
        Show(form);
        auto presses = CountPresses(form);
        const QList<QLineEdit*> boxes = Boxes(form);
        QWidget* target = boxes.isEmpty() ? form : static_cast<QWidget*>(boxes.first());
        if (!boxes.isEmpty()) {
            boxes.first()->setFocus(Qt::TabFocusReason);
            KeyClicks(boxes.first(), QStringLiteral("typed"));
        }
        const QString before = boxes.isEmpty() ? QString() : boxes.first()->text();
        KeyClick(target, Qt::Key_Escape);
        QCoreApplication::processEvents();
        if (c.cancelButton) {
            EXPECT_EQ(Pressed(presses), QStringLiteral("%1 x1").arg(c.cancelButton));
        } else {
            EXPECT_EQ(Pressed(presses), QString());
            EXPECT_TRUE(form->isVisible());
            if (!boxes.isEmpty()) EXPECT_EQ(boxes.first()->text(), before);
        }
        form->hide();
        c.drop();
    }
}

// The stock operation's document and number stay when Escape is pressed, and
// Ok then takes them.
TEST_F(FormKeys, StockOperationKeepsWhatWasTypedOnEscape) {
    TF_Stocks_op* op = EnsureForm(F_Stocks_op);
    Show(op);
    op->Edit1->setFocus();
    KeyClicks(op->Edit1, QStringLiteral("INV"));
    KeyClicks(op->Edit2, QStringLiteral("12"));
    KeyClick(op->Edit2, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(op->isVisible());
    EXPECT_EQ(op->Edit1->text(), QStringLiteral("INV"));
    EXPECT_EQ(op->Edit2->text(), QStringLiteral("12"));
    KeyClick(op->Edit2, Qt::Key_Return);
    EXPECT_FALSE(op->isVisible());
    EXPECT_EQ(op->Doc, QStringLiteral("INV"));
    EXPECT_EQ(op->Nr, QStringLiteral("12"));
    delete F_Stocks_op;
    F_Stocks_op = nullptr;
}

// A new client started from the project header and left as it came (only
// its "Check for clients" tick) closes without a question and adds no row;
// one the user typed into is dropped by Escape and offered for saving by Exit.
TEST_F(FormKeys, CompaniesOffersOnlyATypedNewRecordForSaving) {
    const auto companies = [this] {
        return state.ADOConnection2.Scalar(QStringLiteral("SELECT COUNT(*) FROM Companies"), {})->toInt();
    };
    const int before = companies();
    TF_Companies* c = EnsureForm(F_Companies);
    ASSERT_TRUE(c->StartNewClient());
    Show(c);
    ASSERT_TRUE(c->DBCheckBox1->isChecked());
    KeyClick(c->Edit1, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(c->isVisible());
    EXPECT_TRUE(dialogs.Log().empty()) << qPrintable(dialogs.Log().front().text);
    EXPECT_EQ(companies(), before);

    // Escape in a typed new client gives it up, as the navigator's Cancel
    // does: nothing asked or stored, the form stays.
    ASSERT_TRUE(c->StartNewClient());
    Show(c);
    QLineEdit* name = c->EditFor(QStringLiteral("Company"));
    name->setFocus();
    KeyClicks(name, QStringLiteral("New Client Ltd"));
    KeyClick(name, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.Log().empty()) << qPrintable(dialogs.Log().front().text);
    EXPECT_TRUE(c->isVisible());
    EXPECT_FALSE(c->Data().IsEditing());
    EXPECT_EQ(companies(), before);
    c->hide();

    // Leaving by Exit offers the typed new client for saving.
    ASSERT_TRUE(c->StartNewClient());
    Show(c);
    name->setFocus();
    KeyClicks(name, QStringLiteral("New Client Ltd"));
    dialogs.AnswerYesNoCancel(Answer::Yes);
    c->ExitButton->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log().front().kind, QStringLiteral("yesnocancel"));
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(companies(), before + 1);
    delete F_Companies;
    F_Companies = nullptr;
}

namespace {

// A form with one widget of each kind a user meets, its Tab chain kept as
// the program's forms keep theirs: a one-line box, a button, a list that
// cannot be edited, an editable grid with one row in use, a multi-line box,
// then OK (the default) and Cancel.
struct KindsForm {
    QDialog form;
    QLineEdit* box = new QLineEdit(&form);
    QPushButton* other = new QPushButton(QStringLiteral("Other"), &form);
    QTableWidget* list = new QTableWidget(3, 2, &form);
    QTableWidget* grid = new QTableWidget(6, 3, &form);
    QPlainTextEdit* notes = new QPlainTextEdit(&form);
    QPushButton* ok = new QPushButton(QStringLiteral("OK"), &form);
    QPushButton* cancel = new QPushButton(QStringLiteral("Cancel"), &form);

    KindsForm() {
        form.setObjectName("kinds");
        const std::pair<QWidget*, const char*> names[] = {{box, "box"},   {other, "other"}, {list, "list"}, {grid, "grid"},
                                                          {notes, "notes"}, {ok, "ok"},      {cancel, "cancel"}};
        for (const auto& [w, name] : names) w->setObjectName(name);
        auto* layout = new QVBoxLayout(&form);
        for (QWidget* w : std::initializer_list<QWidget*>{box, other, list, grid, notes}) layout->addWidget(w);
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        layout->addLayout(buttons);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setEditTriggers(QAbstractItemView::AllEditTriggers);  // an editor opens on each cell entered
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c) list->setItem(r, c, new QTableWidgetItem(QStringLiteral("%1%2").arg(r).arg(c)));
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 3; ++c) grid->setItem(r, c, new QTableWidgetItem(r == 0 ? QString(QChar('a' + c)) : QString()));
        SetFormKeys(&form, ok, cancel);
        KeepTabChainInReadingOrder(&form);
        form.resize(400, 600);
        Show(&form);
    }

    // Where the focus is: a widget of the form, the cell of a grid or list.
    QString Focus() const {
        QWidget* f = QApplication::focusWidget();
        for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(list), static_cast<QAbstractItemView*>(grid)})
            if (f == view || (f && view->isAncestorOf(f)))
                return QStringLiteral("%1(%2,%3)")
                    .arg(view->objectName())
                    .arg(view->currentIndex().row())
                    .arg(view->currentIndex().column());
        return f ? f->objectName() : QStringLiteral("none");
    }
};

void Type(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) { ASSERT_TRUE(test::TypeKey(key, mods)); }
void TypeText(const QString& text) { ASSERT_TRUE(test::TypeText(text)); }

}  // namespace

// Each kind of widget with Enter, Escape, Tab and Shift+Tab: which button is
// pressed, where the focus goes and what the grid's cell holds afterwards.
TEST(FormKeyRules, EachKindOfWidget) {
    enum Start { Button, Box, List, GridIdle, GridEditing, GridLastCell, GridFirstCell, Notes, GridNoEditor };
    const struct {
        const char* what;
        Start start;
        int key;
        Qt::KeyboardModifiers mods;
        const char* pressed;  // the buttons pressed
        const char* focus;    // where the focus is then
        const char* cell;     // grid cell (0,1) afterwards, or nullptr
    } cases[] = {
        {"Enter on a button", Button, Qt::Key_Return, Qt::NoModifier, "other x1", "other", nullptr},
        {"Escape on a button", Button, Qt::Key_Escape, Qt::NoModifier, "cancel x1", "other", nullptr},
        {"Tab on a button", Button, Qt::Key_Tab, Qt::NoModifier, "", "list(1,0)", nullptr},
        {"Enter in a one-line box", Box, Qt::Key_Return, Qt::NoModifier, "ok x1", "box", nullptr},
        {"Escape in a one-line box", Box, Qt::Key_Escape, Qt::NoModifier, "cancel x1", "box", nullptr},
        {"Enter in a list", List, Qt::Key_Return, Qt::NoModifier, "ok x1", "list(1,0)", nullptr},
        {"Escape in a list", List, Qt::Key_Escape, Qt::NoModifier, "cancel x1", "list(1,0)", nullptr},
        {"Tab in a list leaves it", List, Qt::Key_Tab, Qt::NoModifier, "", "grid(0,0)", nullptr},
        {"Shift+Tab in a list leaves it", List, Qt::Key_Backtab, Qt::ShiftModifier, "", "other", nullptr},
        {"Enter in a grid, no cell edited", GridIdle, Qt::Key_Return, Qt::NoModifier, "ok x1", "grid(0,1)", "b"},
        // The editor the grid opened is the innermost thing open: Escape
        // leaves the cell, and an Escape on the grid then reaches the form.
        {"Escape in a grid, no cell edited", GridIdle, Qt::Key_Escape, Qt::NoModifier, "", "grid(0,1)", "b"},
        {"Escape in a grid, no cell editor open", GridNoEditor, Qt::Key_Escape, Qt::NoModifier, "cancel x1", "grid(0,1)", "b"},
        {"Tab in a grid, no cell edited", GridIdle, Qt::Key_Tab, Qt::NoModifier, "", "grid(0,2)", "b"},
        {"Shift+Tab in a grid, no cell edited", GridIdle, Qt::Key_Backtab, Qt::ShiftModifier, "", "grid(0,0)", "b"},
        {"Enter ends a cell's edit", GridEditing, Qt::Key_Return, Qt::NoModifier, "", "grid(0,1)", "x"},
        {"Escape cancels a cell's edit", GridEditing, Qt::Key_Escape, Qt::NoModifier, "", "grid(0,1)", "b"},
        {"Tab from a cell being edited", GridEditing, Qt::Key_Tab, Qt::NoModifier, "", "grid(0,2)", "x"},
        {"Tab from the grid's last cell", GridLastCell, Qt::Key_Tab, Qt::NoModifier, "", "notes", "b"},
        {"Shift+Tab from the grid's first cell", GridFirstCell, Qt::Key_Backtab, Qt::ShiftModifier, "", "list(1,0)", "b"},
        {"Enter in a multi-line box", Notes, Qt::Key_Return, Qt::NoModifier, "", "notes", nullptr},
        {"Escape in a multi-line box", Notes, Qt::Key_Escape, Qt::NoModifier, "cancel x1", "notes", nullptr},
        {"Tab in a multi-line box", Notes, Qt::Key_Tab, Qt::NoModifier, "", "ok", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        KindsForm k;
        k.list->setCurrentCell(1, 0);
        auto presses = CountPresses(&k.form);
        switch (c.start) {
        case Button: k.other->setFocus(Qt::TabFocusReason); break;
        case Box: k.box->setFocus(Qt::TabFocusReason); break;
        case List: k.list->setFocus(Qt::TabFocusReason); break;
        case GridIdle:
        case GridEditing:
        case GridLastCell:
        case GridFirstCell:
            k.grid->setFocus(Qt::TabFocusReason);
            k.grid->setCurrentCell(c.start == GridLastCell ? 1 : 0, c.start == GridLastCell ? 2 : c.start == GridFirstCell ? 0 : 1);
            break;
        case Notes:
            k.notes->setFocus(Qt::TabFocusReason);
            TypeText(QStringLiteral("one"));
            break;
        case GridNoEditor:
            k.grid->setFocus(Qt::TabFocusReason);
            k.grid->setCurrentCell(0, 1);
            QCoreApplication::processEvents();
            if (QWidget* editor = k.grid->indexWidget(k.grid->currentIndex()))
                emit k.grid->itemDelegate()->closeEditor(editor, QAbstractItemDelegate::NoHint);
            break;
        }
        QCoreApplication::processEvents();
        if (c.start >= GridIdle && c.start <= GridFirstCell)  // the grid opened its editor on the cell
            ASSERT_NE(k.grid->indexWidget(k.grid->currentIndex()), nullptr);
        if (c.start == GridEditing) TypeText(QStringLiteral("x"));
        Type(c.key, c.mods);
        EXPECT_EQ(Pressed(presses), QString::fromLatin1(c.pressed));
        EXPECT_EQ(k.Focus(), QString::fromLatin1(c.focus));
        if (c.cell) EXPECT_EQ(k.grid->item(0, 1)->text(), QString::fromLatin1(c.cell));
        if (c.start == Notes)
            EXPECT_EQ(k.notes->toPlainText(), c.key == Qt::Key_Return ? QStringLiteral("one\n") : QStringLiteral("one"));
    }
}

// Header Defaults' Save has a letter of its own in every demo language: Alt
// with it saves from a box however many Tabs away the button is.
TEST_F(FormKeys, HeaderDefaultsSavesByItsLetterInEveryLanguage) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        TF_EditHeader* e = EnsureForm(F_EditHeader);
        TranslateForm(e, lang);
        Show(e);
        const QKeySequence letter = QKeySequence::mnemonic(e->MyButton1->text());
        ASSERT_FALSE(letter.isEmpty()) << qPrintable(e->MyButton1->text());
        for (QAbstractButton* b : e->findChildren<QAbstractButton*>())
            if (b != e->MyButton1) EXPECT_NE(QKeySequence::mnemonic(b->text()), letter) << qPrintable(b->text());
        auto presses = CountPresses(e);
        e->Edit1->setFocus();
        QCoreApplication::processEvents();
        const int key = letter[0].key();
        test::TypeKeyThroughShortcuts(e->Edit1, key, Qt::AltModifier, QString(QChar(key)).toLower());
        // A button pressed by its letter shows itself pressed a moment first.
        QElapsedTimer waited;
        waited.start();
        while (Pressed(presses).isEmpty() && waited.elapsed() < 2000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(Pressed(presses), QStringLiteral("MyButton1 x1"));
        EXPECT_TRUE(e->Edit1->text().isEmpty());
        delete F_EditHeader;
        F_EditHeader = nullptr;
    }
}
