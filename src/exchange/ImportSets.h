#pragma once
// "Import Sets": the accessory sets of an exchange file, into the catalog (see CatalogRowImport).

#include "exchange/CatalogRowImport.h"

namespace kesto {

class TF_ImportSets : public CatalogRowImport {
    Q_OBJECT
public:
    explicit TF_ImportSets(QWidget* parent = nullptr);
};

extern TF_ImportSets* F_ImportSets;

}  // namespace kesto
