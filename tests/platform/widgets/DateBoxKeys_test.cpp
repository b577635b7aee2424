// Date boxes by the keyboard: a date typed whole is taken as typed, also
// when a day was typed alone before it or a stray key slipped in (the keys
// before the date do not spoil it); each of the keys that open the calendar
// (F4, Alt+Down, Alt+Up) and Escape close it again, whichever opened it, and
// the box keeps its date.
#include "platform/widgets/DateBoxKeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QKeyEvent>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "support/Keyboard.h"

namespace kesto {
namespace {

TEST(DateBoxKeys, ADateTypedWholeAfterALoneDayOrAStrayKeyIsTakenAsTyped) {
    QWidget form(nullptr, Qt::Window);
    auto* box = new QDateEdit(&form);
    box->setCalendarPopup(true);
    TakeDatesAsTyped(box);
    form.show();
    QApplication::setActiveWindow(&form);
    QCoreApplication::processEvents();

    const QDate want(2026, 12, 20);
    const struct {
        const char* what;
        const char* before;  // typed into the box before the date
    } cases[] = {
        {"the date alone", ""},
        {"a lone day", "5"},
        {"a lone two-digit day", "17"},
        {"a stray letter", "x"},
        {"a stray separator", "-"},
        {"a day and a stray key", "7/"},
        {"a date's first digits", "202"},
    };
    for (const char* format : {"yyyy-MM-dd", "dd.MM.yyyy"}) {
        box->setDisplayFormat(QString::fromLatin1(format));
        const QString typed = want.toString(box->displayFormat());
        for (const auto& c : cases) {
            for (int section = 0; section < box->sectionCount(); ++section) {
                SCOPED_TRACE(QStringLiteral("%1, %2, from section %3").arg(format, c.what).arg(section).toStdString());
                box->setDate(QDate(2025, 1, 5));
                box->clearFocus();  // entered anew: nothing typed before counts
                box->setFocus(Qt::TabFocusReason);
                ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(box));
                box->setCurrentSectionIndex(section);
                ASSERT_TRUE(test::TypeText(QString::fromLatin1(c.before) + typed));
                EXPECT_EQ(box->date(), want) << qPrintable(box->text());
            }
        }
    }
}

}  // namespace
}  // namespace kesto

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

// The open calendar takes the plain arrows and Page Down as moves of its
// chosen day and stays open: only the keys that open it and Escape close it.
TEST(DateBoxKeys, PlainArrowsAndPageDownMoveTheCalendarsDayAndKeepItOpen) {
    QDateEdit box;
    box.setCalendarPopup(true);
    box.setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    box.setDate(QDate(2026, 12, 14));
    TakeDatesAsTyped(&box);
    box.show();
    QApplication::setActiveWindow(&box);
    box.setFocus();
    QCoreApplication::processEvents();
    Key(&box, kOpening[0]);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "no calendar";
    auto* calendar = popup->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    const struct {
        NamedKey key;
        std::function<QDate(QDate)> moved;
    } steps[] = {
        {{"Down", Qt::Key_Down, Qt::NoModifier}, [](QDate d) { return d.addDays(7); }},
        {{"Up", Qt::Key_Up, Qt::NoModifier}, [](QDate d) { return d.addDays(-7); }},
        {{"Up", Qt::Key_Up, Qt::NoModifier}, [](QDate d) { return d.addDays(-7); }},
        {{"Page Down", Qt::Key_PageDown, Qt::NoModifier}, [](QDate d) { return d.addMonths(1); }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key.what);
        const QDate before = calendar->selectedDate();
        Key(calendar, s.key);
        EXPECT_EQ(QApplication::activePopupWidget(), popup) << "the calendar closed";
        EXPECT_EQ(calendar->selectedDate(), s.moved(before));
    }
    if (QWidget* still = QApplication::activePopupWidget()) still->close();
}
