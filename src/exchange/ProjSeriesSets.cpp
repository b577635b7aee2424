/*
 * Sets up the shared catalog list window for Proj_SeriesSets, with PickSeriesSets behind Add; this
 * table is one of those in which the base class lets Ctrl+Del delete the current row after a
 * question.
 */
#include "exchange/ProjSeriesSets.h"

#include "app/widgets/FormRegistry.h"
#include "exchange/pickers/SelSeriesSets.h"

namespace kesto {

TF_ProjSeriesSets* F_ProjSeriesSets = nullptr;

TF_ProjSeriesSets::TF_ProjSeriesSets(QWidget* parent)
    : ProjectCatalogList(parent, QStringLiteral("F_ProjSeriesSets"), QStringLiteral("Project-Series Sets"), QStringLiteral("Proj_SeriesSets"),
                         QStringLiteral("Series"), PickSeriesSets) {}

TF_ProjSeriesSets* ShowProjSeriesSets(int32_t pgNr) {
    TF_ProjSeriesSets* form = EnsureForm(F_ProjSeriesSets);
    form->ShowForProject(pgNr);
    return form;
}

}  // namespace kesto
