#pragma once
// "Project-Opt param": the Proj_OptParam list of a project (see ProjectCatalogList).

#include <cstdint>

#include "exchange/ProjectCatalogList.h"

namespace kesto {

class TF_ProjOptParam : public ProjectCatalogList {
    Q_OBJECT
public:
    explicit TF_ProjOptParam(QWidget* parent = nullptr);
};

extern TF_ProjOptParam* F_ProjOptParam;

// Shows the list of project `pgNr` (created on first use).
TF_ProjOptParam* ShowProjOptParam(int32_t pgNr);

}  // namespace kesto
