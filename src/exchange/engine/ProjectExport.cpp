#include "exchange/engine/ProjectExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QUuid>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "exchange/engine/ExchangeFile.h"
#include "exchange/engine/ProjectCopy.h"
#include "platform/Database.h"

namespace kesto {

namespace {

class Exporter {
public:
    Exporter(Database& projects, Database& settings, Database& file, const ExportCallbacks& cb)
        : projects_(projects), settings_(settings), file_(file), copier_(file), copyCb_(cb) {}

    bool Project(int32_t pgNr, QString* error) {
        return CopyProject(projects_, file_, copier_, pgNr, std::nullopt, copyCb_, nullptr, error) &&
               CatalogRows(pgNr, error);
    }

private:
    bool Fail(QString* error, const QString& text) {
        if (error) *error = text;
        return false;
    }
    bool CatalogRows(int32_t pgNr, QString* error);

    Database& projects_;
    Database& settings_;
    Database& file_;
    RowCopier copier_;
    ProjectCopyCallbacks copyCb_;
};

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
                    const ExportCallbacks& callbacks, QString* error, int* messageId) {
    const auto fileFault = [messageId](int id) {
        if (messageId) *messageId = id;
        return false;
    };
    if (messageId) *messageId = 0;
    const QFileInfo info(target);
    if (target.isEmpty() || info.isDir()) {
        if (error) *error = QStringLiteral("No file to export to.");
        return fileFault(kMsgExportNotCreated);
    }
    if (!QFile::exists(ExchangeSchemaPath())) {
        if (error) *error = ExchangeSchemaPath();
        return fileFault(kMsgExportNoTemplate);
    }
    // A fresh name beside the target, so the rename at the end stays on one file system.
    QString temp;
    {
        QTemporaryFile t(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
        t.setAutoRemove(false);
        if (!t.open()) {
            if (error) *error = QStringLiteral("Cannot create a file in %1: %2").arg(info.absolutePath(), t.errorString());
            return fileFault(kMsgExportNotCreated);
        }
        temp = t.fileName();
    }
    bool ok = false;
    {
        Database file(QStringLiteral("export-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        ok = CreateExchangeFile(file, temp, error);
        if (!ok) fileFault(kMsgExportNotCreated);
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
        const int cause = errno;
        if (error) *error = QString::fromLocal8Bit(std::strerror(cause));
        ok = fileFault(info.exists() ? kMsgExportTargetKept : kMsgExportNotCreated);
    }
    if (!ok) {
        // With the save file go the journals SQLite may leave when it cannot roll back (a full disk).
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(temp + QLatin1String(suffix));
        // The user hears of the file chosen, not of the save file beside it,
        // with the cause the system gave (a full disk, a folder without rights).
        if (error && !error->isEmpty()) {
            QString cause = *error;
            cause.replace(QStringLiteral("Cannot create %1: ").arg(temp), QString());
            cause.replace(temp, target);
            *error = QStringLiteral("%1 could not be written: %2").arg(target, cause);
        }
    }
    return ok;
}

}  // namespace kesto
