#pragma once
// "F_SelOptParam": the modal picker of an optimisation parameter number (Opt_Params).

#include <QString>
#include <optional>

#include "exchange/pickers/CatalogPicker.h"

class QLineEdit;

namespace kesto {

class TF_SelOptParam : public CatalogPicker {
    Q_OBJECT
public:
    explicit TF_SelOptParam(QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;  // "Search"
};

extern TF_SelOptParam* F_SelOptParam;

// Shows the picker modally over `parent`; the chosen key, or nothing.
std::optional<QString> PickOptParam(QWidget* parent);

}  // namespace kesto
