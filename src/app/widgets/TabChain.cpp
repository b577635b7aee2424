#include "app/widgets/TabChain.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaProperty>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QTableView>
#include <QTextEdit>
#include <QVariant>
#include <QWidget>
#include <algorithm>

namespace kesto {

bool ReadsBefore(const QRect& a, const QRect& b) {
    const int shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    if (shared > 0 && 2 * shared >= std::min(a.height(), b.height())) return a.left() < b.left();
    return a.top() < b.top();
}

namespace {

const char* const kReadingGroup = "kestoReadingGroup";

void Place(QWidget* w, QList<QWidget*>& out);

// Whether `w` or something shown in it takes the focus: widgets that take
// none (captions, pictures) are not read.
bool HoldsFocus(const QWidget* w) {
    if (w->focusPolicy() != Qt::NoFocus && !w->focusProxy()) return true;
    for (const QObject* o : w->children()) {
        if (!o->isWidgetType()) continue;
        const auto* c = static_cast<const QWidget*>(o);
        if (!c->isWindow() && !c->isHidden() && HoldsFocus(c)) return true;
    }
    return false;
}

// Things read one after the other: each time the first (in the order they
// were made) that no other one left is read before. Two at the same place
// (the pages of a stack) keep the order they were made in. Should each one
// left have another read before it (rows that overlap like steps), the
// highest, then leftmost, goes first.
template <class T, class At, class Take>
void ReadInOrder(QList<T> left, At at, Take take) {
    while (!left.isEmpty()) {
        qsizetype next = 0;
        for (qsizetype i = 1; i < left.size(); ++i) {
            const QRect a = at(left[i]), b = at(left[next]);
            if (a.top() < b.top() || (a.top() == b.top() && a.left() < b.left())) next = i;
        }
        for (qsizetype i = 0; i < left.size(); ++i) {
            const QRect here = at(left[i]);
            bool first = true;
            for (qsizetype j = 0; j < left.size() && first; ++j)
                if (j != i && ReadsBefore(at(left[j]), here)) first = false;
            if (first) {
                next = i;
                break;
            }
        }
        take(left.takeAt(next));
    }
}

// The shown children of `container`, in reading order; the widgets of one
// reading group together.
void Read(QWidget* container, QList<QWidget*>& out) {
    struct Unit {
        QVariant group;
        QRect at;
        QList<QWidget*> widgets;
    };
    QList<Unit> units;
    for (QObject* o : container->children()) {
        if (!o->isWidgetType()) continue;
        auto* w = static_cast<QWidget*>(o);
        if (w->isWindow() || w->isHidden() || !HoldsFocus(w)) continue;
        const QVariant group = w->property(kReadingGroup);
        auto same = std::find_if(units.begin(), units.end(),
                                 [&](const Unit& u) { return group.isValid() && u.group == group; });
        if (same == units.end()) {
            units.append(Unit{group, w->geometry(), {w}});
        } else {
            same->at = same->at.united(w->geometry());
            same->widgets << w;
        }
    }
    ReadInOrder(
        units, [](const Unit& u) { return u.at; },
        [&](const Unit& u) {
            ReadInOrder(
                u.widgets, [](const QWidget* w) { return w->geometry(); }, [&](QWidget* w) { Place(w, out); });
        });
}

void Place(QWidget* w, QList<QWidget*>& out) {
    if (QWidget* proxy = w->focusProxy()) {
        // A compound widget hands the focus to one of its parts: its parts
        // are what Tab goes to. A widget that hands it elsewhere is no stop.
        if (w->isAncestorOf(proxy)) Read(w, out);
        return;
    }
    if (w->focusPolicy() == Qt::NoFocus) {
        Read(w, out);
        return;
    }
    out << w;
    // What a widget holds that takes the focus too (the boxes of a scrolled
    // panel) comes right after it.
    Read(w, out);
}

// The radio buttons that tick one another with `b`: its exclusive button
// group, or, without a group, its auto-exclusive neighbours. Empty when `b`
// ticks independently of the others.
QList<QRadioButton*> RadioGroupOf(QRadioButton* b) {
    QList<QRadioButton*> out;
    if (QButtonGroup* g = b->group()) {
        if (!g->exclusive()) return out;
        for (QAbstractButton* o : g->buttons())
            if (auto* r = qobject_cast<QRadioButton*>(o)) out << r;
        return out;
    }
    if (!b->autoExclusive() || !b->parentWidget()) return out;
    for (QObject* o : b->parentWidget()->children())
        if (auto* r = qobject_cast<QRadioButton*>(o); r && !r->group() && r->autoExclusive()) out << r;
    return out;
}

}  // namespace

void MakeRadioGroupsOneStop(QWidget* window) {
    if (!window) return;
    QList<QRadioButton*> done;
    for (QRadioButton* b : window->findChildren<QRadioButton*>()) {
        if (done.contains(b) || b->window() != window) continue;
        const QList<QRadioButton*> group = RadioGroupOf(b);
        done << group;
        if (group.size() < 2) continue;
        // The group is entered on its ticked button; with none ticked (or
        // the ticked one out of reach), on the first one the user can reach.
        QRadioButton* entry = nullptr;
        for (QRadioButton* r : group)
            if (r->isChecked() && r->isEnabled() && r->isVisibleTo(window)) entry = r;
        for (QRadioButton* r : group)
            if (!entry && r->isEnabled() && r->isVisibleTo(window)) entry = r;
        for (QRadioButton* r : group) {
            if (r->focusPolicy() == Qt::NoFocus) continue;
            const int tab = r == entry ? Qt::TabFocus : 0;
            r->setFocusPolicy(Qt::FocusPolicy((r->focusPolicy() & ~Qt::TabFocus) | tab | Qt::ClickFocus));
        }
    }
}

bool LeaveDateBoxOnTab(QWidget* focused, bool forward) {
    QDateTimeEdit* box = nullptr;
    for (QWidget* w = focused; w && !box; w = w->isWindow() ? nullptr : w->parentWidget())
        box = qobject_cast<QDateTimeEdit*>(w);
    if (!box || box->sectionCount() < 2) return false;
    // From its last section (its first, going back) the box hands Tab on.
    box->setCurrentSectionIndex(forward ? box->sectionCount() - 1 : 0);
    return true;
}

namespace {

const char* const kKeepsTabChain = "kestoKeepsTabChain";
const char* const kOwnTabOrder = "kestoOwnTabOrder";

bool Kept(const QWidget* form) {
    return form->property(kKeepsTabChain).toBool() && !KeepsOwnTabOrder(form);
}

// Whether `form` is one of the program's forms, whatever order its Tab goes by.
bool Registered(const QWidget* form) { return form->property(kKeepsTabChain).toBool(); }

bool InRegisteredForm(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (Registered(w)) return true;
        if (w->isWindow()) return false;
    }
    return false;
}

// Whether `w` is in a form (up to its window) whose tab chain is kept.
bool InKeptForm(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (Kept(w)) return true;
        if (w->isWindow()) return false;
    }
    return false;
}

