#pragma once
// "Stocks": the stock balances, searched by item number and moved by hand.
// "Add" raises a balance and "Take Out" lowers it at once, by the stock rules;
// every movement is also kept, and closing the form writes them all as one
// inventory-operation document (its header asked in "Stock Operation"). From
// here the stock report, the stock documents and their list are opened. A
// line typed into the boxes and not added is asked about before the form
// closes, and the movements not yet written in a document keep the form
// open until they are written (or, at the program's end, taken back).

#include <QString>
#include <QWidget>
#include <QStringList>
#include <optional>
#include <vector>

#include "app/widgets/UnsavedInput.h"
#include "stock/engine/StockRules.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kesto {

class FormReading;
class MessageSink;

// One movement made in the form, as its document line will carry it: signed
// pieces and length (a take-out is negative; a bar keeps its length), and
// the item's kind, by which it is taken back.
struct stock_details {
    QString itemNo;
    QString colour;
    QString newCode;
    qint64 pieces = 0;
    qint64 length = 0;
    StockKind kind = StockKind::Pieces;
};

class TF_Stocks : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_Stocks(QWidget* parent = nullptr);

    QLineEdit* Edit4 = nullptr;  // Search
    QTableWidget* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;  // Item
    QToolButton* SpeedButton1 = nullptr;
    QLineEdit* Edit6 = nullptr;  // Item (New)
    QLineEdit* Edit2 = nullptr;  // Pieces
    QLineEdit* Edit3 = nullptr;  // Length
    QLineEdit* Edit5 = nullptr;  // Color
    QPushButton* MyButton5 = nullptr;  // picker of the box last entered
    QPushButton* MyButton1 = nullptr;  // Add
    QPushButton* MyButton2 = nullptr;  // Take Out
    QPushButton* MyButton4 = nullptr;  // Report
    QPushButton* BitBtn2 = nullptr;    // Transactions
    QPushButton* BitBtn1 = nullptr;    // Materials
    QPushButton* MyButton3 = nullptr;  // Exit

    // The movements made since they were last written as a document.
    std::vector<stock_details> Movements;
    // The box among Edit1, Edit6, Edit5 that last had the focus.
    QLineEdit* LastEntered = nullptr;
    // The header of the pending document; the company is the own company.
    QString HeaderDoc, HeaderCustId, HeaderObservatii, HeaderNr, HeaderCompany;
    // True while a picker runs (and half a second after), so that the click
    // that closed it does not reach the grid.
    bool PickerActive = false;

    // The balances the grid shows (under the search), in its order.
    const std::vector<StockRow>& Rows() const { return rows_; }

    void Edit4Change();
    void DBGrid1CellClick(int row);
    void SpeedButton1Click();
    void MyButton5Click();
    // Add (takeOut false) or Take Out (true) with the boxes' values; false
    // when refused (its message shown, the focus put on the box refused) and
    // nothing moved.
    bool MyButton1Click(bool takeOut);
    // Whether the typed line may be added (takeOut false) or taken out,
    // checked without moving anything, on the stock as the stock forms'
    // answers not carried out yet leave it; a refusal is shown and the focus
    // put on the box refused. `move`, when given, gets the line's movement.
    bool LineMayMove(bool takeOut, std::optional<StockMove>* move = nullptr);
    void MyButton4Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void MyButton3Click();
    // Writes the movements as one inventory-operation document (nothing when
    // there are none). False when they stay pending: no own company, the
    // header dialog was closed without Ok, or the database refused; the next
    // closing tries again.
    bool WriteStockDocument();
    // Reads the balances again under the current search. Refused (another
    // program holding the database), it is told once and the grid keeps what
    // it showed; with nothing read since the form opened, the form says so and
    // only the other stock forms and Exit can be used until it is chosen again.
    void RefreshGrid();
    // Whether the line boxes show other than the form last put in them (when
    // shown, from the grid, or once added or taken out).
    bool LineTyped() const;
    // Takes the movements back out of the stock (the last first, all or
    // none) and forgets them; false, with the reason shown, when the stock
    // can no longer give them back.
    bool TakeBackMovements();
    // Before the form closes (every way out, the program's end among them).
    // A line typed and neither added nor taken out: the user adds it, takes
    // it out (a refusal keeps the form), drops it, or keeps it (Cancel).
    // Then the movements not written yet: the form's own close writes their
    // document (its header asked in "Stock Operation"); at the program's end
    // the user is asked first whether to write it or take the movements
    // back, a take-back the stock cannot give refused as No is given. The
    // stock never stays moved without its document: false (the form stays,
    // the movements pending) when neither was done. Until the answer is
    // carried out, what it moves counts in the stock the stock forms asked
    // after this one try their lines on.
    CloseAnswer AskAboutUnsavedInput() override;

    // The designed size; the boxes can shrink below what they would ask for.
    QSize sizeHint() const override { return {620, 460}; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormShow();
    // The movement the line boxes ask for, checked as Add and Take Out check
    // the boxes; none when refused (its message shown, its number put in
    // `refusal` when given).
    std::optional<StockMove> TypedMove(int* refusal);
    // The line boxes' texts as the form last put them.
    void KeepLineAsShown();
    // The movements made, as they are taken back.
    std::vector<StockMoveMade> MovementsMade() const;
    // Says why the movements cannot be taken back (`r`, a take-back refused).
    void SayNotTakenBack(const StockResult& r);
    // Reads the balances under the search into the grid; false, told to
    // `told`, when refused (the grid unchanged).
    bool ReadGrid(MessageSink& told);
    std::vector<StockRow> rows_;
    FormReading* reading_ = nullptr;
    QStringList lineShown_;
    // While the form's own close asks (not the program's end).
    bool closingItself_ = false;
    // While the form asks before closing (its own close or the program's end).
    bool asking_ = false;
};

extern TF_Stocks* F_Stocks;

}  // namespace kesto
