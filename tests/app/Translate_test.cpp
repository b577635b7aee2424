// Form translation.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QTabBar>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include "app/Login.h"
#include "app/Main.h"
#include "app/Options.h"
#include "app/widgets/MainServices.h"
#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/Translate.h"
#include "catalog/pickers/SelCuloare.h"
#include "catalog/pickers/SelectGlass.h"
#include "catalog/pickers/Sets.h"
#include "designer/Grid.h"
#include "designer/Windowdoor2.h"
#include "dialogs/Calculstatic.h"
#include "dialogs/General.h"
#include "dialogs/Prinderi.h"
#include "dialogs/Sethelp.h"
#include "dialogs/Setpropeditor.h"
#include "dialogs/Sgfields.h"
#include "dialogs/pickers/Selectprofile.h"
#include "platform/Database.h"
#include "support/RefusedReads.h"
#include "platform/widgets/WidgetDialogs.h"
#include "projects/Editpositions.h"
#include "projects/Predefstruct.h"
#include "projects/Projectheader.h"
#include "projects/Searchname.h"
#include "projects/Selectposition.h"
#include "reports/output/R_ListOfParts.h"
#include "reports/output/Rconfig.h"
#include "stock/Stocks.h"
#include "stock/Stocks_op.h"
#include "support/DemoProject.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

class MyLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// A small form with one widget of each kind, all named.
struct TestForm {
    QWidget form;
    QLabel* label;
    MyLabel* derived;
    QPushButton* button;
    QCheckBox* check;
    QRadioButton* radio;
    QGroupBox* group;
    TRadioGroup* rg4;
    TRadioGroup* rg2;
    QTabWidget* tabs;
    QWidget* page1;
    QTableWidget* table;
    QTableView* view;
    QTabBar* tabBar;
    QComboBox* choices;
    QComboBox* data;
    QStandardItemModel model{0, 3};

    TestForm() {
        form.setObjectName("F_Test");
        form.setWindowTitle("Test form");
        auto* lay = new QVBoxLayout(&form);
        auto* unnamed = new QWidget(&form);  // containers without a name are passed through
        auto* inner = new QVBoxLayout(unnamed);
        label = new QLabel("Width", unnamed);
        label->setObjectName("Label1");
        inner->addWidget(label);
        lay->addWidget(unnamed);
        derived = new MyLabel("Height", &form);
        derived->setObjectName("Label2");
        button = new QPushButton("Close", &form);
        button->setObjectName("BitBtn1");
        button->setToolTip("Closes the form");
        check = new QCheckBox("Detailed", &form);
        check->setObjectName("CheckBox1");
        radio = new QRadioButton("Left", &form);
        radio->setObjectName("RadioButton1");
        group = new QGroupBox("Options", &form);
        group->setObjectName("GroupBox1");
        rg4 = new TRadioGroup("Opening", {"Fixed", "Turn", "Tilt", "Tilt and turn"}, &form);
        rg4->setObjectName("RadioGroup1");
        rg2 = new TRadioGroup("Side", {"Left", "Right"}, &form);
        rg2->setObjectName("RadioGroup2");
        tabs = new QTabWidget(&form);
        tabs->setObjectName("PageControl1");
        page1 = new QWidget();
        page1->setObjectName("TabSheet1");
        tabs->addTab(page1, "General");
        table = new QTableWidget(0, 3, &form);
        table->setObjectName("DBGrid1");
        table->setHorizontalHeaderLabels({"Code", "Name", "Price"});
        view = new QTableView(&form);
        view->setObjectName("DBGrid2");
        model.setHorizontalHeaderLabels({"A", "B", "C"});
        view->setModel(&model);
        tabBar = new QTabBar(&form);
        tabBar->setObjectName("TabControl1");
        tabBar->addTab("Detail");
        tabBar->addTab("Cost");
        choices = new QComboBox(&form);
        choices->setObjectName("ComboBox1");
        choices->addItems({"None", "Up"});
        choices->setProperty(kTranslatedItems, true);
        data = new QComboBox(&form);
        data->setObjectName("ComboBox2");
        data->addItems({"K50-101"});
    }
};

struct TranslateFixture : ::testing::Test {
    test::ProgramFolder dir;
    Database db{QStringLiteral("translate-test")};
    void SetUp() override {
        dir.MakeSettingsDb();
        ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
    }
    void Row(const QString& form, const QString& component, const QString& field, const QString& text,
             int lang = 2) {
        ASSERT_TRUE(db.Exec("INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES (?, ?, ?, ?, ?)",
                            {form, component, lang, field, text}))
            << qPrintable(db.LastError());
    }
};

}  // namespace

