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
#include <optional>

namespace kesto {

class Database;
class GridEditor;
class MessageSink;

// The preview picture of structure `id` in the program folder `appDir`.
QString StructurePicturePath(const QString& appDir, int32_t id);

// Loads structure `id` into the editor's counts and blocks. A missing
// structure (message 23), and a stored structure whose counts do not describe
// its lattice or disagree with its rows, are refused: false, `messages` told
// why, the editor left as it was.
bool LoadGridStructure(int32_t id, GridEditor& editor, Database& settings, MessageSink& messages);

// "Save Structure" is asked by the form: the number (messages 226, 227) and,
// for a number stored already, whether to replace it (message 72).
enum class StructureSave { Saved, Cancelled, Failed };

// Why the editor's grid cannot be saved as a structure; empty when it can.
QString StructureSaveRefusal(const GridEditor& editor);
// The structure number the user typed: a whole number of 0 or more.
std::optional<int32_t> StructureNumber(const QString& typed);
// Whether structure `id` is stored; nothing (`messages` told why) when the
// table cannot be read.
std::optional<bool> GridStructureExists(int32_t id, Database& settings, MessageSink& messages);

// Stores the editor's grid under `id` and writes its preview picture: message
// 24 goes to `messages` when the picture cannot be written (the structure is
// stored by then). False (`messages` told why) when nothing was stored.
bool SaveGridStructure(int32_t id, GridEditor& editor, Database& settings, const QString& appDir,
                       MessageSink& messages);

// Stores the grid under `id`: one transaction, with its change-log lines;
// false (`messages` told why) when nothing was stored.
bool StoreGridStructure(int32_t id, const GridEditor& editor, Database& settings, MessageSink& messages);

}  // namespace kesto
