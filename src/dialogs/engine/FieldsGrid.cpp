/*
 * Carries the fields of one level of a position through an editing grid: loaded into rows, changed
 * cell by cell, checked against the catalog and stored back. LoadFieldRows keeps each row's stored
 * values and source slot, by which CheckFieldRows tells typed cells and StoreFieldRows finds the
 * colours again. The functions between them work out what a cell may hold, from the settings
 * database or from SetCache and ProfileCache. A failed read is reported through `notRead`, so an
 * empty result alone does not prove that nothing matched.
 */
#include "dialogs/engine/FieldsGrid.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "dialogs/engine/FrameParts.h"
#include "dialogs/engine/SetHelp.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"

namespace kesto {

namespace {

// Whether `q`, a query of `table` on `db`, failed (at once or part-way); the
// failure is named in `notRead` (when given and still empty).
bool NotRead(Database& db, const QSqlQuery& q, const QString& table, QString* notRead) {
    if (!db.ReadFailed(q)) return false;
    // Only an empty `notRead` is written, so after several reads the caller still holds the first
    // failure.
    if (notRead && notRead->isEmpty()) *notRead = AsSentence(TableNotRead(table, db.LastError()));
    return true;
}

// The first column of the rows of `q`, a query of `table` on `db`. A read
// that fails, at once or part-way, is named in `notRead` (when given and
// still empty): the table, then why.
QStringList Column(Database& db, QSqlQuery q, const QString& table, QString* notRead) {
    // Rows read before a failure stay in the result, so a caller that must not use a partial list
    // has to look at `notRead`.
    QStringList out;
    while (q.isActive() && q.next()) out << q.value(0).toString();
    NotRead(db, q, table, notRead);
    return out;
}

bool ContainsExactly(const QStringList& list, const QString& value) {
    for (const QString& s : list)
        if (s == value) return true;
    return false;
}

// The brackets keep the OR together when further conditions are joined with AND. It holds one
// placeholder, so the series must be bound at its place in the statement, ahead of the values of
// later conditions.
const QString kSeriesOrAll = QStringLiteral("(Series = ? OR Series = 'all')");

}  // namespace

// A set that does not exist and a read that failed both come back with Found not set; only
// `notRead` tells them apart. An empty number is answered without a query.
FieldSetFlags ReadFieldSetFlags(Database& settings, const QString& setsNr, QString* notRead) {
    FieldSetFlags flags;
    if (setsNr.isEmpty()) return flags;
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT SETS_CAYN, SETS_APYN, SETS_KPYN, SETS_MRYN, SETS_NUMCA FROM SETS WHERE SETS_NR = ?"),
        {setsNr});
    if (!(q.isActive() && q.next())) {
        NotRead(settings, q, QStringLiteral("SETS"), notRead);
        return flags;
    }
    const auto yes = [&](int i) { return q.value(i).toString() == QLatin1String("Y"); };
    flags.Found = true;
    flags.Casement = yes(0);
    flags.Adjoining = yes(1);
    flags.KickPlate = yes(2);
    flags.MeetingRail = yes(3);
    bool ok = false;
    // A part count that is no whole number becomes 0, which FieldCellSelectable treats like a set
    // without part widths.
    const int parts = q.value(4).toString().trimmed().toInt(&ok);
    flags.Parts = ok ? parts : 0;
    return flags;
}

// Decides which cells of a row mean anything for its set and glass. StoreFieldRows clears the
// cells refused here, so a change to these rules also changes what is saved. A column outside the
// cases is refused.
bool FieldCellSelectable(int column, const QString& setCell, const QString& glassCell, const FieldSetFlags& flags) {
    switch (column) {
        case kFieldSet:
        case kFieldNumbers:
            return true;
        case kFieldCasement:
            return flags.Casement;
        case kFieldAdjoining:
            return flags.Adjoining;
        case kFieldGlass:
            return !setCell.isEmpty();
        case kFieldBead:
            // A glass cell beginning with "#" takes no bead; TakeOverFieldCell empties the bead on
            // the same sign.
            return !glassCell.startsWith(QLatin1Char('#'));
        case kFieldKickPlate:
            return flags.KickPlate;
        case kFieldMeetingRail:
            return flags.MeetingRail;
        case kFieldPartWidth:
            return flags.Parts > 1;
        default:
            return false;
    }
}