TEST_F(TranslateFixture, EveryKindOfWidgetTakesItsFields) {
    TestForm f;
    Row("F_Test", "F_Test", "Caption", "Formular de test");
    Row("F_Test", "Label1", "Caption", "Latime");
    Row("F_Test", "Label2", "Caption", "Inaltime");  // a subclass of QLabel takes nothing
    Row("F_Test", "BitBtn1", "Hint", "Inchide formularul");
    Row("F_Test", "CheckBox1", "Caption", "Detaliat");
    Row("F_Test", "CheckBox1", "Hint", "Pret detaliat");
    Row("F_Test", "RadioButton1", "Caption", "Stanga");
    Row("F_Test", "RadioButton1", "Hint", "ignored");
    Row("F_Test", "GroupBox1", "Caption", "Optiuni");
    Row("F_Test", "TabSheet1", "Caption", "General RO");
    Row("F_Test", "DBGrid1", "Item(0)", "Cod");
    Row("F_Test", "DBGrid1", "Item(1)", "Denumire");
    Row("F_Test", "DBGrid2", "Item(0)", "X");
    Row("F_Test", "Label1", "Caption", "Second row loses", 2);
    Row("F_Test", "label1", "Caption", "Other case is another name");
    Row("F_Test", "Label1", "Caption", "Language 1", 1);
    Row("F_Other", "Label1", "Caption", "Other form");
    Row("F_Test", "TabControl1", "Item(0)", "Detaliu");
    Row("F_Test", "TabControl1", "Item(1)", "Cost RO");
    Row("F_Test", "ComboBox1", "Item(0)", "Fara");
    Row("F_Test", "ComboBox2", "Item(0)", "a list of data takes nothing");

    const StringsMap design = CaptureStrings(&f.form);
    EXPECT_EQ(design.count("qt_tabwidget_tabbar"), 0u) << "a tab widget's pages carry its texts";
    EXPECT_EQ(design.count("ComboBox2"), 0u);
    ASSERT_EQ(design.count("TabControl1"), 1u);
    EXPECT_EQ(design.at("TabControl1").at("Item(1)"), "Cost");
    TranslateForm(&f.form, 2, db);
    EXPECT_EQ(f.tabBar->tabText(0), "Detaliu");
    EXPECT_EQ(f.tabBar->tabText(1), "Cost RO");
    EXPECT_EQ(f.choices->itemText(0), "Fara");
    EXPECT_EQ(f.choices->itemText(1), "Up");
    EXPECT_EQ(f.data->itemText(0), "K50-101");
    EXPECT_EQ(f.form.windowTitle(), "Formular de test");
    EXPECT_EQ(f.label->text(), "Latime") << "found through an unnamed container; the first row wins";
    EXPECT_EQ(f.derived->text(), "Height");
    EXPECT_EQ(f.button->text(), "Close") << "a hint without a caption keeps the caption";
    EXPECT_EQ(f.button->toolTip(), "Inchide formularul");
    EXPECT_EQ(f.check->text(), "Detaliat");
    EXPECT_EQ(f.check->toolTip(), "Pret detaliat");
    EXPECT_EQ(f.radio->text(), "Stanga");
    EXPECT_TRUE(f.radio->toolTip().isEmpty()) << "radio buttons take no hint";
    EXPECT_EQ(f.group->title(), "Optiuni");
    EXPECT_EQ(f.tabs->tabText(0), "General RO");
    EXPECT_EQ(f.table->horizontalHeaderItem(0)->text(), "Cod");
    EXPECT_EQ(f.table->horizontalHeaderItem(1)->text(), "Denumire");
    EXPECT_EQ(f.table->horizontalHeaderItem(2)->text(), "Price");
    EXPECT_EQ(f.model.headerData(0, Qt::Horizontal).toString(), "X");
    EXPECT_EQ(f.model.headerData(1, Qt::Horizontal).toString(), "B");
}

TEST_F(TranslateFixture, RadioGroupItemsStopAtTheFirstMissingIndex) {
    TestForm f;
    Row("F_Test", "RadioGroup1", "Caption", "Deschidere");
    Row("F_Test", "RadioGroup1", "Item(0)", "Fix");
    Row("F_Test", "RadioGroup1", "Item(1)", "Batant");
    Row("F_Test", "RadioGroup1", "Item(3)", "Oscilobatant");
    for (int i = 0; i < 6; ++i) Row("F_Test", "RadioGroup2", QStringLiteral("Item(%1)").arg(i), QStringLiteral("S%1").arg(i));
    TranslateForm(&f.form, 2, db);
    EXPECT_EQ(f.rg4->title(), "Deschidere");
    EXPECT_EQ(f.rg4->ItemText(0), "Fix");
    EXPECT_EQ(f.rg4->ItemText(1), "Batant");
    EXPECT_EQ(f.rg4->ItemText(2), "Tilt");
    EXPECT_EQ(f.rg4->ItemText(3), "Tilt and turn") << "later rows are not looked at";
    EXPECT_EQ(f.rg2->title(), "Side");
    EXPECT_EQ(f.rg2->Count(), 2);
    EXPECT_EQ(f.rg2->ItemText(0), "S0");
    EXPECT_EQ(f.rg2->ItemText(1), "S1");
}

TEST_F(TranslateFixture, NoRowsLeaveTheDesignedTexts) {
    TestForm f;
    TranslateForm(&f.form, 2, db);
    EXPECT_EQ(f.form.windowTitle(), "Test form");
    EXPECT_EQ(f.label->text(), "Width");
    EXPECT_EQ(f.rg4->ItemText(0), "Fixed");
}

// A change of language starts from the design texts: going back to a language
// without rows (the design language) shows every designed text again, and a
// language with fewer rows does not keep the previous language's others.
TEST_F(TranslateFixture, EveryLanguageStartsFromTheDesignTexts) {
    TestForm f;
    QMainWindow w;
    w.setObjectName("F_Menu");
    w.setWindowTitle("Main");
    QMenu* file = w.menuBar()->addMenu("&File");
    file->menuAction()->setObjectName("File1");
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("End1");
    for (const char* form : {"F_Test", "F_Menu"}) Row(form, form, "Caption", "Titlu");
    Row("F_Test", "Label1", "Caption", "Latime");
    Row("F_Test", "BitBtn1", "Caption", "Inchide");
    Row("F_Test", "BitBtn1", "Hint", "Inchide formularul");
    Row("F_Test", "RadioGroup2", "Item(0)", "Stanga");
    Row("F_Test", "TabSheet1", "Caption", "General RO");
    Row("F_Test", "DBGrid1", "Item(0)", "Cod");
    Row("F_Test", "DBGrid2", "Item(0)", "X");
    Row("F_Menu", "File1", "Caption", "&Fisier");
    Row("F_Menu", "End1", "Caption", "I&esire");
    Row("F_Test", "Label1", "Caption", "Breite", 3);  // language 3 translates one label only

    for (int round = 0; round < 2; ++round) {
        TranslateForm(&f.form, 2, db);
        TranslateForm(&w, 2, db);
        EXPECT_EQ(f.form.windowTitle(), "Titlu");
        EXPECT_EQ(f.label->text(), "Latime");
        EXPECT_EQ(f.button->toolTip(), "Inchide formularul");
        EXPECT_EQ(file->title(), "&Fisier");
        EXPECT_EQ(exit->text(), "I&esire");

        TranslateForm(&f.form, 3, db);
        TranslateForm(&w, 3, db);
        EXPECT_EQ(f.label->text(), "Breite");
        EXPECT_EQ(f.button->text(), "Close") << "round " << round;
        EXPECT_EQ(f.rg2->ItemText(0), "Left");
        EXPECT_EQ(exit->text(), "E&xit");

        TranslateForm(&f.form, 1, db);
        TranslateForm(&w, 1, db);
        EXPECT_EQ(f.form.windowTitle(), "Test form");
        EXPECT_EQ(w.windowTitle(), "Main");
        EXPECT_EQ(f.label->text(), "Width");
        EXPECT_EQ(f.button->text(), "Close");
        EXPECT_EQ(f.button->toolTip(), "Closes the form");
        EXPECT_EQ(f.rg2->ItemText(0), "Left");
        EXPECT_EQ(f.tabs->tabText(0), "General");
        EXPECT_EQ(f.table->horizontalHeaderItem(0)->text(), "Code");
        EXPECT_EQ(f.model.headerData(0, Qt::Horizontal).toString(), "A");
        EXPECT_EQ(file->title(), "&File");
        EXPECT_EQ(exit->text(), "E&xit");
    }
    // A text that no language translates is the form's own: left as its code set it.
    f.group->setTitle("Set by code");
    TranslateForm(&f.form, 2, db);
    TranslateForm(&f.form, 1, db);
    EXPECT_EQ(f.group->title(), "Set by code");
}

