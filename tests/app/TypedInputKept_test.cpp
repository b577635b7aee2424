// Nothing typed into a form the main menu opens is lost unasked: in each
// editable box of each such form a changed value, then each way out the form
// has (its Close or Exit button, Escape, its close box, the program's end):
// either a question comes, and its Cancel (or the No of a question about a
// refused value) keeps every window and the typed value, or the value is
// stored. Each number box refuses "abc", -1 and 1e308, names the value and
// stores nothing (unless the box's meaning allows the value: kNumberMeanings).
// The forms left out, and the boxes that hold nothing to store, are listed
// with the reason; a left-out command no longer in the menus fails.
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleValidator>
#include <QIntValidator>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <set>
#include <vector>

#include "app/EveryForm.h"
#include "catalog/CatalogEditor.h"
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
    {"Structures1", "the structures' grid, shown modally in a loop of its own: cells, no boxes"},
};

// Forms with no box of their own to type into: what they hold is typed into
// the cells of a grid (walked by the grids' own tests), or chosen from lists.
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
    {"F_ProjItems", "the project's items, in grid cells"},
    {"F_ProjProfiles", "the project's profiles, in grid cells"},
    {"F_ProjSets", "the project's sets, in grid cells"},
    {"F_ProjGlazingSets", "the project's glazing sets, in grid cells"},
    {"F_ProjSetsHelp", "the project's sets help, in grid cells"},
    {"F_ProjSeriesSets", "the project's series sets, in grid cells"},
    {"F_ProjOptParam", "the project's optimising parameters, in grid cells"},
    {"F_Transactions", "a list of stock documents, read only"},
    {"F_ExpImp", "what to export or import: choices and files"},
    {"F_OpCosts", "the operations' costs, in grid cells"},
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
};

// Ways out that are not ways out of a form, by what they mean there.
struct NotAWayOut {
    const char* form;
    const char* way;
    const char* reason;
};
const NotAWayOut kNotAWayOut[] = {
    {"F_ProjectHeader", "Escape", "presses Cancel, which drops what was typed on purpose"},
    {"F_Options", "Escape", "presses Cancel, which gives back the settings the dialog showed"},
    {"F_Options", "close box", "is Cancel: it gives back the settings the dialog showed"},
    {"F_Options", "program's end", "closes it as its close box does: the settings it showed are kept"},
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
};

// Cases that fail here only until another change lands (the lead removes
// these rows once it has), and faults found and not mended yet (left): form,
// box ("*" any), way or typed number ("*" any).
struct Pending {
    const char* form;
    const char* box;
    const char* way;
    const char* why;
};
// None at present.
const std::vector<Pending> kPending = {};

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

// The form's Close or Exit button, or null.
QAbstractButton* CloseButtonOf(QWidget* form) {
    if (auto* ed = qobject_cast<TF_CatalogEditor*>(form); ed && ed->ExitButton) return ed->ExitButton;
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>()) {
        if (b->window() != form || !b->isVisibleTo(form)) continue;
        const QString t = Plain(b->text());
        if (t.compare("Close", Qt::CaseInsensitive) == 0 || t.compare("Exit", Qt::CaseInsensitive) == 0) return b;
    }
    return nullptr;
}

bool IsNotStored(QWidget* form, QWidget* box) {
    // The catalog editors' search boxes filter what is shown.
    if (auto* ed = qobject_cast<TF_CatalogEditor*>(form); ed && !ed->FieldEdits().contains(box)) return true;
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

// The boxes of `form` a user can type a value into that the form stores.
QList<QWidget*> EditableBoxes(QWidget* form) {
    QList<QWidget*> out;
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w->window() != form || !w->isVisibleTo(form) || !w->isEnabled()) continue;
        bool editable = false;
        if (auto* e = qobject_cast<QLineEdit*>(w))
            editable = !e->isReadOnly() && !qobject_cast<QComboBox*>(e->parentWidget()) &&
                       !qobject_cast<QAbstractSpinBox*>(e->parentWidget()) &&
                       !qobject_cast<QAbstractItemView*>(e->parentWidget() ? e->parentWidget()->parentWidget() : nullptr);
        else if (auto* e = qobject_cast<QPlainTextEdit*>(w))
            editable = !e->isReadOnly();
        else if (auto* e = qobject_cast<QTextEdit*>(w))
            editable = !e->isReadOnly();
        else if (auto* e = qobject_cast<QAbstractSpinBox*>(w))
            editable = !e->isReadOnly();
        if (editable && !IsNotStored(form, w)) out << w;
    }
    return out;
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

bool NotAWayOutOf(QWidget* form, Way way) {
    for (const NotAWayOut& n : kNotAWayOut)
        if (form->objectName() == QLatin1String(n.form) && QLatin1String(WayName(way)) == QLatin1String(n.way))
            return true;
    return false;
}

