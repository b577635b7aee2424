/*
 * Builds a position from a stored grid by reading everything first and assigning last, which is
 * why each early return leaves the position as it was. The header row gives the counts, the row
 * loaders fill temporary lines and corners, and the sizes are then made up from the counts.
 */
#include "dialogs/engine/WDStructures.h"

#include <QSqlQuery>
#include <QVariant>
#include <memory>

#include "app/engine/CatalogLookups.h"
#include "model/StoreMessages.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

std::optional<bool> LoadWDStructures(WDPosition& position, int32_t id, Database& settings, MessageSink& messages) {
    int32_t nrLines = 0, nrCorners = 0, nrCols = 0, nrRows = 0;
    {
        QSqlQuery q = settings.Query(
            QStringLiteral("SELECT NRLINES, NRCORNERS, NRCOLS, NRROWS FROM WDStructures WHERE ID = ?"), {id});
        if (!q.next()) {
            // No row can mean an unknown id or a failed read; only the second is told and answered
            // with nothing.
            if (!settings.ReadFailed(q)) return false;
            TellTableNotRead(messages, QStringLiteral("WDStructures"), settings.LastError());
            return std::nullopt;
        }
        nrLines = q.value(0).toInt();
        nrCorners = q.value(1).toInt();
        nrCols = q.value(2).toInt();
        nrRows = q.value(3).toInt();
    }
    // The counts become loop bounds and sizes below, so they are tested first; 0 columns would
    // give a Width of -1000.
    if (nrLines < 0 || nrCorners < 0 || nrLines > kMaxGridLines || nrCorners > kMaxGridCorners || nrCols < 1 ||
        nrRows < 1 || nrCols > kMaxProfilesPerAxis || nrRows > kMaxProfilesPerAxis)
        return false;
    auto lines = std::make_unique<GridLines>();
    auto corners = std::make_unique<GridCorners>();
    {
        // The row routines tell why their rows could not be read.
        StoreMessagesTo toMessages(&messages);
        if (!WDPosition::LoadGridLines(*lines, QStringLiteral("WDS_Lines"), id, -1, settings) ||
            !WDPosition::LoadGridCorners(*corners, QStringLiteral("WDS_Corners"), id, -1, settings))
            return std::nullopt;
    }
    lines->NRLINES = nrLines;
    corners->NRCORNERS = nrCorners;
    position.Lines = *lines;
    position.Corners = *corners;
    position.ColumnProfiles.Count = nrCols;
    position.RowProfiles.Count = nrRows;
    // The count is of profiles, one more than the spaces between them: 4 column profiles give a
    // Width of 3000.
    position.Width = float((nrCols - 1) * 1000);
    position.Height = float((nrRows - 1) * 1000);
    position.Margin = 20;
    for (int32_t c = 0; c < nrCols; ++c) position.ColumnWidths[size_t(c)] = 1000.0;
    for (int32_t r = 0; r < nrRows; ++r) position.RowHeights[size_t(r)] = 1000.0;
    return true;
}

}  // namespace kesto
