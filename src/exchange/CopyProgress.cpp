/*
 * Shows a copy's progress in a label and a bar while the copy runs on the calling thread. The
 * callbacks process pending events, which repaints the window and lets a click set `stop`; the
 * next step then returns false.
 */
#include "exchange/CopyProgress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace kesto {

ProjectCopyCallbacks ShowCopyProgress(QLabel* label, QProgressBar* bar, const bool& stop) {
    label->clear();
    bar->setRange(0, 1);
    bar->setValue(0);
    label->show();
    bar->show();
    ProjectCopyCallbacks cb;
    cb.project = [label, bar](const QString& name) {
        label->setText(name);
        bar->setValue(0);
        QApplication::processEvents();
    };
    cb.step = [bar, &stop](int done, int total) {
        // A total of 0 becomes 1, because Qt shows a range of 0 to 0 as a busy bar.
        bar->setRange(0, std::max(1, total));
        bar->setValue(done);
        QApplication::processEvents();
        return !stop;
    };
    return cb;
}

bool RunWithCopyProgress(QLabel* label, QProgressBar* bar, std::initializer_list<QWidget*> controls, bool& running,
                         bool& stop, const std::function<bool(const ProjectCopyCallbacks&)>& copy) {
    running = true;
    stop = false;
    // Events are handled during the copy, so these controls could otherwise be used in the middle
    // of it.
    for (QWidget* w : controls) w->setEnabled(false);
    const bool ok = copy(ShowCopyProgress(label, bar, stop));
    running = false;
    for (QWidget* w : controls) w->setEnabled(true);
    label->hide();
    bar->hide();
    return ok;
}

}  // namespace kesto
