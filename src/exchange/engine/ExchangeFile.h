#pragma once
// The project exchange file (".kpr"): an SQLite database made from the schema
// script "exchange.sql" (built into the program), holding projects with their
// positions and the catalog rows their per-project catalog lists name. Rows
// travel between the program's databases and the file by column name, each
// value checked before it is stored (RowCopier).

#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>
#include <cstdint>
#include <map>
#include <vector>

namespace kesto {

class Database;
class MessageSink;

// The layout of files this program writes; a file of a newer layout is refused.
inline constexpr int kExchangeLayout = 1;

// The project tables of the file, in the order they are written.
const QStringList& ExchangeProjectTables();
// The catalog tables of the file.
const QStringList& ExchangeCatalogTables();

// One per-project catalog list (PROJECTS) and the catalog rows it names
// (SETTINGS and the exchange file).
struct CatalogList {
    QString listTable;     // Proj_Items ...
    QString listKey;       // its key column
    QString catalogTable;  // Items ...
    QString catalogKey;    // the catalog table's column the key names
    bool wholeGroup;       // every row with that key (Set_Help, Series_Sets), else one row
};
// The seven lists, in the order the export writes their rows.
const std::vector<CatalogList>& CatalogLists();

// The schema script of the file.
QString ExchangeSchemaPath();

// Makes a new exchange file with empty tables at `path` (an existing file
// there is replaced) and opens it on `db`. Every function of the exchange
// engine that can fail returns false and tells `messages` why.
bool CreateExchangeFile(Database& db, const QString& path, MessageSink& messages);

// Opens an exchange file read on `db`. A file that is not an SQLite database,
// is damaged, was written in a newer layout, or lacks a table or a key column
// is refused with a message that names what is wrong; it stays closed.
bool OpenExchangeFile(Database& db, const QString& path, MessageSink& messages);

// Stores rows into one database by column name. A value that the target
// cannot take (its column is missing, a text that is no number for a number
// column) stops the copy with a message naming the table, the row and the
// column; nothing is dropped without a word. Column names in the statements
// are always the target's own, values are always bound.
class RowCopier {
public:
    explicit RowCopier(Database& target) : target_(target) {}

    // Inserts `source` into `table`, leaving out the columns named in `skip`
    // and storing `set` (column -> value) in place of the source's values.
    // `rowLabel` names the row in a message. The new row's rowid goes to
    // `newId`.
    bool Copy(const QString& table, const QSqlRecord& source, const QVariantMap& set, const QStringList& skip,
              const QString& rowLabel, qint64* newId, MessageSink& messages);

    // Overwrites the row `rowid` of `table` with the columns of `source`
    // (but those in `skip`), under the same checks.
    bool Update(const QString& table, const QSqlRecord& source, const QStringList& skip, qint64 rowid,
                const QString& rowLabel, MessageSink& messages);

private:
    bool Collect(const QString& table, const QSqlRecord& source, const QVariantMap& set, const QStringList& skip,
                 const QString& rowLabel, QStringList& names, QVariantList& values, MessageSink& messages);
    struct Column {
        QString name;
        bool number = false;  // INTEGER or REAL affinity
    };
    const std::vector<Column>* ColumnsOf(const QString& table, MessageSink& messages);

    Database& target_;
    std::map<QString, std::vector<Column>> columns_;  // by lower-case table name
};

// One project as the export and import lists show it.
struct ProjectSummary {
    int32_t nr = 0;  // PG_NR
    QString name, design, date, ref;
};
// The projects of PROJ_GENERAL in `db` by number, without the library of
// predefined structures (project 0).
bool ReadProjectSummaries(Database& db, std::vector<ProjectSummary>& out, MessageSink& messages);

// The key values of a table's rows as text ("Item_no=K50-101"): for messages.
QString RowLabel(const QString& column, const QVariant& value);

// Tells `messages` why a step failed and returns false: `return Fail(messages, why);`.
bool Fail(MessageSink& messages, const QString& why);

}  // namespace kesto
