#pragma once
// The steps of the surface detection and of the fields' surface lists, as free
// functions on one position (WDPosition::BuildSurfaces and
// WDPosition::AssignOpeningCodes drive them). Matrix coordinates: column c from
// the left, row r from the bottom of the grid.

#include <QString>
#include <cstdint>

namespace kesto {

class WDPosition;

// Gives dangling line ends and inner L-corners of NodeMatrix links across to
// the next line, so that the rectangles close.
void ExtendLineEnds(WDPosition& p);
// The walkers on NodeMatrix; -1 on failure.
int FindRightBound(const WDPosition& p, int c, int r);
int FindTopBound(const WDPosition& p, int c, int r);
int CheckTopEdge(const WDPosition& p, int c, int r, int startColumn);
int CheckLeftEdge(const WDPosition& p, int c, int r, int startRow);
// The first corner id of NodeList still in use, -1 when none is left.
int32_t NextFreeNode(const WDPosition& p);
// Drops the nodes of columns c0..c1-1 and rows r0..r1-1.
void MarkSurfaceNodes(WDPosition& p, int c0, int r0, int c1, int r1);

// Gives the surfaces listed in `text` ("1,3-5") the field slot `field` on
// `level`; false at the first item that is not a valid number or range (the
// items before it stay applied).
bool ParseNumberList(WDPosition& p, int32_t field, const QString& text, int level);

}  // namespace kesto
