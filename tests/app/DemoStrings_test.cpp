// The demo SETTINGS database holds every language for every text of the
// program's forms: switching to another language leaves no designed English
// text. The forms are found the way a user finds them: every form the main
// menu opens (so a form added to the menu later is checked too), and the
// pickers and dialogs those forms open.
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSqlQuery>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <set>

#include "app/About.h"
#include "app/ChangeLogCommands.h"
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
#include "catalog/CatalogEditor.h"
#include "catalog/ExpImp.h"
#include "catalog/ModifyPrice.h"
#include "catalog/pickers/SelCuloare.h"
#include "catalog/pickers/SelectGlass.h"
#include "designer/Grid.h"
#include "designer/Windowdoor2.h"
#include "dialogs/Addmat.h"
#include "dialogs/Calculstatic.h"
#include "dialogs/Frame.h"
#include "dialogs/General.h"
#include "dialogs/Prinderi.h"
#include "dialogs/Selprofcolor.h"
#include "dialogs/Setpropeditor.h"
#include "dialogs/Sgfields.h"
#include "exchange/Export.h"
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
#include "reports/output/engine/Csvdoc.h"
#include "reports/output/engine/RtfDocument.h"
#include "support/TestSupport.h"
#include "app/engine/DealerPrice.h"
#include "catalog/Navigator.h"
#include "catalog/Operations.h"
#include "catalog/engine/EditorSetups.h"
#include "projects/Listprojects.h"
#include "projects/Projectheader.h"
#include "stock/Input_mat.h"
#include "stock/Transactions.h"
#include <QCalendarWidget>
#include <QDateEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include "app/EveryForm.h"

using namespace kesto;

namespace {


// Texts the forms' code sets, and names and addresses that no language changes.
// (The dialog designer's grid of radio items takes its heads from messages.)
const QStringList kOwnTexts{"F_About/Label2", "F_About/Label3", "F_About/Label4", "F_Help/F_Help",
                            "F_Main/F_Main",  "F_Main/VersionLabel", "F_Options/cale", "F_Options/cale2",
                            "EditorResurse/listaCheckBox"};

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

namespace {

// Opens every form the main menu opens (as the administrator, with the
// project commands enabled) and the forms those open in their turn; a modal
// form is closed again at once. The main window first, then every form the
// program has registered.
QList<QWidget*> OpenEveryForm(TF_Main& main, AppState& state) {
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
            if (!a->isSeparator() && !a->menu() && !test::kCommandsOpeningNoForm.contains(a->objectName())) a->trigger();
    }
    // What those forms open in their turn, and the dialog designer that
    // Set help opens with a code chosen.
    test::EnsureFormsTheFormsOpen();
    EnsureForm(EditorResurse);
    closer.stop();
    QList<QWidget*> forms = RegisteredForms();
    forms.removeAll(&main);
    forms.prepend(&main);
    return forms;
}

}  // namespace