TEST_F(TranslateFixture, MenusAndActions) {
    QMainWindow w;
    w.setObjectName("F_Menu");
    QMenu* file = w.menuBar()->addMenu("&File");
    file->menuAction()->setObjectName("File1");
    QAction* exit = file->addAction("E&xit");
    exit->setObjectName("End1");
    QMenu* data = w.menuBar()->addMenu("&Data");
    data->setObjectName("Data1");  // a menu named itself rather than its action
    Row("F_Menu", "File1", "Caption", "&Fisier");
    Row("F_Menu", "End1", "Caption", "I&esire");
    Row("F_Menu", "Data1", "Caption", "&Date");
    TranslateForm(&w, 2, db);
    EXPECT_EQ(file->title(), "&Fisier");
    EXPECT_EQ(exit->text(), "I&esire");
    EXPECT_EQ(data->title(), "&Date");
}

TEST_F(TranslateFixture, FormNamesAndTextsWithQuotesAreParameters) {
    QWidget w;
    w.setObjectName("F_O'Brien");
    auto* l = new QLabel("x", &w);
    l->setObjectName("Label1");
    Row("F_O'Brien", "Label1", "Caption", "It's done");
    TranslateForm(&w, 2, db);
    EXPECT_EQ(l->text(), "It's done");
}

TEST_F(TranslateFixture, DesignerStringsApplyToAWindowOfAnyName) {
    AppState s;
    ASSERT_TRUE(s.ADOConnection2.Open(dir.File("db2.mdb")));
    AppState* prev = SetApp(&s);
    QWidget w;
    w.setObjectName("F_WD_nested");
    w.setWindowTitle("Window/Door");
    TranslateDesignerStrings(&w, 2);
    EXPECT_EQ(w.windowTitle(), "Fereastra/Usa");
    SetApp(prev);
}

// Texts that cannot be read (the settings held by another connection, or the
// rows failing part-way) leave the form as it shows, never half translated;
// shown once they can be read again, it takes them.
TEST_F(TranslateFixture, TextsThatCannotBeReadAreReadAgainWhenTheFormIsShown) {
    Row("F_Test", "Label1", "Caption", "Latime");
    Row("F_Test", "BitBtn1", "Caption", "Inchide");
    Row("F_Test", "Label1", "Caption", "Breite", 3);
    Row("F_Test", "BitBtn1", "Caption", "Schliessen", 3);
    Database holder(QStringLiteral("holder"));
    ASSERT_TRUE(holder.Open(db.Path())) << qPrintable(holder.LastError());
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "part-way" : "held");
        // Made while its texts cannot be read, then changed to another
        // language that cannot be read: each time it keeps what it shows
        // (first its design texts), whole, until it is shown.
        const struct {
            int lang;
            const char *label, *button;
        } steps[] = {{2, "Latime", "Inchide"}, {3, "Breite", "Schliessen"}};
        TestForm f;
        QString label = "Width", button = "Close";
        for (const auto& step : steps) {
            SCOPED_TRACE(testing::Message() << "language " << step.lang);
            f.form.hide();
            test::RunRefused(db, holder, partWay, "Strings",
                             test::AfterTheFirstRowWhere("Strings", QStringLiteral("LangID = %1").arg(step.lang)),
                             [&] { TranslateForm(&f.form, step.lang, db); });
            EXPECT_EQ(f.label->text(), label);
            EXPECT_EQ(f.button->text(), button);
            f.form.show();
            label = step.label;
            button = step.button;
            EXPECT_EQ(f.label->text(), label);
            EXPECT_EQ(f.button->text(), button);
        }
        // Read whole, a later showing changes nothing.
        f.label->setText("Set by the form");
        f.form.hide();
        f.form.show();
        EXPECT_EQ(f.label->text(), "Set by the form");
    }
}

// A nested designer whose texts cannot be read keeps its design texts,
// whole, and takes them when it is next shown.
TEST_F(TranslateFixture, DesignerTextsThatCannotBeReadAreReadAgainWhenShown) {
    AppState s;
    ASSERT_TRUE(s.ADOConnection2.Open(dir.File("db2.mdb")));
    AppState* prev = SetApp(&s);
    Database holder(QStringLiteral("holder"));
    ASSERT_TRUE(holder.Open(s.ADOConnection2.Path())) << qPrintable(holder.LastError());
    for (const bool partWay : {false, true}) {
        SCOPED_TRACE(partWay ? "part-way" : "held");
        QWidget w;
        w.setObjectName("F_WD_nested");
        w.setWindowTitle("Window/Door");
        test::RunRefused(s.ADOConnection2, holder, partWay, "Strings",
                         test::AfterTheFirstRowWhere("Strings", "Form = 'F_WD' AND LangID = 2"),
                         [&] { TranslateDesignerStrings(&w, 2); });
        EXPECT_EQ(w.windowTitle(), "Window/Door");
        w.show();
        EXPECT_EQ(w.windowTitle(), "Fereastra/Usa");
        // Read whole, a later showing changes nothing.
        w.setWindowTitle("Set by the window");
        w.hide();
        w.show();
        EXPECT_EQ(w.windowTitle(), "Set by the window");
    }
    SetApp(prev);
}

TEST_F(TranslateFixture, TranslateFormUsesTheCurrentLanguageAndAllFormsFollowAChange) {
    AppState s;
    ASSERT_TRUE(s.ADOConnection2.Open(dir.File("db2.mdb")));
    s.LangId = 2;
    AppState* prev = SetApp(&s);
    TestForm f;
    Row("F_Test", "Label1", "Caption", "Latime");
    Row("F_Test", "Label1", "Caption", "Breite", 3);
    TranslateForm(&f.form);
    EXPECT_EQ(f.label->text(), "Latime");
    TranslateAllForms(3);
    EXPECT_EQ(f.label->text(), "Breite");
    SetApp(prev);
}

