/*
 * Stacks a framed rectangle over a text label and shows both at once, so filling the rectangle
 * hides the text and leaving it unfilled uncovers it. Show turns a swatch kind into a call of
 * Paint, or leaves the last state standing when the kind is neither Colour nor None.
 */
#include "catalog/pickers/ColourSwatch.h"

#include <QFrame>
#include <QLabel>
#include <QStackedLayout>

#include "platform/widgets/Named.h"

namespace kesto {

TColourSwatch::TColourSwatch(QWidget* parent, QSize size) : QWidget(parent) {
    auto* stack = new QStackedLayout(this);
    stack->setStackingMode(QStackedLayout::StackAll);
    Label5 = Named<QLabel>(this, "Label5", QStringLiteral("No Color Available"));
    Label5->setAlignment(Qt::AlignCenter);
    Label5->setWordWrap(true);
    Shape1 = Named<QFrame>(this, "Shape1");
    Shape1->setFrameShape(QFrame::Box);
    stack->addWidget(Label5);
    stack->addWidget(Shape1);
    stack->setCurrentWidget(Shape1);  // the swatch on top of the text
    setFixedSize(size);
}

void TColourSwatch::Paint(bool painted, const QColor& c) {
    painted_ = painted;
    colour_ = painted ? c : QColor();
    QPalette p = Shape1->palette();
    p.setColor(QPalette::Window, painted ? c : QColor(Qt::transparent));
    Shape1->setPalette(p);
    // The palette colour alone draws nothing: a child widget fills its background only with this
    // flag on.
    Shape1->setAutoFillBackground(painted);
    Shape1->update();
}

void TColourSwatch::Show(const Swatch& s) {
    if (s.kind == Swatch::Kind::Colour)
        Paint(true, s.colour);
    else if (s.kind == Swatch::Kind::None)
        Paint(false);
}

}  // namespace kesto
