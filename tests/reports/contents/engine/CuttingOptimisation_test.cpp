// The cutting optimisation: packing pieces into remnants and new bars, the
// bars' rests, tally, patterns and offcuts, the groups of a material list and
// their totals.
#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cmath>
#include <limits>
#include <algorithm>
#include <map>
#include <numeric>

#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "reports/contents/CatalogScope.h"
#include "reports/contents/engine/CuttingOptimisation.h"

using namespace kesto;

namespace {

// The defaults give a piece cut straight at both ends, code 0 left and right. Colour and item are
// fixed, so two pieces of a test differ only in length, cut codes and position.
det_bare Piece(double length, int left = 0, int right = 0, const char* position = "P1") {
    return {length, left, right, QStringLiteral("RAL"), QString::fromLatin1(position), QStringLiteral("K-1")};
}

// A bar names its pieces by their index in this vector, so the order of the lengths is what the
// expected index lists refer to.
std::vector<det_bare> Pieces(std::initializer_list<double> lengths) {
    std::vector<det_bare> v;
    for (double l : lengths) v.push_back(Piece(l));
    return v;
}

// A comparable copy of PackedBar with the members in another order: here the pieces come before
// fromStock, in PackedBar after it. Braced lists for the two types are therefore not
// interchangeable.
struct Bar {
    double length;
    std::vector<int32_t> pieces;
    bool fromStock;
};

std::vector<Bar> Bars(const PackingResult& r) {
    std::vector<Bar> v;
    for (const PackedBar& b : r.bars) v.push_back({b.length, b.pieces, b.fromStock});
    return v;
}

// Lengths are compared exactly and the piece indexes in their order on the bar, so {0, 1} and {1,
// 0} are different bars.
bool operator==(const Bar& a, const Bar& b) {
    return a.length == b.length && a.pieces == b.pieces && a.fromStock == b.fromStock;
}
// GoogleTest finds this by argument-dependent lookup and uses it to show bars in failure messages,
// for example "new 6000 {0 1 }".
void PrintTo(const Bar& b, std::ostream* os) {
    *os << (b.fromStock ? "stock " : "new ") << b.length << " {";
    for (int32_t k : b.pieces) *os << k << ' ';
    *os << '}';
}

// Every expected bar can be worked out by hand from the wastes. With the trims, the piece of 6500
// needs 6500 + 2 x 4 = 6508, and 10 + 6508 + 10 gives the made-to-measure bar of 6528. With {0,
// 10, 5, 4} the made-to-measure length is 0 + 6508 + 10 = 6518, but the bar trim is 15, so the
// rest is 6518 - 15 - 6508 = -5 and the packing fails.
TEST(PackPieces, Examples) {
    const CuttingWastes none{};
    // The remnant case turns on these values: the search asks for 20 + 975 = 995 and finds the
    // remnant of 1000, but with the two blades the rest is 1000 - 20 - 983 = -3. The remnant of
    // 1200 is not tried for that piece, so a new bar is taken.
    const CuttingWastes trims{10, 10, 0, 4};  // front, end, positioning, blade
    const struct {
        const char* name;
        std::vector<det_bare> pieces;
        std::vector<double> remnants;
        OptParams params;
        CuttingWastes wastes;
        std::vector<Bar> bars;
        bool failed;
    } cases[] = {
        {"one standard length", Pieces({3000, 3000, 2000}), {}, {6000, 6000, 500, 0}, none,
         {{6000, {0, 1}, false}, {6000, {2}, false}}, false},
        {"stepped lengths", Pieces({3000, 3000, 2000}), {}, {2000, 6500, 500, 0}, none,
         {{3000, {0}, false}, {3000, {1}, false}, {2000, {2}, false}}, false},
        {"the next step past Max", Pieces({6100}), {}, {6000, 6200, 500, 0}, none, {{6500, {0}, false}}, false},
        {"remnants first", Pieces({2400, 900}), {2500, 1000}, {6000, 6000, 500, 0}, none,
         {{2500, {0}, true}, {1000, {1}, true}}, false},
        {"a remnant too short with the wastes", Pieces({975}), {1000, 1200}, {6000, 6000, 500, 0}, trims,
         {{6000, {0}, false}}, false},
        {"a piece longer than the bars", Pieces({6500}), {}, {6000, 6000, 500, 0}, trims, {{6528, {0}, false}},
         false},
        {"too long without a front waste", Pieces({6500}), {}, {6000, 6000, 500, 0}, {0, 10, 5, 4}, {}, true},
        {"no parameters: one bar per piece", Pieces({1000, 500}), {}, {0, 0, 0, 0}, trims,
         {{1028, {0}, false}, {528, {1}, false}}, false},
        {"no step: the longest length only", Pieces({3000, 3000, 2000}), {}, {2000, 6500, 0, 0}, none,
         {{6500, {0, 1}, false}, {6500, {2}, false}}, false},
        {"negative step", Pieces({3000}), {}, {2000, 6500, -500, 0}, none, {{6500, {0}, false}}, false},
        {"no pieces", {}, {1000}, {6000, 6000, 0, 0}, none, {}, false},
        // Ties go to the earlier piece; a rest of 0 ends the bar.
        {"rest 0 ends the bar", Pieces({4000, 2500, 2000}), {}, {6000, 6000, 0, 0}, none,
         {{6000, {0, 2}, false}, {6000, {1}, false}}, false},
        // The second piece would need a longer bar with a larger rest: the bar keeps its first state.
        {"best state kept", Pieces({1900, 1900}), {}, {2000, 6500, 500, 0}, none,
         {{2000, {0}, false}, {2000, {1}, false}}, false},
    };
    for (const auto& c : cases) {
        const PackingResult r = PackPieces(c.pieces, c.remnants, c.params, c.wastes);
        EXPECT_EQ(Bars(r), c.bars) << c.name;
        EXPECT_EQ(r.failed, c.failed) << c.name;
    }
}

// The bar of pieces 2 and 0 is completed before piece 1 is left alone and fits nowhere. The result
// must then hold both the failed flag and the finished bar, because callers may read the bars
// after a failure.
TEST(PackPieces, FailureKeepsTheBarsFoundBefore) {
    const PackingResult r = PackPieces(Pieces({1000, 6500, 2000}), {}, {6000, 6000, 0, 0}, {0, 10, 5, 4});
    EXPECT_TRUE(r.failed);
    ASSERT_EQ(r.bars.size(), 1u);
    EXPECT_EQ(r.bars[0].pieces, (std::vector<int32_t>{2, 0}));  // the smaller rest first
}

// Comparisons with NaN are false and infinite lengths give infinite or undefined rests, so loops
// that count or round lengths could run on without end. The test demands that the packing returns
// and that such a piece does not spoil the bar of its neighbour, piece 1.
TEST(PackPieces, LengthsThatAreNoMeasureEndThePacking) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double bad : {inf, -inf, std::nan(""), 1e300}) {
        const PackingResult r = PackPieces(Pieces({bad, 1000}), {2500}, {2000, 6500, 1, 0}, {0, 10, 5, 4});
        EXPECT_TRUE(r.failed || r.bars.size() <= 2) << bad;
        EXPECT_TRUE(std::any_of(r.bars.begin(), r.bars.end(),
                                [](const PackedBar& b) { return b.pieces == std::vector<int32_t>{1}; }))
            << "the good piece is cut: " << bad;
    }
    // A long range with a step of 1 mm needs no walk over its lengths.
    const PackingResult r = PackPieces(Pieces({1999999}), {}, {1, 2000000, 1, 0}, {});
    ASSERT_EQ(r.bars.size(), 1u);
    EXPECT_EQ(r.bars[0].length, 1999999);
}

