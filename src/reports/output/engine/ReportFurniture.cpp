/*
 * Lays out and draws the letterhead, the title block and the footer of a report. For each, a
 * layout function measures the texts into boxes and fixes the height, and a build function draws
 * the picture without its texts and crops it to that height. DrawFurniture later paints the
 * picture and the texts over it at the size of the target. The build functions compute the layout
 * again, so project, files and messages must not change between the two calls, or picture and
 * texts no longer match. Without fonts the layouts hold no texts, only a height.
 */
#include "reports/output/engine/ReportFurniture.h"

#include <QFile>
#include <QPainter>
#include <QStringList>
#include <QTextStream>
#include <algorithm>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

namespace {

// Height of the working picture each build function draws on before it copies the used top part. A
// layout's Height must not exceed it.
constexpr int kDrawHeight = 500;

QImage BlankPicture() {
    QImage img(kFurnitureWidth, kDrawHeight, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it must be filled before anything is drawn.
    img.fill(Qt::white);
    img.setDotsPerMeterX(3780);  // 96 dots per inch
    img.setDotsPerMeterY(3780);
    return img;
}

// A bitmap file of the program folder, or a null image when it is missing or unreadable.
QImage ReadPicture(const QString& path) {
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return {};
    QImage img;
    // With no format named, Qt recognises the format from the content, not from the file name.
    if (!img.load(&f, nullptr)) return {};
    return img;
}

// The lines of a text file; false when it is missing or cannot be read.
bool ReadLines(const QString& path, QStringList* lines) {
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&f);
    while (!in.atEnd()) lines->append(in.readLine());
    // Asked after the loop, so a read that fails halfway also counts as unreadable; the lines read
    // until then remain in `lines`.
    return f.error() == QFile::NoError;
}

}  // namespace

LetterheadProject CurrentLetterheadProject() {
    LetterheadProject p;
    if (!HasApp()) return p;
    const AppState& s = App();
    // A project number of -1 means that no project is open.
    p.Open = s.CurrentProject != -1;
    p.Number = s.CurrentProject;
    p.Name = s.ProjectDirName;
    p.Designation = s.ProjectDesign;
    p.Date = s.ProjectDate;
    p.Reference = s.ProjectRef;
    p.System = s.ProjectSystem;
    return p;
}

namespace {

constexpr int kLetterheadPoints = 12;
// Five pixels below the line that BuildLetterhead draws at y 80.
constexpr int kLetterheadFirstRow = 85;
constexpr int kLetterheadLineStep = 18;
// The least room between the left and the right line of a letterhead row.
constexpr int kLetterheadGap = 20;
// With three rows of four lines the letterhead ends at 85 + 12 * 18 + 10 = 311, well within
// kDrawHeight. Raising the limit must keep that true.
constexpr int kLetterheadMaxLines = 4;
// The title block keeps 19 pixels below its last text line.
constexpr int kTitleBlockTextBottom = kDrawHeight - 19;

QFont FurnitureFont(int points, bool bold, bool underline) {
    QFont font = ReportFont(points, bold ? kStyleBold : kStyleNone);
    // ReportFont takes a single style, so underlining is set separately; the title needs bold and
    // underline together.
    font.setUnderline(underline);
    return font;
}

QFont FurnitureFont(const FurnitureText& t) { return FurnitureFont(t.Points, t.Bold, t.Underline); }

// `line` shortened so that, ended with "...", it fits `room`.
QString EndWithDots(QString line, int room, const QFontMetrics& fm) {
    const QString dots = QStringLiteral("...");
    // Trailing spaces go even when the line would fit, so that the dots follow a word directly.
    // When nothing fits, the dots alone are returned, even if they are wider than `room`.
    while (!line.isEmpty() && (line.back() == QLatin1Char(' ') || fm.horizontalAdvance(line + dots) > room)) {
        line.chop(1);
        // Chopping the second half of a surrogate pair leaves a lone first half, which must go
        // too.
        if (!line.isEmpty() && line.back().isHighSurrogate()) line.chop(1);
    }
    return line + dots;
}

// The lines of `text` within `room`, at most `maxLines` (at least one): the
// last line shown ends with "..." when text is left out.
QStringList LinesWithin(const QString& text, int room, int maxLines, const FurnitureText& font) {
    QStringList lines = WrapFurnitureText(text, room, font.Points, font.Bold);
    maxLines = std::max(maxLines, 1);
    if (lines.size() > maxLines) {
        lines = lines.mid(0, maxLines);
        lines.back() = EndWithDots(lines.back(), room, QFontMetrics(FurnitureFont(font)));
    }
    return lines;
}

}  // namespace

