#pragma once
// Small positions shared by the model tests.

#include <QString>

#include "model/Structures.h"

namespace kesto::test {

// A grid of rows x cols lines as the grid editor makes it, with the profile
// `profile` on every line (empty for none).
inline void MakeGrid(WDPosition& p, int rows, int cols, const QString& profile = QStringLiteral("P1")) {
    BuildRegularGrid(rows, cols, p.Lines, p.Corners);
    p.RowProfiles.Count = rows;
    p.ColumnProfiles.Count = cols;
    for (int r = 0; r < rows; ++r) p.RowProfiles.Prof_nr[r] = profile;
    for (int c = 0; c < cols; ++c) p.ColumnProfiles.Prof_nr[c] = profile;
}

// Removes segment `id` from the corners that link to it.
inline void RemoveSegment(WDPosition& p, int id) {
    for (int k = 0; k < p.Corners.NRCORNERS; ++k) {
        GridCorner& c = p.Corners.Corner[k];
        for (int32_t* link : {&c.LINEJOS, &c.LINESUS, &c.LINEST, &c.LINEDR})
            if (*link == id) *link = -1;
    }
    p.Lines.Line[id].DELETED = 1;
}

inline void AddField(WDPosition& p, int level, const QString& set, const QString& fieldNr = QString(),
                     const QString& layernr = QString()) {
    const int slot = MyFields::FirstSlot(level) + p.Fields.FieldCount(level);
    MyField& f = p.Fields.Field[slot];
    f = MyField();
    f.Sets_nr = set;
    f.Field_nr = fieldNr;
    f.Layernr = layernr.isNull() ? QString::number(level) : layernr;
    p.Fields.SetFieldCount(level, p.Fields.FieldCount(level) + 1);
}

}  // namespace kesto::test
