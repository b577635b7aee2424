#pragma once
// The pages a print covers: every page, or the pages and page ranges of a
// range text such as "1-3,5".

#include <QString>
#include <vector>

namespace kesto {

struct PageSelection {
    bool All = true;            // every page
    std::vector<int> Pages;     // the chosen pages, each once, in the order listed
    bool PrintTitleBlock = false;  // page 1 is printed (the title block goes on it)
};

enum class PageSelectionError {
    None,
    NotANumber,   // an item is no whole number (empty item, letters, trailing ",")
    OutOfRange,   // a page number outside 1..page count
};

struct PageSelectionResult {
    PageSelectionError Error = PageSelectionError::None;
    QString Item;  // the item at fault
    bool Ok() const { return Error == PageSelectionError::None; }
};

// Splits `rangeText` at every "," into page numbers and ranges "a-b" (a > b
// adds no page, but both ends must lie within 1..pageCount). "Print all"
// (`printAll`) selects every page with the title block; an empty text selects
// every page without it. A page listed twice is printed once.
PageSelectionResult ParsePageSelection(const QString& rangeText, bool printAll, int pageCount,
                                       PageSelection* out);

// The items of a range text converted without page bounds, as the range
// dialog checks them; the first item that is no number, or none.
PageSelectionResult CheckPageRangeText(const QString& rangeText);

bool IsPageSelected(const PageSelection& selection, int page);

}  // namespace kesto
