#pragma once
// The common reasons a database refuses, brought on the connection an
// operation uses, for the tests of how a refusal is told: another program
// holding the database, the file not to be written, and the disk full.

#include <QEventLoop>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/engine/Messages.h"
#include "platform/Database.h"

namespace kesto::test {

enum class DbFault { Held, ReadOnly, Full };

inline const char* DbFaultName(DbFault f) {
    switch (f) {
        case DbFault::Held: return "held by another connection";
        case DbFault::ReadOnly: return "read-only";
        case DbFault::Full: return "full";
    }
    return "";
}

inline constexpr DbFault kDbFaults[] = {DbFault::Held, DbFault::ReadOnly, DbFault::Full};

// The cause a message must tell for `f`, in the loaded language.
inline QString DbFaultCause(DbFault f) {
    switch (f) {
        case DbFault::Held: return GetMessage(kMsgDbInUse);
        case DbFault::ReadOnly: return GetMessage(kMsgDbNotWritable);
        case DbFault::Full: return GetMessage(kMsgDiskFull);
    }
    return QString();
}

// Words of the database engine's own English that no told text may hold.
inline const QStringList& EngineEnglish() {
    static const QStringList words{"database is locked", "readonly", "read-only", "disk I/O", "disk is full",
                                   "database or disk", "Unable to", "malformed", "not a database"};
    return words;
}

// Whether `told` holds the program's cause of `f` and none of the engine's
// English (the English cause "the disk is full" aside).
inline ::testing::AssertionResult TellsCause(const QString& told, DbFault f) {
    const QString cause = DbFaultCause(f);
    if (!told.contains(cause)) return ::testing::AssertionFailure() << "no \"" << qPrintable(cause) << "\" in: " << qPrintable(told);
    QString rest = told;
    rest.remove(cause);
    for (const QString& w : EngineEnglish())
        if (rest.contains(w, Qt::CaseInsensitive))
            return ::testing::AssertionFailure() << "the engine's \"" << qPrintable(w) << "\" in: " << qPrintable(told);
    return ::testing::AssertionSuccess();
}

// A reason a table of cases expects in a message: the text of a refusal of
// the test's own making (a trigger's), or kNotWritable, the program's cause
// for a connection that may only read.
inline constexpr const char* kNotWritable = "(the database file cannot be written)";
// kHeld: the program's cause for a database another connection holds.
inline constexpr const char* kHeld = "(another program is using the database)";
inline ::testing::AssertionResult TellsReason(const QString& told, const char* reason) {
    if (qstrcmp(reason, kNotWritable) == 0) return TellsCause(told, DbFault::ReadOnly);
    if (qstrcmp(reason, kHeld) == 0) return TellsCause(told, DbFault::Held);
    if (told.contains(QString::fromUtf8(reason))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no \"" << reason << "\" in: " << qPrintable(told);
}

// `fault` on the database of `db` while this lives: another connection holds
// it in an exclusive transaction (and the wait for it is short), `db` may
// only read, or the database may grow no more and a write to any of
// `tables` (through `db`) needs room.
class ScopedDbFault {
public:
    ScopedDbFault(Database& db, DbFault fault, const QStringList& tables = {}) : db_(db), fault_(fault) {
        switch (fault) {
            case DbFault::Held: {
                prevWait_ = SetBusyWaitMs(60);
                static int n = 0;
                holder_ = std::make_unique<Database>(QStringLiteral("fault-holder-%1").arg(++n));
                ok_ = holder_->Open(db.Path()) && holder_->Exec(QStringLiteral("BEGIN EXCLUSIVE"));
                break;
            }
            case DbFault::ReadOnly: ok_ = db.Exec(QStringLiteral("PRAGMA query_only = ON")); break;
            case DbFault::Full: {
                ok_ = db.Exec(QStringLiteral("CREATE TABLE main.kesto_fault_room (b BLOB)"));
                for (const QString& t : tables)
                    for (const char* what : {"INSERT", "UPDATE", "DELETE"})
                        ok_ = ok_ && db.Exec(QStringLiteral("CREATE TEMP TRIGGER kesto_fault_%1_%2 AFTER %3 ON %1 "
                                                            "BEGIN INSERT INTO kesto_fault_room VALUES "
                                                            "(zeroblob(200000)); END")
                                                 .arg(t, QString::fromLatin1(what).toLower(), QString::fromLatin1(what)));
                const auto pages = db.Scalar(QStringLiteral("PRAGMA page_count"));
                ok_ = ok_ && pages &&
                      db.Exec(QStringLiteral("PRAGMA max_page_count = %1").arg(pages->toLongLong()));
                tables_ = tables;
                break;
            }
        }
    }
    ~ScopedDbFault() { Undo(); }
    ScopedDbFault(const ScopedDbFault&) = delete;
    ScopedDbFault& operator=(const ScopedDbFault&) = delete;
    bool Ok() const { return ok_; }
    void Undo() {
        if (done_) return;
        done_ = true;
        switch (fault_) {
            case DbFault::Held:
                if (holder_) holder_->Exec(QStringLiteral("ROLLBACK"));
                holder_.reset();
                SetBusyWaitMs(prevWait_);
                break;
            case DbFault::ReadOnly: db_.Exec(QStringLiteral("PRAGMA query_only = OFF")); break;
            case DbFault::Full:
                db_.Exec(QStringLiteral("PRAGMA max_page_count = 1073741823"));
                for (const QString& t : tables_)
                    for (const char* what : {"insert", "update", "delete"})
                        db_.Exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.kesto_fault_%1_%2").arg(t, QString::fromLatin1(what)));
                db_.Exec(QStringLiteral("DROP TABLE IF EXISTS main.kesto_fault_room"));
                break;
        }
    }

private:
    Database& db_;
    DbFault fault_;
    QStringList tables_;
    std::unique_ptr<Database> holder_;
    int prevWait_ = 0;
    bool ok_ = false;
    bool done_ = false;
};

// The program back in its event loop, waiting for the user: the end of an
// action, after which a database another program holds is waited for again.
inline void BackInTheEventLoop() {
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec();
}

// The waits for a database another connection holds that are told while this
// lives (the busy notice), each as "waiting <file>" or "over <file>", in their
// order: a wait lasts long enough to be told (about a second), short for a
// test. `OnNotice()`, when set, runs on each with whether it is a beginning.
class BusyWaitsTold {
public:
    BusyWaitsTold() : prevNotice_(SetBusyNotice(&Note)), prevWait_(SetBusyWaitMs(1100)) { Told().clear(); }
    ~BusyWaitsTold() {
        SetBusyNotice(prevNotice_);
        SetBusyWaitMs(prevWait_);
        OnNotice() = nullptr;
    }
    BusyWaitsTold(const BusyWaitsTold&) = delete;
    BusyWaitsTold& operator=(const BusyWaitsTold&) = delete;
    static QStringList& Told() {
        static QStringList told;
        return told;
    }
    static std::function<void(bool waiting)>& OnNotice() {
        static std::function<void(bool)> on;
        return on;
    }
    // How many waits began.
    static int Waits() { return int(Told().filter(QStringLiteral("waiting ")).size()); }

private:
    static void Note(const QString& path, bool waiting) {
        Told() << (waiting ? QStringLiteral("waiting ") : QStringLiteral("over ")) + path;
        if (OnNotice()) OnNotice()(waiting);
    }
    BusyNotice prevNotice_;
    int prevWait_;
};

}  // namespace kesto::test
