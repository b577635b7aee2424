// Stocks and Stock Operation closed together, as the desktop closes every
// window at once when the user logs out: the window manager's close request
// comes to both while Stocks' Exit waits for the document's header. Stocks
// stays on the screen with its movement pending (nothing written, the stock
// as moved), opens again from the menu, and its movement ends written in its
// document, under the name and remarks typed into Stock Operation before the
// close: they wait in its boxes.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <cstdlib>
#include <cstring>

#include "app/engine/AppState.h"
#include "platform/Database.h"
#include "stock/Stocks.h"
#include "stock/Stocks_op.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

// Asks each window in turn to close (WM_DELETE_WINDOW, as the window manager
// sends it for its close box), all in one go, from a connection of its own.
bool AskToClose(const QList<WId>& windows) {
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : XCB_ATOM_NONE;
        std::free(r);
        return a;
    };
    const xcb_atom_t protocols = atom("WM_PROTOCOLS"), deleteWindow = atom("WM_DELETE_WINDOW");
    bool sent = true;
    for (WId w : windows) {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = xcb_window_t(w);
        e.type = protocols;
        e.data.data32[0] = deleteWindow;
        e.data.data32[1] = XCB_CURRENT_TIME;
        // Checked: the X server has taken each request before the connection goes.
        xcb_generic_error_t* error = xcb_request_check(
            c,
            xcb_send_event_checked(c, 0, xcb_window_t(w), XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&e)));
        sent = sent && !error;
        std::free(error);
    }
    xcb_disconnect(c);
    return sent;
}

// Counts the close requests that reach a window.
struct CloseRequests : QObject {
    int count = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Close) ++count;
        return false;
    }
};

struct StocksClosedTogether : OnTheDesktop {
    qint64 Screws() {
        return state.ADOConnection1.Scalar("SELECT TOTAL(Pieces) FROM Stocks WHERE Item_No = 'C50-01'")->toLongLong();
    }
    qint64 Documents() { return state.ADOConnection1.Scalar("SELECT COUNT(*) FROM Transactions")->toLongLong(); }

    void OpenStocks() {
        auto* stocks = main->findChild<QAction*>(QStringLiteral("Stocks1"));
        ASSERT_TRUE(stocks);
        stocks->trigger();
        ASSERT_TRUE(WaitUntilSteady([] { return F_Stocks && Placed(F_Stocks); })) << "Stocks did not open: " << Stack();
    }

    static bool OperationShown() {
        return F_Stocks_op && F_Stocks_op->isVisible() && Mapped(F_Stocks_op) && Framed(Id(F_Stocks_op));
    }
};

}  // namespace

