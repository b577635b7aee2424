#pragma once
// The four files of the letterhead, all in the program folder:
//   "antet.rt"      the letterhead text, read back only by the letterhead editor.
//                   Kept as HTML: the editor's rich text (fonts, sizes, bold,
//                   italic, underline, alignment) in a form Qt reads back.
//   "antet.bmp"     the logo, a 145 x 105 bitmap with the picture stretched over it;
//   "antetre.bmp"   the letterhead text as the editor shows it, 593 x 121;
//   "mycompany.txt" the eight company fields (see ReportTexts.h).
// The report window draws the two bitmaps at the top of every page.

#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/MessageSink.h"

namespace kesto {

inline constexpr int kLogoWidth = 145, kLogoHeight = 105;
inline constexpr int kCompanyBlockWidth = 593, kCompanyBlockHeight = 121;

QString LetterheadTextFile(const QString& appDir);   // "antet.rt"
QString LogoFile(const QString& appDir);             // "antet.bmp"
QString CompanyBlockFile(const QString& appDir);     // "antetre.bmp"

// A white 145 x 105 bitmap with `picture` (if any) stretched over all of it.
QImage MakeLogoBitmap(const QImage& picture);
// A white 593 x 121 bitmap holding the editor's pixels from (0, 0) up to
// 5 pixels short of its right and bottom edges.
QImage MakeCompanyBlockBitmap(const QImage& editorPixels);

// The letterhead text of "antet.rt"; false when the file is missing, cannot be
// read or is not in the editor's format.
bool ReadLetterheadText(const QString& path, QString* html);

struct LetterheadFiles {
    QString Html;
    QImage Logo;          // as MakeLogoBitmap made it
    QImage CompanyBlock;  // as MakeCompanyBlockBitmap made it
    QStringList Fields;   // the eight company fields
};

// Writes "antet.rt", "antet.bmp", "antetre.bmp" and "mycompany.txt" in that
// order, the four together or none: at the first file that cannot be written
// the files written before it are put back as they were, `messages` is told
// once which file and why, and false is returned.
bool SaveLetterhead(const QString& appDir, const LetterheadFiles& files, MessageSink& messages);

}  // namespace kesto