TEST_F(TranslateFixture, LoadStringsMapKeepsTheFirstRow) {
    Row("F_X", "A", "Caption", "first");
    Row("F_X", "A", "Caption", "second");
    Row("F_X", "A", "Hint", "hint");
    const StringsMap m = LoadStringsMap(db, "F_X", 2);
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m.at("A").at("Caption"), "first");
    EXPECT_EQ(m.at("A").at("Hint"), "hint");
    EXPECT_TRUE(LoadStringsMap(db, "F_X", 1).empty());
}

// A form's texts are its own widgets': a window it holds (a dialog made a
// window of the form it serves) and a form laid into it are other forms,
// translated as themselves by their own names. Neither takes the other's
// rows or design texts for components of the same name, whatever language
// they were made in; the form's menus stay its own.
TEST_F(TranslateFixture, AFormNeitherGivesNorTakesTheTextsOfAFormItHolds) {
    AppState s;
    ASSERT_TRUE(s.ADOConnection2.Open(dir.File("db2.mdb")));
    AppState* prev = SetApp(&s);
    for (const char* form : {"F_Holder", "F_Held", "F_Laid"}) {
        const QString name = QString::fromLatin1(form);
        Row(name, name, "Caption", name + " RO");
        Row(name, "Label1", "Caption", name + " eticheta");
        Row(name, "DBGrid1", "Item(0)", name + " coloana");
        Row(name, "BitBtn1", "Caption", name + " buton");
        Row(name, "BitBtn1", "Hint", name + " indemn");
    }
    Row("F_Holder", "File1", "Caption", "&Fisier");
    struct Form {
        QWidget* w;
        QLabel* label;
        QTableWidget* grid;
        QPushButton* button;
    };
    const auto make = [](QWidget* w, const QString& name) {
        w->setObjectName(name);
        w->setWindowTitle(name + " EN");
        auto* label = new QLabel(name + " label", w);
        label->setObjectName("Label1");
        auto* grid = new QTableWidget(0, 1, w);
        grid->setObjectName("DBGrid1");
        grid->setHorizontalHeaderLabels({name + " column"});
        auto* button = new QPushButton(name + " button", w);
        button->setObjectName("BitBtn1");
        button->setToolTip(name + " hint");
        return Form{w, label, grid, button};
    };
    const auto expectOwn = [](const Form& f, bool translated, const char* where) {
        const QString name = f.w->objectName();
        SCOPED_TRACE(qPrintable(name + ": " + where));
        EXPECT_EQ(f.w->windowTitle(), name + (translated ? " RO" : " EN"));
        EXPECT_EQ(f.label->text(), name + (translated ? " eticheta" : " label"));
        EXPECT_EQ(f.grid->horizontalHeaderItem(0)->text(), name + (translated ? " coloana" : " column"));
        EXPECT_EQ(f.button->text(), name + (translated ? " buton" : " button"));
        EXPECT_EQ(f.button->toolTip(), name + (translated ? " indemn" : " hint"));
    };
    for (const int from : {1, 2}) {
        const int to = 3 - from;
        SCOPED_TRACE(from);
        s.LangId = from;
        // The held ones are made and translated first, as the project search
        // is before the positions list that holds it.
        auto* held = new QDialog;
        const Form heldForm = make(held, "F_Held");
        TranslateForm(held);
        auto* laid = new QWidget;
        const Form laidForm = make(laid, "F_Laid");
        TranslateForm(laid);
        QMainWindow holder;
        const Form holderForm = make(&holder, "F_Holder");
        holder.setCentralWidget(new QWidget);
        QMenu* file = holder.menuBar()->addMenu("&File");
        file->menuAction()->setObjectName("File1");
        TranslateForm(&holder);
        held->setParent(&holder, held->windowFlags() | Qt::Dialog);  // as ExecModal does
        laid->setParent(holder.centralWidget());                     // as the designer is docked
        const StringsMap design = CaptureStrings(&holder);
        EXPECT_EQ(design.count("F_Held"), 0u);
        EXPECT_EQ(design.count("F_Laid"), 0u);
        EXPECT_EQ(design.at("Label1").at("Caption"), from == 1 ? "F_Holder label" : "F_Holder eticheta");

        TranslateAllForms(to);
        expectOwn(holderForm, to == 2, "holder");
        expectOwn(heldForm, to == 2, "held");
        expectOwn(laidForm, to == 2, "laid");
        EXPECT_EQ(file->title(), to == 2 ? "&Fisier" : "&File");
        TranslateAllForms(from);
        expectOwn(holderForm, from == 2, "holder, back");
        expectOwn(heldForm, from == 2, "held, back");
        expectOwn(laidForm, from == 2, "laid, back");
        // Applied to the holder, its rows reach none of the others.
        ApplyStrings(&holder, LoadStringsMap(db, "F_Holder", 2));
        EXPECT_EQ(heldForm.label->text(), from == 2 ? "F_Held eticheta" : "F_Held label");
        EXPECT_EQ(laidForm.label->text(), from == 2 ? "F_Laid eticheta" : "F_Laid label");
        delete held;
        delete laid;
    }
    UseQtTexts(1);
    SetApp(prev);
}

TEST(TRadioGroupWidget, ItemIndex) {
    TRadioGroup g("Side", {"Left", "Right"});
    EXPECT_EQ(g.ItemIndex(), -1);
    g.SetItemIndex(1);
    EXPECT_EQ(g.ItemIndex(), 1);
    g.SetItemIndex(-1);
    EXPECT_EQ(g.ItemIndex(), -1);
    g.SetItems({"A", "B", "C"});
    EXPECT_EQ(g.Count(), 3);
    EXPECT_EQ(g.ItemText(2), "C");
}

#include "Translate_test.moc"

// The language names of table Languages give Qt's language code, by their
// English or their own name, with or without accents.
TEST(QtLanguageCode, FromTheNamesOfTableLanguages) {
    const struct {
        const char* name;
        const char* code;
    } cases[] = {{"Romana", "ro"},  {"Română", "ro"},  {"English", "en"}, {"Deutsch", "de"},
                 {"German", "de"},  {" romana ", "ro"}, {"Francais", "fr"}, {"", ""},
                 {"Klingonish", ""}};
    for (const auto& c : cases) EXPECT_EQ(QtLanguageCode(QString::fromUtf8(c.name)), c.code) << c.name;
}

