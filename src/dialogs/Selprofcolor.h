#pragma once
// "Select Profiles Color": every profile of the position open in the designer
// with its colour, one row per distinct pair. A double click on a row asks the
// colour picker for a new colour (an "interior#exterior" choice is reduced by
// the profile's role code); OK writes the new colours into every place the
// changed rows stand for. The designer opens it with ShowSelProfColor.

#include <QDialog>
#include <vector>

#include "dialogs/engine/ProfileColours.h"

class QPushButton;
class QTableWidget;
class QToolButton;

namespace kesto {

class DesignerSession;

class TF_SelProfColor : public QDialog {
    Q_OBJECT
public:
    explicit TF_SelProfColor(QWidget* parent = nullptr);

    // Set by the designer before every showing.
    DesignerSession* Session = nullptr;
    // The rows; table row r shows Rows[r].
    std::vector<ProfColors> Rows;
    // For each colour chosen, in order: the index into Rows and the table row.
    std::vector<int32_t> ChangedRows, ChangedGridRows;
    // A colour was chosen since the dialog was shown.
    uint8_t ColoursChanged = 0;
    // 1 after OK wrote at least one change.
    uint8_t Accepted = 0;

    QTableWidget* sg = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;

    void FormShow();
    void FormClose();
    void sgClick();
    void sgDblClick();
    // The row gets `chosen` as the colour picker answered it.
    void ChooseColour(int gridRow, const QString& chosen);
    void SpeedButton1Click();
    void Button1Click();  // OK
    void Button2Click();  // Cancel
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
};

extern TF_SelProfColor* F_SelProfColor;

// The designer's "Profiles Colors": the position brought up to date, the grid's
// main profiles checked for a top-level position (a message tells which is
// missing), then the dialog modal over `designer`; changed colours make the
// position recalculated and redrawn. True when colours were written.
bool ShowSelProfColor(DesignerSession& session, QWidget* designer);

}  // namespace kesto
