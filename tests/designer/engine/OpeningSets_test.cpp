// A surface given its own field and a set: the splitting of field lists, the
// limits of a level, and a set whose property dialog answers change what the
// calculation lists.
#include <gtest/gtest.h>

#include <QSqlQuery>

#include "calc/CalcContext.h"
#include "calc/PositionCalculation.h"
#include "designer/engine/OpeningSets.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "support/DemoProject.h"
#include "support/RefusedReads.h"

namespace kesto {
namespace {

TEST(FieldLists, ASurfaceIsTakenOutOfItsList) {
    struct Case {
        const char* list;
        int n;
        const char* left;
    };
    const std::vector<Case> cases{
        {"1-5", 3, "1-2,4-5"},   {"1-5", 1, "2-5"},         {"1-5", 5, "1-4"},  {"1,3,5", 5, "1,3"},
        {"1-3", 2, "1,3"},       {"1-4", 2, "1,3-4"},       {"1-4", 3, "1-2,4"}, {"1-3,4-6,8", 4, "1-3,5-6,8"},
        {"6,7", 6, "7"},         {"6,7", 7, "6"},           {"2-2,5", 5, "2"},  {"1-6", 2, "1,3-6"},
        {"1-6", 5, "1-4,6"},     {"1-2", 1, "2"},           {"1 , 3", 3, "1"},  {"4,5-5", 5, "4"},
        {"10-12,3", 11, "10,12,3"},
    };
    for (const Case& c : cases) {
        QString out;
        FieldSplitError error = FieldSplitError::BadArguments;
        EXPECT_TRUE(RemoveSurfaceFromFieldList(c.list, c.n, out, &error)) << c.list << " " << c.n;
        EXPECT_EQ(out, c.left) << c.list << " " << c.n;
        EXPECT_EQ(error, FieldSplitError::None);
    }
}

TEST(FieldLists, ListsThatCannotLoseTheSurfaceAreRefused) {
    struct Case {
        const char* list;
        int n;
        FieldSplitError error;
    };
    const std::vector<Case> cases{
        {"", 1, FieldSplitError::EmptyList},          {"  ", 1, FieldSplitError::EmptyList},
        {"3", 3, FieldSplitError::NothingLeft},       {"3-4,4", 4, FieldSplitError::None},
        {"2-", 1, FieldSplitError::RangeWithoutEnd},  {"1,2-,", 1, FieldSplitError::RangeWithoutEnd},
        {"99999999999", 1, FieldSplitError::BadNumber},
    };
    for (const Case& c : cases) {
        QString out = "unchanged";
        FieldSplitError error = FieldSplitError::None;
        const bool ok = RemoveSurfaceFromFieldList(c.list, c.n, out, &error);
        EXPECT_EQ(ok, c.error == FieldSplitError::None) << c.list;
        EXPECT_EQ(error, c.error) << c.list;
        if (!ok) EXPECT_EQ(out, "unchanged");
    }
}

// A position of `surfaces` surfaces whose level-L fields list `lists`.
WDPosition WithFields(int surfaces, int L, const std::vector<QString>& lists) {
    WDPosition p;
    p.Surfaces.Count = surfaces;
    for (size_t i = 0; i < lists.size(); ++i) {
        MyField& f = p.Fields.Field[MyFields::FirstSlot(L) + int(i)];
        f.Sets_nr = QStringLiteral("S%1").arg(i);
        f.Glass = "G";
        f.Properties = "X|";
        f.FCA_Color = "RAL";
        f.Field_nr = lists[i];
        f.Layernr = QString::number(L);
    }
    p.Fields.SetFieldCount(L, int(lists.size()));
    p.AssignOpeningCodes(L);
    return p;
}

TEST(UpdateFieldAssignment, NewSharedAndOwnFields) {
    // No field owns the surface: a new empty field lists it.
    WDPosition p = WithFields(4, 1, {"1"});
    int32_t slot = UpdateFieldAssignment(p, 2, OwningField(p, 3, 1), 1);
    ASSERT_EQ(slot, 11);
    EXPECT_EQ(p.Fields.FieldCount1, 2);
    EXPECT_EQ(p.Fields.Field.Get(11).Field_nr, "3");
    EXPECT_EQ(p.Fields.Field.Get(11).Layernr, "1");
    EXPECT_TRUE(p.Fields.Field.Get(11).Sets_nr.isEmpty());
    EXPECT_EQ(p.Surfaces.Surface.Get(2).Owner[1], 11);

    // A field that lists the surface alone is kept.
    EXPECT_EQ(UpdateFieldAssignment(p, 0, 10, 1), 10);
    EXPECT_EQ(p.Fields.FieldCount1, 2);

    // A shared field: the surface leaves its list and a full copy lists it.
    WDPosition q = WithFields(8, 0, {"1-3,4-6,8"});
    slot = UpdateFieldAssignment(q, 3, 0, 0);
    ASSERT_EQ(slot, 1);
    EXPECT_EQ(q.Fields.Field.Get(0).Field_nr, "1-3,5-6,8");
    MyField expected = q.Fields.Field.Get(0);
    expected.Field_nr = "4";
    EXPECT_EQ(q.Fields.Field.Get(1), expected);
    EXPECT_EQ(q.Surfaces.Surface.Get(3).Owner[0], 1);
}

TEST(UpdateFieldAssignment, RefusalsChangeNothing) {
    // The field of the remaining surfaces, on the fly-screen level.
    WDPosition p = WithFields(4, 1, {""});
    const WDPosition before = p;
    FieldSplitError error = FieldSplitError::None;
    EXPECT_EQ(UpdateFieldAssignment(p, 1, OwningField(p, 2, 1), 1, &error), -1);
    EXPECT_EQ(error, FieldSplitError::EmptyList);
    EXPECT_EQ(p.Fields.FieldCount1, 1);
    EXPECT_EQ(p.Fields.Field.Get(11), before.Fields.Field.Get(11));

    // An eleventh field on a level is refused; the next level's first slot stays.
    std::vector<QString> ten;
    for (int i = 1; i <= 10; ++i) ten.push_back(i == 10 ? "10-12" : QString::number(i));
    WDPosition full = WithFields(12, 0, ten);
    MyField& next = full.Fields.Field[10];
    next.Sets_nr = "LEVEL1";
    next.Layernr = "1";
    next.Field_nr = "1";
    full.Fields.SetFieldCount(1, 1);
    EXPECT_EQ(UpdateFieldAssignment(full, 10, 9, 0, &error), -1);
    EXPECT_EQ(error, FieldSplitError::NoFreeSlot);
    EXPECT_EQ(full.Fields.Field.Get(9).Field_nr, "10-12");
    EXPECT_EQ(full.Fields.Field.Get(10).Sets_nr, "LEVEL1");
    EXPECT_EQ(full.Fields.FieldCount0, 10);

    // No such surface or a field of another level.
    EXPECT_EQ(UpdateFieldAssignment(full, 12, -1, 0, &error), -1);
    EXPECT_EQ(UpdateFieldAssignment(full, 0, 10, 0, &error), -1);
    EXPECT_EQ(error, FieldSplitError::BadArguments);
}

// The demo window W2 (two casements DK-50 on surfaces 1 and 2 under a fixed
// light) with the set that has a property dialog.
class OpeningSetOnDemo : public test::DemoProjectFixture {
protected:
    WDPosition Load(const QString& name) {
        WDPosition p;
        const auto nr = state.ADOConnection1.Scalar("SELECT POS_NR FROM POSITIONS WHERE PG_NR = 1 AND POS_NAME = ?", {name});
        EXPECT_TRUE(nr.has_value());
        if (nr) EXPECT_TRUE(p.Load(nr->toInt(), QString(), QString(), state.ADOConnection1));
        p.BuildSurfaces();
        return p;
    }
    static QStringList Items(WDPosition& p) {
        Calculate(p, ProgramCalcContext());
        QStringList out;
        for (int i = 0; i < p.Materials.Count; ++i) out << p.Materials.Line.Get(i).Item;
        return out;
    }
};

TEST_F(OpeningSetOnDemo, TheDialogDefaultsAreStoredAndTheAnswersChooseTheSetLines) {
    WDPosition p = Load("W2");
    ASSERT_GT(p.Surfaces.Count, 2);
    const int32_t k = OwningField(p, 1, 0);
    ASSERT_GE(k, 0);
    bool changed = false;
    FieldSplitError error = FieldSplitError::None;
    ASSERT_TRUE(ApplyOpeningSet(p, 0, 1, "DKP-50", "GL4-16-4", state.ADOConnection2, DialogsSink(), &error, &changed));
    EXPECT_TRUE(changed);
    const int32_t slot = OwningField(p, 1, 0);
    EXPECT_EQ(p.Fields.Field.Get(slot).Sets_nr, "DKP-50");
    // The defaults of the demo dialog: drain caps ticked, no lock, 700 mm, hinges left.
    EXPECT_EQ(p.Fields.Field.Get(slot).Properties, "DRAIN|*LOCK=|*W=700|*side=L|");
    EXPECT_EQ(p.Surfaces.Surface.Get(0).OpenCode[0], "3");

    // The same set again changes nothing.
    ASSERT_TRUE(ApplyOpeningSet(p, 0, 1, "DKP-50", "", state.ADOConnection2, DialogsSink(), &error, &changed));
    EXPECT_FALSE(changed);

    const QStringList left = Items(p);
    EXPECT_TRUE(left.contains("DC-50"));
    EXPECT_FALSE(left.contains("SIL-300"));
    EXPECT_TRUE(left.contains("C50-01"));

    // Answered "R" without drain caps in the dialog.
    ASSERT_TRUE(EditFieldProperties(p, slot, state.ADOConnection2,
                                    [](const SetHelpTree& tree, const QString& values) -> std::optional<QString> {
                                        EXPECT_EQ(tree.size(), 6u);
                                        EXPECT_EQ(values, "DRAIN|*LOCK=|*W=700|*side=L|");
                                        return QString("*LOCK=|*W=700|*side=R|");
                                    },
                                    DialogsSink()));
    EXPECT_EQ(p.Fields.Field.Get(slot).Properties, "*LOCK=|*W=700|*side=R|");
    const QStringList right = Items(p);
    EXPECT_FALSE(right.contains("DC-50"));
    EXPECT_TRUE(right.contains("SIL-300"));
    EXPECT_EQ(right.count("C50-01"), left.count("C50-01") - 1);

    // A cancelled dialog keeps the answers.
    ASSERT_TRUE(EditFieldProperties(p, slot, state.ADOConnection2,
                                    [](const SetHelpTree&, const QString&) { return std::optional<QString>(); },
                                    DialogsSink()));
    EXPECT_EQ(p.Fields.Field.Get(slot).Properties, "*LOCK=|*W=700|*side=R|");
}

TEST_F(OpeningSetOnDemo, ASetWithoutADialogKeepsTheMarkerAndASharedFieldIsSplit) {
    WDPosition p = Load("W2");
    ASSERT_GT(p.Surfaces.Count, 2);
    // Surfaces 1 and 2 share one field.
    const int32_t k1 = OwningField(p, 1, 0), k2 = OwningField(p, 2, 0);
    p.Fields.Field[k1].Field_nr = "1-2";
    p.Fields.Field[k2].Field_nr = "9";
    for (int level = 0; level < 3; ++level) p.AssignOpeningCodes(level);
    ASSERT_EQ(OwningField(p, 2, 0), k1);
    const int32_t before = p.Fields.FieldCount0;
    ASSERT_TRUE(ApplyOpeningSet(p, 0, 2, "FIX-50", "", state.ADOConnection2, DialogsSink()));
    EXPECT_EQ(p.Fields.FieldCount0, before + 1);
    EXPECT_EQ(p.Fields.Field.Get(k1).Field_nr, "1");
    const int32_t own = OwningField(p, 2, 0);
    EXPECT_NE(own, k1);
    EXPECT_EQ(p.Fields.Field.Get(own).Sets_nr, "FIX-50");
    EXPECT_EQ(p.Fields.Field.Get(own).Properties, "#@#");
    EXPECT_EQ(p.Fields.Field.Get(own).Casement, p.Fields.Field.Get(k1).Casement);
}

// The set's dialog cannot be read (the settings held by another connection,
// or the dialog's rows failing part-way): the set is given with "#@#", which
// stands for its defaults, and that is told once in the user's language; the
// field's properties asked again are told as not read and stay as they were.
TEST_F(OpeningSetOnDemo, ASetWhoseDialogCannotBeReadIsToldAndKeepsTheMarker) {
    const WDPosition w2 = Load("W2");
    Database& settings = state.ADOConnection2;
    Database holder("holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    const QString secondRow = test::AfterTheFirstRowWhere("Set_Help", "Code = 'DKP-OPT'");
    test::InEachLanguage(settings, [&](int lang) {
        for (const bool partWay : {false, true}) {
            SCOPED_TRACE(testing::Message() << (partWay ? "part-way" : "held") << ", language " << lang);
            // Held, the set's row is not read; part-way, its dialog's rows.
            const char* table = partWay ? "Set_Help" : "SETS";
            WDPosition p = w2;
            CollectedMessages told;
            bool applied = false, changed = false;
            QString reason = test::RunRefused(settings, holder, partWay, "Set_Help", secondRow, [&] {
                applied = ApplyOpeningSet(p, 0, 1, "DKP-50", "GL4-16-4", settings, told, nullptr, &changed);
            });
            EXPECT_TRUE(applied);
            EXPECT_TRUE(changed);
            const int32_t slot = OwningField(p, 1, 0);
            ASSERT_GE(slot, 0);
            EXPECT_EQ(p.Fields.Field.Get(slot).Sets_nr, "DKP-50");
            EXPECT_EQ(p.Fields.Field.Get(slot).Properties, "#@#");
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, table, reason);

            p.Fields.Field[slot].Properties = "*side=R|";
            told.Texts.clear();
            bool asked = false, edited = true;
            reason = test::RunRefused(settings, holder, partWay, "Set_Help", secondRow, [&] {
                edited = EditFieldProperties(
                    p, slot, settings,
                    [&](const SetHelpTree&, const QString&) {
                        asked = true;
                        return std::optional<QString>("*side=L|");
                    },
                    told);
            });
            EXPECT_FALSE(edited);
            EXPECT_FALSE(asked) << "no dialog is shown half read";
            EXPECT_EQ(p.Fields.Field.Get(slot).Properties, "*side=R|");
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, table, reason);
        }
    });
}

}  // namespace
}  // namespace kesto
