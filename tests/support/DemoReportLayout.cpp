/*
 * Lays out a report from two databases: a project's positions as a table, then each one's sketch
 * beside its data, then the catalog as a second table. The positions are read once and serve both
 * of the first parts, while each sketch queries its own grid lines. The canvas's PageY is the
 * shared cursor, moved down by hand between blocks, so the calls must stay in the order of the
 * page.
 */
#include "support/DemoReportLayout.h"

#include <QPainter>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <vector>

#include "platform/Database.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

namespace {

struct DemoPosition {
    int Number = 0;
    QString Name, Designation, Series;
    double Width = 0, Height = 0;
    int Pieces = 0;
};

QString Millimetres(double v) { return QString::number(v, 'f', 0); }

// The left join keeps a position that has no row in WD_Positions; its NULL sizes read as 0, which
// DemoPositionSketch replaces by 1000. Only positions without a parent (NULL or -1) are taken.
std::vector<DemoPosition> ReadPositions(Database& projects, int project) {
    std::vector<DemoPosition> out;
    QSqlQuery q = projects.Query(QStringLiteral(
        "SELECT P.POS_NR, P.POS_NAME, P.POS_DESIGN, P.POS_SERIES, W.Width, W.Height, P.POS_PIECES "
        "FROM POSITIONS P LEFT JOIN WD_Positions W ON W.POS_NR = P.POS_NR "
        "WHERE P.PG_NR = ? AND (P.Parent IS NULL OR P.Parent = -1) ORDER BY P.POS_NR"),
        {project});
    while (q.next()) {
        DemoPosition p;
        p.Number = q.value(0).toInt();
        p.Name = q.value(1).toString();
        p.Designation = q.value(2).toString();
        p.Series = q.value(3).toString();
        p.Width = q.value(4).toDouble();
        p.Height = q.value(5).toDouble();
        p.Pieces = q.value(6).toInt();
        out.push_back(p);
    }
    return out;
}

void HeaderRow(ReportCanvas& c, const QStringList& titles) {
    for (const QString& t : titles) c.AddCell(t);
}

}  // namespace

