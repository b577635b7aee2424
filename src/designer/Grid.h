#pragma once
// The "Draw Structure" grid editor of predefined grid structures.

#include <QDialog>

class QPushButton;

namespace kesto {

class TF_Grid : public QDialog {
    Q_OBJECT
public:
    explicit TF_Grid(QWidget* parent = nullptr);

    // The grid being edited: counts of grid lines and corners, columns and rows.
    int NrLines = 0;
    int NrCorners = 0;
    int NrCols = 0;
    int NrRows = 0;

    // "Save": hands the grid back to the designer (hidden when the editor is
    // opened on its own).
    QPushButton* Button2 = nullptr;
};

extern TF_Grid* F_Grid;

}  // namespace kesto