TEST_F(DemoStrings, EveryCaptionAFormTranslatesHasARowInEveryDemoLanguage) {
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    state.LangId = 1;
    TF_Main main(state);
    F_Main = &main;
    const QList<QWidget*> forms = OpenEveryForm(main, state);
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
// No form's Romanian title is its English title in other letter case: such
// a title reads as the English one left untranslated. (A title that is the
// same word in both languages, "General", "Export", is the same.)
TEST_F(DemoStrings, NoFormsRomanianTitleIsItsEnglishTitleInOtherLetterCase) {
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    state.LangId = 1;
    TF_Main main(state);
    F_Main = &main;
    QStringList english;
    const QList<QWidget*> forms = OpenEveryForm(main, state);
    for (QWidget* form : forms) english << form->windowTitle();
    QStringList same;
    for (int i = 0; i < forms.size(); ++i) {
        TranslateForm(forms[i], 2);
        const QString romanian = forms[i]->windowTitle();
        if (romanian != english[i] && romanian.compare(english[i], Qt::CaseInsensitive) == 0)
            same << QStringLiteral("%1: \"%2\" (English \"%3\")").arg(forms[i]->objectName(), romanian, english[i]);
    }
    EXPECT_TRUE(same.isEmpty()) << qPrintable(same.join('\n'));
    EXPECT_GE(forms.size(), 60);
    F_Main = nullptr;
}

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
// program offers ("Kesto projects", "Comma Separated File", "Rich Text File"
// too) and the title of the dialog, the program's own or, where it gives
// none, the platform's.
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
        {"Take projects in", [] { EnsureForm(F_Import)->RunOpenDialog(); }, "Deschide", {"Proiecte Kesto (*.kpr)"}},
        {"Take projects out", [] { EnsureForm(F_Export)->MyButton1Click(); }, nullptr, {"Proiecte Kesto (*.kpr)"}},
        {"the letterhead's logo", [] { EnsureForm(F_Antet)->loadimgClick(); }, "Deschide",
         {"Imagini (*.bmp *.jpg *.jpeg *.png *.gif *.ico *.wmf)", "Toate fisierele (*)"}},
        {"a print to a file", [] { PrintToPdfFile("Tiparire in fisier", [](QPrinter&) {}); }, "Tiparire in fisier",
         {"Fisiere PDF (*.pdf)"}},
        {"a report exported as CSV", [] { SaveExportAs(CsvDocument()); }, "Salveaza ca",
         {"Fisier cu valori separate prin virgula (*.csv)"}},
        {"a report exported as RTF", [] { SaveExportAs(RtfDocument()); }, "Salveaza ca", {"Fisier Rich Text (*.rtf)"}},
        {"a catalog table taken in", [] { EnsureForm(F_ExpImp)->BitBtn1Click(); }, nullptr,
         {"Fisiere Excel (*.xls *.xlsx)", "Fisier cu valori separate prin virgula (*.csv)"}},
        {"the PROJECTS database chosen", [] { EnsureForm(F_Options)->Button1Click(); },
         "Alegeti baza de date PROIECTE...", {"Fisiere baza de date (*.mdb)"}},
        {"the SETTINGS database chosen", [] { EnsureForm(F_Options)->Button2Click(); },
         "Alegeti baza de date SETARI...", {"Fisiere baza de date (*.mdb)"}},
        {"an update file chosen", [] { ChooseUpdate(); }, "Alegeti fisierul de actualizare...",
         {"Fisiere de actualizare a bazei de date (*.log *.txt)"}},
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
        if (c.title) EXPECT_EQ(shown.windowTitle(), c.title);
        EXPECT_EQ(shown.nameFilters(), c.filters);
    }
    delete F_Import;
    delete F_Export;
    delete F_ExpImp;
    delete F_Options;
    delete F_Antet;
    UseQtTexts(1);
    state.LangId = 1;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
}

