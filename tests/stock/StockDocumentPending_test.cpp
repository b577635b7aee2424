// The stock moved in Stocks never stays moved without its document. After
// Add, each way out of the form (Exit, Escape, its close box) brings "Stock
// Operation"; each way out of that without Ok (its close box) leaves
// Stocks open with the movement pending and nothing written. The program's
// end then asks about the movement: Yes writes its document (Ok in Stock
// Operation), No takes the movement back out of the stock, Cancel (or Stock
// Operation left without Ok again) keeps the form, the movement and the
// stock as they are.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QCloseEvent>
#include <QSqlQuery>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/UnsavedInput.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "stock/engine/StockRules.h"
#include "stock/StockFixture.h"
#include "stock/StockFormParts.h"
#include "support/Keyboard.h"
#include "support/Poller.h"

using namespace kesto;

namespace {

// How "Stock Operation" is left: Ok, or its close box (Alt+F4 there too;
// Escape keeps what was typed in it and the dialog).
enum class Leave { Ok, CloseBox, Reject };
const char* NameOf(Leave l) {
    switch (l) {
        case Leave::Ok: return "Ok";
        case Leave::CloseBox: return "its close box";
        case Leave::Reject: return "the window manager's close";
    }
    return "";
}

enum class Way { Exit, Escape, CloseBox };
const char* NameOf(Way w) {
    switch (w) {
        case Way::Exit: return "Exit";
        case Way::Escape: return "Escape";
        case Way::CloseBox: return "the close box";
    }
    return "";
}

struct StockDocumentPending : test::StockFixture {
    Database& Projects() { return state.ADOConnection1; }

    // How "Stock Operation" is left whenever it shows, and how often it showed.
    Leave leave = Leave::CloseBox;
    int shown = 0;
    int numbered = 0;  // the numbers given, each of its own: a repeated one is asked about
    // What its boxes showed when it came ("document|number|remarks"), and
    // what is typed into them before it is left.
    std::string boxesShown;
    QStringList typeIn;  // document, number, remarks; none when empty
    // Run when Stock Operation shows, before it is left.
    std::function<void()> whenShown;
    test::Poller answerTheHeader{[this] {
        if (!F_Stocks_op || !F_Stocks_op->isVisible()) return false;
        ++shown;
        boxesShown = QStringList{F_Stocks_op->Edit1->text(), F_Stocks_op->Edit2->text(), F_Stocks_op->Edit5->text()}
                         .join('|')
                         .toStdString();
        if (!typeIn.isEmpty()) {
            F_Stocks_op->Edit1->setText(typeIn[0]);
            F_Stocks_op->Edit2->setText(typeIn[1]);
            F_Stocks_op->Edit5->setText(typeIn[2]);
        }
        if (whenShown) whenShown();
        switch (leave) {
            case Leave::Ok:
                // A header of its own, unless one was typed (and kept).
                if (F_Stocks_op->Edit1->text().isEmpty() && F_Stocks_op->Edit2->text().isEmpty()) {
                    F_Stocks_op->Edit1->setText(QStringLiteral("Counted"));
                    F_Stocks_op->Edit2->setText(QString::number(700 + ++numbered));
                }
                F_Stocks_op->SpeedButton1->click();
                break;
            case Leave::CloseBox: F_Stocks_op->close(); break;
            case Leave::Reject: F_Stocks_op->reject(); break;
        }
        return false;
    }};

    // The bars of K50-401 2000 mm in stock, and the document lines that carry them.
    qint64 Bars() {
        return Projects().Scalar("SELECT TOTAL(Pieces) FROM Stocks WHERE Item_No = 'K50-401' AND Length = 2000")->toLongLong();
    }
    qint64 BarsInDocuments() {
        return Projects()
            .Scalar("SELECT TOTAL(d.Qty) FROM Trans_Details d JOIN Transactions t ON t.Id = d.ID "
                    "WHERE t.Tip = 2 AND d.Item_No = 'K50-401' AND d.Length = 2000")
            ->toLongLong();
    }
    qint64 Documents() { return Projects().Scalar("SELECT COUNT(*) FROM Transactions")->toLongLong(); }
    qint64 LastDocument() { return Projects().Scalar("SELECT MAX(Id) FROM Transactions")->toLongLong(); }
    // The lines of document `id` in the order written: item/pieces/length.
    QStringList LinesOf(qint64 id) {
        QStringList out;
        QSqlQuery q = Projects().Query("SELECT Item_No, Qty, Length FROM Trans_Details WHERE ID = ? ORDER BY rowid",
                                       {id});
        while (q.next())
            out << QStringLiteral("%1/%2/%3").arg(q.value(0).toString()).arg(q.value(1).toLongLong()).arg(
                       q.value(2).toLongLong());
        return out;
    }
    // The screws in stock (a pieces item).
    qint64 Screws() {
        return Projects().Scalar("SELECT TOTAL(Pieces) FROM Stocks WHERE Item_No = 'C50-01'")->toLongLong();
    }

