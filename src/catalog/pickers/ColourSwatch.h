#pragma once
// The swatch of a colour: a rectangle painted in the colour's screen colour,
// lying over the text "No Color Available", which shows through when the
// colour has none. Used by the colours editor and the colour picker.

#include <QColor>
#include <QWidget>

#include "catalog/engine/ColourChoice.h"

class QFrame;
class QLabel;

namespace kesto {

class TColourSwatch : public QWidget {
    Q_OBJECT
public:
    explicit TColourSwatch(QWidget* parent, QSize size);

    QFrame* Shape1 = nullptr;
    QLabel* Label5 = nullptr;  // "No Color Available"

    // Paints `c`, or nothing (the text shows).
    void Paint(bool painted, const QColor& c = QColor());
    // Follows the rule for a colour's rgb text (an empty one keeps the swatch).
    void Show(const Swatch& s);
    bool Painted() const { return painted_; }
    QColor Colour() const { return colour_; }

private:
    bool painted_ = false;
    QColor colour_;
};

}  // namespace kesto
