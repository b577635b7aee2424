/*
 * Creates and opens project exchange files, lists the projects in them, and copies rows into a
 * database whose columns may differ from the source's. OpenExchangeFile tests a file in stages,
 * from its existence to the needed columns, and closes the database when a stage refuses it;
 * readers such as ReadProjectSummaries can then count on the tables and key columns. RowCopier
 * matches columns by name against the target's own schema, which it reads once per table and
 * keeps. Failures are told through the MessageSink and come back as false.
 */
#include "exchange/engine/ExchangeFile.h"

#include <QFile>
#include <QRegularExpression>
#include <QSqlField>
#include <QSqlError>
#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/SqlScript.h"

// The schema script lives in this library's resources; a static library's
// resources are linked only when something names them.
static void InitExchangeResources() { Q_INIT_RESOURCE(exchange); }

namespace kesto {

namespace {

// Why a file is refused as an exchange file.
constexpr int kMsgFileMissing = 5461;
constexpr int kMsgNoExchangeFile = 5462;
constexpr int kMsgFileDamaged = 5463;
constexpr int kMsgFileUnreadable = 5464;
constexpr int kMsgNewerLayout = 5465;
constexpr int kMsgTableMissing = 5466;
constexpr int kMsgColumnMissing = 5467;

// "<file> is not a project exchange file." A settings database made by an
// earlier build still holds the message with the database engine's cause after
// it ("...: %2"); that cause is no longer told, so its place is left out
// rather than shown as it stands.
QString NotAnExchangeFile(const QString& path) {
    QString text = GetMessage(kMsgNoExchangeFile);
    // Takes the mark together with a colon and spaces before it: "%1 is no exchange file: %2"
    // becomes "%1 is no exchange file.". A mark elsewhere in the text is removed on its own below.
    // The path goes in last, so that a "%2" in a file name is left alone.
    static const QRegularExpression cause(QStringLiteral("\\s*:?\\s*%2\\s*$"));
    text.replace(cause, QStringLiteral("."));
    text.remove(QStringLiteral("%2"));
    return text.arg(path);
}

}  // namespace

const QStringList& ExchangeProjectTables() {
    static const QStringList t{
        "PROJ_GENERAL", "PROJ_PREFERENCES", "Discounts",     "POSITIONS",     "WD_Positions",  "WD_Lines",
        "WD_Corners",   "WD_Horizontal",    "WD_Vertical",   "WD_Fields",     "MAT_ADD",       "CW_Positions",
        "LAYER_Lines",  "LAYER_Corners",    "LAYER_Horizontal", "LAYER_Vertical"};
    return t;
}

const QStringList& ExchangeCatalogTables() {
    static const QStringList t{"Items", "Profiles", "Sets", "GEAM", "Opt_Params", "Set_Help", "Series_Sets"};
    return t;
}

const std::vector<CatalogList>& CatalogLists() {
    // The flag at the end is true for just the two lists whose catalog tables are imported by
    // group, Set_Help and Series_Sets.
    static const std::vector<CatalogList> lists{
        {"Proj_Items", "Item_no", "Items", "ITEM_NO", false},
        {"Proj_Profiles", "Prof_nr", "Profiles", "PROF_NR", false},
        {"Proj_Sets", "Sets_nr", "Sets", "SETS_NR", false},
        {"Proj_GlazingSets", "ID_GEAM", "GEAM", "ID_GEAM", false},
        {"Proj_OptParam", "OptNr", "Opt_Params", "OptNr", false},
        {"Proj_SetsHelp", "code", "Set_Help", "Code", true},
        {"Proj_SeriesSets", "series", "Series_Sets", "Series", true},
    };
    return lists;
}

QString ExchangeSchemaPath() {
    // The resource must be registered before anyone opens the path. The helper stands outside the
    // namespace because Q_INIT_RESOURCE cannot be used inside one.
    InitExchangeResources();
    return QStringLiteral(":/kesto/exchange.sql");
}

// Returns false in every case, so that a caller can report and leave in one statement.
bool Fail(MessageSink& messages, const QString& why) {
    messages.Message(why, MsgIcon::Error);
    return false;
}

bool CreateExchangeFile(Database& db, const QString& path, MessageSink& messages) {
    // Closed first so that db does not hold the file at path while it is being created; on success
    // db is open on the new file.
    db.Close();
    CollectedMessages why;
    if (!CreateDatabaseFromScripts(path, {ExchangeSchemaPath()}, why))
        // The schema is built in: its resource name tells the user nothing, the cause does.
        return Fail(messages, why.Texts.join(QLatin1Char('\n')).remove(ExchangeSchemaPath() + QStringLiteral(": ")));
    if (!db.Open(path)) return Fail(messages, db.LastError());
    return true;
}

namespace {

// The columns every reader relies on, per table.
const std::map<QString, QStringList>& KeyColumns() {
    // A file opens only if it has each table named here, even an empty one, with these columns. A
    // table added to ExchangeProjectTables or ExchangeCatalogTables is tested only once it has an
    // entry here too.
    static const std::map<QString, QStringList> keys{
        {"PROJ_GENERAL", {"PG_NR", "PG_NAME"}},
        {"PROJ_PREFERENCES", {"PG_NR"}},
        {"Discounts", {"PG_NR"}},
        {"POSITIONS", {"POS_NR", "PG_NR", "Parent", "POS_TYPE"}},
        {"WD_Positions", {"POS_NR"}},
        {"WD_Lines", {"POS_NR"}},
        {"WD_Corners", {"POS_NR"}},
        {"WD_Horizontal", {"POS_NR"}},
        {"WD_Vertical", {"POS_NR"}},
        {"WD_Fields", {"POS_NR"}},
        {"MAT_ADD", {"POS_NR"}},
        {"CW_Positions", {"POS_NR"}},
        {"LAYER_Lines", {"POS_NR"}},
        {"LAYER_Corners", {"POS_NR"}},
        {"LAYER_Horizontal", {"POS_NR"}},
        {"LAYER_Vertical", {"POS_NR"}},
        {"Items", {"ITEM_NO"}},
        {"Profiles", {"PROF_NR"}},
        {"Sets", {"SETS_NR"}},
        {"GEAM", {"ID_GEAM"}},
        {"Opt_Params", {"OptNr"}},
        {"Set_Help", {"ID", "Code", "Parent"}},
        {"Series_Sets", {"Series"}},
    };
    return keys;
}

// SQLite ignores case in column names, so "Pg_Nr" counts as "PG_NR".
bool HasColumn(const QStringList& columns, const QString& name) {
    for (const QString& c : columns)
        if (c.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

}  // namespace

bool OpenExchangeFile(Database& db, const QString& path, MessageSink& messages) {
    // The text is complete before the lambda runs, so a db.LastError() in it is read before Close.
    auto fail = [&](const QString& text) {
        db.Close();
        return Fail(messages, text);
    };
    if (!QFile::exists(path)) return fail(GetMessage(kMsgFileMissing).arg(path));
    if (!db.Open(path)) {
        // The message says what is wrong; only the database engine's own
        // cause is added to it.
        switch (db.LastOpenFailure()) {
            // Reached when the file disappears between the test above and Open.
            case Database::OpenFailure::FileMissing: return fail(GetMessage(kMsgFileMissing).arg(path));
            case Database::OpenFailure::Engine: return fail(GetMessage(kMsgFileUnreadable).arg(path, db.LastError()));
            default: return fail(NotAnExchangeFile(path));
        }
    }
    // A damaged or truncated database is refused before anything is read from it.
    {
        QSqlQuery q = db.Query(QStringLiteral("PRAGMA quick_check"));
        // A sound database answers with the single row "ok". Otherwise the first row describes the
        // damage and goes into the message; if the check could not run at all, the engine's error
        // takes its place.
        if (!q.isActive() || !q.next() || q.value(0).toString() != QLatin1String("ok"))
            return fail(GetMessage(kMsgFileDamaged).arg(path, q.isActive() ? q.value(0).toString() : db.LastError()));
    }
    const auto version = db.Scalar(QStringLiteral("PRAGMA user_version"));
    if (!version) return fail(GetMessage(kMsgFileUnreadable).arg(path, db.LastError()));
    // Only a layout newer than this program's is refused here. An older one goes on to the table
    // and column tests, which decide whether it can be read.
    if (version->toInt() > kExchangeLayout)
        return fail(GetMessage(kMsgNewerLayout).arg(path).arg(version->toInt()).arg(kExchangeLayout));
    for (const auto& [table, keys] : KeyColumns()) {
        if (!db.HasTable(table)) return fail(GetMessage(kMsgTableMissing).arg(path, table));
        const QStringList columns = db.Columns(table);
        for (const QString& k : keys)
            if (!HasColumn(columns, k)) return fail(GetMessage(kMsgColumnMissing).arg(path, table, k));
    }
    return true;
}

bool ReadProjectSummaries(Database& db, std::vector<ProjectSummary>& out, MessageSink& messages) {
    out.clear();
    // The condition drops project 0 and also rows whose PG_NR is NULL, since NULL <> 0 is not true
    // in SQL.
    QSqlQuery q = db.Query(QStringLiteral(
        "SELECT PG_NR, PG_NAME, PG_DESIGN, PG_DATE, PG_REF FROM PROJ_GENERAL WHERE PG_NR <> 0 ORDER BY PG_NR"));
    if (!q.isActive()) return TellTableNotRead(messages, QStringLiteral("PROJ_GENERAL"), db.LastError());
    while (q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                       q.value(4).toString()});
    // A list read part-way would offer some projects as all of them.
    if (db.ReadFailed(q)) {
        out.clear();
        return TellTableNotRead(messages, QStringLiteral("PROJ_GENERAL"), db.LastError());
    }
    return true;
}

// Gives "PG_NR=12", or "PG_NR=NULL" so that a missing value is not mistaken for an empty text.
QString RowLabel(const QString& column, const QVariant& value) {
    return column + QLatin1Char('=') + (value.isNull() ? QStringLiteral("NULL") : value.toString());
}

const std::vector<RowCopier::Column>* RowCopier::ColumnsOf(const QString& table, MessageSink& messages) {
    // Columns are kept under the lower-case table name, so "Items" and "ITEMS" share one entry.
    // Only successful reads are kept; a change to the table's columns during the copier's life
    // goes unnoticed.
    const QString key = table.toLower();
    auto it = columns_.find(key);
    if (it != columns_.end()) return &it->second;
    std::vector<Column> cols;
    QSqlQuery q = target_.Query(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"), {table});
    while (q.next()) {
        // SQLite takes free type names, so parts of the name decide: "INTEGER", "BIGINT" and
        // "FLOAT" count as numbers, while "VARCHAR(20)" or "NUMERIC" do not and their values go in
        // untested.
        const QString type = q.value(1).toString().toUpper();
        cols.push_back({q.value(0).toString(), type.contains(QLatin1String("INT")) || type.contains(QLatin1String("REAL")) ||
                                                   type.contains(QLatin1String("FLOA")) ||
                                                   type.contains(QLatin1String("DOUB"))});
    }
    // Columns that cannot be read are not a missing table.
    if (target_.ReadFailed(q)) {
        TellTableNotRead(messages, table, target_.LastError());
        return nullptr;
    }
    if (cols.empty()) {
        Fail(messages, GetMessageOr(kMsgTableMissingInFile, QStringLiteral("The table %1 is missing in \"%2\"."))
                           .arg(table, target_.Path()));
        return nullptr;
    }
    return &columns_.emplace(key, std::move(cols)).first->second;
}

namespace {

// "the row LABEL of the table T was not stored: " and why, in the user's language.
QString RowNotStored(const QString& table, const QString& rowLabel, const QString& why) {
    // All three texts are filled in by one arg call, so a "%1" inside a label or a reason is not
    // taken for a mark.
    return GetMessageOr(kMsgRowNotStored, QStringLiteral("the row %2 of the table %1 was not stored: %3"))
        .arg(table, rowLabel, why);
}

// A text that a number column can hold as a number (or an empty text).
bool FitsNumberColumn(const QVariant& v) {
    if (v.isNull()) return true;
    switch (v.typeId()) {
    case QMetaType::QString: {
        const QString t = v.toString().trimmed();
        if (t.isEmpty()) return true;
        bool ok = false;
        t.toDouble(&ok);
        return ok;
    }
    case QMetaType::QByteArray: return false;
    default: return true;
    }
}

}  // namespace

// Builds names and values in step, names[i] belonging to values[i], for both Copy and Update. The
// source's columns come first and those of set after them. On failure the message has been sent
// and the two lists may be part filled, so the caller must not use them.
bool RowCopier::Collect(const QString& table, const QSqlRecord& source, const QVariantMap& set,
                        const QStringList& skip, const QString& rowLabel, QStringList& names, QVariantList& values,
                        MessageSink& messages) {
    const std::vector<Column>* cols = ColumnsOf(table, messages);
    if (!cols) return false;
    auto find = [&](const QString& name) -> const Column* {
        for (const Column& c : *cols)
            if (c.name.compare(name, Qt::CaseInsensitive) == 0) return &c;
        return nullptr;
    };
    auto listed = [](const QStringList& list, const QString& name) {
        for (const QString& s : list)
            if (s.compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    auto fail = [&](const QString& why) { return Fail(messages, RowNotStored(table, rowLabel, why)); };
    names.clear();
    values.clear();
    const QStringList setNames = set.keys();
    for (int i = 0; i < source.count(); ++i) {
        const QString name = source.fieldName(i);
        // A column in set is left out here and added at the end, so the value in set replaces the
        // one in the source.
        if (listed(skip, name) || listed(setNames, name)) continue;
        const QVariant v = source.value(i);
        const Column* c = find(name);
        if (!c) {
            // A column the target lacks matters only if it carries a value: an empty one is
            // dropped, while a filled one stops the row so that no data is lost unnoticed.
            if (v.isNull()) continue;
            return fail(GetMessageOr(kMsgColumnNotInDatabase,
                                     QStringLiteral("the database has no column %1 for its value \"%2\""))
                            .arg(name, v.toString().left(40)));
        }
        if (c->number && !FitsNumberColumn(v))
            return fail(GetMessageOr(kMsgValueNotANumber, QStringLiteral("the value \"%2\" of the column %1 is not a number"))
                            .arg(name, v.toString().left(40)));
        // Two source columns can lead to the same target column when their names differ only in
        // case; the first one wins, so no column is named twice.
        if (listed(names, c->name)) continue;
        names << c->name;
        values << v;
    }
    for (auto it = set.begin(); it != set.end(); ++it) {
        // Here even a null value needs an existing column, since the caller asked for it by name.
        // Values in set go in as given, without the number test.
        const Column* c = find(it.key());
        if (!c)
            return fail(GetMessageOr(kMsgColumnNotInDatabase, QStringLiteral("the database has no column %1 for its value \"%2\""))
                            .arg(it.key(), it.value().toString().left(40)));
        names << c->name;
        values << it.value();
    }
    return true;
}

namespace {
// Values are bound by position, so they must stand in the order of the question marks in sql.
bool RunBound(QSqlQuery& q, const QString& sql, const QVariantList& values) {
    if (!q.prepare(sql)) return false;
    for (const QVariant& v : values) q.addBindValue(v);
    return q.exec();
}
QString Quoted(const QString& name) {
    // A quote inside a name is doubled, as SQL requires: a"b becomes "a""b".
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}
}  // namespace

bool RowCopier::Copy(const QString& table, const QSqlRecord& source, const QVariantMap& set, const QStringList& skip,
                     const QString& rowLabel, qint64* newId, MessageSink& messages) {
    QStringList names;
    QVariantList values;
    if (!Collect(table, source, set, skip, rowLabel, names, values, messages)) return false;
    QStringList quoted, marks;
    for (const QString& n : names) {
        quoted << Quoted(n);
        marks << QStringLiteral("?");
    }
    // With no columns left, an empty "() VALUES ()" would be a syntax error in SQLite; DEFAULT
    // VALUES adds the row all the same.
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Quoted(table))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(Quoted(table), quoted.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    QSqlQuery q(target_.Handle());
    if (!RunBound(q, sql, values))
        return Fail(messages, RowNotStored(table, rowLabel, ErrorText(q)));
    // For SQLite this is the rowid of the new row; it is written only on success, and callers with
    // no use for it pass nullptr.
    if (newId) *newId = q.lastInsertId().toLongLong();
    return true;
}

bool RowCopier::Update(const QString& table, const QSqlRecord& source, const QStringList& skip, qint64 rowid,
                       const QString& rowLabel, MessageSink& messages) {
    QStringList names;
    QVariantList values;
    if (!Collect(table, source, {}, skip, rowLabel, names, values, messages)) return false;
    // An UPDATE with nothing to set would be a syntax error, and a row with nothing to change
    // counts as stored. Columns that are skipped or absent from the source keep the target's
    // values.
    if (names.isEmpty()) return true;
    QStringList assignments;
    for (const QString& n : names) assignments << Quoted(n) + QStringLiteral(" = ?");
    QSqlQuery q(target_.Handle());
    // The rowid fills the last mark, after those of SET: two columns make three values. It should
    // come from a fresh lookup, because an UPDATE that matches no row still succeeds.
    values << rowid;
    const QString sql =
        QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?").arg(Quoted(table), assignments.join(QLatin1Char(',')));
    if (!RunBound(q, sql, values))
        return Fail(messages, RowNotStored(table, rowLabel, ErrorText(q)));
    return true;
}

}  // namespace kesto
