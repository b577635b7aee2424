#pragma once
// The profile picker: every choice of a profile code goes through it. The
// caller fills a combo box with the candidate codes and calls
// ShowSelectProfile; the codes are shown as picture tiles eight to a page,
// with paging and a search box. The answer is the chosen code.

#include <QDialog>
#include <QStringList>
#include <array>

#include "app/widgets/PagingPicker.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QRadioButton;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

class TF_SelectProfile : public PagingPicker {
    Q_OBJECT
public:
    explicit TF_SelectProfile(QWidget* parent = nullptr);

    // The caller's candidates (set by ShowSelectProfile or SetCandidates).
    QComboBox* CallerList = nullptr;
    QStringList Candidates;
    // The codes on show.
    QStringList WorkingList;
    // After the picker closed: the chosen code (empty: nothing chosen) and the
    // position of the first equal item in the caller's list (-1 when none).
    QString SelectedCode;
    int SelectedIndex = -1;

    QPushButton *MyButton3 = nullptr, *MyButton4 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    std::array<QLabel*, 8> TilePanels{};
    std::array<QLabel*, 8> TileImages{};
    std::array<QLabel*, 8> TileLabels{};

    // Joining mode (glazing beads): the radio buttons of the joining, the
    // two-bead check box and the horizontal and vertical beads.
    QGroupBox* GroupBox1 = nullptr;
    std::array<QRadioButton*, 4> RadioButtons{};
    std::array<QLabel*, 4> JoiningImages{};  // Image1 .. Image4: how the beads meet
    QCheckBox* CheckBox1 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;

    // The caller switches a mode on before ShowSelectProfile and off after
    // it. Joining mode starts from the current glazing-bead text; adjoining
    // mode from the current adjoining text and the casement parts of the
    // field's set.
    void SetJoiningMode(bool on, const QString& currentBead = {});
    void SetAdjoiningMode(bool on, const QString& currentList = {}, int casementParts = 0);
    bool JoiningMode() const { return joining_; }
    bool AdjoiningMode() const { return adjoining_; }
    int Joining() const;
    void CheckBox1Click();
    // A double click on a tile: in the two-bead variant and in adjoining mode
    // it fills the edits and the picker stays open; otherwise it is OK.
    void TileDoubleClick(int slot);

    // Starts a fresh call over `candidates`: first page, no selection, empty search.
    void SetCandidates(const QStringList& candidates);
    void ShowPage() override;
    void LabelClick(int slot) override;
    void Edit1Change(const QString& text);
    void MyButton3Click();
    void MyButton4Click();

    void reject() override;

protected:
    void SlotDoubleClick(int slot) override;

private:
    bool joining_ = false, adjoining_ = false;
    QString currentBead_, currentList_;
    int casementParts_ = 0;
    void Choose(const QString& code);
};

extern TF_SelectProfile* F_SelectProfile;

// Shows the picker modally over the items of `callerList`; the chosen code,
// empty when the user chose nothing (Cancel, Escape, close box, OK without a
// tile). SelectedIndex of the picker is the item of `callerList` holding it.
QString ShowSelectProfile(TF_SelectProfile* picker, QComboBox* callerList);

}  // namespace kesto