// --- the packing against the plain rule ---

// The packing rule written plainly: each step looks at every free piece in
// piece order and takes the first one with the smallest rest; a bar keeps the
// first of its intermediate states with the smallest rest.
PackingResult ReferencePack(const std::vector<det_bare>& pieces, std::vector<double> remnants, OptParams params,
                            const CuttingWastes& w) {
    // Codes 1, 10 and 11 take the mitre allowance, code 0 takes one blade, and the other codes
    // take nothing.
    const auto mitred = [](int32_t c) { return c == 1 || c == 10 || c == 11; };
    const double F = w.Front, E = w.End, B = w.Blade, P = w.Positioning, M = MitreAllowance(w), T = BarTrim(w);
    const auto end = [&](int32_t c) { return c == 0 ? B : (mitred(c) ? M : 0.0); };
    // Without a usable step only the longest length remains. Raising Min to Max also makes newBar
    // return early; with a step of 0 its loop towards Max would never end.
    if (params.Step <= 0 && params.Min < params.Max) params.Min = params.Max;
    const double min = params.Min, max = params.Max, step = params.Step;
    // The smallest standard length Min + n x Step holding x, up to the first one reaching Max.
    const auto newBar = [&](double x) {
        // Written as a negation so that a NaN also returns here. A Max at or below Min leaves Min
        // as the one standard length.
        if (!(x > min) || max <= min) return min;
        // The cap may lie beyond Max: from 6000 to 6200 in steps of 500 it is 6500. A larger x
        // gets the cap too, which then leaves a negative rest unless the caller lengthens the bar.
        double cap = min;
        while (cap < max) cap += step;
        if (!(x < cap)) return cap;
        // The division can round to either side of a whole number of steps, so the two loops move
        // n until Min + n x Step is the first length not below x. For Min 2000, Step 500 and x
        // 3100, n is 3 and the length 3500.
        double n = std::ceil((x - min) / step);
        while (n > 0 && min + (n - 1) * step >= x) n -= 1;
        while (min + n * step < x) n += 1;
        return min + n * step;
    };
    // What a piece needs when it is weighed for a bar: its length and the allowance of both ends,
    // whatever its neighbour is. Once it is taken, used grows by a different reckoning that
    // depends on the piece before.
    std::vector<double> need;
    for (const det_bare& p : pieces) need.push_back(p.length + end(p.left_cut) + end(p.right_cut));
    std::vector<bool> cut(pieces.size(), false);
    size_t left = pieces.size();

    PackingResult result;
    // The binary search for remnants needs them in ascending order; erasing single ones later
    // keeps that order.
    std::sort(remnants.begin(), remnants.end());
    // Fills one bar greedily, then cuts it back to its best state. Returns false, with nothing
    // marked as cut, when no free piece can open the bar. For stock the remnants must not be
    // empty, since the last one is read when none is long enough.
    const auto build = [&](bool stock, PackedBar& bar) {
        // Pieces tried on this bar are marked apart from those really cut, because the chosen
        // state may drop the later ones, which must then stay free for other bars.
        std::vector<bool> onBar(pieces.size(), false);
        double used = T;
        // Starting with 2 makes a straight left end of the first piece cost a blade, as it would
        // after a mitred piece.
        int32_t prev = 2;
        // The bar length is kept for each state because it can change as pieces are added: a new
        // bar can grow by steps, and a remnant is looked up afresh for each piece.
        struct State {
            double rest, length;
            size_t count;
        };
        std::vector<State> states;
        std::vector<int32_t> attempt;
        for (;;) {
            // The bar counts as empty while nothing but the trim is used. This relies on the first
            // piece taken having added something to used.
            const bool empty = used == T;
            const double pos = empty ? 0 : P;
            int32_t best = -1;
            double bestRest = 1e10, bestLength = 0;
            for (size_t k = 0; k < pieces.size(); ++k) {
                if (cut[k] || onBar[k]) continue;
                double length, rest;
                if (stock) {
                    // The search counts the piece's bare length without its end allowances or
                    // positioning. The remnant found can therefore be too short, which shows as a
                    // negative rest, and the next longer one is not tried for this piece.
                    auto it = std::lower_bound(remnants.begin(), remnants.end(), used + pieces[k].length);
                    length = it != remnants.end() ? *it : remnants.back();
                    rest = length - used - need[k] - pos;
                } else {
                    length = newBar(pos + used + need[k]);
                    // Only the first piece may stretch a new bar beyond the standard lengths. It
                    // gets front, need and end exactly, so with both wastes above 0 the rest is 0
                    // and the bar is closed at once.
                    if (empty && F + need[k] + E > length) length = F + need[k] + E;
                    rest = length - used - pos - need[k];
                }
                // The strict comparison lets the earlier piece win a tie. It also rejects a NaN
                // rest, and the starting value of 1e10 keeps out larger ones.
                if (rest >= 0 && rest < bestRest) {
                    best = int32_t(k);
                    bestRest = rest;
                    bestLength = length;
                }
            }
            if (best < 0) break;
            const det_bare& c = pieces[size_t(best)];
            if (!empty) used += P;
            used += c.length;
            if (mitred(c.left_cut)) used += M;
            if (mitred(c.right_cut)) used += M;
            if (c.right_cut == 0) used += B;
            // The blade for a straight left end depends on the previous right end. After a mitre
            // or at the bar's start it is added; after a straight end that one cut serves both
            // pieces, so no blade is added and the positioning is taken back. With positioning 5
            // and blade 4, a straight piece of 1000 after a straight one uses 5 + 1000 + 4 - 5 =
            // 1004.
            if (c.left_cut == 0) {
                if (prev == 1 || prev == 2 || prev == 10 || prev == 11)
                    used += B;
                else if (prev == 0)
                    used -= P;
            }
            prev = c.right_cut;
            onBar[size_t(best)] = true;
            attempt.push_back(best);
            states.push_back({bestRest, bestLength, attempt.size()});
            // No later state can beat a rest of 0, and an equal one would not replace it.
            if (bestRest == 0) break;
        }
        if (states.empty()) return false;
        const State* chosen = &states.front();
        // The strict comparison keeps the shortest of several states with equal rests. Pieces of
        // 1900 on lengths from 2000 in steps of 500 give rests of 100 and then 200, so the bar
        // goes back to 2000 with one piece.
        for (const State& s : states)
            if (s.rest < chosen->rest) chosen = &s;
        bar.length = chosen->length;
        bar.pieces.assign(attempt.begin(), attempt.begin() + ptrdiff_t(chosen->count));
        for (int32_t k : bar.pieces) cut[size_t(k)] = true;
        left -= bar.pieces.size();
        return true;
    };
    // Remnants come first, and the first failure ends their use for good: no free piece fits, and
    // the set of remnants does not change.
    while (left > 0 && !remnants.empty()) {
        PackedBar bar;
        if (!build(true, bar)) break;
        // Removes one remnant only, so a second of the same length stays available. The exact
        // comparison works because the bar's length was copied from this vector.
        remnants.erase(std::find(remnants.begin(), remnants.end(), bar.length));
        bar.fromStock = true;
        result.bars.push_back(std::move(bar));
    }
    while (left > 0) {
        PackedBar bar;
        // A new bar that no piece can open would fail again in the next round, so the loop must
        // stop here. The bars built so far stay in the result.
        if (!build(false, bar)) {
            result.failed = true;
            break;
        }
        result.bars.push_back(std::move(bar));
    }
    return result;
}

