#pragma once
// Catalog data out to CSV and back in from a spreadsheet in the same layout:
// items (designations or prices, keyed by item number or factory code),
// colours, item groups, property-dialog captions, and the messages or strings
// of one language.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "platform/MessageSink.h"

namespace kesto {

class CsvDocument;
class Database;

enum class ExchangeKind { Items = 0, Colours = 1, ItemGroups = 2, SetHelp = 3, Messages = 4, Strings = 5 };

struct ExchangeChoice {
    ExchangeKind kind = ExchangeKind::Items;
    bool newKey = false;   // items: keyed by item_cod_fabrica instead of item_no
    bool prices = false;   // items: the twelve prices instead of the designation
    int32_t langId = 1;    // messages and strings
    QString file;          // the file imported, as a refused import names it
};

// The title row of a kind's layout.
QStringList ExchangeTitles(const ExchangeChoice& c);

// Fills `doc` with the title row and one row per record: items, colours and
// item groups from the catalog caches, the rest from their tables. False,
// told to `messages`, when a table cannot be read whole: `doc` is then not to
// be written.
bool ExportCatalog(Database& settings, const ExchangeChoice& c, CsvDocument& doc, MessageSink& messages);

// Writes the rows of a sheet (its title row first, which is skipped) into the
// catalog as one unit of work: records are found by the key in column 1 and
// updated (keys the catalog does not hold are skipped; nothing is inserted);
// messages and strings replace the language's texts. A row that cannot be
// stored rolls everything back and `messages` is told which. The caches are reloaded
// afterwards. `updated` receives the number of rows written. With the maker's
// code as key, the n-th row of a code updates the n-th item of that code in
// export order; a code that names several items is told to `messages` as a warning (the
// import itself succeeded).
bool ImportCatalog(Database& settings, const ExchangeChoice& c, const QList<QStringList>& sheet, int* updated,
                   MessageSink& messages);

}  // namespace kesto