// The texts the program's own code shows speak the chosen language: the
// list of projects' Print with no project marked, the delete question of the
// catalog navigators and of Input materials, an operation without a name, a
// dealer price addition below -100 % or too large to be stored, the prompt
// of the header's discount box, a price change's item groups that are not a
// list of codes. English keeps the texts as they were.
TEST_F(DemoStrings, TheProgramsOwnTextsSpeakTheChosenLanguage) {
    state.ProjectsFolder = dir.Path() + "Projects_db1";
    for (const int lang : {2, 1}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        state.LangId = lang;
        const bool ro = lang == 2;
        const struct {
            const char* what;
            std::function<void()> show;
            const char* english;
            const char* romanian;
        } cases[] = {
            {"Print in the list of projects with none marked",
             [] {
                 TF_ListProjects* f = EnsureForm(F_ListProjects);
                 f->show();
                 f->MyButton1Click();
                 f->hide();
             },
             "Mark the projects to print first.", "Marcati mai intai proiectele de tiparit."},
            {"a catalog navigator's delete",
             [this] {
                 RecordEditor editor(state.ADOConnection2, ItemGroupsEditorSetup(), DialogsSink());
                 ASSERT_TRUE(editor.Open());
                 ConfirmButton(editor, RecordEditor::Button::Delete);
             },
             "Delete record?", "Stergeti inregistrarea?"},
            {"Input materials' delete",
             [] {
                 TF_Input_mat* f = EnsureForm(F_Input_mat);
                 f->show();
                 QCoreApplication::processEvents();
                 f->Navigate(TF_Input_mat::NavButton::Delete);  // the navigator's -
                 f->hide();
             },
             "Delete record?", "Stergeti inregistrarea?"},
            {"an operation without a name",
             [] {
                 TF_Operations* f = EnsureForm(F_Operations);
                 f->show();
                 QCoreApplication::processEvents();
                 f->Edit1->clear();
                 f->BitBtn1Click();
                 f->hide();
             },
             "The operation needs a name.", "Operatia trebuie sa aiba un nume."},
            {"a dealer price addition below -100 %", [] { Dialogs().Message(DealerPercentRefusal(-101)); },
             "The dealer price addition cannot be below -100 %: prices would become negative.",
             "Adaosul de pret dealer nu poate fi sub -100 %: preturile ar deveni negative."},
            {"a dealer price addition too large to be stored", [] { Dialogs().Message(DealerPercentRefusal(1e308)); },
             "The dealer price addition 1e+308 % is too large to be stored.",
             "Adaosul de pret dealer 1e+308 % este prea mare pentru a fi salvat."},
            {"the discount box of the project header",
             [this] {
                 state.CurrentProject = 2;
                 TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
                 h->PageControl1->setCurrentIndex(2);
                 QCoreApplication::processEvents();
                 QTreeWidgetItem* node = nullptr;
                 for (QTreeWidgetItemIterator it(h->dtv); *it && !node; ++it)
                     if ((*it)->childCount() == 0) node = *it;
                 ASSERT_NE(node, nullptr);
                 h->dtv->setCurrentItem(node);
                 emit h->dtv->itemDoubleClicked(node, 0);  // no answer: cancelled
                 h->Button2->click();
             },
             "Insert new discount value : ", "Introduceti noua valoare a discountului : "},
            {"a price change for item groups that are not a list of codes",
             [] {
                 TF_ModifyPrice* m = ShowForm(F_ModifyPrice);
                 m->Edit2->setText("3;4");
                 m->MyButton1->click();
                 m->hide();
             },
             "The item groups \"3;4\" are not a list of item-group codes separated by commas.",
             "Grupele de articole \"3;4\" nu sunt o lista de coduri de grupe de articole separate prin virgule."},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (ro ? " (Romanian)" : " (English)"));
            dialogs.Clear();
            c.show();
            ASSERT_FALSE(dialogs.Log().empty());
            EXPECT_EQ(dialogs.Log().front().text, ro ? c.romanian : c.english);
        }
    }
    delete F_ListProjects;
    delete F_Input_mat;
    delete F_Operations;
    delete F_ProjectHeader;
    delete F_ModifyPrice;
}

