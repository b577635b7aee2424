#include "exchange/engine/ProjectExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QUuid>
#include <cstdio>
#include <map>
#include <set>

#include "exchange/engine/ExchangeFile.h"
#include "platform/Database.h"

namespace kesto {

namespace {

// The tables of a position by its type: 1 window or door, 2 curtain wall.
const QStringList& WindowTables() {
    static const QStringList t{"WD_Positions", "WD_Lines",  "WD_Corners", "WD_Horizontal",
                               "WD_Vertical",  "WD_Fields", "MAT_ADD"};
    return t;
}
const QStringList& CurtainWallTables() {
    static const QStringList t{"CW_Positions", "LAYER_Lines", "LAYER_Corners", "LAYER_Horizontal", "LAYER_Vertical"};
    return t;
}

class Exporter {
public:
    Exporter(Database& projects, Database& settings, Database& file, const ExportCallbacks& cb)
        : projects_(projects), settings_(settings), file_(file), copier_(file), cb_(cb) {}

    bool Project(int32_t pgNr, QString* error);

private:
    bool Fail(QString* error, const QString& text) {
        if (error) *error = text;
        return false;
    }
    // Copies every row of `table` in `from` where `keyColumn` = `key`, with
    // `keyColumn` set to `newKey`.
    bool CopyRows(const QString& table, const QString& keyColumn, const QVariant& key, const QVariant& newKey,
                  QString* error);
    bool Positions(int32_t pgNr, qint64 filePg, QString* error);
    bool CatalogRows(int32_t pgNr, QString* error);

