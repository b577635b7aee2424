/*
 * Sets up the item group editor entirely in its constructor, which adds the boxes and headings,
 * finishes the form and then attaches two handlers to its record editor. Everything else comes
 * from the shared catalog editor and the setup handed to it.
 */
#include "catalog/ItemGroups.h"

#include "catalog/engine/EditorSetups.h"

namespace kesto {

TF_ItemGroups* F_ItemGroups = nullptr;

TF_ItemGroups::TF_ItemGroups(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_ItemGroups"), QStringLiteral("Item-Groups"), ItemGroupsEditorSetup(),
                       AdminMode::Standard) {
    AddField("DBEdit1", QStringLiteral("GroupNr"), QStringLiteral("No"));
    AddField("DBEdit2", QStringLiteral("DesigScreen"), QStringLiteral("Designation screen"));
    AddField("DBEdit3", QStringLiteral("DesigListing"), QStringLiteral("Designation listing"));
    AddField("DBEdit4", QStringLiteral("MatType"), QStringLiteral("Type of material"));
    // Spells out the codes for the MatType box above; a glass group, for example, is entered as 4.
    AddHeading("Label12", QStringLiteral("(1=profiles 2=accessories 3=sheet metal 4=glass )"));
    AddHeading("Label13", QStringLiteral("Sortcode"));
    AddField("DBEdit5", QStringLiteral("SortCalc"), QStringLiteral("Calculation"));
    AddField("DBEdit6", QStringLiteral("SortLOP"), QStringLiteral("List of parts"));
    AddField("DBEdit7", QStringLiteral("SortOpt"), QStringLiteral("Optimising"));
    AddField("DBEdit8", QStringLiteral("SortLMat"), QStringLiteral("List of material"));
    AddField("DBEdit9", QStringLiteral("CutOff"), QStringLiteral("Cut-off (Y/N)"));
    AddField("DBEdit10", QStringLiteral("PosListing"), QStringLiteral("Pos.Listing(P/)"));
    AddField("DBEdit11", QStringLiteral("UnitOpt"), QStringLiteral("Optimization unit"));
    ExitButton->setText(QStringLiteral("Close"));
    FinishForm(QStringLiteral("GroupNr"));
    // Both calls work on this form's own record editor, so they need the base class to be
    // constructed first.
    AttachItemGroupMessages(Editor());
    AttachItemGroupValuesCheck(Editor());
}

}  // namespace kesto
