/*
 * Answers look-ups of flags, numbers and texts in the five settings tables directly from the
 * database, and copies rows into a table of a given database. OpenCatalogLookups must run first:
 * it remembers the settings connection and fills CatalogTables, and until then look-ups find
 * nothing. Each look-up goes through LocateCatalogKey, which moves the shared current row of its
 * table to the wanted key, and the column is then read from that row. The connections are borrowed
 * pointers, so ForgetCatalogConnections has to be called before a Database they point to goes
 * away.
 */
#include "app/engine/CatalogLookups.h"

#include <QSqlQuery>
#include <QStringList>

#include "app/engine/AppState.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"

namespace kesto {

Database* ProjectsConnection = nullptr;
Database* SettingsConnection = nullptr;

std::array<std::unique_ptr<CatalogTable>, kCatalogTableCount> CatalogTables;

Database& CatalogConnection() { return SettingsConnection ? *SettingsConnection : App().ADOConnection2; }

// Doubling the inner quotes keeps the name one quoted SQL identifier: a"b becomes "a""b".
QString SqlIdentifier(const QString& name) {
    QString s = name;
    s.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + s + QLatin1Char('"');
}

const char* CatalogTableName(int index) {
    // The position here is the table number that also indexes CatalogTables, so the order must
    // stay in step with constants such as kItemsTable.
    static const char* const names[kCatalogTableCount] = {"SETS", "PROFILES", "ITEMS", "Item_Groups", "culori"};
    return (index >= 0 && index < kCatalogTableCount) ? names[index] : "";
}

// ---------------------------------------------------------------------------
// CatalogTable
// ---------------------------------------------------------------------------

QString TableNotRead(const QString& table, const QString& why) {
    // Both values go in with a single arg call, so a "%2" inside the table name is not itself
    // replaced.
    return GetMessageOr(kMsgTableNotRead, QStringLiteral("The table %1 could not be read: %2")).arg(table, why);
}

// The result is false every time, so a failing caller can report and return in one statement.
bool TellTableNotRead(MessageSink& messages, const QString& table, const QString& why) {
    messages.Failure(AsSentence(TableNotRead(table, why)));
    return false;
}

CatalogTable::CatalogTable(Database* db, QString table) : db_(db), table_(std::move(table)) {}

bool CatalogTable::Open() {
    open_ = false;
    current_ = QSqlRecord();
    if (!db_ || !db_->IsConnected()) {
        error_ = QStringLiteral("Table %1: no connection").arg(table_);
        return false;
    }
    // A database that cannot be read says so: its table is not missing.
    const std::optional<bool> exists = db_->FindTable(table_);
    // An empty optional means the question itself failed, which is reported differently from a
    // table that is known to be absent.
    if (!exists) {
        error_ = TableNotRead(table_, db_->LastError());
        return false;
    }
    if (!*exists) {
        error_ = QStringLiteral("Table %1 does not exist in %2").arg(table_, db_->Path());
        return false;
    }
    // A table whose first row cannot be read is not taken as open.
    open_ = true;
    if (Requery()) return true;
    open_ = false;
    return false;
}

void CatalogTable::Close() {
    open_ = false;
    current_ = QSqlRecord();
}

// Drops the current row and loads the table's first one. An empty table counts as success and
// leaves an empty record; a failed query also leaves it empty but returns false and sets the
// error.
bool CatalogTable::Requery() {
    current_ = QSqlRecord();
    if (!open_ || !db_) return false;
    ++queries_;
    QSqlQuery q = db_->Query(QStringLiteral("SELECT * FROM %1 LIMIT 1").arg(SqlIdentifier(table_)));
    if (!q.isActive()) {
        error_ = TableNotRead(table_, db_->LastError());
        return false;
    }
    if (q.next()) current_ = q.record();
    return true;
}

// The key is bound as a parameter, so quotes in it need no escaping. False means either no such
// row or a failed query, and only the latter sets error_. In both cases the previous current row
// stays, so a caller must check the result before reading Current().
bool CatalogTable::Locate(const QString& column, const QString& key) {
    if (!open_ || !db_) return false;
    ++queries_;
    QSqlQuery q = db_->Query(
        QStringLiteral("SELECT * FROM %1 WHERE %2 = ? LIMIT 1").arg(SqlIdentifier(table_), SqlIdentifier(column)),
        {key});
    if (!q.isActive()) {
        error_ = TableNotRead(table_, db_->LastError());
        return false;
    }
    if (!q.next()) return false;
    current_ = q.record();
    return true;
}

// ---------------------------------------------------------------------------
// Connections and the five tables
// ---------------------------------------------------------------------------

std::unique_ptr<CatalogTable> OpenCatalogTable(const QString& table, int connection) {
    // 1 selects the projects connection and 2 the settings connection. With another number, or
    // before the connection is set, the pointer is null and Open fails, but the table object is
    // still returned, so callers check IsOpen().
    Database* db = connection == 1 ? ProjectsConnection : connection == 2 ? SettingsConnection : nullptr;
    auto t = std::make_unique<CatalogTable>(db, table);
    t->Open();
    return t;
}

void CacheProjectsConnection() { ProjectsConnection = &App().ADOConnection1; }

bool OpenCatalogLookups(MessageSink& messages) { return OpenCatalogLookups(App().ADOConnection2, messages); }

bool OpenCatalogLookups(Database& settings, MessageSink& messages) {
    for (auto& t : CatalogTables) t.reset();
    // Must come before the loop, because OpenCatalogTable finds its database through this pointer.
    // On a failure the tables opened so far stay in their slots and the remaining slots are null.
    SettingsConnection = &settings;
    for (int i = 0; i < kCatalogTableCount; ++i) {
        auto t = OpenCatalogTable(QString::fromLatin1(CatalogTableName(i)), 2);
        if (!t->IsOpen()) {
            messages.Message(AsSentence(t->LastError()), MsgIcon::Error);
            return false;
        }
        CatalogTables[size_t(i)] = std::move(t);
    }
    return true;
}

void CloseProjectsConnection() {
    if (ProjectsConnection) ProjectsConnection->Close();
}

void CloseCatalogLookups() {
    for (auto& t : CatalogTables) {
        if (t) t->Close();
        t.reset();
    }
    // The pointer is kept after closing, so CatalogConnection() goes on returning this same
    // Database.
    if (SettingsConnection) SettingsConnection->Close();
}

void ForgetCatalogConnections(const Database* a, const Database* b) {
    if (ProjectsConnection == a || ProjectsConnection == b) ProjectsConnection = nullptr;
    if (SettingsConnection == a || SettingsConnection == b) {
        // The tables hold the same raw Database pointer, so they are dropped together with it.
        for (auto& t : CatalogTables) t.reset();
        SettingsConnection = nullptr;
    }
}

// ---------------------------------------------------------------------------
// Look-ups
// ---------------------------------------------------------------------------

namespace {
CatalogTable* TableAt(int i) {
    if (i < 0 || i >= kCatalogTableCount) return nullptr;
    return CatalogTables[size_t(i)].get();
}
}  // namespace

bool LocateCatalogKey(int table, const QString& keyColumn, const QString& key) {
    CatalogTable* t = TableAt(table);
    if (!t) return false;
    // One leading '@' is not part of the stored key: "@A1" is searched as "A1".
    const QString k = key.startsWith(QLatin1Char('@')) ? key.mid(1) : key;
    if (t->HasCurrent()) {
        const int col = t->Current().indexOf(keyColumn);
        // Reading several columns of one row costs a single query, since the row already held is
        // reused. It is a copy, so a change made in the database shows only after
        // RequeryCatalogTable or a move to another key.
        if (col >= 0 && t->Current().value(col).toString() == k) return true;
    }
    return t->Locate(keyColumn, k);
}

void RequeryCatalogTable(int table) {
    if (CatalogTable* t = TableAt(table)) t->Requery();
}

namespace {
// The column of the row found for `key`, or an invalid value.
QVariant LookupValue(int table, const QString& keyColumn, const QString& key, const QString& column, bool* found) {
    *found = LocateCatalogKey(table, keyColumn, key);
    if (!*found) return {};
    const QSqlRecord& r = TableAt(table)->Current();
    const int col = r.indexOf(column);
    // A missing column is reported like a missing row.
    if (col < 0) {
        *found = false;
        return {};
    }
    return r.value(col);
}
}  // namespace

bool LookupCatalogFlag(int table, const QString& keyColumn, const QString& key, const QString& column) {
    bool found = false;
    const QVariant v = LookupValue(table, keyColumn, key, column, &found);
    // Only an exact capital "Y" counts as true; a missing row or column gives false.
    return found && v.toString() == QLatin1String("Y");
}

int32_t LookupCatalogNumber(int table, const QString& keyColumn, const QString& key, const QString& column) {
    bool found = false;
    const QVariant v = LookupValue(table, keyColumn, key, column, &found);
    if (!found || v.isNull()) return 0;
    bool ok = false;
    const double d = v.toString().trimmed().toDouble(&ok);
    if (!ok) return 0;
    // Clamped first because converting a double outside the int32_t range is undefined. Inside the
    // range the fraction is cut off: "12.9" gives 12 and "-3.7" gives -3.
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return int32_t(-2147483647 - 1);
    return int32_t(d);
}

QString LookupCatalogText(int table, const QString& keyColumn, const QString& key, const QString& column) {
    QString k = key;
    if (table == kItemsTable) {
        const qsizetype hash = k.indexOf(QLatin1Char('#'));
        if (hash >= 0) k.truncate(hash);
    }
    bool found = false;
    const QVariant v = LookupValue(table, keyColumn, k, column, &found);
    if (!found) return QStringLiteral("?? ") + k;
    return v.isNull() ? QString() : v.toString();
}

// ---------------------------------------------------------------------------
// Row copies
// ---------------------------------------------------------------------------

namespace {
// Copies by position, not by name: target column i takes source value i, so both tables need the
// same column order. Surplus source values are ignored and missing ones become null. Column 0 is
// written only when `key` is given; otherwise the database fills it in.
bool InsertCopy(const QSqlRecord& source, Database& target, const QString& table, const QVariant* key,
                MessageSink& messages) {
    const QStringList cols = target.Columns(table);
    if (cols.isEmpty()) {
        messages.Message(QStringLiteral("Table %1 does not exist").arg(table), MsgIcon::Error);
        return false;
    }
    QStringList names;
    QStringList marks;
    QVariantList values;
    if (key) {
        names << SqlIdentifier(cols[0]);
        marks << QStringLiteral("?");
        values << *key;
    }
    for (int i = 1; i < cols.size(); ++i) {
        names << SqlIdentifier(cols[i]);
        marks << QStringLiteral("?");
        values << (i < source.count() ? source.value(i) : QVariant());
    }
    // Reached when the table has just its first column and no key was given; an INSERT with an
    // empty column list is not valid SQL.
    if (names.isEmpty()) {
        if (!target.Exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(SqlIdentifier(table)))) {
            messages.Message(target.LastError(), MsgIcon::Error);
            return false;
        }
        return true;
    }
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(SqlIdentifier(table), names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    if (!target.Exec(sql, values)) {
        messages.Message(target.LastError(), MsgIcon::Error);
        return false;
    }
    return true;
}
}  // namespace

int64_t CopyRecordFields(const QSqlRecord& source, Database& target, const QString& targetTable,
                         MessageSink& messages) {
    if (!InsertCopy(source, target, targetTable, nullptr, messages)) return -1;
    const QStringList cols = target.Columns(targetTable);
    // last_insert_rowid() belongs to the connection, so this must run on `target` before another
    // insert there. It fetches the first column of the new row, the value the database chose.
    const auto v = target.Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = last_insert_rowid()")
                                     .arg(SqlIdentifier(cols[0]), SqlIdentifier(targetTable)));
    // Here -1 does not mean that nothing was written: the row is already inserted, only its key
    // could not be read back.
    if (!v) return -1;
    return v->toLongLong();
}

bool CopyRecordFieldsWithKey(const QSqlRecord& source, Database& target, const QString& targetTable,
                             const QVariant& key, MessageSink& messages) {
    return InsertCopy(source, target, targetTable, &key, messages);
}

}  // namespace kesto
