#include "reports/contents/engine/CuttingOptimisation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "reports/contents/engine/ItemPricing.h"

namespace kesto {

namespace {

bool IsMitred(int32_t cut) { return cut == 1 || cut == 10 || cut == 11; }

int32_t ReadWhole(const QSqlRecord& r, const char* column) {
    const QVariant v = r.value(QLatin1String(column));
    if (v.isNull()) return 0;
    return RoundHalfUp(v.toDouble());
}

// The allowances of one run's wastes, in millimetres.
struct Allowances {
    double F, E, B, P, M, T;

    explicit Allowances(const CuttingWastes& w)
        : F(w.Front), E(w.End), B(w.Blade), P(w.Positioning), M(MitreAllowance(w)), T(BarTrim(w)) {}

    double End(int32_t cut) const { return cut == 0 ? B : (IsMitred(cut) ? M : 0); }
    double Need(const det_bare& p) const { return p.length + End(p.left_cut) + End(p.right_cut); }
};

// A set of the positions 0 .. n-1 kept as a tree of 64-bit words (each bit of
// an upper level tells whether a word below has a member): a member is added
// or removed, and the nearest member at or below / at or above a position
// found, in a few word operations.
class PositionSet {
public:
    explicit PositionSet(size_t n) : size_(int64_t(n)) {
        size_t words = std::max<size_t>(1, (n + 63) / 64);
        for (;;) {
            levels_.emplace_back(words, 0);
            if (words == 1) break;
            words = (words + 63) / 64;
        }
    }

    void Insert(int64_t p) {
        for (std::vector<uint64_t>& level : levels_) {
            uint64_t& word = level[size_t(p >> 6)];
            const bool wasEmpty = word == 0;
            word |= uint64_t(1) << (p & 63);
            if (!wasEmpty) break;
            p >>= 6;
        }
    }

    void Erase(int64_t p) {
        for (std::vector<uint64_t>& level : levels_) {
            uint64_t& word = level[size_t(p >> 6)];
            word &= ~(uint64_t(1) << (p & 63));
            if (word != 0) break;
            p >>= 6;
        }
    }

    // The largest member <= p, or -1.
    int64_t Prev(int64_t p) const {
        if (p >= size_) p = size_ - 1;
        size_t l = 0;
        for (;;) {
            if (p < 0) return -1;
            const int bit = int(p & 63);
            const uint64_t below = bit == 63 ? ~uint64_t(0) : (uint64_t(2) << bit) - 1;
            const uint64_t word = levels_[l][size_t(p >> 6)] & below;
            if (word != 0) {
                p = (p & ~int64_t(63)) + 63 - std::countl_zero(word);
                break;
            }
            if (l + 1 == levels_.size()) return -1;
            p = (p >> 6) - 1;
            ++l;
        }
        while (l > 0) {
            --l;
            p = p * 64 + 63 - std::countl_zero(levels_[l][size_t(p)]);
        }
        return p;
    }

