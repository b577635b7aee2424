// The calculation driver: a position becomes its material list.

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "model/GridBars.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

// Message numbers of the calculation.
inline constexpr int kMsgCurtainWallWithoutParts = 74;
inline constexpr int kMsgSetNotInCatalog = 75;
inline constexpr int kMsgPositionWithoutSize = 1201;
inline constexpr int kMsgCalculationStopped = 1202;
inline constexpr int kMsgTooManyCasementParts = 1301;

namespace {

// Leading and trailing blanks and control characters removed.
QString TrimControls(const QString& s) {
    qsizetype a = 0, e = s.size();
    while (a < e && s.at(a).unicode() <= 0x20) ++a;
    while (e > a && s.at(e - 1).unicode() <= 0x20) --e;
    return s.mid(a, e - a);
}

QString WithoutLeadingAt(const QString& s) {
    return s.startsWith(QLatin1Char('@')) ? s.mid(1) : s;
}

double LevelWidth(const tagPROF& p, int level) {
    return level == 1 ? p.prof_breite_int1 : level == 2 ? p.prof_breite_int2 : p.prof_breite_int;
}

double LevelWidthOf(const QString& code, int level) {
    const int i = FindProfile(code);
    return i < 0 ? 0.0 : LevelWidth(ProfileCache[size_t(i)], level);
}

// A whole number as the set's casement count is written; false when the text is none.
bool WholeNumber(const QString& text, int32_t& out) {
    bool ok = false;
    const int32_t v = text.trimmed().toInt(&ok);
    if (!ok) return false;
    out = v;
    return true;
}

// The item and profile of a profile line: the item's group must be a profile group.
const tagPROF* ProfileOfProfileItem(const QString& itemCode, const QString& profileCode, QString* group) {
    const int ii = FindItem(itemCode);
    if (ii < 0) return nullptr;
    const QString& g = ItemCache[size_t(ii)].item_group;
    if (group) *group = g;
    const int gi = FindItemGroup(g);
    if (gi < 0 || ItemGroupCache[size_t(gi)].MatType != 1) return nullptr;
    const int pi = FindProfile(profileCode);
    if (pi < 0) return nullptr;
    return &ProfileCache[size_t(pi)];
}

// --- glazing row ---

double ReadAllowance(const QSqlQuery& q, const char* column, bool& ok) {
    const QVariant v = q.value(QLatin1String(column));
    ok = false;
    if (!v.isValid() || v.isNull()) return 0.0;
    const double d = v.toDouble(&ok);
    if (!ok || !std::isfinite(d)) {
        ok = false;
        return 0.0;
    }
    return d;
}

void ReadPieces(const QSqlQuery& q, GlazingRow& row) {
    const QVariant v = q.value(QStringLiteral("Bucati_Geam"));
    bool ok = false;
    const int32_t n = (v.isValid() && !v.isNull()) ? v.toInt(&ok) : 0;
    row.Pieces = ok ? n : 1;
}

// The first GEAM row for bead, glass and series, the series' own row before
// an "all" row; false when the statement fails.
bool QueryGlazing(Database& db, const QString& select, const QString& bead, const QString& glass,
                  const QString& series, const std::function<void(const QSqlQuery&)>& read, MessageSink& messages) {
    QSqlQuery q = db.Query(select + QStringLiteral(" FROM GEAM WHERE BAGHETA = ? AND GEAM = ? AND (SERIA = ? OR "
                                                   "SERIA = 'all') ORDER BY CASE WHEN SERIA = ? THEN 0 ELSE 1 END "
                                                   "LIMIT 1"),
                           {bead, glass, series, series});
    if (!q.isActive()) {
        TellTableNotRead(messages, QStringLiteral("GEAM"), db.LastError());
        return false;
    }
    if (q.next()) read(q);
    return true;
}

}  // namespace

