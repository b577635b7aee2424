#pragma once
// "Project-Sets": the Proj_Sets list of a project (see ProjectCatalogList).

#include <cstdint>

#include "exchange/ProjectCatalogList.h"

namespace kesto {

class TF_ProjSets : public ProjectCatalogList {
    Q_OBJECT
public:
    explicit TF_ProjSets(QWidget* parent = nullptr);
};

extern TF_ProjSets* F_ProjSets;

// Shows the list of project `pgNr` (created on first use).
TF_ProjSets* ShowProjSets(int32_t pgNr);

}  // namespace kesto
