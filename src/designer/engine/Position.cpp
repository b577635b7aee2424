// The whole drawing of a position: background, fit, surfaces, bars, joints,
// surface numbers, profile labels and dimension chains; and the drawing of a
// nested position inside a casement part of its parent.
#include <QString>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/PixelGrid.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {

namespace {

// The fill colour of a position: its colour code's half for the view side,
// white when the code is not in the colour cache or has no screen value.
int32_t PositionFillColour(const WDPosition& p) {
    const int k = FindColour(ViewSideColour(p.POS_SURF, p.ViewSide));
    if (k < 0) return kColourWhite;
    const int32_t rgb = ColourCache[size_t(k)].rgb;
    return rgb < 0 ? kColourWhite : rgb;
}

// The box the grid's outer lines are mapped onto.
struct DrawBox {
    int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The grid fitted into the picture with DrawMargin around it and a strip of
// 50 px on the right; false for a picture too small to hold a drawing.
bool FitBox(const WDPosition& p, const Canvas& c, DrawBox& box) {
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

// Steps shared by the full drawing and the thumbnail up to the fit. False
// when the picture cannot hold a drawing (it is then only cleared).
bool BeginDrawing(WDPosition& p, Canvas& c, bool designerPicture, DrawBox& box) {
    DrawBackgroundColour =
        !designerPicture && p.Parent == -1 ? kColourWhite : HasApp() ? int32_t(App().ImageBackground & 0xFFFFFF) : kColourWhite;
    DrawOpenCode = p.Surfaces.Count > 0 ? p.Surfaces.Surface.Get(0).OpenCode[0] : QString();
    p.FillColour = PositionFillColour(p);
    c.SetBrushColour(DrawBackgroundColour);
    c.FillRect(0, 0, c.Width(), c.Height());
    return FitBox(p, c, box);
}

// The surface numbers: in the label boxes of the surface drawing, or, while a
// curtain-wall layer is current, in boxes centred between the surface's corners.
void DrawSurfaceNumbers(const WDPosition& p, const DrawingLayout& layout, Canvas& c) {
    for (int32_t i = 0; i < p.Surfaces.Count && i < kMaxSurfaces; ++i) {
        TRect t;
        if (layout.Layer == -1) {
            t = layout.SurfaceLabelRects.Get(i);
        } else {
            const MySurface& s = p.Surfaces.Surface.Get(i);
            const GridCorner& a = layout.PixelCorners.Corner.Get(s.CornerTL);
            const GridCorner& b = layout.PixelCorners.Corner.Get(s.CornerBR);
            t = TRect{(a.POINTX + b.POINTX - 36) / 2, (a.POINTY + b.POINTY - 36) / 2, (a.POINTX + b.POINTX + 36) / 2,
                      (a.POINTY + b.POINTY + 36) / 2};
        }
        c.TextRect(t.left, t.top, t.right, t.bottom, t.left + 8, t.top + 8, QString::number(i + 1));
    }
}

// The position in box `b`: its surfaces under the bars seen from inside and
// over them from outside (while no curtain-wall layer is current), its bars and
// glazing, and
// with `labels` the surface numbers and profile labels.
void DrawSurfacesAndBars(WDPosition& p, Canvas& canvas, DrawingLayout& layout, int32_t level, bool labels,
                         const DrawBox& b) {
    const bool surfaces = layout.Layer == -1;
    if (p.ViewSide == 0 && surfaces) p.DrawSurfaces(canvas, layout, level, b.x0, b.y0, b.x1, b.y1, true);
    p.DrawGridProfiles(canvas, layout, b.x0, b.y0, b.x1, b.y1);
    p.DrawGlazing(canvas, layout, b.x0, b.y0, b.x1, b.y1);
    if (p.ViewSide != 0 && surfaces) p.DrawSurfaces(canvas, layout, level, b.x0, b.y0, b.x1, b.y1, labels);
    canvas.SetBrushStyle(BrushStyle::Clear);
    if (labels) {
        DrawSurfaceNumbers(p, layout, canvas);
        p.DrawLabels(canvas, layout);
    }
}

}  // namespace

QStringList WDPosition::DrawPosition(Canvas& canvas, int32_t level, bool labels, bool designerPicture) {
    DrawingLayout layout;
    DrawPosition(canvas, layout, level, labels, designerPicture);
    return layout.Faults;
}

void WDPosition::DrawPosition(Canvas& canvas, DrawingLayout& layout, int32_t level, bool labels,
                              bool designerPicture) {
    layout.Faults.clear();
    DrawBox b;
    if (!BeginDrawing(*this, canvas, designerPicture, b)) return;
    DrawSurfacesAndBars(*this, canvas, layout, level, labels, b);
    DrawDimensionChains(canvas, layout);
}

void WDPosition::DrawPositionSections(Canvas& canvas, DrawingLayout& layout, int32_t level, bool labels,
                                      int32_t sectionRow, int32_t sectionColumn, DxfSections& sections,
                                      bool designerPicture) {
    layout.Faults.clear();
    DrawBox b;
    if (!BeginDrawing(*this, canvas, designerPicture, b)) return;
    // The drawing keeps the upper left 60 % of its box: the sections take the
    // room on the right and below.
    b.x1 = SectionModeEdge(b.x1);
    b.y1 = SectionModeEdge(b.y1);
    DrawSurfacesAndBars(*this, canvas, layout, level, labels, b);
    DrawSectionView(canvas, layout, level, sectionRow, sectionColumn, sections);
}

QStringList WDPosition::DrawPositionThumbnail(Canvas& canvas, bool labels, bool designerPicture) {
    DrawingLayout layout;
    DrawPositionThumbnail(canvas, layout, labels, designerPicture);
    return layout.Faults;
}

void WDPosition::DrawPositionThumbnail(Canvas& canvas, DrawingLayout& layout, bool labels, bool designerPicture) {
    layout.Faults.clear();
    DrawBox b;
    if (!BeginDrawing(*this, canvas, designerPicture, b)) return;
    const bool surfaces = layout.Layer == -1;
    if (ViewSide == 0 && surfaces) DrawSurfacesThumbnail(canvas, layout, b.x0, b.y0, b.x1, b.y1, labels);
    DrawGridProfilesThumbnail(canvas, layout, b.x0, b.y0, b.x1, b.y1);
    if (ViewSide != 0 && surfaces) DrawSurfacesThumbnail(canvas, layout, b.x0, b.y0, b.x1, b.y1, labels);
    canvas.SetBrushStyle(BrushStyle::Clear);
    if (labels) {
        // The thumbnail has no joints: the pixel corners come from its bars.
        if (!surfaces) ComputeCornerPixels(layout, b.x0, b.y0, b.x1, b.y1);
        DrawSurfaceNumbers(*this, layout, canvas);
        DrawLabels(canvas, layout);
    }
}

void WDPosition::DrawSubPosition(Canvas& canvas, DrawingLayout& layout, int32_t level, int32_t x0, int32_t y0,
                                 int32_t x1, int32_t y1) {
    FillColour = PositionFillColour(*this);
    canvas.SetBrushColour(FillColour);
    if (ViewSide == 0) DrawSurfaces(canvas, layout, level, x0, y0, x1, y1, true);
    DrawGridProfiles(canvas, layout, x0, y0, x1, y1);
    DrawGlazing(canvas, layout, x0, y0, x1, y1);
    if (ViewSide != 0) DrawSurfaces(canvas, layout, level, x0, y0, x1, y1, true);
    DrawLabels(canvas, layout);
}

void WDPosition::DrawSubPositionThumbnail(Canvas& canvas, DrawingLayout& layout, int32_t x0, int32_t y0, int32_t x1,
                                          int32_t y1) {
    FillColour = PositionFillColour(*this);
    canvas.SetBrushColour(FillColour);
    if (ViewSide == 0) DrawSurfacesThumbnail(canvas, layout, x0, y0, x1, y1, true);
    DrawGridProfilesThumbnail(canvas, layout, x0, y0, x1, y1);
    if (ViewSide != 0) DrawSurfacesThumbnail(canvas, layout, x0, y0, x1, y1, true);
}

}  // namespace kesto
