#pragma once
// The one order of material lists: the project report, the client report, the
// designer's position report and the general-data dialog all sort their
// material lines with it, and the reports rely on it (the lines of one item
// group, colour and item stand together).

#include <QString>

namespace kesto {

struct MyNewLine;
struct MyNewLines;

// -1 when `a` comes first, 1 when `b` comes first, 0 when neither. Keys, the
// first that differs decides: item group, colour, item code (ascending); kind
// (kind 2 after every other kind, the other kinds from the highest down);
// position name, surface text, element text (ascending). Texts compare code
// unit by code unit (upper case before lower case; a prefix first). Length,
// quantity and the cut codes are no keys.
int CompareMaterialLines(const MyNewLine& a, const MyNewLine& b);

// Sorts lines 0 .. Count - 1 of `list` with CompareMaterialLines; lines that
// compare equal keep their order.
void SortMaterialLines(MyNewLines& list);

// Merges equal lines of `list`, adjacent or not: lines of the same item, item
// group, kind, colour, surface text, text, length (exactly), dimension text
// and cut codes become the first of them, with the quantities added up; the
// lines after a merged one move up. The first line of each group keeps its
// place and its other fields.
void MergeEqualMaterialLines(MyNewLines& list);

}  // namespace kesto
