#include <gtest/gtest.h>

#include "platform/Installed.h"

using namespace kesto;

// Using an object before one is installed ends the program with its name, in
// the release build too (never a null dereference).
TEST(InstalledDeathTest, GetBeforeInstallAbortsWithTheName) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Installed<int> counter{"line counter"};
    EXPECT_DEATH(counter.Get(), "the line counter is used before one was installed");
    int n = 7;
    EXPECT_EQ(counter.Set(&n), nullptr);
    EXPECT_EQ(&counter.Get(), &n);
    EXPECT_EQ(counter.Set(nullptr), &n);
    EXPECT_FALSE(counter.Has());
    EXPECT_DEATH(counter.Get(), "line counter");
}
