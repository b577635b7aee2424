// The keyboard through every form the program has, in both demo languages:
// Tab from the first stop goes through every stop and comes back to it,
// never staying where it was (in an editable grid from cell to cell, then out
// of the grid), and stops only at what the user sees; Enter on a push button
// presses that button and no other; Enter in a read-only list presses the
// form's default button; Escape presses the form's cancel button, from the
// form and from its lists and grids, and no button in a form without one.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <set>

#include "app/EveryForm.h"
#include "app/widgets/Translate.h"

using namespace kesto;
using test::ClearPresses;
using test::CountPresses;
using test::KeyClick;
using test::NameOf;
using test::Pressed;
using test::Presses;
using test::TabStops;
using test::TypeTab;

namespace {

// The forms that have no cancel button: Escape presses none of their buttons
// (a window that closes on Escape closes without one).
const std::set<QString> kWithoutCancelButton{
    "F_Main",          // the main window
    "F_WD",            // the designer: its close button is a speed button of its toolbar
    "F_Calculator",    // Escape is the calculator's own "C" key
    "F_ItemInfo",      // Escape closes the window itself
    "F_Confirm",       // none of the answers
    "F_Stocks_op",     // Escape keeps what was typed
    // The catalog editors: an Exit button (none in the colours editor) and
    // the navigator's own Cancel, none of them the form's cancel button.
    "F_DataItems", "F_DataProfiles", "F_DataSets", "F_ItemGroups", "F_OptParams", "F_DataGlass",
    "F_Culori", "F_Serii", "F_Series_Profiles", "F_Series_Sets", "F_GlazingSets",
    "F_Operations", "F_OpCosts",
};

// The list or grid that holds `w`, or null.
QAbstractItemView* ViewHolding(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) return v;
        else if (w->isWindow()) break;
    return nullptr;
}

// Whether the user can change the cells of `view` in place.
bool Editable(const QAbstractItemView* view) {
    if (view->editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    const QAbstractItemModel* m = view->model();
    if (!m || m->rowCount() == 0) return false;  // no cell to edit: Tab goes through it
    for (int c = 0; c < m->columnCount(); ++c)
        if (m->flags(m->index(0, c)) & Qt::ItemIsEditable) return true;
    return false;
}

// The place Tab has reached: the widget with the focus (a grid for its cell
// editor) and, in a grid, the current cell.
struct Place {
    QWidget* stop = nullptr;
    QModelIndex cell;
    bool operator==(const Place& o) const { return stop == o.stop && cell == o.cell; }
};

Place Here(QWidget* form) {
    QWidget* f = form->focusWidget();
    if (QAbstractItemView* v = ViewHolding(f)) return {v, v->currentIndex()};
    return {f, {}};
}

QString Name(const Place& p) {
    if (!p.stop) return QStringLiteral("(nothing)");
    QString name = NameOf(p.stop);
    if (p.cell.isValid()) name += QStringLiteral("[%1,%2]").arg(p.cell.row()).arg(p.cell.column());
    return name;
}

// What one stop of Tab counts as: a group of radio buttons, or of buttons of
// which one only is down (the letterhead's alignments), is one stop.
QObject* StopKey(QWidget* w) {
    if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->group() && b->group()->exclusive()) return b->group();
    if (auto* r = qobject_cast<QRadioButton*>(w); r && r->autoExclusive()) return r->parentWidget();
    return w;
}

