// A Yes/No question opens with the focus on its default button, so that Enter
// alone answers it: No for a question whose Yes deletes data.
#include "platform/widgets/WidgetDialogs.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace kesto {
namespace {

// The first message box of the program shows its question and its buttons
// whole: each as large as its text needs. The cases run in order in the one
// process, the first being the first box it shows.
TEST(WidgetDialogs, AMessageBoxShowsItsTextsWholeTheFirstTime) {
    const struct {
        const char* text;
        const char* caption;
    } cases[] = {
        {"Save the changes of the current record?", "Edit Fields"},
        {"Salva\u021bi modific\u0103rile \u00eenregistr\u0103rii curente?", "Editare c\u00e2mpuri"},
        {"The file was written.", "A rather long caption of a report window"},
    };
    WidgetDialogs dialogs;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QObject scope;
        QStringList cut;
        bool seen = false;
        QTimer::singleShot(0, &scope, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            seen = true;
            for (const QLabel* l : box->findChildren<QLabel*>()) {
                if (l->text().isEmpty() || !l->isVisible()) continue;
                const int need = l->wordWrap() ? l->minimumSizeHint().width() : l->sizeHint().width();
                if (l->width() < need || l->height() < l->heightForWidth(l->width()))
                    cut << QStringLiteral("label \"%1\" %2x%3, needs %4 wide")
                               .arg(l->text())
                               .arg(l->width())
                               .arg(l->height())
                               .arg(need);
            }
            for (const QAbstractButton* b : box->buttons())
                if (b->width() < b->sizeHint().width() || b->height() < b->sizeHint().height())
                    cut << QStringLiteral("button \"%1\" %2 wide, needs %3")
                               .arg(b->text())
                               .arg(b->width())
                               .arg(b->sizeHint().width());
            box->reject();
        });
        dialogs.AskYesNoCancel(QString::fromUtf8(c.text), QString::fromUtf8(c.caption), MsgIcon::Question);
        EXPECT_TRUE(seen);
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
    }
}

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
