// Tab goes through every form as it is read: within each container (a page,
// a group box, a panel) by rows, then columns, and a container whole, in its
// place among its neighbours (a column of fields that a form marks as one is
// read whole, like a container). A step of Tab that goes back up, or back left
// along a row, fails; so does a step back into a container already left.
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "app/About.h"
#include "app/Calculator.h"
#include "app/Help.h"
#include "app/ItemInfo.h"
#include "app/Login.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "app/widgets/FormRegistry.h"
#include "app/EveryForm.h"
#include "app/widgets/MainServices.h"
#include "app/widgets/SharedPrinter.h"
#include "app/widgets/TabChain.h"
#include "app/widgets/Translate.h"
#include "platform/widgets/FocusFrame.h"
#include "catalog/DataItems.h"
#include "catalog/pickers/SelCuloare.h"
#include "catalog/pickers/SelectGlass.h"
#include "designer/Grid.h"
#include "dialogs/Addmat.h"
#include "dialogs/Calculstatic.h"
#include "dialogs/Frame.h"
#include "dialogs/General.h"
#include "dialogs/Prinderi.h"
#include "dialogs/Selprofcolor.h"
#include "dialogs/Sgfields.h"
#include "projects/Predefstruct.h"
#include "projects/Projectheader.h"
#include "projects/Selectposition.h"
#include "projects/pickers/Selectstruct.h"
#include "reports/output/Pagestoprint.h"
#include "reports/output/Rconfig.h"
#include "support/DemoProject.h"
#include "support/Keyboard.h"

using namespace kesto;
using test::NameOf;
using test::TabStops;
using test::TypeTab;

