// Damaged or hostile Excel workbooks: the reader refuses each with a message
// that names the file, at once and without filling the memory, and still reads
// a sound workbook as before.
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include "catalog/CatalogFixture.h"
#include "catalog/engine/Spreadsheet.h"
#include "platform/MessageSink.h"

using namespace kesto;

namespace {

// Reads the sheet at `path`; `error` receives what the reader told its sink,
// the messages joined by line breaks (empty when it told nothing).
std::optional<QList<QStringList>> ReadTold(const QString& path, QString* error) {
    CollectedMessages told;
    auto rows = ReadSpreadsheet(path, told);
    *error = told.Texts.join('\n');
    return rows;
}

bool WriteZip(const QString& path, const QList<std::pair<QString, QByteArray>>& parts);

// An .xlsx package whose one worksheet "Sheet1" holds `sheetData` (the rows)
// or, when `sheet` is given, that whole part.
bool WriteXlsx(const QString& path, const QByteArray& sheetData, const QByteArray& sheet = {}) {
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QList<std::pair<QString, QByteArray>> parts{
        {"xl/workbook.xml", "<workbook xmlns=\"" + main + "\" xmlns:r=\"" + rel +
                                "\"><sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>"},
        {"xl/worksheets/sheet1.xml",
         sheet.isEmpty() ? "<worksheet xmlns=\"" + main + "\"><sheetData>" + sheetData + "</sheetData></worksheet>"
                         : sheet},
    };
    return WriteZip(path, parts);
}

// A zip package of `parts` (name, bytes).
bool WriteZip(const QString& path, const QList<std::pair<QString, QByteArray>>& parts) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate)) return false;
    for (const auto& [name, bytes] : parts) {
        QuaZipFile f(&zip);
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) return false;
        for (qsizetype at = 0; at < bytes.size(); at += 1 << 20)
            if (f.write(bytes.mid(at, 1 << 20)) < 0) return false;
        f.close();
    }
    zip.close();
    return zip.getZipError() == 0;
}

QByteArray Cell(const QByteArray& ref, const QByteArray& text) {
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

}  // namespace

TEST(SpreadsheetFiles, WorkbooksOutsideAWorksheetsBoundsAreRefused) {
    QByteArray wide;  // a cell in the last column of 123 rows: 2,015,232 cells once padded
    for (int r = 1; r <= 123; ++r)
        wide += "<row r=\"" + QByteArray::number(r) + "\">" + Cell("XFD" + QByteArray::number(r), "x") + "</row>";
    const struct {
        const char* name;
        QByteArray sheetData;
        const char* says;  // a part of the message; empty: the sheet is read
    } cases[] = {
        // A column of twelve letters overflowed the column number.
        {"column far past XFD", "<row r=\"1\">" + Cell("ZZZZZZZZZZZZ1", "x") + "</row>", "cell ZZZZZZZZZZZZ1"},
        {"column one past XFD", "<row r=\"1\">" + Cell("XFE1", "x") + "</row>", "cell XFE1"},
        // A row number of two billion appended two billion rows.
        {"row two billion", "<row r=\"2000000000\">" + Cell("A2000000000", "x") + "</row>", "row 2000000000"},
        {"row below the first", "<row r=\"-3\">" + Cell("A1", "x") + "</row>", "row -3"},
        {"row past the last", "<row r=\"1048577\"/>", "row 1048577"},
        {"a cell in the last column of many rows", wide, "more than 2000000 cells"},
        {"the last cell of a sheet", "<row r=\"1048576\">" + Cell("XFD1048576", "x") + "</row>", ""},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath("sheet.xlsx");
        QFile::remove(path);
        ASSERT_TRUE(WriteXlsx(path, c.sheetData));
        QString error;
        const auto sheet = ReadTold(path, &error);
        if (*c.says) {
            EXPECT_FALSE(sheet);
            EXPECT_TRUE(error.contains(QString::fromLatin1(c.says))) << qPrintable(error);
            EXPECT_TRUE(error.contains(path)) << qPrintable(error);
        } else {
            ASSERT_TRUE(sheet) << qPrintable(error);
            ASSERT_EQ(sheet->size(), 1048576);
            EXPECT_EQ(sheet->last().size(), 16384);
            EXPECT_EQ(sheet->last().last(), "x");
        }
    }
}

