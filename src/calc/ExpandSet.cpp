/*
 * Expands a set, a tree of lines that may name further sets, into material lines handed one by one
 * to the host. The host supplies the nodes, measures, catalog lookups and message sink. For each
 * line the condition is tested first, then a nested set is entered with a larger multiplier, or
 * the item, quantity, cuts, text and length are worked out and appended. A second walk, the
 * prescan, follows the same tree but only counts kick plate lines. Both walks share the path of
 * open nodes that stops endless nesting.
 */
#include "calc/ExpandSet.h"

#include <QVarLengthArray>
#include <optional>

#include "app/engine/Messages.h"
#include "platform/MessageSink.h"

namespace kesto {

MessageSink& SetExpansionHost::Messages() { return DialogsSink(); }

namespace {

// Blanks and control characters off both ends.
QStringView TrimControl(QStringView s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= u' ')
        ++a;
    while (b > a && s[b - 1].unicode() <= u' ')
        --b;
    return s.sliced(a, b - a);
}

QStringView WithoutAt(QStringView s) { return s.startsWith(u'@') ? s.sliced(1) : s; }

// Count of "N" (half the N source) or "V" (1 when the N source is odd).
void NCount(QStringView head, int32_t nSource, PieceText& r) {
    // A source of -1 means there is none: the count falls back to 1 and the caller gives the
    // message. Otherwise "N" and "V" complement each other: a source of 7 gives 3 for "N" and 1
    // for "V", a source of 6 gives 3 and 0.
    if (nSource == -1) {
        r.NMissing = true;
        r.Count = 1;
    } else if (head == u"N") {
        r.Count = nSource / 2;
    } else {
        r.Count = (nSource > 0 && nSource % 2 == 1) ? 1 : 0;
    }
}

}  // namespace

QString NSourceMessage(QStringView condition, QStringView setName) {
    QString text = GetMessage(76) + QStringLiteral(" \"");
    text += condition;
    text += QStringLiteral("\" ") + GetMessage(77) + QLatin1Char(' ');
    text += setName;
    text += GetMessage(78);
    return text;
}

// Splits a piece text into count, cut digit and kind. "N.3-" with an N source of 7 gives Kind 1,
// Count 3 and CutDigit 3.
PieceText ReadPieceText(QStringView piece, int32_t nSource) {
    PieceText r;
    QStringView p = piece;
    if (qsizetype slash = p.indexOf(u'/'); slash >= 0)
        p = TrimControl(p.first(slash));  // what follows "/" is a remark

    // The mark has to come off before the split at the dot, or it would stay in the count or the
    // digit. Trimming again lets "2.1 -" read like "2.1-".
    if (!p.isEmpty() && (p.back() == u'-' || p.back() == u'!')) {
        r.Kind = p.back() == u'-' ? 1 : 0;
        p = TrimControl(p.chopped(1));
    }

    qsizetype dot = p.indexOf(u'.');
    QStringView head = dot >= 0 ? p.first(dot) : p;
    if (head == u"N" || head == u"V") {
        NCount(head, nSource, r);
    } else {
        int32_t c = 1;  // an empty or unreadable count stays 1
        if (ReadWholeNumber(head, c))
            r.Count = c;
    }
    if (dot >= 0) {
        QStringView tail = p.sliced(dot + 1);
        // Only one mark was removed above, so in "2.3!-" the "!" is still here and would make the
        // digit unreadable.
        if (!tail.isEmpty() && (tail.back() == u'!' || tail.back() == u'-'))
            tail.chop(1);
        int32_t d = 0;
        if (ReadWholeNumber(tail, d)) {
            r.HasCutDigit = true;
            r.CutDigit = d;
        }
    }
    return r;
}

void CutsOfDigit(bool hasDigit, int32_t digit, int32_t& left, int32_t& right) {
    left = right = 4;
    // Without a digit from 1 to 8 both ends keep code 4, not a cut piece.
    if (!hasDigit || digit <= 0 || digit >= 9)
        return;
    if (digit <= 4) {
        // Digits 1 to 4 run through the mitre (1) and square (0) pairs, left then right: 1 gives
        // 1/1, 2 gives 1/0, 3 gives 0/1, 4 gives 0/0.
        left = 1 - (digit - 1) / 2;
        right = digit % 2;
    } else if (digit == 5) {
        left = right = 2;
    } else {
        // Digits 6 to 8 place the special cut 3: 6 gives 3/0, 7 gives 0/3, 8 gives 3/3.
        left = 3 * (1 - digit % 2);
        right = 3 * ((digit - 5) / 2);
    }
}

