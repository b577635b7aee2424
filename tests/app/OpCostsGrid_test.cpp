// Operations Costs' grid driven by the mouse and the keys: a click on a row
// after + gives the new row up and acts on the row clicked; a move refused
// for a value the row cannot hold keeps the grid on that row.
#include <QApplication>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QComboBox>
#include <gtest/gtest.h>

#include "app/widgets/FormRegistry.h"
#include "catalog/CatalogFixture.h"
#include "catalog/Navigator.h"
#include "catalog/OpCosts.h"
#include "app/engine/Messages.h"
#include "platform/MessageSink.h"
#include "support/DatabaseFaults.h"
#include "support/RefusedReads.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

// How long a state the grid reaches by its queued events is waited for.
constexpr int kWaitMs = 60000;

struct OpCostsGrid : test::CatalogFixture {
    void TearDown() override {
        delete F_OpCosts;
        test::CatalogFixture::TearDown();
    }
    // A click of the mouse on a row of the operation costs' grid (its
    // component's cell).
    static void ClickRow(TF_OpCosts* f, int row) {
        const QModelIndex at = f->Editor().Data().index(row, 1);
        f->DBGrid1->scrollTo(at);
        QTest::mouseClick(f->DBGrid1->viewport(), Qt::LeftButton, {}, f->DBGrid1->visualRect(at).center());
    }
    // Whether the grid shows selected the data set's current row, and it alone.
    static bool ShowsCurrentRow(TF_OpCosts* f) {
        const int row = f->Editor().Data().CurrentRow();
        const QModelIndexList selected = f->DBGrid1->selectionModel()->selectedIndexes();
        if (f->DBGrid1->currentIndex().row() != row || selected.isEmpty()) return false;
        for (const QModelIndex& i : selected)
            if (i.row() != row) return false;
        return true;
    }
};

}  // namespace

// Operations Costs, a new row started with + and given up by a click on
// another row, below or above it, with every operation shown or one chosen:
// the row clicked is current, shown selected, and the one − deletes.
TEST_F(OpCostsGrid, OperationCostsActOnTheRowClickedAfterANewRowIsGivenUp) {
    struct Case {
        int entry;    // chosen in the list of operations (0: "All")
        int from;     // the row current when + is pressed
        int clicked;  // the row clicked, counted as the rows were before +
    } cases[] = {{0, 2, 5}, {0, 5, 1}, {2, 0, 1}};
    const auto stored = [this] { return test::Rows(Db(), QStringLiteral("SELECT IdOp, Componenta, Cost FROM OpCost")); };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.entry) + ": from row " + std::to_string(c.from) + " to row " +
                     std::to_string(c.clicked));
        TF_OpCosts* f = ShowForm(F_OpCosts);
        TableDataset& d = f->Editor().Data();
        f->op->setCurrentIndex(c.entry);
        f->opChange();
        ASSERT_GT(d.RecordCount(), std::max(c.from, c.clicked));
        QStringList clicked;
        for (const QVariant& v : d.RowValues(c.clicked)) clicked << v.toString();
        ClickRow(f, c.from);
        ASSERT_EQ(d.CurrentRow(), c.from);
        f->DBNavigator1->ButtonOf(Button::Insert)->click();
        ASSERT_EQ(d.GetState(), TableDataset::State::Insert);
        ASSERT_EQ(d.CurrentRow(), c.from) << "the new row stands before the row that was current";

        ClickRow(f, c.clicked > c.from ? c.clicked + 1 : c.clicked);
        EXPECT_FALSE(d.IsEditing());
        EXPECT_TRUE(dialogs.Log().empty());
        QStringList current;
        for (const QVariant& v : d.RowValues(d.CurrentRow())) current << v.toString();
        EXPECT_EQ(current, clicked);
        EXPECT_TRUE(QTest::qWaitFor([f] { return ShowsCurrentRow(f); }, kWaitMs));

        // − deletes the row shown, after its question.
        QStringList left = stored();
        ASSERT_TRUE(left.removeOne(clicked.join('|')));
        dialogs.AnswerYes(true);
        f->DBNavigator1->ButtonOf(Button::Delete)->click();
        EXPECT_EQ(dialogs.Log().size(), 1u);
        QStringList now = stored();
        now.sort();
        left.sort();
        EXPECT_EQ(now, left);
        dialogs.Clear();
        f->close();
    }
}

// A move of Operations Costs' grid, by a click or by Down, off a row holding
// a value it refuses: the refusal is told, and the grid stays on the refused
// row (shown selected), where Escape or a mend of the value can follow.
TEST_F(OpCostsGrid, ARefusedMoveKeepsTheOperationCostsGridOnTheRefusedRow) {
    for (const char* way : {"click", "Down"}) {
        SCOPED_TRACE(way);
        TF_OpCosts* f = ShowForm(F_OpCosts);
        TableDataset& d = f->Editor().Data();
        ASSERT_GE(d.RecordCount(), 4);
        ClickRow(f, 1);
        ASSERT_EQ(d.CurrentRow(), 1);
        ASSERT_TRUE(d.setData(d.index(1, d.FieldIndex(QStringLiteral("Cost"))), QStringLiteral("-1")));
        dialogs.Clear();
        if (QString::fromLatin1(way) == "click")
            ClickRow(f, 3);
        else
            QTest::keyClick(f->DBGrid1, Qt::Key_Down);
        EXPECT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(d.IsEditing());
        EXPECT_EQ(d.CurrentRow(), 1);
        EXPECT_TRUE(QTest::qWaitFor([f] { return ShowsCurrentRow(f); }, kWaitMs));
        EXPECT_EQ(f->DBGrid1->currentIndex().row(), 1);
        d.Cancel();
        f->close();
    }
}

