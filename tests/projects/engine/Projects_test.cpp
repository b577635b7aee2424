#include <QDir>
#include <QMap>
#include <QFile>
#include <QImage>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>

#include "app/engine/AppState.h"
#include "app/engine/CompanyStore.h"
#include "app/engine/Messages.h"
#include "app/engine/NumberBox.h"
#include "app/engine/ProjectCommands.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/Files.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "projects/engine/PreDefStructures.h"
#include "projects/engine/PositionsList.h"
#include "projects/engine/Projects.h"
#include "support/DatabaseFaults.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"
#include "model/ModelFixtures.h"

using namespace kesto;

namespace {

class ProjectsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        prev = SetApp(&state);
        folder.MakeProjectsDb();
        folder.MakeSettingsDb();
        state.AppDir = folder.Path();
        state.ProjectsFolder = folder.Path() + "Projects_db1";
        state.UpdateLogPath = folder.File("update.log");
        state.BaseCaption = "Kesto";
        ASSERT_TRUE(state.ADOConnection1.Open(folder.File("db1.mdb"), ProjectsRequiredTables()));
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
        CollectedMessages loadNotes;
        LoadMessages(loadNotes);
        // The customers the header's check looks for.
        Database& s = state.ADOConnection2;
        ASSERT_TRUE(s.Exec("INSERT INTO Companies (Company, Client) VALUES ('O''Brien & Sons', -1)"));
    }
    void TearDown() override {
        state.ADOConnection1.Close();
        state.ADOConnection2.Close();
        SetApp(prev);
    }
    Database& db() { return state.ADOConnection1; }
    qlonglong Count(const QString& table, const QString& where, const QVariantList& params = {}) {
        auto v = db().Scalar("SELECT COUNT(*) FROM " + table + " WHERE " + where, params);
        EXPECT_TRUE(v.has_value()) << qPrintable(db().LastError());
        return v ? v->toLongLong() : -1;
    }
    QStringList Names(const QList<ProjectRow>& rows) {
        QStringList out;
        for (const ProjectRow& r : rows) out << r.PG_NAME;
        return out;
    }
    // Saves a 2 x 2 window `name` in project `pgNr` (named `project`), nested in `parent` when given.
    int32_t SavePosition(int32_t pgNr, const QString& project, const QString& name, int32_t parent = -1,
                         const QString& parentName = QString()) {
        auto p = std::make_unique<WDPosition>();
        p->POS_NAME = name;
        p->PG_NR = pgNr;
        p->POS_PIECES = 1;
        p->Width = 1000;
        p->Height = 1000;
        p->Parent = parent;
        test::MakeGrid(*p, 2, 2, "K50-101");
        state.ProjectDirName = project;
        EXPECT_TRUE(p->Save(db(), PositionFileLocation{state.PositionFilesFolder(), parentName, project}));
        return p->POS_NR;
    }

    AppState state;
    AppState* prev = nullptr;
    test::ProgramFolder folder;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
};

}  // namespace

TEST_F(ProjectsFixture, SearchByNamePrefixAndByNumber) {
    ASSERT_TRUE(db().Exec("INSERT INTO PROJ_GENERAL (PG_NR, PG_NAME) VALUES (7, 'Demolition'), (8, 'O''Hara'),"
                          " (9, 'x%y'), (10, 'xzy')"));
    EXPECT_EQ(Names(FindProjects(db(), false, "")), QStringList({"Demo", "Office", "Demolition", "O'Hara", "x%y", "xzy"}))
        << "an empty text lists every project but the predefined structures";
    EXPECT_EQ(Names(FindProjects(db(), false, "demo")), QStringList({"Demo", "Demolition"}));
    EXPECT_EQ(Names(FindProjects(db(), false, "O'")), QStringList({"O'Hara"})) << "a quote is only a quote";
    EXPECT_EQ(Names(FindProjects(db(), false, "x%")), QStringList({"x%y"})) << "% is taken literally";
    EXPECT_EQ(Names(FindProjects(db(), false, "Pre")), QStringList()) << "project 0 is never listed by name";
    EXPECT_EQ(Names(FindProjects(db(), true, "8")), QStringList({"O'Hara"}));
    EXPECT_EQ(Names(FindProjects(db(), true, "0")), QStringList({"PreDefined Structures"}));
    EXPECT_EQ(FindProjects(db(), true, "12x").size(), 6) << "not a number: every project";
}

// The project search and the header's customer list find a name by its
// beginning whatever the case of its letters, accented letters as well as
// a-z; the rest of the typed text is taken as it stands.
TEST_F(ProjectsFixture, SearchesByTheBeginningIgnoreTheCaseOfEveryLetter) {
    struct Case {
        QString name;
        QString typed;
        bool found;
    };
    std::vector<Case> cases;
    // Each pair of letters in both orders, typed as a prefix and as the whole name.
    const char* const pairs[][2] = {{"ă", "Ă"}, {"â", "Â"}, {"î", "Î"}, {"ș", "Ș"}, {"ş", "Ş"},
                                    {"ț", "Ț"}, {"ţ", "Ţ"}, {"é", "É"}, {"ö", "Ö"}, {"a", "A"}};
    for (const auto& pair : pairs) {
        const QString lower = QString::fromUtf8(pair[0]), upper = QString::fromUtf8(pair[1]);
        const QString lowerName = lower + "tefan " + lower, upperName = upper + "TEFAN " + upper;
        cases.push_back({lowerName, upper, true});
        cases.push_back({lowerName, lowerName.toUpper(), true});
        cases.push_back({upperName, lower, true});
        cases.push_back({upperName, upperName.toLower(), true});
    }
    cases.push_back({"Fereastră Șițu & Fiii", "FEREASTRĂ", true});
    cases.push_back({"Fereastră Șițu & Fiii", "fereastră ș", true});
    cases.push_back({"Fereastră Șițu & Fiii", "FEREASTRĂ ȘIȚU & FIII", true});
    cases.push_back({"Ştefan Ionescu", "şte", true});
    cases.push_back({"Fereastră", "eastră", false});  // not the beginning
    cases.push_back({"Fereastră", "Fereastrăx", false});
    cases.push_back({"Ană", "Anaă", false});
    // "%" and "_" are characters like the others.
    cases.push_back({"50%_Țiglă", "50%_ț", true});
    cases.push_back({"50%_Țiglă", "50%_ȚIGLĂ", true});
    cases.push_back({"50xyȚiglă", "50%_ț", false});
    cases.push_back({"50xyȚiglă", "50%", false});
    cases.push_back({"5a", "5_", false});
    cases.push_back({"a\\b", "A\\", true});

    Database& settings = state.ADOConnection2;
    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.name + " / " + c.typed));
        ASSERT_TRUE(db().Exec("DELETE FROM PROJ_GENERAL WHERE PG_NR <> 0"));
        ASSERT_TRUE(db().Exec("INSERT INTO PROJ_GENERAL (PG_NR, PG_NAME) VALUES (5, ?)", {c.name}));
        ASSERT_TRUE(settings.Exec("DELETE FROM Companies"));
        ASSERT_TRUE(settings.Exec("INSERT INTO Companies (Company, Client) VALUES (?, -1)", {c.name}));
        const QStringList expected = c.found ? QStringList{c.name} : QStringList{};
        EXPECT_EQ(Names(FindProjects(db(), false, c.typed)), expected) << "project search";
        EXPECT_EQ(CompanyNames(settings, c.typed), expected) << "customer list";
    }
}

