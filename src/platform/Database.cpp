#include "platform/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlRecord>

namespace kesto {

namespace {
// SQLite files start with this header; anything else is refused before the
// driver would turn it into an empty database.
bool LooksLikeSqlite(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray head = f.read(16);
    return head == QByteArray("SQLite format 3\0", 16);
}
}  // namespace

Database::Database(QString name) : name_(std::move(name)) {}

Database::~Database() {
    Close();
    db_ = QSqlDatabase();
    if (QSqlDatabase::contains(name_)) QSqlDatabase::removeDatabase(name_);
}

bool Database::Open(const QString& path, const QStringList& requiredTables) {
    Close();
    lastError_.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile()) {
        lastError_ = QStringLiteral("File not found: %1").arg(path);
        return false;
    }
    if (!LooksLikeSqlite(path)) {
        lastError_ = QStringLiteral("Not a database file: %1").arg(path);
        return false;
    }
    if (!QSqlDatabase::contains(name_))
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    else
        db_ = QSqlDatabase::database(name_, false);
    db_.setDatabaseName(path);
    db_.setConnectOptions(QString());
    if (!db_.open()) {
        lastError_ = db_.lastError().text();
        return false;
    }
    for (const QString& t : requiredTables) {
        if (!HasTable(t)) {
            lastError_ = QStringLiteral("Table %1 is missing in %2").arg(t, path);
            db_.close();
            return false;
        }
    }
    Exec(QStringLiteral("PRAGMA foreign_keys = OFF"));
    path_ = path;
    return true;
}

void Database::Close() {
    if (db_.isValid() && db_.isOpen()) db_.close();
    path_.clear();
}

bool Database::IsConnected() const { return db_.isValid() && db_.isOpen(); }

void Database::Remember(const QSqlQuery& q) { lastError_ = q.lastError().text(); }

bool Database::Exec(const QString& sql, const QVariantList& params) {
    if (!IsConnected()) {
        lastError_ = QStringLiteral("Not connected");
        return false;
    }
    QSqlQuery q(db_);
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
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!IsConnected()) {
        lastError_ = QStringLiteral("Not connected");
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

std::optional<QVariant> Database::Scalar(const QString& sql, const QVariantList& params) {
    QSqlQuery q = Query(sql, params);
    if (!q.isActive() || !q.next()) return std::nullopt;
    return q.value(0);
}

bool Database::HasTable(const QString& table) const {
    if (!db_.isValid() || !db_.isOpen()) return false;
    QSqlQuery q(db_);
    q.prepare(QStringLiteral(
        "SELECT 1 FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"));
    q.addBindValue(table);
    return q.exec() && q.next();
}

QStringList Database::Columns(const QString& table) const {
    QStringList out;
    if (!db_.isValid() || !db_.isOpen()) return out;
    const QSqlRecord rec = db_.record(table);
    for (int i = 0; i < rec.count(); ++i) out << rec.fieldName(i);
    return out;
}

bool Database::Begin() {
    if (!IsConnected()) return false;
    if (!db_.transaction()) {
        lastError_ = db_.lastError().text();
        return false;
    }
    return true;
}

bool Database::Commit() {
    if (!db_.commit()) {
        lastError_ = db_.lastError().text();
        return false;
    }
    return true;
}

bool Database::Rollback() { return db_.rollback(); }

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

}  // namespace kesto
