#include "platform/SqlScript.h"

#include <QFile>
#include <QUuid>
#include <sqlite3.h>

#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

QStringList SplitSqlStatements(const QString& script) {
    QStringList out;
    QString current;
    const QStringList lines = script.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        current += line;
        current += QLatin1Char('\n');
        const QByteArray utf8 = current.toUtf8();
        if (sqlite3_complete(utf8.constData())) {
            // A line may hold several statements: let SQLite find each end.
            QByteArray rest = utf8;
            while (!rest.trimmed().isEmpty()) {
                int cut = -1;
                for (int i = 0; i < rest.size(); ++i) {
                    if (rest[i] != ';') continue;
                    if (sqlite3_complete(rest.left(i + 1).constData())) {
                        cut = i + 1;
                        break;
                    }
                }
                if (cut < 0) break;
                const QString stmt = QString::fromUtf8(rest.left(cut)).trimmed();
                rest = rest.mid(cut);
                // A piece that is only comments is no statement.
                QString code;
                for (const QString& l : stmt.split(QLatin1Char('\n')))
                    if (!l.trimmed().startsWith(QLatin1String("--"))) code += l;
                if (!code.trimmed().isEmpty() && code.trimmed() != QLatin1String(";")) out << stmt;
            }
            current.clear();
        }
    }
    if (!current.trimmed().isEmpty()) {
        QString code;
        for (const QString& l : current.split(QLatin1Char('\n')))
            if (!l.trimmed().startsWith(QLatin1String("--"))) code += l;
        if (!code.trimmed().isEmpty()) out << current.trimmed();
    }
    return out;
}

namespace {
bool Fail(MessageSink& messages, const QString& why) {
    messages.Message(why, MsgIcon::Error);
    return false;
}
}  // namespace

bool RunSqlScript(Database& db, const QString& script, MessageSink& messages) {
    const QStringList statements = SplitSqlStatements(script);
    // Told once the script is rolled back.
    const std::optional<QString> why = WhyNotStored(db, [&](QString& refused) {
        for (const QString& s : statements)
            if (!db.Exec(s)) {
                refused = db.LastError() + QStringLiteral("\nin: ") + s.left(300);
                return false;
            }
        return true;
    });
    return !why || Fail(messages, *why);
}

bool CreateDatabaseFromScripts(const QString& path, const QStringList& scriptFiles, MessageSink& messages) {
    QFile::remove(path);
    {
        // An empty SQLite file is made with the C library directly: the program's
        // own connections refuse files that do not exist yet.
        // Every step is checked: on a full disk the header is never written,
        // and the cause is what the caller must hear.
        sqlite3* raw = nullptr;
        const QByteArray p = path.toUtf8();
        // The cause is copied before the connection that holds its text is closed.
        auto fail = [&](const QString& cause) {
            sqlite3_close(raw);
            QFile::remove(path);
            return Fail(messages, QStringLiteral("Cannot create %1: %2").arg(path, cause));
        };
        const auto why = [&raw] { return QString::fromUtf8(raw ? sqlite3_errmsg(raw) : "out of memory"); };
        if (sqlite3_open_v2(p.constData(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
            return fail(why());
        if (sqlite3_exec(raw, "PRAGMA user_version = 1;", nullptr, nullptr, nullptr) != SQLITE_OK)
            return fail(why());
        if (sqlite3_close(raw) != SQLITE_OK) {
            raw = nullptr;
            return fail(QStringLiteral("the file could not be closed"));
        }
    }
    Database db(QStringLiteral("mkdb-") + QUuid::createUuid().toString(QUuid::WithoutBraces));
    if (!db.Open(path)) return Fail(messages, db.LastError());
    for (const QString& file : scriptFiles) {
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) return Fail(messages, QStringLiteral("Cannot read %1").arg(file));
        CollectedMessages why;
        if (!RunSqlScript(db, QString::fromUtf8(f.readAll()), why))
            return Fail(messages, file + QStringLiteral(": ") + why.Texts.join(QLatin1Char('\n')));
    }
    return true;
}

}  // namespace kesto
