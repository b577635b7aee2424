#pragma once
// Takes catalog rows of a project exchange file into the SETTINGS database.
//
// Row tables (items, profiles, sets, glazing sets, optimisation parameters):
// a row whose key SETTINGS does not hold is added; one whose key it holds
// overwrites the SETTINGS row only when the caller says so (the forms ask the
// user first, then hand the answers in). A glazing set is known by its
// series, glass and glazing bead; its ID_GEAM stays SETTINGS' own.
//
// Group tables (set property dialogs by Code, series sets by Series): each
// chosen group replaces the group of SETTINGS whole.
//
// Every run is one transaction (one per group for the group tables): a
// failure leaves SETTINGS as it was before it.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <vector>

namespace kesto {

class Database;
class MessageSink;

struct CatalogRowTable {
    QString table;            // in the file and in SETTINGS
    QStringList keyColumns;   // what makes two rows the same row
    QStringList gridColumns;  // what the import list shows
    QStringList notCarried;   // columns that keep SETTINGS' values
};
// Items, Profiles, Sets, GEAM, Opt_Params.
const std::vector<CatalogRowTable>& CatalogRowTables();
const CatalogRowTable* FindCatalogRowTable(const QString& table);

struct FileCatalogRow {
    qint64 rowid = -1;    // in the file
    QStringList cells;    // the grid columns
    QString keyText;      // the key as the question names it ("K50-101", "K50-4/16/4-GB1")
    bool inSettings = false;  // SETTINGS holds a row with this key
};
bool ReadFileCatalogRows(Database& file, Database& settings, const CatalogRowTable& t, std::vector<FileCatalogRow>& out,
                         MessageSink& messages);

struct CatalogRowChoice {
    qint64 rowid = -1;       // the file's row
    bool overwrite = false;  // when SETTINGS holds its key
    QVariantMap values;      // columns the user changed before the import (column -> value)
};
// Whether SETTINGS holds a row with these key values (in keyColumns order).
bool CatalogKeyHeld(Database& settings, const CatalogRowTable& t, const QVariantList& key, bool* held,
                    MessageSink& messages);
struct CatalogImportCount {
    int added = 0, overwritten = 0, kept = 0;
};
bool ImportCatalogRows(Database& file, Database& settings, const CatalogRowTable& t,
                       const std::vector<CatalogRowChoice>& chosen, CatalogImportCount* count, MessageSink& messages);

struct CatalogGroupTable {
    QString table;
    QString groupColumn;
};
// Set_Help by Code, Series_Sets by Series.
const std::vector<CatalogGroupTable>& CatalogGroupTables();
const CatalogGroupTable* FindCatalogGroupTable(const QString& table);

bool ReadFileGroups(Database& file, const CatalogGroupTable& t, QStringList& groups, MessageSink& messages);
// Replaces each group in SETTINGS by the file's rows of that group, one
// transaction per group; stops at the first failure (groups before it stay).
bool ImportCatalogGroups(Database& file, Database& settings, const CatalogGroupTable& t, const QStringList& groups,
                         int* imported, MessageSink& messages);

}  // namespace kesto
