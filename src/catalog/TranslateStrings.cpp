/*
 * Runs the shared translation editor on table Strings, where three cells, not one, make a text's
 * key.
 */
#include "catalog/TranslateStrings.h"

namespace kesto {

TF_TranslateStrings* F_TranslateStrings = nullptr;

TF_TranslateStrings::TF_TranslateStrings(QWidget* parent) : TF_TranslationEditor(TextTable::Strings, parent) {
    setObjectName(QStringLiteral("F_TranslateStrings"));
    setWindowTitle(QStringLiteral("Translate Strings"));
}

}  // namespace kesto
