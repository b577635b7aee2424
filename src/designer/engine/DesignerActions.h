#pragma once
// The designer's tools as actions on a DesignerSession, one function per thing
// the user does. An action reads and changes the session and returns what the
// window must bring up to date; it asks nothing and shows nothing: what needs
// the user's answer (a profile picked, a size typed, a set chosen) is asked by
// the window first and passed in, and a refusal is returned for the window to
// tell. The window (src/designer/Windowdoor2.cpp) maps its buttons, double
// clicks and pop-up menu to these; a new tool is a new function here.

#include <QString>
#include <cstdint>

#include "designer/engine/DrawingHitTest.h"
#include "designer/engine/FieldTools.h"
#include "designer/engine/GridApply.h"
#include "designer/engine/GridLineProfiles.h"
#include "designer/engine/LayerRadios.h"
#include "model/Structures.h"

namespace kesto {

class Database;
class DesignerSession;

// What the window brings up to date after an action (flags, or-ed).
enum class DesignerRedraw : uint8_t {
    Nothing = 0,
    Drawing = 1,      // the picture is drawn again
    LayerRadios = 2,  // the further layers may now be chosen (a main grid was given)
};
constexpr DesignerRedraw operator|(DesignerRedraw a, DesignerRedraw b) {
    return DesignerRedraw(uint8_t(a) | uint8_t(b));
}
constexpr bool operator&(DesignerRedraw set, DesignerRedraw flag) { return (uint8_t(set) & uint8_t(flag)) != 0; }

// --- view ---
// The position seen from the other side.
DesignerRedraw FlipViewSide(DesignerSession& session);
// The checked layer radio: a curtain wall edits that grid layer (field level
// 0), a window or door shows the radio's field level over the main grid.
DesignerRedraw ChooseLayerRadio(DesignerSession& session, bool curtainWall, LayerRadio checked);

// --- profiles of grid lines ---
// Frame: every outer line gets `code` (empty: none was picked). The drawing is
// done again either way.
DesignerRedraw ChooseFrameProfile(DesignerSession& session, const QString& code);
// Mullion (`rows`) or transom: every inner line of the main grid, or of
// curtain-wall layer `layer` (-1 the main grid), gets `code`.
DesignerRedraw ChooseInnerProfile(DesignerSession& session, bool rows, int32_t layer, const QString& code);
// A double click on grid line `line`: the line gets `code` when it may be
// written and a code was picked; the outer profiles are normalised.
DesignerRedraw ChooseLineProfile(DesignerSession& session, const LineTarget& line, const QString& code);

// --- fields of surfaces ---
// Casement, kick plate, adjoining profile, meeting rail, glazing bead, glass:
// surface `n` (1-based) on level `level` gets a field of its own with `member`
// set to `value`; the opening codes are derived again and the position brought
// up to date. Nothing, with `error` saying why, when the surface cannot have a
// field of its own.
DesignerRedraw SetSurfaceMember(DesignerSession& session, int32_t n, int32_t level, FieldMember member,
                                const QString& value, FieldSplitError* error = nullptr);
// An opening type: surface `n` on level `level` gets the set `setsNr` picked
// for it (ApplyOpeningSet). Nothing when it already had it; nothing, with
// `error` saying why, when the surface cannot have a field of its own.
DesignerRedraw ChooseOpeningSet(DesignerSession& session, int32_t level, int32_t n, const QString& setsNr,
                                const QString& projectGlass, Database& settings, FieldSplitError* error = nullptr);

// --- grid ---
// A grid from the grid editor, a typed Row x Col or a stored structure goes to
// the main grid (`layer` -1) or curtain-wall layer `layer`; the position is
// brought up to date. Nothing when the counts cannot be held.
DesignerRedraw ApplyGrid(DesignerSession& session, int32_t layer, const GridLines& lines, const GridCorners& corners,
                         int32_t rows, int32_t cols, bool curtainWall, FixedFlags& fixedColumn, FixedFlags& fixedRow);
// Empties the curtain-wall layer being edited; nothing while the main grid is.
DesignerRedraw ClearCurrentLayer(DesignerSession& session);

// --- sizes ---
// A size typed over dimension number `hit` (already checked, TypedSize).
DesignerRedraw ApplyTypedDimension(DesignerSession& session, const DimensionLabelHit& hit, double value,
                                   bool curtainWall, FixedSpans& fixedColumn, FixedSpans& fixedRow);

}  // namespace kesto