TEST_F(ProjectsFixture, NewProjectNamesAreChecked) {
    struct Case {
        QString name;
        ProjectNameCheck expected;
    };
    const Case cases[] = {
        {"", ProjectNameCheck::Empty},          {"a_b", ProjectNameCheck::Refused},
        {"Demo", ProjectNameCheck::Exists},     {"..", ProjectNameCheck::Refused},
        {".", ProjectNameCheck::Refused},       {"a/b", ProjectNameCheck::Refused},
        {"a\\b", ProjectNameCheck::Refused},    {"a\nb", ProjectNameCheck::Refused},
        {" lead", ProjectNameCheck::Refused},   {"O'Neil house", ProjectNameCheck::Ok},
        {"   ", ProjectNameCheck::Empty},       {"\t", ProjectNameCheck::Empty},
        // A stored name in other letters or with blanks at its ends is taken
        // (the search for projects could not tell the two apart), also one
        // stored with blanks of its own.
        {"demo", ProjectNameCheck::Exists},     {"DEMO", ProjectNameCheck::Exists},
        {"Demo ", ProjectNameCheck::Exists},    {" dEmo\t", ProjectNameCheck::Exists},
        {"old villa", ProjectNameCheck::Exists}, {"Old villa 2", ProjectNameCheck::Ok},
    };
    ASSERT_TRUE(db().Exec("INSERT INTO PROJ_GENERAL (PG_NAME) VALUES (' Old Villa ')"));
    for (const Case& c : cases)
        EXPECT_EQ(CheckNewProjectName(db(), c.name), c.expected) << qPrintable(c.name);
}

TEST_F(ProjectsFixture, OpeningAProjectTakesItsRowAndPreferencesOrTheDefaults) {
    const auto office = LoadProjectRow(db(), 2);
    ASSERT_TRUE(office);
    ApplyOpenedProject(state, *office, LoadProjectPreferences(db(), 2));
    EXPECT_EQ(state.CurrentProject, 2);
    EXPECT_EQ(state.ProjectDirName, "Office");
    EXPECT_EQ(state.ProjectDesign, "Office building, curtain wall");
    EXPECT_EQ(state.ProjectHeight, "12");
    EXPECT_EQ(state.ProjectColour, "RAL7016");
    EXPECT_EQ(state.ProjectCurrency2, "RON");
    EXPECT_DOUBLE_EQ(state.ProjectExchangeRate, 4.9);
    EXPECT_EQ(state.ProjectCornerType, 4);
    EXPECT_EQ(ProjectCaption(state), "Kesto - [ Office ]");

    // A project without preferences does not keep the previous project's.
    ASSERT_TRUE(db().Exec("INSERT INTO PROJ_GENERAL (PG_NR, PG_NAME) VALUES (5, 'Bare')"));
    ApplyOpenedProject(state, *LoadProjectRow(db(), 5), LoadProjectPreferences(db(), 5));
    EXPECT_EQ(state.ProjectColour, "");
    EXPECT_EQ(state.ProjectCurrency2, "EUR");
    EXPECT_DOUBLE_EQ(state.ProjectExchangeRate, 1.0);
}

TEST_F(ProjectsFixture, NewProjectHeaderSavedAndReadBack) {
    state.CurrentProject = -1;
    state.ProjectDirName = "Villa";
    auto h = LoadProjectHeader(state, DialogsSink());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->discountKind, DiscountKind::None);
    h->general.PG_DESIGN = "Villa, \"south\" side";
    h->general.PG_REF = "O'Brien & Sons";
    h->general.PG_DATE = "2026-12-12";
    h->prefs.PP_SURF = "RAL9016";
    h->prefs.PP_CUT_P = "5.5";
    h->prefs.PP_CRRV = "4.97";
    h->prefs.PP_CRR = "RON";
    h->discountKind = DiscountKind::General;
    h->generalValue = "5";
    const int32_t nr = SaveProjectHeader(state, *h, DialogsSink());
    ASSERT_GT(nr, 2) << qPrintable(dialogs.Messages().join(" | "));
    EXPECT_EQ(state.CurrentProject, nr);
    EXPECT_EQ(Count("PROJ_GENERAL", "PG_NAME='Villa'"), 1);
    EXPECT_EQ(Count("PROJ_PREFERENCES", "PG_NR=?", {nr}), 1);

    const auto back = LoadProjectHeader(state, DialogsSink());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->general.PG_NAME, "Villa");
    EXPECT_EQ(back->general.PG_DESIGN, "Villa, \"south\" side");
    EXPECT_EQ(back->general.PG_REF, "O'Brien & Sons");
    EXPECT_EQ(back->prefs.PP_CUT_P, "5.5");
    EXPECT_EQ(back->prefs.PP_CRR, "RON");
    EXPECT_EQ(back->discountKind, DiscountKind::General);
    EXPECT_EQ(back->generalValue, "5");

    // The preferences file: 23 records, then the general discount's four.
    QByteArray file;
    ASSERT_TRUE(ReadWholeFile(PreferencesFilePath(state, "Villa"), file));
    EXPECT_EQ(file, EncodePreferencesFile(nr, h->prefs, {{QString(), 5, 10}}, "5"));

    // Saving again changes nothing and makes no second row.
    ASSERT_EQ(SaveProjectHeader(state, *back, DialogsSink()), nr);
    EXPECT_EQ(Count("PROJ_GENERAL", "PG_NAME='Villa'"), 1);
    EXPECT_EQ(Count("Discounts", "PG_nr=?", {nr}), 1);
}

