// The tests' Poller watches the modal windows open while it lives: one left
// open past its limit fails the running test by name, also one that a step
// of the Poller opened by exec() and waits on, and a Poller a fixture holds
// names the line of the test. Each case runs in a child process (the failing
// Poller ends its process), with a short limit of its own.
#include <QDialog>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <gtest/gtest.h>

#include "support/Poller.h"

using namespace kesto;

namespace {

constexpr qint64 kShortLimitMs = 300;

// A dialog a button opens by exec(), as the program's buttons open their
// questions; nothing in the test answers it.
struct ButtonOpeningADialog {
    QPushButton button;
    QDialog dialog;
    ButtonOpeningADialog() {
        dialog.setWindowTitle(QStringLiteral("Left open"));
        QObject::connect(&button, &QPushButton::clicked, &dialog, [this] { dialog.exec(); });
    }
};

// Runs the event loop of the child process, as a modal window or the program
// does, until the Poller ends the process; it stops the process itself
// (status 3) only if the Poller never does.
[[noreturn]] void RunUntilThePollerFails() {
    // Only standard error is read: gtest's own lines of the failing case stay
    // out of the run's log.
    if (!std::freopen("/dev/null", "w", stdout)) std::_Exit(6);
    QTimer::singleShot(test::kModalWindowLimitMs, [] { std::_Exit(3); });
    QEventLoop loop;
    loop.exec();
    std::_Exit(4);
}

// What the failing Poller writes to standard error, as a pattern: the file and
// line it names, the running test's name, the window.
std::string Failure(int line, const std::string& test) {
    return "Poller_test\\.cpp:" + std::to_string(line) + ": " + test +
           " failed: The modal window \"Left open\" \\(QDialog\\) stayed open for 0\\.3 s";
}

}  // namespace

TEST(PollerWatch, AModalWindowAStepOpensAndWaitsOnFailsTheTestAtThePollersLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A step that clicks the button once: the click waits in the dialog's exec().
    ButtonOpeningADialog window;
    bool clicked = false;
    const auto step = [&] {
        if (clicked) return false;
        clicked = true;
        window.button.click();
        return false;
    };
    const int pollerLine = __LINE__ + 2;
    const auto watched = [&] {
        test::Poller poller(step);
        poller.LimitModalWindow(kShortLimitMs);
        RunUntilThePollerFails();
    };
    EXPECT_EXIT(watched(), ::testing::ExitedWithCode(1),
                Failure(pollerLine, "PollerWatch\\.AModalWindowAStepOpensAndWaitsOnFailsTheTestAtThePollersLine") +
                    ": a step of the Poller made at [^ ]*Poller_test\\.cpp:" + std::to_string(pollerLine) +
                    " opened it and waits on it");
}

namespace {

// A fixture whose Poller answers what its tests open: this one clicks the
// button (which opens a dialog nothing answers) once the test asks for it.
struct PollerInAFixture : ::testing::Test {
    ButtonOpeningADialog window;
    bool click = false;
    test::Poller answer{[this] {
        if (!click) return false;
        click = false;
        window.button.click();
        return false;
    }};
};

}  // namespace

TEST_F(PollerInAFixture, AModalWindowItsStepOpensFailsTheTestAtTheTestsLine) {
    const int testLine = __LINE__ - 1;
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            answer.LimitModalWindow(kShortLimitMs);
            click = true;
            RunUntilThePollerFails();
        },
        ::testing::ExitedWithCode(1),
        Failure(testLine, "PollerInAFixture\\.AModalWindowItsStepOpensFailsTheTestAtTheTestsLine"));
}
