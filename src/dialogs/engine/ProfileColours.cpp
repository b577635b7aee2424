/*
 * Lists the profile codes and colours that a position's grids and fields use, and writes a newly
 * chosen colour back to them. CollectProfileColours walks the position and passes each part to a
 * Collector, which merges equal code and colour pairs into one row and notes each place as a kind
 * and an index. ApplyRowColour later turns the same kinds and indexes back into list entries and
 * field slots, so both must number them alike. Rows hold numbers and not pointers, so they fit the
 * position only while its grids and fields keep their layout.
 */
#include "dialogs/engine/ProfileColours.h"

#include <algorithm>

#include "model/Helpers.h"
#include "model/Structures.h"

namespace kesto {

namespace {

// Keeps a loop over a profile list within its bounds: a count of -1 gives no turns, and one above
// kMaxProfilesPerAxis stops there.
int32_t Capacity(int32_t n) { return std::clamp<int32_t>(n, 0, kMaxProfilesPerAxis); }

// Holds references to the caller's rows and surface text, so it must not outlive either of them.
class Collector {
public:
    Collector(std::vector<ProfColors>& rows, const QString& surface) : rows_(rows), surface_(surface) {}

    void Add(const QString& code, const QString& colour, int32_t kind, int32_t index) {
        // The empty colour is replaced before the search, so an entry without colour and one that
        // spells out the position's colour share a row.
        const QString c = colour.isEmpty() ? surface_ : colour;
        const int32_t r = FindProfileRow(rows_, code, c);
        if (r >= 0) {
            // Kind and index are always appended together; this keeps the two lists parallel.
            rows_[size_t(r)].Kinds << kind;
            rows_[size_t(r)].Indexes << index;
        } else {
            rows_.push_back(ProfColors{code, c, {kind}, {index}});
        }
    }

