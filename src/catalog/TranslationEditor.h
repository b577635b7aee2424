#pragma once
// The two-language translation editor that "Translate Strings" and
// "Translate Messages" share: a source and a target language, the texts that
// exist in both side by side, one target text edited at a time, and the
// language operations (new, delete, export the source, import the target).

#include <QDialog>
#include <QList>
#include <QStringList>

#include "app/widgets/UnsavedInput.h"
#include "catalog/engine/Translations.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace kesto {

class TF_TranslationEditor : public QDialog, public AsksBeforeClosing {
    Q_OBJECT
public:
    TF_TranslationEditor(TextTable table, QWidget* parent);

    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // "From"
    QLabel* Label2 = nullptr;
    QComboBox* ComboBox2 = nullptr;  // "to"
    QPushButton* MyButton2 = nullptr;  // "New"
    QPushButton* MyButton3 = nullptr;  // "Delete"
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* MyButton4 = nullptr;  // "OK"
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Import"
    QPushButton* BitBtn2 = nullptr;  // "Export"
    QProgressBar* c1 = nullptr;
    QPushButton* MyButton1 = nullptr;  // "Close"

    QList<LanguageEntry> Languages;
    bool NoRowChosen = true;
    // The text box takes typing only while a row is chosen: a text typed
    // with no row would have nowhere to be written.
    void SetNoRowChosen(bool none);

    int32_t SourceLanguage() const;
    int32_t TargetLanguage() const;
    // The joined rows: key cells, then the source and the target text.
    int RowCount() const;

    // A change of either list: the grid shows the two languages' texts; the
    // edit box and the chosen row stay (a text typed for it is kept).
    void ListChange();
    // Chooses the grid's row `row`: its target text into the edit box, and
    // the row is the one OK writes.
    void DBGrid1CellClick(int row);
    // Stores the edit box's text as the chosen row's translation; false when
    // it was refused (said under the form's name, the focus in the text box)
    // or no row is chosen.
    bool MyButton4Click();
    // A text typed for the chosen row and not stored yet.
    bool TextTyped() const;
    void MyButton2Click();
    void MyButton3Click();
    void BitBtn2Click();
    void BitBtn1Click();

    // Close, Escape and the close box: a typed text not stored is not dropped
    // unasked.
    void reject() override;

protected:
    CloseAnswer AskAboutUnsavedInput() override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormShow();
    // Reads the languages into Languages and both lists, the source and the
    // target chosen as at the start; false (told) when they cannot be read.
    bool ReadLanguages();
    // The language operations need the list: one that could not be read
    // when the form was shown is read again (and the grid filled); false
    // when it still cannot be read, told.
    bool LanguagesListed();
    void FillGrid();
    // Leaving the chosen row (for another row, or an operation that
    // re-reads the rows) with a text typed for it asks the
    // close's question: Yes stores it, No drops it (the edit box shows the
    // stored text again); false on Cancel, or when the store is refused.
    bool MayLeaveRow();
    // The grid was moved to `row` (by a click or a key) while a text was
    // typed for the chosen row: it is back on that row while asked, and
    // goes on to `row` unless the text is kept.
    void MoveWithTypedText();
    // Whether the chosen row is still there to be written (not deleted
    // behind the form); refused, said under the form's name, the focus in
    // the text box.
    bool ChosenRowExists();
    // The grid's row of the chosen row; -1 when the grid does not show it.
    int ChosenRow() const;
    // Makes `row` the grid's current row (none for -1) without choosing it.
    void ShowRow(int row);
    // The form's own moves of the grid's current row, not the user's.
    bool quiet_ = false;
    // The row the grid was moved to, waiting for the question; -1 for none.
    int movedTo_ = -1;
    // The target language the grid was filled for.
    int32_t shownLang_ = -1;
    TextTable table_;
    // The row OK writes: its key cells as the grid showed them when clicked.
    QStringList chosenKey_;
    int32_t chosenLang_ = 0;
    // The chosen row's translation as stored, to tell a typed text by.
    QString storedText_;
};

}  // namespace kesto
