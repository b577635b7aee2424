#pragma once
// "F_SelSeriesSets": the modal picker of a series that has rows in Series_Sets.

#include <QString>
#include <optional>

#include "exchange/pickers/CatalogPicker.h"

class QLineEdit;

namespace kesto {

class TF_SelSeriesSets : public CatalogPicker {
    Q_OBJECT
public:
    explicit TF_SelSeriesSets(QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;  // "Search"
};

extern TF_SelSeriesSets* F_SelSeriesSets;

// Shows the picker modally over `parent`; the chosen key, or nothing.
std::optional<QString> PickSeriesSets(QWidget* parent);

}  // namespace kesto
