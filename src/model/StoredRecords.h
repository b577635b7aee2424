#pragma once
// One descriptor per record a position stores: which member goes to which
// table column, in the tables' column order, and the order and encoding the
// position file gives the same members. The table reader and writer, the
// change log, the file reader and writer (and what copies stored records)
// all walk these lists, so a record's layout is written down once.
//
// Encodings (table / file):
//   Int32      a whole number / 4 bytes
//   Flag       0 or 1 / one byte 0/1 and three zero bytes
//   Text       the text, NULL when empty / the file's counted text
//   PlainText  the text, '' when empty / the file's counted text
//   Real       a float as a double / the float's 4 bytes
//   Kind       a flag 0/1 stored as 1/2 (the position type) / one byte 1/2
//   MarkedText a text that may begin with the marker "@": the text without the
//              marker, NULL when empty / the file's counted text, marker kept
//   Marker     the marker of the MarkedText column before it (same member):
//              1 when the text begins with "@", 0 when not; read back by
//              putting the "@" in front / not in the file

#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Files.h"

namespace kesto {

// One entry of a profile list (ProfList) as a table row or the position file
// stores it.
struct ProfileListEntry {
    QString Prof_nr;  // the profile code; "@" in front marks it
    QString Color;
    bool operator==(const ProfileListEntry&) const = default;
};

enum class StoredType { Int32, Flag, Text, PlainText, Real, Kind, MarkedText, Marker };

template <class R>
struct StoredColumn {
    const char* Name;  // the table column
    StoredType Type;
    int32_t R::*Int = nullptr;
    uint8_t R::*Flag = nullptr;
    QString R::*Text = nullptr;
    float R::*Real = nullptr;
};

template <class R>
struct StoredRecord {
    // The column numbering the rows of one position ("LINE_NR", ...).
    const char* NumberColumn;
    // The record's columns after POS_NR and the number, in the tables' order.
    std::vector<StoredColumn<R>> Columns;
    // The same columns in the order the position file writes them (indexes into Columns).
    std::vector<int> FileOrder;

