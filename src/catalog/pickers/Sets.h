#pragma once
// "Sets": the modal chooser of the set of a field by opening type. The caller
// sets SeriesCode and Level, shows it with exec() and reads ChosenSet (empty:
// nothing chosen).

#include <QDialog>
#include <QString>
#include <array>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kesto {

class TF_Sets : public QDialog {
    Q_OBJECT
public:
    explicit TF_Sets(QWidget* parent = nullptr);

    // In: the position's series and the field level (0, 1 or 2).
    QString SeriesCode;
    int Level = 0;
    // Out: the set last clicked in the list; "" when none or on Cancel.
    QString ChosenSet;

    // The 20 places of the opening-type grid (5 rows of 4); the three without
    // an opening type are null.
    std::array<QPushButton*, 20> BitBtn{};
    QTableWidget* DBGrid1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;  // "NO PICTURE"
    QLabel* Label2 = nullptr;  // "FOR THIS SET"
    QPushButton* MyButton1 = nullptr;  // OK
    QPushButton* MyButton2 = nullptr;  // Cancel

    // The opening type of the button with this tag was pressed: lists its sets.
    void BitBtn1Click(int tag);
    // The current row of the list becomes the chosen set, with its picture.
    void DBGrid1CellClick();
    void MyButton1Click();
    void MyButton2Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ClearPicture();
};

extern TF_Sets* F_Sets;

}  // namespace kesto
