#include "catalog/engine/Spreadsheet.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamReader>
#include <freexl.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace kesto {

QString CellNumberText(double value) { return QString::number(value, 'g', 15); }

namespace {

using Rows = QList<QStringList>;

void Put(Rows& rows, int row, int column, const QString& value) {
    if (row < 0 || column < 0) return;
    while (rows.size() <= row) rows.append(QStringList());
    QStringList& r = rows[row];
    while (r.size() <= column) r.append(QString());
    r[column] = value;
}

// --- .xls ---

std::optional<Rows> ReadXls(const QString& path, QString* error) {
    const void* handle = nullptr;
    if (freexl_open(QFile::encodeName(path).constData(), &handle) != FREEXL_OK) {
        if (handle) freexl_close(handle);
        if (error) *error = QStringLiteral("\"%1\" is not an Excel 97-2003 workbook.").arg(path);
        return std::nullopt;
    }
    struct Closer {
        const void* h;
        ~Closer() { freexl_close(h); }
    } closer{handle};
    unsigned int sheets = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0) {
        if (error) *error = QStringLiteral("\"%1\" holds no worksheet.").arg(path);
        return std::nullopt;
    }
    unsigned short chosen = 0;
    for (unsigned short i = 0; i < sheets; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, i, &name) == FREEXL_OK && name &&
            QString::fromUtf8(name) == QLatin1String("Sheet1")) {
            chosen = i;
            break;
        }
    }
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_select_active_worksheet(handle, chosen) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rowCount, &columnCount) != FREEXL_OK) {
        if (error) *error = QStringLiteral("The worksheet of \"%1\" cannot be read.").arg(path);
        return std::nullopt;
    }
    Rows rows;
    for (unsigned int r = 0; r < rowCount; ++r) {
        QStringList cells;
        for (unsigned short c = 0; c < columnCount; ++c) {
            FreeXL_CellValue v;
            QString text;
            if (freexl_get_cell_value(handle, r, c, &v) == FREEXL_OK) {
                switch (v.type) {
                case FREEXL_CELL_INT: text = QString::number(v.value.int_value); break;
                case FREEXL_CELL_DOUBLE: text = CellNumberText(v.value.double_value); break;
                case FREEXL_CELL_TEXT:
                case FREEXL_CELL_SST_TEXT:
                case FREEXL_CELL_DATE:
                case FREEXL_CELL_DATETIME:
                case FREEXL_CELL_TIME: text = QString::fromUtf8(v.value.text_value); break;
                default: break;
                }
            }
            cells << text;
        }
        rows << cells;
    }
    return rows;
}

// --- .xlsx ---

