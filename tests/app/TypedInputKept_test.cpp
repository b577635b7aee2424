// Nothing changed in a form the main menu opens is lost unasked: in each
// input of each such form (an edit box, a grid cell, a drop-down list, a check
// box, the drawn grid of Structures) a changed value, then each way out the
// form has (its Close or Exit button, Escape, its close box, the program's
// end): either a question comes, and its Cancel (or the No of a question about
// a refused value) keeps every window and the changed value, or the value is
// stored, or (a way out that means Cancel, listed with its reason) the value
// is given back. Each number box refuses "abc", -1 and 1e308, names the value
// and stores nothing (unless the box's meaning allows the value:
// kNumberMeanings). Every form is tried in English and in Romanian. The forms
// left out, and the inputs that hold nothing to store, are listed with the
// reason; a left-out command no longer in the menus fails.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTreeView>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

#include "app/EveryForm.h"
#include "app/Splash.h"
#include "app/engine/Messages.h"
#include "catalog/CatalogEditor.h"
#include "designer/Grid.h"
#include "projects/Editpositions.h"

using namespace kesto;

namespace {

// Menu commands whose forms this test leaves out, and why.
struct LeftOut {
    const char* command;
    const char* reason;
};
const LeftOut kLeftOut[] = {
    {"Sections1", "says in a message that the sections are shown in the designer: no form"},
    {"About1", "shows the program's name and version only: no box"},
    {"Calculator1", "a calculator: what it shows is a result, nothing is stored"},
};

// Forms with no input of their own to change: what they show is chosen from
// lists, or stored at once by their buttons.
struct NoBoxes {
    const char* form;
    const char* reason;
};
const NoBoxes kNoBoxes[] = {
    {"F_ListProjects", "a list of projects to choose from"},
    {"F_TranslateStrings",
     "its text box takes typing once a row is chosen; the ways out with a typed text are TranslationForms' cases"},
    {"F_TranslateMessages",
     "its text box takes typing once a row is chosen; the ways out with a typed text are TranslationForms' cases"},
    {"F_Export", "a list of projects to take out and a folder"},
    {"F_ProjItems", "the project's items: Add and Delete store a row at once, its cells take no typing"},
    {"F_ProjProfiles", "the project's profiles: Add and Delete store a row at once, its cells take no typing"},
    {"F_ProjSets", "the project's sets: Add and Delete store a row at once, its cells take no typing"},
    {"F_ProjGlazingSets", "the project's glazing sets: Add and Delete store a row at once, its cells take no typing"},
    {"F_ProjSetsHelp", "the project's sets help: Add and Delete store a row at once, its cells take no typing"},
    {"F_ProjSeriesSets", "the project's series sets: Add and Delete store a row at once, its cells take no typing"},
    {"F_ProjOptParam",
     "the project's optimising parameters: Add and Delete store a row at once, its cells take no typing"},
    {"F_Transactions", "a list of stock documents, read only"},
    {"F_ExpImp", "what to export or import: choices and files"},
};

// Boxes that hold nothing to store (what they hold is a search or a choice
// of what the form shows), by form and box name ("*": every box of that name
// in any form).
struct NotStored {
    const char* form;
    const char* box;
    const char* reason;
};
const NotStored kNotStored[] = {
    {"F_FileNew", "Edit1", "the name of the project OK makes: Cancel gives the command up"},
    {"F_SearchName", "Edit1", "a search box: it filters the list of projects"},
    {"F_EditPositions", "Edit1", "the names of the positions its buttons open, make or copy"},
    {"F_EditPositions", "Edit2", "the project its Copy copies from"},
    {"F_EditPositions", "Edit3", "the positions its Copy copies"},
    {"F_Stocks", "Edit4", "a search box: it filters the list"},
    {"F_Input_mat", "Edit4", "a search box: it filters the documents"},
    {"F_EditPositions", "CheckBox1", "\"Executed\": tells the report of the ticked positions to book the stock"},
    {"F_EditStrings", "ComboBox1", "the language whose texts the list shows"},
    {"F_TranslateStrings", "ComboBox1", "the language the texts are translated from"},
    {"F_TranslateStrings", "ComboBox2", "the language the texts are translated into"},
    {"F_TranslateMessages", "ComboBox1", "the language the messages are translated from"},
    {"F_TranslateMessages", "ComboBox2", "the language the messages are translated into"},
    {"F_ExpImp", "ComboBox1", "the language of the texts Export takes out and Import takes in"},
    {"F_OpCosts", "op", "a search box: it filters the operations shown"},
    {"F_SetHelp", "Edit1", "the code of the set help Open opens in the dialog designer: a choice, kept in the box between uses"},
    {"F_Antet", "Font", "the font of the text chosen in the letterhead, or of what is typed next: the text is stored"},
    {"F_Antet", "FontSize",
     "the size of the text chosen in the letterhead, or of what is typed next: the text is stored"},
};

// The number boxes of the forms that are not catalog editors (those tell
// their number fields themselves), by form and box names.
struct NumberBoxes {
    const char* form;
    QStringList boxes;
};
const NumberBoxes kNumberBoxes[] = {
    // Pv, building height, the cost percentages, 1 EUR =, the work times' costs.
    {"F_ProjectHeader",
     {"Edit19", "Edit20", "Edit10", "Edit11", "Edit7", "Edit9", "Edit12", "Edit13", "Edit14", "Edit15", "Edit16",
      "Edit22", "Edit25", "Edit24", "Edit8"}},
};

// Values a number box takes because of what it means.
struct NumberMeaning {
    const char* form;
    const char* box;
    const char* value;
    const char* reason;
};
const NumberMeaning kNumberMeanings[] = {
    {"F_DataSets", "DBEdit9", "-1", "dS: a set's correction of a measure, below 0 shortens it"},
    {"F_DataSets", "DBEdit10", "-1", "dU: a set's correction of a measure, below 0 shortens it"},
    {"F_DataSets", "DBEdit11", "-1", "dW: a set's correction of the width, below 0 narrows it"},
    {"F_DataSets", "DBEdit12", "-1", "dH: a set's correction of the height, below 0 lowers it"},
    {"F_GlazingSets", "DBEdit6", "-1", "the glazing distance in height: added to the light to size the glass, either sign"},
    {"F_GlazingSets", "DBEdit7", "-1", "the glazing distance in width: added to the light to size the glass, either sign"},
    {"F_GlazingSets", "DBEdit10", "-1", "the glazing distance of a special position: added to the light to size the glass, either sign"},
    {"F_GlazingSets", "DBEdit11", "-1", "the gasket distance in width: added to the light to size the glass, either sign"},
    {"F_GlazingSets", "DBEdit12", "-1", "the gasket distance in height: added to the light to size the glass, either sign"},
    {"F_DataProfiles", "DBEdit14", "-1", "Ins dX: an offset in x, either way"},
    {"F_DataProfiles", "DBEdit15", "-1", "Ins dY: an offset in y, either way"},
    {"F_DataProfiles", "DBEdit16", "-1", "PNr dX: an offset in x, either way"},
    {"F_DataProfiles", "DBEdit17", "-1", "PNr dY: an offset in y, either way"},
    {"F_DataProfiles", "DBEdit80", "-1", "Diff-45: taken off a bar's length at an end not cut square, below 0 lengthens it"},
    {"F_DataProfiles", "DBEdit81", "-1", "Diff-90: taken off a bar's length at an end cut square, below 0 lengthens it"},
    {"F_DataProfiles", "DBEdit5", "-1", "width AEx: added to a bar's length at a mitred end, either sign"},
    {"F_DataProfiles", "DBEdit6", "-1", "width AInt: an addition of the width, either sign"},
    {"F_DataProfiles", "DBEdit7", "-1", "width Au-1: an addition of the width, either sign"},
    {"F_DataProfiles", "DBEdit8", "-1", "width Au-2: an addition of the width, either sign"},
    {"F_DataProfiles", "DBEdit9", "-1", "width In-1: an addition of the width, either sign"},
    {"F_DataProfiles", "DBEdit10", "-1", "width In-2: an addition of the width, either sign"},
    {"F_DataProfiles", "DBEdit12", "-1", "depth AEx: an addition of the depth, either sign"},
    {"F_DataProfiles", "DBEdit13", "-1", "depth AInt: an addition of the depth, either sign"},
    {"F_DataItems", "DBEdit25", "-1", "price per unit: below 0 a price per kilogram"},
    {"F_DataItems", "DBEdit26", "-1", "surface price 1: below 0 a price per kilogram"},
    {"F_DataItems", "DBEdit27", "-1", "surface price 2: below 0 a price per kilogram"},
    {"F_DataItems", "DBEdit28", "-1", "surface price 3: below 0 a price per kilogram"},
    {"F_DataItems", "DBEdit29", "-1", "surface price 4: below 0 a price per kilogram"},
    {"F_DataItems", "DBEdit30", "-1", "surface price 5: below 0 a price per kilogram"},
    {"F_DataItems", "DBEdit31", "-1", "surface price 6: below 0 a price per kilogram"},
    {"F_DataItems", "DBEdit32", "-1", "surface price 7: below 0 a price per kilogram"},
    {"F_DataItems", "DBEdit33", "-1", "surface price 8: below 0 a price per kilogram"},
    {"F_DataItems", "DBEdit34", "-1", "surface price 9: below 0 a price per kilogram"},
    {"F_DataItems", "DBEdit35", "-1", "surface price 10: below 0 a price per kilogram"},
};

// Ways out that mean Cancel, by form: a dialog with OK and Cancel whose
// close box (or Escape) is its Cancel. What was changed is given back: the
// form shows again what it showed before.
struct CancelWay {
    const char* form;
    const char* way;  // "*": its close box, Escape and the program's end
    const char* reason;
};
const CancelWay kCancelWays[] = {
    {"F_ProjectHeader", "Escape", "presses Cancel, which drops what was typed on purpose"},
    {"F_Options", "*", "a dialog with OK and Cancel: what is changed takes effect by OK only"},
    {"F_FileNew", "*", "a dialog with OK and Cancel: OK makes the project as chosen, Cancel gives the command up"},
    {"F_ModifyPrice", "*", "a dialog with Modify and Cancel: what is typed is what Modify changes the prices by"},
};

enum class Way { CloseButton, Escape, CloseBox, ProgramEnd };
const char* WayName(Way w) {
    switch (w) {
        case Way::CloseButton: return "Close button";
        case Way::Escape: return "Escape";
        case Way::CloseBox: return "close box";
        case Way::ProgramEnd: return "program's end";
    }
    return "";
}

QString Plain(QString s) { return s.remove(QLatin1Char('&')).trimmed(); }

// The form's Close or Exit button (in either demo language), or null.
QAbstractButton* CloseButtonOf(QWidget* form) {
    if (auto* ed = qobject_cast<TF_CatalogEditor*>(form); ed && ed->ExitButton) return ed->ExitButton;
    static const QStringList closeTexts{"Close", "Exit", "Inchide", "Iesire"};
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (b->window() != form || !b->isVisibleTo(form)) continue;
        if (closeTexts.contains(Plain(b->text()), Qt::CaseInsensitive)) return b;
    }
    return nullptr;
}