namespace {

// The texts of every label, group box, radio button and check box of `w`.
QStringList ShownTexts(QWidget* w) {
    QStringList out;
    for (QLabel* l : w->findChildren<QLabel*>()) out << l->text();
    for (QGroupBox* g : w->findChildren<QGroupBox*>()) out << g->title();
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) out << b->text();
    out.removeIf([](const QString& t) { return !t.contains(QRegularExpression("\\p{L}{2}")); });
    return out;
}

// The items of every list (combo box) of `w`.
QStringList ListItems(QWidget* w) {
    QStringList out;
    for (QComboBox* c : w->findChildren<QComboBox*>())
        for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
}

}  // namespace

using QtTexts = test::DemoStateFixture;

// Qt's own dialogs and buttons speak the chosen language: the buttons of a
// question, the page setup; back in English when English is chosen again.
TEST_F(QtTexts, QtsOwnDialogsFollowTheChosenLanguage) {
    UseQtTexts(2);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "&Renunta");
    {
        QMessageBox box(QMessageBox::Question, "t", "?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QStringList buttons;
        for (QAbstractButton* b : box.buttons()) buttons << b->text().remove('&');
        buttons.sort();
        EXPECT_EQ(buttons, QStringList({"Da", "Nu", "Renunta"}));
    }
    QPrinter printer;
    {
        QPageSetupDialog setup(&printer);
        EXPECT_EQ(setup.windowTitle(), "Configurarea paginii");
        const QStringList english{"Paper", "Page size:", "Width:", "Height:", "Paper source:", "Orientation",
                                  "Portrait", "Landscape", "Margins", "Page Layout", "Page order:",
                                  "Pages per sheet:", "Cancel"};
        const QStringList shown = ShownTexts(&setup);
        EXPECT_FALSE(shown.isEmpty());
        for (const QString& t : shown) EXPECT_FALSE(english.contains(t)) << qPrintable(t);
        EXPECT_TRUE(shown.contains("Orientare")) << qPrintable(shown.join(", "));
        // The lists: the page order and the units.
        const QStringList items = ListItems(&setup);
        for (const QString& t : {"Left to Right, Top to Bottom", "Top to Bottom, Right to Left", "Custom",
                                 "Millimeters (mm)"})
            EXPECT_FALSE(items.contains(t)) << qPrintable(t);
        EXPECT_TRUE(items.contains("De sus in jos, de la stanga la dreapta")) << qPrintable(items.join(", "));
    }
    {
        // A file dialog without a title of its own.
        QFileDialog open(nullptr, QString());
        EXPECT_EQ(open.windowTitle(), "Deschide");
    }
    // The file dialog's questions and refusals: a file already there, a name
    // that finds no file or folder.
    const struct {
        const char* english;
        const char* romanian;
    } fileDialogTexts[] = {
        {"%1 already exists.\nDo you want to replace it?", "%1 exista deja.\nDoriti sa il inlocuiti?"},
        {"%1\nFile not found.\nPlease verify the correct file name was given.",
         "%1\nFisierul nu a fost gasit.\nVerificati daca ati dat numele corect al fisierului."},
        {"%1\nDirectory not found.\nPlease verify the correct directory name was given.",
         "%1\nDosarul nu a fost gasit.\nVerificati daca ati dat numele corect al dosarului."},
    };
    for (const auto& t : fileDialogTexts)
        EXPECT_EQ(QFileDialog::tr(t.english).arg("demo.kpr"), QString(t.romanian).arg("demo.kpr"));
    UseQtTexts(1);
    for (const auto& t : fileDialogTexts) EXPECT_EQ(QFileDialog::tr(t.english), t.english);
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    QPageSetupDialog setup(&printer);
    EXPECT_TRUE(ShownTexts(&setup).contains("Orientation"));
    EXPECT_TRUE(ListItems(&setup).contains("Left to Right, Top to Bottom"));
}

// Qt's texts of a language that cannot be read (its name or its rows) keep
// the texts and the locale in use, never English in their place; once a
// form's texts can be read, the language asked for is read again.
TEST_F(QtTexts, ALanguageThatCannotBeReadKeepsTheQtTextsInUseUntilItCanBeRead) {
    Database& settings = state.ADOConnection2;
    Database holder(QStringLiteral("holder"));
    ASSERT_TRUE(holder.Open(settings.Path())) << qPrintable(holder.LastError());
    const struct {
        const char* what;
        int32_t from, to;
        bool partWay;
        const char* table;
        QString failsAt;
    } cases[] = {
        {"held", 2, 1, false, "Languages", ""},
        {"the language's name part-way", 2, 1, true, "Languages", "ID = 1"},
        {"Qt's rows part-way", 1, 2, true, "Strings", test::AfterTheFirstRowWhere("Strings", "Form = 'Qt' AND LangID = 2")},
    };
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    const auto expectLanguage = [&](int32_t lang) {
        EXPECT_EQ(cancel(), lang == 2 ? "&Renunta" : "Cancel");
        EXPECT_EQ(InterfaceLocale().language(), lang == 2 ? QLocale::Romanian : QLocale::English);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UseQtTexts(c.from);
        expectLanguage(c.from);
        test::RunRefused(settings, holder, c.partWay, c.table, c.failsAt, [&] { UseQtTexts(c.to); });
        expectLanguage(c.from);
        QWidget form;
        form.setObjectName("F_ReadAgain");
        TranslateForm(&form, c.to, settings);
        expectLanguage(c.to);
    }
    UseQtTexts(1);
}

// In Romanian every button of a question has an Alt letter of its own, Cancel
// ("Renunta") as well as Yes and No.
TEST_F(QtTexts, EveryButtonOfARomanianQuestionHasALetterOfItsOwn) {
    UseQtTexts(2);
    const QMessageBox::StandardButtons questions[] = {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                                      QMessageBox::Yes | QMessageBox::No};
    for (const QMessageBox::StandardButtons buttons : questions) {
        QMessageBox box(QMessageBox::Question, "t", "?", buttons);
        QList<QKeySequence> letters;
        for (QAbstractButton* b : box.buttons()) {
            const QKeySequence letter = QKeySequence::mnemonic(b->text());
            EXPECT_FALSE(letter.isEmpty()) << qPrintable(b->text()) << " has no Alt letter";
            EXPECT_FALSE(letters.contains(letter)) << qPrintable(b->text()) << " takes a letter already taken";
            letters << letter;
        }
        EXPECT_EQ(letters.size(), buttons.testFlag(QMessageBox::Cancel) ? 3 : 2);
    }
    UseQtTexts(1);
}

