#pragma once
// "Set Help": the list of the set property dialogs (the codes of Set_Help).
// A code is opened in the dialog designer (a new code opens an empty design)
// or, by an administrator, copied to a new code. A new code typed and not
// opened yet is asked about before the window closes.

#include <QString>
#include <QWidget>
#include <functional>

#include "app/widgets/UnsavedInput.h"

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kesto {

class TEditorResurse;

class TF_SetHelp : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_SetHelp(QWidget* parent = nullptr);

    QTableWidget* grid = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* MyButton1 = nullptr;  // OK: open in the designer
    QPushButton* MyButton2 = nullptr;  // "Copy"
    QPushButton* MyButton3 = nullptr;  // "Close"

    // Runs the designer modally (tests replace it).
    std::function<void(TEditorResurse& editor)> RunEditor;

    // Shows "Copy" exactly while an administrator is logged in.
    void ApplyAdminMode();
    // Lists the codes again.
    void Requery();
    void GridClick(int row);
    void MyButton1Click();
    void MyButton2Click();
    // A code typed that no dialog has yet (a new dialog not opened).
    bool NewCodeTyped() const;

protected:
    bool AskAboutUnsavedInput() override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

extern TF_SetHelp* F_SetHelp;

}  // namespace kesto
