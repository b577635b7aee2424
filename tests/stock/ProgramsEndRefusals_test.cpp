// At the program's end a form's Yes is checked as it is given: a store the
// form would refuse stops the end there, before any form's answer is carried
// out. A No given before it (Edit Ascii's typed text dropped, Stocks'
// movements taken back out of the stock) is not done, every form stays, and
// the refusing form keeps its input with the focus on the box refused.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTableWidget>
#include <QTabWidget>
#include <QTimer>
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
#include "catalog/TranslateMessages.h"
#include "catalog/TranslateStrings.h"
#include "catalog/Companies.h"
#include "catalog/pickers/SelCuloare.h"
#include "designer/engine/PositionSave.h"
#include "exchange/pickers/SelItem.h"
#include "platform/Database.h"
#include "platform/widgets/WidgetDialogs.h"
#include "projects/Editheader.h"
#include "projects/Projectheader.h"
#include "reports/output/Antet.h"
#include "reports/output/R_ListOfParts.h"
#include "stock/Input_mat.h"
#include "stock/StockFormParts.h"
#include "stock/Stocks.h"
#include "stock/Stocks_op.h"
#include "stock/Transactions.h"
#include "stock/engine/StockRules.h"
#include "support/DesignerOnDemo.h"
#include "support/Poller.h"

using namespace kesto;

namespace {

// The demo project open, with the catalog, the stock and the designer (not
// shown until a case opens a position).
struct ProgramsEndRefusals : test::DesignerOnDemo {
    void SetUp() override {
        DesignerOnDemo::SetUp();
        if (HasFatalFailure()) return;
        StartLangId = 1;
        state.AdministratorMode = true;  // the items editor takes typing
    }
    void TearDown() override {
        DeleteForms();
        StartLangId = 0;
        DesignerOnDemo::TearDown();
    }
    // One at a time: a dialog may live inside the form that showed it.
    static void DeleteForms() {
        delete F_EditStrings;
        delete F_TranslateStrings;
        delete F_TranslateMessages;
        delete F_Operations;
        delete F_DataItems;
        delete F_ProjectHeader;
        delete F_EditHeader;
        delete F_Antet;
        delete F_Stocks_op;
        delete F_Stocks;
        delete F_Input_mat;
        delete F_Transactions;
        delete F_Companies;
        delete F_SelCuloare;
        delete F_SelItem;
        delete FR_ListOfParts;
        FR_ListOfParts = nullptr;
    }
    Database& Projects() { return state.ADOConnection1; }
    qint64 Bars() {
        return Projects()
            .Scalar("SELECT TOTAL(Pieces) FROM Stocks WHERE Item_No = 'K50-401' AND Length = 2000")
            ->toLongLong();
    }
    qint64 Documents() { return Projects().Scalar("SELECT COUNT(*) FROM Transactions")->toLongLong(); }
    // The stored positions of the open project, by name.
    QString Positions() {
        QStringList out;
        QSqlQuery q = Projects().Query("SELECT POS_NR, POS_NAME, POS_PIECES FROM POSITIONS WHERE PG_NR = 1 "
                                       "ORDER BY POS_NR");
        while (q.next()) out << q.value(0).toString() + ':' + q.value(1).toString() + ':' + q.value(2).toString();
        return out.join(',');
    }
    QString LanguageName(int id) {
        return state.ADOConnection2.Scalar("SELECT Language FROM Languages WHERE ID = ?", {id})->toString();
    }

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
    // A line typed into Stocks' boxes.
    static TF_Stocks* TypeInStocks(const char* item, const char* pieces, const char* length) {
        TF_Stocks* f = ShowForm(F_Stocks);
        f->Edit1->setText(QString::fromLatin1(item));
        f->Edit2->setText(QString::fromLatin1(pieces));
        f->Edit3->setText(QString::fromLatin1(length));
        EXPECT_TRUE(f->LineTyped());
        return f;
    }
    // A line typed into Input materials' boxes, for the document it shows.
    static TF_Input_mat* TypeInInputMat(const QString& item, const QString& pieces, const QString& length) {
        TF_Input_mat* f = ShowForm(F_Input_mat);
        EXPECT_TRUE(f->LinePanelShown());
        f->Edit1->setText(item);
        f->Edit2->setText(pieces);
        f->Edit3->setText(length);
        EXPECT_TRUE(f->LineTyped());
        return f;
    }
    // A stock refusal as the stock forms show it.
    static QString StockRefusal(int id) { return StockMessageText(id, GetMessage(id)); }

