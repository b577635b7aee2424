/*
 * Turns each tool of the designer into a change of the session's edited position and reports, as
 * DesignerRedraw flags, what the window has to refresh. Most functions follow one path: check the
 * input, let a helper from the model or engine change the position, then mark the session changed
 * or bring it up to date. Several build on each other: typed and stored grids meet in ApplyGrid, a
 * picked glass goes through SetSurfaceMember, and arrow keys and typed digits end in
 * ChooseSurface. Two pairs depend on order: PropertyDialogOfSurface comes before
 * SetSurfaceProperties, and CheckBeforeSave before SaveChecked, the first result being handed to
 * the second.
 */
#include "designer/engine/DesignerActions.h"

#include <QPoint>
#include <algorithm>
#include <cstdlib>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "designer/engine/DesignerSession.h"
#include "designer/engine/GridEditor.h"
#include "designer/engine/GridStructures.h"
#include "designer/engine/NestedPositions.h"
#include "designer/engine/OpeningSets.h"
#include "designer/engine/ViewTools.h"
#include "model/Helpers.h"
#include "model/StoreMessages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

// Runs in a fixed order: the position is filled or loaded, then size, series and colour are
// settled, then the spans are worked out, and last the surfaces are built from them. Changing a
// size after the spans are shared out would leave spans that belong to the old size.
DesignerRedraw OpenPosition(DesignerSession& session, const PositionToOpen& open, Database& projects,
                            QString& inheritedColour, FixedSpans& fixedColumn, FixedSpans& fixedRow) {
    WDPosition* p = &session.EditedPosition();
    // -1 stands for the main grid, so no curtain-wall layer of an earlier choice stays current.
    session.SetCurrentLayer(-1);
    // A new position from the project's defaults, or the stored one.
    if (open.PosNr == -1) {
        p->GridDefined = 0;
        p->Reset();
        p->PG_NR = open.Project;
        p->POS_NAME = open.Name;
        p->POS_SERIES = open.Series;
        p->POS_Pv = open.Pv;
        p->POS_L = open.Height;
        p->Parent = open.ParentPosNr;
        p->POS_SURF = open.Colour;
    } else {
        session.Load(open.PosNr, open.Name, projects);
        // Fetched again after the load, so that everything below works on the position the session
        // now edits.
        p = &session.EditedPosition();
        p->GridDefined = 1;
    }
    // A top-level position is seen from the inside; a nested one fills its surface.
    if (p->Parent == -1) p->ViewSide = 1;
    // The width alone decides: when it is not 0, both width and height are taken over, each
    // through RoundTo2.
    if (open.SurfaceWidth != 0.0) {
        p->Width = float(RoundTo2(open.SurfaceWidth));
        p->Height = float(RoundTo2(open.SurfaceHeight));
    }
    // A series of blanks only counts as missing here, because the text is trimmed before the test.
    if (p->POS_SERIES.trimmed().isEmpty()) p->POS_SERIES = open.Series;
    session.SetFieldLevel(open.FieldLevel);
    // A nested position inherits the surface colour handed over by its holder.
    if (p->Parent != -1) {
        // A new position already has the project's colour at this point, so the holder's colour
        // reaches it only when the project gives none. A position with a colour of its own leaves
        // `inheritedColour` uncleared.
        if (p->POS_SURF.isEmpty()) {
            p->POS_SURF = inheritedColour;
            inheritedColour.clear();
        }
        if (p->POS_SERIES.isEmpty()) p->POS_SERIES = open.Series;
    }

    // Spans: the typed widths and heights are fixed, the rest shared.
    p->ParsePartSizes();
    // Cleared in full first, since the loops below write only as many entries as there are
    // profiles; flags of a former grid would otherwise stay behind the last one.
    fixedColumn.fill(0);
    fixedRow.fill(0);
    // A span that is 0 after ParsePartSizes was not typed. Widths of 800, 0 and 0 give the flags
    // 1, 0, 0. The flags have to be taken before DistributeSpans, because a 0 no longer tells the
    // untyped spans apart once the rest is shared out. The second bound keeps the index inside the
    // arrays whatever Count says.
    for (int i = 0; i < p->ColumnProfiles.Count && i < kMaxProfilesPerAxis; ++i)
        fixedColumn[size_t(i)] = p->ColumnWidths[size_t(i)] != 0.0 ? 1 : 0;
    for (int i = 0; i < p->RowProfiles.Count && i < kMaxProfilesPerAxis; ++i)
        fixedRow[size_t(i)] = p->RowHeights[size_t(i)] != 0.0 ? 1 : 0;
    p->DistributeSpans();
    p->BuildSurfaces(session.Context().Messages);
    return DesignerRedraw::Children | DesignerRedraw::Drawing;
}

