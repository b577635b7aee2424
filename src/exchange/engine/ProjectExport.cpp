#include "exchange/engine/ProjectExport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryFile>
#include <QUuid>
#include <sqlite3.h>
#include <cerrno>
#include <cstdio>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "exchange/engine/ExchangeFile.h"
#include "exchange/engine/ProjectCopy.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

class Exporter {
public:
    Exporter(Database& projects, Database& settings, Database& file, const ExportCallbacks& cb)
        : projects_(projects), settings_(settings), file_(file), copier_(file), copyCb_(cb) {}

    bool Project(int32_t pgNr, MessageSink& messages) {
        return CopyProject(projects_, file_, copier_, pgNr, std::nullopt, copyCb_, nullptr, messages) &&
               CatalogRows(pgNr, messages);
    }

private:
    bool CatalogRows(int32_t pgNr, MessageSink& messages);

    Database& projects_;
    Database& settings_;
    Database& file_;
    RowCopier copier_;
    ProjectCopyCallbacks copyCb_;
};

bool Exporter::CatalogRows(int32_t pgNr, MessageSink& messages) {
    for (const CatalogList& list : CatalogLists()) {
        QSqlQuery keys = projects_.Query(
            QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE PG_nr = ? ORDER BY rowid").arg(list.listKey, list.listTable),
            {pgNr});
        if (!keys.isActive()) return TellTableNotRead(messages, list.listTable, projects_.LastError());
        QVariantList values;
        while (keys.next()) values << keys.value(0);
        if (projects_.ReadFailed(keys)) return TellTableNotRead(messages, list.listTable, projects_.LastError());
        keys.finish();
        for (const QVariant& k : values) {
            if (k.isNull()) continue;
            const QString where = QStringLiteral(" WHERE \"%1\" = ?").arg(list.catalogKey);
            const auto held = file_.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(list.catalogTable) + where, {k});
            if (!held) return TellTableNotRead(messages, list.catalogTable, file_.LastError());
            if (held->toInt() > 0) continue;  // named by an earlier list row or project
            const QString sourceTable = list.catalogTable;
            QSqlQuery rows = settings_.Query(QStringLiteral("SELECT * FROM \"%1\"").arg(sourceTable) + where +
                                                 QStringLiteral(" ORDER BY rowid"),
                                             {k});
            if (!rows.isActive()) return TellTableNotRead(messages, sourceTable, settings_.LastError());
            int n = 0;
            // A key that the catalog does not hold has no row to carry.
            while (rows.next()) {
                ++n;
                if (!copier_.Copy(list.catalogTable, rows.record(), {}, {},
                                  RowLabel(list.catalogKey, k) + QStringLiteral(" #%1").arg(n), nullptr, messages))
                    return false;
                if (!list.wholeGroup) break;
            }
            if (settings_.ReadFailed(rows))
                return TellTableNotRead(messages, sourceTable, settings_.LastError());
        }
    }
    return true;
}

}  // namespace

bool ExportProjects(Database& projectsDb, Database& settingsDb, const QList<int32_t>& projects, const QString& target,
                    const ExportCallbacks& callbacks, MessageSink& messages, int* messageId) {
    const auto fileFault = [&](int id, const QString& why) {
        if (messageId) *messageId = id;
        return Fail(messages, why);
    };
    if (messageId) *messageId = 0;
    const QFileInfo info(target);
    if (target.isEmpty()) return fileFault(kMsgExportNotCreated, GetMessage(kMsgExportNotCreated));
    if (info.isDir()) return fileFault(kMsgExportNotCreated, FileNotWritten(target));
    if (!QFile::exists(ExchangeSchemaPath())) return fileFault(kMsgExportNoTemplate, GetMessage(kMsgExportNoTemplate));
    // A fresh name beside the target, so the rename at the end stays on one file system.
    QString temp;
    {
        QTemporaryFile t(info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
        t.setAutoRemove(false);
        if (!t.open()) return fileFault(kMsgExportNotCreated, FileNotWritten(target));
        temp = t.fileName();
    }
    // Why the export failed is told once the save file is gone, naming the target.
    CollectedMessages why;
    int fault = 0;
    bool ok = false;
    bool diskFull = false;
    {
        Database file(QStringLiteral("export-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
        ok = CreateExchangeFile(file, temp, why);
        if (!ok) fault = kMsgExportNotCreated;
        if (ok) {
            Exporter exporter(projectsDb, settingsDb, file, callbacks);
            for (const int32_t pg : projects) {
                Transaction t(file);
                ok = t.Ok() && exporter.Project(pg, why) && t.Commit();
                if (!ok) {
                    if (why.Texts.isEmpty()) why.Message(file.LastError());
                    break;
                }
            }
        }
        file.Close();
    }
    // A write the file itself refused (a full disk, a file system that takes
    // nothing) is a fault of the file, whatever row was being written.
    const QString told = why.Texts.join(QLatin1Char('\n'));
    if (!ok) {
        // Told in the program's words, or (the file's creation) in the engine's.
        diskFull = told.contains(CauseWords(DatabaseCause::DiskFull)) ||
                   told.contains(QLatin1String(sqlite3_errstr(SQLITE_FULL)));
        for (const DatabaseCause refusal : {DatabaseCause::DiskFull, DatabaseCause::NotWritable,
                                            DatabaseCause::NotReadable, DatabaseCause::CannotOpen})
            if (told.contains(CauseWords(refusal))) fault = kMsgExportNotCreated;
        for (const int refusal : {SQLITE_FULL, SQLITE_IOERR, SQLITE_READONLY, SQLITE_CANTOPEN})
            if (told.contains(QLatin1String(sqlite3_errstr(refusal)))) fault = kMsgExportNotCreated;
    }
    if (ok && std::rename(QFile::encodeName(temp).constData(), QFile::encodeName(info.absoluteFilePath()).constData()) != 0) {
        diskFull = errno == ENOSPC;
        fault = info.exists() ? kMsgExportTargetKept : kMsgExportNotCreated;
        ok = false;
    }
    if (ok) return true;
    if (messageId) *messageId = fault;
    // With the save file go the journals SQLite may leave when it cannot roll back (a full disk).
    for (const char* suffix : {"", "-journal", "-wal", "-shm"}) QFile::remove(temp + QLatin1String(suffix));
    // The user hears of the file chosen, not of the save file beside it, and
    // of a fault of the file by its cause in the program's words alone (the
    // database's text would show the layout's statements).
    if (fault != 0) return Fail(messages, FileNotWritten(target, diskFull ? DiskFullCause() : FileUnwritableCause(target)));
    if (told.isEmpty()) return false;
    QString cause = told;
    cause.replace(temp, target);
    return Fail(messages, FileNotWritten(target, cause));
}

}  // namespace kesto
