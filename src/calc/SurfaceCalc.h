#pragma once
// The per-surface calculation of a field level: PositionCalculation::CalcSurfaceLayer0,
// CalcSurfaceLayer1 and CalcSurfaceLayer2 are one operation with the level as
// parameter. For surface s, owned on that level by the field the driver has
// prepared (PositionCalculation::Calc), it runs in this order:
//
//   1  measures of the level: b, h, the insets IL IR IU ID and M, B, H, G,
//      and the casement part widths B1..Bn from the field's PartWidth;
//   2  set pre-scan for kick-plate lines, and the kick plate's connectors
//      ("EVB_P", two per kick-plate line);
//   3  for a set of the catalog: T, and for a set with casements X and the
//      kick-plate share; then the glazing beads and gaskets of every casement
//      part (or once on the clear opening of a fixed set);
//   4  the lines of the field's set, then the casement connectors ("EVB_B"),
//      after the check that the casement-profile lines fit the parts
//      (message 79 and the set number when they do not);
//   5  the position nested in the field (CalcNestedPosition), or the glass
//      panes or slat panels of every casement part.
//
// The pieces that need no position are declared here for their own use.

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "model/Structures.h"

namespace kesto {

// What the casement part widths of a surface are made from.
struct PartWidthInput {
    int32_t Parts = 0;         // n, 0..kMaxCasementParts
    double ClearWidth = 0;     // b
    double Ds = 0, Dw = 0;     // sets_ds, sets_dw
    double ColumnWidth = 0;    // the width of the grid columns the surface spans
    double LeftWidth = 0;      // level width of the profile on the surface's left
    bool LeftOuter = true;     // that profile is an outer frame line: its whole width counts, else half
    QString PartWidth;         // the field's "/"-list of given widths; empty or 0 entries are shared
};
// The outer widths of the casement parts, part k at index k (1..n); index 0
// and the indexes above n stay 0. All 0 for n outside 1..kMaxCasementParts.
// The parts add up to b + sets_dw.
std::array<double, kMaxCasementParts + 1> CasementPartWidths(const PartWidthInput& in);

// What the glazing beads and gaskets of one casement part (or of a fixed
// opening) are made from.
struct GlazingBeadInput {
    double Width = 0, Height = 0;  // the opening to glaze
    QString BeadW, BeadH;          // bead codes as written, each may end in "!", "*" or "^"
    double BeadWidthW = 0, BeadWidthH = 0;
    QString Colour;                // FGB_Color: one colour, or width and height colours joined by "-"
    std::array<QString, 4> Gaskets;
    double GasketDistW = 0, GasketDistH = 0;
    int32_t GlassPieces = 1;
    QString SurfaceText;
    int32_t Level = 0;
};
// The bead pair (horizontal first) and the gasket lines after it; nothing
// without a width-side bead code, gaskets included.
std::vector<MyNewLine> GlazingBeadLines(const GlazingBeadInput& in);

// The dimension text of a glass pane: both sides rounded half up to whole
// millimetres, and the area of the unrounded sides in square metres rounded
// to two decimals, e.g. "1200*1500=1.8sm".
QString GlassDimText(double width, double height);

// The surface text of a line of casement part k of surface s (0-based): s + 1,
// followed by "." and k when the surface has more than one part.
QString PartSurfaceText(int32_t s, int32_t k, int32_t parts);

}  // namespace kesto
