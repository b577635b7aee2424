/*
 * Writes the cutting details of a project: for each material group its section picture and item
 * table, the pieces merged over all its bars, the bar patterns, and a summary with a usage bar.
 * The patterns must arrive with those of one group next to each other, as OptimiseCutting appends
 * them, since a group ends where the group index changes. All output moves down one canvas through
 * its PageY, which is set back where text has to stand beside an image. Merging marks the cuts in
 * the caller's patterns as counted, so they are not left as they came.
 */
#include <QFileInfo>
#include <QPainter>
#include <QPen>
#include <cmath>
#include <vector>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "app/engine/WmfImage.h"
#include "model/Helpers.h"
#include "reports/contents/engine/OptimisationResults.h"
#include "reports/contents/engine/ProjectSections.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

namespace {

const QChar kDegree(0x00B0);

void Line(ReportCanvas& c, const QString& text) { c.AddTextLines(text); }
// Several labels of one row are placed at the same PageY, so the row is closed by hand with this
// step.
void Step(ReportCanvas& c) { c.PageY += 18; }

// Black line including its end pixel.
void DrawLineInclusive(QImage& img, int x1, int y1, int x2, int y2) {
    QPainter p(&img);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(x1, y1, x2, y2);
    p.end();
    // The end pixel is set separately because FloodFill relies on borders without gaps; the range
    // check leaves out an end that lies off the image, such as a mark past column 250.
    if (img.rect().contains(x2, y2)) img.setPixel(x2, y2, qRgb(0, 0, 0));
}

// Fills the region around (x, y) bounded by black pixels; `paint` gives the
// colour of each filled pixel.
template <class Paint>
void FloodFill(QImage& img, int x, int y, Paint paint) {
    const QRgb black = qRgb(0, 0, 0);
    // A start outside the image or on a black pixel fills nothing; DrawUsageBar relies on this for
    // a part with no width.
    if (!img.rect().contains(x, y) || img.pixel(x, y) == black) return;
    // The region is collected first and painted afterwards, so the colours that `paint` gives
    // cannot act as borders during the search. The list of open pixels replaces recursion, whose
    // depth would grow with the area.
    std::vector<char> seen(size_t(img.width()) * size_t(img.height()), 0);
    std::vector<QPoint> todo{{x, y}};
    while (!todo.empty()) {
        const QPoint q = todo.back();
        todo.pop_back();
        if (!img.rect().contains(q)) continue;
        char& s = seen[size_t(q.y()) * size_t(img.width()) + size_t(q.x())];
        // A pixel can be put on the list by several neighbours; the mark lets it count once and
        // makes the search end.
        if (s || img.pixel(q) == black) continue;
        s = 1;
        todo.push_back({q.x() + 1, q.y()});
        todo.push_back({q.x() - 1, q.y()});
        todo.push_back({q.x(), q.y() + 1});
        todo.push_back({q.x(), q.y() - 1});
    }
    for (int yy = 0; yy < img.height(); ++yy)
        for (int xx = 0; xx < img.width(); ++xx)
            if (seen[size_t(yy) * size_t(img.width()) + size_t(xx)]) img.setPixel(xx, yy, paint(xx, yy));
}

}  // namespace

// The mark of one end of a piece, mirrored for the right end: cuts 1 and 1 around "===" read
// 45°/===\45°. Codes without a case give an empty text.
QString CutEndMark(int32_t cut, bool right, bool pieceList) {
    const QString d(kDegree);
    switch (cut) {
    case 0: return right ? QStringLiteral("|90") + d : QStringLiteral("90") + d + QLatin1Char('|');
    case 1: return right ? QStringLiteral("\\45") + d : QStringLiteral("45") + d + QLatin1Char('/');
    case 10: return right ? QStringLiteral("/45") + d : QStringLiteral("45") + d + QLatin1Char('/');
    case 11: return right ? QStringLiteral("\\45") + d : QStringLiteral("45") + d + QLatin1Char('\\');
    // Codes 2 and 3 are marked in the merged piece list only; in the bar patterns such an end
    // stays blank.
    case 2: return pieceList ? QString(right ? QStringLiteral(">") : QStringLiteral("<")) : QString();
    case 3: return pieceList ? QString(right ? QStringLiteral("#") : QStringLiteral(" #")) : QString();
    default: return QString();
    }
}

