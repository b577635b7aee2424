/*
 * Holds five catalog tables in memory as vectors sorted by key and finds records in them by binary
 * search. A load resolves the columns by name once, then reads each row into a record, through
 * SQLite directly or through Qt Sql for another driver, and sorts the result. The VisitRow
 * overloads list each record's fields for both the resolving and the reading, so the two agree by
 * visiting order. Refreshing or removing a single record keeps its vector sorted. A slot number is
 * an index into a vector and holds just until that vector is next loaded, sorted, refreshed or
 * reduced.
 */
#include "app/engine/CatalogCache.h"

#include <QSqlDriver>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <limits>
#include <sqlite3.h>

#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

// FindIn bisects these vectors, so they must stay in the order of CompareCatalogKeys. Code that
// appends a record or changes a key directly has to call the matching sort function before the
// next lookup.
std::vector<tagPROF> ProfileCache;
std::vector<tagITEM> ItemCache;
std::vector<tagITEM_GROUP> ItemGroupCache;
std::vector<tagCULORI> ColourCache;
std::vector<tagSET> SetCache;

// ---------------------------------------------------------------------------
// Key order
// ---------------------------------------------------------------------------

namespace {
// Folds ASCII letters alone: 'a' (97) becomes 'A' (65), while accented letters keep their case and
// so remain distinct keys.
inline char16_t FoldKeyChar(char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; }
}  // namespace

// Compares UTF-16 units, not numbers or language rules: "ab1" equals "AB1", and "10" sorts before
// "9" because 49 - 57 is -8. Sorting and searching both depend on this one order, so a change here
// affects both together.
int CompareCatalogKeys(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    const QChar* pa = a.data();
    const QChar* pb = b.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = FoldKeyChar(pa[i].unicode());
        const char16_t cb = FoldKeyChar(pb[i].unicode());
        if (ca != cb) return int(ca) - int(cb);
    }
    // The shared part is equal here, so the shorter key comes first: "AB" before "ABC".
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int CompareProfileKeys(const tagPROF& a, const tagPROF& b) { return CompareCatalogKeys(a.prof_Nr, b.prof_Nr); }
int CompareSetKeys(const tagSET& a, const tagSET& b) { return CompareCatalogKeys(a.sets_nr, b.sets_nr); }

// ---------------------------------------------------------------------------
// Per-cache description: key, table, capacity, message
// ---------------------------------------------------------------------------

