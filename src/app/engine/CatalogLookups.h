#pragma once
// The catalog lookup service: five catalog tables of the SETTINGS
// database kept at hand for the whole run (`CatalogTables`), the source of the
// catalog caches, answering look-ups of columns the caches do not
// hold by positioning on the row of a key; the two connections of the main
// window kept at hand; and two helpers that copy a row into another table.
//
// A lookup table is not an open cursor: it remembers its current row (the row
// the last look-up found, or the first row after a re-query) and a look-up of
// the key it already stands on reads that row without a query. Every key goes
// to the database as a bound parameter; table and column names come from code
// and are quoted as identifiers.

#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <memory>

#include "platform/MessageSink.h"

namespace kesto {

class Database;

// What a table (`table`) the database could not read says, `why` its reason:
// told as a read that failed, never as a table missing.
QString TableNotRead(const QString& table, const QString& why);
// Tells `messages` that `table` could not be read, `why` its reason, as a
// whole sentence (TableNotRead and a full stop), as a failure (MessageSink::
// Failure: an error, or kept in a document run's record); false, so that
// a step that fails there ends `return TellTableNotRead(messages, table, why);`.
bool TellTableNotRead(MessageSink& messages, const QString& table, const QString& why);

// One table of the SETTINGS (or PROJECTS) database with its current row.
class CatalogTable {
public:
    CatalogTable(Database* db, QString table);

    const QString& TableName() const { return table_; }
    Database* Connection() const { return db_; }
    bool IsOpen() const { return open_; }
    QString LastError() const { return error_; }

    // Checks that the table exists and stands on its first row. False (with
    // LastError) when there is no connection or no such table.
    bool Open();
    void Close();
    // Re-reads the table and stands on its first row (none when it is empty).
    bool Requery();

    // The current row; empty (no fields) when the table stands on no row.
    const QSqlRecord& Current() const { return current_; }
    bool HasCurrent() const { return !current_.isEmpty(); }

    // Stands on the first row whose `column` equals `key`. When there is none
    // the table stays where it was and false is returned.
    bool Locate(const QString& column, const QString& key);

    // Number of queries this table has sent (look-ups that hit the current row send none).
    int QueryCount() const { return queries_; }

private:
    Database* db_;
    QString table_;
    QSqlRecord current_;
    QString error_;
    bool open_ = false;
    int queries_ = 0;
};

// Table indexes of CatalogTables, in the order OpenCatalogLookups opens them.
enum CatalogTableIndex : int {
    kSetsTable = 0,        // SETS
    kProfilesTable = 1,    // PROFILES
    kItemsTable = 2,       // ITEMS
    kItemGroupsTable = 3,  // Item_Groups
    kColoursTable = 4,     // culori
};
inline constexpr int kCatalogTableCount = 5;
// "SETS", "PROFILES", "ITEMS", "Item_Groups", "culori".
const char* CatalogTableName(int index);

// The connections of the main window kept by CacheProjectsConnection and
// OpenCatalogLookups (null before).
extern Database* ProjectsConnection;
extern Database* SettingsConnection;
// The connection the program reads the catalog from: SettingsConnection, or
// App().ADOConnection2 before OpenCatalogLookups.
Database& CatalogConnection();
// The five lookup tables, indexed by CatalogTableIndex; null before
// OpenCatalogLookups and after CloseCatalogLookups.
extern std::array<std::unique_ptr<CatalogTable>, kCatalogTableCount> CatalogTables;

// A table on PROJECTS (connection 1) or SETTINGS (2), opened. Any other
// selector gives a table without connection, which does not open. The caller
// owns it; check IsOpen().
std::unique_ptr<CatalogTable> OpenCatalogTable(const QString& table, int connection);

// ProjectsConnection = the main window's ADOConnection1 (App()).
void CacheProjectsConnection();
// SettingsConnection = App().ADOConnection2, then opens SETS, PROFILES, ITEMS,
// Item_Groups and culori into CatalogTables 0..4 (releasing the tables of an
// earlier call). False, `messages` told which table, when one cannot be
// opened; the tables opened before it stay open.
bool OpenCatalogLookups(MessageSink& messages);
// The same on a given connection (tests, the options dialog).
bool OpenCatalogLookups(Database& settings, MessageSink& messages);
// Closes ProjectsConnection.
void CloseProjectsConnection();
// Releases the five tables, then closes SettingsConnection.
void CloseCatalogLookups();
// Forgets the connections without closing them (a state object that owns them
// is going away).
void ForgetCatalogConnections(const Database* a, const Database* b);

// True when table `table` stands on a row whose `keyColumn` holds `key`. A
// leading "@" of the key is dropped first. A look-up of the key the table
// already stands on (exact, case-sensitive) sends no query.
bool LocateCatalogKey(int table, const QString& keyColumn, const QString& key);
// Re-reads table `table` so that it sees rows an editor has just posted.
void RequeryCatalogTable(int table);
// True when the row is found and `column` holds exactly "Y".
bool LookupCatalogFlag(int table, const QString& keyColumn, const QString& key, const QString& column);
// The column as a 32-bit integer when the row is found; 0 otherwise.
int32_t LookupCatalogNumber(int table, const QString& keyColumn, const QString& key, const QString& column);
// The column's text when the row is found; otherwise "?? " + key (as passed).
// For ITEMS (table 2) the key is first cut at its first "#".
QString LookupCatalogText(int table, const QString& keyColumn, const QString& key, const QString& column);

// Appends a row to `targetTable` on `target` holding the values of fields
// 1 .. n - 1 of `source` by position (n = the target's column count) and
// returns the new row's field 0 (its autonumber); -1 when the insert fails
// (`messages` is told why).
int64_t CopyRecordFields(const QSqlRecord& source, Database& target, const QString& targetTable,
                         MessageSink& messages);
// The same, with the target's field 0 set to `key`. False when the insert fails.
bool CopyRecordFieldsWithKey(const QSqlRecord& source, Database& target, const QString& targetTable,
                             const QVariant& key, MessageSink& messages);

// "name" as an SQL identifier (double-quoted, quotes doubled).
QString SqlIdentifier(const QString& name);

}  // namespace kesto