TEST_F(ProjectsFixture, HeaderSaveRefusalsWriteNothing) {
    state.CurrentProject = -1;
    state.ProjectDirName = "Villa";
    auto h = LoadProjectHeader(state, DialogsSink());
    ASSERT_TRUE(h);
    h->general.PG_REF = "Nobody";
    EXPECT_EQ(SaveProjectHeader(state, *h, DialogsSink()), -1);
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains("Nobody"));
    h->general.PG_REF = "Demo Client";
    h->prefs.PP_GEN = "19%";
    EXPECT_EQ(SaveProjectHeader(state, *h, DialogsSink()), -1);
    EXPECT_EQ(Count("PROJ_GENERAL", "PG_NAME='Villa'"), 0);
    EXPECT_EQ(state.CurrentProject, -1);
    h->prefs.PP_GEN = "19";

    // The wind pressure and the building height are number boxes (empty is
    // allowed): a text that is no number, or one outside the range, is refused
    // as every number box refuses it, naming the box and the range.
    struct Case {
        const char* pv;
        const char* height;
        const char* refused;  // the text the message names
        const char* caption;
        NumberRange range;
    } cases[] = {{"abc", "", "abc", "Pv (kN/cm2)", {0, 100, false}},
                 {"0.5", "12 m", "12 m", "Building height (m)", {0, 1000, false}},
                 {"1e400", "3", "1e400", "Pv (kN/cm2)", {0, 100, false}},
                 {"0.5", "-5", "-5", "Building height (m)", {0, 1000, false}},
                 {"-0.1", "5", "-0.1", "Pv (kN/cm2)", {0, 100, false}},
                 {"0.5", "5000", "5000", "Building height (m)", {0, 1000, false}}};
    for (const Case& c : cases) {
        dialogs.Clear();
        h->general.PG_Pv = c.pv;
        h->general.PG_L = c.height;
        EXPECT_EQ(SaveProjectHeader(state, *h, DialogsSink()), -1) << c.pv << " / " << c.height;
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_EQ(dialogs.Messages()[0], NumberBoxRefusal(c.caption, c.refused, c.range));
        EXPECT_TRUE(dialogs.Messages()[0].contains(QString("\"%1\"").arg(c.refused)));
    }
    EXPECT_EQ(Count("PROJ_GENERAL", "PG_NAME='Villa'"), 0);
    // The exchange rate multiplies every price shown in the second currency:
    // 0 or less is refused, named by its caption.
    h->general.PG_Pv = " 0.6 ";
    h->general.PG_L = "";
    for (const char* rate : {"-5", "0"}) {
        dialogs.Clear();
        h->prefs.PP_CRRV = rate;
        EXPECT_EQ(SaveProjectHeader(state, *h, DialogsSink()), -1) << rate;
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages()[0].contains(QString("\"%1\"").arg(rate)));
        EXPECT_TRUE(dialogs.Messages()[0].contains("1 EUR: ")) << qPrintable(dialogs.Messages()[0]);
    }
    EXPECT_EQ(Count("PROJ_GENERAL", "PG_NAME='Villa'"), 0);
    h->prefs.PP_CRRV = "4.97";
    h->general.PG_L = "";
    EXPECT_GT(SaveProjectHeader(state, *h, DialogsSink()), 0) << qPrintable(dialogs.Messages().join(" | "));
    ASSERT_TRUE(db().Exec("DELETE FROM PROJ_GENERAL WHERE PG_NAME = 'Villa'"));
    state.CurrentProject = -1;

    // A failing statement rolls the whole header back.
    h->prefs.PP_GEN = "19";
    ASSERT_TRUE(db().Exec("ALTER TABLE Discounts RENAME TO Discounts_gone"));
    h->discountKind = DiscountKind::General;
    EXPECT_EQ(SaveProjectHeader(state, *h, DialogsSink()), -1);
    EXPECT_EQ(Count("PROJ_GENERAL", "PG_NAME='Villa'"), 0) << "no project row without its preferences and discounts";
    EXPECT_EQ(state.CurrentProject, -1);
}

// A table or a column of the header that the database lacks (a file damaged
// or of another version) is told naming it, in the program's words and the
// user's language, never in the engine's English; nothing of the header is
// shown.
TEST_F(ProjectsFixture, AHeadersTableOrColumnTheDatabaseLacksIsToldByItsName) {
    const struct {
        int lang;
        const char* make;
        const char* told;
    } cases[] = {
        {1, "ALTER TABLE Discounts RENAME TO Discounts_gone",
         "The table Discounts could not be read: the database has no table Discounts."},
        {2, "ALTER TABLE Discounts RENAME TO Discounts_gone",
         "Tabelul Discounts nu a putut fi citit: baza de date nu are tabelul Discounts."},
        {1, "ALTER TABLE Discounts DROP COLUMN Type",
         "The table Discounts could not be read: the table Discounts has no column Type."},
        {2, "ALTER TABLE Discounts DROP COLUMN Type",
         "Tabelul Discounts nu a putut fi citit: tabelul Discounts nu are coloana Type."},
    };
    state.CurrentProject = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.make << ", language " << c.lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, c.lang, loadNotes));
        ASSERT_TRUE(db().Exec("SAVEPOINT older"));
        ASSERT_TRUE(db().Exec(c.make)) << qPrintable(db().LastError());
        CollectedMessages told;
        bool notRead = false;
        EXPECT_FALSE(LoadProjectHeader(state, told, &notRead).has_value());
        ASSERT_TRUE(db().Exec("ROLLBACK TO older"));
        ASSERT_TRUE(db().Exec("RELEASE older"));
        EXPECT_TRUE(notRead);
        EXPECT_EQ(told.Texts, QStringList{QString::fromUtf8(c.told)});
    }
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
}