namespace {

// Where a widget stands and, among rows, which is read first.
TEST(ReadingOrder, RowsThenColumns) {
    const struct {
        const char* what;
        QRect a, b;
        bool aFirst, bFirst;
    } cases[] = {
        {"one row, left and right", {0, 0, 50, 20}, {60, 0, 50, 20}, true, false},
        {"one row, a little lower on the right", {0, 0, 50, 20}, {60, 6, 50, 20}, true, false},
        {"two rows, the lower one further left", {60, 0, 50, 20}, {0, 30, 50, 20}, true, false},
        {"a tall box beside a row it spans", {0, 30, 50, 20}, {60, 0, 80, 200}, true, false},
        {"a tall box left of a row it spans", {0, 0, 80, 200}, {90, 150, 50, 20}, true, false},
        {"a tall box above a row below it", {60, 0, 80, 200}, {0, 210, 50, 20}, true, false},
        {"rows sharing less than half", {0, 0, 50, 20}, {0, 12, 50, 20}, true, false},
        {"two at the same place", {0, 0, 50, 20}, {0, 0, 50, 20}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadsBefore(c.a, c.b), c.aFirst) << c.what;
        EXPECT_EQ(ReadsBefore(c.b, c.a), c.bFirst) << c.what;
    }
}

// `w` or the ancestor of it that is a child of `container`.
QWidget* ChildHolding(QWidget* container, QWidget* w) {
    while (w && w->parentWidget() != container) w = w->parentWidget();
    return w;
}

// The steps of Tab through `stops` that go against the reading order: from a
// widget to one that the container they share reads before it.
QStringList StepsBack(const QList<QWidget*>& stops) {
    QStringList out;
    for (qsizetype i = 1; i < stops.size(); ++i) {
        QWidget* from = stops[i - 1];
        QWidget* to = stops[i];
        if (from->isAncestorOf(to) || to->isAncestorOf(from)) continue;
        QWidget* shared = from->parentWidget();
        while (shared && !shared->isAncestorOf(to)) shared = shared->parentWidget();
        if (!shared) continue;
        QWidget* a = ChildHolding(shared, from);
        QWidget* b = ChildHolding(shared, to);
        // Two of one column of fields by their own places, else by their columns'.
        const bool oneColumn = ReadingPlace(a) == ReadingPlace(b);
        if (oneColumn ? ReadsBefore(b->geometry(), a->geometry()) : ReadsBefore(ReadingPlace(b), ReadingPlace(a)))
            out << NameOf(from) + " -> " + NameOf(to);
    }
    return out;
}

// Types Backtab (Shift+Tab) into `form` where its focus is.
void TypeBacktab(QWidget* form) {
    QWidget* at = form->focusWidget() ? form->focusWidget() : form;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(at, &press);
    QCoreApplication::processEvents();
}

// The radio buttons of `form` that tick one another, group by group.
QList<QList<QRadioButton*>> RadioGroups(QWidget* form) {
    QList<QList<QRadioButton*>> out;
    QList<QRadioButton*> seen;
    for (QRadioButton* b : form->findChildren<QRadioButton*>()) {
        if (seen.contains(b) || !b->isVisibleTo(form)) continue;
        QList<QRadioButton*> group;
        if (QButtonGroup* g = b->group()) {
            if (g->exclusive())
                for (QAbstractButton* o : g->buttons())
                    if (auto* r = qobject_cast<QRadioButton*>(o); r && r->isVisibleTo(form)) group << r;
        } else if (b->autoExclusive()) {
            for (QRadioButton* r : b->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (!r->group() && r->autoExclusive() && r->isVisibleTo(form)) group << r;
        }
        seen << group;
        if (group.size() > 1) out << group;
    }
    return out;
}

// Whether `w` shows that it has the focus: the input widgets do (a frame, a
// caret, a highlight), and so does a widget framed while it has the focus; a
// bare panel, frame, caption or scroll area shows none, nor do the scroll
// arrows of a tab bar.
bool ShowsItsFocus(const QWidget* w) {
    if (HasFocusFrame(w)) return true;
    if (auto* g = qobject_cast<const QGroupBox*>(w)) return g->isCheckable();
    if (qobject_cast<const QTabBar*>(w->parentWidget()) && qobject_cast<const QToolButton*>(w))
        return false;  // a tab bar's scroll arrow
    static const QStringList bare{"QWidget", "QFrame", "QLabel", "QScrollArea", "QStackedWidget", "QSplitter"};
    return !bare.contains(QString::fromLatin1(w->metaObject()->className()));
}

class TabOrder : public test::EveryFormFixture {
protected:
    // The steps back of Tab in `form` shown, on each page of its tab widgets.
    QStringList Check(QWidget* form) {
        QStringList out;
        closer_.stop();  // a form made to be modal is shown as one
        form->show();
        QCoreApplication::processEvents();
        if (!form->isVisible()) {
            closer_.start(20);
            return {form->objectName() + ": could not be shown"};
        }
        const auto walk = [&](const QString& where) {
            TypeTab(form);  // as a user goes on from where the focus is
            for (const QString& step : StepsBack(TabStops(form))) out << where + ": " + step;
        };
        test::ForEachPage(form, [&](const QString& page) {
            walk(page.isEmpty() ? form->objectName() : form->objectName() + "/" + page);
        });
        form->hide();
        QCoreApplication::processEvents();
        closer_.start(20);
        return out;
    }

    // Shows every form a user reaches, in both demo languages, and gathers
    // what `check` finds wrong in each one shown.
    void CheckEveryForm(const std::function<QStringList(QWidget*)>& check) {
        ForEachFormInBothLanguages([&](QWidget* form) {
            closer_.stop();  // a form made to be modal is shown as one
            form->show();
            QCoreApplication::processEvents();
            if (form->isVisible()) {
                const QStringList wrong = check(form);
                EXPECT_TRUE(wrong.isEmpty()) << qPrintable(wrong.join('\n'));
            }
            form->hide();
            QCoreApplication::processEvents();
            closer_.start(20);
        });
    }

};

// Tab through every form, in both demo languages, keeps to the reading order.
TEST_F(TabOrder, EveryFormInBothLanguages) {
    int checked = 0;
    ForEachFormInBothLanguages([&](QWidget* form) {
        if (KeepsOwnTabOrder(form)) return;  // a form whose tab order is given widget by widget
        const QStringList back = Check(form);
        EXPECT_TRUE(back.isEmpty()) << qPrintable(back.join('\n'));
        ++checked;
    });
    EXPECT_GE(checked, 2 * 40);
}

// The project header: after the building height come Remarks, Project
// Executed and the corner type, then the buttons.
TEST_F(TabOrder, TheProjectHeaderReadsRemarksBeforeTheCornerType) {
    TF_ProjectHeader* header = ShowForm(F_ProjectHeader);
    QCoreApplication::processEvents();
    TypeTab(header);
    QStringList names;  // the radio buttons by their group
    for (QWidget* w : TabStops(header)) {
        const QString name = qobject_cast<QRadioButton*>(w) ? w->parentWidget()->objectName() : w->objectName();
        if (names.isEmpty() || names.last() != name) names << name;
    }
    const qsizetype height = names.indexOf("Edit20");
    ASSERT_GE(height, 0) << qPrintable(names.join(' '));
    EXPECT_EQ(names.mid(height, 5).join(' '), "Edit20 Edit6 CheckBox1 CornerType Button1") << qPrintable(names.join(' '));
    header->hide();
}

// A catalog editor with columns of fields: Tab goes down one column, then on
// to the top of the next, not across the columns row by row.
TEST_F(TabOrder, TheItemsEditorReadsOneColumnOfFieldsAfterAnother) {
    TF_DataItems* items = ShowForm(F_DataItems);
    QCoreApplication::processEvents();
    TypeTab(items);
    QStringList names;
    for (QWidget* w : TabStops(items)) names << w->objectName();
    const QString all = names.join(' ');
    EXPECT_TRUE(all.contains("DBEdit1 DBEdit2 DBEdit3")) << qPrintable(all);
    EXPECT_TRUE(all.contains("DBEdit10 DBEdit11 DBEdit12 DBEdit13")) << qPrintable(all);
    EXPECT_TRUE(all.contains("DBEdit25 DBEdit26")) << qPrintable(all);
    items->hide();
}

// A box the user types into or chooses in.
bool TypesIn(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w->parentWidget())) return !spin->isReadOnly();
        return qobject_cast<const QComboBox*>(w->parentWidget()) || !e->isReadOnly();
    }
    if (auto* spin = qobject_cast<const QAbstractSpinBox*>(w)) return !spin->isReadOnly();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<const QPlainTextEdit*>(w)) return !t->isReadOnly();
    return qobject_cast<const QComboBox*>(w) != nullptr;
}

