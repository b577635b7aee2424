#pragma once
// "Select Structure": the stored grid structures of WDStructures shown by
// their preview pictures, eight to a page; the caller reads the chosen ID.
// A missing preview is drawn from the structure and kept as its JPEG file.

#include <QDialog>
#include <QList>
#include <array>

#include "app/widgets/PagingPicker.h"

class QLabel;
class QPushButton;

namespace kesto {

class TF_SelectStruct : public PagingPicker {
    Q_OBJECT
public:
    explicit TF_SelectStruct(QWidget* parent = nullptr);

    // While shown the index of the selected structure; after OK its ID, after
    // Cancel, Escape or the close box -1.
    int Selection = -1;
    QList<int> Ids;  // the structures' IDs, by index
    // Whether a read that failed was told during this showing: it is told once.
    bool NotReadTold = false;

    QPushButton *MyButton3 = nullptr, *MyButton4 = nullptr;
    std::array<QLabel*, 8> Images{};
    std::array<QLabel*, 8> Labels{};

    void ShowPage() override;
    void LabelClick(int slot) override;
    void MyButton3Click();
    void MyButton4Click();

    void reject() override;

protected:
    // Tells `text`, a read that failed, unless one was told in this showing.
    void TellNotRead(const QString& text);
    void showEvent(QShowEvent* e) override;
    void SlotDoubleClick(int slot) override;
};

extern TF_SelectStruct* F_SelectStruct;

// Shows the picker modally; the chosen structure's ID or -1.
int PickStructure();

}  // namespace kesto
