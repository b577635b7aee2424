/*
 * Drives the editing of one table through a TableDataset: moving, searching, inserting, copying,
 * posting and deleting records. Leaving an edited record goes through PostEdited, which checks the
 * keys before the dataset writes and puts refusals into the user's language. The dataset's signals
 * then come back to AfterPost and AfterDelete, which write the change log, update the matching
 * in-memory cache and tell listeners. Two pieces of state link these steps: currentKey_, the key
 * under which the cache knows the record, and probeExisted_, set just before a post.
 */
#include "catalog/engine/RecordEditor.h"

#include <QRegularExpression>
#include <QSqlField>
#include <algorithm>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ChangeLog.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

std::function<QStringList(const PostedRow&)> LogInsertOrUpdate(const QString& table, const QString& keyColumn,
                                                               QStringList insertColumns, QStringList updateColumns) {
    // The lambda copies the names and column lists, because it outlives this call.
    return [=](const PostedRow& p) {
        if (p.inserted) return QStringList{InsertStatement(table, insertColumns, p.stored)};
        // The row is addressed by the key it had before the post, so a logged change of the key
        // itself still finds its row when the log is read in order.
        return QStringList{UpdateStatement(table, updateColumns, p.stored, keyColumn, p.oldKey)};
    };
}

std::function<QStringList(const QSqlRecord&)> LogDeleteByKey(const QString& table, const QString& keyColumn) {
    return [=](const QSqlRecord& row) {
        return QStringList{DeleteStatement(table, keyColumn, row.value(keyColumn))};
    };
}

// The dataset is built from setup_.table, so setup_ must be declared before data_ in the class:
// members are initialized in the order of their declaration.
RecordEditor::RecordEditor(Database& db, EditorSetup setup, MessageSink& messages, QObject* parent)
    : QObject(parent), db_(db), messages_(messages), setup_(std::move(setup)), data_(db, setup_.table, this) {
    for (const auto& [field, takes] : setup_.valueRules) data_.SetValueRule(field, takes);
    for (const auto& [field, text] : setup_.takesTexts) data_.SetTakesText(field, text);
    connect(&data_, &TableDataset::afterScroll, this, [this] {
        // Taken from the stored values and not from the edited ones, so a key being typed does not
        // change the one used to find the cache entry.
        currentKey_ = data_.CurrentRow() >= 0 ? KeyOf(data_.StoredValues().value(KeyField())) : QString();
    });
    connect(&data_, &TableDataset::afterInsert, this, [this] {
        // An empty key marks a record that is not in the cache yet; RefreshCache tests for it.
        currentKey_.clear();
        MarkUntouched();
    });
    connect(&data_, &TableDataset::afterPost, this, &RecordEditor::AfterPost);
    connect(&data_, &TableDataset::afterDelete, this, &RecordEditor::AfterDelete);
    // The probe: whether a row with the record's key exists before it is
    // posted (the key it had when it became current, for an edited record).
    data_.BeforePost = [this] {
        const int k = KeyField();
        if (k < 0) {
            // Without a key column there is nothing to look up, so the state of the dataset
            // decides.
            probeExisted_ = data_.GetState() == TableDataset::State::Edit;
            return true;
        }
        const QVariant key = data_.GetState() == TableDataset::State::Insert ? data_.Value(k)
                                                                           : data_.StoredValues().value(k);
        // This result, and not the dataset's state, decides whether the log gets an INSERT or an
        // UPDATE. An edited record whose old key is no longer in the table is therefore logged as
        // an INSERT.
        probeExisted_ = KeyExists(db_, data_.Table(), data_.FieldName(k), key);
        return true;
    };
}

int RecordEditor::KeyField() const { return setup_.keyColumn.isEmpty() ? -1 : data_.FieldIndex(setup_.keyColumn); }

QString RecordEditor::KeyOf(const QVariant& v) const { return v.isNull() ? QString() : v.toString(); }

bool RecordEditor::Open() { return Open(messages_); }

bool RecordEditor::Open(MessageSink& told) {
    // Puts the base filter back, so a search made before does not carry over into the newly opened
    // data.
    data_.SetFilter(base_);
    if (!data_.Open()) {
        told.Message(AsSentence(data_.LastError()));
        return false;
    }
    return true;
}

void RecordEditor::Close() {
    data_.Close();
    currentKey_.clear();
}

// The filter is stored here and handed to the dataset by the next Open or Search.
void RecordEditor::SetBaseFilter(TableDataset::RowFilter base) { base_ = std::move(base); }