// Loading and storing both pass the widths through here when the position's ViewSide is 0, so the
// grid shows the reversed order and saving turns it back. The result is empty when the set is not
// in SetCache or has fewer than two parts.
QString MirroredPartWidths(const QString& text, const QString& setsNr) {
    if (text.isEmpty() || setsNr.isEmpty()) return QString();
    const int i = FindSet(setsNr);
    if (i < 0) return QString();
    bool ok = false;
    const int parts = SetCache[size_t(i)].sets_numca.trimmed().toInt(&ok);
    if (!ok || parts < 2) return QString();
    // The list of parts is reversed the way the frame's column widths are.
    return ReversePartList(text, parts + 1);
}

// The code found here is appended to the role numbers "06" and "14" in FieldColumnValues, which
// narrows casements and adjoining profiles to those that go with the set.
QString SeriesProfileCode(Database& settings, const QString& series, const QString& setsNr, QString* notRead) {
    const QStringList codes = Column(
        settings,
        settings.Query(QStringLiteral("SELECT Prof_Code FROM Series_Sets WHERE ") + kSeriesOrAll +
                           QStringLiteral(" AND Sets_Nr = ?"),
                       {series, setsNr}),
        QStringLiteral("Series_Sets"), notRead);
    return codes.isEmpty() ? QString() : codes.front();
}

// Lists each profile whose TypeCode contains at least one of the roles, in order of stock mark. An
// item that is missing or has a null mark ranks as "Z" and one with an empty mark as "ZZ", so a
// mark such as "A" comes before both. MIN with GROUP BY leaves one line per profile, placed by its
// lowest mark.
QStringList ProfilesOfRoles(Database& settings, const QStringList& roles, const QString& series, QString* notRead) {
    if (roles.isEmpty()) return {};
    QStringList conditions;
    QVariantList binds;
    // One condition and one bound value are added per role, so placeholders and binds stay in
    // step: roles "15" and "16" give two instr tests joined by OR. The series is bound after them
    // because its placeholder comes later.
    for (const QString& role : roles) {
        conditions << QStringLiteral("instr(Series_Profiles.TypeCode, ?) > 0");
        binds << role;
    }
    // The roles are one condition, the series another: a profile of another
    // series is never offered because of its role alone.
    QString sql = QStringLiteral(
                      "SELECT SPQ.Prof_Nr, MIN(SPQ.Stock) AS Stock FROM (SELECT Series_Profiles.Prof_Nr AS Prof_Nr, "
                      "CASE WHEN ITEMS.ITEM_NO IS NULL OR ITEMS.ITEM_STOCK IS NULL THEN 'Z' "
                      "WHEN ITEMS.ITEM_STOCK = '' THEN 'ZZ' ELSE ITEMS.ITEM_STOCK END AS Stock "
                      "FROM Series_Profiles LEFT JOIN ITEMS ON ITEMS.ITEM_NO = Series_Profiles.Prof_Nr WHERE (") +
                  conditions.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    if (!series.isEmpty()) {
        sql += QStringLiteral(" AND (Series_Profiles.Series = ? OR Series_Profiles.Series = 'all')");
        binds << series;
    }
    sql += QStringLiteral(") AS SPQ GROUP BY SPQ.Prof_Nr ORDER BY Stock ASC, SPQ.Prof_Nr ASC");
    return Column(settings, settings.Query(sql, binds), QStringLiteral("Series_Profiles"), notRead);
}

// Gives the choices of the columns filled from the series tables. Bead, part widths and surface
// numbers have no list here and come back empty. `level` matters only for the set column and
// `profileCode` only for casement and adjoining profile.
QStringList FieldColumnValues(Database& settings, int column, int level, const QString& series,
                              const QString& profileCode, QString* notRead) {
    switch (column) {
        case kFieldSet: {
            // The set's opening-type code has a level flag after its two
            // characters; a code of two characters serves every level.
            if (level < 0 || level > 2) return {};
            // In LIKE each underscore stands for exactly one character, so the 1 moves right with
            // the level: "__1__" for level 0, "___1_" for level 1 and "____1" for level 2.
            const QString flagged = QString(2 + level, QLatin1Char('_')) + QLatin1Char('1') +
                                    QString(2 - level, QLatin1Char('_'));
            return Column(settings,
                          settings.Query(QStringLiteral("SELECT DISTINCT Sets_Nr FROM Series_Sets WHERE ") +
                                             kSeriesOrAll +
                                             QStringLiteral(" AND (Coords LIKE ? OR Coords LIKE '__') ORDER BY Sets_Nr"),
                                         {series, flagged}),
                          QStringLiteral("Series_Sets"), notRead);
        }
        case kFieldCasement:
            return ProfilesOfRoles(settings, {QStringLiteral("06") + profileCode}, series, notRead);
        case kFieldAdjoining:
            return ProfilesOfRoles(settings, {QStringLiteral("14") + profileCode}, series, notRead);
        case kFieldGlass:
            return ProfilesOfRoles(settings, {QStringLiteral("15"), QStringLiteral("16")}, series, notRead);
        case kFieldKickPlate:
            return ProfilesOfRoles(settings, {QStringLiteral("07")}, series, notRead);
        case kFieldMeetingRail:
            return ProfilesOfRoles(settings, {QStringLiteral("08")}, series, notRead);
        default:
            return {};
    }
}

