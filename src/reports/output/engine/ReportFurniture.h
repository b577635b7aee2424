#pragma once
// The pictures that frame every report page: the letterhead at the top of
// every page, the title block below it on page 1 and the footer at the bottom
// of every page. Each is 920 pixels wide and as high as its content.

#include <QImage>
#include <QString>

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

// The logo "antet.bmp" and the company block "antetre.bmp" of `appDir` (a
// missing or unreadable file leaves its area empty), a line at y 80 and, with a
// project open, six lines about it. 149 pixels high with a project, 81 without.
QImage BuildLetterhead(const QString& appDir, const LetterheadProject& project);

// The title ("report" + n + ".rt", its first line, centred) and the
// description ("report" + n + ".rd", word-wrapped) of report `n`, with a rule
// below a description. At least 19 pixels high.
QImage BuildTitleBlock(const QString& appDir, int reportNumber);

// A line across the top, the company line and the contact text, centred.
QImage BuildFooter();

// The company rows of the footer.
QString FooterCompanyLine();
QString FooterContactText();

}  // namespace kesto
