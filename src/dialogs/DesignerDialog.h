#pragma once
// How a dialog of the designer runs. Each is given the designer's session
// (never the bare position), shows modal over the designer, and ends here:
// `finish`, called once the dialog has closed, takes over what the dialog did
// and says whether the position changed; a changed position is then brought
// up to date by the session (spans, surfaces, material list) and redrawn
// (DesignerSession::AfterDialog). A new designer dialog gets a
// Show...(DesignerSession&, QWidget* designer) function that calls this.

#include <functional>

class QDialog;
class QWidget;

namespace kesto {

class DesignerSession;

// True when `finish` said the position changed.
bool RunDesignerDialog(DesignerSession& session, QDialog& dialog, QWidget* designer,
                       const std::function<bool()>& finish);

}  // namespace kesto
