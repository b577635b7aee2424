#include "platform/widgets/Placement.h"

#include <QRect>
#include <QScreen>
#include <QWidget>

namespace kesto {

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (!screen) return;
    QRect r = window->rect();
    r.moveCenter(screen->availableGeometry().center());
    window->move(r.topLeft());
}

}  // namespace kesto