// The cost percentages and amounts are number boxes from 0: a negative or an
// overflowing value is refused naming the box and nothing is stored; a value
// stored before the check never blocks a change of another box.
TEST_F(ProjectsFixture, HeaderCostsAreNumbersFromZero) {
    ApplyOpenedProject(state, *LoadProjectRow(db(), 1), LoadProjectPreferences(db(), 1));
    const auto stored = [&](const char* column) {
        const auto v = db().Scalar(QStringLiteral("SELECT %1 FROM PROJ_PREFERENCES WHERE PG_NR = 1").arg(column));
        return v ? v->toString() : QStringLiteral("<none>");
    };
    struct Case {
        QString ProjectPreferences::*member;
        const char* column;
        const char* caption;
        const char* typed;
        NumberRange range;
    } cases[] = {{&ProjectPreferences::PP_GEN, "PP_GEN", "TVA %", "-1", {0, 1000, false}},
                 {&ProjectPreferences::PP_PR, "PP_PR", "Profit", "1e308", {0, 1000, false}},
                 {&ProjectPreferences::PP_CUT_G, "PP_CUT_G", "glass", "-0.5", {0, 1000, false}},
                 {&ProjectPreferences::PP_CRRV, "PP_CRRV", "1 EUR =", "-5", {0.0001, 1000000, false}},
                 {&ProjectPreferences::PP_c_montaj, "PP_c_montaj", "Fitting", "1e308", {0, 1e9, false}}};
    for (const Case& c : cases) {
        auto h = LoadProjectHeader(state, DialogsSink());
        ASSERT_TRUE(h);
        const QString before = stored(c.column);
        dialogs.Clear();
        h->prefs.*c.member = c.typed;
        EXPECT_EQ(SaveProjectHeader(state, *h, DialogsSink()), -1) << c.column;
        ASSERT_EQ(dialogs.Messages().size(), 1) << c.column;
        EXPECT_EQ(dialogs.Messages()[0], NumberBoxRefusal(c.caption, c.typed, c.range));
        EXPECT_EQ(stored(c.column), before) << c.column;

        // Stored by an older program: kept, and the header takes other changes.
        ASSERT_TRUE(db().Exec(QStringLiteral("UPDATE PROJ_PREFERENCES SET %1 = ? WHERE PG_NR = 1").arg(c.column),
                              {QString::fromLatin1(c.typed).toDouble()}));
        auto again = LoadProjectHeader(state, DialogsSink());
        ASSERT_TRUE(again);
        again->general.PG_DESIGN = QStringLiteral("Changed with %1 stored").arg(c.column);
        dialogs.Clear();
        EXPECT_EQ(SaveProjectHeader(state, *again, DialogsSink()), 1) << qPrintable(dialogs.Messages().join(" | "));
        EXPECT_EQ(LoadProjectRow(db(), 1)->PG_DESIGN, again->general.PG_DESIGN);
        ASSERT_TRUE(db().Exec(QStringLiteral("UPDATE PROJ_PREFERENCES SET %1 = ? WHERE PG_NR = 1").arg(c.column),
                              {before.isEmpty() ? QVariant() : QVariant(before.toDouble())}));
    }
}

TEST_F(ProjectsFixture, DiscountTreeAndExplicitDiscountsSavedWithoutVisitingThePage) {
    const QList<MatTypeEntry> types{{"1", "Profiles"}, {"1.1", "Frame"}, {"1.2", "Beads"},
                                    {"2", "Accessories"}, {"2.1", "Fittings"}, {"2.1.1", "Hinges"},
                                    {"10", "Other"},     {"10.1", "Other sub"}};
    const auto tree = BuildDiscountTree(types, {{"2.1", 15, 2}});
    QStringList shape;
    for (const DiscountNode& n : tree)
        shape << n.code + "<" + (n.parent < 0 ? QString("-") : tree[n.parent].code);
    EXPECT_EQ(shape, QStringList({"1<-", "1.1<1", "1.2<1", "2<-", "2.1<2", "10<-", "10.1<10"}));
    EXPECT_EQ(tree[4].Text(), "2.1 Fittings (-15 %)");
    EXPECT_EQ(CountDotParts(""), 1);
    EXPECT_EQ(GeneralDiscountValue("007", 0), 7);
    EXPECT_EQ(GeneralDiscountValue("abc", 0), std::nullopt);
    EXPECT_EQ(GeneralDiscountValue("101", 1), 101) << "a fixed amount may pass 100";

    // Project 2 keeps its explicit discounts through a save of its header.
    state.CurrentProject = 2;
    auto h = LoadProjectHeader(state, DialogsSink());
    ASSERT_TRUE(h);
    EXPECT_EQ(h->discountKind, DiscountKind::Explicit);
    ASSERT_EQ(SaveProjectHeader(state, *h, DialogsSink()), 2) << qPrintable(dialogs.Messages().join(" | "));
    const QList<DiscountRow> rows = LoadDiscountRows(db(), 2);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].MatType, "1");
    EXPECT_EQ(rows[0].Discount, 10);
    EXPECT_EQ(rows[1].MatType, "2.1");
    EXPECT_EQ(rows[1].Discount, 15);
    EXPECT_EQ(LoadDiscountRows(db(), 1).size(), 0) << "no other project's discounts are written";
}

TEST_F(ProjectsFixture, DiscountTabOffersTheDemoMaterialTypesThatHaveItems) {
    // The demo project with explicit discounts: every material type its
    // discount tab offers covers items of the demo catalog that the client
    // offer prices (profiles, accessories, sheet metal, glass), by their
    // match codes; each of the four can be given a discount.
    state.CurrentProject = 2;
    const auto h = LoadProjectHeader(state, DialogsSink());
    ASSERT_TRUE(h);
    ASSERT_FALSE(h->tree.isEmpty());
    QMap<QString, int> shown;
    for (const DiscountNode& n : h->tree) {
        shown[n.code] = n.discount;
        const auto items = state.ADOConnection2.Scalar(
            "SELECT COUNT(*) FROM ITEMS JOIN Item_Groups ON ITEMS.ITEM_GROUP = Item_Groups.GroupNr "
            "WHERE Item_Groups.MatType IN (1, 2, 3, 4) AND (ITEM_MATCHCODE = ? OR ITEM_MATCHCODE LIKE ? || '.%')",
            {n.code, n.code});
        ASSERT_TRUE(items.has_value()) << qPrintable(state.ADOConnection2.LastError());
        EXPECT_GT(items->toInt(), 0) << n.code.toStdString() << " has no item";
    }
    for (const char* type : {"1", "2", "3", "4"}) EXPECT_TRUE(shown.contains(type)) << type;
    EXPECT_EQ(shown.value("1"), 10);
    EXPECT_EQ(shown.value("2.1"), 15);
    EXPECT_EQ(shown.value("1.1", -1), 0);
}

