/*
 * Turns a range text into the list of pages to print and answers whether a page is in it. Walk
 * does the reading for both entry points: with page bounds and a list for printing, without either
 * for the dialog's check. It stops at the first bad item and returns it with the error.
 */
#include "reports/output/engine/PageSelection.h"

#include <QStringList>
#include <algorithm>

namespace kesto {

namespace {

// `value` is left alone when the text is no whole number; spaces around it are allowed.
bool ToPage(const QString& text, int* value) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (ok) *value = v;
    return ok;
}

// Walks the items of a range text; `bounded` checks every number against
// 1..pageCount. Pages are appended to `pages` when it is given.
PageSelectionResult Walk(const QString& rangeText, bool bounded, int pageCount, std::vector<int>* pages) {
    PageSelectionResult r;
    const QStringList items = rangeText.split(QLatin1Char(','));
    const auto inRange = [&](int v) { return !bounded || (v >= 1 && v <= pageCount); };
    const auto append = [&](int v) {
        // The search keeps the listed order while dropping repeats: "3,1-3" gives 3, 1, 2.
        if (pages && std::find(pages->begin(), pages->end(), v) == pages->end()) pages->push_back(v);
    };
    for (const QString& item : items) {
        // The first dash splits the item, so "-3" is a range with an empty start and fails as not
        // a number.
        const int dash = int(item.indexOf(QLatin1Char('-')));
        if (dash >= 0) {
            int a = 0, b = 0;
            if (!ToPage(item.left(dash), &a) || !ToPage(item.mid(dash + 1), &b))
                return {PageSelectionError::NotANumber, item.trimmed()};
            if (!inRange(a) || !inRange(b)) return {PageSelectionError::OutOfRange, item.trimmed()};
            for (int p = a; p <= b; ++p) append(p);
        } else {
            int v = 0;
            if (!ToPage(item, &v)) return {PageSelectionError::NotANumber, item.trimmed()};
            if (!inRange(v)) return {PageSelectionError::OutOfRange, item.trimmed()};
            append(v);
        }
    }
    return r;
}

}  // namespace

PageSelectionResult ParsePageSelection(const QString& rangeText, bool printAll, int pageCount,
                                       PageSelection* out) {
    PageSelection sel;
    if (printAll) {
        sel.PrintTitleBlock = true;
        *out = sel;
        return {};
    }
    if (rangeText.trimmed().isEmpty()) {
        *out = sel;
        return {};
    }
    sel.All = false;
    // The pages go into a local selection, so `out` keeps its old value when the text is rejected.
    const PageSelectionResult r = Walk(rangeText, true, pageCount, &sel.Pages);
    if (!r.Ok()) return r;
    sel.PrintTitleBlock = std::find(sel.Pages.begin(), sel.Pages.end(), 1) != sel.Pages.end();
    *out = sel;
    return r;
}

PageSelectionResult CheckPageRangeText(const QString& rangeText) {
    // An empty text passes, as it does in ParsePageSelection, where it means every page.
    if (rangeText.trimmed().isEmpty()) return {};
    return Walk(rangeText, false, 0, nullptr);
}

bool IsPageSelected(const PageSelection& selection, int page) {
    if (selection.All) return true;
    return std::find(selection.Pages.begin(), selection.Pages.end(), page) != selection.Pages.end();
}

}  // namespace kesto