    // Stocks shown, three bars of 2000 mm added.
    TF_Stocks* AddBars() {
        TF_Stocks* f = ShowForm(F_Stocks);
        QApplication::setActiveWindow(f);
        f->activateWindow();
        QCoreApplication::processEvents();
        f->Edit1->setText(QStringLiteral("K50-401"));
        f->Edit2->setText(QStringLiteral("3"));
        f->Edit3->setText(QStringLiteral("2000"));
        f->MyButton1->click();
        EXPECT_EQ(f->Movements.size(), 1u) << qPrintable(dialogs.Messages().join('|'));
        return f;
    }
    void TakeWay(TF_Stocks* f, Way way) {
        switch (way) {
            case Way::Exit: f->MyButton3->click(); break;
            case Way::Escape:
                QApplication::setActiveWindow(f);
                f->Edit2->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                ASSERT_TRUE(test::TypeKey(Qt::Key_Escape));
                break;
            case Way::CloseBox: f->close(); break;
        }
        QCoreApplication::processEvents();
    }
    // The stock gained only what its documents carry.
    void ExpectTheStockMatchesItsDocuments(const char* when) {
        EXPECT_EQ(Bars(), BarsInDocuments()) << when << ": the stock moved without its document";
    }
};

}  // namespace

TEST_F(StockDocumentPending, StockOperationLeftWithoutOkKeepsStocksOpenWithItsMovements) {
    for (Way way : {Way::Exit, Way::Escape, Way::CloseBox})
        for (Leave l : {Leave::CloseBox, Leave::Reject}) {
            SCOPED_TRACE(std::string(NameOf(way)) + ", then Stock Operation left by " + NameOf(l));
            const qint64 documents = Documents();
            TF_Stocks* f = AddBars();
            ASSERT_EQ(Bars(), 3);
            leave = l;
            shown = 0;
            TakeWay(f, way);
            EXPECT_EQ(shown, 1) << "Stock Operation did not come";
            EXPECT_TRUE(f->isVisible()) << "Stocks closed with its movement unwritten";
            EXPECT_EQ(f->Movements.size(), 1u);
            EXPECT_EQ(Documents(), documents);
            EXPECT_EQ(Bars(), 3);

            // Its Exit again, Ok this time: the document is written and the form goes.
            leave = Leave::Ok;
            f->MyButton3->click();
            QCoreApplication::processEvents();
            EXPECT_FALSE(f->isVisible());
            EXPECT_TRUE(f->Movements.empty());
            EXPECT_EQ(Documents(), documents + 1);
            ExpectTheStockMatchesItsDocuments("written");
            // Back to no bars for the next case, by a document too.
            ASSERT_TRUE(Projects().Exec("DELETE FROM Stocks WHERE Item_No = 'K50-401' AND Length = 2000"));
            ASSERT_TRUE(Projects().Exec("DELETE FROM Trans_Details WHERE Item_No = 'K50-401' AND Length = 2000"));
            dialogs.Clear();
        }
}

