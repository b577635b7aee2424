// The designer's section mode: the position drawn smaller in the upper left of
// the picture, with the cross-sections of a chosen row span and column span
// drawn from the profiles' DXF drawings beside and below it. A double click on
// a span's marker chooses the span; the editing panels are hidden meanwhile.
#include <QAction>
#include <QLineEdit>

#include "app/engine/AppState.h"
#include "designer/Windowdoor2.h"
#include "designer/engine/DxfSection.h"

namespace kesto {

namespace {

bool Inside(const TRect& r, int32_t x, int32_t y) { return x >= r.left && x <= r.right && y >= r.top && y <= r.bottom; }

}  // namespace

bool TF_WD::InSectionMode() const { return SectionMode1 && SectionMode1->isChecked(); }

void TF_WD::SectionMode1Click() {
    if (InSectionMode()) {
        if (!sections_) sections_ = std::make_unique<DxfSections>();
        sections_->SetProgramFolder(HasApp() ? App().AppDir : QString());
        // The in-place editors and the panels that edit the position go
        // while the sections are shown; each comes back as it was.
        e->hide();
        f->hide();
        hiddenForSections_.clear();
        for (QWidget* w : {Panel1, Panel2, Panel4}) {
            if (!w) continue;
            hiddenForSections_.emplace_back(w, w->isVisibleTo(this));
            w->hide();
        }
    } else {
        for (const auto& [w, shown] : hiddenForSections_) w->setVisible(shown);
        hiddenForSections_.clear();
    }
    if (Session) Redraw();
}

bool TF_WD::SectionModeDblClick() {
    if (!InSectionMode()) return false;
    if (!Session) return true;
    const WDPosition& p = EditedPosition();
    const DrawingLayout& layout = Session->Layout();
    bool chosen = false;
    // Only the markers of the spans the grid has now; the first one hit.
    for (int32_t i = 0; i <= p.NRROWS() - 2 && i < kMaxProfilesPerAxis; ++i) {
        if (Inside(layout.SectionRowPickRects.Get(i), MouseX, MouseY)) {
            SectionRow = i;
            chosen = true;
            break;
        }
    }
    for (int32_t j = 0; j <= p.NRCOLS() - 2 && j < kMaxProfilesPerAxis; ++j) {
        if (Inside(layout.SectionColumnPickRects.Get(j), MouseX, MouseY)) {
            SectionColumn = j;
            chosen = true;
            break;
        }
    }
    if (chosen) Redraw();
    return true;
}

}  // namespace kesto