QString GlazingGlassCode(const QString& glass) {
    QString g = TextAfterDot(TrimControls(glass));
    if (!g.isEmpty() && (g.back() == QLatin1Char('-') || g.back() == QLatin1Char('!'))) g.chop(1);
    const int i = FindProfile(g);
    if (i >= 0) g = QStringLiteral("G") + QString::number(RoundHalfUp(ProfileCache[size_t(i)].prof_tiefe_int));
    return g;
}

bool SelectGlazingRow(Database& db, const QString& beadA, const QString& beadB, const QString& glass,
                      const QString& series, GlazingRow& row, MessageSink& messages) {
    row = GlazingRow();
    bool ok = false;
    if (beadB.isEmpty()) {
        return QueryGlazing(
            db, QStringLiteral("SELECT GARNITURA1, GARNITURA2, GARNITURA3, GARNITURA4, DISTANCE_H, DISTANCE_W, "
                               "GARN_DIST_H, GARN_DIST_W, Bucati_Geam"),
            beadA, glass, series,
            [&](const QSqlQuery& q) {
                row.Gasket1 = q.value(QStringLiteral("GARNITURA1")).toString();
                row.Gasket2 = q.value(QStringLiteral("GARNITURA2")).toString();
                row.Gasket3 = q.value(QStringLiteral("GARNITURA3")).toString();
                row.Gasket4 = q.value(QStringLiteral("GARNITURA4")).toString();
                row.DistanceH = ReadAllowance(q, "DISTANCE_H", ok);
                row.DistanceW = ReadAllowance(q, "DISTANCE_W", ok);
                row.GasketDistH = ReadAllowance(q, "GARN_DIST_H", ok);
                row.GasketDistW = ReadAllowance(q, "GARN_DIST_W", ok);
                ReadPieces(q, row);
            },
            messages);
    }
    // Width sides from the first bead, height sides from the second.
    if (!QueryGlazing(
            db, QStringLiteral("SELECT GARNITURA1, GARNITURA2, DISTANCE_W, GARN_DIST_W, Bucati_Geam"), beadA, glass,
            series,
            [&](const QSqlQuery& q) {
                row.Gasket1 = q.value(QStringLiteral("GARNITURA1")).toString();
                row.Gasket2 = q.value(QStringLiteral("GARNITURA2")).toString();
                row.DistanceW = ReadAllowance(q, "DISTANCE_W", ok);
                row.GasketDistW = ReadAllowance(q, "GARN_DIST_W", ok);
                ReadPieces(q, row);
            },
            messages))
        return false;
    return QueryGlazing(
        db, QStringLiteral("SELECT GARNITURA3, GARNITURA4, DISTANCE_H, GARN_DIST_H, Bucati_Geam"), beadB, glass,
        series,
        [&](const QSqlQuery& q) {
            row.Gasket3 = q.value(QStringLiteral("GARNITURA3")).toString();
            row.Gasket4 = q.value(QStringLiteral("GARNITURA4")).toString();
            row.DistanceH = ReadAllowance(q, "DISTANCE_H", ok);
            row.GasketDistH = ReadAllowance(q, "GARN_DIST_H", ok);
            ReadPieces(q, row);
        },
        messages);
}

