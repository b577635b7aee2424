/*
 * Sets up the shared catalog row import for the Items table, with four columns from number to
 * price.
 */
#include "exchange/ImportItems.h"

namespace kesto {

TF_ImportItems* F_ImportItems = nullptr;

TF_ImportItems::TF_ImportItems(QWidget* parent)
    : CatalogRowImport(parent, QStringLiteral("F_ImportItems"), QStringLiteral("Import Items"), QStringLiteral("Items"), {QStringLiteral("Item no"), QStringLiteral("Designation"), QStringLiteral("Group"), QStringLiteral("Price")}) {}

}  // namespace kesto
