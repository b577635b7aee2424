// The title of every form and dialog of the program shows whole on its
// title bar, in each demo language: its window is as wide as the title and
// the title bar's icon and buttons need (the rule the message boxes follow).
// What the window manager itself draws is looked at for a sample in
// tests/windowmanager/TitleBars_test.cpp.
#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>
#include <functional>

#include "app/EveryForm.h"
#include "app/engine/Messages.h"
#include "catalog/OptParams.h"
#include "catalog/pickers/Sets.h"
#include "dialogs/FormaDefinita.h"
#include "dialogs/Setpropeditor.h"
#include "dialogs/pickers/Setare.h"
#include "exchange/Confirm.h"
#include "exchange/Import.h"
#include "exchange/ImportGlazingSets.h"
#include "exchange/ImportItems.h"
#include "exchange/ImportOptParam.h"
#include "exchange/ImportProfiles.h"
#include "exchange/ImportSeriesSets.h"
#include "exchange/ImportSetHelp.h"
#include "exchange/ImportSets.h"
#include "exchange/pickers/SelGlazingSet.h"
#include "exchange/pickers/SelItem.h"
#include "exchange/pickers/SelOptParam.h"
#include "exchange/pickers/SelProfile.h"
#include "exchange/pickers/SelSeriesSets.h"
#include "exchange/pickers/SelSet.h"
#include "exchange/pickers/SelSetHelp.h"
#include "platform/widgets/WidgetDialogs.h"
#include "stock/Stocks_op.h"
#include "support/Poller.h"

using namespace kesto;

namespace {

class WholeTitles : public test::EveryFormFixture {
protected:
    // The forms the menus' forms open only with a record, a file or a
    // catalog row chosen: made here as those forms make them.
    void MakeTheFormsOpenedWithAChoice() {
        EnsureForm(F_Confirm);
        EnsureForm(F_Sets);
        EnsureForm(F_SelItem);
        EnsureForm(F_SelProfile);
        EnsureForm(F_SelSet);
        EnsureForm(F_SelSetHelp);
        EnsureForm(F_SelGlazingSet);
        EnsureForm(F_SelOptParam);
        EnsureForm(F_SelSeriesSets);
        EnsureForm(F_Stocks_op);
        EnsureForm(F_Import);
        EnsureForm(F_ImportItems);
        EnsureForm(F_ImportProfiles);
        EnsureForm(F_ImportSets);
        EnsureForm(F_ImportGlazingSets);
        EnsureForm(F_ImportOptParam);
        EnsureForm(F_ImportSeriesSets);
        EnsureForm(F_ImportSetHelp);
        EnsureForm(EditorResurse);
        EnsureForm(FormHelp);
    }

    // What is wrong with the title bar of `window` as the program shows it:
    // empty when its whole title fits.
    static QString TitleCut(QWidget* window) {
        if (window->windowFlags().testFlag(Qt::FramelessWindowHint)) return QString();
        const QString title = window->windowTitle();
        if (title.trimmed().isEmpty()) return QStringLiteral("%1: no title").arg(window->objectName());
        const int need = WidthForTitle(window, title);
        if (window->width() >= need) return QString();
        return QStringLiteral("%1 \"%2\": %3 px wide, its title needs %4")
            .arg(window->objectName(), title)
            .arg(window->width())
            .arg(need);
    }