bool IsNotStored(QWidget* form, QWidget* box) {
    // The catalog editors' search boxes filter what is shown.
    if (auto* ed = qobject_cast<TF_CatalogEditor*>(form);
        ed && qobject_cast<QLineEdit*>(box) && !ed->FieldEdits().contains(box))
        return true;
    for (const NotStored& n : kNotStored)
        if ((QLatin1String(n.form) == "*" || form->objectName() == QLatin1String(n.form)) &&
            box->objectName() == QLatin1String(n.box))
            return true;
    return false;
}

// The text a box holds.
QString TextOf(QWidget* box) {
    if (auto* e = qobject_cast<QLineEdit*>(box)) return e->text();
    if (auto* e = qobject_cast<QPlainTextEdit*>(box)) return e->toPlainText();
    if (auto* e = qobject_cast<QTextEdit*>(box)) return e->toPlainText();
    if (auto* e = qobject_cast<QAbstractSpinBox*>(box)) return e->text();
    return {};
}

// Turns the pages of the tab widgets holding `w` to it.
void ShowPageOf(QWidget* w) {
    for (QWidget* c = w; c && !c->isWindow(); c = c->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(c->parentWidget() ? c->parentWidget()->parentWidget() : nullptr))
            if (tabs->indexOf(c) >= 0) tabs->setCurrentWidget(c);
    QCoreApplication::processEvents();
}

