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
        bar->setRange(0, std::max(1, total));
        bar->setValue(done);
        QApplication::processEvents();
        return !stop;
    };
    return cb;
}

}  // namespace kesto
