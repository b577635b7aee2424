// What the cutting optimisation is given: the profile pieces no bar can give
// (a length of 0 or below) are left out and told, everything else goes in;
// a piece that fits no bar is reported to the caller.
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "reports/contents/CatalogScope.h"
#include "reports/contents/engine/CuttingOptimisation.h"
#include "reports/contents/engine/ReportDriver.h"

using namespace kesto;

namespace {

struct CutInput : ::testing::Test {
    test::CatalogScope catalog;
    CollectedMessages messages;
    MyNewLines list;

    void SetUp() override {
        MessageTable.clear();
        MessageTable.push_back({1106, QStringLiteral("%1 of %2 is %3 mm")});
        catalog.Group("10", 1);
        catalog.Group("20", 2);
        catalog.Item("K-1", "10", "M").item_optimise = "1";
        catalog.Item("M-1", "20", "M");
        catalog.Item("S-1", "20", "S");
    }
    void TearDown() override { MessageTable.clear(); }

    void Add(const char* item, const char* group, double length, const char* pos = "W1") {
        MyNewLine* l = list.Append();
        l->Item = QString::fromLatin1(item);
        l->ItemGroup = QString::fromLatin1(group);
        l->Length = length;
        l->Quantity = 2;
        l->PosName = QString::fromLatin1(pos);
    }
    static QStringList Items(const MyNewLines& l) {
        QStringList out;
        for (int i = 0; i < l.Count; ++i)
            out << l.Line.Get(i).Item + "/" + QString::number(l.Line.Get(i).Length);
        return out;
    }
};

}  // namespace

TEST_F(CutInput, ProfilePiecesWithoutALengthAreLeftOutAndTold) {
    const struct {
        const char* item;
        const char* group;
        double length;
        bool kept;
    } cases[] = {
        {"K-1", "10", 1000, true},
        {"K-1", "10", 0, false},        // a profile piece of no length
        {"k-1", "10", -250.5, false},   // below zero, the code in other letter case
        {"K-1", "10", 0.1, true},       // short, but a length
        {"M-1", "20", 0, true},         // not a profile: a quantity, not a piece to cut
        {"S-1", "20", 0, true},         // pieces
        {"@K-1", "10", 0, true},        // passed over by the optimisation anyway
        {"NOPE", "10", 0, true},        // not in the catalog: passed over anyway
    };
    QStringList kept, told;
    for (const auto& c : cases) {
        Add(c.item, c.group, c.length);
        if (c.kept)
            kept << QString::fromLatin1(c.item) + "/" + QString::number(c.length);
        else
            told << QString::fromLatin1(c.item) + " of W1 is " + ShortestDecimalText(c.length) + " mm";
    }
    const MyNewLines cut = PiecesToCut(list, messages);
    EXPECT_EQ(Items(cut), kept);
    EXPECT_EQ(messages.Texts, told);
    EXPECT_EQ(list.Count, int(std::size(cases))) << "the list given stays as it was";
    // Given again, the same pieces stay and the same are told.
    CollectedMessages again;
    EXPECT_EQ(Items(PiecesToCut(list, again)), kept);
    EXPECT_EQ(again.Texts, told);
}

TEST_F(CutInput, NoBarIsBoughtForAPieceWithoutALength) {
    Add("K-1", "10", 1000);
    Add("K-1", "10", 0);
    Add("K-1", "10", -5);
    CollectedMessages run;
    CuttingContext ctx{run};
    ctx.ParamsOf = [](const QString&) { return std::optional<OptParams>(OptParams{6000, 6000, 0, 500}); };
    OptimisationResults r;
    OptimiseCutting(PiecesToCut(list, messages), r, ctx);
    ASSERT_EQ(r.totals.nr_items(), 1);
    // Two pieces of 1000 on one bar of 6000; no bar for the others, no rest longer than a bar.
    EXPECT_EQ(r.totals.items[0].counts, std::vector<int32_t>{1});
    for (const cut_details& p : r.patterns) EXPECT_LE(p.rest, p.bar_length);
    EXPECT_EQ(messages.Texts.size(), 2);
    EXPECT_TRUE(run.Texts.isEmpty()) << qPrintable(run.Texts.join('\n'));
}

TEST_F(CutInput, APieceThatFitsNoBarIsReportedToTheCaller) {
    Add("K-1", "10", 1000);
    Add("K-1", "10", 7000);  // longer than any bar of the parameters, with a front waste of 0
    const struct {
        double longest;
        bool fitsNoBar;
    } cases[] = {{6000, true}, {8000, false}};
    for (const auto& c : cases) {
        CuttingContext ctx{messages};
        ctx.Wastes = {0, 10, 5, 4};
        ctx.ParamsOf = [&](const QString&) {
            return std::optional<OptParams>(OptParams{int32_t(c.longest), int32_t(c.longest), 0, 500});
        };
        bool fitsNoBar = false;
        ctx.PieceFitsNoBar = &fitsNoBar;
        OptimisationResults r;
        OptimiseCutting(list, r, ctx);
        EXPECT_EQ(fitsNoBar, c.fitsNoBar) << c.longest;
    }
}