// Compares bar for bar, including piece order and ties, so a faster packing may not even swap two
// pieces of equal length. The reference must be changed together with the rule it states.
TEST(PackPieces, SameBarsAsThePlainRule) {
    const int cuts[] = {0, 0, 0, 1, 10, 11, 2, 3, 4};
    const double fractions[] = {0, 0, 0, 0.5, 0.25, 0.1, 0.3, 0.7};
    int bars = 0, failed = 0;
    for (quint32 seed = 1; seed <= 400; ++seed) {
        QRandomGenerator rng(seed);
        // The upper bound of bounded is exclusive: front and end run from 0 to 14, positioning and
        // blade from 0 to 5. Zeros matter, as they change the bar trim.
        const CuttingWastes w{rng.bounded(0, 15), rng.bounded(0, 15), rng.bounded(0, 6), rng.bounded(0, 6)};
        // Mostly usual bar lengths; now and then a step of a few millimetres,
        // no step, a longest length below the shortest, or no parameters at all.
        OptParams p;
        // Values 5 to 7 reach the default, so three of eight draws are usual lengths: a shortest
        // of 2000 to 5500, a longest up to 1500 above it and a step of 0, 250 or 500.
        switch (rng.bounded(8)) {
        case 0: p = {6000, 6000, 0, 0}; break;
        case 1: p = {0, 0, 0, 0}; break;
        case 2: p = {2000, 2100, 1 + rng.bounded(5), 0}; break;
        case 3: p = {4000, 3000, 500, 0}; break;
        case 4: p = {3000, 6500, 0, 0}; break;
        default: {
            const int min = 2000 + 500 * rng.bounded(0, 8);
            p = {min, min + 500 * rng.bounded(0, 4), 250 * rng.bounded(0, 3), 0};
        }
        }
        // Few distinct lengths give many equal rests; some pieces longer than
        // any bar; lengths a rounding step apart may leave equal rests.
        const int distinct = 1 + rng.bounded(rng.bounded(2) ? 8 : 400);
        std::vector<double> lengths;
        for (int i = 0; i < distinct; ++i)
            lengths.push_back(i > 0 && rng.bounded(8) == 0
                                  ? std::nextafter(lengths.back(), 1e9)
                                  : (rng.bounded(20) == 0 ? rng.bounded(5000, 9000) : rng.bounded(20, 3000)) +
                                        fractions[rng.bounded(int(std::size(fractions)))]);
        std::vector<det_bare> pieces;
        const int n = rng.bounded(0, 250);
        for (int i = 0; i < n; ++i)
            pieces.push_back(Piece(lengths[size_t(rng.bounded(distinct))], cuts[rng.bounded(9)], cuts[rng.bounded(9)]));
        std::vector<double> remnants;
        for (int i = rng.bounded(0, 12); i > 0; --i) remnants.push_back(rng.bounded(300, 4000) + (rng.bounded(3) ? 0 : 0.5));
        // Two equal remnants check that using one does not use up the other.
        if (!remnants.empty() && rng.bounded(2)) remnants.push_back(remnants.front());  // two of one length

        const PackingResult expected = ReferencePack(pieces, remnants, p, w);
        const PackingResult r = PackPieces(pieces, remnants, p, w);
        ASSERT_EQ(Bars(r), Bars(expected)) << "seed " << seed;
        ASSERT_EQ(r.failed, expected.failed) << "seed " << seed;
        bars += int(r.bars.size());
        failed += r.failed ? 1 : 0;
    }
    // The instances reach the cases that matter.
    EXPECT_GT(bars, 10000);
    // These floors guard the generator: if its ranges change so that packings hardly ever fail,
    // the comparison would still pass but prove little.
    EXPECT_GT(failed, 5);
}

