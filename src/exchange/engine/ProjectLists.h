#pragma once
// The per-project catalog lists (Proj_Items ... Proj_SeriesSets of the
// PROJECTS database): which catalog rows belong with a project.

#include <QString>
#include <QVariant>
#include <cstdint>
#include <vector>

#include "exchange/engine/ExchangeFile.h"

namespace kesto {

class Database;
class MessageSink;

struct ListRow {
    qint64 rowid = -1;
    QString key;
};

// The rows of `list` for project `pgNr`, ordered by the key. Each is false
// when the database refuses, `messages` told why.
bool ReadListRows(Database& projects, const CatalogList& list, int32_t pgNr, std::vector<ListRow>& rows,
                  MessageSink& messages);
// Adds `key` for project `pgNr` (the list may name a key twice).
bool AddListRow(Database& projects, const CatalogList& list, int32_t pgNr, const QString& key,
                MessageSink& messages);
// Deletes one row.
bool DeleteListRow(Database& projects, const CatalogList& list, qint64 rowid, MessageSink& messages);
// The list of a list table (Proj_Items ...); nullptr for another name.
const CatalogList* FindCatalogList(const QString& listTable);

}  // namespace kesto
