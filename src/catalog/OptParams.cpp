/*
 * Builds the form over the sets of optimising parameters on top of the shared catalogue editor.
 * The constructor adds the boxes, finishes the form and then attaches the checks to its record
 * editor and data set; copying a set goes through the same record editor.
 */
#include "catalog/OptParams.h"

#include "catalog/engine/SeriesColourCompanySetups.h"
#include "catalog/engine/TableDataset.h"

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
    // What is left of a bar is a length: none, or 0 up to the longest bar.
    Data().SetValueRule(QStringLiteral("MinRest"), [](const QVariant& v) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        return v.isNull() || (ok && d >= 0 && d <= kMaxOptBarLength);
    });
    // Takes the same two limits as the rule above; change them together.
    Data().SetTakesText(QStringLiteral("MinRest"), NumberFromToText(0, kMaxOptBarLength));
}

void TF_OptParams::CopyRecord() {
    CopyAsNewAtEnd(Editor());
    RefreshFields();
}

}  // namespace kesto
