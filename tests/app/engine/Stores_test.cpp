// The store functions every form reads companies and discounts through.
#include <QSqlQuery>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "app/engine/CompanyStore.h"
#include "app/engine/DiscountStore.h"
#include "platform/Database.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Settings and projects are separate databases, as in the program. The tests count rows exactly,
// so they rely on Companies and Discounts holding nothing but what they insert.
struct StoreFixture : ::testing::Test {
    test::ProgramFolder dir;
    Database settings{QStringLiteral("store-settings")};
    Database projects{QStringLiteral("store-projects")};
    void SetUp() override {
        dir.MakeSettingsDb(QStringLiteral("db2.mdb"), false);
        dir.MakeProjectsDb(QStringLiteral("db1.mdb"), false);
        ASSERT_TRUE(settings.Open(dir.File("db2.mdb")));
        ASSERT_TRUE(projects.Open(dir.File("db1.mdb")));
    }
    // The two role columns hold -1 for yes and 0 for no. A company with 0 in both is neither
    // client nor supplier, which is how the workshop's own company is recognised.
    void Company(int id, const char* name, int client, int supplier) {
        ASSERT_TRUE(settings.Exec(
            QStringLiteral("INSERT INTO Companies (Cust_ID, Company, Client, Furnizor) VALUES (?, ?, ?, ?)"),
            {id, QString::fromLatin1(name), client, supplier}));
    }
};

}  // namespace

TEST_F(StoreFixture, CompaniesByNameByNumberAndByRole) {
    Company(7, "Zeta Glass", 0, -1);
    Company(3, "acme", -1, 0);
    Company(5, "ACME", 0, -1);
    Company(9, "Own Works", 0, 0);
    Company(4, "A_B%", -1, 0);
    Company(11, "Second Own", 0, 0);
    CollectedMessages told;

    // A name matches without letter case; of two, the lower number.
    bool failed = true;
    const auto acme = FindCompany(settings, QStringLiteral("Acme"), &failed);
    EXPECT_FALSE(failed);
    ASSERT_TRUE(acme);
    EXPECT_EQ(acme->CustId.toInt(), 3);
    EXPECT_EQ(acme->Company, QStringLiteral("acme"));
    // Nothing found and failed false means that there is no such company; the same empty answer
    // with failed true means that nobody can tell.
    EXPECT_FALSE(FindCompany(settings, QStringLiteral("Nobody"), &failed));
    EXPECT_FALSE(failed);
    EXPECT_FALSE(FindCompany(settings, QString()));

    EXPECT_EQ(CompanyName(settings, 7), QStringLiteral("Zeta Glass"));
    EXPECT_FALSE(CompanyName(settings, 8));
    EXPECT_FALSE(CompanyName(settings, QVariant()));

    // Numbers 9 and 11 both have neither role; the lower one is taken.
    const auto own = OwnCompany(settings);
    ASSERT_TRUE(own);
    EXPECT_EQ(own->CustId.toInt(), 9);
    EXPECT_EQ(own->Company, QStringLiteral("Own Works"));

    // Ordered by name and not by number: ACME is 5 and Zeta Glass is 7, though Zeta Glass was
    // inserted first.
    EXPECT_EQ(SupplierNames(settings, told), (QStringList{"ACME", "Zeta Glass"}));

    // Names once each, alphabetically; a prefix takes "%" and "_" as themselves.
    const QStringList all = CompanyNames(settings);
    // Six rows give five names, because "acme" and "ACME" count as one.
    EXPECT_EQ(all.size(), 5) << qPrintable(all.join(','));
    EXPECT_EQ(all.first(), QStringLiteral("A_B%"));
    EXPECT_EQ(all.last(), QStringLiteral("Zeta Glass"));
    // As a wildcard, "_" would let this prefix match "acme" too, and "%" in the next line would
    // match each name that begins with an a.
    EXPECT_EQ(CompanyNames(settings, QStringLiteral("A_")), QStringList{"A_B%"});
    EXPECT_EQ(CompanyNames(settings, QStringLiteral("a%")), QStringList{});
    // The prefix ignores letter case but must stand at the start, so "Second Own" is not listed.
    EXPECT_EQ(CompanyNames(settings, QStringLiteral("own")), QStringList{"Own Works"});

    EXPECT_TRUE(told.Texts.isEmpty()) << qPrintable(told.Texts.join('|'));

    // A broken table: the look-up says it failed.
    ASSERT_TRUE(settings.Exec(QStringLiteral("DROP TABLE Companies")));
    EXPECT_FALSE(FindCompany(settings, QStringLiteral("acme"), &failed));
    EXPECT_TRUE(failed);
    EXPECT_FALSE(OwnCompany(settings));
    EXPECT_TRUE(CompanyNames(settings, {}, told).isEmpty());
    // SupplierNames marks a failure by an empty optional, whereas CompanyNames returns an empty
    // list that looks the same as having no companies; there only the sink tells the difference.
    // Each adds one message, which makes two.
    EXPECT_FALSE(SupplierNames(settings, told));
    EXPECT_EQ(told.Texts.size(), 2) << qPrintable(told.Texts.join('|'));
}

