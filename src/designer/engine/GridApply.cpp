/*
 * Puts a new grid into the main position or one of its curtain-wall layers and carries the profile
 * lists over to the new line counts. The column and row counts are kept in the position alone and
 * serve the layers' lists too. For the main grid the part sizes and spans are then worked out
 * again, while a layer's grid leaves them alone.
 */
#include "designer/engine/GridApply.h"

#include <algorithm>

#include "designer/engine/PositionSave.h"

namespace kesto {

namespace {

// The frame entry (old last line) moves to the new last line; lines added
// before it start empty; the entries of lines that remain are kept.
void AdaptProfileList(ProfList& list, int32_t oldCount, int32_t newCount) {
    // From 3 to 5 lines, A B F becomes A B - - F. From 5 to 3, A B C D F becomes A B F: C is
    // overwritten, and D stays behind the new count until the loop below clears it when the list
    // grows again.
    QString keptCode, keptColour;
    if (oldCount > 0 && oldCount <= kMaxProfilesPerAxis) {
        keptCode = list.Prof_nr[size_t(oldCount - 1)];
        keptColour = list.Color[size_t(oldCount - 1)];
        list.Prof_nr[size_t(oldCount - 1)].clear();
        list.Color[size_t(oldCount - 1)].clear();
    }
    for (int32_t i = std::max(oldCount, 0); i < newCount - 1; ++i) {
        list.Prof_nr[size_t(i)].clear();
        list.Color[size_t(i)].clear();
    }
    if (newCount > 0) {
        list.Prof_nr[size_t(newCount - 1)] = keptCode;
        list.Color[size_t(newCount - 1)] = keptCode.isEmpty() ? QString() : keptColour;
    }
}

}  // namespace

// All checks come before the first write, so false means that nothing was changed.
bool ApplyGridToLayer(WDPosition& p, int32_t layer, const GridLines& lines, const GridCorners& corners,
                      int32_t newRows, int32_t newCols, bool curtainWall, FixedFlags& fixedColumn,
                      FixedFlags& fixedRow) {
    QString why;
    if (newRows < 0 || newCols < 0 || newRows > kMaxProfilesPerAxis || newCols > kMaxProfilesPerAxis ||
        layer < -1 || layer >= int32_t(p.Layers.size()) || !GridCountsFit(lines, corners, why))
        return false;
    // Read before the counts are overwritten below; both the list moves and the shape comparison
    // need the old values.
    const int32_t oldCols = p.ColumnProfiles.Count;
    const int32_t oldRows = p.RowProfiles.Count;
    Layer* target = layer >= 0 ? &p.Layers[size_t(layer)] : nullptr;
    if (target) {
        target->Lines = lines;
        target->Corners = corners;
        target->struct_defined = 1;
    } else {
        p.Lines = lines;
        p.Corners = corners;
        if (lines.NRLINES > 0) p.GridDefined = 1;
    }
    AdaptProfileList(target ? target->ColumnProfiles : p.ColumnProfiles, oldCols, newCols);
    AdaptProfileList(target ? target->RowProfiles : p.RowProfiles, oldRows, newRows);
    p.ColumnProfiles.Count = newCols;
    p.RowProfiles.Count = newRows;
    if (target) return true;

    p.PartWidth.clear();
    p.PartHeight.clear();
    const bool sameShape = oldCols == newCols && oldRows == newRows;
    if (!sameShape) {
        // Lines bound one span fewer than their number: 4 columns lines have spans 0 to 2, and
        // those flags are reset.
        for (int32_t i = 0; i < newCols - 1; ++i) fixedColumn[size_t(i)] = 0;
        for (int32_t i = 0; i < newRows - 1; ++i) fixedRow[size_t(i)] = 0;
        if (curtainWall)
            for (Layer& l : p.Layers)
                if (l.Lines.NRLINES != p.Lines.NRLINES || l.Corners.NRCORNERS != p.Corners.NRCORNERS)
                    l.struct_defined = 0;
    } else {
        // With the same counts the fixed spans keep their meaning, so their sizes are written
        // again from the new grid.
        p.PartWidth = FixedPartWidthText(p, fixedColumn);
        p.PartHeight = FixedPartHeightText(p, fixedRow);
    }
    p.ParsePartSizes();
    p.DistributeSpans();
    return true;
}

// The layer's lines and corners stay stored; only its defined mark and its profile entries within
// the position's counts are cleared.
void ClearCurtainWallLayer(WDPosition& p, int32_t layer) {
    if (layer < 0 || layer >= int32_t(p.Layers.size())) return;
    Layer& l = p.Layers[size_t(layer)];
    l.struct_defined = 0;
    for (int32_t i = 0; i < p.ColumnProfiles.Count && i < kMaxProfilesPerAxis; ++i) {
        l.ColumnProfiles.Prof_nr[size_t(i)].clear();
        l.ColumnProfiles.Color[size_t(i)].clear();
    }
    for (int32_t i = 0; i < p.RowProfiles.Count && i < kMaxProfilesPerAxis; ++i) {
        l.RowProfiles.Prof_nr[size_t(i)].clear();
        l.RowProfiles.Color[size_t(i)].clear();
    }
}

}  // namespace kesto
