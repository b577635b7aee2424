/*
 * Carries a grid structure between the grid editor and the SETTINGS tables, and writes its preview
 * picture. Loading reads everything into local blocks and touches the editor only after the header
 * counts, the lattice and the stored rows have been found to agree. Saving runs from
 * SaveGridStructure into StoreGridStructure, which builds the change-log text alongside the
 * database statements; the picture follows once the rows are stored. Neither save function checks
 * the grid itself, so StructureSaveRefusal has to be asked beforehand. Refusals are told to the
 * caller's MessageSink.
 */
#include "designer/engine/GridStructures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlQuery>

#include "app/engine/AppState.h"
#include "app/engine/ChangeLog.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "designer/engine/GridEditor.h"
#include "model/StoreMessages.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// The result is false in every case, so a caller can tell the reason and leave in one return
// statement.
bool Fail(MessageSink& messages, const QString& why, MsgIcon icon = MsgIcon::Error) {
    messages.Message(why, icon);
    return false;
}

// Values for an SQL list: a structure 7 with 2 x 2 grid lines gives "7, 4, 4, 2, 2".
QString Joined(std::initializer_list<int64_t> values) {
    QStringList parts;
    for (int64_t v : values) parts << QString::number(v);
    return parts.join(QStringLiteral(", "));
}

// A read of WDStructures the database refused.
QString StructuresNotRead(Database& settings) {
    return GetMessageOr(kMsgTableNotRead, QStringLiteral("The table %1 could not be read: %2"))
        .arg(QStringLiteral("WDStructures"), settings.LastError());
}

// The rows of one table stored for a structure must be numbered 0 .. count - 1.
bool RowsAgree(Database& db, const QString& table, const QString& numberColumn, int32_t id, int32_t count) {
    // Four aggregates settle the numbering in one read. For a count of 4, the numbers 0, 1, 2, 4
    // pass both counts but fail on the maximum, which must be 3; a double number fails on the
    // distinct count.
    QSqlQuery q = db.Query(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT %1), MIN(%1), MAX(%1) FROM %2 WHERE "
                                          "POS_NR=?")
                               .arg(numberColumn, table),
                           {id});
    // A query that fails counts as disagreement, so the caller refuses the structure instead of
    // loading rows it could not check.
    if (!q.isActive() || !q.next()) return false;
    const qlonglong n = q.value(0).toLongLong();
    if (n != count || q.value(1).toLongLong() != count) return false;
    // MIN and MAX over no rows are NULL, so an expected count of 0 is settled by the counts alone.
    return count == 0 || (q.value(2).toLongLong() == 0 && q.value(3).toLongLong() == count - 1);
}

// Only the SETTINGS catalog of the program keeps a change log.
bool IsSettings(const Database& db) { return &db == &App().ADOConnection2; }

}  // namespace

// The folder is joined without a separator, so `appDir` must end in "/": "/app/" and 12 give
// "/app/wdstruct/12.jpg".
QString StructurePicturePath(const QString& appDir, int32_t id) {
    return appDir + QStringLiteral("wdstruct/") + QString::number(id) + QStringLiteral(".jpg");
}

