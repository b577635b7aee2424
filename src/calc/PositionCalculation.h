#pragma once
// One calculation of a position: the position is read, never changed; the
// run owns its working values and returns what it made (the material list,
// the surfaces with their measures, the records of the nested positions, the
// glass area, the clear sizes, the refusal and its reason).
//
// CalculatePosition runs it whole (the steps are listed in calc/Calculate.h);
// Calculate(WDPosition&, ...) runs it and keeps the results in the position,
// as the designer and the reports do. The single steps are public for tests
// and tools that run one of them on a run of their own.
//
// The positions nested in the fields ("#" glass) are read through the
// context's PROJECTS connection before the run (ReadNestedPositions); the run
// reads no connection for them.

#include <QHash>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "calc/CalcContext.h"
#include "model/Structures.h"

namespace kesto {


// The values of the field being calculated: the driver prepares them for the
// field, then the surface calculation of the field's level reads them for
// each surface the field owns; the set expansion fills the three counters.
struct FieldCalcValues {
    int32_t Field = 0;  // slot of the field in Fields
    QString SetNr, Casement;
    int32_t PartCount = 0;  // casement parts of the set, 0..kMaxCasementParts
    double Ds = 0, Ds2 = 0, Du2 = 0, Dw = 0;  // sets_ds, 2 x sets_ds, 2 x sets_du, sets_dw
    // The casement profile: level width, prof_breite_aex, depth, and X = the two widths.
    double CasementWidthInt = 0, CasementWidthAex = 0, CasementDepth = 0, CasementX = 0;
    // The glazing beads of the width and of the height sides as written (with
    // their marks; BeadH empty without "$"), their profiles without mark and
    // leading "@", and the profiles' level widths.
    QString BeadW, BeadH, BeadProfileW, BeadProfileH;
    double BeadWidthW = 0, BeadWidthH = 0;
    // The field's glazing row.
    QString Gasket1, Gasket2, Gasket3, Gasket4;
    double GlassDistH = 0, GlassDistW = 0, GasketDistW = 0, GasketDistH = 0;
    int32_t GlassPieces = 0;
    // Kick-plate lines found by the set pre-scan, and casement-profile lines
    // counted by the set expansion, of one surface.
    bool KickFound = false;
    int32_t KickLines = 0, CasementLines = 0;
};

// The child positions a position holds in its fields, by the name its "#"
// glass gives, as stored (not yet sized to a part).
using NestedSources = QHash<QString, std::shared_ptr<const WDPosition>>;

// Reads the children named by the "#" glass of `p`'s fields from the
// context's PROJECTS connection (their files from its position-files folder).
// Nothing for a nested position itself, for a position never stored, or
// without a connection. A child that cannot be looked up (told once a
// calculation) or loaded is left out, told to the context's sink as a failure.
NestedSources ReadNestedPositions(const WDPosition& p, const CalcContext& context);

class PositionCalculation {
public:
    // Surfaces start as the position's; the material list starts empty (or
    // as the storage handed in, cleared: its memory is kept).
    PositionCalculation(const WDPosition& position, const CalcContext& context, NestedSources nested = {},
                        MyNewLines storage = {});
    PositionCalculation(const PositionCalculation&) = delete;
    PositionCalculation& operator=(const PositionCalculation&) = delete;

    const WDPosition& Position() const { return pos_; }
    const CalcContext& Context() const { return ctx_; }

    // The whole calculation (calc/Calculate.h lists its steps).
    void Run();

    // --- single steps ---
    void AddGridBars();
    void CalcClearSizes();
    double GetClearSpan(int32_t i, int32_t j, int32_t axis) const;
    double GetLineDistance(int32_t i, int32_t j, int32_t axis) const { return pos_.GetLineDistance(i, j, axis); }
    void SetBarPositions();
    void SetBarEnds();
    void SetLayerBarEnds();
    void AddJointSets(const QString& profile, const QString& kind, int32_t level, int32_t quantity);
    void AddGridJoints();
    void CalcSurfaceLayer0(int32_t s);
    void CalcSurfaceLayer1(int32_t s);
    void CalcSurfaceLayer2(int32_t s);
    // The nested position held by surface s on a field level (calc/NestedPosition.cpp).
    void CalcNestedPosition(int32_t s, int32_t level, double widthAllowance, double casementHeight);
    void AddItemSetsAndExtraMaterials(int32_t level);

