/*
 * Builds the colour editor on TF_CatalogEditor and keeps a swatch in step with the rgb text of the
 * shown record. That text lives in a hidden box. A text change there or in the description box
 * runs DescriptionChanged, which turns the rgb text into the swatch's colour, and FormShown ends
 * in the same call.
 */
#include "catalog/Culori.h"

#include <QHBoxLayout>
#include <QLabel>

#include "catalog/pickers/ColourSwatch.h"
#include "catalog/engine/ColourChoice.h"
#include "catalog/engine/SeriesColourCompanySetups.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_Culori* F_Culori = nullptr;

TF_Culori::TF_Culori(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_Culori"), QStringLiteral("Culori"), ColoursEditorSetup(),
                       AdminMode::None) {
    AddField("DBEdit1", QStringLiteral("cod_culoare"), QStringLiteral("Color code"));
    AddField("DBEdit3", QStringLiteral("cod_pret"), QStringLiteral("Price code"));
    QLineEdit* description = AddField("DBEdit2", QStringLiteral("Descriere"), QStringLiteral("Description"));
    // Hidden but needed: DescriptionChanged reads the colour text back from this box through
    // EditFor.
    QLineEdit* rgb = AddField("DBEdit4", QStringLiteral("rgb"), QStringLiteral("rgb"));
    rgb->hide();
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("Label4"))) l->hide();

    Swatch1 = new TColourSwatch(this, QSize(120, 60));
    auto* note = Named<QLabel>(this, "Label6", QStringLiteral("Culoarea afisata pote fi diferita de cea reala !!!"));
    note->setStyleSheet(QStringLiteral("color: red"));
    BottomRow()->addWidget(Swatch1);
    BottomRow()->addWidget(note);

    // The description box changes whenever another record is shown.
    connect(description, &QLineEdit::textChanged, this, &TF_Culori::DescriptionChanged);
    // Two records may share a description and differ in rgb; textChanged stays silent when a text
    // is unchanged, so the description alone would miss that.
    connect(rgb, &QLineEdit::textChanged, this, &TF_Culori::DescriptionChanged);

    SButton->setObjectName(QStringLiteral("Button1"));
    ExitButton->hide();  // closed by the window's close box
    FinishForm(QStringLiteral("cod_culoare"), QStringLiteral("Color"));
}

bool TF_Culori::SwatchPainted() const { return Swatch1->Painted(); }

QColor TF_Culori::SwatchColour() const { return Swatch1->Colour(); }

void TF_Culori::FormShown() {
    // White until a record with a colour of its own is shown.
    Swatch1->Paint(true, Qt::white);
    // Called directly because showing the form on the same record again need not change either
    // text.
    DescriptionChanged();
}

void TF_Culori::DescriptionChanged() {
    Swatch1->Show(SwatchFromRgbText(EditFor(QStringLiteral("rgb"))->text()));
}

void TF_Culori::AfterButton(Button b, bool done) {
    if (b == Button::Insert && done) EditFor(QStringLiteral("cod_culoare"))->setFocus();
}

void TF_Culori::SearchChanged(const QString& text) {
    Editor().Search(QStringLiteral("cod_culoare"), text, true);
}

}  // namespace kesto