    // The smallest member >= p, or -1.
    int64_t Next(int64_t p) const {
        if (p < 0) p = 0;
        size_t l = 0;
        for (;;) {
            if ((p >> 6) >= int64_t(levels_[l].size())) return -1;
            const uint64_t word = levels_[l][size_t(p >> 6)] & (~uint64_t(0) << (p & 63));
            if (word != 0) {
                p = (p & ~int64_t(63)) + std::countr_zero(word);
                break;
            }
            if (l + 1 == levels_.size()) return -1;
            p = (p >> 6) + 1;
            ++l;
        }
        while (l > 0) {
            --l;
            p = p * 64 + std::countr_zero(levels_[l][size_t(p)]);
        }
        return p;
    }

private:
    int64_t size_;
    std::vector<std::vector<uint64_t>> levels_;  // levels_[0] holds one bit per position
};

// The first index in [lo, hi) for which `pred` is false; pred is true on a
// prefix of the range and false on the rest.
template <class Pred>
int64_t PartitionPoint(int64_t lo, int64_t hi, Pred pred) {
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (pred(mid))
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// The packing of one group: greedy best fit, bar after bar. Each step puts
// on the bar the free piece that leaves the smallest rest (the earliest
// piece among equal rests).
//
// The step finds that piece without looking at every free piece. The pieces
// are split by the allowances of their two ends; within one such class the
// pieces are ordered by need, then length, then piece order. Along that order
// the bar length a piece would take never decreases, and among the pieces
// that take the same bar length the rest never increases: so each bar length
// offers its best piece at the end of the pieces that still fit, found by
// halving. On an empty new bar the rest of each piece is fixed in advance,
// and a second order by that rest gives the best piece at once.
class Packer {
public:
    Packer(const std::vector<det_bare>& pieces, const OptParams& params, const CuttingWastes& w)
        : pieces_(pieces), a_(w), params_(params), free_(int64_t(pieces.size())), emptyAlive_(pieces.size()) {
        if (params_.Step <= 0 && params_.Min < params_.Max) params_.Min = params_.Max;
        const size_t n = pieces.size();
        need_.reserve(n);
        for (const det_bare& p : pieces) need_.push_back(a_.Need(p));
        classOf_.assign(n, -1);
        slot_.assign(n, -1);
        emptySlot_.assign(n, -1);

        // The classes of the ends' allowances; a piece whose need is no
        // number never fits and is in no class.
        for (size_t k = 0; k < n; ++k) {
            if (std::isnan(need_[k])) continue;
            const double left = a_.End(pieces[k].left_cut), right = a_.End(pieces[k].right_cut);
            size_t c = 0;
            while (c < classes_.size() && !(classes_[c].left == left && classes_[c].right == right)) ++c;
            if (c == classes_.size()) classes_.push_back({left, right, {}, PositionSet(0)});
            classes_[c].order.push_back(int32_t(k));
            classOf_[k] = int32_t(c);
        }
        for (Class& c : classes_) {
            std::sort(c.order.begin(), c.order.end(), [&](int32_t x, int32_t y) { return Before(x, y); });
            c.alive = PositionSet(c.order.size());
            for (size_t i = 0; i < c.order.size(); ++i) {
                slot_[size_t(c.order[i])] = int32_t(i);
                c.alive.Insert(int64_t(i));
            }
        }

        // The rests on an empty new bar, where the bar holds only the trims.
        std::vector<double> rest(n, 0);
        for (size_t k = 0; k < n; ++k) {
            double length;
            Evaluate(nullptr, int32_t(k), a_.T, true, length, rest[k]);
            if (Fits(rest[k])) emptyOrder_.push_back(int32_t(k));
        }
        std::sort(emptyOrder_.begin(), emptyOrder_.end(),
                  [&](int32_t x, int32_t y) { return rest[size_t(x)] < rest[size_t(y)] || (rest[size_t(x)] == rest[size_t(y)] && x < y); });
        emptyAlive_ = PositionSet(emptyOrder_.size());
        for (size_t i = 0; i < emptyOrder_.size(); ++i) {
            emptySlot_[size_t(emptyOrder_[i])] = int32_t(i);
            emptyAlive_.Insert(int64_t(i));
        }
    }

    PackingResult Run(std::vector<double> remnants) {
        PackingResult result;
        std::sort(remnants.begin(), remnants.end());
        while (free_ > 0 && !remnants.empty()) {
            PackedBar bar;
            if (!BuildBar(&remnants, bar)) break;
            // The remnant is used up.
            remnants.erase(std::find(remnants.begin(), remnants.end(), bar.length));
            bar.fromStock = true;
            result.bars.push_back(std::move(bar));
        }
        while (free_ > 0) {
            PackedBar bar;
            if (!BuildBar(nullptr, bar)) {
                result.failed = true;
                break;
            }
            result.bars.push_back(std::move(bar));
        }
        return result;
    }

private:
    struct State {
        double rest;
        double barLength;
        size_t count;
    };

    struct Class {
        double left, right;            // the allowances of the two ends
        std::vector<int32_t> order;    // the pieces by need, length, piece order
        PositionSet alive;              // places in `order` of the pieces still free
    };

    // The best piece of a step so far.
    struct Choice {
        int32_t piece = -1;
        double rest = 0, length = 0;

        void Offer(int32_t k, double r, double l) {
            if (piece < 0 || r < rest || (r == rest && k < piece)) {
                piece = k;
                rest = r;
                length = l;
            }
        }
    };

    // A rest that the step accepts.
    static bool Fits(double rest) { return rest >= 0 && rest < 10000000000.0; }

    bool Before(int32_t x, int32_t y) const {
        const double nx = need_[size_t(x)], ny = need_[size_t(y)];
        if (nx != ny) return nx < ny;
        const double lx = pieces_[size_t(x)].length, ly = pieces_[size_t(y)].length;
        if (lx != ly) return lx < ly;
        return x < y;
    }

    bool SameKey(int32_t x, int32_t y) const {
        return need_[size_t(x)] == need_[size_t(y)] && pieces_[size_t(x)].length == pieces_[size_t(y)].length;
    }

    // The bar length a piece of need `need` would take on this bar, and its rest.
    void Evaluate(const std::vector<double>* remnants, int32_t k, double used, bool empty,
                  double& length, double& rest) const {
        const double pos = empty ? 0 : a_.P;
        if (remnants) {
            const double bare = used + pieces_[size_t(k)].length;
            auto it = std::lower_bound(remnants->begin(), remnants->end(), bare);
            length = it != remnants->end() ? *it : remnants->back();
            rest = length - used - need_[size_t(k)] - pos;
            return;
        }
        const double x = pos + used + need_[size_t(k)];
        length = NewBarLength(x);
        if (empty && a_.F + need_[size_t(k)] + a_.E > length) length = a_.F + need_[size_t(k)] + a_.E;
        rest = length - used - pos - need_[size_t(k)];
    }

    // The first standard length Min + n x Step that holds x, stopping at the
    // first one that reaches Max.
    double NewBarLength(double x) const {
        const double min = params_.Min, max = params_.Max, step = params_.Step;
        if (!(x > min) || max <= min) return min;  // also a length that is not a number
        // step > 0 here: a Step of 0 or below with Min < Max was made Min = Max.
        // The first standard length that reaches Max ends the search.
        double n2 = std::ceil((max - min) / step);
        while (n2 > 0 && min + (n2 - 1) * step >= max) n2 -= 1;
        while (min + n2 * step < max) n2 += 1;
        const double cap = min + n2 * step;
        if (!(x < cap)) return cap;
        double n1 = std::ceil((x - min) / step);
        while (n1 > 0 && min + (n1 - 1) * step >= x) n1 -= 1;
        while (min + n1 * step < x) n1 += 1;
        return min + n1 * step;
    }

    // The best piece of one class for a step: bar length by bar length, from
    // the longest the class's free pieces take down to the shortest.
    void BestOfClass(const Class& c, const std::vector<double>* remnants, double used, bool empty,
                     Choice& choice) const {
        const auto eval = [&](int64_t i, double& length, double& rest) {
            Evaluate(remnants, c.order[size_t(i)], used, empty, length, rest);
        };
        const auto lengthAt = [&](int64_t i) {
            double length, rest;
            eval(i, length, rest);
            return length;
        };
        const auto restAt = [&](int64_t i) {
            double length, rest;
            eval(i, length, rest);
            return rest;
        };
        int64_t top = c.alive.Prev(int64_t(c.order.size()) - 1);
        while (top >= 0) {
            double topLength, topRest;
            eval(top, topLength, topRest);
            // The places that take this bar length: from `first` up to past `top`.
            const int64_t first =
                lengthAt(0) == topLength ? 0 : PartitionPoint(0, top, [&](int64_t i) { return lengthAt(i) < topLength; });
            // Those that still fit come first; the last free one of them leaves the smallest rest.
            const int64_t fitEnd =
                Fits(topRest) ? top + 1 : PartitionPoint(first, top, [&](int64_t i) { return restAt(i) >= 0; });
            const int64_t best = fitEnd > first ? c.alive.Prev(fitEnd - 1) : -1;
            if (best >= first) {
                const double rest = restAt(best);
                if (Fits(rest)) {
                    // Among the free pieces of equal rest, the earliest: within
                    // equal needs and lengths the first free place, and further
                    // down while the rest stays the same.
                    int64_t at = best;
                    while (at >= first) {
                        const int32_t k = c.order[size_t(at)];
                        const int64_t groupStart =
                            PartitionPoint(first, at, [&](int64_t i) { return !SameKey(c.order[size_t(i)], k); });
                        choice.Offer(c.order[size_t(c.alive.Next(groupStart))], rest, topLength);
                        at = c.alive.Prev(groupStart - 1);
                        if (at < first || restAt(at) != rest) break;
                    }
                }
            }
            top = first > 0 ? c.alive.Prev(first - 1) : -1;
        }
    }

    // The piece of the step: the smallest fitting rest, the earliest piece among equal rests.
    Choice BestPiece(const std::vector<double>* remnants, double used, bool empty) const {
        Choice choice;
        if (!remnants && empty && used == a_.T) {
            const int64_t i = emptyAlive_.Next(0);
            if (i >= 0) {
                const int32_t k = emptyOrder_[size_t(i)];
                double length, rest;
                Evaluate(nullptr, k, used, empty, length, rest);
                choice.Offer(k, rest, length);
            }
            return choice;
        }
        for (const Class& c : classes_) BestOfClass(c, remnants, used, empty, choice);
        return choice;
    }

    void Take(int32_t k) {
        const int32_t c = classOf_[size_t(k)];
        if (c >= 0) classes_[size_t(c)].alive.Erase(slot_[size_t(k)]);
        if (emptySlot_[size_t(k)] >= 0) emptyAlive_.Erase(emptySlot_[size_t(k)]);
    }

    void Release(int32_t k) {
        const int32_t c = classOf_[size_t(k)];
        if (c >= 0) classes_[size_t(c)].alive.Insert(slot_[size_t(k)]);
        if (emptySlot_[size_t(k)] >= 0) emptyAlive_.Insert(emptySlot_[size_t(k)]);
    }

    // Builds one bar; false when no piece could be put on it at all.
    bool BuildBar(const std::vector<double>* remnants, PackedBar& bar) {
        double used = a_.T;
        int32_t prev = 2;
        attempt_.clear();
        states_.clear();
        for (;;) {
            const bool empty = used == a_.T;
            const Choice choice = BestPiece(remnants, used, empty);
            if (choice.piece < 0) break;
            const int32_t best = choice.piece;
            // Commit the piece.
            const det_bare& c = pieces_[size_t(best)];
            if (!empty) used += a_.P;
            used += c.length;
            if (IsMitred(c.left_cut)) used += a_.M;
            if (IsMitred(c.right_cut)) used += a_.M;
            if (c.right_cut == 0) used += a_.B;
            if (c.left_cut == 0) {
                if (prev == 1 || prev == 2 || prev == 10 || prev == 11)
                    used += a_.B;
                else if (prev == 0)
                    used -= a_.P;
            }
            prev = c.right_cut;
            Take(best);
            attempt_.push_back(best);
            states_.push_back({choice.rest, choice.length, attempt_.size()});
            if (choice.rest == 0) break;
        }
        if (states_.empty()) return false;

        const State* chosen = &states_.front();
        for (const State& s : states_)
            if (s.rest < chosen->rest) chosen = &s;
        bar.length = chosen->barLength;
        bar.pieces.assign(attempt_.begin(), attempt_.begin() + ptrdiff_t(chosen->count));
        // The pieces of the bar are cut; the others are free again.
        for (size_t i = chosen->count; i < attempt_.size(); ++i) Release(attempt_[i]);
        free_ -= int64_t(chosen->count);
        return true;
    }

    const std::vector<det_bare>& pieces_;
    Allowances a_;
    OptParams params_;
    std::vector<double> need_;
    int64_t free_;                   // pieces not yet cut
    std::vector<Class> classes_;
    std::vector<int32_t> classOf_;   // by piece: its class, -1 for none
    std::vector<int32_t> slot_;      // by piece: its place in its class's order
    std::vector<int32_t> emptyOrder_;  // the pieces that fit an empty new bar, by rest there, then piece order
    std::vector<int32_t> emptySlot_;   // by piece: its place in emptyOrder_, -1 for none
    PositionSet emptyAlive_;
    std::vector<int32_t> attempt_;
    std::vector<State> states_;
};

QString Upper(const QString& s) { return s.toUpper(); }

// The pieces of lines begin .. end - 1.
std::vector<det_bare> GroupPieces(const MyNewLines& list, int begin, int end) {
    std::vector<det_bare> pieces;
    for (int i = begin; i < end; ++i) {
        const MyNewLine& l = list.Line.Get(i);
        for (int q = 0; q < l.Quantity; ++q)
            pieces.push_back({l.Length, l.LeftCut, l.RightCut, l.Colour, l.PosName, l.Item});
    }
    return pieces;
}

// A stock row serves a group of `item` in `colour`: the same item and colour,
// letter case aside; a row without a colour serves a group without one.
bool StockServes(const StockBars& s, const QString& item, const QString& colour) {
    return s.Pieces > 0 && s.Length > 0 && QString::compare(s.Item, item, Qt::CaseInsensitive) == 0 &&
           QString::compare(s.Colour, colour, Qt::CaseInsensitive) == 0;
}

void Tell(const CuttingContext& ctx, const QString& text) { ctx.Messages.Message(text); }

void Pump(const CuttingContext& ctx) {
    if (ctx.Pump) ctx.Pump();
}

size_t NumberHash(double x) { return x == 0 ? 0 : std::hash<double>{}(x); }  // 0 and -0 alike

void MixHash(size_t& h, size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }

// Equal patterns (equal bar length, rest and cuts) have equal hashes.
size_t PatternHash(const cut_details& n) {
    size_t h = NumberHash(n.bar_length);
    MixHash(h, NumberHash(n.rest));
    for (const cut_details_int& c : n.cuts) {
        MixHash(h, size_t(c.pieces));
        MixHash(h, NumberHash(c.length));
        MixHash(h, size_t(uint32_t(c.left_cut)) << 32 | uint32_t(c.right_cut));
        MixHash(h, qHash(c.item));
        MixHash(h, qHash(c.colour));
        MixHash(h, qHash(c.position));
    }
    return h;
}

// Tally, patterns and offcuts of a packed profile group.
void RecordBars(const PackingResult& packing, const std::vector<det_bare>& pieces, LItemsD& total,
                int32_t groupIndex, std::vector<cut_details>& patterns, std::vector<resturi_materiale>& offcuts,
                const CuttingContext& ctx) {
    std::unordered_map<size_t, std::vector<size_t>> byHash;  // the group's patterns by PatternHash
    for (const PackedBar& bar : packing.bars) {
        if (bar.pieces.empty()) continue;
        const det_bare& first = pieces[size_t(bar.pieces.front())];
        // Tally.
        const int32_t r = RoundHalfUp(bar.length);
        auto e = std::find(total.lengths.begin(), total.lengths.end(), r);
        if (e != total.lengths.end()) {
            ++total.counts[size_t(e - total.lengths.begin())];
        } else {
            total.lengths.push_back(r);
            total.counts.push_back(1);
            total.colour = first.colour;
        }
        const double rest = BarRest(bar, pieces, ctx.Wastes);
        // Pattern.
        if (ctx.MakePatterns) {
            cut_details node;
            node.group_index = groupIndex;
            node.bar_length = RoundTo2(bar.length);
            node.rest = RoundTo2(rest);
            for (int32_t k : bar.pieces) {
                const det_bare& p = pieces[size_t(k)];
                cut_details_int cut;
                cut.length = RoundTo2(p.length);
                cut.left_cut = p.left_cut;
                cut.right_cut = p.right_cut;
                cut.colour = p.colour;
                cut.position = p.position;
                cut.item = p.item;
                auto same = std::find_if(node.cuts.begin(), node.cuts.end(), [&](const cut_details_int& c) {
                    return c.length == cut.length && c.pieces > 0 && c.left_cut == cut.left_cut &&
                           c.right_cut == cut.right_cut && c.item == cut.item && c.colour == cut.colour &&
                           c.position == cut.position;
                });
                if (same != node.cuts.end())
                    ++same->pieces;
                else
                    node.cuts.push_back(std::move(cut));
            }
            // A bar cut like an earlier bar of the group only counts on that
            // pattern (found among the group's patterns of the same hash).
            std::vector<size_t>& sameHash = byHash[PatternHash(node)];
            auto equal = std::find_if(sameHash.begin(), sameHash.end(), [&](size_t at) {
                const cut_details& n = patterns[at];
                return n.bar_length == node.bar_length && n.rest == node.rest &&
                       std::equal(n.cuts.begin(), n.cuts.end(), node.cuts.begin(), node.cuts.end(),
                                  [](const cut_details_int& x, const cut_details_int& y) { return x.SameCut(y); });
            });
            if (equal != sameHash.end()) {
                ++patterns[*equal].nr_bars;
            } else {
                sameHash.push_back(patterns.size());
                patterns.push_back(std::move(node));
            }
        }
        // Offcut.
        // A rest that rounds to nothing is no bar to keep, whatever the shortest rest.
        if (rest >= total.min_rest && RoundHalfUp(rest) > 0)
            offcuts.push_back({total.item, RoundHalfUp(rest), total.colour});
        Pump(ctx);
    }
}

}  // namespace

std::optional<OptParams> ReadOptParams(Database& settings, const QString& optNr, MessageSink& messages) {
    // Each column by its name: one the table lacks fails the read, never reads as 0.
    QSqlQuery q = settings.Query(QStringLiteral("SELECT Min, Max, Step, MinRest FROM Opt_Params WHERE OptNr = ?"),
                                 {optNr});
    if (!q.next()) {
        if (!settings.ReadFailed(q)) return std::nullopt;
        // Bars cut by parameters short of a value would be wrong: the run stops.
        TellTableNotRead(messages, QStringLiteral("Opt_Params"), settings.LastError());
        throw RunStopped();
    }
    const QSqlRecord r = q.record();
    OptParams p;
    p.Min = ReadWhole(r, "Min");
    p.Max = ReadWhole(r, "Max");
    p.Step = ReadWhole(r, "Step");
    p.MinRest = ReadWhole(r, "MinRest");
    return p;
}

int32_t MitreAllowance(const CuttingWastes& w) { return RoundHalfUp(double(w.Blade) * std::sqrt(2.0)); }

int32_t BarTrim(const CuttingWastes& w) {
    int32_t t = w.Front + w.End;
    if (w.Front == 0) t += w.Positioning;
    if (w.End == 0) t += w.Positioning;
    return t;
}

PackingResult PackPieces(const std::vector<det_bare>& pieces, std::vector<double> remnants,
                         const OptParams& params, const CuttingWastes& wastes) {
    Packer packer(pieces, params, wastes);
    return packer.Run(std::move(remnants));
}

double BarRest(const PackedBar& bar, const std::vector<det_bare>& pieces, const CuttingWastes& wastes) {
    const Allowances a(wastes);
    double rest = bar.length - a.T;
    bool first = true;
    for (int32_t k : bar.pieces) {
        const det_bare& p = pieces[size_t(k)];
        if (first)
            rest -= a.Need(p);
        else if (p.left_cut == 0 && p.right_cut == 0)
            rest -= p.length + a.B;
        else
            rest -= a.Need(p) + a.P;
        first = false;
    }
    return rest;
}

void OptimiseCutting(const MyNewLines& list, ListaItems& totals, std::vector<cut_details>& patterns,
                     std::vector<resturi_materiale>& offcuts, const CuttingContext& ctx) {
    patterns.clear();
    std::vector<StockBars> stock = ctx.Stock;
    const int n = std::max(0, list.Count);
    int i = 0;
    while (i < n) {
        const MyNewLine& line = list.Line.Get(i);
        const QString item = Upper(line.Item);
        if (!item.isEmpty() && item.front() == QLatin1Char('@')) {
            ++i;
            continue;
        }
        const int g = FindItemGroup(line.ItemGroup);
        const int32_t matType = g >= 0 ? ItemGroupCache[size_t(g)].MatType : 0;
        const int itemIndex = FindItem(item);
        if (itemIndex < 0) {
            ++i;
            continue;
        }
        const tagITEM& rec = ItemCache[size_t(itemIndex)];

        LItemsD total;
        total.item = item;
        total.group = line.ItemGroup;
        total.item_index = itemIndex;
        if (matType == 1)
            total.unit = QLatin1Char('P');
        else if (!rec.item_unit.isEmpty())
            total.unit = rec.item_unit.front();

        // The optimisation number, and whether the group follows the kind.
        const QString& a = rec.item_optimise;
        const QString& b = rec.item_optimise2;
        QString number;
        bool byKind = false;
        if (b.isEmpty())
            number = a;
        else if (a.isEmpty() || a == b)
            number = b;
        else {
            number = line.Kind == 0 ? b : a;
            byKind = true;
        }

        int end = i + 1;
        while (end < n) {
            const MyNewLine& next = list.Line.Get(end);
            if (next.Colour != line.Colour || Upper(next.Item) != item) break;
            if (byKind && (next.Kind == 0) != (line.Kind == 0)) break;
            ++end;
        }

        if (matType != 1) {
            if (rec.item_unit.isEmpty()) {
                Tell(ctx, GetMessage(11) + line.Item);
            } else {
                total.colour = line.Colour;
                int64_t length = 0, count = 0;
                if (line.Kind == 5) {
                    double sum = 0;
                    for (int k = i; k < end; ++k) {
                        const MyNewLine& l = list.Line.Get(k);
                        sum += l.Quantity * l.Length;
                    }
                    count = int64_t(std::ceil(sum / 1000.0));
                } else {
                    for (int k = i; k < end; ++k) {
                        const MyNewLine& l = list.Line.Get(k);
                        if (total.unit == QLatin1Char('M'))
                            length += RoundHalfUp(l.Quantity * l.Length);
                        else if (total.unit == QLatin1Char('Q'))
                            length += RoundHalfUp(l.Quantity * l.Length * 100);
                        else if (total.unit == QLatin1Char('S'))
                            count += l.Quantity;
                    }
                }
                total.lengths.push_back(int32_t(length));
                total.counts.push_back(int32_t(count));
            }
        } else if (number.isEmpty()) {
            Tell(ctx, GetMessage(202) + QLatin1Char(' ') + line.Item);
        } else {
            const OptParams params = ctx.ParamsOf ? ctx.ParamsOf(number).value_or(OptParams{}) : OptParams{};
            if (params.Step <= 0 && params.Min < params.Max)
                Tell(ctx, GetMessage(4001) + QLatin1Char(' ') + number);
            total.min_rest = params.MinRest;
            const std::vector<det_bare> pieces = GroupPieces(list, i, end);
            std::vector<double> remnants;
            // No group cuts more bars than it has pieces, so a row's further
            // bars of the same length change nothing.
            for (const StockBars& s : stock)
                if (StockServes(s, item, line.Colour))
                    remnants.insert(remnants.end(), std::min(size_t(s.Pieces), pieces.size()), double(s.Length));
            const PackingResult packing = PackPieces(pieces, std::move(remnants), params, ctx.Wastes);
            if (packing.failed) {
                Tell(ctx, GetMessage(15) + QLatin1Char('!'));
                if (ctx.PieceFitsNoBar) *ctx.PieceFitsNoBar = true;
            }
            // The remnant bars cut here leave the stock of this run.
            for (const PackedBar& bar : packing.bars) {
                if (!bar.fromStock) continue;
                for (StockBars& s : stock)
                    if (StockServes(s, item, line.Colour) && double(s.Length) == bar.length) {
                        --s.Pieces;
                        break;
                    }
            }
            Pump(ctx);
            RecordBars(packing, pieces, total, totals.nr_items(), patterns, offcuts, ctx);
        }

        PriceMaterialTotal(total, itemIndex);
        totals.items.push_back(std::move(total));
        i = end;
    }
}

void OptimiseCutting(const MyNewLines& list, OptimisationResults& results, const CuttingContext& ctx) {
    OptimiseCutting(list, results.totals, results.patterns, results.offcuts, ctx);
}

}  // namespace kesto
