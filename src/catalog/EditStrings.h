#pragma once
// "Edit Strings": the interface texts of one language, and the text of the
// current row replaced by a typed one. The user types the whole new text,
// chooses its row (choosing another row or language keeps the box as it is)
// and presses OK, which writes the box into the row the grid shows as
// current. Every way out with a text typed and not written asks first.

#include <QDialog>
#include <QList>
#include <QStringList>

#include "app/widgets/UnsavedInput.h"
#include "catalog/engine/Translations.h"
#include "platform/UserDialogs.h"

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
    // Writes the box's text into the current row of the shown language;
    // false, and the user told why, when nothing was written (an empty box,
    // no row).
    bool Button1Click();
    // Whether the box's text may be written (a row to write it into, still
    // there, and a text that is not empty), checked without writing; the
    // user told why not.
    bool TextMayBeWritten();
    // A text typed into the box and not written yet (an empty box holds none).
    bool TextTyped() const;
    // The row (form, component, field) OK writes into; empty for none.
    QStringList CurrentKey() const;

    // The question about a typed text, naming the current row and the shown
    // language: Yes writes it there, No drops it, Cancel keeps it. With no
    // row to write into it asks whether to drop the text (No, else Cancel).
    // Nothing typed: nothing is asked (No, which drops nothing).
    Answer AskAboutTypedText();
    // Does what the answer says: Yes writes, No drops. False when the text
    // stays (Cancel, or a write that was refused).
    bool ActOnTypedText(Answer answer);

    // Close, Escape and the close box: a typed text is not dropped unasked.
    void reject() override;
    // Filled (the start-up language, its rows) before it is shown, so that
    // it opens where it should by the size its texts give it.
    void setVisible(bool visible) override;

protected:
    CloseAnswer AskAboutUnsavedInput() override;

private:
    void FormShow();
    void FillGrid();
    QStringList KeyOfRow(int row) const;
    // What the box held when last written, dropped or shown: the box holding
    // it again holds no typed text.
    QString cleanText_;
    int32_t gridLang_ = -1;  // the language whose rows the grid shows
};

extern TF_EditStrings* F_EditStrings;

}  // namespace kesto
