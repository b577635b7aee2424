/*
 * Ties the shared project list window to the Proj_OptParam table, its OptNr column and the
 * matching picker.
 */
#include "exchange/ProjOptParam.h"

#include "app/widgets/FormRegistry.h"
#include "exchange/pickers/SelOptParam.h"

namespace kesto {

TF_ProjOptParam* F_ProjOptParam = nullptr;

TF_ProjOptParam::TF_ProjOptParam(QWidget* parent)
    : ProjectCatalogList(parent, QStringLiteral("F_ProjOptParam"), QStringLiteral("Project-Opt param"), QStringLiteral("Proj_OptParam"),
                         QStringLiteral("OptNr"), PickOptParam) {}

TF_ProjOptParam* ShowProjOptParam(int32_t pgNr) {
    // The same window is reused for each project, so pgNr must be given on every call.
    TF_ProjOptParam* form = EnsureForm(F_ProjOptParam);
    form->ShowForProject(pgNr);
    return form;
}

}  // namespace kesto