namespace {

// Whether `o` is one of `form`'s own objects, not one of a window it holds.
bool OwnObject(QObject* o, QWidget* form) {
    for (QObject* p = o; p; p = p->parent()) {
        if (p == form) return true;
        if (auto* w = qobject_cast<QWidget*>(p); w && w->isWindow() && w->windowType() != Qt::Popup) return false;
    }
    return false;
}

// What `form` shows: its caption, and the captions, hints and column heads of
// its own components named in `names` ("Component/Field" -> text).
std::map<QString, QString> FormTexts(QWidget* form, const std::set<QString>& names) {
    std::map<QString, QString> out{{form->objectName() + "/Caption", form->windowTitle()}};
    for (QObject* o : form->findChildren<QObject*>()) {
        const QString at = o->objectName() + "/";
        if (!names.count(o->objectName()) || !OwnObject(o, form)) continue;
        if (auto* l = qobject_cast<QLabel*>(o)) {
            out[at + "Caption"] = l->text();
        } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
            out[at + "Caption"] = b->text();
            out[at + "Hint"] = b->toolTip();
        } else if (auto* g = qobject_cast<QGroupBox*>(o)) {
            out[at + "Caption"] = g->title();
        } else if (auto* a = qobject_cast<QAction*>(o)) {
            out[at + "Caption"] = a->text();
        } else if (auto* v = qobject_cast<QAbstractItemView*>(o); v && v->model()) {
            for (int c = 0; c < v->model()->columnCount(); ++c)
                out[at + QStringLiteral("Item(%1)").arg(c)] = v->model()->headerData(c, Qt::Horizontal).toString();
        }
    }
    return out;
}

// The texts of `shown` that are not those `expected`, one line each.
QString Differing(const std::map<QString, QString>& shown, const std::map<QString, QString>& expected) {
    QStringList out;
    for (const auto& [key, text] : expected) {
        const auto it = shown.find(key);
        if (it == shown.end())
            out << QStringLiteral("%1: gone, was \"%2\"").arg(key, text);
        else if (it->second != text)
            out << QStringLiteral("%1: \"%2\", its own \"%3\"").arg(key, it->second, text);
    }
    for (const auto& [key, text] : shown)
        if (!expected.count(key)) out << QStringLiteral("%1: \"%2\" shown besides its own").arg(key, text);
    return out.join(QStringLiteral("\n"));
}

// A form of the program that holds a shared dialog, and how the program
// makes the dialog its window.
struct HeldDialog {
    const char* holder;
    const char* held;
    std::function<QWidget*()> makeHolder;
    std::function<QWidget*()> makeHeld;
    std::function<void(QWidget* holder, QWidget* held)> hold;
};

template <class T>
std::function<QWidget*()> Made(T*& global) {
    return [&global]() -> QWidget* { return EnsureForm(global); };
}

// The designer, made as the program makes it at its start.
QWidget* MadeDesigner() {
    F_WD = new TF_WD();
    QObject::connect(F_WD, &QObject::destroyed, [] { F_WD = nullptr; });
    TranslateForm(F_WD);
    return F_WD;
}

// Served by ExecModal, as the form's buttons show it.
void Served(QWidget* holder, QWidget* held) { ExecModal(qobject_cast<QDialog*>(held), holder); }

}  // namespace

using HeldDialogTexts = test::DemoProjectFixture;