QStringList GlassesOfSeries(Database& settings, const QString& series, QString* notRead) {
    // Without a series the condition is left out altogether; binding an empty one would find only
    // the rows marked 'all' or with an empty SERIA.
    if (series.isEmpty())
        return Column(settings, settings.Query(QStringLiteral("SELECT DISTINCT GEAM FROM GEAM WHERE GEAM <> '' ORDER BY GEAM")),
                      QStringLiteral("GEAM"), notRead);
    return Column(settings,
                  settings.Query(QStringLiteral("SELECT DISTINCT GEAM FROM GEAM WHERE (SERIA = ? OR SERIA = 'all') "
                                                "AND GEAM <> '' ORDER BY GEAM"),
                                 {series}),
                  QStringLiteral("GEAM"), notRead);
}

// Brings a glass cell to the code under which GEAM lists its beads. A text beginning with "G" is
// used as it is, while an infill profile is turned into "G" and its rounded depth: a depth of 24
// gives "G24". When Error is set the function returns before Code is filled, so callers must test
// Error first.
GlassCode GlassCodeOfCell(const QString& glassCell, bool needDirection) {
    GlassCode out;
    QString g = TextAfterDot(glassCell).toUpper();
    if (!g.isEmpty() && !g.startsWith(QLatin1Char('G'))) {
        // A closing "-" or "!" gives the direction of an infill and is no part of the profile's
        // code, so it is cut off before the lookup.
        const bool marked = g.endsWith(QLatin1Char('-')) || g.endsWith(QLatin1Char('!'));
        const QString infill = marked ? g.chopped(1) : g;
        const int i = FindProfile(infill);
        if (i >= 0) {
            out.Infill = infill;
            // Only a profile known to the catalog can lack its direction. Callers that need just
            // the code pass false and get it without a mark.
            if (!marked && needDirection) {
                out.Error = GlassCode::NoDirection;
                return out;
            }
            g = QStringLiteral("G") + QString::number(RoundHalfUp(ProfileCache[size_t(i)].prof_tiefe_int));
        } else if (marked) {
            out.Error = GlassCode::UnknownInfill;
            out.Infill = infill;
            return out;
        }
        // Otherwise a glass code of the catalog that does not begin with "G"
        // (the glass picker offers such codes): looked up as it stands, as
        // the calculation does.
    }
    out.Code = g;
    return out;
}

// Finds the depth of the profile that holds the glass: the casement if the set has one, otherwise
// a profile of the frame. The second value is 0 when a profile was named and another number when
// none was. A named profile that the catalog does not know gives depth 0 and still counts as
// found.
BeadDepth GlazingBeadDepth(const WDPosition& p, bool setHasCasement, const QString& casement) {
    const auto depthOf = [](const QString& code) {
        const int i = FindProfile(code);
        return i < 0 ? 0.0 : ProfileCache[size_t(i)].prof_tiefe_int;
    };
    if (setHasCasement) {
        if (casement.isEmpty()) return {0, 311};
        return {depthOf(casement), 0};
    }
    // At Parent -1 only the first column profile counts. In other positions the first non-empty
    // profile is taken, columns before rows, so an empty entry does not end the search.
    if (p.Parent == -1) {
        const QString first = p.ColumnProfiles.Count > 0 ? p.ColumnProfiles.Prof_nr.Get(0) : QString();
        if (first.isEmpty()) return {0, 312};
        return {depthOf(first), 0};
    }
    for (const ProfList* list : {&p.ColumnProfiles, &p.RowProfiles})
        for (int k = 0; k < list->Count && k < kMaxProfilesPerAxis; ++k)
            if (!list->Prof_nr.Get(k).isEmpty()) return {depthOf(list->Prof_nr.Get(k)), 0};
    return {0, 313};
}

