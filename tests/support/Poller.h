#pragma once
// Steps a test runs while the program's own event loop runs (a modal window,
// the whole program).

#include <QApplication>
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <source_location>
#include <sstream>
#include <string>
#include <string_view>
#include <gtest/gtest.h>

namespace kesto::test {

// How long one modal window may stay open while a Poller lives: far longer
// than any scripted answer takes on a loaded machine, far shorter than the
// run's own timeout.
inline constexpr qint64 kModalWindowLimitMs = 120000;

// Runs `step` every few milliseconds while the program runs, until it returns true.
// A modal window that stays open past kModalWindowLimitMs while the Poller
// lives (a scripted answer that never closes it, or a window a step opened
// and waits on) fails the test there, naming the window and the line of the
// test: its event loop would otherwise hold the test until the run's timeout.
// The line is the Poller's own when the running test made it in its body,
// else (a fixture's Poller, one a helper made) the line of the running test.
class Poller {
public:
    explicit Poller(std::function<bool()> step, std::source_location made = std::source_location::current())
        : step_(std::move(step)), made_(made) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (busy_) return;
            busy_ = true;
            const bool done = step_();
            busy_ = false;
            if (done) timer_.stop();
        });
        timer_.start();
        // A timer does not fire again while its own slot runs: the watch has
        // a timer of its own, so it also runs in the event loop of a modal
        // window opened by exec() inside a step.
        watch_.setInterval(20);
        QObject::connect(&watch_, &QTimer::timeout, [this] { WatchModalWindow(); });
        watch_.start();
    }

    // The limit in place of kModalWindowLimitMs (the support's own test).
    void LimitModalWindow(qint64 ms) { limitMs_ = ms; }

private:
    void WatchModalWindow() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != modal_.data() || !modalOpen_.isValid()) {
            modal_ = modal;
            openedInStep_ = busy_;
            modalOpen_.start();
            return;
        }
        if (!modal || !modalOpen_.hasExpired(limitMs_)) return;
        Fail(modal);
    }

    // True when `at` lies in the body of the running test: in its file, at or
    // after its line and before the next test of that file.
    static bool InTestBody(const ::testing::TestInfo& test, std::source_location at) {
        const std::string_view file = test.file();
        if (file != at.file_name() || int(at.line()) < test.line()) return false;
        ::testing::UnitTest* unit = ::testing::UnitTest::GetInstance();
        for (int i = 0; i < unit->total_test_suite_count(); ++i) {
            const ::testing::TestSuite* suite = unit->GetTestSuite(i);
            for (int j = 0; j < suite->total_test_count(); ++j) {
                const ::testing::TestInfo* other = suite->GetTestInfo(j);
                if (file == other->file() && other->line() > test.line() && other->line() <= int(at.line()))
                    return false;
            }
        }
        return true;
    }

    [[noreturn]] void Fail(QWidget* modal) {
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string file = made_.file_name();
        int line = int(made_.line());
        if (test && !InTestBody(*test, made_)) {
            file = test->file();
            line = test->line();
        }
        std::ostringstream why;
        why << "The modal window \"" << modal->windowTitle().toStdString() << "\" ("
            << modal->metaObject()->className() << ") stayed open for " << double(limitMs_) / 1000 << " s";
        if (openedInStep_)
            why << ": a step of the Poller made at " << made_.file_name() << ":" << made_.line()
                << " opened it and waits on it, and nothing the test scripted closed it.";
        else
            why << " while the Poller made at " << made_.file_name() << ":" << made_.line()
                << " ran: what the test scripted never closed it.";
        ADD_FAILURE_AT(file.c_str(), line) << why.str();
        // Its event loop cannot be left from here: the run ends, this test
        // failed. Standard error says it too (a log that keeps that stream only).
        const std::string name =
            test ? std::string(test->test_suite_name()) + "." + test->name() : std::string("(no test)");
        std::printf("[  FAILED  ] %s\n", name.c_str());
        std::fprintf(stderr, "%s:%d: %s failed: %s\n", file.c_str(), line, name.c_str(), why.str().c_str());
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::function<bool()> step_;
    std::source_location made_;
    QTimer timer_;
    QTimer watch_;
    bool busy_ = false;
    qint64 limitMs_ = kModalWindowLimitMs;
    QPointer<QWidget> modal_;
    bool openedInStep_ = false;
    QElapsedTimer modalOpen_;
};

}  // namespace kesto::test