// Count and length are padded to 4 and 12 places to line up the rows; a longer number is not cut
// off. Cuts 0 and 1 end the line with 90°|===\45°.
QString PieceListLine(int count, double length, int32_t leftCut, int32_t rightCut) {
    return QString::number(count).rightJustified(4, QLatin1Char(' ')) + QLatin1Char(' ') + GetMessage(87) +
           ReportNumber(length).rightJustified(12, QLatin1Char(' ')) + QStringLiteral(" mm   ") +
           CutEndMark(leftCut, false, true) + QStringLiteral("===") + CutEndMark(rightCut, true, true);
}

// The arguments are percentages, drawn at 2.5 pixels each, so 100 % spans the 250 columns. Used
// 60, reusable 30 and waste 10 give a = 150, b = 75 and c = 25: plain up to 150, hatched up to
// 225, red up to 250.
QImage DrawUsageBar(double used, double reusable, double waste) {
    const int a = RoundHalfUp(used * 2.5);
    const int b = RoundHalfUp(reusable * 2.5);
    const int c = RoundHalfUp(waste * 2.5);
    QImage img(251, 18, QImage::Format_RGB32);
    img.fill(Qt::white);
    DrawLineInclusive(img, 0, 0, 250, 0);
    DrawLineInclusive(img, 250, 0, 250, 17);
    DrawLineInclusive(img, 250, 17, 0, 17);
    DrawLineInclusive(img, 0, 17, 0, 0);
    // Both marks must be drawn before the fills, which stop only at black pixels.
    DrawLineInclusive(img, a, 0, a, 17);
    DrawLineInclusive(img, a + b, 0, a + b, 17);
    const QRgb green = qRgb(0, 128, 0), white = qRgb(255, 255, 255);
    // Every eighth diagonal is green. With b = 0 the start falls on the black mark at a, and
    // nothing is hatched.
    FloodFill(img, int(a + b * 0.5), 8, [&](int x, int y) { return (x + y) % 8 == 0 ? green : white; });
    // A negative waste would put the start left of the second mark and colour the neighbouring
    // part red, hence the condition.
    if (c * 0.5 > 0) FloodFill(img, int(a + b + c * 0.5), 8, [](int, int) { return qRgb(255, 0, 0); });
    return img;
}

