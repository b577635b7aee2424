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
#include <gtest/gtest.h>

namespace kesto::test {

// How long one modal window may stay open while a Poller runs: far longer
// than any scripted answer takes on a loaded machine, far shorter than the
// run's own timeout.
inline constexpr qint64 kModalWindowLimitMs = 120000;

// Runs `step` every few milliseconds while the program runs, until it returns true.
// A modal window that stays open past kModalWindowLimitMs (a scripted answer
// that never closes it) fails the test there, naming the window and the
// test's line that made the Poller: its event loop would otherwise hold the
// test until the run's timeout.
class Poller {
public:
    explicit Poller(std::function<bool()> step, std::source_location made = std::source_location::current())
        : step_(std::move(step)), made_(made) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (busy_) return;
            WatchModalWindow();
            busy_ = true;
            const bool done = step_();
            busy_ = false;
            if (done) timer_.stop();
        });
        timer_.start();
    }

private:
    void WatchModalWindow() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != modal_.data() || !modalOpen_.isValid()) {
            modal_ = modal;
            modalOpen_.start();
            return;
        }
        if (!modal || !modalOpen_.hasExpired(kModalWindowLimitMs)) return;
        ADD_FAILURE_AT(made_.file_name(), int(made_.line()))
            << "The modal window \"" << modal->windowTitle().toStdString() << "\" ("
            << modal->metaObject()->className() << ") stayed open for " << kModalWindowLimitMs / 1000
            << " s while this Poller answered it: what the test scripted never closed it.";
        // Its event loop cannot be left from here: the run ends, this test failed.
        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        if (test) std::printf("[  FAILED  ] %s.%s\n", test->test_suite_name(), test->name());
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(1);
    }

    std::function<bool()> step_;
    std::source_location made_;
    QTimer timer_;
    bool busy_ = false;
    QPointer<QWidget> modal_;
    QElapsedTimer modalOpen_;
};

}  // namespace kesto::test