// The mitre values equal the blade times the square root of 2, rounded to a whole number: a blade
// of 4 gives 5.66, so 6. In the trim a front or end of 0 counts as the positioning: {0, 10, 5, 4}
// gives 5 + 10 = 15.
TEST(Allowances, MitreAndTrim) {
    const int mitres[] = {0, 1, 3, 4, 6, 7, 8, 10, 11, 13, 14};
    for (int b = 0; b <= 10; ++b) EXPECT_EQ(MitreAllowance({0, 0, 0, b}), mitres[b]) << b;
    EXPECT_EQ(BarTrim({10, 10, 5, 4}), 20);
    EXPECT_EQ(BarTrim({0, 10, 5, 4}), 15);
    EXPECT_EQ(BarTrim({0, 0, 5, 4}), 10);
}

// Two straight pieces with a blade of 4 leave 6000 - 20 - 2008 - 2004 = 1968, since the second
// pays one blade only. Mitred ones pay 6 at each end: 6000 - 20 - 2012 - 2012 = 1956, and a
// positioning of 5 brings it to 1951.
TEST(BarRest, StraightAndMitredPieces) {
    const CuttingWastes trims{10, 10, 0, 4};
    const std::vector<det_bare> straight = {Piece(2000), Piece(2000)};
    const std::vector<det_bare> mitred = {Piece(2000, 1, 10), Piece(2000, 11, 1)};
    const std::vector<det_bare> mixed = {Piece(2000, 1, 1), Piece(2000, 0, 0), Piece(500, 2, 3)};
    const PackedBar two{6000, false, {0, 1}};
    EXPECT_EQ(BarRest({6000, false, {0, 1}}, Pieces({3000, 2000}), {}), 1000);
    EXPECT_EQ(BarRest(two, straight, trims), 1968);
    EXPECT_EQ(BarRest(two, mitred, trims), 1956);
    EXPECT_EQ(BarRest(two, mitred, {10, 10, 5, 4}), 1951);
    // After a mitred piece a straight one costs its length and one blade;
    // cut codes without allowance cost the positioning only.
    EXPECT_EQ(BarRest({6000, false, {0, 1, 2}}, mixed, {10, 10, 5, 4}), 6000 - 20 - 2012 - 2004 - 505);
}

// --- the whole optimisation on a material list ---

struct Optimise : ::testing::Test {
    test::CatalogScope catalog;
    CollectedMessages messages;
    MyNewLines list;
    // Built from messages, so messages must be declared before it; what the optimisation reports
    // is then read from there.
    CuttingContext ctx{messages};
    std::map<QString, OptParams> params;
    // The optimisation numbers looked up, in order and with repeats, which shows how many groups
    // asked for parameters.
    QStringList asked;

