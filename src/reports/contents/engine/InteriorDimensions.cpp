// The table of interior dimensions of the List of Parts sheet: per surface and
// level the clear size of the opening and its set, per casement part the sash
// size with its casement and kick plate profiles, and the surfaces of a
// position nested in a field with their casement parts.

#include <QStringList>
#include <stdexcept>

#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "reports/contents/engine/ComputationSheet.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

namespace {

QString SizeText(double width, double height) {
    return SheetNumber(RoundTo2(width)) + QLatin1Char('*') + SheetNumber(RoundTo2(height));
}

// Part numbers start at 1, and an '@' at a part's place in the code hides it. With the code "A@"
// part 1 is listed and part 2 is not, while part 3, beyond the end of the code, is listed.
bool PartListed(const QString& openCode, int32_t k) {
    return !(k >= 1 && k <= openCode.size() && openCode.at(k - 1) == QLatin1Char('@'));
}

// Fills a table of seven columns cell by cell, so each row must account for seven cells: three for
// the surface (label, size, set) and four for a casement part. Empty steps over those a row does
// not fill. The canvas and the position are held by reference and must outlive the object.
class InteriorTable {
public:
    InteriorTable(SheetContext& c, const WDPosition& p) : f_(c.Canvas), p_(p) {}

    void Write() {
        f_.BeginTable(50, f_.PageY, 7, false);
        for (int m = 90; m <= 96; ++m) f_.AddCell(GetMessage(m));
        for (int32_t s = 0; s < p_.Surfaces.Count; ++s) {
            // A curtain wall is listed with its first level only.
            const int levels = p_.CurtainWall ? 1 : kFieldLevels;
            for (int level = 0; level < levels; ++level) LevelBlock(s, level);
        }
        f_.EndTable();
    }

private:
    void Empty(int cells) {
        for (int i = 0; i < cells; ++i) f_.NextCell();
    }

    // A curtain wall's surface shows its bare number; otherwise the level's text follows, as in "3
    // / " and message 321 for level 0. The message numbers do not follow the order of the levels,
    // hence the table.
    QString Label(int32_t n, int level) const {
        if (level == 0 && p_.CurtainWall) return QString::number(n);
        static constexpr int kLevelMessage[kFieldLevels] = {321, 319, 320};
        return QString::number(n) + QStringLiteral(" / ") + GetMessage(kLevelMessage[level]);
    }

    void LevelBlock(int32_t s, int level) {
        const MySurface& surface = p_.Surfaces.Surface.Get(s);
        const int32_t slot = surface.Owner[size_t(level)];
        // A negative slot means no field owns the surface at this level, and no row is written.
        if (slot < 0) return;
        const int32_t n = s + 1;
        // Checked before the slot is used as an index. The exception ends the table and reaches
        // the user as a warning through WriteInteriorDimensions.
        if (slot >= kMaxFieldSlots)
            throw std::runtime_error(QStringLiteral("surface %1 names field %2, beyond the fields of the position")
                                         .arg(n)
                                         .arg(slot)
                                         .toStdString());
        const MyField& field = p_.Fields.Field.Get(slot);
        const SurfaceMeasures& m = surface.Measures[size_t(level)];
        const QString& openCode = surface.OpenCode[size_t(level)];
        const int32_t parts = surface.CasementParts[size_t(level)];
        // The loop below indexes the measures by part number, so the count is limited first.
        if (parts > kMaxCasementParts)
            throw std::runtime_error(QStringLiteral("surface %1 has %2 casement parts, more than %3")
                                         .arg(n)
                                         .arg(parts)
                                         .arg(kMaxCasementParts)
                                         .toStdString());
        const bool nested = field.HoldsNestedPosition();

        f_.AddCell(Label(n, level));
        // A field that holds a nested position keeps the clear size it had
        // before the nested position was fitted in (B8 and B9).
        f_.AddCell(nested ? SizeText(m.Bn[7], m.Bn[8]) : SizeText(m.b, m.h));
        f_.AddCell(field.Sets_nr);

        const bool withProfiles = !field.Sets_nr.trimmed().isEmpty();
        int listed = 0;
        for (int32_t k = 1; k <= parts; ++k) {
            if (!PartListed(openCode, k)) continue;
            // The first listed part completes the row begun above; each later part starts a row of
            // its own and skips the three surface cells.
            if (listed > 0) Empty(3);
            f_.AddCell(QString::number(n) + QLatin1Char('.') + QString::number(k));
            // With Bn at 800 and X at 10 the width is 780; with H at 2100 and a kick plate share
            // of 150 the height is 1950.
            f_.AddCell(SizeText(m.Bn[size_t(k - 1)] - 2 * m.X, m.H - m.KickPlateShare));
            if (withProfiles) {
                f_.AddCell(CodeBeforeHash(field.Casement));
                f_.AddCell(CodeBeforeHash(field.KickPlate));
            } else {
                Empty(2);
            }
            ++listed;
        }
        // With no part listed, the row still has to be filled up to its seventh cell.
        if (listed == 0) Empty(4);

        if (nested) NestedRows(s, level, n, parts, openCode);
    }