// A worksheet that unpacks to more than 64 MB (a few hundred kilobytes packed)
// is refused before it is read whole.
TEST(SpreadsheetFiles, APartThatUnpacksPastTheLimitIsRefused) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("bomb.xlsx");
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray sheet = "<worksheet xmlns=\"" + main + "\"><sheetData><row r=\"1\">" + Cell("A1", "x") +
                             "</row></sheetData>" + QByteArray(65 * 1024 * 1024, ' ') + "</worksheet>";
    ASSERT_TRUE(WriteXlsx(path, {}, sheet));
    ASSERT_LT(QFileInfo(path).size(), 1024 * 1024);
    QString error;
    EXPECT_FALSE(ReadTold(path, &error));
    EXPECT_TRUE(error.contains("unpacks to more than 64 MB")) << qPrintable(error);

    // The same sheet without the padding reads.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(WriteXlsx(path, "<row r=\"1\">" + Cell("A1", "x") + "</row>"));
    const auto rows = ReadTold(path, &error);
    ASSERT_TRUE(rows) << qPrintable(error);
    EXPECT_EQ(*rows, QList<QStringList>({{"x"}}));
}

// The fuzzer's workbook: a compound file cut short whose directory entry
// states a name of 65535 bytes. FreeXL converted that many bytes from a
// buffer of 64 and read far past it; the directory is checked before FreeXL
// sees the file, and the file is refused as no workbook.
TEST(SpreadsheetFiles, AWorkbookWhoseDirectoryNameIsTooLongIsRefused) {
    const QString data = QStringLiteral(KESTO_SOURCE_DIR "/tests/catalog/data/");
    QString error;
    EXPECT_FALSE(ReadTold(data + "directory-name-too-long.xls", &error));
    EXPECT_EQ(error, "\"" + data + "directory-name-too-long.xls\" is not an Excel 97-2003 workbook.");

    // Sound workbooks still read.
    for (const char* name : {"strings.xls", "messages-bad.xls"}) {
        const auto sheet = ReadTold(data + name, &error);
        ASSERT_TRUE(sheet) << name << " " << qPrintable(error);
        EXPECT_GE(sheet->size(), 2) << name;
    }
}

// A sound workbook (made as fuzz/make_seeds.py makes its seeds) whose
// worksheet states its size a second time: 2,577,006,607 rows of 39,321
// columns, as the fuzzer's workbook did. FreeXL keeps the first size's six
// cells with the second size and, giving the workbook up, walks that many
// cells to free their texts: it runs off the memory and the program crashed.
// The workbook is read in a child process now: the child's crash refuses the
// file, and the program goes on.
TEST(SpreadsheetFiles, AWorkbookThatCrashesItsReaderIsRefused) {
    const QString data = QStringLiteral(KESTO_SOURCE_DIR "/tests/catalog/data/");
    const QString damaged = data + "dimensions-stated-twice.xls";
    for (int i = 0; i < 3; ++i) {
        QString error;
        EXPECT_FALSE(ReadTold(damaged, &error));
        EXPECT_EQ(error, "\"" + damaged + "\" is a damaged Excel 97-2003 workbook; it cannot be read.");
    }

    // Sound workbooks read after it, texts and numbers.
    QString error;
    const auto sheet = ReadTold(data + "strings.xls", &error);
    ASSERT_TRUE(sheet) << qPrintable(error);
    EXPECT_GE(sheet->size(), 2);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString prices = dir.filePath("prices.xls");
    ASSERT_TRUE(QFile::copy(damaged, prices));
    {
        // The same workbook without the second size: the record's type
        // (0x0200) becomes one FreeXL passes over.
        QFile f(prices);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        const QByteArray dimensions = QByteArray::fromHex("00020e00");
        const qsizetype at = bytes.indexOf(dimensions, bytes.indexOf(dimensions) + 1);
        ASSERT_GT(at, 0);
        bytes[at] = 0x7F;
        bytes[at + 1] = 0x08;
        ASSERT_TRUE(f.seek(0));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    const auto read = ReadTold(prices, &error);
    ASSERT_TRUE(read) << qPrintable(error);
    EXPECT_EQ(*read, QList<QStringList>({{"Code", "Price"}, {"A1", "12.5"}, {"B2", "7"}}));

    // The fuzzer's compound file of 4096-byte sectors, shorter than one: its
    // allocation table was looked for past the end of the file.
    QByteArray shortFile(600, '\0');
    shortFile.replace(0, 8, QByteArray::fromHex("d0cf11e0a1b11ae1"));
    shortFile[0x1E] = 12;
    shortFile[0x2C] = 1;
    const QString shortPath = dir.filePath("short.xls");
    QFile s(shortPath);
    ASSERT_TRUE(s.open(QIODevice::WriteOnly));
    s.write(shortFile);
    s.close();
    EXPECT_FALSE(ReadTold(shortPath, &error));
    EXPECT_EQ(error, "\"" + shortPath + "\" is not an Excel 97-2003 workbook.");

    // A file FreeXL itself refuses is told as no workbook.
    const QString text = dir.filePath("text.xls");
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(100, 'x'));
    f.close();
    EXPECT_FALSE(ReadTold(text, &error));
    EXPECT_EQ(error, "\"" + text + "\" is not an Excel 97-2003 workbook.");
}

