// Tab goes through every form as it is read: within each container (a page,
// a group box, a panel) by rows, then columns, and a container whole, in its
// place among its neighbours (a column of fields that a form marks as one is
// read whole, like a container). A step of Tab that goes back up, or back left
// along a row, fails; so does a step back into a container already left.
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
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

using namespace kesto;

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

// The widgets Tab stops at in `form`, along its focus chain from the start.
QList<QWidget*> TabStops(QWidget* form) {
    QList<QWidget*> out;
    int guard = 0;
    for (QWidget* w = form->nextInFocusChain(); w && w != form && ++guard < 10000; w = w->nextInFocusChain()) {
        if (w->window() != form || w->focusProxy() || !w->isVisibleTo(form)) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        out << w;
    }
    return out;
}

// `w` or the ancestor of it that is a child of `container`.
QWidget* ChildHolding(QWidget* container, QWidget* w) {
    while (w && w->parentWidget() != container) w = w->parentWidget();
    return w;
}

QString NameOf(const QWidget* w) {
    QString name = w->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(w->metaObject()->className());
    if (const QWidget* p = w->parentWidget(); p && !w->isWindow())
        if (!p->objectName().isEmpty()) name = p->objectName() + "/" + name;
    return name;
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

// Types Tab into `form` where its focus is, as the keyboard does.
void TypeTab(QWidget* form) {
    QWidget* at = form->focusWidget() ? form->focusWidget() : form;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(at, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(form->focusWidget() ? form->focusWidget() : form, &release);
    QCoreApplication::processEvents();
}


class TabOrder : public test::DemoProjectFixture {
protected:
    void SetUp() override {
        test::DemoProjectFixture::SetUp();
        if (HasFatalFailure()) return;
        state.LanguageName = QStringLiteral("English");
        printer_.setOutputFormat(QPrinter::PdfFormat);
        prevPrinter_ = SetSharedPrinter(&printer_);
        CreateStartupForms(state);
        services_ = std::make_unique<ScopedMainServices>(F_Main);
        F_Main->show();
        QCoreApplication::processEvents();
        // A modal window a command or a show opens is closed again at once.
        QObject::connect(&closer_, &QTimer::timeout, [] {
            if (QWidget* m = QApplication::activeModalWidget()) m->close();
        });
        closer_.start(20);
    }
    void TearDown() override {
        closer_.stop();
        services_.reset();
        DestroyStartupForms();
        SetSharedPrinter(prevPrinter_);
        test::DemoProjectFixture::TearDown();
    }

    void HideAll() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != F_Main && w->isVisible()) w->hide();
        QCoreApplication::processEvents();
    }

    // Every form a user reaches: those the main menu opens, and the pickers
    // and dialogs those forms open.
    void ReachEveryForm() {
        state.AdministratorMode = true;
        F_Main->EnableProjectCommands(true);
        for (QAction* menu : F_Main->MainMenu1->actions()) {
            if (!menu->menu()) continue;
            for (QAction* a : menu->menu()->actions())
                if (!a->isSeparator() && !a->menu() && !test::kCommandsOpeningNoForm.contains(a->objectName()) &&
                    a->objectName() != QStringLiteral("AdministratorLogin1")) {
                    a->trigger();
                    QCoreApplication::processEvents();
                    HideAll();
                    OpenProject(1);
                    F_Main->EnableProjectCommands(true);
                }
        }
        test::EnsureFormsTheFormsOpen();
    }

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
        walk(form->objectName());
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
            if (!tabs->isVisibleTo(form)) continue;
            const int was = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == was || !tabs->isTabEnabled(i)) continue;
                tabs->setCurrentIndex(i);
                QCoreApplication::processEvents();
                walk(form->objectName() + "/" + tabs->objectName() + "[" + QString::number(i) + "]");
            }
            tabs->setCurrentIndex(was);
        }
        form->hide();
        QCoreApplication::processEvents();
        closer_.start(20);
        return out;
    }

    QPrinter printer_{QPrinter::HighResolution};
    QPrinter* prevPrinter_ = nullptr;
    std::unique_ptr<ScopedMainServices> services_;
    QTimer closer_;
};

// Tab through every form, in both demo languages, keeps to the reading order.
TEST_F(TabOrder, EveryFormInBothLanguages) {
    ReachEveryForm();
    HideAll();
    const QList<QWidget*> forms = RegisteredForms();
    ASSERT_GE(forms.size(), 40);
    int checked = 0;
    for (const int lang : {1, 2}) {
        state.LangId = lang;
        for (QWidget* form : forms) {
            if (!form->isWindow()) continue;  // the designer docked into the main window
            if (KeepsOwnTabOrder(form)) continue;  // a form whose tab order is given widget by widget
            SCOPED_TRACE(qPrintable(QStringLiteral("language %1: %2").arg(lang).arg(form->objectName())));
            TranslateForm(form, lang);
            const QStringList back = Check(form);
            EXPECT_TRUE(back.isEmpty()) << qPrintable(back.join('\n'));
            ++checked;
        }
    }
    EXPECT_GE(checked, 2 * 40);
    state.LangId = 1;
    for (QWidget* form : forms) TranslateForm(form, 1);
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
        {"F_SelectProfile", "MyButton3"},  // first in its own tab order
        {"F_Stocks", "Edit4"},
        {"F_DataItems", "Edit1"},       // a catalog editor: its search box
        {"F_SelCuloare", "Edit1"},
        {"F_SgFields", "sg"},           // its grid, where the fields are filled in
    };
    ReachEveryForm();
    HideAll();
    const QList<QWidget*> forms = RegisteredForms();
    ASSERT_GE(forms.size(), 40);
    closer_.stop();  // a form made to be modal is shown as one
    int checked = 0, namedSeen = 0;
    for (const int lang : {1, 2}) {
        state.LangId = lang;
        for (QWidget* form : forms) {
            if (!form->isWindow()) continue;  // the designer docked into the main window
            if (qobject_cast<QMainWindow*>(form)) continue;
            SCOPED_TRACE(qPrintable(QStringLiteral("language %1: %2").arg(lang).arg(form->objectName())));
            TranslateForm(form, lang);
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
        }
    }
    closer_.start(20);
    EXPECT_GE(checked, 2 * 40);
    EXPECT_EQ(namedSeen, 2 * int(named.size()));
    state.LangId = 1;
    for (QWidget* form : forms) TranslateForm(form, 1);
}

}  // namespace