// Whether `w` lies in a grid (a cell's editor).
bool InsideAGrid(QWidget* w) {
    for (QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<QAbstractItemView*>(p)) return true;
    return false;
}

// One input of a form: an edit box, a drop-down list, a check box, or a cell
// of a grid (its row and column).
struct Input {
    enum Kind { Box, List, Check, Cell } kind = Box;
    QString name;  // the widget's name
    int row = -1, column = -1;
    QString Label() const {
        return kind == Cell ? QStringLiteral("%1[%2,%3]").arg(name).arg(row).arg(column) : name;
    }
    bool operator==(const Input& o) const {
        return kind == o.kind && name == o.name && row == o.row && column == o.column;
    }
};

bool ColumnHidden(QAbstractItemView* view, int column) {
    if (auto* t = qobject_cast<QTableView*>(view)) return t->isColumnHidden(column);
    if (auto* t = qobject_cast<QTreeView*>(view)) return t->isColumnHidden(column);
    return column > 0;
}

// The cell of `view` a user would change: in the current row (else the
// first), the first column shown that takes typing.
std::optional<Input> CellOf(QAbstractItemView* view) {
    QAbstractItemModel* m = view->model();
    if (!m || m->rowCount() == 0 || view->editTriggers() == QAbstractItemView::NoEditTriggers) return std::nullopt;
    const int row = view->currentIndex().isValid() ? view->currentIndex().row() : 0;
    for (int c = 0; c < m->columnCount(); ++c) {
        if (ColumnHidden(view, c)) continue;
        if (m->flags(m->index(row, c)) & Qt::ItemIsEditable) return Input{Input::Cell, view->objectName(), row, c};
    }
    return std::nullopt;
}

// The inputs of `form` a user can change and the form stores.
QList<Input> Inputs(QWidget* form) {
    QList<Input> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->window() != form || !w->isVisibleTo(form) || !w->isEnabled() || InsideAGrid(w)) continue;
        std::optional<Input> in;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            if (!e->isReadOnly() && !qobject_cast<QComboBox*>(e->parentWidget()) &&
                !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                in = Input{Input::Box, w->objectName()};
        } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            if (!e->isReadOnly()) in = Input{Input::Box, w->objectName()};
        } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
            if (!e->isReadOnly()) in = Input{Input::Box, w->objectName()};
        } else if (auto* e = qobject_cast<QAbstractSpinBox*>(w)) {
            if (!e->isReadOnly()) in = Input{Input::Box, w->objectName()};
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            if (c->count() > 1) in = Input{Input::List, w->objectName()};
        } else if (qobject_cast<QCheckBox*>(w)) {
            in = Input{Input::Check, w->objectName()};
        } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
            in = CellOf(v);
        }
        if (in && !IsNotStored(form, w)) out << *in;
    }
    return out;
}

