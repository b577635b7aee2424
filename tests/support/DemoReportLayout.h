#pragma once
// A sample report on which the tests of the report window print and export:
// the positions of a project (name, designation, series, sizes, pieces) in one
// table, a sketch of each position's grid beside its data, and the demo
// catalog (profiles, items, colours, sets) in a table long enough to continue
// on the next page. No command of the program shows it: it lives with the
// tests.

#include <QImage>

namespace kesto {

class Database;
class ReportCanvas;

inline constexpr int kDemoReportNumber = 4;

// Lays out the whole report on `canvas` (StartReport to FinishReport), reading
// project `project` from `projects` and the catalog from `settings`.
void BuildDemoReport(ReportCanvas& canvas, Database& projects, Database& settings, int project);

// A sketch of a position's grid lines, `width` x `height` millimetres, on white.
QImage DemoPositionSketch(Database& projects, int posNr, double width, double height);

}  // namespace kesto