// The list or grid `w` is, or whose cell editor `w` is in (not a header).
QAbstractItemView* ItemViewAt(QWidget* w) {
    for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
        if (auto* view = qobject_cast<QAbstractItemView*>(p)) return qobject_cast<QHeaderView*>(view) ? nullptr : view;
    return nullptr;
}

// Whether the cells of `view`'s current row can be edited.
bool EditableGrid(const QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model || view->editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    const QModelIndex at = view->currentIndex();
    const QModelIndex parent = at.isValid() ? at.parent() : view->rootIndex();
    const int row = at.isValid() ? at.row() : 0;
    for (int c = 0; c < model->columnCount(parent); ++c)
        if (model->flags(model->index(row, c, parent)) & Qt::ItemIsEditable) return true;
    return false;
}

// Whether Tab (`forward`) or Shift+Tab leaves the editable grid `view` from
// its current cell: from the last cell of the rows in use, or from the first
// cell. The rows in use go through the last one holding any text and the
// empty row after it, where a new row is typed; the empty rows a grid keeps
// below those are not walked. `typed`: what the open cell editor shows.
bool AtEdgeCell(const QTableView* view, bool forward, const QString& typed) {
    const QModelIndex at = view->currentIndex();
    const QAbstractItemModel* model = view->model();
    if (!at.isValid() || !model) return false;
    const QHeaderView* columns = view->horizontalHeader();
    int firstColumn = -1, lastColumn = -1;
    for (int v = 0; v < columns->count(); ++v) {
        const int c = columns->logicalIndex(v);
        if (view->isColumnHidden(c)) continue;
        if (firstColumn < 0) firstColumn = c;
        lastColumn = c;
    }
    const int rows = model->rowCount(at.parent());
    int firstRow = -1, lastUsed = -1, lastShown = -1;
    for (int r = 0; r < rows; ++r) {
        if (view->isRowHidden(r)) continue;
        if (firstRow < 0) firstRow = r;
        lastShown = r;
        bool used = r == at.row() && !typed.isEmpty();
        for (int c = 0; c < model->columnCount(at.parent()) && !used; ++c)
            used = !view->isColumnHidden(c) && !model->index(r, c, at.parent()).data().toString().isEmpty();
        if (used) lastUsed = r;
    }
    if (forward) {
        int lastRow = lastUsed < 0 ? firstRow : lastUsed;
        for (int r = lastUsed + 1; lastUsed >= 0 && r <= lastShown; ++r)
            if (!view->isRowHidden(r)) {
                lastRow = r;  // the empty row after those in use
                break;
            }
        return at.row() >= lastRow && at.column() == lastColumn;
    }
    return at.row() <= firstRow && at.column() == firstColumn;
}

