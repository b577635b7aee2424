// The paging and selection of the pickers that show their entries a page at a time.
#include <gtest/gtest.h>

#include <vector>

#include "app/widgets/PickerPages.h"

using namespace kesto;

namespace {

struct PagingCase {
    int pageSize, count;
    std::vector<int> shownPerPage;  // entries on each page, first to last
};

}  // namespace

TEST(PickerPages, PagesForwardAndBack) {
    const std::vector<PagingCase> cases{
        {2, 0, {0}}, {2, 2, {2}}, {2, 3, {2, 1}}, {2, 4, {2, 2}}, {8, 8, {8}}, {8, 9, {8, 1}}, {8, 17, {8, 8, 1}},
    };
    for (const PagingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "page size " << c.pageSize << ", " << c.count << " entries");
        PickerPages pages(c.pageSize);
        pages.Reset(c.count);
        EXPECT_FALSE(pages.HasPrevious());
        EXPECT_FALSE(pages.Previous());
        for (size_t page = 0; page < c.shownPerPage.size(); ++page) {
            EXPECT_EQ(pages.PageFirst(), int(page) * c.pageSize);
            EXPECT_EQ(pages.SlotsShown(), c.shownPerPage[page]);
            EXPECT_EQ(pages.PageEnd(), pages.PageFirst() + c.shownPerPage[page]);
            EXPECT_EQ(pages.HasPrevious(), page > 0);
            const bool last = page + 1 == c.shownPerPage.size();
            EXPECT_EQ(pages.HasNext(), !last);
            EXPECT_EQ(pages.Next(), !last);
        }
        // Next never leads to an empty page; back to the first.
        EXPECT_EQ(pages.PageFirst(), int(c.shownPerPage.size() - 1) * c.pageSize);
        while (pages.Previous()) {
        }
        EXPECT_EQ(pages.PageFirst(), 0);
        EXPECT_EQ(pages.SlotsShown(), c.shownPerPage[0]);
    }
}

TEST(PickerPages, SelectionSurvivesPagingAndEmptySlotsSelectNothing) {
    PickerPages pages(2);
    pages.Reset(3);
    EXPECT_EQ(pages.Selected(), -1);
    EXPECT_TRUE(pages.SelectSlot(1));
    EXPECT_EQ(pages.Selected(), 1);
    ASSERT_TRUE(pages.Next());
    EXPECT_EQ(pages.SelectedSlot(), -1);
    EXPECT_FALSE(pages.SelectSlot(1));  // the last page holds one entry
    EXPECT_FALSE(pages.SelectSlot(-1));
    EXPECT_EQ(pages.Selected(), 1);
    ASSERT_TRUE(pages.Previous());
    EXPECT_EQ(pages.SelectedSlot(), 1);
    pages.Reset(3);
    EXPECT_EQ(pages.Selected(), -1);
}