bool LoadGridStructure(int32_t id, GridEditor& editor, Database& settings, MessageSink& messages) {
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT NRLINES, NRCORNERS, NRCOLS, NRROWS FROM WDStructures WHERE ID=?"), {id});
    if (!q.isActive()) return Fail(messages, StructuresNotRead(settings));
    if (!q.next()) return Fail(messages, GetMessage(23), MsgIcon::None);
    // A value outside 32 bits becomes -1 and goes into the checks below. A plain cast could turn
    // it into a believable count, such as 4294967300 into 4.
    const auto num = [&](int k) {
        bool ok = false;
        const qlonglong v = q.value(k).toLongLong(&ok);
        return ok && v >= INT32_MIN && v <= INT32_MAX ? int32_t(v) : int32_t(-1);
    };
    const int32_t nLines = num(0), nCorners = num(1), cols = num(2), rows = num(3);
    // The four numbers are copied out by now, so the result is released before the same database
    // is queried again.
    q.finish();
    const auto refuse = [&](const QString& why) {
        return Fail(messages, GetMessageOr(kMsgStructureNotLoaded, QStringLiteral("Structure %1 cannot be loaded: %2"))
                                  .arg(id)
                                  .arg(why));
    };
    // The lattice is judged before the counts, since the count formula means something only for a
    // usable number of rows and columns.
    const QString lattice = GridEditor::LatticeRefusal(rows, cols);
    if (!lattice.isEmpty()) return refuse(lattice);
    // Each of the `rows` horizontal lines has cols - 1 segments and each of the `cols` vertical
    // lines has rows - 1. For 3 rows and 4 columns that is 3 * 3 + 2 * 4 = 17 segments and 12
    // corners.
    if (int64_t(nLines) != int64_t(rows) * (cols - 1) + int64_t(rows - 1) * cols || nCorners != rows * cols)
        return refuse(GetMessageOr(kMsgStructureCountsNoLattice,
                                   QStringLiteral("its counts (%1 segments, %2 corners) do not make a lattice of %3 "
                                                  "x %4 grid lines."))
                          .arg(nLines)
                          .arg(nCorners)
                          .arg(rows)
                          .arg(cols));
    // The header can be consistent in itself while rows are lost or doubled, so the stored rows
    // are held against it too.
    if (!RowsAgree(settings, QStringLiteral("WDS_Lines"), QStringLiteral("LINE_NR"), id, nLines) ||
        !RowsAgree(settings, QStringLiteral("WDS_Corners"), QStringLiteral("CORNER_NR"), id, nCorners))
        return refuse(GetMessageOr(kMsgStructureRowsDisagree,
                                   QStringLiteral("its stored segments or corners do not match its counts.")));
    // Loaded into locals, so that a failure in the second table does not leave the editor with new
    // lines and old corners.
    GridLines lines;
    GridCorners corners;
    if (!WDPosition::LoadGridLines(lines, QStringLiteral("WDS_Lines"), id, -1, settings) ||
        !WDPosition::LoadGridCorners(corners, QStringLiteral("WDS_Corners"), id, -1, settings))
        return false;
    lines.NRLINES = nLines;
    corners.NRCORNERS = nCorners;
    // No check is left that could fail, so the blocks and the line counts change together; they
    // describe the same lattice and must not be mixed with the old ones.
    editor.Lines = std::move(lines);
    editor.Corners = std::move(corners);
    editor.RowCount = rows;
    editor.ColCount = cols;
    // The hover indexes referred to the replaced grid, so they are reset to none.
    editor.HoverLine = editor.HoverCorner = -1;
    editor.HoverOnDeleted = false;
    return true;
}

