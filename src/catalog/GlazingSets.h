#pragma once
// "Glazing Sets": the editor of table GEAM, which glass and bead take which
// gaskets and distances in a series. An administrator edits every column;
// an ordinary user may change and post the five distances of existing rows,
// and those changes go to the change log.

#include "catalog/CatalogEditor.h"

namespace kesto {

class TF_GlazingSets : public TF_CatalogEditor {
    Q_OBJECT
public:
    explicit TF_GlazingSets(QWidget* parent = nullptr);

    void ApplyAdminMode() override;

    QLineEdit* Edit2 = nullptr;  // search by glass
    QToolButton* SpeedButton1 = nullptr;
    // Shows the item of the bead or gasket box that has the focus.
    void ShowFocusedItem();

protected:
    void SearchChanged(const QString& text) override;
    void CopyRecord() override;
    void FormShown() override;
};

extern TF_GlazingSets* F_GlazingSets;

}  // namespace kesto
