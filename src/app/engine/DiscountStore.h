#pragma once
// Table Discounts of the PROJECTS database: a project's discounts by material
// type. Every form and engine user reads it through LoadDiscountRows.

#include <QList>
#include <QString>
#include <cstdint>

namespace kesto {

class Database;

struct DiscountRow {
    QString MatType;
    int32_t Discount = 0;
    int32_t Type = 0;  // 2 explicit, 10 general percent, 11 general fixed amount
};

// The discount rows of project `pgNr` in the order they were stored; empty
// when it has none or the look-up failed (`failed` set then).
QList<DiscountRow> LoadDiscountRows(Database& projects, int32_t pgNr, bool* failed = nullptr);

}  // namespace kesto
