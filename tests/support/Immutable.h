#pragma once
// Files and folders nobody may change, root included (chattr +i), for the
// tests of writes and removals that must fail where a mode stops no one.

#include <QProcess>
#include <QString>

namespace kesto::test {

// Runs "chattr FLAG PATH" ("+i" or "-i"): whether it took.
inline bool Chattr(const QString& flag, const QString& path) {
    QProcess p;
    p.start(QStringLiteral("chattr"), {flag, path});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// `path` immutable while this lives (or until Undo). Took() is false where
// chattr stops nothing here (a file system without the flag, no chattr).
class ScopedImmutable {
public:
    explicit ScopedImmutable(QString path) : path_(std::move(path)), took_(Chattr(QStringLiteral("+i"), path_)) {}
    ~ScopedImmutable() { Undo(); }
    ScopedImmutable(const ScopedImmutable&) = delete;
    ScopedImmutable& operator=(const ScopedImmutable&) = delete;
    bool Took() const { return took_; }
    void Undo() {
        if (took_) Chattr(QStringLiteral("-i"), path_);
        took_ = false;
    }

private:
    QString path_;
    bool took_ = false;
};

}  // namespace kesto::test