// Lists the beads for a glass code whose AD_PROFIL equals the depth or is null, ordered by the
// same stock ranking as ProfilesOfRoles. The values are bound in the order of the placeholders:
// glass, series if given, then depth.
QStringList GlazingBeadCandidates(Database& settings, const QString& glassCode, const QString& series, double depth,
                                  QString* notRead) {
    QString sql = QStringLiteral(
        "SELECT SPQ.BAGHETA FROM (SELECT GEAM.BAGHETA AS BAGHETA, "
        "CASE WHEN ITEMS.ITEM_NO IS NULL OR ITEMS.ITEM_STOCK IS NULL THEN 'Z' "
        "WHEN ITEMS.ITEM_STOCK = '' THEN 'ZZ' ELSE ITEMS.ITEM_STOCK END AS Stock "
        "FROM GEAM LEFT JOIN ITEMS ON ITEMS.ITEM_NO = GEAM.BAGHETA WHERE GEAM.GEAM = ?");
    QVariantList binds{glassCode};
    if (!series.isEmpty()) {
        sql += QStringLiteral(" AND (GEAM.SERIA = ? OR GEAM.SERIA = 'all')");
        binds << series;
    }
    sql += QStringLiteral(" AND (GEAM.AD_PROFIL = ? OR GEAM.AD_PROFIL IS NULL)) AS SPQ ORDER BY SPQ.Stock, SPQ.BAGHETA");
    binds << depth;
    // A separate string shows whether this very read failed, even if `notRead` already holds an
    // earlier failure. Beads read before the failure are dropped, so the caller gets the whole
    // list or none.
    QString failed;
    const QStringList beads = Column(settings, settings.Query(sql, binds), QStringLiteral("GEAM"), &failed);
    if (failed.isEmpty()) return beads;
    if (notRead && notRead->isEmpty()) *notRead = failed;
    return {};
}

// A bead is tied to a depth only by a number other than 0 in AD_PROFIL: 50 fits depth 50 and not
// 45. A null, a text that is no number or no matching row leaves `v` at 0, which fits every depth.
bool ProjectBeadFits(Database& settings, const QString& projectBead, const QString& series, const QString& glass,
                     double depth, QString* notRead) {
    QSqlQuery q = settings.Query(QStringLiteral("SELECT AD_PROFIL FROM GEAM WHERE BAGHETA = ? AND (SERIA = ? OR "
                                                "SERIA = 'all') AND GEAM = ?"),
                                 {projectBead, series, glass});
    double v = 0;
    if (q.isActive() && q.next()) {
        bool ok = false;
        const double read = q.value(0).toString().trimmed().toDouble(&ok);
        if (ok) v = read;
    } else if (NotRead(settings, q, QStringLiteral("GEAM"), notRead)) {
        // A row not read gives no depth: that is no fit.
        return false;
    }
    return v == 0 || v == depth;
}

// Each step needs the one before: the set's dialog code, the items of that code, the tree built
// from them, and the values it yields without a dialog. An empty text means that the set has no
// dialog code, while nullopt means that a step failed.
std::optional<QString> DefaultSetProperties(Database& settings, const QString& setsNr, MessageSink& messages) {
    std::optional<QString> code;
    if (!SetDialogCode(settings, setsNr, code, messages)) return std::nullopt;
    if (!code) return QString();
    SetHelpItems list;
    if (!LoadSetHelp(settings, list, *code, messages)) return std::nullopt;
    SetHelpTree tree;
    BuildSetHelpTree(list, tree);
    return SilentPropertyValues(tree, QLatin1String(kDefaultPropertiesMarker));
}

// --- the grid ---

std::vector<FieldRow> LoadFieldRows(const WDPosition& p, int level) {
    // The result ends with a blank row in which the next field is begun, so even a level without
    // fields has one row. A level outside 0 to 2 gives just that row.
    std::vector<FieldRow> rows;
    if (level < 0 || level > 2) return {FieldRow{}};
    const int n = std::min(p.Fields.FieldCount(level), kMaxFieldsPerLevel);
    for (int i = 0; i < n; ++i) {
        const int slot = MyFields::FirstSlot(level) + i;
        const MyField& f = p.Fields.Field.Get(slot);
        FieldRow row;
        QString widths = f.PartWidth.trimmed();
        if (p.ViewSide == 0) widths = MirroredPartWidths(widths, f.Sets_nr.trimmed());
        // The order must follow the kField column numbers, since the other functions pick cells by
        // them.
        row.Cells = {f.Sets_nr, f.Casement, f.AdjProfile, f.Glass, f.GlazingBead,
                     f.KickPlate, f.MeetingRail, widths, f.Field_nr};
        // Last is what TakeOverFieldCell compares a new value with and moves along with each
        // change. Stored stays as loaded, so CheckFieldRows can tell what was typed since.
        row.Last = row.Stored = row.Cells;
        row.Properties = f.Properties;
        // The slot counts across all levels, not within this one; StoreFieldRows subtracts the
        // level's first slot again.
        row.SourceSlot = slot;
        rows.push_back(std::move(row));
    }
    rows.emplace_back();
    return rows;
}