    // Deletes the row of key `k` of language `lang` behind the forms; it is put
    // back once the case is done.
    void DeleteStringRow(const QStringList& k, int lang) {
        const auto text = state.ADOConnection2.Scalar(
            "SELECT Text FROM Strings WHERE Form=? AND Component=? AND Field=? AND LangID=?", {k[0], k[1], k[2], lang});
        ASSERT_TRUE(text.has_value());
        ASSERT_TRUE(state.ADOConnection2.Exec(
            "DELETE FROM Strings WHERE Form=? AND Component=? AND Field=? AND LangID=?", {k[0], k[1], k[2], lang}));
        putBack = [this, k, lang, stored = text->toString()] {
            ASSERT_TRUE(state.ADOConnection2.Exec(
                "INSERT INTO Strings (Form, Component, LangID, Field, Text) VALUES (?, ?, ?, ?, ?)",
                {k[0], k[1], lang, k[2], stored}));
        };
    }
    std::function<void()> putBack;
    // The key of the row Translate Ascii writes into.
    QStringList translated;

    // The designer on W2, its position changed as `change` says.
    void DesignerWith(const std::function<void(WDPosition&)>& change) {
        Open(QStringLiteral("W2"));
        change(F_WD->EditedPosition());
        F_WD->Session->SetChanged(true);
    }
};

// Puts the focus on a widget of `form` other than `box`: the refusal must put
// it back on the box.
void FocusOffTheBox(QWidget* form, QWidget* box) {
    for (QWidget* w : form->findChildren<QWidget*>()) {
        if (w == box || w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(form) || !w->isEnabled() ||
            (box && (box->isAncestorOf(w) || w->isAncestorOf(box))))
            continue;
        w->setFocus(Qt::OtherFocusReason);
        if (form->focusWidget() == w) return;
    }
    ADD_FAILURE() << "no other widget takes the focus in " << qPrintable(form->windowTitle());
}

// How a form refuses at the program's end.
struct Refusing {
    const char* what;
    std::function<QWidget*()> make;      // the form shown, its input typed
    std::function<void()> answer;        // its question answered as storing
    std::function<QString()> refusal;    // what the last box it shows says (in part)
    std::function<QWidget*()> refused;   // the box the focus is put on (none for the designer)
    bool titled = false;                 // the refusal titled with the form's name
    std::function<bool()> keeps = nullptr;  // whether it still holds its input (nothing stored)
};

}  // namespace