// Takes the snapshot that IsUntouchedNew compares with; whatever differs from it afterwards counts
// as input to be kept.
void RecordEditor::MarkUntouched() { untouched_ = data_.Values(); }

bool RecordEditor::IsUntouchedNew() const {
    return data_.GetState() == TableDataset::State::Insert && data_.Values() == untouched_;
}

bool RecordEditor::DropUntouchedNew() {
    if (!IsUntouchedNew()) return false;
    data_.Cancel();
    return true;
}

// Shows the records whose column matches the text, within the base filter. An edited record is
// posted first unless moves discard changes, and a refused post leaves the filter as it was.
void RecordEditor::Search(const QString& column, const QString& text, bool contains) {
    DropUntouchedNew();
    if (data_.IsEditing() && !setup_.movesDiscardChanges && !PostEdited()) return;
    const int field = data_.FieldIndex(column);
    // No text or an unknown column ends the search: the records of the base filter are shown
    // again.
    if (text.isEmpty() || field < 0) {
        data_.SetFilter(base_);
        return;
    }
    // "ab" becomes "%ab%" when it may stand anywhere and "ab%" when the value must begin with it.
    const QString pattern = (contains ? QStringLiteral("%") : QString()) + text + QStringLiteral("%");
    // The lambda gets its own copy, so a later SetBaseFilter does not alter the filter in force.
    TableDataset::RowFilter base = base_;
    data_.SetFilter([base, field, pattern](const QVariantList& values) {
        if (base && !base(values)) return false;
        return LikeMatch(values.value(field).toString(), pattern);
    });
}

// Carries out a navigator button and returns whether it was done. Moves and Insert first settle
// the current record, and when that is refused they return false with the record still being
// edited.
bool RecordEditor::Press(Button b) {
    if (!data_.IsOpen()) return false;
    switch (b) {
        case Button::First:
        case Button::Prior:
        case Button::Next:
        case Button::Last: {
            // Discarding has to come before LeaveEdited, which would otherwise post the changes.
            if (setup_.movesDiscardChanges) data_.Cancel();
            DropUntouchedNew();
            if (!LeaveEdited()) return false;
            const bool ok = b == Button::First   ? data_.First()
                            : b == Button::Prior ? data_.Prior()
                            : b == Button::Next  ? data_.Next()
                                                 : data_.Last();
            if (!ok) messages_.Message(AsSentence(data_.LastError()));
            return ok;
        }
        case Button::Insert:
            // An untouched new record is dropped first, so pressing Insert twice does not try to
            // post an empty one. The setting for discarding moves is not consulted here: a changed
            // record is posted.
            DropUntouchedNew();
            if (!LeaveEdited()) return false;
            if (!data_.Insert()) {
                messages_.Message(AsSentence(data_.LastError()));
                return false;
            }
            return true;
        case Button::Delete:
            // A new record has no row in the table yet, so deleting it means cancelling the
            // insert.
            if (data_.GetState() == TableDataset::State::Insert) {
                data_.Cancel();
                return true;
            }
            if (data_.CurrentRow() < 0) return false;
            // The name is read before the delete is tried, while the record is surely still the
            // current one.
            if (const QString name = RecordNamed(); !data_.Delete()) {
                messages_.Message(GetMessageOr(kMsgRecordNotDeleted, QStringLiteral("The record \"%1\" was not deleted: %2"))
                                      .arg(name, data_.LastError()));
                return false;
            }
            return true;
        case Button::Post:
            if (!data_.IsEditing()) return false;
            return PostEdited();
        case Button::Cancel:
            if (!data_.IsEditing()) return false;
            data_.Cancel();
            return true;
    }
    return false;
}

// Mirrors the Delete case of Press: true where a stored row would go, false for a new record,
// which is just cancelled.
bool RecordEditor::DeleteAsks() const {
    return data_.IsOpen() && data_.GetState() != TableDataset::State::Insert && data_.CurrentRow() >= 0;
}

bool RecordEditor::CopyAsNew() {
    if (!data_.IsOpen() || data_.CurrentRow() < 0) return false;
    // Read before Insert is pressed, because that makes another record the current one.
    const QVariantList values = data_.Values();
    if (!Press(Button::Insert)) return false;
    // The key is copied as well, so with a key column set the post is refused as a duplicate until
    // another key is typed.
    for (int i = 0; i < values.size(); ++i) data_.SetValue(i, values[i]);
    return true;
}