// Takes one edited cell into the grid and tells through the result what else changed, so the
// caller can follow a refused value, an added or removed row or a cleared bead. A row or column
// outside the grid changes nothing, and a value equal to the last one is not reported as a change.
FieldTakeOver TakeOverFieldCell(std::vector<FieldRow>& rows, int row, int column, const QString& value,
                                bool deleteKey, const std::function<QString(const QString&)>& defaults) {
    FieldTakeOver out;
    if (row < 0 || row >= int(rows.size()) || column < 0 || column >= kFieldColumns) return out;
    FieldRow& r = rows[size_t(row)];
    if (value == r.Last[size_t(column)]) {
        r.Cells[size_t(column)] = value;
        return out;
    }
    // Taken before a row is added, as the test further down must still mean the row that was last
    // when the edit came in.
    const bool lastRow = row == int(rows.size()) - 1;
    if (lastRow && !value.isEmpty() && int(rows.size()) - 1 >= kMaxFieldsPerLevel) {
        // The level has room for ten fields: the eleventh is not begun.
        r.Cells[size_t(column)] = r.Last[size_t(column)];
        out.Refused = true;
        return out;
    }
    out.Changed = true;
    r.Last[size_t(column)] = value;
    r.Cells[size_t(column)] = value;
    if (lastRow && !value.isEmpty()) {
        rows.emplace_back();
        out.RowAppended = true;
    }
    // Adding a row can move the vector's storage, which leaves `r` dangling, so the row is fetched
    // again by index.
    FieldRow& cur = rows[size_t(row)];
    // Properties belong to the set: a new set gets its defaults and an emptied one loses them.
    // Without a `defaults` function they become empty.
    if (column == kFieldSet) cur.Properties = value.isEmpty() || !defaults ? QString() : defaults(value);
    if (column == kFieldGlass && value.startsWith(QLatin1Char('#'))) {
        // Last is cleared along with the cell, so the emptied bead is not taken for a new change
        // at its next take-over.
        cur.Cells[kFieldBead].clear();
        cur.Last[kFieldBead].clear();
        out.BeadCleared = true;
        return out;
    }
    // Only the delete key on the set cell removes a row; emptying the text in another way leaves
    // the row with its other cells. The blank last row stays, as the grid needs it for a new
    // field.
    if (column == kFieldSet && value.isEmpty() && row != int(rows.size()) - 1 && deleteKey) {
        rows.erase(rows.begin() + row);
        out.RowRemoved = true;
    }
    return out;
}

// Cells holding only blanks count as empty, and Properties is not looked at. The check and the
// store both use this test, so they skip the same rows.
bool FieldRowEmpty(const FieldRow& row) {
    return std::all_of(row.Cells.begin(), row.Cells.end(), [](const QString& c) { return c.trimmed().isEmpty(); });
}

// The markers are filled in by CheckFieldRows: row number, column caption, the text at fault and,
// in the first message alone, the number of surfaces.
QString FieldsMessage(int id) {
    return GetMessageOr(
        id, {{kFieldNoSuchSurfaceMessage,
              "Row %1, %2: the position has no surface \"%3\"; its surfaces are numbered 1 to %4."},
             {kFieldNoSurfacesMessage, "Row %1, %2: the position has no surface \"%3\"; it has no surfaces yet."},
             {kFieldPartWidthNotANumberMessage, "Row %1, %2: \"%3\" is not a width in millimetres."},
             {kFieldEmptySurfaceItemMessage, "Row %1, %2: \"%3\" has a comma with no surface number before it."},
             {kFieldUnknownProfileMessage, "Row %1, %2: the catalog has no profile \"%3\"."}});
}