// The calendars the date boxes pop up name the months and the days in the
// interface's language, after a change of language too; the date boxes keep
// their numbers as they are.
TEST_F(DemoStrings, TheCalendarsNameMonthsAndDaysInTheChosenLanguage) {
    state.ProjectsFolder = dir.Path() + "Projects_db1";
    TF_ProjectHeader* header = EnsureForm(F_ProjectHeader);
    TF_Transactions* transactions = EnsureForm(F_Transactions);
    TF_Input_mat* input = EnsureForm(F_Input_mat);
    const QList<QDateEdit*> boxes{header->DateTimePicker1, transactions->DTP1, transactions->DTP2, input->DBEdit2};
    const QDate december(2026, 12, 14);  // a Monday
    for (const int lang : {2, 1, 2}) {
        SCOPED_TRACE(lang);
        UseQtTexts(lang);
        for (QWidget* form : {static_cast<QWidget*>(header), static_cast<QWidget*>(transactions),
                              static_cast<QWidget*>(input)})
            TranslateForm(form, lang);  // as the start or a change of language in the options does
        for (QDateEdit* box : boxes) {
            SCOPED_TRACE(qPrintable(box->objectName()));
            box->setDate(december);
            QCalendarWidget* calendar = box->calendarWidget();
            ASSERT_NE(calendar, nullptr);
            calendar->setCurrentPage(2026, 12);
            auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
            ASSERT_NE(month, nullptr);
            EXPECT_EQ(month->text(), lang == 2 ? "decembrie" : "December");
            // The head row of the days names Monday in the language.
            const QAbstractItemModel* days = calendar->findChild<QTableView*>()->model();
            QStringList cells;
            for (int c = 0; c < days->columnCount(); ++c) cells << days->index(0, c).data().toString();
            const QString monday = calendar->locale().dayName(1, QLocale::ShortFormat);
            EXPECT_EQ(monday, lang == 2 ? QLocale(QLocale::Romanian).dayName(1, QLocale::ShortFormat) : "Mon");
            EXPECT_TRUE(cells.join(' ').contains(monday)) << qPrintable(cells.join(' '));
            EXPECT_TRUE(box->text().contains("14")) << "numbers as they are: " << qPrintable(box->text());
            EXPECT_FALSE(box->text().contains(QLocale(QLocale::Romanian).monthName(12))) << qPrintable(box->text());
        }
    }
    UseQtTexts(1);
    delete F_ProjectHeader;
    delete F_Transactions;
    delete F_Input_mat;
}

// The options name the colours of the drawings' background in the chosen
// language, the one chosen now too ("White" is "Alb").
TEST_F(DemoStrings, TheOptionsNameTheBackgroundColoursInTheChosenLanguage) {
    QStringList english;
    for (const int lang : {1, 2, 1}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        state.LangId = lang;
        state.ImageBackground = 0xFFFFFF;
        TF_Options* options = EnsureForm(F_Options);
        options->show();
        QCoreApplication::processEvents();
        QStringList names;
        for (int i = 0; i < options->cl->count(); ++i) names << options->cl->itemText(i);
        EXPECT_EQ(options->cl->currentText(), lang == 1 ? "White" : "Alb");
        EXPECT_EQ(names.last(), lang == 1 ? "Custom..." : "Alta culoare...");
        if (lang == 1) {
            english = names;
        } else {
            for (int i = 0; i < names.size(); ++i)
                EXPECT_NE(names[i], english.value(i)) << "shown in English: " << qPrintable(names[i]);
        }
        options->hide();
    }
    delete F_Options;
}

