#include "platform/widgets/Placement.h"

#include <gtest/gtest.h>

#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

namespace kesto {
namespace {

TEST(Placement, AWindowOpensCentredOnItsScreensWorkArea) {
    for (const QSize size : {QSize(300, 200), QSize(301, 201), QSize(741, 400)}) {
        QWidget window;
        window.resize(size);
        ASSERT_NE(window.screen(), nullptr);
        CentreOnScreen(&window);
        EXPECT_EQ(QRect(window.pos(), window.size()).center(), window.screen()->availableGeometry().center())
            << size.width() << " x " << size.height();
    }
}

}  // namespace
}  // namespace kesto
