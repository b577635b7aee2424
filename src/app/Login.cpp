/*
 * Runs the administrator login and the dialog that sets a new password. A successful login sets
 * App().AdministratorMode and then accepts the dialog; done() follows and calls FormClose, which
 * passes the mode on to the main menu and the visible catalog editors. While no password is
 * stored, both the OK and the Change button can lead to OfferFirstPassword, which opens the
 * password dialog and logs the user in once a password exists. The two dialogs share state through
 * the stored password and through F_Login, whose input field is cleared after a change.
 */
#include "platform/widgets/WidgetDialogs.h"
#include "app/Login.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/widgets/FormRegistry.h"
#include "app/Main.h"
#include "app/engine/Messages.h"
#include "app/engine/Password.h"
#include "catalog/DataItems.h"
#include "catalog/DataProfiles.h"
#include "catalog/DataSets.h"
#include "catalog/GlazingSets.h"
#include "catalog/ItemGroups.h"
#include "catalog/Serii.h"
#include "catalog/Series_Profiles.h"
#include "catalog/Series_Sets.h"
#include "dialogs/Sethelp.h"
#include "dialogs/Setpropeditor.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_Login* F_Login = nullptr;
TF_ChangePass* F_ChangePass = nullptr;

namespace {

// "No administrator password has been set yet. Set it now?"
constexpr int kMsgNoAdminPassword = 5451;
// "The password could not be stored!"
constexpr int kMsgPasswordNotStored = 5452;

QLineEdit* PasswordEdit(QWidget* parent, const char* name) {
    auto* e = Named<QLineEdit>(parent, name);
    e->setEchoMode(QLineEdit::Password);
    return e;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption) {
    auto* b = Named<QPushButton>(parent, name, caption);
    // Push buttons in a QDialog are auto-default, so Enter would press whichever has the focus.
    // This turns that off and leaves Enter to SetFormKeys.
    b->setAutoDefault(false);
    return b;
}

template <class T>
void ApplyModeTo(T*& global) {
    // EnsureForm is given the global pointer itself, and its result is used without a null test. A
    // form that is not visible is left as it is.
    T* f = EnsureForm(global);
    if (f->isVisible()) f->ApplyAdminMode();
}

}  // namespace

