// The fastenings lists: parsed with their defaults, checked against the
// height, completed with the user's consent, stored with the part typed last
// first.
#include <gtest/gtest.h>

#include <vector>

#include "app/engine/Messages.h"
#include "dialogs/engine/Fastenings.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"

namespace kesto {
namespace {

// The values of a list as a standard vector: Qt's own comparison of two empty
// lists hands a null pointer to memcmp, which the sanitizer rightly refuses.
std::vector<double> Values(const QList<double>& list) {
    // Iterators do not convert to double, so the braces choose the range constructor and copy the
    // items.
    return {list.begin(), list.end()};
}

// Each slash separates two items, so "/" is two defaults and "1500/" ends in one. Empty text is
// the exception: it gives no items, not one default.
TEST(Fastenings, ParseListTakesDefaultsForEmptyItems) {
    struct Case {
        const char* text;
        double def;
        bool ok;
        QList<double> want;
    };
    const std::vector<Case> cases{
        {"", 0.0, true, {}},
        {"1000//800", 0.0, true, {1000, 0, 800}},
        {"1500/", 0.0, true, {1500, 0}},
        {"/", 2.0, true, {2, 2}},
        {"3/4", 2.0, true, {3, 4}},
        {"1.5/2", 0.0, true, {1.5, 2}},
        {"10/x", 0.0, false, {}},
        {"a", 0.0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The 7 must be gone afterwards, on failure too: ParseList replaces what the list held and
        // leaves it empty when an item is not a number.
        QList<double> list{7};
        EXPECT_EQ(ParseList(list, c.text, c.def), c.ok);
        EXPECT_EQ(Values(list), Values(c.want));
    }
}

// The height is fixed at 3000, which the distances in the tests below are chosen to match or miss.
// D, J and F are the list names that messages and questions quote.
FastenTexts Texts(const QString& d, const QString& j = "", const QString& f = "") {
    return {d, j, f, "3000", "D", "J", "F"};
}

// An empty distance takes what is left of the height: 1000//800 gives 3000 - 1000 - 800 = 1200. A
// single joint of 10 is repeated for every part, missing joints become 0 and missing fixings 2. A
// total of 3000.005 still passes, while 2900 and 3500 are refused with different messages.
TEST(Fastenings, ChecksAgainstTheHeight) {
    struct Case {
        const char* distances;
        const char* joints;
        const char* fixings;
        bool yes;
        bool ok;
        QString error;
        QList<double> d, j, f;
    };
    const QString d22 = GetMessage(22) + "D : ";
    const std::vector<Case> cases{
        {"1000//800", "10", "", true, true, "", {1000, 1200, 800}, {10, 10, 10}, {2, 2, 2}},
        {"1500/", "", "", true, true, "", {1500, 1500}, {0, 0}, {2, 2}},
        {"1000/1000/900", "", "", true, false, d22 + GetMessage(40), {}, {}, {}},
        {"2000//1500", "", "", true, false, d22 + GetMessage(39), {}, {}, {}},
        {"1000/1000/1000.005", "", "", true, true, "", {1000, 1000, 1000.005}, {0, 0, 0}, {2, 2, 2}},
        {"1000/1000/1000", "1/2/3/4", "", true, false, GetMessage(41) + "J", {}, {}, {}},
        {"1000/1000/1000", "", "3/4", true, true, "", {1000, 1000, 1000}, {0, 0, 0}, {3, 4, 2}},
        {"1000/1000/1000", "", "3/4", false, false, "", {}, {}, {}},
        {"1000/x", "", "", true, false, GetMessage(22) + "D", {}, {}, {}},
        {"1000/1000/1000", "q", "", true, false, GetMessage(22) + "J", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.distances) + " " + c.joints + " " + c.fixings);
        QStringList asked;
        FastenLists out;
        CollectedMessages messages;
        const bool ok = CheckFastenings(Texts(c.distances, c.joints, c.fixings),
                                        [&](const QString& q) {
                                            asked << q;
                                            // The same answer is given to every question of a
                                            // case.
                                            return c.yes;
                                        },
                                        out, messages);
        EXPECT_EQ(ok, c.ok);
        // A declined question makes the check fail without a message, so its expected error is
        // empty, as it is for a passing case.
        EXPECT_EQ(messages.Texts, c.error.isEmpty() ? QStringList() : QStringList{c.error});
        if (!ok) continue;
        EXPECT_EQ(Values(out.Distances), Values(c.d));
        EXPECT_EQ(Values(out.ExpansionJoints), Values(c.j));
        EXPECT_EQ(Values(out.FixingCounts), Values(c.f));
    }
}

TEST(Fastenings, QuestionsAndLimits) {
    FastenLists out;
    CollectedMessages error;
    QStringList asked;
    auto yes = [&](const QString& q) {
        asked << q;
        return true;
    };
    // Joints missing and fastenings short: two questions, each naming its list.
    ASSERT_TRUE(CheckFastenings(Texts("1000/1000/1000", "", "3/4"), yes, out, error));
    // Stops here on a wrong count, since the next lines index the list.
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], GetMessage(238) + " 'J'." + GetMessage(239));
    EXPECT_EQ(asked[1], GetMessage(238) + " 'F'." + GetMessage(240));
    // An empty first list: no parts, nothing else read.
    asked.clear();
    EXPECT_TRUE(CheckFastenings(Texts("  ", "x", "y"), yes, out, error));
    // The previous call left three parts in this same object, so the check must have emptied it.
    // The joints "x" and fixings "y" are not numbers, yet cause no error because they are not
    // read.
    EXPECT_TRUE(out.Distances.isEmpty());
    EXPECT_TRUE(asked.isEmpty());
    // More parts than a position keeps: refused.
    QStringList parts(31, "100");
    FastenTexts many = Texts(parts.join('/'));
    // 31 parts of 100 add up to 3100, so the height fits and only the number of parts can be
    // refused.
    many.Height = "3100";
    EXPECT_FALSE(CheckFastenings(many, yes, out, error));
    // The message sink is shared by all calls of this test, so a single text also shows that the
    // earlier ones reported nothing.
    EXPECT_EQ(error.Texts, QStringList{"D : " + GetMessage(3110)});
    parts.removeLast();
    // The 30 parts left add up to 3000, the height Texts sets, and 30 is still accepted.
    many = Texts(parts.join('/'), "1", "1");
    EXPECT_TRUE(CheckFastenings(many, yes, out, error));
}

