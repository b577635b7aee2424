// Expanded sets.
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Builds a catalog set from its line numbers, with one piece on each line given. Numbers beyond
// kSetLines are ignored and the remaining lines stay empty. A number that starts with * refers to
// another set by name.
tagSET Set(const QString& nr, const QStringList& numbers) {
    tagSET s;
    s.sets_nr = nr;
    for (int k = 0; k < numbers.size() && k < kSetLines; ++k) {
        s.number[k] = numbers[k];
        s.piece[k] = QStringLiteral("1");
    }
    return s;
}

// Both the catalog and the expanded sets are global, so they are emptied before and after each
// test. The scripted dialogs stand in for the user's and record what is told.
struct ExpandedFixture : ::testing::Test {
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    void SetUp() override {
        ClearCatalogCaches();
        ResetExpandedSets();
    }
    void TearDown() override {
        FreeExpandedSets();
        ClearCatalogCaches();
    }
    // Replaces the whole catalog and sorts it, so tests may list their sets in any order. Sets
    // expanded earlier are not dropped here: a test that changes the catalog midway resets them
    // itself.
    void Use(std::vector<tagSET> sets) {
        SetCache = std::move(sets);
        SortSetCache();
    }
};

}  // namespace

TEST_F(ExpandedFixture, SameSetTwiceInAnyCaseIsOneNode) {
    Use({Set("HW", {"H-100", "C50-01"})});
    const int a = GetExpandedSet(QStringLiteral("hw"));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(GetExpandedSet(QStringLiteral("HW")), a);
    EXPECT_EQ(ExpandedSetLast(), 0);
    EXPECT_EQ(ExpandedSetCache[a].name, "hw") << "the name as the first caller gave it";
    EXPECT_EQ(ExpandedSetCache[a].number[1], "C50-01");
    // An index of -1 in sub means that the line names no other set.
    EXPECT_EQ(ExpandedSetCache[a].sub[0], -1);
}

TEST_F(ExpandedFixture, UnknownSetAppendsNothing) {
    Use({Set("HW", {})});
    GetExpandedSet(QStringLiteral("HW"));
    EXPECT_EQ(GetExpandedSet(QStringLiteral("NOPE")), -1);
    // ExpandedSetLast is the index of the last set and not a count, so 0 means that only HW is
    // there.
    EXPECT_EQ(ExpandedSetLast(), 0);
}

TEST_F(ExpandedFixture, SetsThatNameEachOtherAreExpandedOnce) {
    // A gets index 0 and its second line leads to B, which gets 1. B's first line leads back to A,
    // which must already be registered by then to be found as 0. Otherwise the two would be
    // expanded without end.
    Use({Set("A", {"X1", "*B"}), Set("B", {"*A", "X2"})});
    const int a = GetExpandedSet(QStringLiteral("A"));
    ASSERT_EQ(a, 0);
    EXPECT_EQ(ExpandedSetLast(), 1);
    EXPECT_EQ(ExpandedSetCache[0].name, "A");
    EXPECT_EQ(ExpandedSetCache[1].name, "B");
    EXPECT_EQ(ExpandedSetCache[0].sub[1], 1);
    EXPECT_EQ(ExpandedSetCache[1].sub[0], 0) << "a cycle stays a cycle of indexes";
    EXPECT_EQ(GetExpandedSet(QStringLiteral("b")), 1);
    EXPECT_EQ(ExpandedSetLast(), 1);
}

TEST_F(ExpandedFixture, SetNamingItselfGetsItsOwnIndex) {
    Use({Set("SELF", {"*self", "X"})});
    const int s = GetExpandedSet(QStringLiteral("SELF"));
    EXPECT_EQ(ExpandedSetCache[s].sub[0], s);
    EXPECT_EQ(ExpandedSetLast(), 0);
}

TEST_F(ExpandedFixture, UnknownSubSetKeepsItsTextAndNoIndex) {
    // Four lines that lead nowhere: a set not in the catalog, an empty line, a * that is not the
    // first character, and a * with no name after it.
    Use({Set("A", {"*GONE", "", "X*Y", "*"})});
    const int a = GetExpandedSet(QStringLiteral("A"));
    EXPECT_EQ(ExpandedSetCache[a].number[0], "*GONE");
    for (int k = 0; k < kSetLines; ++k) EXPECT_EQ(ExpandedSetCache[a].sub[k], -1) << k;
    EXPECT_EQ(ExpandedSetLast(), 0);
}