// An empty image means there is no picture, and the report then sets the table without one.
QImage ProfileSectionPicture(const QString& appDir, const QString& item) {
    // The code becomes part of a file name, so an empty one, one with a path separator and the two
    // dot names are turned down before a path is built.
    if (item.isEmpty() || item.contains(QLatin1Char('/')) || item.contains(QLatin1Char('\\')) ||
        item == QLatin1String(".") || item == QLatin1String(".."))
        return {};
    // The item codes are upper case; a file saved in lower case is found too.
    QString path = appDir + QStringLiteral("profiles/") + item + QStringLiteral(".wmf");
    if (!QFileInfo::exists(path)) path = appDir + QStringLiteral("profiles/") + item.toLower() + QStringLiteral(".wmf");
    if (!QFileInfo::exists(path)) return {};
    const QImage wmf = LoadWmf(path);
    if (wmf.isNull() || wmf.width() <= 0 || wmf.height() <= 0) return {};
    const int w = wmf.width(), h = wmf.height();
    // The longer side becomes 250 and the other follows in proportion: 800 x 400 gives 250 x 125,
    // 100 x 500 gives 50 x 250. The product is formed in 64 bits so that a large width or height
    // cannot overflow.
    const int fw = h > w ? int(int64_t(w) * 250 / h) : 250;
    const int fh = h > w ? 250 : int(int64_t(h) * 250 / w);
    // A very flat drawing can shrink to nothing: 1000 x 3 gives a height of 750 / 1000 = 0.
    if (fw <= 0 || fh <= 0) return {};
    QImage pic = wmf.convertToFormat(QImage::Format_RGB32)
                     .scaled(fw, fh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Inverted before the frame is drawn, so that the frame keeps its own grey.
    pic.invertPixels();
    QPainter p(&pic);
    QPen pen(QColor(128, 128, 128));
    pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    p.drawPolyline(QPolygon({{0, 0}, {fw - 1, 0}, {fw - 1, fh - 1}, {0, fh - 1}, {0, 0}}));
    p.end();
    return pic;
}

void ReportCuttingDetails(ProjectReportContext& ctx, std::vector<cut_details>& patterns, ListaItems& totals) {
    ReportCanvas& f = ctx.Canvas;
    if (ctx.ProgressText) ctx.ProgressText(QString());
    BeginReportSection(ctx);
    Line(f, GetMessage(152));
    Line(f, QString());
    const int nameMode = ctx.Config.f1;

    size_t first = 0;
    while (first < patterns.size()) {
        const int group = patterns[first].group_index;
        size_t end = first;
        while (end < patterns.size() && patterns[end].group_index == group) ++end;
        // OptimiseCutting numbers a group by the count of totals before it adds the group's own,
        // and that number leads back to the total here.
        const LItemsD& total = MaterialTotalAt(totals, group);
        const tagITEM* item =
            total.item_index >= 0 && total.item_index < int(ItemCache.size()) ? &ItemCache[size_t(total.item_index)]
                                                                               : nullptr;
        // Weight per metre, as it is multiplied by metres below; without a catalog item the
        // weights come out as 0.
        const double weight = item ? item->item_weight : 0;

        // Picture, rule, item table.
        const QImage picture = ProfileSectionPicture(ctx.AppDir, total.item);
        // The page is changed before the rule, so that rule, picture and table start together on
        // one page.
        if (!picture.isNull() && f.PageY + picture.height() + 21 > f.PageHeight) f.NewPage();
        f.AddRule(f.PageY);
        Line(f, QString());
        if (!picture.isNull()) {
            f.AddSideImage(picture, 600, f.PageY);
            // Takes back the height of the picture, so that the table goes beside it and not
            // below.
            f.PageY -= picture.height();
        }
        f.BeginTable(50, f.PageY, ctx.Config.ReportColumnCount(2), false);
        // The headings depend on the same name mode and column options as the cells written below,
        // and both must keep the same order and number.
        if (nameMode == 0 || nameMode == 2) f.AddCell(GetMessage(99));
        if (nameMode == 1 || nameMode == 2) f.AddCell(GetMessage(100));
        if (ctx.Config.f[2].Checked) f.AddCell(GetMessage(101));
        if (ctx.Config.f[3].Checked) f.AddCell(GetMessage(102));
        WriteItemIdentityCells(ctx, nameMode, item ? item->item_cod_fabrica : QString(), total.item,
                               ItemDesignation(ctx, total.item_index), total.colour);
        f.EndTable();
        Line(f, QString());

        // The distinct pieces, merged over every bar of the group.
        Line(f, GetMessage(153) + QLatin1Char(':'));
        double piecesTotal = 0;
        // Each cut not yet counted collects its equals from here to the end of the group. Position
        // and colour play no part: 2 bars with 3 pieces of 1200 and 1 bar with 1 more give a
        // single line of 2 x 3 + 1 = 7 pieces, 8400 mm.
        for (size_t p = first; p < end; ++p) {
            for (size_t k = 0; k < patterns[p].cuts.size(); ++k) {
                const cut_details_int& cut = patterns[p].cuts[k];
                if (cut.counted) continue;
                int64_t count = 0;
                for (size_t q = p; q < end; ++q)
                    for (size_t j = (q == p ? k : 0); j < patterns[q].cuts.size(); ++j) {
                        cut_details_int& other = patterns[q].cuts[j];
                        // Exact comparison works because RecordBars stored the lengths through
                        // RoundTo2, so equal pieces hold equal values.
                        if (other.counted || other.length != cut.length || other.left_cut != cut.left_cut ||
                            other.right_cut != cut.right_cut)
                            continue;
                        count += int64_t(other.pieces) * patterns[q].nr_bars;
                        // The inner loops start at the cut itself, so this marks it as well and it
                        // is not listed again.
                        other.counted = true;
                    }
                if (count == 0) continue;
                piecesTotal += cut.length * double(count);
                f.AddLabel(100, f.PageY, PieceListLine(int(count), cut.length, cut.left_cut, cut.right_cut));
                Step(f);
            }
        }
        const double piecesM = piecesTotal * 0.001;
        Line(f, GetMessage(157) + QStringLiteral(":     ") + ReportNumber(RoundTo2(piecesM)) + QStringLiteral("  ") +
                    GetMessage(114) + QStringLiteral("     ") + ReportNumber(RoundTo2(piecesM * weight)) +
                    QStringLiteral("  ") + GetMessage(113));
        Line(f, QString());

        // The bar patterns.
        Line(f, GetMessage(8) + QLatin1Char(':'));
        int bars = 0;
        double barsTotal = 0, reusable = 0;
        for (size_t p = first; p < end; ++p) {
            const cut_details& pat = patterns[p];
            bars += pat.nr_bars;
            barsTotal += pat.nr_bars * pat.bar_length;
            // The limit is the one RecordBars applies to offcuts; the rest counts once for each
            // bar cut to this pattern.
            if (pat.rest >= total.min_rest) reusable += pat.nr_bars * pat.rest;
            Line(f, (pat.nr_bars > 1 ? QString::number(pat.nr_bars) + QLatin1Char('x') : QString()) +
                        ReportNumber(pat.bar_length) + QStringLiteral(" :"));
            for (const cut_details_int& cut : pat.cuts) {
                // Pieces on one bar, not multiplied by the number of bars as in the merged list.
                if (cut.pieces > 1) f.AddLabel(100, f.PageY, QString::number(cut.pieces) + QLatin1Char('x'));
                f.AddLabel(120, f.PageY, ReportNumber(cut.length));
                f.AddLabel(180, f.PageY,
                           CutEndMark(cut.left_cut, false, false) + QStringLiteral("===") +
                               CutEndMark(cut.right_cut, true, false) + QStringLiteral("  ") + GetMessage(155) +
                               QStringLiteral(":   ") + cut.position);
                Step(f);
            }
            f.AddLabel(100, f.PageY, GetMessage(154) + QStringLiteral(":   ") + ReportNumber(pat.rest) +
                                         QStringLiteral("   "));
            Step(f);
        }

        // Summary and usage bar.
        const double L = barsTotal * 0.001, P = piecesM, R = reusable * 0.001;
        Line(f, GetMessage(157) + QStringLiteral(":     ") + QString::number(bars) + QStringLiteral("  ") +
                    GetMessage(161) + QStringLiteral("        ") + ReportNumber(RoundTo2(L)) + QStringLiteral("  ") +
                    GetMessage(114) + QStringLiteral("        ") + ReportNumber(RoundTo2(L * weight)) +
                    QStringLiteral("  ") + GetMessage(113));
        Line(f, QString());
        Line(f, GetMessage(156) + QLatin1Char(':'));
        auto percent = [&](double x) { return L > 0 ? x * 100 / L : 0.0; };
        const QImage bar = DrawUsageBar(percent(P), percent(R), percent(L - P - R));
        if (f.PageY + 18 > f.PageHeight) f.NewPage();
        f.AddSideImage(bar, 600, f.PageY);
        // Set back as for the picture, so that the three rows stand beside the bar.
        f.PageY -= 18;
        const QString m = QLatin1Char(' ') + GetMessage(114) + QStringLiteral("\t( ");
        // All that is not pieces, then its two parts: in the example above 2, followed by 0.2 of
        // waste and 1.8 reusable.
        Line(f, QLatin1Char('\t') + GetMessage(157) + QStringLiteral("\t\t") + ReportNumber(RoundTo2(L - P)) + m +
                    ReportNumber(RoundTo2(percent(L - P))) + QStringLiteral("% )"));
        Line(f, QLatin1Char('\t') + GetMessage(158) + QLatin1Char('\t') + ReportNumber(RoundTo2(L - P - R)) + m +
                    ReportNumber(RoundTo2(percent(L - P - R))) + QStringLiteral("% )"));
        Line(f, QLatin1Char('\t') + GetMessage(159) + QLatin1Char('\t') + ReportNumber(RoundTo2(R)) + m +
                    ReportNumber(RoundTo2(percent(R))) + QStringLiteral("% )"));
        Line(f, QString());
        if (ctx.Pump) ctx.Pump();
        // `end` is past `first` at all times, since a pattern matches its own group, so the loop
        // moves on.
        first = end;
    }
    Line(f, QString());
}

}  // namespace kesto
