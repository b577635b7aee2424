#pragma once
// The administrator login and the change of the administrator password.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace kesto {

class TF_Login : public QDialog {
    Q_OBJECT
public:
    explicit TF_Login(QWidget* parent = nullptr);
    QLineEdit* Edit2 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // log in
    QPushButton* BitBtn2 = nullptr;  // Close
    QPushButton* Button1 = nullptr;  // Change...

    void BitBtn1Click();
    void Button1Click();
    // No administrator password stored yet (a fresh installation): asks
    // whether to set it now and, when one is set, logs the administrator in.
    // True when the password was set.
    bool OfferFirstPassword();
    // After the dialog closes: enables the logout for an administrator and puts
    // the catalog editors into the current mode.
    void FormClose();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
};

class TF_ChangePass : public QDialog {
    Q_OBJECT
public:
    explicit TF_ChangePass(QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // Cancel
    // Stores the new password; false (dialog stays open) when it is refused or
    // cannot be stored.
    bool BitBtn1Click();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TF_Login* F_Login;
extern TF_ChangePass* F_ChangePass;

}  // namespace kesto