// The focus goes on from `from` to the next stop of its window (`forward`)
// or to the previous one, as Tab moves it from any other stop.
void MoveFocusOn(QWidget* from, bool forward) {
    from->setFocus(Qt::OtherFocusReason);
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                  forward ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(from->window(), &tab);
}

// Tab or Shift+Tab typed where the focus is, in a list or a grid: a list that
// cannot be edited is one stop, which Tab leaves at once; an editable grid
// is walked cell by cell (a cell being edited keeps what was typed), and Tab
// from its last cell (Shift+Tab from its first) leaves it. True when the
// focus was taken out of the view.
bool TabOutOfItemView(QWidget* focus, bool forward) {
    QAbstractItemView* view = ItemViewAt(focus);
    if (!view || view->window()->windowType() == Qt::Popup) return false;
    const QModelIndex at = view->currentIndex();
    QWidget* editor = at.isValid() ? view->indexWidget(at) : nullptr;
    if (EditableGrid(view)) {
        auto* table = qobject_cast<QTableView*>(view);
        if (!table) return false;  // a list or a tree walks its items only when it says so
        QString typed;
        if (editor && editor->metaObject()->userProperty().isValid())
            typed = editor->metaObject()->userProperty().read(editor).toString();
        if (!AtEdgeCell(table, forward, typed)) return false;
    }
    if (editor && (editor == focus || editor->isAncestorOf(focus))) {
        // The cell's edit ends: what was typed is kept.
        QAbstractItemDelegate* delegate = view->itemDelegateForIndex(at);
        emit delegate->commitData(editor);
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    MoveFocusOn(view, forward);
    return true;
}

// Tab or Shift+Tab typed in a multi-line box goes on to the next (previous)
// stop instead of putting a tab into the text. True when it did.
bool TabOutOfMultiLineBox(QWidget* focus, bool forward) {
    const auto* text = qobject_cast<QTextEdit*>(focus);
    const auto* plain = qobject_cast<QPlainTextEdit*>(focus);
    if ((!text || text->tabChangesFocus()) && (!plain || plain->tabChangesFocus())) return false;
    MoveFocusOn(focus, forward);
    return true;
}

// The scroll arrows of the tab bars of `window` are no stops of Tab: they
// show no focus, and the arrow keys on the tab bar turn the pages (and
// scroll the bar) already.
void NoStopsInTabBarArrows(QWidget* window) {
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        for (QToolButton* arrow : bar->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
            arrow->setFocusPolicy(Qt::NoFocus);
}

// The pages Ctrl+Tab turns where `focus` is: those of the tab widget that
// holds it, else those of the window's only tab widget.
QTabWidget* PagesAround(QWidget* focus) {
    for (QWidget* p = focus; p && !p->isWindow(); p = p->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(p)) return tabs;
    QTabWidget* only = nullptr;
    for (QTabWidget* tabs : focus->window()->findChildren<QTabWidget*>()) {
        if (!tabs->isVisible()) continue;
        if (only) return nullptr;
        only = tabs;
    }
    return only;
}

// Ctrl+Tab (Ctrl+PgDown) turns to the next page, Ctrl+Shift+Tab (Ctrl+PgUp)
// to the previous one, wherever the focus is in the tab widget (a date box
// too), and the focus goes to the first stop of the page shown, so what is
// typed next goes where the user sees it. True when it did.
bool TurnPageByKey(QWidget* focus, const QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    bool forward = true;
    if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
        (mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier)))
        forward = key->key() == Qt::Key_Tab && !(mods & Qt::ShiftModifier);
    else if ((key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp) && mods == Qt::ControlModifier)
        forward = key->key() == Qt::Key_PageDown;
    else
        return false;
    QTabWidget* tabs = PagesAround(focus);
    if (!tabs || tabs->count() < 2) return false;
    int page = tabs->currentIndex();
    for (int step = 0; step < tabs->count(); ++step) {
        page = (page + (forward ? 1 : tabs->count() - 1)) % tabs->count();
        if (tabs->isTabEnabled(page) && tabs->isTabVisible(page)) break;
    }
    if (page == tabs->currentIndex()) return true;
    tabs->setCurrentIndex(page);
    QWidget* window = tabs->window();
    MakeRadioGroupsOneStop(window);
    QWidget* shown = tabs->currentWidget();
    QWidget* first = nullptr;
    for (QWidget* w : ReadingOrder(window))
        if (shown->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() &&
            w->isVisible()) {
            first = w;
            break;
        }
    (first ? first : static_cast<QWidget*>(tabs->tabBar()))->setFocus(Qt::TabFocusReason);
    // As Tab into a box does: what is typed replaces its text (the page may
    // have given the box the focus already, without selecting it).
    if (auto* box = qobject_cast<QLineEdit*>(first)) box->selectAll();
    return true;
}

