#include "catalog/engine/Spreadsheet.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QDateTime>
#include <QXmlStreamReader>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include "app/engine/Messages.h"

namespace kesto {

QString CellNumberText(double value) { return QString::number(value, 'g', 15); }

namespace {

using Rows = QList<QStringList>;

// Rows and columns of a worksheet in an Excel workbook.
constexpr int kSheetRows = 1048576;
constexpr int kSheetColumns = 16384;
// A sheet holds its rows padded to their last cell. Far more cells than any
// catalog has means a damaged file, and is refused before it fills the memory.
constexpr qint64 kMaxCells = 2000000;
// The most a part of an .xlsx package may unpack to.
constexpr qint64 kMaxPartBytes = 64 * 1024 * 1024;

// Message `id` in the user's language (`english` before the messages are
// loaded), naming the file at `path` and, as %2, `detail`.
QString Told(int id, const char* english, const QString& path) {
    return GetMessageOr(id, QString::fromUtf8(english)).arg(path);
}
QString Told(int id, const char* english, const QString& path, const QString& detail) {
    return GetMessageOr(id, QString::fromUtf8(english)).arg(path, detail);
}

QString TooLarge(const QString& path) {
    return Told(kMsgWorksheetTooManyCells, "The worksheet of \"%1\" holds more than %2 cells; it is not read.", path,
                QString::number(kMaxCells));
}

// The rows of a sheet as cells are put into them, keeping count of the cells.
class SheetRows {
public:
    // False when the sheet would grow past kMaxCells.
    bool Put(int row, int column, const QString& value) {
        if (!Reach(row)) return false;
        QStringList& r = rows_[row];
        if (column >= r.size()) {
            cells_ += column + 1 - r.size();
            if (cells_ > kMaxCells) return false;
            while (r.size() <= column) r.append(QString());
        }
        r[column] = value;
        return true;
    }
    // The sheet reaches down to `row` (empty rows in between).
    bool Reach(int row) {
        if (row >= rows_.size()) {
            cells_ += row + 1 - rows_.size();
            if (cells_ > kMaxCells) return false;
            while (rows_.size() <= row) rows_.append(QStringList());
        }
        return true;
    }
    Rows Take() { return std::move(rows_); }

private:
    Rows rows_;
    qint64 cells_ = 0;
};

// --- .xls ---

// An Excel 97-2003 workbook is a compound file: sectors, an allocation table
// that chains them, and a directory of 128-byte entries whose names are at
// most 64 bytes long. FreeXL converts a directory name with the length the
// entry states and reads past its buffer when that is longer, so the
// directory is checked here first: true when every entry of its chain states
// a name that fits, the chain and the table lying inside the file.
bool DirectoryNamesFit(const QByteArray& file) {
    const auto u16 = [&file](qint64 at) {
        return quint16(uchar(file[at]) | uchar(file[at + 1]) << 8);
    };
    const auto u32 = [&file](qint64 at) {
        return quint32(uchar(file[at])) | quint32(uchar(file[at + 1])) << 8 | quint32(uchar(file[at + 2])) << 16 |
               quint32(uchar(file[at + 3])) << 24;
    };
    if (file.size() < 512) return true;  // too short for a header: FreeXL refuses it itself
    const int shift = u16(0x1E);
    if (shift != 9 && shift != 12) return false;
    const qint64 sector = qint64(1) << shift;
    const qint64 sectors = file.size() / sector - 1;  // whole sectors after the header
    if (sectors < 1) return false;                     // no room for a directory
    const auto offsetOf = [&](quint32 id) { return id < quint32(sectors) ? (qint64(id) + 1) * sector : -1; };
    constexpr quint32 kEnd = 0xFFFFFFFE;
    // The sectors of the allocation table: 109 in the header, the rest in a chain of their own.
    QList<quint32> tableSectors;
    const quint32 tableCount = u32(0x2C);
    if (tableCount > quint32(sectors)) return false;
    for (int i = 0; i < 109 && quint32(tableSectors.size()) < tableCount; ++i) tableSectors << u32(0x4C + 4 * i);
    quint32 more = u32(0x44);
    for (qint64 guard = 0; quint32(tableSectors.size()) < tableCount; ++guard) {
        const qint64 at = offsetOf(more);
        if (at < 0 || guard > sectors) return false;
        for (qint64 i = 0; i + 4 < sector && quint32(tableSectors.size()) < tableCount; i += 4)
            tableSectors << u32(at + i);
        more = u32(at + sector - 4);
    }
    QList<quint32> next;
    for (const quint32 id : tableSectors) {
        const qint64 at = offsetOf(id);
        if (at < 0) return false;
        for (qint64 i = 0; i < sector; i += 4) next << u32(at + i);
    }
    quint32 id = u32(0x30);
    for (qint64 guard = 0; id != kEnd; ++guard) {
        const qint64 at = offsetOf(id);
        if (at < 0 || guard > sectors || id >= quint32(next.size())) return false;
        for (qint64 e = 0; e < sector; e += 128)
            if (u16(at + e + 64) > 64) return false;
        id = next[id];
    }
    return true;
}

// FreeXL 1.0.6 has faults of its own beyond the directory: a worksheet that
// states its size twice, the second time too large, keeps the first size's
// cells but the second size, and freeing the workbook then frees memory it
// never allocated; a stream shorter than it states is read past its end. So
// the workbook is read by a child process that sends its cells back through a
// pipe: a crash of the child refuses the file and cannot touch the program.

// What the child sends: one byte of outcome, then for kXlsRows the row and
// column counts and every cell in order.
enum : quint8 { kXlsRows = 0, kXlsNotWorkbook = 1, kXlsNoSheet = 2, kXlsBadSheet = 3, kXlsTooLarge = 4 };
enum : quint8 { kCellEmpty = 0, kCellInt = 1, kCellDouble = 2, kCellText = 3 };
// The most a workbook's cells may take on their way back.
constexpr qint64 kMaxXlsBytes = 256 * 1024 * 1024;
// A child that has not finished by then is taken for a hang on a damaged file.
constexpr int kXlsSeconds = 60;

// Collects the child's output and writes it to the pipe in large pieces.
class PipeOut {
public:
    explicit PipeOut(int fd) : fd_(fd) {}
    void Put(const void* p, size_t n) {
        buffer_.append(static_cast<const char*>(p), n);
        if (buffer_.size() >= 64 * 1024) Flush();
    }
    template <typename T>
    void Put(T value) {
        Put(&value, sizeof value);
    }
    void Flush() {
        const char* p = buffer_.data();
        size_t left = buffer_.size();
        while (left > 0) {
            const ssize_t n = ::write(fd_, p, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) _exit(1);  // the parent stopped reading
            p += n;
            left -= size_t(n);
        }
        buffer_.clear();
    }

private:
    int fd_;
    std::string buffer_;
};

// The child: reads the workbook with FreeXL and writes its cells to `fd`.
[[noreturn]] void XlsChild(const char* path, int fd) {
    PipeOut out(fd);
    const auto finish = [&out](quint8 outcome) {
        out.Put(outcome);
        out.Flush();
        _exit(0);
    };
    const void* handle = nullptr;
    if (freexl_open(path, &handle) != FREEXL_OK) finish(kXlsNotWorkbook);
    unsigned int sheets = 0;
    if (freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets) != FREEXL_OK || sheets == 0) finish(kXlsNoSheet);
    unsigned short chosen = 0;
    for (unsigned short i = 0; i < sheets; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(handle, i, &name) == FREEXL_OK && name && std::strcmp(name, "Sheet1") == 0) {
            chosen = i;
            break;
        }
    }
    unsigned int rowCount = 0;
    unsigned short columnCount = 0;
    if (freexl_select_active_worksheet(handle, chosen) != FREEXL_OK ||
        freexl_worksheet_dimensions(handle, &rowCount, &columnCount) != FREEXL_OK)
        finish(kXlsBadSheet);
    if (qint64(rowCount) * qMax<qint64>(columnCount, 1) > kMaxCells) finish(kXlsTooLarge);
    out.Put(kXlsRows);
    out.Put(quint32(rowCount));
    out.Put(quint16(columnCount));
    for (unsigned int r = 0; r < rowCount; ++r) {
        for (unsigned short c = 0; c < columnCount; ++c) {
            FreeXL_CellValue v;
            if (freexl_get_cell_value(handle, r, c, &v) != FREEXL_OK) {
                out.Put(kCellEmpty);
                continue;
            }
            switch (v.type) {
            case FREEXL_CELL_INT:
                out.Put(kCellInt);
                out.Put(qint32(v.value.int_value));
                break;
            case FREEXL_CELL_DOUBLE:
                out.Put(kCellDouble);
                out.Put(v.value.double_value);
                break;
            case FREEXL_CELL_TEXT:
            case FREEXL_CELL_SST_TEXT:
            case FREEXL_CELL_DATE:
            case FREEXL_CELL_DATETIME:
            case FREEXL_CELL_TIME: {
                const size_t n = v.value.text_value ? std::strlen(v.value.text_value) : 0;
                out.Put(kCellText);
                out.Put(quint32(n));
                out.Put(v.value.text_value, n);
                break;
            }
            default: out.Put(kCellEmpty); break;
            }
        }
    }
    // The workbook's memory goes with the child.
    out.Flush();
    _exit(0);
}

