#pragma once
// The materials a user adds by hand to a position (PROJECTS table mat_add),
// as the added materials dialog shows and stores them: one row of eleven
// texts per material, in the table's column order.

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

namespace kesto {

class Database;
class MessageSink;

inline constexpr int kAddedMaterialColumns = 11;
// The columns: item, diez, designation, dim1, dim2, quantity, angle1, n1, angle2, n2, text.
inline constexpr int kAddedItem = 0, kAddedDesignation = 2, kAddedDim1 = 3, kAddedDim2 = 4, kAddedQuantity = 5,
                     kAddedAngle1 = 6, kAddedAngle2 = 8;
using AddedMaterialRow = std::array<QString, kAddedMaterialColumns>;

// The rows of position `posNr`, in the order they were stored; nothing when
// mat_add cannot be read whole (told to `messages`: the table, then why).
std::optional<QList<AddedMaterialRow>> LoadAddedMaterials(Database& projects, int32_t posNr, MessageSink& messages);

// The designation of item `code` (ITEM_DESIGN_1 when `english`, else
// ITEM_DESIGNATION); empty when no item has exactly that code; nothing, told
// to `messages`, when ITEMS cannot be read.
std::optional<QString> ItemDesignation(Database& settings, const QString& code, bool english, MessageSink& messages);

// The texts of the checks (message table texts in the user's language).
struct AddedMaterialTexts {
    QString NoSuchItem;  // follows the code
    QString BadAngle1;
    QString BadAngle2;
    QString QuantityCaption;  // the quantity column's header
    QString Position;         // the position's name, told when its rows are not stored
};

// The count of an added material: a whole number of pieces in this range.
inline constexpr double kMaxAddedQuantity = 99999;
// Whether `quantity` is what the calculation reads: empty (one piece), or a
// whole count of 1 to kMaxAddedQuantity, optionally followed by "." and a cut
// code 1 to 8, optionally ended by "-" or "!".
bool IsAddedQuantity(const QString& quantity);

// A dimension of an added material, in mm: a number in this range, or a
// length of the set language made of measure letters and such numbers.
inline constexpr double kMaxAddedDimension = 99999;
// Whether `dim` is what the calculation reads as a dimension: empty (0), a
// number of 0 to kMaxAddedDimension, or a length expression whose every
// operand the set language reads at position level (a measure letter or a
// number; "B-20").
bool IsAddedDimension(const QString& dim);
// "Dim1: "abc" is not allowed. ..." as a number box refuses it.
QString AddedDimensionRefusal(const QString& caption, const QString& dim);

// Checks every row, then replaces the position's rows with the checked ones
// in one transaction. A row without an item code is left out silently. A row
// whose item is not in ITEMS, whose angle is neither empty, "45" nor "90",
// whose quantity is not one (IsAddedQuantity; told as a number box tells it),
// or whose Dim1 or Dim2 is not one (IsAddedDimension; told the same way),
// is refused with its message to `messages` and its index in `refused`; with
// any refused row nothing is stored. False when a row was refused or the
// database could not be written (the rows stored before stay as they were).
bool SaveAddedMaterials(Database& projects, Database& settings, int32_t posNr, const QList<AddedMaterialRow>& rows,
                        const AddedMaterialTexts& texts, MessageSink& messages, QList<int>* refused = nullptr);

}  // namespace kesto
