// The keys of every form the program has, in both demo languages: the main
// menu's Alt+letter keys and F10 open the main menu from each of them (not
// from a modal one, which holds the menu off) and never type into a box;
// every push and tool button is a stop of Tab that Enter presses; Ctrl+Tab
// (also from a date box) turns the page and leaves the focus on a stop of the
// page shown; what is typed into a one-line box reached by Tab is what the
// box holds.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QValidator>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "app/EveryForm.h"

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

}  // namespace
