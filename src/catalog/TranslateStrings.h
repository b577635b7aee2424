#pragma once
// "Translate Strings": the two-language translation editor on table Strings.

#include "catalog/TranslationEditor.h"

namespace kesto {

class TF_TranslateStrings : public TF_TranslationEditor {
    Q_OBJECT
public:
    explicit TF_TranslateStrings(QWidget* parent = nullptr);
};

extern TF_TranslateStrings* F_TranslateStrings;

}  // namespace kesto