// The header statements stand in the log as plain text and are run below with bound values, so a
// change to one must be made in the other. The logged insert names no columns and depends on the
// table order ID, NRLINES, NRCORNERS, NRCOLS, NRROWS.
bool StoreGridStructure(int32_t id, const GridEditor& editor, Database& settings, MessageSink& messages) {
    // The statements replace the structure on any catalog: its old rows go first.
    QStringList log{QStringLiteral("delete from WDS_Lines where POS_NR=%1").arg(id),
                    QStringLiteral("delete from WDS_Corners where POS_NR=%1").arg(id),
                    QStringLiteral("delete from WDStructures where ID=%1").arg(id),
                    QStringLiteral("insert into WDStructures values (") +
                        Joined({id, editor.Lines.NRLINES, editor.Corners.NRCORNERS, editor.ColCount,
                                editor.RowCount}) +
                        QStringLiteral(")")};
    // Why the database refused the structure: told once it is rolled back.
    const std::optional<QString> why = WhyNotStored(settings, [&](QString& rowsRefusal) {
        // For a new number the deletes match no rows, so new and replaced structures take the same
        // path.
        if (!settings.Exec(QStringLiteral("DELETE FROM WDS_Lines WHERE POS_NR=?"), {id}) ||
            !settings.Exec(QStringLiteral("DELETE FROM WDS_Corners WHERE POS_NR=?"), {id}) ||
            !settings.Exec(QStringLiteral("DELETE FROM WDStructures WHERE ID=?"), {id}) ||
            !settings.Exec(QStringLiteral("INSERT INTO WDStructures (ID, NRLINES, NRCORNERS, NRCOLS, NRROWS) "
                                          "VALUES (?, ?, ?, ?, ?)"),
                           {id, editor.Lines.NRLINES, editor.Corners.NRCORNERS, editor.ColCount, editor.RowCount}))
            return false;
        // The row routines' refusals are kept to be told with the structure's name.
        CollectedMessages rowsWhy;
        // Declared after `rowsWhy` and therefore destroyed before it, so the redirection does not
        // outlive the list it points to.
        StoreMessagesTo toWhy(&rowsWhy);
        if (!WDPosition::SaveGridLines(editor.Lines, QStringLiteral("WDS_Lines"), id, -1, settings, &log) ||
            !WDPosition::SaveGridCorners(editor.Corners, QStringLiteral("WDS_Corners"), id, -1, settings, &log)) {
            // `rowsWhy` ends with this block, so its texts are handed out as one cause before
            // leaving.
            rowsRefusal = AsCause(rowsWhy.Texts);
            return false;
        }
        return true;
    });
    // No value means stored. A null text means not stored, with no message from here; another text
    // is the cause and is told with the structure's number.
    if (why) {
        if (why->isNull()) return false;
        return Fail(messages, GetMessageOr(kMsgStructureNotSaved, QStringLiteral("The structure %1 was not saved: %2"))
                                  .arg(QString::number(id), *why));
    }
    // Logged only once stored, with the log opened once.
    if (IsSettings(settings)) AppendChangeLog(log, messages);
    return true;
}

QString StructureSaveRefusal(const GridEditor& editor) {
    if (editor.Lines.NRLINES <= 0 || !GridEditor::LatticeRefusal(editor.RowCount, editor.ColCount).isEmpty())
        return GetMessageOr(kMsgDrawStructureFirst, QStringLiteral("Draw or load a structure before saving it."));
    return QString();
}

// Blanks around the number are dropped: " 12 " gives 12 and "0" gives 0, while an empty text,
// "1.5", "-3" or a number too large for an int gives nothing.
std::optional<int32_t> StructureNumber(const QString& typed) {
    bool ok = false;
    const int id = typed.trimmed().toInt(&ok);
    if (!ok || id < 0) return std::nullopt;
    return id;
}

// The optional says whether the table could be read, its content whether the number is taken. A
// caller that tests only the optional would take a free number for a used one.
std::optional<bool> GridStructureExists(int32_t id, Database& settings, MessageSink& messages) {
    const auto exists = settings.Scalar(QStringLiteral("SELECT COUNT(*) FROM WDStructures WHERE ID=?"), {id});
    if (!exists) {
        Fail(messages, StructuresNotRead(settings));
        return std::nullopt;
    }
    return exists->toLongLong() > 0;
}

bool SaveGridStructure(int32_t id, GridEditor& editor, Database& settings, const QString& appDir,
                       MessageSink& messages) {
    if (!StoreGridStructure(id, editor, settings, messages)) return false;
    const QImage preview = editor.Preview();
    // Its picture is written whole or not at all; the structure stays stored.
    CollectedMessages why;
    // A failed picture is told with message 24 and its causes, one to a line, but the result stays
    // true because it stands for the stored rows.
    if (!SaveImageTelling(preview, StructurePicturePath(appDir, id), "JPG", 90, why))
        messages.Message(GetMessage(24) + QLatin1Char('\n') + why.Texts.join(QLatin1Char('\n')), MsgIcon::Error);
    return true;
}

}  // namespace kesto
