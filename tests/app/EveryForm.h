#pragma once
// What the tests that visit every form of the program share: the main menu's
// commands that open no form of their own, the forms that only other forms
// open, a fixture that reaches every form of the demo project, and the walk
// of Tab through a form.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPrinter>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "app/About.h"
#include "app/Calculator.h"
#include "app/Help.h"
#include "app/ItemInfo.h"
#include "app/Login.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "app/widgets/SharedPrinter.h"
#include "app/widgets/Translate.h"
#include "catalog/pickers/SelCuloare.h"
#include "catalog/pickers/SelectGlass.h"
#include "designer/Grid.h"
#include "dialogs/Addmat.h"
#include "dialogs/Calculstatic.h"
#include "dialogs/Frame.h"
#include "dialogs/General.h"
#include "dialogs/Prinderi.h"
#include "dialogs/Selprofcolor.h"
#include "dialogs/Sgfields.h"
#include "projects/Predefstruct.h"
#include "projects/Selectposition.h"
#include "projects/pickers/Selectstruct.h"
#include "reports/output/Pagestoprint.h"
#include "reports/output/Rconfig.h"
#include "support/DemoProject.h"

namespace kesto::test {

// Commands of the main menu that open no form of their own, or end something.
inline const QStringList kCommandsOpeningNoForm{
    "End1",         "Close1",         "Delete1",          "ps1",
    "Runupdates1",  "Chooseupdate1",  "Viewupdates1",     "Help2",
    "AdministratorLogout1", "Externalprices1", "Takeprojectsin1"};

// Makes the forms that the main menu's forms open in their turn (pickers,
// the designer's dialogs, the report window's dialogs).
inline void EnsureFormsTheFormsOpen() {
    EnsureForm(F_SelectStruct);
    EnsureForm(F_PreDefStruct);
    EnsureForm(F_SelectPosition);
    EnsureForm(F_SelCuloare);
    EnsureForm(F_SelectGlass);
    EnsureForm(F_ChangePass);
    EnsureForm(F_Grid);
    EnsureForm(F_Login);
    EnsureForm(F_About);
    EnsureForm(F_Calculator);
    EnsureForm(F_Help);
    EnsureForm(F_ItemInfo);
    EnsureForm(F_AddMat);
    EnsureForm(F_General);
    EnsureForm(calcstatic);
    EnsureForm(F_Prinderi);
    EnsureForm(F_SgFields);
    EnsureForm(F_Frame);
    EnsureForm(F_SelProfColor);
    EnsureForm(F_RConfig);
    EnsureForm(F_PrintRange);  // the report window's Pages to print
}

// The widgets Tab stops at in `form`, along its focus chain from the start.
inline QList<QWidget*> TabStops(QWidget* form) {
    QList<QWidget*> out;
    int guard = 0;
    for (QWidget* w = form->nextInFocusChain(); w && w != form && ++guard < 10000; w = w->nextInFocusChain()) {
        if (w->window() != form || w->focusProxy() || !w->isVisibleTo(form)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        out << w;
    }
    return out;
}

// How often each button of a form was pressed.
using Presses = std::map<QAbstractButton*, std::shared_ptr<int>>;

// Every button of the form stops doing its work and counts its presses.
inline Presses CountPresses(QWidget* form) {
    Presses presses;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (b->window() != form) continue;
        QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
        auto n = std::make_shared<int>(0);
        QObject::connect(b, &QAbstractButton::clicked, b, [n] { ++*n; });
        presses[b] = n;
    }
    return presses;
}

inline QString Pressed(const Presses& presses) {
    QStringList out;
    for (const auto& [b, n] : presses)
        if (*n > 0) out << QStringLiteral("%1 x%2").arg(b->objectName()).arg(*n);
    return out.join(", ");
}

inline void ClearPresses(Presses& presses) {
    for (auto& [b, n] : presses) *n = 0;
}

// A key typed while `w` has the focus, as the keyboard gives it.
inline void KeyClick(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
    QCoreApplication::processEvents();
}

// A widget's name, with its parent's where it has one.
inline QString NameOf(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    if (const QWidget* p = w->parentWidget(); p && !w->isWindow())
        if (!p->objectName().isEmpty()) name = p->objectName() + "/" + name;
    return name;
}

// Types Tab into `form` where its focus is, as the keyboard does.
inline void TypeTab(QWidget* form) {
    QWidget* at = form->focusWidget() ? form->focusWidget() : form;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(at, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(form->focusWidget() ? form->focusWidget() : form, &release);
    QCoreApplication::processEvents();
}

// Runs `page` on the shown `form` as it is, then on each other page of its
// tab widgets (`where` names the page: "Tabs[2]"), and turns them back.
inline void ForEachPage(QWidget* form, const std::function<void(const QString& where)>& page) {
    page(QString());
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
        if (!tabs->isVisibleTo(form)) continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == was || !tabs->isTabEnabled(i)) continue;
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
            page(tabs->objectName() + "[" + QString::number(i) + "]");
        }
        tabs->setCurrentIndex(was);
    }
}