TF_Login::TF_Login(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_Login"));
    setWindowTitle(QStringLiteral("Administrator Login"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    auto* label = Named<QLabel>(this, "Label2", QStringLiteral("Password"));
    layout->addWidget(label);
    Edit2 = PasswordEdit(this, "Edit2");
    layout->addWidget(Edit2);
    auto* buttons = new QHBoxLayout;
    BitBtn1 = Button(this, "BitBtn1", QStringLiteral("OK"));
    BitBtn2 = Button(this, "BitBtn2", QStringLiteral("Close"));
    Button1 = Button(this, "Button1", QStringLiteral("Change..."));
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(Button1);
    layout->addLayout(buttons);
    connect(BitBtn1, &QPushButton::clicked, this, &TF_Login::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Button1, &QPushButton::clicked, this, &TF_Login::Button1Click);
    SetFormKeys(this, BitBtn1, BitBtn2);
}

void TF_Login::showEvent(QShowEvent* e) {
    // The password row alone would keep the window narrower than its title
    // ("Autentificare administrator").
    setMinimumWidth(WidthForTitle(this, windowTitle()));
    QDialog::showEvent(e);
    Edit2->clear();
    Edit2->setFocus();
    // Asked once the dialog is on the screen, so the question opens over it.
    if (!e->spontaneous() && !HasAdminPassword())
        QTimer::singleShot(0, this, [this] {
            // The timer fires after this event has been handled, and the dialog may have been
            // closed by then. Show events sent by the window system, as on restoring a minimised
            // window, do not ask again.
            if (isVisible()) OfferFirstPassword();
        });
}

bool TF_Login::OfferFirstPassword() {
    // With a password already stored there is nothing to offer, and false tells the caller that
    // none was set here.
    if (HasAdminPassword()) return false;
    if (!Dialogs().AskYesNo(GetMessage(kMsgNoAdminPassword), windowTitle(), MsgIcon::Question))
        return false;
    ExecModal(EnsureForm(F_ChangePass), this);
    // Success is judged by whether a password is now stored, not by how the dialog was closed, so
    // cancelling it returns false and logs nobody in.
    if (!HasAdminPassword()) return false;
    App().AdministratorMode = true;
    accept();
    return true;
}

void TF_Login::BitBtn1Click() {
    // Without a stored password, a text that CheckServiceCode refuses leads to the offer of a
    // first password. Message 222 appears when that offer is declined or ends without a password.
    if (!HasAdminPassword() && !CheckServiceCode(Edit2->text())) {
        // Nothing could match yet: the first password is set instead.
        if (!OfferFirstPassword()) Dialogs().Message(GetMessage(222));
        return;
    }
    if (AcceptLogin(Edit2->text())) {
        // Has to be set before accept(), because accept() runs done() and FormClose, which read
        // the mode.
        App().AdministratorMode = true;
        accept();
        return;
    }
    Dialogs().Message(GetMessage(222));
    // After a wrong password the dialog stays open with an empty field for the next try.
    Edit2->clear();
}

void TF_Login::Button1Click() {
    if (!HasAdminPassword()) {
        OfferFirstPassword();
        return;
    }
    // Changing an existing password needs the current one in Edit2 first. A refusal leaves the
    // typed text in place, unlike the OK button.
    if (!AcceptLogin(Edit2->text())) {
        Dialogs().Message(GetMessage(222));
        return;
    }
    ExecModal(EnsureForm(F_ChangePass), this);
}

// accept() and reject() both end here, so FormClose also runs after a cancelled login. The mode is
// then unchanged and is simply applied again.
void TF_Login::done(int r) {
    QDialog::done(r);
    FormClose();
}

void TF_Login::FormClose() {
    // The logout item is enabled here but not disabled; the main window does that at start-up and
    // on logout.
    if (App().AdministratorMode && F_Main && F_Main->AdministratorLogout1)
        F_Main->AdministratorLogout1->setEnabled(true);
    ApplyModeTo(F_DataItems);
    ApplyModeTo(F_DataProfiles);
    ApplyModeTo(F_DataSets);
    ApplyModeTo(F_ItemGroups);
    ApplyModeTo(F_Serii);
    ApplyModeTo(F_Series_Profiles);
    ApplyModeTo(F_Series_Sets);
    ApplyModeTo(F_GlazingSets);
    ApplyModeTo(F_SetHelp);
    ApplyModeTo(EditorResurse);
}

TF_ChangePass::TF_ChangePass(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_ChangePass"));
    setWindowTitle(QStringLiteral("Change Password"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);
    auto* l1 = Named<QLabel>(this, "Label1", QStringLiteral("New Password"));
    auto* l2 = Named<QLabel>(this, "Label2", QStringLiteral("Confirm password"));
    Edit1 = PasswordEdit(this, "Edit1");
    Edit2 = PasswordEdit(this, "Edit2");
    grid->addWidget(l1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(l2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    BitBtn1 = Button(this, "BitBtn1", QStringLiteral("OK"));
    BitBtn2 = Button(this, "BitBtn2", QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    grid->addLayout(buttons, 2, 0, 1, 2);
    connect(BitBtn1, &QPushButton::clicked, this, &TF_ChangePass::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    SetFormKeys(this, BitBtn1, BitBtn2);
}

void TF_ChangePass::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The dialog object is reused, so both fields are emptied on showing and a password typed
    // earlier does not reappear.
    Edit1->clear();
    Edit2->clear();
    Edit1->setFocus();
}

bool TF_ChangePass::BitBtn1Click() {
    // CheckNewPassword returns 0 when the two entries are acceptable, otherwise the number of the
    // message that tells why not.
    const int msg = CheckNewPassword(Edit1->text(), Edit2->text());
    if (msg != 0) {
        Dialogs().Message(GetMessage(msg));
        return false;
    }
    // When storing fails, the dialog stays open with both entries kept, so the user can press OK
    // again.
    if (!StoreAdminPassword(Edit1->text())) {
        Dialogs().Message(GetMessage(kMsgPasswordNotStored), QString(), MsgIcon::Error);
        return false;
    }
    // Whatever was typed in the login field belongs to the time before the change, so it is
    // removed. F_Login is tested because the login dialog need not exist.
    if (F_Login) F_Login->Edit2->clear();
    accept();
    return true;
}

}  // namespace kesto
