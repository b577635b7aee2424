#include "FileOutput.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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