// After Stock Operation was left without Ok, the program's end asks about
// the pending movement before anything closes.
TEST_F(StockDocumentPending, TheProgramsEndAsksAboutPendingMovements) {
    const struct {
        Answer answer;
        Leave then;  // Stock Operation, when Yes brings it
        bool closes;
        qint64 bars;  // in stock afterwards
        qint64 documents;  // written
        const char* what;
    } cases[] = {
        {Answer::Cancel, Leave::Ok, false, 3, 0, "Cancel: everything kept"},
        {Answer::Yes, Leave::Ok, true, 3, 1, "Yes, Ok: written"},
        {Answer::Yes, Leave::CloseBox, false, 3, 0, "Yes, Stock Operation closed without Ok: everything kept"},
        {Answer::No, Leave::Ok, true, 0, 0, "No: the movement taken back"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const qint64 documents = Documents();
        TF_Stocks* f = AddBars();
        leave = Leave::CloseBox;
        TakeWay(f, Way::CloseBox);
        ASSERT_TRUE(f->isVisible());
        ASSERT_EQ(f->Movements.size(), 1u);
        dialogs.Clear();

        leave = c.then;
        shown = 0;
        dialogs.AnswerYesNoCancel(c.answer);
        const bool ended = CloseFormsAsking({f});
        QCoreApplication::processEvents();
        std::vector<ScriptedDialogs::Asked> questions;
        for (const auto& a : dialogs.Log())
            if (a.kind == "yesnocancel") questions.push_back(a);
        ASSERT_EQ(questions.size(), 1u) << "the pending movement was not asked about";
        EXPECT_EQ(questions[0].text, StockText(kMsgStockMovesNotWritten));
        EXPECT_EQ(questions[0].caption, f->windowTitle());
        EXPECT_EQ(shown, c.answer == Answer::Yes ? 1 : 0);
        EXPECT_EQ(ended, c.closes);
        EXPECT_EQ(f->isVisible(), !c.closes);
        EXPECT_EQ(f->Movements.empty(), c.closes);
        EXPECT_EQ(Bars(), c.bars);
        EXPECT_EQ(Documents(), documents + c.documents);
        if (c.closes) ExpectTheStockMatchesItsDocuments(c.what);

        // What was kept goes back, by a document too, for the next case.
        leave = Leave::Ok;
        dialogs.Clear();
        if (f->isVisible()) f->close();
        QCoreApplication::processEvents();
        ASSERT_FALSE(f->isVisible());
        ASSERT_TRUE(Projects().Exec("DELETE FROM Stocks WHERE Item_No = 'K50-401' AND Length = 2000"));
        ASSERT_TRUE(Projects().Exec("DELETE FROM Trans_Details WHERE Item_No = 'K50-401' AND Length = 2000"));
    }
}

// Movements that the stock can no longer give back (taken out since by other
// means) are refused as a whole: the program's end stays, nothing changes.
TEST_F(StockDocumentPending, MovementsTheStockCannotGiveBackAreNotTakenBack) {
    TF_Stocks* f = AddBars();
    // A second movement: H-100 taken out, 2 of its 12.
    f->Edit1->setText(QStringLiteral("H-100"));
    f->Edit2->setText(QStringLiteral("2"));
    f->Edit3->clear();
    f->Edit5->setText(QStringLiteral("RAL9016"));
    f->MyButton2->click();
    ASSERT_EQ(f->Movements.size(), 2u);
    // The bars went meanwhile.
    ASSERT_TRUE(Projects().Exec("UPDATE Stocks SET Pieces = 1 WHERE Item_No = 'K50-401' AND Length = 2000"));
    const auto h100 = [this] {
        return Projects().Scalar("SELECT TOTAL(Pieces) FROM Stocks WHERE Item_No = 'H-100'")->toLongLong();
    };
    ASSERT_EQ(h100(), 10);
    dialogs.Clear();
    dialogs.AnswerYesNoCancel(Answer::No);
    EXPECT_FALSE(CloseFormsAsking({f}));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Movements.size(), 2u);
    EXPECT_EQ(h100(), 10) << "a part was taken back";
    EXPECT_EQ(Bars(), 1);
    const QStringList said = dialogs.Messages();
    ASSERT_EQ(said.size(), 1);
    EXPECT_TRUE(said[0].startsWith(StockText(kMsgStockMovesNotTakenBack).section(QStringLiteral("%1"), 0, 0)))
        << qPrintable(said[0]);
    EXPECT_TRUE(said[0].contains(QStringLiteral("K50-401"))) << qPrintable(said[0]);

    // With the bars back, No takes both movements back.
    ASSERT_TRUE(Projects().Exec("UPDATE Stocks SET Pieces = 3 WHERE Item_No = 'K50-401' AND Length = 2000"));
    dialogs.Clear();
    dialogs.AnswerYesNoCancel(Answer::No);
    EXPECT_TRUE(CloseFormsAsking({f}));
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(h100(), 12);
    EXPECT_EQ(Bars(), 0);
}

