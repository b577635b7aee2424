#pragma once
// The demo report on the report window, from the main window's File menu,
// until the report contents replace it.

namespace kesto {

// The positions of the open project (the demo project when none is open) and
// the catalog, laid out on FR_ListOfParts.
void ShowDemoReport();

}  // namespace kesto
