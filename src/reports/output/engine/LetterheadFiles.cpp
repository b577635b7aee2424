/*
 * Builds the two letterhead bitmaps at fixed sizes and keeps the letterhead's four files in step
 * on disk. The bitmaps made here go into a LetterheadFiles, which SaveLetterhead turns into bytes
 * and writes as one set. ReadLetterheadText is the way back for the text alone.
 */
#include "reports/output/engine/LetterheadFiles.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>

#include "app/engine/FileCause.h"
#include "app/engine/FileOutput.h"
#include "app/engine/Messages.h"
#include "platform/Files.h"
#include "reports/output/engine/ReportTexts.h"

namespace kesto {

// The name is appended as it is, so `appDir` must end with a separator; the same holds for the two
// paths below.
QString LetterheadTextFile(const QString& appDir) { return appDir + QStringLiteral("antet.rt"); }
QString LogoFile(const QString& appDir) { return appDir + QStringLiteral("antet.bmp"); }
QString CompanyBlockFile(const QString& appDir) { return appDir + QStringLiteral("antetre.bmp"); }

namespace {

QImage WhiteBitmap(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// An empty result means failure. A null image cannot be saved, so it ends up here too and stops
// SaveLetterhead.
QByteArray BmpBytes(const QImage& img) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!img.save(&buffer, "BMP")) return {};
    return bytes;
}

}  // namespace

QImage MakeLogoBitmap(const QImage& picture) {
    QImage img = WhiteBitmap(kLogoWidth, kLogoHeight);
    // Without a picture the bitmap stays plain white rather than null, so it can still be encoded
    // and saved.
    if (!picture.isNull()) {
        QPainter p(&img);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(0, 0, kLogoWidth, kLogoHeight), picture);
    }
    return img;
}

QImage MakeCompanyBlockBitmap(const QImage& editorPixels) {
    QImage img = WhiteBitmap(kCompanyBlockWidth, kCompanyBlockHeight);
    if (!editorPixels.isNull()) {
        // At most 588 x 116 pixels are taken: an editor of 600 x 100 gives 588 x 100, and the rest
        // of the bitmap stays white.
        const int w = std::min(editorPixels.width(), kCompanyBlockWidth - 5);
        const int h = std::min(editorPixels.height(), kCompanyBlockHeight - 5);
        QPainter p(&img);
        p.drawImage(QPoint(0, 0), editorPixels, QRect(0, 0, w, h));
    }
    return img;
}

// `html` is set only on success, so the caller's text survives a false result.
bool ReadLetterheadText(const QString& path, QString* html) {
    QByteArray data;
    if (!ReadWholeFile(path, data)) return false;
    // A file written as RTF by an earlier program cannot be read back here.
    if (data.trimmed().startsWith("{\\rtf")) return false;
    *html = QString::fromUtf8(data);
    return true;
}

bool SaveLetterhead(const QString& appDir, const LetterheadFiles& files, MessageSink& messages) {
    const QByteArray logo = BmpBytes(files.Logo);
    const QByteArray block = BmpBytes(files.CompanyBlock);
    // A picture that cannot be encoded stops the save before any file is written.
    for (const auto& [path, bytes] : {std::pair{LogoFile(appDir), logo}, std::pair{CompanyBlockFile(appDir), block}})
        if (bytes.isEmpty()) {
            messages.Message(
                FileNotWritten(path, GetMessageOr(kMsgPictureNotEncoded, QStringLiteral("the picture could not be encoded"))),
                MsgIcon::Error);
            return false;
        }
    // The array order is the write order.
    const std::pair<QString, QByteArray> set[] = {
        {LetterheadTextFile(appDir), files.Html.toUtf8()},
        {LogoFile(appDir), logo},
        {CompanyBlockFile(appDir), block},
        {CompanyFile(appDir), CompanyFieldsBytes(files.Fields)},
    };
    // The four files land together or not at all: those written before one
    // that fails are put back as they were, then the failure is told.
    FilesKept kept;
    for (const auto& [path, bytes] : set) {
        // The old state is kept before the file is touched; if that fails, the file is not written
        // and counts as unwritable.
        if (kept.Keep(path) && WriteWholeFile(path, bytes)) continue;
        // The cause is asked for before PutBack, which works on the files itself and could change
        // what is found.
        QStringList cause{FileUnwritableCause(path)};
        if (!kept.PutBack().isEmpty())
            cause << GetMessageOr(kMsgSetNotPutBack,
                                  QStringLiteral("the files written before it could not all be put back as they were"));
        messages.Message(FileNotWritten(path, AsCause(cause)), MsgIcon::Error);
        return false;
    }
    return true;
}

}  // namespace kesto
