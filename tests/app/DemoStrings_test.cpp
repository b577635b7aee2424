// The demo SETTINGS database holds every language for every text of the
// program's forms: switching to another language leaves no designed English
// text. The forms are found the way a user finds them: every form the main
// menu opens (so a form added to the menu later is checked too), and the
// pickers and dialogs those forms open.
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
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
#include "exchange/Import.h"
#include "platform/Database.h"
#include "projects/Predefstruct.h"
#include "projects/Selectposition.h"
#include "projects/pickers/Selectstruct.h"
#include "reports/output/Antet.h"
#include "reports/output/ExportFile.h"
#include "reports/output/Pagestoprint.h"
#include "reports/output/R_ListOfParts.h"
#include "reports/output/Rconfig.h"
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
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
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
    EnsureForm(F_RConfig);
    EnsureForm(F_PrintRange);  // the report window's Pages to print
    closer.stop();

    QList<QWidget*> forms = RegisteredForms();
    forms.prepend(&main);
    std::set<QString> names;
    for (QWidget* w : forms) names.insert(w->objectName());
    for (const char* expected : {"F_FileNew", "F_ProjectHeader", "F_SearchName", "F_ListProjects", "F_Grid",
                                 "F_SelectStruct", "F_EditHeader", "F_Options", "F_DataItems", "F_HeaderFooter",
                                 "F_ModifyPrice", "F_Culori", "F_Operations", "F_OpCosts", "F_DataProfiles",
                                 "F_PrintRange"})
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
    // Texts designed in another language than the first (Romanian or
    // German words) have a row of the first language, which the forms show.
    const struct {
        const char* form;
        const char* component;
        const char* field;
    } designedInAnother[] = {
        {"F_Culori", "F_Culori", "Caption"},       {"F_Series_Sets", "MyButton1", "Caption"},
        {"F_Operations", "DBGrid1", "Item(1)"},    {"F_OpCosts", "DBGrid1", "Item(1)"},
        {"calcstatic", "Label2", "Caption"},       {"F_DataProfiles", "Label1", "Caption"},
        {"F_DataProfiles", "Label20", "Caption"},  {"F_DataProfiles", "Label21", "Caption"},
        {"F_DataProfiles", "Label22", "Caption"},  {"F_DataProfiles", "Label23", "Caption"},
        {"F_DataProfiles", "Label76", "Caption"},  {"F_DataProfiles", "Label80", "Caption"},
        {"F_DataProfiles", "Label81", "Caption"},  {"F_DataProfiles", "Label90", "Caption"},
        {"F_DataProfiles", "Label91", "Caption"},  {"F_DataProfiles", "Label92", "Caption"},
    };
    for (const auto& c : designedInAnother) {
        const QString what = QStringLiteral("%1/%2/%3").arg(c.form, c.component, c.field);
        QWidget* form = nullptr;
        for (QWidget* w : forms)
            if (w->objectName() == QLatin1String(c.form)) form = w;
        ASSERT_NE(form, nullptr) << qPrintable(what);
        const StringsMap design = CaptureStrings(form);  // in the first language now
        ASSERT_TRUE(design.count(c.component) && design.at(c.component).count(c.field)) << qPrintable(what);
        const StringsMap english = LoadStringsMap(state.ADOConnection2, c.form, 1);
        const auto e = english.find(QString::fromLatin1(c.component));
        ASSERT_TRUE(e != english.end() && e->second.count(c.field)) << "no English row: " << qPrintable(what);
        EXPECT_EQ(design.at(c.component).at(c.field), e->second.at(c.field)) << "shown in English: " << qPrintable(what);
    }
    // The forms belong to the main window and go with it.
    F_Main = nullptr;
}