namespace {

// One top-level expansion or prescan: the path of nodes being expanded, so
// that a set leading back to itself is stopped, and the one-time messages.
class Expander {
public:
    Expander(SetExpansionHost& host, int32_t surface, int32_t kind, int32_t level)
        : host_(host), m_(host.Measures()), surface_(surface), kind_(kind), level_(level) {
        // Surfaces are numbered from 0 but written from 1; a negative surface leaves the text
        // empty.
        if (surface >= 0)
            surfaceText_ = QString::number(surface + 1);
    }

    void Expand(int32_t node, int32_t multiplier, int32_t lineCount);
    void Prescan(int32_t node);

private:
    bool Enter(int32_t node, const SetNodeRef& set, bool report);
    // Pairs with an Enter that returned true; after a false one nothing was pushed, so calling it
    // would remove the parent's node.
    void Leave() { path_.removeLast(); }
    // count x multiplier, or nothing (reported once) when the product leaves
    // the 32-bit range of a quantity.
    std::optional<int32_t> Quantity(int32_t count, int32_t multiplier, const SetNodeRef& set, int line);

    SetExpansionHost& host_;
    const SetMeasures& m_;
    int32_t surface_, kind_, level_;
    QString surfaceText_;
    // The 8 is only the room kept without a heap allocation; the depth limit is kMaxSetDepth,
    // tested in Enter.
    QVarLengthArray<int32_t, 8> path_;
    bool stopped_ = false;  // the material list is full
    bool cycleReported_ = false;
    bool quantityReported_ = false;
};

std::optional<int32_t> Expander::Quantity(int32_t count, int32_t multiplier, const SetNodeRef& set, int line) {
    // Multiplied in 64 bits, where two 32-bit factors cannot overflow: 100000 x 100000 is seen as
    // too large instead of wrapping round.
    const int64_t q = int64_t(count) * int64_t(multiplier);
    if (q >= INT32_MIN && q <= INT32_MAX) return int32_t(q);
    if (!quantityReported_) {
        quantityReported_ = true;
        host_.Messages().Message(GetMessage(kMsgSetQuantityTooLarge)
                                     .arg(line)
                                     .arg(set.name)
                                     .arg(count)
                                     .arg(multiplier));
    }
    return std::nullopt;
}

// Pushes `node` on the path unless it is on it already (a cycle) or the path
// is too deep.
bool Expander::Enter(int32_t node, const SetNodeRef& set, bool report) {
    // The path holds only the sets still open, so a set used by two lines side by side is expanded
    // twice and is no cycle.
    const bool cycle = path_.contains(node);
    if (cycle || path_.size() >= kMaxSetDepth) {
        if (report && !cycleReported_) {
            cycleReported_ = true;
            host_.Messages().Message(cycle ? GetMessage(kMsgSetContainsItself).arg(set.name)
                                           : GetMessage(kMsgSetNestsTooDeep).arg(set.name).arg(kMaxSetDepth));
        }
        return false;
    }
    path_.append(node);
    return true;
}

// Walks the lines of one set in order, going down into nested sets where they stand, so the
// material keeps the order of the tree. `multiplier` is the product of the factors of the sets
// above.
void Expander::Expand(int32_t node, int32_t multiplier, int32_t lineCount) {
    SetNodeRef set;
    if (node < 0 || !host_.Node(node, set))
        return;
    if (!Enter(node, set, true))
        return;
    const int32_t lines = std::min(lineCount, kSetLineCount);
    // Testing stopped_ here also ends the loops of the enclosing sets once a nested one has filled
    // the list.
    for (int i = 0; i < lines && !stopped_; ++i) {
        const QString& number = set.number[i];
        if (number.isEmpty())
            continue;
        const QString& piece = set.piece[i];
        const QString& condition = set.condition[i];
        if (!EvalConditionText(m_, condition,
                               SetContext::SetLine(condition, set.name, i + 1, "condition field").TellingTo(host_.Messages()),
                               kind_))
            continue;
        // Counted before the length and item tests, so a casement line counts even if it adds no
        // material, and once whatever the multiplier.
        if (number == u"1" && !piece.contains(u'*'))
            host_.CountCasementLine();

        if (number.startsWith(u'*')) {
            // The factor for the nested set: "N" is half the N source, a whole number from 1 up is
            // itself, and the rest count as 1. "N" with a source of 7 under a multiplier of 2
            // passes on 6.
            int32_t f = 1;
            if (!piece.isEmpty()) {
                if (piece == u"N") {
                    const int32_t n = m_.NSource();
                    if (n == -1)
                        host_.Messages().Message(NSourceMessage(condition, set.name));
                    else
                        f = n / 2;
                } else if (!ReadWholeNumber(piece, f) || f < 1) {
                    f = 1;
                }
            }
            // The caller's line limit holds for the top set only; nested sets run in full. A
            // product out of range leaves out the whole nested set.
            if (const auto m = Quantity(f, multiplier, set, i + 1)) Expand(set.sub[i], *m, kSetLineCount);
            continue;
        }

        const QString& length = set.length[i];
        if (length.startsWith(u'#'))
            continue;

        SetMaterialLine line;
        line.Surface = surfaceText_;
        if (host_.IsItem(WithoutAt(number))) {
            // The "@" is dropped for the lookup only; the line keeps the number as written.
            line.Item = number;
        } else if (kind_ >= 0) {
            line.Item = host_.ResolveDependentCode(kind_, number, line.Colour);
        } else {
            line.Item = QStringLiteral("??");
        }
        if (line.Item.trimmed().isEmpty() || line.Item == u"??")
            continue;

        const PieceText p = ReadPieceText(piece, m_.NSource());
        if (p.NMissing)
            host_.Messages().Message(NSourceMessage(condition, set.name));
        // A count of 0, such as "V" with an even source, is not filtered here and reaches Append
        // as quantity 0.
        const auto quantity = Quantity(p.Count, multiplier, set, i + 1);
        if (!quantity) continue;
        line.Quantity = *quantity;
        CutsOfDigit(p.HasCutDigit, p.CutDigit, line.LeftCut, line.RightCut);
        line.Kind = p.Kind;

        // The part before "$" is the length expression, the part after it a text for the line:
        // "100$left," gives the expression "100" and the text "left".
        QStringView expr = length;
        if (qsizetype dollar = expr.indexOf(u'$'); dollar >= 0) {
            QStringView text = expr.sliced(dollar + 1).trimmed();
            if (text.endsWith(u','))
                text = text.chopped(1).trimmed();
            line.Text = text.toString();
            expr = expr.first(dollar).trimmed();
        }
        line.Length =
            EvalLengthText(m_, expr, SetContext::SetLine(expr, set.name, i + 1, "length field").TellingTo(host_.Messages()));
        line.Level = level_;
        if (!host_.Append(line)) {
            stopped_ = true;  // the list is full
            break;
        }
    }
    // Reached after the break as well, so the path is restored even when the list is full.
    Leave();
}

// Mirrors the tests of Expand for conditions, nested sets and "#" lengths; a change to those there
// belongs here too, or the count will not match the lines expanded.
void Expander::Prescan(int32_t node) {
    SetNodeRef set;
    if (node < 0 || !host_.Node(node, set))
        return;
    if (!Enter(node, set, false))  // the expansion reports the cycle
        return;
    for (int i = 0; i < kSetLineCount; ++i) {
        const QString& number = set.number[i];
        if (number.isEmpty())
            continue;
        const QString& condition = set.condition[i];
        if (!EvalConditionText(m_, condition,
                               SetContext::SetLine(condition, set.name, i + 1, "condition field").TellingTo(host_.Messages()),
                               kind_))
            continue;
        if (number.startsWith(u'*')) {
            Prescan(set.sub[i]);
            continue;
        }
        if (set.length[i].startsWith(u'#'))
            continue;
        // The first character decides, so "2" and "2.4" both count, while a catalog item whose
        // code happens to begin with 2 does not.
        if (!host_.IsItem(WithoutAt(number)) && kind_ >= 0 && number.startsWith(u'2'))
            host_.CountKickPlateLine();
    }
    Leave();
}

}  // namespace

void ExpandSetLines(SetExpansionHost& host, int32_t surface, int32_t kind, int32_t node,
                    int32_t multiplier, int32_t level, int32_t lineCount) {
    if (node < 0 || lineCount <= 0)
        return;
    // A new Expander for each call starts with an empty path and lets each one-time message appear
    // again.
    Expander e(host, surface, kind, level);
    e.Expand(node, multiplier, lineCount);
}

void PrescanSetLinesIn(SetExpansionHost& host, int32_t kind, int32_t node) {
    if (node < 0)
        return;
    // The prescan builds no lines, so surface -1 and level 0 are mere fillers.
    Expander e(host, -1, kind, 0);
    e.Prescan(node);
}

}  // namespace kesto