bool MeaningAllows(QWidget* form, QWidget* box, const QString& value) {
    for (const NumberMeaning& m : kNumberMeanings)
        if (form->objectName() == QLatin1String(m.form) && box->objectName() == QLatin1String(m.box) &&
            value == QLatin1String(m.value))
            return true;
    return false;
}

const Pending* PendingFor(QWidget* form, const QString& box, const QString& way) {
    for (const Pending& p : kPending)
        if (form->objectName() == QLatin1String(p.form) &&
            (QLatin1String(p.box) == "*" || box == QLatin1String(p.box)) &&
            (QLatin1String(p.way) == "*" || way == QLatin1String(p.way)))
            return &p;
    return nullptr;
}

class TypedInputKept : public test::EveryFormFixture {
protected:
    void SetUp() override {
        EveryFormFixture::SetUp();
        if (HasFatalFailure()) return;
        state.AdministratorMode = true;
        F_Main->EnableProjectCommands(true);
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
        else QTest::keyClicks(box, text);
        QCoreApplication::processEvents();
    }

    // Takes the way out; true when the program's end went through.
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

    void Fault(QStringList& faults, QWidget* form, QWidget* box, Way way, const QString& what) {
        Fault(faults, form, box, QString::fromLatin1(WayName(way)), what);
    }
    void Fault(QStringList& faults, QWidget* form, QWidget* box, const QString& wayName, const QString& what) {
        const QString boxName = box ? box->objectName() : QString();
        const QString line = QStringLiteral("%1 / %2 / %3: %4").arg(form->objectName(), boxName, wayName, what);
        if (const Pending* p = PendingFor(form, boxName, wayName))
            pendingSeen << line + QStringLiteral("  [pending: %1]").arg(QString::fromLatin1(p->why));
        else
            faults << line;
    }

    // The value `box` shows once the form is opened again.
    QString ShownAgain(const QString& command, const QString& boxName) {
        QWidget* form = Open(command);
        if (!form) return QStringLiteral("<no form>");
        QWidget* box = form->findChild<QWidget*>(boxName);
        const QString text = box ? TextOf(box) : QStringLiteral("<no box>");
        Leave(form);
        return text;
    }

    // A changed value in `boxName` of the form of `command`, then each way out.
    void ChangedValueEachWayOut(const QString& command, const QString& boxName, QStringList& faults) {
        for (Way way : {Way::CloseButton, Way::Escape, Way::CloseBox, Way::ProgramEnd}) {
            QWidget* form = Open(command);
            if (!form) return;
            QWidget* box = form->findChild<QWidget*>(boxName);
            if (box) ShowPageOf(box);
            if (!box || !box->isVisibleTo(form) || !box->isEnabled()) {
                Leave(form);
                return;
            }
            if ((way == Way::CloseButton && !CloseButtonOf(form)) || NotAWayOutOf(form, way)) {
                Leave(form);
                continue;
            }
            const QString was = TextOf(box);
            const bool number = IsNumberBox(form, box);
            bool ok = false;
            was.toDouble(&ok);
            const QString typed = number || (ok && !was.isEmpty()) ? (was == "1" ? QStringLiteral("2") : QStringLiteral("1"))
                                                                   : was + QStringLiteral("q");
            TypeOver(form, box, typed);
            if (TextOf(box) != typed) {  // the box takes no such value: nothing typed to lose
                Leave(form);
                return;
            }
            dialogs.Clear();
            const QString before = Windows();
            TakeWay(form, way);  // every question answered No / Cancel
            const bool asked = !dialogs.Log().empty();
            QStringList said;
            for (const auto& a : dialogs.Log()) said << a.kind + ": " + a.text;
            if (asked && dialogs.Log().back().kind != "message") {
                // Cancel (or No to dropping a refused value) keeps every window and the value.
                if (Windows() != before) Fault(faults, form, box, way, "the answer that keeps the input closed: " + Windows() + " (was " + before + "); asked " + said.join(" / "));
                else if (TextOf(box) != typed) Fault(faults, form, box, way, "the answer that keeps the input lost it: " + TextOf(box));
                Leave(form);
                continue;
            }
            if (form->isVisible()) {
                // The form stayed: the value is still there (or Escape closed
                // the innermost thing: the record's edit, given up).
                const bool cancelledEdit = way == Way::Escape && TextOf(box) == was;
                if (TextOf(box) != typed && !cancelledEdit)
                    Fault(faults, form, box, way, "the form stayed but the value is gone: " + TextOf(box));
                Leave(form);
                continue;
            }
            // Gone unasked: the value must have been stored.
            const QString again = ShownAgain(command, boxName);
            if (again != typed)
                Fault(faults, form, box, way,
                      QStringLiteral("closed with no question and \"%1\" was not stored (shown again: \"%2\")%3")
                          .arg(typed, again, said.isEmpty() ? QString() : "; said " + said.join(" / ")));
            // Put back what was there.
            if (QWidget* f = Open(command)) {
                if (QWidget* b = f->findChild<QWidget*>(boxName)) TypeOver(f, b, was);
                for (int i = 0; i < 4; ++i) {
                    dialogs.AnswerYesNoCancel(Answer::Yes);
                    dialogs.AnswerYes(false);
                }
                if (auto* ed = qobject_cast<TF_CatalogEditor*>(f); ed && ed->Data().IsEditing())
                    ed->PressButton(TF_CatalogEditor::Button::Post);
                Leave(f);
            }
        }
    }

