#pragma once
// An item group's listing designation is also a message: the reports head a
// group with the message whose text is the group's DesigListing, in the
// current language. A new group gets its message in every language; a deleted
// group takes its message with it.
//
// Group messages are numbered in a range of their own, far above the
// program's own messages: a new one takes the number one above the highest in
// table Messages (all languages), at least kFirstGroupMessageId. So a program
// message is never taken for a group's, even when it happens to have the same
// text, and a group message never takes a number the program may use.

#include <QString>
#include <cstdint>

namespace kesto {

class Database;
class MessageSink;

inline constexpr int32_t kFirstGroupMessageId = 100000;

// The number the next group message takes.
int32_t NextGroupMessageId(Database& settings);

// Inserts `text` as a new message in every language of table Languages (bound
// values, one transaction) and adds it, in ID order, to the in-memory message
// table. A group message with that text already there is shared instead.
// Returns the ID, or -1 when the database refuses: nothing of it is stored
// and `messages` is told, naming `group`, the group whose message it is,
// then the database's reason. A message table that is full is told too (the
// ID is returned).
int32_t AddGroupMessage(Database& settings, const QString& group, const QString& text, MessageSink& messages);

// The group message of a deleted group: the lowest group-message number whose
// text, in any language, is `text`; -1 when there is none or when another item
// group still has that DesigListing (the message is then still in use).
int32_t FindGroupMessageId(Database& settings, const QString& text);

// Deletes the group messages of a group whose DesigListing was `text` (every
// language), unless another group still has that text, and takes them out of
// the in-memory message table. Returns the (first) ID deleted, -1 for none.
// A refusal of the database deletes none of them and is told to `messages`,
// naming `group`, then the database's reason.
int32_t DeleteGroupMessage(Database& settings, const QString& group, const QString& text, MessageSink& messages);

}  // namespace kesto
