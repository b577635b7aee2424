// A form another form asks for and waits on (Clients and suppliers asked for
// by the project header, Input materials or Stocks; a document opened from the
// list of stock documents) belongs to the form that asked while it is open,
// and to the window it belonged to before once it closes: opened again from
// the Data menu, it is tied to nothing that asked for it earlier.

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "catalog/Companies.h"
#include "platform/Database.h"
#include "projects/Projectheader.h"
#include "stock/Input_mat.h"
#include "stock/Stocks.h"
#include "stock/Transactions.h"
#include "support/DemoProject.h"
#include "support/Poller.h"

using namespace kesto;

namespace {

struct AskedForForms : test::DemoProjectFixture {};

QWidget* WindowOf(const QWidget* w) { return w && w->parentWidget() ? w->parentWidget()->window() : nullptr; }

}  // namespace

TEST_F(AskedForForms, EachBelongsAgainToItsWindowOnceTheFormThatAskedIsDone) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.setGeometry(0, 0, 800, 600);
    main.show();
    QCoreApplication::processEvents();

    struct Case {
        const char* what;
        std::function<QWidget*()> form;    // the form asked for, made as the menu makes it
        std::function<QWidget*()> asking;  // shows the form that asks, which it returns
        std::function<void(QWidget*)> ask; // asks for the form and waits until it closes
        const char* menu;                  // the Data menu's command that opens the form
    };
    const Case cases[] = {
        {"a document opened from the list of stock documents",
         [] { return static_cast<QWidget*>(EnsureForm(F_Input_mat)); },
         [] { return static_cast<QWidget*>(ShowForm(F_Transactions)); },
         [](QWidget*) {
             ASSERT_FALSE(F_Transactions->Rows().empty());
             F_Transactions->DBGrid1->setCurrentCell(0, 0);
             F_Transactions->DBGrid1DblClick();
         },
         "Inputmaterials1"},
        {"Clients and suppliers asked for by the project header",
         [] { return static_cast<QWidget*>(EnsureForm(F_Companies)); },
         [] { return static_cast<QWidget*>(ShowForm(F_ProjectHeader)); },
         [](QWidget*) { F_ProjectHeader->Button3Click(); }, "Clientsandsuppliers1"},
        {"Clients and suppliers asked for by Input materials with no supplier",
         [] { return static_cast<QWidget*>(EnsureForm(F_Companies)); },
         [] { return static_cast<QWidget*>(ShowForm(F_Input_mat)); },
         [this](QWidget*) {
             ASSERT_TRUE(state.ADOConnection2.Exec(QStringLiteral("UPDATE Companies SET Furnizor = 0")));
             F_Input_mat->LastEntered = F_Input_mat->Edit11;
             F_Input_mat->MyButton5Click();
         },
         "Clientsandsuppliers1"},
        {"Clients and suppliers asked for by Stocks closed with no company of the workshop's own",
         [] { return static_cast<QWidget*>(EnsureForm(F_Companies)); },
         [] { return static_cast<QWidget*>(ShowForm(F_Stocks)); },
         [this](QWidget*) {
             ASSERT_TRUE(state.ADOConnection2.Exec(
                 QStringLiteral("UPDATE Companies SET Client = -1 WHERE Client = 0 AND Furnizor = 0")));
             F_Stocks->Movements.push_back(stock_details{QStringLiteral("K50-101"), QString(), QString(), 1, 0});
             F_Stocks->close();
         },
         "Clientsandsuppliers1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QPointer<QWidget> form = c.form();
        ASSERT_TRUE(form);
        form->hide();
        QWidget* const before = form->parentWidget();
        ASSERT_EQ(before, static_cast<QWidget*>(&main)) << "made as a window of another one";
        QPointer<QWidget> asking = c.asking();
        ASSERT_TRUE(asking && asking->isVisible());
        QWidget* whileOpen = nullptr;
        bool shown = false;
        // Closed as the user closes it; a question about what it holds is
        // answered No (nothing stored).
        test::Poller close([&] {
            if (!form || !form->isVisible()) return false;
            if (!shown) whileOpen = WindowOf(form);
            shown = true;
            form->close();
            if (form->isVisible()) {
                dialogs.AnswerYesNoCancel(Answer::No);
                form->close();
            }
            return !form->isVisible();
        });
        ASSERT_NO_FATAL_FAILURE(c.ask(asking));
        ASSERT_TRUE(form) << "the form was deleted";
        ASSERT_TRUE(shown) << "the form was not opened";
        EXPECT_EQ(whileOpen, asking.data()) << "it belonged to another window while open";
        EXPECT_FALSE(form->isVisible());
        EXPECT_EQ(form->parentWidget(), before) << "it still belongs to the form that asked";
        EXPECT_EQ(form->windowModality(), Qt::NonModal);

        // Opened again from the Data menu, with the form that asked closed.
        if (asking) asking->hide();
        auto* command = main.findChild<QAction*>(QString::fromLatin1(c.menu));
        ASSERT_TRUE(command) << c.menu;
        command->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(WindowOf(form), static_cast<QWidget*>(&main)) << "tied to the form that asked earlier";
        EXPECT_FALSE(form->isModal());
        form->hide();
        QCoreApplication::processEvents();
    }

    F_Main = nullptr;
    const QList<QWidget*> forms = RegisteredForms();
    QList<QPointer<QWidget>> left(forms.begin(), forms.end());
    for (const QPointer<QWidget>& w : left)
        if (w && w != &main) delete w.data();
}