// Each refusing form asked last, after Edit Ascii answered No (its typed text
// dropped) and Stocks No (its movement taken back): nothing is carried out.
TEST_F(ProgramsEndRefusals, AYesRefusedAsItIsGivenStopsTheEndBeforeAnyAnswerIsCarriedOut) {
    QString storedItem;
    const auto yes = [this] { dialogs.AnswerYesNoCancel(Answer::Yes); };
    const QString positions = Positions();
    const Refusing cases[] = {
        {"Operations with its name emptied",
         [] {
             TF_Operations* f = ShowForm(F_Operations);
             f->Edit1->selectAll();
             f->Edit1->del();
             return static_cast<QWidget*>(f);
         },
         // Its refusal shows the stored name again.
         yes, [] { return GetMessage(kMsgOperationNeedsName); }, [] { return F_Operations->Edit1; }},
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
         yes, [] { return QStringLiteral("Item-No (old)"); },
         [] { return F_DataItems->EditFor(QStringLiteral("ITEM_NO")); }, false,
         [] { return F_DataItems->EditFor(QStringLiteral("ITEM_NO"))->text().isEmpty(); }},
        {"Stocks with a line typed that the stock cannot give, answered Take Out",
         [] { return TypeInStocks("K50-401", "99", "3000"); }, [this] { dialogs.AnswerChoice(1); },
         [] { return StockRefusal(53); }, [] { return F_Stocks->Edit2; }, true,
         [] { return F_Stocks->LineTyped(); }},
        {"Stocks with a line of an unknown item, answered Add",
         [] { return TypeInStocks("NO-SUCH-ITEM", "1", ""); }, [this] { dialogs.AnswerChoice(0); },
         [] { return StockRefusal(46); }, [] { return F_Stocks->Edit1; }, true,
         [] { return F_Stocks->LineTyped(); }},
        {"Stocks with a line of a refused length, answered Add",
         [] { return TypeInStocks("K50-401", "1", "2x"); }, [this] { dialogs.AnswerChoice(0); },
         [] { return StockRefusal(51); }, [] { return F_Stocks->Edit3; }, true,
         [] { return F_Stocks->LineTyped(); }},
        {"Input materials with a line the check refuses",
         [] {
             TF_Input_mat* f = ShowForm(F_Input_mat);
             EXPECT_TRUE(f->LinePanelShown());
             f->Edit1->setText(QStringLiteral("C50-01"));
             f->Edit2->setText(QStringLiteral("x"));
             EXPECT_TRUE(f->LineTyped());
             return static_cast<QWidget*>(f);
         },
         yes, [] { return StockRefusal(48); }, [] { return F_Input_mat->Edit2; }, true,
         [] { return F_Input_mat->LineTyped(); }},
        {"Input materials with a line the movement refuses (the line and the stock past their largest number)",
         [] { return TypeInInputMat("C50-01", QString::number(kMaxStockQuantity), ""); }, yes,
         [] { return StockRefusal(kMsgTotalTooLarge); }, [] { return F_Input_mat->Edit2; }, true,
         [] { return F_Input_mat->LineTyped(); }},
        {"Input materials with a line of an unknown item",
         [] { return TypeInInputMat("NO-SUCH-ITEM", "1", ""); }, yes, [] { return StockRefusal(46); },
         [] { return F_Input_mat->Edit1; }, true, [] { return F_Input_mat->LineTyped(); }},
        {"Input materials with a line of a refused length",
         [] { return TypeInInputMat("K50-401", "1", "2x"); }, yes, [] { return StockRefusal(51); },
         [] { return F_Input_mat->Edit3; }, true, [] { return F_Input_mat->LineTyped(); }},
        {"the project header with a refused value",
         [] {
             TF_ProjectHeader* f = ShowForm(F_ProjectHeader);
             f->PageControl1->setCurrentIndex(0);
             f->Edit12->setText(QStringLiteral("19x"));
             return static_cast<QWidget*>(f);
         },
         yes, [] { return QStringLiteral("19x"); }, [] { return F_ProjectHeader->Edit12; }, true,
         [] { return F_ProjectHeader->InputChanged(); }},
        {"Header defaults with a refused value",
         [] {
             TF_EditHeader* f = ShowForm(F_EditHeader);
             f->PageControl1->setCurrentIndex(0);
             f->Edit12->setText(QStringLiteral("19x"));
             return static_cast<QWidget*>(f);
         },
         yes, [] { return QStringLiteral("19x"); }, [] { return F_EditHeader->Edit12; }, true,
         [] { return F_EditHeader->Edit12->text() == QStringLiteral("19x"); }},
        {"the letterhead with a mandatory field emptied",
         [] {
             TF_Antet* f = ShowForm(F_Antet);
             for (int i = 1; i <= 5; ++i) f->Edit[size_t(i)]->setText(QStringLiteral("Field %1").arg(i));
             f->Edit[3]->clear();
             return static_cast<QWidget*>(f);
         },
         yes, [] { return GetMessage(300); }, [] { return F_Antet->Edit[3]; }, false,
         [] { return F_Antet->Edit[1]->text() == QStringLiteral("Field 1"); }},
        {"the designer whose save is refused",
         [this] {
             DesignerWith([](WDPosition& p) { p.POS_NAME.clear(); });
             return static_cast<QWidget*>(F_WD);
         },
         yes, [] { return GetMessage(181); }, [] { return nullptr; }, false,
         [] { return F_WD->Session->Changed() && F_WD->EditedPosition().POS_NAME.isEmpty(); }},
        {"the designer with a position renamed as another, Yes and then No to replace it",
         [this] {
             DesignerWith([](WDPosition& p) {
                 DesignerSaveState renamed;
                 const QString before = p.POS_NAME;
                 p.POS_NAME = QStringLiteral("W3");
                 ASSERT_TRUE(ApplyRename(p, renamed, before, p.PartWidth, p.PartHeight));
                 F_WD->OldPosNr = renamed.OldPosNr;
             });
             return static_cast<QWidget*>(F_WD);
         },
         [this] {
             dialogs.AnswerYesNoCancel(Answer::Yes);
             dialogs.AnswerYes(false);  // the other position is kept
         },
         [] { return GetMessage(72); }, [] { return nullptr; }, false,
         [] { return F_WD->Session->Changed() && F_WD->EditedPosition().POS_NAME == QStringLiteral("W3"); }},
        {"Edit Ascii's own Yes for a row deleted behind the form",
         [this] {
             TF_EditStrings* e = F_EditStrings;
             DeleteStringRow(e->CurrentKey(), e->ShownLanguage());
             return static_cast<QWidget*>(e);
         },
         yes,
         [this] {
             const QStringList k = F_EditStrings->CurrentKey();
             return GetMessage(kMsgStringRowMissing).arg(k[0], k[1], k[2], LanguageName(1));
         },
         [] { return F_EditStrings->Edit1; }, true, [] { return F_EditStrings->TextTyped(); }},
        {"Translate Ascii with a row deleted behind the form",
         [this] {
             TF_TranslateStrings* t = ShowForm(F_TranslateStrings);
             EXPECT_GT(t->RowCount(), 2);
             t->DBGrid1CellClick(2);
             t->Edit1->setText(QStringLiteral("Typed translation"));
             EXPECT_TRUE(t->TextTyped());
             const QStringList k{t->DBGrid1->item(2, 0)->text(), t->DBGrid1->item(2, 1)->text(),
                                 t->DBGrid1->item(2, 2)->text()};
             DeleteStringRow(k, t->TargetLanguage());
             translated = k;
             return static_cast<QWidget*>(t);
         },
         yes,
         [this] {
             return GetMessage(kMsgStringRowMissing)
                 .arg(translated.value(0), translated.value(1), translated.value(2), LanguageName(1));
         },
         [] { return F_TranslateStrings->Edit1; }, true, [] { return F_TranslateStrings->TextTyped(); }},
        {"Translate Messages with its language's row deleted behind the form, the other language's kept",
         [this] {
             TF_TranslateMessages* t = ShowForm(F_TranslateMessages);
             t->DBGrid1CellClick(2);
             t->Edit1->setText(QStringLiteral("Typed translation"));
             translated = QStringList{t->DBGrid1->item(2, 0)->text()};
             const QVariantList row{translated[0].toInt(), t->TargetLanguage()};
             const QString stored =
                 state.ADOConnection2.Scalar("SELECT Msg FROM Messages WHERE ID=? AND LangID=?", row)->toString();
             EXPECT_TRUE(state.ADOConnection2.Exec("DELETE FROM Messages WHERE ID=? AND LangID=?", row));
             putBack = [this, row, stored] {
                 ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Messages (ID, LangID, Msg) VALUES (?, ?, ?)",
                                                       row + QVariantList{stored}));
             };
             return static_cast<QWidget*>(t);
         },
         yes, [this] { return GetMessage(kMsgMessageRowMissing).arg(translated.value(0), LanguageName(1)); },
         [] { return F_TranslateMessages->Edit1; }, true, [] { return F_TranslateMessages->TextTyped(); }},
    };
    for (const Refusing& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string what = c.what;
        const bool stocksRefuses = what.rfind("Stocks", 0) == 0;
        const bool editAsciiRefuses = what.rfind("Edit Ascii", 0) == 0;
        TF_EditStrings* e = TypeInEditAscii(QStringLiteral("Typed and dropped"));
        // Stocks with its movement; the refusing form's line typed after it.
        TF_Stocks* stocks = StocksWithAMovement();
        const qint64 bars = Bars(), documents = Documents();
        QWidget* refusing = c.make();
        ASSERT_FALSE(HasFatalFailure());
        QWidget* box = c.refused();
        FocusOffTheBox(refusing, box);
        dialogs.Clear();
        // Edit Ascii asked first (it drops its text), Stocks next (it takes
        // its movement back), the refusing form last; Edit Ascii refusing
        // itself is asked after Stocks.
        QList<QWidget*> order;
        if (!editAsciiRefuses) {
            dialogs.AnswerYesNoCancel(Answer::No);
            order << e;
        }
        if (!stocksRefuses) {
            dialogs.AnswerYesNoCancel(Answer::No);
            order << stocks;
        }
        c.answer();
        order << refusing;

        EXPECT_FALSE(CloseFormsAsking(order));
        QCoreApplication::processEvents();

        // Every question up to the refusing form's, then its refusal.
        ASSERT_FALSE(dialogs.Log().empty());
        const auto& last = dialogs.Log().back();
        EXPECT_TRUE(last.text.contains(c.refusal())) << qPrintable(last.text);
        if (c.titled) EXPECT_EQ(last.caption, refusing->windowTitle()) << "the refusal is not titled with its form";
        // Nothing carried out: the text, the movement and the stock as they were.
        if (!editAsciiRefuses) {
            EXPECT_EQ(e->Edit1->text(), "Typed and dropped") << "Edit Ascii's No was carried out";
            EXPECT_TRUE(e->TextTyped());
        }
        EXPECT_EQ(stocks->Movements.size(), 1u) << "Stocks' No was carried out";
        EXPECT_EQ(Bars(), bars);
        EXPECT_EQ(Documents(), documents);
        EXPECT_EQ(Positions(), positions);
        if (c.keeps) EXPECT_TRUE(c.keeps()) << "the refusing form lost its input";
        for (QWidget* w : order) EXPECT_TRUE(w->isVisible()) << qPrintable(w->windowTitle());
        if (box) {
            EXPECT_EQ(refusing->focusWidget(), box) << "the focus is not on the box refused";
            EXPECT_TRUE(box->isVisibleTo(refusing)) << "the box refused is not shown";
        }

        // Everything let go for the next case.
        if (putBack) putBack();
        putBack = nullptr;
        dialogs.Clear();
        if (F_Stocks && F_Stocks->isVisible()) {
            if (F_Stocks->LineTyped()) dialogs.AnswerChoice(2);  // the typed line dropped
            dialogs.AnswerYesNoCancel(Answer::No);                // the movement taken back
            EXPECT_TRUE(CloseFormsAsking({F_Stocks}));
        }
        F_WD->Session->SetChanged(false);
        F_WD->hide();
        DeleteForms();
        QCoreApplication::processEvents();
        ASSERT_EQ(Bars(), 0);
    }
}

