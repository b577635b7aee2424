#include "catalog/ItemGroups.h"

#include "app/engine/AppState.h"
#include "catalog/engine/ItemGroupMessages.h"
#include "platform/UserDialogs.h"

namespace kesto {

TF_ItemGroups* F_ItemGroups = nullptr;

namespace {
EditorSetup ItemGroupsSetup() {
    EditorSetup s;
    s.table = QStringLiteral("Item_Groups");
    s.keyColumn = QStringLiteral("GroupNr");
    s.cache = EditorCache::ItemGroups;
    s.cacheMissingMessage = 203;
    return s;
}
}  // namespace

TF_ItemGroups::TF_ItemGroups(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_ItemGroups"), QStringLiteral("Item-Groups"), ItemGroupsSetup(),
                       AdminMode::Standard) {
    AddField("DBEdit1", QStringLiteral("GroupNr"), QStringLiteral("No"));
    AddField("DBEdit2", QStringLiteral("DesigScreen"), QStringLiteral("Designation screen"));
    AddField("DBEdit3", QStringLiteral("DesigListing"), QStringLiteral("Designation listing"));
    AddField("DBEdit4", QStringLiteral("MatType"), QStringLiteral("Type of material"));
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
    connect(&Editor(), &RecordEditor::posted, this, &TF_ItemGroups::GroupPosted);
    connect(&Editor(), &RecordEditor::deleted, this, &TF_ItemGroups::GroupDeleted);
}

void TF_ItemGroups::GroupPosted(const PostedRow& row) {
    if (!row.oldRow.isEmpty()) return;  // an existing group keeps its message
    const QString text = row.stored.value(QStringLiteral("DesigListing")).toString();
    if (text.isEmpty()) return;
    QString error;
    if (AddGroupMessage(App().ADOConnection2, text, &error) < 0)
        Dialogs().Message(error);
}

void TF_ItemGroups::GroupDeleted(const QSqlRecord& row) {
    QString error;
    DeleteGroupMessage(App().ADOConnection2, row.value(QStringLiteral("DesigListing")).toString(), &error);
    if (!error.isEmpty()) Dialogs().Message(error);
}

}  // namespace kesto
