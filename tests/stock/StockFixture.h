#pragma once
// What the catalog editors run on, with the colours loaded too: what the
// stock forms read. The stock forms and the windows they open are deleted
// after each test.

#include <gtest/gtest.h>

#include "catalog/CatalogFixture.h"
#include "catalog/Companies.h"
#include "catalog/pickers/SelCuloare.h"
#include "exchange/pickers/SelItem.h"
#include "reports/output/R_ListOfParts.h"
#include "stock/Input_mat.h"
#include "stock/Stocks.h"
#include "stock/Stocks_op.h"
#include "stock/Transactions.h"

namespace kesto::test {

struct StockFixture : CatalogFixture {
    void SetUp() override {
        CatalogFixture::SetUp();
        if (HasFatalFailure()) return;
        CollectedMessages loadNotes;
        LoadColours(state.ADOConnection2, loadNotes);
    }
    void TearDown() override {
        // One at a time: a dialog may live inside the form that showed it.
        delete F_Stocks_op;
        delete F_Stocks;
        delete F_Input_mat;
        delete F_Transactions;
        delete F_Companies;
        delete F_SelCuloare;
        delete F_SelItem;
        delete FR_ListOfParts;
        FR_ListOfParts = nullptr;
        CatalogFixture::TearDown();
    }
};

}  // namespace kesto::test
