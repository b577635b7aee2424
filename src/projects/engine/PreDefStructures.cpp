/*
 * Looks up the structures stored under project 0 and handles their pictures. No query here reads a
 * picture's location: PreDefPicturePath derives it from series and number, and WritePreDefPicture
 * saves through that same function, so lookup and writing agree on the file. Both queries match
 * series without regard to ASCII letter case, so one listed spelling reaches the structures of its
 * other spellings too.
 */
#include "projects/engine/PreDefStructures.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSqlQuery>
#include <QVariant>

#include "app/engine/FileCause.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {
// Side of the square drawn and also the display width, so a picture written here is shown
// unscaled.
constexpr int kPictureWidth = 330;
}

QStringList PreDefSeries(Database& projects) {
    QStringList out;
    // MIN picks one spelling for each group: "Alu" and "ALU" give a single entry.
    QSqlQuery q = projects.Query(QStringLiteral(
        "SELECT MIN(POS_SERIES) FROM POSITIONS WHERE PG_NR = 0 AND POS_SERIES IS NOT NULL "
        "GROUP BY POS_SERIES COLLATE NOCASE ORDER BY POS_SERIES COLLATE NOCASE"));
    while (q.isActive() && q.next()) out << q.value(0).toString();
    return out;
}

QList<PreDefStructure> PreDefStructuresOf(Database& projects, const QString& series) {
    QList<PreDefStructure> out;
    QSqlQuery q = projects.Query(QStringLiteral("SELECT POS_NR, POS_DESIGN FROM POSITIONS "
                                                "WHERE PG_NR = 0 AND POS_SERIES = ? COLLATE NOCASE AND Parent = -1 "
                                                "ORDER BY POS_NR"),
                                 {series});
    while (q.isActive() && q.next()) out.append({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

QString PreDefPicturePath(const QString& appDir, const QString& series, int32_t posNr) {
    for (const QChar c : series)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            return {};
    // appDir must end with a separator, since none is added: "C:/app/" gives "C:/app/predef".
    const QString folder = QDir::cleanPath(appDir + QStringLiteral("predef"));
    const QString path = QDir::cleanPath(folder + QLatin1Char('/') + series + QLatin1Char('_') +
                                         QString::number(posNr) + QStringLiteral(".jpg"));
    // Only a file directly inside the folder.
    if (QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath()) return {};
    return path;
}

QSize PreDefPictureSize(QSize fileSize) {
    if (fileSize.width() <= 0 || fileSize.height() <= 0) return {};
    // Multiplied in 64 bits before dividing: 400 x 300 gives 300 * 330 / 400 = 247. A very flat
    // picture, such as 1000 x 3, gets height 0.
    const qint64 h = qint64(fileSize.height()) * kPictureWidth / fileSize.width();
    return {kPictureWidth, int(h)};
}

bool WritePreDefPicture(WDPosition& position, const QString& appDir, MessageSink& messages) {
    const QString path = PreDefPicturePath(appDir, position.POS_SERIES, position.POS_NR);
    if (path.isEmpty()) return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        messages.Message(FileNotWritten(path), MsgIcon::Error);
        return false;
    }
    QImage image(kPictureWidth, kPictureWidth, QImage::Format_RGB32);
    // A null image means its pixels could not be allocated; this returns false without a message.
    if (image.isNull()) return false;
    position.UpdateSpans();
    position.BuildSurfaces();
    Canvas canvas(image);
    // Faults are told but don't stop the save, so the result can be true for an incomplete
    // drawing.
    for (const QString& fault : DrawPosition(position, canvas, 0, true, false, ProgramDrawingInputs(position)))
        messages.Message(fault);
    return SaveImageTelling(image, path, "JPG", 90, messages);
}

}  // namespace kesto
