/*
 * Sets up the shared catalog row import for the Sets table, showing number and designation.
 */
#include "exchange/ImportSets.h"

namespace kesto {

TF_ImportSets* F_ImportSets = nullptr;

TF_ImportSets::TF_ImportSets(QWidget* parent)
    : CatalogRowImport(parent, QStringLiteral("F_ImportSets"), QStringLiteral("Import Sets"), QStringLiteral("Sets"), {QStringLiteral("Set nr"), QStringLiteral("Designation")}) {}

}  // namespace kesto
