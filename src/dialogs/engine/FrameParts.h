#pragma once
// The part sizes of a position as the frame dialog shows them when the
// drawing is mirrored: the "/"-separated list of column widths in reverse
// order.

#include <QString>

namespace kesto {

// The mirrored form of a part-size text for `nrCols` column lines (nrCols - 1
// parts): entries reversed, missing, empty and non-numeric entries automatic
// (empty), entries past the last part kept after the parts as typed.
// Decimals are kept. Applying it twice gives back the same spans.
QString ReversePartList(const QString& text, int nrCols);

}  // namespace kesto