// The program's end says what its No does with the movements made: takes
// additions back out of the stock, puts take-outs back in; and No does it,
// over pieces, bar and length items, to the balances the form started from.
TEST_F(StockDocumentPending, TheProgramsEndSaysWhatNoDoesAndNoDoesIt) {
    struct Move {
        const char* item;
        const char* pieces;
        const char* length;
        bool out;
    };
    const struct {
        const char* what;
        std::vector<Move> moves;
        int question;
    } cases[] = {
        {"additions", {{"C50-01", "3", "", false}, {"K50-401", "2", "2000", false}}, kMsgStockMovesNotWritten},
        {"take-outs", {{"G-EPDM-4", "", "1200", true}, {"C50-01", "40", "", true}}, kMsgStockMovesNotWrittenTakenOut},
        {"both",
         {{"K50-401", "2", "2000", false},
          {"C50-01", "5", "", true},
          {"G-EPDM-4", "", "700", true},
          {"G-EPDM-4", "", "300", false},
          {"K50-401", "2", "2000", true}},
         kMsgStockMovesNotWrittenBoth},
    };
    const auto balances = [this] {
        QStringList out;
        CollectedMessages told;
        for (const StockRow& r : LoadAllStockRows(Projects(), {}, told).value_or(std::vector<StockRow>()))
            out << QStringLiteral("%1/%2/%3/%4")
                       .arg(r.itemNo, r.pieces ? QString::number(*r.pieces) : "-",
                            r.length ? QString::number(*r.length) : "-", r.colour);
        out.sort();
        return out;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QStringList start = balances();
        const qint64 documents = Documents();
        TF_Stocks* f = ShowForm(F_Stocks);
        for (const Move& m : c.moves) {
            f->Edit1->setText(QString::fromLatin1(m.item));
            f->Edit2->setText(QString::fromLatin1(m.pieces));
            f->Edit3->setText(QString::fromLatin1(m.length));
            f->Edit5->clear();
            ASSERT_TRUE(f->MyButton1Click(m.out)) << m.item << qPrintable(dialogs.Messages().join('|'));
        }
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::No);
        EXPECT_TRUE(CloseFormsAsking({f}));
        QCoreApplication::processEvents();
        std::vector<ScriptedDialogs::Asked> questions;
        for (const auto& a : dialogs.Log())
            if (a.kind == "yesnocancel") questions.push_back(a);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].text, StockText(c.question));
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(balances(), start);
        EXPECT_EQ(Documents(), documents);
    }
}

