// The start with a database another program holds, on the tests' own
// desktop: the waiting notice's text is on the screen while the start waits,
// before its question comes; the question opens centred, wholly on the
// screen, with its title bar. The notice itself, at any wait: centred, in
// front of the program's windows, and it leaves the keys where they are.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/Main.h"
#include "app/Startup.h"
#include "app/engine/AppState.h"
#include "app/engine/Config.h"
#include "app/engine/Messages.h"
#include "app/widgets/DatabaseWaits.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/SettingsStore.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/WidgetDialogs.h"
#include "support/Poller.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"
#include "support/WaitNotice.h"
#include "support/WindowManager.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

// The program's own dialogs, noting what the waiting notice showed on the
// screen by the time the question of choices is asked.
class NotingDialogs : public WidgetDialogs {
public:
    const NoticesPainted* painted = nullptr;
    QStringList paintedBeforeTheQuestion;
    int questions = 0;
    int AskChoice(const QString& text, const QString& caption, const QStringList& choices, MsgIcon icon) override {
        if (questions++ == 0 && painted) paintedBeforeTheQuestion = painted->texts;
        return WidgetDialogs::AskChoice(text, caption, choices, icon);
    }
};

// A step that, once a question is up and the window manager has placed it,
// notes its frame and its screen's room in `frame` and `screen`, then cancels it.
std::function<bool()> WhereTheQuestionLies(QRect& frame, QRect& screen) {
    return [&frame, &screen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return false;
        EXPECT_TRUE(WaitUntilSteady([&] { return Placed(box); })) << "the question is not shown: " << Stack();
        frame = FrameOnScreen(Id(box));
        screen = box->screen()->availableGeometry();
        box->reject();
        return true;
    };
}

struct HeldAtStart : ::testing::Test {
    ProgramFolder dir;
    NotingDialogs dialogs;
    MemorySettings settings;
    std::unique_ptr<Database> holder;
    QByteArray savedLang;
    int savedWait = 0;

    void SetUp() override {
        savedLang = qgetenv("KESTO_LANG");
        // Long enough for the notice to show, short for the test.
        savedWait = SetBusyWaitMs(1200);
    }
    void TearDown() override {
        if (holder) holder->Exec(QStringLiteral("ROLLBACK"));
        holder.reset();
        SetBusyWaitMs(savedWait);
        if (savedLang.isNull())
            qunsetenv("KESTO_LANG");
        else
            qputenv("KESTO_LANG", savedLang);
        StartupAborted = false;
    }
};

TEST_F(HeldAtStart, TheWaitIsOnTheScreenAndTheQuestionOpensCentredWhollyOnIt) {
    const struct {
        AppState::Which which;
        int lang;
    } cases[] = {{AppState::Which::Projects, 1}, {AppState::Which::Settings, 2}};
    for (const auto& c : cases) {
        const bool projects = c.which == AppState::Which::Projects;
        SCOPED_TRACE(testing::Message() << (projects ? "PROJECTS" : "SETTINGS") << " held, language " << c.lang);
        ASSERT_TRUE(test::MakeFolderForAStart(dir, c.lang));
        const QString held = dir.File(projects ? "db1.mdb" : "db2.mdb");
        holder = std::make_unique<Database>(QStringLiteral("held-on-the-desktop"));
        ASSERT_TRUE(holder->Open(held));
        ASSERT_TRUE(holder->Exec(QStringLiteral("BEGIN EXCLUSIVE")));

        const NoticesPainted painted;
        dialogs.painted = &painted;
        dialogs.questions = 0;
        dialogs.paintedBeforeTheQuestion.clear();
        // The question, once the window manager has placed it: where it
        // lies, then Cancel.
        QRect frame, screen;
        Poller look(WhereTheQuestionLies(frame, screen));
        ProgramEnvironment env;
        env.appDir = dir.Path();
        env.dialogs = &dialogs;
        env.settings = &settings;
        EXPECT_EQ(RunProgramIn(env), kExitStartupFailed);
        holder->Exec(QStringLiteral("ROLLBACK"));
        holder.reset();

        EXPECT_EQ(dialogs.questions, 1);
        // Painted while the start waited, before the question: the start's
        // messages are not loaded yet, so in the program's English.
        EXPECT_TRUE(dialogs.paintedBeforeTheQuestion.contains(
            QStringLiteral("The database \"%1\" is in use by another program: waiting for it...").arg(held)))
            << qPrintable(dialogs.paintedBeforeTheQuestion.join('|'));
        // Wholly on the screen, its title bar too, and centred on it (no
        // window of the program is shown yet).
        EXPECT_TRUE(screen.contains(frame)) << "the question at " << testing::PrintToString(frame) << " on "
                                            << testing::PrintToString(screen);
        EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 4) << testing::PrintToString(frame);
        EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 40) << testing::PrintToString(frame);
    }
}

