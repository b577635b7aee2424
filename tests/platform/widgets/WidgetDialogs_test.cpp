// A Yes/No question opens with the focus on its default button, so that Enter
// alone answers it: No for a question whose Yes deletes data.
#include "platform/widgets/WidgetDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

namespace kesto {
namespace {

TEST(WidgetDialogs, EnterAnswersAQuestionWithItsDefaultButton) {
    const struct {
        const char* what;
        Answer byDefault;
        bool answer;
        QMessageBox::StandardButton focused;
    } cases[] = {
        {"a question that goes on with Yes", Answer::Yes, true, QMessageBox::Yes},
        {"a question whose Yes deletes data", Answer::No, false, QMessageBox::No},
    };
    WidgetDialogs dialogs;
    for (const auto& c : cases) {
        QObject scope;  // the timers below end with the case
        QMessageBox::StandardButton focused = QMessageBox::NoButton;
        // Enter typed where the box has its focus, once it is open.
        QTimer::singleShot(0, &scope, [&focused] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            QWidget* at = box->focusWidget() ? box->focusWidget() : box;
            if (auto* b = qobject_cast<QAbstractButton*>(at)) focused = box->standardButton(b);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(at, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(at, &release);
        });
        // A box the key did not close is closed (answering No) not to hang the test.
        QTimer::singleShot(2000, &scope, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->reject();
        });
        EXPECT_EQ(dialogs.AskYesNo(QStringLiteral("Delete it?"), QStringLiteral("Delete"), MsgIcon::Question,
                                   c.byDefault),
                  c.answer)
            << c.what;
        EXPECT_EQ(focused, c.focused) << c.what;
    }
}

}  // namespace
}  // namespace kesto
