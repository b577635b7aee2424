#pragma once
// A grid whose lines can be told apart: the frame dialog's tests check which
// line's code and colour went where.

#include <QString>
#include <gtest/gtest.h>

#include "model/Structures.h"

namespace kesto::test {

// A window of `rows` x `cols` grid lines, 1200 x 1500, every line with a code
// and a colour of its own ("R0".."C3", "r0".."c3").
inline void MakeCodedGrid(WDPosition& p, int rows, int cols) {
    ASSERT_TRUE(BuildRegularGrid(rows, cols, p.Lines, p.Corners));
    p.RowProfiles.Count = rows;
    p.ColumnProfiles.Count = cols;
    for (int i = 0; i < rows; ++i) {
        p.RowProfiles.Prof_nr[i] = QStringLiteral("R%1").arg(i);
        p.RowProfiles.Color[i] = QStringLiteral("r%1").arg(i);
    }
    for (int i = 0; i < cols; ++i) {
        p.ColumnProfiles.Prof_nr[i] = QStringLiteral("C%1").arg(i);
        p.ColumnProfiles.Color[i] = QStringLiteral("c%1").arg(i);
    }
    p.GridDefined = 1;
    p.Width = 1200;
    p.Height = 1500;
}

}  // namespace kesto::test
