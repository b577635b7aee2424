#pragma once
// What the cutting optimisation of a project report produces and the report
// sections read: one total per group of equal item and colour (LItemsD in a
// ListaItems), the distinct cut bars with their cuts (cut_details with their
// cut_details_int) and the offcuts that go back to stock (resturi_materiale).
// Every list grows with what is appended; nothing has a fixed capacity.
//
// All lengths are millimetres.

#include <QChar>
#include <QString>
#include <cstdint>
#include <vector>

namespace kesto {

// One total: one group of consecutive material lines of one item in one colour.
//
//   group                              entries   lengths[e]          counts[e]
//   profile group (unit 'P')           per bar   bar length, mm      bars of that length
//                                      length
//   unit 'M'                           1         sum of qty x length 0
//   unit 'Q'                           1         sum of qty x m2 x 100  0
//   unit 'S'                           1         0                   sum of quantities
//   first line of kind 5               1         0                   whole metres, rounded up
//   any other unit letter              1         0                   0
//   empty unit, profile without an     0
//   optimisation number
struct LItemsD {
    QString item;    // upper-cased item code of the group
    QString group;   // item group of the group's first line
    QString colour;  // profile group: colour of its first bar; else of its first line
    QChar unit;      // 'P' profiles, else the first letter of item_unit (null when empty)
    int32_t item_index = -1;  // slot in the item cache
    int32_t min_rest = 0;     // shortest offcut kept (profile groups with parameters)
    std::vector<int32_t> lengths;
    std::vector<int32_t> counts;
    std::vector<double> weights;  // kg per entry, rounded to 2 decimals
    std::vector<double> values;   // first currency per entry, rounded to 2 decimals

    int32_t nr_entries() const { return int32_t(lengths.size()); }
};

// The totals, in the order of their groups in the sorted material list.
struct ListaItems {
    std::vector<LItemsD> items;
    int32_t nr_items() const { return int32_t(items.size()); }
};

// One cut of a bar pattern: `pieces` equal pieces on the bar.
struct cut_details_int {
    int32_t pieces = 1;
    double length = 0;  // rounded to 2 decimals
    int32_t left_cut = 0;
    int32_t right_cut = 0;
    QString colour;
    QString position;  // name of the position the piece comes from
    QString item;      // as written on the material line
    bool counted = false;  // set by the Cutting Details while it sums equal cuts

    bool SameCut(const cut_details_int& o) const {
        return pieces == o.pieces && length == o.length && left_cut == o.left_cut &&
               right_cut == o.right_cut && item == o.item && colour == o.colour &&
               position == o.position;
    }
};

// One distinct cut bar: `nr_bars` bars cut to the same pattern.
struct cut_details {
    int32_t group_index = 0;  // index of its group's total in ListaItems::items
    int32_t nr_bars = 1;
    double bar_length = 0;  // rounded to 2 decimals
    double rest = 0;        // rounded to 2 decimals; may be negative
    QString text;           // always empty
    std::vector<cut_details_int> cuts;

    int32_t nr_cuts() const { return int32_t(cuts.size()); }
};

// One offcut going back to stock.
struct resturi_materiale {
    QString item;  // upper-cased
    int32_t length = 0;
    QString colour;
};

// The three results of one report run. The patterns follow the order of the
// groups and, within a group, of their first bar.
struct OptimisationResults {
    ListaItems totals;
    std::vector<cut_details> patterns;
    std::vector<resturi_materiale> offcuts;
};

}  // namespace kesto
