#pragma once
// "Project-Series Sets": the Proj_SeriesSets list of a project (see ProjectCatalogList).

#include <cstdint>

#include "exchange/ProjectCatalogList.h"

namespace kesto {

class TF_ProjSeriesSets : public ProjectCatalogList {
    Q_OBJECT
public:
    explicit TF_ProjSeriesSets(QWidget* parent = nullptr);
};

extern TF_ProjSeriesSets* F_ProjSeriesSets;

// Shows the list of project `pgNr` (created on first use).
TF_ProjSeriesSets* ShowProjSeriesSets(int32_t pgNr);

}  // namespace kesto
