#pragma once
// What the waiting notice (a wait for a database another program holds)
// showed: its texts, each time it was painted on the screen.

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QObject>
#include <QStringList>
#include <QWindow>

#include "app/widgets/DatabaseWaits.h"

namespace kesto::test {

// Notes, while it lives, the text of the waiting notice each time it is
// painted with its window exposed (shown on the screen).
class NoticesPainted : public QObject {
public:
    NoticesPainted() { qApp->installEventFilter(this); }
    ~NoticesPainted() override { qApp->removeEventFilter(this); }
    NoticesPainted(const NoticesPainted&) = delete;
    NoticesPainted& operator=(const NoticesPainted&) = delete;

    QStringList texts;

    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint || o != DatabaseWaitNotice()) return false;
        const auto* notice = static_cast<QWidget*>(o);
        const QWindow* window = notice->windowHandle();
        if (!window || !window->isExposed()) return false;
        if (const auto* label = qobject_cast<const QLabel*>(notice)) texts << label->text();
        return false;
    }
};

}  // namespace kesto::test