    // Adds the rows of the position nested in this surface and level, taken from the first
    // matching record; without one nothing is written. Parts hidden by the outer field's opening
    // code are left out here too.
    void NestedRows(int32_t s, int level, int32_t n, int32_t parts, const QString& openCode) {
        const pSinS* record = nullptr;
        for (const pSinS& r : p_.NestedPositions)
            if (r.SurfaceIndex == s && r.Level == level) {
                record = &r;
                break;
            }
        if (!record) return;
        for (int32_t k = 1; k <= parts; ++k) {
            if (!PartListed(openCode, k)) continue;
            const SinS& part = record->PartRecords.Get(k - 1);
            // Surfaces are read from index 1 up to the count, so a count equal to the limit would
            // already reach past the last entry.
            if (part.SinSurfaceCount >= kMaxNestedSurfaces || part.SinSurfaceCount < 0)
                throw std::runtime_error(QStringLiteral("the position nested in surface %1 has %2 surfaces")
                                             .arg(n)
                                             .arg(part.SinSurfaceCount)
                                             .toStdString());
            // The part number enters the label only when the part has exactly two surfaces:
            // surface 3, part 1 gives "3.1:1" and "3.1:2", while a single surface gives "3:1".
            const QString prefix = part.SinSurfaceCount == 2
                                       ? QString::number(n) + QLatin1Char('.') + QString::number(k) + QLatin1Char(':')
                                       : QString::number(n) + QLatin1Char(':');
            for (int32_t ms = 1; ms <= part.SinSurfaceCount; ++ms) {
                const Sin& sin = part.SinSurface.Get(ms);
                const QString label = prefix + QString::number(ms);
                f_.AddCell(label);
                f_.AddCell(sin.SizeText);
                f_.AddCell(sin.SetText);
                // Too many parts are cut off at the limit here, whereas too many surfaces raise an
                // exception.
                const int32_t count = std::min<int32_t>(sin.PartCount, kMaxNestedParts);
                if (count <= 0) {
                    Empty(4);
                    continue;
                }
                for (int32_t cp = 1; cp <= count; ++cp) {
                    if (cp > 1) Empty(3);
                    const Canate& casement = sin.PartTexts.Get(cp - 1);
                    // The second part of "3:1" is labelled "3:1.2". The label counts from 1, the
                    // stored texts from 0.
                    f_.AddCell(label + QLatin1Char('.') + QString::number(cp));
                    f_.AddCell(casement.PartSize);
                    f_.AddCell(CodeBeforeHash(casement.PartCasement));
                    f_.AddCell(CodeBeforeHash(casement.PartKickPlate));
                }
            }
        }
    }

    ReportCanvas& f_;
    const WDPosition& p_;
};

}  // namespace

void WriteInteriorDimensions(SheetContext& c, const WDPosition& p) {
    ReportCanvas& f = c.Canvas;
    f.AddTextLines(QString());
    // Breaks the page before the heading when fewer than 50 units are left, so the heading is not
    // parted from its table at the foot of the page.
    if (f.PageY + 50 > f.PageHeight) f.NewPage();
    f.AddTextLines(GetMessage(97));
    // A failure leaves the rows placed so far and is told; the sheet goes on.
    try {
        InteriorTable(c, p).Write();
    } catch (const std::exception& e) {
        // The exception skipped the EndTable in Write, so the table is closed here before the
        // sheet continues.
        f.EndTable();
        c.Messages.Message(GetMessage(97) + QStringLiteral(": ") + QString::fromStdString(e.what()),
                           MsgIcon::Warning);
    }
}

}  // namespace kesto
