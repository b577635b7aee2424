#pragma once
// "Set Help": the list of the set property dialogs (the codes of Set_Help).
// A code is opened in the dialog designer (a new code opens an empty design)
// or, by an administrator, copied to a new code. A code typed stays in its box
// when the window closes (nothing is stored until it is opened).

#include <QString>
#include <QWidget>
#include <functional>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kesto {

class TEditorResurse;

class TF_SetHelp : public QWidget {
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

protected:
    void showEvent(QShowEvent* e) override;
};

extern TF_SetHelp* F_SetHelp;

}  // namespace kesto