// Fills lines greedily word by word, measured in the same font the text is drawn in. Doubled
// spaces come out of the split as empty words and are joined again as spaces, so an indentation at
// the start survives. An empty text gives one empty line, so the result is never empty.
QStringList WrapFurnitureText(const QString& text, int room, int points, bool bold) {
    const QFontMetrics fm(FurnitureFont(points, bold, false));
    const auto fits = [&](const QString& s) { return fm.horizontalAdvance(s) <= room; };
    QStringList lines;
    QString line;
    bool started = false;
    for (const QString& word : text.split(QLatin1Char(' '))) {
        if (started) {
            const QString joined = line + QLatin1Char(' ') + word;
            if (fits(joined)) {
                line = joined;
                continue;
            }
            lines << line;
            started = false;
            // An empty word at the break stands for a space and is dropped, so the next word can
            // open the new line.
            if (word.isEmpty()) continue;
        }
        // The word starts a line; a word wider than the room is cut where the room ends.
        QString rest = word;
        // Cuts off as many characters as fit, but at least one, so the loop ends even when `room`
        // is narrower than a character. With room for two letters, "ABCDE" gives "AB" and "CD",
        // and "E" stays in `line` for the next word to join.
        while (rest.size() > 1 && !fits(rest)) {
            qsizetype n = 1;
            if (rest[0].isHighSurrogate()) n = 2;
            while (n < rest.size()) {
                // Advances by whole surrogate pairs, so a cut never splits a character in two.
                const qsizetype next = n + (rest[n].isHighSurrogate() && n + 1 < rest.size() ? 2 : 1);
                if (!fits(rest.left(next))) break;
                n = next;
            }
            if (n >= rest.size()) break;
            lines << rest.left(n);
            rest = rest.mid(n);
        }
        line = rest;
        started = true;
    }
    if (started) lines << line;
    return lines;
}

FurnitureLayout LetterheadLayout(const LetterheadProject& project) {
    FurnitureLayout layout;
    // Without a project the line at y 80 is the last row of the letterhead.
    layout.Height = project.Open ? 149 : 81;
    // The 149 set above equals three rows of one line, 85 + 3 * 18 + 10, so a run without fonts
    // keeps the height of an unwrapped letterhead.
    if (!project.Open || !ReportFontsAvailable()) return layout;
    FurnitureText font;
    font.Points = kLetterheadPoints;
    const QFontMetrics fm(FurnitureFont(font));
    const auto line = [](int msg, const QString& value) { return GetMessage(msg) + QStringLiteral(" : ") + value; };
    const struct {
        QString left, right;
    } rows[] = {
        {line(89, project.Reference), line(244, QString::number(project.Number))},
        {line(166, project.Date), line(245, project.Name)},
        {line(263, project.System), line(101, project.Designation)},
    };
    int y = kLetterheadFirstRow;
    for (const auto& r : rows) {
        // Side by side when both fit; otherwise the shorter keeps its width
        // when it takes at most half of the row and the other wraps in the
        // rest, or both wrap in half the row each.
        const int wl = fm.horizontalAdvance(r.left), wr = fm.horizontalAdvance(r.right);
        // When both texts fit, each room is exactly the text's own width, and the wrapping below
        // returns it as one line.
        int roomLeft = wl, roomRight = wr;
        if (wl + kLetterheadGap + wr > kFurnitureWidth) {
            const int half = (kFurnitureWidth - kLetterheadGap) / 2;
            if (wl <= half) {
                // For a width of 920, half is 450; a left text of 300 leaves 920 - 20 - 300 = 600
                // for the right one.
                roomRight = kFurnitureWidth - kLetterheadGap - wl;
            } else if (wr <= half) {
                roomLeft = kFurnitureWidth - kLetterheadGap - wr;
            } else {
                roomLeft = half;
                roomRight = kFurnitureWidth - kLetterheadGap - half;
            }
        }
        const QStringList left = LinesWithin(r.left, roomLeft, kLetterheadMaxLines, font);
        const QStringList right = LinesWithin(r.right, roomRight, kLetterheadMaxLines, font);
        for (qsizetype i = 0; i < left.size(); ++i) {
            FurnitureText t = font;
            t.Text = left[i];
            t.Box = QRect(0, y + int(i) * kLetterheadLineStep, fm.horizontalAdvance(t.Text), kLetterheadLineStep);
            layout.Texts.push_back(t);
        }
        for (qsizetype i = 0; i < right.size(); ++i) {
            FurnitureText t = font;
            t.Text = right[i];
            const int w = fm.horizontalAdvance(t.Text);
            // Each line is set against the right edge by its own width, so a wrapped text is
            // right-aligned.
            t.Box = QRect(kFurnitureWidth - w, y + int(i) * kLetterheadLineStep, w, kLetterheadLineStep);
            layout.Texts.push_back(t);
        }
        // The row is as high as its taller side: one line on the left and three on the right move
        // y from 85 to 139.
        y += int(std::max(left.size(), right.size())) * kLetterheadLineStep;
    }
    layout.Height = y + 10;
    return layout;
}

