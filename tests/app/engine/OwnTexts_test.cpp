// The texts the program writes itself (the reports' footer, what a replay of
// a change log did) are in the chosen language, as every other text.
#include <QSqlQuery>
#include <gtest/gtest.h>

#include "app/engine/ChangeLog.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "reports/output/engine/ReportFurniture.h"
#include "support/TestSupport.h"

using namespace kesto;

using OwnTexts = test::DemoStateFixture;

// The texts follow the language loaded last into the global message table, so each pass loads its
// language before it asks for any text. The expected strings are compared whole, line break and
// spacing included.
TEST_F(OwnTexts, TheFooterAndTheUpdateSummaryAreInTheChosenLanguage) {
    const struct {
        int32_t lang;
        const char* company;
        const char* contact;
        const char* summary;  // 3 statements ok, 1 failed, 2 ignored
        const char* ones;     // 1 ok, 0 failed, 1 ignored
    } cases[] = {
        {1, "Kesto Workshop Software - aluminium windows, doors and curtain walls",
         "Tel. +40 21 000 0000   Fax +40 21 000 0001\nE-mail office@kesto.example   Web www.kesto.example",
         "Update finished: 3 queries ok, 1 query failed, 2 queries were ignored.",
         "Update finished: 1 query ok, 0 queries failed, 1 query was ignored."},
        {2, "Kesto Workshop Software - ferestre, usi si pereti cortina din aluminiu",
         "Telefon +40 21 000 0000   Fax +40 21 000 0001\nE-mail office@kesto.example   Pagina web www.kesto.example",
         "Actualizare terminata: 3 comenzi reusite, 1 comanda esuata, 2 comenzi ignorate.",
         "Actualizare terminata: 1 comanda reusita, 0 comenzi esuate, 1 comanda ignorata."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, c.lang, notes));
        EXPECT_EQ(FooterCompanyLine(), QString::fromUtf8(c.company));
        EXPECT_EQ(FooterContactText(), QString::fromUtf8(c.contact));
        // The three parts of the summary choose singular or plural separately: with 3, 1 and 2
        // only the failed part is singular. In Romanian the word after the noun changes too,
        // "comanda esuata" against "comenzi esuate".
        ReplayCounts counts;
        counts.ok = 3;
        counts.failed = 1;
        counts.ignored = 2;
        EXPECT_EQ(ReplaySummary(counts), QString::fromUtf8(c.summary));
        counts.ok = 1;
        // Zero is still told, and takes the plural: "0 queries failed", "0 comenzi esuate".
        counts.failed = 0;
        counts.ignored = 1;
        EXPECT_EQ(ReplaySummary(counts), QString::fromUtf8(c.ones));
    }
    // The table is global, so the Romanian texts of the last pass would otherwise remain for later
    // tests.
    MessageTable.clear();
}
