#pragma once
// "Select Structure": the stored grid structures of WDStructures shown by
// their preview pictures, eight to a page; the caller reads the chosen ID.
// A missing preview is drawn from the structure and kept as its JPEG file.

#include <QDialog>
#include <QList>
#include <array>

#include "app/widgets/PickerPages.h"

class QLabel;
class QPushButton;

namespace kesto {

class TF_SelectStruct : public QDialog {
    Q_OBJECT
public:
    explicit TF_SelectStruct(QWidget* parent = nullptr);

    // While shown the index of the selected structure; after OK its ID, after
    // Cancel, Escape or the close box -1.
    int Selection = -1;
    PickerPages Pages{8};
    QList<int> Ids;  // the structures' IDs, by index

    QPushButton *MyButton1 = nullptr, *MyButton2 = nullptr, *MyButton3 = nullptr, *MyButton4 = nullptr;
    std::array<QLabel*, 8> Images{};
    std::array<QLabel*, 8> Labels{};

    void ShowPage();
    void LabelClick(int slot);
    void MyButton1Click();
    void MyButton2Click();
    void MyButton3Click();
    void MyButton4Click();

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

extern TF_SelectStruct* F_SelectStruct;

// Shows the picker modally; the chosen structure's ID or -1.
int PickStructure();

}  // namespace kesto
