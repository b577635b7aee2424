// The demo SETTINGS database holds every language for every text of the
// program's forms: switching to another language leaves no designed English
// text. The forms are found the way a user finds them: every form the main
// menu opens (so a form added to the menu later is checked too), and the
// pickers and dialogs those forms open.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimer>
#include <gtest/gtest.h>
#include <set>

#include "app/About.h"
#include "app/Calculator.h"
#include "app/Help.h"
#include "app/ItemInfo.h"
#include "app/Login.h"
#include "app/Main.h"
#include "app/Options.h"
#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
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
#include "platform/Database.h"
#include "projects/Predefstruct.h"
#include "projects/Selectposition.h"
#include "projects/pickers/Selectstruct.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Commands that open no form of their own or end something.
const QStringList kNotOpening{"End1",        "Close1",      "Delete1",    "ps1",
                              "Runupdates1", "Chooseupdate1", "Viewupdates1", "Help2",   "AdministratorLogout1",
                              "Externalprices1", "Takeprojectsin1"};

// Texts the forms' code sets, and names and addresses that no language changes.
const QStringList kOwnTexts{"F_About/Label2", "F_About/Label3", "F_About/Label4", "F_Help/F_Help",
                            "F_Main/F_Main",  "F_Main/VersionLabel", "F_Options/cale", "F_Options/cale2"};

// Whether a component of that name belongs to `form` itself, not to another
// form that `form` owns (the main window owns every form).
bool OwnComponent(QWidget* form, const QString& component) {
    if (component == form->objectName()) return true;
    for (QObject* o : form->findChildren<QObject*>(component)) {
        QObject* p = o;
        while (p && !p->isWidgetType()) p = p->parent();
        if (p && static_cast<QWidget*>(p)->window() == form) return true;
    }
    return false;
}

}  // namespace

using DemoStrings = test::DemoStateFixture;

TEST_F(DemoStrings, EveryCaptionAFormTranslatesHasARowInEveryDemoLanguage) {
    LoadMessages(state.ADOConnection2, 1);
    state.LangId = 1;
    TF_Main main(state);
    F_Main = &main;
    // A modal form opened by a command is closed again at once.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    closer.start(20);
    state.AdministratorMode = true;
    main.EnableProjectCommands(true);
    for (QAction* menu : main.MainMenu1->actions()) {
        if (!menu->menu()) continue;
        for (QAction* a : menu->menu()->actions())
            if (!a->isSeparator() && !a->menu() && !kNotOpening.contains(a->objectName())) a->trigger();
    }
    // What those forms open in their turn.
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
    closer.stop();

    QList<QWidget*> forms = RegisteredForms();
    forms.prepend(&main);
    std::set<QString> names;
    for (QWidget* w : forms) names.insert(w->objectName());
    for (const char* expected : {"F_FileNew", "F_ProjectHeader", "F_SearchName", "F_ListProjects", "F_Grid",
                                 "F_SelectStruct", "F_EditHeader", "F_Options", "F_DataItems"})
        EXPECT_TRUE(names.count(QString::fromLatin1(expected))) << expected << " was not reached";

    // Every language but the one the forms are designed in.
    QList<int> languages;
    QSqlQuery q = state.ADOConnection2.Query("SELECT ID FROM Languages WHERE ID <> 1 ORDER BY ID");
    while (q.next()) languages << q.value(0).toInt();
    ASSERT_FALSE(languages.isEmpty());

    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    std::set<QString> checked;
    for (QWidget* form : forms) {
        const QString name = form->objectName();
        if (name.isEmpty() || !checked.insert(name).second) continue;
        for (const int lang : languages) {
            const StringsMap rows = LoadStringsMap(state.ADOConnection2, name, lang);
            for (const auto& [component, fields] : CaptureStrings(form)) {
                if (kOwnTexts.contains(name + "/" + component) || !OwnComponent(form, component)) continue;
                // A menu shows the text of its own action, which the rows translate.
                if (form->findChild<QMenu*>(component)) continue;
                for (const auto& [field, text] : fields) {
                    if (!text.contains(letter)) continue;  // digits, signs, empty hints
                    const auto c = rows.find(component);
                    EXPECT_TRUE(c != rows.end() && c->second.count(field))
                        << "language " << lang << ": " << qPrintable(name + "/" + component + "/" + field + ": " + text);
                }
            }
        }
    }
    // The forms belong to the main window and go with it.
    F_Main = nullptr;
}