// Each form opens with the focus where the user starts: the control its
// design names first, else a box to type in where it has one; and again so
// when it opens a second time, after the focus was left elsewhere.
TEST_F(TabOrder, EveryFormOpensWhereTheUserStarts) {
    // The forms whose design names the control they open at.
    const std::map<QString, QString> named{
        {"F_SearchName", "Edit1"},      // the search box, not the list
        {"F_FileNew", "Edit1"},         // the new project's name
        {"F_EditPositions", "Edit1"},   // "Input / Edit", not the list
        {"F_Login", "Edit2"},           // the password
        {"F_ChangePass", "Edit1"},
        {"F_General", "Edit1"},
        {"F_SelectProfile", "Edit1"},   // its search box, though OK is first in its own tab order
        {"F_Stocks", "Edit4"},
        {"F_DataItems", "Edit1"},       // a catalog editor: its search box
        {"F_SelCuloare", "Edit1"},
        {"F_SgFields", "sg"},           // its grid, where the fields are filled in
        {"F_WD", "Image1"},             // the drawing, where a surface is chosen
    };
    int checked = 0, namedSeen = 0;
    ForEachFormInBothLanguages([&](QWidget* form) {
        if (qobject_cast<QMainWindow*>(form)) return;
        closer_.stop();  // a form made to be modal is shown as one
        QString first;
        for (int showing = 1; showing <= 2; ++showing) {
            form->show();
            QCoreApplication::processEvents();
            if (!form->isVisible()) break;  // a form that closes itself at once
            QWidget* at = form->focusWidget();
            const QString name = at ? at->objectName() : QStringLiteral("(nothing)");
            const auto it = named.find(form->objectName());
            if (it != named.end()) {
                EXPECT_EQ(name, it->second) << "showing " << showing;
                if (showing == 1) ++namedSeen;
            } else {
                bool hasBox = false;
                for (QWidget* w : form->findChildren<QWidget*>())
                    if (w->window() == form && w->isVisibleTo(form) && w->isEnabled() && !w->focusProxy() &&
                        (w->focusPolicy() & Qt::TabFocus) && TypesIn(w))
                        hasBox = true;
                if (hasBox) EXPECT_TRUE(at && TypesIn(at)) << "showing " << showing << ": " << qPrintable(name);
            }
            if (showing == 1) first = name;
            else EXPECT_EQ(name, first) << "opened again";
            // The user goes on to the last stop, then closes the form.
            const QList<QWidget*> stops = TabStops(form);
            if (!stops.isEmpty()) stops.last()->setFocus();
            form->hide();
            QCoreApplication::processEvents();
        }
        ++checked;
    });
    closer_.start(20);
    EXPECT_GE(checked, 2 * 40);
    EXPECT_EQ(namedSeen, 2 * int(named.size()));
}


}  // namespace

