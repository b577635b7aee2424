/*
 * Paints lines, shapes and texts into a borrowed image. Thin lines and rectangle fills are written
 * straight into the pixel rows, while wide lines, polygon fills, arcs and texts go through a
 * QPainter made for the single call. Each drawing call reads the pen, brush and font state as it
 * stands, so the setters have to come first. Outlines of rectangles and polygons are chains of
 * LineTo, which moves the pen position, so those shapes save it and put it back.
 */
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kesto {

// 0x112233 has red 0x33, green 0x22 and blue 0x11 and becomes 0xFF332211; qRgb sets the top byte
// to 0xFF.
QRgb ColourToRgb(int32_t colour) {
    const uint32_t c = uint32_t(colour);
    return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The alpha byte is dropped, so the result is never negative and cannot be mistaken for the -1
// that Pixel returns outside the picture.
int32_t RgbToColour(QRgb rgb) {
    return int32_t(uint32_t(qRed(rgb)) | (uint32_t(qGreen(rgb)) << 8) | (uint32_t(qBlue(rgb)) << 16));
}

namespace {

// Coordinates further out than this are brought in before a line is walked
// pixel by pixel, so a wild coordinate never costs a long walk.
constexpr int64_t kWalkLimit = 1 << 15;

// Solid needs no branch, as a new QPen is solid. The square cap carries a line half its width past
// its ends, which is why Arc replaces it.
QPen QtPen(int32_t colour, PenStyle style, int width) {
    QPen pen(QColor::fromRgb(ColourToRgb(colour)));
    pen.setWidth(width);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    if (style == PenStyle::Dot) pen.setStyle(Qt::DotLine);
    if (style == PenStyle::Clear) pen.setStyle(Qt::NoPen);
    return pen;
}

// The canvas's font as it is painted: whole pixels, no grey edges.
QFont AliasedFont(const QFont& f) {
    // Measuring and painting both use this font, so that text widths match what is drawn.
    QFont out = f;
    out.setStyleStrategy(QFont::StyleStrategy(out.styleStrategy() | QFont::NoAntialias));
    out.setHintingPreference(QFont::PreferFullHinting);
    return out;
}

void PreparePainter(QPainter& p, PenMode mode) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    if (mode == PenMode::Xor) p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
}

// Cuts the segment (x1, y1)-(x2, y2) to the box [lo, hi] on both axes; false
// when nothing of it lies inside.
bool ClipSegment(double& x1, double& y1, double& x2, double& y2, double lo, double hi) {
    // Treats the segment as start + t * (dx, dy) and narrows t0..t1 side by side. With the box
    // 0..10, (-10, 5)-(30, 5) enters at t = 0.25 and leaves at t = 0.5, giving (0, 5)-(10, 5).
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo, hi - x1, y1 - lo, hi - y1};
    for (int i = 0; i < 4; ++i) {
        // The segment runs parallel to this side: it is either wholly outside or not limited by
        // it, and dividing by zero is avoided.
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

}  // namespace

Canvas::Canvas(QImage& image) : image_(image) {
    // The reference is assigned, so the caller's own image is converted. The row access elsewhere
    // needs one QRgb per pixel.
    if (image_.format() != QImage::Format_RGB32) image_ = image_.convertToFormat(QImage::Format_RGB32);
    // A new canvas writes in the small font of a picture (8 points at 96
    // dots per inch), whatever font the desktop gives its windows: the
    // drawings place their numbers in boxes of fixed pixel sizes (a row's
    // height in 30 pixels), which a larger desktop font overflows.
    font_.setPixelSize(11);
}

void Canvas::Plot(int x, int y, int32_t colour, PenMode mode) {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return;
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    // The top byte is kept at 0xFF and only the colour bits are flipped: red over white gives
    // cyan, and red again gives white back.
    if (mode == PenMode::Xor)
        line[x] = 0xFF000000u | ((line[x] ^ ColourToRgb(colour)) & 0x00FFFFFFu);
    else
        line[x] = ColourToRgb(colour);
}

int32_t Canvas::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width() || y >= image_.height()) return -1;
    return RgbToColour(reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x]);
}

void Canvas::SetPixel(int x, int y, int32_t colour) { Plot(x, y, colour, PenMode::Copy); }

void Canvas::LineTo(int x, int y) {
    const QPoint from = penPos_;
    // The position moves even with a clear pen, so a chain of LineTo calls keeps its place.
    penPos_ = QPoint(x, y);
    if (penStyle_ == PenStyle::Clear) return;
    if (penWidth_ > 1) WideLine(from.x(), from.y(), x, y);
    else PenLine(from.x(), from.y(), x, y);
}

