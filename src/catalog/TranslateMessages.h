#pragma once
// "Translate Messages": the two-language translation editor on table Messages.

#include "catalog/TranslationEditor.h"

namespace kesto {

class TF_TranslateMessages : public TF_TranslationEditor {
    Q_OBJECT
public:
    explicit TF_TranslateMessages(QWidget* parent = nullptr);
};

extern TF_TranslateMessages* F_TranslateMessages;

}  // namespace kesto
