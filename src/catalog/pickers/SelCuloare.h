#pragma once
// "Select Color": the modal picker of a colour code from table culori. The
// user narrows the list by a part of the code, sees the colour's swatch, and
// answers one code, or with "BiColor" ticked an interior and an exterior code
// as "interior#exterior". The caller may preset a search text and reads the
// answer from ChosenColour ("" when nothing was chosen).

#include <QDialog>
#include <QString>
#include <vector>

#include "catalog/engine/ColourChoice.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kesto {

class TColourSwatch;

class TF_SelCuloare : public QDialog {
    Q_OBJECT
public:
    explicit TF_SelCuloare(QWidget* parent = nullptr);

    QString PresetColour;  // in: the search text of the next showing
    QString ChosenColour;  // out: the answer

    QLineEdit* Edit1 = nullptr;  // search
    QTableWidget* DBGrid1 = nullptr;
    TColourSwatch* Swatch1 = nullptr;
    QCheckBox* bicolor = nullptr;
    QLineEdit* Edit2 = nullptr;  // Int
    QLineEdit* Edit3 = nullptr;  // Ext
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* MyButton1 = nullptr;  // OK
    QPushButton* MyButton2 = nullptr;  // Cancel

    // The code of the current row ("" when the list is empty).
    QString CurrentCode() const;
    bool SwatchPainted() const;
    QColor SwatchColour() const;

    void MyButton1Click();
    void MyButton2Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormShow();
    void Edit1Change(const QString& text);
    void bicolorClick();
    void DBGrid1CellClick();
    void FillList();

    std::vector<ColourRow> all_;
    std::vector<ColourRow> shown_;
    ColourChoice choice_;
};

extern TF_SelCuloare* F_SelCuloare;

}  // namespace kesto