TEST_F(ProjectsFixture, PreferencesFileRecords) {
    ProjectPreferences p;
    p.PP_CORNER = 4;
    p.PP_COST_EXEC = 1;
    const QByteArray f = EncodePreferencesFile(7, p, {{QString(), 5, 10}}, "5");
    // Record 1 is "7" with a count of 1.
    EXPECT_EQ(f.left(5), QByteArray("\x01\x00\x00\x00" "7", 5));
    // The last record is the general discount's type "10".
    EXPECT_EQ(f.right(6), QByteArray("\x02\x00\x00\x00" "10", 6));
}

TEST_F(ProjectsFixture, CopyCarriesEverythingAndRemapsNestedPositions) {
    // Source: project 2 with a holder, its nested child, a special position and added materials.
    const int32_t holder = SavePosition(2, "Office", "W1");
    const int32_t child = SavePosition(2, "Office", "D", holder, "W1");
    const int32_t special = SavePosition(2, "Office", "S1");
    ASSERT_TRUE(db().Exec("UPDATE POSITIONS SET POS_TYPE=3 WHERE POS_NR=?", {special}));
    ASSERT_TRUE(db().Exec("INSERT INTO mat_add (pos_nr, item, quantity, text) VALUES (?, 'K50-901', '2', 'it''s'),"
                          " (?, 'K50-902', '1', ''), (?, 'K50-903', '1', '')",
                          {holder, child, special}));
    state.ProjectDirName = "Demo";
    CollectedMessages error;
    const int32_t nr = CopyProject(state, "Office", "Office copy", error);
    ASSERT_GT(nr, 2) << qPrintable(error.Texts.join('\n'));
    EXPECT_TRUE(error.Texts.isEmpty());
    EXPECT_EQ(state.ProjectDirName, "Demo") << "the open project's folder name is put back";

    EXPECT_EQ(Count("PROJ_GENERAL", "PG_NAME='Office copy' AND PG_DESIGN='Office building, curtain wall'"), 1);
    EXPECT_EQ(Count("PROJ_PREFERENCES", "PG_NR=? AND PP_SURF='RAL7016'", {nr}), 1);
    EXPECT_EQ(Count("Discounts", "PG_nr=?", {nr}), 0) << "discounts belong to the header, not the copy";
    EXPECT_EQ(Count("Proj_Items", "PG_nr=?", {nr}), 1);
    EXPECT_EQ(Count("Proj_Sets", "PG_nr=?", {nr}), 1);
    EXPECT_EQ(Count("POSITIONS", "PG_NR=?", {nr}), 2) << "the special position is not copied";

    const auto newHolder = db().Scalar("SELECT POS_NR FROM POSITIONS WHERE PG_NR=? AND POS_NAME='W1'", {nr});
    const auto childParent = db().Scalar("SELECT Parent FROM POSITIONS WHERE PG_NR=? AND POS_NAME='D'", {nr});
    ASSERT_TRUE(newHolder && childParent);
    EXPECT_EQ(childParent->toInt(), newHolder->toInt()) << "the child points at the copied holder";
    EXPECT_NE(newHolder->toInt(), holder);
    EXPECT_EQ(Count("mat_add", "pos_nr=? AND item='K50-901' AND text='it''s'", {newHolder->toInt()}), 1);
    EXPECT_EQ(Count("mat_add", "item='K50-903'"), 1) << "no added materials of the special position";

    const QString dir = state.ProjectsFolder + "/Office copy/";
    EXPECT_TRUE(QFile::exists(dir + "W1.prj"));
    EXPECT_TRUE(QFile::exists(dir + "W1_D.prj"));
    EXPECT_FALSE(QFile::exists(dir + "S1.prj"));
    // The source project is untouched.
    EXPECT_EQ(Count("POSITIONS", "PG_NR=2"), 3);
}

// A position whose nested positions cannot be read whole is told as a read
// that failed and not copied: never copied without some of them.
TEST_F(ProjectsFixture, APositionWhoseNestedPositionsCannotBeReadWholeIsNotCopied) {
    const int32_t holder = SavePosition(2, "Office", "W1");
    SavePosition(2, "Office", "A", holder, "W1");
    SavePosition(2, "Office", "B", holder, "W1");
    state.CurrentProject = 1;
    state.ProjectDirName = "Demo";
    const qlonglong before = Count("POSITIONS", "1=1");
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        PositionCopyResult r;
        {
            test::ReadFailingPartWay failing(db(), "POSITIONS",
                                             test::AfterTheFirstRowWhere("POSITIONS", QString("Parent = %1").arg(holder)));
            ASSERT_TRUE(failing.Ok()) << qPrintable(db().LastError());
            r = CopyPositions(state, "Office", {{"W1", "W1 copy"}}, {});
        }
        EXPECT_EQ(r.Copied, 0);
        EXPECT_TRUE(r.MissingSources.isEmpty()) << qPrintable(r.MissingSources.join('|'));
        ASSERT_EQ(r.Failures.size(), 1) << qPrintable(r.Failures.join('|'));
        EXPECT_TRUE(r.Failures[0].contains(AsCause(TableNotRead("POSITIONS", test::ReadFailingPartWay::Reason()))))
            << qPrintable(r.Failures[0]);
        EXPECT_EQ(Count("POSITIONS", "1=1"), before);
        EXPECT_FALSE(QFile::exists(state.ProjectsFolder + "/Demo/W1 copy.prj"));
    });
}

// The top-level positions of the source or of the open project that cannot
// be read whole are told as a read that failed: never as a source missing,
// nor as a name free to take; nothing is copied.
TEST_F(ProjectsFixture, TopLevelPositionsThatCannotBeReadWholeAreToldAsNotRead) {
    SavePosition(2, "Office", "A");
    SavePosition(2, "Office", "W1");
    SavePosition(1, "Demo", "B");
    SavePosition(1, "Demo", "W1 copy");
    state.CurrentProject = 1;
    state.ProjectDirName = "Demo";
    const qlonglong before = Count("POSITIONS", "1=1");
    const struct {
        const char* what;
        int32_t project;  // whose top-level positions fail after their first
    } cases[] = {{"the source's", 2}, {"the open project's", 1}};
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            PositionCopyResult r;
            {
                test::ReadFailingPartWay failing(
                    db(), "POSITIONS",
                    test::AfterTheFirstRowWhere("POSITIONS", QString("PG_NR = %1 AND Parent = -1").arg(c.project)));
                ASSERT_TRUE(failing.Ok()) << qPrintable(db().LastError());
                r = CopyPositions(state, "Office", {{"W1", "W1 copy"}}, {});
            }
            EXPECT_EQ(r.Copied, 0);
            EXPECT_TRUE(r.MissingSources.isEmpty()) << qPrintable(r.MissingSources.join('|'));
            EXPECT_TRUE(r.SkippedTargets.isEmpty()) << qPrintable(r.SkippedTargets.join('|'));
            // Each row runs to its end: EXPECT, never ASSERT, in the loop.
            EXPECT_EQ(r.Failures.size(), 1) << qPrintable(r.Failures.join('|'));
            EXPECT_TRUE(r.Failures.size() == 1 &&
                        r.Failures[0].contains(AsCause(TableNotRead("POSITIONS", test::ReadFailingPartWay::Reason()))))
                << qPrintable(r.Failures.join('|'));
            EXPECT_EQ(Count("POSITIONS", "1=1"), before);
        }
    });
}

