#include "FileOutput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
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

bool FilesKept::Keep(const QString& path) {
    const QFileInfo file(path);
    if (!file.exists() && !file.isSymLink()) {
        kept_.push_back({path, QString(), std::nullopt});
        return true;
    }
    if (!file.isFile()) return false;
    // A link is kept by its target's bytes: the target is what a write changes.
    for (int attempt = 0; attempt < 16 && !file.isSymLink(); ++attempt) {
        const QString link = QDir(file.absolutePath())
                                 .filePath(QStringLiteral(".%1.%2.kept").arg(
                                     file.fileName(), QString::number(QRandomGenerator::global()->generate(), 36)));
        if (::link(QFile::encodeName(path).constData(), QFile::encodeName(link).constData()) == 0) {
            kept_.push_back({path, link, std::nullopt});
            return true;
        }
        if (errno != EEXIST) break;
    }
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    kept_.push_back({path, QString(), bytes});
    return true;
}

bool FilesKept::PutBack() {
    bool all = true;
    for (auto k = kept_.rbegin(); k != kept_.rend(); ++k) {
        if (!k->link.isEmpty()) {
            const bool back =
                std::rename(QFile::encodeName(k->link).constData(), QFile::encodeName(k->path).constData()) == 0;
            // A file left as it was is the same file as its second name: the
            // rename then leaves both, and the second goes here.
            if (back) {
                ::unlink(QFile::encodeName(k->link).constData());
                k->link.clear();
            }
            all = back && all;
        } else if (k->bytes) {
            all = WriteWholeFile(k->path, *k->bytes) && all;
        } else if (QFileInfo(k->path).isFile() || QFileInfo(k->path).isSymLink()) {
            all = QFile::remove(k->path) && all;
        }
    }
    return all;
}

bool IsWholePdfFile(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const qint64 size = f.size();
    const qint64 tailSize = std::min<qint64>(size, 1024);
    if (!f.seek(size - tailSize)) return false;
    const QByteArray tail = f.read(tailSize);
    static const QRegularExpression end(QStringLiteral("startxref\\s+(\\d+)\\s+%%EOF\\s*$"));
    const auto m = end.match(QString::fromLatin1(tail));
    if (!m.hasMatch()) return false;
    bool ok = false;
    const qint64 xref = m.captured(1).toLongLong(&ok);
    if (!ok || xref < 0 || xref + 4 > size || !f.seek(xref)) return false;
    return f.read(4) == "xref";
}

}  // namespace kesto