    void AddList(const ProfList& list, int32_t count, int32_t kind) {
        for (int32_t i = 0; i < Capacity(count); ++i)
            if (!list.Prof_nr[i].isEmpty()) Add(list.Prof_nr[i], list.Color[i], kind, i);
    }

private:
    std::vector<ProfColors>& rows_;
    const QString& surface_;
};

// Tells whether a casement, adjoining profile or bead code gets a row; codes starting with "@" get
// none.
bool Listed(const QString& code) { return !code.isEmpty() && !code.startsWith(QLatin1Char('@')); }

}  // namespace

int32_t FindProfileRow(const std::vector<ProfColors>& rows, const QString& profile, const QString& colour) {
    for (size_t r = 0; r < rows.size(); ++r)
        if (rows[r].ProfNr == profile && rows[r].Color == colour) return int32_t(r);
    return -1;
}

std::pair<QString, QString> BeadColourParts(const QString& beadColour, const QString& surface) {
    if (beadColour.isEmpty()) return {surface, surface};
    const int dash = beadColour.indexOf(QLatin1Char('-'));
    // Only the first "-" divides: "W-B" gives "W" and "B", while "W-B-C" gives "W" and "B-C".
    if (dash >= 0) return {beadColour.left(dash), beadColour.mid(dash + 1)};
    return {beadColour, beadColour};
}

// Row order is the order of first appearance. Within a field level each kind has its own pass, so
// all casements of the level come before its adjoining profiles, and so on.
std::vector<ProfColors> CollectProfileColours(const WDPosition& p,
                                              const std::function<bool(const QString&)>& isProfile) {
    std::vector<ProfColors> rows;
    Collector c(rows, p.POS_SURF);
    const int32_t nrCols = p.NRCOLS(), nrRows = p.NRROWS();
    c.AddList(p.ColumnProfiles, nrCols, kColourColumns);
    c.AddList(p.RowProfiles, nrRows, kColourRows);
    if (p.CurtainWall == 1)
        for (int32_t l = 0; l < kMaxLayers; ++l) {
            const Layer& layer = p.Layers[size_t(l)];
            if (!layer.struct_defined) continue;
            // The layer number is added to the base kind: layer 1 has its columns under 3 and its
            // rows under 6, which ApplyRowColour subtracts again.
            c.AddList(layer.ColumnProfiles, nrCols, kColourLayerColumns + l);
            c.AddList(layer.RowProfiles, nrRows, kColourLayerRows + l);
        }

    for (int level = 0; level < kFieldLevels; ++level) {
        const int32_t first = MyFields::FirstSlot(level);
        // The clamp holds a level to its kFieldsPerLevel slots whatever count is stored. The index
        // noted for a field is the slot in the whole field array, not within its level.
        const int32_t last = first + std::clamp<int32_t>(p.Fields.FieldCount(level), 0, kFieldsPerLevel);
        auto field = [&](int32_t slot) -> const MyField& { return p.Fields.Field.Get(slot); };
        for (int32_t s = first; s < last; ++s)
            if (Listed(field(s).Casement)) c.Add(field(s).Casement, field(s).FCA_Color, kColourCasement, s);
        for (int32_t s = first; s < last; ++s)
            if (Listed(field(s).AdjProfile)) c.Add(field(s).AdjProfile, field(s).FAP_Color, kColourAdjProfile, s);
        for (int32_t s = first; s < last; ++s) {
            const MyField& f = field(s);
            const QString bead = StripCodeMarker(f.GlazingBead);
            if (!Listed(bead) || f.HoldsNestedPosition()) continue;
            const int dollar = bead.indexOf(QLatin1Char('$'));
            if (dollar >= 0) {
                // Bead "A$B" coloured "W-G" gives the rows A in W and B in G; coloured "W" alone,
                // both parts get W. An empty second part takes the first one's colour.
                const auto [c1, c2] = BeadColourParts(f.FGB_Color, p.POS_SURF);
                const QString a = StripCodeMarker(bead.left(dollar));
                const QString b = StripCodeMarker(bead.mid(dollar + 1));
                if (!a.isEmpty()) c.Add(a, c1, kColourBeadFirst, s);
                if (!b.isEmpty()) c.Add(b, c2.isEmpty() ? c1 : c2, kColourBeadSecond, s);
            } else {
                QString colour = f.FGB_Color.isEmpty() ? p.POS_SURF : f.FGB_Color;
                const int dash = colour.indexOf(QLatin1Char('-'));
                // A one-part bead is listed under the text before the "-", so "W-G" shows as "W".
                // A text that begins with "-" stays whole.
                if (dash > 0) colour = colour.left(dash);
                c.Add(bead, colour, kColourBead, s);
            }
        }
        for (int32_t s = first; s < last; ++s)
            if (!field(s).KickPlate.isEmpty()) c.Add(field(s).KickPlate, field(s).FKP_Color, kColourKickPlate, s);
        for (int32_t s = first; s < last; ++s)
            if (!field(s).MeetingRail.isEmpty())
                c.Add(field(s).MeetingRail, field(s).FMR_Color, kColourMeetingRail, s);
        for (int32_t s = first; s < last; ++s) {
            QString glass = field(s).Glass;
            if (glass.isEmpty() || glass.startsWith(QLatin1Char('G'))) continue;
            // At most one closing mark is taken off before the catalog is asked; codes starting
            // with "G" never get that far.
            if (glass.endsWith(QLatin1Char('-')) || glass.endsWith(QLatin1Char('!'))) glass.chop(1);
            // Without an isProfile function no panel is listed.
            if (isProfile && isProfile(glass)) c.Add(glass, field(s).FGL_Color, kColourGlassProfile, s);
        }
    }
    return rows;
}

// For "W#B" a role code starting with "+" gives "B" and one starting with "-" gives "W".
QString ReduceTwoSidedColour(const QString& chosen, const QString& typeCode) {
    const int hash = chosen.indexOf(QLatin1Char('#'));
    if (hash < 0) return chosen;
    if (typeCode.startsWith(QLatin1Char('+'))) return chosen.mid(hash + 1);
    if (typeCode.startsWith(QLatin1Char('-'))) return chosen.left(hash);
    return chosen;
}

// `row` itself is not changed, so the caller's rows go on showing the former colour until they are
// collected again.
void ApplyRowColour(WDPosition& p, const ProfColors& row, const QString& colour) {
    for (qsizetype k = 0; k < row.Kinds.size() && k < row.Indexes.size(); ++k) {
        const int32_t kind = row.Kinds[k], i = row.Indexes[k];
        // This range covers the grid kinds, and it is what keeps the layer index below within
        // bounds: kind 6 becomes 6 - 5 = layer 1.
        if (kind >= kColourColumns && kind <= kColourLayerRows + kMaxLayers - 1) {
            // A place out of range is skipped and the remaining ones are still written.
            if (i < 0 || i >= kMaxProfilesPerAxis) continue;
            ProfList& list = kind == kColourColumns ? p.ColumnProfiles
                             : kind == kColourRows  ? p.RowProfiles
                             : kind < kColourLayerRows ? p.Layers[size_t(kind - kColourLayerColumns)].ColumnProfiles
                                                       : p.Layers[size_t(kind - kColourLayerRows)].RowProfiles;
            list.Color[i] = colour;
            continue;
        }
        if (i < 0 || i >= kMaxFieldSlots) continue;
        MyField& f = p.Fields.Field[i];
        switch (kind) {
            case kColourCasement: f.FCA_Color = colour; break;
            case kColourAdjProfile: f.FAP_Color = colour; break;
            case kColourBeadFirst:
                // The other half is read from the field at this moment, so a row that stands for
                // both halves works: "W-B" becomes "G-B" here and "G-G" at the second half. On an
                // empty field the other half is filled with the position's colour.
                f.FGB_Color = colour + QLatin1Char('-') + BeadColourParts(f.FGB_Color, p.POS_SURF).second;
                break;
            case kColourBeadSecond:
                f.FGB_Color = BeadColourParts(f.FGB_Color, p.POS_SURF).first + QLatin1Char('-') + colour;
                break;
            case kColourBead: f.FGB_Color = colour; break;
            case kColourKickPlate: f.FKP_Color = colour; break;
            case kColourMeetingRail: f.FMR_Color = colour; break;
            case kColourGlassProfile: f.FGL_Color = colour; break;
            default: break;
        }
    }
}

int32_t MissingMainProfileMessage(const WDPosition& p) {
    // An entry beyond the list's own count reads as an empty code, even if the array still holds a
    // text there.
    const auto code = [](const ProfList& l, int32_t i) { return i < Capacity(l.Count) ? l.Prof_nr[i] : QString(); };
    // The order of the checks decides which message comes out when several lines lack a code: the
    // outer lines first, then the second row line, then the second column line.
    if (code(p.RowProfiles, 0).isEmpty() || code(p.ColumnProfiles, 0).isEmpty()) return 67;
    if (p.NRROWS() > 2 && code(p.RowProfiles, 1).isEmpty()) return 69;
    if (p.NRCOLS() > 2 && code(p.ColumnProfiles, 1).isEmpty()) return 68;
    return 0;
}

}  // namespace kesto
