/*
 * Sets up the shared catalog row import for the Profiles table, listed by profile number alone.
 */
#include "exchange/ImportProfiles.h"

namespace kesto {

TF_ImportProfiles* F_ImportProfiles = nullptr;

TF_ImportProfiles::TF_ImportProfiles(QWidget* parent)
    : CatalogRowImport(parent, QStringLiteral("F_ImportProfiles"), QStringLiteral("Import Profiles"), QStringLiteral("Profiles"), {QStringLiteral("Profile nr")}) {}

}  // namespace kesto