DesignerRedraw FlipViewSide(DesignerSession& session) {
    WDPosition& p = session.EditedPosition();
    p.ViewSide = p.ViewSide ? 0 : 1;
    return DesignerRedraw::Drawing;
}

DesignerRedraw FitView(DesignerSession& session, QSize box) {
    // A box of 300 x 200 gives a picture of 296 x 196. A box 3 pixels wide would give -1, which
    // the lower bound turns into 1.
    session.SetPictureSize(QSize(std::max(1, box.width() - 4), std::max(1, box.height() - 4)));
    return DesignerRedraw::Drawing;
}

DesignerRedraw ZoomIn(DesignerSession& session, MessageSink& messages) {
    const QSize larger = ZoomedInSize(session.PictureSize());
    // The new size is tested before the session gets it, so a refusal needs nothing undone.
    if (!PictureSizeAllowed(larger)) {
        messages.Message(GetMessage(212));
        return DesignerRedraw::Nothing;
    }
    session.SetPictureSize(larger);
    return DesignerRedraw::Drawing;
}

DesignerRedraw ZoomOut(DesignerSession& session, QSize box, bool administrator) {
    const QSize smaller = ZoomedOutSize(session.PictureSize(), box, administrator);
    // Tested before the session is touched: a picture without width or height is not taken over,
    // and the last usable size stays.
    if (smaller.width() < 1 || smaller.height() < 1) return DesignerRedraw::Nothing;
    session.SetPictureSize(smaller);
    return DesignerRedraw::Drawing;
}

// The radio's choice goes either to the layer or to the field level, and the other one is put back
// to its neutral value (level 0, layer -1). This way a layer and a level chosen under different
// modes do not act together.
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
    // An empty code leaves the profiles and the changed mark alone, so cancelling the choice does
    // not make the position look edited.
    if (!code.isEmpty()) {
        SetFrameProfiles(session.EditedPosition(), code);
        session.SetChanged(true);
    }
    return DesignerRedraw::Drawing;
}

DesignerRedraw ChooseInnerProfile(DesignerSession& session, bool rows, int32_t layer, const QString& code) {
    // Both refusals come before the write, so neither the lines nor the changed mark are touched
    // when the tool does not apply to this position.
    if (code.isEmpty() || !InnerProfileToolWorks(session.EditedPosition(), rows)) return DesignerRedraw::Nothing;
    SetInnerProfiles(session.EditedPosition(), rows, layer, code);
    session.SetChanged(true);
    return DesignerRedraw::Drawing;
}

DesignerRedraw ChooseLineProfile(DesignerSession& session, const LineTarget& line, const QString& code) {
    if (!line.Hit) return DesignerRedraw::Nothing;
    WDPosition& p = session.EditedPosition();
    ProfList& list = line.Rows ? p.RowProfiles : p.ColumnProfiles;
    // The entry must lie below both the list's count and the array limit, as either may be the
    // smaller. A line that was hit but may not be written skips this block and still gets the
    // normalising and the redraw below.
    if (line.Writable && !code.isEmpty() && line.Entry >= 0 &&
        line.Entry < std::min(list.Count, kMaxProfilesPerAxis)) {
        list.Prof_nr[line.Entry] = code;
        session.SetChanged(true);
    }
    // Done after the write, so that a code just put on an outer line is included.
    p.NormaliseOuterProfiles();
    return DesignerRedraw::Drawing;
}

DesignerRedraw SetSurfaceMember(DesignerSession& session, int32_t n, int32_t level, FieldMember member,
                                const QString& value, FieldSplitError* error) {
    WDPosition& p = session.EditedPosition();
    // A negative result means that no field could take the value; returning here keeps the opening
    // codes and the rest of the position as they were.
    if (SetSurfaceFieldMember(p, n, level, member, value, error) < 0) return DesignerRedraw::Nothing;
    // The codes are derived for every level, not just for `level`, and before the session is
    // brought up to date.
    for (int l = 0; l < kFieldLevels; ++l) p.AssignOpeningCodes(l);
    session.BringUpToDate();
    return DesignerRedraw::Drawing;
}

DesignerRedraw ChooseGlass(DesignerSession& session, int32_t n, int32_t level, const QString& glass,
                           FieldSplitError* error) {
    // Cleared at once because the early return below does not reach SetSurfaceMember; a caller
    // would otherwise read the error of an earlier call.
    if (error) *error = FieldSplitError::None;
    const int32_t k = OwningField(session.EditedPosition(), n, level);
    // A surface without an owning field (k below 0) is not refused here but passed on, so that
    // SetSurfaceMember settles it and fills `error`.
    if (k >= 0 && session.EditedPosition().Fields.Field.Get(k).Glass == glass) return DesignerRedraw::Nothing;
    return SetSurfaceMember(session, n, level, FieldMember::Glass, glass, error);
}

