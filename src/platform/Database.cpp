#include "platform/Database.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QThread>
#include <cmath>
#include <sqlite3.h>

namespace kesto {

namespace {

// fix(x): x truncated toward zero; sgn(x): -1, 0 or 1. Statements of the
// catalog's price change use them, and so do the change-log lines that replay
// those statements on another catalog.
void SqlFix(sqlite3_context* ctx, int, sqlite3_value** v) {
    if (sqlite3_value_type(v[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    sqlite3_result_double(ctx, std::trunc(sqlite3_value_double(v[0])));
}
void SqlSgn(sqlite3_context* ctx, int, sqlite3_value** v) {
    if (sqlite3_value_type(v[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const double d = sqlite3_value_double(v[0]);
    sqlite3_result_int(ctx, d > 0 ? 1 : d < 0 ? -1 : 0);
}

// casefold(x): x with the case of every letter folded (NULL stays NULL).
void SqlCaseFold(sqlite3_context* ctx, int, sqlite3_value** v) {
    if (sqlite3_value_type(v[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(v[0]));
    const int bytes = sqlite3_value_bytes(v[0]);
    const QByteArray folded = FoldCase(QString::fromUtf8(text, bytes)).toUtf8();
    sqlite3_result_text(ctx, folded.constData(), int(folded.size()), SQLITE_TRANSIENT);
}

// The typed text with the LIKE escape "\" before "\", "%" and "_".
QString LikeLiteral(const QString& typed) {
    QString escaped = typed;
    escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('%'), QStringLiteral("\\%"))
        .replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return escaped;
}

// SQLite's own connection under the driver's, or null.
sqlite3* SqliteHandle(const QSqlDriver* driver) {
    const QVariant h = driver ? driver->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.data());
}
sqlite3* SqliteHandle(const QSqlDatabase& db) { return db.isValid() ? SqliteHandle(db.driver()) : nullptr; }

void RegisterFunctions(const QSqlDatabase& db) {
    sqlite3* handle = SqliteHandle(db);
    if (!handle) return;
    sqlite3_create_function_v2(handle, "fix", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlFix, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(handle, "sgn", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlSgn, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(handle, "casefold", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, SqlCaseFold,
                               nullptr, nullptr, nullptr);
}

// SQLite files start with this header; anything else is refused before the
// driver would turn it into an empty database.
bool LooksLikeSqlite(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(16);
    return head == QByteArray("SQLite format 3\0", 16);
}
}  // namespace

DatabaseCause CauseOfCode(int code) {
    switch (code) {
        case SQLITE_IOERR_READ:
        case SQLITE_IOERR_SHORT_READ: return DatabaseCause::NotReadable;
        default: break;
    }
    switch (code & 0xff) {
        case SQLITE_OK: return DatabaseCause::None;
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return DatabaseCause::InUse;
        case SQLITE_READONLY:
        case SQLITE_IOERR: return DatabaseCause::NotWritable;
        case SQLITE_FULL: return DatabaseCause::DiskFull;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return DatabaseCause::Damaged;
        case SQLITE_CANTOPEN: return DatabaseCause::CannotOpen;
        default: return DatabaseCause::Other;
    }
}

namespace {

// A table or a column that a statement names and the database lacks, as the
// engine tells it: "no such table: T", "table T has no column named C" (an
// insert's) and "no such column: C", where C may be Q.C, Q a table or its
// alias in the statement.
struct MissingName {
    DatabaseCause cause = DatabaseCause::Other;
    QString table;
    QString column;
};

// A name of the engine's text without the quotes it may come in and without
// the schema ("main.") of a table.
QString Unquoted(QString name) {
    if (name.size() >= 2 && (name.front() == QLatin1Char('"') || name.front() == QLatin1Char('`')) &&
        name.back() == name.front())
        name = name.mid(1, name.size() - 2);
    return name;
}
QString TableNamed(const QString& name) {
    const QString bare = Unquoted(name);
    for (const QLatin1String schema : {QLatin1String("main."), QLatin1String("temp.")})
        if (bare.startsWith(schema, Qt::CaseInsensitive)) return bare.mid(schema.size());
    return bare;
}
// The column part of Q.C.
QString ColumnNamed(const QString& name) {
    const QString bare = Unquoted(name);
    return bare.mid(bare.lastIndexOf(QLatin1Char('.')) + 1);
}

MissingName MissingNameOf(const QString& engineText) {
    static const QRegularExpression noTable(QStringLiteral("no such table: ([^\\s,()]+)"));
    static const QRegularExpression noColumnIn(QStringLiteral("table ([^\\s,()]+) has no column named ([^\\s,()]+)"));
    static const QRegularExpression noColumn(QStringLiteral("no such column: ([^\\s,()]+)"));
    MissingName m;
    if (const auto t = noTable.match(engineText); t.hasMatch()) {
        m.cause = DatabaseCause::NoTable;
        m.table = TableNamed(t.captured(1));
    } else if (const auto ci = noColumnIn.match(engineText); ci.hasMatch()) {
        m.cause = DatabaseCause::NoColumnInTable;
        m.table = TableNamed(ci.captured(1));
        m.column = ColumnNamed(ci.captured(2));
    } else if (const auto c = noColumn.match(engineText); c.hasMatch()) {
        m.cause = DatabaseCause::NoColumn;
        m.column = Unquoted(c.captured(1));
    }
    return m;
}

// The identifiers of a statement in their order, quoted ones without their
// quotes; the text of string literals and comments left out.
QStringList Identifiers(const QString& sql) {
    QStringList out;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        const auto until = [&](QChar close, qsizetype from) {
            const qsizetype end = sql.indexOf(close, from);
            return end < 0 ? n : end;
        };
        if (c == QLatin1Char('\'')) {
            i = until(QLatin1Char('\''), i + 1) + 1;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            i = until(QLatin1Char('\n'), i) + 1;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const qsizetype end = until(c == QLatin1Char('[') ? QLatin1Char(']') : c, i + 1);
            out << sql.mid(i + 1, end - i - 1);
            i = end + 1;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            qsizetype end = i + 1;
            while (end < n && (sql[end].isLetterOrNumber() || sql[end] == QLatin1Char('_') || sql[end] == QLatin1Char('$')))
                ++end;
            out << sql.mid(i, end - i);
            i = end;
        } else {
            ++i;
        }
    }
    return out;
}

// The tables and views of the database, by their names in lower case.
QHash<QString, QString> SchemaTables(sqlite3* h) {
    QHash<QString, QString> out;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, "SELECT name FROM sqlite_master WHERE type IN ('table','view')", -1, &st, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(st) == SQLITE_ROW) {
            const QString name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            out.insert(name.toLower(), name);
        }
    }
    sqlite3_finalize(st);
    return out;
}

// Whether `table` has `column`; nothing when that could not be read.
std::optional<bool> HasColumn(sqlite3* h, const QString& table, const QString& column) {
    sqlite3_stmt* st = nullptr;
    std::optional<bool> has;
    if (sqlite3_prepare_v2(h, "SELECT 1 FROM pragma_table_info(?1) WHERE name = ?2 COLLATE NOCASE", -1, &st,
                           nullptr) == SQLITE_OK) {
        const QByteArray t = table.toUtf8(), c = column.toUtf8();
        sqlite3_bind_text(st, 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        const int step = sqlite3_step(st);
        if (step == SQLITE_ROW) has = true;
        else if (step == SQLITE_DONE) has = false;
    }
    sqlite3_finalize(st);
    return has;
}

// The table of statement `sql` that lacks `column` (as the engine named it:
// C, or Q.C with Q a table of the statement or its alias there): the one of
// its tables that the database has without that column; empty where that
// is none, or more than one.
QString TableLacking(sqlite3* h, const QString& sql, const QString& column) {
    const QHash<QString, QString> tables = SchemaTables(h);
    const QStringList words = Identifiers(sql);
    const QString bare = Unquoted(column);
    const qsizetype dot = bare.lastIndexOf(QLatin1Char('.'));
    const QString qualifier = dot < 0 ? QString() : bare.left(dot).toLower();
    QStringList candidates;
    if (!qualifier.isEmpty()) {
        if (tables.contains(qualifier)) {
            candidates << tables.value(qualifier);
        } else {
            // An alias: the table before it ("ITEMS i", "ITEMS AS i").
            for (qsizetype i = 1; i < words.size() && candidates.isEmpty(); ++i) {
                if (words[i].toLower() != qualifier) continue;
                qsizetype before = i - 1;
                if (words[before].compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0 && before > 0) --before;
                if (const QString t = tables.value(words[before].toLower()); !t.isEmpty()) candidates << t;
            }
        }
    } else {
        for (const QString& w : words)
            if (const QString t = tables.value(w.toLower()); !t.isEmpty() && !candidates.contains(t)) candidates << t;
    }
    QStringList lacking;
    for (const QString& t : candidates)
        if (HasColumn(h, t, ColumnNamed(bare)) == false) lacking << t;
    return lacking.size() == 1 ? lacking.front() : QString();
}

}  // namespace

DatabaseCause CauseOf(const QSqlError& error) {
    if (!error.isValid()) return DatabaseCause::None;
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    if (!number || code == SQLITE_OK) return DatabaseCause::Other;
    if (code == SQLITE_ERROR) return MissingNameOf(error.databaseText()).cause;
    return CauseOfCode(code);
}

namespace {
DatabaseCauseWords g_causeWords = nullptr;
BusyNotice g_busyNotice = nullptr;

// A database another program holds is waited for this long, in steps.
int g_busyWaitMs = 5000;
constexpr int kBusyStepMs = 20;
// The wait is told once it has lasted this many steps (about a second).
constexpr int kBusyStepsUntold = 50;

// The files whose wait gave up, each with the level of the event loop whose
// action it was (the main loop's, 1, at least): their statements give up at
// once until that loop, or one below it, waits for the user again. The waits
// told as begun and not yet as over, by the path told.
QMutex g_busyLock;
QHash<QString, int> g_givenUp;
QSet<QString> g_toldWaiting;
QPointer<QAbstractEventDispatcher> g_watchedLoop;
// Set while the notice of a wait is being shown: the window system's events
// it runs to show it are no return to the event loop.
bool g_showingNotice = false;

void TellWaitOverFor(const QString& path) {
    {
        QMutexLocker lock(&g_busyLock);
        if (!g_toldWaiting.remove(path)) return;
    }
    if (g_busyNotice) g_busyNotice(path, false);
}

// Back in an event loop: the actions of that loop's level and above are over.
void BackInEventLoop() {
    if (g_showingNotice) return;
    const int level = QThread::currentThread()->loopLevel();
    QStringList told;
    {
        QMutexLocker lock(&g_busyLock);
        for (auto it = g_givenUp.begin(); it != g_givenUp.end();)
            it = it.value() >= level ? g_givenUp.erase(it) : std::next(it);
        told = g_toldWaiting.values();
    }
    // A wait whose statement ran outside this layer's calls is over by now.
    for (const QString& path : told) TellWaitOverFor(path);
}

// The program's event loop is watched once it has one.
void WatchEventLoop() {
    QCoreApplication* app = QCoreApplication::instance();
    QAbstractEventDispatcher* loop = app ? QAbstractEventDispatcher::instance(app->thread()) : nullptr;
    if (!loop) return;
    QMutexLocker lock(&g_busyLock);
    if (g_watchedLoop == loop) return;
    g_watchedLoop = loop;
    QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, loop, &BackInEventLoop, Qt::DirectConnection);
}

bool GaveUpOn(const QString& file) {
    QMutexLocker lock(&g_busyLock);
    return g_givenUp.contains(file);
}

void GiveUpOn(const QString& file) {
    QCoreApplication* app = QCoreApplication::instance();
    const bool main = app && QThread::currentThread() == app->thread();
    const int level = main ? qMax(1, QThread::currentThread()->loopLevel()) : 1;
    QMutexLocker lock(&g_busyLock);
    g_givenUp.insert(file, level);
}
}  // namespace

int SetBusyWaitMs(int ms) {
    const int prev = g_busyWaitMs;
    g_busyWaitMs = ms;
    return prev;
}

BusyNotice SetBusyNotice(BusyNotice notice) {
    const BusyNotice prev = g_busyNotice;
    g_busyNotice = notice;
    return prev;
}

// A second copy of the program holding a lock is waited for a few seconds
// before a statement gives up; a wait that lasts is told. Once one gave up,
// the statements that follow in the same action give up at once: a form or
// an action waits once, and tells the refusal once.
int Database::BusyWait(void* self, int count) {
    const auto* db = static_cast<const Database*>(self);
    const QString& path = db->path_.isEmpty() ? db->openingPath_ : db->path_;
    if (count == 0) WatchEventLoop();
    if (GaveUpOn(db->busyFile_)) {
        db->WaitOver();
        return 0;
    }
    if (count * kBusyStepMs >= g_busyWaitMs) {
        GiveUpOn(db->busyFile_);
        db->WaitOver();
        return 0;
    }
    if (count == kBusyStepsUntold && g_busyNotice) {
        {
            QMutexLocker lock(&g_busyLock);
            g_toldWaiting.insert(path);
        }
        db->toldWaiting_ = true;
        g_showingNotice = true;
        g_busyNotice(path, true);
        g_showingNotice = false;
    }
    sqlite3_sleep(kBusyStepMs);
    return 1;
}

void Database::TellWaitOver() const {
    toldWaiting_ = false;
    TellWaitOverFor(path_.isEmpty() ? openingPath_ : path_);
}

DatabaseCauseWords SetDatabaseCauseWords(DatabaseCauseWords words) {
    const DatabaseCauseWords prev = g_causeWords;
    g_causeWords = words;
    return prev;
}

QString EnglishCauseWords(DatabaseCause cause) {
    switch (cause) {
        case DatabaseCause::InUse: return QStringLiteral("another program is using the database");
        case DatabaseCause::NotWritable: return QStringLiteral("the database file cannot be written");
        case DatabaseCause::NotReadable: return QStringLiteral("the database file cannot be read");
        case DatabaseCause::DiskFull: return QStringLiteral("the disk is full");
        case DatabaseCause::Damaged: return QStringLiteral("the database file is damaged");
        case DatabaseCause::CannotOpen: return QStringLiteral("the database file cannot be opened");
        case DatabaseCause::NoTable: return QStringLiteral("the database has no table %1");
        case DatabaseCause::NoColumn: return QStringLiteral("the database has no column %1");
        case DatabaseCause::NoColumnInTable: return QStringLiteral("the table %1 has no column %2");
        case DatabaseCause::None:
        case DatabaseCause::Other: break;
    }
    return QString();
}

QString EngineText(const QSqlError& error) {
    const QString cause = error.databaseText().trimmed();
    const QString driver = error.driverText().trimmed();
    if (cause.isEmpty()) return driver;
    if (driver.isEmpty()) return cause;
    return QStringLiteral("%1 (%2)").arg(cause, driver);
}

// The one place a database failure becomes the text a message tells: the
// engine's English stays out of it wherever the cause is a common one.
QString CauseWords(DatabaseCause cause, const QStringList& names) {
    const QString english = EnglishCauseWords(cause);
    if (english.isEmpty()) return english;
    const QString words = g_causeWords ? g_causeWords(cause, english) : english;
    // Put in at once: a name is never read for a place of its own.
    switch (names.size()) {
        case 0: return words;
        case 1: return words.arg(names[0]);
        default: return words.arg(names[0], names[1]);
    }
}

namespace {
// The words of a missing table or column, named.
QString MissingWords(const MissingName& m) {
    switch (m.cause) {
        case DatabaseCause::NoTable: return CauseWords(m.cause, {m.table});
        case DatabaseCause::NoColumnInTable: return CauseWords(m.cause, {m.table, m.column});
        default: return CauseWords(m.cause, {ColumnNamed(m.column)});
    }
}

// The missing name of `q`'s failure, a column told with the table of the
// statement that lacks it where that is known.
MissingName MissingNameOf(const QSqlQuery& q, const QSqlError& error) {
    MissingName m = MissingNameOf(error.databaseText());
    if (m.cause != DatabaseCause::NoColumn) return m;
    if (sqlite3* h = SqliteHandle(q.driver())) {
        if (const QString table = TableLacking(h, q.lastQuery(), m.column); !table.isEmpty()) {
            m.cause = DatabaseCause::NoColumnInTable;
            m.table = table;
            m.column = ColumnNamed(m.column);
        }
    }
    return m;
}

bool IsMissingName(DatabaseCause cause) {
    return cause == DatabaseCause::NoTable || cause == DatabaseCause::NoColumn ||
           cause == DatabaseCause::NoColumnInTable;
}
}  // namespace

QString ErrorText(const QSqlError& error) {
    const DatabaseCause cause = CauseOf(error);
    if (EnglishCauseWords(cause).isEmpty()) return EngineText(error);
    if (IsMissingName(cause)) return MissingWords(MissingNameOf(error.databaseText()));
    return CauseWords(cause);
}

QString ErrorText(const QSqlQuery& q) {
    const QSqlError error = q.lastError();
    if (CauseOf(error) != DatabaseCause::NoColumn) return ErrorText(error);
    return MissingWords(MissingNameOf(q, error));
}

QString FoldCase(const QString& text) { return text.toCaseFolded(); }

QString FoldedLike(const QString& column) {
    return QStringLiteral("casefold(%1) LIKE casefold(?) ESCAPE '\\'").arg(column);
}

QString BeginningPattern(const QString& typed) { return LikeLiteral(typed) + QLatin1Char('%'); }

QString ContainingPattern(const QString& typed) { return QLatin1Char('%') + LikeLiteral(typed) + QLatin1Char('%'); }

Database::Database(QString name) : name_(std::move(name)) {}

Database::~Database() { Close(); }

QSqlDatabase Database::Handle() const { return QSqlDatabase::database(name_, false); }

bool Database::Open(const QString& path, const QStringList& requiredTables) {
    Close();
    lastError_.clear();
    lastCause_ = DatabaseCause::None;
    openFailure_ = OpenFailure::None;
    openingPath_ = path;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        lastError_ = QStringLiteral("File not found: %1").arg(path);
        openFailure_ = OpenFailure::FileMissing;
        return false;
    }
    if (!LooksLikeSqlite(path)) {
        lastError_ = QStringLiteral("Not a database file: %1").arg(path);
        openFailure_ = OpenFailure::NotADatabase;
        return false;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(g_busyWaitMs));
        if (!db.open()) {
            lastCause_ = CauseOf(db.lastError());
            lastError_ = ErrorText(db.lastError());
            openFailure_ = OpenFailure::Engine;
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name_);
            return false;
        }
        RegisterFunctions(db);
        busyFile_ = info.absoluteFilePath();
        if (sqlite3* handle = SqliteHandle(db)) {
            if (const char* file = sqlite3_db_filename(handle, "main"); file && *file)
                busyFile_ = QString::fromUtf8(file);
            sqlite3_busy_handler(handle, &Database::BusyWait, this);
        }
    }
    for (const QString& t : requiredTables) {
        // A file that cannot be read (another program holding it) is not
        // taken for one that lacks the table.
        const std::optional<bool> found = FindTable(t);
        if (!found || !*found) {
            if (found) {
                lastError_ = QStringLiteral("Table %1 is missing in %2").arg(t, path);
                lastCause_ = DatabaseCause::None;
            }
            openFailure_ = found ? OpenFailure::TableMissing : OpenFailure::Engine;
            Close();
            return false;
        }
    }
    Exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    path_ = path;
    return true;
}

void Database::Close() {
    if (QSqlDatabase::contains(name_)) {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    path_.clear();
    depth_ = 0;
}

bool Database::IsConnected() const {
    if (!QSqlDatabase::contains(name_)) return false;
    const QSqlDatabase db = QSqlDatabase::database(name_, false);
    return db.isValid() && db.isOpen();
}

void Database::Remember(const QSqlQuery& q) {
    Remember(q.lastError());
    if (lastCause_ != DatabaseCause::NoColumn) return;
    const MissingName m = MissingNameOf(q, q.lastError());
    lastCause_ = m.cause;
    lastError_ = MissingWords(m);
}

void Database::Remember(QSqlError error) {
    // The driver leaves the code out of some refusals (a commit's): the
    // connection still holds it.
    bool number = false;
    error.nativeErrorCode().toInt(&number);
    if (!number && error.isValid()) {
        if (sqlite3* handle = SqliteHandle(Handle()))
            error = QSqlError(error.driverText(), error.databaseText(), error.type(),
                              QString::number(sqlite3_extended_errcode(handle)));
    }
    lastCause_ = CauseOf(error);
    lastError_ = ErrorText(error);
}

bool Database::Exec(const QString& sql, const QVariantList& params) {
    const StatementEnd end{*this};
    if (!IsConnected()) {
        lastError_ = QStringLiteral("Not connected");
        lastCause_ = DatabaseCause::None;
        return false;
    }
    QSqlQuery q(Handle());
    if (!q.prepare(sql)) {
        Remember(q);
        return false;
    }
    for (const QVariant& v : params) q.addBindValue(v);
    if (!q.exec()) {
        Remember(q);
        return false;
    }
    return true;
}

QSqlQuery Database::Query(const QString& sql, const QVariantList& params) {
    const StatementEnd end{*this};
    QSqlQuery q(Handle());
    q.setForwardOnly(true);
    if (!IsConnected()) {
        lastError_ = QStringLiteral("Not connected");
        lastCause_ = DatabaseCause::None;
        return q;
    }
    if (!q.prepare(sql)) {
        Remember(q);
        return q;
    }
    for (const QVariant& v : params) q.addBindValue(v);
    if (!q.exec()) Remember(q);
    return q;
}

bool Database::ReadFailed(const QSqlQuery& q) {
    const StatementEnd end{*this};
    if (q.lastError().isValid()) {
        Remember(q);
        return true;
    }
    return !q.isActive();
}

std::optional<QVariant> Database::Scalar(const QString& sql, const QVariantList& params) {
    QSqlQuery q = Query(sql, params);
    if (!q.isActive() || !q.next()) return std::nullopt;
    return q.value(0);
}

bool Database::HasTable(const QString& table) const {
    const StatementEnd end{*this};
    if (!IsConnected()) return false;
    QSqlQuery q(Handle());
    q.prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"));
    q.addBindValue(table);
    return q.exec() && q.next();
}

std::optional<bool> Database::FindTable(const QString& table) {
    const StatementEnd end{*this};
    QSqlQuery q = Query(QStringLiteral(
                            "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"),
                        {table});
    if (!q.isActive()) return std::nullopt;
    if (q.next()) return true;
    if (q.lastError().isValid()) {
        Remember(q);
        return std::nullopt;
    }
    return false;
}

QStringList Database::Columns(const QString& table) const {
    const StatementEnd end{*this};
    QStringList out;
    if (!IsConnected()) return out;
    const QSqlRecord rec = Handle().record(table);
    for (int i = 0; i < rec.count(); ++i) out << rec.fieldName(i);
    return out;
}

// A unit of work inside another one is a savepoint of the outer transaction:
// it can be undone alone, and the outer one still decides over everything.
bool Database::Begin() {
    const StatementEnd end{*this};
    if (!IsConnected()) {
        lastError_ = QStringLiteral("Not connected");
        lastCause_ = DatabaseCause::None;
        return false;
    }
    QSqlDatabase db = Handle();
    if (depth_ == 0) {
        if (!db.transaction()) {
            Remember(db.lastError());
            return false;
        }
    } else if (!Exec(QStringLiteral("SAVEPOINT kesto_%1").arg(depth_))) {
        return false;
    }
    ++depth_;
    return true;
}

bool Database::Commit() {
    const StatementEnd end{*this};
    if (depth_ <= 0) return false;
    if (depth_ > 1) {
        if (!Exec(QStringLiteral("RELEASE kesto_%1").arg(depth_ - 1))) return false;
        --depth_;
        return true;
    }
    QSqlDatabase db = Handle();
    if (!db.commit()) {
        Remember(db.lastError());
        return false;
    }
    depth_ = 0;
    return true;
}

bool Database::Rollback() {
    const StatementEnd end{*this};
    if (depth_ <= 0) return false;
    if (depth_ > 1) {
        const int n = depth_ - 1;
        --depth_;
        return Exec(QStringLiteral("ROLLBACK TO kesto_%1").arg(n)) && Exec(QStringLiteral("RELEASE kesto_%1").arg(n));
    }
    depth_ = 0;
    return Handle().rollback();
}

Transaction::Transaction(Database& db) : db_(db) { ok_ = db_.Begin(); }

Transaction::~Transaction() {
    if (ok_ && !done_) db_.Rollback();
}

bool Transaction::Commit() {
    if (!ok_ || done_) return false;
    done_ = true;
    if (db_.Commit()) return true;
    db_.Rollback();
    return false;
}

std::optional<QString> WhyNotStored(Database& db, const std::function<bool(QString& why)>& body) {
    QString why;
    {
        Transaction t(db);
        if (!t.Ok()) {
            why = db.LastError();
        } else if (!body(why)) {
            if (why.isNull()) why = db.LastError();
        } else if (!t.Commit()) {
            why = db.LastError();
        } else {
            return std::nullopt;
        }
    }  // rolled back
    return why;
}

}  // namespace kesto
