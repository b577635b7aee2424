// The designer's buttons by the keyboard: every button of its toolbars that
// the user sees is a stop of Tab, and Enter on it presses it (as Space does),
// no other button.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "designer/Windowdoor2.h"
#include "support/DesignerOnDemo.h"

using namespace kesto;

namespace {

class DesignerKeys : public test::DesignerOnDemo {};

TEST_F(DesignerKeys, EnterOnAFocusedButtonPressesIt) {
    Open("W2");
    QApplication::setActiveWindow(F_WD);
    // Each button counts its presses instead of doing its work.
    std::map<QAbstractButton*, std::shared_ptr<int>> presses;
    for (QAbstractButton* b : F_WD->findChildren<QAbstractButton*>()) {
        if (!qobject_cast<QToolButton*>(b) && !qobject_cast<QPushButton*>(b)) continue;
        if (!b->isVisible() || !b->isEnabled() || b->window() != F_WD) continue;
        QObject::disconnect(b, &QAbstractButton::clicked, nullptr, nullptr);
        auto n = std::make_shared<int>(0);
        QObject::connect(b, &QAbstractButton::clicked, b, [n] { ++*n; });
        presses[b] = n;
    }
    ASSERT_GE(presses.size(), 10u);
    for (const char* name : {"Button18", "Button4", "Button1"})  // Save, Materials, Header
        EXPECT_TRUE(presses.count(F_WD->findChild<QAbstractButton*>(QString::fromLatin1(name)))) << name;
    for (auto& [b, n] : presses) {
        SCOPED_TRACE(b->objectName().toStdString());
        EXPECT_EQ(b->focusPolicy() & Qt::TabFocus, Qt::TabFocus) << "no stop of Tab";
        for (auto& [o, m] : presses) *m = 0;
        b->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), b);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(b, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : b, &release);
        QCoreApplication::processEvents();
        int others = 0;
        for (auto& [o, m] : presses)
            if (o != b) others += *m;
        EXPECT_EQ(*n, 1) << "Enter did not press it";
        EXPECT_EQ(others, 0) << "Enter pressed another button";
    }
}

}  // namespace