// Under a sanitizer, its runtime's death hook is the parent's (a fuzzing
// driver saves its input there); the child must not run it.
extern "C" void __sanitizer_set_death_callback(void (*)(void)) __attribute__((weak));

// Runs XlsChild on `path`; the bytes it sent, or nothing when it could not
// be started (`started` is false), crashed, hung or sent more than
// kMaxXlsBytes (then `tooLarge` is set).
std::optional<QByteArray> ReadXlsInChild(const QString& path, bool& started, bool& tooLarge) {
    const QByteArray name = QFile::encodeName(path);
    started = false;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return std::nullopt;
    }
    started = true;
    if (pid == 0) {
        ::close(fds[0]);
        // A crash ends the child quietly, without a core file.
        for (const int sig : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT}) ::signal(sig, SIG_DFL);
        const rlimit noCore{0, 0};
        ::setrlimit(RLIMIT_CORE, &noCore);
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(nullptr);
        XlsChild(name.constData(), fds[1]);
    }
    ::close(fds[1]);
    QByteArray bytes;
    bool done = false;
    const qint64 deadline = QDateTime::currentMSecsSinceEpoch() + kXlsSeconds * 1000;
    for (;;) {
        const qint64 left = deadline - QDateTime::currentMSecsSinceEpoch();
        if (left <= 0) break;
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, int(qMin<qint64>(left, 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        char piece[64 * 1024];
        const ssize_t n = ::read(fds[0], piece, sizeof piece);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            done = n == 0;
            break;
        }
        if (bytes.size() + n > kMaxXlsBytes) {
            tooLarge = true;
            break;
        }
        bytes.append(piece, n);
    }
    ::close(fds[0]);
    if (!done) ::kill(pid, SIGKILL);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!done || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return bytes;
}