    Database& projects_;
    Database& settings_;
    Database& file_;
    RowCopier copier_;
    const ExportCallbacks& cb_;
};

bool Exporter::CopyRows(const QString& table, const QString& keyColumn, const QVariant& key, const QVariant& newKey,
                        QString* error) {
    const QString sourceTable = table.compare(QLatin1String("MAT_ADD"), Qt::CaseInsensitive) == 0
                                    ? QStringLiteral("mat_add")
                                    : table;
    QSqlQuery q = projects_.Query(
        QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ? ORDER BY rowid").arg(sourceTable, keyColumn), {key});
    if (!q.isActive()) return Fail(error, QStringLiteral("%1: %2").arg(table, projects_.LastError()));
    int n = 0;
    while (q.next()) {
        ++n;
        const QString label = RowLabel(keyColumn, key) + QStringLiteral(" #%1").arg(n);
        if (!copier_.Copy(table, q.record(), {{keyColumn, newKey}}, {}, label, nullptr, error)) return false;
    }
    return true;
}

bool Exporter::Project(int32_t pgNr, QString* error) {
    QSqlQuery q = projects_.Query(QStringLiteral("SELECT * FROM PROJ_GENERAL WHERE PG_NR = ?"), {pgNr});
    if (!q.isActive()) return Fail(error, projects_.LastError());
    if (!q.next()) return Fail(error, QStringLiteral("There is no project number %1.").arg(pgNr));
    const QSqlRecord header = q.record();
    q.finish();
    if (cb_.project) cb_.project(header.value(QStringLiteral("PG_NAME")).toString());
    qint64 filePg = -1;
    if (!copier_.Copy(QStringLiteral("PROJ_GENERAL"), header, {}, {QStringLiteral("PG_NR")},
                      RowLabel(QStringLiteral("PG_NR"), pgNr), &filePg, error))
        return false;
    for (const QString& table : {QStringLiteral("PROJ_PREFERENCES"), QStringLiteral("Discounts")})
        if (!CopyRows(table, QStringLiteral("PG_NR"), pgNr, filePg, error)) return false;
    if (!Positions(pgNr, filePg, error)) return false;
    return CatalogRows(pgNr, error);
}

bool Exporter::Positions(int32_t pgNr, qint64 filePg, QString* error) {
    QSqlQuery q = projects_.Query(QStringLiteral("SELECT * FROM POSITIONS WHERE PG_NR = ? ORDER BY POS_NR"), {pgNr});
    if (!q.isActive()) return Fail(error, projects_.LastError());
    std::vector<QSqlRecord> pending;
    std::set<qint64> inProject;
    while (q.next()) {
        pending.push_back(q.record());
        inProject.insert(q.record().value(QStringLiteral("POS_NR")).toLongLong());
    }
    q.finish();
    const int total = int(pending.size());
    std::map<qint64, qint64> fileNr;  // source POS_NR -> file POS_NR
    int done = 0;
    // Holders first: a position is written once its holder has its file
    // number. A holder that is not among the project's positions cannot be
    // pointed at; such a position is written at the top level.
    while (!pending.empty()) {
        bool progress = false;
        for (auto it = pending.begin(); it != pending.end();) {
            const QSqlRecord& pos = *it;
            const QVariant parentValue = pos.value(QStringLiteral("Parent"));
            const qint64 parent = parentValue.isNull() ? -1 : parentValue.toLongLong();
            QVariant newParent = parentValue;
            if (parent >= 0 && inProject.count(parent)) {
                const auto holder = fileNr.find(parent);
                if (holder == fileNr.end()) {
                    ++it;
                    continue;
                }
                newParent = holder->second;
            } else if (parent >= 0) {
                newParent = -1;
            }
            const qint64 srcNr = pos.value(QStringLiteral("POS_NR")).toLongLong();
            qint64 newNr = -1;
            if (!copier_.Copy(QStringLiteral("POSITIONS"), pos, {{QStringLiteral("PG_NR"), filePg}, {QStringLiteral("Parent"), newParent}},
                              {QStringLiteral("POS_NR")}, RowLabel(QStringLiteral("POS_NR"), srcNr), &newNr, error))
                return false;
            fileNr[srcNr] = newNr;
            const int type = pos.value(QStringLiteral("POS_TYPE")).toInt();
            QStringList tables;
            if (type == 1 || type == 2) tables = WindowTables();
            if (type == 2) tables += CurtainWallTables();
            for (const QString& t : tables)
                if (!CopyRows(t, QStringLiteral("POS_NR"), srcNr, newNr, error)) return false;
            ++done;
            if (cb_.step && !cb_.step(done, total)) return Fail(error, QStringLiteral("The export was stopped."));
            it = pending.erase(it);
            progress = true;
        }
        if (!progress) {
            // Holders that point at each other: the first is written at the top level.
            inProject.erase(pending.front().value(QStringLiteral("Parent")).toLongLong());
        }
    }
    return true;
}

bool Exporter::CatalogRows(int32_t pgNr, QString* error) {
    for (const CatalogList& list : CatalogLists()) {
        QSqlQuery keys = projects_.Query(
            QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE PG_nr = ? ORDER BY rowid").arg(list.listKey, list.listTable),
            {pgNr});
        if (!keys.isActive()) return Fail(error, QStringLiteral("%1: %2").arg(list.listTable, projects_.LastError()));
        QVariantList values;
        while (keys.next()) values << keys.value(0);
        keys.finish();
        for (const QVariant& k : values) {
            if (k.isNull()) continue;
            const QString where = QStringLiteral(" WHERE \"%1\" = ?").arg(list.catalogKey);
            const auto held = file_.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(list.catalogTable) + where, {k});
            if (!held) return Fail(error, QStringLiteral("%1: %2").arg(list.catalogTable, file_.LastError()));
            if (held->toInt() > 0) continue;  // named by an earlier list row or project
            const QString sourceTable = list.catalogTable;
            QSqlQuery rows = settings_.Query(QStringLiteral("SELECT * FROM \"%1\"").arg(sourceTable) + where +
                                                 QStringLiteral(" ORDER BY rowid"),
                                             {k});
            if (!rows.isActive()) return Fail(error, QStringLiteral("%1: %2").arg(sourceTable, settings_.LastError()));
            int n = 0;
            // A key that the catalog does not hold has no row to carry.
            while (rows.next()) {
                ++n;
                if (!copier_.Copy(list.catalogTable, rows.record(), {}, {},
                                  RowLabel(list.catalogKey, k) + QStringLiteral(" #%1").arg(n), nullptr, error))
                    return false;
                if (!list.wholeGroup) break;
            }
        }
    }
    return true;
}

}  // namespace

bool ExportProjects(Database& projectsDb, Database& settingsDb, const QList<int32_t>& projects, const QString& target,
                    const ExportCallbacks& callbacks, QString* error) {
    const QFileInfo info(target);
    if (target.isEmpty() || info.isDir()) {
        if (error) *error = QStringLiteral("No file to export to.");
        return false;
    }
    // A fresh name beside the target, so the rename at the end stays on one file system.
    QString temp;
    {
        QTemporaryFile t(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
        t.setAutoRemove(false);
        if (!t.open()) {
            if (error) *error = QStringLiteral("Cannot create a file in %1: %2").arg(info.absolutePath(), t.errorString());
            return false;
        }
        temp = t.fileName();
    }
    bool ok = false;
    {
        Database file(QStringLiteral("export-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        ok = CreateExchangeFile(file, temp, error);
        if (ok) {
            Exporter exporter(projectsDb, settingsDb, file, callbacks);
            for (const int32_t pg : projects) {
                Transaction t(file);
                ok = t.Ok() && exporter.Project(pg, error) && t.Commit();
                if (!ok) {
                    if (error && error->isEmpty()) *error = file.LastError();
                    break;
                }
            }
        }
        file.Close();
    }
    if (ok && std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        if (error) *error = QStringLiteral("Cannot write %1.").arg(target);
        ok = false;
    }
    if (!ok) QFile::remove(temp);
    return ok;
}

}  // namespace kesto
