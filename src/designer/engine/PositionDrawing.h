#pragma once
// One drawing of a position into a picture: the position is read, never
// changed; the drawing owns the values of the paint (the bar half-width, the
// background and fill colours) and
// writes where it put things into the caller's DrawingLayout, whose Layer
// names the curtain-wall layer shown over the main grid.
//
// What a drawing needs from outside is read by the caller before the paint
// and handed in as DrawingInputs: the background of the designer's picture
// and the positions nested in the fields ("#" glass), read through the same
// context the calculation uses (ReadNestedPositions). The paint reads no
// connection and shows no message: what it could not show is kept in
// layout.Faults.
//
// The whole drawings are Draw, DrawThumbnail and DrawSections; the single
// steps are public for the tests and tools that run one of them.

#include <QStringList>
#include <cstdint>

#include "calc/PositionCalculation.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/DrawingLayout.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto {

class Canvas;
class Database;
class DxfSections;
class MessageSink;

// What the caller reads for a drawing before the paint.
struct DrawingInputs {
    // The background of the designer's own picture (and of a nested
    // position's drawing); any other picture of a position is white.
    int32_t DesignerBackground = kColourWhite;
    // The children a position holds in its fields, by their "#" name.
    NestedSources Nested;
};

// Prepares `p` for a drawing with curtain-wall layer `layer` (-1 the main
// grid) and reads what the drawing needs, through `context`: the one-face
// colours settled in the position (SettleOneFaceColours on the context's
// SETTINGS connection), the designer picture's background of the running
// program (white without one), and the nested positions (ReadNestedPositions).
DrawingInputs ReadDrawingInputs(WDPosition& p, int32_t layer, const CalcContext& context);
// The same for the running program (its calculation context, the type codes
// from its SETTINGS database); nothing is read without an application state.
DrawingInputs ProgramDrawingInputs(WDPosition& p, int32_t layer = -1);

// Settles the two-colour bars of the grid drawn with curtain-wall layer
// `layer` (-1 the main grid) in the position: a colour A#B on a profile whose
// Series_Profiles type code (in the position's series, read from `settings`)
// begins with "+" (or "-") becomes B (or A) for good, so that the drawing, the
// calculation and the saved position keep that one face's colour. Every other
// colour stays. A position of no size has no bars and keeps its colours.
// When Series_Profiles cannot be read (told to `messages`), no colour is
// settled from a type code it could not read.
void SettleOneFaceColours(WDPosition& p, int32_t layer, Database* settings, MessageSink& messages);

class PositionDrawing {
public:
    PositionDrawing(const WDPosition& position, DrawingLayout& layout, Canvas& canvas, DrawingInputs inputs = {});
    PositionDrawing(const PositionDrawing&) = delete;
    PositionDrawing& operator=(const PositionDrawing&) = delete;

    const WDPosition& Position() const { return pos_; }
    DrawingLayout& Layout() const { return layout_; }
    Canvas& Picture() const { return canvas_; }
    const DrawingInputs& Inputs() const { return inputs_; }

    // --- the whole drawings (layout.Faults cleared first) ---
    // The whole position fitted into the canvas. `designerPicture`: the
    // picture is the designer's own (its background colour is used).
    void Draw(int32_t level, bool labels, bool designerPicture = false);
    void DrawThumbnail(bool labels, bool designerPicture = false);
    // The section mode's whole drawing: the position as Draw draws it but in
    // a box whose right and bottom edges are cut by 40 %, then the section
    // view of DrawSectionView beside and below it.
    void DrawSections(int32_t level, bool labels, int32_t sectionRow, int32_t sectionColumn, DxfSections& sections,
                      bool designerPicture = false);
    // A nested position drawn into the box of a casement part of its parent.
    void DrawNested(int32_t level, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    void DrawNestedThumbnail(int32_t x0, int32_t y0, int32_t x1, int32_t y1);

    // --- single steps ---
    // The joints at the nodes of the grid.
    void DrawGlazing(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    void DrawNodeJoints(const GridCorners& corners);
    // The profile bars of the grid: full bars, or with `thumbnail` thin lines.
    void DrawGridProfiles(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool thumbnail = false);
    void DrawProfileBars(const GridLines& lines);
    void DrawProfileBarsThumbnail(const GridLines& lines);
    // The profile code on every bar run.
    void DrawLabels();
    // The surfaces of one field level: casement parts, fills, frames, opening
    // symbols and the nested positions of "#" glass (Surfaces.cpp).
    void DrawSurfaces(int32_t level, int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool labels);
    void DrawSurfacesMirrored(int32_t level, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
    void DrawSurfacesThumbnail(int32_t x0, int32_t y0, int32_t x1, int32_t y1, bool labels);
    // The dimension chains around the last drawing, with the pixel lists and
    // number boxes the designer hit-tests.
    void DrawDimensionChains();
    // The section mode's view: the chains of the reduced drawing with the
    // span markers, and the DXF sections through row span `sectionRow` and
    // column span `sectionColumn` (-1: none), beads from field level `level`.
    void DrawSectionView(int32_t level, int32_t sectionRow, int32_t sectionColumn, DxfSections& sections);

    // --- values of the paint ---
    // Half the width in pixels of a profile bar and of a joint square; also
    // the inset of opening symbols and nested boxes. The bars and joints set
    // it to 0 only while they paint the main grid under a current
    // curtain-wall layer.
    int32_t ProfileOffset = kDefaultProfileOffset;
    // The background colour of the picture (text backgrounds).
    int32_t BackgroundColour = kColourWhite;
    // The position's own colour for the view side, set as a whole drawing
    // begins (PositionFillColour); white until then.
    int32_t FillColour = kColourWhite;

private:
    // Background, fill colour and fit; false for a picture too small to hold
    // a drawing (it is then only cleared).
    struct Box {
        int32_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    };
    bool Begin(bool designerPicture, Box& box);
    void SurfacesAndBars(int32_t level, bool labels, const Box& b);
    void SurfaceNumbers();

    const WDPosition& pos_;
    DrawingLayout& layout_;
    Canvas& canvas_;
    DrawingInputs inputs_;
};

// The grid of `p` in pixels inside the box x0..x1, y0..y1: layout.PixelLines
// and PixelCorners, for the main grid or the layout's curtain-wall layer.
void ComputeLinePixels(const WDPosition& p, DrawingLayout& layout, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
void ComputeCornerPixels(const WDPosition& p, DrawingLayout& layout, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
void ComputeLayerLinePixels(const WDPosition& p, DrawingLayout& layout, int32_t x0, int32_t y0, int32_t x1,
                            int32_t y1);
void ComputeLayerCornerPixels(const WDPosition& p, DrawingLayout& layout, int32_t x0, int32_t y0, int32_t x1,
                              int32_t y1);

// A whole drawing with a layout of its own: the drawing's faults are returned.
QStringList DrawPosition(const WDPosition& p, Canvas& canvas, int32_t level, bool labels, bool designerPicture = false,
                         DrawingInputs inputs = {});
QStringList DrawPositionThumbnail(const WDPosition& p, Canvas& canvas, bool labels, bool designerPicture = false,
                                  DrawingInputs inputs = {});

// The position's own colour for its view side, white when the colour cache
// has no screen value for it.
int32_t PositionFillColour(const WDPosition& p);

}  // namespace kesto