QWidget* WidgetOf(QWidget* form, const Input& in) { return form->findChild<QWidget*>(in.name); }

QModelIndex IndexOf(QWidget* widget, const Input& in) {
    auto* view = qobject_cast<QAbstractItemView*>(widget);
    if (!view || !view->model()) return {};
    return view->model()->index(in.row, in.column);
}

// What the input holds.
QString ValueOf(QWidget* widget, const Input& in) {
    if (!widget) return QStringLiteral("<none>");
    switch (in.kind) {
        case Input::Box: return TextOf(widget);
        case Input::List: return static_cast<QComboBox*>(widget)->currentText();
        case Input::Check:
            return static_cast<QCheckBox*>(widget)->isChecked() ? QStringLiteral("checked")
                                                                : QStringLiteral("not checked");
        case Input::Cell: {
            const QModelIndex i = IndexOf(widget, in);
            return i.isValid() ? i.data(Qt::EditRole).toString() : QStringLiteral("<no cell>");
        }
    }
    return {};
}

// What to type over `was`: another number for a number, else a letter more.
QString OtherValue(const QString& was, bool number) {
    bool ok = false;
    was.toDouble(&ok);
    return number || (ok && !was.isEmpty()) ? (was == "1" ? QStringLiteral("2") : QStringLiteral("1"))
                                            : was + QStringLiteral("q");
}

// Whether `box` holds a number.
bool IsNumberBox(QWidget* form, QWidget* box) {
    if (qobject_cast<QAbstractSpinBox*>(box)) return true;
    for (const NumberBoxes& n : kNumberBoxes)
        if (form->objectName() == QLatin1String(n.form) && n.boxes.contains(box->objectName())) return true;
    auto* e = qobject_cast<QLineEdit*>(box);
    if (!e) return false;
    if (qobject_cast<const QIntValidator*>(e->validator()) || qobject_cast<const QDoubleValidator*>(e->validator()))
        return true;
    if (auto* ed = qobject_cast<TF_CatalogEditor*>(form)) {
        const TableDataset& data = ed->Data();
        for (int i = 0; i < data.FieldCount(); ++i)
            if (ed->EditFor(data.FieldName(i)) == e) return data.IsNumberField(i);
    }
    return false;
}

bool MeansCancel(QWidget* form, Way way) {
    for (const CancelWay& n : kCancelWays)
        if (form->objectName() == QLatin1String(n.form) &&
            (QLatin1String(n.way) == "*" ? way != Way::CloseButton
                                         : QLatin1String(WayName(way)) == QLatin1String(n.way)))
            return true;
    return false;
}

bool MeaningAllows(QWidget* form, const QString& input, const QString& value) {
    for (const NumberMeaning& m : kNumberMeanings)
        if (form->objectName() == QLatin1String(m.form) && input == QLatin1String(m.box) &&
            value == QLatin1String(m.value))
            return true;
    return false;
}

class TypedInputKept : public test::EveryFormFixture {
protected:
    void SetUp() override {
        EveryFormFixture::SetUp();
        if (HasFatalFailure()) return;
        state.AdministratorMode = true;
        F_Main->EnableProjectCommands(true);
    }
    void TearDown() override {
        EveryFormFixture::TearDown();
        StartLangId = 0;
    }

    // The program as started in language `lang`: its messages and forms.
    void UseLanguage(int lang) {
        if (lang == 1) return;
        state.LangId = lang;
        StartLangId = lang;
        state.LanguageName = QStringLiteral("Romana");
        CollectedMessages notes;
        LoadMessages(notes);
        TranslateStartupForms(lang);
    }

    QAction* Command(const QString& name) { return F_Main->findChild<QAction*>(name); }

    // The commands of the main menu that open a form.
    QStringList FormCommands() {
        QStringList out;
        for (QAction* menu : F_Main->MainMenu1->actions()) {
            if (!menu->menu() || menu->objectName() == QLatin1String("Window1")) continue;
            for (QAction* a : menu->menu()->actions())
                if (!a->isSeparator() && !a->menu() && !test::kCommandsOpeningNoForm.contains(a->objectName()) &&
                    a->objectName() != QLatin1String("AdministratorLogin1"))
                    out << a->objectName();
        }
        return out;
    }

    // The windows shown, with the project open: what Cancel keeps.
    QString Windows() {
        QStringList shown;
        for (QWidget* w : RegisteredForms())
            if (w->isVisible()) shown << w->objectName();
        if (F_Main->isVisible()) shown << QStringLiteral("main");
        shown.sort();
        return shown.join(QLatin1Char(' ')) + QStringLiteral(" | project %1").arg(state.CurrentProject);
    }