    void SetUp() override {
        MessageTable.clear();
        catalog.Group("10", 1);
        catalog.Group("20", 2);
        catalog.Colour("RAL", 1);
        tagITEM& k = catalog.Item("K-1", "10", "M");
        k.item_optimise = "1";
        k.item_price_unit = 10;
        k.item_weight = 1;
        catalog.Item("K-2", "10", "M").item_optimise2 = "2";
        tagITEM& split = catalog.Item("K-3", "10", "M");
        split.item_optimise = "1";
        split.item_optimise2 = "2";
        catalog.Item("K-4", "10", "M");  // no optimisation number
        catalog.Item("M-1", "20", "M").item_price_unit = 2;
        catalog.Item("Q-1", "20", "Q");
        catalog.Item("S-1", "20", "S");
        catalog.Item("X-1", "20", "");
        params["1"] = {6000, 6000, 0, 1000};
        params["2"] = {3000, 3000, 0, 500};
        // The lookup reads params when it is called, so a test may change the parameters after
        // SetUp or between two runs. An unknown number gives no parameters.
        ctx.ParamsOf = [this](const QString& nr) -> std::optional<OptParams> {
            asked << nr;
            auto it = params.find(nr);
            if (it == params.end()) return std::nullopt;
            return it->second;
        };
    }

    void Add(const char* item, double length, int qty, int kind = 0, const char* colour = "RAL",
             const char* group = nullptr, const char* pos = "P1", int left = 0, int right = 0) {
        MyNewLine* l = list.Append();
        l->Item = QString::fromLatin1(item);
        l->Length = length;
        l->Quantity = qty;
        l->Kind = kind;
        l->Colour = QString::fromLatin1(colour);
        // Without a given group, items starting with K go to the profile group 10 and the others
        // to group 20, going by the first character alone.
        l->ItemGroup = group ? QString::fromLatin1(group) : QString(item[0] == 'K' ? "10" : "20");
        l->PosName = QString::fromLatin1(pos);
        l->LeftCut = left;
        l->RightCut = right;
    }

    // Starts with empty results each time, while messages and asked keep growing over several runs
    // of one test.
    OptimisationResults Run() {
        OptimisationResults r;
        OptimiseCutting(list, r, ctx);
        return r;
    }
};

TEST_F(Optimise, EmptyList) {
    const OptimisationResults r = Run();
    EXPECT_EQ(r.totals.nr_items(), 0);
    EXPECT_TRUE(r.patterns.empty());
    EXPECT_TRUE(r.offcuts.empty());
}

// The totals follow the first appearance of each group. M-1 adds up to 2 x 1234.4 + 500.5 =
// 2969.3, rounded up to 2970, and at 2 per metre costs 5.94. Q-1 gives 3 x 0.427 = 1.281, held as
// 128 hundredths. The bar of 6000 at 10 per metre costs 60.
TEST_F(Optimise, GroupsOfTheList) {
    Add("@K-1", 1000, 1);   // passed over
    Add("K-1", 3000, 1);
    Add("k-1", 2000, 1);    // the same item in other letter case: one group
    Add("K-1", 1000, 1, 0, "ral");  // another colour code: another group
    Add("NOPE", 100, 1, 0, "", "20");  // not in the catalog: passed over
    Add("M-1", 1234.4, 2, 2, "");
    Add("M-1", 500.5, 1, 2, "");
    Add("Q-1", 0.427, 3, 2, "");
    Add("S-1", 1, 4, 2, "");
    Add("S-1", 1, 3, 2, "");
    Add("X-1", 1, 3, 2, "");  // no unit: message 11
    const OptimisationResults r = Run();
    ASSERT_EQ(r.totals.nr_items(), 6);
    const auto& t = r.totals.items;
    EXPECT_EQ(t[0].item, QStringLiteral("K-1"));
    EXPECT_EQ(t[0].unit, QLatin1Char('P'));
    EXPECT_EQ(t[0].lengths, std::vector<int32_t>{6000});
    EXPECT_EQ(t[0].counts, std::vector<int32_t>{1});
    EXPECT_EQ(t[0].colour, QStringLiteral("RAL"));
    EXPECT_EQ(t[0].min_rest, 1000);
    EXPECT_DOUBLE_EQ(t[0].values[0], 60);
    EXPECT_EQ(t[1].colour, QStringLiteral("ral"));
    EXPECT_EQ(t[2].item, QStringLiteral("M-1"));
    EXPECT_EQ(t[2].lengths, std::vector<int32_t>{2970});
    EXPECT_EQ(t[2].counts, std::vector<int32_t>{0});
    EXPECT_DOUBLE_EQ(t[2].values[0], 5.94);
    EXPECT_EQ(t[3].lengths, std::vector<int32_t>{128});
    EXPECT_EQ(t[4].counts, std::vector<int32_t>{7});
    EXPECT_EQ(t[5].item, QStringLiteral("X-1"));
    EXPECT_EQ(t[5].nr_entries(), 0);
    EXPECT_EQ(t[5].unit, QChar());
    EXPECT_EQ(t[5].colour, QString());
    EXPECT_EQ(messages.Texts, QStringList{GetMessage(11) + "X-1"});
}

// The group opens with a line of kind 5, and its total lands in counts as whole metres with a
// length of 0. Lines of kind 2 alone put it into lengths as millimetres. The price follows the
// rounded amount: 4 x 2 = 8.
TEST_F(Optimise, MaterialAddedByLength) {
    Add("M-1", 1500, 2, 5, "");
    Add("M-1", 900, 1, 2, "");
    const OptimisationResults r = Run();
    ASSERT_EQ(r.totals.nr_items(), 1);
    EXPECT_EQ(r.totals.items[0].counts, std::vector<int32_t>{4});  // 3.9 m, rounded up
    EXPECT_EQ(r.totals.items[0].lengths, std::vector<int32_t>{0});
    EXPECT_DOUBLE_EQ(r.totals.items[0].values[0], 8);
}

