/*
 * Compares the catalog rows of an exchange file with the settings database and copies chosen ones
 * across, by single row or by whole group. The static descriptors name the tables and their key
 * columns, and the SQL is built from them. ReadFileCatalogRows reports each row with its rowid and
 * whether its key is held; the caller turns rowids into choices, and ImportCatalogRows looks each
 * key up again inside its transaction. Failures during an import are gathered and passed on as one
 * message once the work is undone.
 */
#include "exchange/engine/CatalogImport.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "exchange/engine/ExchangeFile.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

const std::vector<CatalogRowTable>& CatalogRowTables() {
    static const std::vector<CatalogRowTable> t{
        {"Items", {"ITEM_NO"}, {"ITEM_NO", "ITEM_DESIGNATION", "ITEM_GROUP", "ITEM_PRICE_UNIT"}, {}},
        {"Profiles", {"PROF_NR"}, {"PROF_NR"}, {}},
        {"Sets", {"SETS_NR"}, {"SETS_NR", "SETS_DESIGNATION"}, {}},
        {"GEAM", {"SERIA", "GEAM", "BAGHETA"}, {"SERIA", "GEAM", "BAGHETA"}, {"ID_GEAM"}},
        {"Opt_Params", {"OptNr"}, {"OptNr"}, {}},
    };
    return t;
}

