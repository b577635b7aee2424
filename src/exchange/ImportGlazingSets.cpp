/*
 * Sets up the shared catalog row import for the GEAM table, whose rows are listed by three
 * columns.
 */
#include "exchange/ImportGlazingSets.h"

namespace kesto {

TF_ImportGlazingSets* F_ImportGlazingSets = nullptr;

TF_ImportGlazingSets::TF_ImportGlazingSets(QWidget* parent)
    : CatalogRowImport(parent, QStringLiteral("F_ImportGlazingSets"), QStringLiteral("Import Glazing Sets"), QStringLiteral("GEAM"), {QStringLiteral("Series"), QStringLiteral("Glass"), QStringLiteral("Glazing bead")}) {}

}  // namespace kesto
