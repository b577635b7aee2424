/*
 * Keeps the installed printer in one file-level slot that the accessors go through, while a PDF
 * print gets a temporary printer of its own.
 */
#include "app/widgets/SharedPrinter.h"

#include <QPrinter>

#include "app/engine/Messages.h"
#include "platform/Installed.h"
#include "platform/UserDialogs.h"

namespace kesto {

namespace {
Installed<QPrinter> g_printer{"shared printer"};
// The file type of the save dialog.
constexpr int kMsgPdfFiles = 5469;
}  // namespace

QPrinter& SharedPrinter() { return g_printer.Get(); }
bool HasSharedPrinter() { return g_printer.Has(); }
QPrinter* SetSharedPrinter(QPrinter* p) { return g_printer.Set(p); }

QPrinter* UsableSharedPrinter() {
    if (!HasSharedPrinter()) return nullptr;
    QPrinter& shared = SharedPrinter();
    if (shared.outputFormat() == QPrinter::PdfFormat && shared.outputFileName().isEmpty()) return nullptr;
    return &shared;
}

bool PrintToPdfFile(const QString& title, const std::function<void(QPrinter&)>& print) {
    const std::optional<QString> file =
        Dialogs().ChooseSaveFile(title, GetMessage(kMsgPdfFiles) + QStringLiteral(" (*.pdf)|*.pdf"), QString(),
                                 QStringLiteral("pdf"));
    // A cancelled dialog and an empty name end alike, before `print` runs.
    if (!file || file->isEmpty()) return false;
    QPrinter pdf(QPrinter::HighResolution);
    pdf.setOutputFormat(QPrinter::PdfFormat);
    // Only the page layout is copied, so the shared printer's own output settings stay untouched.
    if (HasSharedPrinter()) pdf.setPageLayout(SharedPrinter().pageLayout());
    pdf.setOutputFileName(*file);
    // `pdf` dies on return, so `print` must finish painting and keep no reference to it.
    print(pdf);
    return true;
}

}  // namespace kesto