namespace {

// One cache: the key of its record, the vector, its capacity, the message
// told when its load fails and its lookup table (which names the table).
template <class R, QString R::*KeyField, std::vector<R>* Vector, int Capacity, int Message, int Table>
struct CacheOf {
    // Returns a view into the record's own string, so comparing keys during a sort or search
    // copies no text. The view must not be used after that string changes.
    static QStringView Key(const R& r) { return r.*KeyField; }
    static std::vector<R>& Cache() { return *Vector; }
    static constexpr int kCapacity = Capacity;
    static constexpr int kMessage = Message;
    static constexpr int kTable = Table;
};

// Declared without a body, so using the cache templates with a record type that has no
// specialisation fails at compile time.
template <class R>
struct CacheTraits;
template <>
struct CacheTraits<tagPROF> : CacheOf<tagPROF, &tagPROF::prof_Nr, &ProfileCache, kProfileCapacity, 214, kProfilesTable> {};
template <>
struct CacheTraits<tagITEM> : CacheOf<tagITEM, &tagITEM::item_no, &ItemCache, kItemCapacity, 215, kItemsTable> {};
template <>
struct CacheTraits<tagITEM_GROUP>
    : CacheOf<tagITEM_GROUP, &tagITEM_GROUP::GroupNr, &ItemGroupCache, kItemGroupCapacity, 216, kItemGroupsTable> {};
template <>
struct CacheTraits<tagCULORI>
    : CacheOf<tagCULORI, &tagCULORI::cod_culoare, &ColourCache, kColourCapacity, 217, kColoursTable> {};
template <>
struct CacheTraits<tagSET> : CacheOf<tagSET, &tagSET::sets_nr, &SetCache, kSetCapacity, 218, kSetsTable> {};

// ---------------------------------------------------------------------------
// Columns of each record, in record order. One description serves both the
// column resolution (once per load) and the reading of every row.
// ---------------------------------------------------------------------------

// A column name: prefix, then (when k >= 0) the number k with `digits` digits,
// then suffix. Built only when the columns are resolved.
struct Col {
    const char* prefix;
    int k = -1;
    int digits = 1;
    const char* suffix = "";
    // The number is padded to at least `digits` places: {"sets_", 1, 2, "_number"} gives
    // "sets_01_number", and {"item_op", 10} with the default width of 1 gives "item_op10".
    QString Name() const {
        QString s = QString::fromLatin1(prefix);
        if (k >= 0) s += QStringLiteral("%1").arg(k, digits, 10, QLatin1Char('0'));
        s += QString::fromLatin1(suffix);
        return s;
    }
};

// Visitors: v.Text(col, field), v.Float(col, field), v.OptFloat(col, field),
// v.IntTrunc(col, field) (read as a float, truncated toward zero),
// v.Int(col, field) (read as an integer).
template <class V>
void VisitRow(V& v, tagPROF& r) {
    // The position of a call in this list is what ties a field to its resolved column, because the
    // reader ignores the Col it is handed. The order need not match the table, but both passes
    // must make the same calls, so no call may depend on the record's contents.
    v.Text(Col{"prof_Nr"}, r.prof_Nr);
    v.Text(Col{"prof_lev"}, r.prof_lev);
    v.Text(Col{"prof_type_code"}, r.prof_type_code);
    v.Text(Col{"prof_glas_gruppe"}, r.prof_glas_gruppe);
    v.Text(Col{"prof_seite"}, r.prof_seite);
    v.Text(Col{"prof_oflty"}, r.prof_oflty);
    v.Text(Col{"prof_tgr"}, r.prof_tgr);
    // The array index equals the number in the column name, so element 0 is not filled from the
    // table; the other numbered fields of this record follow the same scheme.
    for (int k = 1; k <= 7; ++k) v.Text(Col{"prof_evb_b", k}, r.prof_evb_b[k]);
    v.Text(Col{"prof_armg1"}, r.prof_armg1);
    v.Text(Col{"prof_armg2"}, r.prof_armg2);
    v.Text(Col{"prof_abbr"}, r.prof_abbr);
    v.Text(Col{"prof_corr"}, r.prof_corr);
    v.Text(Col{"prof_corr2"}, r.prof_corr2);
    v.Text(Col{"prof_corr3"}, r.prof_corr3);
    for (int k = 1; k <= 7; ++k) v.Text(Col{"prof_evb_p", k}, r.prof_evb_p[k]);
    for (int k = 1; k <= 7; ++k) v.Text(Col{"prof_evb_s", k}, r.prof_evb_s[k]);
    for (int k = 1; k <= 7; ++k) v.Text(Col{"prof_t_verb", k}, r.prof_t_verb[k]);
    for (int k = 1; k <= 7; ++k) v.Text(Col{"prof_x_verb", k}, r.prof_x_verb[k]);
    for (int k = 1; k <= 7; ++k) v.Text(Col{"prof_abh_zub", k}, r.prof_abh_zub[k]);
    for (int k = 1; k <= 7; ++k) v.Text(Col{"prof_abh_pr", k}, r.prof_abh_pr[k]);
    v.Float(Col{"prof_diff4"}, r.prof_diff4);
    v.Float(Col{"prof_diff9"}, r.prof_diff9);
    v.Float(Col{"prof_jxw"}, r.prof_jxw);
    v.Float(Col{"prof_jyw"}, r.prof_jyw);
    v.Float(Col{"prof_breite_int"}, r.prof_breite_int);
    // These two columns may be absent or hold something that is not a number; the field then
    // becomes 0 and the row still loads. The plain Float fields would reject the row.
    v.OptFloat(Col{"prof_breite_int1"}, r.prof_breite_int1);
    v.OptFloat(Col{"prof_breite_int2"}, r.prof_breite_int2);
    v.Float(Col{"prof_breite_aex"}, r.prof_breite_aex);
    v.Float(Col{"prof_breite_aint"}, r.prof_breite_aint);
    v.Float(Col{"prof_breite_au1"}, r.prof_breite_au1);
    v.Float(Col{"prof_breite_au2"}, r.prof_breite_au2);
    v.Float(Col{"prof_breite_in1"}, r.prof_breite_in1);
    v.Float(Col{"prof_breite_in2"}, r.prof_breite_in2);
    v.Float(Col{"prof_tiefe_int"}, r.prof_tiefe_int);
    v.Float(Col{"prof_tiefe_aex"}, r.prof_tiefe_aex);
    v.Float(Col{"prof_tiefe_aint"}, r.prof_tiefe_aint);
    v.Float(Col{"prof_tiefe_au1"}, r.prof_tiefe_au1);
    v.Float(Col{"prof_tiefe_au2"}, r.prof_tiefe_au2);
    v.Float(Col{"prof_tiefe_in1"}, r.prof_tiefe_in1);
    v.Float(Col{"prof_tiefe_in2"}, r.prof_tiefe_in2);
}

template <class V>
void VisitRow(V& v, tagITEM& r) {
    v.Text(Col{"item_no"}, r.item_no);
    v.Text(Col{"item_lev"}, r.item_lev);
    v.Text(Col{"item_designation"}, r.item_designation);
    v.Text(Col{"item_design_1"}, r.item_design_1);
    v.Text(Col{"item_design_2"}, r.item_design_2);
    v.Text(Col{"item_group"}, r.item_group);
    v.Text(Col{"item_unit"}, r.item_unit);
    v.Text(Col{"item_optimise"}, r.item_optimise);
    v.Text(Col{"item_optimise2"}, r.item_optimise2);
    v.Text(Col{"item_sc_calc"}, r.item_sc_calc);
    v.Text(Col{"item_sc_parts"}, r.item_sc_parts);
    v.Text(Col{"item_sc_optimise"}, r.item_sc_optimise);
    v.Text(Col{"item_sc_mat"}, r.item_sc_mat);
    v.Text(Col{"item_dev_mech"}, r.item_dev_mech);
    v.Text(Col{"item_dev_mech1"}, r.item_dev_mech1);
    v.Text(Col{"item_dev_mech2"}, r.item_dev_mech2);
    v.Text(Col{"item_quantity"}, r.item_quantity);
    v.Text(Col{"item_stock"}, r.item_stock);
    v.Text(Col{"item_contin"}, r.item_contin);
    v.Text(Col{"item_cod_fabrica"}, r.item_cod_fabrica);
    v.Text(Col{"item_matchcode"}, r.item_matchcode);
    v.Float(Col{"item_price_unit"}, r.item_price_unit);
    v.Float(Col{"item_price"}, r.item_price);
    v.Float(Col{"item_dev_chem"}, r.item_dev_chem);
    v.Float(Col{"item_weight"}, r.item_weight);
    // Numbered from 1 as in the profiles: item_price_surf1 goes to element 1 and item_price_surf10
    // to element 10, so the arrays need at least 11 elements.
    for (int k = 1; k <= 10; ++k) v.Float(Col{"item_price_surf", k}, r.item_price_surf[size_t(k)]);
    for (int k = 1; k <= 10; ++k) v.Float(Col{"item_op", k}, r.item_op[size_t(k)]);
}

template <class V>
void VisitRow(V& v, tagITEM_GROUP& r) {
    v.Text(Col{"GroupNr"}, r.GroupNr);
    v.Text(Col{"DesigListing"}, r.DesigListing);
    v.Text(Col{"UnitOpt"}, r.UnitOpt);
    v.IntTrunc(Col{"MatType"}, r.MatType);
}

template <class V>
void VisitRow(V& v, tagCULORI& r) {
    v.Text(Col{"cod_culoare"}, r.cod_culoare);
    v.Text(Col{"Descriere"}, r.Descriere);
    v.Int(Col{"cod_pret"}, r.cod_pret);
    v.Int(Col{"rgb"}, r.rgb);
}

template <class V>
void VisitRow(V& v, tagSET& r) {
    v.Text(Col{"sets_nr"}, r.sets_nr);
    v.Text(Col{"sets_lev"}, r.sets_lev);
    v.Text(Col{"sets_matchcode"}, r.sets_matchcode);
    v.Text(Col{"sets_designation"}, r.sets_designation);
    v.Text(Col{"sets_numca"}, r.sets_numca);
    v.Text(Col{"sets_cayn"}, r.sets_cayn);
    v.Text(Col{"sets_kpyn"}, r.sets_kpyn);
    v.Text(Col{"sets_mryn"}, r.sets_mryn);
    v.Text(Col{"sets_ia"}, r.sets_ia);
    v.Text(Col{"sets_opencode"}, r.sets_opencode);
    // Here the array starts at 0 while the columns start at 1: element 0 is read from
    // "sets_01_number", and element k from the column numbered k + 1.
    for (int k = 0; k < kSetLines; ++k) v.Text(Col{"sets_", k + 1, 2, "_number"}, r.number[size_t(k)]);
    for (int k = 0; k < kSetLines; ++k) v.Text(Col{"sets_", k + 1, 2, "_piece"}, r.piece[size_t(k)]);
    for (int k = 0; k < kSetLines; ++k) v.Text(Col{"sets_", k + 1, 2, "_length"}, r.length[size_t(k)]);
    for (int k = 0; k < kSetLines; ++k) v.Text(Col{"sets_", k + 1, 2, "_condition"}, r.condition[size_t(k)]);
    v.Float(Col{"sets_ds"}, r.sets_ds);
    v.Float(Col{"sets_du"}, r.sets_du);
    v.Float(Col{"sets_dw"}, r.sets_dw);
    v.Float(Col{"sets_dh"}, r.sets_dh);
}

// Resolves the column of every field against a record's field names, in
// record order (-1 for a column the record lacks).
template <class IndexOf>
struct ColumnResolver {
    IndexOf indexOf;
    std::vector<int> index;
    std::vector<QString> names;
    // Both vectors grow together, so entry n of each belongs to the nth visited field. A missing
    // column is just recorded as -1 here; whether that is an error is decided by RowReader, which
    // knows which fields are optional. The name is kept for its error text.
    void Add(const Col& c) {
        QString n = c.Name();
        index.push_back(indexOf(n));
        names.push_back(std::move(n));
    }
    void Text(const Col& c, QString&) { Add(c); }
    void Float(const Col& c, double&) { Add(c); }
    void OptFloat(const Col& c, double&) { Add(c); }
    void IntTrunc(const Col& c, int32_t&) { Add(c); }
    void Int(const Col& c, int32_t&) { Add(c); }
};

// R appears in no member, but it makes the resolved columns of each record a type of their own, so
// ReadRow cannot be given the columns of another record.
template <class R>
struct ResolvedColumns {
    std::vector<int> index;
    std::vector<QString> names;
};

// `indexOf(name)`: the column of that name, compared without regard to case, or -1.
template <class R, class IndexOf>
ResolvedColumns<R> Resolve(IndexOf indexOf) {
    ColumnResolver<IndexOf> res{indexOf, {}, {}};
    // VisitRow needs a record to bind its field references to; the resolver ignores the fields, so
    // nothing is written into it.
    R dummy;
    VisitRow(res, dummy);
    return ResolvedColumns<R>{std::move(res.index), std::move(res.names)};
}

template <class R>
ResolvedColumns<R> Resolve(const QSqlRecord& rec) {
    // QSqlRecord::indexOf ignores case.
    return Resolve<R>([&rec](const QString& n) { return rec.indexOf(n); });
}

// A number from a column value: NULL and an empty text are 0; a text must be a
// whole number in the C locale.
bool ToDouble(const QVariant& v, double& out) {
    if (v.isNull()) {
        out = 0;
        return true;
    }
    switch (v.typeId()) {
        case QMetaType::Double:
            out = v.toDouble();
            return true;
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::ULongLong:
        case QMetaType::UInt:
        case QMetaType::Bool:
            out = v.toDouble();
            return true;
        default: {
            const QString s = v.toString().trimmed();
            if (s.isEmpty()) {
                out = 0;
                return true;
            }
            bool ok = false;
            out = s.toDouble(&ok);
            return ok && std::isfinite(out);
        }
    }
}


// A row as QVariants: a QSqlRecord or a QSqlQuery standing on a row.
template <class V>
struct VariantRow {
    // A reference, not a copy: with a QSqlQuery the same VariantRow shows the new row after each
    // next(), and it must not outlive its source.
    const V& v;
    void Text(int i, QString& f) const {
        const QVariant x = v.value(i);
        if (x.isNull())
            f.clear();
        else
            f = x.toString();
    }
    bool Number(int i, double& f) const { return ToDouble(v.value(i), f); }
};

// A row of an SQLite statement read directly (the loaders: no QVariant per value).
struct SqliteRow {
    // Borrowed from ReadTableRaw, which steps and finalizes it. One SqliteRow serves the whole
    // loop because it reads whatever row the statement stands on.
    sqlite3_stmt* st;
    void Text(int i, QString& f) const {
        // The text is fetched before its byte count because this call may convert the value to
        // UTF-8, and the count must be that of the converted text. SQLite owns the buffer and may
        // reuse it at the next step, so fromUtf8 makes the field's own string.
        const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
        if (!t) {
            f.clear();
            return;
        }
        f = QString::fromUtf8(t, sqlite3_column_bytes(st, i));
    }
    bool Number(int i, double& f) const {
        // The type is asked before any text is fetched, since SQLite leaves the reported type
        // undefined once a value has been converted.
        switch (sqlite3_column_type(st, i)) {
            case SQLITE_NULL:
                f = 0;
                return true;
            case SQLITE_INTEGER:
                f = double(sqlite3_column_int64(st, i));
                return true;
            case SQLITE_FLOAT:
                f = sqlite3_column_double(st, i);
                return true;
            default: {
                const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, i));
                const QByteArray b = QByteArray(t ? t : "", sqlite3_column_bytes(st, i)).trimmed();
                if (b.isEmpty()) {
                    f = 0;
                    return true;
                }
                bool ok = false;
                f = b.toDouble(&ok);
                return ok && std::isfinite(f);
            }
        }
    }
};

