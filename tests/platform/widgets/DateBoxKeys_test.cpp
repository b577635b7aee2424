// The calendar of a date box by the keyboard: each of the keys that open it
// (F4, Alt+Down, Alt+Up) and Escape close it again, whichever opened it, and
// the box keeps its date.
#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <string>

#include "platform/widgets/DateBoxKeys.h"

using namespace kesto;

namespace {

struct NamedKey {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
};

const NamedKey kOpening[] = {{"F4", Qt::Key_F4, Qt::NoModifier},
                             {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
                             {"Alt+Up", Qt::Key_Up, Qt::AltModifier}};

// One key pressed and released where the focus is (or at `at`).
void Key(QWidget* at, const NamedKey& k) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : at;
    QKeyEvent press(QEvent::KeyPress, k.key, k.mods);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, k.key, k.mods);
    QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : to, &release);
    QCoreApplication::processEvents();
}

}  // namespace

TEST(DateBoxKeys, EachKeyThatOpensTheCalendarClosesIt) {
    QDateEdit box;
    box.setCalendarPopup(true);
    box.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    const QDate date(2026, 12, 14);
    box.setDate(date);
    TakeDatesAsTyped(&box);
    box.show();
    QApplication::setActiveWindow(&box);
    std::vector<NamedKey> closing(std::begin(kOpening), std::end(kOpening));
    closing.push_back({"Escape", Qt::Key_Escape, Qt::NoModifier});
    for (const NamedKey& open : kOpening)
        for (const NamedKey& close : closing) {
            SCOPED_TRACE(std::string(open.what) + " then " + close.what);
            box.setFocus();
            QCoreApplication::processEvents();
            Key(&box, open);
            QWidget* calendar = QApplication::activePopupWidget();
            ASSERT_NE(calendar, nullptr) << "no calendar";
            Key(calendar, close);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the calendar stays open";
            if (QWidget* still = QApplication::activePopupWidget()) still->close();
            EXPECT_EQ(box.date(), date);
        }
}