// Kind 0 prefers the second number and kinds 1 and 2 the first; where only one is set, as for K-2,
// that one is used. K-4 has none, so no parameters are asked for and message 202 comes once for
// each of its two colours.
TEST_F(Optimise, OptimisationNumbers) {
    // item_optimise / item_optimise2: K-1 "1"/"", K-2 ""/"2", K-3 "1"/"2", K-4 none.
    Add("K-1", 1000, 1);
    Add("K-2", 1000, 1);
    Add("K-3", 1000, 1, 1);
    Add("K-3", 1000, 1, 0);
    Add("K-3", 1000, 1, 0, "RAL", nullptr, "P2");
    Add("K-3", 1000, 1, 2);
    Add("K-4", 1000, 1);
    Add("K-4", 1000, 1, 0, "B");
    const OptimisationResults r = Run();
    EXPECT_EQ(asked, (QStringList{"1", "2", "1", "2", "1"}));
    ASSERT_EQ(r.totals.nr_items(), 7);
    const auto& t = r.totals.items;
    EXPECT_EQ(t[2].lengths, std::vector<int32_t>{6000});  // K-3 kind 1: number 1
    EXPECT_EQ(t[3].lengths, std::vector<int32_t>{3000});  // kind 0 lines: number 2, one bar of two pieces
    EXPECT_EQ(t[3].counts, std::vector<int32_t>{1});
    EXPECT_EQ(t[4].lengths, std::vector<int32_t>{6000});  // kind 2: number 1 again
    EXPECT_EQ(t[5].nr_entries(), 0);
    EXPECT_EQ(t[6].nr_entries(), 0);
    const QString m = GetMessage(202) + " K-4";
    EXPECT_EQ(messages.Texts, (QStringList{m, m}));

    // Equal numbers in both columns: one group of every kind.
    ItemCache[size_t(FindItem(QStringLiteral("K-3")))].item_optimise = "2";
    asked.clear();
    const OptimisationResults same = Run();
    EXPECT_EQ(same.totals.nr_items(), 5);
    EXPECT_EQ(asked, (QStringList{"1", "2", "2"}));
}

TEST_F(Optimise, TallyPatternsAndOffcuts) {
    // Three bars of 6000 cut alike: 3500 + 2000, rest 500.
    for (int i = 0; i < 3; ++i) {
        Add("K-1", 3500, 1);
        Add("K-1", 2000, 1);
    }
    params["1"] = {6000, 6000, 0, 500};
    OptimisationResults r = Run();
    ASSERT_EQ(r.totals.nr_items(), 1);
    EXPECT_EQ(r.totals.items[0].lengths, std::vector<int32_t>{6000});
    EXPECT_EQ(r.totals.items[0].counts, std::vector<int32_t>{3});
    ASSERT_EQ(r.patterns.size(), 1u);
    EXPECT_EQ(r.patterns[0].nr_bars, 3);
    EXPECT_EQ(r.patterns[0].bar_length, 6000);
    EXPECT_EQ(r.patterns[0].rest, 500);
    ASSERT_EQ(r.patterns[0].nr_cuts(), 2);
    EXPECT_EQ(r.patterns[0].cuts[0].length, 3500);
    EXPECT_EQ(r.patterns[0].cuts[1].length, 2000);
    ASSERT_EQ(r.offcuts.size(), 3u);  // rest 500 at a shortest rest of 500
    EXPECT_EQ(r.offcuts[0].item, QStringLiteral("K-1"));
    EXPECT_EQ(r.offcuts[0].length, 500);
    EXPECT_EQ(r.offcuts[0].colour, QStringLiteral("RAL"));

    // A rest of 500 is now one below the shortest rest, so the offcuts vanish for that reason; the
    // patterns vanish through the switch. The tally must not depend on either.
    params["1"].MinRest = 501;
    ctx.MakePatterns = false;
    r = Run();
    EXPECT_TRUE(r.offcuts.empty());
    EXPECT_TRUE(r.patterns.empty());
    EXPECT_EQ(r.totals.items[0].counts, std::vector<int32_t>{3});
}

TEST_F(Optimise, OffcutAtTheShortestRest) {
    Add("K-1", 3000, 1);
    Add("K-1", 2000, 1);
    for (int minRest : {1000, 1001}) {
        params["1"] = {6000, 6000, 0, minRest};
        const OptimisationResults r = Run();
        ASSERT_EQ(r.patterns.size(), 1u);
        EXPECT_EQ(r.patterns[0].rest, 1000);
        EXPECT_EQ(r.offcuts.size(), minRest == 1000 ? 1u : 0u) << minRest;
    }
}

// Neighbouring pieces are joined into one cut only if length, cut codes and position all agree.
// The four pieces of 2000 therefore make three cuts and fill the bar of 8000 exactly, with no
// wastes set.
TEST_F(Optimise, CutsOfAPattern) {
    Add("K-1", 2000, 2, 0, "RAL", nullptr, "P1");
    Add("K-1", 2000, 1, 0, "RAL", nullptr, "P2");
    Add("K-1", 2000, 1, 0, "RAL", nullptr, "P2", 1, 1);
    params["1"] = {8000, 8000, 0, 0};
    const OptimisationResults r = Run();
    ASSERT_EQ(r.patterns.size(), 1u);
    const auto& cuts = r.patterns[0].cuts;
    ASSERT_EQ(cuts.size(), 3u);
    EXPECT_EQ(cuts[0].pieces, 2);
    EXPECT_EQ(cuts[0].position, QStringLiteral("P1"));
    EXPECT_EQ(cuts[1].pieces, 1);
    EXPECT_EQ(cuts[1].position, QStringLiteral("P2"));
    EXPECT_EQ(cuts[2].left_cut, 1);
    EXPECT_EQ(r.patterns[0].group_index, 0);
    EXPECT_TRUE(r.offcuts.empty()) << "a rest of 0 is no offcut";
}

