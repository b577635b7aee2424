#include "reports/output/engine/LetterheadFiles.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>

#include "platform/Files.h"
#include "reports/output/engine/ReportTexts.h"

namespace kesto {

QString LetterheadTextFile(const QString& appDir) { return appDir + QStringLiteral("antet.rt"); }
QString LogoFile(const QString& appDir) { return appDir + QStringLiteral("antet.bmp"); }
QString CompanyBlockFile(const QString& appDir) { return appDir + QStringLiteral("antetre.bmp"); }

namespace {

QImage WhiteBitmap(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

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
        const int w = std::min(editorPixels.width(), kCompanyBlockWidth - 5);
        const int h = std::min(editorPixels.height(), kCompanyBlockHeight - 5);
        QPainter p(&img);
        p.drawImage(QPoint(0, 0), editorPixels, QRect(0, 0, w, h));
    }
    return img;
}

bool ReadLetterheadText(const QString& path, QString* html) {
    QByteArray data;
    if (!ReadWholeFile(path, data)) return false;
    // A file written as RTF by an earlier program cannot be read back here.
    if (data.trimmed().startsWith("{\\rtf")) return false;
    *html = QString::fromUtf8(data);
    return true;
}

bool SaveLetterhead(const QString& appDir, const LetterheadFiles& files, MessageSink& messages) {
    const auto unencoded = [&](const QString& path) {
        messages.Message(QStringLiteral("File could not be written: %1\nThe picture could not be encoded.").arg(path),
                         MsgIcon::Error);
        return false;
    };
    if (!WriteReportFile(LetterheadTextFile(appDir), files.Html.toUtf8(), messages)) return false;
    const QByteArray logo = BmpBytes(files.Logo);
    if (logo.isEmpty()) return unencoded(LogoFile(appDir));
    if (!WriteReportFile(LogoFile(appDir), logo, messages)) return false;
    const QByteArray block = BmpBytes(files.CompanyBlock);
    if (block.isEmpty()) return unencoded(CompanyBlockFile(appDir));
    if (!WriteReportFile(CompanyBlockFile(appDir), block, messages)) return false;
    return WriteCompanyFields(CompanyFile(appDir), files.Fields, messages);
}

}  // namespace kesto
