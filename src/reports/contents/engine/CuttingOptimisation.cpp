#include "reports/contents/engine/CuttingOptimisation.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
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

// The packing of one group: greedy best fit, bar after bar.
class Packer {
public:
    Packer(const std::vector<det_bare>& pieces, const OptParams& params, const CuttingWastes& w)
        : pieces_(pieces), a_(w), params_(params), taken_(pieces.size(), 0) {
        need_.reserve(pieces.size());
        for (const det_bare& p : pieces) need_.push_back(a_.Need(p));
        free_.reserve(pieces.size());
        for (int32_t k = 0; k < int32_t(pieces.size()); ++k) free_.push_back(k);
        if (params_.Step <= 0 && params_.Min < params_.Max) params_.Min = params_.Max;
    }

    PackingResult Run(std::vector<double> remnants) {
        PackingResult result;
        std::sort(remnants.begin(), remnants.end());
        while (!free_.empty() && !remnants.empty()) {
            PackedBar bar;
            if (!BuildBar(&remnants, bar)) break;
            // The remnant is used up.
            remnants.erase(std::find(remnants.begin(), remnants.end(), bar.length));
            bar.fromStock = true;
            result.bars.push_back(std::move(bar));
        }
        while (!free_.empty()) {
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

    // Builds one bar; false when no piece could be put on it at all.
    bool BuildBar(const std::vector<double>* remnants, PackedBar& bar) {
        double used = a_.T;
        int32_t prev = 2;
        attempt_.clear();
        states_.clear();
        for (;;) {
            const bool empty = used == a_.T;
            int32_t best = -1;
            double bestRest = 10000000000.0, bestLength = 0;
            for (int32_t k : free_) {
                if (taken_[size_t(k)]) continue;
                double length, rest;
                Evaluate(remnants, k, used, empty, length, rest);
                if (rest >= 0 && rest < bestRest) {
                    best = k;
                    bestRest = rest;
                    bestLength = length;
                }
            }
            if (best < 0) break;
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
            taken_[size_t(best)] = 1;
            attempt_.push_back(best);
            states_.push_back({bestRest, bestLength, attempt_.size()});
            if (bestRest == 0) break;
        }
        for (int32_t k : attempt_) taken_[size_t(k)] = 0;
        if (states_.empty()) return false;

        const State* chosen = &states_.front();
        for (const State& s : states_)
            if (s.rest < chosen->rest) chosen = &s;
        bar.length = chosen->barLength;
        bar.pieces.assign(attempt_.begin(), attempt_.begin() + ptrdiff_t(chosen->count));
        // The pieces of the bar are cut; the others stay free in their order.
        for (int32_t k : bar.pieces) taken_[size_t(k)] = 2;
        free_.erase(std::remove_if(free_.begin(), free_.end(), [&](int32_t k) { return taken_[size_t(k)] == 2; }),
                    free_.end());
        return true;
    }

    const std::vector<det_bare>& pieces_;
    Allowances a_;
    OptParams params_;
    std::vector<double> need_;
    std::vector<char> taken_;   // 1 on the bar being built, 2 cut
    std::vector<int32_t> free_;  // pieces not yet cut, in piece order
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

void Tell(const CuttingContext& ctx, const QString& text) {
    if (ctx.Dialogs) ctx.Dialogs->Message(text);
}

void Pump(const CuttingContext& ctx) {
    if (ctx.Pump) ctx.Pump();
}

// Tally, patterns and offcuts of a packed profile group.
void RecordBars(const PackingResult& packing, const std::vector<det_bare>& pieces, LItemsD& total,
                int32_t groupIndex, std::vector<cut_details>& patterns, std::vector<resturi_materiale>& offcuts,
                const CuttingContext& ctx) {
    const size_t firstPattern = patterns.size();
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
            // A bar cut like an earlier bar of the group only counts on that pattern.
            auto equal = std::find_if(patterns.begin() + ptrdiff_t(firstPattern), patterns.end(),
                                      [&](const cut_details& n) {
                                          return n.bar_length == node.bar_length && n.rest == node.rest &&
                                                 std::equal(n.cuts.begin(), n.cuts.end(), node.cuts.begin(),
                                                            node.cuts.end(),
                                                            [](const cut_details_int& x, const cut_details_int& y) {
                                                                return x.SameCut(y);
                                                            });
                                      });
            if (equal != patterns.end())
                ++equal->nr_bars;
            else
                patterns.push_back(std::move(node));
        }
        // Offcut.
        // A rest that rounds to nothing is no bar to keep, whatever the shortest rest.
        if (rest >= total.min_rest && RoundHalfUp(rest) > 0)
            offcuts.push_back({total.item, RoundHalfUp(rest), total.colour});
        Pump(ctx);
    }
}

}  // namespace

std::optional<OptParams> ReadOptParams(Database& settings, const QString& optNr) {
    QSqlQuery q = settings.Query(QStringLiteral("SELECT * FROM Opt_Params WHERE OptNr = ?"), {optNr});
    if (!q.isActive()) throw std::runtime_error(settings.LastError().toStdString());
    if (!q.next()) return std::nullopt;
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
