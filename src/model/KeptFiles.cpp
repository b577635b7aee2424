#include "model/KeptFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"

namespace kesto {

QString PositionFileNotRead(const QString& path) {
    return GetMessageOr(kMsgPositionFileNotRead, QStringLiteral("the position file \"%1\" could not be read")).arg(path);
}

bool KeptPositionFiles::Holds(const QString& path) const {
    return std::any_of(before_.cbegin(), before_.cend(), [&](const WDPosition::KeptFile& f) { return f.Path == path; });
}

bool KeptPositionFiles::KeepBeforeWriting(const QString& path) {
    if (path.isEmpty()) return true;
    const QFileInfo info(path);
    // A folder in its place is no file to keep: the write fails on it.
    if (info.exists() && !info.isDir() && !Holds(path)) {
        QByteArray bytes;
        if (!info.isFile() || !ReadWholeFile(path, bytes)) return false;
        before_.append({path, bytes});
    }
    if (!written_.contains(path)) written_ << path;
    return true;
}

bool KeptPositionFiles::KeepFileOf(const WDPosition& p, const PositionFileLocation& at, QString* path) {
    const QString base = p.PrjBaseName(at.ParentName);
    const QString file =
        base.isEmpty() || at.Folder.isEmpty() ? QString() : at.Folder + QLatin1Char('/') + base + QStringLiteral(".prj");
    if (path) *path = file;
    return KeepBeforeWriting(file);
}

void KeptPositionFiles::KeepRemoved(const QList<WDPosition::KeptFile>& removed) {
    for (const WDPosition::KeptFile& f : removed)
        if (!Holds(f.Path)) before_.append(f);
}

QString KeptPositionFiles::KeptFileStillThere() const {
    for (const WDPosition::KeptFile& f : before_)
        if (QFileInfo::exists(f.Path)) return f.Path;
    return QString();
}

void KeptPositionFiles::KeepFolder(const QString& path) {
    if (!path.isEmpty() && !QFileInfo::exists(path) && !foldersMade_.contains(path)) foldersMade_ << path;
}

QStringList KeptPositionFiles::PutBack() const {
    QStringList notPutBack;
    for (const QString& f : written_)
        if (!Holds(f) && QFileInfo(f).isFile() && !QFile::remove(f)) notPutBack << PositionFileNotPutBack(f);
    for (const WDPosition::KeptFile& f : before_) {
        QByteArray now;
        if (QFileInfo(f.Path).isFile() && ReadWholeFile(f.Path, now) && now == f.Bytes) continue;
        CollectedMessages unwritten;  // the message says it in the program's words
        if (!WriteFileAtomically(f.Path, f.Bytes, unwritten)) notPutBack << PositionFileNotPutBack(f.Path);
    }
    // The innermost first: a project's folder before the projects folder.
    for (auto it = foldersMade_.crbegin(); it != foldersMade_.crend(); ++it)
        if (QFileInfo(*it).isDir()) QDir(*it).removeRecursively();
    return notPutBack;
}

}  // namespace kesto