TEST_F(Optimise, RemnantsFromStock) {
    Add("K-1", 2400, 1, 0, "");
    Add("K-1", 900, 1, 0, "");
    // Only the first and third rows match the list's item and empty colour. The pieces leave a
    // rest of 100 each, so the tie goes to the piece of 2400 and the bar of 2500 comes first.
    ctx.Stock = {{"k-1", "", 2500, 1}, {"K-1", "RAL", 1000, 5}, {"K-1", "", 1000, 1}, {"K-2", "", 3000, 1}};
    const OptimisationResults r = Run();
    ASSERT_EQ(r.totals.nr_items(), 1);
    EXPECT_EQ(r.totals.items[0].lengths, (std::vector<int32_t>{2500, 1000}));
    EXPECT_EQ(r.totals.items[0].counts, (std::vector<int32_t>{1, 1}));

    // Colours match as the stock finds its rows, letter case aside.
    list.Clear();
    Add("K-1", 900, 1, 0, "RAL");
    ctx.Stock = {{"K-1", "ral", 1000, 1}};
    EXPECT_EQ(Run().totals.items[0].lengths, std::vector<int32_t>{1000});
}

// The first group uses up the only remnant, so the second must buy a bar of 3000 under number 2.
// The group index of a pattern points to its entry in the totals.
TEST_F(Optimise, ARemnantServesOneGroupOnly) {
    // K-3 has two numbers: its kind-1 and kind-0 lines are two groups of one item and colour.
    Add("K-3", 2400, 1, 1);
    Add("K-3", 2400, 1, 0);
    ctx.Stock = {{"K-3", "RAL", 2500, 1}};
    const OptimisationResults r = Run();
    ASSERT_EQ(r.totals.nr_items(), 2);
    EXPECT_EQ(r.totals.items[0].lengths, std::vector<int32_t>{2500});
    EXPECT_EQ(r.totals.items[1].lengths, std::vector<int32_t>{3000});
    ASSERT_EQ(r.patterns.size(), 2u);
    EXPECT_EQ(r.patterns[1].group_index, 1);
}

// The range from 2000 to 6500 has a step of 0, and message 4001 names the number of those
// parameters. The piece needs 6508 plus a trim of 15, which no bar gives, hence message 15. The
// group keeps its place in the totals, without entries.
TEST_F(Optimise, MessagesOfThePacking) {
    ctx.Wastes = {0, 10, 5, 4};
    Add("K-1", 6500, 1);
    params["1"] = {2000, 6500, 0, 0};
    const OptimisationResults r = Run();
    EXPECT_EQ(messages.Texts, (QStringList{GetMessage(4001) + " 1", GetMessage(15) + "!"}));
    ASSERT_EQ(r.totals.nr_items(), 1);
    EXPECT_EQ(r.totals.items[0].nr_entries(), 0);
    EXPECT_EQ(r.totals.items[0].colour, QString());
}

TEST_F(Optimise, PumpsAfterGroupsAndBars) {
    int pumps = 0;
    ctx.Pump = [&] { ++pumps; };
    Add("K-1", 3000, 3);
    Run();
    // One group and two bars, as three pieces of 3000 need two bars of 6000.
    EXPECT_EQ(pumps, 1 + 2);
}

// --- properties over random piece lists ---

double CommitAccount(const PackedBar& bar, const std::vector<det_bare>& pieces, const CuttingWastes& w) {
    auto mitred = [](int c) { return c == 1 || c == 10 || c == 11; };
    double used = BarTrim(w);
    const double m = MitreAllowance(w);
    int prev = 2;
    bool first = true;
    for (int32_t k : bar.pieces) {
        const det_bare& c = pieces[size_t(k)];
        if (!first) used += w.Positioning;
        used += c.length + (mitred(c.left_cut) ? m : 0) + (mitred(c.right_cut) ? m : 0) +
                (c.right_cut == 0 ? w.Blade : 0);
        if (c.left_cut == 0) {
            if (prev == 0)
                used -= w.Positioning;
            else if (prev != 3 && prev != 4)
                used += w.Blade;
        }
        prev = c.right_cut;
        first = false;
    }
    return used;
}

// The part of a bar that is neither piece nor rest in the reckoning of BarRest, which differs from
// CommitAccount: a later piece straight at both ends costs one blade whatever precedes it, and
// others cost both ends and the positioning.
double RestAllowances(const PackedBar& bar, const std::vector<det_bare>& pieces, const CuttingWastes& w) {
    const double m = MitreAllowance(w);
    auto end = [&](int c) { return c == 0 ? double(w.Blade) : (c == 1 || c == 10 || c == 11 ? m : 0.0); };
    double wastes = BarTrim(w);
    for (size_t i = 0; i < bar.pieces.size(); ++i) {
        const det_bare& p = pieces[size_t(bar.pieces[i])];
        if (i == 0)
            wastes += end(p.left_cut) + end(p.right_cut);
        else if (p.left_cut == 0 && p.right_cut == 0)
            wastes += w.Blade;
        else
            wastes += end(p.left_cut) + end(p.right_cut) + w.Positioning;
    }
    return wastes;
}