namespace {

// Steps 7.4 to 7.9 for a field whose set is in the catalog: fills `v` (the
// field slot, set number and counters already set). False when the
// calculation cannot go on, with why in `refusal` (not yet told); `skip` true
// when only this field's surfaces are left out.
bool PrepareField(FieldCalcValues& v, const MyField& f, const tagSET& set, const QString& series, int level,
                  const CalcContext& ctx, bool& skip, QString& refusal) {
    skip = false;
    int32_t parts = 0;
    if (!WholeNumber(set.sets_numca, parts)) {
        refusal = GetMessage(kMsgCalculationStopped) + QStringLiteral(" '") + set.sets_numca +
                  QStringLiteral("' is not a whole number (casement count of set ") + set.sets_nr +
                  QStringLiteral(").");
        return false;
    }
    if (parts < 0 || parts > kMaxCasementParts) {
        // A surface holds the widths of at most nine parts.
        ctx.Sink().Message(GetMessage(kMsgTooManyCasementParts) + QStringLiteral(" ") + set.sets_nr +
                           QStringLiteral(" (") + set.sets_numca.trimmed() + QStringLiteral(")"));
        skip = true;
        return true;
    }
    v.Ds = set.sets_ds;
    v.Ds2 = 2 * set.sets_ds;
    v.Du2 = 2 * set.sets_du;
    v.PartCount = parts;
    v.Dw = set.sets_dw;

    const qsizetype dollar = f.GlazingBead.indexOf(QLatin1Char('$'));
    if (dollar >= 0) {
        v.BeadW = f.GlazingBead.left(dollar);
        v.BeadH = f.GlazingBead.mid(dollar + 1);
    } else {
        v.BeadW = f.GlazingBead;
        v.BeadH.clear();
    }
    v.BeadProfileW = WithoutLeadingAt(StripCodeMarker(v.BeadW));
    v.BeadProfileH = WithoutLeadingAt(StripCodeMarker(v.BeadH));

    v.Casement = f.Casement;
    const int ci = FindProfile(v.Casement);
    if (ci >= 0) {
        const tagPROF& c = ProfileCache[size_t(ci)];
        v.CasementWidthInt = LevelWidth(c, level);
        v.CasementWidthAex = c.prof_breite_aex;
        v.CasementDepth = c.prof_tiefe_int;
    }
    v.BeadWidthW = LevelWidthOf(v.BeadProfileW, level);
    v.BeadWidthH = LevelWidthOf(v.BeadProfileH, level);
    v.CasementX = v.CasementWidthInt + v.CasementWidthAex;

    GlazingRow row;
    CollectedMessages why;
    Database* db = ctx.Settings;
    if (!db) {
        refusal = GetMessage(kMsgCalculationStopped) + QStringLiteral(" GEAM: no SETTINGS connection");
        return false;
    }
    if (!SelectGlazingRow(*db, StripCodeMarker(v.BeadW), StripCodeMarker(v.BeadH), GlazingGlassCode(f.Glass), series,
                          row, why)) {
        // The read's own words: the table not read and the database's reason.
        refusal = why.Texts.join(QLatin1Char('\n'));
        return false;
    }
    v.Gasket1 = row.Gasket1;
    v.Gasket2 = row.Gasket2;
    v.Gasket3 = row.Gasket3;
    v.Gasket4 = row.Gasket4;
    v.GlassDistH = row.DistanceH;
    v.GlassDistW = row.DistanceW;
    v.GasketDistH = row.GasketDistH;
    v.GasketDistW = row.GasketDistW;
    v.GlassPieces = row.Pieces;
    return true;
}

}  // namespace

namespace {

// The first size of `p` that cannot be calculated, as "what: value"; empty
// when every size and span is a finite number (spans 0 or more).
QString BadSizeText(const WDPosition& p) {
    auto text = [](double v) { return QString::number(v, 'g', 12); };
    if (!std::isfinite(p.Width)) return QStringLiteral("width: ") + text(p.Width);
    if (!std::isfinite(p.Height)) return QStringLiteral("height: ") + text(p.Height);
    const int cols = std::min<int>(p.NRCOLS() - 1, int(p.ColumnWidths.size()));
    for (int c = 0; c < cols; ++c)
        if (!std::isfinite(p.ColumnWidths[size_t(c)]) || p.ColumnWidths[size_t(c)] < 0)
            return QStringLiteral("width of column %1: ").arg(c + 1) + text(p.ColumnWidths[size_t(c)]);
    const int rows = std::min<int>(p.NRROWS() - 1, int(p.RowHeights.size()));
    for (int r = 0; r < rows; ++r)
        if (!std::isfinite(p.RowHeights[size_t(r)]) || p.RowHeights[size_t(r)] < 0)
            return QStringLiteral("height of row %1: ").arg(r + 1) + text(p.RowHeights[size_t(r)]);
    return QString();
}

}  // namespace