// The stock forms' answers at the program's end are carried out in the order
// they are given, so each form's line (and Stocks' own answer, its typed line
// among what it moves) is tried on the stock as the answers before it will
// leave it: with the screws' balance near the most it can hold, an earlier
// answer that raises it makes a later line pass that most, and that line is
// refused as its answer is given, before anything is carried out. Stocks'
// No takes its typed line back with its movements: the line is tried on the
// stock, then taken back, leaving no balance it made.
TEST_F(ProgramsEndRefusals, ALineIsTriedOnTheStockAsTheAnswersBeforeItWillLeaveIt) {
    // The screws on the line of the document Input materials shows.
    const auto onTheLine = [this] {
        return Projects()
            .Scalar("SELECT TOTAL(Qty) FROM Trans_Details WHERE Item_No = 'C50-01' AND ID = ?",
                    {F_Input_mat->DocumentId.toLongLong()})
            ->toLongLong();
    };
    // Every balance of the stock, a row by a row.
    const auto balances = [this] {
        QStringList out;
        QSqlQuery q = Projects().Query("SELECT * FROM Stocks ORDER BY rowid");
        while (q.next()) {
            QStringList row;
            for (int i = 0; i < q.record().count(); ++i) row << q.value(i).toString();
            out << row.join(' ');
        }
        return out.join(QStringLiteral(", ")).toStdString();
    };
    enum LineMoved { Added, TakenOut };  // Stocks' line, as its question is answered
    const struct {
        const char* what;
        qint64 belowTheMost;  // the screws' balance before anything is done, below the most
        int takenOut;         // screws Stocks takes out first (0: none)
        const char* stocksLine;  // typed in Stocks: item, pieces and length apart by blanks (null: none)
        const char* inputLine;   // screws typed in Input materials, added by its Yes (null: not shown)
        bool stocksFirst;
        bool inputRefuses;  // else Stocks refuses
        int refusal;        // 0: the end goes through
        LineMoved line = Added;
        Answer stocksAnswer = Answer::No;  // Yes writes the document, No takes every movement back
    } cases[] = {
        {"Stocks' No puts 3 back, then Input materials' 6 would pass the most", 5, 3, nullptr, "6", true, true,
         kMsgTotalTooLarge},
        {"Input materials' Yes adds 3, then Stocks' line of 3 would pass the most", 5, 0, "C50-01 3", "3", false,
         false, kMsgTotalTooLarge},
        {"Input materials' Yes adds 4, then Stocks' No could not put its 3 back", 3, 3, nullptr, "4", false, false,
         kMsgStockMovesNotTakenBack},
        {"Stocks' line added by Add 3 and Yes, then Input materials' 3 would pass the most", 5, 0, "C50-01 3", "3",
         true, true, kMsgTotalTooLarge, Added, Answer::Yes},
        {"Stocks' line taken out by Take Out 3 and No puts it back, then Input materials' 6 would pass the most", 5,
         0, "C50-01 3", "6", true, true, kMsgTotalTooLarge, TakenOut, Answer::No},
        {"Stocks' line added onto a balance not held yet, and No takes it back out", 5, 0, "K50-401 1 2777", nullptr,
         true, false, 0, Added, Answer::No},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Projects().Exec("UPDATE Stocks SET Pieces = ? WHERE Item_No = 'C50-01'",
                                    {kMaxStockQuantity - c.belowTheMost}));
        TF_Stocks* stocks = ShowForm(F_Stocks);
        if (c.takenOut) {
            stocks->Edit1->setText(QStringLiteral("C50-01"));
            stocks->Edit2->setText(QString::number(c.takenOut));
            ASSERT_TRUE(stocks->MyButton1Click(true)) << qPrintable(dialogs.Messages().join('|'));
        }
        if (c.stocksLine) {
            const QStringList typed = QString::fromLatin1(c.stocksLine).split(' ');
            stocks->Edit1->setText(typed.value(0));
            stocks->Edit2->setText(typed.value(1));
            stocks->Edit3->setText(typed.value(2));
            ASSERT_TRUE(stocks->LineTyped());
        }
        TF_Input_mat* input = c.inputLine ? TypeInInputMat("C50-01", QString::fromLatin1(c.inputLine), "") : nullptr;
        if (input) FocusOffTheBox(input, input->Edit2);
        FocusOffTheBox(stocks, stocks->Edit2);
        const size_t movements = stocks->Movements.size();
        const std::string stock = balances();
        const qint64 lineBefore = input ? onTheLine() : 0, documents = Documents();
        // Stock Operation, shown when Stocks' Yes is carried out, closed without a document.
        bool operationShown = false;
        test::Poller closeOperation([&operationShown] {
            if (F_Stocks_op && F_Stocks_op->isVisible()) {
                operationShown = true;
                F_Stocks_op->reject();
            }
            return false;
        });
        dialogs.Clear();
        // Stocks: its line moved as answered, then its document written (Yes)
        // or every movement taken back (No).
        const auto answerStocks = [&] {
            if (c.stocksLine) dialogs.AnswerChoice(c.line == Added ? 0 : 1);
            dialogs.AnswerYesNoCancel(c.stocksAnswer);
        };
        if (c.stocksFirst) answerStocks();
        if (input) dialogs.AnswerYesNoCancel(Answer::Yes);  // Input materials' line added
        if (!c.stocksFirst) answerStocks();

        QList<QWidget*> order{stocks};
        if (input && c.stocksFirst) order.append(input);
        if (input && !c.stocksFirst) order.prepend(input);
        const bool ended = CloseFormsAsking(order);
        QCoreApplication::processEvents();

        EXPECT_FALSE(operationShown) << "Stock Operation was shown";
        EXPECT_EQ(Documents(), documents);
        // The stock as it was: nothing carried out, or (the end gone
        // through) every movement taken back, no balance left that a line made.
        EXPECT_EQ(balances(), stock);
        if (!c.refusal) {
            EXPECT_TRUE(ended);
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
            EXPECT_FALSE(F_Stocks && F_Stocks->isVisible());
        } else {
            EXPECT_FALSE(ended);
            QWidget* refusing = c.inputRefuses ? static_cast<QWidget*>(input) : stocks;
            ASSERT_FALSE(dialogs.Log().empty());
            const auto& last = dialogs.Log().back();
            const QString refusal = c.refusal == kMsgStockMovesNotTakenBack
                                        ? StockText(kMsgStockMovesNotTakenBack)
                                              .arg(StockRefusal(kMsgTotalTooLarge) + QStringLiteral(" C50-01"))
                                        : StockRefusal(c.refusal);
            EXPECT_EQ(last.text, refusal);
            EXPECT_EQ(last.caption, refusing->windowTitle());
            // Nothing carried out: the document's line and Stocks' movements
            // as they were, both forms shown with what they hold.
            EXPECT_EQ(onTheLine(), lineBefore);
            EXPECT_EQ(stocks->Movements.size(), movements);
            EXPECT_TRUE(input->LineTyped());
            if (c.stocksLine) EXPECT_TRUE(stocks->LineTyped()) << "Stocks' line was carried out";
            EXPECT_TRUE(input->isVisible());
            EXPECT_TRUE(stocks->isVisible());
            if (c.refusal != kMsgStockMovesNotTakenBack)
                EXPECT_EQ(refusing->focusWidget(), c.inputRefuses ? input->Edit2 : stocks->Edit2)
                    << "the focus is not on the pieces refused";
        }

        // Let go for the next case.
        if (F_Stocks) F_Stocks->Movements.clear();
        dialogs.Clear();
        DeleteForms();
        QCoreApplication::processEvents();
    }
}