QImage BuildLetterhead(const QString& appDir, const LetterheadProject& project) {
    const int height = LetterheadLayout(project).Height;
    QImage img = BlankPicture();
    {
        // The inner block destroys the painter, so drawing has ended before the picture is copied.
        QPainter p(&img);
        const QImage logo = ReadPicture(appDir + QStringLiteral("antet.bmp"));
        // The bitmap is stretched to this rectangle whatever its own size; a missing one leaves
        // the place white.
        if (!logo.isNull()) p.drawImage(QRect(0, 0, 207, 70), logo);
        const QImage block = ReadPicture(appDir + QStringLiteral("antetre.bmp"));
        if (!block.isNull()) p.drawImage(QRect(kFurnitureWidth - 593, 0, 593, 121), block);
        p.setPen(Qt::black);
        // Drawn last so that it stays visible over the right-hand picture, which reaches down to y
        // 121. Without a project the crop to 81 rows ends just at this line.
        p.drawLine(0, 80, kFurnitureWidth, 80);
    }
    return img.copy(0, 0, kFurnitureWidth, height);
}

FurnitureLayout TitleBlockLayout(const QString& appDir, int reportNumber) {
    FurnitureLayout layout;
    int y = 0;
    // The lines a wrapped title takes beyond its first.
    int titleGrowth = 0;
    const QString base = appDir + QStringLiteral("report") + QString::number(reportNumber);
    if (ReportFontsAvailable()) {
        QStringList title;
        // Only the first line of the file is the title. When it is empty, y stays 0 and the
        // description starts at the top.
        if (ReadLines(base + QStringLiteral(".rt"), &title) && !title.isEmpty() && !title.first().isEmpty()) {
            FurnitureText font;
            font.Points = 16;
            font.Bold = true;
            font.Underline = true;
            const QFontMetrics fm(FurnitureFont(font));
            const int step = fm.height();
            // The line limit keeps y at or above kTitleBlockTextBottom, 481. With a step of 25 it
            // is 431 / 25 + 1 = 18 lines, which put y at 50 + 17 * 25 = 475.
            const QStringList lines =
                LinesWithin(title.first(), kFurnitureWidth, (kTitleBlockTextBottom - 50) / step + 1, font);
            for (qsizetype i = 0; i < lines.size(); ++i) {
                FurnitureText t = font;
                t.Text = lines[i];
                const int w = fm.horizontalAdvance(t.Text);
                t.Box = QRect((kFurnitureWidth - w) / 2, int(i) * step, w, step);
                layout.Texts.push_back(t);
            }
            titleGrowth = int(lines.size() - 1) * step;
            // One title line takes 50 pixels however high its font is; each further line adds one
            // step.
            y = 50 + titleGrowth;
        }
        QStringList description;
        if (ReadLines(base + QStringLiteral(".rd"), &description) && !description.isEmpty()) {
            QString text;
            for (const QString& line : description) text += QLatin1Char(' ') + line;
            // These spaces and the one put before the first line indent the description;
            // WrapFurnitureText keeps them.
            text = QString(6, QLatin1Char(' ')) + text;
            FurnitureText font;
            font.Points = 12;
            const QFontMetrics fm(FurnitureFont(font));
            const int step = fm.height();
            const int room = (kTitleBlockTextBottom - y) / step;
            // LinesWithin returns at least one line, so without this test a description would be
            // drawn where no whole line is left.
            if (room > 0) {
                const QStringList lines = LinesWithin(text, kFurnitureWidth, room, font);
                for (const QString& line : lines) {
                    FurnitureText t = font;
                    t.Text = line;
                    t.Box = QRect(0, y, fm.horizontalAdvance(line), step);
                    layout.Texts.push_back(t);
                    y += step;
                }
            }
        }
        // A description drawn (more than the title above it): a rule below it.
        if (y - titleGrowth > 50) layout.RuleY = y + 5;
    }
    // The 19 pixels also hold the rule, which covers y + 5 to y + 7.
    layout.Height = std::min(y + 19, kDrawHeight);
    return layout;
}

