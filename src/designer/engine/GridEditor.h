#pragma once
// The grid structure editor without its window: a lattice of RowCount
// horizontal and ColCount vertical grid lines cut into unit segments that meet
// at corners, the editing rules (hover, clicks on corners and segments, bulk
// deletions), the zoom, the drawing on a canvas and the two readouts.
//
// Grid coordinates count from 1 (column 1 at the left, row 1 at the top); node
// (c, r) lies at pixel ((c - 1) * Zoom + Margin, (r - 1) * Zoom + Margin).
// The segment under the pointer is a hover state of its own: it is drawn red
// but its COLOR in the block never changes, so nothing red is ever stored.

#include <QString>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <array>
#include <cstdint>

#include "model/Structures.h"

namespace kesto {

class MessageSink;

class Canvas;

inline constexpr int32_t kGridSegmentColour = 0xFF0000;  // blue
inline constexpr int32_t kGridHoverColour = 0x0000FF;    // red
inline constexpr int32_t kGridDeletedColour = 0x00FFFF;  // yellow
inline constexpr int kGridCanvasSize = 556;              // the canvas as the form is laid out
inline constexpr int kGridMargin = 30;

class GridEditor {
public:
    int32_t RowCount = 8;
    int32_t ColCount = 8;
    int32_t Margin = kGridMargin;
    int32_t Zoom = 71;
    int32_t HoverLine = -1;
    int32_t HoverCorner = -1;
    bool HoverOnDeleted = false;
    std::array<int32_t, 4> DeletedUnderPointer{};
    GridLines Lines;
    GridCorners Corners;
    // The readouts: the vertical and the horizontal grid line last drawn.
    QString Edit3;
    QString Edit4;

    // --- lattice ---
    // Why rows x cols lines cannot be a lattice of the editor (empty when they can).
    static QString LatticeRefusal(int32_t rows, int32_t cols);
    // "Draw": reads both counts; on a text that is not a whole number or a
    // lattice that cannot be held, changes nothing (false, `messages` told why).
    // Otherwise builds the lattice, sets the zoom and clears the readouts.
    bool Draw(const QString& rowsText, const QString& colsText, MessageSink& messages);
    // Builds the full lattice of RowCount x ColCount (false when it does not fit).
    bool BuildGrid();
    int32_t FindGridLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const;
    int32_t FindGridCorner(int32_t x, int32_t y) const;
    // Empties the grid (counts 0, blocks released) and the hover state.
    void ClearGrid();

    // --- drawing ---
    QPoint NodePixel(int32_t c, int32_t r) const;
    void DrawGridLine(Canvas& canvas, int32_t i);
    void DrawGridLines(Canvas& canvas);
    void DrawStroke(Canvas& canvas, int x1, int y1, int x2, int y2);
    void DrawGridCorner(Canvas& canvas, int32_t i);
    void DrawGridCorners(Canvas& canvas);
    // White picture, then every segment and every corner.
    void Redraw(Canvas& canvas);
    // The 100 x 100 preview picture of a stored structure.
    QImage Preview();

    // --- editing ---
    // Moves the highlight to what lies under the pointer (pixel X, Y).
    void PointerMove(Canvas& canvas, int X, int Y);
    // Acts on what the last pointer move found; true when the canvas must be
    // redrawn (a segment deleted or restored).
    bool Click();
    void UnlinkGridLine(int32_t i);
    void RelinkGridLine(int32_t i);
    void ClearVerticals();
    void ClearHorizontals();
    void ClearAll();
    void Perimeter();
    // Joint-kind cycle of one corner, as a click does it.
    void CycleJointKind(int32_t corner);

    // --- zoom ---
    // Zoom for the counts: 500 div (larger count - 1), at least 1 line apart.
    int32_t FittingZoom() const;
    void ZoomAll() { Zoom = FittingZoom(); }
    // The canvas size after a step in, and the Zoom of that step.
    QSize ZoomInSize(QSize canvas) const;
    void ZoomInStep();
    // The canvas size after a step out (`inner`: the scroll box's inner size);
    // an empty size when the canvas is already as small as it gets.
    static QSize ZoomOutSize(QSize canvas, QSize inner);
    void ZoomOutStep();

private:
    void SetHoverLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void DeleteSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void DrawHoverCircle(Canvas& canvas) const;
    int LinkCount(const GridCorner& k) const;
};

}  // namespace kesto