// The projects read in part or not at all (the file held by another
// connection, or PROJ_GENERAL failing after its first row) are told as a read
// that failed, in the user's language: never taken as "no such project" nor
// as a name free to take, and nothing is copied.
TEST_F(ProjectsFixture, ProjectsThatCannotBeReadAreToldNeverAsNoSuchProject) {
    SavePosition(2, "Office", "W1");
    state.CurrentProject = 1;
    state.ProjectDirName = "Demo";
    const qlonglong projects = Count("PROJ_GENERAL", "1=1"), positions = Count("POSITIONS", "1=1");
    ASSERT_GE(projects, 2);
    Database holder(QStringLiteral("refusing holder"));
    ASSERT_TRUE(holder.Open(db().Path())) << qPrintable(holder.LastError());
    const QString secondRow = test::AfterTheFirstRowWhere("PROJ_GENERAL", "1");
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        for (const bool partWay : {false, true}) {
            SCOPED_TRACE(testing::Message() << (partWay ? "part-way" : "held") << ", language " << lang);
            ProjectNameCheck name = ProjectNameCheck::Ok;
            CollectedMessages told;
            int32_t copied = 0;
            PositionCopyResult r;
            const QString reason = test::RunRefused(db(), holder, partWay, "PROJ_GENERAL", secondRow, [&] {
                name = CheckNewProjectName(db(), "Villa");
                copied = CopyProject(state, "Office", "Villa", told);
                r = CopyPositions(state, "Office", {{"W1", "W1 copy"}}, {});
            });
            EXPECT_EQ(name, ProjectNameCheck::NotRead);
            EXPECT_EQ(copied, -1);
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, "PROJ_GENERAL", reason);
            EXPECT_TRUE(r.SourceProjectFound);
            // Each row runs to its end: EXPECT, never ASSERT, in the loop.
            EXPECT_EQ(r.Failures.size(), 1) << qPrintable(r.Failures.join('|'));
            EXPECT_TRUE(r.Failures.size() == 1 && r.Failures[0].startsWith(TableNotRead("PROJ_GENERAL", QString())) &&
                        r.Failures[0].contains(reason))
                << qPrintable(r.Failures.join('|'));
            EXPECT_EQ(Count("PROJ_GENERAL", "1=1"), projects);
            EXPECT_EQ(Count("POSITIONS", "1=1"), positions);
        }
    });
}

// A project is found by its name in any letters and without end blanks;
// where older data holds several such names, the very name typed comes first,
// then the same letters in another case with the blanks as typed, then the
// name without its end blanks; of equally close ones the lowest number.
TEST_F(ProjectsFixture, AProjectIsFoundByItsNameInAnyLettersTheVeryNameFirst) {
    ASSERT_TRUE(db().Exec("INSERT INTO PROJ_GENERAL (PG_NAME) VALUES ('DEMO')"));
    const int32_t upper = int32_t(db().Scalar("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NAME = 'DEMO'")->toInt());
    ASSERT_TRUE(db().Exec("INSERT INTO PROJ_GENERAL (PG_NAME) VALUES (' Old Villa ')"));
    const int32_t villa = int32_t(db().Scalar("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NAME = ' Old Villa '")->toInt());
    struct Case {
        const char* typed;
        int32_t nr;
        const char* stored;
    };
    const auto check = [&](std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string("'") + c.typed + "'");
            const std::optional<StoredProject> found = FindStoredProject(db(), c.typed);
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(found->Nr, c.nr);
            EXPECT_EQ(found->Name.toStdString(), c.stored);
            EXPECT_EQ(StoredProjectName(db(), c.typed), std::optional<QString>(c.stored));
        }
    };
    check({
        {"Demo", 1, "Demo"},       {"DEMO", upper, "DEMO"},        {"demo", 1, "Demo"},
        {" DEMO ", upper, "DEMO"}, {"Demo\t", 1, "Demo"},          {"dEMO", 1, "Demo"},
        {"office", 2, "Office"},   {"OLD VILLA", villa, " Old Villa "}, {"Nowhere", -1, ""},
    });
    // " Demo" beside "Demo" and "DEMO", both of lower numbers.
    ASSERT_TRUE(db().Exec("INSERT INTO PROJ_GENERAL (PG_NAME) VALUES (' Demo')"));
    const int32_t blank = int32_t(db().Scalar("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NAME = ' Demo'")->toInt());
    check({{" Demo", blank, " Demo"}, {"Demo", 1, "Demo"}, {"Demo ", 1, "Demo"}, {"DEMO", upper, "DEMO"},
           {"demo", 1, "Demo"}, {"Old Villa", villa, " Old Villa "}});
    // Without "Demo": " Demo" beside "DEMO" of the lower number; the same
    // letters in another case with the blanks as typed come first.
    ASSERT_TRUE(db().Exec("UPDATE PROJ_GENERAL SET PG_NAME = 'Demo 1' WHERE PG_NR = 1"));
    check({{" Demo", blank, " Demo"}, {"Demo", upper, "DEMO"}, {"DEMO", upper, "DEMO"}, {" DEMO", blank, " Demo"},
           {"demo", upper, "DEMO"}, {"demo ", upper, "DEMO"}, {" dEMO ", upper, "DEMO"}});
}

