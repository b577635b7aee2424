#include "FileCause.h"

#include <QFileInfo>

#include "Messages.h"

namespace kesto {

QString FileUnwritableCause(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    if (file.isDir()) return GetMessageOr(kMsgFolderInPlaceOfFile, QStringLiteral("a folder of that name is in its place"));
    if (!folder.isDir()) return GetMessageOr(kMsgFolderNotMade, QStringLiteral("its folder could not be made"));
    if (!folder.isWritable())
        return GetMessageOr(kMsgFolderNotWritable, QStringLiteral("its folder may not be written to"));
    if (file.exists() && !file.isWritable())
        return GetMessageOr(kMsgFileNotWritable, QStringLiteral("the file may not be changed"));
    return GetMessageOr(kMsgFileWriteRefused, QStringLiteral("the system refused to write it (the disk may be full)"));
}

}  // namespace kesto
