#pragma once
// "Transactions": the list of stock documents, narrowed by number, date range
// (both days included), company and type. The Filter button makes the four
// check boxes usable (and, pressed again, clears every filter); a double
// click opens the document in "Input materials".

#include <QDate>
#include <QString>
#include <QWidget>
#include <vector>

#include "stock/engine/StockDocuments.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kesto {

class FormReading;
class MessageSink;
class TDBNavigator;

class TF_Transactions : public QWidget {
    Q_OBJECT
public:
    explicit TF_Transactions(QWidget* parent = nullptr);

    QPushButton* SpeedButton1 = nullptr;  // Filter
    QTableWidget* DBGrid1 = nullptr;
    TDBNavigator* DBNavigator1 = nullptr;  // First, Prior, Next, Last
    QPushButton* MyButton3 = nullptr;  // Exit
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // Nr
    QCheckBox* CheckBox2 = nullptr;  // Data
    QCheckBox* CheckBox3 = nullptr;  // Compania
    QCheckBox* CheckBox4 = nullptr;  // Tip
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label2 = nullptr;
    QDateEdit* DTP1 = nullptr;
    QLabel* Label3 = nullptr;
    QDateEdit* DTP2 = nullptr;
    QLabel* Label5 = nullptr;
    QComboBox* ComboBox2 = nullptr;  // companies
    QLabel* Label4 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // types

    // The parts of the filter; an unset one narrows nothing. The date range
    // counts only once both ends were picked since the form was shown.
    std::optional<qint64> FilterNr;
    std::optional<QDate> FilterDateFrom;
    std::optional<QDate> FilterDateTo;
    std::optional<QString> FilterCompany;
    std::optional<int> FilterTip;
    bool FilterMode = false;

    const std::vector<StockDocumentRow>& Rows() const { return rows_; }
    int CurrentRow() const;
    void SetCurrentRow(int row);

    void SpeedButton1Click();
    void CheckBoxClick();
    void Edit1Change();
    void DTP1Change();
    void DTP2Change();
    void ComboBox2Click();
    void ComboBox1Click();
    // Builds the filter from the ticked parts and reads the list again.
    void ApplyFilter();
    // Reads the list again under the filter in force (a document was added,
    // changed or deleted elsewhere).
    void Refresh();
    void DBGrid1DblClick();
    void MyButton3Click();

    // The designed size; the boxes can shrink below what they would ask for.
    QSize sizeHint() const override { return {733, 357}; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    // Reads the documents under the filter in force. Refused (another program
    // holding the database), it is told once and the list keeps what it
    // showed; with nothing read since the form opened, the form says so and
    // only Exit can be used until it is chosen again.
    void FillGrid();
    // The types and companies offered by the filter.
    void ReadChoices();
    // Reads the documents (and the filter's choices not read yet) into the
    // list; false, told to `told`, when refused (the list unchanged).
    bool ReadList(MessageSink& told);
    // Shows the documents read.
    void FillRows();
    StockDocumentFilter active_;
    std::vector<StockDocumentRow> rows_;
    FormReading* reading_ = nullptr;
    bool choicesRead_ = false;
};

extern TF_Transactions* F_Transactions;

}  // namespace kesto
