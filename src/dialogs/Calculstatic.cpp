/*
 * Edits two texts of the open position, POS_Pv and POS_L, in a modeless window and runs a static
 * check on them. ShowCalcStatic binds the one window to a session and shows it; FormShow then
 * hands the position to Check and fills the edits. From there OK stores the edits, the "Do it !"
 * button runs the check on the texts as typed, and Cancel lets Check restore the position. The
 * session's closing clears Session, which is why the handlers test it first.
 */
#include "dialogs/Calculstatic.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/widgets/FormRegistry.h"
#include "designer/engine/DesignerSession.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

Tcalcstatic* calcstatic = nullptr;

Tcalcstatic::Tcalcstatic(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("calcstatic"));
    setWindowTitle(QStringLiteral("Static Calculation"));
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("Pv (kN/cm2)"));
    Label2 = Named<QLabel>(this, "Label2", QStringLiteral("Inaltime Cladire (m)"));
    Edit1 = Named<QLineEdit>(this, "Edit1");
    Edit2 = Named<QLineEdit>(this, "Edit2");
    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button3 = Named<QPushButton>(this, "Button3", QStringLiteral("Do it !"));
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));

    auto* grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button3);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The window follows its layout's size hint, so longer captions widen it and the user cannot
    // resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    SetFormKeys(this, Button1, Button2);
}

void Tcalcstatic::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show event comes from the window system, as when a minimized window is
    // restored; filling the edits then would overwrite what the user has typed.
    if (!e->spontaneous()) FormShow();
}

void Tcalcstatic::FormShow() {
    if (!Session) return;
    const WDPosition& p = Session->EditedPosition();
    Check.Show(p);
    Edit1->setText(p.POS_Pv);
    Edit2->setText(p.POS_L);
}

StaticCheck::Captions Tcalcstatic::Captions() const { return {Label1->text(), Label2->text()}; }

// A refused value keeps the window open on it.
void Tcalcstatic::Button1Click() {
    if (Session && !StaticCheck::Store(Session->EditedPosition(), Edit1->text(), Edit2->text(), Captions(),
                                       DialogsSink()))
        return;
    hide();
}

void Tcalcstatic::Button2Click() {
    if (Session) Check.Restore(Session->EditedPosition());
    Edit1->clear();
    Edit2->clear();
    hide();
}

// Closing the window by its title bar or Escape is Cancel.
void Tcalcstatic::reject() { Button2Click(); }

// A check that could not be made has told why already: there is no text to show then.
void Tcalcstatic::Button3Click() {
    if (!Session) return;
    const QString text = Check.Run(Session->EditedPosition(), Edit1->text(), Edit2->text(), Captions(),
                                   Session->Context(), DialogsSink());
    if (!text.trimmed().isEmpty()) Dialogs().Message(text);
}

Tcalcstatic* ShowCalcStatic(DesignerSession& session, QWidget* designer) {
    Tcalcstatic* form = EnsureForm(calcstatic);
    // The callback is registered only when the session changes, so showing the window again for
    // the same session adds no second one.
    if (form->Session != &session) {
        form->Session = &session;
        // The window goes with the designer's position: it writes into no
        // position that is no longer open.
        session.WhenClosed([form = QPointer<Tcalcstatic>(form), closed = &session] {
            // The QPointer is null if the window was destroyed first. `closed` is only compared,
            // never dereferenced: a window since given to another session is left alone.
            if (!form || form->Session != closed) return;
            form->Session = nullptr;
            form->hide();
        });
    }
    PlaceOver(form, designer);
    // On a window already visible show changes nothing, so raise and activateWindow bring it to
    // the front.
    form->show();
    form->raise();
    form->activateWindow();
    return form;
}

}  // namespace kesto
