/*
 * Remembers what a store is about to change on disk and undoes it when the store fails. Files and
 * folders have to be noted before they are written or made; PutBack then restores the files first
 * and removes the new folders after them.
 */
#include "model/KeptFiles.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>

#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"

namespace kesto {

// Both values go into one arg() call, so a "%2" inside the path is not taken for a placeholder.
QString PositionFileNotRead(const QString& path) {
    return GetMessageOr(kMsgPositionFileNotReadWhy,
                        QStringLiteral("the position file \"%1\" could not be read: %2 (move it out of its folder, then "
                                       "try again)"))
        .arg(path, FileUnreadableCause(path));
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
    // These files are already gone from disk, so their bytes come from the delete itself.
    for (const WDPosition::KeptFile& f : removed) files_.KeepBytes(f.Path, f.Bytes);
}

QString KeptPositionFiles::KeptFileStillThere() const {
    for (const QString& f : files_.FilesThere())
        if (QFileInfo::exists(f)) return f;
    return QString();
}

// Must run before the folder is made, and for an outer folder before an inner one, because PutBack
// walks the list backwards.
void KeptPositionFiles::KeepFolder(const QString& path) {
    if (!path.isEmpty() && !QFileInfo::exists(path) && !foldersMade_.contains(path)) foldersMade_ << path;
}

QStringList KeptPositionFiles::PutBack() {
    QStringList notPutBack;
    for (const QString& f : files_.PutBack()) notPutBack << PositionFileNotPutBack(f);
    // The innermost first: a project's folder before the projects folder. A
    // folder that stays is told once: the folders holding it stay with it.
    QStringList stayed;
    for (auto it = foldersMade_.crbegin(); it != foldersMade_.crend(); ++it) {
        const QString& folder = *it;
        // removeRecursively takes the folder's whole content with it. The second isDir() lets a
        // folder that is gone after all count as removed.
        if (!QFileInfo(folder).isDir() || QDir(folder).removeRecursively() || !QFileInfo(folder).isDir()) continue;
        const bool holdsOneTold = std::any_of(stayed.cbegin(), stayed.cend(), [&](const QString& inner) {
            return inner.startsWith(folder + QLatin1Char('/'));
        });
        if (!holdsOneTold)
            notPutBack << GetMessageOr(kMsgFolderNotRemoved, QStringLiteral("The folder \"%1\" could not be removed: %2."))
                              .arg(folder, FileUnremovableCause(folder));
        // Also noted when it was not told, so that the folders above it stay silent too.
        stayed << folder;
    }
    return notPutBack;
}

}  // namespace kesto
