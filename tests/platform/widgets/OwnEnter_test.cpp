// A one-line box marked to keep its own Enter (the letterhead's font boxes:
// Enter applies what was typed there) does not press the form's default
// button; an unmarked box does.
#include "platform/widgets/FormKeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace kesto {
namespace {

TEST(OwnEnter, AMarkedBoxKeepsEnterAndAnUnmarkedOnePressesTheDefault) {
    QWidget form(nullptr, Qt::Window);
    auto* plain = new QLineEdit(&form);
    auto* own = new QLineEdit(&form);
    auto* size = new QComboBox(&form);  // an editable list marked as a whole
    size->setEditable(true);
    size->addItems({QStringLiteral("10"), QStringLiteral("12")});
    auto* ok = new QPushButton(QStringLiteral("Save"), &form);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &form);
    KeepOwnEnter(own);
    KeepOwnEnter(size);
    SetFormKeys(&form, ok, cancel);
    int pressed = 0;
    QObject::connect(ok, &QPushButton::clicked, [&pressed] { ++pressed; });
    form.show();
    form.activateWindow();
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();

    const struct {
        const char* what;
        QWidget* box;
        int pressed;
    } cases[] = {{"an unmarked box", plain, 1}, {"a marked box", own, 0}, {"a marked editable list", size, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        pressed = 0;
        c.box->setFocus();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && (focus == c.box || c.box->isAncestorOf(focus)));
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
            QKeyEvent press(QEvent::KeyPress, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            QApplication::sendEvent(focus, &press);
        }
        EXPECT_EQ(pressed, 2 * c.pressed);
    }
}

}  // namespace
}  // namespace kesto
