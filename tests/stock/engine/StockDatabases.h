#pragma once
// What the stock engine's tests share: the demo databases open, the messages
// the engine tells (DemoDatabasesTest::messages), the balances of an item,
// and the checks of a call whose table is gone.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "platform/MessageSink.h"
#include "stock/engine/StockRules.h"
#include "support/DemoDatabases.h"

namespace kesto::test {

struct StockDatabases : DemoDatabasesTest {
    void SetUp() override { OpenDemoDatabases(); }

    // The balances of an item and colour; none (and a failed check) when they cannot be read.
    std::vector<StockRow> Rows(const QString& item, const QString& colour) {
        std::optional<std::vector<StockRow>> rows = LoadStockRows(projects, item, colour, messages);
        EXPECT_TRUE(rows.has_value()) << qPrintable(messages.Texts.join('\n'));
        return rows.value_or(std::vector<StockRow>());
    }
};

// A use of the engine that reads or writes, told to a sink; true when it gave a result.
struct StockCall {
    const char* what;
    std::function<bool(MessageSink&)> run;
};

// Each call fails (its table gone) and tells once that the database lacks it.
inline void ExpectEachFailsOnAMissingTable(const std::vector<StockCall>& calls) {
    for (const StockCall& c : calls) {
        SCOPED_TRACE(c.what);
        CollectedMessages told;
        EXPECT_FALSE(c.run(told));
        ASSERT_EQ(told.Texts.size(), 1);
        EXPECT_TRUE(told.Texts[0].contains("the database has no table ")) << qPrintable(told.Texts[0]);
    }
}

}  // namespace kesto::test
