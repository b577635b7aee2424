/*
 * Reads and changes the languages and their texts in the settings database, and tells the user
 * through the message sink when a step is refused. A change follows one path: checks, the write,
 * then the message or the log lines. Changes that touch several tables or rows run inside
 * WhyNotStored, and their refusal is told only after it returns. The single text updates, the new
 * language and the deletion append SQL lines to the change log once the write has succeeded. Those
 * lines find a language by its name through a subselect, so their order matters on replay.
 */
#include "catalog/engine/Translations.h"

#include <QSqlQuery>
#include <QVariant>

#include "app/engine/ChangeLog.h"
#include "app/engine/FileCause.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "reports/output/engine/Csvdoc.h"

namespace kesto {

namespace {

// The name serves both as SQL text, where a table name cannot be bound, and as the table named in
// a read failure. The strings are static, so the returned reference stays valid after the call.
const QString& TableName(TextTable t) {
    static const QString strings = QStringLiteral("Strings"), messages = QStringLiteral("Messages");
    return t == TextTable::Strings ? strings : messages;
}

// The language's number on whatever catalog the log is replayed on.
QString LanguageByName(const QString& name, const char* pick) {
    // `pick` is the SQL aggregate that reduces the match to one number. With "min" the result is
    // (select min(ID) from LANGUAGES where [Language] = the quoted name), which yields one value
    // even if several rows share the name, and NULL if none has it.
    return QStringLiteral("(select %1(ID) from LANGUAGES where [Language] = %2)")
        .arg(QLatin1String(pick), SqlLiteral(name));
}

// How a log line names language `id`: by its name, so that the line replays
// on a catalog that numbered its languages otherwise; by number when it has none.
QString StoredLanguageName(Database& db, int32_t id) {
    // Empty stands for a language that has no row, a NULL or empty name, or a read that gave
    // nothing; both callers then fall back to the number.
    const auto name = db.Scalar(QStringLiteral("SELECT [Language] FROM Languages WHERE ID = ?"), {id});
    return name ? name->toString() : QString();
}

// The name goes in exactly as stored, blanks included, because the subselect compares it with the
// stored column. A language 7 without a name gives plain "7". It reads the Languages row, so it
// has to run while that row still exists.
QString LanguageRef(Database& db, int32_t id) {
    const QString name = StoredLanguageName(db, id);
    if (name.isEmpty()) return QString::number(id);
    return LanguageByName(name, "min");
}

// How a message to the user names language `id`: by its name; by number
// when it has none.
QString LanguageName(Database& db, int32_t id) {
    // Trimmed for display only: a name made of blanks would leave a gap in the message, so it
    // counts as no name here.
    const QString name = StoredLanguageName(db, id).trimmed();
    return name.isEmpty() ? QString::number(id) : name;
}

// SQLite's changes() reports the rows of the latest INSERT, UPDATE or DELETE finished on this
// connection, so this must be asked right after the write in question, before any other write. A
// row matched by an UPDATE counts even when its new text equals the old one.
bool ChangedARow(Database& db) {
    const auto n = db.Scalar(QStringLiteral("SELECT changes()"));
    return n && n->toInt() > 0;
}

// A text's row not there (deleted behind the form): said, naming the text
// (`key`, as TextRowExists takes it) and its language; false.
bool RefuseMissingRow(Database& settings, TextTable table, const QStringList& key, int32_t langId,
                      MessageSink& messages) {
    const QString language = LanguageName(settings, langId);
    // All values go into one arg call, which fills the places in a single pass; a key that itself
    // contains "%2" is therefore shown as it is. A key list that is too short gives empty parts.
    messages.Message(
        table == TextTable::Strings
            ? GetMessageOr(kMsgStringRowMissing, QStringLiteral("The text %1 / %2 / %3 of the language %4 does not "
                                                                "exist (any more); nothing is written."))
                  .arg(key.value(0), key.value(1), key.value(2), language)
            : GetMessageOr(kMsgMessageRowMissing,
                           QStringLiteral("The message %1 of the language %2 does not exist (any more); nothing is "
                                          "written."))
                  .arg(key.value(0), language),
        MsgIcon::Error);
    return false;
}

// A write the database refused: `notStored` names what was not stored, in
// the user's language, then the database's reason. Told once the write is
// rolled back; false.
bool NotStored(const QString& notStored, MessageSink& messages) {
    messages.Message(notStored, MsgIcon::Error);
    return false;
}

// A read of `table` the database refused, told as such; false.
bool NotRead(Database& db, const QString& table, MessageSink& messages) {
    return TellTableNotRead(messages, table, db.LastError());
}
bool NotRead(Database& db, TextTable table, MessageSink& messages) { return NotRead(db, TableName(table), messages); }

}  // namespace

QList<LanguageEntry> ReadLanguageList(Database& settings, MessageSink& messages) {
    QList<LanguageEntry> out;
    // Rowid order is the table order the caller is promised.
    QSqlQuery q = settings.Query(QStringLiteral("SELECT ID, [Language] FROM Languages ORDER BY rowid"));
    while (q.next()) out.append({q.value(0).toInt(), q.value(1).toString()});
    // next() returns false at the end of the rows and on an error alike, so the loop alone cannot
    // tell a full list from a cut one. A cut list is dropped rather than returned.
    if (!settings.ReadFailed(q)) return out;
    NotRead(settings, QStringLiteral("Languages"), messages);
    return {};
}

bool UpdateStringText(Database& settings, const QString& form, const QString& component, const QString& field,
                      int32_t langId, const QString& text, MessageSink& messages) {
    // The row is found by all four of form, component, language and field.
    if (!settings.Exec(QStringLiteral("UPDATE Strings SET [Text] = ? WHERE Form = ? AND Component = ? AND "
                                      "LangID = ? AND Field = ?"),
                       {text, form, component, langId, field})) {
        // Taken before the message is built: LanguageName runs a query of its own on the same
        // connection, which could replace the last error.
        const QString why = settings.LastError();
        return NotStored(GetMessageOr(kMsgStringTextNotSaved,
                                      QStringLiteral("The text %1 / %2 / %3 of the language \"%4\" was not saved: %5"))
                             .arg(form, component, field, LanguageName(settings, langId), why),
                         messages);
    }
    // An UPDATE that matches no row is no error in SQL, so success of Exec alone does not show
    // that the text was stored. Without this check a deleted row would be reported as saved and
    // logged.
    if (!ChangedARow(settings))
        return RefuseMissingRow(settings, TextTable::Strings, {form, component, field}, langId, messages);
    // Log lines carry no bound values, so each text is written in as an SQL literal. The language
    // goes in through LanguageRef, not as `langId`, which may be another language's number on the
    // catalog of the replay.
    AppendChangeLog(QStringLiteral("update STRINGS set [Text] = %1 where Form = %2 and Component = %3 and "
                                   "LangId = %4 and Field = %5")
                        .arg(SqlLiteral(text), SqlLiteral(form), SqlLiteral(component), LanguageRef(settings, langId),
                             SqlLiteral(field)), messages);
    return true;
}

bool UpdateMessageText(Database& settings, int32_t id, int32_t langId, const QString& text, MessageSink& messages) {
    if (!settings.Exec(QStringLiteral("UPDATE Messages SET Msg = ? WHERE ID = ? AND LangID = ?"), {text, id, langId})) {
        // Kept first for the same reason as in UpdateStringText: naming the language queries the
        // database again.
        const QString why = settings.LastError();
        return NotStored(GetMessageOr(kMsgMessageTextNotSaved,
                                      QStringLiteral("The message %1 of the language \"%2\" was not saved: %3"))
                             .arg(QString::number(id), LanguageName(settings, langId), why),
                         messages);
    }
    // Must directly follow the UPDATE, since it asks for that statement's row count.
    if (!ChangedARow(settings))
        return RefuseMissingRow(settings, TextTable::Messages, {QString::number(id)}, langId, messages);
    // The message number is written as it is, while the language is looked up by name on replay.
    AppendChangeLog(QStringLiteral("update MESSAGES set msg = %1 where id = %2 and LangID = %3")
                        .arg(SqlLiteral(text), QString::number(id), LanguageRef(settings, langId)), messages);
    return true;
}

bool TextRowExists(Database& settings, TextTable table, const QStringList& key, int32_t langId,
                   MessageSink& messages) {
    // The key comes as form, component, field, but the language stands before the field in the
    // condition, so key.value(2) is bound last. A message key is text and is turned into a number
    // here.
    const std::optional<QVariant> n =
        table == TextTable::Strings
            ? settings.Scalar(QStringLiteral("SELECT COUNT(*) FROM Strings WHERE Form = ? AND Component = ? AND "
                                             "LangID = ? AND Field = ?"),
                              {key.value(0), key.value(1), langId, key.value(2)})
            : settings.Scalar(QStringLiteral("SELECT COUNT(*) FROM Messages WHERE ID = ? AND LangID = ?"),
                              {key.value(0).toInt(), langId});
    // COUNT(*) gives a row even for an empty match, so no value at all means that the read failed.
    // That is told as a read failure, not as a missing text.
    if (!n) return NotRead(settings, table, messages);
    // A count above zero ends the expression with true; otherwise RefuseMissingRow tells the user
    // and supplies the false.
    return n->toInt() > 0 || RefuseMissingRow(settings, table, key, langId, messages);
}

std::optional<int32_t> NewLanguage(Database& settings, const QString& name, int32_t source, MessageSink& messages) {
    const QString trimmed = name.trimmed();
    // A blank name ends here without a message. From here on the trimmed name is the one checked,
    // stored and logged.
    if (trimmed.isEmpty()) return std::nullopt;
    // A read that fails is told as such: the language may well be there.
    QSqlQuery sourceRow = settings.Query(QStringLiteral("SELECT [Language] FROM Languages WHERE ID = ?"), {source});
    // An inactive query was refused by the database, whereas an active one without a row means
    // that the source language does not exist. The two get different messages.
    if (!sourceRow.isActive()) {
        NotRead(settings, QStringLiteral("Languages"), messages);
        return std::nullopt;
    }
    if (!sourceRow.next()) {
        messages.Message(GetMessageOr(kMsgSourceLanguageMissing, QStringLiteral("The language %1 to copy from does not exist."))
                             .arg(source), MsgIcon::Error);
        return std::nullopt;
    }
    const QString sourceName = sourceRow.value(0).toString();
    // Ends the open SELECT before the writes begin; the name had to be read first, as the query
    // holds no row afterwards.
    sourceRow.finish();
    const auto existing =
        settings.Scalar(QStringLiteral("SELECT COUNT(*) FROM Languages WHERE [Language] = ?"), {trimmed});
    if (!existing) {
        NotRead(settings, QStringLiteral("Languages"), messages);
        return std::nullopt;
    }
    // Names have to stay distinct because the log lines below find both languages by name alone.
    if (existing->toInt() > 0) {
        messages.Message(GetMessageOr(kMsgLanguageNameTaken, QStringLiteral("A language named \"%1\" exists already."))
                             .arg(trimmed),
                         MsgIcon::Error);
        return std::nullopt;
    }
    // Set inside the function below and returned at the end; -1 fails the `id > 0` test if the
    // insert yields no number.
    int32_t id = -1;
    // The function returns true when all writes went through; WhyNotStored then gives no reason
    // back. The language row and both copies stand or fall together.
    const std::optional<QString> why = WhyNotStored(settings, [&](QString&) {
        QSqlQuery q = settings.Query(QStringLiteral("INSERT INTO Languages ([Language]) VALUES (?)"), {trimmed});
        // Read straight after this insert, because the copied Strings rows are inserts too and
        // would change the last inserted id.
        if (q.isActive()) id = q.lastInsertId().toInt();
        // The chain stops at the first failure. In both copies `id` is bound into the select list
        // and `source` into the condition, so each source row is repeated with only its language
        // changed.
        return q.isActive() && id > 0 &&
               settings.Exec(QStringLiteral("INSERT INTO Strings (Form, Component, LangID, Field, [Text]) "
                                            "SELECT Form, Component, ?, Field, [Text] FROM Strings WHERE "
                                            "LangID = ?"),
                             {id, source}) &&
               settings.Exec(QStringLiteral("INSERT INTO Messages (ID, Msg, LangID) SELECT ID, Msg, ? FROM "
                                            "Messages WHERE LangID = ?"),
                             {id, source});
    });
    if (why) {
        NotStored(GetMessageOr(kMsgLanguageNotAdded, QStringLiteral("The language \"%1\" was not added: %2"))
                      .arg(trimmed, *why),
                  messages);
        return std::nullopt;
    }
    // These are subselects, not numbers: they are evaluated when the log is replayed. The source
    // name is used as stored, untrimmed, so that it matches its row.
    const QString target = LanguageByName(trimmed, "min");
    const QString from = LanguageByName(sourceName, "min");
    // This line has to precede the two copies, whose target subselect finds the new language only
    // once its row is there.
    AppendChangeLog(QStringLiteral("insert into LANGUAGES ([Language]) values (%1)").arg(SqlLiteral(trimmed)), messages);
    AppendChangeLog(QStringLiteral("insert into STRINGS (Form, Component, LangID, Field, [Text]) select Form, "
                                   "Component, %1, Field, [Text] from STRINGS where LangID = %2")
                        .arg(target, from), messages);
    AppendChangeLog(QStringLiteral("insert into MESSAGES (ID, Msg, LangID) select ID, Msg, %1 from MESSAGES "
                                   "where LangID = %2")
                        .arg(target, from), messages);
    return id;
}

bool DeleteLanguage(Database& settings, int32_t id, int32_t currentLangId, MessageSink& messages) {
    // Language 1 is tested first, so when it is also the language in use the user gets the message
    // about the fallback texts.
    if (id == 1 || id == currentLangId) {
        messages.Message(id == 1 ? GetMessageOr(kMsgFirstLanguageKept,
                                                QStringLiteral("Language 1 holds the texts every other language falls "
                                                               "back to; it cannot be deleted."))
                                 : GetMessageOr(kMsgLanguageInUseKept, QStringLiteral("The language in use cannot be deleted.")),
                         MsgIcon::Error);
        return false;
    }
    // Both names are read before the deletion; afterwards the Languages row is gone and only the
    // number would be left for the log and the message.
    const QString ref = LanguageRef(settings, id);
    const QString name = LanguageName(settings, id);
    const std::optional<QString> why = WhyNotStored(settings, [&](QString&) {
        return settings.Exec(QStringLiteral("DELETE FROM Strings WHERE LangID = ?"), {id}) &&
               settings.Exec(QStringLiteral("DELETE FROM Messages WHERE LangID = ?"), {id}) &&
               settings.Exec(QStringLiteral("DELETE FROM Languages WHERE ID = ?"), {id});
    });
    if (why)
        return NotStored(GetMessageOr(kMsgLanguageNotDeleted, QStringLiteral("The language \"%1\" was not deleted: %2"))
                             .arg(name, *why),
                         messages);
    // LANGUAGES comes last in the log. The first two lines find their number through its row; if
    // that were deleted first, the subselect would give NULL and match no texts.
    AppendChangeLog(QStringLiteral("delete from STRINGS where LangID=%1").arg(ref), messages);
    AppendChangeLog(QStringLiteral("delete from MESSAGES where LangID=%1").arg(ref), messages);
    AppendChangeLog(QStringLiteral("delete from LANGUAGES where ID=%1").arg(ref), messages);
    return true;
}

bool ExportLanguageTexts(Database& settings, TextTable table, int32_t langId, CsvDocument& doc, MessageSink& messages) {
    doc.Reset();
    doc.SetRowCount(0);
    const bool strings = table == TextTable::Strings;
    // The number of titles is also the number of columns copied below, so it must agree with the
    // SELECT of the same table: four for Strings, two for Messages. The order is the one
    // ImportLanguageTexts reads by position.
    const QStringList titles = strings ? QStringList{QStringLiteral("Form"), QStringLiteral("Component"),
                                                     QStringLiteral("Field"), QStringLiteral("Text")}
                                       : QStringList{QStringLiteral("ID"), QStringLiteral("Message")};
    doc.NewRow();
    // PutCell is given columns counted from 1, while the titles count from 0: "Form" goes to
    // column 1 and "Text" to column 4.
    for (int c = 0; c < titles.size(); ++c) doc.PutCell(c + 1, titles[c]);
    QSqlQuery q = strings ? settings.Query(QStringLiteral("SELECT Form, Component, Field, [Text] FROM Strings "
                                                          "WHERE LangID = ? ORDER BY rowid"),
                                           {langId})
                          : settings.Query(QStringLiteral("SELECT ID, Msg FROM Messages WHERE LangID = ? "
                                                          "ORDER BY rowid"),
                                           {langId});
    while (q.next()) {
        doc.NewRow();
        for (int c = 0; c < titles.size(); ++c) doc.PutCell(c + 1, q.value(c).toString());
    }
    // The loop also ends on a read error, when the document already holds the title and perhaps
    // some rows. They are cleared so that a partial export is not taken for the whole language.
    if (settings.ReadFailed(q)) {
        doc.Clear();
        TellTableNotRead(messages, strings ? QStringLiteral("Strings") : QStringLiteral("Messages"),
                         settings.LastError());
        return false;
    }
    return true;
}

bool ImportLanguageTexts(Database& settings, TextTable table, int32_t langId, const QList<QStringList>& rows,
                         MessageSink& messages) {
    const bool strings = table == TextTable::Strings;
    // A sheet without rows (an empty file, a title row alone) would leave the
    // language with no texts at all.
    if (rows.isEmpty()) {
        messages.Message(GetMessageOr(kMsgSheetWithoutRows,
                                      QStringLiteral("The sheet holds no rows to import; the language keeps its texts.")),
                         MsgIcon::Error);
        return false;
    }
    // What was refused, told once the transaction is rolled back: a row of
    // the sheet, else why the database refused the texts.
    const QString language = LanguageName(settings, langId);
    QString rowRefused;
    const std::optional<QString> why = WhyNotStored(settings, [&](QString&) {
        // The old texts go first, so the sheet replaces them instead of being merged. This runs
        // inside the unit of work, so a refusal further down brings them back.
        if (!settings.Exec(QStringLiteral("DELETE FROM %1 WHERE LangID = ?").arg(TableName(table)), {langId}))
            return false;
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QStringList& cells = rows[r];
            // Cells missing at the end of a short row read as empty: for a row of two cells,
            // cell(2) and cell(3) are empty strings and the row is still tried.
            auto cell = [&cells](int i) { return i < cells.size() ? cells[i] : QString(); };
            bool number = false;
            // Strings rows have no number, so `id` stays 0 and unused for them. For a message " 12
            // " gives 12, while an empty cell, "12a" or a number too large for an int leaves
            // `number` false.
            const int id = strings ? 0 : cell(0).trimmed().toInt(&number);
            // Rows are counted as the sheet shows them, the title row being 1.
            const QString row = QString::number(r + 2), shown = cells.join(QStringLiteral(", "));
            // A text needs at least its form, a message a readable number; other empty cells pass
            // this check. The first data row, r = 0, is reported as row 2.
            if (strings ? cell(0).isEmpty() : !number) {
                // Only kept here, not shown: the transaction is still open, and the message says
                // that the language keeps its texts, which holds only after the rollback.
                rowRefused = GetMessageOr(kMsgLanguageRowRefused, QStringLiteral("Row %1 of the sheet cannot be "
                                                                                 "imported (%2); the language keeps "
                                                                                 "its texts."))
                                 .arg(row, shown);
                return false;
            }
            const bool written =
                strings ? settings.Exec(QStringLiteral("INSERT INTO Strings (Form, Component, LangID, Field, [Text]) "
                                                       "VALUES (?, ?, ?, ?, ?)"),
                                        {cell(0), cell(1), langId, cell(2), cell(3)})
                        : settings.Exec(QStringLiteral("INSERT INTO Messages (ID, Msg, LangID) VALUES (?, ?, ?)"),
                                        {id, cell(1), langId});
            // The first row the database refuses ends the import. Its reason is taken at once,
            // before the rollback can put another error in its place.
            if (!written) {
                rowRefused = GetMessageOr(kMsgLanguageRowNotImported,
                                          QStringLiteral("Row %1 of the sheet (%2) was not imported; the language "
                                                         "keeps its texts: %3"))
                                 .arg(row, shown, settings.LastError());
                return false;
            }
        }
        return true;
    });
    if (!why) return true;
    // The row's own message goes first, as it names the row and its cells. If it is empty, the
    // failure lay outside the rows, such as in the DELETE, and the general message gives the
    // reason from WhyNotStored.
    if (!rowRefused.isEmpty()) return NotStored(rowRefused, messages);
    return NotStored(GetMessageOr(kMsgLanguageTextsNotImported,
                                  QStringLiteral("The texts of the language \"%1\" were not imported; it keeps its "
                                                 "texts: %2"))
                         .arg(language, *why),
                     messages);
}

}  // namespace kesto
