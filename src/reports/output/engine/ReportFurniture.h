#pragma once
// The pictures that frame every report page: the letterhead at the top of
// every page, the title block below it on page 1 and the footer at the bottom
// of every page. Each is 920 pixels wide and as high as its content; each is
// a picture (logo, company block, lines and rules) and the texts drawn over
// it, kept apart so that a printout shows the texts as texts.

#include <QImage>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;

namespace kesto {

// What the letterhead shows of the open project (Open false: no project).
struct LetterheadProject {
    bool Open = false;
    int Number = -1;
    QString Name, Designation, Date, Reference, System;
};

// The open project of App(), as the letterhead shows it.
LetterheadProject CurrentLetterheadProject();

inline constexpr int kFurnitureWidth = 920;

// One line of text of a furniture picture: the room it takes in the picture
// (as wide as the text, one line step high) and the font it is drawn in.
struct FurnitureText {
    QRect Box;
    QString Text;
    int Points = 12;
    bool Bold = false, Underline = false;
};

// The texts of a picture and the height the picture takes.
struct FurnitureLayout {
    std::vector<FurnitureText> Texts;
    int Height = 0;
    int RuleY = -1;  // a rule 3 pixels thick across the picture at this y; none when -1
};

// The letterhead's texts: with a project open three rows, each a line on the
// left (at x 0) and one ending at the right edge, from y 85 at 18 pixels a
// line. A row whose two lines do not fit side by side is wrapped onto the
// lines beneath, the letterhead growing (149 pixels when every row fits);
// a text still longer than four lines is cut with "..." at the end of its
// fourth. 81 pixels high without a project. No text without fonts.
FurnitureLayout LetterheadLayout(const LetterheadProject& project);

// The letterhead's picture, as high as LetterheadLayout says: the logo
// "antet.bmp" and the company block "antetre.bmp" of `appDir` (a missing or
// unreadable file leaves its area empty) and a line at y 80.
QImage BuildLetterhead(const QString& appDir, const LetterheadProject& project);

// The title block's texts: the title ("report" + n + ".rt", its first line,
// centred, wrapped when wider than the picture) and the description
// ("report" + n + ".rd", word-wrapped). The block is at most 500 pixels high;
// text that would pass that is left out and the last line shown ends with
// "...". At least 19 pixels high.
FurnitureLayout TitleBlockLayout(const QString& appDir, int reportNumber);

// The title block's picture: as high as TitleBlockLayout says, with its rule.
QImage BuildTitleBlock(const QString& appDir, int reportNumber);

// `text` in lines no wider than `room` pixels of ReportFont(points) (bold
// when asked): broken at blanks (the blanks at a break dropped), inside a
// word only where the word alone is wider than the room.
QStringList WrapFurnitureText(const QString& text, int room, int points, bool bold = false);

// The footer's texts: the company line centred on x 450 at y 10 and the
// lines of the contact text centred below it.
FurnitureLayout FooterLayout();
// The footer's picture: a line across the top, as high as FooterLayout says.
QImage BuildFooter();

// Draws a furniture picture stretched into `target` and its texts over it,
// scaled as the picture is: the preview at 1:1, the printer at its scale
// (where the texts stay texts).
void DrawFurniture(QPainter& p, const QRect& target, const QImage& picture, const FurnitureLayout& texts);

// The company rows of the footer.
QString FooterCompanyLine();
QString FooterContactText();

}  // namespace kesto
