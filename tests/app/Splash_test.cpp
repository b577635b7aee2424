// The splash and the language choice.
#include <QAction>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/Main.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "designer/Windowdoor2.h"
#include "dialogs/pickers/Selectprofile.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "reports/output/R_ListOfParts.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Changes one environment variable for the length of a scope and puts the earlier state back when
// the scope ends, so a test that returns early on a failed ASSERT leaves nothing behind for the
// next one.
struct EnvGuard {
    QByteArray name, old;
    bool had;
    // The old value and whether there was one are read in the initialisers, before the body
    // changes the variable. A null `v` removes the variable; an empty but non-null one would set
    // it to an empty text.
    EnvGuard(const char* n, const QByteArray& v) : name(n), old(qgetenv(n)), had(qEnvironmentVariableIsSet(n)) {
        if (v.isNull())
            qunsetenv(n);
        else
            qputenv(n, v);
    }
    // `had` decides here, not `old`: a variable that was set to an empty text is set again, one
    // that was not there is removed.
    ~EnvGuard() {
        if (had)
            qputenv(name.constData(), old);
        else
            qunsetenv(name.constData());
    }
};

// Members are destroyed in reverse order, so `scope` goes before the `dialogs` it refers to.
struct SplashFixture : ::testing::Test {
    test::ProgramFolder dir;
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    AppState state;
    AppState* prev = nullptr;
    // StartupAborted is a global that outlives each test, so it is cleared both before and after.
    // The settings database is opened before `state` becomes the program's current state.
    void SetUp() override {
        StartupAborted = false;
        dir.MakeSettingsDb();
        ASSERT_TRUE(state.ADOConnection2.Open(dir.File("db2.mdb")));
        prev = SetApp(&state);
    }
    void TearDown() override {
        SetApp(prev);
        StartupAborted = false;
    }
};

}  // namespace

// The IDs are out of order on purpose: ID 2 stands at index 1, while index 2 holds ID 3. An ID
// that is not found gives index 0, except with an empty list, where there is no row to select and
// the result is -1.
TEST(LanguageChoice, StoredLanguageIsPreselectedByItsId) {
    const std::vector<LanguageEntry> langs{{7, "English"}, {2, "Romana"}, {3, "Deutsch"}};
    EXPECT_EQ(PreselectLanguage(langs, 2), 1) << "by ID, not by position";
    EXPECT_EQ(PreselectLanguage(langs, 3), 2);
    EXPECT_EQ(PreselectLanguage(langs, 7), 0);
    EXPECT_EQ(PreselectLanguage(langs, 0), 0) << "no configuration: the first row";
    EXPECT_EQ(PreselectLanguage(langs, 9), 0) << "a language no longer in the table: the first row";
    EXPECT_EQ(PreselectLanguage({}, 2), -1);
}

// The limit is inclusive: 3 characters of drive, 28 of folder and 8 of "\db1.mdb" make 39 and stay
// as they are. One more, and everything between the root and the file name becomes "...".
TEST(LanguageChoice, DatabasePathsAreShortenedPast39Characters) {
    const QString p39 = "C:\\" + QString(28, 'a') + "\\db1.mdb";
    ASSERT_EQ(p39.size(), 39);
    EXPECT_EQ(ShortDatabasePath(p39), p39);
    const QString p40 = "C:\\" + QString(29, 'a') + "\\db1.mdb";
    EXPECT_EQ(ShortDatabasePath(p40), "C:\\...\\db1.mdb");
    EXPECT_EQ(ShortDatabasePath("/home/someone/workshop/databases/kesto/db2.mdb"), "/.../db2.mdb");
}

// A text that is not a number counts the same as no variable at all: no language is named.
TEST(LanguageChoice, EnvironmentNamesALanguage) {
    {
        EnvGuard g("KESTO_LANG", "2");
        EXPECT_EQ(LanguageFromEnvironment(), std::optional<int32_t>(2));
    }
    {
        EnvGuard g("KESTO_LANG", "two");
        EXPECT_FALSE(LanguageFromEnvironment());
    }
    {
        EnvGuard g("KESTO_LANG", QByteArray());
        EXPECT_FALSE(LanguageFromEnvironment());
    }
}