// Gives the first item that is no surface number or rising range. With 4 surfaces "1,3-4" passes,
// while "3-5" and "4-2" are returned as they stand. For "1,,2" the result holds an empty text, so
// callers must test whether there is a result and not whether its text is empty.
std::optional<QString> BadSurfaceItem(const QString& list, int32_t surfaceCount) {
    const auto surface = [surfaceCount](const QString& text, int& n) {
        bool ok = false;
        n = text.trimmed().toInt(&ok);
        return ok && n >= 1 && n <= surfaceCount;
    };
    // As the surfaces take their fields: items from the left, the first bad
    // one ends the list (and would leave the later ones without their field).
    // A closing comma ends the list as the surfaces read it: "1," is 1.
    QStringList items = list.split(QLatin1Char(','));
    if (items.size() > 1 && items.last().trimmed().isEmpty()) items.removeLast();
    for (const QString& item : items) {
        const qsizetype dash = item.indexOf(QLatin1Char('-'));
        int a = 0, b = 0;
        // The range test comes last because `a` and `b` are meaningful only once both ends have
        // been read. A leading dash leaves an empty left end, so "-2" is refused.
        const bool good = dash < 0 ? surface(item, a)
                                   : surface(item.left(dash), a) && surface(item.mid(dash + 1), b) && a <= b;
        if (!good) return item.trimmed();
    }
    return std::nullopt;
}

// Blank entries and 0 pass; a text that is no number, a negative or an infinite one is returned.
// "800//abc" gives "abc".
std::optional<QString> BadPartWidthEntry(const QString& list) {
    for (const QString& entry : list.split(QLatin1Char('/'))) {
        if (entry.trimmed().isEmpty()) continue;
        bool ok = false;
        const double v = entry.trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v) || v < 0) return entry.trimmed();
    }
    return std::nullopt;
}

