#pragma once
// What the two editors of a series' rows (its profiles, its sets) share: two
// search boxes that filter together (series, and profile or set number), the
// "S" copy to the end of the table, and the information button that shows the
// current row's profile or set in the item information window.

#include "catalog/CatalogEditor.h"

namespace kesto {

class TF_SeriesRowsEditor : public TF_CatalogEditor {
    Q_OBJECT
public:
    QLineEdit* Edit2 = nullptr;  // second search box
    QToolButton* SpeedButton1 = nullptr;

protected:
    // `numberColumn` is Prof_Nr or Sets_Nr; `showSet` shows a set's picture in
    // place of an item.
    TF_SeriesRowsEditor(QWidget* parent, const QString& formName, const QString& caption, EditorSetup setup,
                        QString numberColumn, const QString& numberSearchLabel, bool showSet);

    void SearchChanged(const QString& text) override;
    void CopyRecord() override;
    void FormShown() override;
    void AfterButton(Button b, bool done) override;

    // Shows the current row in the information window (only when it is
    // visible, for `onlyWhenVisible`).
    void ShowInfo(bool onlyWhenVisible);

private:
    QString numberColumn_;
    bool showSet_;
};

}  // namespace kesto
