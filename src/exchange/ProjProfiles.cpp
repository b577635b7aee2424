/*
 * Sets up the shared catalog list window for the Proj_Profiles table, with PickProfile behind its
 * Add button, and keeps one instance of it that ShowProjProfiles points at whichever project it is
 * given.
 */
#include "exchange/ProjProfiles.h"

#include "app/widgets/FormRegistry.h"
#include "exchange/pickers/SelProfile.h"

namespace kesto {

TF_ProjProfiles* F_ProjProfiles = nullptr;

TF_ProjProfiles::TF_ProjProfiles(QWidget* parent)
    : ProjectCatalogList(parent, QStringLiteral("F_ProjProfiles"), QStringLiteral("Project-Profiles"), QStringLiteral("Proj_Profiles"),
                         QStringLiteral("Prof_nr"), PickProfile) {}

TF_ProjProfiles* ShowProjProfiles(int32_t pgNr) {
    TF_ProjProfiles* form = EnsureForm(F_ProjProfiles);
    form->ShowForProject(pgNr);
    return form;
}

}  // namespace kesto
