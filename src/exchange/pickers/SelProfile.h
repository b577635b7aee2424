#pragma once
// "Select Profile": the modal picker of a profile number (PROFILES).

#include <QString>
#include <optional>

#include "exchange/pickers/CatalogPicker.h"

class QLineEdit;

namespace kesto {

class TF_SelProfile : public CatalogPicker {
    Q_OBJECT
public:
    explicit TF_SelProfile(QWidget* parent = nullptr);
    QLineEdit* Edit1 = nullptr;  // "Search"
};

extern TF_SelProfile* F_SelProfile;

// Shows the picker modally over `parent`; the chosen key, or nothing.
std::optional<QString> PickProfile(QWidget* parent);

}  // namespace kesto
