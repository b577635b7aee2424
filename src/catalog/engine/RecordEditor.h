#pragma once
// What every catalog editor does apart from its widgets: it holds one table
// open (TableDataset), remembers the key of the current record (CurrentKey),
// acts on the navigator's buttons and the "S" copy, filters by the search box,
// says when a delete is to be confirmed, writes the change log after a post or a delete that
// succeeded, and keeps the in-memory catalog cache of its table current.
//
// An editor describes itself once in an EditorSetup:
//
//     EditorSetup s;
//     s.table = "Item_Groups";
//     s.keyColumn = "GroupNr";
//     s.cache = EditorCache::ItemGroups;      // refreshed after post and delete
//     s.logPost = ...;                        // statements for a post (none: not logged)
//     RecordEditor editor(App().ADOConnection2, s);
//
// and reacts to `posted` / `deleted` for what is its own.

#include <QObject>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>

#include "catalog/engine/ChangeStatements.h"
#include "catalog/engine/TableDataset.h"

namespace kesto {

class Database;
class MessageSink;

// The catalog cache an editor keeps current.
enum class EditorCache { None, Items, ItemGroups, Profiles, Sets, Colours };

struct EditorSetup {
    QString table;
    QString keyColumn;  // empty for a table without a key
    // A table without a key of its own knows a row by these columns
    // together: each needs a value, and no two rows hold the same values
    // (blanks at the ends and letter case aside). Checked at post when one of
    // them was typed (or the record is new).
    QStringList rowKeyColumns;
    EditorCache cache = EditorCache::None;
    // The message shown when an edited record's remembered key is not in the
    // cache (199 items, 200 sets, 201 profiles, 203 item groups, 213 colours).
    int cacheMissingMessage = 0;
    // What a post the database refused says (%1 the record's key, %2 the
    // database's reason): 0 names it a record, others a colour or an item.
    int notSavedMessage = 0;
    // The column that names a record in a message (its key when empty).
    QString nameColumn;
    // A move (First, Prior, Next, Last, a search) discards a change not yet
    // posted; otherwise it posts it (grids that edit in place).
    bool movesDiscardChanges = true;
    // Change log: the statements for a post and for a delete that succeeded;
    // an empty function logs nothing.
    std::function<QStringList(const PostedRow&)> logPost;
    std::function<QStringList(const QSqlRecord& deleted)> logDelete;
    // The values fields take beyond their type (TableDataset::SetValueRule),
    // and what each refusal says they take (TableDataset::SetTakesText), by
    // field name.
    std::map<QString, TableDataset::ValueRule> valueRules;
    std::map<QString, TableDataset::TakesText> takesTexts;
};

// The standard statements: insert of `insertColumns` for a new key, update of
// `updateColumns` by the old key for an existing one.
std::function<QStringList(const PostedRow&)> LogInsertOrUpdate(const QString& table, const QString& keyColumn,
                                                               QStringList insertColumns, QStringList updateColumns);
// "delete from TABLE where key = value" with the deleted row's key.
std::function<QStringList(const QSqlRecord&)> LogDeleteByKey(const QString& table, const QString& keyColumn);

class RecordEditor : public QObject {
    Q_OBJECT
public:
    enum class Button { First, Prior, Next, Last, Insert, Delete, Post, Cancel };

    // What the editor tells the user (a refusal of the database, a record the
    // caches cannot hold) goes to `messages`.
    RecordEditor(Database& db, EditorSetup setup, MessageSink& messages, QObject* parent = nullptr);

    TableDataset& Data() { return data_; }
    const TableDataset& Data() const { return data_; }
    const EditorSetup& Setup() const { return setup_; }
    Database& Connection() const { return db_; }
    MessageSink& Messages() const { return messages_; }

    // The key of the current record when it became current; empty for a new
    // record not posted yet.
    const QString& CurrentKey() const { return currentKey_; }

    // Opens the table (filter off, first record). False with a message when it cannot.
    bool Open();
    // The same, the message told to `told`.
    bool Open(MessageSink& told);
    void Close();

    // Every search keeps only the rows that also pass the base filter.
    void SetBaseFilter(TableDataset::RowFilter base);
    // Keeps the rows whose `column` is LIKE `pattern` (the editors pass
    // text + "%"); an empty `text` shows every row of the base filter.
    void Search(const QString& column, const QString& text, bool contains = false);

    // A navigator button. Moves discard (or post) a pending change first; Post
    // and Delete report a refusal of the database. True when the button did
    // what it stands for.
    bool Press(Button b);
    // Whether Delete would remove a stored record: the form asks "Delete
    // record?" first (a new record not posted yet is dropped without asking).
    bool DeleteAsks() const;
    // "S": a new record holding every value of the current one (not posted).
    bool CopyAsNew();
    // Posts the record being edited. A missing key or a key another record
    // has (a key column, or the row key columns together) is refused with a
    // message naming the field or the key (the database's own wording never
    // reaches the user); the record then stays in edit.
    bool PostEdited();
    // The same, but a refusal is not shown: its message is put in `refusal`.
    // With `post` false the record is only checked, nothing stored.
    bool PostEdited(QString& refusal, bool post = true);
    // What a post of the record being edited would be refused for (its key
    // missing or another record's), checked without posting; empty when
    // those checks pass (the database may still refuse the post).
    QString PostRefusal();
    // Posts the record being edited, if there is one, as PostEdited does (a
    // refusal told, naming the record); true when none is left in edit.
    bool LeaveEdited();
    // Moves to `row` of the grid, the record being edited posted first (a
    // refusal told, and the record stays current in edit).
    bool MoveTo(int row);

    // A new record that nobody typed into: it still holds what it was
    // started with (empty fields, or the defaults an editor gave it and
    // marked with MarkUntouched). It is dropped without a word by a move,
    // a search, Cancel or Delete, and by closing the form.
    void MarkUntouched();
    bool IsUntouchedNew() const;
    // Drops an untouched new record; true when there was one.
    bool DropUntouchedNew();

signals:
    // After a post: the change log and the cache are done.
    void posted(const kesto::PostedRow& row);
    // After a delete: the change log and the cache are done.
    void deleted(const QSqlRecord& row);

private:
    QString KeyOf(const QVariant& v) const;
    // The key, as stored, of another record whose key is `key` (a text
    // compared without its end blanks and in any letter case); a null
    // string when no other record has it.
    QString KeyOfOtherRecord(const QVariant& key) const;
    // The refusal of the row key columns' values; empty when they are taken.
    QString RowKeyRefusal() const;
    // The current record as a message names it: its name column's value, its
    // key's, or its row key's values.
    QString RecordNamed() const;
    int KeyField() const;
    void AfterPost();
    void AfterDelete();
    void RefreshCache(const QSqlRecord& stored);
    void RemoveFromCache(const QString& key);
    QSqlRecord AsRecord(const QVariantList& values) const;

    Database& db_;
    MessageSink& messages_;
    EditorSetup setup_;
    TableDataset data_;
    TableDataset::RowFilter base_;
    QString currentKey_;
    bool probeExisted_ = false;
    QVariantList untouched_;  // a new record's values when it was started
};

}  // namespace kesto