// A move of Operations Costs' grid, by a click or by Down, off a row whose
// cost the database refuses to store: one message names the cost not saved,
// in the user's language, then the database's reason; nothing is stored and
// the grid stays on the row with the cost as typed.
TEST_F(OpCostsGrid, AMoveTheDatabaseRefusesNamesTheCostNotSavedInTheUsersLanguage) {
    const auto stored = [this] { return test::Rows(Db(), QStringLiteral("SELECT IdOp, Componenta, Cost FROM OpCost")); };
    const QStringList before = stored();
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(Db(), lang, loadNotes));
        for (const char* way : {"click", "Down"}) {
            SCOPED_TRACE(testing::Message() << way << " in language " << lang);
            TF_OpCosts* f = ShowForm(F_OpCosts);
            TableDataset& d = f->Editor().Data();
            ASSERT_GE(d.RecordCount(), 4);
            ClickRow(f, 1);
            ASSERT_EQ(d.CurrentRow(), 1);
            const QString component = d.Text(QStringLiteral("Componenta"));
            ASSERT_TRUE(d.setData(d.index(1, d.FieldIndex(QStringLiteral("Cost"))), QStringLiteral("45")));
            dialogs.Clear();
            ASSERT_TRUE(Db().Exec(QStringLiteral("PRAGMA query_only = ON")));
            if (QString::fromLatin1(way) == "click")
                ClickRow(f, 3);
            else
                QTest::keyClick(f->DBGrid1, Qt::Key_Down);
            ASSERT_TRUE(Db().Exec(QStringLiteral("PRAGMA query_only = OFF")));
            ASSERT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
            const QString told = dialogs.Messages().front();
            EXPECT_TRUE(told.startsWith(GetMessage(kMsgRecordNotSaved).section(QStringLiteral("%2"), 0, 0).arg(component)))
                << qPrintable(told);
            EXPECT_TRUE(test::TellsCause(told, test::DbFault::ReadOnly));
            EXPECT_EQ(stored(), before) << "nothing stored";
            EXPECT_TRUE(d.IsEditing());
            EXPECT_EQ(d.CurrentRow(), 1);
            EXPECT_EQ(d.Text(QStringLiteral("Cost")), QStringLiteral("45")) << "the cost as typed";
            EXPECT_TRUE(QTest::qWaitFor([f] { return ShowsCurrentRow(f); }, kWaitMs));
            d.Cancel();
            f->close();
        }
    }
}

// A double click on a row after +: its first click gives the new row up and
// the rows move up under the pointer; the second still belongs to the row
// clicked, whose cell opens for editing. The double click comes as one event,
// or (as from an X server) as a press, a release, a press and the double
// click, each at its own time.
TEST_F(OpCostsGrid, ADoubleClickAfterPlusOpensTheCellOfTheRowClicked) {
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split ? "press, release, press, double click" : "one double click event");
        TF_OpCosts* f = ShowForm(F_OpCosts);
        TableDataset& d = f->Editor().Data();
        ASSERT_GE(d.RecordCount(), 6);
        const QVariantList clicked = d.RowValues(5);
        ClickRow(f, 2);
        f->DBNavigator1->ButtonOf(Button::Insert)->click();
        ASSERT_EQ(d.GetState(), TableDataset::State::Insert);
        QWidget* viewport = f->DBGrid1->viewport();
        // The row clicked, one lower while the new row stands.
        const QPoint pos = f->DBGrid1->visualRect(d.index(6, 1)).center();
        if (split) {
            quint64 time = 1000;
            for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonPress,
                                            QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
                const bool down = type != QEvent::MouseButtonRelease;
                QMouseEvent e(type, QPointF(pos), viewport->mapToGlobal(QPointF(pos)), Qt::LeftButton,
                              down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                e.setTimestamp(time += 40);
                QApplication::sendEvent(viewport, &e);
            }
        } else {
            QTest::mouseDClick(viewport, Qt::LeftButton, {}, pos);
        }
        EXPECT_TRUE(dialogs.Log().empty());
        ASSERT_GE(d.CurrentRow(), 0);
        EXPECT_EQ(d.RowValues(d.CurrentRow()), clicked);
        EXPECT_TRUE(QTest::qWaitFor([f] { return ShowsCurrentRow(f); }, kWaitMs));
        EXPECT_NE(f->DBGrid1->indexWidget(f->DBGrid1->currentIndex()), nullptr) << "the cell is open for editing";
        f->close();
    }
}

// The operations offered above the grid, not read whole (Operatii failing
// after its first row): none offered but "All", never the ones read before
// the failure as if all; told once as a table that could not be read, in the
// user's language.
TEST_F(OpCostsGrid, OperationsNotReadWholeOfferNoneAndAreToldOnce) {
    test::InEachLanguage(Db(), [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        delete F_OpCosts;
        dialogs.Clear();
        {
            test::ReadFailingPartWay failing(Db(), QStringLiteral("Operatii"),
                                             test::AfterTheFirstRowWhere(QStringLiteral("Operatii"), QStringLiteral("1")));
            ASSERT_TRUE(failing.Ok()) << qPrintable(Db().LastError());
            TF_OpCosts* f = ShowForm(F_OpCosts);
            EXPECT_EQ(f->op->count(), 1) << "only All";
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, QStringLiteral("Operatii"),
                                          test::ReadFailingPartWay::Reason());
        }
        // Whole again: every operation is offered, nothing told.
        delete F_OpCosts;
        dialogs.Clear();
        TF_OpCosts* f = ShowForm(F_OpCosts);
        EXPECT_EQ(f->op->count(), 1 + Db().Scalar(QStringLiteral("SELECT COUNT(*) FROM Operatii"))->toInt());
        EXPECT_GT(f->op->count(), 2);
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    });
}
