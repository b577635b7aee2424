#pragma once
// "Pages to print": the page range of the next print ("1-3,5"), "Print All",
// and "Print to file", which prints into a PDF file instead of the printer.
// Made on first use, only hidden when closed, so its settings last for the run.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

class TF_PrintRange : public QDialog {
    Q_OBJECT
public:
    explicit TF_PrintRange(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // Print All
    QCheckBox* CheckBox2 = nullptr;  // Print to file
    QPushButton* BitBtn1 = nullptr;  // OK
    QPushButton* BitBtn2 = nullptr;  // Cancel

    void FormShow();
    void CheckBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();

    // "Range" followed by message 22, the text of a refused range.
    QString RefusedText(const QString& item = QString()) const;

protected:
    void showEvent(QShowEvent* e) override;
};

extern TF_PrintRange* F_PrintRange;

}  // namespace kesto
