#pragma once
// Expansion of an accessory set's lines into material lines.
//
// A set has 16 lines of four texts:
//   number     ""            unused line
//              "*" + set     a sub-set, expanded in place, its quantities times
//                            the line's count (piece: whole number, "N", else 1)
//              "1"           also counted as a casement line
//              item code     that item ("@" in front kept, ignored for look-up)
//              other         a dependent code of the field (surface sets only)
//   piece      [count][.cut digit][- | !] [/ remark]
//              count: whole number, "N" (N source / 2), "V" (N source odd);
//              "-" makes a horizontal piece (kind 1), "!" a vertical one (0)
//   length     "#..."        line not listed
//              expr [$ text] the length expression and the element text
//   condition  a condition of the set language
//
// The engine works against a host that supplies the set nodes, the catalog,
// the measures and the material list, so that it runs on a position as well
// as on a test fixture.

#include <QString>
#include <QStringView>
#include <cstdint>

#include "calc/SetLanguage.h"

namespace kesto {

class MessageSink;

inline constexpr int kSetLineCount = 16;
// Deepest nesting of sub-sets followed; a set nested deeper is left out with a message.
inline constexpr int kMaxSetDepth = 32;

// The lines of one expanded-set node, by reference.
struct SetNodeRef {
    QStringView name;
    const QString* number = nullptr;     // [16]
    const QString* piece = nullptr;      // [16]
    const QString* length = nullptr;     // [16]
    const QString* condition = nullptr;  // [16]
    const int32_t* sub = nullptr;        // [16], node index of a sub-set line or -1
};

// One material line made from a set line.
struct SetMaterialLine {
    QString Item;
    QString Colour;
    QString Surface;  // empty at position level
    QString Text;
    int32_t Quantity = 1;
    int32_t LeftCut = 4;
    int32_t RightCut = 4;
    int32_t Kind = 2;
    double Length = 0;
    int32_t Level = 0;
};

class SetExpansionHost {
public:
    virtual ~SetExpansionHost() = default;
    // The node's lines; false when there is no such node.
    virtual bool Node(int32_t node, SetNodeRef& out) const = 0;
    // True when the key (without a leading "@") is an item of the catalog.
    virtual bool IsItem(QStringView key) const = 0;
    // The item a dependent code names for the field `kind`, and its colour.
    virtual QString ResolveDependentCode(int32_t kind, const QString& number, QString& colour) = 0;
    // The measures of the surface (or the position level) being expanded.
    virtual const SetMeasures& Measures() const = 0;
    // Appends a line; false when the material list is full (the list tells
    // the user); the expansion then stops.
    virtual bool Append(const SetMaterialLine& line) = 0;
    // The counters the surface calculation reads.
    virtual void CountCasementLine() = 0;
    virtual void CountKickPlateLine() = 0;
    // Hears what the expansion has to tell (the user through the dialogs unless overridden).
    virtual MessageSink& Messages();
};

// The piece text of a set line, read.
struct PieceText {
    int32_t Count = 1;
    int32_t CutDigit = 0;  // 0: none
    bool HasCutDigit = false;
    int32_t Kind = 2;
    bool NMissing = false;  // "N" or "V" without an N source: the N message is due
};
PieceText ReadPieceText(QStringView piece, int32_t nSource);
// The cut codes of both ends for a cut digit (none: 4 and 4).
void CutsOfDigit(bool hasDigit, int32_t digit, int32_t& left, int32_t& right);

// Appends the lines of set `node` (lines 1..lineCount) for the surface
// (-1: position level) with the quantity multiplier, writing `level` into
// every line. Sub-sets are expanded whole.
void ExpandSetLines(SetExpansionHost& host, int32_t surface, int32_t kind, int32_t node,
                    int32_t multiplier, int32_t level, int32_t lineCount = kSetLineCount);

// Counts the lines of a set and its sub-sets that ask for the kick plate's
// dependent profiles (CountKickPlateLine); appends nothing.
void PrescanSetLinesIn(SetExpansionHost& host, int32_t kind, int32_t node);

// The message shown when "N" or "V" is used without an N source.
QString NSourceMessage(QStringView condition, QStringView setName);

}  // namespace kesto