// The company lists read part-way (the table fails at a row after the first
// the list gives): no name, never the names read before the failure as if
// all; told once as a table that could not be read, in the user's language.
TEST(CompanyLists, AListReadPartWayListsNoNameAndIsTold) {
    test::ProgramFolder dir;
    dir.MakeSettingsDb();
    Database settings(QStringLiteral("company-lists"));
    ASSERT_TRUE(settings.Open(dir.File("db2.mdb")));
    // A failure after the first row needs a second row to fall on, so a supplier is added. The
    // check for at least two names at the end relies on it as well.
    ASSERT_TRUE(settings.Exec(QStringLiteral("INSERT INTO Companies (Company, Client, Furnizor) "
                                             "VALUES ('Beta Glass', 0, -1)")));
    const QString companies = QStringLiteral("Companies");
    const struct {
        const char* what;
        // An SQL condition that picks the rows at which reading breaks off. For every company it
        // is each name greater than the smallest, so the first name is still delivered and the
        // next one fails.
        QString failsAt;
        std::function<std::optional<QStringList>(MessageSink&)> read;
    } cases[] = {
        {"every company", QStringLiteral("Company > (SELECT MIN(Company) FROM Companies_whole)"),
         [&](MessageSink& m) -> std::optional<QStringList> {
             // CompanyNames has no optional to return, so its empty list is turned into one here
             // and both readers can share the same checks.
             QStringList names = CompanyNames(settings, {}, m);
             if (names.isEmpty()) return std::nullopt;
             return names;
         }},
        {"the suppliers", test::AfterTheFirstRowWhere(companies, QStringLiteral("Furnizor = -1")),
         [&](MessageSink& m) { return SupplierNames(settings, m); }},
    };
    test::InEachLanguage(settings, [&](int lang) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            CollectedMessages told;
            std::optional<QStringList> names;
            {
                // The table fails only while this object lives. The inner block ends it before the
                // second read, which must find the table whole again.
                test::ReadFailingPartWay failing(settings, companies, c.failsAt);
                ASSERT_TRUE(failing.Ok()) << qPrintable(settings.LastError());
                names = c.read(told);
            }
            EXPECT_FALSE(names) << qPrintable(names.value_or(QStringList()).join('|'));
            test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, companies, test::ReadFailingPartWay::Reason());
            // Whole again: every name, nothing told.
            CollectedMessages none;
            names = c.read(none);
            ASSERT_TRUE(names);
            EXPECT_GE(names->size(), 2);
            EXPECT_TRUE(none.Texts.isEmpty()) << qPrintable(none.Texts.join('|'));
        }
    });
}

TEST_F(StoreFixture, DiscountsOfOneProjectInTheirStoredOrder) {
    const struct {
        int project;
        const char* matType;
        int discount;
        // Project 1's row stands between those of project 2, so the filter is tested too. The
        // expected order B, A.B, A is that of insertion; sorting by name would give A, A.B, B.
        int type;
    } rows[] = {{2, "B", 5, 2}, {1, "X", 9, 10}, {2, "A.B", 20, 2}, {2, "A", 10, 2}};
    for (const auto& r : rows)
        ASSERT_TRUE(projects.Exec(
            QStringLiteral("INSERT INTO Discounts (PG_nr, MatType, Discount, Type) VALUES (?, ?, ?, ?)"),
            {r.project, QString::fromLatin1(r.matType), r.discount, r.type}));
    bool failed = true;
    const QList<DiscountRow> two = LoadDiscountRows(projects, 2, &failed);
    EXPECT_FALSE(failed);
    ASSERT_EQ(two.size(), 3);
    EXPECT_EQ(two[0].MatType, QStringLiteral("B"));
    EXPECT_EQ(two[1].MatType, QStringLiteral("A.B"));
    EXPECT_EQ(two[1].Discount, 20);
    EXPECT_EQ(two[2].Type, 2);
    // The failure flag is optional; without it an empty list would leave open whether the read
    // failed.
    const QList<DiscountRow> one = LoadDiscountRows(projects, 1);
    ASSERT_EQ(one.size(), 1);
    EXPECT_EQ(one[0].Type, 10);
    // A project without discounts and a table that cannot be read both give an empty list. Only
    // the flag tells them apart: false here, true once the table is dropped.
    EXPECT_TRUE(LoadDiscountRows(projects, 3, &failed).isEmpty());
    EXPECT_FALSE(failed);

    ASSERT_TRUE(projects.Exec(QStringLiteral("DROP TABLE Discounts")));
    EXPECT_TRUE(LoadDiscountRows(projects, 2, &failed).isEmpty());
    EXPECT_TRUE(failed);
}