void PositionCalculation::Run() {
    const CalcContext& ctx = ctx_;
    // 1. Reset.
    ItemNSource = -1;
    ItemLength = -1.0;
    Materials.Clear(&ctx.Sink());
    Refused = false;
    RefusalReason.clear();
    // A refusal is a failure of the run: told as one, and the list is left empty.
    auto refuse = [&](const QString& reason) {
        RefusalReason = reason;
        Refused = true;
        Materials.Clear(&ctx.Sink());
        ctx.Sink().Failure(reason);
    };

    // A position without size or without a frame on both axes has no spans
    // to measure its bars by.
    if (!(Width > 0) || !(Height > 0) || NRCOLS() < 2 || NRROWS() < 2) {
        refuse(GetMessage(kMsgPositionWithoutSize) + QStringLiteral(" ") + POS_NAME);
        return;
    }
    // An infinite size, or a span the sizes leave negative or not a number (a
    // negative fixed part, parts larger than the whole), would give bars of
    // negative or endless length: refused, naming the size.
    if (const QString bad = BadSizeText(pos_); !bad.isEmpty()) {
        refuse(GetMessage(kMsgPositionWithoutSize) + QStringLiteral(" ") + POS_NAME + QStringLiteral(" (") + bad +
               QStringLiteral(")"));
        return;
    }
    const bool topLevel = Parent == -1;

    // 2. Curtain-wall part defaults: one part as high as the position.
    if (CurtainWall && LastPartIndex == -1) {
        LastPartIndex = 0;
        PartDimPrinderiList[0] = Height;
        PartRostDilList[0] = 0.0;
        PartPrindMontList[0] = 4.0;
        DefaultPartAdded = true;
        ctx.Sink().Message(GetMessage(kMsgCurtainWallWithoutParts));
    }

    // 3. Bars.
    AddGridBars();
    CalcClearSizes();
    SetBarPositions();
    SetBarEnds();

    // 4. Mitre allowances.
    if (topLevel) {
        for (int32_t i = 0; i < Materials.Count; ++i) {
            MyNewLine& l = Materials.Line[i];
            const QString code = WithoutLeadingAt(l.Item);
            const tagPROF* prof = ProfileOfProfileItem(code, code, nullptr);
            if (!prof) continue;
            if (IsMitreCut(l.LeftCut)) l.Length += prof->prof_breite_aex;
            if (IsMitreCut(l.RightCut)) l.Length += prof->prof_breite_aex;
        }
    }

    // 5. The largest glass value of all fields.
    MaxGlassValue = 0;
    for (int level = 0; level < kFieldLevels; ++level)
        for (int k = 0; k < Fields.FieldCount(level); ++k) {
            const int32_t v = ProfileCodeValue(Fields.Field.Get(MyFields::FirstSlot(level) + k).Glass);
            if (v > MaxGlassValue) MaxGlassValue = v;
        }

    // 6. Frame depth from the top grid line's profile.
    {
        const int i = FindProfile(RowProfiles.Prof_nr.Get(0));
        const double d = i >= 0 ? ProfileCache[size_t(i)].prof_tiefe_int : 0.0;
        FrameDepth = std::isfinite(d) && std::fabs(d) < 2147483648.0 ? int32_t(std::trunc(d)) : 0;
    }

    // 7. Fields.
    for (int level = 0; level < kFieldLevels; ++level) {
        for (int k = 0; k < Fields.FieldCount(level); ++k) {
            const int32_t slot = MyFields::FirstSlot(level) + k;
            // A copy: the surface calculation may change the fields' working values.
            const MyField f = Fields.Field.Get(slot);
            // A field without a set keeps every value 0: nothing to glaze or fit.
            Calc = FieldCalcValues();
            Calc.Field = slot;
            Calc.SetNr = f.Sets_nr;
            if (!TrimControls(Calc.SetNr).isEmpty()) {
                const int si = FindSet(Calc.SetNr);
                if (si < 0) {
                    ctx.Sink().Message(GetMessage(kMsgSetNotInCatalog));
                    continue;
                }
                const tagSET set = SetCache[size_t(si)];
                bool skip = false;
                QString refusal;
                if (!PrepareField(Calc, f, set, POS_SERIES, level, ctx, skip, refusal)) {
                    // Its glazing row not read, or its set's casement count no number:
                    // the position cannot be calculated.
                    refuse(refusal);
                    return;
                }
                if (skip) continue;
            }
            for (int32_t s = 0; s < Surfaces.Count; ++s) {
                const std::array<int32_t, 3> owner = Surfaces.Surface.Get(s).Owner;
                if (owner[0] == Calc.Field) CalcSurfaceLayer0(s);
                if (owner[1] == Calc.Field) CalcSurfaceLayer1(s);
                if (owner[2] == Calc.Field) CalcSurfaceLayer2(s);
            }
        }
    }

    // 8. Item groups.
    if (topLevel) {
        for (int32_t i = 0; i < Materials.Count; ++i) {
            MyNewLine& l = Materials.Line[i];
            const int ii = FindItem(WithoutLeadingAt(l.Item));
            if (ii >= 0) l.ItemGroup = ItemCache[size_t(ii)].item_group;
        }
    }

    // 9. Connectors of the grid corners.
    AddGridJoints();

    // 10. End deductions. The profile is looked up by the code as written, so
    // a line whose code begins with "@" keeps its length.
    if (topLevel) {
        for (int32_t i = 0; i < Materials.Count; ++i) {
            MyNewLine& l = Materials.Line[i];
            const int ii = FindItem(WithoutLeadingAt(l.Item));
            if (ii < 0) continue;
            l.ItemGroup = ItemCache[size_t(ii)].item_group;
            const tagPROF* prof = ProfileOfProfileItem(WithoutLeadingAt(l.Item), l.Item, nullptr);
            if (!prof) continue;
            l.Length -= l.LeftCut == kCutSquare ? prof->prof_diff9 : prof->prof_diff4;
            l.Length -= l.RightCut == kCutSquare ? prof->prof_diff9 : prof->prof_diff4;
        }
    }

    // 11. Item sets and added materials of the position.
    if (topLevel) AddItemSetsAndExtraMaterials(0);

    // 12. Item codes end at their first "#".
    for (int32_t i = 0; i < Materials.Count; ++i) {
        const QString& item = Materials.Line.Get(i).Item;
        const qsizetype hash = item.indexOf(QLatin1Char('#'));
        if (hash >= 0) Materials.Line[i].Item = item.left(hash);
    }
}

