// At the program's end a form's Yes is checked as it is given: a store the
// form would refuse stops the end there, before any form's answer is carried
// out. A No given before it (Edit Ascii's typed text dropped, Stocks'
// movements taken back out of the stock) is not done, every form stays, and
// the refusing form keeps its input with the focus on the box refused.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/UnsavedInput.h"
#include "catalog/DataItems.h"
#include "catalog/EditStrings.h"
#include "catalog/Operations.h"
#include "platform/Database.h"
#include "stock/StockFixture.h"
#include "stock/StockFormParts.h"

using namespace kesto;

namespace {

struct ProgramsEndRefusals : test::StockFixture {
    void SetUp() override {
        StockFixture::SetUp();
        if (HasFatalFailure()) return;
        StartLangId = 1;
        state.AdministratorMode = true;  // the items editor takes typing
    }
    void TearDown() override {
        delete F_EditStrings;
        delete F_Operations;
        delete F_DataItems;
        StartLangId = 0;
        StockFixture::TearDown();
    }
    Database& Projects() { return state.ADOConnection1; }
    qint64 Bars() {
        return Projects()
            .Scalar("SELECT TOTAL(Pieces) FROM Stocks WHERE Item_No = 'K50-401' AND Length = 2000")
            ->toLongLong();
    }
    qint64 Documents() { return Projects().Scalar("SELECT COUNT(*) FROM Transactions")->toLongLong(); }

    // Edit Ascii with a text typed on its second row.
    TF_EditStrings* TypeInEditAscii(const QString& typed) {
        TF_EditStrings* e = ShowForm(F_EditStrings);
        EXPECT_GT(e->DBGrid1->rowCount(), 2);
        e->DBGrid1->setCurrentCell(1, 1);
        e->Edit1->setFocus();
        e->Edit1->selectAll();
        e->Edit1->insert(typed);
        EXPECT_TRUE(e->TextTyped());
        return e;
    }
    // Stocks with three bars of 2000 mm added, their document not written.
    TF_Stocks* StocksWithAMovement() {
        TF_Stocks* f = ShowForm(F_Stocks);
        f->Edit1->setText(QStringLiteral("K50-401"));
        f->Edit2->setText(QStringLiteral("3"));
        f->Edit3->setText(QStringLiteral("2000"));
        EXPECT_TRUE(f->MyButton1Click(false)) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_EQ(f->Movements.size(), 1u);
        return f;
    }
};

// What a refusing form holds and how it is expected to refuse.
struct Refusing {
    const char* what;
    std::function<QWidget*()> make;      // the form shown, its input typed
    std::function<void()> answer;        // its question answered as storing
    std::function<QString()> refusal;    // the refusal's text
    std::function<QWidget*()> refused;   // the box the focus is put on
};

}  // namespace

TEST_F(ProgramsEndRefusals, AYesRefusedAsItIsGivenStopsTheEndBeforeAnyAnswerIsCarriedOut) {
    QString storedItem;
    const Refusing cases[] = {
        {"Operations with its name emptied",
         [] {
             TF_Operations* f = ShowForm(F_Operations);
             f->Edit1->selectAll();
             f->Edit1->del();
             return static_cast<QWidget*>(f);
         },
         [this] { dialogs.AnswerYesNoCancel(Answer::Yes); },
         [] { return GetMessage(kMsgOperationNeedsName); }, [] { return F_Operations->Edit1; }},
        {"Items with the item's number emptied",
         [&storedItem] {
             TF_DataItems* f = ShowForm(F_DataItems);
             QLineEdit* key = f->EditFor(QStringLiteral("ITEM_NO"));
             storedItem = key->text();
             key->setFocus();
             key->selectAll();
             key->del();
             return static_cast<QWidget*>(f);
         },
         [this] { dialogs.AnswerYesNoCancel(Answer::Yes); },
         [] { return QStringLiteral("Item-No (old)"); },
         [] { return F_DataItems->EditFor(QStringLiteral("ITEM_NO")); }},
        {"Stocks with a line typed that the stock cannot give",
         [] {
             TF_Stocks* f = ShowForm(F_Stocks);
             f->Edit1->setText(QStringLiteral("K50-401"));
             f->Edit2->setText(QStringLiteral("99"));
             f->Edit3->setText(QStringLiteral("2000"));
             return static_cast<QWidget*>(f);
         },
         [this] { dialogs.AnswerChoice(1); },  // Take Out
         [] { return GetMessage(53); }, [] { return F_Stocks->Edit2; }},
    };
    for (const Refusing& c : cases) {
        SCOPED_TRACE(c.what);
        const bool stocksRefuses = std::string(c.what).rfind("Stocks", 0) == 0;
        TF_EditStrings* e = TypeInEditAscii(QStringLiteral("Typed and dropped"));
        // Stocks with its movement, unless it is the form that refuses.
        TF_Stocks* stocks = stocksRefuses ? nullptr : StocksWithAMovement();
        const qint64 bars = Bars(), documents = Documents();
        QWidget* refusing = c.make();
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::No);  // Edit Ascii: drop the text
        if (stocks) dialogs.AnswerYesNoCancel(Answer::No);  // Stocks: take the movement back
        c.answer();
        QList<QWidget*> order{e};
        if (stocks) order << stocks;
        order << refusing;

        EXPECT_FALSE(CloseFormsAsking(order));
        QCoreApplication::processEvents();

        // Every question up to the refusing form's, then its refusal.
        ASSERT_FALSE(dialogs.Messages().isEmpty());
        EXPECT_TRUE(dialogs.Messages().last().contains(c.refusal())) << qPrintable(dialogs.Messages().last());
        EXPECT_EQ(dialogs.Log().back().kind, "message");
        // Nothing carried out: the text, the movement and the stock as they were.
        EXPECT_EQ(e->Edit1->text(), "Typed and dropped") << "Edit Ascii's No was carried out";
        EXPECT_TRUE(e->TextTyped());
        if (stocks) EXPECT_EQ(stocks->Movements.size(), 1u) << "Stocks' No was carried out";
        EXPECT_EQ(Bars(), bars);
        EXPECT_EQ(Documents(), documents);
        for (QWidget* w : order) EXPECT_TRUE(w->isVisible()) << qPrintable(w->windowTitle());
        EXPECT_EQ(refusing->focusWidget(), c.refused()) << "the focus is not on the box refused";

        // Everything let go for the next case.
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::No);
        e->close();
        if (F_DataItems && F_DataItems->isVisible()) {
            F_DataItems->EditFor(QStringLiteral("ITEM_NO"))->setText(storedItem);
            dialogs.AnswerYesNoCancel(Answer::No);
            F_DataItems->close();
        }
        if (F_Operations && F_Operations->isVisible()) F_Operations->close();
        if (F_Stocks && F_Stocks->isVisible()) {
            dialogs.AnswerChoice(2);                 // a typed line dropped
            dialogs.AnswerYesNoCancel(Answer::No);  // a movement taken back
            EXPECT_TRUE(CloseFormsAsking({F_Stocks}));
        }
        QCoreApplication::processEvents();
        for (QWidget* w : order) ASSERT_FALSE(w->isVisible()) << qPrintable(w->windowTitle());
        ASSERT_EQ(Bars(), 0);
    }
}
