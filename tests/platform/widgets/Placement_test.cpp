#include "platform/widgets/Placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QRect>
#include <QScreen>
#include <QSize>
#include <QWidget>

#include "platform/widgets/WidgetDialogs.h"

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

// A window already shown that is given a longer title (as a language switch
// gives it) widens so that the whole title shows beside the title bar's icon
// and buttons; a shorter title leaves it as wide as it is.
TEST(Placement, AShownWindowGivenALongerTitleWidensForIt) {
    WatchWindowsShowing();
    for (const bool dialog : {false, true}) {
        SCOPED_TRACE(dialog ? "a dialog" : "a form");
        QWidget window(nullptr, dialog ? Qt::Dialog : Qt::Window);
        window.setWindowTitle(QStringLiteral("Stock"));
        window.resize(120, 80);
        window.show();
        QCoreApplication::processEvents();
        ASSERT_TRUE(window.isVisible());
        const QString longer = QStringLiteral("Intrare materiale in stoc - documente si furnizori");
        const int need = WidthForTitle(&window, longer);
        ASSERT_GT(need, window.width()) << "the title is not longer than the window";
        window.setWindowTitle(longer);
        QCoreApplication::processEvents();
        EXPECT_GE(window.width(), need) << "the title is cut";
        const int wide = window.width();
        window.setWindowTitle(QStringLiteral("Stock"));
        QCoreApplication::processEvents();
        EXPECT_EQ(window.width(), wide) << "a shorter title made the window narrower";
    }
}

}  // namespace
}  // namespace kesto
