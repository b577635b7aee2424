#pragma once
// "Items - Glass": the editor of the glass panes, the ITEMS rows of item group
// 29. A new pane's number is made of a name and a dimension; every user may
// add, change and delete panes, and an ordinary user's changes go to the
// change log.

#include "catalog/CatalogEditor.h"

class QLabel;

namespace kesto {

class TF_DataGlass : public TF_CatalogEditor {
    Q_OBJECT
public:
    explicit TF_DataGlass(QWidget* parent = nullptr);

    QLineEdit* Edit2 = nullptr;  // name of a new pane
    QLineEdit* Edit3 = nullptr;  // dimension of a new pane
    QLabel* Label_Name = nullptr;
    QLabel* Label_Dimension = nullptr;

protected:
    TableDataset::RowFilter BaseFilter() const override;
    void SearchChanged(const QString& text) override;
    void AfterButton(Button b, bool done) override;
    void CopyRecord() override;
    void FormShown() override;
    // Closing re-reads the items look-up, so a pane deleted or renamed here is
    // no longer offered by the other forms.
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowNameBoxes(bool shown);
    void NameOrDimensionChanged();
};

extern TF_DataGlass* F_DataGlass;

}  // namespace kesto