std::optional<SurfacePropertyDialog> PropertyDialogOfSurface(const DesignerSession& session, int32_t n,
                                                             Database& settings, MessageSink& messages) {
    SurfacePropertyDialog dialog;
    dialog.Field = OwningField(session.EditedPosition(), n, 0);
    if (dialog.Field < 0) {
        messages.Message(GetMessage(kMsgSurfaceWithoutField), MsgIcon::Information);
        return std::nullopt;
    }
    const MyField& field = session.EditedPosition().Fields.Field.Get(dialog.Field);
    // Two outcomes are kept apart: SetDialogCode returning false means the lookup failed, while
    // true with `code` still empty means that the set has no property dialog, which is told below.
    std::optional<QString> code;
    if (!SetDialogCode(settings, field.Sets_nr, code, messages)) return std::nullopt;
    if (!code) {
        messages.Message(GetMessage(kMsgSetWithoutPropertyDialog).arg(field.Sets_nr), MsgIcon::Information);
        return std::nullopt;
    }
    SetHelpItems list;
    // When the definition cannot be loaded, the dialog is still returned, with Ask false, an empty
    // tree and the field's present values. The caller can then pass it on to SetSurfaceProperties
    // without an answer.
    dialog.Ask = LoadSetHelp(settings, list, *code, messages);
    if (dialog.Ask) BuildSetHelpTree(list, dialog.Tree);
    dialog.Values = field.Properties;
    return dialog;
}

DesignerRedraw SetSurfaceProperties(DesignerSession& session, const SurfacePropertyDialog& dialog,
                                    const std::optional<QString>& answered) {
    WDPosition& p = session.EditedPosition();
    // The index is checked because a default dialog carries -1. An answer equal to the stored text
    // is not written, so confirming the dialog unaltered does not mark the position changed.
    if (answered && dialog.Field >= 0 && dialog.Field < kMaxFieldSlots &&
        p.Fields.Field[dialog.Field].Properties != *answered) {
        p.Fields.Field[dialog.Field].Properties = *answered;
        session.SetChanged(true);
    }
    for (int level = 0; level < kFieldLevels; ++level) p.AssignOpeningCodes(level);
    return DesignerRedraw::Drawing;
}

DesignerRedraw ChooseOpeningSet(DesignerSession& session, int32_t level, int32_t n, const QString& setsNr,
                                const QString& projectGlass, Database& settings, MessageSink& messages,
                                FieldSplitError* error) {
    bool changed = false;
    // The order of the tests matters: `changed` is filled by ApplyOpeningSet and is looked at only
    // after that call succeeded. An empty set number stops before the settings are read.
    if (setsNr.isEmpty() ||
        !ApplyOpeningSet(session.EditedPosition(), level, n, setsNr, projectGlass, settings, messages, error, &changed) ||
        !changed)
        return DesignerRedraw::Nothing;
    session.SetChanged(true);
    return DesignerRedraw::Drawing;
}

DesignerRedraw ChooseSurface(DesignerSession& session, int32_t n) {
    // Users count surfaces from 1, the session from 0: surface 3 becomes index 2, and 0 becomes
    // -1, which means none.
    session.SetCurrentSurface(n - 1);
    return DesignerRedraw::Surface;
}

