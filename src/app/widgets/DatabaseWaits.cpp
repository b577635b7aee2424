#include "app/widgets/DatabaseWaits.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QLabel>
#include <QThread>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/widgets/Placement.h"

namespace kesto {

namespace {

// The notice's window: it knows when it has been painted.
class NoticeWindow : public QLabel {
public:
    NoticeWindow() {
        // A tool window, outside the program's own placing and order of
        // windows (no dialog is centred on it, none is kept in front for
        // it), kept above the windows of the program; it never takes the
        // keys, from the program or from another one.
        setWindowFlags(Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setWindowTitle(QStringLiteral("Kesto"));
        setMargin(24);
    }
    bool painted = false;

protected:
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e);
        painted = true;
    }
};

NoticeWindow* g_notice = nullptr;
// Counts the notice's showings: a hiding queued for one showing leaves a
// later one alone.
int g_shown = 0;

// How long the notice's first painting is waited for at most, should the
// window system never report the window shown (a window manager that keeps
// it off the screen).
constexpr std::chrono::milliseconds kPaintedWithin{2000};

// Runs the window system's events until `notice` is painted: the window
// manager maps the new window and reports it exposed only some time after it
// was shown, and the statement that waits holds the event loop meanwhile.
// No input, timer or socket is served in the meantime, so nothing the user
// does, and no part of the program that runs on a timer, acts in the middle
// of the statement.
void PaintNow(NoticeWindow* notice) {
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (!dispatcher) return;
    std::mutex m;
    std::condition_variable cv;
    bool done = false, late = false;
    // Wakes the event loop should the painting not come.
    std::thread waker([&] {
        std::unique_lock<std::mutex> lock(m);
        if (cv.wait_for(lock, kPaintedWithin, [&] { return done; })) return;
        late = true;
        dispatcher->wakeUp();
    });
    const auto flags = QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                       QEventLoop::X11ExcludeTimers | QEventLoop::WaitForMoreEvents;
    const auto isLate = [&] {
        std::lock_guard<std::mutex> lock(m);
        return late;
    };
    while (!notice->painted && notice->isVisible() && !isLate()) QCoreApplication::processEvents(flags);
    {
        std::lock_guard<std::mutex> lock(m);
        done = true;
    }
    cv.notify_one();
    waker.join();
}

void Hide() {
    if (g_notice) g_notice->hide();
}

void ShowDatabaseWait(const QString& path, bool waiting) {
    // Only the program's windows show it, from the thread that owns them.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || QThread::currentThread() != app->thread()) return;
    if (!waiting) {
        Hide();
        return;
    }
    if (!g_notice) g_notice = new NoticeWindow();
    g_notice->setText(GetMessageOr(kMsgStartWaitingForDb,
                                   QStringLiteral("The database \"%1\" is in use by another program: "
                                                  "waiting for it..."))
                          .arg(path));
    g_notice->adjustSize();
    CentreOnScreen(g_notice);
    // Counted before it is painted: painting it runs the hiding queued for an
    // earlier showing, which must leave this one alone.
    const int showing = ++g_shown;
    g_notice->painted = false;
    g_notice->show();
    g_notice->raise();
    PaintNow(g_notice);
    // Every wait is over by the time the program is back in its event loop
    // (its statements run in it, one at a time): the notice goes then at the
    // latest.
    QMetaObject::invokeMethod(
        g_notice,
        [showing] {
            if (showing == g_shown) Hide();
        },
        Qt::QueuedConnection);
}

}  // namespace

DatabaseWaitsShown::DatabaseWaitsShown() : prev_(SetBusyNotice(&ShowDatabaseWait)) {}

DatabaseWaitsShown::~DatabaseWaitsShown() {
    SetBusyNotice(prev_);
    delete g_notice;
    g_notice = nullptr;
}

QWidget* DatabaseWaitNotice() { return g_notice && g_notice->isVisible() ? g_notice : nullptr; }

}  // namespace kesto
