#pragma once
// The project report on the report window: the driver of the report contents
// run with the program's connections and options, the choices of the report
// configuration and the window's progress display.

namespace kesto {

class TFR_ListOfParts;
class TF_RConfig;
struct MyNewLines;
struct ProjectReportContext;

// The first time a report runs on a screen smaller than 1024 x 768 the
// window is sized to it and centred.
void FitReportWindowOnce(TFR_ListOfParts& window);

// The context of a project report on `window` with the program's connections,
// options and open project and `config`'s choices; the window's label and
// progress bar show the progress.
ProjectReportContext ProgramReportContext(TFR_ListOfParts& window, TF_RConfig& config);

// Lays out the chosen sections of the merged, sorted material list `list` on
// `window` (a report the caller has started and finishes). The first time a
// report runs on a screen smaller than 1024 x 768 the window is sized to it
// and centred. `config`'s FirstSection is cleared once a section has begun.
void BuildReports(TFR_ListOfParts& window, TF_RConfig& config, const MyNewLines& list);

}  // namespace kesto
