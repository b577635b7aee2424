/*
 * Writes files, checks that a PDF is complete, and lets a group of files be rolled back. For a
 * rollback, Keep or KeepBytes must record each path before it is changed; PutBack then restores
 * the recorded state. Kept copies are either hard links beside the originals or bytes in memory,
 * and the destructor removes the links that are left.
 */
#include "FileOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/MessageSink.h"

namespace kesto {

bool IsSpecialFile(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

bool WriteWholeFile(const QString& path, const QByteArray& data) {
    if (!IsSpecialFile(path)) {
        CollectedMessages ignored;  // the caller tells the failure in its own words
        return WriteFileAtomically(path, data, ignored);
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;  // a short write is seen
    const bool written = f.write(data) == data.size();
    f.close();
    return written && f.error() == QFileDevice::NoError;
}

FilesKept::~FilesKept() {
    for (const Kept& k : kept_)
        if (!k.link.isEmpty()) QFile::remove(k.link);
}

bool FilesKept::Holds(const QString& path) const {
    return std::any_of(kept_.cbegin(), kept_.cend(), [&](const Kept& k) { return k.path == path; });
}

bool FilesKept::Keep(const QString& path) {
    if (Holds(path)) return true;
    const QFileInfo file(path);
    // Recording the path as absent tells PutBack to delete a plain file that appears there later;
    // a folder is never deleted by it.
    if ((!file.exists() && !file.isSymLink()) || file.isDir()) {
        kept_.push_back({path, false, QString(), std::nullopt});
        return true;
    }
    if (!file.isFile()) return false;
    // A link is kept by its target's bytes: the target is what a write changes.
    for (int attempt = 0; hold_ == Hold::LinkWherePossible && attempt < 16 && !file.isSymLink(); ++attempt) {
        const QString link = QDir(file.absolutePath())
                                 .filePath(QStringLiteral(".%1.%2.kept").arg(
                                     file.fileName(), QString::number(QRandomGenerator::global()->generate(), 36)));
        // A hard link shares the file's contents: it preserves the old ones when the path is
        // replaced by a rename, but an in-place write would change both names. Hold::Bytes exists
        // for that case.
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0) {
            kept_.push_back({path, true, link, std::nullopt});
            return true;
        }
        // Only a clash of names is worth another random name; any other error falls through to
        // keeping the bytes.
        if (errno != EEXIST) break;
    }
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    kept_.push_back({path, true, QString(), bytes});
    return true;
}

// An entry made earlier wins, so a later call cannot overwrite the original state.
void FilesKept::KeepBytes(const QString& path, const QByteArray& bytes) {
    if (!Holds(path)) kept_.push_back({path, true, QString(), bytes});
}

QStringList FilesKept::FilesThere() const {
    QStringList paths;
    for (const Kept& k : kept_)
        if (k.there) paths << k.path;
    return paths;
}

QStringList FilesKept::PutBack() {
    QStringList notPutBack;
    // New files go first, which frees room before old contents are written back.
    for (const Kept& k : kept_)
        if (!k.there && QFileInfo(k.path).isFile() && !QFile::remove(k.path))
            notPutBack << k.path;
    for (Kept& k : kept_) {
        if (!k.link.isEmpty()) {
            const bool back =
                std::rename(QFile::encodeName(k.link).constData(), QFile::encodeName(k.path).constData()) == 0;
            // A file left as it was is the same file as its second name: the
            // rename then leaves both, and the second goes here.
            if (back) {
                ::unlink(QFile::encodeName(k.link).constData());
                k.link.clear();
            } else {
                notPutBack << k.path;
            }
        } else if (k.bytes) {
            QByteArray now;
            // Unchanged contents are not rewritten, so a full disk cannot spoil a file that needs
            // no restoring.
            if (QFileInfo(k.path).isFile() && ReadWholeFile(k.path, now) && now == *k.bytes) continue;
            if (!WriteWholeFile(k.path, *k.bytes)) notPutBack << k.path;
        }
    }
    return notPutBack;
}

bool IsWholePdfFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 size = f.size();
    // For a file of 5000 bytes the search covers offsets 3976 to the end; a shorter file than 1024
    // bytes is searched whole.
    const qint64 tailSize = std::min<qint64>(size, 1024);
    if (!f.seek(size - tailSize)) return false;
    const QByteArray tail = f.read(tailSize);
    static const QRegularExpression end(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const auto m = end.match(QString::fromLatin1(tail));
    if (!m.hasMatch()) return false;
    bool ok = false;
    const qint64 xref = m.captured(1).toLongLong(&ok);
    // The four bytes of the keyword must fit inside the file: in 5000 bytes, 4996 is the last
    // offset accepted.
    if (!ok || xref < 0 || xref + 4 > size || !f.seek(xref)) return false;
    return f.read(4) == "xref";
}

}  // namespace kesto