QSqlRecord RecordEditor::AsRecord(const QVariantList& values) const {
    QSqlRecord rec;
    for (int i = 0; i < data_.FieldCount(); ++i) {
        QSqlField f(data_.FieldName(i));
        // value(i) gives an empty variant past the end of the list, so a short list leaves the
        // remaining fields without a value.
        f.setValue(values.value(i));
        rec.append(f);
    }
    return rec;
}

namespace {

// The refusals of a record's key, in the user's language (%1 the field, or
// the field and its value).
QString KeyNeedsValue() {
    return GetMessageOr(kMsgRowKeyNeedsValue, QStringLiteral("The field %1 needs a value; the record is not saved."));
}
QString RecordExists() {
    return GetMessageOr(kMsgRowExists, QStringLiteral("A record with %1 exists already; the record is not saved."));
}

}  // namespace

bool RecordEditor::PostEdited() {
    QString refusal;
    if (PostEdited(refusal)) return true;
    messages_.Message(refusal);
    return false;
}

// True means that the current record no longer holds the caller back: it was not being edited, or
// its post succeeded.
bool RecordEditor::LeaveEdited() { return !data_.IsEditing() || PostEdited(); }

bool RecordEditor::MoveTo(int row) {
    if (!LeaveEdited()) return false;
    if (data_.MoveTo(row)) return true;
    messages_.Message(AsSentence(data_.LastError()));
    return false;
}

// A trial run of the checks without writing. An empty result means that they found nothing; the
// database may still refuse the real post.
QString RecordEditor::PostRefusal() {
    QString refusal;
    PostEdited(refusal, false);
    return refusal;
}

// Checks the single key, then the combined row key, then posts if asked to. On false, the refusal
// holds the text to show; nothing is told to the message sink here, which lets PostRefusal use the
// same path.
bool RecordEditor::PostEdited(QString& refusal, bool post) {
    refusal.clear();
    if (!data_.IsEditing()) return true;
    const int k = KeyField();
    // The key is checked when it is typed (or the record is new): a stored
    // one is the record's as it is.
    if (k >= 0 && data_.FieldChanged(k)) {
        const QVariant key = data_.Value(k);
        const QString name = data_.FieldName(k);
        const QString caption = data_.FieldCaptionOf(k);
        // Only a text can be blank. A key without any type passes this test and is left to the
        // table's own constraints.
        if (key.typeId() == QMetaType::QString && key.toString().trimmed().isEmpty()) {
            refusal = KeyNeedsValue().arg(caption);
            return false;
        }
        // A key another record has already; a code is the same code with
        // blanks at its ends and in any letter case. The refusal names the
        // stored key.
        if (const QString stored = KeyOfOtherRecord(key); !stored.isNull()) {
            // Shows the key as the other record stores it: typing " ab1 " where "AB1" exists names
            // "AB1".
            refusal = RecordExists().arg(caption + QStringLiteral(" = ") + stored);
            return false;
        }
    }
    if (refusal = RowKeyRefusal(); !refusal.isEmpty()) return false;
    if (!post) return true;
    if (data_.Post()) return true;
    // What the database refused, in the editor's words.
    static const QRegularExpression notNull(QStringLiteral("NOT NULL constraint failed: \\w+\\.(\\w+)"));
    static const QRegularExpression unique(QStringLiteral("UNIQUE constraint failed: ([\\w.]+(?:, [\\w.]+)*)"));
    const QString error = data_.LastError();
    if (const auto m = notNull.match(error); m.hasMatch()) {
        refusal = KeyNeedsValue().arg(data_.FieldCaptionOf(m.captured(1)));
    } else if (const auto u = unique.match(error); u.hasMatch()) {
        QStringList parts;
        // SQLite lists the columns with their table, as in "ITEMS.item_no, ITEMS.item_group"; the
        // part after the last dot is the column, shown with its caption and typed value.
        for (const QString& qualified : u.captured(1).split(QStringLiteral(", "))) {
            const QString column = qualified.section(QLatin1Char('.'), -1);
            parts << data_.FieldCaptionOf(column) + QStringLiteral(" = ") + data_.Text(column);
        }
        refusal = RecordExists().arg(parts.join(QStringLiteral(", ")));
    } else if (!data_.DatabaseRefusedPost()) {
        // The refusal came from the dataset and not from the database, so its text is passed on as
        // it is.
        refusal = error;
    } else {
        // The database refused the write: what was not stored, then why.
        const int id = setup_.notSavedMessage ? setup_.notSavedMessage : kMsgRecordNotSaved;
        refusal = GetMessageOr(id, {{kMsgColourNotSaved, "The colour \"%1\" was not saved: %2"},
                                    {kMsgItemNotSaved, "The item \"%1\" was not saved: %2"},
                                    {kMsgRecordNotSaved, "The record \"%1\" was not saved: %2"}})
                      .arg(RecordNamed(), error);
    }
    return false;
}