// Stocks' own way out with a line typed and not moved: the line answered Add
// or Take Out moves the stock and brings Stock Operation, whose Ok writes the
// document with the line after the movements made before; a dropped line is
// not in it, and with nothing else moved nothing is asked or written. Stock
// Operation left without Ok keeps Stocks with every movement pending and the
// stock as moved, until its next Exit writes them.
TEST_F(StockDocumentPending, ALineAnsweredOnTheWayOutIsWrittenInTheDocument) {
    enum Choice { kAdd = 0, kTakeOut = 1, kDrop = 2 };
    const struct {
        bool barsFirst;  // three bars of 2000 mm added before the line is typed
        int choice;
        QStringList lines;  // of the document written
        qint64 screws;      // the screws the stock gained
        const char* what;
    } cases[] = {
        {false, kAdd, {"C50-01/5/0"}, 5, "the line added"},
        {false, kTakeOut, {"C50-01/-5/0"}, -5, "the line taken out"},
        {true, kTakeOut, {"K50-401/3/2000", "C50-01/-5/0"}, -5, "bars added, then the line taken out"},
        {true, kDrop, {"K50-401/3/2000"}, 0, "bars added, then the line dropped"},
        {false, kDrop, {}, 0, "the line dropped, nothing moved"},
    };
    for (Way way : {Way::Exit, Way::Escape, Way::CloseBox})
        for (const auto& c : cases)
            for (Leave l : {Leave::Ok, Leave::CloseBox}) {
                SCOPED_TRACE(std::string(NameOf(way)) + ", " + c.what + ", Stock Operation left by " + NameOf(l));
                const qint64 documents = Documents(), screws = Screws();
                TF_Stocks* f = c.barsFirst ? AddBars() : ShowForm(F_Stocks);
                QApplication::setActiveWindow(f);
                f->activateWindow();
                QCoreApplication::processEvents();
                f->Edit1->setText(QStringLiteral("C50-01"));
                f->Edit6->clear();
                f->Edit2->setText(QStringLiteral("5"));
                f->Edit3->clear();
                f->Edit5->clear();
                ASSERT_TRUE(f->LineTyped());
                dialogs.Clear();
                dialogs.AnswerChoice(c.choice);
                leave = l;
                shown = 0;
                TakeWay(f, way);

                std::vector<ScriptedDialogs::Asked> questions;
                for (const auto& a : dialogs.Log())
                    if (a.kind == "choice") questions.push_back(a);
                EXPECT_EQ(questions.size(), 1u) << "the typed line was not asked about";
                EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
                const bool moved = !c.lines.isEmpty();
                EXPECT_EQ(shown, moved ? 1 : 0) << "Stock Operation came or did not come";
                EXPECT_EQ(Screws() - screws, c.screws) << "the stock did not move as answered";
                EXPECT_EQ(Bars(), c.barsFirst ? 3 : 0);
                if (moved && l == Leave::CloseBox) {
                    // Kept: Stocks with every movement, nothing written.
                    EXPECT_TRUE(f->isVisible()) << "Stocks closed with its movements unwritten";
                    EXPECT_EQ(f->Movements.size(), std::size_t(c.lines.size()));
                    EXPECT_EQ(Documents(), documents);
                    // A line moved is no longer a typed one; a dropped line
                    // stays in the boxes with the form, to be asked about again.
                    EXPECT_EQ(f->LineTyped(), c.choice == kDrop);
                    // Its Exit again, Ok this time.
                    leave = Leave::Ok;
                    shown = 0;
                    dialogs.Clear();
                    dialogs.AnswerChoice(kDrop);
                    f->MyButton3->click();
                    QCoreApplication::processEvents();
                    EXPECT_EQ(dialogs.Log().size(), c.choice == kDrop ? 1u : 0u);
                    EXPECT_EQ(shown, 1);
                }
                EXPECT_FALSE(f->isVisible());
                EXPECT_TRUE(f->Movements.empty());
                EXPECT_EQ(Documents(), documents + (moved ? 1 : 0)) << "the stock moved without its document";
                if (moved) {
                    const qint64 id = LastDocument();
                    EXPECT_EQ(Projects().Scalar("SELECT Tip FROM Transactions WHERE Id = ?", {id})->toInt(), 2);
                    EXPECT_EQ(Projects().Scalar("SELECT Nr FROM Transactions WHERE Id = ?", {id})->toLongLong(),
                              700 + numbered);
                    EXPECT_EQ(LinesOf(id).join(' ').toStdString(), c.lines.join(' ').toStdString());
                }
                EXPECT_EQ(Screws() - screws, c.screws);
                ASSERT_TRUE(Projects().Exec("DELETE FROM Stocks WHERE Item_No = 'K50-401' AND Length = 2000"));
                ASSERT_TRUE(Projects().Exec("DELETE FROM Trans_Details WHERE Item_No = 'K50-401' AND Length = 2000"));
                dialogs.Clear();
            }
}