QImage BuildTitleBlock(const QString& appDir, int reportNumber) {
    const FurnitureLayout layout = TitleBlockLayout(appDir, reportNumber);
    QImage img = BlankPicture();
    {
        QPainter p(&img);
        // A negative RuleY means that the block has no rule.
        if (layout.RuleY >= 0) p.fillRect(QRect(0, layout.RuleY, kFurnitureWidth, 3), Qt::black);
    }
    return img.copy(0, 0, kFurnitureWidth, layout.Height);
}

QString FooterCompanyLine() {
    return GetMessageOr(kMsgFooterCompany,
                        QStringLiteral("Kesto Workshop Software - aluminium windows, doors and curtain walls"));
}

QString FooterContactText() {
    // The line break separates the two messages; FooterLayout splits there and wraps each part by
    // itself.
    return GetMessageOr(kMsgFooterPhones, QStringLiteral("Tel. +40 21 000 0000   Fax +40 21 000 0001")) +
           QLatin1Char('\n') +
           GetMessageOr(kMsgFooterAddresses, QStringLiteral("E-mail office@kesto.example   Web www.kesto.example"));
}

FurnitureLayout FooterLayout() {
    FurnitureLayout layout;
    layout.Height = 30;
    if (!ReportFontsAvailable()) return layout;
    FurnitureText font;
    font.Points = 12;
    const QFontMetrics fm(FurnitureFont(font));
    const int h = fm.height();
    // The company line centred on x 450, the contact lines centred below it.
    FurnitureText company = font;
    company.Text = FooterCompanyLine();
    const int w = fm.horizontalAdvance(company.Text);
    company.Box = QRect(450 - w / 2, 10, w, h);
    layout.Texts.push_back(company);
    // The contact lines start where the company box ends, at 10 plus one line height.
    int y = h + 10;
    for (const QString& contact : FooterContactText().split(QLatin1Char('\n')))
        for (const QString& line : WrapFurnitureText(contact, kFurnitureWidth, font.Points)) {
            FurnitureText t = font;
            t.Text = line;
            const int lw = fm.horizontalAdvance(line);
            t.Box = QRect((kFurnitureWidth - lw) / 2, y, lw, h);
            layout.Texts.push_back(t);
            y += h;
        }
    // With a line height of 19 and two contact lines, y ends at 29 + 38 = 67 and the footer is 87
    // high.
    layout.Height = std::min(y + 20, kDrawHeight);
    return layout;
}

QImage BuildFooter() {
    QImage img = BlankPicture();
    {
        QPainter p(&img);
        p.setPen(Qt::black);
        p.drawLine(0, 0, kFurnitureWidth, 0);
    }
    // Only the height of the layout is used here; the texts are left to DrawFurniture.
    return img.copy(0, 0, kFurnitureWidth, FooterLayout().Height);
}

void DrawFurniture(QPainter& p, const QRect& target, const QImage& picture, const FurnitureLayout& texts) {
    // Also keeps the scale below from dividing by zero.
    if (picture.isNull() || picture.height() <= 0) return;
    p.drawImage(target, picture);
    p.save();
    p.translate(target.topLeft());
    // Maps picture pixels to the target, so the boxes need no conversion. With a 920-pixel picture
    // on a 460-pixel target, a box at x 100 lands 50 pixels from the target's left edge.
    // Translating first keeps the target's position itself unscaled.
    p.scale(double(target.width()) / picture.width(), double(target.height()) / picture.height());
    p.setPen(Qt::black);
    for (const FurnitureText& t : texts.Texts) {
        const QFont font = FurnitureFont(t);
        p.setFont(font);
        // drawText takes the baseline, so the ascent is added to the top of the box. The metrics
        // come from the font alone, as in the layout functions, not from the painter's device.
        p.drawText(t.Box.x(), t.Box.y() + QFontMetrics(font).ascent(), t.Text);
    }
    p.restore();
}

}  // namespace kesto