// A shared dialog that a form held (ExecModal makes it a window of the form
// it serves while it is open; a picker placed over its form stays one) shows its own captions, column heads and
// buttons after a change of language, and so does the form: in both
// directions, whichever language the forms were made in. The forms are the
// real ones whose components share names.
TEST_F(HeldDialogTexts, AHeldDialogAndItsHolderEachShowTheirOwnTextsAfterALanguageChange) {
    TF_Main main(state);
    F_Main = &main;
    TranslateForm(&main, 1);
    // A dialog the held one opens is closed again at once.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
    });
    closer.start(20);
    const HeldDialog cases[] = {
        {"F_EditPositions", "F_SearchName", Made(F_EditPositions), Made(F_SearchName),
         [](QWidget* list, QWidget*) { static_cast<TF_EditPositions*>(list)->Button8Click(); }},
        {"F_EditPositions", "F_RConfig", Made(F_EditPositions), Made(F_RConfig), Served},
        {"F_EditPositions", "F_SelectPosition", Made(F_EditPositions), Made(F_SelectPosition),
         [](QWidget* list, QWidget*) { PickPositions(1, list); }},
        {"F_EditPositions", "F_PreDefStruct", Made(F_EditPositions), Made(F_PreDefStruct),
         [](QWidget* list, QWidget*) { PickPreDefStructure(list); }},
        {"F_ProjectHeader", "F_SelCuloare", Made(F_ProjectHeader), Made(F_SelCuloare), Served},
        {"F_ProjectHeader", "F_SelectGlass", Made(F_ProjectHeader), Made(F_SelectGlass), Served},
        {"F_Login", "F_ChangePass", Made(F_Login), Made(F_ChangePass), Served},
        {"F_SetHelp", "EditorResurse", Made(F_SetHelp), Made(EditorResurse), Served},
        {"F_SgFields", "F_Sets", Made(F_SgFields), Made(F_Sets), Served},
        {"F_SgFields", "F_SelectProfile", Made(F_SgFields), Made(F_SelectProfile), Served},
        {"F_SgFields", "F_SelectGlass", Made(F_SgFields), Made(F_SelectGlass), Served},
        {"F_General", "F_SelCuloare", Made(F_General), Made(F_SelCuloare), Served},
        {"F_WD", "F_Grid", MadeDesigner, Made(F_Grid), Served},
        {"F_WD", "F_General", MadeDesigner, Made(F_General), Served},
        {"F_WD", "F_Prinderi", MadeDesigner, Made(F_Prinderi), Served},
        {"F_WD", "calcstatic", MadeDesigner, Made(calcstatic), Served},
        {"F_Stocks", "F_Stocks_op", Made(F_Stocks), Made(F_Stocks_op),
         [](QWidget* stocks, QWidget* dialog) {
             dialog->setParent(stocks, dialog->windowFlags() | Qt::Dialog);
             qobject_cast<QDialog*>(dialog)->exec();
         }},
    };
    for (const HeldDialog& c : cases) {
        for (const int from : {1, 2}) {
            const int to = 3 - from;
            SCOPED_TRACE(QStringLiteral("%1 holding %2, language %3 -> %4").arg(c.holder, c.held).arg(from).arg(to).toStdString());
            state.LangId = from;
            // The dialog is made first, as File > Open makes the project
            // search before the positions list.
            QPointer<QWidget> held = c.makeHeld();
            QPointer<QWidget> holder = c.makeHolder();
            ASSERT_TRUE(held && holder);
            std::set<QString> names;
            for (const char* form : {c.holder, c.held})
                for (const int lang : {1, 2})
                    for (const auto& [component, fields] : LoadStringsMap(state.ADOConnection2, form, lang))
                        names.insert(component);
            // What each shows in each language while it holds nothing.
            std::map<int, std::map<QString, QString>> holderTexts, heldTexts;
            for (const int lang : {to, from}) {
                TranslateAllForms(lang);
                holderTexts[lang] = FormTexts(holder, names);
                heldTexts[lang] = FormTexts(held, names);
            }
            // The two share names with texts of their own: otherwise the
            // case could show nothing.
            int differing = 0;
            for (const auto& [key, text] : heldTexts[to])
                if (holderTexts[to].count(key) && holderTexts[to].at(key) != text) ++differing;
            EXPECT_GT(differing, 0) << "no shared name with texts of its own";

            QWidget* const ownerBefore = held->parentWidget();
            c.hold(holder, held);
            QCoreApplication::processEvents();
            ASSERT_TRUE(held && holder);
            // Held as the program holds it: a picker placed over its form
            // stays a window of it; one ExecModal served is given back, once
            // closed, to the window it belonged to.
            ASSERT_TRUE(held->parentWidget() == holder.data() || held->parentWidget() == ownerBefore)
                << "neither held nor given back";
            for (const int lang : {to, from}) {
                SCOPED_TRACE(lang);
                TranslateAllForms(lang);
                EXPECT_EQ(Differing(FormTexts(held, names), heldTexts[lang]).toStdString(), "") << "the held dialog";
                EXPECT_EQ(Differing(FormTexts(holder, names), holderTexts[lang]).toStdString(), "") << "the holding form";
            }
            delete held.data();
            delete holder.data();
        }
    }
    closer.stop();
    state.LangId = 1;
    TranslateAllForms(1);
    F_Main = nullptr;
}

namespace {

// A form whose code sets texts of its own besides those its rows translate:
// how the program shows it, and those texts.
struct CodeSetTexts {
    const char* form;
    std::function<QWidget*()> make;
    // Shows the form as the program does, and closes it again: a language
    // is chosen with every other window closed.
    std::function<void(QWidget*)> show;
    std::function<QStringList(QWidget*)> texts;
    std::map<int, QStringList> expected;  // by language
};

// Shown and closed again, as a modal form comes and goes.
void ShowAndClose(QWidget* form) {
    form->show();
    QCoreApplication::processEvents();
    form->close();
}

// The report window, made as the program makes it at its start: the main
// window's first showing stores its caption.
QWidget* MadeReportWindow() {
    FR_ListOfParts = new TFR_ListOfParts();
    QObject::connect(FR_ListOfParts, &QObject::destroyed, [] { FR_ListOfParts = nullptr; });
    TranslateForm(FR_ListOfParts);
    App().ReportCaption = FR_ListOfParts->windowTitle();
    return FR_ListOfParts;
}

// The caption of the last report started.
QString startedReportCaption;

}  // namespace

using FormsSettingTexts = test::DemoProjectFixture;

// The texts a form's code sets (a suffix added to a translated caption, grid
// titles from messages, a caption taken from another form) follow a change
// of language made in Options, in both directions, whichever language the
// form was made and first shown in.
TEST_F(FormsSettingTexts, FollowAChangeOfLanguageInBothDirections) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    TranslateForm(&main, 1);
    const auto chooseLanguage = [&](int lang) {
        TF_Options options;
        options.FormShow();
        for (int i = 0; i < options.ComboBox1->count(); ++i)
            if (options.LangIds[size_t(i)] == lang) options.ComboBox1->setCurrentIndex(i);
        options.NewLangId = lang;
        OptionsChangePending = true;
        ASSERT_TRUE(options.MyButton1Click()) << qPrintable(dialogs.Messages().join("\n"));
        ASSERT_EQ(state.LangId, lang);
    };
    const CodeSetTexts cases[] = {
        {"F_SelectGlass", Made(F_SelectGlass), ShowAndClose,
         [](QWidget* f) {
             auto* g = static_cast<TF_SelectGlass*>(f);
             return QStringList{g->Button1->text(), g->Button2->text()};
         },
         {{1, {"Shutters...", "Riflaj..."}}, {2, {"Obloane...", "Riflaj..."}}}},
        {"EditorResurse", Made(EditorResurse), ShowAndClose,
         [](QWidget* f) {
             auto* grid = static_cast<TEditorResurse*>(f)->listaCheckBox;
             return QStringList{grid->horizontalHeaderItem(0)->text(), grid->horizontalHeaderItem(1)->text()};
         },
         {{1, {"Caption", "Value"}}, {2, {"Eticheta", "Valoare"}}}},
        // The report window's caption, and the main window's copy of it that
        // a report's caption starts with.
        {"FR_ListOfParts", MadeReportWindow,
         [](QWidget* w) {
             App().ReportTitle = QStringLiteral("W1");
             static_cast<TFR_ListOfParts*>(w)->StartReport(1);
             startedReportCaption = w->windowTitle();
             w->close();
         },
         [](QWidget* w) { return QStringList{App().ReportCaption, startedReportCaption, w->windowTitle()}; },
         {{1, {"Computation", "Computation - [W1]", "Computation"}}, {2, {"Calcul", "Calcul - [W1]", "Calcul"}}}},
    };
    for (const CodeSetTexts& c : cases) {
        for (const int from : {1, 2}) {
            const int to = 3 - from;
            SCOPED_TRACE(QStringLiteral("%1, language %2 -> %3").arg(c.form).arg(from).arg(to).toStdString());
            ASSERT_NO_FATAL_FAILURE(chooseLanguage(from));
            QPointer<QWidget> form = c.make();
            ASSERT_TRUE(form);
            c.show(form);
            EXPECT_EQ(c.texts(form).join(" | ").toStdString(), c.expected.at(from).join(" | ").toStdString());
            ASSERT_NO_FATAL_FAILURE(chooseLanguage(to));
            c.show(form);
            EXPECT_EQ(c.texts(form).join(" | ").toStdString(), c.expected.at(to).join(" | ").toStdString());
            // And back.
            ASSERT_NO_FATAL_FAILURE(chooseLanguage(from));
            c.show(form);
            EXPECT_EQ(c.texts(form).join(" | ").toStdString(), c.expected.at(from).join(" | ").toStdString());
            form->close();
            delete form.data();
        }
    }
    ASSERT_NO_FATAL_FAILURE(chooseLanguage(1));
    F_Main = nullptr;
}

