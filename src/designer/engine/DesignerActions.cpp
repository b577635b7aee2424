#include "designer/engine/DesignerActions.h"

#include <algorithm>

#include "designer/engine/DesignerSession.h"
#include "designer/engine/OpeningSets.h"

namespace kesto {

DesignerRedraw FlipViewSide(DesignerSession& session) {
    WDPosition& p = session.EditedPosition();
    p.ViewSide = p.ViewSide ? 0 : 1;
    return DesignerRedraw::Drawing;
}

DesignerRedraw ChooseLayerRadio(DesignerSession& session, bool curtainWall, LayerRadio checked) {
    if (curtainWall) {
        session.EditedPosition().CurtainWall = 1;
        session.SetCurrentLayer(CurrentLayerOf(true, checked));
        session.SetFieldLevel(0);
    } else {
        session.SetCurrentLayer(-1);
        session.SetFieldLevel(FieldLevelOf(false, checked));
    }
    return DesignerRedraw::Drawing;
}

DesignerRedraw ChooseFrameProfile(DesignerSession& session, const QString& code) {
    if (!code.isEmpty()) {
        SetFrameProfiles(session.EditedPosition(), code);
        session.SetChanged(true);
    }
    return DesignerRedraw::Drawing;
}

DesignerRedraw ChooseInnerProfile(DesignerSession& session, bool rows, int32_t layer, const QString& code) {
    if (code.isEmpty() || !InnerProfileToolWorks(session.EditedPosition(), rows)) return DesignerRedraw::Nothing;
    SetInnerProfiles(session.EditedPosition(), rows, layer, code);
    session.SetChanged(true);
    return DesignerRedraw::Drawing;
}

DesignerRedraw ChooseLineProfile(DesignerSession& session, const LineTarget& line, const QString& code) {
    if (!line.Hit) return DesignerRedraw::Nothing;
    WDPosition& p = session.EditedPosition();
    ProfList& list = line.Rows ? p.RowProfiles : p.ColumnProfiles;
    if (line.Writable && !code.isEmpty() && line.Entry >= 0 &&
        line.Entry < std::min(list.Count, kMaxProfilesPerAxis)) {
        list.Prof_nr[line.Entry] = code;
        session.SetChanged(true);
    }
    p.NormaliseOuterProfiles();
    return DesignerRedraw::Drawing;
}

DesignerRedraw SetSurfaceMember(DesignerSession& session, int32_t n, int32_t level, FieldMember member,
                                const QString& value, FieldSplitError* error) {
    WDPosition& p = session.EditedPosition();
    if (SetSurfaceFieldMember(p, n, level, member, value, error) < 0) return DesignerRedraw::Nothing;
    for (int l = 0; l < kFieldLevels; ++l) p.AssignOpeningCodes(l);
    session.BringUpToDate();
    return DesignerRedraw::Drawing;
}

DesignerRedraw ChooseOpeningSet(DesignerSession& session, int32_t level, int32_t n, const QString& setsNr,
                                const QString& projectGlass, Database& settings, FieldSplitError* error) {
    bool changed = false;
    if (setsNr.isEmpty() ||
        !ApplyOpeningSet(session.EditedPosition(), level, n, setsNr, projectGlass, settings, error, &changed) ||
        !changed)
        return DesignerRedraw::Nothing;
    session.SetChanged(true);
    return DesignerRedraw::Drawing;
}

DesignerRedraw ApplyGrid(DesignerSession& session, int32_t layer, const GridLines& lines, const GridCorners& corners,
                         int32_t rows, int32_t cols, bool curtainWall, FixedFlags& fixedColumn, FixedFlags& fixedRow) {
    WDPosition& p = session.EditedPosition();
    if (!ApplyGridToLayer(p, layer, lines, corners, rows, cols, curtainWall, fixedColumn, fixedRow))
        return DesignerRedraw::Nothing;
    session.BringUpToDate();
    return layer == -1 && p.GridDefined ? DesignerRedraw::Drawing | DesignerRedraw::LayerRadios
                                        : DesignerRedraw::Drawing;
}

DesignerRedraw ClearCurrentLayer(DesignerSession& session) {
    if (session.CurrentLayer() < 0) return DesignerRedraw::Nothing;
    ClearCurtainWallLayer(session.EditedPosition(), session.CurrentLayer());
    session.BringUpToDate();
    return DesignerRedraw::Drawing;
}

DesignerRedraw ApplyTypedDimension(DesignerSession& session, const DimensionLabelHit& hit, double value,
                                   bool curtainWall, FixedSpans& fixedColumn, FixedSpans& fixedRow) {
    WDPosition& p = session.EditedPosition();
    bool changed = false;
    switch (hit.Which) {
    case DimensionLabelHit::OverallWidth: changed = ApplyTypedWidth(p, fixedColumn, value); break;
    case DimensionLabelHit::OverallHeight: changed = ApplyTypedHeight(p, fixedRow, value, curtainWall); break;
    case DimensionLabelHit::Row: changed = ApplyTypedRowHeight(p, fixedRow, hit.Index, value); break;
    case DimensionLabelHit::Column: changed = ApplyTypedColumnWidth(p, fixedColumn, hit.Index, value); break;
    case DimensionLabelHit::None: break;
    }
    if (!changed) return DesignerRedraw::Nothing;
    session.SetChanged(true);
    return DesignerRedraw::Drawing;
}

}  // namespace kesto