// Compares the centres of the number labels, so the result depends on where the last drawing put
// them and not on the order of the surfaces.
DesignerRedraw StepSurface(DesignerSession& session, int32_t from, SurfaceStep step) {
    const WDPosition& p = session.EditedPosition();
    const DrawingLayout& layout = session.Layout();
    const int32_t count = std::min(p.Surfaces.Count, kMaxSurfaces);
    // Where each surface's number stands; a surface the drawing did not number has none.
    const auto drawn = [&](int32_t s) {
        const TRect& r = layout.SurfaceLabelRects.Get(s);
        return r.right > r.left && r.bottom > r.top;
    };
    const auto centre = [&](int32_t s) {
        const TRect& r = layout.SurfaceLabelRects.Get(s);
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    // Without a usable starting point, either a number out of range or a surface without a label,
    // the step direction is ignored and the first labelled surface is taken.
    if (from < 1 || from > count || !drawn(from - 1)) {
        for (int32_t s = 0; s < count; ++s)
            if (drawn(s)) return ChooseSurface(session, s + 1);
        return DesignerRedraw::Nothing;
    }
    const QPoint at = centre(from - 1);
    int32_t best = -1;
    bool bestInLine = false;
    int64_t bestScore = 0;
    for (int32_t s = 0; s < count; ++s) {
        if (s == from - 1 || !drawn(s)) continue;
        const QPoint d = centre(s) - at;
        // `along` is the distance in the direction of the key and `across` the distance sideways.
        // Screen y grows downwards, hence the minus sign for Up.
        int64_t along = 0, across = 0;
        switch (step) {
        case SurfaceStep::Left: along = -d.x(), across = std::abs(d.y()); break;
        case SurfaceStep::Right: along = d.x(), across = std::abs(d.y()); break;
        case SurfaceStep::Up: along = -d.y(), across = std::abs(d.x()); break;
        case SurfaceStep::Down: along = d.y(), across = std::abs(d.x()); break;
        }
        // Drops surfaces that lie behind the start or exactly beside it.
        if (along <= 0) continue;
        // One more that way than across goes before any other; among them
        // the nearest, counting a step across double.
        const bool inLine = along >= across;
        // For Right, a label 40 along and 30 across is in line with score 40 + 60 = 100. One 20
        // along and 30 across scores only 80 but is not in line, so the first still wins. On equal
        // scores the lower surface number stays, as the comparison is strict.
        const int64_t score = along + 2 * across;
        if (best < 0 || (inLine && !bestInLine) || (inLine == bestInLine && score < bestScore)) {
            best = s;
            bestInLine = inLine;
            bestScore = score;
        }
    }
    return best < 0 ? DesignerRedraw::Nothing : ChooseSurface(session, best + 1);
}

DesignerRedraw TypeSurfaceDigit(DesignerSession& session, QString& typed, QChar digit) {
    if (!digit.isDigit()) return DesignerRedraw::Nothing;
    const int32_t count = session.EditedPosition().Surfaces.Count;
    // A number too long for an int fails in toInt and so names no surface, just like one with a
    // leading zero.
    const auto names = [count](const QString& number) {
        bool ok = false;
        const int n = number.toInt(&ok);
        return ok && !number.startsWith(QLatin1Char('0')) && n >= 1 && n <= count;
    };
    // The longer number is tried first. With 12 surfaces, "1" and then "2" choose 1 and then 12; a
    // following "5" makes 125, which names none, so 5 is chosen and `typed` becomes "5".
    for (const QString& number : {typed + digit, QString(digit)}) {
        if (!names(number)) continue;
        typed = number;
        return ChooseSurface(session, number.toInt());
    }
    return DesignerRedraw::Nothing;
}

DesignerRedraw ApplyGrid(DesignerSession& session, int32_t layer, const GridLines& lines, const GridCorners& corners,
                         int32_t rows, int32_t cols, bool curtainWall, FixedFlags& fixedColumn, FixedFlags& fixedRow) {
    WDPosition& p = session.EditedPosition();
    if (!ApplyGridToLayer(p, layer, lines, corners, rows, cols, curtainWall, fixedColumn, fixedRow))
        return DesignerRedraw::Nothing;
    session.BringUpToDate();
    // The layer radios are refreshed only when the main grid was the target and is now defined; a
    // grid for a single curtain-wall layer needs just the drawing.
    return layer == -1 && p.GridDefined ? DesignerRedraw::Drawing | DesignerRedraw::LayerRadios
                                        : DesignerRedraw::Drawing;
}

void GridToEdit(const DesignerSession& session, int32_t layer, GridEditor& editor) {
    const WDPosition& p = session.EditedPosition();
    editor.ColCount = p.ColumnProfiles.Count;
    editor.RowCount = p.RowProfiles.Count;
    // The range is tested before the index is converted to size_t, where -1 would become a huge
    // number. The row and column counts above come from the position even when the layer has a
    // lattice of its own.
    const bool ownLayer = layer >= 0 && layer < kMaxLayers && p.Layers[size_t(layer)].struct_defined;
    editor.Lines = ownLayer ? p.Layers[size_t(layer)].Lines : p.Lines;
    editor.Corners = ownLayer ? p.Layers[size_t(layer)].Corners : p.Corners;
}

DesignerRedraw ApplyRegularGrid(DesignerSession& session, int32_t layer, const QString& rowsText,
                                const QString& colsText, MessageSink& messages, bool curtainWall,
                                FixedFlags& fixedColumn, FixedFlags& fixedRow) {
    // The editor's lattice starts from the main grid, as "Draw" in the editor does.
    GridEditor grid;
    grid.Lines = session.EditedPosition().Lines;
    grid.Corners = session.EditedPosition().Corners;
    // Draw works on the local copy, so input it rejects leaves the position's grid as it was.
    if (!grid.Draw(rowsText, colsText, messages)) return DesignerRedraw::Nothing;
    return ApplyGrid(session, layer, grid.Lines, grid.Corners, grid.RowCount, grid.ColCount, curtainWall,
                     fixedColumn, fixedRow);
}

DesignerRedraw ApplyGridStructure(DesignerSession& session, int32_t id, Database& settings, MessageSink& messages,
                                  bool curtainWall, FixedFlags& fixedColumn, FixedFlags& fixedRow) {
    GridEditor grid;
    if (!LoadGridStructure(id, grid, settings, messages)) return DesignerRedraw::Nothing;
    // The layer is fixed at -1: a stored structure goes to the main grid even while a curtain-wall
    // layer is current.
    return ApplyGrid(session, -1, grid.Lines, grid.Corners, grid.RowCount, grid.ColCount, curtainWall, fixedColumn,
                     fixedRow);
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
    // Each helper reports whether it altered anything. A hit on no label leaves `changed` false,
    // and so neither marks the position changed nor redraws it.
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

SaveCheck CheckBeforeSave(DesignerSession& session, DesignerSaveState& state, Database& projects,
                          MessageSink& messages, const SaveTexts& texts) {
    SaveCheck check;
    // `check` starts with Ok false, so each early return refuses the save without setting
    // anything.
    if (!PrepareSave(session.EditedPosition(), state, projects, messages, texts)) return check;
    bool unread = false;
    // `unread` separates "no clash" from "could not look": a Clash of -1 alone does not prove that
    // the name is free.
    check.Clash = FindNameClash(session.EditedPosition(), state, projects, &check.ClashName, &unread);
    // A position of the same name might be among those not read: nothing is
    // stored that could stand beside it.
    // It is told as the save that did not happen, for a new position as for
    // a stored one.
    if (unread) {
        messages.Message(
            AsSentence(GetMessageOr(kMsgPositionNotSaved, QStringLiteral("The position \"%1\" was not saved: %2"))
                           .arg(session.EditedPosition().POS_NAME,
                                AsCause(TableNotRead(QStringLiteral("POSITIONS"), projects.LastError())))),
            MsgIcon::Error);
        return check;
    }
    check.Ok = true;
    return check;
}

DesignerRedraw SaveChecked(DesignerSession& session, DesignerSaveState& state, Database& projects,
                           const PositionFileLocation& location, const SaveCheck& check, bool replace,
                           MessageSink& messages) {
    WDPosition& p = session.EditedPosition();
    // Ok is tested first, so StorePosition is not called for a refused check. The changed mark is
    // cleared only after a successful store; a failed one leaves the edits marked as unsaved.
    if (!check.Ok || !StorePosition(p, state, projects, location, check.Clash, replace, messages).Saved)
        return DesignerRedraw::Nothing;
    session.SetChanged(false);
    return p.PG_NR == 0 && p.Parent == -1 ? DesignerRedraw::Children | DesignerRedraw::PreDefPicture
                                          : DesignerRedraw::Children;
}

DesignerRedraw RenameAfterGeneralData(DesignerSession& session, DesignerSaveState& state, Database& projects,
                                      const QString& nameBefore, const QString& partWidthBefore,
                                      const QString& partHeightBefore) {
    if (!ApplyRename(session.EditedPosition(), state, projects, nameBefore, partWidthBefore, partHeightBefore))
        return DesignerRedraw::Nothing;
    return DesignerRedraw::Caption | DesignerRedraw::Drawing;
}

DesignerRedraw DeleteEditedPosition(DesignerSession& session, Database& projects, const PositionFileLocation& location,
                                    const QString& predefPicture) {
    WDPosition& p = session.EditedPosition();
    // Worked out before the deletion, so that it does not depend on what DeletePosition leaves in
    // `p`. A position that was not stored (POS_NR -1) has no picture to remove.
    const bool withPicture = p.PG_NR == 0 && p.POS_NR != -1 && !predefPicture.isEmpty();
    if (!DeletePosition(p, projects, location)) return DesignerRedraw::Nothing;
    // The pictures go once the structure has gone; one that stays is told.
    if (withPicture) {
        RemoveFileTelling(predefPicture, StoreMessages());
        // Cuts off the last four characters, a dot and three letters, so a path ending in "7.png"
        // leads to "7.bmp".
        RemoveFileTelling(predefPicture.left(predefPicture.size() - 4) + QStringLiteral(".bmp"), StoreMessages());
    }
    return DesignerRedraw::Closed;
}

}  // namespace kesto
