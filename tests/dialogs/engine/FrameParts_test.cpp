// The mirrored part sizes: reversed for the number of parts of the grid,
// automatic entries kept automatic, decimals kept.
#include <gtest/gtest.h>

#include "dialogs/engine/FrameParts.h"

namespace kesto {
namespace {

TEST(FrameParts, ReversePartList) {
    struct Case {
        const char* text;
        int nrCols;
        const char* want;
    };
    const std::vector<Case> cases{
        {"", 4, ""},
        {"500//300", 4, "300//500"},
        {"12.5/7", 4, "/7/12.5"},
        {"500", 4, "//500"},
        {"x/200/", 4, "/200/"},
        // Entries past the last part describe no span: kept after the parts
        // as typed, as an unmirrored list keeps them.
        {"100/200/300/400", 3, "200/100/300/400"},
        {"0/200/x/", 3, "200//x/"},
        {"100/200", 1, "100/200"},
        {"0/250.25", 3, "250.25/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.nrCols));
        EXPECT_EQ(ReversePartList(c.text, c.nrCols), c.want);
    }
    // Twice: the same spans again.
    EXPECT_EQ(ReversePartList(ReversePartList("500//300", 4), 4), "500//300");
    EXPECT_EQ(ReversePartList(ReversePartList("12.5/7/3", 4), 4), "12.5/7/3");
    EXPECT_EQ(ReversePartList(ReversePartList("100/200/300/400", 3), 3), "100/200/300/400");
    EXPECT_EQ(ReversePartList(ReversePartList("0/200/x/", 3), 3), "/200/x/");
}

}  // namespace
}  // namespace kesto
