#include "app/engine/ChangeLog.h"

#include <QFile>
#include <QLocale>
#include <cmath>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

QString QuoteText(const QString& s) {
    // Control characters (line breaks above all) leave the quotes and come back
    // as char(n), so the statement never spans two lines.
    QString out;
    out.reserve(s.size() + 2);
    out += QLatin1Char('\'');
    for (const QChar ch : s) {
        if (ch == QLatin1Char('\'')) {
            out += QStringLiteral("''");
        } else if (ch.unicode() < 0x20 && ch != QLatin1Char('\t')) {
            out += QStringLiteral("' || char(%1) || '").arg(ch.unicode());
        } else if (ch == QChar(0x2028) || ch == QChar(0x2029) || ch == QChar(0x85)) {
            out += QStringLiteral("' || char(%1) || '").arg(ch.unicode());
        } else {
            out += ch;
        }
    }
    out += QLatin1Char('\'');
    return out;
}

QString NumberText(double d) {
    if (!std::isfinite(d)) return QStringLiteral("NULL");
    // The shortest text that reads back as the same double, without exponent.
    return QLocale::c().toString(d, 'f', QLocale::FloatingPointShortest);
}

// True when the file has text after its last line break.
bool EndsWithinALine(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly) || f.size() == 0) return false;
    if (!f.seek(f.size() - 1)) return false;
    char last = 0;
    return f.getChar(&last) && last != '\n';
}

}  // namespace

QString SqlLiteral(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return QStringLiteral("NULL");
    switch (v.typeId()) {
        case QMetaType::Bool:
            return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        case QMetaType::Int:
        case QMetaType::Short:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::Long:
        case QMetaType::LongLong:
            return QString::number(v.toLongLong());
        case QMetaType::UInt:
        case QMetaType::UShort:
        case QMetaType::UChar:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            return QString::number(v.toULongLong());
        case QMetaType::Double:
        case QMetaType::Float:
            return NumberText(v.toDouble());
        default:
            return QuoteText(v.toString());
    }
}

namespace {
// The newest open batch, each one linked to the one around it.
ChangeLogBatch* g_batch = nullptr;
}  // namespace

bool AppendChangeLog(const QString& statement, MessageSink& messages) {
    if (g_batch) {
        g_batch->Add(statement);
        return true;
    }
    const AppState& s = App();
    return AppendChangeLog(s.UpdateLogPath, s.AdministratorMode, statement, messages);
}

bool AppendChangeLog(const QString& logPath, bool administratorMode, const QString& statement,
                     MessageSink& messages) {
    return AppendChangeLog(logPath, administratorMode, QStringList{statement}, messages);
}

bool AppendChangeLog(const QStringList& statements, MessageSink& messages) {
    if (g_batch) {
        for (const QString& st : statements) g_batch->Add(st);
        return true;
    }
    const AppState& s = App();
    return AppendChangeLog(s.UpdateLogPath, s.AdministratorMode, statements, messages);
}

bool AppendChangeLog(const QString& logPath, bool administratorMode, const QStringList& statements,
                     MessageSink& messages) {
    if (statements.isEmpty()) return true;
    QFile f(logPath);
    // Unbuffered: a write the disk takes only in part is seen here, and what
    // it left of a line is cut off again below.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
        messages.Message(QStringLiteral("Cannot open update log file for writing"));
        return false;
    }
    if (administratorMode) return false;
    QByteArray bytes;
    // A log whose last line has no line end (edited by hand, a write cut short)
    // gets one first, so the next statement starts a line of its own.
    if (EndsWithinALine(logPath)) bytes += '\n';
    for (const QString& statement : statements) {
        // One statement, one line: a stray line break is never written raw.
        QString line = statement;
        line.replace(QLatin1String("\r\n"), QLatin1String(" "));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        bytes += (line + QStringLiteral(";\n")).toUtf8();
    }
    const qint64 before = f.size();
    const bool ok = f.write(bytes) == bytes.size() && f.flush();
    // A line cut short would be run as a statement of its own at a replay.
    if (!ok) f.resize(before);
    f.close();
    if (!ok) messages.Message(QStringLiteral("Cannot open update log file for writing"));
    return ok;
}

