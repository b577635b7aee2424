/*
 * Both text boxes put incoming data through one shared check before Qt's own insertion.
 */
#include "platform/widgets/TextBoxes.h"

#include <QMimeData>

namespace kesto {

// A null `source` gives false before its formats are read.
bool HoldsAnyFormat(const QMimeData* source) { return source && !source->formats().isEmpty(); }

void PlainTextBox::insertFromMimeData(const QMimeData* source) {
    if (HoldsAnyFormat(source)) QPlainTextEdit::insertFromMimeData(source);
}

void RichTextBox::insertFromMimeData(const QMimeData* source) {
    if (HoldsAnyFormat(source)) QTextEdit::insertFromMimeData(source);
}

}  // namespace kesto
