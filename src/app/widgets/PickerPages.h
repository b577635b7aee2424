#pragma once
// The paging and selection of the pickers that show their entries a page at a
// time (predefined structures two to a page, grid structures eight): which
// entries stand on the shown page, whether Previous and Next show, and which
// entry is selected. The forms only paint what this says.

namespace kesto {

class PickerPages {
public:
    explicit PickerPages(int pageSize);

    // A new list of `count` entries: first page, nothing selected.
    void Reset(int count);

    int PageSize() const { return pageSize_; }
    int Count() const { return count_; }
    // Index of the first entry shown and the index after the last one.
    int PageFirst() const { return pageFirst_; }
    int PageEnd() const;
    // Entries on the shown page (0 .. PageSize).
    int SlotsShown() const { return PageEnd() - pageFirst_; }

    bool HasPrevious() const { return pageFirst_ > 0; }
    bool HasNext() const { return count_ > pageFirst_ + pageSize_; }
    // Turn the page; false (nothing changes) when there is no such page.
    bool Next();
    bool Previous();

    // The index of the selected entry, -1 none. The selection survives paging.
    int Selected() const { return selected_; }
    // Selects the entry in slot `slot` of the shown page; false when the slot is empty.
    bool SelectSlot(int slot);
    // The slot of the selection on the shown page, -1 when it is not shown.
    int SelectedSlot() const;
    void ClearSelection() { selected_ = -1; }

private:
    int pageSize_;
    int count_ = 0;
    int pageFirst_ = 0;
    int selected_ = -1;
};

}  // namespace kesto
