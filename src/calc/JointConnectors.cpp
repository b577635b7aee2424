// Connectors where profiles meet: the connector entries of a profile for one
// connector kind, in the variant that fits the project's corner type, and the
// connectors of every node of the main grid.

#include "app/engine/CatalogCache.h"
#include "calc/CalcContext.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "model/Helpers.h"
#include "model/Structures.h"

namespace kesto {

// Tries the suffixes from index start down to 0 and returns the first combination that FindItem
// knows, so a higher index takes precedence. A start past the table is cut to its last entry; with
// an empty table or a negative start the loop never runs and the code comes back unchanged.
QString ApplyItemCodeSuffix(const QString& code, std::span<const QString> table, int32_t start) {
    if (start >= int32_t(table.size())) start = int32_t(table.size()) - 1;
    for (int32_t i = start; i >= 0; --i) {
        const QString candidate = code + table[size_t(i)];
        if (FindItem(candidate) >= 0) return candidate;
    }
    return code;
}

// Even corner types search ItemCodeSuffixes4 and odd ones ItemCodeSuffixes, each falling back to
// lower indexes. Type 4 starts at index 4 / 2 + 1 = 3, type 3 at index 3. Types outside 0..5 leave
// the code as it is.
QString ConnectorCodeForCornerType(const QString& code, int32_t cornerType) {
    if (cornerType < 0 || cornerType > 5) return code;
    if (cornerType % 2 == 0) return ApplyItemCodeSuffix(code, ItemCodeSuffixes4, cornerType / 2 + 1);
    return ApplyItemCodeSuffix(code, ItemCodeSuffixes, cornerType);
}

namespace {

// The result points into p, so it is valid only as long as that profile stays in place; an unknown
// kind gives nullptr.
const std::array<QString, 8>* ConnectorEntries(const tagPROF& p, const QString& kind) {
    if (kind == QLatin1String("EVB_B")) return &p.prof_evb_b;
    if (kind == QLatin1String("EVB_P")) return &p.prof_evb_p;
    if (kind == QLatin1String("T_VERB")) return &p.prof_t_verb;
    if (kind == QLatin1String("X_VERB")) return &p.prof_x_verb;
    return nullptr;
}

}  // namespace

void PositionCalculation::AddJointSets(const QString& profile, const QString& kind, int32_t level, int32_t quantity) {
    const int pi = FindProfile(profile);
    if (pi < 0) return;
    // Copied: appending lines does not touch the cache, but the entries must
    // not depend on that.
    const std::array<QString, 8>* found = ConnectorEntries(ProfileCache[size_t(pi)], kind);
    if (!found) return;
    const std::array<QString, 8> entries = *found;
    const int32_t cornerType = Context().CornerType;
    // Entry 0 is not read; empty entries may stand between filled ones.
    for (int k = 1; k <= 7; ++k) {
        const QString& entry = entries[size_t(k)];
        if (entry.isEmpty()) continue;
        QString code = entry;
        int32_t multiplier = 1;
        const qsizetype star = entry.indexOf(QLatin1Char('*'));
        // "AB*3" gives code "AB" and multiplier 3. A leading star, or text after it that is no
        // whole number, leaves the entire entry as the code with multiplier 1.
        if (star > 0) {
            bool ok = false;
            const int32_t m = entry.mid(star + 1).toInt(&ok);
            if (ok) {
                multiplier = m;
                code = entry.left(star);
            }
        }
        // A code found as written wins over its corner-type variants. If no variant exists either,
        // the line is still appended with the plain code.
        if (FindItem(code) < 0) code = ConnectorCodeForCornerType(code, cornerType);
        MyNewLine* l = Materials.Append();
        if (!l) return;
        l->Length = 0.0;
        l->Kind = 2;
        l->StartCorner = l->EndCorner = -1;
        l->StartSegment = l->EndSegment = -1;
        l->Item = code;
        l->LeftCut = kCutNone;
        l->RightCut = kCutNone;
        // A product beyond the 32-bit range is cut to it rather than wrapping.
        const int64_t q = int64_t(quantity) * int64_t(multiplier);
        l->Quantity = q > INT32_MAX ? INT32_MAX : q < INT32_MIN ? INT32_MIN : int32_t(q);
        l->Level = level;
    }
}

void PositionCalculation::AddGridJoints() {
    const int32_t cols = NRCOLS();
    // Also keeps the modulo and division by cols below from dividing by zero.
    if (cols <= 0) return;
    for (int32_t id = 0; id < Corners.NRCORNERS; ++id) {
        const GridCorner& k = Corners.Corner.Get(id);
        const bool down = k.LINEJOS >= 0, up = k.LINESUS >= 0, left = k.LINEST >= 0, right = k.LINEDR >= 0;
        const int links = int(down) + int(up) + int(left) + int(right);
        const int32_t joint = k.LAYER;
        // Copies: AddJointSets appends to the material list, not to these lists.
        const QString column = ColumnProfiles.Prof_nr.Get(id % cols);
        const QString row = RowProfiles.Prof_nr.Get(id / cols);
        // With joint 1 a straight run gets nothing, since one vertical and one horizontal link are
        // required; with joint 0 a single vertical link is enough.
        if (links == 2) {
            if (joint == 0 && (up || down))
                AddJointSets(column, QStringLiteral("EVB_P"), 0, 1);
            else if (joint == 1 && (up || down) && (left || right))
                AddJointSets(row, QStringLiteral("EVB_P"), 0, 1);
            else if (joint >= 2 && joint <= 5)
                AddJointSets(row, QStringLiteral("EVB_B"), 0, 1);
        } else if (links == 3) {
            // One set is added for each link running along the chosen profile: with joint 0, links
            // up, down and left give two column sets, while left, right and up give one.
            if (joint == 0) {
                if (up) AddJointSets(column, QStringLiteral("T_VERB"), 0, 1);
                if (down) AddJointSets(column, QStringLiteral("T_VERB"), 0, 1);
            } else if (joint == 1) {
                if (left) AddJointSets(row, QStringLiteral("T_VERB"), 0, 1);
                if (right) AddJointSets(row, QStringLiteral("T_VERB"), 0, 1);
            }
        } else if (links == 4) {
            // Quantity 2 multiplies with the entry's own count, so "AB*3" yields 6 here.
            if (joint == 0)
                AddJointSets(column, QStringLiteral("X_VERB"), 0, 2);
            else if (joint == 1)
                AddJointSets(row, QStringLiteral("X_VERB"), 0, 2);
        }
    }
}

}  // namespace kesto
