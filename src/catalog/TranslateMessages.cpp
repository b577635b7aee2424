/*
 * Fixes the shared two-language editor to the Messages table and sets this form's object name and
 * title.
 */
#include "catalog/TranslateMessages.h"

namespace kesto {

TF_TranslateMessages* F_TranslateMessages = nullptr;

TF_TranslateMessages::TF_TranslateMessages(QWidget* parent) : TF_TranslationEditor(TextTable::Messages, parent) {
    setObjectName(QStringLiteral("F_TranslateMessages"));
    setWindowTitle(QStringLiteral("Translate Messages"));
}

}  // namespace kesto