// File > New's copy of a project typed in other letters or with end blanks
// copies that project, its positions read from the folder of its stored name.
TEST_F(ProjectsFixture, CopyOfAProjectTypedInOtherLettersReadsItsStoredFolder) {
    const int32_t holder = SavePosition(2, "Office", "W1");
    SavePosition(2, "Office", "D", holder, "W1");
    // The row says otherwise than the file now: a copy that holds the file's
    // pieces was read from it.
    ASSERT_TRUE(db().Exec("UPDATE POSITIONS SET POS_PIECES = 9 WHERE POS_NR = ?", {holder}));
    state.ProjectDirName = "Demo";
    int copies = 0;
    for (const char* typed : {"office", " OFFICE "}) {
        SCOPED_TRACE(typed);
        const QString newName = QStringLiteral("Copy %1").arg(++copies);
        CollectedMessages error;
        const int32_t nr = CopyProject(state, typed, newName, error);
        ASSERT_GT(nr, 2) << qPrintable(error.Texts.join('\n'));
        EXPECT_EQ(Count("PROJ_GENERAL", "PG_NR = ? AND PG_DESIGN = 'Office building, curtain wall'", {nr}), 1);
        EXPECT_EQ(Count("POSITIONS", "PG_NR = ?", {nr}), 2);
        EXPECT_EQ(Count("POSITIONS", "PG_NR = ? AND POS_NAME = 'W1' AND POS_PIECES = 1", {nr}), 1);
        const QString dir = state.ProjectsFolder + "/" + newName + "/";
        EXPECT_TRUE(QFile::exists(dir + "W1.prj"));
        EXPECT_TRUE(QFile::exists(dir + "W1_D.prj"));
    }
}

TEST_F(ProjectsFixture, CopyThatFailsHalfWayLeavesNothing) {
    SavePosition(2, "Office", "W1");
    SavePosition(2, "Office", "W2");
    // mat_add can no longer be written: the copy fails after its first position.
    ASSERT_TRUE(db().Exec("ALTER TABLE mat_add RENAME TO mat_add_x"));
    ASSERT_TRUE(db().Exec("CREATE TABLE mat_add (pos_nr INTEGER)"));
    const qlonglong positionsBefore = Count("POSITIONS", "1=1");
    state.ProjectDirName = "Demo";
    state.CurrentProject = 1;
    CollectedMessages error;
    EXPECT_EQ(CopyProject(state, "Office", "Broken", error), -1);
    EXPECT_EQ(error.Texts.size(), 1);
    EXPECT_EQ(Count("PROJ_GENERAL", "PG_NAME='Broken'"), 0);
    EXPECT_EQ(Count("POSITIONS", "1=1"), positionsBefore);
    EXPECT_EQ(Count("WD_Lines", "POS_NR NOT IN (SELECT POS_NR FROM POSITIONS)"), 0);
    EXPECT_FALSE(QDir(state.ProjectsFolder + "/Broken").exists());
    EXPECT_EQ(state.CurrentProject, 1);
    EXPECT_EQ(state.ProjectDirName, "Demo");

    error.Texts.clear();
    EXPECT_EQ(CopyProject(state, "Nowhere", "X", error), -1);
    EXPECT_EQ(error.Texts, QStringList{GetMessage(62)});
}

namespace {

// The tables that keep rows of a position: every table with a POS_NR column.
QStringList PositionTables(Database& db) {
    QStringList out;
    QSqlQuery q = db.Query("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (q.next()) {
        const QString t = q.value(0).toString();
        if (db.Columns(t).contains("POS_NR", Qt::CaseInsensitive)) out << t;
    }
    return out;
}

// Rows of each such table that belong to the positions `numbers`.
QMap<QString, qlonglong> RowsOfPositions(Database& db, const QList<int32_t>& numbers) {
    QStringList list;
    for (int32_t n : numbers) list << QString::number(n);
    QMap<QString, qlonglong> out;
    for (const QString& t : PositionTables(db))
        out[t] = db.Scalar(QString("SELECT COUNT(*) FROM %1 WHERE POS_NR IN (%2)").arg(t, list.join(',')))
                     .value_or(-1)
                     .toLongLong();
    return out;
}

QList<int32_t> PositionsOf(Database& db, int32_t pgNr) {
    QList<int32_t> out;
    QSqlQuery q = db.Query("SELECT POS_NR FROM POSITIONS WHERE PG_NR = ?", {pgNr});
    while (q.next()) out << q.value(0).toInt();
    return out;
}

}  // namespace

// Deleting the demo project deletes its positions' rows in every table of a
// position (its nested position's too); another project with the same
// positions, and the library, keep theirs.
TEST_F(ProjectsFixture, DeletedProjectLeavesNoRowOfItsPositions) {
    ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    CollectedMessages told;
    const int32_t copy = CopyProject(state, "Demo", "Demo copy", told);
    ASSERT_GT(copy, 2) << qPrintable(told.Texts.join('\n'));

    const QList<int32_t> demo = PositionsOf(db(), 1);
    ASSERT_EQ(Count("POSITIONS", "PG_NR = 1 AND Parent <> -1"), 1) << "the demo holds a nested position";
    const QMap<QString, qlonglong> before = RowsOfPositions(db(), demo);
    ASSERT_GE(before.size(), 13) << qPrintable(before.keys().join(' '));
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_GT(it.value(), 0) << "the demo has rows in " << qPrintable(it.key());
    const QMap<QString, qlonglong> copyBefore = RowsOfPositions(db(), PositionsOf(db(), copy));
    const QMap<QString, qlonglong> libraryBefore = RowsOfPositions(db(), PositionsOf(db(), 0));
    EXPECT_EQ(copyBefore, before) << "the copy has a row for each of the demo's";

    ASSERT_TRUE(DeleteProject(db(), 1, told)) << qPrintable(told.Texts.join('\n'));
    EXPECT_TRUE(told.Texts.isEmpty());
    const QMap<QString, qlonglong> after = RowsOfPositions(db(), demo);
    for (auto it = after.cbegin(); it != after.cend(); ++it) EXPECT_EQ(it.value(), 0) << qPrintable(it.key());
    EXPECT_EQ(Count("PROJ_GENERAL", "PG_NR = 1"), 0);
    EXPECT_EQ(RowsOfPositions(db(), PositionsOf(db(), copy)), copyBefore);
    EXPECT_EQ(RowsOfPositions(db(), PositionsOf(db(), 0)), libraryBefore);
    EXPECT_EQ(Count("PROJ_GENERAL", "PG_NR IN (0, 2, ?)", {copy}), 3);
}