TEST(SplashShape, NonBlackRunsMakeTheRegion) {
    QImage img(10, 4, QImage::Format_RGB32);
    img.fill(qRgb(200, 10, 10));
    img.setPixel(0, 0, qRgb(0, 0, 0));  // a cut corner
    img.setPixel(9, 3, qRgb(0, 0, 0));
    // This run of black reaches the last column, so row 1 adds only x 0 to 4 and nothing may be
    // left open at the row's end.
    for (int x = 5; x < 10; ++x) img.setPixel(x, 1, qRgb(0, 0, 0));  // black to the row's end
    // The hole splits row 2 into two runs, x 0 to 1 and x 3 to 9.
    img.setPixel(2, 2, qRgb(0, 0, 0));                               // a hole
    img.setPixel(4, 2, qRgb(0, 0, 1));                               // nearly black is not black
    const QRegion r = SplashRegion(img);
    EXPECT_FALSE(r.contains(QPoint(0, 0)));
    EXPECT_TRUE(r.contains(QPoint(1, 0)));
    EXPECT_FALSE(r.contains(QPoint(9, 3)));
    EXPECT_TRUE(r.contains(QPoint(4, 1)));
    EXPECT_FALSE(r.contains(QPoint(5, 1)));
    EXPECT_FALSE(r.contains(QPoint(2, 2)));
    EXPECT_TRUE(r.contains(QPoint(4, 2)));
    // The cut corners don't shrink the bounds: row 0 still reaches x 9 and row 3 still starts at x
    // 0.
    EXPECT_EQ(r.boundingRect(), QRect(0, 0, 10, 4));

    QImage plain(6, 3, QImage::Format_RGB32);
    plain.fill(qRgb(1, 2, 3));
    EXPECT_EQ(SplashRegion(plain), QRegion(0, 0, 6, 3)) << "no black: a rectangle of the picture's size";
}

TEST_F(SplashFixture, ShippedPictureShapesTheWindow) {
    const QString shipped = QStringLiteral(KESTO_SOURCE_DIR "/data/SplashImg.bmp");
    ASSERT_TRUE(QFile::copy(shipped, dir.File("SplashImg.bmp")));
    TF_Splash s(dir.Path());
    EXPECT_TRUE(s.Shaped());
    EXPECT_EQ(s.size(), QImage(shipped).size());
    EXPECT_FALSE(s.mask().contains(QPoint(0, 0))) << "rounded corners are cut";
    EXPECT_TRUE(s.mask().contains(QPoint(s.width() / 2, s.height() / 2)));
    // The window is never shown here, so isVisibleTo asks whether the bar would appear if it were;
    // isVisible would be false in either case.
    EXPECT_FALSE(s.pbs->isVisibleTo(&s));
    EXPECT_EQ(s.pbs->minimum(), 0);
    EXPECT_EQ(s.pbs->maximum(), 6);
    EXPECT_TRUE(dialogs.Log().empty());
}

// While the language is chosen Tab goes through the language list, OK and
// Exit only: the white panel of the picture shows no focus and is no stop.
TEST_F(SplashFixture, TabStopsAreTheLanguageListAndTheButtons) {
    ASSERT_TRUE(QFile::copy(QStringLiteral(KESTO_SOURCE_DIR "/data/SplashImg.bmp"), dir.File("SplashImg.bmp")));
    TF_Splash s(dir.Path());
    s.FillLanguages({{1, "English"}, {2, "Romana"}}, 0);
    // Sets by hand what is visible during the choice, without running ChooseLanguage.
    s.Label1->hide();
    s.ComboBox1->show();
    s.MyButton1->show();
    s.show();
    QStringList stops;
    int guard = 0;
    // The focus chain is a ring, so the walk ends on coming back to the window; `guard` ends it if
    // that never happens. The policy is a set of bits: StrongFocus contains TabFocus and counts,
    // ClickFocus alone does not.
    for (QWidget* w = s.nextInFocusChain(); w && w != &s && ++guard < 1000; w = w->nextInFocusChain())
        if (w->isVisibleTo(&s) && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            stops << w->objectName();
    // Sorted because the test fixes which widgets are stops, not their order.
    stops.sort();
    EXPECT_EQ(stops, QStringList({"Button1", "ComboBox1", "MyButton1"}));
    s.Button1Click();  // decided: the window may close
}

// Without the picture the window takes a fixed size and no mask, and the user is told once.
TEST_F(SplashFixture, MissingPictureKeepsTheDesignedRectangle) {
    TF_Splash s(dir.Path());
    EXPECT_FALSE(s.Shaped());
    EXPECT_EQ(s.size(), QSize(296, 413));
    EXPECT_EQ(dialogs.Messages().size(), 1);
}

// The table already holds IDs 1 and 2; ten more make twelve. The first ten are kept, so the last
// is L10, and `truncated` tells that L11 and L12 were left out.
TEST_F(SplashFixture, ReadsAtMostTenLanguages) {
    for (int i = 3; i <= 12; ++i)
        ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Languages (ID, Language) VALUES (?, ?)",
                                              {i, QStringLiteral("L%1").arg(i)}));
    const LanguageList l = ReadLanguages(state.ADOConnection2);
    ASSERT_EQ(l.entries.size(), 10u);
    EXPECT_TRUE(l.truncated);
    EXPECT_EQ(l.entries[0].id, 1);
    EXPECT_EQ(l.entries[1].name, "Romana");
    EXPECT_EQ(l.entries[9].name, "L10");
}

