// The keys of every form the program has, in both demo languages: the main
// menu's Alt+letter keys and F10 open the main menu from each of them (not
// from a modal one, which holds the menu off) and never type into a box;
// every push and tool button is a stop of Tab that Enter presses; Ctrl+Tab
// (also from a date box) turns the page and leaves the focus on a stop of the
// page shown; what is typed into a one-line box reached by Tab is what the
// box holds; a key a widget uses itself (a box's Ctrl+Del, Ctrl+A, Home, End
// and arrows, a list's or a grid's moves) reaches that widget and never a
// command of the main menu; Escape closes the innermost thing open (a cell
// editor, a drop-down list) before the form.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSqlQuery>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QValidator>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <span>
#include <utility>

#include "app/EveryForm.h"
#include "app/engine/Messages.h"
#include "projects/Editpositions.h"
#include "projects/Projectheader.h"
#include "stock/Input_mat.h"
#include "stock/Transactions.h"
#include "support/Keyboard.h"
#include "support/ShortcutKeys.h"

using namespace kesto;
using test::ClearPresses;
using test::CountPresses;
using test::NameOf;
using test::Pressed;
using test::Presses;
using test::TabStops;
using test::TypeTab;

namespace {

// One key pressed and released at `at`, as the keyboard gives it; the events
// are not processed further (a menu the key opens is still open).
void Key(QWidget* at, int key, Qt::KeyboardModifiers mods, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(at, &press);
    QWidget* now = QApplication::focusWidget() ? QApplication::focusWidget() : at;
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(now, &release);
}

// The list or grid that holds `w`, or null.
QAbstractItemView* ViewHolding(QWidget* w) {
    for (; w && !w->isWindow(); w = w->parentWidget())
        if (auto* v = qobject_cast<QAbstractItemView*>(w)) return v;
    return nullptr;
}

// The text of every box of `form`, by the box.
std::map<QWidget*, QString> BoxTexts(QWidget* form) {
    std::map<QWidget*, QString> out;
    for (QLineEdit* e : form->findChildren<QLineEdit*>()) out[e] = e->text();
    for (QTextEdit* e : form->findChildren<QTextEdit*>()) out[e] = e->toPlainText();
    for (QPlainTextEdit* e : form->findChildren<QPlainTextEdit*>()) out[e] = e->toPlainText();
    return out;
}

QStringList ChangedBoxes(const std::map<QWidget*, QString>& before, QWidget* form, const QString& key) {
    QStringList out;
    for (const auto& [box, text] : BoxTexts(form))
        if (auto was = before.find(box); was != before.end() && was->second != text)
            out << key + " changes the text of " + NameOf(box) + " from \"" + was->second + "\" to \"" + text + "\"";
    return out;
}

// Makes `w` have the keyboard focus in `form`, the active window.
void Focus(QWidget* form, QWidget* w, Qt::FocusReason reason = Qt::TabFocusReason) {
    QApplication::setActiveWindow(form);
    w->setFocus(reason);
    QCoreApplication::processEvents();
}

// A widget a button stands in that takes the keys itself: a tab bar's
// scroll arrows, a grid's or a spin box's parts, a drop-down list.
bool PartOfAnotherWidget(QWidget* b) {
    for (QWidget* p = b->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QTabBar*>(p) || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
            qobject_cast<QComboBox*>(p))
            return true;
    return false;
}

// Buttons that act on the box the user last entered and leave the focus in
// it: choosers and the item information of a box.
const std::set<QString> kKeepTheBoxsFocus{"F_Stocks/MyButton5", "F_Input_mat/MyButton5", "F_GlazingSets/SpeedButton1"};

// Whether `b` is one of a group of which one only is down, another of which
// is the group's stop of Tab (the letterhead's alignments).
bool OtherOfItsGroupIsTheStop(QAbstractButton* b) {
    QButtonGroup* g = b->group();
    if (!g || !g->exclusive()) return false;
    for (QAbstractButton* o : g->buttons())
        if (o != b && (o->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) return true;
    return false;
}

// A key as the tests name it.
struct NamedKey {
    int key;
    Qt::KeyboardModifiers mods;
    const char* name;
};

// The keys a one-line box uses itself, and those a list or a grid moves by.
const NamedKey kBoxKeys[] = {{Qt::Key_Delete, Qt::ControlModifier, "Ctrl+Del"},
                             {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
                             {Qt::Key_Home, Qt::NoModifier, "Home"},
                             {Qt::Key_End, Qt::NoModifier, "End"},
                             {Qt::Key_Left, Qt::NoModifier, "Left"},
                             {Qt::Key_Right, Qt::NoModifier, "Right"}};
const NamedKey kListKeys[] = {{Qt::Key_Up, Qt::NoModifier, "Up"},
                              {Qt::Key_Down, Qt::NoModifier, "Down"},
                              {Qt::Key_Home, Qt::NoModifier, "Home"},
                              {Qt::Key_End, Qt::NoModifier, "End"},
                              {Qt::Key_PageUp, Qt::NoModifier, "PgUp"},
                              {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"}};

// Whether `w` is a box the user types into.
bool TypedInto(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(w)) return !s->isReadOnly();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->isEditable();
    return false;
}

// Main-menu items, in the File menu, that answer each of the keys the
// widgets use; they count what reaches them. Ctrl+Del is taken from File >
// Delete meanwhile (so the project is never asked about).
class MenuKeyProbes {
public:
    explicit MenuKeyProbes(QMenu* file, QAction* del) : file_(file), del_(del), delKey_(del->shortcut()) {
        del_->setShortcut(QKeySequence());
        for (const auto* keys : {&kBoxKeys, &kListKeys})
            for (const NamedKey& k : *keys) {
                const QKeySequence seq(QKeyCombination(k.mods, Qt::Key(k.key)));
                if (probes_.count(seq.toString())) continue;
                QAction* a = file_->addAction(QStringLiteral("probe %1").arg(k.name));
                a->setShortcut(seq);
                QObject::connect(a, &QAction::triggered, a, [this, name = QString::fromLatin1(k.name)] { ran_ << name; });
                probes_[seq.toString()] = a;
            }
    }
    ~MenuKeyProbes() {
        for (auto& [seq, a] : probes_) delete a;
        del_->setShortcut(delKey_);
    }
    QStringList TakeRan() { return std::exchange(ran_, {}); }

private:
    QMenu* file_;
    QAction* del_;
    QKeySequence delKey_;
    std::map<QString, QAction*> probes_;
    QStringList ran_;
};

class EveryFormKeys : public test::EveryFormFixture {
protected:
    // Shows `form` (modal when it is made so) and gathers what `check` finds
    // wrong on each page of its tab widgets.
    QStringList OnEachPage(QWidget* form, const std::function<QStringList(const QString& where)>& check) {
        QStringList out;
        closer_.stop();
        form->show();
        QCoreApplication::processEvents();
        if (!form->isVisible()) {
            closer_.start(20);
            return {"could not be shown"};
        }
        spared_ = form;
        closer_.start(20);
        test::ForEachPage(form, [&](const QString& page) {
            for (const QString& s : check(page)) out << (page.isEmpty() ? s : page + ": " + s);
        });
        spared_ = nullptr;
        form->hide();
        QCoreApplication::processEvents();
        return out;
    }

    // The first enabled stop of `form` that is a box to type in, else its
    // first stop, else the form.
    static QWidget* StartOf(QWidget* form) {
        QWidget* first = nullptr;
        for (QWidget* w : TabStops(form)) {
            if (!w->isEnabled() || !w->isVisible()) continue;
            if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly()) return e;
            if (!first) first = w;
        }
        return first ? first : form;
    }

    // Alt with each main menu's letter, and F10, typed into a box of `form`:
    // the menu opens (none from a modal form) and no box changes.
    QStringList MenuKeys(QWidget* form) {
        QStringList out;
        std::vector<std::pair<QString, QAction*>> keys;  // what is typed, the menu it opens
        QAction* first = nullptr;
        for (QAction* a : F_Main->MainMenu1->actions()) {
            if (!a->menu() || !a->isVisible() || !a->isEnabled()) continue;
            if (!first) first = a;
            const QKeySequence letter = QKeySequence::mnemonic(a->text());
            if (!letter.isEmpty()) keys.emplace_back(letter.toString(), a);
        }
        keys.emplace_back(QStringLiteral("F10"), first);
        for (const auto& [typed, menu] : keys) {
            Focus(form, StartOf(form));  // (a form may remake its widgets)
            QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : form;
            const auto before = BoxTexts(form);
            const bool modal = QApplication::activeModalWidget() != nullptr;
            const QKeySequence seq(typed);
            const Qt::Key key = seq[0].key();
            if (key == Qt::Key_F10)
                Key(at, key, Qt::NoModifier);
            else
                Key(at, key, Qt::AltModifier, QString(QChar(key).toLower()));
            QWidget* popup = QApplication::activePopupWidget();
            if (!modal && popup != menu->menu())
                out << typed + " in " + NameOf(at) + " opens " + (popup ? NameOf(popup) : QStringLiteral("nothing")) +
                           ", not " + menu->menu()->objectName();
            if (modal && popup) out << typed + " in a modal form opens " + NameOf(popup);
            // As in the main window: the menu opens on its first item, so
            // Enter chooses it and the arrows go on from there.
            if (!modal && popup == menu->menu()) {
                QAction* firstItem = nullptr;
                for (QAction* a : menu->menu()->actions())
                    if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
                        firstItem = a;
                        break;
                    }
                if (menu->menu()->activeAction() != firstItem)
                    out << typed + " in " + NameOf(at) + " opens " + menu->menu()->objectName() +
                               " on no item or another than its first";
            }
            if (popup) popup->close();
            QCoreApplication::processEvents();
            out << ChangedBoxes(before, form, typed);
        }
        return out;
    }

    // Every push and tool button the user sees is a stop of Tab, and Enter
    // on it presses it and no other button.
    QStringList ButtonKeys(QWidget* form, Presses& presses) {
        QStringList out;
        for (auto& [b, n] : presses) {
            if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) continue;
            if (!b->isVisible() || !b->isEnabled() || PartOfAnotherWidget(b)) continue;
            if ((b->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) {
                if (kKeepTheBoxsFocus.count(NameOf(b)) || OtherOfItsGroupIsTheStop(b)) continue;
                out << NameOf(b) + " is no stop of Tab";
                continue;
            }
            auto* push = qobject_cast<QPushButton*>(b);
            auto* tool = qobject_cast<QToolButton*>(b);
            if ((push && push->menu()) || (tool && tool->menu())) continue;
            ClearPresses(presses);
            Focus(form, b);
            Key(b, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
            QCoreApplication::processEvents();
            const QString pressed = Pressed(presses);
            if (pressed != b->objectName() + " x1")
                out << "Enter on " + NameOf(b) + " presses " + (pressed.isEmpty() ? "nothing" : pressed);
        }
        ClearPresses(presses);
        return out;
    }

    // The stops of Tab of the shown page of `tabs`, in the form's order.
    static QList<QWidget*> StopsOfPage(QWidget* form, QTabWidget* tabs) {
        QList<QWidget*> out;
        for (QWidget* w : TabStops(form))
            if (w->isEnabled() && w->isVisible() && tabs->currentWidget()->isAncestorOf(w)) out << w;
        return out;
    }

    // Ctrl+Tab and Ctrl+Shift+Tab from the first stop of each page (and from
    // each of its date boxes) turn the page; the focus is then on a stop of
    // the page shown that the user sees (a box's text selected, as Tab does).
    QStringList PageKeys(QWidget* form) {
        QStringList out;
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            QList<int> pages;
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabEnabled(i) && tabs->isTabVisible(i)) pages << i;
            if (pages.size() < 2) continue;
            const int was = tabs->currentIndex();
            for (qsizetype p = 0; p < pages.size(); ++p) {
                for (const bool forward : {true, false}) {
                    tabs->setCurrentIndex(pages[p]);
                    QCoreApplication::processEvents();
                    QList<QWidget*> starts;
                    const QList<QWidget*> stops = StopsOfPage(form, tabs);
                    if (!stops.isEmpty()) starts << stops.first();
                    for (QDateTimeEdit* d : tabs->currentWidget()->findChildren<QDateTimeEdit*>())
                        if (d->isVisible() && d->isEnabled()) starts << d;
                    if (starts.isEmpty()) starts << tabs->tabBar();
                    const int next = pages[(p + (forward ? 1 : pages.size() - 1)) % pages.size()];
                    for (QWidget* start : starts) {
                        tabs->setCurrentIndex(pages[p]);
                        QCoreApplication::processEvents();
                        Focus(form, start);
                        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : start;
                        const QString what = QStringLiteral("%1 in %2 on page %3")
                                                 .arg(forward ? "Ctrl+Tab" : "Ctrl+Shift+Tab", NameOf(at))
                                                 .arg(pages[p]);
                        Key(at, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                            forward ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
                        QCoreApplication::processEvents();
                        if (tabs->currentIndex() != next) {
                            out << what + " shows page " + QString::number(tabs->currentIndex()) + ", not " +
                                       QString::number(next);
                            continue;
                        }
                        QWidget* now = QApplication::focusWidget();
                        const QList<QWidget*> shown = StopsOfPage(form, tabs);
                        const bool onPage = now && (shown.isEmpty() ? now == tabs->tabBar() : shown.contains(now));
                        if (!onPage)
                            out << what + " leaves the focus on " + (now ? NameOf(now) : "nothing") +
                                       ", no stop of the page shown";
                        else if (now->visibleRegion().isEmpty())
                            out << what + " leaves the focus on " + NameOf(now) + ", which is not seen";
                        else if (auto* box = qobject_cast<QLineEdit*>(now);
                                 box && !box->isReadOnly() && box->selectedText() != box->text())
                            out << what + " leaves the text of " + NameOf(box) + " unselected: what is typed is added";
                    }
                }
            }
            tabs->setCurrentIndex(was);
        }
        return out;
    }

    // Each key a box or a list of `form` uses, typed there through the
    // application's shortcut handling: none reaches a main-menu command.
    QStringList OwnKeys(QWidget* form, MenuKeyProbes& probes) {
        QStringList out;
        QList<QPointer<QWidget>> stops;  // (a form may remake its widgets on a key)
        for (QWidget* w : TabStops(form)) stops << w;
        for (const QPointer<QWidget>& w : stops) {
            if (!w || !w->isVisible() || !w->isEnabled()) continue;
            const bool box = TypedInto(w);
            const bool list = qobject_cast<QAbstractItemView*>(w) != nullptr;
            if (!box && !list) continue;
            for (const NamedKey& k : box ? std::span<const NamedKey>(kBoxKeys) : std::span<const NamedKey>(kListKeys)) {
                if (!w || !w->isVisible()) break;
                Focus(form, w);
                if (QApplication::activeModalWidget()) return out;  // the menu is out of reach
                QWidget* at = QApplication::focusWidget();
                if (!at || at->window() != form) continue;
                test::TypeKeyThroughShortcuts(at, k.key, k.mods);
                for (const QString& ran : probes.TakeRan())
                    out << QString::fromLatin1(k.name) + " in " + NameOf(at) + " runs the main menu's item of " + ran;
                if (!form->isVisible()) return out << QString::fromLatin1(k.name) + " in " + NameOf(at) + " closes the form";
            }
        }
        return out;
    }

    // An editor opened on a cell of each editable grid, and the list of each
    // drop-down box opened: Escape closes it, and the form stays with no
    // button pressed.
    QStringList EscapeInnermostFirst(QWidget* form, Presses& presses) {
        QStringList out;
        for (QAbstractItemView* view : form->findChildren<QAbstractItemView*>()) {
            if (view->window() != form || !view->isVisible() || !view->isEnabled() || !view->model()) continue;
            if (view->editTriggers() == QAbstractItemView::NoEditTriggers) continue;
            QModelIndex cell = view->currentIndex();
            if (!cell.isValid() || !(view->model()->flags(cell) & Qt::ItemIsEditable)) {
                cell = QModelIndex();
                for (int c = 0; c < view->model()->columnCount() && !cell.isValid(); ++c)
                    if (view->model()->flags(view->model()->index(0, c)) & Qt::ItemIsEditable)
                        cell = view->model()->index(0, c);
            }
            if (!cell.isValid()) continue;
            Focus(form, view);
            view->setCurrentIndex(cell);
            if (!view->indexWidget(cell)) view->edit(cell);
            QCoreApplication::processEvents();
            QWidget* editor = view->indexWidget(cell);
            if (!editor || !editor->hasFocus()) continue;
            ClearPresses(presses);
            Key(editor, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QCoreApplication::processEvents();
            if (!form->isVisible()) {
                out << "Escape in a cell editor of " + NameOf(view) + " closes the form";
                form->show();
                QCoreApplication::processEvents();
            } else if (view->indexWidget(cell) && view->indexWidget(cell)->hasFocus()) {
                out << "Escape in a cell editor of " + NameOf(view) + " leaves the editor open";
            }
            if (!Pressed(presses).isEmpty())
                out << "Escape in a cell editor of " + NameOf(view) + " presses " + Pressed(presses);
        }
        for (QComboBox* box : form->findChildren<QComboBox*>()) {
            if (box->window() != form || !box->isVisible() || !box->isEnabled() || box->count() == 0) continue;
            Focus(form, box);
            box->showPopup();
            QCoreApplication::processEvents();
            QWidget* popup = QApplication::activePopupWidget();
            if (!popup) continue;
            ClearPresses(presses);
            Key(box->view(), Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            QCoreApplication::processEvents();
            if (!form->isVisible()) {
                out << "Escape in the open list of " + NameOf(box) + " closes the form";
                form->show();
                QCoreApplication::processEvents();
            } else if (box->view()->isVisible()) {
                out << "Escape in the open list of " + NameOf(box) + " leaves it open";
                box->hidePopup();
            }
            if (!Pressed(presses).isEmpty())
                out << "Escape in the open list of " + NameOf(box) + " presses " + Pressed(presses);
        }
        ClearPresses(presses);
        return out;
    }

    // A date typed whole, in the form the box shows, into each date box of
    // `form` from whichever of its sections: the box holds that date. F4
    // and Alt+Down open its calendar, and Escape closes the calendar alone.
    QStringList DateBoxes(QWidget* form, int& boxes) {
        QStringList out;
        // The list of documents shows its dates once its filter by date is on.
        if (form == F_Transactions) {
            F_Transactions->CheckBox2->setEnabled(true);
            F_Transactions->CheckBox2->setChecked(true);
            F_Transactions->CheckBoxClick();
        }
        for (QDateTimeEdit* box : form->findChildren<QDateTimeEdit*>()) {
            if (box->window() != form || !box->isVisible() || !box->isEnabled() || box->isReadOnly()) continue;
            ++boxes;
            const QDate want(2026, 12, 20);
            const QString typed = want.toString(box->displayFormat());
            for (int section = 0; section < box->sectionCount(); ++section) {
                box->setDate(QDate(2025, 1, 5));
                Focus(form, box);
                box->setCurrentSectionIndex(section);
                test::TypeText(typed);
                if (box->date() != want)
                    out << QStringLiteral("\"%1\" typed into %2 from its section %3 gives %4")
                               .arg(typed, NameOf(box))
                               .arg(section)
                               .arg(box->date().toString(box->displayFormat()));
            }
            for (const NamedKey& k : {NamedKey{Qt::Key_F4, Qt::NoModifier, "F4"},
                                      NamedKey{Qt::Key_Down, Qt::AltModifier, "Alt+Down"}}) {
                Focus(form, box);
                Key(box, k.key, k.mods);
                QWidget* popup = QApplication::activePopupWidget();
                if (!popup) {
                    out << QString::fromLatin1(k.name) + " in " + NameOf(box) + " opens no calendar";
                    continue;
                }
                Key(popup->focusWidget() ? popup->focusWidget() : popup, Qt::Key_Escape, Qt::NoModifier,
                    QStringLiteral("\x1b"));
                QCoreApplication::processEvents();
                if (QApplication::activePopupWidget()) {
                    out << "Escape leaves the calendar of " + NameOf(box) + " open";
                    QApplication::activePopupWidget()->close();
                }
                if (!form->isVisible()) {
                    out << "Escape in the calendar of " + NameOf(box) + " closes the form";
                    form->show();
                }
            }
        }
        return out;
    }

    // "ab" typed into each one-line box that Tab reaches: the box holds "ab"
    // (a box of codes in capitals "AB"), or it refuses the letters (its
    // check of what may be typed, a message, or a box of numbers that takes
    // none of them); never a part of what was typed.
    QStringList TypedText(QWidget* form) {
        QStringList out;
        const QList<QWidget*> stops = TabStops(form);
        QWidget* first = nullptr;
        for (QWidget* w : stops)
            if (w->isEnabled() && w->isVisible()) {
                first = w;
                break;
            }
        if (!first) return out;
        Focus(form, first);
        QList<QWidget*> typedIn;
        for (qsizetype step = 0; step < stops.size() + 5; ++step) {
            auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (box && box->window() == form && !box->isReadOnly() && !typedIn.contains(box) && !ViewHolding(box) &&
                !qobject_cast<QAbstractSpinBox*>(box->parentWidget()) && !qobject_cast<QComboBox*>(box->parentWidget())) {
                typedIn << box;
                const size_t asked = dialogs.Log().size();
                int pos = 0;
                QString ab = QStringLiteral("ab");
                const bool refused = box->validator() && box->validator()->validate(ab, pos) == QValidator::Invalid;
                Key(box, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
                Key(box, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"));
                QCoreApplication::processEvents();
                const QString now = box->text();
                const bool tookNone = !now.contains(QLatin1Char('a'), Qt::CaseInsensitive) &&
                                      !now.contains(QLatin1Char('b'), Qt::CaseInsensitive);
                if (now.compare(QLatin1String("ab"), Qt::CaseInsensitive) != 0 && !refused && !tookNone &&
                    dialogs.Log().size() == asked)
                    out << "\"ab\" typed into " + NameOf(box) + " reached by Tab leaves \"" + box->text() + "\"";
            }
            TypeTab(form);
            if (QApplication::focusWidget() == first) break;
        }
        return out;
    }
};

// The main menu from every form: Alt with each menu's letter and F10.
TEST_F(EveryFormKeys, TheMainMenusLettersAndF10OpenItAndTypeNothing) {
    const int checked = ForEachFormInBothLanguages([&](QWidget* form) {
        const QStringList faults = OnEachPage(form, [&](const QString&) { return MenuKeys(form); });
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
    });
    EXPECT_GE(checked, 2 * 40);
}

TEST_F(EveryFormKeys, EveryButtonIsAStopAndEnterPressesIt) {
    ForEachFormInBothLanguages([&](QWidget* form) {
        Presses presses = CountPresses(form);
        const QStringList faults = OnEachPage(form, [&](const QString&) { return ButtonKeys(form, presses); });
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
    });
}

TEST_F(EveryFormKeys, CtrlTabLeavesTheFocusOnTheShownPage) {
    int tabbed = 0;
    ForEachFormInBothLanguages([&](QWidget* form) {
        const QStringList faults = OnEachPage(form, [&](const QString& page) {
            if (!page.isEmpty()) return QStringList();  // every page is turned to from the first showing
            tabbed += form->findChildren<QTabWidget*>().isEmpty() ? 0 : 1;
            return PageKeys(form);
        });
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
    });
    EXPECT_GE(tabbed, 4);
}

TEST_F(EveryFormKeys, WhatIsTypedIntoABoxReachedByTabIsWhatItHolds) {
    ForEachFormInBothLanguages([&](QWidget* form) {
        const QStringList faults = OnEachPage(form, [&](const QString&) { return TypedText(form); });
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
    });
}

// A key a box or a list uses itself reaches it, from every form, and never a
// command of the main menu (File > Delete's Ctrl+Del among them).
TEST_F(EveryFormKeys, AWidgetsOwnKeysNeverRunAMainMenuCommand) {
    int typedIn = 0;
    ForEachFormInBothLanguages([&](QWidget* form) {
        QMenu* file = F_Main->MainMenu1->actions().first()->menu();
        ASSERT_NE(file, nullptr);
        MenuKeyProbes probes(file, F_Main->Delete1);
        const QStringList faults = OnEachPage(form, [&](const QString&) {
            ++typedIn;
            return OwnKeys(form, probes);
        });
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
    });
    EXPECT_GE(typedIn, 2 * 40);
}

// Escape closes the innermost thing open: a cell editor, a drop-down list;
// the form stays.
TEST_F(EveryFormKeys, EscapeClosesTheInnermostThingFirst) {
    ForEachFormInBothLanguages([&](QWidget* form) {
        Presses presses = CountPresses(form);
        const QStringList faults = OnEachPage(form, [&](const QString&) { return EscapeInnermostFirst(form, presses); });
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
    });
}

// A date typed whole is taken as typed in every date box of the program (the
// new project's header's among them), in both languages; F4 and Alt+Down
// open the calendar.
TEST_F(EveryFormKeys, ADateTypedWholeIsTakenAndTheCalendarOpensByKeyboard) {
    int boxes = 0;
    ForEachFormInBothLanguages([&](QWidget* form) {
        const int project = state.CurrentProject;
        if (form == F_ProjectHeader) state.CurrentProject = -1;  // a new project's header shows its date
        const QStringList faults = OnEachPage(form, [&](const QString&) { return DateBoxes(form, boxes); });
        state.CurrentProject = project;
        EXPECT_TRUE(faults.isEmpty()) << qPrintable(faults.join('\n'));
    });
    EXPECT_GE(boxes, 2 * 4);  // the project header's, the stock document's, the list of documents' two
}

// Every way out of the program and of the form with a stock document entered
// and not posted asks about it ("Save the changes of the current record?", as
// the designer asks about its position): Yes posts it, No drops it, Cancel
// stays. File > Exit and the main window's close box run the program's end
// only as far as the windows' answers (an ended loop stays ended).
TEST_F(EveryFormKeys, EveryWayOutWithAnUnpostedDocumentAsks) {
    enum Way { Exit, MainWindowClose, FormExit, FormEscape, FormClose };
    const struct {
        const char* what;
        Way way;
        Answer answer;
    } cases[] = {{"File > Exit, Yes", Exit, Answer::Yes},
                 {"File > Exit, No", Exit, Answer::No},
                 {"File > Exit, Cancel", Exit, Answer::Cancel},
                 {"the main window's close box, Cancel", MainWindowClose, Answer::Cancel},
                 {"the form's Exit, Yes", FormExit, Answer::Yes},
                 {"the form's Exit, No", FormExit, Answer::No},
                 {"Escape, Cancel", FormEscape, Answer::Cancel},
                 {"Escape, No", FormEscape, Answer::No},
                 {"the form's close box, Yes", FormClose, Answer::Yes},
                 {"the form's close box, Cancel", FormClose, Answer::Cancel}};
    const auto count = [this](const QString& doc) {
        QSqlQuery q = state.ADOConnection1.Query(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE Doc = ?"),
                                                 {doc});
        return q.next() ? q.value(0).toInt() : -1;
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString doc = QStringLiteral("Way out %1").arg(++n);
        if (state.CurrentProject != 1) OpenProject(1);
        ShowForm(F_EditPositions);  // the project's positions list, open beside it
        TF_Input_mat* f = ShowForm(F_Input_mat);
        QApplication::setActiveWindow(f);
        f->NavButtons[int(TF_Input_mat::NavButton::Insert)]->click();
        f->DBEdit5->setFocus();
        test::TypeText(doc);
        // Whole, as a document is stored: its number and supplier too.
        f->DBEdit1->setText(QString::number(900 + n));
        f->ChooseSupplier(QStringLiteral("Alu Profile SRL"));
        f->DBEdit5->setFocus();
        ASSERT_TRUE(f->Editing());
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(c.answer);
        bool ended = false;
        switch (c.way) {
            case Exit:
                if (c.answer == Answer::Cancel)
                    F_Main->End1Click();  // the program does not end
                else
                    ended = F_Main->CloseOtherForms();
                break;
            case MainWindowClose:
                F_Main->close();
                break;
            case FormExit:
                f->MyButton3->click();
                break;
            case FormEscape:
                test::TypeKey(Qt::Key_Escape);
                break;
            case FormClose:
                f->close();
                break;
        }
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.Log().size(), 1u) << "the document was not asked about";
        EXPECT_EQ(dialogs.Log()[0].text, GetMessage(5404));
        EXPECT_EQ(count(doc), c.answer == Answer::Yes ? 1 : 0);
        EXPECT_EQ(f->isVisible(), c.answer == Answer::Cancel);
        EXPECT_EQ(ended, c.way == Exit && c.answer != Answer::Cancel);
        EXPECT_TRUE(F_Main->isVisible());
        if (c.answer == Answer::Cancel) {
            EXPECT_EQ(state.CurrentProject, 1) << "the project was closed before the document was asked about";
            EXPECT_TRUE(F_EditPositions->isVisible());
            EXPECT_TRUE(f->Editing()) << "what was typed is kept";
            EXPECT_EQ(f->DBEdit5->text(), doc);
            f->Navigate(TF_Input_mat::NavButton::Cancel);
            f->hide();
        }
        state.ADOConnection1.Query(QStringLiteral("DELETE FROM Transactions WHERE Doc = ?"), {doc});
    }
}

}  // namespace