class TabChainKeeper : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::Show) {
            if (Registered(w)) NoStopsInTabBarArrows(w->window());
            if (Kept(w)) ArrangeTabChain(w->window());
            if (Registered(w)) MakeRadioGroupsOneStop(w->window());
        } else if (e->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(e);
            if (w == QApplication::focusWidget() && InRegisteredForm(w) && TurnPageByKey(w, key)) return true;
            if ((key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                if (InKeptForm(w)) ArrangeTabChain(w->window());
                const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
                if (InRegisteredForm(w)) MakeRadioGroupsOneStop(w->window());
                LeaveDateBoxOnTab(w, forward);
                if (w == QApplication::focusWidget() && InRegisteredForm(w) &&
                    (TabOutOfItemView(w, forward) || TabOutOfMultiLineBox(w, forward)))
                    return true;
            }
        }
        return false;
    }
};

}  // namespace

void SetReadingGroup(QWidget* w, int group) {
    if (w) w->setProperty(kReadingGroup, group);
}

QRect ReadingPlace(const QWidget* child) {
    const QWidget* container = child->parentWidget();
    const QVariant group = child->property(kReadingGroup);
    if (!container || !group.isValid()) return child->geometry();
    QRect at;
    for (QObject* o : container->children()) {
        if (!o->isWidgetType()) continue;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() && !w->isHidden() && HoldsFocus(w) && w->property(kReadingGroup) == group)
            at = at.united(w->geometry());
    }
    return at;
}

QList<QWidget*> ReadingOrder(QWidget* window) {
    QList<QWidget*> out;
    if (window) Read(window, out);
    return out;
}

void ArrangeTabChain(QWidget* window) {
    const QList<QWidget*> order = ReadingOrder(window);
    if (order.isEmpty()) return;
    // The chain starts at the window itself: the first widget it gives the
    // focus to is the first one read. For as long as the chain is laid, the
    // window counts as a stop of it (a window that takes no focus would be
    // passed over, and could stay in the middle of the chain).
    const Qt::FocusPolicy policy = window->focusPolicy();
    if (policy == Qt::NoFocus) window->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(window, order.front());
    for (qsizetype i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
    if (policy == Qt::NoFocus) window->setFocusPolicy(policy);
}

void KeepOwnTabOrder(QWidget* form) {
    if (form) form->setProperty(kOwnTabOrder, true);
}

bool KeepsOwnTabOrder(const QWidget* form) { return form && form->property(kOwnTabOrder).toBool(); }

void KeepTabChainInReadingOrder(QWidget* form) {
    if (!form || form->property(kKeepsTabChain).toBool()) return;
    static TabChainKeeper* keeper = [] {
        auto* k = new TabChainKeeper;
        k->setParent(qApp);
        qApp->installEventFilter(k);
        return k;
    }();
    (void)keeper;
    form->setProperty(kKeepsTabChain, true);
}

}  // namespace kesto