// One-pixel line by Bresenham, the end point left out. A dotted pen paints
// every other pixel, counted from the start.
void Canvas::PenLine(int x1, int y1, int x2, int y2) {
    // 64 bits, because the difference of two int coordinates can overflow an int.
    int64_t ax = x1, ay = y1, bx = x2, by = y2;
    const auto far = [](int64_t v) { return v < -kWalkLimit || v > kWalkLimit; };
    if (far(ax) || far(ay) || far(bx) || far(by)) {
        // Only the part near the picture can show; cut the rest off first.
        double fx1 = ax, fy1 = ay, fx2 = bx, fy2 = by;
        const double hi = double(std::max(image_.width(), image_.height())) + 2;
        // The margin of 2 keeps a cut end off the picture, so leaving out the end point makes no
        // visible gap. The dots are counted from the cut start.
        if (!ClipSegment(fx1, fy1, fx2, fy2, -2, hi)) return;
        ax = std::llround(fx1);
        ay = std::llround(fy1);
        bx = std::llround(fx2);
        by = std::llround(fy2);
    }
    if (ax == bx && ay == by) return;
    const int32_t colour = penColour_;
    const bool dotted = penStyle_ == PenStyle::Dot;
    const int w = image_.width(), h = image_.height();

    // Horizontal and vertical lines, the common case, go straight to the rows.
    if (ay == by && !dotted && penMode_ == PenMode::Copy) {
        if (ay < 0 || ay >= h) return;
        // Inclusive bounds without the end point: from 5 to 2 gives 3..5, from 2 to 5 gives 2..4.
        // After clamping, lo > hi means that nothing is visible.
        int64_t lo = ax < bx ? ax : bx + 1, hi = ax < bx ? bx - 1 : ax;
        lo = std::max<int64_t>(lo, 0);
        hi = std::min<int64_t>(hi, w - 1);
        QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(int(ay)));
        const QRgb rgb = ColourToRgb(colour);
        for (int64_t i = lo; i <= hi; ++i) line[i] = rgb;
        return;
    }
    if (ax == bx && !dotted && penMode_ == PenMode::Copy) {
        if (ax < 0 || ax >= w) return;
        int64_t lo = ay < by ? ay : by + 1, hi = ay < by ? by - 1 : ay;
        lo = std::max<int64_t>(lo, 0);
        hi = std::min<int64_t>(hi, h - 1);
        const QRgb rgb = ColourToRgb(colour);
        for (int64_t i = lo; i <= hi; ++i) reinterpret_cast<QRgb*>(image_.scanLine(int(i)))[ax] = rgb;
        return;
    }

    // Slanted, dotted and XOR lines are walked pixel by pixel. From (0, 0) to (3, 1), dx = 3, dy =
    // -1 and err starts at 2; the walk paints (0, 0), (1, 0) and (2, 1) and stops at (3, 1)
    // unpainted.
    const int64_t dx = std::llabs(bx - ax), dy = -std::llabs(by - ay);
    const int64_t sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    int64_t err = dx + dy;
    int64_t x = ax, y = ay;
    int64_t n = 0;
    while (!(x == bx && y == by)) {
        if (!dotted || (n & 1) == 0) Plot(int(x), int(y), colour, penMode_);
        ++n;
        const int64_t e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Canvas::WideLine(int x1, int y1, int x2, int y2) {
    QPainter p(&image_);
    PreparePainter(p, penMode_);
    p.setPen(QtPen(penColour_, penStyle_, penWidth_));
    p.drawLine(x1, y1, x2, y2);
}

void Canvas::HorizontalSpan(int x1, int x2, int y) {
    if (y < 0 || y >= image_.height()) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, image_.width());
    if (x1 >= x2) return;
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + x1, line + x2, ColourToRgb(brushColour_));
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
    if (brushStyle_ == BrushStyle::Clear) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    // Cut before the loop, so that a huge height does not cost a pass per row outside the picture.
    top = std::max(top, 0);
    bottom = std::min(bottom, image_.height());
    for (int y = top; y < bottom; ++y) HorizontalSpan(left, right, y);
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (penStyle_ == PenStyle::Clear) {
        FillRect(left, top, right, bottom);
        return;
    }
    if (int64_t(right) - left < 1 || int64_t(bottom) - top < 1) return;
    // Only the inside is filled: Rectangle(0, 0, 10, 10) has its outline on 0 and 9 and its fill
    // on 1..8.
    FillRect(left + 1, top + 1, right - 1, bottom - 1);
    const QPoint keep = penPos_;
    const int r = right - 1, b = bottom - 1;
    // Each side leaves out its end, where the next one starts, so a thin pen paints each corner of
    // a larger rectangle once. This matters for XOR, where a second pass would undo the first.
    Line(left, top, r, top);
    Line(r, top, r, b);
    Line(r, b, left, b);
    Line(left, b, left, top);
    // All four sides have zero length here and paint nothing, so the single pixel is set directly.
    if (r == left && b == top) Plot(left, top, penColour_, penMode_);
    penPos_ = keep;
}