    // "abc", -1 and 1e308 in the number box `boxName`: refused, named, never stored.
    void RefusesWrongNumbers(const QString& command, const QString& boxName, QStringList& faults) {
        for (const QString& wrong : {QStringLiteral("abc"), QStringLiteral("-1"), QStringLiteral("1e308")}) {
            QWidget* form = Open(command);
            if (!form) return;
            QWidget* box = form->findChild<QWidget*>(boxName);
            if (!box) {
                Leave(form);
                return;
            }
            ShowPageOf(box);
            if (MeaningAllows(form, box, wrong)) {
                Leave(form);
                continue;
            }
            const QString was = TextOf(box);
            TypeOver(form, box, wrong);
            const QString shown = TextOf(box);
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
                Fault(faults, form, box, "typed " + wrong,
                      QStringLiteral("\"%1\" is not named as refused (said: %2)").arg(wrong, said.join(" / ")));
            Leave(form);
            const QString again = ShownAgain(command, boxName);
            if (again != was && (again == wrong || again.toDouble() == wrong.toDouble()))
                Fault(faults, form, box, "typed " + wrong, QStringLiteral("\"%1\" was stored (shown again: \"%2\")").arg(wrong, again));
        }
    }

    void CheckForm(const QString& command) {
        SCOPED_TRACE(command.toStdString());
        QWidget* form = Open(command);
        ASSERT_TRUE(form) << command.toStdString() << " opens no form: list it with the reason in kLeftOut";
        const QString formName = form->objectName();
        QStringList boxes;
        QStringList numbers;
        QList<QWidget*> found;
        test::ForEachPage(form, [&](const QString&) {
            for (QWidget* b : EditableBoxes(form))
                if (!found.contains(b)) found << b;
        });
        for (QWidget* b : found) {
            if (b->objectName().isEmpty()) {
                ADD_FAILURE() << formName.toStdString() << ": a box with no name (" << b->metaObject()->className() << ")";
                continue;
            }
            boxes << b->objectName();
            if (IsNumberBox(form, b)) numbers << b->objectName();
        }
        Leave(form);
        bool noBoxes = false;
        for (const NoBoxes& n : kNoBoxes) noBoxes = noBoxes || formName == QLatin1String(n.form);
        bool someNotStored = false;
        for (const NotStored& n : kNotStored) someNotStored = someNotStored || formName == QLatin1String(n.form);
        EXPECT_EQ(boxes.isEmpty() && !someNotStored, noBoxes) << formName.toStdString()
                                            << (noBoxes ? " has boxes now: take it out of kNoBoxes"
                                                        : " has no box: list it in kNoBoxes with the reason");
        std::cout << "  " << command.toStdString() << " -> " << formName.toStdString() << ": " << boxes.join(' ').toStdString()
                  << " | numbers: " << numbers.join(' ').toStdString() << std::endl;
        QStringList faults;
        for (const QString& b : boxes) ChangedValueEachWayOut(command, b, faults);
        for (const QString& b : numbers) RefusesWrongNumbers(command, b, faults);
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
        for (const QString& p : pendingSeen) std::cout << "  " << p.toStdString() << std::endl;
    }

    QStringList pendingSeen;
};

// Every left-out command is still one of the menus' (else its row goes).
TEST_F(TypedInputKept, TheFormsLeftOutAreStillInTheMenus) {
    const QStringList commands = FormCommands();
    for (const LeftOut& l : kLeftOut)
        EXPECT_TRUE(commands.contains(QLatin1String(l.command))) << l.command << " is no longer in the menus";
}

class TypedInputKeptInMenu : public TypedInputKept, public ::testing::WithParamInterface<const char*> {};

TEST_P(TypedInputKeptInMenu, EveryBoxEveryWayOut) { CheckMenu(QString::fromLatin1(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Menus, TypedInputKeptInMenu,
                         ::testing::Values("File1", "Edit1", "Data1", "Data21", "Programdata1", "Help1"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
