/*
 * Keeps one edited position and everything derived from it in step. Load and ApplyGrid put in a
 * new position or grid, then run Refresh, which rebuilds spans, surfaces and the material list in
 * that order; an edit made elsewhere joins the same path through AfterDialog or BringUpToDate.
 * Draw and DrawSections hand layout_ to a temporary PositionDrawing, so the layout outlives the
 * drawing and carries the chosen layer into the next one.
 */
#include "designer/engine/DesignerSession.h"

#include <algorithm>

#include "calc/PositionCalculation.h"
#include "designer/engine/PositionDrawing.h"
#include "platform/Canvas.h"
#include "platform/Database.h"

namespace kesto {

DesignerSession::DesignerSession(const CalcContext& context, const QString& parentPositionName)
    : context_(context), position_(std::make_unique<WDPosition>()), parentName_(parentPositionName) {}

// Runs before the members are destroyed, so the callbacks still find the position alive.
DesignerSession::~DesignerSession() { Close(); }

void DesignerSession::WhenClosed(std::function<void()> closed) {
    if (closed) whenClosed_.push_back(std::move(closed));
}

void DesignerSession::Close() {
    // Each is told once, also when telling one closes the session again.
    std::vector<std::function<void()>> told;
    told.swap(whenClosed_);
    // A callback added during this loop lands in whenClosed_, not in the list being walked, and
    // waits for the next Close.
    for (const auto& closed : told) closed();
}

void DesignerSession::SetCurrentSurface(int32_t surface) {
    currentSurface_ = surface >= 0 && surface < position_->Surfaces.Count ? surface : -1;
}

// Out of range means the nearest level here, not none: with three levels, 7 becomes 2 and -4
// becomes 0.
void DesignerSession::SetFieldLevel(int32_t level) { fieldLevel_ = std::clamp<int32_t>(level, 0, kFieldLevels - 1); }

void DesignerSession::SetCurrentLayer(int32_t layer) {
    layout_.Layer = layer >= 0 && layer < kMaxLayers && position_->CurtainWall == 1 ? layer : -1;
}

PositionFileLocation DesignerSession::FileLocation() const {
    return PositionFileLocation{context_.PositionFilesFolder, parentName_, QString()};
}

bool DesignerSession::Load(int32_t posNr, const QString& posName, Database& projects) {
    auto loaded = std::make_unique<WDPosition>();
    const QString base = parentName_.isEmpty() ? posName : parentName_ + QLatin1Char('_') + posName;
    if (!loaded->Load(posNr, context_.PositionFilesFolder, base, projects)) return false;
    // Only a successful load gets here. The old position is destroyed, so references taken from
    // EditedPosition() before the call are no longer valid.
    position_ = std::move(loaded);
    // Also resets the chosen layer, which is stored in the layout; the picture size is a separate
    // member and survives.
    layout_ = DrawingLayout();
    currentSurface_ = -1;
    fieldLevel_ = 0;
    Refresh();
    changed_ = false;
    return true;
}

bool DesignerSession::Save(Database& projects) {
    if (!position_->Save(projects, FileLocation())) return false;
    changed_ = false;
    return true;
}

bool DesignerSession::ApplyGrid(const GridLines& lines, const GridCorners& corners, int32_t rows, int32_t cols) {
    QString why;
    if (rows < 2 || cols < 2 || rows > kMaxProfilesPerAxis || cols > kMaxProfilesPerAxis ||
        !GridCountsFit(lines, corners, why))
        return false;
    WDPosition& p = *position_;
    const bool onLayer = layout_.Layer >= 0;
    Layer* layer = onLayer ? &p.Layers[size_t(layout_.Layer)] : nullptr;
    // A layer shares the main grid's counts: its lattice must match them.
    if (layer && (rows != p.NRROWS() || cols != p.NRCOLS())) return false;
    GridLines& targetLines = layer ? layer->Lines : p.Lines;
    GridCorners& targetCorners = layer ? layer->Corners : p.Corners;
    ProfList& rowList = layer ? layer->RowProfiles : p.RowProfiles;
    ProfList& colList = layer ? layer->ColumnProfiles : p.ColumnProfiles;
    targetLines = lines;
    targetCorners = corners;
    const auto size = [](ProfList& list, int32_t n) {
        // Growing from 3 to 5 clears entries 3 and 4 and keeps 0 to 2. Shrinking only lowers the
        // count; leftovers are cleared if the list grows again.
        for (int32_t i = list.Count; i < n; ++i) {
            list.Prof_nr[i].clear();
            list.Color[i].clear();
        }
        list.Count = n;
    };
    size(rowList, rows);
    size(colList, cols);
    if (layer) layer->struct_defined = 1;
    else p.GridDefined = 1;
    AfterDialog(true);
    return true;
}

void DesignerSession::Refresh() {
    position_->UpdateSpans();
    position_->BuildSurfaces(context_.Messages);
    // Must follow BuildSurfaces, which may leave fewer surfaces than the chosen number needs.
    if (currentSurface_ >= position_->Surfaces.Count) currentSurface_ = -1;
    Recalculate();
}

void DesignerSession::Recalculate() {
    // A position still without a grid has nothing to calculate yet.
    if (position_->NRCOLS() < 2 || position_->NRROWS() < 2) {
        // Otherwise the materials of an earlier grid would stay listed.
        position_->Materials.Clear();
        return;
    }
    Calculate(*position_, context_);
}

void DesignerSession::AfterDialog(bool changed) {
    if (!changed) return;
    BringUpToDate();
    if (RedrawRequested) RedrawRequested();
}

void DesignerSession::BringUpToDate() {
    changed_ = true;
    Refresh();
}

QStringList DesignerSession::Draw(Canvas& canvas, bool labels) {
    PositionDrawing(*position_, layout_, canvas, ReadDrawingInputs(*position_, layout_.Layer, context_))
        .Draw(fieldLevel_, labels, true);
    return layout_.Faults;
}

QStringList DesignerSession::DrawSections(Canvas& canvas, int32_t sectionRow, int32_t sectionColumn,
                                          DxfSections& sections) {
    const int32_t level = position_->CurtainWall ? 0 : fieldLevel_;
    PositionDrawing(*position_, layout_, canvas, ReadDrawingInputs(*position_, layout_.Layer, context_))
        .DrawSections(level, true, sectionRow, sectionColumn, sections, true);
    return layout_.Faults;
}

std::unique_ptr<DesignerSession> DesignerSession::NestedSession() const {
    // Context and name are copied, so a later rename here does not reach the nested session.
    return std::make_unique<DesignerSession>(context_, position_->POS_NAME);
}

}  // namespace kesto