TEST_F(SplashFixture, OkTakesTheSelectedLanguageAndExitAborts) {
    TF_Splash s(dir.Path());
    s.FillLanguages({{1, "English"}, {2, "Romana"}}, -1);
    s.MyButton1Click();
    EXPECT_FALSE(s.Decided()) << "nothing selected: OK does nothing";
    s.ComboBox1->setCurrentIndex(1);
    s.MyButton1Click();
    EXPECT_TRUE(s.Decided());
    EXPECT_EQ(s.SelectedLangId, 2);
    EXPECT_EQ(state.LanguageName, "Romana");
    EXPECT_FALSE(StartupAborted);

    // A second window, since the first is already decided; StartupAborted was still false up to
    // here.
    TF_Splash e(dir.Path());
    e.FillLanguages({{1, "English"}}, 0);
    e.Button1Click();
    EXPECT_TRUE(e.Decided());
    EXPECT_TRUE(StartupAborted);
}

TEST_F(SplashFixture, ChooseLanguageFromTheEnvironmentTranslatesTheStartupForms) {
    EnvGuard g("KESTO_LANG", "2");
    // The configuration says 1 and the environment 2, so the result shows that the environment
    // wins.
    state.LoadedConfig.LangId = 1;
    // The forms must exist before the language is chosen, as the choice puts its texts on them.
    CreateStartupForms(state);
    TF_Splash s(dir.Path());

    EXPECT_EQ(ChooseLanguage(&s), 2);
    EXPECT_FALSE(StartupAborted);
    EXPECT_EQ(state.LangId, 2);
    EXPECT_EQ(state.LanguageName, "Romana");
    EXPECT_EQ(s.Label1->text(), "Loading Strings");
    EXPECT_EQ(s.Label3->text(), "Connecting to databases:");
    EXPECT_FALSE(s.ComboBox1->isVisibleTo(&s));
    QAction* file = F_Main->findChild<QAction*>("File1");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->text(), "&Fisier");
    EXPECT_EQ(F_WD->windowTitle(), "Fereastra/Usa");
    EXPECT_EQ(FR_ListOfParts->windowTitle(), "Calcul");
    EXPECT_EQ(F_SelectProfile->windowTitle(), "Alegere profil");

    // The forms were created with `state`, so they go while it is still the current one, before
    // TearDown.
    DestroyStartupForms();
}

// 9 is a valid number but no row has it, so the configured language, 2, is taken.
TEST_F(SplashFixture, UnknownEnvironmentLanguageTakesThePreselectedOne) {
    EnvGuard g("KESTO_LANG", "9");
    state.LoadedConfig.LangId = 2;
    TF_Splash s(dir.Path());
    EXPECT_EQ(ChooseLanguage(&s), 2);
    EXPECT_EQ(s.ComboBox1->count(), 2);
}

// With no row there is neither a language to match nor one to preselect, so the start is aborted.
TEST_F(SplashFixture, EmptyLanguagesTableEndsAScriptedStartup) {
    EnvGuard g("KESTO_LANG", "1");
    ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM Languages"));
    TF_Splash s(dir.Path());
    ChooseLanguage(&s);
    EXPECT_TRUE(StartupAborted);
}
