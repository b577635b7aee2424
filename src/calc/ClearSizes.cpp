// Clear sizes of the columns and rows of a grid, and the distance between
// grid lines face to face.

#include "calc/PositionCalculation.h"
#include "model/Spans.h"
#include "model/Structures.h"

namespace kesto {

namespace {

// Clear sizes of one axis: an outer line takes its whole width from the span
// beside it, an inner line half from each of its two spans.
void ClearOfAxis(const WDPosition& p, int32_t lines, int32_t axis,
                 const std::array<double, kMaxProfilesPerAxis>& spans, std::array<double, kMaxProfilesPerAxis>& out) {
    if (lines > kMaxProfilesPerAxis) lines = kMaxProfilesPerAxis;
    if (lines < 2) return;
    // GetProfileWidthByLevel2 reads the columns list for axis 1, the rows list otherwise.
    auto w = [&](int k) { return GetProfileWidthByLevel2(p, k, axis, 0); };
    const int n = lines;
    if (n == 2) {
        out[0] = spans[0] - w(0) - w(1);
        return;
    }
    out[0] = spans[0] - w(0) - w(1) / 2;
    for (int k = 1; k <= n - 3; ++k) out[size_t(k)] = spans[size_t(k)] - w(k) / 2 - w(k + 1) / 2;
    out[size_t(n - 2)] = spans[size_t(n - 2)] - w(n - 2) / 2 - w(n - 1);
}

void Order(int32_t& a, int32_t& e) {
    if (a > e) std::swap(a, e);
    if (a < 0) a = 0;
    if (e > kMaxProfilesPerAxis) e = kMaxProfilesPerAxis;
}

}  // namespace

void PositionCalculation::CalcClearSizes() {
    ClearOfAxis(pos_, NRCOLS(), 1, ColumnWidths, ClearColumnWidths);
    ClearOfAxis(pos_, NRROWS(), 0, RowHeights, ClearRowHeights);
}

double PositionCalculation::GetClearSpan(int32_t i, int32_t j, int32_t axis) const {
    Order(i, j);
    const auto& clear = axis != 0 ? ClearColumnWidths : ClearRowHeights;
    const int32_t normalised = axis != 0 ? 1 : 0;
    double sum = 0.0;
    for (int32_t k = i; k < j; ++k) sum += clear[size_t(k)];
    for (int32_t k = i + 1; k < j; ++k) sum += GetProfileWidthByLevel2(pos_, k, normalised, 0);
    return sum;
}

}  // namespace kesto