// Both orders: Stocks' request first (it comes while Stock Operation is
// shown), and Stock Operation's first with Stocks' arriving while Stock
// Operation goes and Stocks still waits for its answer.
TEST_F(StocksClosedTogether, StocksStaysWithItsMovementAndOpensAgain) {
    int number = 7;
    for (const bool stocksFirst : {true, false}) {
        SCOPED_TRACE(stocksFirst ? "Stocks' close first" : "Stock Operation's close first");
        OpenStocks();
        if (HasFatalFailure()) return;
        const qint64 screws = Screws(), documents = Documents();
        F_Stocks->Edit1->setText(QStringLiteral("C50-01"));
        F_Stocks->Edit2->setText(QStringLiteral("3"));
        ASSERT_TRUE(F_Stocks->MyButton1Click(false)) << qPrintable(dialogs.Messages().join('|'));
        ASSERT_EQ(Screws(), screws + 3);

        CloseRequests requests;
        F_Stocks->windowHandle()->installEventFilter(&requests);
        const WId stocks = Id(F_Stocks);
        const QString remarks = QStringLiteral("counted at the door %1").arg(number);
        bool asked = false, stocksAsked = false;
        int shown = 0;
        QMetaObject::Connection whileGoing;
        // Exit brings Stock Operation; once it is on the screen the window
        // system asks to close. Should it come again (a new close), it is
        // closed too, so that nothing waits for an answer.
        bool wasShown = false;
        {
            Poller closeBoth([&] {
                if (!F_Stocks_op || !F_Stocks_op->isVisible()) wasShown = false;
                if (wasShown || !OperationShown()) return false;
                wasShown = true;
                if (++shown > 1) {
                    F_Stocks_op->reject();
                    return true;
                }
                const WId op = Id(F_Stocks_op);
                F_Stocks_op->Edit1->setText(QStringLiteral("BONX"));
                F_Stocks_op->Edit5->setText(remarks);
                requests.count = 0;  // Exit's own close came before
                if (!stocksFirst) {
                    // Stock Operation has left the screen, its answer not yet
                    // given back to Stocks: Stocks' request comes now.
                    whileGoing = QObject::connect(F_Stocks_op, &QDialog::finished, [&] {
                        QObject::disconnect(whileGoing);
                        stocksAsked = AskToClose({stocks}) && WaitUntil([&] { return requests.count > 0; });
                    });
                }
                asked = AskToClose(stocksFirst ? QList<WId>{stocks, op} : QList<WId>{op});
                stocksAsked = stocksAsked || stocksFirst;
                return false;
            });
            F_Stocks->MyButton3->click();
        }
        ASSERT_TRUE(asked) << "Stock Operation did not come: " << Stack();
        ASSERT_TRUE(CaughtUp()) << Stack();
        F_Stocks->windowHandle()->removeEventFilter(&requests);
        EXPECT_TRUE(stocksAsked);
        EXPECT_GT(requests.count, 0) << "Stocks' close request did not come";
        EXPECT_EQ(shown, 1) << "Stock Operation came again";
        EXPECT_FALSE(F_Stocks_op->isVisible());
        EXPECT_TRUE(F_Stocks->isVisible() && Mapped(F_Stocks)) << "Stocks left the screen: " << Stack();
        EXPECT_EQ(F_Stocks->Movements.size(), 1u);
        EXPECT_EQ(Screws(), screws + 3);
        EXPECT_EQ(Documents(), documents);

        // Data > Stocks shows it (still there), and its Exit writes the document
        // this time.
        OpenStocks();
        if (HasFatalFailure()) return;
        const QString nr = QString::number(number++);
        QStringList kept;
        Poller ok([&] {
            if (!F_Stocks_op || !F_Stocks_op->isVisible()) return false;
            kept = QStringList{F_Stocks_op->Edit1->text(), F_Stocks_op->Edit5->text()};
            // Not to wait on a refusal when the name is gone (a failure above).
            if (F_Stocks_op->Edit1->text().isEmpty()) F_Stocks_op->Edit1->setText(QStringLiteral("Counted"));
            F_Stocks_op->Edit2->setText(nr);
            F_Stocks_op->SpeedButton1->click();
            return true;
        });
        F_Stocks->MyButton3->click();
        ASSERT_TRUE(WaitUntil([] { return !F_Stocks->isVisible() && !Mapped(F_Stocks); }))
            << qPrintable(dialogs.Messages().join('|')) << Stack();
        EXPECT_TRUE(F_Stocks->Movements.empty());
        EXPECT_EQ(Documents(), documents + 1);
        EXPECT_EQ(Screws(), screws + 3);
        EXPECT_EQ(kept.join('|').toStdString(), ("BONX|" + remarks).toStdString())
            << "what was typed in Stock Operation is gone";
        EXPECT_EQ(state.ADOConnection1
                      .Scalar("SELECT Doc || '/' || Observatii FROM Transactions WHERE Id = "
                              "(SELECT MAX(Id) FROM Transactions)")
                      ->toString()
                      .toStdString(),
                  ("BONX/" + remarks).toStdString());

        // And it opens again.
        OpenStocks();
        if (HasFatalFailure()) return;
        F_Stocks->close();
        ASSERT_TRUE(WaitUntil([] { return !Mapped(F_Stocks); })) << Stack();
        dialogs.Clear();
    }
}