    // Shows `form` as the program shows it and tells what is wrong with its title.
    QString ShownTitleCut(QWidget* form) {
        closer_.stop();  // a form made to be modal is shown as one
        form->show();
        QCoreApplication::processEvents();
        const QString cut = form->isVisible() ? TitleCut(form) : form->objectName() + ": not shown";
        form->hide();
        QCoreApplication::processEvents();
        closer_.start(20);
        return cut;
    }
};

// Every form a user reaches, and those opened with a choice made, in both
// demo languages.
TEST_F(WholeTitles, EveryFormsTitleShowsWhole) {
    MakeTheFormsOpenedWithAChoice();
    QStringList cut;
    const int checked = ForEachFormInBothLanguages([&](QWidget* form) {
        if (const QString c = ShownTitleCut(form); !c.isEmpty())
            cut << QStringLiteral("language %1: %2").arg(state.LangId).arg(c);
    });
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
    EXPECT_GE(checked, 2 * 80);

    // The designer's pickers that live apart from the registered forms.
    // (The main window's title is the open project's name and the designer's
    // is docked in it; the splash screen has no title bar.)
    const std::pair<const char*, std::function<QWidget*()>> apart[] = {
        {"the set picker", [] { return static_cast<QWidget*>(&SetPicker()); }},
        {"the property dialog", [] { return static_cast<QWidget*>(&PropertyDialog()); }},
    };
    for (const auto& [what, make] : apart)
        for (const int lang : {1, 2}) {
            SCOPED_TRACE(std::string(what) + ", language " + std::to_string(lang));
            QWidget* w = make();
            TranslateForm(w, lang);
            EXPECT_EQ(ShownTitleCut(w), QString());
        }
}

// Every form shown in English and switched to Romanian while it is shown
// (as the language is switched with the form open): the form widens for its
// new title where that is longer than the form is wide.
TEST_F(WholeTitles, AShownFormSwitchedToAnotherLanguageWidensForItsTitle) {
    ReachEveryForm();
    HideAll();
    closer_.stop();
    QStringList cut;
    int widened = 0;
    for (QWidget* form : RegisteredForms()) {
        if (!form->isWindow() || form->isModal()) continue;
        SCOPED_TRACE(form->objectName().toStdString());
        state.LangId = 1;
        TranslateForm(form, 1);
        form->show();
        QCoreApplication::processEvents();
        if (!form->isVisible()) continue;
        const int english = form->width();
        state.LangId = 2;
        TranslateForm(form, 2);
        QCoreApplication::processEvents();
        if (WidthForTitle(form, form->windowTitle()) > english) ++widened;
        if (const QString c = TitleCut(form); !c.isEmpty()) cut << c;
        form->hide();
        QCoreApplication::processEvents();
    }
    state.LangId = 1;
    for (QWidget* form : RegisteredForms()) TranslateForm(form, 1);
    EXPECT_TRUE(cut.isEmpty()) << qPrintable(cut.join('\n'));
    EXPECT_GE(widened, 1) << "no form's Romanian title is longer than the form is wide in English";
}

// The platform's boxes, which a short text or prompt would keep narrow, in
// both demo languages.
TEST_F(WholeTitles, TheBoxesTitlesShowWhole) {
    WidgetDialogs real;
    ScopedDialogs useReal(real);
    EnsureForm(F_OptParams);
    closer_.stop();
    const std::pair<const char*, std::function<void()>> boxes[] = {
        {"an error under the program's name",
         [] { Dialogs().Message(GetMessage(15) + ' ' + GetMessage(93) + QStringLiteral(" !")); }},
        {"a question", [] { Dialogs().AskYesNo(GetMessage(70), GetMessage(5401), MsgIcon::Question); }},
        {"a question under an editor's title",
         [] {
             Dialogs().AskYesNoCancel(GetMessage(kMsgSaveRecordOnExit), F_OptParams->windowTitle(),
                                      MsgIcon::Question);
         }},
        {"Dealer price addition", [] { AskDealerPriceAddition(); }},
        {"a file to open",
         [] { Dialogs().ChooseOpenFile(GetMessage(kMsgChooseSettingsDb), QStringLiteral("*.mdb"), QString()); }},
    };
    for (const int lang : {1, 2}) {
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        TranslateForm(F_OptParams, lang);
        for (const auto& [what, open] : boxes) {
            SCOPED_TRACE(std::string(what) + ", language " + std::to_string(lang));
            QString cut = QStringLiteral("no box opened");
            test::Poller poll([&] {
                QWidget* box = QApplication::activeModalWidget();
                if (!box || !box->isVisible()) return false;
                // A box sizes itself again at each layout request (the
                // window system's own requests come later on a desktop).
                QEvent relayout(QEvent::LayoutRequest);
                QCoreApplication::sendEvent(box, &relayout);
                QCoreApplication::processEvents();
                cut = TitleCut(box);
                box->close();
                return true;
            });
            open();
            EXPECT_EQ(cut, QString());
        }
    }
    state.LangId = 1;
}

}  // namespace