TEST_F(HeldAtStart, TheNoticeIsCentredInFrontOfTheProgramAndLeavesTheKeysWithAnotherProgram) {
    QMainWindow main;
    main.setWindowTitle(QStringLiteral("Kesto"));
    main.setGeometry(60, 60, 900, 700);
    main.show();
    ASSERT_TRUE(WaitUntil([&] { return Mapped(&main); })) << Stack();
    OtherProgramWindow other(QStringLiteral("Another program"));
    other.Activate();
    ASSERT_TRUE(WaitUntil([&] { return ActiveXWindow() == other.Id(); })) << Stack();

    // A wait as the database tells it; the program's events do not run
    // while it lasts.
    const DatabaseWaitsShown shown;
    const BusyNotice tell = SetBusyNotice(nullptr);
    SetBusyNotice(tell);
    ASSERT_TRUE(tell);
    const QString path = dir.File("db2.mdb");
    tell(path, true);
    QWidget* notice = DatabaseWaitNotice();
    ASSERT_TRUE(notice);
    ASSERT_TRUE(WindowManagerHandledAll()) << Stack();
    EXPECT_TRUE(Mapped(notice)) << Stack();
    EXPECT_EQ(ActiveXWindow(), other.Id()) << "the keys went from the other program: " << Stack();
    EXPECT_GT(StackIndex(Id(notice)), StackIndex(Id(&main))) << Stack();
    const QRect frame = FrameOnScreen(Id(notice));
    const QRect screen = notice->screen()->availableGeometry();
    EXPECT_TRUE(screen.contains(frame)) << testing::PrintToString(frame);
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 4) << testing::PrintToString(frame);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 40) << testing::PrintToString(frame);

    // The wait over: gone.
    tell(path, false);
    EXPECT_FALSE(DatabaseWaitNotice());
    EXPECT_TRUE(WaitUntil([&] { return !Mapped(notice); })) << Stack();
}

// A question over a small window in the screen's corner (as the notice was
// once): centred on it as far as the screen allows, its title bar on the
// screen too.
TEST_F(HeldAtStart, AQuestionOverAWindowInTheScreensCornerKeepsItsTitleBarOnTheScreen) {
    WidgetDialogs real;
    const ScopedDialogs use(real);
    QWidget corner;
    corner.setWindowTitle(QStringLiteral("Kesto"));
    corner.resize(160, 40);
    corner.show();
    ASSERT_TRUE(WaitUntilSteady([&] { return Mapped(&corner) && Framed(Id(&corner)); })) << Stack();
    corner.move(corner.screen()->availableGeometry().topLeft() + QPoint(0, FrameMargins({&corner}).top()));
    ASSERT_TRUE(WaitUntilSteady([&] { return InsideOnScreen(Id(&corner)) == corner.geometry(); })) << Stack();
    QRect frame, screen;
    Poller look(WhereTheQuestionLies(frame, screen));
    Dialogs().AskYesNo(QStringLiteral("Wait for it again, or choose another file?"), QStringLiteral("Kesto"),
                       MsgIcon::Warning);
    EXPECT_TRUE(screen.contains(frame)) << "the question at " << testing::PrintToString(frame) << " on "
                                        << testing::PrintToString(screen);
}

}  // namespace