// Names the record for a message by the first of these that is set up: the name column, the key,
// the columns of the row key. Empty when there is no current row.
QString RecordEditor::RecordNamed() const {
    if (data_.CurrentRow() < 0) return {};
    if (const int n = data_.FieldIndex(setup_.nameColumn); n >= 0) return data_.Text(n).trimmed();
    if (const int k = KeyField(); k >= 0) return data_.Text(k).trimmed();
    QStringList values;
    for (const QString& column : setup_.rowKeyColumns) values << data_.Text(column).trimmed();
    return values.join(QStringLiteral(", "));
}

// Returns the stored key of another record that equals this one, or a null string when there is
// none. Callers must test isNull and not isEmpty, since an empty stored key is a match too.
QString RecordEditor::KeyOfOtherRecord(const QVariant& key) const {
    if (key.isNull()) return {};
    const QString column = SqlIdentifier(data_.FieldName(KeyField()));
    QString sql;
    QVariantList values;
    if (key.typeId() == QMetaType::QString) {
        // Both sides are trimmed and compared without regard to case; NOCASE does this for the
        // ASCII letters only.
        sql = QStringLiteral("SELECT %1 FROM %2 WHERE TRIM(%1) = ? COLLATE NOCASE");
        values << key.toString().trimmed();
    } else {
        sql = QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?");
        values << key;
    }
    // Table and column names cannot be bound as parameters, so they are put into the text through
    // SqlIdentifier, while the key stays a bound value.
    sql = sql.arg(column, SqlIdentifier(data_.Table()));
    // The record being edited is no other record.
    if (data_.GetState() != TableDataset::State::Insert) {
        // Without this condition an edit that changes just the letter case of a key, "ab1" to
        // "AB1", would collide with its own row.
        if (const qint64 self = data_.CurrentRowId(); self >= 0) {
            sql += QStringLiteral(" AND rowid <> ?");
            values << self;
        }
    }
    const auto stored = db_.Scalar(sql + QStringLiteral(" LIMIT 1"), values);
    if (!stored.has_value()) return {};
    // A literal "" is empty but not null, so a row that was found is not mistaken for no row.
    return stored->isNull() ? QStringLiteral("") : stored->toString();
}

// Checks a key made of several columns: each needs a value, and no other row may have the same
// combination. An empty result means no objection.
QString RecordEditor::RowKeyRefusal() const {
    const QStringList& columns = setup_.rowKeyColumns;
    if (columns.isEmpty()) return {};
    // Rows stored as they are never block the edit of another field.
    if (std::none_of(columns.begin(), columns.end(), [this](const QString& c) { return data_.FieldChanged(c); }))
        return {};
    QStringList where, named;
    QVariantList values;
    // One condition is added for each column and joined with AND, so two rows may share some of
    // the values but not all of them. The values are bound in the order of the conditions.
    for (const QString& column : columns) {
        const QString value = data_.Text(column).trimmed();
        if (value.isEmpty())
            return KeyNeedsValue().arg(data_.FieldCaptionOf(column));
        where << QStringLiteral("TRIM(%1) = ? COLLATE NOCASE").arg(SqlIdentifier(data_.FieldName(data_.FieldIndex(column))));
        values << value;
        named << data_.FieldCaptionOf(column) + QStringLiteral(" = ") + value;
    }
    QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE %2").arg(SqlIdentifier(data_.Table()), where.join(QStringLiteral(" AND ")));
    // The row being edited is no other row.
    if (const qint64 self = data_.CurrentRowId(); self >= 0) {
        sql += QStringLiteral(" AND rowid <> ?");
        values << self;
    }
    // SELECT 1 returns a value for a matching row and none otherwise, so having a value is the
    // whole answer.
    if (!db_.Scalar(sql + QStringLiteral(" LIMIT 1"), values).has_value()) return {};
    return RecordExists().arg(named.join(QStringLiteral(", ")));
}

