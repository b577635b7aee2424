/*
 * Builds the column lists that the generic table and file templates walk for grid lines, grid
 * corners, profile entries, fields and positions. Small helpers pair a column name with a member
 * pointer and an encoding, and each accessor returns one shared constant descriptor. Its first
 * list gives the table order, its second the file order as indexes into the first, so a change to
 * the columns means checking both.
 */
#include "model/StoredRecords.h"

namespace kesto {

namespace {

// Each helper sets just the member pointer that its type makes the templates follow; the others
// stay null. The values are positional and rely on the member order of StoredColumn.
template <class R>
StoredColumn<R> Int(const char* name, int32_t R::*m) {
    return StoredColumn<R>{name, StoredType::Int32, m, nullptr, nullptr};
}
template <class R>
StoredColumn<R> Flag(const char* name, uint8_t R::*m) {
    return StoredColumn<R>{name, StoredType::Flag, nullptr, m, nullptr};
}
template <class R>
StoredColumn<R> Text(const char* name, QString R::*m) {
    return StoredColumn<R>{name, StoredType::Text, nullptr, nullptr, m};
}
template <class R>
StoredColumn<R> PlainText(const char* name, QString R::*m) {
    return StoredColumn<R>{name, StoredType::PlainText, nullptr, nullptr, m};
}
template <class R>
StoredColumn<R> Real(const char* name, float R::*m) {
    return StoredColumn<R>{name, StoredType::Real, nullptr, nullptr, nullptr, m};
}
// Shares the byte member pointer with Flag; only the type tells the templates to write 1/2 instead
// of 0/1.
template <class R>
StoredColumn<R> Kind(const char* name, uint8_t R::*m) {
    return StoredColumn<R>{name, StoredType::Kind, nullptr, m, nullptr};
}

template <class R>
StoredColumn<R> MarkedText(const char* name, QString R::*m) {
    return StoredColumn<R>{name, StoredType::MarkedText, nullptr, nullptr, m};
}
// Points at the same text as the MarkedText column: "@A1" is stored in a table as "A1" and 1.
template <class R>
StoredColumn<R> Marker(const char* name, QString R::*m) {
    return StoredColumn<R>{name, StoredType::Marker, nullptr, nullptr, m};
}

}  // namespace

bool StoredTruth(const QVariant& v) {
    if (v.isNull()) return false;
    // Texts need their own branch, since "true" and "yes" would convert to the number 0. " Yes "
    // and "1" count as set, "no" and "0" do not.
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        return s.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
               s.compare(QLatin1String("yes"), Qt::CaseInsensitive) == 0 || s.toLongLong() != 0;
    }
    return v.toLongLong() != 0;
}

const StoredRecord<GridLine>& GridLineRecord() {
    using L = GridLine;
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // In the file order, 7 after 3 puts LAYER1 right behind ENDPOINTY.
    static const StoredRecord<GridLine> rec{
        "LINE_NR",
        {Int("STARTPOINTX", &L::STARTPOINTX), Int("STARTPOINTY", &L::STARTPOINTY), Int("ENDPOINTX", &L::ENDPOINTX),
         Int("ENDPOINTY", &L::ENDPOINTY), Flag("DELETED", &L::DELETED), Int("CORNER1", &L::CORNER1),
         Int("CORNER2", &L::CORNER2), Int("LAYER1", &L::LAYER1), Int("LAYER2", &L::LAYER2), Int("COLOR", &L::COLOR)},
        // The file: the four points, both layers, both corners, the flag, the colour.
        {0, 1, 2, 3, 7, 8, 5, 6, 4, 9}};
    return rec;
}

const StoredRecord<GridCorner>& GridCornerRecord() {
    using C = GridCorner;
    static const StoredRecord<GridCorner> rec{
        "CORNER_NR",
        {Int("POINTX", &C::POINTX), Int("POINTY", &C::POINTY), Int("LINEDR", &C::LINEDR), Int("LINEST", &C::LINEST),
         Int("LINESUS", &C::LINESUS), Int("LINEJOS", &C::LINEJOS), Int("LAYER", &C::LAYER)},
        // The file: the point, then down, up, left, right, the joint kind.
        {0, 1, 5, 4, 3, 2, 6}};
    return rec;
}

const StoredRecord<ProfileListEntry>& ProfileListRecord() {
    using E = ProfileListEntry;
    // The marker must stay behind Prof_nr: reading a row assigns the text first and then prepends
    // "@", which a later assignment would overwrite. The file order omits index 1 because the
    // file's text keeps its marker.
    static const StoredRecord<ProfileListEntry> rec{
        "Nr",
        {MarkedText("Prof_nr", &E::Prof_nr), Marker("AreARONDinfata", &E::Prof_nr), Text("Color", &E::Color)},
        // The file: the code with its marker, the colour.
        {0, 2}};
    return rec;
}

const StoredRecord<MyField>& FieldRecord() {
    using F = MyField;
    // Layernr has to remain the last column, because a reader of a table without it can only
    // shorten the row from the end. Index 10 after 1 in the file order places FCA_Color behind
    // Casement.
    static const StoredRecord<MyField> rec{
        "Row_nr",
        {Text("Sets_nr", &F::Sets_nr), Text("Casement", &F::Casement), Text("AdjProfile", &F::AdjProfile),
         Text("Glass", &F::Glass), Text("GlazingBead", &F::GlazingBead), Text("KickPlate", &F::KickPlate),
         Text("MeetingRail", &F::MeetingRail), Text("PartWidth", &F::PartWidth), Text("Field_nr", &F::Field_nr),
         Text("Properties", &F::Properties), Text("FCA_Color", &F::FCA_Color), Text("FAP_Color", &F::FAP_Color),
         Text("FGB_Color", &F::FGB_Color), Text("FKP_Color", &F::FKP_Color), Text("FMR_Color", &F::FMR_Color),
         Text("FGL_Color", &F::FGL_Color), Text("Layernr", &F::Layernr)},
        // The file: each part with its colour, then the part widths, the
        // surfaces, the properties and the level.
        {0, 1, 10, 2, 11, 3, 15, 4, 12, 5, 13, 6, 14, 7, 8, 9, 16}};
    return rec;
}

const StoredRecord<WDPosition>& PositionRecord() {
    using P = WDPosition;
    // Both orders agree here, yet a new column still needs its index in the second list, or it
    // would reach the table and not the file. CurtainWall 1 is stored as POS_TYPE 2, other values
    // as 1.
    static const StoredRecord<WDPosition> rec{
        "POS_NR",
        {PlainText("POS_NAME", &P::POS_NAME), PlainText("POS_SURF", &P::POS_SURF),
         PlainText("POS_SERIES", &P::POS_SERIES), PlainText("POS_PV", &P::POS_Pv), PlainText("POS_L", &P::POS_L),
         PlainText("POS_DESIGN", &P::POS_DESIGN), Kind("POS_TYPE", &P::CurtainWall), Int("PG_NR", &P::PG_NR),
         Int("POS_PIECES", &P::POS_PIECES), Int("Parent", &P::Parent), Real("POS_t_manufactura", &P::POS_t_manufactura),
         Real("POS_t_montaj", &P::POS_t_montaj), Real("POS_t_op_sup", &P::POS_t_op_sup)},
        {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}};
    return rec;
}

}  // namespace kesto
