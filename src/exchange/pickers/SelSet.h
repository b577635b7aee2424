#pragma once
// "Select Set": the modal picker of an accessory set number (SETS).

#include <QString>
#include <optional>

#include "exchange/pickers/CatalogPicker.h"

class QLineEdit;

namespace kesto {

class TF_SelSet : public CatalogPicker {
    Q_OBJECT
public:
    explicit TF_SelSet(QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;  // "Search"
};

extern TF_SelSet* F_SelSet;

// Shows the picker modally over `parent`; the chosen key, or nothing.
std::optional<QString> PickSet(QWidget* parent);

}  // namespace kesto