namespace {

// Scripted answers that note, for each message, the window it opens over.
struct NotingParents : ScriptedDialogs {
    std::vector<QWidget*> parents;
    void Message(const QString& text, const QString& caption, MsgIcon icon) override {
        parents.push_back(DialogParent());
        ScriptedDialogs::Message(text, caption, icon);
    }
};

}  // namespace

// What Stocks says about its answer at the end (the movements that can no
// longer be taken back, as No is given; no own company to write them for, as
// Yes is carried out) opens over Stocks, also when another window is the one
// the user worked in last and Edit Ascii was asked after Stocks.
TEST_F(ProgramsEndRefusals, WhatStocksSaysAsItsAnswerIsCarriedOutOpensOverStocks) {
    const struct {
        const char* what;
        Answer answer;
        std::function<void()> behind;  // done behind the form before the end
        QString said;
    } cases[] = {
        {"No, the movement no longer in the stock", Answer::No,
         [this] {
             ASSERT_TRUE(Projects().Exec("DELETE FROM Stocks WHERE Item_No = 'K50-401' AND Length = 2000"));
         },
         StockText(kMsgStockMovesNotTakenBack)
             .arg(StockMessageText(53, GetMessage(53)) + QStringLiteral(" K50-401"))},
        {"Yes, without an own company", Answer::Yes,
         [this] {
             ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM Companies WHERE Client = 0 AND Furnizor = 0"));
         },
         StockRefusal(204)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TF_Stocks* stocks = StocksWithAMovement();
        TF_EditStrings* e = TypeInEditAscii(QStringLiteral("Typed and dropped"));
        c.behind();
        QWidget other;
        other.setWindowTitle(QStringLiteral("Other"));
        other.show();
        QApplication::setActiveWindow(&other);
        other.activateWindow();
        QCoreApplication::processEvents();
        // The companies, opened for the own company to be added, closed without it.
        test::Poller closeCompanies([] {
            if (!F_Companies || !F_Companies->isVisible()) return false;
            F_Companies->close();
            return true;
        });
        NotingParents noting;
        {
            ScopedDialogs scope(noting);
            noting.AnswerYesNoCancel(c.answer);
            noting.AnswerYesNoCancel(Answer::No);  // Edit Ascii
            EXPECT_FALSE(CloseFormsAsking({stocks, e}));
        }
        ASSERT_FALSE(noting.Messages().isEmpty());
        EXPECT_EQ(noting.Messages().first(), c.said);
        ASSERT_FALSE(noting.parents.empty());
        const QWidget* over = noting.parents.front();
        EXPECT_EQ(over, stocks) << "opened over " << qPrintable(over ? over->windowTitle() : QStringLiteral("nothing"));
        EXPECT_TRUE(stocks->isVisible());
        EXPECT_EQ(stocks->Movements.size(), 1u);
        // Let go for the next case.
        stocks->Movements.clear();
        DeleteForms();
    }
}
