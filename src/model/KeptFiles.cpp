#include "model/KeptFiles.h"

#include <QDir>
#include <QFileInfo>

#include "app/engine/Messages.h"
#include "model/Helpers.h"

namespace kesto {

QString PositionFileNotRead(const QString& path) {
    return GetMessageOr(kMsgPositionFileNotRead, QStringLiteral("the position file \"%1\" could not be read")).arg(path);
}

bool KeptPositionFiles::KeepBeforeWriting(const QString& path) { return path.isEmpty() || files_.Keep(path); }

bool KeptPositionFiles::KeepFileOf(const WDPosition& p, const PositionFileLocation& at, QString* path) {
    const QString base = p.PrjBaseName(at.ParentName);
    const QString file =
        base.isEmpty() || at.Folder.isEmpty() ? QString() : at.Folder + QLatin1Char('/') + base + QStringLiteral(".prj");
    if (path) *path = file;
    return KeepBeforeWriting(file);
}

void KeptPositionFiles::KeepRemoved(const QList<WDPosition::KeptFile>& removed) {
    for (const WDPosition::KeptFile& f : removed) files_.KeepBytes(f.Path, f.Bytes);
}

QString KeptPositionFiles::KeptFileStillThere() const {
    for (const QString& f : files_.FilesThere())
        if (QFileInfo::exists(f)) return f;
    return QString();
}

void KeptPositionFiles::KeepFolder(const QString& path) {
    if (!path.isEmpty() && !QFileInfo::exists(path) && !foldersMade_.contains(path)) foldersMade_ << path;
}

QStringList KeptPositionFiles::PutBack() {
    QStringList notPutBack;
    for (const QString& f : files_.PutBack()) notPutBack << PositionFileNotPutBack(f);
    // The innermost first: a project's folder before the projects folder.
    for (auto it = foldersMade_.crbegin(); it != foldersMade_.crend(); ++it)
        if (QFileInfo(*it).isDir()) QDir(*it).removeRecursively();
    return notPutBack;
}

}  // namespace kesto