    // Opens the form of `command` with the positions list open beside it (a
    // window the program's end must not close before every form answered).
    QWidget* Open(const QString& command) {
        if (!F_Main->isVisible()) F_Main->show();
        if (state.CurrentProject != 1) OpenProject(1);
        F_Main->EnableProjectCommands(true);
        // (Not for the commands that open that list themselves.)
        const bool opensTheList =
            command == QLatin1String("Positions1") || command == QLatin1String("PreDefinedStructures1");
        if (opensTheList && F_EditPositions && F_EditPositions->isVisible()) {
            F_EditPositions->close();
            QCoreApplication::processEvents();
            OpenProject(1);
            F_Main->EnableProjectCommands(true);
        }
        if (!opensTheList && (!F_EditPositions || !F_EditPositions->isVisible())) F_Main->ShowPositionsList();
        QSet<QWidget*> before;
        for (QWidget* w : RegisteredForms())
            if (w->isVisible()) before << w;
        Command(command)->trigger();
        QCoreApplication::processEvents();
        QWidget* form = nullptr;
        for (QWidget* w : RegisteredForms())
            if (w->isVisible() && w->isWindow() && !before.contains(w)) form = w;
        if (form) {
            QApplication::setActiveWindow(form);
            QCoreApplication::processEvents();
        }
        return form;
    }

    // Leaves the form, dropping what was typed, whatever it asks.
    void Leave(QWidget* form) {
        if (!form->isVisible()) return;
        if (auto* ed = qobject_cast<TF_CatalogEditor*>(form); ed && ed->Data().IsEditing())
            ed->PressButton(TF_CatalogEditor::Button::Cancel);
        for (int i = 0; i < 4; ++i) {
            dialogs.AnswerYesNoCancel(Answer::No);
            dialogs.AnswerYes(true);
        }
        form->close();
        if (form->isVisible()) form->hide();
        QCoreApplication::processEvents();
        dialogs.Clear();
    }

