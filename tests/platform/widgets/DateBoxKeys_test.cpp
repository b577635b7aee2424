// A date typed whole into a date box is taken as typed, also when a day was
// typed alone before it or a stray key slipped in: the keys before the date
// do not spoil it.
#include "platform/widgets/DateBoxKeys.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QWidget>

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
