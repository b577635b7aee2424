#pragma once
// Predefined grid structures in the SETTINGS database: table WDStructures
// (ID, NRLINES, NRCORNERS, NRCOLS, NRROWS) with the structure's segments in
// WDS_Lines and its corners in WDS_Corners (POS_NR = ID), each with a
// 100 x 100 JPEG preview "wdstruct/<ID>.jpg" in the program folder.
//
// A save is one transaction, and the change log receives statements that
// replace the structure on any catalog: the structure's old rows are deleted
// first, then its rows are inserted.

#include <QString>
#include <cstdint>

namespace kesto {

class Database;
class GridEditor;

// The preview picture of structure `id` in the program folder `appDir`.
QString StructurePicturePath(const QString& appDir, int32_t id);

// Loads structure `id` into the editor's counts and blocks. A missing
// structure shows message 23; a stored structure whose counts do not describe
// its lattice or disagree with its rows is refused with a message. In both
// cases the editor is left as it was (false).
bool LoadGridStructure(int32_t id, GridEditor& editor, Database& settings);

enum class StructureSave { Saved, Cancelled, Failed };

// "Save Structure": asks for the number (messages 226, 227), asks before
// replacing a stored structure (message 72), stores the editor's grid and
// writes its preview picture (message 24 when the picture cannot be written;
// the structure is stored by then). An empty, non-numeric or negative number
// and a No end it without a message (Cancelled).
StructureSave SaveGridStructure(GridEditor& editor, Database& settings, const QString& appDir);

// Stores the grid under `id` without asking: one transaction, with its
// change-log lines; false (the user told why) when nothing was stored.
bool StoreGridStructure(int32_t id, const GridEditor& editor, Database& settings);

}  // namespace kesto
