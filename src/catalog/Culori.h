#pragma once
// "Culori": the editor of the colours (table culori) with the price code
// that selects an item's surface price and a swatch of the screen colour.
// Every user may add, change and delete colours; an ordinary user's changes
// go to the change log, and the colour cache follows every post and delete.

#include "catalog/CatalogEditor.h"

class QLabel;
class QFrame;

namespace kesto {

class TF_Culori : public TF_CatalogEditor {
    Q_OBJECT
public:
    explicit TF_Culori(QWidget* parent = nullptr);

    QFrame* Shape1 = nullptr;   // the swatch
    QLabel* Label5 = nullptr;   // "No Color Available", behind the swatch
    // Whether the swatch paints a colour now (else the text shows through).
    bool SwatchPainted() const { return painted_; }
    QColor SwatchColour() const { return colour_; }

protected:
    void SearchChanged(const QString& text) override;
    void FormShown() override;
    void AfterButton(Button b, bool done) override;

private:
    void PaintSwatch(bool painted, const QColor& c);
    void DescriptionChanged();

    bool painted_ = false;
    QColor colour_;
};

extern TF_Culori* F_Culori;

}  // namespace kesto