using LanguageChange = test::DemoProjectFixture;

// A change of language made in Options whose messages or forms' texts cannot
// be read changes nothing: the forms and the messages stay in the language in
// use, one message in that language tells why, and the dialog stays open. The
// same change made once the texts can be read lands whole. Both ways.
TEST_F(LanguageChange, LandsWholeOrNotAtAll) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    Database& settings = state.ADOConnection2;
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(settings, 1, loadNotes));
    TranslateForm(&main, 1);
    TF_SelectGlass glass;
    TranslateForm(&glass, 1);
    // The forms' texts, one line each (the main window's caption names the
    // open project, shown again after a change).
    const auto textsOf = [&] {
        QStringList lines;
        for (QWidget* w : {static_cast<QWidget*>(&main), static_cast<QWidget*>(&glass)})
            for (const auto& [component, fields] : CaptureStrings(w))
                for (const auto& [field, text] : fields)
                    if (component != QLatin1String("F_Main")) lines << component + "." + field + "=" + text;
        return lines.join('\n').toStdString();
    };
    const std::string english = textsOf();
    // A message in each language, as the database has it.
    const auto messageIn = [&](int lang) {
        return settings.Scalar(QStringLiteral("SELECT MSG FROM Messages WHERE ID = 253 AND LangID = ?"), {lang})
            .value_or(QVariant())
            .toString();
    };
    std::map<int, std::string> formTexts{{1, english}};
    // The language chosen in the dialog, then `beforeOk`, then OK.
    const auto choose = [&](int lang, const std::function<void()>& beforeOk = {}) {
        TF_Options options;
        options.FormShow();
        for (int i = 0; i < options.ComboBox1->count(); ++i)
            if (options.LangIds[size_t(i)] == lang) options.ComboBox1->setCurrentIndex(i);
        options.NewLangId = lang;
        OptionsChangePending = true;
        if (beforeOk) beforeOk();
        return options.MyButton1Click();
    };
    ASSERT_TRUE(choose(2)) << qPrintable(dialogs.Messages().join("\n"));
    formTexts[2] = textsOf();
    ASSERT_NE(formTexts[2], english);
    ASSERT_TRUE(choose(1));
    dialogs.Clear();

    enum Refusal { MessagesFail, StringsFail, Held };
    const struct {
        const char* what;
        Refusal refusal;
        QString table;
    } cases[] = {
        {"the new language's messages fail part-way", MessagesFail, "Messages"},
        {"the new language's forms' texts fail part-way", StringsFail, "Strings"},
        {"the settings database held by another program", Held, "Messages"},
    };
    for (const auto& c : cases)
        for (const int from : {1, 2}) {
            const int to = 3 - from;
            SCOPED_TRACE(QStringLiteral("%1, language %2 -> %3").arg(c.what).arg(from).arg(to).toStdString());
            if (state.LangId != from) ASSERT_TRUE(choose(from));
            dialogs.Clear();
            bool changed = true;
            {
                std::optional<test::ReadFailingPartWay> partWay;
                Database holder(QStringLiteral("language holder"));
                if (c.refusal == MessagesFail)
                    partWay.emplace(settings, QStringLiteral("Messages"), QStringLiteral("LangID = %1").arg(to));
                else if (c.refusal == StringsFail)
                    partWay.emplace(settings, QStringLiteral("Strings"), QStringLiteral("LangID = %1").arg(to));
                if (partWay) ASSERT_TRUE(partWay->Ok());
                // Another program takes the database once the language is chosen.
                changed = choose(to, [&] {
                    if (c.refusal != Held) return;
                    ASSERT_TRUE(holder.Open(settings.Path())) << qPrintable(holder.LastError());
                    ASSERT_TRUE(settings.Exec(QStringLiteral("PRAGMA busy_timeout = 0")));
                    ASSERT_TRUE(holder.Exec(QStringLiteral("BEGIN EXCLUSIVE")));
                });
                if (c.refusal == Held) ASSERT_TRUE(holder.Exec(QStringLiteral("ROLLBACK")));
            }
            // Nothing changed: the dialog stays, everything in the language in use.
            EXPECT_FALSE(changed);
            EXPECT_EQ(state.LangId, from);
            EXPECT_EQ(GetMessage(253), messageIn(from));
            EXPECT_EQ(textsOf(), formTexts[from]) << "the forms changed language";
            // Told once, why, in the language in use.
            ASSERT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join("|"));
            const QString told = dialogs.Messages().front();
            EXPECT_TRUE(told.startsWith(GetMessage(kMsgLanguageNotChanged).section(QStringLiteral("\"%1\""), 0, 0)))
                << qPrintable(told);
            EXPECT_TRUE(told.contains(TableNotRead(c.table, QString()))) << qPrintable(told);
            // Once the texts can be read the same choice lands whole.
            dialogs.Clear();
            ASSERT_TRUE(choose(to)) << qPrintable(dialogs.Messages().join("\n"));
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join("\n"));
            EXPECT_EQ(state.LangId, to);
            EXPECT_EQ(GetMessage(253), messageIn(to));
            EXPECT_EQ(textsOf(), formTexts[to]);
        }
    ASSERT_TRUE(choose(1));
    F_Main = nullptr;
}
