#pragma once
// The multi-line text boxes of the forms. A paste (Ctrl+V, Shift+Insert, the
// context menu, the middle button) or a drop inserts what the data holds as
// text; data with no format at all (an empty clipboard, one whose owner has
// gone) inserts nothing. Qt's own insertion reads the first of the data's
// formats without asking whether there is one, and such a paste would end
// the program.

#include <QPlainTextEdit>
#include <QTextEdit>

class QMimeData;

namespace kesto {

// Whether `source` holds something a text box can take (a format at all).
bool HoldsAnyFormat(const QMimeData* source);

// A box of plain text.
class PlainTextBox : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

// A box of formatted text.
class RichTextBox : public QTextEdit {
public:
    using QTextEdit::QTextEdit;

protected:
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace kesto
