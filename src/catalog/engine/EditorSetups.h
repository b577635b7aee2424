#pragma once
// The table, key, cache and change-log rules of each catalog editor of this
// folder, so that the forms and their tests use the same description.

#include "catalog/engine/RecordEditor.h"

namespace kesto {

// ITEMS: the item cache; an ordinary user's post is one update of the columns
// open to him.
EditorSetup ItemsEditorSetup();
// ITEMS rows of group 29: the item cache; insert or update, and delete.
EditorSetup GlassEditorSetup();
// Before each post of a pane whose number is new or changed, its code
// (ITEM_COD_FABRICA) becomes its number up to the first "."; a pane whose
// number stays keeps the code it has.
void AttachGlassCode(RecordEditor& editor);
// The rows the glass editor shows: item group 29.
TableDataset::RowFilter GlassRowsFilter(const TableDataset& data);
// Item_Groups: the item group cache; not logged. Attach the group messages
// with AttachItemGroupMessages.
EditorSetup ItemGroupsEditorSetup();
// The values of an item group: its type of material 1 to 4 (or none), its
// cut-off Y or N, its listing P (either or nothing; TableDataset::SetValueRule).
void AttachItemGroupValuesCheck(RecordEditor& editor);
// A new group's DesigListing becomes a message in every language; a deleted
// group's message is deleted (ItemGroupMessages.h). Errors go to the user.
void AttachItemGroupMessages(RecordEditor& editor);
// Operatii: the new name of an operation.
EditorSetup OperationsEditorSetup();
// OpCost: edited in a grid (a move posts); delete + insert of a changed row.
EditorSetup OpCostEditorSetup();
// Before each post of an operation cost: its operation number (IdOp) names an
// operation of Operatii; an empty one or one of no operation is refused,
// naming the field, and nothing is stored or logged.
// Its cost is a number not below zero; an empty one is refused too.
void AttachOpCostCheck(RecordEditor& editor);
// The amounts of an item (weight, chemical development, price per sales
// unit) are not below zero; an empty one is taken (nothing). Anything else is
// refused as a value the field does not take (TableDataset::SetValueRule).
// The price per unit and the ten surface prices take any number (a negative
// one is a price per kilogram). For the items and the glass editors.
void AttachItemAmountsCheck(RecordEditor& editor);
// The amounts above for a pane of glass, sold by the square metre: its price
// per unit is not below zero either.
void AttachGlassAmountsCheck(RecordEditor& editor);
// The amounts above and the rules of an item's values: its optimisation parameters (ITEM_OPTIMISE,
// ITEM_OPTIMISE2) are empty or parameter numbers (digits only) and its
// operation times (ITEM_OP1 .. ITEM_OP10) are not below zero; anything else
// is refused as a value the field does not take (TableDataset::SetValueRule):
// at post, naming the field, with nothing stored or logged, and on closing.
void AttachItemsCheck(RecordEditor& editor);

}  // namespace kesto
