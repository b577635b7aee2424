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

constexpr int kDrawHeight = 500;

QImage BlankPicture() {
    QImage img(kFurnitureWidth, kDrawHeight, QImage::Format_RGB32);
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
    if (!img.load(&f, nullptr)) return {};
    return img;
}

// The lines of a text file; false when it is missing or cannot be read.
bool ReadLines(const QString& path, QStringList* lines) {
    QFile f(path);
    if (!f.exists() || !f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    QTextStream in(&f);
    while (!in.atEnd()) lines->append(in.readLine());
    return f.error() == QFile::NoError;
}

}  // namespace

LetterheadProject CurrentLetterheadProject() {
    LetterheadProject p;
    if (!HasApp()) return p;
    const AppState& s = App();
    p.Open = s.CurrentProject != -1;
    p.Number = s.CurrentProject;
    p.Name = s.ProjectDirName;
    p.Designation = s.ProjectDesign;
    p.Date = s.ProjectDate;
    p.Reference = s.ProjectRef;
    p.System = s.ProjectSystem;
    return p;
}

QImage BuildLetterhead(const QString& appDir, const LetterheadProject& project) {
    QImage img = BlankPicture();
    {
        QPainter p(&img);
        const QImage logo = ReadPicture(appDir + QStringLiteral("antet.bmp"));
        if (!logo.isNull()) p.drawImage(QRect(0, 0, 207, 70), logo);
        const QImage block = ReadPicture(appDir + QStringLiteral("antetre.bmp"));
        if (!block.isNull()) p.drawImage(QRect(kFurnitureWidth - 593, 0, 593, 121), block);
        // Without a project the line at y 80 is the last row of the letterhead.
        p.setPen(Qt::black);
        p.drawLine(0, 80, kFurnitureWidth, 80);
        if (project.Open) {
            if (ReportFontsAvailable()) {
                const QFont font = ReportFont(12, kStyleNone);
                p.setFont(font);
                const QFontMetrics fm(font);
                const auto line = [](int msg, const QString& value) {
                    return GetMessage(msg) + QStringLiteral(" : ") + value;
                };
                const struct {
                    int y;
                    QString left, right;
                } rows[] = {
                    {85, line(89, project.Reference), line(244, QString::number(project.Number))},
                    {103, line(166, project.Date), line(245, project.Name)},
                    {121, line(263, project.System), line(101, project.Designation)},
                };
                for (const auto& r : rows) {
                    p.drawText(0, r.y + fm.ascent(), r.left);
                    p.drawText(kFurnitureWidth - fm.horizontalAdvance(r.right), r.y + fm.ascent(), r.right);
                }
            }
        }
    }
    return img.copy(0, 0, kFurnitureWidth, project.Open ? 149 : 81);
}

QImage BuildTitleBlock(const QString& appDir, int reportNumber) {
    QImage img = BlankPicture();
    int y = 0;
    const QString base = appDir + QStringLiteral("report") + QString::number(reportNumber);
    if (ReportFontsAvailable()) {
        QPainter p(&img);
        p.setPen(Qt::black);
        QStringList title;
        if (ReadLines(base + QStringLiteral(".rt"), &title) && !title.isEmpty() && !title.first().isEmpty()) {
            QFont font = ReportFont(16, kStyleBold);
            font.setUnderline(true);
            p.setFont(font);
            const QFontMetrics fm(font);
            const int x = (kFurnitureWidth - fm.horizontalAdvance(title.first())) / 2;
            p.drawText(x, fm.ascent(), title.first());
            y = 50;
        }
        QStringList description;
        if (ReadLines(base + QStringLiteral(".rd"), &description) && !description.isEmpty()) {
            QString text;
            for (const QString& line : description) text += QLatin1Char(' ') + line;
            text = QString(6, QLatin1Char(' ')) + text;
            const QFont font = ReportFont(12, kStyleNone);
            p.setFont(font);
            const QRect area(0, y, kFurnitureWidth, kDrawHeight - y);
            QRect used;
            p.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text, &used);
            y += used.height();
        }
        if (y > 50) {
            p.fillRect(QRect(0, y + 5, kFurnitureWidth, 3), Qt::black);
        }
    }
    const int height = std::min(y + 19, kDrawHeight);
    return img.copy(0, 0, kFurnitureWidth, height);
}

QString FooterCompanyLine() {
    return QStringLiteral("Kesto Workshop Software - aluminium windows, doors and curtain walls");
}

QString FooterContactText() {
    return QStringLiteral("Tel. +40 21 000 0000   Fax +40 21 000 0001\n"
                          "E-mail office@kesto.example   Web www.kesto.example");
}

QImage BuildFooter() {
    QImage img = BlankPicture();
    int height = 30;
    QPainter p(&img);
    p.setPen(Qt::black);
    p.drawLine(0, 0, kFurnitureWidth, 0);
    if (ReportFontsAvailable()) {
        const QFont font = ReportFont(12, kStyleNone);
        p.setFont(font);
        const QFontMetrics fm(font);
        const QString company = FooterCompanyLine();
        const int h = fm.height();
        p.drawText(450 - fm.horizontalAdvance(company) / 2, 10 + fm.ascent(), company);
        QRect used;
        p.drawText(QRect(0, h + 10, kFurnitureWidth, kDrawHeight - h - 10),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, FooterContactText(), &used);
        height = h + used.height() + 30;
    }
    p.end();
    return img.copy(0, 0, kFurnitureWidth, std::min(height, kDrawHeight));
}

}  // namespace kesto
