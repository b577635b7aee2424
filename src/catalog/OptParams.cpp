#include "catalog/OptParams.h"

#include "catalog/engine/SeriesColourCompanySetups.h"

namespace kesto {

TF_OptParams* F_OptParams = nullptr;

TF_OptParams::TF_OptParams(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_OptParams"), QStringLiteral("Optimising parameters"),
                       OptParamsEditorSetup(), AdminMode::None) {
    AddField("DBEdit1", QStringLiteral("OptNr"), QStringLiteral("Number"));
    AddField("DBEdit2", QStringLiteral("Description"), QStringLiteral("Description :"));
    AddHeading("Label7", QStringLiteral("Dimensions (mm)"));
    AddField("DBEdit3", QStringLiteral("Min"), QStringLiteral("Minimum"));
    AddField("DBEdit4", QStringLiteral("Max"), QStringLiteral("Maximum"));
    AddField("DBEdit5", QStringLiteral("Step"), QStringLiteral("Step"));
    AddField("DBEdit6", QStringLiteral("MinRest"), QStringLiteral("Minimum rest (mm)"));
    ExitButton->setObjectName(QStringLiteral("MyButton1"));
    ExitButton->setText(QStringLiteral("Exit"));
    SButton->setObjectName(QStringLiteral("Button1"));
    FinishForm(QStringLiteral("OptNr"));
    AttachOptParamsCheck(Editor());
}

void TF_OptParams::CopyRecord() {
    CopyAsNewAtEnd(Editor());
    RefreshFields();
}

}  // namespace kesto
