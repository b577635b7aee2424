#pragma once
// "Project-Sets Help": the Proj_SetsHelp list of a project (see ProjectCatalogList).

#include <cstdint>

#include "exchange/ProjectCatalogList.h"

namespace kesto {

class TF_ProjSetsHelp : public ProjectCatalogList {
    Q_OBJECT
public:
    explicit TF_ProjSetsHelp(QWidget* parent = nullptr);
};

extern TF_ProjSetsHelp* F_ProjSetsHelp;

// Shows the list of project `pgNr` (created on first use).
TF_ProjSetsHelp* ShowProjSetsHelp(int32_t pgNr);

}  // namespace kesto
