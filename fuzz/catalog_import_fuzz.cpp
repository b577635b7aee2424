// Fuzz target of the catalog import from a spreadsheet, built once per file
// type (csv_fuzz, xls_fuzz, xlsx_fuzz; KESTO_FUZZ_SUFFIX names the type). The
// input is the file the user chose; it is read and imported as the catalog's
// exchange window does, into a scratch copy of the demo catalog. A file that is
// refused must say why and leave the catalog as it was; what an accepted one
// wrote is undone before the next input.
#include <QCryptographicHash>
#include <QSqlQuery>
#include <QSqlRecord>
#include <array>
#include <string_view>

#include "FuzzSupport.h"
#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "catalog/engine/CatalogExchange.h"
#include "catalog/engine/Spreadsheet.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/SqlScript.h"

using namespace kesto;

namespace {

// Every way of importing a sheet the exchange window offers.
const std::array<ExchangeChoice, 9> kChoices{{
    {ExchangeKind::Items, false, false, 1},
    {ExchangeKind::Items, true, false, 1},
    {ExchangeKind::Items, false, true, 1},
    {ExchangeKind::Items, true, true, 1},
    {ExchangeKind::Colours, false, false, 1},
    {ExchangeKind::ItemGroups, false, false, 1},
    {ExchangeKind::SetHelp, false, false, 1},
    {ExchangeKind::Messages, false, false, 1},
    {ExchangeKind::Strings, false, false, 1},
}};

// The rows an import of `c` may write, as one digest.
QByteArray Digest(Database& db, const ExchangeChoice& c) {
    QString sql;
    switch (c.kind) {
    case ExchangeKind::Items: sql = QStringLiteral("SELECT * FROM ITEMS ORDER BY rowid"); break;
    case ExchangeKind::Colours: sql = QStringLiteral("SELECT * FROM culori ORDER BY rowid"); break;
    case ExchangeKind::ItemGroups: sql = QStringLiteral("SELECT * FROM Item_Groups ORDER BY rowid"); break;
    case ExchangeKind::SetHelp: sql = QStringLiteral("SELECT * FROM Set_Help ORDER BY rowid"); break;
    case ExchangeKind::Messages: sql = QStringLiteral("SELECT * FROM Messages ORDER BY rowid"); break;
    case ExchangeKind::Strings: sql = QStringLiteral("SELECT * FROM Strings ORDER BY rowid"); break;
    }
    QSqlQuery q = db.Query(sql);
    if (!q.isActive()) fuzz::Fail("cannot read the catalog");
    QCryptographicHash h(QCryptographicHash::Sha1);
    const int columns = q.record().count();
    while (q.next()) {
        for (int i = 0; i < columns; ++i) {
            const QVariant v = q.value(i);
            h.addData(v.isNull() ? QByteArray("\1null") : v.toString().toUtf8());
            h.addData(QByteArray(1, '\0'));
        }
    }
    return h.result();
}

struct Catalog {
    fuzz::Session session;
    AppState state;  // the program's state: its SETTINGS connection is the scratch catalog
    std::array<QByteArray, kChoices.size()> digests;

    Catalog() {
        SetApp(&state);
        const QString db = QStringLiteral(KESTO_SOURCE_DIR "/db/");
        const QString path = session.dir.filePath(QStringLiteral("db2.mdb"));
        CollectedMessages made;
        CollectedMessages catalogMessages;
        if (!CreateDatabaseFromScripts(path, {db + "settings.sql", db + "settings_demo.sql"}, made) ||
            !App().ADOConnection2.Open(path) || !ReopenCatalog(App().ADOConnection2, 1, {}, catalogMessages))
            fuzz::Fail("cannot make the scratch catalog");
        // Each input is undone by a rollback: a journal in memory does it
        // without files, and nothing here needs to survive a power cut.
        App().ADOConnection2.Exec(QStringLiteral("PRAGMA journal_mode = MEMORY"));
        App().ADOConnection2.Exec(QStringLiteral("PRAGMA synchronous = OFF"));
        for (size_t i = 0; i < kChoices.size(); ++i) digests[i] = Digest(App().ADOConnection2, kChoices[i]);
    }
};

Catalog* catalogs = nullptr;

}  // namespace

// The scratch catalog is made before the first input, outside the time an input may take.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    catalogs = new Catalog;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Catalog& catalog = *catalogs;
    catalog.session.dialogs.Clear();
    const QString path =
        catalog.session.Write(QStringLiteral("import." KESTO_FUZZ_SUFFIX), data, size);
    CollectedMessages error;
    const auto told = [&] { return !error.Texts.isEmpty() && !error.Texts.join(QString()).isEmpty(); };
    const auto sheet = ReadSpreadsheet(path, error);
    if (!sheet) {
        if (!told()) fuzz::Fail("a file was refused without a message");
        return 0;
    }
    // The layout the user picked is not in the file: each input is imported
    // as one of them, the same one every time it is run.
    const size_t pick = std::hash<std::string_view>()(
                            std::string_view(reinterpret_cast<const char*>(data), size)) % kChoices.size();
    const ExchangeChoice& c = kChoices[pick];
    Database& settings = App().ADOConnection2;
    if (!settings.Begin()) fuzz::Fail("cannot begin");
    int updated = -1;
    error.Texts.clear();
    const bool ok = ImportCatalog(settings, c, *sheet, &updated, error);
    if (!ok) {
        if (!told()) fuzz::Fail("an import was refused without a message");
        if (Digest(settings, c) != catalog.digests[pick]) fuzz::Fail("a refused import changed the catalog");
    } else if (updated < 0 || updated > sheet->size()) {
        fuzz::Fail("an import counted more rows than the sheet holds");
    } else if (c.kind == ExchangeKind::Messages || c.kind == ExchangeKind::Strings) {
        // The language's texts are the sheet's rows, every one of them.
        const auto texts = settings.Scalar(c.kind == ExchangeKind::Messages
                                               ? QStringLiteral("SELECT COUNT(*) FROM Messages WHERE LangID = 1")
                                               : QStringLiteral("SELECT COUNT(*) FROM Strings WHERE LangID = 1"));
        if (!texts || texts->toInt() != updated || updated == 0)
            fuzz::Fail("a language's texts are not the rows of the sheet imported");
    }
    if (!settings.Rollback()) fuzz::Fail("cannot roll back");
    return 0;
}
