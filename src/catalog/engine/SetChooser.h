#pragma once
// The set chooser's rules without its window: the opening-type code of a
// button, the sets Series_Sets offers for an opening type, a series and a field
// level, and where a set's picture goes in the chooser's square.
//
// A Series_Sets row serves an opening type when its Coords begins with the
// type's code (row digit "1".."5", column letter "A".."D") and either is just
// those two characters (every level) or carries "1" at the flag of the level
// (third character level 0, fourth level 1, fifth level 2).

#include <QRect>
#include <QString>
#include <vector>

#include "platform/MessageSink.h"

namespace kesto {

class Database;

// The code of the opening-type button whose Tag is `tag` ((row - 1) * 4 +
// (column - 1)): "1A" for 0, "3B" for 9; empty for a tag outside 0 .. 19.
QString OpeningTypeCode(int tag);

struct SetChoice {
    QString setNr;
    QString designation;
};

// The sets of `seriesCode` or of the series "all" that serve opening type
// `code` on field level `level` (0, 1 or 2), in the order of the set number,
// each set once however many Series_Sets rows offer it.
// False, `messages` told why, for another level, an empty code or a failing query.
bool SetsForOpeningType(Database& settings, const QString& code, const QString& seriesCode, int level,
                        std::vector<SetChoice>& out, MessageSink& messages);

// The square of the chooser's picture: 177 x 177 pixels at (504, 8).
inline constexpr int kSetPictureBox = 177;
inline constexpr int kSetPictureLeft = 504;
inline constexpr int kSetPictureTop = 8;

// Where a picture of w x h goes: its longer side fills the square, centred in
// it. An empty rectangle for a picture without area.
QRect SetPicturePlacement(int w, int h);

// The picture file of a set ("SETS/<set>.wmf" in the program folder); empty
// for an empty set number or one that would leave the folder.
QString SetPictureFile(const QString& setNr);

}  // namespace kesto
