#pragma once
// The library of predefined structures: the top-level positions of project 0,
// grouped by series, each with its picture "predef/<series>_<POS_NR>.jpg" in
// the program folder.

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>

namespace kesto {

class Database;

struct PreDefStructure {
    int32_t PosNr = -1;
    QString Design;
};

// The series that have positions in project 0.
QStringList PreDefSeries(Database& projects);

// The predefined structures of `series` (top-level positions of project 0), by number.
QList<PreDefStructure> PreDefStructuresOf(Database& projects, const QString& series);

// The picture file of a predefined structure, or the empty text when the
// series cannot name a file inside the "predef" folder (it holds a path
// separator, a drive colon or a control character).
QString PreDefPicturePath(const QString& appDir, const QString& series, int32_t posNr);

// The size a picture of `fileSize` is shown at: 330 wide, its height scaled
// alike (truncated). An empty size for an empty picture.
QSize PreDefPictureSize(QSize fileSize);

}  // namespace kesto

namespace kesto {

class MessageSink;
class WDPosition;

// Draws a predefined structure (a position of project 0) into its picture file
// in the "predef" folder, 330 x 330 with its labels, the folder made when missing. False when
// the series cannot name a file there or the file cannot be written. What the
// drawing could not show goes to `messages`.
bool WritePreDefPicture(WDPosition& position, const QString& appDir, MessageSink& messages);

}  // namespace kesto