namespace {

// Where `w` shows inside `form`: its rectangle in the form's coordinates, cut
// by every box it lies in. A scrolled area's content is not cut (the user
// scrolls it into view).
QRect ShownRect(QWidget* w, QWidget* form) {
    QRect r = w->rect();
    for (QWidget* p = w; p != form && p->parentWidget(); p = p->parentWidget()) {
        r.translate(p->pos());
        QWidget* parent = p->parentWidget();
        if (auto* area = qobject_cast<QAbstractScrollArea*>(parent ? parent->parentWidget() : nullptr);
            area && area->viewport() == parent)
            continue;
        r &= parent->rect();
    }
    return r;
}

// The text as a button or label shows it: "&&" is an ampersand, a single "&"
// only underlines the next letter.
QString Shown(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The rectangle (in `w`'s coordinates) a text of `need` pixels takes in
// `room`, by its alignment.
QRect TextRect(const QRect& room, int need, Qt::Alignment align, int height) {
    int x = room.left();
    if (align & Qt::AlignRight) x = room.right() + 1 - need;
    else if (align & Qt::AlignHCenter) x = room.left() + (room.width() - need) / 2;
    return QRect(x, room.top() + (room.height() - height) / 2, need, height);
}

// The least gap between a text and a control after it, and before it: a text
// that follows a box or button as close as a label sits to its own box
// reads as that control's label.
constexpr int kGap = 3;
constexpr int kGapBefore = 8;

// Every text of `form` (as it is shown now) that is cut short: wider than its
// room, outside the part of the form it shows in, or over another control
// (or nearer to it than the gaps above). The values the user types are
// excepted, but a box that only shows a value longer than itself shows its
// start. One line per fault.
QStringList TextsCutShort(QWidget* form) {
    struct Placed {
        QWidget* widget;
        QRect rect;  // in the form's coordinates
    };
    QList<QWidget*> shown;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->window() == form && w->isVisible() && !ShownRect(w, form).isEmpty()) shown << w;
    // Controls a text must keep off: the boxes, buttons, lists and the texts
    // of the labels.
    QList<Placed> obstacles;
    for (QWidget* w : shown) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().trimmed().isEmpty() || l->wordWrap()) continue;
            const int need = l->sizeHint().width();
            obstacles.append({w, TextRect(l->rect(), std::min(need, l->width()), l->alignment(), l->height())
                                     .translated(w->mapTo(form, QPoint(0, 0)))});
        } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) ||
                   qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QAbstractScrollArea*>(w)) {
            obstacles.append({w, ShownRect(w, form)});
        }
    }
    const auto related = [](QWidget* a, QWidget* b) { return a == b || a->isAncestorOf(b) || b->isAncestorOf(a); };
    QStringList faults;
    const auto name = [](QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    };
    const auto named = [&](QWidget* w, const QString& text) { return QStringLiteral("%1 \"%2\"").arg(name(w), text); };
    // A text of `need` pixels in `room` (in `w`'s coordinates): whole, inside
    // what the form shows of `w`, and clear of the other controls.
    const auto check = [&](QWidget* w, const QString& text, const QRect& room, int need, Qt::Alignment align,
                           bool keepClear) {
        const QString what = named(w, text);
        if (need > room.width()) {
            faults << QStringLiteral("%1: needs %2 px, has %3").arg(what).arg(need).arg(room.width());
            return;
        }
        const QRect t = TextRect(room, need, align, std::min(room.height(), w->fontMetrics().height()))
                            .translated(w->mapTo(form, QPoint(0, 0)));
        if (!ShownRect(w, form).contains(t)) {
            faults << QStringLiteral("%1: cut by the box it is in").arg(what);
            return;
        }
        if (!keepClear) return;
        for (const Placed& o : obstacles) {
            if (related(o.widget, w)) continue;
            // A bracket closes the box before it.
            static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]"));
            const int before = qobject_cast<QLabel*>(o.widget) || !text.contains(word) ? kGap : kGapBefore;
            if (t.adjusted(-before, 0, kGap, 0).intersects(o.rect)) {
                faults << QStringLiteral("%1: touches %2").arg(what, name(o.widget));
                return;
            }
        }
    };
    for (QWidget* w : shown) {
        if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().trimmed().isEmpty() || !l->pixmap().isNull()) continue;
            if (l->wordWrap()) {
                if (l->heightForWidth(l->width()) > l->height())
                    faults << QStringLiteral("%1: needs %2 px of height, has %3")
                                  .arg(named(l, l->text()))
                                  .arg(l->heightForWidth(l->width()))
                                  .arg(l->height());
                continue;
            }
            check(l, l->text(), l->rect(), l->sizeHint().width(), l->alignment(), true);
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            o.icon = b->icon();
            o.iconSize = b->iconSize();
            const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            int need = b->fontMetrics().horizontalAdvance(Shown(b->text()));
            if (!b->icon().isNull()) need += b->iconSize().width() + 4;
            check(b, b->text(), room, need, Qt::AlignHCenter, false);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (b->text().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            const bool check_ = qobject_cast<QCheckBox*>(w);
            const QRect room = b->style()->subElementRect(
                check_ ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &o, b);
            check(b, b->text(), room, b->fontMetrics().horizontalAdvance(Shown(b->text())), Qt::AlignLeft, true);
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            if (g->title().isEmpty()) continue;
            const int need = g->fontMetrics().horizontalAdvance(Shown(g->title())) + 1;
            // The title's room: the box less the frame's bend at either end.
            const int bend = g->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, g) / 2;
            const QRect room(bend, 0, std::max(0, g->width() - 2 * bend), g->fontMetrics().height());
            check(g, g->title(), room, need, Qt::AlignLeft, false);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->isEditable()) continue;  // a value typed in
            QStyleOptionComboBox o;
            o.initFrom(c);
            o.editable = false;
            o.frame = c->hasFrame();
            const QRect room = c->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c);
            for (int i = 0; i < c->count(); ++i) {
                const QString item = c->itemText(i);
                if (item.isEmpty()) continue;
                check(c, item, room, c->fontMetrics().horizontalAdvance(item), Qt::AlignLeft, false);
            }
        } else if (auto* e = qobject_cast<QLineEdit*>(w);
                   e && !qobject_cast<QComboBox*>(e->parentWidget()) &&
                   !qobject_cast<QAbstractSpinBox*>(e->parentWidget())) {
            // A value only shown (the user cannot scroll through it) shows
            // whole: a box too narrow for it shows its start only, or its end.
            if ((e->isReadOnly() || !e->isEnabled()) &&
                e->fontMetrics().horizontalAdvance(e->text()) > e->width() - 8)
                faults << (e->cursorPosition() != 0
                               ? QStringLiteral("%1: shows its end, not its start").arg(named(e, e->text()))
                               : QStringLiteral("%1: shows only the start of its value").arg(named(e, e->text())));
        } else if (auto* h = qobject_cast<QHeaderView*>(w)) {
            if (h->orientation() != Qt::Horizontal || !h->model()) continue;
            const int margin = h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
            for (int s = 0; s < h->count(); ++s) {
                if (h->isSectionHidden(s) || h->sectionSize(s) <= 0) continue;
                const QString text = h->model()->headerData(s, Qt::Horizontal).toString();
                if (text.trimmed().isEmpty()) continue;
                const int need = h->fontMetrics().horizontalAdvance(text) + 2 * margin;
                // The part of the column the grid shows: a head the grid's
                // edge cuts shows only the start of its text.
                const int from = h->sectionViewportPosition(s);
                const int shown =
                    std::min(from + h->sectionSize(s), h->viewport()->width()) - std::max(from, 0);
                if (need > h->sectionSize(s))
                    faults << QStringLiteral("%1: column head needs %2 px, has %3")
                                  .arg(named(h, text))
                                  .arg(need)
                                  .arg(h->sectionSize(s));
                else if (shown > 0 && need > shown)
                    faults << QStringLiteral("%1: column head cut by the grid's edge (needs %2 px, shows %3)")
                                  .arg(named(h, text))
                                  .arg(need)
                                  .arg(shown);
            }
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            // The cells of a list or grid in the rows it shows (the user
            // scrolls to the others): each text whole in the part of its
            // cell that the view shows.
            if (auto* list = qobject_cast<QListView*>(v); list && list->viewMode() == QListView::IconMode) continue;
            QAbstractItemModel* m = v->model();
            const QRect viewport = v->viewport()->rect();
            const int margin = v->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, v) + 1;
            const auto* table = qobject_cast<QTableView*>(v);
            for (int r = 0; r < m->rowCount(); ++r) {
                for (int c = 0; c < m->columnCount(); ++c) {
                    if (table && table->isColumnHidden(c)) continue;
                    const QModelIndex index = m->index(r, c);
                    const QRect cell = v->visualRect(index);
                    const QRect shownCell = cell & viewport;
                    if (shownCell.isEmpty() || shownCell.height() < cell.height()) continue;
                    if (v->indexWidget(index)) continue;
                    const QString text = index.data(Qt::DisplayRole).toString();
                    if (text.trimmed().isEmpty()) continue;
                    QFontMetrics fm = v->fontMetrics();
                    if (const QVariant f = index.data(Qt::FontRole); f.canConvert<QFont>())
                        fm = QFontMetrics(f.value<QFont>());
                    int need = 0;
                    for (const QString& line : text.split(QLatin1Char('\n')))
                        need = std::max(need, fm.horizontalAdvance(line));
                    need += 2 * margin;
                    if (!index.data(Qt::DecorationRole).isNull()) need += v->iconSize().width() + margin;
                    // A text longer than a third of the screen (a message
                    // being translated) is more than a column gives room to.
                    if (const QScreen* screen = v->screen(); screen && need > screen->availableGeometry().width() / 3)
                        continue;
                    if (need > shownCell.width())
                        faults << QStringLiteral("%1 row %2: cell needs %3 px, shows %4")
                                      .arg(named(v, text))
                                      .arg(r)
                                      .arg(need)
                                      .arg(shownCell.width());
                }
            }
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            // A tab that its bar shortens ("Raport p...") or hides behind
            // its arrows.
            const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
            for (int i = 0; i < bar->count(); ++i) {
                if (!bar->isTabVisible(i)) continue;
                const QString text = Shown(bar->tabText(i));
                const int need = bar->fontMetrics().horizontalAdvance(text) + space;
                const QRect tab = bar->tabRect(i);
                if (need > tab.width())
                    faults << QStringLiteral("%1: tab needs %2 px, has %3").arg(named(bar, text)).arg(need).arg(tab.width());
                else if (!bar->rect().contains(tab))
                    faults << QStringLiteral("%1: tab beyond the bar's edge").arg(named(bar, text));
            }
        }
    }
    return faults;
}