// Each refusal of a sheet the catalog import reads is told in the user's
// language, naming the file.
struct SheetLanguageTest : test::CatalogFixture {};

TEST_F(SheetLanguageTest, ASheetThatCannotBeReadIsToldInTheUsersLanguage) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString data = QStringLiteral(KESTO_SOURCE_DIR "/tests/catalog/data/");
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    QByteArray wide;  // 2,015,232 cells once padded
    for (int r = 1; r <= 123; ++r)
        wide += "<row r=\"" + QByteArray::number(r) + "\">" + Cell("XFD" + QByteArray::number(r), "x") + "</row>";
    const auto text = [](const QString& path, const QByteArray& bytes) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
    };
    const struct {
        const char* file;
        std::function<bool(const QString&)> make;
        const char* english;  // %1 the file
        const char* romanian;
    } cases[] = {
        {"missing.csv", [](const QString&) { return true; }, "\"%1\" does not exist.", "\"%1\" nu exista."},
        {"text.xlsx", [&](const QString& p) { return text(p, "Code;Price\n"); }, "\"%1\" is not an Excel workbook.",
         "\"%1\" nu este un registru Excel."},
        {"bomb.xlsx",
         [&](const QString& p) {
             return WriteXlsx(p, {},
                              "<worksheet xmlns=\"" + main + "\"><sheetData></sheetData>" +
                                  QByteArray(65 * 1024 * 1024, ' ') + "</worksheet>");
         },
         "\"%1\" unpacks to more than 64 MB; it is not read.",
         "\"%1\" se dezarhiveaza la mai mult de 64 MB; nu este citit."},
        {"nosheet.xlsx", [](const QString& p) { return WriteZip(p, {{"readme.txt", "no workbook"}}); },
         "\"%1\" holds no worksheet.", "\"%1\" nu contine nicio foaie de lucru."},
        {"row.xlsx", [](const QString& p) { return WriteXlsx(p, "<row r=\"-3\">" + Cell("A1", "x") + "</row>"); },
         "The worksheet of \"%1\" cannot be read: row -3 lies outside a worksheet.",
         "Foaia de lucru din \"%1\" nu poate fi citita: randul -3 se afla in afara unei foi de lucru."},
        {"cell.xlsx", [](const QString& p) { return WriteXlsx(p, "<row r=\"1\">" + Cell("XFE1", "x") + "</row>"); },
         "The worksheet of \"%1\" cannot be read: cell XFE1 lies outside a worksheet.",
         "Foaia de lucru din \"%1\" nu poate fi citita: celula XFE1 se afla in afara unei foi de lucru."},
        {"wide.xlsx", [&](const QString& p) { return WriteXlsx(p, wide); },
         "The worksheet of \"%1\" holds more than 2000000 cells; it is not read.",
         "Foaia de lucru din \"%1\" are mai mult de 2000000 celule; nu este citita."},
        {"cut.xlsx", [&](const QString& p) { return WriteXlsx(p, {}, "<worksheet xmlns=\"" + main + "\"><sheetData>"); },
         "The worksheet of \"%1\" cannot be read: Premature end of document.",
         "Foaia de lucru din \"%1\" nu poate fi citita: Premature end of document."},
        {"text.xls", [&](const QString& p) { return text(p, "Code;Price\n"); }, "\"%1\" is not an Excel 97-2003 workbook.",
         "\"%1\" nu este un registru Excel 97-2003."},
        {"damaged.xls", [&](const QString& p) { return QFile::copy(data + "dimensions-stated-twice.xls", p); },
         "\"%1\" is a damaged Excel 97-2003 workbook; it cannot be read.",
         "\"%1\" este un registru Excel 97-2003 deteriorat; nu poate fi citit."},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString::fromLatin1(c.file));
        ASSERT_TRUE(c.make(path)) << c.file;
        for (const int lang : {1, 2}) {
            SCOPED_TRACE(testing::Message() << c.file << " in language " << lang);
            CollectedMessages loadNotes;
            ASSERT_TRUE(LoadMessages(Db(), lang, loadNotes));
            QString error;
            EXPECT_FALSE(ReadTold(path, &error));
            EXPECT_EQ(error, QString::fromUtf8(lang == 1 ? c.english : c.romanian).arg(path));
        }
    }
}
