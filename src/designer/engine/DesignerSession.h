#pragma once
// One position open in the designer, without the window: the edited position,
// what the user has chosen in it (surface, field level, curtain-wall layer),
// the name of the position that holds it when it is a nested one, whether it
// has changed since it was loaded or saved, and where its last drawing put
// things. The designer window and its dialogs work on a session; a nested
// designer (a position inside a field of this one) is a second session whose
// parent name is this position's name.
//
// After a dialog has changed the position, AfterDialog(true) brings the rest
// up to date: spans, surfaces and their opening codes, the material list, and
// then asks for a redraw (RedrawRequested). Draw() draws the position into
// the window's picture and keeps the layout the window hit-tests.

#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "calc/CalcContext.h"
#include "designer/engine/DrawingLayout.h"
#include "model/Structures.h"

namespace kesto {

class Canvas;
class DxfSections;
class Database;

class DesignerSession {
public:
    // `context` is what the position is calculated with; its
    // PositionFilesFolder is where the position's file is read and written.
    explicit DesignerSession(const CalcContext& context, const QString& parentPositionName = QString());
    DesignerSession(const DesignerSession&) = delete;
    DesignerSession& operator=(const DesignerSession&) = delete;
    // A session that goes without being closed tells its windows too (Close).
    ~DesignerSession();

    // --- the document and the choices made in it ---
    WDPosition& EditedPosition() { return *position_; }
    const WDPosition& EditedPosition() const { return *position_; }
    // The surface chosen in the drawing (0-based), -1 for none.
    int32_t CurrentSurface() const { return currentSurface_; }
    void SetCurrentSurface(int32_t surface);
    // The field level shown and edited, 0..2.
    int32_t FieldLevel() const { return fieldLevel_; }
    void SetFieldLevel(int32_t level);
    // The curtain-wall layer edited over the main grid, -1 for the main grid.
    int32_t CurrentLayer() const { return layout_.Layer; }
    void SetCurrentLayer(int32_t layer);
    // The name of the position holding this one; empty for a top-level position.
    const QString& ParentPositionName() const { return parentName_; }
    bool Changed() const { return changed_; }
    void SetChanged(bool changed) { changed_ = changed; }
    // Where the last Draw put the grid, the dimension numbers, the surface
    // numbers and the section markers.
    const DrawingLayout& Layout() const { return layout_; }
    // The size of the picture the window draws the position into: the zoom.
    // Empty until the window fits it to its scroll box.
    QSize PictureSize() const { return pictureSize_; }
    void SetPictureSize(QSize size) { pictureSize_ = size; }
    const CalcContext& Context() const { return context_; }
    // Where the position's file is kept (the context's folder, this session's parent).
    PositionFileLocation FileLocation() const;

    // --- storage ---
    // Loads position `posNr` named `posName` (its file, or its rows when the
    // file cannot be read), brings spans, surfaces and material list up to
    // date and clears the changed flag. False (the user told why, the session
    // unchanged) when it cannot be loaded.
    bool Load(int32_t posNr, const QString& posName, Database& projects);
    // Saves the position (file and rows) and clears the changed flag; false,
    // with the flag kept, when it could not be saved.
    bool Save(Database& projects);

    // --- edits ---
    // Gives the main grid (or, while a layer is current, that layer) the lattice
    // `lines` / `corners` of `rows` x `cols` lines, as the grid editor leaves
    // it; profile lists are sized to it, new entries empty. Then AfterDialog(true).
    // False, with nothing changed, when the counts do not fit.
    bool ApplyGrid(const GridLines& lines, const GridCorners& corners, int32_t rows, int32_t cols);
    // Called when a dialog working on the position closes: `changed` marks the
    // position changed, finds its surfaces and their opening codes again,
    // recalculates it and requests a redraw. A dialog that changed nothing
    // leaves everything as it was.
    void AfterDialog(bool changed);
    // What AfterDialog(true) does short of asking for the redraw: the
    // position is marked changed, its surfaces found again and it is
    // recalculated. The designer's actions end with it and return the redraw.
    void BringUpToDate();
    // Recalculates the material list (spans and surfaces as they stand).
    void Recalculate();

    // --- drawing ---
    // The position on the current field level into the designer's picture, with
    // surface numbers and profile labels (`labels`), keeping the layout.
    // Both return what the drawing could not show (DrawingLayout::Faults).
    QStringList Draw(Canvas& canvas, bool labels = true);
    // The section mode's drawing (labels on): the reduced position and the
    // sections through row span `sectionRow` and column span `sectionColumn`
    // (-1: none), beads from the field level (0 for a curtain wall).
    QStringList DrawSections(Canvas& canvas, int32_t sectionRow, int32_t sectionColumn, DxfSections& sections);
    // Called after every change that needs the picture drawn again.
    std::function<void()> RedrawRequested;

    // --- the windows that work on it beside the designer ---
    // A window that works on this position while the designer goes on (a
    // modeless one) gives `closed`, which hides it and lets go of the session:
    // it is called once, when the designer closes the position, whichever way
    // it is closed. A nested position's session is a session of its own, so
    // its closing leaves the windows of the position that holds it alone.
    void WhenClosed(std::function<void()> closed);
    // The designer has closed the position: every window working on it is told.
    void Close();

    // --- nested designer ---
    // A second session for a position nested in this one's fields: same
    // context, this position's name as its parent name.
    std::unique_ptr<DesignerSession> NestedSession() const;

private:
    void Refresh();

    CalcContext context_;
    std::unique_ptr<WDPosition> position_;
    DrawingLayout layout_;
    QSize pictureSize_;
    QString parentName_;
    int32_t currentSurface_ = -1;
    int32_t fieldLevel_ = 0;
    bool changed_ = false;
    std::vector<std::function<void()>> whenClosed_;
};

}  // namespace kesto
