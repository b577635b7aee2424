#pragma once
// What a report wrote on its canvas, as text the report-contents tests compare.

#include <QStringList>

#include "reports/output/engine/ReportCanvas.h"

namespace kesto::test {

// Every label in placing order.
inline QStringList CanvasLabels(const ReportCanvas& canvas) {
    QStringList out;
    for (const ReportLabel& l : canvas.Labels) out << l.Caption;
    return out;
}

// The rows of every table (continuations included), cells joined by "|".
inline QStringList CanvasRows(const ReportCanvas& canvas) {
    QStringList out;
    for (const ReportTable& t : canvas.Tables)
        for (int r = 0; r < t.RowCount; ++r) {
            QStringList cells;
            for (int col = 0; col < t.ColCount; ++col) cells << t.Text(r, col);
            out << cells.join(QLatin1Char('|'));
        }
    return out;
}

}  // namespace kesto::test