namespace {

// A group of radio buttons is one stop of Tab, entered on its ticked button:
// Tab never lands on an unticked button of a group with a ticked one.
TEST_F(TabOrder, EveryRadioGroupIsOneStopEnteredOnItsTickedButton) {
    int groups = 0;
    CheckEveryForm([&](QWidget* form) {
        QStringList wrong;
        TypeTab(form);  // as a user goes on from where the focus is
        const QList<QWidget*> stops = TabStops(form);
        for (const QList<QRadioButton*>& group : RadioGroups(form)) {
            QRadioButton* ticked = nullptr;
            QStringList inChain;
            for (QRadioButton* r : group) {
                if (r->isChecked() && r->isEnabled()) ticked = r;
                if (stops.contains(r)) inChain << NameOf(r) + (r->isChecked() ? " (ticked)" : "");
            }
            if (!group.front()->isEnabled()) continue;
            ++groups;
            if (inChain.size() != 1 || (ticked && !stops.contains(ticked)))
                wrong << "stops of one group: " + inChain.join(", ");
        }
        return wrong;
    });
    EXPECT_GE(groups, 10);
}

// A date box is one stop of Tab: Tab and Shift+Tab leave it from wherever
// the focus came in, not to its next section of day, month or year.
TEST_F(TabOrder, EveryDateBoxIsOneStop) {
    int boxes = 0;
    CheckEveryForm([&](QWidget* form) {
        QStringList wrong;
        for (QDateTimeEdit* box : form->findChildren<QDateTimeEdit*>()) {
            if (!box->isVisibleTo(form) || !box->isEnabled()) continue;
            ++boxes;
            for (const bool forward : {true, false}) {
                box->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
                QCoreApplication::processEvents();
                if (form->focusWidget() != box && !box->isAncestorOf(form->focusWidget())) continue;
                if (forward)
                    TypeTab(form);
                else
                    TypeBacktab(form);
                QWidget* now = form->focusWidget();
                if (now == box || box->isAncestorOf(now))
                    wrong << NameOf(box) + (forward ? ": Tab" : ": Shift+Tab") + " stays in the box";
            }
        }
        return wrong;
    });
    EXPECT_GE(boxes, 2) << boxes;
}

// Every stop of Tab is a widget the user sees and can tell has the focus.
TEST_F(TabOrder, EveryStopIsSeenAndShowsItsFocus) {
    CheckEveryForm([&](QWidget* form) {
        QStringList wrong;
        TypeTab(form);
        for (QWidget* w : TabStops(form)) {
            const QRect inForm(w->mapTo(form, QPoint(0, 0)), w->size());
            if (w->size().isEmpty() || !form->rect().intersects(inForm))
                wrong << NameOf(w) + ": not seen";
            else if (!ShowsItsFocus(w))
                wrong << NameOf(w) + ": shows no focus";
        }
        return wrong;
    });
}

// A tab bar whose scroll arrows show (its form too narrow for its tabs) has
// no arrow among the stops of Tab. Ctrl+PgDown and Ctrl+Tab (Ctrl+PgUp,
// Ctrl+Shift+Tab) turn the page from any widget of it, a date box too, and
// leave the focus on the first stop of the page shown.
TEST(TabbedForm, NoArrowIsAStopAndTheKeysTurnThePagesOntoTheirFirstStops) {
    QWidget form;
    auto* tabs = new QTabWidget(&form);
    QList<QLineEdit*> first, second;
    QDateEdit* date = nullptr;
    for (int i = 0; i < 8; ++i) {
        auto* page = new QWidget;
        auto* column = new QVBoxLayout(page);
        if (i == 0) {
            date = new QDateEdit(QDate(2026, 12, 20), page);
            column->addWidget(date);
        }
        first << new QLineEdit(page);
        second << new QLineEdit(page);
        column->addWidget(first.back());
        column->addWidget(second.back());
        tabs->addTab(page, QStringLiteral("A page with a long name %1").arg(i));
    }
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(tabs);
    form.resize(300, 220);
    KeepTabChainInReadingOrder(&form);
    form.show();
    QApplication::setActiveWindow(&form);
    form.activateWindow();
    QCoreApplication::processEvents();
    QList<QToolButton*> arrows;
    for (QToolButton* b : tabs->tabBar()->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly))
        if (b->isVisible()) arrows << b;
    ASSERT_FALSE(arrows.isEmpty()) << "the form is narrow enough for the arrows to show";