    // --- the set language on this run (calc/PositionSetLanguage.cpp) ---
    double EvalLength(int32_t surface, const QString& text, const QString& context, int32_t kind,
                      int32_t level) const;
    bool EvalCondition(int32_t surface, const QString& text, const QString& context, int32_t kind,
                       int32_t level) const;
    QString ResolveDependentCode(int32_t field, const QString& number, QString& colour) const;
    void ExpandSet(int32_t surface, int32_t kind, int32_t node, int32_t multiplier, int32_t level);
    void ExpandSetFirstLines(int32_t surface, int32_t kind, int32_t node, int32_t multiplier, int32_t n,
                             int32_t level);
    void PrescanSetLines(int32_t surface, int32_t kind, int32_t node, int32_t level);

private:
    const WDPosition& pos_;
    const CalcContext ctx_;
    NestedSources nested_;

public:
    // --- the position as the steps read it ---
    const uint8_t& CurtainWall;
    const int32_t& POS_NR;
    const int32_t& Parent;
    const int32_t& OldPosNr;
    const float& Width;
    const float& Height;
    const QString& POS_NAME;
    const QString& POS_SURF;
    const QString& POS_SERIES;
    const std::array<double, kMaxProfilesPerAxis>& ColumnWidths;
    const std::array<double, kMaxProfilesPerAxis>& RowHeights;
    const GridLines& Lines;
    const GridCorners& Corners;
    const MyFields& Fields;
    const ProfList& RowProfiles;
    const ProfList& ColumnProfiles;
    const std::array<Layer, kMaxLayers>& Layers;
    int32_t NRCOLS() const { return pos_.NRCOLS(); }
    int32_t NRROWS() const { return pos_.NRROWS(); }

    // --- what the run makes ---
    // Set when the position was refused (without a size, with a size or span
    // that is not a finite number above 0, a glazing row that could not be
    // read, a set whose casement count is no whole number): told as a failure
    // (MessageSink::Failure), the reason is its text and the material list is
    // empty.
    bool Refused = false;
    QString RefusalReason;
    MyNewLines Materials;
    MySurfaces Surfaces;  // the position's surfaces with the measures of the run
    std::vector<pSinS> NestedPositions;
    double GlassArea = 0;
    std::array<double, kMaxProfilesPerAxis> ClearColumnWidths{};
    std::array<double, kMaxProfilesPerAxis> ClearRowHeights{};
    // The curtain-wall parts: the position's, or the one part a curtain wall
    // without parts is given for the run.
    int32_t LastPartIndex = -1;
    std::array<double, kMaxCurtainParts> PartDimPrinderiList{};
    std::array<double, kMaxCurtainParts> PartRostDilList{};
    std::array<double, kMaxCurtainParts> PartPrindMontList{};
    bool DefaultPartAdded = false;

    // --- working values of the run ---
    FieldCalcValues Calc;  // the field being calculated
    int32_t MaxGlassValue = 0;
    int32_t FrameDepth = 0;
    int32_t ItemNSource = -1;
    double ItemLength = -1.0;
};

// What one calculation returns.
struct CalcResult {
    bool Refused = false;
    QString RefusalReason;
    MyNewLines Materials;
    MySurfaces Surfaces;
    std::vector<pSinS> NestedPositions;
    double GlassArea = 0;
    std::array<double, kMaxProfilesPerAxis> ClearColumnWidths{};
    std::array<double, kMaxProfilesPerAxis> ClearRowHeights{};
    // Set when a curtain wall without parts was calculated with one part as
    // high as the position (LastPartIndex 0 and the three lists' first entries).
    bool DefaultPartAdded = false;
    std::array<double, 3> DefaultPart{};

    // Takes over what `run` made.
    static CalcResult From(PositionCalculation& run);
};

// Calculates the position: nested positions read first, then the run.
// Before calling it the caller has run UpdateSpans() and BuildSurfaces() on
// the position and loaded the catalog caches.
CalcResult CalculatePosition(const WDPosition& p, const CalcContext& context);

// Calculates `p` and keeps the results in it: its material list (whose memory
// is reused), its surfaces' measures, the nested records, the glass area and
// the curtain-wall default part. Returns false when the position was refused
// (the material list is then empty) or a read its materials need failed on
// the way (a nested position, the added materials; the list is then short of
// it): every such failure was told to the context's sink as a failure, and
// the first is the reason (in `reason` when given). CalculatePosition marks
// its result Refused alike.
bool Calculate(WDPosition& p, const CalcContext& context, QString* reason = nullptr);

}  // namespace kesto