// The faults of `form` in every page of its tabs.
void CollectTextsCutShort(QWidget* form, const QString& where, std::set<QString>& faults) {
    const auto collect = [&] {
        QEvent relayout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(form, &relayout);
        QCoreApplication::processEvents();
        for (const QString& f : TextsCutShort(form)) faults.insert(where + QStringLiteral(": ") + f);
    };
    collect();
    for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
        if (tabs->window() != form || !tabs->isVisible()) continue;
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            tabs->setCurrentIndex(i);
            collect();
        }
        tabs->setCurrentIndex(was);
    }
}

}  // namespace

// Every text of every form shows whole in both demo languages: labels, check
// boxes, radio buttons, buttons, group titles, tabs, the items of the lists
// that drop down, the heads of the columns and the cells of the lists and
// grids with the demo project open, in every page of the tabs. Each form is
// shown as the menu (or the form that opens it) shows it; the boxes that
// only show a value show it whole.
using DemoStringsOnTheDemoProject = test::DemoProjectFixture;

TEST_F(DemoStringsOnTheDemoProject, EveryTextOfEveryFormShowsWhole) {
    std::set<QString> faults;
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        state.LangId = lang;
        {
            TF_Main main(state);
            F_Main = &main;
            TranslateForm(&main, lang);
            const QList<QWidget*> forms = OpenEveryForm(main, state);
            EXPECT_GE(forms.size(), 60);
            // As the administrator, then as a user after the administrator
            // logged out (the catalog editors only show their values then).
            for (const bool admin : {true, false}) {
                state.AdministratorMode = admin;
                for (QWidget* form : forms) {
                    if (auto* editor = qobject_cast<TF_CatalogEditor*>(form)) editor->ApplyAdminMode();
                    const bool was = form->isVisible();
                    if (!was) form->show();
                    CollectTextsCutShort(form,
                                         QStringLiteral("language %1%2: %3")
                                             .arg(lang)
                                             .arg(admin ? QStringLiteral(", administrator") : QString())
                                             .arg(form->objectName()),
                                         faults);
                    if (!was) form->hide();
                }
            }
            F_Main = nullptr;
        }
        QCoreApplication::processEvents();
    }
    for (const QString& f : faults) ADD_FAILURE() << qPrintable(f);
    state.LangId = 1;
}

