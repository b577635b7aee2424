#pragma once
// "Stock Operation": the header of the inventory-operation document that the
// Stocks form writes when it closes: document name and number (both needed),
// today's date and the own company (shown only), remarks. A name and number
// the own company has on another document already are asked about. What was
// typed stays in the boxes, whichever way the dialog was left, until its
// document is written: the next document starts empty.

#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

namespace kesto {

class TF_Stocks_op : public QDialog {
    Q_OBJECT
public:
    explicit TF_Stocks_op(QWidget* parent = nullptr);

    QLineEdit* Edit1 = nullptr;  // Document
    QLineEdit* Edit2 = nullptr;  // Nr (digits only)
    QLineEdit* Edit3 = nullptr;  // Data, read-only
    QLineEdit* Edit4 = nullptr;  // Compania, read-only
    QLineEdit* Edit5 = nullptr;  // Observatii
    QPushButton* SpeedButton1 = nullptr;  // Ok

    // The company shown: the Cust_ID of the own company.
    QString CustId;
    // What Ok accepted.
    QString Doc, Nr, Observatii;

    // Ok: accepts when the document and the number are both filled in (else
    // names what is missing) and, when the own company has a document of
    // this name and number already, the user says to store this one too.
    void SpeedButton1Click();
    // The document of what Ok accepted is written: the next one starts with
    // empty document, number and remarks boxes.
    void DocumentWritten();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
};

extern TF_Stocks_op* F_Stocks_op;

}  // namespace kesto
