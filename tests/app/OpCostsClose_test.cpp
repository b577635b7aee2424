// Closing the main window while Operations Costs holds a value it refuses,
// typed into a cell whose editor is still open: the first close tells the
// refusal naming the field and asks whether to drop it; No keeps the program
// open; nothing is stored or logged.
#include <QAbstractItemView>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>
#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "catalog/OpCosts.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

struct OpCostsClose : test::DemoStateFixture {
    void SetUp() override {
        DemoStateFixture::SetUp();
        if (HasFatalFailure()) return;
        state.LangId = 1;
        CollectedMessages loadNotes;
        LoadMessages(loadNotes);
        QFile::remove(state.UpdateLogPath);
    }
    void TearDown() override {
        delete F_OpCosts;
        F_Main = nullptr;
        SetFormOwner(nullptr);  // the main window of the test is gone
        DemoStateFixture::TearDown();
    }
    QStringList Stored() {
        QStringList out;
        QSqlQuery q = state.ADOConnection2.Query("SELECT rowid, IdOp, Componenta, Cost FROM OpCost ORDER BY rowid");
        while (q.next())
            out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString()}
                       .join('|');
        return out;
    }
};

}  // namespace

TEST_F(OpCostsClose, TheFirstCloseOfTheMainWindowTellsTheRefusedValue) {
    struct Case {
        int column;
        const char* typed;
    } cases[] = {{0, "t"}, {0, "3.14"}, {0, "99999999999"}, {2, "1e308"}};
    TF_Main main(state);
    main.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        TF_OpCosts* f = ShowForm(F_OpCosts);
        TableDataset& d = f->Editor().Data();
        ASSERT_GE(d.RecordCount(), 4);
        const QStringList before = Stored();

        // The cell is typed into; its editor is still open when the main window closes.
        const QModelIndex at = d.index(3, c.column);
        f->DBGrid1->setCurrentIndex(at);
        f->DBGrid1->edit(at);
        auto* cell = qobject_cast<QLineEdit*>(f->DBGrid1->indexWidget(at));
        ASSERT_NE(cell, nullptr);
        cell->setText(QString::fromLatin1(c.typed));
        dialogs.Clear();
        EXPECT_FALSE(main.close());
        const QString field = d.headerData(c.column, Qt::Horizontal).toString();
        // One question, telling the refusal, whose default keeps the value.
        ASSERT_EQ(dialogs.Log().size(), 1u);
        EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
        EXPECT_EQ(dialogs.Log()[0].byDefault, Answer::No);
        EXPECT_TRUE(dialogs.Log()[0].text.startsWith(GetMessage(5468).arg(QString::fromLatin1(c.typed), field)))
            << qPrintable(dialogs.Log()[0].text);
        EXPECT_TRUE(main.isVisible());
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(Stored(), before);
        EXPECT_FALSE(QFile::exists(state.UpdateLogPath));

        // Cancel drops the value; then the window closes.
        d.Cancel();
        f->close();
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(Stored(), before);
    }
    delete F_OpCosts;
}