// The letterhead command has one name in each language: the menu item reads
// as the title of the window it opens.
TEST_F(DemoStrings, TheLetterheadsMenuItemAndWindowHaveOneNameInEachLanguage) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        state.LangId = lang;
        {
            TF_Main main(state);
            F_Main = &main;
            TranslateForm(&main, lang);
            QAction* item = main.findChild<QAction*>(QStringLiteral("Antet1"));
            ASSERT_NE(item, nullptr);
            item->trigger();
            ASSERT_TRUE(F_Antet && F_Antet->isVisible());
            EXPECT_EQ(Shown(item->text()).toStdString(), F_Antet->windowTitle().toStdString());
            delete F_Antet;
            F_Main = nullptr;
        }
        QCoreApplication::processEvents();
    }
    state.LangId = 1;
}

namespace {

// Every language of the demo databases.
QList<int> DemoLanguages(AppState& state) {
    QList<int> languages;
    QSqlQuery q = state.ADOConnection2.Query("SELECT ID FROM Languages ORDER BY ID");
    while (q.next()) languages << q.value(0).toInt();
    return languages;
}

// What is wrong with the letters of `entries` (the entries of one menu, or
// the main menus themselves): an entry without a letter, two sharing one.
QStringList LetterFaults(const QList<QAction*>& entries) {
    QStringList faults;
    std::map<QString, QString> entryOfLetter;
    for (QAction* a : entries) {
        if (a->isSeparator()) continue;
        const QString letter = QKeySequence::mnemonic(a->text()).toString().toLower();
        if (letter.isEmpty()) {
            faults << QStringLiteral("no letter in ") + a->text();
            continue;
        }
        const auto [at, added] = entryOfLetter.emplace(letter, a->text());
        if (!added) faults << a->text() + QStringLiteral(" and ") + at->second + QStringLiteral(" share ") + letter;
    }
    return faults;
}

}  // namespace

