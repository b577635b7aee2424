#include "app/engine/ChangeLog.h"

#include <QFile>
#include <QLocale>
#include <cmath>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"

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

bool AppendChangeLog(const QString& statement) {
    const AppState& s = App();
    return AppendChangeLog(s.UpdateLogPath, s.AdministratorMode, statement);
}

bool AppendChangeLog(const QString& logPath, bool administratorMode, const QString& statement) {
    return AppendChangeLog(logPath, administratorMode, QStringList{statement});
}

bool AppendChangeLog(const QStringList& statements) {
    const AppState& s = App();
    return AppendChangeLog(s.UpdateLogPath, s.AdministratorMode, statements);
}

bool AppendChangeLog(const QString& logPath, bool administratorMode, const QStringList& statements) {
    QFile f(logPath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        Dialogs().Message(QStringLiteral("Cannot open update log file for writing"));
        return false;
    }
    if (administratorMode) return false;
    QByteArray bytes;
    for (const QString& statement : statements) {
        // One statement, one line: a stray line break is never written raw.
        QString line = statement;
        line.replace(QLatin1String("\r\n"), QLatin1String(" "));
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        line.replace(QLatin1Char('\r'), QLatin1Char(' '));
        bytes += (line + QStringLiteral(";\n")).toUtf8();
    }
    const bool ok = f.write(bytes) == bytes.size() && f.flush();
    f.close();
    if (!ok) Dialogs().Message(QStringLiteral("Cannot open update log file for writing"));
    return ok;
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
        if (db.Exec(QString::fromUtf8(raw)))
            ++c.ok;
        else
            ++c.failed;
    }
    return c;
}

QString ReplaySummary(const ReplayCounts& c) {
    return QStringLiteral("Update finished: %1 queries ok, %2 queries failed, %3 queries were ignored.")
        .arg(c.ok)
        .arg(c.failed)
        .arg(c.ignored);
}

}  // namespace kesto
