// A window that closes straight after its own question (its unsaved input,
// the first administrator password) gives the keys back to the window it was
// opened from, however the question was answered (Yes or No, by a click or by
// a key), also when the user went to another program's window while it was
// open and came back to it.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "app/Login.h"
#include "app/engine/Password.h"
#include "dialogs/Sgfields.h"
#include "dialogs/engine/FieldsGrid.h"
#include "model/Structures.h"
#include "platform/SettingsStore.h"
#include "projects/Editheader.h"
#include "reports/output/Antet.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

bool Active(QWidget* w) { return w && ActiveXWindow() == Id(w); }

// Whether `w` is shown and active, to the window manager and to the program.
bool ActiveAndShown(QWidget* w) {
    return w && w->isVisible() && Mapped(w) && Active(w) && QApplication::activeWindow() == w;
}

struct Way {
    const char* what;
    QMessageBox::StandardButton button;
    bool byKey;
};

const Way kWays[] = {
    {"Yes by a click", QMessageBox::Yes, false},
    {"Yes by a key", QMessageBox::Yes, true},
    {"No by a click", QMessageBox::No, false},
    {"No by a key", QMessageBox::No, true},
};

// Answers `box` as the user does: a click on the button, or the button's key.
bool AnswerAsTheUser(QMessageBox* box, const Way& a) {
    QAbstractButton* button = box->button(a.button);
    if (!button) return false;
    if (a.byKey) return PressKeys(a.button == QMessageBox::Yes ? QStringLiteral("y") : QStringLiteral("n"));
    return ClickAt(button->mapToGlobal(button->rect().center()));
}

struct AfterAQuestion : WithRealDialogs {
    // Makes `w` the active window, as a click on it does, and waits until the
    // program knows it.
    void Activate(QWidget* w) {
        ActivateXWindow(Id(w));
        ASSERT_TRUE(WaitUntil([&] { return ActiveAndShown(w); })) << "not activated: " << Stack();
    }

    // The form, what it was opened from, and how the user makes it ask.
    struct Form {
        const char* what;
        // Opens the form (a modal one returns once it closed).
        std::function<void(AfterAQuestion&)> open;
        std::function<QWidget*()> form;
        // The window the form was opened from, which has the keys again.
        std::function<QWidget*(AfterAQuestion&)> opener;
        // Types into the form (the program busy with its events meanwhile);
        // true once the form holds the typed input.
        std::function<bool(QWidget*)> typed;
        // The form's question comes by itself as it opens (the first
        // administrator password), not by Escape; Yes opens the password
        // dialog.
        bool asksAsItOpens;
    };

    std::vector<Form> Forms() {
        // "zz" typed at the end of `box`, as the user types it.
        const auto typeInto = [](QLineEdit* box) {
            const char* const before = "kestoTestBefore";
            if (!box->property(before).isValid()) {
                if (!box->hasFocus()) {
                    box->setFocus(Qt::OtherFocusReason);
                    return false;
                }
                box->end(false);
                box->setProperty(before, box->text());
                EXPECT_TRUE(TypeText(QStringLiteral("zz"))) << "no key (xdotool)";
            }
            if (box->text() != box->property(before).toString() + QStringLiteral("zz")) return false;
            box->setProperty(before, QVariant());
            return true;
        };
        return {
            {"Header Defaults", [](AfterAQuestion& t) { t.Menu("EditProjectheader1"); },
             [] { return static_cast<QWidget*>(F_EditHeader); },
             [](AfterAQuestion& t) { return static_cast<QWidget*>(t.main.get()); },
             [typeInto](QWidget*) { return typeInto(F_EditHeader->Edit1); }, false},
            {"Letterhead opened from the positions list", [](AfterAQuestion& t) { t.Menu("Antet1"); },
             [] { return static_cast<QWidget*>(F_Antet); },
             [](AfterAQuestion& t) { return static_cast<QWidget*>(t.list); },
             [typeInto](QWidget*) {
                 // The company's first lines, which Yes needs to store it.
                 for (int i = 2; i <= 5; ++i)
                     if (F_Antet->Edit[size_t(i)]->text().trimmed().isEmpty())
                         F_Antet->Edit[size_t(i)]->setText(QStringLiteral("Line %1").arg(i));
                 return typeInto(F_Antet->Edit[1]);
             },
             false},
            {"Edit Fields", [](AfterAQuestion&) { F_WD->EditFields1Click(); },
             [] { return static_cast<QWidget*>(F_SgFields); },
             [](AfterAQuestion& t) { return static_cast<QWidget*>(t.main.get()); },
             [](QWidget*) {
                 // Another glass in the first field's cell, as its value list writes it.
                 TF_SgFields* fields = F_SgFields;
                 if (!fields->Changed())
                     fields->sgSetEditText(kFieldGlass, 0,
                                           fields->CellText(0, kFieldGlass) == QStringLiteral("FLOAT4")
                                               ? QStringLiteral("GL4-16-4")
                                               : QStringLiteral("FLOAT4"));
                 return fields->Changed();
             },
             false},
            {"Administrator Login", [](AfterAQuestion& t) { t.Menu("AdministratorLogin1"); },
             [] { return static_cast<QWidget*>(F_Login); },
             [](AfterAQuestion& t) { return static_cast<QWidget*>(t.main.get()); }, nullptr, true},
        };
    }
};

}  // namespace