TEST(Fastenings, StoredWithThePartTypedLastFirst) {
    // These are the lists as the check completes them, while the texts below are still as typed,
    // with their gaps.
    FastenLists lists{{1000, 1200, 800}, {10, 20, 30}, {3, 4, 2}};
    const FastenTexts texts = Texts("1000//800", "10/20/30", "3/4");
    WDPosition p;
    ApplyFastenings(p, lists, texts);
    EXPECT_EQ(p.LastPartIndex, 2);
    EXPECT_EQ(p.PartDimPrinderiList[0], 800);
    EXPECT_EQ(p.PartDimPrinderiList[1], 1200);
    EXPECT_EQ(p.PartDimPrinderiList[2], 1000);
    EXPECT_EQ(p.PartRostDilList[0], 30);
    EXPECT_EQ(p.PartRostDilList[2], 10);
    // The fixings are not merely turned round: 3, 4, 2 reversed would be 2, 4, 3, but the stored
    // values are 4, 8, 7.
    EXPECT_EQ(p.PartPrindMontList[0], 4.0);
    EXPECT_EQ(p.PartPrindMontList[1], 8.0);
    EXPECT_EQ(p.PartPrindMontList[2], 7.0);
    // The texts are stored as typed, neither reversed nor completed, unlike the number lists.
    EXPECT_EQ(p.PartDimPrinderi, "1000//800");
    EXPECT_EQ(p.PartRostDil, "10/20/30");
    EXPECT_EQ(p.PartPrindMont, "3/4");
    // No parts.
    ApplyFastenings(p, FastenLists{}, Texts(""));
    // The index is the part count minus one, so storing no parts over the three from before must
    // bring it down to -1.
    EXPECT_EQ(p.LastPartIndex, -1);
}

}  // namespace
}  // namespace kesto