// Checks rules that hold for any correct packing rather than exact bars. The largest need is
// 2799.25 + 2 x 7 + 28 = 2841.25, below the shortest bar of 3000, so no draw can fail.
TEST(PackPieces, PropertiesOverRandomLists) {
    const int cuts[] = {0, 0, 0, 1, 10, 11, 2, 3, 4};
    for (quint32 seed = 1; seed <= 300; ++seed) {
        QRandomGenerator rng(seed);
        const CuttingWastes w{rng.bounded(0, 15), rng.bounded(0, 15), rng.bounded(0, 6), rng.bounded(0, 6)};
        const int min = 3000 + 500 * rng.bounded(0, 6);
        const OptParams p{min, min + 500 * rng.bounded(0, 4), 500 * rng.bounded(0, 3), 0};
        std::vector<det_bare> pieces;
        const int n = rng.bounded(0, 120);
        for (int i = 0; i < n; ++i)
            pieces.push_back(Piece(rng.bounded(50, 2800) + (rng.bounded(4) == 0 ? 0.25 : 0.0),
                                   cuts[rng.bounded(9)], cuts[rng.bounded(9)]));
        std::vector<double> remnants;
        for (int i = rng.bounded(0, 8); i > 0; --i) remnants.push_back(rng.bounded(500, 4000));

        const PackingResult r = PackPieces(pieces, remnants, p, w);
        ASSERT_FALSE(r.failed) << seed;  // every piece fits a new bar with room to spare
        std::vector<int> cutCount(pieces.size(), 0);
        std::map<int, int> tally;
        std::vector<double> stockLeft = remnants;
        double total = 0, used = 0, rests = 0, wastes = 0;
        for (const PackedBar& bar : r.bars) {
            ASSERT_FALSE(bar.pieces.empty()) << seed;
            for (int32_t k : bar.pieces) ++cutCount[size_t(k)];
            EXPECT_LE(CommitAccount(bar, pieces, w), bar.length + 1e-9) << seed;
            if (bar.fromStock) {
                auto it = std::find(stockLeft.begin(), stockLeft.end(), bar.length);
                ASSERT_NE(it, stockLeft.end()) << "a remnant used twice, seed " << seed;
                // Taking the remnant out makes a second use of the same one show up as missing,
                // while equal lengths may be used as often as they occur.
                stockLeft.erase(it);
            } else {
                const bool standard = p.Step > 0 ? std::fmod(bar.length - p.Min, p.Step) == 0
                                                 : bar.length == std::max(p.Min, p.Max);
                // A bar outside the standard lengths is accepted only with a single piece, the one
                // case in which a bar is made to measure.
                EXPECT_TRUE(standard || bar.pieces.size() == 1) << seed << " " << bar.length;
            }
            // Rounded because the totals hold whole millimetres and the two tallies are compared
            // below.
            ++tally[RoundHalfUp(bar.length)];
            total += bar.length;
            for (int32_t k : bar.pieces) used += pieces[size_t(k)].length;
            rests += BarRest(bar, pieces, w);
            wastes += RestAllowances(bar, pieces, w);
        }
        EXPECT_TRUE(std::all_of(cutCount.begin(), cutCount.end(), [](int c) { return c == 1; })) << seed;
        // Pieces, rests and wastes must make up the full length of the bars bought and used, so
        // nothing is lost or counted twice. The tolerance covers the rounding of many sums.
        EXPECT_NEAR(used + rests + wastes, total, 1e-6) << seed;

        // The whole optimisation counts the same bars.
        test::CatalogScope catalog;
        catalog.Group("10", 1);
        catalog.Item("K-1", "10", "M").item_optimise = "1";
        MyNewLines list;
        for (const det_bare& piece : pieces) {
            MyNewLine* l = list.Append();
            l->Item = piece.item;
            l->ItemGroup = "10";
            l->Colour = piece.colour;
            l->Length = piece.length;
            l->LeftCut = piece.left_cut;
            l->RightCut = piece.right_cut;
            l->Quantity = 1;
        }
        CollectedMessages quiet;
        CuttingContext ctx{quiet};
        ctx.Wastes = w;
        ctx.ParamsOf = [&](const QString&) { return std::optional<OptParams>(p); };
        for (double len : remnants) ctx.Stock.push_back({"K-1", "RAL", int32_t(len), 1});
        OptimisationResults o;
        OptimiseCutting(list, o, ctx);
        // Without pieces the list has no group, so there is no entry to read below.
        if (pieces.empty()) {
            ASSERT_EQ(o.totals.nr_items(), 0);
            continue;
        }
        ASSERT_EQ(o.totals.nr_items(), 1);
        std::map<int, int> counted;
        // Counts are added per length, so the comparison holds even if one length has several
        // entries.
        for (int e = 0; e < o.totals.items[0].nr_entries(); ++e)
            counted[o.totals.items[0].lengths[size_t(e)]] += o.totals.items[0].counts[size_t(e)];
        EXPECT_EQ(counted, tally) << seed;
        int patternBars = 0, patternPieces = 0;
        for (const cut_details& c : o.patterns) {
            patternBars += c.nr_bars;
            // A pattern stands for several equal bars, so its pieces count once for each of them.
            for (const cut_details_int& cut : c.cuts) patternPieces += c.nr_bars * cut.pieces;
        }
        EXPECT_EQ(patternBars, int(r.bars.size())) << seed;
        EXPECT_EQ(patternPieces, n) << seed;
    }
}

}  // namespace
