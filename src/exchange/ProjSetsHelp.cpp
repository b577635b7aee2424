/*
 * Sets up the shared catalog list window for Proj_SetsHelp, with PickSetHelp behind Add; the base
 * class tests for this table name when it decides whether Ctrl+Del deletes a row.
 */
#include "exchange/ProjSetsHelp.h"

#include "app/widgets/FormRegistry.h"
#include "exchange/pickers/SelSetHelp.h"

namespace kesto {

TF_ProjSetsHelp* F_ProjSetsHelp = nullptr;

TF_ProjSetsHelp::TF_ProjSetsHelp(QWidget* parent)
    : ProjectCatalogList(parent, QStringLiteral("F_ProjSetsHelp"), QStringLiteral("Project-Sets Help"), QStringLiteral("Proj_SetsHelp"),
                         QStringLiteral("code"), PickSetHelp) {}

TF_ProjSetsHelp* ShowProjSetsHelp(int32_t pgNr) {
    TF_ProjSetsHelp* form = EnsureForm(F_ProjSetsHelp);
    form->ShowForProject(pgNr);
    return form;
}

}  // namespace kesto
