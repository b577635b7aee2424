#pragma once
// "Edit Strings": the interface texts of one language, and the text of the
// current row replaced by a typed one. A typed text belongs to the row that
// was current when typing began: OK writes it there and nowhere else, and
// leaving that row, the language or the form with it unwritten asks first.

#include <QDialog>
#include <QList>
#include <QStringList>

#include "app/widgets/UnsavedInput.h"
#include "catalog/engine/Translations.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kesto {

class TF_EditStrings : public QDialog, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_EditStrings(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;  // OK
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* MyButton1 = nullptr;  // Close
    QList<LanguageEntry> Languages;

    int32_t ShownLanguage() const;
    void ComboBox1Change();
    // Writes the typed text into its row; false when nothing was written.
    bool Button1Click();
    // A text typed and not written yet.
    bool TextTyped() const { return !typedFor_.isEmpty(); }
    // The row (form, component, field) a typed text belongs to.
    QStringList TypedFor() const { return typedFor_; }

    // Close, Escape and the close box: a typed text is not dropped unasked.
    void reject() override;

protected:
    CloseAnswer AskAboutUnsavedInput() override;
    void showEvent(QShowEvent* e) override;

private:
    void FillGrid();
    QStringList KeyOfRow(int row) const;
    int RowOfKey(const QStringList& key) const;
    // Makes `row` current without taking it for a move of the user's.
    void ShowRow(int row);
    // The grid moved to another row (by a click or a key) while a typed
    // text waits for its own row: back on that row while asked; Yes writes
    // it there, No drops it, and the move goes on; Cancel stays.
    void MoveWithTypedText();
    // The question about a typed text: true when it was written or dropped.
    bool MayLeaveTypedText();
    QStringList typedFor_;
    int32_t typedLang_ = -1;
    // What the box held when last written, dropped or shown: a text typed
    // back to it is no longer waiting.
    QString cleanText_;
    int shownLangIndex_ = -1;
    int movedTo_ = -1;
    bool quiet_ = false;
};

extern TF_EditStrings* F_EditStrings;

}  // namespace kesto