// What is typed into Stock Operation stays in its boxes whichever way it is
// left without its document written (its close box, the window manager's
// close), and comes back with it at Stocks' next way out; Ok writes the
// document with it, and the next document starts empty.
TEST_F(StockDocumentPending, StockOperationKeepsWhatWasTypedUntilItsDocumentIsWritten) {
    const QStringList typed{QStringLiteral("BONX"), QStringLiteral("12"), QStringLiteral("counted twice")};
    const std::string typedShown = typed.join('|').toStdString(), empty = "||";
    for (Way way : {Way::Exit, Way::Escape, Way::CloseBox})
        for (Leave l : {Leave::CloseBox, Leave::Reject}) {
            SCOPED_TRACE(std::string(NameOf(way)) + ", then Stock Operation left by " + NameOf(l));
            const qint64 documents = Documents();
            TF_Stocks* f = AddBars();
            leave = l;
            shown = 0;
            typeIn = typed;
            TakeWay(f, way);
            ASSERT_EQ(shown, 1);
            EXPECT_EQ(boxesShown, empty);
            ASSERT_TRUE(f->isVisible());
            // A second time, typed no further: left again, still there.
            typeIn.clear();
            TakeWay(f, way);
            EXPECT_EQ(shown, 2);
            EXPECT_EQ(boxesShown, typedShown) << "what was typed in Stock Operation is gone";
            ASSERT_TRUE(f->isVisible());
            // Ok takes it as it stands.
            leave = Leave::Ok;
            f->MyButton3->click();
            QCoreApplication::processEvents();
            EXPECT_EQ(shown, 3);
            EXPECT_EQ(boxesShown, typedShown) << "what was typed in Stock Operation is gone";
            ASSERT_FALSE(f->isVisible());
            ASSERT_EQ(Documents(), documents + 1);
            const qint64 id = LastDocument();
            EXPECT_EQ(Projects().Scalar("SELECT Doc FROM Transactions WHERE Id = ?", {id})->toString(), typed[0]);
            EXPECT_EQ(Projects().Scalar("SELECT Nr FROM Transactions WHERE Id = ?", {id})->toLongLong(), 12);
            EXPECT_EQ(Projects().Scalar("SELECT Observatii FROM Transactions WHERE Id = ?", {id})->toString(),
                      typed[2]);
            // The next document starts empty.
            f = AddBars();
            leave = Leave::CloseBox;
            TakeWay(f, way);
            EXPECT_EQ(shown, 4);
            EXPECT_EQ(boxesShown, empty) << "the document written is offered again";
            // Back to no bars and no such document for the next case.
            f->Movements.clear();
            f->close();
            ASSERT_FALSE(f->isVisible());
            ASSERT_TRUE(Projects().Exec("DELETE FROM Stocks WHERE Item_No = 'K50-401' AND Length = 2000"));
            ASSERT_TRUE(Projects().Exec("DELETE FROM Trans_Details WHERE Item_No = 'K50-401' AND Length = 2000"));
            ASSERT_TRUE(Projects().Exec("DELETE FROM Transactions WHERE Id = ?", {id}));
            dialogs.Clear();
        }
}

