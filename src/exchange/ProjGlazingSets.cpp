/*
 * Ties the shared project list window to the Proj_GlazingSets table, its "ID glass" column and the
 * glazing set picker.
 */
#include "exchange/ProjGlazingSets.h"

#include "app/widgets/FormRegistry.h"
#include "exchange/pickers/SelGlazingSet.h"

namespace kesto {

TF_ProjGlazingSets* F_ProjGlazingSets = nullptr;

TF_ProjGlazingSets::TF_ProjGlazingSets(QWidget* parent)
    : ProjectCatalogList(parent, QStringLiteral("F_ProjGlazingSets"), QStringLiteral("Project-Glazing sets"), QStringLiteral("Proj_GlazingSets"),
                         QStringLiteral("ID glass"), PickGlazingSet) {}

TF_ProjGlazingSets* ShowProjGlazingSets(int32_t pgNr) {
    // One window serves every project: a later call reuses it and switches its project.
    TF_ProjGlazingSets* form = EnsureForm(F_ProjGlazingSets);
    form->ShowForProject(pgNr);
    return form;
}

}  // namespace kesto
