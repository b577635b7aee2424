#pragma once
// "Raports Configuration": which sections of the general report are made,
// which columns their tables carry, and the four cutting wastes kept in
// "cut.cfg". The report run shows it modally; the computation sheet only reads
// its boxes. Its rules live in ReportConfigState (no widgets).

#include <QDialog>
#include <array>
#include <cstdint>

#include "reports/output/engine/ReportConfig.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace kesto {

class TRadioGroup;

class TF_RConfig : public QDialog {
    Q_OBJECT
public:
    explicit TF_RConfig(QWidget* parent = nullptr);

    QTabWidget* RaportsConfig = nullptr;
    std::array<QCheckBox*, 8> r{};  // r[1]..r[7]
    QCheckBox* r11 = nullptr;       // "Interior dimensions"
    QCheckBox* CheckBox1 = nullptr; // all reports
    TRadioGroup* f1 = nullptr;      // item name
    std::array<QCheckBox*, 12> f{}; // f[2]..f[11]
    QCheckBox* CheckBox2 = nullptr; // all fields
    QLineEdit* Edit1 = nullptr;     // front waste
    QLineEdit* Edit2 = nullptr;     // end waste
    QLineEdit* Edit3 = nullptr;     // positioning
    QLineEdit* Edit4 = nullptr;     // blade waste
    QPushButton* Button1 = nullptr; // OK
    QPushButton* Button2 = nullptr; // Cancel

    int SectionCount = 0;
    bool FirstSection = false;
    bool BookStock = false;
    int FrontWaste = 0;
    int EndWaste = 0;
    int BladeWaste = 0;
    int PositioningWaste = 0;

    // The state of the boxes, which the report builders read.
    const ReportConfigState& State() const { return state_; }
    int ReportColumnCount(int kind) const { return state_.ReportColumnCount(kind); }

    void FormShow();
    void RaportsConfigChange();
    void UpdateFieldChecks();
    // Every waste box holds a waste; else the first that does not is named and shown.
    bool WastesTaken();
    void r1Click(int i, bool checked);
    void poate(int tag, bool checked);
    void fieldClick(int i, bool checked);
    void CheckBox1Click(bool checked);
    void CheckBox2Click(bool checked);
    // OK: false (the dialog stays open, the user was told) when "cut.cfg" could not be written.
    bool Button1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void ShowState();
    ReportConfigState state_;
};

extern TF_RConfig* F_RConfig;

}  // namespace kesto
