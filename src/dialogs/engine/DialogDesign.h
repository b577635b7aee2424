#pragma once
// The geometry rules of the property dialog designer, without widgets: where
// an added control goes, how a drag snaps to the 10-pixel grid and stays in
// its parent, how a resize steps, and the radio items a grid of rows gives.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <utility>
#include <vector>

#include "dialogs/engine/SetHelp.h"

namespace kesto {

// A control as the designer adds it: place, size (0 x 0 for a text that
// sizes itself to its caption) and caption.
struct AddedControl {
    QRect Geometry;
    QString Caption;
};
AddedControl AddedControlOf(int32_t type);

// The grid step of moves and resizes.
inline constexpr int32_t kDesignGrid = 10;
// The smallest distance of the pointer from the left and top edges while resizing.
inline constexpr int32_t kMinResizeX = 40, kMinResizeY = 20;

// A press at `p` (within the control) on a frame or a radio group of `size`
// starts a resize when it lies within 10 pixels of both the right and the
// bottom edge; otherwise a move.
bool InResizeZone(QSize size, QPoint p);

// The control's new top-left corner when the pointer, pressed at `anchor`
// within the control, is at `p` (control coordinates): snapped toward zero to
// the grid, kept within the parent's right and bottom edges and not above or
// left of its origin.
QPoint SnapMove(QRect control, QPoint anchor, QPoint p, QSize parent);

// One step of a resize: the control's new size and the new anchor.
struct ResizeResult {
    QSize Size;
    QPoint Anchor;
};
ResizeResult ResizeStep(QRect control, QPoint anchor, QPoint p, QSize parent);

// The items of a radio group from the rows (caption, value) of the items
// grid: every row whose caption is not empty, in order.
std::vector<PerecheRadio> RadioItemsFromRows(const std::vector<std::pair<QString, QString>>& rows);

}  // namespace kesto
