#include "catalog/Culori.h"

#include <QFrame>
#include <QLabel>
#include <QStackedLayout>

#include "catalog/engine/ColourChoice.h"
#include "catalog/engine/SeriesColourCompanySetups.h"

namespace kesto {

TF_Culori* F_Culori = nullptr;

TF_Culori::TF_Culori(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_Culori"), QStringLiteral("Culori"), ColoursEditorSetup(),
                       AdminMode::None) {
    AddField("DBEdit1", QStringLiteral("cod_culoare"), QStringLiteral("Color code"));
    AddField("DBEdit3", QStringLiteral("cod_pret"), QStringLiteral("Price code"));
    QLineEdit* description = AddField("DBEdit2", QStringLiteral("Descriere"), QStringLiteral("Description"));
    QLineEdit* rgb = AddField("DBEdit4", QStringLiteral("rgb"), QStringLiteral("rgb"));
    rgb->hide();
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("Label4"))) l->hide();

    // The swatch lies over the text "No Color Available"; a swatch that
    // paints nothing lets the text show.
    auto* holder = new QWidget(this);
    auto* stack = new QStackedLayout(holder);
    stack->setStackingMode(QStackedLayout::StackAll);
    Shape1 = new QFrame(holder);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setFrameShape(QFrame::Box);
    Shape1->setAutoFillBackground(true);
    Label5 = new QLabel(QStringLiteral("No Color Available"), holder);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setAlignment(Qt::AlignCenter);
    stack->addWidget(Label5);
    stack->addWidget(Shape1);
    stack->setCurrentWidget(Shape1);  // the swatch on top of the text
    holder->setFixedSize(120, 60);
    auto* note = new QLabel(QStringLiteral("Culoarea afisata pote fi diferita de cea reala !!!"), this);
    note->setObjectName(QStringLiteral("Label6"));
    note->setStyleSheet(QStringLiteral("color: red"));
    BottomRow()->addWidget(holder);
    BottomRow()->addWidget(note);

    // The description box changes whenever another record is shown.
    connect(description, &QLineEdit::textChanged, this, &TF_Culori::DescriptionChanged);
    connect(rgb, &QLineEdit::textChanged, this, &TF_Culori::DescriptionChanged);

    SButton->setObjectName(QStringLiteral("Button1"));
    ExitButton->hide();  // closed by the window's close box
    FinishForm(QStringLiteral("cod_culoare"), QStringLiteral("Color"));
}

void TF_Culori::PaintSwatch(bool painted, const QColor& c) {
    painted_ = painted;
    colour_ = c;
    QPalette p = Shape1->palette();
    p.setColor(QPalette::Window, painted ? c : QColor(Qt::transparent));
    Shape1->setPalette(p);
    Shape1->setAutoFillBackground(painted);
    Shape1->update();
}

void TF_Culori::FormShown() {
    // White until a record with a colour of its own is shown.
    PaintSwatch(true, Qt::white);
    DescriptionChanged();
}

void TF_Culori::DescriptionChanged() {
    const Swatch s = SwatchFromRgbText(EditFor(QStringLiteral("rgb"))->text());
    if (s.kind == Swatch::Kind::Colour)
        PaintSwatch(true, s.colour);
    else if (s.kind == Swatch::Kind::None)
        PaintSwatch(false, QColor());
}

void TF_Culori::AfterButton(Button b, bool done) {
    if (b == Button::Insert && done) EditFor(QStringLiteral("cod_culoare"))->setFocus();
}

void TF_Culori::SearchChanged(const QString& text) {
    Editor().Search(QStringLiteral("cod_culoare"), text, true);
}

}  // namespace kesto
