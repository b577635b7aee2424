/*
 * Turns the four cutting wastes into the bytes of their file and back, and keeps the dialog's
 * check boxes consistent. Both readers load the bytes first and write to the caller's wastes only
 * when the load succeeded. The box rules share one state: the checked reports decide which field
 * boxes are enabled, SetEnabledChecked applies that, and Poate puts back a tick that a checked
 * report needs. ReportColumnCount then counts the ticks left by these rules.
 */
#include "reports/output/engine/ReportConfig.h"

#include <QLocale>
#include <vector>

#include "app/engine/AppState.h"
#include "app/engine/FileCause.h"
#include "platform/Files.h"
#include "reports/output/engine/ReportTexts.h"

namespace kesto {

QString CutConfigFile() { return App().AppDir + QStringLiteral("cut.cfg"); }

QByteArray EncodeCutConfig(const CuttingWastes& w) {
    BinaryWriter out;
    out.I32(w.Front);
    out.I32(w.End);
    out.I32(w.Positioning);
    out.I32(w.Blade);
    return out.Data();
}

CuttingWastes DecodeCutConfig(const QByteArray& bytes) {
    CuttingWastes w;
    if (bytes.size() < kCutConfigSize) return w;
    BinaryReader in(bytes);
    int32_t v[4] = {};
    for (int32_t& x : v) {
        in.I32(x);
        if (x < 0) x = 0;
    }
    w.Front = v[0];
    w.End = v[1];
    w.Positioning = v[2];
    w.Blade = v[3];
    return w;
}

bool ReadCutConfig(const QString& path, CuttingWastes* wastes) {
    QByteArray data;
    if (!ReadWholeFile(path, data)) return false;
    *wastes = DecodeCutConfig(data);
    return true;
}

bool ReadCutConfig(const QString& path, CuttingWastes* wastes, MessageSink& messages) {
    QByteArray data;
    // The length test runs inside ReadSettingFile, so a short file is told to `messages` here,
    // while the overload without messages decodes it as zeros.
    const auto fits = [](const QByteArray& bytes) { return bytes.size() >= kCutConfigSize; };
    if (ReadSettingFile(path, data, fits, messages) != SettingFile::Read) return false;
    *wastes = DecodeCutConfig(data);
    return true;
}

bool WriteCutConfig(const QString& path, const CuttingWastes& wastes, MessageSink& messages) {
    return WriteReportFile(path, EncodeCutConfig(wastes), messages);
}

int32_t ParseWaste(const QString& text) {
    bool ok = false;
    // The C locale keeps the result independent of the user's regional settings. " 12 " gives 12;
    // "12.5" and "-3" give 0.
    const int v = QLocale::c().toInt(text.trimmed(), &ok);
    return ok && v >= 0 ? v : 0;
}

void ReportConfigState::SetEnabledChecked(ConfigBox& box, bool flag) {
    if (box.Enabled == flag) return;
    // Compared before the assignment: a box the user has already unticked changes only its
    // enabling when disabled, so its click rule does not run.
    const bool changed = box.Checked != flag;
    box.Checked = flag;
    box.Enabled = flag;
    if (!changed) return;
    // Setting the tick by program runs the box's click rule, as a user's click does.
    for (int tag : {4, 5, 6, 8})
        if (&box == &f[size_t(tag)]) Poate(tag);
}

bool ReportConfigState::Any() const { return R(3) || R(4) || R(5) || R(6) || R(7); }

void ReportConfigState::UpdateFieldChecks(int activeTab, int pricesIn) {
    const bool any = Any();
    if (activeTab == kTabRaports || activeTab == kTabFields) {
        SetEnabledChecked(f[4], R(4) || R(5) || R(6) || R(7));
        SetEnabledChecked(f[5], R(5) || R(6));
        SetEnabledChecked(f[6], R(5) || R(6) || R(7));
        SetEnabledChecked(f[7], R(4) || R(5) || R(6));
        SetEnabledChecked(f[8], R(3) || R(7));
        SetEnabledChecked(f[9], any);
    }
    // While a report that counts is checked, `pricesIn` 0 enables only f[10], 1 only f[11], and
    // another value both.
    SetEnabledChecked(f[10], any && pricesIn != 1);
    SetEnabledChecked(f[11], any && pricesIn != 0);
}

void ReportConfigState::ReportClicked() { SetEnabledChecked(r11, R(1)); }

void ReportConfigState::Poate(int tag) {
    bool needed = false;
    switch (tag) {
        case 4: needed = R(4) || R(5) || R(6) || R(7); break;
        case 5: needed = R(5) || R(6); break;
        case 6: needed = R(5) || R(6); break;
        case 8: needed = R(3) || R(7); break;
        default: return;
    }
    ConfigBox& box = f[size_t(tag)];
    // Only puts a tick back; a box that no checked report needs stays as the click left it.
    if (!box.Checked && needed) box.Checked = true;
}

void ReportConfigState::CheckAllReports(bool checked) {
    for (size_t i = 1; i < r.size(); ++i) {
        if (r[i].Checked == checked) continue;
        r[i].Checked = checked;
        // r11 depends on r[1] alone, so the first call settles it and the later ones return at
        // once.
        ReportClicked();
    }
}

void ReportConfigState::CheckAllFields(bool checked) {
    for (int i = 2; i <= 11; ++i) {
        ConfigBox& box = f[size_t(i)];
        if (!box.Enabled || box.Checked == checked) continue;
        box.Checked = checked;
        // Clearing all can leave ticks: with r[5] checked, f[4] is cleared above and ticked again
        // here.
        if (i == 4 || i == 5 || i == 6 || i == 8) Poate(i);
    }
}

int ReportConfigState::SectionCount() const {
    int n = 0;
    // Every section but the List of Parts (r[1]), which is laid out per position.
    for (size_t i = 2; i < r.size(); ++i) n += r[i].Checked ? 1 : 0;
    return n;
}

int ReportConfigState::ReportColumnCount(int kind) const {
    // The item name takes one column, or two when f1 is 2. Kind 2 with f[2] and f[3] ticked then
    // has 2 + 2 = 4 columns.
    int count = 1 + (f1 == 2 ? 1 : 0);
    static const std::vector<int> kBoxes[] = {
        {},
        {2, 3},
        {2, 3},
        {2, 3, 8, 9, 10, 11},
        {2, 3, 4, 7, 9, 10, 11},
        {2, 3, 4, 5, 6, 7, 9, 10, 11},
        {2, 3, 4, 5, 6, 7, 9, 10, 11},
        {2, 4, 6, 8, 9, 10, 11},
    };
    if (kind < 0 || kind > 7) kind = 0;
    for (int i : kBoxes[kind]) count += f[size_t(i)].Checked ? 1 : 0;
    return count;
}

}  // namespace kesto
