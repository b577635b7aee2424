/*
 * Turns the small UTF-8 text files of the reports into lists of lines and back. Reading goes
 * through ReadTextLines, which brings line ends to LF and splits; the title, description and
 * company readers add their own rule for a missing file or missing lines. Writing goes through
 * WriteReportFile, which reports a failure, so callers need only look at the returned bool. The
 * functions keep no state between calls.
 */
#include "reports/output/engine/ReportTexts.h"

#include <QRegularExpression>

#include "app/engine/FileCause.h"
#include "app/engine/FileOutput.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"

namespace kesto {

QString ReportTitleFile(const QString& appDir, int n) {
    return appDir + QStringLiteral("report") + QString::number(n) + QStringLiteral(".rt");
}

QString ReportDescriptionFile(const QString& appDir, int n) {
    return appDir + QStringLiteral("report") + QString::number(n) + QStringLiteral(".rd");
}

bool ReadTextLines(const QString& path, QStringList* lines) {
    QByteArray data;
    if (!ReadWholeFile(path, data)) return false;
    QString text = QString::fromUtf8(data);
    // CR LF goes first: were lone CRs replaced before it, each CR LF would become two line ends.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lines->clear();
    // Splitting an empty string would give one empty line; an empty file has none.
    if (text.isEmpty()) return true;
    // The last line end closes a line and starts no new one: "a\nb\n" gives "a" and "b", while
    // "\n" gives one empty line.
    if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
    *lines = text.split(QLatin1Char('\n'));
    return true;
}

bool WriteReportFile(const QString& path, const QByteArray& data, MessageSink& messages) {
    if (WriteWholeFile(path, data)) return true;
    messages.Message(FileNotWritten(path), MsgIcon::Error);
    return false;
}

namespace {
QByteArray TextLinesBytes(const QStringList& lines) {
    QByteArray out;
    for (const QString& line : lines) out += line.toUtf8() + "\r\n";
    return out;
}
}  // namespace

bool WriteTextLines(const QString& path, const QStringList& lines, MessageSink& messages) {
    return WriteReportFile(path, TextLinesBytes(lines), messages);
}

bool WriteTypedText(const QString& path, const QString& text, MessageSink& messages) {
    QString t = text;
    // Down to LF first, so that a CR LF already in the text does not become CR CR LF.
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return WriteReportFile(path, t.toUtf8(), messages);
}

QStringList LoadReportTitle(const QString& appDir, int n) {
    QStringList lines;
    if (!ReadTextLines(ReportTitleFile(appDir, n), &lines) || lines.isEmpty()) lines = QStringList{QString()};
    return lines;
}

QStringList LoadReportDescription(const QString& appDir, int n) {
    QStringList lines;
    if (!ReadTextLines(ReportDescriptionFile(appDir, n), &lines)) lines.clear();
    return lines;
}

QString CompanyFile(const QString& appDir) { return appDir + QStringLiteral("mycompany.txt"); }

bool ReadCompanyFields(const QString& path, QStringList* fields) {
    QStringList lines;
    if (!ReadTextLines(path, &lines)) return false;
    while (lines.size() < kCompanyFieldCount) lines << QString();
    *fields = lines.mid(0, kCompanyFieldCount);
    return true;
}

QByteArray CompanyFieldsBytes(const QStringList& fields) {
    QStringList lines = fields.mid(0, kCompanyFieldCount);
    while (lines.size() < kCompanyFieldCount) lines << QString();
    // A field's place is its line number, so a line break inside one would shift the fields after
    // it; "A\r\nB" is written as "AB".
    for (QString& l : lines) l.remove(QRegularExpression(QStringLiteral("[\\r\\n]")));
    return TextLinesBytes(lines);
}

bool WriteCompanyFields(const QString& path, const QStringList& fields, MessageSink& messages) {
    return WriteReportFile(path, CompanyFieldsBytes(fields), messages);
}

int FirstMissingCompanyField(const QStringList& fields) {
    for (int i = 0; i < 5; ++i) {
        const QString f = i < fields.size() ? fields[i] : QString();
        qsizetype a = 0, b = f.size();
        while (a < b && f[a].unicode() <= 0x20) ++a;
        while (b > a && f[b - 1].unicode() <= 0x20) --b;
        // The two ends met, so nothing but blanks was found; a list that is too short counts as
        // missing here too.
        if (a == b) return i;
    }
    return -1;
}

}  // namespace kesto
