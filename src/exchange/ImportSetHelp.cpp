/*
 * Sets up the shared catalog group import for the Set_Help table, grouped by Code.
 */
#include "exchange/ImportSetHelp.h"

namespace kesto {

TF_ImportSetHelp* F_ImportSetHelp = nullptr;

TF_ImportSetHelp::TF_ImportSetHelp(QWidget* parent)
    : CatalogGroupImport(parent, QStringLiteral("F_ImportSetHelp"), QStringLiteral("Import SetHelp"), QStringLiteral("Set_Help"), QStringLiteral("Code")) {}

}  // namespace kesto
