#pragma once
// Where a form's window opens.

class QWidget;

namespace kesto {

// Moves `window` so that its centre is the centre of its screen's work area
// (the screen less its task bars); a window on no screen stays where it is.
void CentreOnScreen(QWidget* window);

}  // namespace kesto