// The longer side becomes 360 pixels, the other follows in proportion, and a 10 pixel margin goes
// round both: 1440 x 720 gives a scale of 0.25, a frame of 360 x 180 and an image of 380 x 200. A
// size of 0 or less counts as 1000, and no side of the frame gets under 20 pixels.
QImage DemoPositionSketch(Database& projects, int posNr, double width, double height) {
    struct Seg {
        int x1, y1, x2, y2;
    };
    std::vector<Seg> segs;
    QSqlQuery q = projects.Query(
        QStringLiteral("SELECT STARTPOINTX, STARTPOINTY, ENDPOINTX, ENDPOINTY FROM WD_Lines "
                       "WHERE POS_NR = ? AND (DELETED IS NULL OR DELETED = 0)"),
        {posNr});
    int maxX = 1, maxY = 1, minX = 1 << 30, minY = 1 << 30;
    while (q.next()) {
        const Seg s{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt()};
        segs.push_back(s);
        maxX = std::max({maxX, s.x1, s.x2});
        maxY = std::max({maxY, s.y1, s.y2});
        minX = std::min({minX, s.x1, s.x2});
        minY = std::min({minY, s.y1, s.y2});
    }
    const double w = width > 0 ? width : 1000;
    const double h = height > 0 ? height : 1000;
    const double scale = 360.0 / std::max(w, h);
    const int iw = std::max(20, int(w * scale));
    const int ih = std::max(20, int(h * scale));
    QImage img(iw + 20, ih + 20, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(10, 10, iw, ih);
    p.fillRect(frame, QColor(215, 235, 250));
    p.setPen(QPen(QColor(60, 60, 60), 4));
    p.drawRect(frame);
    // A grid with no extent on one axis, such as a single upright line at x = 500, would divide by
    // zero below; the sketch is then the bare frame.
    if (!segs.empty() && maxX > minX && maxY > minY) {
        // Each axis is stretched to the frame by itself, so the grid's own origin and extent don't
        // matter: in a frame 360 wide, x = 600 of a grid from 0 to 1200 lands at 10 + 600 * 360 /
        // 1200 = 190.
        const auto X = [&](int v) { return frame.left() + (v - minX) * frame.width() / (maxX - minX); };
        const auto Y = [&](int v) { return frame.top() + (v - minY) * frame.height() / (maxY - minY); };
        p.setPen(QPen(QColor(60, 60, 60), 3));
        for (const Seg& s : segs) p.drawLine(QPointF(X(s.x1), Y(s.y1)), QPointF(X(s.x2), Y(s.y2)));
    }
    return img;
}

void BuildDemoReport(ReportCanvas& c, Database& projects, Database& settings, int project) {
    c.ShowNavigation(true);
    c.StartReport(kDemoReportNumber);
    const QString projectName =
        projects.Scalar(QStringLiteral("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = ?"), {project})
            .value_or(QVariant()).toString();

    c.AddLabel(50, c.PageY, QStringLiteral("Positions of the project ") + projectName, kStyleBold, 12);
    c.PageY += 26;
    const std::vector<DemoPosition> positions = ReadPositions(projects, project);
    // The 7 must agree with the number of titles and of cells added for each position, as a cell
    // names no column of its own.
    c.BeginTable(50, c.PageY, 7, false);
    HeaderRow(c, {QStringLiteral("Position"), QStringLiteral("Designation"), QStringLiteral("Series"),
                  QStringLiteral("Width"), QStringLiteral("Height"), QStringLiteral("Pieces"),
                  QStringLiteral("Area m2")});
    for (const DemoPosition& p : positions) {
        c.AddCell(p.Name);
        c.AddCell(p.Designation);
        c.AddCell(p.Series);
        c.AddCell(Millimetres(p.Width));
        c.AddCell(Millimetres(p.Height));
        c.AddCell(QString::number(p.Pieces));
        // Square millimetres to square metres, for all the pieces together: 1200 x 1500 with 2
        // pieces gives 3.60.
        c.AddCell(QString::number(p.Width * p.Height * p.Pieces / 1e6, 'f', 2));
    }
    c.EndTable();
    c.AddRule(c.PageY + 8);
    c.PageY += 20;

    // Each position: its sketch in the 200 pixels above PageY, its data beside it.
    for (const DemoPosition& p : positions) {
        // A block needs 200 pixels for the sketch and 20 for the gap; the check comes before PageY
        // moves, so the sketch and its labels start on the same page.
        if (c.PageY + 220 > c.PageHeight) c.NewPage();
        c.PageY += 200;
        c.AddScaledImage(DemoPositionSketch(projects, p.Number, p.Width, p.Height));
        int y = c.PageY - 200;
        c.AddLabel(450, y, p.Name, kStyleBold, 10);
        y += 22;
        for (const QString& line : {p.Designation, Millimetres(p.Width) + QStringLiteral(" x ") +
                                                       Millimetres(p.Height) + QStringLiteral(" mm"),
                                    QStringLiteral("Series ") + p.Series,
                                    QString::number(p.Pieces) + QStringLiteral(" piece(s)")}) {
            c.AddLabel(450, y, line);
            y += 18;
        }
        c.PageY += 20;
    }

    c.AddLabel(50, c.PageY, QStringLiteral("Catalog"), kStyleBold, 12);
    c.PageY += 26;
    c.BeginTable(50, c.PageY, 5, false);
    HeaderRow(c, {QStringLiteral("Kind"), QStringLiteral("Code"), QStringLiteral("Description"),
                  QStringLiteral("Group"), QStringLiteral("Unit")});
    // Each query yields four columns, padded with '' where there is no group or unit to show,
    // because the loop below reads values 0 to 3 after the kind to fill the five columns.
    const struct {
        const char* kind;
        const char* sql;
    } parts[] = {
        {"Profile", "SELECT PROF_NR, PROF_TYPE_CODE, '', '' FROM PROFILES ORDER BY PROF_NR"},
        {"Item", "SELECT ITEM_NO, ITEM_DESIGNATION, ITEM_GROUP, ITEM_UNIT FROM ITEMS ORDER BY ITEM_NO"},
        {"Colour", "SELECT cod_culoare, Descriere, '', '' FROM culori ORDER BY cod_culoare"},
        {"Set", "SELECT SETS_NR, SETS_DESIGNATION, '', '' FROM SETS ORDER BY SETS_NR"},
    };
    for (const auto& part : parts) {
        QSqlQuery q = settings.Query(QString::fromLatin1(part.sql));
        while (q.next()) {
            c.AddCell(QString::fromLatin1(part.kind));
            for (int i = 0; i < 4; ++i) c.AddCell(q.value(i).toString());
        }
    }
    c.EndTable();
    c.AddTextLines(QStringLiteral("\nEnd of the demo report."), kStyleItalic, -1);
    c.FinishReport();
}

}  // namespace kesto
