// The position nested in a field: a field whose glass reads "#" and the name
// of a child position of this one holds that position instead of a pane. The
// surface calculation hands such a surface here with the casement width
// allowance and the clear height inside the casement. The child, read before
// the run (ReadNestedPositions), is copied, sized to each casement part, calculated,
// and its lines are copied into this position's list; the records of
// NestedPositions describe its surfaces and casements for the computation
// sheet.

#include <memory>
#include <optional>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "calc/SurfaceCalc.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

inline constexpr int kMsgNestedInNested = 1401;
inline constexpr int kMsgNestedTooLarge = 1402;

namespace {

QString SizeText(double a, double b) {
    return ShortestDecimalText(RoundTo2(a)) + QLatin1Char('*') + ShortestDecimalText(RoundTo2(b));
}

bool PartClosed(const QString& openCode, int32_t k) {
    return k >= 1 && k <= openCode.size() && openCode.at(k - 1) == QLatin1Char('@');
}

// The description of the child's surfaces on `level` for the record of one part.
SinS DescribeChild(const WDPosition& child, int level) {
    SinS out;
    out.SinSurfaceCount = child.Surfaces.Count;
    for (int32_t i = 1; i <= child.Surfaces.Count && i < kMaxNestedSurfaces; ++i) {
        const MySurface& cs = child.Surfaces.Surface.Get(i - 1);
        const SurfaceMeasures& m = cs.Measures[size_t(level)];
        const int32_t slot = cs.Owner[size_t(level)];
        const bool owned = slot >= 0 && slot < kMaxFieldSlots;
        const MyField* f = owned ? &child.Fields.Field.Get(slot) : nullptr;
        Sin& sin = out.SinSurface[i];
        sin.SizeText = SizeText(m.b, m.h);
        sin.SetText = f ? f->Sets_nr : QStringLiteral("???");
        const int32_t parts = std::min<int32_t>(cs.CasementParts[size_t(level)], kMaxCasementParts);
        sin.PartCount = cs.CasementParts[size_t(level)];
        for (int32_t p = 1; p <= parts; ++p) {
            if (PartClosed(cs.OpenCode[size_t(level)], p)) continue;
            Canate& c = sin.PartTexts[p - 1];
            c.PartSize = SizeText(m.Bn[size_t(p - 1)] - 2 * m.X, m.H - m.KickPlateShare);
            c.PartCasement = f ? f->Casement : QStringLiteral("???");
            c.PartKickPlate = f ? f->KickPlate : QStringLiteral("???");
        }
    }
    return out;
}

}  // namespace

NestedSources ReadNestedPositions(const WDPosition& p, const CalcContext& ctx) {
    NestedSources out;
    // A nested position is calculated inside its holder only: one level deep.
    if (p.Parent != -1) return out;
    const int32_t parentNr = p.POS_NR != -1 ? p.POS_NR : p.OldPosNr;
    if (parentNr == -1) return out;
    Database* db = ctx.Projects;
    if (!db || !db->IsConnected()) return out;
    bool told = false;
    for (int level = 0; level < kFieldLevels; ++level)
        for (int k = 0; k < p.Fields.FieldCount(level); ++k) {
            const QString& glass = p.Fields.Field.Get(MyFields::FirstSlot(level) + k).Glass;
            if (!glass.startsWith(QLatin1Char('#')) || glass.trimmed().isEmpty()) continue;
            const QString name = glass.mid(1);
            if (out.contains(name)) continue;
            QSqlQuery q = db->Query(
                QStringLiteral("SELECT Pos_Nr FROM POSITIONS WHERE POS_NAME = ? AND Parent = ? ORDER BY Pos_Nr"),
                {name, parentNr});
            if (!q.next()) {
                // A nested position that cannot be looked up is not one the
                // project lacks: told, once a calculation.
                if (db->ReadFailed(q)) {
                    if (!told) TellTableNotRead(ctx.Sink(), QStringLiteral("POSITIONS"), db->LastError());
                    told = true;
                }
                continue;
            }
            if (q.value(0).isNull()) continue;
            const int32_t childNr = q.value(0).toInt();
            q.finish();
            auto child = std::make_shared<WDPosition>();
            // Its file, else its rows; why it could not be loaded goes to the
            // calculation's sink as a failure: the holder is short of it.
            if (!child->Load(childNr, ctx.PositionFilesFolder, p.POS_NAME + QLatin1Char('_') + name, *db, &ctx.Sink()))
                continue;
            // Whatever its stored parent field says, the child is calculated as a child.
            child->Parent = parentNr;
            if (child->POS_SURF.isEmpty()) child->POS_SURF = p.POS_SURF;
            out.insert(name, std::move(child));
        }
    return out;
}