    second[0]->setFocus(Qt::TabFocusReason);
    for (int tabsTyped = 0; tabsTyped < 12; ++tabsTyped) {
        ASSERT_TRUE(test::TypeKey(Qt::Key_Tab));
        QWidget* at = QApplication::focusWidget();
        EXPECT_FALSE(arrows.contains(qobject_cast<QToolButton*>(at))) << "Tab stops on a scroll arrow";
    }

    const QDate before = date->date();
    const struct {
        const char* what;
        std::function<QWidget*()> from;
        int key;
        Qt::KeyboardModifiers mods;
        int page;
    } steps[] = {
        {"Ctrl+PgDown in the date box", [&] { return static_cast<QWidget*>(date); }, Qt::Key_PageDown,
         Qt::ControlModifier, 1},
        {"Ctrl+PgUp in the second box", [&] { return static_cast<QWidget*>(second[1]); }, Qt::Key_PageUp,
         Qt::ControlModifier, 0},
        {"Ctrl+Tab in the second box", [&] { return static_cast<QWidget*>(second[0]); }, Qt::Key_Tab,
         Qt::ControlModifier, 1},
        {"Ctrl+Shift+Tab in the second box", [&] { return static_cast<QWidget*>(second[1]); }, Qt::Key_Backtab,
         Qt::ControlModifier | Qt::ShiftModifier, 0},
        {"Ctrl+Tab in the date box", [&] { return static_cast<QWidget*>(date); }, Qt::Key_Tab, Qt::ControlModifier,
         1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        QWidget* from = step.from();
        tabs->setCurrentIndex(tabs->indexOf(from->parentWidget()));
        QCoreApplication::processEvents();
        from->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(test::TypeKey(step.key, step.mods));
        EXPECT_EQ(tabs->currentIndex(), step.page);
        const QWidget* firstStop = step.page == 0 ? static_cast<QWidget*>(date) : first[step.page];
        EXPECT_TRUE(test::FocusIn(firstStop)) << "on the first stop of the page shown, not on "
                                              << (QApplication::focusWidget() ? NameOf(QApplication::focusWidget()).toStdString() : "none");
        EXPECT_EQ(date->date(), before) << "the date box keeps its date";
    }
}

}  // namespace