// Goes through the rows from the top and returns the first fault with its row, column and text, or
// nothing when the rows may be stored. Within a row the set comes first, since its flags and
// profile code decide how the other cells are judged. A failed read also ends the check as a
// fault, with its own text and without the common prefix.
std::optional<FieldCheckFault> CheckFieldRows(Database& settings, const QString& series, int32_t surfaceCount,
                                              const std::vector<FieldRow>& rows,
                                              const std::function<QString(int)>& message) {
    const QString error = message(15) + QLatin1Char(' ');
    // The count runs over all rows before a single one is examined, and the fault points at the
    // first filled row beyond the limit. Blank rows between are not counted.
    for (int r = 0, fields = 0; r < int(rows.size()); ++r)
        if (!FieldRowEmpty(rows[size_t(r)]) && ++fields > kMaxFieldsPerLevel)
            return FieldCheckFault{r, kFieldSet, error + message(kTooManyFieldsMessage)};
    for (int r = 0; r < int(rows.size()); ++r) {
        if (FieldRowEmpty(rows[size_t(r)])) continue;
        const auto& c = rows[size_t(r)].Cells;
        const QString& set = c[kFieldSet];
        const auto fault = [&](int column, const QString& text) { return FieldCheckFault{r, column, text}; };
        // What was typed into a row belongs to the field of its set: without
        // one it would be stored as a field of no set.
        if (set.trimmed().isEmpty()) return fault(kFieldSet, error + message(kFieldRowWithoutSetMessage).arg(r + 1));
        const int s = FindSet(set);
        if (s < 0) return fault(kFieldSet, error + set + QStringLiteral(": ") + message(75));
        const tagSET& rec = SetCache[size_t(s)];
        const bool casement = rec.sets_cayn == QLatin1String("Y");
        const bool kickPlate = rec.sets_kpyn == QLatin1String("Y");
        const QString& glass = c[kFieldGlass];
        // A glass beginning with "#" skips the bead and catalog tests, but must name its surfaces
        // further down.
        const bool hasGlass = !glass.isEmpty() && !glass.startsWith(QLatin1Char('#'));
        // A list that cannot be read refuses nothing as not in it: the read
        // is told, at the cell it was wanted for.
        QString notRead;
        const QString code = SeriesProfileCode(settings, series, set, &notRead);
        if (!notRead.isEmpty()) return fault(kFieldSet, notRead);
        const FieldSetFlags flags = ReadFieldSetFlags(settings, set, &notRead);
        if (!notRead.isEmpty()) return fault(kFieldSet, notRead);
        // The cell's value is one of its column's list (`refusal` when not).
        const auto listed = [&](int column, int refusal) -> std::optional<FieldCheckFault> {
            // Level 0 is only a filler: the columns checked this way, casement and kick plate, do
            // not use it.
            const QStringList allowed = FieldColumnValues(settings, column, 0, series, code, &notRead);
            if (!notRead.isEmpty()) return fault(column, notRead);
            // The comparison is exact, so an empty cell is refused as well unless the list itself
            // has an empty entry.
            if (ContainsExactly(allowed, c[size_t(column)])) return std::nullopt;
            return fault(column, error + message(refusal) + QLatin1Char(' ') + c[size_t(column)] + QLatin1Char('!'));
        };
        if (casement)
            if (auto f = listed(kFieldCasement, 93)) return f;
        if (kickPlate)
            if (auto f = listed(kFieldKickPlate, 96)) return f;
        // What the user typed (a stored value stays as it was).
        const auto typed = [&](int column) { return c[size_t(column)] != rows[size_t(r)].Stored[size_t(column)]; };
        const auto named = [&](int column, const QString& text, int textMessage, const QString& count = QString()) {
            const QString m = message(textMessage);
            const QString row = QString::number(r + 1), caption = message(kFieldHeaderMessages[size_t(column)]);
            // Passing all texts to one arg call replaces the markers in a single pass, so a "%1"
            // typed by the user is not filled in by a later one. A null `count` selects the form
            // with three markers.
            return fault(column, error + (count.isNull() ? m.arg(row, caption, text) : m.arg(row, caption, text, count)));
        };
        const QString rail = c[kFieldMeetingRail].trimmed();
        // A meeting rail is looked up only if the set has one and the cell was changed, so a
        // stored code that the catalog no longer knows does not block saving.
        if (flags.MeetingRail && !rail.isEmpty() && typed(kFieldMeetingRail) && FindProfile(rail) < 0)
            return named(kFieldMeetingRail, rail, kFieldUnknownProfileMessage);
        if (FieldCellSelectable(kFieldPartWidth, set, glass, flags) && typed(kFieldPartWidth))
            if (const std::optional<QString> bad = BadPartWidthEntry(c[kFieldPartWidth]))
                return named(kFieldPartWidth, *bad, kFieldPartWidthNotANumberMessage);
        if (hasGlass) {
            if (c[kFieldBead].trimmed().isEmpty()) return fault(kFieldBead, error + message(13));
            // The direction is required here, so an infill of the catalog without "-" or "!" is
            // refused.
            const GlassCode g = GlassCodeOfCell(glass, true);
            if (g.Error == GlassCode::NoDirection)
                return fault(kFieldGlass, error + message(12) + QStringLiteral(" (-,!) !"));
            if (g.Error == GlassCode::UnknownInfill)
                return fault(kFieldGlass, error + message(42) + QLatin1Char(' ') + g.Infill + QLatin1Char('!'));
            QString sql = QStringLiteral("SELECT BAGHETA FROM GEAM WHERE GEAM = ?");
            QVariantList binds{g.Code};
            if (!series.isEmpty()) {
                sql += QStringLiteral(" AND (SERIA = ? OR SERIA = 'all')");
                binds << series;
            }
            const QStringList beads = Column(settings, settings.Query(sql, binds), QStringLiteral("GEAM"), &notRead);
            if (!notRead.isEmpty()) return fault(kFieldBead, notRead);
            // No bead at all for this glass code is a fault of the glass cell; a bead that is not
            // among those found is a fault of the bead cell.
            if (beads.isEmpty()) return fault(kFieldGlass, error + message(18));
            const QString bead = StripCodeMarker(c[kFieldBead]);
            const int dollar = bead.indexOf(QLatin1Char('$'));
            // A cell may name two beads parted by "$": "B1$B2" is checked as B1 and B2, and both
            // must be in the list.
            const QStringList named =
                dollar < 0 ? QStringList{bead} : QStringList{bead.left(dollar), bead.mid(dollar + 1)};
            for (const QString& b : named)
                if (!ContainsExactly(beads, b)) return fault(kFieldBead, error + message(42) + b + QLatin1Char('!'));
        }
        if (glass.trimmed().isEmpty() && !c[kFieldBead].trimmed().isEmpty())
            return fault(kFieldBead, error + message(18));
        if (c[kFieldNumbers].trimmed().isEmpty() && glass.startsWith(QLatin1Char('#')))
            return fault(kFieldNumbers, error + message(257) + QStringLiteral(" ???"));
        // A surface the position does not have takes the field nowhere, and
        // the surfaces meant lose theirs.
        if (!c[kFieldNumbers].trimmed().isEmpty() && typed(kFieldNumbers))
            if (const std::optional<QString> bad = BadSurfaceItem(c[kFieldNumbers], surfaceCount)) {
                // An empty item has no text of its own: the list is named.
                if (bad->isEmpty()) return named(kFieldNumbers, c[kFieldNumbers].trimmed(), kFieldEmptySurfaceItemMessage);
                return surfaceCount > 0
                           ? named(kFieldNumbers, *bad, kFieldNoSuchSurfaceMessage, QString::number(surfaceCount))
                           : named(kFieldNumbers, *bad, kFieldNoSurfacesMessage);
            }
    }
    return std::nullopt;
}