    // Types `text` over what `box` holds, as the keyboard does.
    void TypeOver(QWidget* form, QWidget* box, const QString& text) {
        QApplication::setActiveWindow(form);
        box->setFocus();
        QCoreApplication::processEvents();
        if (auto* e = qobject_cast<QLineEdit*>(box)) e->selectAll();
        else QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty()) QTest::keyClick(box, Qt::Key_Delete);
        for (const QChar c : text) {
            if (c == QLatin1Char('\n')) {
                QTest::keyClick(box, Qt::Key_Return);
            } else if (c.unicode() >= 0x20 && c.unicode() < 0x7f) {
                QTest::keyClick(box, char(c.unicode()));
            } else {  // a letter no key of the test's keyboard has: its text as a key would give it
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &press);
                QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
                QApplication::sendEvent(box, &release);
            }
        }
        QCoreApplication::processEvents();
    }

    // Changes the input as the keyboard does: `to` typed into a box or cell
    // (the cell's editor then left by Enter), a date a day on (or back, given
    // `to`), a list moved to another entry (or to `to`), a check box turned.
    // The value it then holds.
    QString Change(QWidget* form, QWidget* widget, const Input& in, const QString& to) {
        QApplication::setActiveWindow(form);
        switch (in.kind) {
            case Input::Box:
                if (auto* d = qobject_cast<QDateTimeEdit*>(widget)) {
                    // A date steps by its arrow keys: a day on, or back again.
                    d->setFocus();
                    QTest::keyClick(d, to.isNull() ? Qt::Key_Up : Qt::Key_Down);
                } else {
                    TypeOver(form, widget, to);
                }
                break;
            case Input::List: {
                auto* c = static_cast<QComboBox*>(widget);
                c->setFocus();
                QCoreApplication::processEvents();
                const int target = to.isNull() ? (c->currentIndex() + 1 < c->count() ? c->currentIndex() + 1
                                                                                      : c->currentIndex() - 1)
                                               : c->findText(to);
                for (int guard = 0; target >= 0 && c->currentIndex() != target && guard < c->count(); ++guard)
                    QTest::keyClick(c, c->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
                break;
            }
            case Input::Check:
                widget->setFocus();
                QTest::keyClick(widget, Qt::Key_Space);
                break;
            case Input::Cell: {
                auto* view = static_cast<QAbstractItemView*>(widget);
                const QModelIndex i = IndexOf(widget, in);
                if (!i.isValid()) break;
                view->setFocus();
                view->setCurrentIndex(i);
                view->edit(i);
                QCoreApplication::processEvents();
                QWidget* editor = QApplication::focusWidget();
                if (!editor || editor == view || !InsideAGrid(editor)) break;
                if (auto* c = qobject_cast<QComboBox*>(editor); c && !c->isEditable()) {
                    QTest::keyClick(c, c->currentIndex() + 1 < c->count() ? Qt::Key_Down : Qt::Key_Up);
                } else {
                    TypeOver(form, editor, to);
                }
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor, Qt::Key_Return);
                break;
            }
        }
        QCoreApplication::processEvents();
        return ValueOf(widget, in);
    }

    // Takes the way out.
    void TakeWay(QWidget* form, Way way) {
        switch (way) {
            case Way::CloseButton:
                if (QAbstractButton* b = CloseButtonOf(form)) b->click();
                break;
            case Way::Escape: {
                QApplication::setActiveWindow(form);
                QWidget* at = QApplication::focusWidget() && QApplication::focusWidget()->window() == form
                                  ? QApplication::focusWidget()
                                  : form;
                QTest::keyClick(at, Qt::Key_Escape);
                break;
            }
            case Way::CloseBox: form->close(); break;
            case Way::ProgramEnd: F_Main->CloseOtherForms(); break;
        }
        QCoreApplication::processEvents();
    }

    void Fault(QStringList& faults, const QString& form, const QString& input, const QString& wayName,
               const QString& what) {
        faults << QStringLiteral("language %1: %2 / %3 / %4: %5").arg(state.LangId).arg(form, input, wayName, what);
    }
    // The value the input shows once the form is opened again.
    QString ShownAgain(const QString& command, const Input& in) {
        QWidget* form = Open(command);
        if (!form) return QStringLiteral("<no form>");
        QWidget* w = WidgetOf(form, in);
        if (w) ShowPageOf(w);
        const QString value = w ? ValueOf(w, in) : QStringLiteral("<no input>");
        Leave(form);
        return value;
    }

    // A changed value in the input of the form of `command`, then each way out.
    void ChangedValueEachWayOut(const QString& command, const Input& in, QStringList& faults) {
        for (Way way : {Way::CloseButton, Way::Escape, Way::CloseBox, Way::ProgramEnd}) {
            QWidget* form = Open(command);
            if (!form) return;
            const QString formName = form->objectName();
            QWidget* widget = WidgetOf(form, in);
            if (widget) ShowPageOf(widget);
            if (!widget || !widget->isVisibleTo(form) || !widget->isEnabled()) {
                Leave(form);
                return;
            }
            if (way == Way::CloseButton && !CloseButtonOf(form)) {
                Leave(form);
                continue;
            }
            const QString was = ValueOf(widget, in);
            const bool typed =
                (in.kind == Input::Box && !qobject_cast<QDateTimeEdit*>(widget)) || in.kind == Input::Cell;
            const QString to =
                typed ? OtherValue(was, in.kind == Input::Box && IsNumberBox(form, widget)) : QString();
            const QString changed = Change(form, widget, in, to);
            if (changed == was || (in.kind == Input::Box && !to.isNull() && changed != to)) {
                // The input takes no such value: nothing changed to lose.
                unchangedSeen << formName + " / " + in.Label();
                Leave(form);
                return;
            }
            dialogs.Clear();
            const QString before = Windows();
            TakeWay(form, way);  // every question answered No / Cancel
            const bool asked = !dialogs.Log().empty();
            QStringList said;
            for (const auto& a : dialogs.Log()) said << a.kind + ": " + a.text;
            const QString wayName = QString::fromLatin1(WayName(way));
            if (asked && dialogs.Log().back().kind != "message") {
                // Cancel (or No to dropping a refused value) keeps every window and the value.
                if (Windows() != before)
                    Fault(faults, formName, in.Label(), wayName,
                          "the answer that keeps the input closed: " + Windows() + " (was " + before + "); asked " +
                              said.join(" / "));
                else if (ValueOf(widget, in) != changed)
                    Fault(faults, formName, in.Label(), wayName,
                          "the answer that keeps the input lost it: " + ValueOf(widget, in));
                Leave(form);
                continue;
            }
            if (form->isVisible()) {
                // The form stayed: the value is still there (or Escape closed
                // the innermost thing: the record's edit, given up).
                const bool cancelledEdit = way == Way::Escape && ValueOf(widget, in) == was;
                if (ValueOf(widget, in) != changed && !cancelledEdit)
                    Fault(faults, formName, in.Label(), wayName,
                          "the form stayed but the value is gone: " + ValueOf(widget, in));
                Leave(form);
                continue;
            }
            // What a form shows again once made anew: what it stored (a value
            // only kept in the hidden form is lost at the program's end).
            const bool meansCancel = MeansCancel(form, way);
            delete form;
            QCoreApplication::processEvents();
            const QString again = ShownAgain(command, in);
            if (meansCancel) {
                // A way that means Cancel: the value is given back.
                if (again != was)
                    Fault(faults, formName, in.Label(), wayName,
                          QStringLiteral("its Cancel did not give back \"%1\" (shown again: \"%2\")").arg(was, again));
            } else if (again != changed) {
                // Gone unasked: the value must have been stored.
                Fault(faults, formName, in.Label(), wayName,
                      QStringLiteral("closed with no question and \"%1\" was not stored (shown again: \"%2\")%3")
                          .arg(changed, again, said.isEmpty() ? QString() : "; said " + said.join(" / ")));
            }
            if (again != was) PutBack(command, in, was);
        }
    }

    // Puts back what the input held, storing it.
    void PutBack(const QString& command, const Input& in, const QString& was) {
        QWidget* f = Open(command);
        if (!f) return;
        if (QWidget* w = WidgetOf(f, in)) {
            ShowPageOf(w);
            if (ValueOf(w, in) != was) Change(f, w, in, was);
        }
        for (int i = 0; i < 4; ++i) {
            dialogs.AnswerYesNoCancel(Answer::Yes);
            dialogs.AnswerYes(false);
        }
        if (auto* ed = qobject_cast<TF_CatalogEditor*>(f); ed && ed->Data().IsEditing())
            ed->PressButton(TF_CatalogEditor::Button::Post);
        Leave(f);
    }

    // "abc", -1 and 1e308 in a number box or a cell holding a number: refused,
    // named, never stored.
    void RefusesWrongNumbers(const QString& command, const Input& in, QStringList& faults) {
        for (const QString& wrong : {QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("1e308")}) {
            QWidget* form = Open(command);
            if (!form) return;
            QWidget* box = WidgetOf(form, in);
            if (!box) {
                Leave(form);
                return;
            }
            const QString formName = form->objectName();
            ShowPageOf(box);
            if (MeaningAllows(form, in.Label(), wrong)) {
                Leave(form);
                continue;
            }
            const QString was = ValueOf(box, in);
            if (in.kind == Input::Cell) Change(form, box, in, wrong);
            else TypeOver(form, box, wrong);
            const QString shown = ValueOf(box, in);
            dialogs.Clear();
            // Every question answered as storing would: Yes to save; a
            // question about dropping a refused value is answered Yes too.
            for (int i = 0; i < 4; ++i) {
                dialogs.AnswerYesNoCancel(Answer::Yes);
                dialogs.AnswerYes(true);
            }
            form->close();
            QCoreApplication::processEvents();
            QStringList said;
            for (const auto& a : dialogs.Log()) said << a.text;
            const bool typedIn = shown == wrong;
            if (typedIn && !said.join(' ').contains(wrong))
                Fault(faults, formName, in.Label(), "typed " + wrong,
                      QStringLiteral("\"%1\" is not named as refused (said: %2)").arg(wrong, said.join(" / ")));
            Leave(form);
            const QString again = ShownAgain(command, in);
            if (again != was && (again == wrong || again.toDouble() == wrong.toDouble()))
                Fault(faults, formName, in.Label(), "typed " + wrong,
                      QStringLiteral("\"%1\" was stored (shown again: \"%2\")").arg(wrong, again));
        }
    }

    // What the drawn grid of Structures holds: its lines and those clicked away.
    static QString DrawnGrid(const TF_Grid* g) {
        int away = 0;
        for (int i = 0; i < g->Editor.Lines.NRLINES; ++i) away += g->Editor.Lines.Line[i].DELETED ? 1 : 0;
        return QStringLiteral("%1 x %2, %3 lines, %4 clicked away")
            .arg(g->Editor.RowCount)
            .arg(g->Editor.ColCount)
            .arg(g->Editor.Lines.NRLINES)
            .arg(away);
    }

    // Structures, shown modally: rows 2, columns 3, Draw, a line clicked
    // away, then each way out: a question whose Cancel keeps the window and
    // the grid, or the grid stored.
    void DrawnGridEachWayOut(QStringList& faults) {
        TF_Grid* g = EnsureForm(F_Grid);
        for (Way way : {Way::CloseButton, Way::Escape, Way::CloseBox, Way::ProgramEnd}) {
            const QString wayName = QString::fromLatin1(WayName(way));
            spared_ = g;
            bool ran = false;
            QTimer::singleShot(0, g, [&] {
                ran = true;
                QApplication::setActiveWindow(g);
                g->Edit1->setText(QStringLiteral("2"));
                g->Edit2->setText(QStringLiteral("3"));
                g->Button1->click();  // Draw
                QCoreApplication::processEvents();
                // A click on the middle of the first line takes it away.
                const GridLine& l = g->Editor.Lines.Line[0];
                const int z = g->Editor.Zoom, m = g->Editor.Margin;
                const QPoint at(((l.STARTPOINTX + l.ENDPOINTX) / 2.0 - 1) * z + m,
                                ((l.STARTPOINTY + l.ENDPOINTY) / 2.0 - 1) * z + m);
                QWidget* canvas = g->ScrollBox1->widget();
                QMouseEvent move(QEvent::MouseMove, QPointF(at), canvas->mapToGlobal(QPointF(at)), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(canvas, &move);
                QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, at);
                const QString drawn = DrawnGrid(g);
                if (!drawn.endsWith(QLatin1String(", 1 clicked away"))) {
                    Fault(faults, g->objectName(), "drawn grid", wayName, "no line was clicked away: " + drawn);
                    g->reject();
                    return;
                }
                dialogs.Clear();
                const QString before = Windows();
                TakeWay(g, way);
                QStringList said;
                for (const auto& a : dialogs.Log()) said << a.kind + ": " + a.text;
                const bool asked = !dialogs.Log().empty() && dialogs.Log().back().kind != "message";
                if (asked && (Windows() != before || DrawnGrid(g) != drawn))
                    Fault(faults, g->objectName(), "drawn grid", wayName,
                          "the answer that keeps the grid did not: " + Windows() + " (was " + before + "), " +
                              DrawnGrid(g) + " (was " + drawn + ")");
                else if (!asked && !g->isVisible())
                    Fault(faults, g->objectName(), "drawn grid", wayName,
                          "the drawn grid went with no question" +
                              (said.isEmpty() ? QString() : "; said " + said.join(" / ")));
                for (int i = 0; i < 4; ++i) {
                    dialogs.AnswerYesNoCancel(Answer::No);
                    dialogs.AnswerYes(false);
                }
                if (g->isVisible()) g->reject();
                if (g->isVisible()) g->hide();
                dialogs.Clear();
            });
            Command(QStringLiteral("Structures1"))->trigger();
            QCoreApplication::processEvents();
            spared_ = nullptr;
            if (!ran) Fault(faults, g->objectName(), "drawn grid", wayName, "Structures showed no window");
        }
    }

    void CheckForm(const QString& command) {
        SCOPED_TRACE(command.toStdString());
        QStringList faults;
        if (command == QLatin1String("Structures1")) {
            DrawnGridEachWayOut(faults);
            for (const QString& f : faults) ADD_FAILURE() << f.toStdString();
            return;
        }
        QWidget* form = Open(command);
        ASSERT_TRUE(form) << command.toStdString() << " opens no form: list it with the reason in kLeftOut";
        const QString formName = form->objectName();
        QList<Input> inputs;
        QList<Input> numbers;
        test::ForEachPage(form, [&](const QString&) {
            for (const Input& in : Inputs(form))
                if (!inputs.contains(in)) inputs << in;
        });
        QStringList named;
        QList<Input> checked;
        for (const Input& in : inputs) {
            if (in.name.isEmpty()) {
                ADD_FAILURE() << formName.toStdString() << ": an input with no name";
                continue;
            }
            named << in.Label();
            checked << in;
            if (QWidget* w = WidgetOf(form, in); w && in.kind == Input::Box && IsNumberBox(form, w)) numbers << in;
            bool number = false;
            if (QWidget* w = WidgetOf(form, in); w && in.kind == Input::Cell) ValueOf(w, in).toDouble(&number);
            if (number) numbers << in;
        }
        Leave(form);
        bool noBoxes = false;
        for (const NoBoxes& n : kNoBoxes) noBoxes = noBoxes || formName == QLatin1String(n.form);
        bool someNotStored = false;
        for (const NotStored& n : kNotStored) someNotStored = someNotStored || formName == QLatin1String(n.form);
        if (noBoxes)
            EXPECT_TRUE(named.isEmpty()) << formName.toStdString() << " has inputs now: take it out of kNoBoxes";
        else
            EXPECT_TRUE(!named.isEmpty() || someNotStored)
                << formName.toStdString() << " has no input: list it in kNoBoxes with the reason";
        QStringList numberNames;
        for (const Input& n : numbers) numberNames << n.Label();
        std::cout << "  " << command.toStdString() << " -> " << formName.toStdString() << ": "
                  << named.join(' ').toStdString() << " | numbers: " << numberNames.join(' ').toStdString()
                  << std::endl;
        for (const Input& in : checked) ChangedValueEachWayOut(command, in, faults);
        for (const Input& n : numbers) RefusesWrongNumbers(command, n, faults);
        for (const QString& f : faults) ADD_FAILURE() << f.toStdString();
    }

    void CheckMenu(const QString& menu) {
        const QStringList commands = FormCommands();
        QMenu* m = F_Main->findChild<QMenu*>(menu + QStringLiteral("Menu"));
        ASSERT_TRUE(m);
        for (QAction* a : m->actions()) {
            if (!commands.contains(a->objectName())) continue;
            bool left = false;
            for (const LeftOut& l : kLeftOut) left = left || a->objectName() == QLatin1String(l.command);
            if (left) continue;
            CheckForm(a->objectName());
        }
        for (const QString& p : unchangedSeen) std::cout << "  takes no change: " << p.toStdString() << std::endl;
    }

    QStringList unchangedSeen;
};

// Every left-out command is still one of the menus' (else its row goes).
TEST_F(TypedInputKept, TheFormsLeftOutAreStillInTheMenus) {
    const QStringList commands = FormCommands();
    for (const LeftOut& l : kLeftOut)
        EXPECT_TRUE(commands.contains(QLatin1String(l.command))) << l.command << " is no longer in the menus";
}

// In English and in Romanian (language 2).
class TypedInputKeptInMenu : public TypedInputKept,
                             public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

TEST_P(TypedInputKeptInMenu, EveryInputEveryWayOut) {
    UseLanguage(std::get<1>(GetParam()));
    CheckMenu(QString::fromLatin1(std::get<0>(GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Menus, TypedInputKeptInMenu,
                         ::testing::Combine(::testing::Values("File1", "Edit1", "Data1", "Data21", "Programdata1",
                                                              "Help1"),
                                            ::testing::Values(1, 2)),
                         [](const ::testing::TestParamInfo<std::tuple<const char*, int>>& info) {
                             return std::string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == 1 ? "_English" : "_Romanian");
                         });

}  // namespace
