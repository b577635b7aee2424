#pragma once
// A canvas over a QImage with the drawing rules the program's pictures are
// made by, so that a drawing lands on the same pixels on every machine:
//
// - no antialiasing; coordinates are whole pixels, x to the right, y down;
// - a line from A to B paints A but not B (DrawLineInclusive paints both);
// - FillRect and the fill of Rectangle leave out the right and bottom edge:
//   FillRect(0, 0, 10, 10) paints x 0..9, y 0..9;
// - Rectangle and Polygon are outlined with the pen and filled with the brush;
// - arcs run counter-clockwise from the start ray to the end ray;
// - TextOut writes on a background of the brush when the brush is solid;
//   TextRect fills its rectangle with the brush and clips the text to it;
// - pens may be solid, dotted or clear, and copy or XOR what they draw
//   (an XOR line drawn twice leaves the picture as it was);
// - every pixel can be read back.
//
// Colours are colour values as the catalog stores them: red in the low byte,
// green in the second, blue in the third (0x0000FF red, 0xFF0000 blue).
// ColourToRgb / RgbToColour are the one place where they meet Qt's colours.
//
// The canvas owns no image: it draws into the one it is given, which it keeps
// in Format_RGB32. The text operations need a QGuiApplication; everything else
// works with any application object or none.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QVector>
#include <cstdint>

namespace kesto {

// A catalog colour value (red in the low byte) as a Qt colour, and back. Only
// the low 24 bits are read.
QRgb ColourToRgb(int32_t colour);
int32_t RgbToColour(QRgb rgb);

inline constexpr int32_t kColourBlack = 0x000000;
inline constexpr int32_t kColourWhite = 0xFFFFFF;
inline constexpr int32_t kColourRed = 0x0000FF;
inline constexpr int32_t kColourBlue = 0xFF0000;
inline constexpr int32_t kColourMagenta = 0xFF00FF;

enum class PenStyle { Solid, Dot, Clear };
enum class PenMode { Copy, Xor };
enum class BrushStyle { Solid, Clear };

class Canvas {
public:
    // Draws into `image`, which is turned into Format_RGB32 when it is not.
    explicit Canvas(QImage& image);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    QImage& Image() { return image_; }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }

    // --- pen: the lines and outlines ---
    int32_t PenColour() const { return penColour_; }
    void SetPenColour(int32_t colour) { penColour_ = colour & 0xFFFFFF; }
    PenStyle GetPenStyle() const { return penStyle_; }
    void SetPenStyle(PenStyle s) { penStyle_ = s; }
    PenMode GetPenMode() const { return penMode_; }
    void SetPenMode(PenMode m) { penMode_ = m; }
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }

    // --- brush: the fills ---
    int32_t BrushColour() const { return brushColour_; }
    // Setting the colour also makes a clear brush solid.
    void SetBrushColour(int32_t colour) {
        brushColour_ = colour & 0xFFFFFF;
        brushStyle_ = BrushStyle::Solid;
    }
    BrushStyle GetBrushStyle() const { return brushStyle_; }
    void SetBrushStyle(BrushStyle s) { brushStyle_ = s; }

    // --- font: the texts ---
    const QFont& Font() const { return font_; }
    void SetFont(const QFont& f) { font_ = f; }
    int32_t FontColour() const { return fontColour_; }
    void SetFontColour(int32_t colour) { fontColour_ = colour & 0xFFFFFF; }
    // Direction of the text in tenths of a degree, counter-clockwise: 900
    // writes upwards from the reference point.
    int FontEscapement() const { return escapement_; }
    void SetFontEscapement(int tenths) { escapement_ = tenths; }

    // --- lines ---
    QPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
    // A line from the pen position to (x, y), (x, y) itself not painted; the
    // pen position becomes (x, y).
    void LineTo(int x, int y);
    void Line(int x1, int y1, int x2, int y2) {
        MoveTo(x1, y1);
        LineTo(x2, y2);
    }

    // --- pixels ---
    // The colour value of a pixel; -1 outside the picture.
    int32_t Pixel(int x, int y) const;
    // Sets one pixel to the colour (no pen mode); nothing outside the picture.
    void SetPixel(int x, int y, int32_t colour);

    // --- shapes ---
    // Fills x from left to right - 1 and y from top to bottom - 1 with the
    // brush (nothing with a clear brush). The corners may come in any order.
    void FillRect(int left, int top, int right, int bottom);
    // Outline on the pixels left, top, right - 1, bottom - 1 and the inside
    // filled with the brush.
    void Rectangle(int left, int top, int right, int bottom);
    // The inside filled with the brush, then every edge, the closing one
    // included, drawn with the pen.
    void Polygon(const QVector<QPoint>& points);
    // The part of the ellipse in the box (left, top)-(right, bottom) that runs
    // counter-clockwise from the ray through (startX, startY) to the ray
    // through (endX, endY), both rays from the box's centre; the whole ellipse
    // when the two rays coincide.
    void Arc(int left, int top, int right, int bottom, int startX, int startY, int endX, int endY);

    // --- texts ---
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;
    // Writes the text with its top-left corner (before the escapement turns
    // it) at (x, y), in the font colour, on a background of the brush when
    // the brush is solid.
    void TextOut(int x, int y, const QString& text);
    // Fills the rectangle (x left..right - 1, y top..bottom - 1) with the
    // brush when it is solid, then writes the text from (x, y), clipped to it.
    void TextRect(int left, int top, int right, int bottom, int x, int y, const QString& text);

private:
    void Plot(int x, int y, int32_t colour, PenMode mode);
    void HorizontalSpan(int x1, int x2, int y);  // brush, x1..x2-1
    void PenLine(int x1, int y1, int x2, int y2);
    void WideLine(int x1, int y1, int x2, int y2);

    QImage& image_;
    QPoint penPos_;
    int32_t penColour_ = kColourBlack;
    PenStyle penStyle_ = PenStyle::Solid;
    PenMode penMode_ = PenMode::Copy;
    int penWidth_ = 1;
    int32_t brushColour_ = kColourWhite;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    QFont font_;
    int32_t fontColour_ = kColourBlack;
    int escapement_ = 0;
};

// A line from (x1, y1) to (x2, y2) with the canvas's pen, and then the pixel
// (x2, y2) set to the pen colour, so that both end points are painted.
void DrawLineInclusive(Canvas& canvas, int x1, int y1, int x2, int y2);

}  // namespace kesto
