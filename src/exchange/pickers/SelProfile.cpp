/*
 * Sets up a CatalogPicker over PROFILES in which PROF_NR is the grid column, the searched column
 * and the key.
 */
#include "exchange/pickers/SelProfile.h"

#include <QLineEdit>

namespace kesto {

TF_SelProfile* F_SelProfile = nullptr;

TF_SelProfile::TF_SelProfile(QWidget* parent)
    : CatalogPicker(parent, QStringLiteral("F_SelProfile"), QStringLiteral("Select Profile"),
                    QStringLiteral("SELECT PROF_NR FROM PROFILES ORDER BY PROF_NR"), {"PROF_NR"}, {{0, QStringLiteral("Profile nr")}}, 0) {
    Edit1 = AddSearchBox(QStringLiteral("Label1"), QStringLiteral("Search"), QStringLiteral("Edit1"), 0);
    connect(Edit1, &QLineEdit::textChanged, this, [this] { ApplyFilter(); });
}

// A row with an empty PROF_NR gives an empty key, which PickFrom returns as nothing chosen.
std::optional<QString> PickProfile(QWidget* parent) { return PickFrom(F_SelProfile, parent); }

}  // namespace kesto
