#pragma once
// "Import OptParam": the optimisation parameters of an exchange file, into the catalog (see CatalogRowImport); the values
// can be changed in the grid before they are imported.

#include "exchange/CatalogRowImport.h"

namespace kesto {

class TF_ImportOptParam : public CatalogRowImport {
    Q_OBJECT
public:
    explicit TF_ImportOptParam(QWidget* parent = nullptr);
};

extern TF_ImportOptParam* F_ImportOptParam;

}  // namespace kesto
