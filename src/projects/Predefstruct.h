#pragma once
// "PreDefined Structures": the predefined structures (project 0) of one series,
// two to a page with their pictures; the caller reads ChosenStructureNr.

#include <QDialog>
#include <array>

#include "app/widgets/PagingPicker.h"
#include "projects/engine/PreDefStructures.h"

class QComboBox;
class QLabel;
class QPushButton;

namespace kesto {

class TF_PreDefStruct : public PagingPicker {
    Q_OBJECT
public:
    explicit TF_PreDefStruct(QWidget* parent = nullptr);

    // POS_NR of the chosen structure; -1 when nothing was chosen, after Cancel
    // and after closing the window with its close box.
    int ChosenStructureNr = -1;
    QList<PreDefStructure> Structures;  // of the shown series, by index

    QComboBox* Seria = nullptr;
    QPushButton *MyButton3 = nullptr, *MyButton4 = nullptr;
    std::array<QLabel*, 2> Images{};
    std::array<QLabel*, 2> Labels{};

    void SeriaClick();
    void ShowPage() override;
    void LabelClick(int slot) override;
    void MyButton3Click();
    void MyButton4Click();

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void SlotDoubleClick(int slot) override;
};

extern TF_PreDefStruct* F_PreDefStruct;

// Shows the browser modally; the chosen POS_NR of project 0, or -1.
int PickPreDefStructure(QWidget* over = nullptr);

}  // namespace kesto
