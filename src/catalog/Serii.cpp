#include "catalog/Serii.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <algorithm>

#include "catalog/engine/SeriesColourCompanySetups.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_Serii* F_Serii = nullptr;

TF_Serii::TF_Serii(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_Serii"), QStringLiteral("Series"), SeriiEditorSetup(),
                       AdminMode::Standard) {
    AddField("DBEdit1", QStringLiteral("Seria"), QStringLiteral("Series"));
    AddField("DBEdit2", QStringLiteral("Descriere"), QStringLiteral("Desigantion"));
    AddField("DBEdit3", QStringLiteral("tip"),
             QStringLiteral("Type (1-Window/Door , 2-Curtain Walls - Sky Light , 0-Others)"));

    // Each search box filters by itself alone.
    auto* label2 = Named<QLabel>(SearchBox, "Label_Search2", QStringLiteral("Designation"));
    Edit2 = Named<QLineEdit>(SearchBox, "Edit2");
    AddSearchBox(label2, Edit2);
    connect(Edit2, &QLineEdit::textEdited, this,
            [this](const QString& t) { Editor().Search(QStringLiteral("Descriere"), t); });

    SButton->setObjectName(QStringLiteral("Button1"));
    SButton->setToolTip(QString());
    ExitButton->setObjectName(QStringLiteral("BitBtn1"));
    ExitButton->setText(QStringLiteral("&Close"));
    FinishForm(QStringLiteral("Seria"), QStringLiteral("Series"));
    AttachSeriesHyphenCheck(Editor());
}

void TF_Serii::SearchChanged(const QString& text) { Editor().Search(QStringLiteral("Seria"), text); }

void TF_Serii::CopyRecord() {
    CopyAsNewAtEnd(Editor());
    RefreshFields();
}

void TF_Serii::FormShown() {
    Edit2->clear();
    // The designation box is as wide as the longest designation: the long
    // label of the type beside the boxes leaves them only their least width,
    // and a box only shown cannot be scrolled.
    QLineEdit* box = EditFor(QStringLiteral("Descriere"));
    const int field = Data().FieldIndex(QStringLiteral("Descriere"));
    if (!box || field < 0) return;
    int widest = 0;
    for (int row = 0; row < Data().RecordCount(); ++row)
        widest = std::max(widest, box->fontMetrics().horizontalAdvance(Data().RowValues(row).value(field).toString()));
    const QMargins m = box->textMargins();
    box->setMinimumWidth(std::max(box->minimumWidth(), widest + m.left() + m.right() + 12));
    // The size below is read from the layouts, which keep the sizes of before.
    for (QLayout* l : findChildren<QLayout*>()) l->invalidate();
    FitToTexts();
}

}  // namespace kesto
