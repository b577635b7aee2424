/*
 * Sets up the series rows form for accessory sets, leaving searching, copying and the information
 * button to the base class.
 */
#include "catalog/Series_Sets.h"

#include "catalog/engine/SeriesColourCompanySetups.h"

namespace kesto {

TF_Series_Sets* F_Series_Sets = nullptr;

// The final true sends Sets_Nr to the set display; a search then leaves the information window
// alone, and only the button and the moves fill it.
TF_Series_Sets::TF_Series_Sets(QWidget* parent)
    : TF_SeriesRowsEditor(parent, QStringLiteral("F_Series_Sets"), QStringLiteral("Series-Sets"),
                          SeriesSetsEditorSetup(), QStringLiteral("Sets_Nr"), QStringLiteral("Set nr:"), true) {
    AddField("DBEdit1", QStringLiteral("Series"), QStringLiteral("Series:"));
    AddField("DBEdit2", QStringLiteral("Coords"), QStringLiteral("Coordinates:"));
    AddField("DBEdit3", QStringLiteral("Sets_Nr"), QStringLiteral("Set number:"));
    AddField("DBEdit4", QStringLiteral("Prof_Code"), QStringLiteral("Profile code:"));
    ExitButton->setText(QStringLiteral("Iesire"));
    FinishForm(QStringLiteral("Series"), QStringLiteral("Series:"));
}

}  // namespace kesto
