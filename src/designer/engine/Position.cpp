// The whole drawing of a position: background, fit, surfaces, bars, joints,
// surface numbers, profile labels and dimension chains; and the drawing of a
// nested position inside a casement part of its parent.
#include <QString>
#include <algorithm>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "calc/CalcContext.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/PixelGrid.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {

int32_t PositionFillColour(const WDPosition& p) {
    const int k = FindColour(ViewSideColour(p.POS_SURF, p.ViewSide));
    if (k < 0) return kColourWhite;
    const int32_t rgb = ColourCache[size_t(k)].rgb;
    return rgb < 0 ? kColourWhite : rgb;
}

DrawingInputs ReadDrawingInputs(WDPosition& p, int32_t layer, const CalcContext& context) {
    SettleOneFaceColours(p, layer, context.Settings, context.Sink());
    DrawingInputs in;
    if (HasApp()) in.DesignerBackground = int32_t(App().ImageBackground & 0xFFFFFF);
    in.Nested = ReadNestedPositions(p, context);
    return in;
}

DrawingInputs ProgramDrawingInputs(WDPosition& p, int32_t layer) {
    if (!HasApp()) return {};
    CalcContext context = ProgramCalcContext();
    // The bars' type codes come from the program's SETTINGS database.
    context.Settings = &App().ADOConnection2;
    return ReadDrawingInputs(p, layer, context);
}

PositionDrawing::PositionDrawing(const WDPosition& position, DrawingLayout& layout, Canvas& canvas,
                                 DrawingInputs inputs)
    : pos_(position),
      layout_(layout),
      canvas_(canvas),
      inputs_(std::move(inputs)) {}

namespace {

// The grid fitted into the picture with the position's margin around it and
// a strip of 50 px on the right; false for a picture too small to hold a drawing.
template <class Box>
bool FitBox(const WDPosition& p, const Canvas& c, Box& box) {
    const int32_t iw = c.Width(), ih = c.Height();
    if (iw <= 50 || ih <= 0) return false;
    const int32_t m = p.Margin, h = m / 2;
    const double ia = double(iw - 50) / double(ih);
    const double pa = p.Width > 0 && p.Height > 0 ? double(p.Width) / double(p.Height) : 1.0;
    box.x0 = h;
    box.y0 = h;
    if (pa > ia) {
        box.x1 = iw - 50 - h;
        box.y1 = PixelFromDouble(double(ih - m) * ia / pa + h);
    } else {
        box.x1 = PixelFromDouble(double(iw - 50 - m) * pa / ia + h);
        box.y1 = ih - h;
    }
    return true;
}

}  // namespace

bool PositionDrawing::Begin(bool designerPicture, Box& box) {
    BackgroundColour = !designerPicture && pos_.Parent == -1 ? kColourWhite : inputs_.DesignerBackground;
    FillColour = PositionFillColour(pos_);
    canvas_.SetBrushColour(BackgroundColour);
    canvas_.FillRect(0, 0, canvas_.Width(), canvas_.Height());
    return FitBox(pos_, canvas_, box);
}

namespace {

// Where the number written at (x, y), w x h pixels, in label box `t` of the
// surface between corners `a` and `b` is hit: the label box, cut to a box of
// the surface's own size moved by as much as the number's centre lies off the
// label box's centre. Each number so keeps a surface-sized box around it, and
// the boxes of neighbouring numbers do not overlap however small the rows and
// columns are drawn (the label boxes, 36 px each way, do).
TRect NumberHitBox(const TRect& t, int32_t x, int32_t y, int32_t w, int32_t h, const GridCorner& a,
                   const GridCorner& b) {
    const int32_t dx = x + w / 2 - (t.left + t.right) / 2;
    const int32_t dy = y + h / 2 - (t.top + t.bottom) / 2;
    const int32_t left = std::min(a.POINTX, b.POINTX) + dx, right = std::max(a.POINTX, b.POINTX) - 1 + dx;
    const int32_t top = std::min(a.POINTY, b.POINTY) + dy, bottom = std::max(a.POINTY, b.POINTY) - 1 + dy;
    return TRect{std::max(t.left, left), std::max(t.top, top), std::min(t.right, right), std::min(t.bottom, bottom)};
}

}  // namespace

// The surface numbers: in the label boxes of the surface drawing, or, while a
// curtain-wall layer is current, in boxes centred between the surface's corners.
void PositionDrawing::SurfaceNumbers() {
    const WDPosition& p = pos_;
    for (int32_t i = 0; i < p.Surfaces.Count && i < kMaxSurfaces; ++i) {
        const MySurface& s = p.Surfaces.Surface.Get(i);
        const GridCorner& a = layout_.PixelCorners.Corner.Get(s.CornerTL);
        const GridCorner& b = layout_.PixelCorners.Corner.Get(s.CornerBR);
        TRect t;
        if (layout_.Layer == -1) {
            t = layout_.SurfaceLabelRects.Get(i);
        } else {
            t = TRect{(a.POINTX + b.POINTX - 36) / 2, (a.POINTY + b.POINTY - 36) / 2, (a.POINTX + b.POINTX + 36) / 2,
                      (a.POINTY + b.POINTY + 36) / 2};
        }
        const QString number = QString::number(i + 1);
        const int32_t x = t.left + 8, y = t.top + 8;
        canvas_.TextRect(t.left, t.top, t.right, t.bottom, x, y, number);
        layout_.SurfaceNumberRects[i] =
            NumberHitBox(t, x, y, canvas_.TextWidth(number), canvas_.TextHeight(number), a, b);
    }
}