bool TruncToInt32(double d, int32_t& out) {
    // Truncating before the range test lets 2147483647.9 through as 2147483647, while 2147483648
    // is refused. The test has to precede the cast, because converting an out-of-range double to
    // an integer is undefined behaviour. A value of -3.7 becomes -3.
    d = std::trunc(d);
    if (d < double(std::numeric_limits<int32_t>::min()) || d > double(std::numeric_limits<int32_t>::max()))
        return false;
    out = int32_t(d);
    return true;
}

// Reads one row through the resolved columns from a source with
// Text(i, QString&) and Number(i, double&).
template <class Src>
struct RowReader {
    const Src& src;
    const std::vector<int>& index;
    const std::vector<QString>& names;
    size_t at = 0;
    bool ok = true;
    QString error;

    // Each visiting method calls this exactly once, before it looks at `ok`, so `at` stays in step
    // with VisitRow whatever happened to earlier fields.
    int Next() { return index[at++]; }
    // Keeps the first failure alone, for example "prof_jxw: not a number"; the remaining fields of
    // the row are then passed over without being read.
    void Fail(size_t col, const char* why) {
        if (!ok) return;
        ok = false;
        error = QStringLiteral("%1: %2").arg(names[col], QString::fromLatin1(why));
    }
    void Text(const Col&, QString& f) {
        // The position is saved before Next() moves on, so that Fail names this column and not the
        // following one.
        const size_t c = at;
        const int i = Next();
        if (!ok) return;
        if (i < 0) return Fail(c, "no such column");
        src.Text(i, f);
    }
    void Float(const Col&, double& f) {
        const size_t c = at;
        const int i = Next();
        if (!ok) return;
        if (i < 0) return Fail(c, "no such column");
        if (!src.Number(i, f)) Fail(c, "not a number");
    }
    void OptFloat(const Col&, double& f) {
        const int i = Next();
        if (!ok) return;
        // Neither a missing column nor an unreadable value fails the row here, unlike in Float.
        if (i < 0 || !src.Number(i, f)) f = 0;
    }
    void IntTrunc(const Col&, int32_t& f) {
        const size_t c = at;
        const int i = Next();
        if (!ok) return;
        if (i < 0) return Fail(c, "no such column");
        double d = 0;
        if (!src.Number(i, d) || !TruncToInt32(d, f)) Fail(c, "not a number");
    }
    // A double holds every 32-bit integer exactly, so sharing the path of IntTrunc loses nothing;
    // a fractional value is truncated here too.
    void Int(const Col& col, int32_t& f) { IntTrunc(col, f); }
};