// Each form opened, typed into, another program's window clicked, the form
// clicked again, then its question (by Escape, or as it opens) answered each
// way: once the form closed, the window it was opened from is the active
// window, the program's own too (its menus' keys work), not the other
// program's.
TEST_F(AfterAQuestion, AFormClosedStraightAfterItsQuestionGivesTheKeysToItsOpener) {
    // Edit Fields' one field: a fixed light whose glass is changed.
    WDPosition& p = F_WD->EditedPosition();
    const int level = F_WD->SetPickerLevel;
    MyField& light = p.Fields.Field[MyFields::FirstSlot(level)];
    light.Sets_nr = "FIX-50";
    light.Glass = "GL4-16-4";
    light.GlazingBead = "K50-401";
    light.Field_nr = "1";
    light.Layernr = QString::number(level);
    p.Fields.SetFieldCount(level, 1);

    OtherProgramWindow other(QStringLiteral("Another program"));
    ASSERT_TRUE(WaitUntil([&] { return StackIndex(other.Id()) >= 0; })) << Stack();

    for (const Form& f : Forms())
        for (const Way& answer : kWays) {
            // No closes the login with nothing set: the password is the way it closes.
            if (f.asksAsItOpens && answer.button != QMessageBox::Yes) continue;
            SCOPED_TRACE(std::string(f.what) + ", " + answer.what);
            Settings().Remove(QString::fromLatin1(kPasswordHashKey));
            state.AdministratorMode = false;
            if (f.opener(*this) == list) {
                ASSERT_NO_FATAL_FAILURE(ShowList());
                ASSERT_TRUE(CaughtUp()) << Stack();
            }
            QWidget* opener = f.opener(*this);
            ASSERT_NO_FATAL_FAILURE(Activate(opener));

            enum Stage { Opening, Typing, Away, Back, Asking, Answering, Password, Closing, Done } stage = Opening;
            QWidget* form = nullptr;
            QString stuck;
            QElapsedTimer limit;
            limit.start();
            // The window the user works in: the question as the form opens,
            // else the form.
            const auto working = [&]() -> QWidget* {
                return f.asksAsItOpens ? qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) : form;
            };
            Poller drive([&] {
                if (limit.elapsed() > 60000) {  // stuck: the form closed, and the stage says where
                    stuck = QString::number(int(stage));
                    if (form)
                        stuck += QStringLiteral(" (the form %1, %2)")
                                     .arg(form->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                          Mapped(form) ? QStringLiteral("mapped") : QStringLiteral("not mapped"));
                    if (QWidget* modal = QApplication::activeModalWidget())
                        if (auto* d = qobject_cast<QDialog*>(modal)) d->done(QDialog::Rejected);
                    if (form && form->isVisible()) form->hide();
                    stage = Done;
                    return true;
                }
                switch (stage) {
                case Opening:
                    form = f.form();
                    if (!form || !ActiveAndShown(working()) || !CaughtUp()) return false;
                    stage = f.typed ? Typing : Away;
                    return false;
                case Typing:
                    if (!f.typed(form)) return false;
                    stage = Away;
                    return false;
                case Away:
                    other.Activate();
                    stage = Back;
                    return false;
                case Back:
                    // The program too knows it has lost the keys.
                    if (ActiveXWindow() != other.Id() || QApplication::activeWindow()) return false;
                    ActivateXWindow(Id(working()));
                    stage = Asking;
                    return false;
                case Asking:
                    if (!ActiveAndShown(working()) || !CaughtUp()) return false;
                    if (!f.asksAsItOpens) EXPECT_TRUE(PressKeys(QStringLiteral("Escape"))) << "no key (xdotool)";
                    stage = Answering;
                    return false;
                case Answering: {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    if (!box || !ActiveAndShown(box) || !CaughtUp()) return false;
                    EXPECT_TRUE(AnswerAsTheUser(box, answer)) << "no answer (xdotool)";
                    stage = f.asksAsItOpens ? Password : Closing;
                    return false;
                }
                case Password: {
                    // A password typed twice, and Enter.
                    TF_ChangePass* change = F_ChangePass;
                    if (!change || !ActiveAndShown(change) || !change->Edit1->hasFocus() || !CaughtUp())
                        return false;
                    EXPECT_TRUE(TypeText(QStringLiteral("secret1"))) << "no key (xdotool)";
                    EXPECT_TRUE(PressKeys(QStringLiteral("Tab"))) << "no key (xdotool)";
                    EXPECT_TRUE(TypeText(QStringLiteral("secret1"))) << "no key (xdotool)";
                    EXPECT_TRUE(PressKeys(QStringLiteral("Return"))) << "no key (xdotool)";
                    stage = Closing;
                    return false;
                }
                case Closing:
                    if (form->isVisible() || Mapped(form)) return false;
                    stage = Done;
                    return true;
                case Done:
                    return true;
                }
                return true;
            });
            f.open(*this);
            ASSERT_TRUE(WaitUntil([&] { return stage == Done; }, 90000)) << "stuck at stage " << int(stage) << Stack();
            ASSERT_TRUE(stuck.isEmpty()) << "stuck at stage " << stuck.toStdString() << ": " << Stack();
            if (f.asksAsItOpens) EXPECT_TRUE(HasAdminPassword()) << "no password stored";
            EXPECT_TRUE(WaitUntilUnlessSettled([&] { return ActiveAndShown(opener); }))
                << "the keys are not back in " << opener->windowTitle().toStdString() << ": " << Stack()
                << " active " << ActiveXWindow() << ", the other program " << other.Id();
            EXPECT_TRUE(CaughtUp()) << Stack();
            EXPECT_TRUE(Active(opener)) << "the keys left again: " << Stack();
        }
    Settings().Remove(QString::fromLatin1(kPasswordHashKey));
    state.AdministratorMode = false;
}
