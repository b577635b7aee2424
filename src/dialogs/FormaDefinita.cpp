/*
 * Builds a form from a definition at run time, runs it and turns the state of its controls back
 * into a values text. RunPropertyDialog sets the order: PropertyDialog supplies the reused window,
 * BuildPropertyDialog replaces its controls, ExecModal waits for the user, and the answers are
 * read only on result 1. The window keeps its own copy of the definition, whose Control and Button
 * pointers tie an entry to its widgets; the check at OK and the reading both go through them.
 */
#include "dialogs/FormaDefinita.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/widgets/Translate.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/WidgetDialogs.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TFormaDefinita* FormaDefinita = nullptr;

namespace {
// The strip above the controls holds OK and Cancel.
constexpr int kControlsTop = 50;
}  // namespace

TFormaDefinita::TFormaDefinita(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("FormaDefinita"));
    setWindowTitle(QStringLiteral("Data"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(544, 450);
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("OK"));
    MyButton1->setGeometry(8, 8, 75, 25);
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Cancel"));
    MyButton2->setGeometry(96, 8, 75, 25);
    connect(MyButton1, &QPushButton::clicked, this, [this] { MyButton1Click(); });
    // RunPropertyDialog takes any result but 1 as cancelled, both this 2 and the 0 that QDialog
    // gives when it is rejected.
    connect(MyButton2, &QPushButton::clicked, this, [this] { done(2); });
    SetFormKeys(this, MyButton1, MyButton2);
}

// OK: a number edit holding no number of its range is refused, and the
// dialog stays open on it.
void TFormaDefinita::MyButton1Click() {
    // Starts one past the end, so it stays out of range if no text is asked for. The last index
    // asked for is taken as the refused one, which needs RefusedPropertyNumber to stop at its
    // first refusal.
    size_t refused = Definition.size();
    const QString why = RefusedPropertyNumber(Definition, [this, &refused](size_t i) {
        auto* e = qobject_cast<QLineEdit*>(Definition[i].Control);
        refused = i;
        return e ? e->text() : QString();
    });
    if (why.isEmpty()) {
        done(1);
        return;
    }
    Dialogs().Message(why, QString(), MsgIcon::Warning);
    if (refused < Definition.size())
        if (auto* e = qobject_cast<QLineEdit*>(Definition[refused].Control)) {
            e->setFocus();
            e->selectAll();
        }
}

TFormaDefinita& PropertyDialog() {
    if (!FormaDefinita) {
        // Once the window is destroyed the pointer is cleared, so the next call makes a new window
        // instead of returning a dangling one.
        FormaDefinita = new TFormaDefinita();
        // It goes with the window it was last shown over.
        QObject::connect(FormaDefinita, &QObject::destroyed, [] { FormaDefinita = nullptr; });
        TranslateForm(FormaDefinita);
    }
    return *FormaDefinita;
}

void BuildPropertyDialog(TFormaDefinita& w, const SetHelpTree& definition, const QString& values) {
    const PropertyValues v = PropertyValues::Parse(values);
    for (ObiectEcran2& o : w.Definition) delete o.Control;  // its texts and items go with it
    // The old controls must be gone by now, as this assignment drops the pointers to them.
    w.Definition = definition;
    for (ObiectEcran2& o : w.Definition) {
        // The copy brings along whatever pointers the caller's definition held; they are cleared
        // so that only widgets made here are read or deleted later.
        o.Control = nullptr;
        for (PerecheRadio& item : o.RadioItems) item.Button = nullptr;
        const PropertyControlState state = InitialPropertyState(o, v);
        QWidget* c = nullptr;
        switch (o.Type) {
        case TIP_FRAME: {
            auto* g = new QGroupBox(o.Caption, &w);
            for (const ObiectEcran2& child : o.Children) {
                auto* l = new QLabel(child.Caption, g);
                l->setGeometry(child.Left, child.Top, child.Width, child.Height);
                if (child.Width <= 0 || child.Height <= 0) l->adjustSize();
            }
            c = g;
            break;
        }
        case TIP_CHECKBOX: {
            auto* b = new QCheckBox(o.Caption, &w);
            b->setChecked(state.Checked);
            c = b;
            break;
        }
        case TIP_EDIT: {
            auto* e = new QLineEdit(&w);
            e->setText(state.Text);
            c = e;
            break;
        }
        case TIP_TEXT:
            c = new QLabel(o.Caption, &w);
            break;
        case TIP_RADIOGROUP: {
            auto* g = new QGroupBox(o.Caption, &w);
            const int32_t step = RadioItemStep(o.Height, int32_t(o.RadioItems.size()));
            for (size_t i = 0; i < o.RadioItems.size(); ++i) {
                auto* r = new QRadioButton(o.RadioItems[i].Caption, g);
                // With a step of 20 the buttons sit 15, 35 and 55 below the top of the group.
                // Sharing the group box as parent makes them exclude each other.
                r->setGeometry(5, 15 + step * int32_t(i), kRadioButtonWidth, kRadioButtonHeight);
                r->setChecked(int32_t(i) == state.CheckedItem);
                o.RadioItems[i].Button = r;
            }
            c = g;
            break;
        }
        default:
            break;
        }
        if (!c) continue;
        // An entry without a VarName is named by its index: the third one becomes Control2.
        c->setObjectName(o.VarName.isEmpty() ? QStringLiteral("Control%1").arg(&o - w.Definition.data()) : o.VarName);
        // Tops in the definition count from below the button strip, so a Top of 10 lands at 60.
        c->setGeometry(o.Left, o.Top + kControlsTop, o.Width, o.Height);
        if (o.Type == TIP_TEXT && (o.Width <= 0 || o.Height <= 0)) c->adjustSize();
        c->show();
        // The controls that appear inside a frame are children of the window, not of the group
        // box; a frame built after them would cover them if it were not lowered.
        if (o.Type == TIP_FRAME) c->lower();
        o.Control = c;
    }
}

void ReadPropertyDialog(const TFormaDefinita& w, std::vector<Rezultat>& answers) {
    answers.clear();
    for (const ObiectEcran2& o : w.Definition) {
        PropertyControlState state;
        if (auto* b = qobject_cast<QCheckBox*>(o.Control)) state.Checked = b->isChecked();
        if (auto* e = qobject_cast<QLineEdit*>(o.Control)) state.Text = e->text();
        for (size_t i = 0; i < o.RadioItems.size(); ++i)
            if (auto* r = qobject_cast<QRadioButton*>(o.RadioItems[i].Button); r && r->isChecked())
                state.CheckedItem = int32_t(i);
        if (!o.Control) continue;  // an object no control was built for gives nothing
        if (auto a = AnswerOf(o, state)) answers.push_back(*a);
    }
}

std::optional<QString> RunPropertyDialog(QWidget* parent, const SetHelpTree& definition, const QString& values) {
    TFormaDefinita& w = PropertyDialog();
    BuildPropertyDialog(w, definition, values);
    // The controls outlive the closing of the window, until the next build, so they can still be
    // read below.
    if (ExecModal(&w, parent) != 1) return std::nullopt;
    std::vector<Rezultat> answers;
    ReadPropertyDialog(w, answers);
    return ComposePropertyValues(answers);
}

}  // namespace kesto