PositionCalculation::PositionCalculation(const WDPosition& position, const CalcContext& context,
                                         NestedSources nested, MyNewLines storage)
    : pos_(position),
      ctx_(context),
      nested_(std::move(nested)),
      CurtainWall(position.CurtainWall),
      POS_NR(position.POS_NR),
      Parent(position.Parent),
      OldPosNr(position.OldPosNr),
      Width(position.Width),
      Height(position.Height),
      POS_NAME(position.POS_NAME),
      POS_SURF(position.POS_SURF),
      POS_SERIES(position.POS_SERIES),
      ColumnWidths(position.ColumnWidths),
      RowHeights(position.RowHeights),
      Lines(position.Lines),
      Corners(position.Corners),
      Fields(position.Fields),
      RowProfiles(position.RowProfiles),
      ColumnProfiles(position.ColumnProfiles),
      Layers(position.Layers),
      Materials(std::move(storage)),
      Surfaces(position.Surfaces),
      NestedPositions(position.NestedPositions),
      GlassArea(position.GlassArea),
      LastPartIndex(position.LastPartIndex),
      PartDimPrinderiList(position.PartDimPrinderiList),
      PartRostDilList(position.PartRostDilList),
      PartPrindMontList(position.PartPrindMontList) {
    Materials.Clear(&context.Sink());
}

