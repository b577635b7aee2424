#pragma once
// The report configuration: which sections a general report produces, which
// columns their tables carry, and the four cutting wastes stored in "cut.cfg".
// The rules here hold no widgets; the dialog TF_RConfig shows their state.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "platform/MessageSink.h"

namespace kesto {

// The four cutting wastes, millimetres, in the order of "cut.cfg".
struct CuttingWastes {
    int32_t Front = 0;
    int32_t End = 0;
    int32_t Positioning = 0;
    int32_t Blade = 0;
    bool operator==(const CuttingWastes&) const = default;
};

inline constexpr int kCutConfigSize = 16;

QString CutConfigFile();  // App().AppDir + "cut.cfg"
// Four signed 32-bit little-endian integers: front, end, positioning, blade.
QByteArray EncodeCutConfig(const CuttingWastes& w);
// The wastes of the file's bytes. A file shorter than 16 bytes is read as the
// defaults (all 0); a negative stored waste reads as 0.
CuttingWastes DecodeCutConfig(const QByteArray& bytes);
// False when the file is missing or cannot be read.
bool ReadCutConfig(const QString& path, CuttingWastes* wastes);
// The same, and a file that is there but cannot be read, or is shorter than
// the four wastes, is told to `messages` (ReadSettingFile); a missing file
// is nothing set, told nothing. `wastes` is left as it was unless read.
bool ReadCutConfig(const QString& path, CuttingWastes* wastes, MessageSink& messages);
// A file that cannot be written is told to `messages` (WriteReportFile).
bool WriteCutConfig(const QString& path, const CuttingWastes& wastes, MessageSink& messages);
// A waste edit's text made canonical: a whole number from 0 up; anything else
// (empty, "-", letters, out of range, negative) is 0.
int32_t ParseWaste(const QString& text);

// One check box: ticked and enabled.
struct ConfigBox {
    bool Checked = true;
    bool Enabled = true;
};

// The state of the dialog's boxes. Indexes follow the component names: r[1]..r[7]
// the report boxes, one per row of the sections' table (ReportSectionTable()), f[2]..f[11] the field boxes (r[0], f[0], f[1] unused).
struct ReportConfigState {
    std::array<ConfigBox, 8> r{};
    ConfigBox r11;
    int f1 = 2;  // item name: 0 "New", 1 "Old", 2 "Both"
    std::array<ConfigBox, 12> f{};

    // The tabs of the dialog.
    enum Tab { kTabRaports = 0, kTabFields = 1, kTabCuttingOptions = 2 };

    // Ticks `box` when it becomes enabled and clears it when it becomes
    // disabled; a box whose enabling does not change keeps the user's tick.
    // Field boxes that change re-run their own click rule (Poate).
    void SetEnabledChecked(ConfigBox& box, bool flag);
    // The field boxes follow the checked reports (only on the first two tabs);
    // the price boxes follow `pricesIn` on every tab.
    void UpdateFieldChecks(int activeTab, int pricesIn);
    // A report box was clicked: "Interior dimensions" follows r1.
    void ReportClicked();
    // A field box with tag 4, 5, 6 or 8 was clicked: unticking it is undone
    // while a checked report needs it.
    void Poate(int tag);
    // "All" on the Raports tab.
    void CheckAllReports(bool checked);
    // "All" on the Fields tab (enabled boxes only).
    void CheckAllFields(bool checked);
    // Number of checked sections r2..r7.
    int SectionCount() const;
    // Table columns of report section `kind` (1 computation sheet, 2 cutting
    // details, 3 profiles, 4 materials not optimised, 5 optimised, 6 shopping
    // list, 7 glasses; other kinds only the name columns).
    int ReportColumnCount(int kind) const;

private:
    bool Any() const;
    bool R(int i) const { return r[size_t(i)].Checked; }
};

}  // namespace kesto
