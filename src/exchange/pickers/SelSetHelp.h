#pragma once
// "Select Set-Help": the modal picker of a set property dialog code (the distinct codes of Set_Help).

#include <QString>
#include <optional>

#include "exchange/pickers/CatalogPicker.h"

class QLineEdit;

namespace kesto {

class TF_SelSetHelp : public CatalogPicker {
    Q_OBJECT
public:
    explicit TF_SelSetHelp(QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;  // "Select"
};

extern TF_SelSetHelp* F_SelSetHelp;

// Shows the picker modally over `parent`; the chosen key, or nothing.
std::optional<QString> PickSetHelp(QWidget* parent);

}  // namespace kesto
