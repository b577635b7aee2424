/*
 * Works out the geometry of placing, moving and resizing controls on a dialog being designed, and
 * builds radio items from rows. The functions keep no state: box, anchor and pointer come in with
 * each call.
 */
#include "dialogs/engine/DialogDesign.h"

#include <algorithm>

namespace kesto {

AddedControl AddedControlOf(int32_t type) {
    switch (type) {
    case TIP_FRAME: return {QRect(10, 10, 100, 100), QStringLiteral("GroupBox")};
    case TIP_CHECKBOX: return {QRect(10, 10, kCheckBoxWidth, kCheckBoxHeight), QStringLiteral("CheckBox")};
    case TIP_EDIT: return {QRect(10, 10, kEditWidth, kEditHeight), QString()};
    case TIP_TEXT: return {QRect(10, 20, 0, 0), QStringLiteral("Text")};
    case TIP_RADIOGROUP: return {QRect(10, 10, kGroupBoxWidth, kGroupBoxHeight), QStringLiteral("Radio")};
    default: return {};
    }
}

// Both edges must be near: in a 100 by 100 control (90, 90) counts, (89, 95) does not.
bool InResizeZone(QSize size, QPoint p) { return p.x() >= size.width() - 10 && p.y() >= size.height() - 10; }

QPoint SnapMove(QRect c, QPoint anchor, QPoint p, QSize parent) {
    // Integer division cuts toward zero, as the grid does.
    int32_t left = (c.left() + p.x() - anchor.x()) / kDesignGrid * kDesignGrid;
    int32_t top = (c.top() + p.y() - anchor.y()) / kDesignGrid * kDesignGrid;
    if (left + c.width() > parent.width()) left = parent.width() - c.width();
    if (top + c.height() > parent.height()) top = parent.height() - c.height();
    // Zero is applied last, so a control of width 120 in a parent of 100 gets -20, then 0.
    return QPoint(std::max(left, 0), std::max(top, 0));
}

ResizeResult ResizeStep(QRect c, QPoint anchor, QPoint p, QSize parent) {
    // The distance from the anchor to the right edge. Adding it before rounding and taking it off
    // after puts the new width, not the pointer, on the grid.
    const int32_t dx = c.width() - anchor.x();
    const int32_t dy = c.height() - anchor.y();
    int32_t x = (p.x() + dx) / kDesignGrid * kDesignGrid - dx;
    int32_t y = (p.y() + dy) / kDesignGrid * kDesignGrid - dy;
    if (c.left() + x > parent.width()) x = parent.width() - c.left();
    if (c.top() + y > parent.height()) y = parent.height() - c.top();
    // Applied after the parent's limit, so the minimum wins where the two conflict.
    x = std::max(x, kMinResizeX);
    y = std::max(y, kMinResizeY);
    return {QSize(c.width() + x - anchor.x(), c.height() + y - anchor.y()), QPoint(x, y)};
}

std::vector<PerecheRadio> RadioItemsFromRows(const std::vector<std::pair<QString, QString>>& rows) {
    std::vector<PerecheRadio> items;
    for (const auto& [caption, value] : rows)
        if (!caption.isEmpty()) items.push_back({caption, value, nullptr});
    return items;
}

}  // namespace kesto