void Canvas::Polygon(const QVector<QPoint>& points) {
    if (points.isEmpty()) return;
    if (brushStyle_ == BrushStyle::Solid && points.size() >= 3) {
        // The block ends this painter before the outline is drawn, since a wide pen opens another
        // one and an image takes only one active painter. The fill ignores the pen mode.
        QPainter p(&image_);
        PreparePainter(p, PenMode::Copy);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromRgb(ColourToRgb(brushColour_)));
        p.drawPolygon(points.constData(), int(points.size()), Qt::OddEvenFill);
    }
    if (penStyle_ == PenStyle::Clear) return;
    const QPoint keep = penPos_;
    MoveTo(points[0].x(), points[0].y());
    for (qsizetype i = 1; i < points.size(); ++i) LineTo(points[i].x(), points[i].y());
    LineTo(points[0].x(), points[0].y());
    // When all points coincide every edge has zero length, so the point is plotted on its own.
    if (points.size() == 1 || std::all_of(points.begin(), points.end(),
                                          [&](const QPoint& q) { return q == points[0]; }))
        Plot(points[0].x(), points[0].y(), penColour_, penMode_);
    penPos_ = keep;
}

void Canvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY) {
    if (penStyle_ == PenStyle::Clear) return;
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    if (int64_t(right) - left < 2 || int64_t(bottom) - top < 2) return;
    const double cx = (double(left) + right) / 2.0, cy = (double(top) + bottom) / 2.0;
    // Angles with y upwards, so that counter-clockwise on the screen is positive.
    const double a1 = std::atan2(-(startY - cy), startX - cx) * 180.0 / M_PI;
    const double a2 = std::atan2(-(endY - cy), endX - cx) * 180.0 / M_PI;
    // The loop below brings the span above 0: from 90 to 0 degrees gives -90 and so 270, and equal
    // rays give the full 360.
    double span = a2 - a1;
    while (span <= 0) span += 360.0;
    if (span > 360.0) span = 360.0;
    QPainter p(&image_);
    PreparePainter(p, penMode_);
    QPen pen = QtPen(penColour_, penStyle_, penWidth_);
    pen.setCapStyle(Qt::FlatCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Qt takes sixteenths of a degree, so 90 degrees is 1440. The box is one smaller so that the
    // curve ends on right - 1 and bottom - 1.
    p.drawArc(QRectF(left, top, double(right) - left - 1, double(bottom) - top - 1), int(std::lround(a1 * 16)),
              int(std::lround(span * 16)));
}

int Canvas::TextWidth(const QString& text) const {
    return QFontMetrics(AliasedFont(font_)).horizontalAdvance(text);
}

// The height depends on the font alone, so an empty text has the full height too.
int Canvas::TextHeight(const QString& text) const {
    Q_UNUSED(text);
    return QFontMetrics(AliasedFont(font_)).height();
}

void Canvas::TextOut(int x, int y, const QString& text) {
    if (text.isEmpty()) return;
    const QFontMetrics fm(AliasedFont(font_));
    QPainter p(&image_);
    PreparePainter(p, PenMode::Copy);
    // Moving the origin first makes the text turn about (x, y), background included. Qt turns
    // clockwise for positive angles, hence the minus sign.
    p.translate(x, y);
    if (escapement_ != 0) p.rotate(-escapement_ / 10.0);
    if (brushStyle_ == BrushStyle::Solid)
        p.fillRect(QRect(0, 0, fm.horizontalAdvance(text), fm.height()),
                   QColor::fromRgb(ColourToRgb(brushColour_)));
    p.setFont(AliasedFont(font_));
    p.setPen(QColor::fromRgb(ColourToRgb(fontColour_)));
    // drawText expects the baseline; adding the ascent puts the top of the text at the reference
    // point.
    p.drawText(0, fm.ascent(), text);
}

void Canvas::TextRect(int left, int top, int right, int bottom, int x, int y, const QString& text) {
    if (right <= left || bottom <= top) return;
    // A QRect built from two points includes both, hence the - 1 on the right and bottom.
    const QRect rect(QPoint(left, top), QPoint(right - 1, bottom - 1));
    QPainter p(&image_);
    PreparePainter(p, PenMode::Copy);
    p.setClipRect(rect);
    if (brushStyle_ == BrushStyle::Solid) p.fillRect(rect, QColor::fromRgb(ColourToRgb(brushColour_)));
    // Tested after the fill, so an empty text still clears the rectangle when the brush is solid.
    if (text.isEmpty()) return;
    const QFontMetrics fm(AliasedFont(font_));
    p.setFont(AliasedFont(font_));
    p.setPen(QColor::fromRgb(ColourToRgb(fontColour_)));
    p.drawText(x, y + fm.ascent(), text);
}

void DrawLineInclusive(Canvas& canvas, int x1, int y1, int x2, int y2) {
    canvas.MoveTo(x1, y1);
    canvas.LineTo(x2, y2);
    canvas.SetPixel(x2, y2, canvas.PenColour());
}

}  // namespace kesto