// The demo project open in the program's main window, with the forms that
// live for the whole run; a modal window or a menu that something opens
// while the closer runs is closed again at once (but the form `spared_`).
class EveryFormFixture : public DemoProjectFixture {
protected:
    void SetUp() override {
        DemoProjectFixture::SetUp();
        if (HasFatalFailure()) return;
        state.LanguageName = QStringLiteral("English");
        printer_.setOutputFormat(QPrinter::PdfFormat);
        prevPrinter_ = SetSharedPrinter(&printer_);
        CreateStartupForms(state);
        services_ = std::make_unique<ScopedMainServices>(F_Main);
        F_Main->show();
        QCoreApplication::processEvents();
        QObject::connect(&closer_, &QTimer::timeout, [this] {
            if (QWidget* p = QApplication::activePopupWidget()) p->close();
            if (QWidget* m = QApplication::activeModalWidget(); m && m != spared_) m->close();
        });
        closer_.start(20);
    }
    void TearDown() override {
        closer_.stop();
        services_.reset();
        DestroyStartupForms();
        SetSharedPrinter(prevPrinter_);
        DemoProjectFixture::TearDown();
    }

    void HideAll() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != F_Main && w->isVisible()) w->hide();
        QCoreApplication::processEvents();
    }

    // Every form a user reaches: those the main menu opens, and the pickers
    // and dialogs those forms open.
    void ReachEveryForm() {
        state.AdministratorMode = true;
        F_Main->EnableProjectCommands(true);
        for (QAction* menu : F_Main->MainMenu1->actions()) {
            if (!menu->menu()) continue;
            for (QAction* a : menu->menu()->actions())
                if (!a->isSeparator() && !a->menu() && !kCommandsOpeningNoForm.contains(a->objectName()) &&
                    a->objectName() != QStringLiteral("AdministratorLogin1")) {
                    a->trigger();
                    QCoreApplication::processEvents();
                    HideAll();
                    OpenProject(1);
                    F_Main->EnableProjectCommands(true);
                }
        }
        EnsureFormsTheFormsOpen();
    }

    // Runs `each` on every form a user reaches (but the designer, docked in
    // the main window), translated into each demo language in turn; how
    // many it ran on.
    int ForEachFormInBothLanguages(const std::function<void(QWidget*)>& each) {
        ReachEveryForm();
        HideAll();
        const QList<QWidget*> forms = RegisteredForms();
        EXPECT_GE(forms.size(), 40);
        int visited = 0;
        for (const int lang : {1, 2}) {
            state.LangId = lang;
            for (QWidget* form : forms) {
                if (!form->isWindow()) continue;  // the designer docked into the main window
                SCOPED_TRACE(qPrintable(QStringLiteral("language %1: %2").arg(lang).arg(form->objectName())));
                TranslateForm(form, lang);
                each(form);
                ++visited;
            }
        }
        state.LangId = 1;
        for (QWidget* form : forms) TranslateForm(form, 1);
        return visited;
    }

    QPrinter printer_{QPrinter::HighResolution};
    QPrinter* prevPrinter_ = nullptr;
    std::unique_ptr<ScopedMainServices> services_;
    QTimer closer_;
    QPointer<QWidget> spared_;
};

}  // namespace kesto::test
