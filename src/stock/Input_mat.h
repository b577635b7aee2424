#pragma once
// "Input materials": the stock documents. A navigator browses, inserts, posts,
// cancels and deletes the document headers (name, number, date, supplier,
// remarks); the lines of the shown document are listed below it. "Add" and
// "Take Out (Delete)" move one item between the document and the stock at
// once; deleting a document takes what its lines brought in back out of the
// stock, or refuses when the stock can no longer give it. A header not posted
// and a line typed and not added are asked about before the form closes;
// the line also before another document, a search or a new header takes
// its place.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

#include "app/widgets/UnsavedInput.h"
#include "catalog/Navigator.h"
#include "stock/engine/StockDocuments.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace kesto {

class TF_Input_mat : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_Input_mat(QWidget* parent = nullptr);

    // The navigator's buttons, in the order of NavButtons.
    using NavButton = TDBNavigator::Button;

    QLineEdit* Edit4 = nullptr;  // Search on the document name
    TDBNavigator* DBNavigator1 = nullptr;
    QToolButton* NavButtons[8] = {};  // the navigator's buttons by NavButton
    QPushButton* MyButton3 = nullptr;  // Exit
    QLabel* Label11 = nullptr;         // "Fisa de intrare"
    QLabel* Label12 = nullptr;         // "Bon de consum"
    QLabel* Label13 = nullptr;         // "Operatie inventar"
    QLineEdit* DBEdit5 = nullptr;      // Doc
    QLineEdit* DBEdit1 = nullptr;      // Nr
    QDateEdit* DBEdit2 = nullptr;      // Data (with its calendar)
    QLineEdit* Edit11 = nullptr;       // supplier's name, read-only
    QComboBox* ComboBox1 = nullptr;    // the suppliers, shown by the chooser
    QLineEdit* DBEdit3 = nullptr;      // Observatii
    QTableWidget* DBGrid1 = nullptr;   // the lines
    QLineEdit* Edit1 = nullptr;        // Item
    QLineEdit* Edit6 = nullptr;        // Item (New)
    QLineEdit* Edit2 = nullptr;        // Pieces
    QLineEdit* Edit3 = nullptr;        // Length
    QLineEdit* Edit5 = nullptr;        // Color
    QToolButton* SpeedButton1 = nullptr;
    QPushButton* MyButton5 = nullptr;  // chooser of the box last entered
    QPushButton* MyButton1 = nullptr;  // Add
    QPushButton* MyButton2 = nullptr;  // Take Out (Delete)

    // The Id of the shown document as text; "-1" when there is none; empty
    // before the first showing. The list of documents sets it before showing.
    QString DocumentId;
    QWidget* LastEntered = nullptr;

    // The header's Cust_Id being edited (NULL when none).
    QVariant CustId;

    // The documents shown (under the search) and the current one.
    const std::vector<StockDocumentRow>& Documents() const { return docs_; }
    int CurrentRow() const { return current_; }
    bool Editing() const { return editing_; }
    bool Inserting() const { return inserting_; }
    // Whether the line panel is shown.
    bool LinePanelShown() const;

    void Navigate(NavButton b);
    void Edit4KeyUp();
    void MyButton5Click();
    void ChooseSupplier(const QString& company);
    void DBGrid1CellClick(int row);
    void SpeedButton1Click();
    // Add (takeOut false) or Take Out (Delete) (true) with the line boxes;
    // false when refused (its message shown, the focus put on the box
    // refused) and nothing moved.
    bool MyButton1Click(bool takeOut);
    // Whether the typed line may be added (takeOut false) or taken out,
    // checked without moving anything, on the stock as the stock forms'
    // answers not carried out yet leave it; a refusal is shown and the focus
    // put on the box refused. `move`, when given, gets the line's movement.
    bool LineMayMove(bool takeOut, std::optional<StockMove>* move = nullptr);
    void MyButton3Click();
    // Whether the shown document takes lines and its line boxes show other
    // than the form last put in them (emptied, from the grid, or after a
    // line was added or taken out).
    bool LineTyped() const;
    // Whether a header is being entered or changed and shows other than it
    // did when shown (a new header: empty, with today's date).
    bool HeaderChanged() const;
    // Before the form closes (every way out, the program's end among them): a
    // header changed and not posted, and a line typed and not added, are
    // asked about in one question that names the line (Yes checks the
    // header, adds the line as Add does, then posts the header, storing
    // nothing when the header or the line is refused; No lets the form close
    // and drop them; Cancel keeps them). False when the form stays, a refusal
    // to store among it. A new header left untouched goes without a question.
    // Until Yes is carried out, its line counts in the stock the stock forms
    // asked after this one try their lines on.
    CloseAnswer AskAboutUnsavedInput() override;

    // The designed size; the boxes can shrink below what they would ask for.
    QSize sizeHint() const override { return {640, 520}; }

protected:
    void showEvent(QShowEvent* e) override;
    // A header entered or changed and not posted is asked about first.
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormShow();
    void LoadDocuments(qint64 keepId);
    void ShowHeader();
    void ShowLines();
    void TypeState();
    void SetLinePanel(bool shown);
    void StartEdit();
    void CancelEdit();
    // Posts the header; false when refused (see HeaderMayBeStored) or not stored.
    bool PostHeader();
    // Whether the header may be stored. A header without a name, a number or
    // (a receipt's) a supplier is refused, the missing named; one with the
    // name and number of another document of its company is asked about
    // (No keeps it). Refused or kept: the focus on the box to mend, false.
    bool HeaderMayBeStored();
    // Stores the header as the boxes show it, unchecked; false when the
    // database refused it.
    bool StoreHeader();
    // The header's values as the boxes show them.
    QStringList HeaderTexts() const;
    // The line of the boxes as a question names it.
    QString TypedLineName() const;
    void DeleteDocument();
    void FocusDocument();
    qint64 CurrentId() const;
    // Whether the shown document's stock is moved by its lines here.
    bool TakesLines() const;
    // The line boxes' texts as the form last put them.
    void KeepLineAsShown();
    // The movement the line boxes ask of the shown document, checked as Add
    // and Take Out check the boxes; none when refused (its message shown,
    // its number put in `refusal` when given).
    std::optional<StockMove> TypedMove(int* refusal);
    // Before a way that leaves the typed line (another document, a search, a
    // new header): the question of the close (with `header`, about an
    // unposted header too). Yes adds the line to the document shown (a
    // refusal keeps everything); No empties the boxes; false when the way
    // must not go on.
    bool MayLeaveLine(bool header);
    // After the panel was shown again (its boxes emptied): the line `typed`
    // for document `typedFor` back in its boxes while that document is shown.
    void KeepTypedLine(qint64 typedFor, const QStringList& typed);

    std::vector<StockDocumentRow> docs_;
    int current_ = -1;
    bool editing_ = false;
    bool inserting_ = false;
    bool loading_ = false;
    // The search the documents shown were found by.
    QString searchShown_;
    std::vector<QWidget*> linePanel_;
    QStringList lineShown_;
    // The header's values as last shown.
    QStringList headerShown_;
};

extern TF_Input_mat* F_Input_mat;

}  // namespace kesto
