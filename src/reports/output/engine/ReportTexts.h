#pragma once
// The small text files of the report editors: the report titles and
// descriptions ("report" + N + ".rt" / ".rd") and the company fields of the
// letterhead ("mycompany.txt"). UTF-8; lines written with CR LF; reading takes
// CR, LF or CR LF as line ends.

#include <QString>
#include <QByteArray>
#include <QStringList>

#include "platform/MessageSink.h"

namespace kesto {

// Report numbers that have title files: 0 list of parts .. 6 prices report.
inline constexpr int kReportTitleCount = 7;

QString ReportTitleFile(const QString& appDir, int n);        // appDir + "report" + n + ".rt"
QString ReportDescriptionFile(const QString& appDir, int n);  // appDir + "report" + n + ".rd"

// Writes `data` to `path` whole or not at all (WriteWholeFile); a file that
// cannot be written is told to `messages` once, naming the file and why
// (FileNotWritten, an error), and false is returned. Every file the report
// editors write goes through it; so do the writers below.
bool WriteReportFile(const QString& path, const QByteArray& data, MessageSink& messages);

// The lines of a text file; false when it is missing or cannot be read.
bool ReadTextLines(const QString& path, QStringList* lines);
// Each line followed by CR LF, the file made anew (whole or not at all).
bool WriteTextLines(const QString& path, const QStringList& lines, MessageSink& messages);
// A typed text: its lines separated by CR LF, no CR LF after the last one
// unless the text ends with a line break.
bool WriteTypedText(const QString& path, const QString& text, MessageSink& messages);

// The title lines of report `n`: the file's lines, or one empty line when the
// file is missing, unreadable or empty.
QStringList LoadReportTitle(const QString& appDir, int n);
// The description lines of report `n` (none when the file is missing).
QStringList LoadReportDescription(const QString& appDir, int n);

// The eight company fields of "mycompany.txt".
inline constexpr int kCompanyFieldCount = 8;
QString CompanyFile(const QString& appDir);  // appDir + "mycompany.txt"
// The eight fields; missing lines are empty. False when the file is missing.
bool ReadCompanyFields(const QString& path, QStringList* fields);
bool WriteCompanyFields(const QString& path, const QStringList& fields, MessageSink& messages);
// The bytes WriteCompanyFields writes.
QByteArray CompanyFieldsBytes(const QStringList& fields);
// Index (0..4) of the first of the five mandatory fields that is empty once
// blanks and control characters around it are removed; -1 when all are filled.
int FirstMissingCompanyField(const QStringList& fields);

}  // namespace kesto
