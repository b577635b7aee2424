#pragma once
// "Sets": the set picker of an opening type. The designer sets the button's
// Tag, the series, the field level and the surface's present set, runs it
// modally and reads Result: the set chosen last (the list opens on the present
// set, else on the first), empty for none (Cancel, Escape and the close box
// all give none).

#include <QDialog>
#include <QString>
#include <vector>

#include "catalog/engine/SetChooser.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace kesto {

class TF_Setare : public QDialog {
    Q_OBJECT
public:
    explicit TF_Setare(QWidget* parent = nullptr);

    QTableWidget* DBGrid1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;  // "NO PICTURE"
    QLabel* Label2 = nullptr;  // "FOR THIS SET"
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // Cancel

    int32_t ButtonTag = 0;
    QString Series;
    int32_t Layer = 0;
    // The set the surface has now on that layer (empty for none): the list
    // opens on it.
    QString Current;
    QString Result;

    // Lists the sets for ButtonTag, Series and Layer and chooses the row of
    // Current, else the first row (Result is that row's set; empty when the
    // list is empty).
    void FormShow();
    // The sets the picker lists for ButtonTag, Series and Layer, each once.
    std::vector<SetChoice> OfferedSets() const;
    // A click on row `row`: Result and the set's picture.
    void DBGrid1CellClick(int row);
    const std::vector<SetChoice>& Rows() const { return rows_; }
    // Where a picture of w x h goes: fitted into the 177 x 177 box at 312, 8
    // keeping its proportions, centred.
    static QRect PicturePlacement(int w, int h);

protected:
    void showEvent(QShowEvent* e) override;
    void reject() override;

private:
    std::vector<SetChoice> rows_;
};

extern TF_Setare* F_Setare;

// The picker, made (and translated) on first use.
TF_Setare& SetPicker();

}  // namespace kesto