void PositionCalculation::AddGridBars() {
    Materials.Clear(&ctx_.Sink());
    AppendPositionGridBars(Materials, pos_);
}

CalcResult CalcResult::From(PositionCalculation& run) {
    CalcResult r;
    r.Refused = run.Refused;
    r.RefusalReason = std::move(run.RefusalReason);
    r.Materials = std::move(run.Materials);
    r.Surfaces = std::move(run.Surfaces);
    r.NestedPositions = std::move(run.NestedPositions);
    r.GlassArea = run.GlassArea;
    r.ClearColumnWidths = run.ClearColumnWidths;
    r.ClearRowHeights = run.ClearRowHeights;
    r.DefaultPartAdded = run.DefaultPartAdded;
    r.DefaultPart = {run.PartDimPrinderiList[0], run.PartRostDilList[0], run.PartPrindMontList[0]};
    return r;
}

namespace {

// The context of one calculation whose every message passes on to the
// caller's sink, the first failure kept: a read the run needs that failed (a
// nested position, the added materials, ...) leaves the list short, and the
// calculation is then not a whole one.
class FailuresNoted : public MessageSink {
public:
    explicit FailuresNoted(const CalcContext& context) : to_(context.Sink()), context_(context) {
        context_.Messages = this;
    }
    FailuresNoted(const FailuresNoted&) = delete;
    FailuresNoted& operator=(const FailuresNoted&) = delete;
    void Message(const QString& text, MsgIcon icon = MsgIcon::None) override { to_.Message(text, icon); }
    void Failure(const QString& text) override {
        if (First.isNull()) First = text;
        to_.Failure(text);
    }
    const CalcContext& Context() const { return context_; }
    // Marks `run` refused by the first failure when the run itself did not refuse.
    void Mark(PositionCalculation& run) const {
        if (run.Refused || First.isNull()) return;
        run.Refused = true;
        run.RefusalReason = First;
    }
    QString First;

private:
    MessageSink& to_;
    CalcContext context_;
};

}  // namespace

CalcResult CalculatePosition(const WDPosition& p, const CalcContext& context) {
    FailuresNoted noted(context);
    PositionCalculation run(p, noted.Context(), ReadNestedPositions(p, noted.Context()));
    run.Run();
    noted.Mark(run);
    return CalcResult::From(run);
}

bool Calculate(WDPosition& p, const CalcContext& outer, QString* reason) {
    FailuresNoted noted(outer);
    const CalcContext& context = noted.Context();
    NestedSources nested = ReadNestedPositions(p, context);
    // The run takes over what it gives back (the list's memory, the surfaces,
    // the nested records) instead of copying it: the run reads none of them
    // from the position, and a position calculated again grows nothing anew.
    MySurfaces surfaces = std::move(p.Surfaces);
    std::vector<pSinS> records = std::move(p.NestedPositions);
    PositionCalculation run(p, context, std::move(nested), std::move(p.Materials));
    run.Surfaces = std::move(surfaces);
    run.NestedPositions = std::move(records);
    run.Run();
    noted.Mark(run);
    p.Materials = std::move(run.Materials);
    p.Surfaces = std::move(run.Surfaces);
    p.NestedPositions = std::move(run.NestedPositions);
    p.GlassArea = run.GlassArea;
    if (run.DefaultPartAdded) {
        p.LastPartIndex = 0;
        p.PartDimPrinderiList[0] = run.PartDimPrinderiList[0];
        p.PartRostDilList[0] = run.PartRostDilList[0];
        p.PartPrindMontList[0] = run.PartPrindMontList[0];
    }
    if (reason) *reason = run.RefusalReason;
    return !run.Refused;
}

}  // namespace kesto
