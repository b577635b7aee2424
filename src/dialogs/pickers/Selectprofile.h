#pragma once
// The profile picker: every choice of a profile code goes through it. The
// caller fills a combo box with the candidate codes and calls
// ShowSelectProfile; the codes are shown as picture tiles eight to a page,
// with paging and a search box. The answer is the chosen code.

#include <QDialog>
#include <QStringList>
#include <array>

#include "projects/engine/PickerPages.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

class TF_SelectProfile : public QDialog {
    Q_OBJECT
public:
    explicit TF_SelectProfile(QWidget* parent = nullptr);

    // The caller's candidates (set by ShowSelectProfile or SetCandidates).
    QComboBox* CallerList = nullptr;
    QStringList Candidates;
    // The codes on show.
    QStringList WorkingList;
    PickerPages Pages{8};
    // After the picker closed: the chosen code (empty: nothing chosen) and the
    // position of the first equal item in the caller's list (-1 when none).
    QString SelectedCode;
    int SelectedIndex = -1;

    QPushButton *MyButton1 = nullptr, *MyButton2 = nullptr, *MyButton3 = nullptr, *MyButton4 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    std::array<QLabel*, 8> TilePanels{};
    std::array<QLabel*, 8> TileImages{};
    std::array<QLabel*, 8> TileLabels{};

    // Starts a fresh call over `candidates`: first page, no selection, empty search.
    void SetCandidates(const QStringList& candidates);
    void ShowPage();
    void LabelClick(int slot);
    void Edit1Change(const QString& text);
    void MyButton1Click();
    void MyButton2Click();
    void MyButton3Click();
    void MyButton4Click();

    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    bool searching_ = false;
};

extern TF_SelectProfile* F_SelectProfile;

// Shows the picker modally over the items of `callerList`; the chosen code,
// empty when the user chose nothing (Cancel, Escape, close box, OK without a
// tile). SelectedIndex of the picker is the item of `callerList` holding it.
QString ShowSelectProfile(TF_SelectProfile* picker, QComboBox* callerList);

}  // namespace kesto
