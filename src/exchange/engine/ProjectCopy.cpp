/*
 * Copies a project from one database to another by reading rows with SELECT and handing each to a
 * RowCopier, which inserts them into the target. The project row goes first, because the number
 * the target gives it is the key for the preference, discount and position rows that follow.
 * Positions are read whole into memory, then written in repeated passes so that holders get their
 * new numbers before what they hold. Each step returns false at the first failure, leaving rows
 * already written for the caller's transaction to undo.
 */
#include "exchange/engine/ProjectCopy.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <map>
#include <set>
#include <vector>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "exchange/engine/ExchangeFile.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// The tables of a position by its type: 1 window or door, 2 curtain wall;
// a special position (3) is its POSITIONS row alone.
const QStringList& WindowTables() {
    static const QStringList t{"WD_Lines", "WD_Corners", "WD_Horizontal", "WD_Vertical", "WD_Fields", "MAT_ADD"};
    return t;
}
// Added to the window tables for type 2, not used in their place. WD_Positions is in neither list
// because it is copied separately, as exactly one row.
const QStringList& CurtainWallTables() {
    static const QStringList t{"CW_Positions", "LAYER_Lines", "LAYER_Corners", "LAYER_Horizontal", "LAYER_Vertical"};
    return t;
}

// Keeps only references, so the databases, the copier and the callbacks must outlive it;
// CopyProject uses it as a temporary within one call.
class Copy {
public:
    Copy(Database& from, Database& to, RowCopier& copier, const ProjectCopyCallbacks& cb)
        : from_(from), to_(to), copier_(copier), cb_(cb) {}

    bool Project(int32_t fromPg, const std::optional<QString>& name, qint64* newPg, MessageSink& messages);

private:
    // Every row of `table` where `keyColumn` = `key`, stored with `keyColumn`
    // = `newKey`; with `onlyOne`, exactly one row (the first, else one that
    // holds the key alone).
    bool Rows(const QString& table, const QString& keyColumn, const QVariant& key, const QVariant& newKey,
              bool onlyOne, MessageSink& messages);
    bool Positions(int32_t fromPg, qint64 newPg, MessageSink& messages);

    Database& from_;
    Database& to_;
    RowCopier& copier_;
    const ProjectCopyCallbacks& cb_;
};

bool Copy::Rows(const QString& table, const QString& keyColumn, const QVariant& key, const QVariant& newKey,
                bool onlyOne, MessageSink& messages) {
    // Table and column names cannot be bound, so they are put into the text and must come from
    // constants in the code; the key is bound. Rowid order keeps the source's row order in the
    // copy.
    QSqlQuery q = from_.Query(QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ? ORDER BY rowid").arg(table, keyColumn),
                              {key});
    if (!q.isActive()) return TellTableNotRead(messages, table, from_.LastError());
    int n = 0;
    while (q.next()) {
        ++n;
        const QString label = RowLabel(keyColumn, key) + QStringLiteral(" #%1").arg(n);
        if (!copier_.Copy(table, q.record(), {{keyColumn, newKey}}, {}, label, nullptr, messages)) return false;
        // Further rows under the same key are deliberately left out.
        if (onlyOne) return true;
    }
    // Rows not read would be missing from the copy.
    if (from_.ReadFailed(q)) return TellTableNotRead(messages, table, from_.LastError());
    // An empty record supplies no columns, so the row is stored with just the new key set.
    if (onlyOne && n == 0)
        return copier_.Copy(table, QSqlRecord(), {{keyColumn, newKey}}, {}, RowLabel(keyColumn, key), nullptr, messages);
    return true;
}

bool Copy::Project(int32_t fromPg, const std::optional<QString>& name, qint64* newPg, MessageSink& messages) {
    QSqlQuery q = from_.Query(QStringLiteral("SELECT * FROM PROJ_GENERAL WHERE PG_NR = ?"), {fromPg});
    if (!q.isActive()) return TellTableNotRead(messages, QStringLiteral("PROJ_GENERAL"), from_.LastError());
    if (!q.next()) return Fail(messages, GetMessageOr(kMsgNoProjectNumber, QStringLiteral("There is no project number %1."))
                                                .arg(fromPg));
    const QSqlRecord header = q.record();
    // The record is a copy and stays valid after the query is released.
    q.finish();
    const QString projectName = name ? *name : header.value(QStringLiteral("PG_NAME")).toString();
    if (cb_.project) cb_.project(projectName);
    QVariantMap set;
    if (name) set.insert(QStringLiteral("PG_NAME"), *name);
    // PG_NR is skipped so that the target assigns a free number, returned in `pg`; project 12 may
    // become 1 in a new file.
    qint64 pg = -1;
    if (!copier_.Copy(QStringLiteral("PROJ_GENERAL"), header, set, {QStringLiteral("PG_NR")},
                      RowLabel(QStringLiteral("PG_NR"), fromPg), &pg, messages))
        return false;
    // Set before the dependent rows are copied, so a number here does not mean that the copy
    // succeeded; only the return value tells that.
    if (newPg) *newPg = pg;
    // Either table may have no rows for the project, which is not an error.
    for (const QString& table : {QStringLiteral("PROJ_PREFERENCES"), QStringLiteral("Discounts")})
        if (!Rows(table, QStringLiteral("PG_NR"), fromPg, pg, false, messages)) return false;
    return Positions(fromPg, pg, messages);
}

