/*
 * Sets up the shared catalog list window for Proj_Sets, with PickSet behind Add; the single
 * instance is reused, so showing another project replaces the one listed.
 */
#include "exchange/ProjSets.h"

#include "app/widgets/FormRegistry.h"
#include "exchange/pickers/SelSet.h"

namespace kesto {

TF_ProjSets* F_ProjSets = nullptr;

TF_ProjSets::TF_ProjSets(QWidget* parent)
    : ProjectCatalogList(parent, QStringLiteral("F_ProjSets"), QStringLiteral("Project-Sets"), QStringLiteral("Proj_Sets"),
                         QStringLiteral("Set nr"), PickSet) {}

TF_ProjSets* ShowProjSets(int32_t pgNr) {
    TF_ProjSets* form = EnsureForm(F_ProjSets);
    form->ShowForProject(pgNr);
    return form;
}

}  // namespace kesto
