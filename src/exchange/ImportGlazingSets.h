#pragma once
// "Import Glazing Sets": the glazing sets of an exchange file, into the catalog (see CatalogRowImport); a glazing set is known by its series, glass and glazing bead.

#include "exchange/CatalogRowImport.h"

namespace kesto {

class TF_ImportGlazingSets : public CatalogRowImport {
    Q_OBJECT
public:
    explicit TF_ImportGlazingSets(QWidget* parent = nullptr);
};

extern TF_ImportGlazingSets* F_ImportGlazingSets;

}  // namespace kesto