// The result points into the static list, so it stays valid for as long as the program runs; an
// unknown name gives nullptr.
const CatalogRowTable* FindCatalogRowTable(const QString& table) {
    for (const CatalogRowTable& t : CatalogRowTables())
        if (t.table.compare(table, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

const std::vector<CatalogGroupTable>& CatalogGroupTables() {
    static const std::vector<CatalogGroupTable> t{{"Set_Help", "Code"}, {"Series_Sets", "Series"}};
    return t;
}

const CatalogGroupTable* FindCatalogGroupTable(const QString& table) {
    for (const CatalogGroupTable& t : CatalogGroupTables())
        if (t.table.compare(table, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

namespace {

QString Quoted(const QString& name) { return QLatin1Char('"') + name + QLatin1Char('"'); }

// "a IS ? AND b IS ?": the key columns, equal also when both are empty (NULL).
QString KeyCondition(const CatalogRowTable& t) {
    // SQLite's IS matches NULL with NULL, where "=" would match nothing, so a GEAM row without a
    // BAGHETA is still found again.
    QStringList parts;
    for (const QString& k : t.keyColumns) parts << Quoted(k) + QStringLiteral(" IS ?");
    return parts.join(QStringLiteral(" AND "));
}

// The values come in keyColumns order, the same order in which KeyCondition places its marks; the
// two must change together.
QVariantList KeyValues(const CatalogRowTable& t, const QSqlRecord& row) {
    QVariantList v;
    for (const QString& k : t.keyColumns) v << row.value(k);
    return v;
}

// For display only: the parts "a-b", "c" and "a", "b-c" give the same text, so rows are matched by
// KeyValues instead.
QString KeyText(const CatalogRowTable& t, const QSqlRecord& row) {
    QStringList parts;
    for (const QString& k : t.keyColumns) parts << row.value(k).toString();
    return parts.join(QLatin1Char('-'));
}

// The rowid of the SETTINGS row with the key `key`, -1 for none.
bool FindKey(Database& settings, const CatalogRowTable& t, const QVariantList& key, qint64* rowid, MessageSink& messages) {
    // Should several rows share the key, the one with the lowest rowid is taken, and that is the
    // row an overwrite changes.
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY rowid").arg(Quoted(t.table), KeyCondition(t)), key);
    if (!q.isActive()) return TellTableNotRead(messages, t.table, settings.LastError());
    *rowid = q.next() ? q.value(0).toLongLong() : -1;
    return true;
}

// The rowid of the SETTINGS row with the key of `row`, -1 for none.
bool FindInSettings(Database& settings, const CatalogRowTable& t, const QSqlRecord& row, qint64* rowid,
                    MessageSink& messages) {
    return FindKey(settings, t, KeyValues(t, row), rowid, messages);
}

}  // namespace

// *held is written only when the lookup succeeded, so the caller must test the return value first.
bool CatalogKeyHeld(Database& settings, const CatalogRowTable& t, const QVariantList& key, bool* held,
                    MessageSink& messages) {
    qint64 rowid = -1;
    if (!FindKey(settings, t, key, &rowid, messages)) return false;
    *held = rowid >= 0;
    return true;
}

bool ReadFileCatalogRows(Database& file, Database& settings, const CatalogRowTable& t, std::vector<FileCatalogRow>& out,
                         MessageSink& messages) {
    out.clear();
    // The rowid is read by position 0, ahead of the table's own columns; the alias keeps its name
    // apart from theirs.
    QSqlQuery q = file.Query(QStringLiteral("SELECT rowid AS kesto_rowid, * FROM %1 ORDER BY rowid").arg(Quoted(t.table)));
    while (q.next()) {
        const QSqlRecord r = q.record();
        FileCatalogRow row;
        row.rowid = r.value(0).toLongLong();
        for (const QString& c : t.gridColumns) row.cells << r.value(c).toString();
        row.keyText = KeyText(t, r);
        qint64 found = -1;
        if (!FindInSettings(settings, t, r, &found, messages)) return false;
        row.inSettings = found >= 0;
        out.push_back(std::move(row));
    }
    // next() returns false both at the end and on an error, so the two are told apart here; a list
    // cut short is emptied instead of being offered as complete.
    if (file.ReadFailed(q)) {
        out.clear();
        return TellTableNotRead(messages, t.table, file.LastError());
    }
    return true;
}

namespace {

// A run of rows not taken in, told once it is rolled back: what was not
// stored, then why.
bool NotTakenIn(const QString& table, const CollectedMessages& why, MessageSink& messages) {
    return Fail(messages, GetMessageOr(kMsgCatalogRowsNotTakenIn,
                                       QStringLiteral("The rows of the table %1 were not taken in: %2"))
                              .arg(table, why.Texts.join(QLatin1Char('\n'))));
}

bool TakeInRows(Database& file, Database& settings, const CatalogRowTable& t,
                const std::vector<CatalogRowChoice>& chosen, CatalogImportCount* count, MessageSink& messages) {
    CatalogImportCount n;
    // Each return before Commit leaves tx to undo the whole run, rows already copied included.
    Transaction tx(settings);
    if (!tx.Ok()) return Fail(messages, settings.LastError());
    RowCopier copier(settings);
    for (const CatalogRowChoice& c : chosen) {
        QSqlQuery q = file.Query(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(Quoted(t.table)), {c.rowid});
        if (!q.isActive()) return TellTableNotRead(messages, t.table, file.LastError());
        // A chosen row the file no longer holds is passed over and appears in none of the counts.
        if (!q.next()) continue;
        QSqlRecord row = q.record();
        q.finish();
        // The user's changes go in before the key is looked up. An item renumbered from "K50-101"
        // to "K50-102" is thus sought, and added or overwritten, as "K50-102".
        for (auto it = c.values.begin(); it != c.values.end(); ++it) {
            const int i = row.indexOf(it.key());
            if (i < 0) return Fail(messages, GetMessageOr(kMsgNoSuchColumn, QStringLiteral("%1: there is no column %2."))
                                                  .arg(t.table, it.key()));
            row.setValue(i, it.value());
        }
        qint64 existing = -1;
        // The lookup also sees rows added earlier in this run. Of two chosen rows with the same
        // new key, the first is added and the second is then kept out or overwrites it, as its own
        // overwrite flag says.
        if (!FindInSettings(settings, t, row, &existing, messages)) return false;
        const QString label = KeyText(t, row);
        if (existing < 0) {
            // Columns in notCarried stay out of the statement: an added row gets whatever SETTINGS
            // supplies, and an overwritten one keeps its value.
            if (!copier.Copy(t.table, row, {}, t.notCarried, label, nullptr, messages)) return false;
            ++n.added;
        } else if (c.overwrite) {
            if (!copier.Update(t.table, row, t.notCarried, existing, label, messages)) return false;
            ++n.overwritten;
        } else {
            ++n.kept;
        }
    }
    if (!tx.Commit()) return Fail(messages, settings.LastError());
    // The counts are handed out only after the commit, so a failed run leaves the caller's figures
    // untouched.
    if (count) *count = n;
    return true;
}

}  // namespace

bool ImportCatalogRows(Database& file, Database& settings, const CatalogRowTable& t,
                       const std::vector<CatalogRowChoice>& chosen, CatalogImportCount* count, MessageSink& messages) {
    // The reasons are collected first because TakeInRows must have returned, and its transaction
    // ended, before the user is told.
    CollectedMessages why;
    return TakeInRows(file, settings, t, chosen, count, why) || NotTakenIn(t.table, why, messages);
}

bool ReadFileGroups(Database& file, const CatalogGroupTable& t, QStringList& groups, MessageSink& messages) {
    groups.clear();
    QSqlQuery q = file.Query(QStringLiteral("SELECT DISTINCT %1 FROM %2 ORDER BY %1").arg(Quoted(t.groupColumn), Quoted(t.table)));
    while (q.next()) groups << q.value(0).toString();
    if (file.ReadFailed(q)) {
        groups.clear();
        return TellTableNotRead(messages, t.table, file.LastError());
    }
    return true;
}

namespace {

bool TakeInGroups(Database& file, Database& settings, const CatalogGroupTable& t, const QStringList& groups,
                  int* imported, MessageSink& messages) {
    RowCopier copier(settings);
    int done = 0;
    // Groups should be names the file holds: for any other the DELETE still runs, and with nothing
    // to copy the group would vanish from SETTINGS.
    for (const QString& g : groups) {
        Transaction tx(settings);
        if (!tx.Ok()) return Fail(messages, settings.LastError());
        // "=" and a bound value: a group named with wildcard characters
        // replaces only itself.
        if (!settings.Exec(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(Quoted(t.table), Quoted(t.groupColumn)), {g}))
            return Fail(messages, GetMessageOr(kMsgTableNotWritten, QStringLiteral("The table %1 could not be written: %2"))
                                      .arg(t.table, settings.LastError()));
        QSqlQuery q = file.Query(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ? ORDER BY rowid").arg(Quoted(t.table), Quoted(t.groupColumn)), {g});
        // Numbers the rows within a group for error messages, as in "Code=A1 #3" for the third row
        // of group A1.
        int n = 0;
        while (q.next()) {
            ++n;
            if (!copier.Copy(t.table, q.record(), {}, {}, RowLabel(t.groupColumn, g) + QStringLiteral(" #%1").arg(n),
                             nullptr, messages))
                return false;
        }
        // A group read part-way is not taken in: its old rows stay.
        if (file.ReadFailed(q)) return TellTableNotRead(messages, t.table, file.LastError());
        if (!tx.Commit()) return Fail(messages, settings.LastError());
        ++done;
        // Written after each commit, so it holds the right figure even when a later group fails.
        // It is not touched if the first group fails or the list is empty, so the caller sets it
        // to 0 beforehand.
        if (imported) *imported = done;
    }
    return true;
}

}  // namespace

bool ImportCatalogGroups(Database& file, Database& settings, const CatalogGroupTable& t, const QStringList& groups,
                         int* imported, MessageSink& messages) {
    // The groups before a failing one stay taken in.
    CollectedMessages why;
    return TakeInGroups(file, settings, t, groups, imported, why) || NotTakenIn(t.table, why, messages);
}

}  // namespace kesto
