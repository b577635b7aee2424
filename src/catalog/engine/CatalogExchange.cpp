/*
 * Writes catalog records into a CSV document and reads a sheet of the same layout back as updates
 * of existing records. The export takes items, colours and item groups from the in-memory caches
 * and Set_Help from the database; the import writes to the database and then reloads the cache it
 * touched. Messages and Strings are handed to the language text functions in both directions. For
 * the other kinds the column order ties the two together: the key first, the values after it,
 * under a title row that the import drops unread.
 */
#include "catalog/engine/CatalogExchange.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "catalog/engine/PriceChange.h"
#include "catalog/engine/Spreadsheet.h"
#include "catalog/engine/Translations.h"
#include "platform/Database.h"
#include "reports/output/engine/Csvdoc.h"

namespace kesto {

// ImportCatalog reads cells by position, so this order must match it: cell 0 is the key and, with
// prices, cell 1 is Price_Unit and cells 2 to 11 are Price_surf_1 to Price_surf_10.
QStringList ExchangeTitles(const ExchangeChoice& c) {
    switch (c.kind) {
    case ExchangeKind::Items: {
        if (!c.prices) return {QStringLiteral("ID"), QStringLiteral("Designation")};
        QStringList t{QStringLiteral("ID"), QStringLiteral("Price_Unit")};
        for (int i = 1; i <= 10; ++i) t << QStringLiteral("Price_surf_%1").arg(i);
        return t;
    }
    case ExchangeKind::Colours: return {QStringLiteral("Color"), QStringLiteral("Designation")};
    case ExchangeKind::ItemGroups: return {QStringLiteral("GroupNr"), QStringLiteral("Designation")};
    case ExchangeKind::SetHelp: return {QStringLiteral("ID"), QStringLiteral("Designation")};
    case ExchangeKind::Messages: return {QStringLiteral("ID"), QStringLiteral("Message")};
    case ExchangeKind::Strings:
        return {QStringLiteral("Form"), QStringLiteral("Component"), QStringLiteral("Field"), QStringLiteral("Text")};
    }
    return {};
}

// Fills doc with the title row and one row per record. False means the records could not be read,
// and the reason has gone to messages.
bool ExportCatalog(Database& settings, const ExchangeChoice& c, CsvDocument& doc, MessageSink& messages) {
    if (c.kind == ExchangeKind::Messages || c.kind == ExchangeKind::Strings)
        return ExportLanguageTexts(settings, c.kind == ExchangeKind::Strings ? TextTable::Strings : TextTable::Messages,
                                   c.langId, doc, messages);
    doc.Reset();
    doc.SetRowCount(0);
    auto row = [&doc](const QStringList& cells) {
        doc.NewRow();
        // The document numbers its columns from 1, the list from 0.
        for (int i = 0; i < cells.size(); ++i) doc.PutCell(i + 1, cells[i]);
    };
    row(ExchangeTitles(c));
    switch (c.kind) {
    case ExchangeKind::Items:
        for (const tagITEM& it : ItemCache) {
            // With newKey the ID column holds the maker's code, so several rows can carry the same
            // key; the import tells them apart by their order.
            QStringList cells{c.newKey ? it.item_cod_fabrica : it.item_no};
            if (!c.prices) {
                cells << it.item_designation;
            } else {
                cells << CellNumberText(it.item_price_unit);
                // The surface prices sit at indexes 1 to 10 of the array; index 0 is not exported.
                for (int i = 1; i <= 10; ++i) cells << CellNumberText(it.item_price_surf[size_t(i)]);
            }
            row(cells);
        }
        break;
    case ExchangeKind::Colours:
        for (const tagCULORI& col : ColourCache) row({col.cod_culoare, col.Descriere});
        break;
    case ExchangeKind::ItemGroups:
        for (const tagITEM_GROUP& g : ItemGroupCache) row({g.GroupNr, g.DesigListing});
        break;
    case ExchangeKind::SetHelp: {
        QSqlQuery q = settings.Query(QStringLiteral("SELECT ID, Caption FROM Set_Help ORDER BY rowid"));
        while (q.next()) row({q.value(0).toString(), q.value(1).toString()});
        if (settings.ReadFailed(q)) {
            // Rows read before the failure are dropped, so that a partial list is not taken for
            // the whole table.
            doc.Clear();
            TellTableNotRead(messages, QStringLiteral("Set_Help"), settings.LastError());
            return false;
        }
        break;
    }
    default: break;
    }
    return true;
}

namespace {

// A write the database refused: nothing of the file is stored.
bool NotImported(const ExchangeChoice& c, const QString& reason, MessageSink& messages) {
    messages.Message(GetMessageOr(kMsgFileNotImported, QStringLiteral("Nothing of the file \"%1\" was imported: %2"))
                         .arg(c.file, reason),
                     MsgIcon::Error);
    return false;
}

}  // namespace

// Updates records by key and inserts none: a row whose key matches nothing is passed over and not
// counted. A refused row or write fails the whole sheet, and updated, when given, then stays 0.
bool ImportCatalog(Database& settings, const ExchangeChoice& c, const QList<QStringList>& sheet, int* updated,
                   MessageSink& messages) {
    if (updated) *updated = 0;
    // The first row is taken for titles whatever it holds.
    const QList<QStringList> rows = sheet.mid(1);
    if (c.kind == ExchangeKind::Messages || c.kind == ExchangeKind::Strings) {
        const bool ok = ImportLanguageTexts(
            settings, c.kind == ExchangeKind::Strings ? TextTable::Strings : TextTable::Messages, c.langId, rows, messages);
        // Here all rows after the title are counted, while the other kinds count only rows that
        // changed a record.
        if (ok && updated) *updated = int(rows.size());
        return ok;
    }
    QString sql;
    switch (c.kind) {
    case ExchangeKind::Items:
        if (c.prices) {
            QStringList sets;
            // Eleven placeholders, in the order of cells 1 to 11; the key's placeholder comes
            // last, so its value must be added to params last.
            for (int i = 0; i < 11; ++i) sets << PriceColumns()[i] + QStringLiteral(" = ?");
            sql = QStringLiteral("UPDATE ITEMS SET %1 WHERE item_no = ?").arg(sets.join(QStringLiteral(", ")));
        } else {
            sql = QStringLiteral("UPDATE ITEMS SET item_designation = ? WHERE item_no = ?");
        }
        break;
    case ExchangeKind::Colours: sql = QStringLiteral("UPDATE culori SET Descriere = ? WHERE cod_culoare = ?"); break;
    case ExchangeKind::ItemGroups:
        sql = QStringLiteral("UPDATE Item_Groups SET DesigListing = ? WHERE GroupNr = ?");
        break;
    case ExchangeKind::SetHelp: sql = QStringLiteral("UPDATE Set_Help SET Caption = ? WHERE ID = ?"); break;
    default: return false;
    }
    // The maker's code ("New" key) may name several items (glass panes share
    // one): the n-th row of a code updates the n-th item of that code in the
    // order the export wrote them, one item per row.
    const bool byMakersCode = c.kind == ExchangeKind::Items && c.newKey;
    QHash<QString, int> rowsOfCode;
    // The items of each maker's code, in the order the export wrote them, read
    // once: a price list of thousands of rows asks for them row by row.
    QHash<QString, QStringList> itemsOfCode;
    if (byMakersCode) {
        QSqlQuery q = settings.Query(QStringLiteral("SELECT item_cod_fabrica, item_no FROM ITEMS ORDER BY rowid"));
        // Unread, no row would find its item: nothing is imported.
        if (!q.isActive()) return NotImported(c, settings.LastError(), messages);
        while (q.next()) itemsOfCode[q.value(0).toString()] << q.value(1).toString();
    }
    QStringList ambiguous;
    int count = 0;
    // A row refused, or why the database refused the sheet: told once it is
    // rolled back.
    QString rowRefused;
    const std::optional<QString> why = WhyNotStored(settings, [&](QString& refused) {
        // One statement for every row of the sheet.
        QSqlQuery update(settings.Handle());
        // A failure here is passed out through refused and ends in the message of NotImported.
        if (!update.prepare(sql)) {
            refused = ErrorText(update);
            return false;
        }
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QStringList& cells = rows[r];
            // A row without cells (a gap a workbook left between its rows) names no record.
            if (cells.isEmpty()) continue;
            // A row may be shorter than the titles; its absent cells read as empty.
            auto cell = [&cells](int i) { return i < cells.size() ? cells[i] : QString(); };
            QVariantList params;
            bool ok = true;
            if (c.kind == ExchangeKind::Items && c.prices) {
                for (int i = 1; i <= 11 && ok; ++i) {
                    const QString t = cell(i).trimmed();
                    // An empty price cell is stored as 0. Other text must be a number with a
                    // decimal point: "12.5" is read, "12,5" clears ok, ends the loop and refuses
                    // the sheet.
                    const double d = t.isEmpty() ? 0 : t.toDouble(&ok);
                    params << d;
                }
            } else {
                // An empty Set_Help caption is stored as NULL; for the other kinds the cell is
                // bound as it is.
                params << (cell(1).isEmpty() && c.kind == ExchangeKind::SetHelp ? QVariant() : QVariant(cell(1)));
            }
            if (byMakersCode) {
                const QString code = cell(0);
                // For a code with items 10 and 11, the first row gets nth 0 and updates 10, the
                // second updates 11, and a third is skipped. The count goes up even for skipped
                // rows.
                const int nth = rowsOfCode[code]++;
                const QStringList items = itemsOfCode.value(code);
                if (items.size() > 1 && nth == 0) ambiguous << code;  // told once, at its first row
                if (nth >= items.size()) continue;  // no item (left) of that code
                params << items[nth];
            } else {
                params << cell(0);
            }
            bool written = ok;
            if (ok) {
                for (int i = 0; i < params.size(); ++i) update.bindValue(i, params[i]);
                written = update.exec();
            }
            if (ok && !written) {
                refused = ErrorText(update);
                return false;
            }
            if (!written) {
                // r counts from 0 after the title row, so r + 2 is the row number in the sheet:
                // the first data row is row 2.
                rowRefused = GetMessageOr(kMsgCatalogRowRefused, QStringLiteral("Row %1 of the sheet cannot be "
                                                                                 "imported (%2); nothing was imported."))
                                 .arg(QString::number(r + 2), cells.join(QStringLiteral(", ")));
                return false;
            }
            if (update.numRowsAffected() > 0) ++count;
        }
        return true;
    });
    // Checked before why, so that a refused row is told by its number and cells and only one
    // message appears.
    if (!rowRefused.isEmpty()) {
        messages.Message(rowRefused, MsgIcon::Error);
        return false;
    }
    if (why) return NotImported(c, *why, messages);
    if (updated) *updated = count;
    // The next calculation and report see the imported texts and prices.
    if (c.kind == ExchangeKind::Items) LoadItems(CatalogConnection(), messages);
    if (c.kind == ExchangeKind::Colours) LoadColours(CatalogConnection(), messages);
    if (c.kind == ExchangeKind::ItemGroups) LoadItemGroups(CatalogConnection(), messages);
    if (!ambiguous.isEmpty())
        messages.Message(GetMessageOr(kMsgMakerCodeAmbiguous,
                                      QStringLiteral("The maker's code %1 names several items: each row of it updated "
                                                     "one of them, in the order the export lists them."))
                             .arg(ambiguous.join(QStringLiteral(", "))),
                         MsgIcon::Warning);
    return true;
}

}  // namespace kesto
