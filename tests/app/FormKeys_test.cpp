// Enter and Escape in the program's forms: Enter typed in a one-line box
// presses the form's default button and no other, also after another button
// had the focus; Escape presses the form's cancel button, or leaves a form
// without one as it was (still shown, what was typed kept). A new company
// nobody typed into is not offered for saving when Companies closes.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QKeyEvent>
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
        Case("header defaults", F_EditHeader, nullptr, nullptr),
        Case("new project", F_FileNew, "Button1", "Button2"),
        Case("project search", F_SearchName, "MyButton1", "MyButton2"),
        Case("position picker", F_SelectPosition, "Button7", "MyButton3"),
        Case("projects list printout", F_ListProjects, nullptr, "MyButton2"),
        Case("options", F_Options, "MyButton1", "MyButton2"),
        Case("login", F_Login, "BitBtn1", "BitBtn2"),
        Case("password", F_ChangePass, "BitBtn1", "BitBtn2"),
        Case("about", F_About, "MyButton1", nullptr),
        Case("help text", F_Help, "MyButton2", nullptr),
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
// last; Enter on such a button presses the default button, not the button.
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
            EXPECT_EQ(Pressed(presses), QStringLiteral("%1 x1").arg(c.defaultButton)) << "Enter on " << qPrintable(push->objectName());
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
// one the user typed into is offered for saving.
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

    ASSERT_TRUE(c->StartNewClient());
    Show(c);
    QLineEdit* name = c->EditFor(QStringLiteral("Company"));
    name->setFocus();
    KeyClicks(name, QStringLiteral("New Client Ltd"));
    dialogs.AnswerYesNoCancel(Answer::Yes);
    KeyClick(name, Qt::Key_Escape);
    QCoreApplication::processEvents();
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log().front().kind, QStringLiteral("yesnocancel"));
    EXPECT_FALSE(c->isVisible());
    EXPECT_EQ(companies(), before + 1);
    delete F_Companies;
    F_Companies = nullptr;
}
