#pragma once
// "Select Glazing Set": the modal picker of a glazing set (GEAM); the key is its ID_GEAM as text. The series and glass boxes narrow together.

#include <QString>
#include <optional>

#include "exchange/pickers/CatalogPicker.h"

class QLineEdit;

namespace kesto {

class TF_SelGlazingSet : public CatalogPicker {
    Q_OBJECT
public:
    explicit TF_SelGlazingSet(QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;  // "Series:"
    QLineEdit* Edit2 = nullptr;  // "Glass:"
};

extern TF_SelGlazingSet* F_SelGlazingSet;

// Shows the picker modally over `parent`; the chosen key, or nothing.
std::optional<QString> PickGlazingSet(QWidget* parent);

}  // namespace kesto