void RecordEditor::AfterPost() {
    const TableDataset::Change& change = data_.PostedChange();
    PostedRow p;
    // Comes from the probe made before the post, while the old values below depend on what the
    // dataset itself reports.
    p.inserted = !probeExisted_;
    p.stored = change.stored;
    if (!change.inserted) {
        p.oldRow = AsRecord(change.oldValues);
        if (KeyField() >= 0) p.oldKey = change.oldValues.value(KeyField());
    }
    if (setup_.logPost)
        for (const QString& s : setup_.logPost(p)) AppendChangeLog(s, messages_);
    // Must run before currentKey_ is set anew: the cache entry is still filed under the old key,
    // and an empty one says that the record is new.
    RefreshCache(change.stored);
    // The posted record is the current one now, under the key it was stored with.
    currentKey_ = KeyField() >= 0 ? KeyOf(data_.StoredValues().value(KeyField())) : QString();
    // Emitted last, so listeners find the log, the cache and currentKey_ already up to date.
    emit posted(p);
}

void RecordEditor::AfterDelete() {
    // The row is gone from the table by now, so its values come from the copy the dataset kept.
    const QSqlRecord row = AsRecord(data_.DeletedValues());
    if (setup_.logDelete)
        for (const QString& s : setup_.logDelete(row)) AppendChangeLog(s, messages_);
    if (KeyField() >= 0) RemoveFromCache(KeyOf(data_.DeletedValues().value(KeyField())));
    emit deleted(row);
}

// Brings the in-memory copy of the table in line with the posted record. The switch picks the
// table, capacity and functions for the kind of cache, and the steps after it are the same for
// each kind.
void RecordEditor::RefreshCache(const QSqlRecord& stored) {
    if (setup_.cache == EditorCache::None) return;
    struct Kind {
        int table;
        int capacity;
        // A function and not a number, so the size is asked for when it is compared.
        int (*size)();
        int (*refresh)(const QString&, const QSqlRecord&);
    };
    Kind k{};
    switch (setup_.cache) {
        case EditorCache::Items:
            k = {kItemsTable, kItemCapacity, [] { return int(ItemCache.size()); }, &RefreshItemSlot};
            break;
        case EditorCache::ItemGroups:
            k = {kItemGroupsTable, kItemGroupCapacity, [] { return int(ItemGroupCache.size()); },
                 &RefreshItemGroupSlot};
            break;
        case EditorCache::Profiles:
            k = {kProfilesTable, kProfileCapacity, [] { return int(ProfileCache.size()); }, &RefreshProfileSlot};
            break;
        case EditorCache::Sets:
            k = {kSetsTable, kSetCapacity, [] { return int(SetCache.size()); }, &RefreshSetSlot};
            break;
        case EditorCache::Colours:
            k = {kColoursTable, kColourCapacity, [] { return int(ColourCache.size()); }, &RefreshColourSlot};
            break;
        case EditorCache::None:
            return;
    }
    RequeryCatalogTable(k.table);
    // Only a new record needs a free slot; an edited one replaces its own entry even in a full
    // cache.
    if (currentKey_.isEmpty() && k.size() >= k.capacity) {
        messages_.Message(GetMessageOr(kMsgRecordSavedCacheFull,
                                       QStringLiteral("The record is saved, but the program holds at most %1 records "
                                                      "of the table %2 in memory: it is not seen before those of "
                                                      "other records are deleted and the program is started again."))
                              .arg(QString::number(k.capacity), data_.Table()));
        return;
    }
    // The entry is looked for under the key from before the post, so a changed key still reaches
    // its old slot. A negative result means that the cache could not be updated, and the user is
    // told.
    if (k.refresh(currentKey_, stored) < 0) messages_.Message(GetMessage(setup_.cacheMissingMessage));
}

// The key is that of the deleted row, passed in by AfterDelete, because currentKey_ may already
// belong to the record that took its place.
void RecordEditor::RemoveFromCache(const QString& key) {
    switch (setup_.cache) {
        case EditorCache::Items: RemoveItemSlot(key); break;
        case EditorCache::ItemGroups: RemoveItemGroupSlot(key); break;
        case EditorCache::Profiles: RemoveProfileSlot(key); break;
        case EditorCache::Sets: RemoveSetSlot(key); break;
        case EditorCache::Colours: RemoveColourSlot(key); break;
        case EditorCache::None: break;
    }
}

}  // namespace kesto
