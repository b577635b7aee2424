#pragma once
// "Culori": the editor of the colours (table culori) with the price code
// that selects an item's surface price and a swatch of the screen colour.
// Every user may add, change and delete colours; an ordinary user's changes
// go to the change log, and the colour cache follows every post and delete.

#include "catalog/CatalogEditor.h"

namespace kesto {

class TColourSwatch;

class TF_Culori : public TF_CatalogEditor {
    Q_OBJECT
public:
    explicit TF_Culori(QWidget* parent = nullptr);

    TColourSwatch* Swatch1 = nullptr;
    // Whether the swatch paints a colour now (else the text shows through).
    bool SwatchPainted() const;
    QColor SwatchColour() const;

protected:
    void SearchChanged(const QString& text) override;
    void FormShown() override;
    void AfterButton(Button b, bool done) override;

private:
    void DescriptionChanged();
};

extern TF_Culori* F_Culori;

}  // namespace kesto
