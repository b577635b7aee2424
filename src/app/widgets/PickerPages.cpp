/*
 * Works out pages and selection from a few integers. The selection is an index into the whole
 * list, and a slot is that index less the first entry shown.
 */
#include "app/widgets/PickerPages.h"

#include <algorithm>

namespace kesto {

PickerPages::PickerPages(int pageSize) : pageSize_(std::max(1, pageSize)) {}

void PickerPages::Reset(int count) {
    count_ = std::max(0, count);
    pageFirst_ = 0;
    selected_ = -1;
}

// The last page may be short: 5 entries, 2 to a page, with entry 4 first gives 5, not 6.
int PickerPages::PageEnd() const { return std::min(count_, pageFirst_ + pageSize_); }

bool PickerPages::Next() {
    if (!HasNext()) return false;
    pageFirst_ += pageSize_;
    return true;
}

bool PickerPages::Previous() {
    if (!HasPrevious()) return false;
    pageFirst_ = std::max(0, pageFirst_ - pageSize_);
    return true;
}

bool PickerPages::SelectSlot(int slot) {
    if (slot < 0 || slot >= SlotsShown()) return false;
    selected_ = pageFirst_ + slot;
    return true;
}

int PickerPages::SelectedSlot() const {
    return selected_ >= pageFirst_ && selected_ < PageEnd() ? selected_ - pageFirst_ : -1;
}

}  // namespace kesto
