/*
 * Connects a calculated position to the text language of the item sets: it evaluates length and
 * condition texts, resolves dependent codes and expands set nodes into material lines. The
 * PositionCalculation members forward to free functions, which gather the inputs from the position
 * and hand them to the evaluator or the expansion. For an expansion, PositionHost supplies set
 * nodes and measures and appends the resulting lines to the position's Materials. ItemLength and
 * ItemNSource are read from the position when a call starts, so a caller must set them beforehand.
 */
#include "calc/PositionSetLanguage.h"

#include "app/engine/CatalogCache.h"
#include "app/engine/ExpandedSets.h"
#include "calc/CalcContext.h"
#include "calc/DependentCode.h"
#include "calc/ExpandSet.h"
#include "calc/PositionCalculation.h"
#include "model/Structures.h"

namespace kesto {

// A level outside 0 to 2 is treated as level 0, which keeps the per-level arrays below in range.
PositionMeasures::PositionMeasures(const PositionCalculation& pos, int32_t surface, int32_t level) {
    if (level < 0 || level > 2)
        level = 0;
    // A negative surface means the position itself. Returning here keeps the negative index away
    // from the surface list; ItemLength is handed over only on this branch.
    if (surface < 0) {
        position_.ItemLength = pos.ItemLength;
        position_.Width = pos.Width;
        position_.Height = pos.Height;
        position_.MaxGlassValue = pos.MaxGlassValue;
        position_.FrameDepth = pos.FrameDepth;
        position_.NSourceValue = pos.ItemNSource;
        return;
    }
    atSurface_ = true;
    // Only negative numbers were turned away above, so the upper bound is the caller's duty.
    // Passes 2 and 3 accept numbers 1 to Surfaces.Count and pass them on less one.
    const MySurface& s = pos.Surfaces.Surface.Get(surface);
    const SurfaceMeasures& m = s.Measures[size_t(level)];
    const SurfaceInsets& in = s.Insets[size_t(level)];
    SurfaceSetMeasures& o = surface_;
    o.B = m.B; o.C = m.C; o.D = m.D; o.H = m.H; o.T = m.T; o.b = m.b; o.h = m.h;
    o.X = m.X; o.G = m.G;
    // The target counts from 1 and the source from 0: Bn[1] takes m.Bn[0] and Bn[9] takes m.Bn[8].
    for (int k = 1; k <= 9; ++k)
        o.Bn[k] = m.Bn[size_t(k - 1)];
    o.IL = in.IL; o.IR = in.IR; o.IU = in.IU; o.ID = in.ID; o.M = in.M;
    // Taken from level 0 whatever level was asked for, so a set at level 2 has both its own T and
    // this one.
    o.LevelZeroT = s.Measures[0].T;
    o.FrameDepth = pos.FrameDepth;
    o.NSourceValue = pos.ItemNSource;
    const int32_t owner = s.Owner[size_t(level)];
    // An owner outside the field slots leaves FieldProperties unset. Otherwise it points into the
    // position, which must outlive these measures.
    if (owner >= 0 && owner < kMaxFieldSlots)
        o.FieldProperties = &pos.Fields.Field.Get(owner).Properties;
}

double EvalLength(const PositionCalculation& pos, int32_t surface, const QString& text,
                  const QString& context, int32_t /*kind*/, int32_t level) {
    // Built anew on each call, so a change of ItemLength between two calls takes effect in the
    // second.
    PositionMeasures m(pos, surface, level);
    return EvalLengthText(m.Get(), text, SetContext::Plain(context).TellingTo(pos.Context().Sink()));
}

// Unlike EvalLength, this passes the kind on to the evaluator.
bool EvalCondition(const PositionCalculation& pos, int32_t surface, const QString& text,
                   const QString& context, int32_t kind, int32_t level) {
    PositionMeasures m(pos, surface, level);
    return EvalConditionText(m.Get(), text, SetContext::Plain(context).TellingTo(pos.Context().Sink()), kind);
}

namespace {

// False means the code is no known profile, and leaves out untouched. True can still come with an
// empty text, when the profile has no entry there.
class CacheDependentProfiles final : public DependentProfiles {
public:
    bool DependentProfile(QStringView code, int which, QString& out) const override {
        const int i = FindProfile(code);
        if (i < 0)
            return false;
        out = ProfileCache[size_t(i)].prof_abh_pr[size_t(which)];
        return true;
    }
    bool DependentItem(QStringView code, int k, QString& out) const override {
        const int i = FindProfile(code);
        if (i < 0)
            return false;
        out = ProfileCache[size_t(i)].prof_abh_zub[size_t(k)];
        return true;
    }
};

OuterLine Entry(const ProfList& list, int i) {
    OuterLine l;
    // An empty list makes its caller ask for index Count - 1, which is -1, and that is caught here
    // too.
    if (list.Count <= 0 || i < 0 || i >= list.Count)
        return l;
    l.Prof_nr = list.Prof_nr.Get(i);
    l.Color = list.Color.Get(i);
    l.present = true;
    return l;
}

// The position, the caches and the expanded sets as the expansion sees them.
class PositionHost final : public SetExpansionHost {
public:
    // The measures are taken once, so they stay the same for the whole expansion while Materials
    // grows.
    PositionHost(PositionCalculation& pos, int32_t surface, int32_t level)
        : pos_(pos), measures_(pos, surface, level) {}

