#pragma once
// "Project-Items": the Proj_Items list of a project (see ProjectCatalogList).

#include <cstdint>

#include "exchange/ProjectCatalogList.h"

namespace kesto {

class TF_ProjItems : public ProjectCatalogList {
    Q_OBJECT
public:
    explicit TF_ProjItems(QWidget* parent = nullptr);
};

extern TF_ProjItems* F_ProjItems;

// Shows the list of project `pgNr` (created on first use).
TF_ProjItems* ShowProjItems(int32_t pgNr);

}  // namespace kesto