    QStringList ColumnNames() const {
        QStringList out;
        for (const StoredColumn<R>& c : Columns) out << QString::fromLatin1(c.Name);
        return out;
    }
};

// The segments of a grid (WD_Lines, LAYER_Lines, WDS_Lines).
const StoredRecord<GridLine>& GridLineRecord();
// The corners of a grid (WD_Corners, LAYER_Corners, WDS_Corners).
const StoredRecord<GridCorner>& GridCornerRecord();
// One entry of a grid axis's profile list (WD_Vertical, WD_Horizontal,
// LAYER_Vertical, LAYER_Horizontal).
const StoredRecord<ProfileListEntry>& ProfileListRecord();
// Entry i of a profile list, and the entry put back into it.
inline ProfileListEntry ProfileListEntryOf(const ProfList& list, int32_t i) {
    return ProfileListEntry{list.Prof_nr.Get(i), list.Color.Get(i)};
}
inline void SetProfileListEntry(ProfList& list, int32_t i, ProfileListEntry e) {
    list.Prof_nr[i] = std::move(e.Prof_nr);
    list.Color[i] = std::move(e.Color);
}
// The texts of a field (WD_Fields; Layernr last, which older tables lack).
const StoredRecord<MyField>& FieldRecord();
// The position's own row (POSITIONS; no number column: POS_NR is the key),
// which the position file begins with.
const StoredRecord<WDPosition>& PositionRecord();

// --- tables ---

// The values of `r` for the record's columns, in their order.
template <class R>
QVariantList StoredValues(const StoredRecord<R>& rec, const R& r) {
    QVariantList out;
    for (const StoredColumn<R>& c : rec.Columns) {
        switch (c.Type) {
            case StoredType::Int32: out << r.*c.Int; break;
            case StoredType::Flag: out << ((r.*c.Flag) ? 1 : 0); break;
            case StoredType::Text: out << TextToVariant(r.*c.Text); break;
            case StoredType::PlainText: out << QVariant((r.*c.Text).isNull() ? QStringLiteral("") : r.*c.Text); break;
            case StoredType::Real: out << double(r.*c.Real); break;
            case StoredType::Kind: out << ((r.*c.Flag) == 1 ? 2 : 1); break;
            case StoredType::MarkedText: {
                const QString& s = r.*c.Text;
                out << TextToVariant(s.startsWith(QLatin1Char('@')) ? s.mid(1) : s);
                break;
            }
            case StoredType::Marker: out << ((r.*c.Text).startsWith(QLatin1Char('@')) ? 1 : 0); break;
        }
    }
    return out;
}

// The whole numbers (flags as 0/1) of a record without texts, in column order,
// as the change log writes them.
template <class R>
std::vector<int32_t> StoredNumbers(const StoredRecord<R>& rec, const R& r) {
    std::vector<int32_t> out;
    for (const StoredColumn<R>& c : rec.Columns)
        if (c.Type == StoredType::Int32) out.push_back(r.*c.Int);
        else if (c.Type == StoredType::Flag) out.push_back((r.*c.Flag) ? 1 : 0);
    return out;
}

// A stored flag read back: a number other than 0, or "true" / "yes" / a number in a text.
bool StoredTruth(const QVariant& v);

// Reads the record's columns from `q`, the first at index `first`; only the
// first `count` columns when given (a table that lacks the last ones).
template <class R>
void ReadStoredRow(const StoredRecord<R>& rec, const QSqlQuery& q, int first, R& r, int count = -1) {
    const int n = count < 0 ? int(rec.Columns.size()) : count;
    for (int k = 0; k < n; ++k) {
        const StoredColumn<R>& c = rec.Columns[size_t(k)];
        const QVariant v = q.value(first + k);
        switch (c.Type) {
            case StoredType::Int32: r.*c.Int = int32_t(v.toLongLong()); break;
            case StoredType::Flag: r.*c.Flag = StoredTruth(v) ? 1 : 0; break;
            case StoredType::Text:
            case StoredType::PlainText:
            case StoredType::MarkedText: r.*c.Text = v.toString(); break;
            case StoredType::Real: r.*c.Real = v.toFloat(); break;
            case StoredType::Kind: r.*c.Flag = int32_t(v.toLongLong()) == 2 ? 1 : 0; break;
            case StoredType::Marker:
                if (StoredTruth(v)) (r.*c.Text).prepend(QLatin1Char('@'));
                break;
        }
    }
}

// --- position file ---

template <class R>
void WriteStoredRecord(BinaryWriter& w, const StoredRecord<R>& rec, const R& r) {
    for (int k : rec.FileOrder) {
        const StoredColumn<R>& c = rec.Columns[size_t(k)];
        switch (c.Type) {
            case StoredType::Int32: w.I32(r.*c.Int); break;
            case StoredType::Flag:
                w.U8((r.*c.Flag) ? 1 : 0);
                w.Zeros(3);
                break;
            case StoredType::Text:
            case StoredType::PlainText:
            case StoredType::MarkedText: w.Text(r.*c.Text); break;
            case StoredType::Real: w.U32(std::bit_cast<uint32_t>(r.*c.Real)); break;
            case StoredType::Kind: w.U8((r.*c.Flag) == 1 ? 2 : 1); break;
            case StoredType::Marker: break;
        }
    }
}

// False when the bytes run out or a text is longer than `maxText` bytes.
template <class R>
bool ReadStoredRecord(BinaryReader& reader, const StoredRecord<R>& rec, R& r, int32_t maxText) {
    for (int k : rec.FileOrder) {
        const StoredColumn<R>& c = rec.Columns[size_t(k)];
        switch (c.Type) {
            case StoredType::Int32:
                if (!reader.I32(r.*c.Int)) return false;
                break;
            case StoredType::Flag: {
                uint8_t b = 0;
                if (!reader.U8(b) || !reader.Skip(3)) return false;
                r.*c.Flag = b ? 1 : 0;
                break;
            }
            case StoredType::Text:
            case StoredType::PlainText:
            case StoredType::MarkedText:
                if (!reader.Text(r.*c.Text, maxText)) return false;
                break;
            case StoredType::Marker: break;
            case StoredType::Real: {
                uint32_t u = 0;
                if (!reader.U32(u)) return false;
                r.*c.Real = std::bit_cast<float>(u);
                break;
            }
            case StoredType::Kind: {
                uint8_t b = 0;
                if (!reader.U8(b)) return false;
                r.*c.Flag = b == 2 ? 1 : 0;
                break;
            }
        }
    }
    return true;
}

}  // namespace kesto
