#pragma once
// A predefined grid structure of the settings (WDStructures with its
// segments in WDS_Lines and nodes in WDS_Corners) loaded into a position so
// that it can be drawn as a small picture: every column and row 1000 wide, a
// small drawing margin.

#include <cstdint>
#include <optional>

namespace kesto {

class Database;
class MessageSink;
class WDPosition;

// Loads structure `id` from `settings` into `position` (a newly made one):
// grid lines and corners with their counts, the counts of the profile lists
// (no profile codes), Width and Height of 1000 per column and row, the margin
// 20. False, with the position unchanged, when there is no such structure or
// its counts exceed what a position holds; nothing, with the position
// unchanged, when the structure's rows cannot be read whole (told to
// `messages`).
std::optional<bool> LoadWDStructures(WDPosition& position, int32_t id, Database& settings, MessageSink& messages);

}  // namespace kesto
