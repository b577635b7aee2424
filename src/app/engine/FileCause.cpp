/*
 * Puts file failures into words and wraps the write, save, remove and settings-read steps that
 * report them. A wrapper tries its operation first; on failure a cause function inspects the path
 * as it then stands, and the finished sentence goes to the message sink once. The causes are
 * therefore deduced from the file system's state after the failure, not taken from the failed
 * call.
 */
#include "FileCause.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSaveFile>

#include "FileOutput.h"
#include "Messages.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"

namespace kesto {

// The first test that matches gives the cause, so the order matters: a missing folder would also
// fail the writability test, and is named before it. The last text is what remains when nothing
// visible explains the failure.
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

// For example, "The disk is full." and "SQL failed." become "the disk is full; SQL failed": the
// second letter decides whether the first is lowered.
QString AsCause(const QStringList& told) {
    QStringList parts;
    for (QString t : told) {
        t = t.trimmed();
        while (t.endsWith(QLatin1Char('.'))) t.chop(1);
        // A text that was blank or held only full stops is dropped here, so it leaves no empty
        // part between separators.
        if (t.isEmpty()) continue;
        // "The position file ..." but not "SQL ..." nor a quoted name.
        if (t.size() > 1 && t.at(0).isUpper() && t.at(1).isLower()) t[0] = t.at(0).toLower();
        parts << t;
    }
    return parts.join(QStringLiteral("; "));
}

// Each line of the text counts as a separate message, and blank lines vanish.
QString AsCause(const QString& told) { return AsCause(told.split(QLatin1Char('\n'))); }

// Empty text stays empty and does not become a lone full stop.
QString AsSentence(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty() || t.endsWith(QLatin1Char('.')) || t.endsWith(QLatin1Char('!')) || t.endsWith(QLatin1Char('?')))
        return t;
    return t + QLatin1Char('.');
}

QString FileNotWritten(const QString& path, const QString& cause) {
    return GetMessageOr(kMsgFileNotWritten, QStringLiteral("The file \"%1\" could not be written: %2.")).arg(path, cause);
}

QString FileNotWritten(const QString& path) { return FileNotWritten(path, FileUnwritableCause(path)); }

QString DiskFullCause() { return GetMessageOr(kMsgDiskFull, QStringLiteral("the disk is full")); }

QString FileUnreadableCause(const QString& path) {
    const QFileInfo file(path);
    if (file.isDir()) return GetMessageOr(kMsgFolderInPlaceOfFile, QStringLiteral("a folder of that name is in its place"));
    if (file.exists() && !file.isFile()) return GetMessageOr(kMsgNotAPlainFile, QStringLiteral("it is not a plain file"));
    if (!file.isReadable()) return GetMessageOr(kMsgFileNotReadable, QStringLiteral("the file may not be read"));
    return GetMessageOr(kMsgReadRefused, QStringLiteral("the system refused to read it"));
}

QString FileUnremovableCause(const QString& path) {
    const QFileInfo file(path);
    const QFileInfo folder(file.absolutePath());
    // Removing a name changes its folder, so the folder's permission is looked at before the
    // file's own.
    if (folder.isDir() && !folder.isWritable())
        return GetMessageOr(kMsgFolderNotWritable, QStringLiteral("its folder may not be written to"));
    // A file marked unchangeable stays whoever asks, even in a folder that may be written to.
    if (file.exists() && !file.isDir() && !file.isWritable())
        return GetMessageOr(kMsgFileNotWritable, QStringLiteral("the file may not be changed"));
    return GetMessageOr(kMsgRemovalRefused, QStringLiteral("the system refused to remove it"));
}

QString FileNotRemoved(const QString& path) {
    return GetMessageOr(kMsgFileNotRemoved, QStringLiteral("The file \"%1\" could not be removed: %2."))
        .arg(path, FileUnremovableCause(path));
}

bool WriteFileTelling(const QString& path, const QByteArray& data, MessageSink& messages) {
    // The system's own text comes in English whatever the user's language:
    // the cause is said in the program's words.
    if (WriteWholeFile(path, data)) return true;
    messages.Message(FileNotWritten(path), MsgIcon::Error);
    return false;
}

bool SaveImageTelling(const QImage& image, const QString& path, const char* format, int quality,
                      MessageSink& messages) {
    // QImage::save would write the file in place: a full disk would leave
    // part of a picture. It is written beside it and renamed when whole.
    QSaveFile f(path);
    // The chain stops at the first failure: a null image never opens the file, and commit, which
    // does the renaming, is reached only after encoding and flushing have succeeded.
    if (!image.isNull() && f.open(QIODevice::WriteOnly) && image.save(&f, format, quality) && f.flush() && f.commit())
        return true;
    // Without a commit the temporary file is discarded, and whatever stood at the path before
    // remains.
    f.cancelWriting();
    messages.Message(FileNotWritten(path), MsgIcon::Error);
    return false;
}

bool RemoveFileTelling(const QString& path, MessageSink& messages) {
    const QFileInfo file(path);
    // exists() follows links, so a link whose target is gone looks absent; the second test makes
    // sure such a link is still removed.
    if (!file.exists() && !file.isSymLink()) return true;
    if (QFile::remove(path)) return true;
    messages.Message(FileNotRemoved(path), MsgIcon::Error);
    return false;
}

SettingFile ReadSettingFile(const QString& path, QByteArray& data, const std::function<bool(const QByteArray&)>& fits,
                            MessageSink& messages) {
    data.clear();
    const QFileInfo file(path);
    // A dangling link is not Missing: it goes on to the checks below and is told as NotRead.
    if (!file.exists() && !file.isSymLink()) return SettingFile::Missing;
    QString cause;
    // The order protects fits, which is asked only about bytes that were read successfully.
    if (!file.isFile() || !file.isReadable() || !ReadWholeFile(path, data))
        cause = FileUnreadableCause(path);
    else if (!fits(data))
        cause = GetMessageOr(kMsgFileContentsDamaged, QStringLiteral("its contents are damaged"));
    if (cause.isEmpty()) return SettingFile::Read;
    // Bytes that fits refused are dropped too, so data holds content only when Read is returned.
    data.clear();
    messages.Message(GetMessageOr(kMsgSettingFileNotRead,
                                  QStringLiteral("The settings file \"%1\" could not be read: %2."))
                         .arg(path, cause),
                     MsgIcon::Error);
    return SettingFile::NotRead;
}

}  // namespace kesto