template <class R, class Src>
bool ReadRow(const Src& src, const ResolvedColumns<R>& cols, R& out, QString* error) {
    // On failure `out` is left partly filled, so callers pass a new record and discard it when
    // this returns false.
    RowReader<Src> rd{src, cols.index, cols.names, 0, true, QString()};
    VisitRow(rd, out);
    if (!rd.ok && error) *error = rd.error;
    return rd.ok;
}

template <class R>
bool LoadRowFromRecord(const QSqlRecord& row, R& out, QString* error) {
    const ResolvedColumns<R> cols = Resolve<R>(row);
    // Reading into a separate record leaves `out` untouched when a column is missing or a value is
    // not a number.
    R fresh;
    if (!ReadRow(VariantRow<QSqlRecord>{row}, cols, fresh, error)) return false;
    out = std::move(fresh);
    return true;
}

// Sorts by key. The records are large (a profile holds 82 fields), so the
// order is found on indexes and each record is moved once.
template <class R>
void SortCache(std::vector<R>& cache) {
    const auto less = [](const R& a, const R& b) {
        return CompareCatalogKeys(CacheTraits<R>::Key(a), CacheTraits<R>::Key(b)) < 0;
    };
    // A table that already comes in key order costs one pass and no moves.
    if (std::is_sorted(cache.begin(), cache.end(), less)) return;
    std::vector<uint32_t> order(cache.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    // A stable sort keeps records with equal keys, including keys that differ just in ASCII case,
    // in the order they had. Keys C, A, B give the order 1, 2, 0, and the records are then moved
    // out as A, B, C.
    std::stable_sort(order.begin(), order.end(),
                     [&cache, &less](uint32_t a, uint32_t b) { return less(cache[a], cache[b]); });
    std::vector<R> sorted;
    sorted.reserve(cache.size());
    for (uint32_t i : order) sorted.push_back(std::move(cache[i]));
    // The old vector holds moved-from records by now, so it has to be replaced as a whole.
    cache = std::move(sorted);
}

template <class R>
int FindIn(const std::vector<R>& cache, QStringView key) {
    int lo = 0;
    // Signed on purpose: an empty cache gives hi = -1, the loop does not run and the result is -1.
    // In A, B, C, D, E a search for "d" tries slot 2, moves lo to 3 and returns 3. With duplicate
    // keys the slot returned is whichever one the bisection meets, not necessarily the first.
    int hi = int(cache.size()) - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = CompareCatalogKeys(key, CacheTraits<R>::Key(cache[size_t(mid)]));
        if (c == 0) return mid;
        if (c > 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

// The SQLite handle under a connection, or null (another driver).
sqlite3* RawHandle(Database& db) {
    if (!db.IsConnected() || !db.Handle().driver()) return nullptr;
    const QVariant v = db.Handle().driver()->handle();
    // The driver returns its handle in a QVariant whose type differs from driver to driver. The
    // cast below reads it as a sqlite3*, so the type name has to match first; a null result sends
    // LoadCache through Qt Sql.
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0) return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

// What reading a table gave: the rows in table order, up to the capacity.
template <class R>
struct ReadResult {
    bool opened = false;  // the table could be read at all
    std::vector<R> rows;
    QString failure;  // why the load stopped early (a row failed)
    // Set when at least one more row followed after the capacity was reached; this is reported
    // separately from a failure.
    bool full = false;
};

// Reads through SQLite directly: the loaders run at every start-up over up to
// 14,000 rows of up to 82 columns, and a QVariant per value costs more than
// the reading itself.
template <class R>
ReadResult<R> ReadTableRaw(sqlite3* h, const QString& table, int capacity) {
    ReadResult<R> out;
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = (QStringLiteral("SELECT * FROM ") + SqlIdentifier(table)).toUtf8();
    if (sqlite3_prepare_v2(h, sql.constData(), int(sql.size()), &st, nullptr) != SQLITE_OK) {
        out.failure = QString::fromUtf8(sqlite3_errmsg(h));
        // After a failed prepare the statement is null, and finalizing a null pointer does
        // nothing.
        sqlite3_finalize(st);
        return out;
    }
    out.opened = true;
    const int n = sqlite3_column_count(st);
    std::vector<QString> names;
    for (int i = 0; i < n; ++i) names.push_back(QString::fromUtf8(sqlite3_column_name(st, i)));
    // SELECT * returns the columns in table order, so each wanted name is searched for here
    // without regard to case. This runs once per load, not once per row.
    const ResolvedColumns<R> cols = Resolve<R>([&names](const QString& want) {
        for (size_t i = 0; i < names.size(); ++i)
            if (names[i].compare(want, Qt::CaseInsensitive) == 0) return int(i);
        return -1;
    });
    // Reserves for 256 records at the most, since the records are large and a table may hold far
    // fewer rows than the capacity allows.
    out.rows.reserve(size_t(capacity) < 256 ? size_t(capacity) : 256);
    const SqliteRow row{st};
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        // Tested after a further row has arrived, so a table with exactly `capacity` rows ends
        // with SQLITE_DONE and is not reported as full.
        if (int(out.rows.size()) >= capacity) {
            out.full = true;
            break;
        }
        // A new record for each row, so a row that fails halfway leaves nothing behind in `rows`.
        R r;
        QString error;
        if (!ReadRow(row, cols, r, &error)) {
            // Counts from 1 in the order of reading: with 4 rows already stored, the failing one
            // is reported as row 5.
            out.failure = QStringLiteral("%1, row %2: %3").arg(table).arg(out.rows.size() + 1).arg(error);
            break;
        }
        out.rows.push_back(std::move(r));
    }
    // Leaving the loop by a break keeps rc at SQLITE_ROW, and a normal end gives SQLITE_DONE;
    // another code means that stepping itself failed. The error text is taken before the statement
    // is finalized, and the rows read so far are still returned.
    if (out.failure.isEmpty() && !out.full && rc != SQLITE_DONE && rc != SQLITE_ROW)
        out.failure = QString::fromUtf8(sqlite3_errmsg(h));
    sqlite3_finalize(st);
    return out;
}

// The same through Qt Sql, for a connection that is not SQLite.
template <class R>
ReadResult<R> ReadTableQt(Database& db, const QString& table, int capacity) {
    ReadResult<R> out;
    QSqlQuery q = db.Query(QStringLiteral("SELECT * FROM ") + SqlIdentifier(table));
    if (!q.isActive()) {
        out.failure = db.LastError();
        return out;
    }
    out.opened = true;
    const ResolvedColumns<R> cols = Resolve<R>(q.record());
    const VariantRow<QSqlQuery> row{q};
    while (q.next()) {
        if (int(out.rows.size()) >= capacity) {
            out.full = true;
            break;
        }
        R r;
        QString error;
        if (!ReadRow(row, cols, r, &error)) {
            out.failure = QStringLiteral("%1, row %2: %3").arg(table).arg(out.rows.size() + 1).arg(error);
            break;
        }
        out.rows.push_back(std::move(r));
    }
    // next() returns false at the end of the rows and also after an error, so the connection is
    // asked which of the two it was.
    if (out.failure.isEmpty() && !out.full && db.ReadFailed(q)) out.failure = db.LastError();
    return out;
}

// Loads one cache from its table on `db`.
template <class R>
int LoadCache(Database& db, MessageSink& messages, bool* whole = nullptr) {
    using T = CacheTraits<R>;
    // The return value is the number of records the cache holds afterwards, which after an
    // unreadable table is the old count and not 0.
    std::vector<R>& cache = T::Cache();
    const QString table = QString::fromLatin1(CatalogTableName(T::kTable));

    // The lookup table stands on its first row after a load.
    if (CatalogTables[T::kTable] && CatalogTables[T::kTable]->Connection() == &db)
        CatalogTables[T::kTable]->Requery();

    sqlite3* raw = RawHandle(db);
    ReadResult<R> read = raw ? ReadTableRaw<R>(raw, table, T::kCapacity) : ReadTableQt<R>(db, table, T::kCapacity);
    if (!read.opened) {
        // The table cannot be read: the cache keeps what it held.
        if (whole) *whole = false;
        messages.Message(GetMessage(T::kMessage) + QLatin1Char('\n') + read.failure);
        return int(cache.size());
    }
    // From here the old contents are gone, even if a row failed: the cache then holds the rows
    // read before the bad one, and `whole` becomes false.
    cache = std::move(read.rows);
    SortCache(cache);

    if (!read.failure.isEmpty()) {
        if (whole) *whole = false;
        messages.Message(GetMessage(T::kMessage) + QLatin1Char('\n') + read.failure);
    }
    // Reaching the capacity is told to the user but leaves `whole` as it was.
    if (read.full)
        messages.Message(GetMessage(T::kMessage) + QLatin1Char('\n') +
                         GetMessageOr(kMsgTableRowsBeyondCache,
                                      QStringLiteral("The table %1 holds more than %2 rows: only the first %2 were "
                                                     "loaded."))
                             .arg(table, QString::number(T::kCapacity)));
    return int(cache.size());
}

template <class R>
int RefreshSlot(const QString& rememberedKey, const QSqlRecord& row) {
    using T = CacheTraits<R>;
    std::vector<R>& cache = T::Cache();
    R fresh;
    // The row is read before the cache is touched, so a row that cannot be read returns -1 and
    // changes nothing.
    if (!LoadRowFromRecord(row, fresh, nullptr)) return -1;
    // An empty remembered key means a new record, which is appended if there is room. Otherwise
    // the key the row had before the edit finds the slot to overwrite, and -1 is returned if no
    // slot has that key.
    if (rememberedKey.isEmpty()) {
        if (int(cache.size()) >= T::kCapacity) return -1;
        cache.push_back(std::move(fresh));
    } else {
        const int slot = FindIn(cache, rememberedKey);
        if (slot < 0) return -1;
        cache[size_t(slot)] = std::move(fresh);
    }
    // An edited key can move the record: with A, B, C, changing B to Z overwrites slot 1, the sort
    // gives A, C, Z, and the slot returned is 2.
    SortCache(cache);
    // The slot of the row now: its own key (a changed key moved it).
    R probe;
    // `fresh` was moved into the cache, so its key can no longer be taken from it and the row is
    // read a second time.
    LoadRowFromRecord(row, probe, nullptr);
    return FindIn(cache, T::Key(probe));
}

template <class R>
bool RemoveSlot(const QString& rememberedKey) {
    std::vector<R>& cache = CacheTraits<R>::Cache();
    if (rememberedKey.isEmpty()) return false;
    const int slot = FindIn(cache, rememberedKey);
    if (slot < 0) return false;
    // Erasing keeps the order, so no sort is needed, but the slots behind the removed one all move
    // down by 1.
    cache.erase(cache.begin() + slot);
    return true;
}

// Cuts an item key at its first '#': "1234#7" is looked up as "1234", and a key without '#' is
// used whole. FindItem alone applies this; RefreshItemSlot and RemoveItemSlot match the full
// remembered key.
QStringView ItemKeyPart(QStringView key) {
    const qsizetype hash = key.indexOf(QLatin1Char('#'));
    return hash >= 0 ? key.left(hash) : key;
}

}  // namespace

// ---------------------------------------------------------------------------
// Public functions
// ---------------------------------------------------------------------------

int FindProfile(QStringView key) { return FindIn(ProfileCache, key); }
int FindProfile(const QString& key) { return FindIn(ProfileCache, key); }
int FindItem(QStringView key) { return FindIn(ItemCache, ItemKeyPart(key)); }
int FindItem(const QString& key) { return FindItem(QStringView(key)); }
int FindItemGroup(QStringView key) { return FindIn(ItemGroupCache, key); }
int FindItemGroup(const QString& key) { return FindIn(ItemGroupCache, key); }
int FindColour(QStringView key) { return FindIn(ColourCache, key); }
int FindColour(const QString& key) { return FindIn(ColourCache, key); }
int FindSet(QStringView key) { return FindIn(SetCache, key); }
int FindSet(const QString& key) { return FindIn(SetCache, key); }

// These five loaders pass no `whole` flag, so a caller learns of a partial or failed load through
// `messages`, not from the returned count.
int LoadProfiles(Database& db, MessageSink& messages) { return LoadCache<tagPROF>(db, messages); }
int LoadItems(Database& db, MessageSink& messages) { return LoadCache<tagITEM>(db, messages); }
int LoadItemGroups(Database& db, MessageSink& messages) { return LoadCache<tagITEM_GROUP>(db, messages); }
int LoadColours(Database& db, MessageSink& messages) { return LoadCache<tagCULORI>(db, messages); }
int LoadSets(Database& db, MessageSink& messages) { return LoadCache<tagSET>(db, messages); }
bool ReopenCatalog(Database& settings, int32_t langId, const std::function<void()>& step, MessageSink& messages,
                   bool* cachesWhole) {
    // The messages come first because the loaders take their failure texts from GetMessage. If
    // this fails, the caches keep their contents and `cachesWhole` is not written.
    if (!LoadMessages(settings, langId, messages)) return false;
    if (step) step();
    // Shared by the five loaders, which may set it to false but do not set it back to true, so one
    // incomplete cache is enough to clear it.
    bool whole = true;
    using Loader = int (*)(Database&, MessageSink&, bool*);
    const Loader loaders[] = {&LoadCache<tagPROF>, &LoadCache<tagITEM>, &LoadCache<tagITEM_GROUP>,
                              &LoadCache<tagCULORI>, &LoadCache<tagSET>};
    for (Loader load : loaders) {
        load(settings, messages, &whole);
        // With the call after the messages, `step` runs six times in a complete pass, which is the
        // number a progress display has to expect.
        if (step) step();
    }
    if (cachesWhole) *cachesWhole = whole;
    // True even when some caches could not be loaded; `cachesWhole` carries that result.
    return true;
}

// On failure `out` keeps its former contents and the column at fault goes to `messages`, for
// example "sets_ds: not a number".
bool LoadSetRow(const QSqlRecord& row, tagSET& out, MessageSink& messages) {
    QString error;
    if (LoadRowFromRecord(row, out, &error)) return true;
    messages.Message(error);
    return false;
}

// For callers that change the public vectors themselves; the loaders and refresh functions already
// sort.
void SortProfileCache() { SortCache(ProfileCache); }
void SortItemCache() { SortCache(ItemCache); }
void SortItemGroupCache() { SortCache(ItemGroupCache); }
void SortColourCache() { SortCache(ColourCache); }
void SortSetCache() { SortCache(SetCache); }

// Until the next load, lookups in these caches return -1.
void ClearCatalogCaches() {
    ProfileCache.clear();
    ItemCache.clear();
    ItemGroupCache.clear();
    ColourCache.clear();
    SetCache.clear();
}

// In these wrappers `k` is the key the record had before the edit, or empty for a new record;
// passing the new key of a renamed row would miss its slot.
int RefreshProfileSlot(const QString& k, const QSqlRecord& row) { return RefreshSlot<tagPROF>(k, row); }
int RefreshItemSlot(const QString& k, const QSqlRecord& row) { return RefreshSlot<tagITEM>(k, row); }
int RefreshItemGroupSlot(const QString& k, const QSqlRecord& row) { return RefreshSlot<tagITEM_GROUP>(k, row); }
int RefreshColourSlot(const QString& k, const QSqlRecord& row) { return RefreshSlot<tagCULORI>(k, row); }
int RefreshSetSlot(const QString& k, const QSqlRecord& row) { return RefreshSlot<tagSET>(k, row); }
// The remove functions return false and change nothing when `k` is empty or no record has that
// key.
bool RemoveProfileSlot(const QString& k) { return RemoveSlot<tagPROF>(k); }
bool RemoveItemSlot(const QString& k) { return RemoveSlot<tagITEM>(k); }
bool RemoveItemGroupSlot(const QString& k) { return RemoveSlot<tagITEM_GROUP>(k); }
bool RemoveColourSlot(const QString& k) { return RemoveSlot<tagCULORI>(k); }
bool RemoveSetSlot(const QString& k) { return RemoveSlot<tagSET>(k); }

}  // namespace kesto