bool Copy::Positions(int32_t fromPg, qint64 newPg, MessageSink& messages) {
    QSqlQuery q = from_.Query(QStringLiteral("SELECT * FROM POSITIONS WHERE PG_NR = ? ORDER BY POS_NR"), {fromPg});
    if (!q.isActive()) return TellTableNotRead(messages, QStringLiteral("POSITIONS"), from_.LastError());
    std::vector<QSqlRecord> pending;
    std::set<qint64> inProject;
    while (q.next()) {
        const QSqlRecord r = q.record();
        // Numbers must be unique within the project, since `newNr` maps each to one new number and
        // the grid rows are found by it.
        if (!inProject.insert(r.value(QStringLiteral("POS_NR")).toLongLong()).second)
            return Fail(messages, GetMessageOr(kMsgNumberUsedTwice, QStringLiteral("%1: the number %2 is used twice."))
                                          .arg(QStringLiteral("POSITIONS"), r.value(QStringLiteral("POS_NR")).toString()));
        pending.push_back(r);
    }
    if (from_.ReadFailed(q)) return TellTableNotRead(messages, QStringLiteral("POSITIONS"), from_.LastError());
    q.finish();
    const int total = int(pending.size());
    std::map<qint64, qint64> newNr;  // POS_NR in `from` -> POS_NR in `to`
    int done = 0;
    // Holders first: a position is written once its holder has its new
    // number. A holder that is not among the project's positions cannot be
    // pointed at, so such a position is written at the top level (-1).
    while (!pending.empty()) {
        // Example: 5 has Parent 8, and 8 has none. The first pass skips 5 and writes 8, say as 2;
        // the second writes 5 with Parent 2.
        bool progress = false;
        for (auto it = pending.begin(); it != pending.end();) {
            const QSqlRecord& pos = *it;
            const QVariant parentValue = pos.value(QStringLiteral("Parent"));
            const qint64 parent = parentValue.isNull() ? -1 : parentValue.toLongLong();
            // A null or negative Parent is passed on unchanged; one from 0 up is a position number
            // and has to be translated.
            QVariant parentInTarget = parentValue;
            if (parent >= 0 && inProject.count(parent)) {
                const auto holder = newNr.find(parent);
                if (holder == newNr.end()) {
                    ++it;
                    continue;
                }
                parentInTarget = holder->second;
            } else if (parent >= 0) {
                parentInTarget = -1;
            }
            const qint64 nr = pos.value(QStringLiteral("POS_NR")).toLongLong();
            // A row of the position that is not stored names the position, then why.
            CollectedMessages why;
            // Uses `pos`, a reference into `pending`, so it may be called only before the position
            // is erased.
            const auto notCopied = [&]() {
                return Fail(messages, GetMessageOr(kMsgProjectPositionNotCopied,
                                                   QStringLiteral("the position \"%1\" could not be copied: %2"))
                                          .arg(pos.value(QStringLiteral("POS_NAME")).toString(), AsCause(why.Texts)));
            };
            qint64 created = -1;
            if (!copier_.Copy(QStringLiteral("POSITIONS"), pos,
                              {{QStringLiteral("PG_NR"), newPg}, {QStringLiteral("Parent"), parentInTarget}},
                              {QStringLiteral("POS_NR")}, RowLabel(QStringLiteral("POS_NR"), nr), &created, why))
                return notCopied();
            // Recorded at once, so positions later in this same pass can already point to it.
            newNr[nr] = created;
            const int type = pos.value(QStringLiteral("POS_TYPE")).toInt();
            if (type == 1 || type == 2) {
                // A window or a curtain wall has exactly one grid header.
                if (!Rows(QStringLiteral("WD_Positions"), QStringLiteral("POS_NR"), nr, created, true, why))
                    return notCopied();
                QStringList tables = WindowTables();
                if (type == 2) tables += CurtainWallTables();
                for (const QString& t : tables)
                    if (!Rows(t, QStringLiteral("POS_NR"), nr, created, false, why)) return notCopied();
            }
            ++done;
            // Called after the position's grid rows are stored, with `done` running from 1 to
            // `total`. A stop is reported as a failure, like any other.
            if (cb_.step && !cb_.step(done, total)) return Fail(messages, GetMessageOr(kMsgCopyStopped, QStringLiteral("Stopped.")));
            it = pending.erase(it);
            progress = true;
        }
        // A full pass wrote nothing, so each remaining position waits for another. With 4 held by
        // 7 and 7 by 4, removing 7 from `inProject` lets the next pass write 4 with Parent -1,
        // then 7 under 4's new number. This guarantees that the loop ends.
        if (!progress) {
            // Holders that hold each other: the first is written at the top level.
            inProject.erase(pending.front().value(QStringLiteral("Parent")).toLongLong());
        }
    }
    return true;
}

}  // namespace

bool CopyProject(Database& from, Database& to, RowCopier& copier, int32_t fromPg, const std::optional<QString>& name,
                 const ProjectCopyCallbacks& cb, qint64* newPg, MessageSink& messages) {
    return Copy(from, to, copier, cb).Project(fromPg, name, newPg, messages);
}

}  // namespace kesto
