/*
 * Holds one unowned pointer to the main window's link and forwards calls through it, dropping them
 * while it is null; MainLink can itself return null.
 */
#include "app/widgets/MainWindowLink.h"

namespace kesto {

namespace {
MainWindowLink* g_link = nullptr;
}  // namespace

MainWindowLink* MainLink() { return g_link; }
void SetMainLink(MainWindowLink* link) { g_link = link; }

void SetMainCommandEnabled(const QString& name, bool enabled) {
    if (g_link) g_link->SetCommandEnabled(name, enabled);
}

void ShowMainProjectCaption() {
    if (g_link) g_link->ShowProjectCaption();
}

void ShowMainNoProject() {
    if (g_link) g_link->ShowNoProject();
}

}  // namespace kesto