TEST_F(ExpandedFixture, SubSetsAreNumberedDepthFirstInLineOrder) {
    // A is 0 and B is 1. B's own line is followed before A's second one, so D becomes 2 and C only
    // 3. C's line then finds D already there and takes its index 2.
    Use({Set("A", {"*B", "*C"}), Set("B", {"*D"}), Set("C", {"*D"}), Set("D", {"X"})});
    EXPECT_EQ(GetExpandedSet(QStringLiteral("A")), 0);
    ASSERT_EQ(ExpandedSetLast(), 3);
    EXPECT_EQ(ExpandedSetCache[1].name, "B");
    EXPECT_EQ(ExpandedSetCache[2].name, "D");
    EXPECT_EQ(ExpandedSetCache[3].name, "C");
    EXPECT_EQ(ExpandedSetCache[3].sub[0], 2) << "D is shared, not made twice";
}

TEST_F(ExpandedFixture, LongChainNeedsNoDeepRecursion) {
    std::vector<tagSET> sets;
    // Each set names the next, and the remainder makes the last one name the first again. The sets
    // fill the capacity exactly, so nothing may be told. One nested call per set would go as deep
    // as the whole chain.
    for (int i = 0; i < kExpandedSetCapacity; ++i)
        sets.push_back(Set(QStringLiteral("S%1").arg(i, 5, 10, QLatin1Char('0')),
                           {QStringLiteral("*S%1").arg((i + 1) % kExpandedSetCapacity, 5, 10, QLatin1Char('0'))}));
    Use(std::move(sets));
    EXPECT_EQ(GetExpandedSet(QStringLiteral("S00000")), 0);
    EXPECT_EQ(ExpandedSetLast(), kExpandedSetCapacity - 1);
    EXPECT_EQ(ExpandedSetCache[kExpandedSetCapacity - 1].sub[0], 0);
    EXPECT_TRUE(dialogs.Log().empty());
}

TEST_F(ExpandedFixture, CapacityIsCheckedAndToldOnce) {
    std::vector<tagSET> sets;
    // Two sets more than fit: the first one refused brings the message, the second must fail
    // silently.
    for (int i = 0; i < kExpandedSetCapacity + 2; ++i) sets.push_back(Set(QStringLiteral("S%1").arg(i), {}));
    Use(std::move(sets));
    for (int i = 0; i < kExpandedSetCapacity; ++i) ASSERT_EQ(GetExpandedSet(QStringLiteral("S%1").arg(i)), i);
    EXPECT_EQ(GetExpandedSet(QStringLiteral("S%1").arg(kExpandedSetCapacity)), -1);
    EXPECT_EQ(GetExpandedSet(QStringLiteral("S%1").arg(kExpandedSetCapacity + 1)), -1);
    EXPECT_EQ(ExpandedSetLast(), kExpandedSetCapacity - 1);
    EXPECT_EQ(dialogs.Messages().size(), 1);
    ResetExpandedSets();
    EXPECT_EQ(ExpandedSetLast(), -1);
    // After the reset the set that was refused before is accepted and takes the first index again.
    EXPECT_EQ(GetExpandedSet(QStringLiteral("S%1").arg(kExpandedSetCapacity)), 0);
}

// The sets left out are told in the user's language.
TEST_F(ExpandedFixture, TheCapacityIsToldInTheUsersLanguage) {
    test::ProgramFolder dir;
    dir.MakeSettingsDb();
    Database settings(QStringLiteral("expanded-messages"));
    ASSERT_TRUE(settings.Open(dir.File("db2.mdb")));
    // %1 stands for the capacity and also for the number of the set refused, because numbering
    // starts at 0. With a capacity of 3, S0 to S2 would fit and S3 would be the first left out.
    for (const auto& [lang, text] :
         {std::pair{1, "More than %1 different sets are in use: the set S%1 and any further set cannot be expanded."},
          std::pair{2, "Sunt folosite mai mult de %1 seturi diferite: setul S%1 si orice alt set nu pot fi "
                       "dezvoltate."}}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, lang, loadNotes));
        std::vector<tagSET> sets;
        for (int i = 0; i <= kExpandedSetCapacity; ++i) sets.push_back(Set(QStringLiteral("S%1").arg(i), {}));
        Use(std::move(sets));
        // The sets of the previous language still fill the capacity, and the message is told once
        // only until a reset. Without this step the second language would get neither its indexes
        // from 0 nor its message.
        ResetExpandedSets();
        dialogs.Clear();
        for (int i = 0; i < kExpandedSetCapacity; ++i) ASSERT_EQ(GetExpandedSet(QStringLiteral("S%1").arg(i)), i);
        EXPECT_EQ(GetExpandedSet(QStringLiteral("S%1").arg(kExpandedSetCapacity)), -1);
        EXPECT_EQ(dialogs.Messages(), QStringList{QString::fromUtf8(text).arg(kExpandedSetCapacity)});
    }
    // The loaded texts are global, so they are removed to keep later tests from finding messages
    // in the last language used here.
    MessageTable.clear();
}

