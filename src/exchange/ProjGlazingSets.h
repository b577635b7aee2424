#pragma once
// "Project-Glazing sets": the Proj_GlazingSets list of a project (see ProjectCatalogList).

#include <cstdint>

#include "exchange/ProjectCatalogList.h"

namespace kesto {

class TF_ProjGlazingSets : public ProjectCatalogList {
    Q_OBJECT
public:
    explicit TF_ProjGlazingSets(QWidget* parent = nullptr);
};

extern TF_ProjGlazingSets* F_ProjGlazingSets;

// Shows the list of project `pgNr` (created on first use).
TF_ProjGlazingSets* ShowProjGlazingSets(int32_t pgNr);

}  // namespace kesto
