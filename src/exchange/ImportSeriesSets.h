#pragma once
// "Import SeriesSets": the sets of whole series of an exchange file (see CatalogGroupImport).

#include "exchange/CatalogGroupImport.h"

namespace kesto {

class TF_ImportSeriesSets : public CatalogGroupImport {
    Q_OBJECT
public:
    explicit TF_ImportSeriesSets(QWidget* parent = nullptr);
};

extern TF_ImportSeriesSets* F_ImportSeriesSets;

}  // namespace kesto
