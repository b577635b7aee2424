#pragma once
// The designer's tools as actions on a DesignerSession, one function per thing
// the user does. An action reads and changes the session and returns what the
// window must bring up to date; it asks nothing and shows nothing: what needs
// the user's answer (a profile picked, a size typed, a set chosen) is asked by
// the window first and passed in, and a refusal is returned for the window to
// tell. The window (src/designer/Windowdoor2.cpp) maps its buttons, double
// clicks and pop-up menu to these; a new tool is a new function here.

#include <QSize>
#include <QString>
#include <cstdint>
#include <optional>

#include "designer/engine/DrawingHitTest.h"
#include "designer/engine/FieldTools.h"
#include "designer/engine/GridApply.h"
#include "designer/engine/GridLineProfiles.h"
#include "designer/engine/LayerRadios.h"
#include "designer/engine/PositionSave.h"
#include "dialogs/engine/SetHelp.h"
#include "model/Structures.h"

namespace kesto {

class Database;
class DesignerSession;
class GridEditor;
class MessageSink;

// What the window brings up to date after an action (flags, or-ed).
enum class DesignerRedraw : uint8_t {
    Nothing = 0,
    Drawing = 1,      // the picture is drawn again
    LayerRadios = 2,  // the further layers may now be chosen (a main grid was given)
    Children = 4,     // the nested positions are listed again (the position was stored)
    PreDefPicture = 8,  // the picture of a predefined structure is written again
    Caption = 16,     // the caption names the position by its new name
    Closed = 32,      // the position is gone: the window closes
    Surface = 64,     // the surface chooser shows the session's current surface (hidden: none)
};
constexpr DesignerRedraw operator|(DesignerRedraw a, DesignerRedraw b) {
    return DesignerRedraw(uint8_t(a) | uint8_t(b));
}
constexpr bool operator&(DesignerRedraw set, DesignerRedraw flag) { return (uint8_t(set) & uint8_t(flag)) != 0; }

// --- opening ---
// What the window knows of the position it opens.
struct PositionToOpen {
    int32_t PosNr = -1;  // the stored position; -1 for a new one
    QString Name;
    int32_t ParentPosNr = -1;  // the holder of a nested position; -1 for a top-level one
    // A nested position takes the size of its surface (0: it keeps its own).
    double SurfaceWidth = 0.0, SurfaceHeight = 0.0;
    // The project, and its defaults for a new position (the series also for
    // a position stored without one).
    int32_t Project = 0;
    QString Series, Pv, Height, Colour;
    // The field level shown and edited.
    int32_t FieldLevel = 0;
};
// Opens `open` in a session that has just been made: a new position from the
// project's defaults, or the stored one (one that cannot be read is told by
// the load, and the grid of what it read is taken as given). A top-level
// position is seen from the inside; a nested one takes the size of its
// surface and, without a colour of its own, `inheritedColour` (which is then
// used up: cleared). The typed widths and heights are fixed in `fixedColumn`
// and `fixedRow`, the other spans share the rest, and the surfaces are found.
// The children are listed and the position drawn.
DesignerRedraw OpenPosition(DesignerSession& session, const PositionToOpen& open, Database& projects,
                            QString& inheritedColour, FixedSpans& fixedColumn, FixedSpans& fixedRow);

// --- view ---
// The position seen from the other side.
DesignerRedraw FlipViewSide(DesignerSession& session);
// The picture fits a scroll box of `box`: 4 pixels less each way, at least 1.
DesignerRedraw FitView(DesignerSession& session, QSize box);
// Zoom in by a sixth. A picture too large to make is refused (message 212 to
// `messages`) and the picture keeps its size: Nothing.
DesignerRedraw ZoomIn(DesignerSession& session, MessageSink& messages);
// Zoom out by a sixth, an ordinary user no further than the fit of `box`
// (ZoomedOutSize). Nothing when no picture would be left.
DesignerRedraw ZoomOut(DesignerSession& session, QSize box, bool administrator);
// The checked layer radio: a curtain wall edits that grid layer (field level
// 0), a window or door shows the radio's field level over the main grid.
DesignerRedraw ChooseLayerRadio(DesignerSession& session, bool curtainWall, LayerRadio checked);

// --- profiles of grid lines ---
// Frame: every outer line gets `code` (empty: none was picked). The drawing is
// done again either way.
DesignerRedraw ChooseFrameProfile(DesignerSession& session, const QString& code);
// Mullion (`rows`) or transom: every inner line of the main grid, or of
// curtain-wall layer `layer` (-1 the main grid), gets `code`.
DesignerRedraw ChooseInnerProfile(DesignerSession& session, bool rows, int32_t layer, const QString& code);
// A double click on grid line `line`: the line gets `code` when it may be
// written and a code was picked; the outer profiles are normalised.
DesignerRedraw ChooseLineProfile(DesignerSession& session, const LineTarget& line, const QString& code);

// --- fields of surfaces ---
// Casement, kick plate, adjoining profile, meeting rail, glazing bead, glass:
// surface `n` (1-based) on level `level` gets a field of its own with `member`
// set to `value`; the opening codes are derived again and the position brought
// up to date. Nothing, with `error` saying why, when the surface cannot have a
// field of its own.
DesignerRedraw SetSurfaceMember(DesignerSession& session, int32_t n, int32_t level, FieldMember member,
                                const QString& value, FieldSplitError* error = nullptr);
// A glass picked for surface `n` on level `level`: SetSurfaceMember, or
// Nothing when the surface's field has that glass already.
DesignerRedraw ChooseGlass(DesignerSession& session, int32_t n, int32_t level, const QString& glass,
                           FieldSplitError* error = nullptr);
// The set property dialog of a surface's field (on level 0).
struct SurfacePropertyDialog {
    int32_t Field = -1;  // the field whose properties are asked
    bool Ask = false;    // the dialog's definition was read: it is shown
    SetHelpTree Tree;    // its definition
    QString Values;      // the values it starts from
};
// The property dialog of surface `n`. Nothing, `messages` told why, when
// there is nothing to ask: the surface has no field, its set has no property
// dialog, or SETS cannot be read. A definition that cannot be read is told
// and not asked (Ask false).
std::optional<SurfacePropertyDialog> PropertyDialogOfSurface(const DesignerSession& session, int32_t n,
                                                             Database& settings, MessageSink& messages);
// What the user answered in it (nothing: cancelled, or not asked) goes to
// its field, a change marking the position changed; the opening codes of
// every level are derived again and the position is drawn.
DesignerRedraw SetSurfaceProperties(DesignerSession& session, const SurfacePropertyDialog& dialog,
                                    const std::optional<QString>& answered);
// An opening type: surface `n` on level `level` gets the set `setsNr` picked
// for it (ApplyOpeningSet). Nothing when it already had it; nothing, with
// `error` saying why, when the surface cannot have a field of its own.
DesignerRedraw ChooseOpeningSet(DesignerSession& session, int32_t level, int32_t n, const QString& setsNr,
                                const QString& projectGlass, Database& settings, MessageSink& messages,
                                FieldSplitError* error = nullptr);

// --- the chosen surface ---
// The surface the field tools act on is chosen on the drawing: a double click
// on its number, an arrow key, or its number typed. Each makes it the
// session's current surface and returns Surface: the window shows the chooser
// over its number (none chosen: the chooser is left).
// Surface `n` (1-based); 0, or a number that is no surface, chooses none.
DesignerRedraw ChooseSurface(DesignerSession& session, int32_t n);
// An arrow key on the drawing, from surface `from` (1-based; 0 none chosen):
// the surface whose number stands nearest that way on the last drawing, one
// more that way than across before one more across than that way. With none
// chosen, the first surface. Nothing when no surface stands that way.
enum class SurfaceStep : uint8_t { Left, Right, Up, Down };
DesignerRedraw StepSurface(DesignerSession& session, int32_t from, SurfaceStep step);
// A digit typed on the drawing. `typed` holds the digits typed just before
// (the window empties it after a pause or another key): the digit goes on
// them when that names a surface, else starts a number of its own; that
// surface is chosen and `typed` holds its number. Nothing, `typed` kept,
// when the digit names no surface either way.
DesignerRedraw TypeSurfaceDigit(DesignerSession& session, QString& typed, QChar digit);
// "Surface %1 is chosen: ...": why Close leaves the designer open while a
// surface number is shown, and how to leave it.
inline constexpr int32_t kMsgSurfaceStillChosen = 5491;
// "Surface %1 is chosen: ...": why the report buttons make no report while a
// surface number is shown, and how to leave it.
inline constexpr int32_t kMsgSurfaceChosenNoReport = 5597;

// --- grid ---
// A grid from the grid editor, a typed Row x Col or a stored structure goes to
// the main grid (`layer` -1) or curtain-wall layer `layer`; the position is
// brought up to date. Nothing when the counts cannot be held.
DesignerRedraw ApplyGrid(DesignerSession& session, int32_t layer, const GridLines& lines, const GridCorners& corners,
                         int32_t rows, int32_t cols, bool curtainWall, FixedFlags& fixedColumn, FixedFlags& fixedRow);
// What the grid editor starts from: the position's counts, and the lattice
// of curtain-wall layer `layer` once it has one of its own, else the main
// grid's (`layer` -1).
void GridToEdit(const DesignerSession& session, int32_t layer, GridEditor& editor);
// A regular grid of `rowsText` x `colsText` lines, as the grid editor's
// "Draw" builds it (`messages` told why it cannot be), taken as ApplyGrid takes it.
DesignerRedraw ApplyRegularGrid(DesignerSession& session, int32_t layer, const QString& rowsText,
                                const QString& colsText, MessageSink& messages, bool curtainWall,
                                FixedFlags& fixedColumn, FixedFlags& fixedRow);
// The stored grid structure `id` (LoadGridStructure; `messages` told why it
// cannot be loaded) goes to the main grid as ApplyGrid takes it.
DesignerRedraw ApplyGridStructure(DesignerSession& session, int32_t id, Database& settings, MessageSink& messages,
                                  bool curtainWall, FixedFlags& fixedColumn, FixedFlags& fixedRow);
// Empties the curtain-wall layer being edited; nothing while the main grid is.
DesignerRedraw ClearCurrentLayer(DesignerSession& session);

// --- sizes ---
// A size typed over dimension number `hit` (already checked, TypedSize).
DesignerRedraw ApplyTypedDimension(DesignerSession& session, const DimensionLabelHit& hit, double value,
                                   bool curtainWall, FixedSpans& fixedColumn, FixedSpans& fixedRow);

// --- storage ---
// A save runs in two steps so that the window asks, between them and with
// everything checked, whether a stored position of the same name is replaced:
//
//     const SaveCheck check = CheckBeforeSave(session, state, projects, messages, texts);
//     if (!check.Ok) return;
//     const bool replace = check.Clash >= 0 && AskTheUser(...);
//     window.Apply(SaveChecked(session, state, projects, location, check, replace, messages));
struct SaveCheck {
    // The position may be stored (else the user was told why, or it has no grid).
    bool Ok = false;
    // The stored position whose name it would take (FindNameClash), -1 for none,
    // and the name that one is stored under (the question names it).
    int32_t Clash = -1;
    QString ClashName;
};
// PrepareSave, then FindNameClash.
SaveCheck CheckBeforeSave(DesignerSession& session, DesignerSaveState& state, Database& projects,
                          MessageSink& messages, const SaveTexts& texts);
// Stores the checked position (StorePosition with the user's answer about the
// clash) and marks the session unchanged: its children are listed again, and
// a predefined structure (a top-level position of project 0) gets its picture
// again. Nothing when nothing was stored.
DesignerRedraw SaveChecked(DesignerSession& session, DesignerSaveState& state, Database& projects,
                           const PositionFileLocation& location, const SaveCheck& check, bool replace,
                           MessageSink& messages);
// The general data dialog closed on a position named `nameBefore` with those
// part sizes: a new name makes it a new position (ApplyRename, the stored
// names read from `projects`) that the caption names, drawn again. Nothing
// when the name is the same.
DesignerRedraw RenameAfterGeneralData(DesignerSession& session, DesignerSaveState& state, Database& projects,
                                      const QString& nameBefore, const QString& partWidthBefore,
                                      const QString& partHeightBefore);
// Deletes the stored position (DeletePosition). A predefined structure
// (project 0) loses its picture `predefPicture` first, and the old ".bmp"
// beside it; an empty path names none. Closed when the position is gone;
// Nothing when it could not be deleted.
DesignerRedraw DeleteEditedPosition(DesignerSession& session, Database& projects, const PositionFileLocation& location,
                                    const QString& predefPicture);

}  // namespace kesto
