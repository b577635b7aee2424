/*
 * Hands out the services the forms call: the installed object, or a default that does nothing and
 * whose queries answer false or null.
 */
#include "app/widgets/MainServices.h"

#include "platform/Installed.h"

namespace kesto {

void MainServices::SetCommandEnabled(const QString&, bool) {}
void MainServices::ShowProjectCaption() {}
void MainServices::ShowNoProject() {}
void MainServices::ShowItemInfo(const QString&) {}
void MainServices::ShowSetInfo(const QString&) {}
bool MainServices::ItemInfoVisible() { return false; }
void MainServices::CloseItemInfo() {}
void MainServices::ShowHelpText(const QString&, QWidget*) {}
void MainServices::ShowPositionsList() {}
void MainServices::OpenDesigner(int32_t, const QString&) {}
WDPosition* MainServices::DesignerPosition() { return nullptr; }

namespace {
Installed<MainServices> g_services{"main window services"};
}  // namespace

MainServices& Main() {
    // Made on first use and kept for the run, so there is something to return when nothing is
    // installed and callers need no null check.
    static MainServices quiet;
    return g_services.Has() ? g_services.Get() : quiet;
}

MainServices* InstallMainServices(MainServices* services) { return g_services.Set(services); }

}  // namespace kesto