// Replaces the fields of one level with the filled rows of the grid, closing gaps left by blank
// ones. It returns false for a level outside 0 to 2, too many rows or a failed read, and in each
// case `p` is still untouched.
bool StoreFieldRows(WDPosition& p, int level, const std::vector<FieldRow>& grid, Database& settings,
                    QString* notRead) {
    std::vector<FieldRow> rows;
    std::copy_if(grid.begin(), grid.end(), std::back_inserter(rows), [](const FieldRow& r) { return !FieldRowEmpty(r); });
    if (level < 0 || level > 2 || int(rows.size()) > kMaxFieldsPerLevel) return false;
    // What each row's set has, all read before anything is written: a cell
    // the set has not is no member of the field, whatever was typed there.
    for (FieldRow& row : rows) {
        // The failure is caught in a string of its own, as `notRead` may already be filled and
        // would then not show that this read failed.
        QString failed;
        const FieldSetFlags flags = ReadFieldSetFlags(settings, row.Cells[kFieldSet], &failed);
        if (!failed.isEmpty()) {
            if (notRead && notRead->isEmpty()) *notRead = failed;
            return false;
        }
        // Both are copies, because the loop below may clear the very cells by which the remaining
        // ones are judged.
        const QString set = row.Cells[kFieldSet], glass = row.Cells[kFieldGlass];
        for (int c = 0; c < kFieldColumns; ++c)
            if (!FieldCellSelectable(c, set, glass, flags)) row.Cells[size_t(c)].clear();
    }
    // The fields as they were, for the colours and expanded sets that go with their rows.
    std::array<MyField, kMaxFieldsPerLevel> before;
    // Rows can move up when one is deleted, so writing a slot may overwrite a field that a later
    // row still needs. If the first of three goes, the second is written to slot 0 of the level
    // and takes its colours from before[1].
    const int first = MyFields::FirstSlot(level);
    for (int i = 0; i < kMaxFieldsPerLevel; ++i) before[size_t(i)] = p.Fields.Field.Get(first + i);
    p.Fields.SetFieldCount(level, int32_t(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const FieldRow& row = rows[size_t(i)];
        const auto& c = row.Cells;
        MyField& f = p.Fields.Field[first + i];
        const int source = row.SourceSlot - first;
        // A row whose source slot lies outside this level has no earlier field and gets empty
        // colours.
        const MyField* old = source >= 0 && source < kMaxFieldsPerLevel ? &before[size_t(source)] : nullptr;
        f.Sets_nr = c[kFieldSet];
        f.Casement = c[kFieldCasement];
        f.AdjProfile = c[kFieldAdjoining];
        f.Glass = c[kFieldGlass];
        f.GlazingBead = c[kFieldBead];
        f.KickPlate = c[kFieldKickPlate];
        f.MeetingRail = c[kFieldMeetingRail];
        const QString widths = c[kFieldPartWidth].trimmed();
        // Turns the widths back from the order shown in the grid, the counterpart of the reversal
        // in LoadFieldRows.
        f.PartWidth = p.ViewSide == 0 ? MirroredPartWidths(widths, f.Sets_nr.trimmed()) : widths;
        f.Field_nr = c[kFieldNumbers];
        f.Properties = row.Properties;
        f.Layernr = QString::number(level);
        f.FCA_Color = old ? old->FCA_Color : QString();
        f.FAP_Color = old ? old->FAP_Color : QString();
        f.FGB_Color = old ? old->FGB_Color : QString();
        f.FKP_Color = old ? old->FKP_Color : QString();
        f.FMR_Color = old ? old->FMR_Color : QString();
        f.FGL_Color = old ? old->FGL_Color : QString();
        // The index belongs to the set, so it is kept only while the row still has the same one;
        // after a change, or for a new row, it is looked up by the set's number.
        f.ExpandedSetIndex = old && old->Sets_nr == f.Sets_nr ? old->ExpandedSetIndex : ExpandedSetIndexOf(f.Sets_nr);
    }
    return true;
}

}  // namespace kesto
