#pragma once
// "Static Calculation": the wind pressure and the building height of the
// position open in the designer, and the static check of its columns. The
// window is modeless and stays on top, so it can stay open while the user
// edits; it works on the designer's session and neither saves nor redraws.

#include <QDialog>

#include "dialogs/engine/StaticCheck.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

class DesignerSession;

class Tcalcstatic : public QDialog {
    Q_OBJECT
public:
    explicit Tcalcstatic(QWidget* parent = nullptr);

    // The session whose position the window works on; null once the
    // designer has closed it (the window is hidden then).
    DesignerSession* Session = nullptr;
    StaticCheck Check;

    QLabel *Label1, *Label2;
    QLineEdit *Edit1, *Edit2;
    QPushButton *Button1, *Button2, *Button3;

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void reject() override;

protected:
    // The labels' captions (translated), which name a refused value.
    StaticCheck::Captions Captions() const;
    void showEvent(QShowEvent* e) override;
};

extern Tcalcstatic* calcstatic;

// Shows the window (made on first use) for `session`, over `designer`. It
// serves that session until the designer closes it: then it is hidden.
Tcalcstatic* ShowCalcStatic(DesignerSession& session, QWidget* designer);

}  // namespace kesto
