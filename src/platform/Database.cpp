#include "platform/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <cmath>
#include <sqlite3.h>
#include <QSqlRecord>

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
sqlite3* SqliteHandle(const QSqlDatabase& db) {
    const QVariant h = db.isValid() && db.driver() ? db.driver()->handle() : QVariant();
    if (!h.isValid() || qstrcmp(h.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(h.data());
}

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

DatabaseCause CauseOf(const QSqlError& error) {
    if (!error.isValid()) return DatabaseCause::None;
    bool number = false;
    const int code = error.nativeErrorCode().toInt(&number);
    if (!number || code == SQLITE_OK) return DatabaseCause::Other;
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
// before a statement gives up; a wait that lasts is told.
int Database::BusyWait(void* self, int count) {
    const auto* db = static_cast<const Database*>(self);
    const QString& path = db->path_.isEmpty() ? db->openingPath_ : db->path_;
    if (count * kBusyStepMs >= g_busyWaitMs) {
        if (count > kBusyStepsUntold && g_busyNotice) g_busyNotice(path, false);
        return 0;
    }
    if (count == kBusyStepsUntold && g_busyNotice) g_busyNotice(path, true);
    sqlite3_sleep(kBusyStepMs);
    return 1;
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
QString CauseWords(DatabaseCause cause) {
    const QString english = EnglishCauseWords(cause);
    if (english.isEmpty()) return english;
    return g_causeWords ? g_causeWords(cause, english) : english;
}

QString ErrorText(const QSqlError& error) {
    const DatabaseCause cause = CauseOf(error);
    if (EnglishCauseWords(cause).isEmpty()) return EngineText(error);
    return CauseWords(cause);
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
        if (sqlite3* handle = SqliteHandle(db)) sqlite3_busy_handler(handle, &Database::BusyWait, this);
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

void Database::Remember(const QSqlQuery& q) { Remember(q.lastError()); }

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
    if (!IsConnected()) return false;
    QSqlQuery q(Handle());
    q.prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"));
    q.addBindValue(table);
    return q.exec() && q.next();
}

std::optional<bool> Database::FindTable(const QString& table) {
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
    QStringList out;
    if (!IsConnected()) return out;
    const QSqlRecord rec = Handle().record(table);
    for (int i = 0; i < rec.count(); ++i) out << rec.fieldName(i);
    return out;
}

// A unit of work inside another one is a savepoint of the outer transaction:
// it can be undone alone, and the outer one still decides over everything.
bool Database::Begin() {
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