std::optional<Rows> ReadXls(const QString& path, QString* error) {
    const auto refuse = [&](const QString& message) -> std::optional<Rows> {
        if (error) *error = message;
        return std::nullopt;
    };
    const QString notWorkbook = Told(kMsgNotAnXls, "\"%1\" is not an Excel 97-2003 workbook.", path);
    const QString damaged = Told(kMsgXlsDamaged, "\"%1\" is a damaged Excel 97-2003 workbook; it cannot be read.", path);
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly) || !DirectoryNamesFit(f.readAll())) return refuse(notWorkbook);
    }
    bool started = false, tooLarge = false;
    const std::optional<QByteArray> sent = ReadXlsInChild(path, started, tooLarge);
    if (!started)
        return refuse(
            Told(kMsgXlsNoReader, "\"%1\" cannot be read: no process could be started to read it.", path));
    if (tooLarge)
        return refuse(Told(kMsgXlsTooLarge, "\"%1\" holds more than %2 MB of cells; it is not read.", path,
                           QString::number(kMaxXlsBytes / (1024 * 1024))));
    if (!sent || sent->isEmpty()) return refuse(damaged);
    const QByteArray& b = *sent;
    qsizetype at = 0;
    const auto take = [&](void* to, qsizetype n) {
        if (at + n > b.size()) return false;
        std::memcpy(to, b.constData() + at, size_t(n));
        at += n;
        return true;
    };
    quint8 outcome = 0;
    take(&outcome, 1);
    switch (outcome) {
    case kXlsRows: break;
    case kXlsNotWorkbook: return refuse(notWorkbook);
    case kXlsNoSheet: return refuse(Told(kMsgNoWorksheet, "\"%1\" holds no worksheet.", path));
    case kXlsBadSheet:
        return refuse(Told(kMsgXlsWorksheetNotRead, "The worksheet of \"%1\" cannot be read.", path));
    case kXlsTooLarge:
        if (error) *error = TooLarge(path);
        return std::nullopt;
    default: return refuse(damaged);
    }
    quint32 rowCount = 0;
    quint16 columnCount = 0;
    if (!take(&rowCount, sizeof rowCount) || !take(&columnCount, sizeof columnCount) ||
        qint64(rowCount) * qMax<qint64>(columnCount, 1) > kMaxCells)
        return refuse(damaged);
    Rows rows;
    rows.reserve(rowCount);
    for (quint32 r = 0; r < rowCount; ++r) {
        QStringList cells;
        cells.reserve(columnCount);
        for (quint16 c = 0; c < columnCount; ++c) {
            quint8 type = 0;
            if (!take(&type, 1)) return refuse(damaged);
            QString text;
            switch (type) {
            case kCellEmpty: break;
            case kCellInt: {
                qint32 v = 0;
                if (!take(&v, sizeof v)) return refuse(damaged);
                text = QString::number(v);
                break;
            }
            case kCellDouble: {
                double v = 0;
                if (!take(&v, sizeof v)) return refuse(damaged);
                text = CellNumberText(v);
                break;
            }
            case kCellText: {
                quint32 n = 0;
                if (!take(&n, sizeof n) || qint64(n) > b.size() - at) return refuse(damaged);
                text = QString::fromUtf8(b.constData() + at, qsizetype(n));
                at += n;
                break;
            }
            default: return refuse(damaged);
            }
            cells << text;
        }
        rows << cells;
    }
    if (at != b.size()) return refuse(damaged);
    return rows;
}

