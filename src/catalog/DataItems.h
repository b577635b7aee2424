#pragma once
// "Items": the editor of table ITEMS. An administrator changes everything; an
// ordinary user changes the prices, the operation times and the optimisation
// parameters of an item, and each such post goes to the change log.

#include "catalog/CatalogEditor.h"

namespace kesto {

class TF_DataItems : public TF_CatalogEditor {
    Q_OBJECT
public:
    explicit TF_DataItems(QWidget* parent = nullptr);

    QLineEdit* Edit2 = nullptr;  // search by the new item number
    QToolButton* SpeedButton1 = nullptr;  // item information

    void ApplyAdminMode() override;

protected:
    void SearchChanged(const QString& text) override;
    void AfterButton(Button b, bool done) override;

private:
    void ShowInfo(bool onlyWhenVisible);
};

extern TF_DataItems* F_DataItems;

}  // namespace kesto