ChangeLogBatch::ChangeLogBatch() : outer_(g_batch) { g_batch = this; }

ChangeLogBatch::~ChangeLogBatch() {
    // Batches close in the reverse order of their opening.
    if (g_batch == this) g_batch = outer_;
}

bool ChangeLogBatch::Commit(MessageSink& messages) {
    if (!open_) return true;
    open_ = false;
    if (g_batch == this) g_batch = outer_;
    QStringList lines;
    lines.swap(lines_);
    if (outer_) {
        for (const QString& l : lines) outer_->Add(l);
        return true;
    }
    if (lines.isEmpty()) return true;
    const AppState& s = App();
    return AppendChangeLog(s.UpdateLogPath, s.AdministratorMode, lines, messages) || s.AdministratorMode;
}

bool IsStatementOutsideTheTables(const QString& statement) {
    static const QStringList outside{QStringLiteral("ATTACH"), QStringLiteral("DETACH"), QStringLiteral("PRAGMA"),
                                     QStringLiteral("VACUUM")};
    static const QStringList lookedThrough{QStringLiteral("EXPLAIN"), QStringLiteral("QUERY"),
                                           QStringLiteral("PLAN")};
    const qsizetype n = statement.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = statement[i];
        if (c.isSpace() || c == QLatin1Char(';') || c == QLatin1Char('(')) {
            ++i;
        } else if (statement.mid(i, 2) == QLatin1String("--")) {
            while (i < n && statement[i] != QLatin1Char('\n')) ++i;
        } else if (statement.mid(i, 2) == QLatin1String("/*")) {
            const qsizetype end = statement.indexOf(QLatin1String("*/"), i + 2);
            i = end < 0 ? n : end + 2;
        } else if (c.isLetter()) {
            qsizetype j = i;
            while (j < n && (statement[j].isLetterOrNumber() || statement[j] == QLatin1Char('_'))) ++j;
            const QString word = statement.mid(i, j - i).toUpper();
            if (!lookedThrough.contains(word)) return outside.contains(word);
            i = j;
        } else {
            return false;
        }
    }
    return false;
}

std::optional<ReplayCounts> ReplayChangeLog(Database& db, const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    ReplayCounts c;
    // Whole lines of any length; a last line without its line end is a line too.
    while (!f.atEnd()) {
        QByteArray raw = f.readLine();
        if (raw.endsWith('\n')) raw.chop(1);
        if (raw.endsWith('\r')) raw.chop(1);
        if (raw.isEmpty() || raw.startsWith('-') || raw.startsWith('#')) {
            ++c.ignored;
            continue;
        }
        const QString statement = QString::fromUtf8(raw);
        // A change log changes the database's own tables and nothing else.
        if (IsStatementOutsideTheTables(statement)) {
            ++c.failed;
            continue;
        }
        if (db.Exec(statement))
            ++c.ok;
        else
            ++c.failed;
    }
    return c;
}

QString ReplaySummary(const ReplayCounts& c) {
    // Each count in the word form its number takes: one statement, or many.
    const auto counted = [](int n, int one, const char* oneText, int many, const char* manyText) {
        return (n == 1 ? GetMessageOr(one, QString::fromLatin1(oneText))
                       : GetMessageOr(many, QString::fromLatin1(manyText)))
            .arg(n);
    };
    return GetMessageOr(kMsgUpdateFinishedCounts, QStringLiteral("Update finished: %1, %2, %3."))
        .arg(counted(c.ok, kMsgQueryOk, "%1 query ok", kMsgQueriesOk, "%1 queries ok"),
             counted(c.failed, kMsgQueryFailed, "%1 query failed", kMsgQueriesFailed, "%1 queries failed"),
             counted(c.ignored, kMsgQueryIgnored, "%1 query was ignored", kMsgQueriesIgnored,
                     "%1 queries were ignored"));
}

}  // namespace kesto
