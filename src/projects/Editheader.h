#pragma once
// "Header Defaults": the values a new project's header starts with, kept in
// the SETTINGS table ProjectHeader as one row per input, named like the input
// of the project header window it applies to.

#include <QDialog>
#include <QHash>
#include <QList>

#include "app/widgets/UnsavedInput.h"
#include "projects/engine/Projects.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kesto {

class TRadioGroup;

class TF_EditHeader : public QDialog, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_EditHeader(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit6 = nullptr, *Edit21 = nullptr;
    TRadioGroup *tipd = nullptr, *gdtip = nullptr, *CornerType = nullptr, *RadioGroup8 = nullptr;
    QLabel *Label31 = nullptr, *Label3 = nullptr;
    QLineEdit *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr, *Edit15 = nullptr,
              *Edit16 = nullptr, *Edit7 = nullptr, *Edit9 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr,
              *Edit10 = nullptr, *Edit25 = nullptr, *Edit24 = nullptr, *Edit8 = nullptr;
    TRadioGroup* CostBits[7] = {};
    QPushButton* MyButton1 = nullptr;  // "Save"
    QPushButton* MyButton2 = nullptr;  // "Close"

    // The inputs in the order the window owns them, which is the order of the rows it saves.
    QList<QWidget*> Inputs() const { return inputs_; }
    // The rows the window's inputs make.
    QList<HeaderDefault> Rows() const;
    // Values changed since the window was shown (or last saved).
    bool Changed() const;
    // Stores the rows; false (the refused value or the failure told, nothing
    // stored) when they are not taken.
    bool Store();
    // Whether Store would take the rows; a refused value is told and its box
    // takes the focus, its page turned to.
    bool MayBeStored();
    // The boxes' names, by the labels beside them, for a refusal to name.
    QHash<QString, QString> Captions() const;

    void MyButton1Click();
    void MyButton2Click();
    void RadioGroup8Click();
    void tipdClick();

    void reject() override;

protected:
    // With values changed: Yes stores them (a refused one keeps the window),
    // No lets them go (the next showing shows what is stored), Cancel keeps
    // the window with them.
    CloseAnswer AskAboutUnsavedInput() override;
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    QList<QWidget*> inputs_;
    QList<HeaderDefault> design_;  // the rows of the inputs as made, for the inputs without a stored row
    QList<HeaderDefault> shown_;  // the rows as the window was shown
};

extern TF_EditHeader* F_EditHeader;

}  // namespace kesto
