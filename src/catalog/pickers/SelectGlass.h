#pragma once
// "Select Glass": the modal picker of the infill of a field or of a project's
// default glass. The caller sets SeriesCode, shows it with exec() and reads
// ChosenGlass (a glass code, a glass item number, "Obloane", "Riflaj", or ""
// for no answer) and LathDirection ("-" horizontal, "!" vertical).

#include <QDialog>
#include <QString>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace kesto {

class TF_SelectGlass : public QDialog {
    Q_OBJECT
public:
    explicit TF_SelectGlass(QWidget* parent = nullptr);

    QString SeriesCode;     // in
    QString ChosenGlass;    // out
    QString LathDirection;  // out

    QComboBox* g = nullptr;  // the glass codes of the series
    QGroupBox* GroupBox1 = nullptr;  // "Glass Code"
    QLabel* Cod = nullptr;  // the current choice
    QTableWidget* DBGrid2 = nullptr;  // the glass items of the code
    QPushButton* Button1 = nullptr;  // "Shutters..."
    QPushButton* Button2 = nullptr;  // "Riflaj..."
    QRadioButton* RadioButton1 = nullptr;  // "H"
    QRadioButton* RadioButton2 = nullptr;  // "V"
    QPushButton* MyButton1 = nullptr;  // OK
    QPushButton* MyButton2 = nullptr;  // Cancel

    void gChange(int index);
    void gDblClick();
    void DBGrid2CellClick();
    void DBGrid2DblClick();
    void MyButton1Click();
    void MyButton2Click();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ChooseInfill(const QString& infill);
};

extern TF_SelectGlass* F_SelectGlass;

}  // namespace kesto