// The positions' rows and the project's rows go in one transaction: when the
// project's rows cannot be deleted, the positions keep theirs.
TEST_F(ProjectsFixture, ProjectDeleteThatFailsKeepsItsPositionsRows) {
    ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    const QList<int32_t> demo = PositionsOf(db(), 1);
    const QMap<QString, qlonglong> before = RowsOfPositions(db(), demo);
    ASSERT_TRUE(db().Exec("CREATE TRIGGER keep BEFORE DELETE ON PROJ_PREFERENCES BEGIN "
                          "SELECT RAISE(ABORT, 'kept'); END"));
    CollectedMessages told;
    EXPECT_FALSE(DeleteProject(db(), 1, told));
    ASSERT_EQ(told.Texts.size(), 1);
    EXPECT_TRUE(told.Texts[0].contains("kept")) << qPrintable(told.Texts[0]);
    EXPECT_EQ(RowsOfPositions(db(), demo), before);
    EXPECT_EQ(Count("PROJ_GENERAL", "PG_NR = 1"), 1);
    EXPECT_FALSE(db().InTransaction());

    // The library cannot be deleted: nothing is touched.
    told.Texts.clear();
    const QMap<QString, qlonglong> library = RowsOfPositions(db(), PositionsOf(db(), 0));
    EXPECT_FALSE(DeleteProject(db(), 0, told));
    EXPECT_EQ(told.Texts.size(), 1);
    EXPECT_EQ(RowsOfPositions(db(), PositionsOf(db(), 0)), library);
}

// A project delete the database refuses, at a position's rows, at the
// project's rows or at all: one message, in the user's language, naming the
// project not deleted, then the database's reason; every row stays.
TEST_F(ProjectsFixture, AProjectDeleteTheDatabaseRefusesNamesTheProjectInTheUsersLanguage) {
    ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    const struct Case {
        int32_t lang;
        const char* refusal;
        const char* undo;
        const char* head;
        const char* reason;
    } cases[] = {
        {1, "CREATE TRIGGER keep BEFORE DELETE ON WD_Lines BEGIN SELECT RAISE(ABORT, 'lines kept'); END",
         "DROP TRIGGER keep", "The project \"Demo\" was not deleted: ", "lines kept"},
        {2, "CREATE TRIGGER keep BEFORE DELETE ON WD_Lines BEGIN SELECT RAISE(ABORT, 'lines kept'); END",
         "DROP TRIGGER keep", "Proiectul \"Demo\" nu a fost sters: ", "lines kept"},
        {1, "CREATE TRIGGER keep BEFORE DELETE ON PROJ_PREFERENCES BEGIN SELECT RAISE(ABORT, 'kept'); END",
         "DROP TRIGGER keep", "The project \"Demo\" was not deleted: ", "kept"},
        {2, "CREATE TRIGGER keep BEFORE DELETE ON PROJ_PREFERENCES BEGIN SELECT RAISE(ABORT, 'kept'); END",
         "DROP TRIGGER keep", "Proiectul \"Demo\" nu a fost sters: ", "kept"},
        {1, "PRAGMA query_only = ON", "PRAGMA query_only = OFF", "The project \"Demo\" was not deleted: ", test::kNotWritable},
        {2, "PRAGMA query_only = ON", "PRAGMA query_only = OFF", "Proiectul \"Demo\" nu a fost sters: ", test::kNotWritable},
    };
    const QList<int32_t> demo = PositionsOf(db(), 1);
    const QMap<QString, qlonglong> before = RowsOfPositions(db(), demo);
    const int32_t langBefore = state.LangId;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.refusal << " in language " << c.lang);
        state.LangId = c.lang;
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(notes));
        ASSERT_TRUE(db().Exec(c.refusal));
        CollectedMessages told;
        EXPECT_FALSE(DeleteProject(db(), 1, told));
        ASSERT_TRUE(db().Exec(c.undo));
        ASSERT_EQ(told.Texts.size(), 1) << qPrintable(told.Texts.join("\n---\n"));
        EXPECT_TRUE(told.Texts[0].startsWith(QString::fromUtf8(c.head))) << qPrintable(told.Texts[0]);
        EXPECT_TRUE(test::TellsReason(told.Texts[0], c.reason)) << qPrintable(told.Texts[0]);
        EXPECT_EQ(RowsOfPositions(db(), demo), before);
        EXPECT_EQ(Count("PROJ_GENERAL", "PG_NR = 1"), 1);
        EXPECT_FALSE(db().InTransaction());
    }
    state.LangId = langBefore;
    CollectedMessages notes;
    LoadMessages(notes);
}

TEST_F(ProjectsFixture, HeaderDefaultsRoundTrip) {
    const QList<HeaderDefault> rows{{"Edit1", "Offer"}, {"tipd", "1"}, {"Edit21", "5"}, {"Edit23", "O'RON"}};
    CollectedMessages told;
    ASSERT_TRUE(SaveHeaderDefaults(state.ADOConnection2, rows, told)) << qPrintable(told.Texts.join('|'));
    EXPECT_EQ(LoadHeaderDefaults(state.ADOConnection2), rows);
}

// A predefined structure's picture is a 330 x 330 drawing of the position with
// its dimension labels, as the browser shows it.
TEST_F(ProjectsFixture, PredefinedStructurePictureIsTheLabelledDrawing) {
    auto p = std::make_unique<WDPosition>();
    p->POS_NAME = "S9";
    p->POS_SERIES = "K50";
    p->POS_NR = 9;
    p->PG_NR = 0;
    p->Width = 1200;
    p->Height = 1400;
    test::MakeGrid(*p, 2, 2, "K50-101");
    CollectedMessages messages;
    ASSERT_TRUE(WritePreDefPicture(*p, state.AppDir, messages));
    EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('|'));
    const QImage written(folder.File("predef/K50_9.jpg"));
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(written.size(), QSize(330, 330));

    // The file (a JPEG, so only nearly equal) is the drawing with labels, not the one without.
    const auto drawn = [&](bool labels) {
        QImage image(330, 330, QImage::Format_RGB32);
        Canvas canvas(image);
        DrawPosition(*p, canvas, 0, labels, false, ProgramDrawingInputs(*p));
        return image;
    };
    const auto distance = [&](const QImage& other) {
        qint64 sum = 0;
        for (int y = 0; y < 330; ++y)
            for (int x = 0; x < 330; ++x) {
                const QRgb a = written.pixel(x, y), b = other.pixel(x, y);
                sum += std::abs(qGray(a) - qGray(b));
            }
        return sum;
    };
    const QImage withLabels = drawn(true), withoutLabels = drawn(false);
    ASSERT_NE(withLabels, withoutLabels);
    EXPECT_LT(distance(withLabels) * 2, distance(withoutLabels));
}
