#pragma once
// "Import Items": the items of an exchange file, into the catalog (see CatalogRowImport).

#include "exchange/CatalogRowImport.h"

namespace kesto {

class TF_ImportItems : public CatalogRowImport {
    Q_OBJECT
public:
    explicit TF_ImportItems(QWidget* parent = nullptr);
};

extern TF_ImportItems* F_ImportItems;

}  // namespace kesto
