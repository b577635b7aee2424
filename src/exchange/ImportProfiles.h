#pragma once
// "Import Profiles": the profiles of an exchange file, into the catalog (see CatalogRowImport).

#include "exchange/CatalogRowImport.h"

namespace kesto {

class TF_ImportProfiles : public CatalogRowImport {
    Q_OBJECT
public:
    explicit TF_ImportProfiles(QWidget* parent = nullptr);
};

extern TF_ImportProfiles* F_ImportProfiles;

}  // namespace kesto
