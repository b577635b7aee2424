/*
 * Snapshots the running program's state into a calculation's context; later changes of the project
 * settings need a new call.
 */
#include "calc/CalcContext.h"

#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"

namespace kesto {

CalcContext ProgramCalcContext() {
    AppState& app = App();
    CalcContext c;
    // Only the pointer is kept: the connection picked here must outlive the context and its
    // copies.
    c.Settings = SettingsConnection ? SettingsConnection : &app.ADOConnection2;
    c.Projects = ProjectsConnection ? ProjectsConnection : &app.ADOConnection1;
    c.PositionFilesFolder = app.PositionFilesFolder();
    c.CornerType = app.ProjectCornerType;
    c.DetailedOpCosts = app.DetailedOpCosts;
    c.Messages = &DialogsSink();
    return c;
}

}  // namespace kesto