// The bytes of one file of the workbook's package; empty when it is missing.
QByteArray ZipEntry(QuaZip& zip, const QString& name) {
    if (!zip.setCurrentFile(name)) return QByteArray();
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

// "BC12" -> column 54 (0-based).
int ColumnOf(const QString& ref) {
    int c = 0;
    for (const QChar ch : ref) {
        if (!ch.isLetter()) break;
        c = c * 26 + (ch.toUpper().unicode() - u'A' + 1);
    }
    return c - 1;
}

QString InlineText(QXmlStreamReader& x) {
    // <is> or <si>: the text of its <t> elements, runs included.
    QString text;
    const QString end = x.name().toString();
    while (!x.atEnd()) {
        x.readNext();
        if (x.isEndElement() && x.name() == end) break;
        if (x.isStartElement() && x.name() == QLatin1String("t")) text += x.readElementText();
    }
    return text;
}

std::optional<Rows> ReadXlsx(const QString& path, QString* error) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) {
        if (error) *error = QStringLiteral("\"%1\" is not an Excel workbook.").arg(path);
        return std::nullopt;
    }
    // The sheet: "Sheet1" by name, else the first one; found through the
    // workbook's relationships.
    QString relId;
    {
        QXmlStreamReader x(ZipEntry(zip, QStringLiteral("xl/workbook.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("sheet")) {
                const QString id = x.attributes().value(QStringLiteral("r:id")).toString();
                if (relId.isEmpty()) relId = id;
                if (x.attributes().value(QStringLiteral("name")) == QLatin1String("Sheet1")) {
                    relId = id;
                    break;
                }
            }
        }
    }
    QString target;
    {
        QXmlStreamReader x(ZipEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("Relationship") &&
                x.attributes().value(QStringLiteral("Id")) == relId)
                target = x.attributes().value(QStringLiteral("Target")).toString();
        }
    }
    if (target.startsWith(QLatin1Char('/')))
        target = target.mid(1);
    else if (!target.isEmpty())
        target = QStringLiteral("xl/") + target;
    const QByteArray sheet = target.isEmpty() ? QByteArray() : ZipEntry(zip, target);
    if (sheet.isEmpty()) {
        if (error) *error = QStringLiteral("\"%1\" holds no worksheet.").arg(path);
        return std::nullopt;
    }
    QStringList shared;
    {
        QXmlStreamReader x(ZipEntry(zip, QStringLiteral("xl/sharedStrings.xml")));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) shared << InlineText(x);
        }
    }
    Rows rows;
    QXmlStreamReader x(sheet);
    int row = -1;
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("row")) {
            bool ok = false;
            const int r = x.attributes().value(QStringLiteral("r")).toInt(&ok);
            row = ok ? r - 1 : row + 1;
            while (rows.size() <= row) rows.append(QStringList());
        } else if (x.name() == QLatin1String("c")) {
            const int column = ColumnOf(x.attributes().value(QStringLiteral("r")).toString());
            const QString type = x.attributes().value(QStringLiteral("t")).toString();
            QString value;
            while (!x.atEnd()) {
                x.readNext();
                if (x.isEndElement() && x.name() == QLatin1String("c")) break;
                if (!x.isStartElement()) continue;
                if (x.name() == QLatin1String("v")) {
                    const QString v = x.readElementText();
                    if (type == QLatin1String("s")) {
                        const int i = v.toInt();
                        value = i >= 0 && i < shared.size() ? shared[i] : QString();
                    } else if (type == QLatin1String("n") || type.isEmpty()) {
                        bool ok = false;
                        const double d = v.toDouble(&ok);
                        value = ok ? CellNumberText(d) : v;
                    } else {
                        value = v;
                    }
                } else if (x.name() == QLatin1String("is")) {
                    value = InlineText(x);
                }
            }
            Put(rows, row < 0 ? 0 : row, column, value);
        }
    }
    if (x.hasError()) {
        if (error) *error = QStringLiteral("The worksheet of \"%1\" cannot be read: %2").arg(path, x.errorString());
        return std::nullopt;
    }
    return rows;
}

// --- .csv ---

std::optional<Rows> ReadCsv(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("\"%1\" cannot be opened.").arg(path);
        return std::nullopt;
    }
    const QString text = QString::fromUtf8(f.readAll());
    Rows rows;
    QStringList row;
    QString cell;
    bool quoted = false, any = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (quoted) {
            if (ch == QLatin1Char('"')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    cell += ch;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += ch;
            }
        } else if (ch == QLatin1Char('"')) {
            quoted = true;
            any = true;
        } else if (ch == QLatin1Char(',')) {
            row << cell;
            cell.clear();
            any = false;
        } else if (ch == QLatin1Char('\r') || ch == QLatin1Char('\n')) {
            if (ch == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
            // Every cell of the program's files ends with ",", so a line's
            // last text after its last comma is a cell only when it holds one.
            if (any || !cell.isEmpty()) row << cell;
            rows << row;
            row.clear();
            cell.clear();
            any = false;
        } else {
            cell += ch;
            any = true;
        }
    }
    if (any || !cell.isEmpty()) row << cell;
    if (!row.isEmpty()) rows << row;
    return rows;
}

}  // namespace

std::optional<QList<QStringList>> ReadSpreadsheet(const QString& path, QString* error) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!QFileInfo(path).isFile()) {
        if (error) *error = QStringLiteral("\"%1\" does not exist.").arg(path);
        return std::nullopt;
    }
    if (suffix == QLatin1String("xlsx")) return ReadXlsx(path, error);
    if (suffix == QLatin1String("csv")) return ReadCsv(path, error);
    return ReadXls(path, error);
}

}  // namespace kesto