// Each main menu has a letter of its own in every language of the demo
// databases, so that Alt with that letter opens that menu and no other; and
// every entry of every menu (the main window's menus and the designer's
// surface menu) has a letter of its own within its menu, so that the menu,
// once open, takes each command by its letter. The Window menu lists the
// open windows by their titles and is left out.
TEST_F(DemoStrings, EveryMenuAndEveryMenuEntryHasItsOwnLetterInEveryLanguage) {
    const QList<int> languages = DemoLanguages(state);
    ASSERT_GE(languages.size(), 2);
    for (const int lang : languages) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        TF_Main main(state);
        F_Main = &main;
        TranslateForm(&main, lang);
        QList<QAction*> mainMenus;
        for (QAction* menu : main.MainMenu1->actions())
            if (menu->menu()) mainMenus << menu;
        QStringList faults = LetterFaults(mainMenus);
        EXPECT_TRUE(faults.isEmpty()) << "language " << lang << ": " << qPrintable(faults.join("; "));
        EXPECT_GE(mainMenus.size(), 5) << "language " << lang;

        TF_WD designer;
        TranslateForm(&designer, lang);
        QList<QMenu*> menus = main.findChildren<QMenu*>();
        menus.removeAll(main.Window1);
        menus << designer.findChildren<QMenu*>();
        ASSERT_TRUE(menus.contains(designer.PopupMenu1));
        int entries = 0;
        for (QMenu* menu : menus) {
            const QString title = menu->title().isEmpty() ? menu->objectName() : menu->title();
            faults = LetterFaults(menu->actions());
            EXPECT_TRUE(faults.isEmpty()) << "language " << lang << ", " << qPrintable(title) << ": "
                                          << qPrintable(faults.join("; "));
            for (QAction* a : menu->actions()) entries += a->isSeparator() ? 0 : 1;
        }
        EXPECT_GE(entries, 60) << "language " << lang;
        F_Main = nullptr;
    }
    state.LangId = 1;
}
