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

QString AsCause(const QStringList& told) {
    QStringList parts;
    for (QString t : told) {
        t = t.trimmed();
        while (t.endsWith(QLatin1Char('.'))) t.chop(1);
        if (t.isEmpty()) continue;
        // "The position file ..." but not "SQL ..." nor a quoted name.
        if (t.size() > 1 && t.at(0).isUpper() && t.at(1).isLower()) t[0] = t.at(0).toLower();
        parts << t;
    }
    return parts.join(QStringLiteral("; "));
}

QString AsCause(const QString& told) { return AsCause(told.split(QLatin1Char('\n'))); }

QString AsSentence(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char('!')) || t.endsWith(QLatin1Char('?')))
        return t;
    return t + QLatin1Char('.');
}

}  // namespace kesto