// Whether the user sees `w`: shown, not cut away by what holds it, and inside
// its window.
bool Seen(QWidget* w) {
    if (!w->isVisible() || w->visibleRegion().isEmpty()) return false;
    const QRect inWindow(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    return inWindow.intersects(w->window()->rect());
}

// The last cell of a grid the user can reach: the last row, its last shown
// column.
QModelIndex LastCell(const QAbstractItemView* v) {
    const QAbstractItemModel* m = v->model();
    if (!m || m->rowCount() == 0) return {};
    for (int c = m->columnCount() - 1; c >= 0; --c) {
        const QModelIndex i = m->index(m->rowCount() - 1, c);
        if (v->visualRect(i).isValid()) return i;  // a hidden column has none
    }
    return {};
}

// Makes `w` have the keyboard focus in `form`, the active window.
void Focus(QWidget* form, QWidget* w) {
    if (!form->isVisible()) form->show();
    QApplication::setActiveWindow(form);
    w->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
}

// Tab from the first stop of `form`, around to it again.
QStringList WalkTab(QWidget* form) {
    QStringList out;
    QList<QPointer<QWidget>> stops;  // a form may remake some of them as the focus moves
    for (QWidget* w : TabStops(form))
        if (w->isEnabled()) stops << w;
    if (stops.isEmpty()) return out;
    Focus(form, stops.first());
    const Place first = Here(form);
    std::set<QObject*> reached{StopKey(first.stop)};
    Place at = first;
    bool round = false;
    for (int step = 0; step < int(stops.size()) * 2 + 10 && !round; ++step) {
        TypeTab(form);
        const Place next = Here(form);
        if (!next.stop) return out << "Tab from " + Name(at) + " leaves the form";
        if (next.stop == first.stop && (next.stop != at.stop || next == first)) {
            round = true;
            break;
        }
        if (next == at) return out << "Tab stays in " + Name(at);
        auto* view = qobject_cast<QAbstractItemView*>(next.stop);
        if (next.stop == at.stop && !(view && Editable(view)))
            return out << "Tab goes on inside " + Name(at) + " to " + Name(next);
        if (next.stop != at.stop && !Seen(next.stop)) out << "Tab stops at " + Name(next) + ", which is not seen";
        reached.insert(StopKey(next.stop));
        at = next;
        // Into an editable grid: on to its next cell, then from its last cell
        // out of it (not every cell of a long grid is walked).
        if (!view || !Editable(view)) continue;
        const QModelIndex last = LastCell(view);
        if (!last.isValid() || at.cell == last) continue;
        TypeTab(form);
        const Place inGrid = Here(form);
        if (inGrid.stop != view || inGrid.cell == at.cell)
            return out << "Tab from " + Name(at) + " goes to " + Name(inGrid) + ", not to the grid's next cell";
        if (QApplication::focusWidget() != view) view->setFocus(Qt::OtherFocusReason);  // a cell editor ends
        view->setCurrentIndex(last);
        QCoreApplication::processEvents();
        at = Here(form);
        TypeTab(form);
        const Place after = Here(form);
        if (after.stop == view) return out << "Tab from the last cell " + Name(at) + " goes to " + Name(after);
        if (!after.stop) return out << "Tab from the last cell of " + NameOf(view) + " leaves the form";
        if (after.stop == first.stop) round = true;
        if (!round && !Seen(after.stop)) out << "Tab stops at " + Name(after) + ", which is not seen";
        reached.insert(StopKey(after.stop));
        at = after;
    }
    if (!round) return out << "Tab does not come back to " + Name(first) + " (it is at " + Name(Here(form)) + ")";
    for (QWidget* w : stops)  // (a navigator's Next is off once the grid's last row is current)
        if (w && w->isEnabled() && !reached.count(StopKey(w))) out << "Tab never reaches " + NameOf(w);
    return out;
}

// Enter on each push button: that button pressed, no other.
QStringList EnterOnButtons(QWidget* form, Presses& presses) {
    QStringList out;
    for (auto& [b, n] : presses) {
        auto* push = qobject_cast<QPushButton*>(b);
        if (!push || !push->isVisible() || !push->isEnabled() || push->menu()) continue;
        if ((push->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        ClearPresses(presses);
        Focus(form, push);
        KeyClick(push, Qt::Key_Return);
        const QString pressed = Pressed(presses);
        if (pressed != push->objectName() + " x1")
            out << "Enter on " + NameOf(push) + " presses " + (pressed.isEmpty() ? "nothing" : pressed);
    }
    ClearPresses(presses);
    return out;
}

// The read-only lists and grids of `form` a user can reach.
QList<QAbstractItemView*> ReadOnlyLists(QWidget* form) {
    QList<QAbstractItemView*> out;
    for (QAbstractItemView* v : form->findChildren<QAbstractItemView*>())
        if (v->window() == form && v->isVisible() && v->isEnabled() && !Editable(v) &&
            (v->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            out << v;
    return out;
}

// The button a key typed with no particular widget focused presses: the
// form's default (Enter) or cancel (Escape) button.
QString FormsButton(QWidget* form, Presses& presses, int key) {
    ClearPresses(presses);
    Focus(form, form);
    KeyClick(form, key);
    const QString pressed = Pressed(presses);
    ClearPresses(presses);
    return pressed;
}

// Enter in each read-only list presses the default button (nothing in a form
// without one).
QStringList EnterInLists(QWidget* form, Presses& presses) {
    QStringList out;
    const QString def = FormsButton(form, presses, Qt::Key_Return);
    for (QAbstractItemView* v : ReadOnlyLists(form)) {
        Focus(form, v);
        if (!v->currentIndex().isValid() && v->model() && v->model()->rowCount() > 0)
            v->setCurrentIndex(v->model()->index(0, 0));
        KeyClick(QApplication::focusWidget() ? QApplication::focusWidget() : v, Qt::Key_Return);
        const QString pressed = Pressed(presses);
        if (pressed != def)
            out << "Enter in " + NameOf(v) + " presses " + (pressed.isEmpty() ? "nothing" : pressed) +
                       " (the default: " + (def.isEmpty() ? "none" : def) + ")";
        ClearPresses(presses);
    }
    return out;
}

// Escape presses the cancel button, from the form and from each of its lists
// and grids; in a form without one, no button.
QStringList EscapeEverywhere(QWidget* form, Presses& presses, bool hasCancel) {
    QStringList out;
    const QString cancel = FormsButton(form, presses, Qt::Key_Escape);
    if (hasCancel && !cancel.endsWith(" x1"))
        out << "Escape presses " + (cancel.isEmpty() ? "nothing" : cancel) + ", not one cancel button";
    if (!hasCancel && !cancel.isEmpty()) out << "Escape presses " + cancel + " in a form without a cancel button";
    for (QAbstractItemView* v : form->findChildren<QAbstractItemView*>()) {
        if (v->window() != form || !v->isVisible() || !v->isEnabled()) continue;
        Focus(form, v);
        KeyClick(QApplication::focusWidget() ? QApplication::focusWidget() : v, Qt::Key_Escape);
        const QString pressed = Pressed(presses);
        if (pressed != cancel)
            out << "Escape in " + NameOf(v) + " presses " + (pressed.isEmpty() ? "nothing" : pressed) +
                       " (from the form: " + (cancel.isEmpty() ? "nothing" : cancel) + ")";
        ClearPresses(presses);
    }
    return out;
}

class KeyboardPaths : public test::EveryFormFixture {
protected:
    // What goes wrong with the keyboard in `form`, on each page of its tab
    // widgets.
    QStringList Check(QWidget* form) {
        QStringList out;
        closer_.stop();  // a form made to be modal is shown as one
        form->show();
        QCoreApplication::processEvents();
        if (!form->isVisible()) {
            closer_.start(20);
            return {"could not be shown"};
        }
        Presses presses = CountPresses(form);
        spared_ = form;
        closer_.start(20);  // what a key opens is closed again, not the form
        test::ForEachPage(form, [&](const QString& page) {
            const QString where = page.isEmpty() ? QString() : page + ": ";
            for (const QString& s : WalkTab(form)) out << where + s;
            for (const QString& s : EnterOnButtons(form, presses)) out << where + s;
            for (const QString& s : EnterInLists(form, presses)) out << where + s;
            for (const QString& s : EscapeEverywhere(form, presses, !kWithoutCancelButton.count(form->objectName())))
                out << where + s;
        });
        spared_ = nullptr;
        form->hide();
        QCoreApplication::processEvents();
        return out;
    }
};

TEST_F(KeyboardPaths, EveryFormInBothLanguages) {
    const int checked = ForEachFormInBothLanguages([&](QWidget* form) {
        const QStringList faults = Check(form);
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
    });
    EXPECT_GE(checked, 2 * 40);
}

}  // namespace
