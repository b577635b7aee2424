#pragma once
// "Prinderi": the fastenings of the curtain wall open in the designer, three
// "/"-separated lists checked against the position's height on OK. The
// designer fills the edits before every showing and stores the accepted
// lists (ShowPrinderi).

#include <QDialog>

#include "dialogs/engine/Fastenings.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

class DesignerSession;

class TF_Prinderi : public QDialog {
    Q_OBJECT
public:
    explicit TF_Prinderi(QWidget* parent = nullptr);

    // 1 after a successful OK, 0 after Cancel.
    uint8_t Accepted = 0;
    // The checked lists, in typed order.
    FastenLists Lists;

    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5;
    QPushButton *Button1, *Button2;

    // The texts typed and the captions the messages name them by.
    FastenTexts Texts() const;
    void Button1Click();
    void Button2Click();
    void reject() override;
};

extern TF_Prinderi* F_Prinderi;

// The designer's fastenings button: with a grid applied, the position's
// lists edited modally over `designer`; when accepted they are stored, and
// the position recalculated and redrawn. True when stored.
bool ShowPrinderi(DesignerSession& session, QWidget* designer);

}  // namespace kesto
