#pragma once
// Steps a test runs while the program's own event loop runs (a modal window,
// the whole program).

#include <QObject>
#include <QTimer>
#include <functional>

namespace kesto::test {

// Runs `step` every few milliseconds while the program runs, until it returns true.
class Poller {
public:
    explicit Poller(std::function<bool()> step) : step_(std::move(step)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (busy_) return;
            busy_ = true;
            const bool done = step_();
            busy_ = false;
            if (done) timer_.stop();
        });
        timer_.start();
    }

private:
    std::function<bool()> step_;
    QTimer timer_;
    bool busy_ = false;
};

}  // namespace kesto::test
