#pragma once
// The table, key, cache and change-log rules of the editors of optimisation
// parameters, colours, series (with their profiles and sets), glazing sets and
// companies, and the steps of their own that need no widget: the copy of a
// record to the end of the table, the search over two boxes, the hyphen
// warning of a series code.

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "catalog/engine/RecordEditor.h"

namespace kesto {

// --- change-log statements ---

// Opt_Params: insert or update of the six columns a user sees (the additions
// per cut are not logged); delete by the set's number.
QString OptParamsPostStatement(const PostedRow& p);
QString OptParamsDeleteStatement(const QSqlRecord& deleted);
// culori: insert or update of the four columns; delete by the code.
QString ColourPostStatement(const PostedRow& p);
QString ColourDeleteStatement(const QSqlRecord& deleted);
// GEAM: an edited row is logged as the update of its five distances by its
// id_geam (the only columns an ordinary user may change); a new row as the
// insert of every column.
QString GlazingSetPostStatement(const PostedRow& p);
// Companies: found by the company name (the autonumber differs between
// installations). A new company is an insert of every column but Cust_ID; an
// edited one an update by the name it had, which also renames it.
QString CompanyPostStatement(const PostedRow& p);
QString CompanyDeleteStatement(const QSqlRecord& deleted);

// --- editor descriptions ---

// Opt_Params: every user edits; logged; no cache.
EditorSetup OptParamsEditorSetup();
// culori: every user edits; logged; the colour cache (message 213); the price
// code is a whole number from 0 (no surface treatment) to 10.
EditorSetup ColoursEditorSetup();
// Serii, Series_Profiles, Series_Sets: only an administrator edits; not logged.
// A series' type is 0, 1 or 2. A row of Series_Profiles is known by its
// series and profile number, one of Series_Sets by its series, coordinates
// and set number (EditorSetup::rowKeyColumns).
EditorSetup SeriiEditorSetup();
EditorSetup SeriesProfilesEditorSetup();
EditorSetup SeriesSetsEditorSetup();
// GEAM: an ordinary user posts the distances of existing rows; logged; the
// glass pieces are a whole number, 0 or more; the profile depth is empty or
// not below zero.
EditorSetup GlazingSetsEditorSetup();
// Companies: every user edits; logged by company name.
EditorSetup CompaniesEditorSetup();
// The change log knows a company by its name, so a company typed or renamed
// needs one (message 5700) that no other company has, whatever its letter
// case and blanks at its ends (message 5701); a refused name is a value the record does not take
// (TableDataset::SetValueRule): named at post, nothing stored or logged.
void AttachCompanyNameCheck(RecordEditor& editor);

// The columns of GEAM an ordinary user may change.
const QStringList& GlazingDistanceColumns();

// --- editor steps ---

// The bar lengths of an Opt_Params record that the cutting optimisation can
// use, in whole mm: Min 1 to kMaxOptBarLength, Max from Min to
// kMaxOptBarLength, Step 1 to kMaxOptBarLength when Max is above Min (0 too
// when Min = Max: one bar length, no step). The refusal of the first box that
// holds another value (an empty one among them), as a number box tells it;
// empty when all three can be used.
inline constexpr double kMaxOptBarLength = 99999;
QString OptParamsRefusal(const TableDataset& data);
// Before each post of an Opt_Params record the values above are checked; a
// refused one refuses the post, the record stays in edit.
void AttachOptParamsCheck(RecordEditor& editor);

// "S" of the editors that add at the end: a new record appended after the
// last one, holding the values of the current record from field `firstField`
// on (1 skips an autonumber key). Not posted. False when there is no current
// record or the new record cannot be started.
bool CopyAsNewAtEnd(RecordEditor& editor, int firstField = 0);

// A search over several boxes: keeps the rows whose column begins with the
// box's text, for every box that is not empty (an empty list shows all rows).
void SearchColumns(RecordEditor& editor, const std::vector<std::pair<QString, QString>>& columnAndText);

// The warning a series code with a "-" draws when it is posted (empty when
// the code has none): message 55, message 32 and "'-'" on three lines.
QString SeriesHyphenWarning(const QString& code);
// Before each post of a Serii record, the warning above is shown when the
// code has a hyphen; the post goes on.
void AttachSeriesHyphenCheck(RecordEditor& editor);

}  // namespace kesto