// A door set whose lock and keepers name each other: the tree stays finite,
// a cycle of indexes.
TEST_F(ExpandedFixture, LockAndKeepersThatNameEachOtherStayACycle) {
    std::vector<tagSET> sets{Set("DOOR", {"*LOCK", "*HW", "SILL"}), Set("LOCK", {"L-MP", "*KEEP"}),
                             Set("KEEP", {"K-10", "*LOCK"}), Set("HW", {"H-100"})};
    sets[0].length[2] = QStringLiteral("B");
    Use(std::move(sets));
    const int door = GetExpandedSet(QStringLiteral("DOOR"));
    ASSERT_EQ(door, 0);
    // A reference into the cache, taken after the expansion is complete. Nothing further is
    // expanded while it is in use.
    const setare& d = ExpandedSetCache[door];
    const int lock = d.sub[0];
    // The index is used on the next line, and -1 would read in front of the first set.
    ASSERT_GE(lock, 0);
    EXPECT_EQ(ExpandedSetCache[lock].name, "LOCK");
    const int keep = ExpandedSetCache[lock].sub[1];
    ASSERT_GE(keep, 0);
    EXPECT_EQ(ExpandedSetCache[keep].name, "KEEP");
    // The keepers point back to the index the lock already has, so the cycle adds no set. Code
    // that follows sub must therefore stop by itself at a set it has already met.
    EXPECT_EQ(ExpandedSetCache[keep].sub[1], lock);
    EXPECT_EQ(ExpandedSetCache[ExpandedSetCache[door].sub[1]].name, "HW");
    EXPECT_EQ(d.sub[2], -1);
    EXPECT_EQ(d.length[2], "B");
    EXPECT_EQ(ExpandedSetLast(), 3) << "DOOR, LOCK, KEEP, HW";
}

// The demo's entrance door: its lock brings the keepers, which name nothing
// back, so no calculation of a door meets a cycle.
TEST_F(ExpandedFixture, DemoDoorSetIsATreeOfItsLockKeepersAndHardware) {
    test::ProgramFolder dir;
    dir.MakeSettingsDb();
    Database db(QStringLiteral("expanded-demo"));
    ASSERT_TRUE(db.Open(dir.File("db2.mdb")));
    CollectedMessages loadNotes;
    // Loading fills the catalog that the expansion works from, so it has to come first. A result
    // above 0 shows that there are sets to find.
    ASSERT_GT(LoadSets(db, loadNotes), 0);
    const int door = GetExpandedSet(QStringLiteral("DOOR-50"));
    ASSERT_EQ(door, 0);
    const setare& d = ExpandedSetCache[door];
    const int lock = d.sub[0];
    ASSERT_GE(lock, 0);
    EXPECT_EQ(ExpandedSetCache[lock].name, "LOCK-50");
    const int keep = ExpandedSetCache[lock].sub[1];
    ASSERT_GE(keep, 0);
    EXPECT_EQ(ExpandedSetCache[keep].name, "KEEP-50");
    // No line of the keepers leads on, so following the door's lock ends here.
    for (int k = 0; k < kSetLines; ++k) EXPECT_EQ(ExpandedSetCache[keep].sub[k], -1) << k;
    EXPECT_EQ(ExpandedSetCache[ExpandedSetCache[door].sub[1]].name, "HW-50");
    EXPECT_EQ(d.sub[2], -1);
    EXPECT_EQ(d.length[2], "B");
    EXPECT_EQ(ExpandedSetLast(), 3) << "DOOR-50, LOCK-50, KEEP-50, HW-50";
}