// Stocks with only a line typed, at the program's end: the line is added or
// taken out as answered, and then Yes writes the document with it (Ok in Stock
// Operation) while No leaves the stock as the form started and writes no
// document. The question says what No does for the line's kind of movement,
// with the movements made before it.
TEST_F(StockDocumentPending, TheProgramsEndMovesATypedLineAsAnsweredWithTheDocument) {
    const struct {
        const char* what;
        bool addedBefore;  // one bar added by Add before the line was typed
        int choice;        // 0 Add, 1 Take Out
        Answer answer;
        int question;
        qint64 bars;        // in stock afterwards (5 stored before the form)
        QStringList lines;  // of the document written (none: not written)
    } cases[] = {
        {"Add, Yes", false, 0, Answer::Yes, kMsgStockMovesNotWritten, 7, {"K50-401|2|2000"}},
        {"Take Out, Yes", false, 1, Answer::Yes, kMsgStockMovesNotWrittenTakenOut, 3, {"K50-401|-2|2000"}},
        {"Add, No", false, 0, Answer::No, kMsgStockMovesNotWritten, 5, {}},
        {"Take Out, No", false, 1, Answer::No, kMsgStockMovesNotWrittenTakenOut, 5, {}},
        {"an addition, then Take Out, Yes", true, 1, Answer::Yes, kMsgStockMovesNotWrittenBoth, 4,
         {"K50-401|1|2000", "K50-401|-2|2000"}},
        {"an addition, then Take Out, No", true, 1, Answer::No, kMsgStockMovesNotWrittenBoth, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Projects().Exec("DELETE FROM Stocks WHERE Item_No = 'K50-401' AND Length = 2000"));
        ASSERT_TRUE(Projects().Exec(
            "INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) VALUES ('K50-401', '', 5, 2000, '')"));
        const qint64 documents = Documents();
        TF_Stocks* f = ShowForm(F_Stocks);
        f->Edit1->setText(QStringLiteral("K50-401"));
        f->Edit3->setText(QStringLiteral("2000"));
        if (c.addedBefore) {
            f->Edit2->setText(QStringLiteral("1"));
            ASSERT_TRUE(f->MyButton1Click(false)) << qPrintable(dialogs.Messages().join('|'));
        }
        f->Edit2->setText(QStringLiteral("2"));
        ASSERT_TRUE(f->LineTyped());
        dialogs.Clear();
        leave = Leave::Ok;
        shown = 0;
        dialogs.AnswerChoice(c.choice);
        dialogs.AnswerYesNoCancel(c.answer);
        EXPECT_TRUE(CloseFormsAsking({f}));
        QCoreApplication::processEvents();
        std::vector<std::string> asked;
        for (const auto& a : dialogs.Log()) asked.push_back((a.kind + " " + a.text).toStdString());
        ASSERT_EQ(asked.size(), 2u) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_EQ(dialogs.Log()[0].kind, "choice");
        EXPECT_EQ(dialogs.Log()[1].kind, "yesnocancel");
        EXPECT_EQ(dialogs.Log()[1].text, StockText(c.question));
        EXPECT_FALSE(f->isVisible());
        EXPECT_TRUE(f->Movements.empty());
        EXPECT_EQ(Bars(), c.bars);
        EXPECT_EQ(shown, c.lines.isEmpty() ? 0 : 1);
        EXPECT_EQ(Documents(), documents + (c.lines.isEmpty() ? 0 : 1));
        if (!c.lines.isEmpty()) {
            QStringList lines;
            QSqlQuery q = Projects().Query(
                "SELECT Item_No, Qty, Length FROM Trans_Details WHERE ID = (SELECT MAX(Id) FROM Transactions) "
                "ORDER BY rowid");
            while (q.next())
                lines << QStringLiteral("%1|%2|%3").arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString());
            EXPECT_EQ(lines, c.lines);
        }
    }
}

// While the program's end carries out Stocks' Yes (Stock Operation shown), a
// close request of the window system for Stocks is that same close: Stocks
// stays on the screen until the document is written, and Stock Operation
// comes once, never asked for again while it shows. The request is sent to
// Stocks' window itself, past the modal blocking of Stock Operation.
namespace {

// The warnings Qt gives while it lives (a dialog shown again while it is shown).
QStringList* qtWarnings = nullptr;
void NoteWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (qtWarnings && type == QtWarningMsg) qtWarnings->append(text);
}

}  // namespace

TEST_F(StockDocumentPending, AWindowSystemCloseWhileTheEndWritesTheDocumentKeepsStocks) {
    QStringList warnings;
    qtWarnings = &warnings;
    const QtMessageHandler before = qInstallMessageHandler(NoteWarning);
    TF_Stocks* f = AddBars();
    ASSERT_TRUE(f->windowHandle());
    const qint64 documents = Documents();
    bool shownWhenAsked = false;
    whenShown = [&] {
        QCloseEvent close;
        QCoreApplication::sendEvent(f->windowHandle(), &close);
        QCoreApplication::processEvents();
        shownWhenAsked = f->isVisible() && F_Stocks_op->isVisible();
    };
    leave = Leave::Ok;
    shown = 0;
    dialogs.Clear();
    dialogs.AnswerYesNoCancel(Answer::Yes);
    EXPECT_TRUE(CloseFormsAsking({f}));
    QCoreApplication::processEvents();
    whenShown = nullptr;
    qInstallMessageHandler(before);
    qtWarnings = nullptr;
    // The request did not start Stocks' own close, which would ask for the
    // document a second time.
    EXPECT_FALSE(warnings.join('|').contains(QStringLiteral("Recursive"))) << qPrintable(warnings.join('|'));
    EXPECT_TRUE(shownWhenAsked) << "Stocks left the screen while its document was asked for";
    EXPECT_EQ(shown, 1) << "Stock Operation came again";
    EXPECT_EQ(Documents(), documents + 1);
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->Movements.empty());
    ExpectTheStockMatchesItsDocuments("written at the end");
}
