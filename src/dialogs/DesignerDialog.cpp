/*
 * Runs a dialog modally, then calls `finish`; AfterDialog is called whatever the outcome, and an
 * empty `finish` counts as no change.
 */
#include "dialogs/DesignerDialog.h"

#include <QDialog>

#include "designer/engine/DesignerSession.h"
#include "platform/widgets/WidgetDialogs.h"

namespace kesto {

bool RunDesignerDialog(DesignerSession& session, QDialog& dialog, QWidget* designer,
                       const std::function<bool()>& finish) {
    ExecModal(&dialog, designer);
    const bool changed = finish ? finish() : false;
    session.AfterDialog(changed);
    return changed;
}

}  // namespace kesto