    bool Node(int32_t node, SetNodeRef& out) const override {
        if (node < 0 || node > ExpandedSetLast())
            return false;
        const setare& s = ExpandedSetCache[size_t(node)];
        out.name = s.name;
        // These point into the cached set rather than copying its lines, so they hold only while
        // that cache entry stays in place.
        out.number = s.number.data();
        out.piece = s.piece.data();
        out.length = s.length.data();
        out.condition = s.condition.data();
        out.sub = s.sub.data();
        return true;
    }
    bool IsItem(QStringView key) const override { return FindItem(key) >= 0; }
    QString ResolveDependentCode(int32_t kind, const QString& number, QString& colour) override {
        // The kind serves as the field index here. The kesto:: prefix is needed because the bare
        // name would find this class's own method.
        return kesto::ResolveDependentCode(pos_, kind, number, colour);
    }
    const SetMeasures& Measures() const override { return measures_.Get(); }
    bool Append(const SetMaterialLine& line) override {
        // ItemGroup and PosName are not filled in here. In AddItemSetsAndExtraMaterials, pass 3
        // sets the group when its loop reaches the new line, and pass 4 sets the position name.
        MyNewLine* l = pos_.Materials.Append();
        if (!l)
            return false;
        l->Item = line.Item;
        l->Colour = line.Colour;
        l->Surface = line.Surface;
        l->Quantity = line.Quantity;
        l->LeftCut = line.LeftCut;
        l->RightCut = line.RightCut;
        l->Kind = line.Kind;
        l->Text = line.Text;
        l->Length = line.Length;
        l->DimText.clear();
        l->Level = line.Level;
        return true;
    }
    void CountCasementLine() override { ++pos_.Calc.CasementLines; }
    void CountKickPlateLine() override {
        pos_.Calc.KickFound = true;
        ++pos_.Calc.KickLines;
    }
    MessageSink& Messages() override { return pos_.Context().Sink(); }

private:
    PositionCalculation& pos_;
    PositionMeasures measures_;
};

}  // namespace

QString ResolveDependentCode(const PositionCalculation& pos, int32_t field, const QString& number,
                             QString& colour) {
    const MyField& f = pos.Fields.Field.Get(field);
    DependentField d;
    d.AdjProfile = f.AdjProfile; d.FAP_Color = f.FAP_Color;
    d.Casement = f.Casement; d.FCA_Color = f.FCA_Color;
    d.KickPlate = f.KickPlate; d.FKP_Color = f.FKP_Color;
    d.MeetingRail = f.MeetingRail; d.FMR_Color = f.FMR_Color;
    OuterLines o;
    // The first and last entries are the outer edges: with three columns, index 0 is left and 2 is
    // right. A single entry serves as both.
    o.Left = Entry(pos.ColumnProfiles, 0);
    o.Right = Entry(pos.ColumnProfiles, pos.ColumnProfiles.Count - 1);
    o.Top = Entry(pos.RowProfiles, 0);
    o.Bottom = Entry(pos.RowProfiles, pos.RowProfiles.Count - 1);
    return ResolveDependentCodeIn(d, o, CacheDependentProfiles(), number, colour);
}

void ExpandSet(PositionCalculation& pos, int32_t surface, int32_t kind, int32_t node,
               int32_t multiplier, int32_t level) {
    ExpandSetFirstLines(pos, surface, kind, node, multiplier, kSetLineCount, level);
}

void ExpandSetFirstLines(PositionCalculation& pos, int32_t surface, int32_t kind, int32_t node,
                         int32_t multiplier, int32_t n, int32_t level) {
    // Pass 3 hands over the node from GetExpandedSet without testing it, so a negative one ends
    // here and adds no lines.
    if (node < 0 || n <= 0)
        return;
    PositionHost host(pos, surface, level);
    // Here n comes after level, the reverse of this function's own order. Both are int32_t, so
    // swapping them would still compile.
    ExpandSetLines(host, surface, kind, node, multiplier, level, n);
}

void PrescanSetLines(PositionCalculation& pos, int32_t surface, int32_t kind, int32_t node,
                     int32_t level) {
    if (node < 0)
        return;
    PositionHost host(pos, surface, level);
    // Surface and level have an effect only through the host's measures.
    PrescanSetLinesIn(host, kind, node);
}

// The members through which the rest of the program reaches the language.
double PositionCalculation::EvalLength(int32_t surface, const QString& text, const QString& context,
                              int32_t kind, int32_t level) const {
    return kesto::EvalLength(*this, surface, text, context, kind, level);
}

bool PositionCalculation::EvalCondition(int32_t surface, const QString& text, const QString& context,
                               int32_t kind, int32_t level) const {
    return kesto::EvalCondition(*this, surface, text, context, kind, level);
}

QString PositionCalculation::ResolveDependentCode(int32_t field, const QString& number, QString& colour) const {
    return kesto::ResolveDependentCode(*this, field, number, colour);
}

void PositionCalculation::ExpandSet(int32_t surface, int32_t kind, int32_t node, int32_t multiplier,
                           int32_t level) {
    // Lines are appended while a caller may be walking the same list. Pass 3 allows for this by
    // copying its current line by value and reading Count afresh on each turn.
    kesto::ExpandSet(*this, surface, kind, node, multiplier, level);
}

void PositionCalculation::ExpandSetFirstLines(int32_t surface, int32_t kind, int32_t node,
                                     int32_t multiplier, int32_t n, int32_t level) {
    kesto::ExpandSetFirstLines(*this, surface, kind, node, multiplier, n, level);
}

void PositionCalculation::PrescanSetLines(int32_t surface, int32_t kind, int32_t node, int32_t level) {
    kesto::PrescanSetLines(*this, surface, kind, node, level);
}

}  // namespace kesto