// --- .xlsx ---

// The bytes of one file of the workbook's package; empty when it is missing.
// A part that unpacks to more than kMaxPartBytes sets `tooLarge`.
QByteArray ZipEntry(QuaZip& zip, const QString& name, bool& tooLarge) {
    if (!zip.setCurrentFile(name)) return QByteArray();
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    // The size the package states may be false: read in pieces, no more
    // than the limit.
    QByteArray bytes;
    char piece[64 * 1024];
    for (;;) {
        const qint64 n = f.read(piece, sizeof piece);
        if (n <= 0) break;
        if (bytes.size() + n > kMaxPartBytes) {
            tooLarge = true;
            return QByteArray();
        }
        bytes.append(piece, n);
    }
    return bytes;
}

// "BC12" -> column 54 (0-based); -1 without letters, and past the sheet's
// last column (XFD) when the letters name one beyond it.
int ColumnOf(const QString& ref) {
    int c = 0;
    for (const QChar ch : ref) {
        const char16_t u = ch.toUpper().unicode();
        if (u < u'A' || u > u'Z') break;
        c = c * 26 + (u - u'A' + 1);
        if (c > kSheetColumns) return kSheetColumns;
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
        if (error) *error = Told(kMsgNotAnXlsx, "\"%1\" is not an Excel workbook.", path);
        return std::nullopt;
    }
    bool tooLarge = false;
    const auto refuseTooLarge = [&] {
        if (error)
            *error = Told(kMsgXlsxUnpacksTooLarge, "\"%1\" unpacks to more than %2 MB; it is not read.", path,
                          QString::number(kMaxPartBytes / (1024 * 1024)));
        return std::nullopt;
    };
    // The sheet: "Sheet1" by name, else the first one; found through the
    // workbook's relationships.
    QString relId;
    {
        QXmlStreamReader x(ZipEntry(zip, QStringLiteral("xl/workbook.xml"), tooLarge));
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
        QXmlStreamReader x(ZipEntry(zip, QStringLiteral("xl/_rels/workbook.xml.rels"), tooLarge));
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
    const QByteArray sheet = target.isEmpty() ? QByteArray() : ZipEntry(zip, target, tooLarge);
    if (tooLarge) return refuseTooLarge();
    if (sheet.isEmpty()) {
        if (error) *error = Told(kMsgNoWorksheet, "\"%1\" holds no worksheet.", path);
        return std::nullopt;
    }
    QStringList shared;
    {
        QXmlStreamReader x(ZipEntry(zip, QStringLiteral("xl/sharedStrings.xml"), tooLarge));
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("si")) shared << InlineText(x);
        }
    }
    if (tooLarge) return refuseTooLarge();
    SheetRows rows;
    QXmlStreamReader x(sheet);
    int row = -1;
    // A row or a cell outside the sheet's rows and columns.
    const auto outside = [&](bool isRow, const QString& ref) {
        if (error)
            *error = isRow ? Told(kMsgRowOutsideWorksheet,
                                  "The worksheet of \"%1\" cannot be read: row %2 lies outside a worksheet.", path, ref)
                           : Told(kMsgCellOutsideWorksheet,
                                  "The worksheet of \"%1\" cannot be read: cell %2 lies outside a worksheet.", path, ref);
        return std::nullopt;
    };
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("row")) {
            bool ok = false;
            const QString ref = x.attributes().value(QStringLiteral("r")).toString();
            const int r = ref.toInt(&ok);
            if (ok && (r < 1 || r > kSheetRows)) return outside(true, ref);
            row = ok ? r - 1 : row + 1;
            if (row >= kSheetRows) return outside(true, QString::number(row + 1));
            if (!rows.Reach(row)) {
                if (error) *error = TooLarge(path);
                return std::nullopt;
            }
        } else if (x.name() == QLatin1String("c")) {
            const QString ref = x.attributes().value(QStringLiteral("r")).toString();
            const int column = ColumnOf(ref);
            if (column >= kSheetColumns) return outside(false, ref);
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
            if (column >= 0 && !rows.Put(row < 0 ? 0 : row, column, value)) {
                if (error) *error = TooLarge(path);
                return std::nullopt;
            }
        }
    }
    if (x.hasError()) {
        if (error)
            *error = Told(kMsgWorksheetNotRead, "The worksheet of \"%1\" cannot be read: %2", path, x.errorString());
        return std::nullopt;
    }
    return rows.Take();
}

// --- .csv ---

std::optional<Rows> ReadCsv(const QString& path, QString* error) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = Told(kMsgSheetNotOpened, "\"%1\" cannot be opened.", path);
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

// The rows of the sheet at `path`; `error` says why there are none.
std::optional<QList<QStringList>> ReadSheet(const QString& path, QString* error) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (!QFileInfo(path).isFile()) {
        if (error) *error = Told(kMsgSheetMissing, "\"%1\" does not exist.", path);
        return std::nullopt;
    }
    if (suffix == QLatin1String("xlsx")) return ReadXlsx(path, error);
    if (suffix == QLatin1String("csv")) return ReadCsv(path, error);
    return ReadXls(path, error);
}

}  // namespace

std::optional<QList<QStringList>> ReadSpreadsheet(const QString& path, MessageSink& messages) {
    QString error;
    std::optional<QList<QStringList>> rows = ReadSheet(path, &error);
    if (!rows) messages.Message(error, MsgIcon::Error);
    return rows;
}

}  // namespace kesto
