/*
 * Sets up the series rows form for profiles: the base class brings searching, copying and the
 * information button, and the constructor supplies the table setup, the number column and the
 * fields.
 */
#include "catalog/Series_Profiles.h"

#include "catalog/engine/SeriesColourCompanySetups.h"

namespace kesto {

TF_Series_Profiles* F_Series_Profiles = nullptr;

// The final false sends Prof_Nr to the item display and lets a search refresh it too.
TF_Series_Profiles::TF_Series_Profiles(QWidget* parent)
    : TF_SeriesRowsEditor(parent, QStringLiteral("F_Series_Profiles"), QStringLiteral("Series-Profiles"),
                          SeriesProfilesEditorSetup(), QStringLiteral("Prof_Nr"), QStringLiteral("Profile:"), false) {
    AddField("DBEdit1", QStringLiteral("Series"), QStringLiteral("Series:"));
    AddField("DBEdit2", QStringLiteral("Prof_Nr"), QStringLiteral("Profile number:"));
    AddField("DBEdit3", QStringLiteral("TypeCode"), QStringLiteral("Type code:"));
    ExitButton->setText(QStringLiteral("Exit"));
    FinishForm(QStringLiteral("Series"), QStringLiteral("Series:"));
}

}  // namespace kesto
