// The measures of a profile and the profile depth of a glazing set: a size of
// the material (a width, the depth, a static value) below zero is refused
// naming the field and nothing is stored; the additions (AEx, AInt, Au, In),
// the offsets and the end deductions, which add to a length or shift a point
// either way, take it. A value below zero already stored
// never blocks the edit of another field of the record.
#include "catalog/CatalogFixture.h"
#include "catalog/engine/RecordEditor.h"
#include "catalog/engine/SeriesColourCompanySetups.h"
#include "catalog/engine/SetsEditor.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

struct ProfileMeasures : test::CatalogFixture {
    void SetUp() override {
        CatalogFixture::SetUp();
        if (HasFatalFailure()) return;
        CollectedMessages loadNotes;
        LoadProfiles(Db(), loadNotes);
    }

    struct Case {
        const char* column;
        const char* typed;
        bool taken;
    };

    // Types each case's value into the first record of `table` (a fresh
    // editor each) and posts: a value taken is stored without a word, one
    // refused is named by the editors' message and leaves the table as it was.
    void Check(EditorSetup (*setup)(), const char* table, const char* key, const std::vector<Case>& cases) {
        const QString all = QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(QLatin1String(table), QLatin1String(key));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.column) + " = '" + c.typed + "'");
            RecordEditor e(Db(), setup(), DialogsSink());
            ASSERT_TRUE(e.Open());
            TableDataset& d = e.Data();
            ASSERT_TRUE(d.First());
            const QVariant id = d.Value(QLatin1String(key));
            const QStringList before = test::Rows(Db(), all);
            dialogs.Clear();
            d.SetText(QLatin1String(c.column), QLatin1String(c.typed));
            EXPECT_EQ(e.Press(Button::Post), c.taken) << qPrintable(dialogs.Messages().join('\n'));
            const QVariant stored =
                Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                           .arg(QLatin1String(c.column), QLatin1String(table), QLatin1String(key)),
                       {id});
            if (c.taken) {
                EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
                if (*c.typed == '\0')
                    EXPECT_TRUE(stored.isNull());
                else
                    EXPECT_EQ(stored.toDouble(), QByteArray(c.typed).toDouble());
                continue;
            }
            // Named, and told what the field takes.
            EXPECT_TRUE(dialogs.Messages().join('\n').startsWith(
                QStringLiteral("'%1' is not a valid value for the field %2: it takes a ")
                    .arg(QLatin1String(c.typed), QLatin1String(c.column))))
                << qPrintable(dialogs.Messages().join('\n'));
            EXPECT_EQ(test::Rows(Db(), all).join('\n').toStdString(), before.join('\n').toStdString());
            d.Cancel();
        }
    }

    // With `column` of the first record stored as -1, another field typed
    // and posted is stored, and the -1 stays.
    void StoredBelowZeroDoesNotBlock(EditorSetup (*setup)(), const char* table, const char* key, const char* column,
                                     const char* other, const char* typed) {
        SCOPED_TRACE(std::string(column) + " stored as -1, " + other + " typed");
        const QVariant id = Scalar(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1 LIMIT 1")
                                       .arg(QLatin1String(key), QLatin1String(table)));
        ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE %1 SET %2 = -1 WHERE %3 = ?")
                      .arg(QLatin1String(table), QLatin1String(column), QLatin1String(key)),
                  {id}));
        RecordEditor e(Db(), setup(), DialogsSink());
        ASSERT_TRUE(e.Open());
        TableDataset& d = e.Data();
        ASSERT_TRUE(d.First());
        ASSERT_EQ(d.Value(QLatin1String(key)), id);
        ASSERT_EQ(d.Value(QLatin1String(column)).toDouble(), -1);
        dialogs.Clear();
        d.SetText(QLatin1String(other), QLatin1String(typed));
        EXPECT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
        const auto read = [&](const char* c) {
            return Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?")
                              .arg(QLatin1String(c), QLatin1String(table), QLatin1String(key)),
                          {id});
        };
        EXPECT_EQ(read(other).toString(), QLatin1String(typed));
        EXPECT_EQ(read(column).toDouble(), -1);
    }
};

}  // namespace

TEST_F(ProfileMeasures, AProfileRefusesASizeOfItsMaterialBelowZeroAndTakesAnAdditionOffsetOrDeduction) {
    std::vector<Case> cases;
    // The sizes of the material: its widths on the three levels (Int.,
    // Int.1, Int.2), its depth (Int.) and its moments of inertia.
    for (const char* c : {"PROF_BREITE_INT", "PROF_BREITE_INT1", "PROF_BREITE_INT2", "PROF_TIEFE_INT", "PROF_JXW",
                          "PROF_JYW"})
        cases.push_back({c, "-1", false});
    // The additions of the width (AEx, AInt, Au-1, Au-2, In-1, In-2) and of
    // the depth (AEx, AInt), the offsets of the insert (Ins dX/dY) and of the
    // position number (PNr dX/dY), and the deductions at a bar's ends.
    for (const char* c : {"PROF_BREITE_AEX", "PROF_BREITE_AINT", "PROF_BREITE_AU1", "PROF_BREITE_AU2",
                          "PROF_BREITE_IN1", "PROF_BREITE_IN2", "PROF_TIEFE_AEX", "PROF_TIEFE_AINT", "PROF_TIEFE_AU1",
                          "PROF_TIEFE_AU2", "PROF_TIEFE_IN1", "PROF_TIEFE_IN2", "PROF_DIFF4", "PROF_DIFF9"})
        cases.push_back({c, "-1", true});
    cases.insert(cases.end(), {{"PROF_BREITE_INT", "-0.001", false},
                               {"PROF_TIEFE_INT", "-1e308", false},
                               {"PROF_BREITE_INT", "0", true},
                               {"PROF_BREITE_INT1", "", true},
                               {"PROF_TIEFE_INT", "62.5", true},
                               {"PROF_JYW", "40", true},
                               {"PROF_DIFF4", "-2.5", true}});
    Check(&ProfilesEditorSetup, "PROFILES", "PROF_NR", cases);
}

TEST_F(ProfileMeasures, AGlazingSetRefusesAProfileDepthBelowZeroAndTakesNone) {
    Check(&GlazingSetsEditorSetup, "GEAM", "id_geam",
          {{"AD_PROFIL", "-1", false}, {"AD_PROFIL", "-0.5", false}, {"AD_PROFIL", "", true},
           {"AD_PROFIL", "0", true}, {"AD_PROFIL", "62", true}});
}

TEST_F(ProfileMeasures, AValueBelowZeroAlreadyStoredDoesNotBlockAnotherField) {
    StoredBelowZeroDoesNotBlock(&ProfilesEditorSetup, "PROFILES", "PROF_NR", "PROF_BREITE_INT", "PROF_DIFF4", "3");
    StoredBelowZeroDoesNotBlock(&ProfilesEditorSetup, "PROFILES", "PROF_NR", "PROF_JYW", "PROF_TYPE_CODE", "R");
    StoredBelowZeroDoesNotBlock(&GlazingSetsEditorSetup, "GEAM", "id_geam", "AD_PROFIL", "DISTANCE_H", "9");
}
