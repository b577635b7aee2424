#pragma once
// The sets editor's rules without its window: its table, key and cache, the
// columns of the 16 set lines and the move between lines with the arrow keys.

#include <QString>

#include "app/engine/CatalogCache.h"
#include "catalog/engine/RecordEditor.h"

namespace kesto {

// SETS: the set cache (message 200 when an edited set is not in it); not logged.
EditorSetup SetsEditorSetup();
// The header boxes of a set with a fixed set of meanings take only those:
// the number of casement parts a whole number from 0 to kMaxCasementParts
// (the part widths a surface holds), the flags (CA, AP, KP, MR) "Y", "N" or nothing, the
// side "I", "A" or nothing (TableDataset::SetValueRule, the refusal saying
// what the box takes).
void AttachSetHeaderCheck(RecordEditor& editor);
// PROFILES: the profile cache (message 201); not logged. The sizes of the
// material (the widths Int., Int.1, Int.2, the depth Int., the static values)
// are not below zero (TableDataset::SetValueRule); an empty one is taken. The
// additions and offsets (AEx, AInt, Au, In, dX, dY) take any number.
EditorSetup ProfilesEditorSetup();

// The parts of a set line, in the order of their columns.
enum class SetLinePart { Number = 0, Piece = 1, Length = 2, Condition = 3 };
inline constexpr int kSetLineParts = 4;

// "SETS_" + NN + "_NUMBER" (or _PIECE, _LENGTH, _CONDITION) of line `line`
// (0 .. 15; NN = line + 1 in two digits).
QString SetLineColumn(int line, SetLinePart part);

// The line boxes are numbered line * 4 + part (0 .. 63). The box the Up
// (`up`) or Down arrow moves to from box `box`: the same part one line up or
// down; -1 on the first line going up and on the last going down.
int SetLineBoxAfterArrow(int box, bool up);

}  // namespace kesto