// Every listing designation of an item group (the headings of the material
// reports) has a message in every language, so a report heading follows the
// language.
TEST_F(DemoStrings, EveryItemGroupHeadingHasAMessageInEveryLanguage) {
    QList<int> languages;
    QSqlQuery l = state.ADOConnection2.Query("SELECT ID FROM Languages ORDER BY ID");
    while (l.next()) languages << l.value(0).toInt();
    QSqlQuery q = state.ADOConnection2.Query("SELECT GroupNr, DesigListing FROM Item_Groups ORDER BY GroupNr");
    int groups = 0;
    while (q.next()) {
        ++groups;
        const QString heading = q.value(1).toString();
        const int32_t id = FindMessageId(state.ADOConnection2, heading);
        ASSERT_NE(id, -1) << "group " << qPrintable(q.value(0).toString()) << ": " << qPrintable(heading);
        for (const int lang : languages) {
            const auto msg = state.ADOConnection2.Scalar("SELECT Msg FROM Messages WHERE ID = ? AND LangID = ?",
                                                         {id, lang});
            ASSERT_TRUE(msg.has_value()) << qPrintable(heading) << " in language " << lang;
            if (lang != 1) EXPECT_NE(msg->toString(), heading) << qPrintable(heading) << " in language " << lang;
        }
    }
    EXPECT_GE(groups, 5);
}

// The report window's buttons show their whole text in each language, also
// when the window is made as narrow as it goes ("Tipareste" is longer than
// "Print").
TEST_F(DemoStrings, TheReportWindowsButtonsShowTheirWholeTextInEachLanguage) {
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    state.LangId = 1;
    TFR_ListOfParts* report = EnsureForm(FR_ListOfParts);
    for (const int lang : {1, 2}) {
        TranslateForm(report, lang);
        report->resize(100, 300);
        report->show();
        QCoreApplication::processEvents();
        for (QPushButton* b : {report->MyButton2, report->Button1, report->MyButton3}) {
            EXPECT_GE(b->width(), b->sizeHint().width()) << "language " << lang << ": " << qPrintable(b->text());
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << qPrintable(b->text());
        }
        report->hide();
    }
    EXPECT_EQ(report->MyButton3->text(), "Tipareste");
    TranslateForm(report, 1);
    delete FR_ListOfParts;
}

// The file dialogs speak the chosen language: the names of the file types the
// program offers and, where the program gives no title of its own, the title
// of the dialog itself. The file types a window's description names stay as
// they are ("Kesto projects", "Comma Separated File").
TEST_F(DemoStrings, TheFileDialogsSpeakTheSecondLanguage) {
    state.LangId = 2;
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(state.ADOConnection2, 2, loadNotes));
    UseQtTexts(2);
    const struct {
        const char* what;
        std::function<void()> open;
        const char* title;
        QStringList filters;
    } cases[] = {
        {"Take projects in", [] { EnsureForm(F_Import)->RunOpenDialog(); }, "Deschide", {"Kesto projects (*.kpr)"}},
        {"the letterhead's logo", [] { EnsureForm(F_Antet)->loadimgClick(); }, "Deschide",
         {"Imagini (*.bmp *.jpg *.jpeg *.png *.gif *.ico *.wmf)", "Toate fisierele (*)"}},
        {"a print to a file", [] { PrintToPdfFile("Tiparire in fisier", [](QPrinter&) {}); }, "Tiparire in fisier",
         {"Fisiere PDF (*.pdf)"}},
        {"a report exported", [] { SaveExportAs("Comma Separated File|*.csv", "csv", {}); }, "Salveaza ca",
         {"Comma Separated File (*.csv)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.Clear();
        c.open();  // no file is chosen
        ASSERT_EQ(dialogs.Log().size(), 1u);
        const ScriptedDialogs::Asked& asked = dialogs.Log().front();
        // The dialog the user would see.
        QFileDialog shown(nullptr, asked.caption, QString(), QtFileFilter(asked.text));
        if (asked.kind == "save") shown.setAcceptMode(QFileDialog::AcceptSave);
        EXPECT_EQ(shown.windowTitle(), c.title);
        EXPECT_EQ(shown.nameFilters(), c.filters);
    }
    delete F_Import;
    delete F_Antet;
    UseQtTexts(1);
    state.LangId = 1;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
}