void PositionCalculation::CalcNestedPosition(int32_t s, int32_t level, double widthAllowance, double casementHeight) {
    if (s < 0 || s >= Surfaces.Count || level < 0 || level >= kFieldLevels) return;
    const int32_t parentNr = POS_NR != -1 ? POS_NR : OldPosNr;
    if (parentNr == -1) return;
    MySurface& surface = Surfaces.Surface[s];
    const int32_t slot = surface.Owner[size_t(level)];
    if (slot < 0 || slot >= kMaxFieldSlots) return;
    const QString name = Fields.Field.Get(slot).Glass.mid(1);

    // A nested position is calculated inside its holder only: one level deep.
    if (Parent != -1) {
        ctx_.Sink().Message(GetMessage(kMsgNestedInNested) + QLatin1Char(' ') + POS_NAME + QStringLiteral(" / ") +
                            name);
        return;
    }
    const auto source = nested_.constFind(name);
    if (source == nested_.cend()) return;
    // Each part sizes a copy of the child as read.
    auto child = std::make_unique<WDPosition>(**source);

    SurfaceMeasures& m = surface.Measures[size_t(level)];
    int32_t n = surface.CasementParts[size_t(level)];
    if (n <= 0) {
        n = 1;
        surface.CasementParts[size_t(level)] = 1;
        m.Bn[0] = m.b;
    }
    n = std::min<int32_t>(n, kMaxCasementParts);
    child->Height = float(RoundTo2(casementHeight));
    m.Bn[8] = m.h;
    m.h = casementHeight;
    m.Bn[7] = m.b;

    const QString openCode = surface.OpenCode[size_t(level)];
    for (int32_t k = 1; k <= n; ++k) {
        if (PartClosed(openCode, k)) continue;
        child->Width = float(RoundTo2(m.Bn[size_t(k - 1)] - widthAllowance));
        m.b = child->Width;
        child->UpdateSpans();
        child->BuildSurfaces(&ctx_.Sink());
        if (child->Surfaces.Count >= kMaxNestedSurfaces) {
            ctx_.Sink().Message(GetMessage(kMsgNestedTooLarge) + QLatin1Char(' ') + name + QStringLiteral(" (") +
                                QString::number(child->Surfaces.Count) + QLatin1Char(')'));
            return;
        }
        Calculate(*child, ctx_);

        const QString prefix = PartSurfaceText(s, k, n) + QLatin1Char(':');
        for (int32_t i = 0; i < child->Materials.Count; ++i) {
            MyNewLine* l = Materials.Append();
            if (!l) return;
            *l = child->Materials.Line.Get(i);
            l->Surface = prefix + l->Surface;
            l->Level = level;
        }

        pSinS* record = nullptr;
        for (pSinS& r : NestedPositions)
            if (r.SurfaceIndex == s && r.Level == level) {
                record = &r;
                break;
            }
        if (!record) {
            NestedPositions.emplace_back();
            record = &NestedPositions.back();
            record->SurfaceIndex = s;
            record->Level = level;
        }
        record->PartRecords[k - 1] = DescribeChild(*child, level);
    }
}

}  // namespace kesto
