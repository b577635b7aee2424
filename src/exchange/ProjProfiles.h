#pragma once
// "Project-Profiles": the Proj_Profiles list of a project (see ProjectCatalogList).

#include <cstdint>

#include "exchange/ProjectCatalogList.h"

namespace kesto {

class TF_ProjProfiles : public ProjectCatalogList {
    Q_OBJECT
public:
    explicit TF_ProjProfiles(QWidget* parent = nullptr);
};

extern TF_ProjProfiles* F_ProjProfiles;

// Shows the list of project `pgNr` (created on first use).
TF_ProjProfiles* ShowProjProfiles(int32_t pgNr);

}  // namespace kesto