// The position in box `b`: its surfaces under the bars seen from inside and
// over them from outside (while no curtain-wall layer is current), its bars
// and glazing, and with `labels` the surface numbers and profile labels.
void PositionDrawing::SurfacesAndBars(int32_t level, bool labels, const Box& b) {
    const bool surfaces = layout_.Layer == -1;
    if (pos_.ViewSide == 0 && surfaces) DrawSurfaces(level, b.x0, b.y0, b.x1, b.y1, true);
    DrawGridProfiles(b.x0, b.y0, b.x1, b.y1);
    DrawGlazing(b.x0, b.y0, b.x1, b.y1);
    if (pos_.ViewSide != 0 && surfaces) DrawSurfaces(level, b.x0, b.y0, b.x1, b.y1, labels);
    canvas_.SetBrushStyle(BrushStyle::Clear);
    if (labels) {
        SurfaceNumbers();
        DrawLabels();
    }
}

void PositionDrawing::Draw(int32_t level, bool labels, bool designerPicture) {
    layout_.Faults.clear();
    Box b;
    if (!Begin(designerPicture, b)) return;
    SurfacesAndBars(level, labels, b);
    DrawDimensionChains();
}

void PositionDrawing::DrawSections(int32_t level, bool labels, int32_t sectionRow, int32_t sectionColumn,
                                   DxfSections& sections, bool designerPicture) {
    layout_.Faults.clear();
    Box b;
    if (!Begin(designerPicture, b)) return;
    // The drawing keeps the upper left 60 % of its box: the sections take the
    // room on the right and below.
    b.x1 = SectionModeEdge(b.x1);
    b.y1 = SectionModeEdge(b.y1);
    SurfacesAndBars(level, labels, b);
    DrawSectionView(level, sectionRow, sectionColumn, sections);
}

void PositionDrawing::DrawThumbnail(bool labels, bool designerPicture) {
    layout_.Faults.clear();
    Box b;
    if (!Begin(designerPicture, b)) return;
    const bool surfaces = layout_.Layer == -1;
    if (pos_.ViewSide == 0 && surfaces) DrawSurfacesThumbnail(b.x0, b.y0, b.x1, b.y1, labels);
    DrawGridProfiles(b.x0, b.y0, b.x1, b.y1, /*thumbnail=*/true);
    if (pos_.ViewSide != 0 && surfaces) DrawSurfacesThumbnail(b.x0, b.y0, b.x1, b.y1, labels);
    canvas_.SetBrushStyle(BrushStyle::Clear);
    if (labels) {
        // The thumbnail has no joints: the pixel corners come from its bars.
        if (!surfaces) ComputeCornerPixels(pos_, layout_, b.x0, b.y0, b.x1, b.y1);
        SurfaceNumbers();
        DrawLabels();
    }
}

void PositionDrawing::DrawNested(int32_t level, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    FillColour = PositionFillColour(pos_);
    canvas_.SetBrushColour(FillColour);
    if (pos_.ViewSide == 0) DrawSurfaces(level, x0, y0, x1, y1, true);
    DrawGridProfiles(x0, y0, x1, y1);
    DrawGlazing(x0, y0, x1, y1);
    if (pos_.ViewSide != 0) DrawSurfaces(level, x0, y0, x1, y1, true);
    DrawLabels();
}

void PositionDrawing::DrawNestedThumbnail(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    FillColour = PositionFillColour(pos_);
    canvas_.SetBrushColour(FillColour);
    if (pos_.ViewSide == 0) DrawSurfacesThumbnail(x0, y0, x1, y1, true);
    DrawGridProfiles(x0, y0, x1, y1, /*thumbnail=*/true);
    if (pos_.ViewSide != 0) DrawSurfacesThumbnail(x0, y0, x1, y1, true);
}

QStringList DrawPosition(const WDPosition& p, Canvas& canvas, int32_t level, bool labels, bool designerPicture,
                         DrawingInputs inputs) {
    DrawingLayout layout;
    PositionDrawing(p, layout, canvas, std::move(inputs)).Draw(level, labels, designerPicture);
    return layout.Faults;
}

QStringList DrawPositionThumbnail(const WDPosition& p, Canvas& canvas, bool labels, bool designerPicture,
                                  DrawingInputs inputs) {
    DrawingLayout layout;
    PositionDrawing(p, layout, canvas, std::move(inputs)).DrawThumbnail(labels, designerPicture);
    return layout.Faults;
}

}  // namespace kesto
