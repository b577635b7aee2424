#include "platform/widgets/DateBoxKeys.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace kesto {

namespace {

// Opens the calendar of `box`, as a click on its arrow does (the box has no
// other way in).
void OpenCalendar(QDateTimeEdit* box) {
    QStyleOptionComboBox opt;
    opt.initFrom(box);
    opt.editable = true;
    opt.subControls = QStyle::SC_All;
    const QRect arrow = box->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, box);
    if (!arrow.isValid()) return;
    const QPointF at = arrow.center();
    QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(box, &press);
}

// Whether `typed` has the shape of the start of a date written in `format`
// with every number in full ("2026-1" for "yyyy-MM-dd"): a digit where the
// format has a number, the format's own separator elsewhere.
bool StartsADate(const QString& typed, const QString& format) {
    if (typed.size() > format.size()) return false;
    for (qsizetype i = 0; i < typed.size(); ++i) {
        const bool number = format.at(i) == QLatin1Char('y') || format.at(i) == QLatin1Char('M') ||
                            format.at(i) == QLatin1Char('d');
        if (number ? !typed.at(i).isDigit() : typed.at(i) != format.at(i)) return false;
    }
    return true;
}

// F4, Alt+Down and Alt+Up close the open calendar again, as they close an
// open drop-down list; the calendar would take the arrows for moves.
class CalendarKeys : public QObject {
public:
    explicit CalendarKeys(QWidget* calendar) : QObject(calendar), calendar_(calendar) {
        calendar->installEventFilter(this);
        for (QWidget* w : calendar->findChildren<QWidget*>()) w->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if (!((k->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
              ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && mods == Qt::AltModifier)))
            return false;
        calendar_->close();
        return true;
    }

private:
    QWidget* calendar_;
};

void CloseByTheKeysThatOpenIt(QWidget* calendar) {
    for (QObject* child : calendar->children())
        if (dynamic_cast<CalendarKeys*>(child)) return;
    new CalendarKeys(calendar);
}

class DateBoxKeys : public QObject {
public:
    explicit DateBoxKeys(QDateTimeEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != box_) return false;
        switch (e->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::MouseButtonPress:
                typed_.clear();
                return false;
            case QEvent::KeyPress:
                return Key(static_cast<QKeyEvent*>(e));
            default:
                return false;
        }
    }

private:
    bool Key(QKeyEvent* k) {
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        if (box_->calendarPopup() && !box_->isReadOnly() &&
            ((k->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
             ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && mods == Qt::AltModifier))) {
            typed_.clear();
            OpenCalendar(box_);
            if (QWidget* calendar = QApplication::activePopupWidget()) CloseByTheKeysThatOpenIt(calendar);
            return true;
        }
        const QString text = k->text();
        if (text.size() != 1 || !text.at(0).isPrint() || (mods & ~Qt::ShiftModifier) != Qt::NoModifier) {
            typed_.clear();  // a key that moves or deletes: what follows is typed anew
            return false;
        }
        // The last keys typed that can be the start of a date in the box's
        // form (a day typed alone before them is left out).
        const QString format = box_->displayFormat();
        typed_ += text;
        while (!typed_.isEmpty() && !StartsADate(typed_, format)) typed_.remove(0, 1);
        if (typed_.size() == format.size()) {
            const QDate date = QDate::fromString(typed_, format);
            if (date.isValid() && box_->minimumDate() <= date && date <= box_->maximumDate()) {
                typed_.clear();
                box_->setDate(date);
                return true;
            }
        }
        return false;  // the box takes the key its own way meanwhile
    }

    QDateTimeEdit* box_;
    QString typed_;
};

}  // namespace

void TakeDatesAsTyped(QDateTimeEdit* box) {
    if (box) new DateBoxKeys(box);
}

}  // namespace kesto
