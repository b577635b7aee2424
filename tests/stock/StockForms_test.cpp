// The stock forms as a user works them: the Stocks form with its checks and
// the inventory document written on closing, the stock report, the stock
// document form with its lines (also typed by keyboard alone), and the list
// of documents with its filters.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QTableWidget>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/Translate.h"
#include "app/widgets/UnsavedInput.h"
#include "catalog/Navigator.h"
#include "catalog/Companies.h"
#include "catalog/pickers/SelCuloare.h"
#include "platform/Database.h"
#include "reports/output/R_ListOfParts.h"
#include "stock/Input_mat.h"
#include "reports/contents/engine/ReportDriver.h"
#include "stock/Stocks.h"
#include "stock/Stocks_op.h"
#include "stock/Transactions.h"
#include "stock/engine/StockRules.h"
#include "stock/StockFixture.h"
#include "support/ChosenAgain.h"
#include "support/DatabaseFaults.h"
#include "support/Keyboard.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

struct StockForms : test::StockFixture {
    Database& Projects() { return state.ADOConnection1; }
    // What the engine's readers tell, read by the checks below.
    CollectedMessages messages;
    std::vector<StockRow> Rows(const QString& item, const QString& colour) {
        std::optional<std::vector<StockRow>> rows = LoadStockRows(Projects(), item, colour, messages);
        EXPECT_TRUE(rows.has_value()) << qPrintable(messages.Texts.join('\n'));
        return rows.value_or(std::vector<StockRow>());
    }
    std::optional<StockDocumentRow> Document(qint64 id) {
        std::optional<StockDocumentRow> d;
        EXPECT_TRUE(LoadStockDocument(Projects(), id, d, messages)) << qPrintable(messages.Texts.join('\n'));
        return d;
    }
    int Count(const QString& sql, const QVariantList& params = {}) { return Projects().Scalar(sql, params)->toInt(); }
    std::optional<int> Pieces(const QString& item, const QString& colour, int length = -1) {
        for (const StockRow& r : Rows(item, colour))
            if (length < 0 || r.length == length) return r.pieces;
        return std::nullopt;
    }
    std::string Lines(qint64 id) {
        QStringList out;
        const std::optional<std::vector<StockLine>> lines = LoadDocumentLines(Projects(), id, messages);
        EXPECT_TRUE(lines.has_value()) << qPrintable(messages.Texts.join('\n'));
        for (const StockLine& l : lines.value_or(std::vector<StockLine>()))
            out << QString("%1/%2/%3/%4").arg(l.itemNo, l.qty ? QString::number(*l.qty) : "-",
                                              l.length ? QString::number(*l.length) : "-", l.colour);
        return out.join(' ').toStdString();
    }

    void Move(TF_Stocks* f, bool takeOut, const QString& item, const QString& pieces, const QString& length,
              const QString& colour) {
        f->Edit1->setText(item);
        f->Edit2->setText(pieces);
        f->Edit3->setText(length);
        f->Edit5->setText(colour);
        (takeOut ? f->MyButton2 : f->MyButton1)->click();
    }

    // Answers the next "Stock Operation" dialog with a name and a number.
    static void AnswerHeader(const QString& doc, const QString& nr) {
        QTimer::singleShot(0, [doc, nr] {
            F_Stocks_op->Edit1->setText(doc);
            F_Stocks_op->Edit2->setText(nr);
            F_Stocks_op->Edit5->setText("counted");
            F_Stocks_op->SpeedButton1->click();
        });
    }
};

}  // namespace

TEST_F(StockForms, EveryTextOfTheStockFormsHasARowInBothLanguages) {
    std::vector<QWidget*> forms{EnsureForm(F_Stocks), EnsureForm(F_Stocks_op), EnsureForm(F_Input_mat),
                                EnsureForm(F_Transactions)};
    for (int lang : {1, 2}) {
        for (QWidget* form : forms) {
            const StringsMap rows = LoadStringsMap(state.ADOConnection2, form->objectName(), lang);
            EXPECT_FALSE(rows.empty()) << qPrintable(form->objectName());
            int checked = 0;
            for (const auto& [component, fields] : CaptureStrings(form)) {
                for (const auto& [field, text] : fields) {
                    if (!text.contains(QRegularExpression("\\p{L}"))) continue;  // the navigator's arrows
                    ++checked;
                    const auto c = rows.find(component);
                    EXPECT_TRUE(c != rows.end() && c->second.count(field))
                        << lang << " " << qPrintable(form->objectName() + "/" + component + "/" + field + ": " + text);
                }
            }
            EXPECT_GT(checked, 0) << "no text captured from " << qPrintable(form->objectName());
        }
    }
    for (int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        for (int id : {45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 87, 88, 99, 100, 102, 134, 177, 204, 221, 317, 318,
                       int(kMsgPiecesBelowOne), int(kMsgLengthBelowOne), int(kMsgPiecesTooLarge),
                       int(kMsgLengthTooLarge), int(kMsgTotalTooLarge), kMsgAddLineToDocument,
                       kMsgSaveDocumentAndAddLine, kMsgLinePieces, kMsgDocumentNeeds, kMsgLinePiece,
                       kMsgLinePiecesMany, kMsgCompanyHasDocument, kMsgDocumentNamedExists})
            EXPECT_FALSE(GetMessage(id).startsWith("Unknown message")) << lang << " " << id;
    }
    for (int id : {kMsgPiecesTooLarge, kMsgLengthTooLarge, kMsgTotalTooLarge})
        EXPECT_TRUE(GetMessage(id).contains("%1")) << id;
}

TEST_F(StockForms, MovementsByHandAreWrittenAsOneInventoryDocumentOnClosing) {
    TF_Stocks* f = ShowForm(F_Stocks);
    const int docs = Count("SELECT COUNT(*) FROM Transactions");
    // Two new bars, a box of 100 screws, then one bar out again.
    Move(f, false, "K50-201", "2", "6500", "RAL9016");
    Move(f, false, "C50-01", "100", "", "");
    Move(f, true, "K50-201", "1", "6500", "RAL9016");
    Move(f, true, "G-EPDM-4", "", "2500", "");
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_EQ(Pieces("K50-201", "RAL9016", 6500), 1);
    EXPECT_EQ(Pieces("C50-01", ""), 140);
    EXPECT_EQ(Rows("G-EPDM-4", "").front().length, 47500);
    ASSERT_EQ(f->Movements.size(), 4u);

    AnswerHeader("Inventory", "17");
    f->MyButton3->click();
    EXPECT_FALSE(f->isVisible());
    EXPECT_TRUE(f->Movements.empty());
    ASSERT_EQ(Count("SELECT COUNT(*) FROM Transactions"), docs + 1);
    const qint64 id = Projects().Scalar("SELECT MAX(Id) FROM Transactions")->toLongLong();
    const std::optional<StockDocumentRow> d = Document(id);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->doc, "Inventory");
    EXPECT_EQ(d->nr.toInt(), 17);
    EXPECT_EQ(d->tip, kInventoryOperation);
    EXPECT_EQ(d->company, "Kesto Atelier");
    EXPECT_EQ(d->date, QDate::currentDate());
    EXPECT_EQ(d->remarks, "counted");
    EXPECT_EQ(Lines(id), "K50-201/2/6500/RAL9016 C50-01/100/0/ K50-201/-1/6500/RAL9016 G-EPDM-4/0/-2500/");

    // Shown again and closed without a movement: no dialog, no document.
    ShowForm(F_Stocks);
    f->close();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Transactions"), docs + 1);
}

TEST_F(StockForms, EachCheckOfAMovementStopsItWithItsMessage) {
    TF_Stocks* f = ShowForm(F_Stocks);
    const struct {
        bool takeOut;
        const char* item;
        const char* pieces;
        const char* length;
        const char* colour;
        int message;
    } cases[] = {
        {false, "", "1", "", "", 45},
        {false, "NO-SUCH", "1", "", "", 46},
        {false, "C50-01", "", "", "", 47},
        {false, "K50-101", "x", "6000", "RAL9016", 48},
        {false, "G-EPDM-4", "1", "100", "", 49},
        {false, "K50-101", "1", "", "RAL9016", 50},
        {false, "GL4-16-4", "0", "1.5", "", 51},
        {false, "C50-01", "1", "5", "", 52},
        {true, "K50-101", "1", "5000", "RAL9016", 53},
        {true, "K50-101", "5", "6000", "RAL9016", 54},
        // Zero or below is refused (an Add of -5 never takes out), and so is a
        // count, or a balance it would make, beyond the maximum.
        {false, "C50-01", "-5", "", "", kMsgPiecesBelowOne},
        {true, "C50-01", "-5", "", "", kMsgPiecesBelowOne},
        {false, "C50-01", "0", "", "", kMsgPiecesBelowOne},
        {true, "C50-01", "-2147483648", "", "", kMsgPiecesBelowOne},
        {false, "C50-01", "2147483647", "", "", kMsgPiecesTooLarge},
        {false, "C50-01", "999999961", "", "", kMsgTotalTooLarge},  // onto the 40 the demo holds
        {false, "G-EPDM-4", "", "0", "", kMsgLengthBelowOne},
        {false, "G-EPDM-4", "", "99999999999999999999", "", kMsgLengthTooLarge},
    };
    const double stock = Projects().Scalar("SELECT TOTAL(IFNULL(Pieces,0) + IFNULL(Length,0)) FROM Stocks")->toDouble();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.Clear();
        Move(f, c.takeOut, c.item, c.pieces, c.length, c.colour);
        EXPECT_EQ(dialogs.Messages(), QStringList{StockMessageText(c.message, GetMessage(c.message))});
    }
    EXPECT_EQ(Projects().Scalar("SELECT TOTAL(IFNULL(Pieces,0) + IFNULL(Length,0)) FROM Stocks")->toDouble(), stock);
    // The messages say what is allowed: at least 1, and the maximum by its number.
    EXPECT_TRUE(GetMessage(kMsgPiecesBelowOne).contains("at least 1"));
    EXPECT_TRUE(GetMessage(kMsgLengthBelowOne).contains("at least 1"));
    for (int id : {kMsgPiecesTooLarge, kMsgLengthTooLarge, kMsgTotalTooLarge}) {
        EXPECT_TRUE(StockMessageText(id, GetMessage(id)).contains("1000000000")) << id;
        EXPECT_FALSE(StockMessageText(id, GetMessage(id)).contains("whole number")) << id;
    }
    EXPECT_TRUE(StockMessageText(kMsgPiecesTooLarge, GetMessage(kMsgPiecesTooLarge)).contains("too large"));
    EXPECT_TRUE(f->Movements.empty());
    // "0" and an empty box are both accepted for the quantity an item does not have.
    dialogs.Clear();
    Move(f, false, "C50-01", "1", "0", "");
    Move(f, false, "G-EPDM-4", "0", "10", "");
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(f->Movements.size(), 2u);
    f->Movements.clear();
}

// A line refused by the button that moves it puts the focus on the box the
// refusal is about, as the program's end does, in both forms: the item's box
// for a missing or unknown item, the length's for a refused length, the
// pieces box for a refused count and for what the stock cannot give or hold.
// Input materials' Yes to add the line before another document is shown
// refuses it the same way.
TEST_F(StockForms, ALineRefusedByItsButtonPutsTheFocusOnTheBoxRefused) {
    // A second document, for the line asked about before it is shown.
    ASSERT_TRUE(Projects().Exec("INSERT INTO Transactions (Id, Doc, Nr, Data, Cust_Id, Company, Tip, Observatii) "
                                "VALUES (2, 'NIR', 102, '2015-03-05', 2, 'Alu Profile SRL', ?, '')",
                                {int(kReceipt)}));
    enum class Form { Stocks, Input };
    enum class Press { Add, TakeOut, NextAnsweredYes };
    enum class Box { Item, Pieces, Length };
    const struct {
        Form form;
        Press press;
        const char* item;
        const char* pieces;
        const char* length;
        const char* colour;
        int message;
        Box box;
    } cases[] = {
        {Form::Stocks, Press::Add, "C50-01", "1", "5", "", 52, Box::Length},  // a pieces item with a length
        {Form::Stocks, Press::Add, "", "1", "", "", 45, Box::Item},
        {Form::Stocks, Press::TakeOut, "NO-SUCH", "1", "", "", 46, Box::Item},
        {Form::Stocks, Press::Add, "K50-101", "1", "2x", "RAL9016", 51, Box::Length},
        {Form::Stocks, Press::Add, "K50-101", "1", "", "RAL9016", 50, Box::Length},
        {Form::Stocks, Press::Add, "K50-101", "x", "6000", "RAL9016", 48, Box::Pieces},
        {Form::Stocks, Press::Add, "G-EPDM-4", "1", "100", "", 49, Box::Pieces},
        {Form::Stocks, Press::Add, "G-EPDM-4", "", "99999999999999999999", "", kMsgLengthTooLarge, Box::Length},
        {Form::Stocks, Press::TakeOut, "G-EPDM-4", "", "0", "", kMsgLengthBelowOne, Box::Length},
        {Form::Stocks, Press::Add, "C50-01", "999999961", "", "", kMsgTotalTooLarge, Box::Pieces},  // onto the 40
        {Form::Stocks, Press::TakeOut, "K50-101", "5", "6000", "RAL9016", 54, Box::Pieces},
        {Form::Stocks, Press::TakeOut, "K50-101", "1", "5000", "RAL9016", 53, Box::Pieces},
        {Form::Input, Press::Add, "C50-01", "1", "5", "", 52, Box::Length},
        {Form::Input, Press::Add, "", "1", "", "", 45, Box::Item},
        {Form::Input, Press::TakeOut, "NO-SUCH", "1", "", "", 46, Box::Item},
        {Form::Input, Press::Add, "K50-401", "1", "2x", "", 51, Box::Length},
        {Form::Input, Press::Add, "C50-01", "x", "", "", 48, Box::Pieces},
        {Form::Input, Press::Add, "G-EPDM-4", "", "0", "", kMsgLengthBelowOne, Box::Length},
        {Form::Input, Press::Add, "C50-01", "1000000000", "", "", kMsgTotalTooLarge, Box::Pieces},  // onto the 40
        {Form::Input, Press::TakeOut, "C50-01", "41", "", "", 54, Box::Pieces},  // the document's line has 40
        {Form::Input, Press::TakeOut, "H-100", "1", "", "RAL9016", 221, Box::Pieces},  // no line of it
        {Form::Input, Press::NextAnsweredYes, "C50-01", "1", "5", "", 52, Box::Length},
        {Form::Input, Press::NextAnsweredYes, "NO-SUCH", "1", "", "", 46, Box::Item},
        {Form::Input, Press::NextAnsweredYes, "C50-01", "1000000000", "", "", kMsgTotalTooLarge, Box::Pieces},
    };
    const QString stock = Projects().Scalar("SELECT TOTAL(IFNULL(Pieces,0) + IFNULL(Length,0)) FROM Stocks")->toString();
    const QString lines = Projects().Scalar("SELECT TOTAL(IFNULL(Qty,0) + IFNULL(Length,0)) FROM Trans_Details")->toString();
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2: %3/%4/%5 (%6)")
                         .arg(c.form == Form::Stocks ? "Stocks" : "Input materials")
                         .arg(int(c.press))
                         .arg(c.item, c.pieces, c.length)
                         .arg(c.message)
                         .toStdString());
        QWidget* form = nullptr;
        QLineEdit *item = nullptr, *pieces = nullptr, *length = nullptr, *colour = nullptr;
        QAbstractButton* button = nullptr;
        if (c.form == Form::Stocks) {
            TF_Stocks* f = ShowForm(F_Stocks);
            form = f;
            item = f->Edit1, pieces = f->Edit2, length = f->Edit3, colour = f->Edit5;
            button = c.press == Press::Add ? f->MyButton1 : f->MyButton2;
        } else {
            TF_Input_mat* f = ShowForm(F_Input_mat);
            // On the demo receipt, no line typed.
            for (QLineEdit* e : {f->Edit1, f->Edit6, f->Edit2, f->Edit3, f->Edit5}) e->clear();
            ASSERT_FALSE(f->LineTyped());
            f->Navigate(TF_Input_mat::NavButton::First);
            ASSERT_EQ(f->DocumentId, "1");
            form = f;
            item = f->Edit1, pieces = f->Edit2, length = f->Edit3, colour = f->Edit5;
            button = c.press == Press::Add       ? static_cast<QAbstractButton*>(f->MyButton1)
                     : c.press == Press::TakeOut ? static_cast<QAbstractButton*>(f->MyButton2)
                                                 : f->NavButtons[int(TF_Input_mat::NavButton::Next)];
        }
        item->setText(c.item);
        pieces->setText(c.pieces);
        length->setText(c.length);
        colour->setText(c.colour);
        // Pressed as by a click, which gives the button the focus.
        button->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(form->focusWidget(), button);
        dialogs.Clear();
        if (c.press == Press::NextAnsweredYes) dialogs.AnswerYesNoCancel(Answer::Yes);
        button->click();

        ASSERT_FALSE(dialogs.Log().empty());
        EXPECT_EQ(dialogs.Log().back().text, StockMessageText(c.message, GetMessage(c.message)));
        EXPECT_EQ(dialogs.Log().back().caption, form->windowTitle());
        QLineEdit* refused = c.box == Box::Item ? item : c.box == Box::Length ? length : pieces;
        EXPECT_EQ(form->focusWidget(), refused) << "the focus is on "
                                                << qPrintable(form->focusWidget() ? form->focusWidget()->objectName()
                                                                                  : QStringLiteral("nothing"));
        // Nothing moved; the line stays typed, on its document.
        EXPECT_EQ(item->text(), c.item);
        EXPECT_EQ(pieces->text(), c.pieces);
        if (c.form == Form::Input) EXPECT_EQ(F_Input_mat->DocumentId, "1");
    }
    EXPECT_EQ(Projects().Scalar("SELECT TOTAL(IFNULL(Pieces,0) + IFNULL(Length,0)) FROM Stocks")->toString(), stock);
    EXPECT_EQ(Projects().Scalar("SELECT TOTAL(IFNULL(Qty,0) + IFNULL(Length,0)) FROM Trans_Details")->toString(),
              lines);
    EXPECT_TRUE(F_Stocks->Movements.empty());
}

TEST_F(StockForms, SearchAndGridClickFillTheBoxes) {
    TF_Stocks* f = ShowForm(F_Stocks);
    const int all = f->DBGrid1->rowCount();
    EXPECT_EQ(all, Count("SELECT COUNT(*) FROM Stocks"));
    f->Edit4->setText("k50-2");
    ASSERT_EQ(f->DBGrid1->rowCount(), 2);
    f->DBGrid1CellClick(1);
    EXPECT_EQ(f->Edit1->text(), "K50-201");
    EXPECT_EQ(f->Edit2->text(), "1");
    EXPECT_EQ(f->Edit3->text(), "950");
    EXPECT_EQ(f->Edit5->text(), "RAL9016");
    f->PickerActive = true;  // a click while a picker is open changes nothing
    f->DBGrid1CellClick(0);
    EXPECT_EQ(f->Edit3->text(), "950");
    f->Edit4->clear();
    EXPECT_EQ(f->DBGrid1->rowCount(), all);
}

// The grids show their texts whole: the largest count a balance can hold in
// the Stocks form's counts, and every head of the list of documents in both
// languages ("Type" lost its left edge).
TEST_F(StockForms, TheGridsShowTheLargestCountAndTheirHeadsWhole) {
    const QString largest = QString::number(kMaxStockQuantity);
    ASSERT_TRUE(Projects().Exec("INSERT INTO Stocks (Item_No, ITEM_COD_FABRICA, Pieces, Length, cod_culoare) "
                                "VALUES ('ZZ-LARGEST', '', ?, ?, '')",
                                {kMaxStockQuantity, kMaxStockQuantity}));
    TF_Stocks* f = ShowForm(F_Stocks);
    f->Edit4->setText("ZZ-LARGEST");
    ASSERT_EQ(f->DBGrid1->rowCount(), 1);
    const QAbstractItemView* grid = f->DBGrid1;
    for (int c : {2, 3}) {
        EXPECT_EQ(f->DBGrid1->item(0, c)->text(), largest);
        EXPECT_GE(f->DBGrid1->columnWidth(c), grid->sizeHintForColumn(c))
            << qPrintable(f->DBGrid1->horizontalHeaderItem(c)->text());
    }

    TF_Transactions* t = EnsureForm(F_Transactions);
    for (int lang : {1, 2}) {
        TranslateForm(t, lang);
        ShowForm(F_Transactions);
        const QHeaderView* heads = t->DBGrid1->horizontalHeader();
        for (int c = 0; c < t->DBGrid1->columnCount(); ++c)
            EXPECT_GE(t->DBGrid1->columnWidth(c), heads->sectionSizeHint(c))
                << lang << " " << qPrintable(t->DBGrid1->horizontalHeaderItem(c)->text());
        t->hide();
    }
}

TEST_F(StockForms, WithoutAnOwnCompanyTheMovementsStayPending) {
    ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM Companies WHERE Client = 0 AND Furnizor = 0"));
    TF_Stocks* f = ShowForm(F_Stocks);
    Move(f, false, "H-100", "3", "", "RAL9016");
    const int docs = Count("SELECT COUNT(*) FROM Transactions");
    EnsureForm(F_Companies);
    QTimer::singleShot(0, [] { F_Companies->close(); });  // the user closes the editor without adding it
    f->close();
    EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(204)});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Transactions"), docs);
    EXPECT_EQ(f->Movements.size(), 1u);
    // The own company added: the next closing writes the pending movement.
    ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Companies (Company, Client, Furnizor) VALUES ('Own', 0, 0)"));
    ShowForm(F_Stocks);
    EXPECT_EQ(f->Movements.size(), 1u);
    AnswerHeader("Late", "3");
    f->close();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Transactions"), docs + 1);
    EXPECT_TRUE(f->Movements.empty());
}

// The stock forms' refusals of what is no line are titled with their form,
// in each language: Stocks' Yes at the program's end with no own company,
// Input materials' supplier chooser with no supplier, and the deletion of a
// document whose stock can no longer be given back.
TEST_F(StockForms, TheStockFormsOtherRefusalsAreTitledWithTheirForm) {
    const struct {
        const char* what;
        std::function<QWidget*()> refuse;  // the refusing form, its refusal shown
        int message;
        const char* title[2];  // the form's title in English and in Romanian
    } cases[] = {
        {"Stocks' Yes at the program's end with no own company",
         [this] {
             EXPECT_TRUE(state.ADOConnection2.Exec("DELETE FROM Companies WHERE Client = 0 AND Furnizor = 0"));
             TF_Stocks* f = ShowForm(F_Stocks);
             Move(f, false, "H-100", "3", "", "RAL9016");
             EXPECT_EQ(f->Movements.size(), 1u);
             dialogs.AnswerYesNoCancel(Answer::Yes);
             EnsureForm(F_Companies);
             QTimer::singleShot(0, [] { F_Companies->close(); });  // closed without adding it
             EXPECT_FALSE(CloseFormsAsking({f}));
             EXPECT_EQ(f->Movements.size(), 1u);
             return static_cast<QWidget*>(f);
         },
         204, {"Stocks", "Stocuri"}},
        {"Input materials' supplier chooser with no supplier",
         [this] {
             EXPECT_TRUE(state.ADOConnection2.Exec("DELETE FROM Companies WHERE Furnizor <> 0"));
             TF_Input_mat* f = ShowForm(F_Input_mat);
             f->LastEntered = f->Edit11;
             EnsureForm(F_Companies);
             QTimer::singleShot(0, [] { F_Companies->close(); });
             f->MyButton5->click();
             return static_cast<QWidget*>(f);
         },
         177, {"Input materials", "Intrari materiale"}},
        {"Input materials' deletion of the receipt whose screws were used",
         [this] {
             EXPECT_TRUE(Projects().Exec("UPDATE Stocks SET Pieces = 1 WHERE Item_No = 'C50-01'"));
             TF_Input_mat* f = ShowForm(F_Input_mat);
             EXPECT_EQ(f->DocumentId, "1");
             dialogs.AnswerYes(true);  // "Delete record?"
             f->NavButtons[int(TF_Input_mat::NavButton::Delete)]->click();
             EXPECT_EQ(f->DocumentId, "1") << "the document was deleted";
             return static_cast<QWidget*>(f);
         },
         54, {"Input materials", "Intrari materiale"}},
    };
    for (const int lang : {1, 2}) {
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        for (const auto& c : cases) {
            SCOPED_TRACE(QStringLiteral("%1, language %2").arg(c.what).arg(lang).toStdString());
            dialogs.Clear();
            QWidget* form = c.refuse();
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_EQ(form->windowTitle(), c.title[lang - 1]);
            const auto refusal = std::find_if(dialogs.Log().rbegin(), dialogs.Log().rend(),
                                              [](const auto& asked) { return asked.kind == "message"; });
            ASSERT_NE(refusal, dialogs.Log().rend()) << "nothing refused";
            EXPECT_TRUE(refusal->text.startsWith(GetMessage(c.message))) << qPrintable(refusal->text);
            EXPECT_EQ(refusal->caption, c.title[lang - 1]) << "the refusal is not titled with its form";
        }
        // Made anew in the next language, as at the program's next start.
        delete F_Stocks_op;
        delete F_Stocks;
        delete F_Input_mat;
        delete F_Companies;
    }
    state.LangId = 1;
    CollectedMessages loadNotes;
    EXPECT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
}

// Input materials' supplier chooser over a supplier list that fails after its
// first supplier: told once as a table that could not be read, in the user's
// language; no supplier offered, and never taken as "no supplier" (no
// refusal, no Companies form).
TEST_F(StockForms, ASupplierListNotReadWholeIsToldAndOffersNone) {
    Database& settings = state.ADOConnection2;
    ASSERT_TRUE(settings.Exec("INSERT INTO Companies (Company, Client, Furnizor) VALUES ('Beta Glass', 0, -1)"));
    const QString companies = QStringLiteral("Companies");
    test::InEachLanguage(settings, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        TF_Input_mat* f = ShowForm(F_Input_mat);
        dialogs.Clear();
        {
            test::ReadFailingPartWay failing(settings, companies,
                                             test::AfterTheFirstRowWhere(companies, QStringLiteral("Furnizor = -1")));
            ASSERT_TRUE(failing.Ok()) << qPrintable(settings.LastError());
            f->LastEntered = f->Edit11;
            EnsureForm(F_Companies);
            QTimer::singleShot(0, [] {
                if (F_Companies) F_Companies->close();
            });
            f->MyButton5->click();
        }
        test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, companies,
                                      test::ReadFailingPartWay::Reason());
        EXPECT_EQ(f->ComboBox1->count(), 0);
        EXPECT_FALSE(F_Companies && F_Companies->isVisible());
        delete F_Input_mat;
        delete F_Companies;
    });
}

TEST_F(StockForms, TheHeaderDialogClosedWithoutOkWritesNothing) {
    TF_Stocks* f = ShowForm(F_Stocks);
    Move(f, false, "H-100", "3", "", "RAL9016");
    const int docs = Count("SELECT COUNT(*) FROM Transactions");
    QTimer::singleShot(0, [] {
        F_Stocks_op->Edit1->setText("No number");
        F_Stocks_op->SpeedButton1->click();  // refused: the number is missing
        EXPECT_TRUE(F_Stocks_op->isVisible());
        F_Stocks_op->close();
    });
    f->close();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Transactions"), docs);
    EXPECT_EQ(f->Movements.size(), 1u);
    f->Movements.clear();
}

TEST_F(StockForms, TheStockReportListsTheGridWithValues) {
    FR_ListOfParts = new TFR_ListOfParts();
    TF_Stocks* f = ShowForm(F_Stocks);
    f->Edit4->setText("C50");
    // The first report on a small screen sizes the report window to it.
    state.ReportWindowSized = false;
    const QRect screen = FR_ListOfParts->screen()->geometry();
    const std::optional<QSize> fitted = SmallScreenReportSize(screen.size());
    ASSERT_TRUE(fitted) << "the test screen is smaller than 1024 x 768";
    f->MyButton4->click();
    EXPECT_TRUE(state.ReportWindowSized);
    EXPECT_EQ(FR_ListOfParts->size(), *fitted);
    EXPECT_NEAR(FR_ListOfParts->frameGeometry().center().x(), screen.center().x(), 2) << "centred on the screen";
    EXPECT_NEAR(FR_ListOfParts->frameGeometry().center().y(), screen.center().y(), 2);
    ASSERT_EQ(FR_ListOfParts->Tables.size(), 1u);
    const ReportTable& t = FR_ListOfParts->Tables[0];
    EXPECT_EQ(FR_ListOfParts->ReportNumber, 3);
    ASSERT_EQ(t.RowCount, 3);
    EXPECT_EQ(t.Text(0, 5), GetMessage(317));
    EXPECT_EQ(t.Text(1, 1), "C50-01");
    EXPECT_EQ(t.Text(1, 2), "40");
    EXPECT_EQ(t.Text(1, 3), "");
    EXPECT_EQ(t.Text(1, 5), "0.95");
    EXPECT_EQ(t.Text(1, 6), "38");
    EXPECT_EQ(t.Text(2, 0), GetMessage(134));
    EXPECT_EQ(t.Text(2, 6), "38 EUR");
}

TEST_F(StockForms, AReceiptEnteredInTheDocumentFormAndDeletedAgain) {
    TF_Input_mat* f = ShowForm(F_Input_mat);
    ASSERT_EQ(f->Documents().size(), 1u);  // the demo receipt
    EXPECT_EQ(f->DocumentId, "1");
    EXPECT_TRUE(f->LinePanelShown());
    EXPECT_EQ(f->DBGrid1->rowCount(), 3);
    EXPECT_TRUE(f->Label11->isVisibleTo(f));
    EXPECT_EQ(f->Edit11->text(), "Alu Profile SRL");
    const QString stockBefore = QString::number(Count("SELECT TOTAL(IFNULL(Pieces,0)*100000 + IFNULL(Length,0)) FROM Stocks"));

    // A new header: name, number, date and supplier, then posted.
    f->NavButtons[int(TF_Input_mat::NavButton::Insert)]->click();
    EXPECT_FALSE(f->LinePanelShown());
    EXPECT_FALSE(f->MyButton1->isEnabled());
    f->DBEdit5->setText("Receipt 2");
    f->DBEdit1->setText("202");
    f->DBEdit2->setDate(QDate(2026, 6, 3));
    f->ChooseSupplier("Alu Profile SRL");
    f->NavButtons[int(TF_Input_mat::NavButton::Post)]->click();
    ASSERT_EQ(f->Documents().size(), 2u);
    const qint64 id = f->Documents().back().id;
    EXPECT_EQ(f->DocumentId, QString::number(id));
    EXPECT_TRUE(f->LinePanelShown());
    EXPECT_TRUE(f->MyButton1->isEnabled());
    const std::optional<StockDocumentRow> d = Document(id);
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->date, QDate(2026, 6, 3));
    EXPECT_EQ(d->custId.toInt(), 2);
    EXPECT_EQ(d->tip, kReceipt);

    // Three lines: bars, screws, gasket.
    auto line = [&](bool out, const char* item, const char* pieces, const char* length, const char* colour) {
        f->Edit1->setText(item);
        f->Edit2->setText(pieces);
        f->Edit3->setText(length);
        f->Edit5->setText(colour);
        (out ? f->MyButton2 : f->MyButton1)->click();
    };
    line(false, "K50-101", "3", "6000", "RAL9016");
    line(false, "C50-01", "20", "", "");
    line(false, "G-EPDM-4", "", "5000", "");
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_EQ(f->DBGrid1->rowCount(), 3);
    EXPECT_EQ(f->Edit1->text(), "");  // the boxes are emptied after a movement
    EXPECT_EQ(Pieces("K50-101", "RAL9016", 6000), 7);
    EXPECT_EQ(Pieces("C50-01", ""), 60);
    // Take-outs past the line or of an item without a line are refused.
    line(true, "C50-01", "21", "", "");
    line(true, "H-100", "1", "", "RAL9016");
    EXPECT_EQ(dialogs.Messages(), (QStringList{GetMessage(54), GetMessage(221)}));
    EXPECT_EQ(Pieces("C50-01", ""), 60);

    // Deleted (after "Delete record?"): the stock is back as it was.
    dialogs.Clear();
    dialogs.AnswerYes(false);
    f->NavButtons[int(TF_Input_mat::NavButton::Delete)]->click();
    EXPECT_EQ(f->Documents().size(), 2u);
    dialogs.AnswerYes(true);
    f->NavButtons[int(TF_Input_mat::NavButton::Delete)]->click();
    EXPECT_EQ(f->Documents().size(), 1u);
    EXPECT_EQ(QString::number(Count("SELECT TOTAL(IFNULL(Pieces,0)*100000 + IFNULL(Length,0)) FROM Stocks")), stockBefore);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Trans_Details WHERE ID = ?", {id}), 0);
    EXPECT_EQ(f->DocumentId, "1");
}

TEST_F(StockForms, TheDocumentFormWithoutDocumentsAndWithAConsumption) {
    ASSERT_TRUE(Projects().Exec("DELETE FROM Transactions"));
    TF_Input_mat* f = ShowForm(F_Input_mat);
    EXPECT_EQ(f->DocumentId, "-1");
    EXPECT_FALSE(f->LinePanelShown());
    EXPECT_FALSE(f->MyButton1->isEnabled());
    EXPECT_FALSE(f->MyButton2->isEnabled());
    f->close();
    ASSERT_GT(WriteStockDocument(Projects(), {"Use", 1, QDate(2026, 1, 1), 1, "Kesto Atelier", kConsumption, ""}, {},
                                 messages),
              0);
    f->DocumentId.clear();
    ShowForm(F_Input_mat);
    EXPECT_TRUE(f->Label12->isVisibleTo(f));
    // The document types are captions: each language names them in its own words.
    const StringsMap english = LoadStringsMap(state.ADOConnection2, "F_Input_mat", 1);
    const StringsMap romanian = LoadStringsMap(state.ADOConnection2, "F_Input_mat", 2);
    for (const char* label : {"Label11", "Label12", "Label13"})
        EXPECT_NE(english.at(label).at("Caption"), romanian.at(label).at("Caption")) << label;
    EXPECT_EQ(f->Label12->text(), english.at("Label12").at("Caption"));
    EXPECT_FALSE(f->MyButton1->isEnabled());
    EXPECT_FALSE(f->MyButton2->isEnabled());
    // A search that finds nothing hides the lines.
    f->Edit4->setText("zzz");
    EXPECT_EQ(f->DocumentId, "-1");
    EXPECT_FALSE(f->LinePanelShown());
    f->Edit4->clear();
    EXPECT_TRUE(f->LinePanelShown());
}

TEST_F(StockForms, TheListFiltersAndOpensADocument) {
    ASSERT_TRUE(Projects().Exec("DELETE FROM Transactions"));
    const QDate today = QDate::currentDate();
    for (const auto& [nr, days, tip] : std::vector<std::tuple<int, int, int>>{{12, -3, 0}, {12, 0, 2}, {13, -1, 2}, {14, -10, 0}})
        ASSERT_GT(WriteStockDocument(Projects(), {"D", nr, today.addDays(days), 2, "Alu Profile SRL", tip, ""}, {},
                                     messages),
                  0);
    TF_Transactions* f = ShowForm(F_Transactions);
    ASSERT_EQ(f->DBGrid1->rowCount(), 4);
    EXPECT_FALSE(f->CheckBox1->isEnabled());
    f->SpeedButton1->click();  // filter mode
    ASSERT_TRUE(f->CheckBox1->isEnabled());
    f->CheckBox1->click();
    EXPECT_TRUE(f->Edit1->isVisibleTo(f));
    f->Edit1->setText("12");
    EXPECT_EQ(f->DBGrid1->rowCount(), 2);
    f->CheckBox4->click();
    f->ComboBox1->setCurrentText("2");
    f->ComboBox1Click();
    EXPECT_EQ(f->DBGrid1->rowCount(), 1);
    f->CheckBox1->click();  // the type alone
    EXPECT_EQ(f->DBGrid1->rowCount(), 2);
    f->CheckBox4->click();
    f->CheckBox2->click();  // dates filter only once both ends were picked
    EXPECT_EQ(f->DBGrid1->rowCount(), 4);
    f->DTP1->setDate(today.addDays(-3));
    EXPECT_EQ(f->DBGrid1->rowCount(), 4);
    f->DTP2->setDate(today.addDays(-1));
    EXPECT_EQ(f->DBGrid1->rowCount(), 2);  // both days included
    f->SpeedButton1->click();  // off: every document again
    EXPECT_EQ(f->DBGrid1->rowCount(), 4);
    EXPECT_FALSE(f->CheckBox2->isChecked());

    // The list's navigator shows the four moves only and walks the list.
    using Nav = TDBNavigator::Button;
    EXPECT_EQ(f->DBNavigator1->ShownButtons(), (QList<Nav>{Nav::First, Nav::Prior, Nav::Next, Nav::Last}));
    const struct {
        Nav button;
        int row;
    } moves[] = {{Nav::Last, 3}, {Nav::Next, 3}, {Nav::Prior, 2}, {Nav::First, 0}, {Nav::Prior, 0}, {Nav::Next, 1}};
    for (const auto& m : moves) {
        f->DBNavigator1->ButtonOf(m.button)->click();
        EXPECT_EQ(f->CurrentRow(), m.row) << int(m.button);
    }

    // A double click opens the document modally: the list waits until the
    // document is closed.
    f->SetCurrentRow(2);
    bool modal = false, shown = false;
    QString docId, nr;
    QTimer::singleShot(0, [&] {
        shown = F_Input_mat && F_Input_mat->isVisible();
        modal = shown && QApplication::activeModalWidget() == F_Input_mat;
        if (!shown) return;
        docId = F_Input_mat->DocumentId;
        nr = F_Input_mat->DBEdit1->text();
        F_Input_mat->MyButton3->click();
    });
    f->DBGrid1DblClick();
    EXPECT_TRUE(modal) << "shown without waiting";
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown);
    EXPECT_EQ(docId, QString::number(f->Rows()[2].id));
    EXPECT_EQ(nr, "13");
    EXPECT_FALSE(F_Input_mat->isVisible());
    EXPECT_EQ(F_Input_mat->windowModality(), Qt::NonModal) << "modeless again when opened from the menu";
}

TEST_F(StockForms, AFailingDocumentKeepsTheMovementsForTheNextClosing) {
    TF_Stocks* f = ShowForm(F_Stocks);
    Move(f, false, "H-100", "3", "", "RAL9016");
    Move(f, true, "C50-01", "5", "", "");
    const int docs = Count("SELECT COUNT(*) FROM Transactions");
    const int lines = Count("SELECT COUNT(*) FROM Trans_Details");
    ASSERT_TRUE(Projects().Exec("CREATE TRIGGER fail BEFORE INSERT ON Trans_Details WHEN NEW.Item_No = 'C50-01' "
                                "BEGIN SELECT RAISE(ABORT, 'injected'); END"));
    AnswerHeader("Inventory", "5");
    f->close();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains("injected"));
    // The document not saved named first, then the database's reason.
    EXPECT_TRUE(dialogs.Messages()[0].startsWith(StockDocumentNotSaved("Inventory", QString())))
        << qPrintable(dialogs.Messages()[0]);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Transactions"), docs);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Trans_Details"), lines);
    EXPECT_EQ(f->Movements.size(), 2u);
    ASSERT_TRUE(Projects().Exec("DROP TRIGGER fail"));
    ShowForm(F_Stocks);
    AnswerHeader("Inventory", "5");
    f->close();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Transactions"), docs + 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Trans_Details"), lines + 2);
}

TEST_F(StockForms, ThePickerButtonFillsTheBoxLastEntered) {
    TF_Stocks* f = ShowForm(F_Stocks);
    f->Edit2->setText("4");
    f->LastEntered = f->Edit5;
    f->Edit5->setText("RAL70");
    QTimer::singleShot(0, [] {
        ASSERT_TRUE(F_SelCuloare && F_SelCuloare->isVisible());
        F_SelCuloare->DBGrid1->setCurrentCell(0, 0);
        F_SelCuloare->MyButton1Click();
    });
    f->MyButton5->click();
    EXPECT_EQ(f->Edit5->text(), "RAL7016");
    EXPECT_EQ(f->Edit2->text(), "4");
    EXPECT_FALSE(f->PickerActive);
    EXPECT_EQ(f->LastEntered, nullptr);
}

TEST_F(StockForms, TheDocumentNavigatorAndCancel) {
    for (int n : {2, 3})
        ASSERT_GT(WriteStockDocument(Projects(),
                                     {QString("Doc %1").arg(n), n, QDate(2026, 1, n), 2, "Alu Profile SRL", kReceipt, ""},
                                     {}, messages),
                  0);
    TF_Input_mat* f = ShowForm(F_Input_mat);
    ASSERT_EQ(f->Documents().size(), 3u);
    auto press = [f](TF_Input_mat::NavButton b) { f->NavButtons[int(b)]->click(); };
    press(TF_Input_mat::NavButton::Last);
    EXPECT_EQ(f->DBEdit5->text(), "Doc 3");
    EXPECT_EQ(f->DocumentId, QString::number(f->Documents()[2].id));
    EXPECT_EQ(f->DBGrid1->rowCount(), 0);
    press(TF_Input_mat::NavButton::Prior);
    EXPECT_EQ(f->DBEdit5->text(), "Doc 2");
    press(TF_Input_mat::NavButton::First);
    EXPECT_EQ(f->DBEdit5->text(), "NIR");
    EXPECT_EQ(f->DBGrid1->rowCount(), 3);
    // An edit cancelled leaves the stored header; an edit posted stores it and stays on it.
    f->DBEdit5->setText("Changed");
    emit f->DBEdit5->textEdited("Changed");
    EXPECT_TRUE(f->Editing());
    press(TF_Input_mat::NavButton::Cancel);
    EXPECT_EQ(f->DBEdit5->text(), "NIR");
    f->DBEdit3->setText("checked");
    emit f->DBEdit3->textEdited("checked");
    press(TF_Input_mat::NavButton::Post);
    EXPECT_FALSE(f->Editing());
    EXPECT_EQ(f->DocumentId, "1");
    EXPECT_EQ(Document(1)->remarks, "checked");
    // Moving away from an unposted edit drops it.
    f->DBEdit5->setText("Lost");
    emit f->DBEdit5->textEdited("Lost");
    press(TF_Input_mat::NavButton::Next);
    EXPECT_EQ(f->DBEdit5->text(), "Doc 2");
    EXPECT_EQ(Document(1)->doc, "NIR");
}

// The document form with the keyboard alone: Tab leaves the list of lines
// (Shift+Tab too), and two lines are typed into the boxes and added with
// Enter on Add.
TEST_F(StockForms, LinesOfTheDocumentFormByKeyboard) {
    TF_Input_mat* f = ShowForm(F_Input_mat);
    QApplication::setActiveWindow(f);
    f->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(f->LinePanelShown());
    const int lines = f->DBGrid1->rowCount();
    ASSERT_GT(lines, 1);
    for (const int key : {int(Qt::Key_Tab), int(Qt::Key_Backtab)}) {
        f->DBGrid1->setFocus(Qt::TabFocusReason);
        f->DBGrid1->setCurrentCell(0, 0);
        ASSERT_TRUE(test::TypeKey(key, key == Qt::Key_Tab ? Qt::NoModifier : Qt::ShiftModifier));
        EXPECT_FALSE(test::FocusIn(f->DBGrid1)) << "Tab stays in the list of lines";
    }
    // Tab on from the list to a box: its name.
    const auto tabTo = [](QWidget* box) {
        for (int tabs = 0; QApplication::focusWidget() != box && tabs < 30; ++tabs)
            if (!test::TypeTab()) break;
        return QApplication::focusWidget() == box;
    };
    const std::optional<int> before = Pieces("C50-01", "");
    for (const char* pieces : {"5", "7"}) {
        f->DBGrid1->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(tabTo(f->Edit1));
        ASSERT_TRUE(test::TypeText("C50-01"));
        ASSERT_TRUE(tabTo(f->Edit2));
        ASSERT_TRUE(test::TypeText(QString::fromLatin1(pieces)));
        ASSERT_TRUE(tabTo(f->MyButton1));
        ASSERT_TRUE(test::TypeKey(Qt::Key_Return));
        EXPECT_EQ(f->Edit1->text(), "");  // added: the boxes are emptied
    }
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_EQ(Pieces("C50-01", ""), before.value_or(0) + 12);
}

// Tab walks the document form's lower half in the order it is seen, in both
// languages: the list of lines (which shows where its focus is), then the
// line's boxes and buttons from Item down; after Add the focus is on Item for
// the next line.
TEST_F(StockForms, TheDocumentFormIsWalkedInTheOrderSeenAndAddGoesBackToItem) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        TF_Input_mat* f = ShowForm(F_Input_mat);
        TranslateForm(f, lang);
        QApplication::setActiveWindow(f);
        f->activateWindow();
        QCoreApplication::processEvents();
        ASSERT_TRUE(f->LinePanelShown());
        f->DBEdit3->setFocus(Qt::TabFocusReason);
        QStringList walked;
        for (int tabs = 0; tabs < 10; ++tabs) {
            ASSERT_TRUE(test::TypeTab());
            walked << QApplication::focusWidget()->objectName();
        }
        EXPECT_EQ(walked.join(' ').toStdString(), "DBGrid1 Edit1 SpeedButton1 Edit6 Edit2 Edit3 Edit5 MyButton5 MyButton1 MyButton2");
        // The list shows its focus: a current line is marked.
        f->DBEdit3->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(test::TypeTab());
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f->DBGrid1));
        EXPECT_TRUE(f->DBGrid1->currentIndex().isValid()) << "the list takes the keys with no line marked";

        f->Edit1->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(test::TypeText("C50-01"));
        f->Edit2->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(test::TypeText("1"));
        f->MyButton1->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(test::TypeKey(Qt::Key_Return));
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_EQ(f->Edit1->text(), "");
        EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f->Edit1)) << "Add keeps the focus";
        f->hide();
        TranslateForm(f, 1);
    }
}

// A search typed while a new header is being entered does not drop it
// without a word: the question "Save the changes of the current record?";
// Yes saves it, No drops it, Cancel keeps it (and the search as it was).
TEST_F(StockForms, ASearchWhileANewHeaderIsEnteredAsksFirst) {
    const struct {
        Answer answer;
        bool saved, stillEntered;
        const char* search;  // what the search box holds afterwards
    } cases[] = {{Answer::Yes, true, false, "R"}, {Answer::No, false, false, "R"}, {Answer::Cancel, false, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        TF_Input_mat* f = ShowForm(F_Input_mat);
        const qlonglong before = Count("SELECT COUNT(*) FROM Transactions");
        f->NavButtons[int(TF_Input_mat::NavButton::Insert)]->click();
        f->DBEdit5->setText("Receipt 9");
        f->DBEdit1->setText("909");
        f->ChooseSupplier("Alu Profile SRL");
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(c.answer);
        f->Edit4->setText("R");
        ASSERT_EQ(dialogs.Log().size(), 1u) << "no question";
        EXPECT_EQ(dialogs.Log()[0].text, GetMessage(5404));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Transactions WHERE Doc = 'Receipt 9'"), c.saved ? 1 : 0);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Transactions"), before + (c.saved ? 1 : 0));
        EXPECT_EQ(f->Inserting(), c.stillEntered);
        if (c.stillEntered) EXPECT_EQ(f->DBEdit5->text(), "Receipt 9");
        EXPECT_EQ(f->Edit4->text(), c.search);
        if (c.saved) ASSERT_TRUE(Projects().Exec("DELETE FROM Transactions WHERE Doc = 'Receipt 9'"));
        f->Navigate(TF_Input_mat::NavButton::Cancel);
        f->hide();
    }
}

// A search typed while a stored document's header is changed asks as for a
// new header: Yes stores the change, No drops it, Cancel keeps it (and the
// search as it was).
TEST_F(StockForms, ASearchWhileAStoredHeaderIsChangedAsksFirst) {
    const struct {
        Answer answer;
        bool saved, stillChanged;
        const char* search;  // what the search box holds afterwards
    } cases[] = {{Answer::Yes, true, false, "N"}, {Answer::No, false, false, "N"}, {Answer::Cancel, false, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.answer));
        TF_Input_mat* f = ShowForm(F_Input_mat);
        ASSERT_EQ(f->DBEdit5->text(), "NIR");
        const QString remarks = f->DBEdit3->text();
        ASSERT_FALSE(remarks.isEmpty());
        // "!" typed at the end of the remarks, as the keyboard types it.
        f->DBEdit3->setFocus();
        f->DBEdit3->end(false);
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_Exclam, Qt::NoModifier, QStringLiteral("!"));
        QCoreApplication::sendEvent(f->DBEdit3, &typed);
        ASSERT_EQ(f->DBEdit3->text(), remarks + "!");
        ASSERT_TRUE(f->Editing());
        ASSERT_FALSE(f->Inserting());
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(c.answer);
        f->Edit4->setText("N");
        ASSERT_EQ(dialogs.Log().size(), 1u) << "no question";
        EXPECT_EQ(dialogs.Log()[0].text, GetMessage(5404));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM Transactions WHERE Doc = 'NIR' AND Observatii = ?",
                        {c.saved ? remarks + "!" : remarks}),
                  1);
        EXPECT_EQ(f->Editing(), c.stillChanged);
        if (c.stillChanged) EXPECT_EQ(f->DBEdit3->text(), remarks + "!");
        EXPECT_EQ(f->Edit4->text(), c.search);
        if (c.saved) ASSERT_TRUE(Projects().Exec("UPDATE Transactions SET Observatii = ? WHERE Doc = 'NIR'", {remarks}));
        f->Navigate(TF_Input_mat::NavButton::Cancel);
        f->hide();
    }
}

// The stock forms show and take dates in the one form the rest of the program
// shows them in ("2015-03-02"), in both languages and whatever the system's
// own short date format ("3/2/15", "02.03.15", "2 Mar 2015").
TEST_F(StockForms, DatesShowInTheProgramsOneFormInEveryLanguage) {
    const QLocale was;
    for (const char* system : {"en_US", "de_DE", "C"}) {
        QLocale::setDefault(QLocale(QString::fromLatin1(system)));
        for (const int lang : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1, language %2").arg(system).arg(lang).toStdString());
            state.LangId = lang;
            CollectedMessages loadNotes;
            ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
            TF_Transactions* list = ShowForm(F_Transactions);
            ASSERT_GE(list->DBGrid1->rowCount(), 1);
            ASSERT_NE(list->DBGrid1->item(0, 2), nullptr);
            EXPECT_EQ(list->DBGrid1->item(0, 2)->text(), "2015-03-02");
            list->DTP1->setDate(QDate(2015, 3, 12));
            EXPECT_EQ(list->DTP1->text(), "2015-03-12");
            TF_Input_mat* document = ShowForm(F_Input_mat);
            EXPECT_EQ(document->DBEdit2->text(), "2015-03-02");
            TF_Stocks_op* op = EnsureForm(F_Stocks_op);
            op->show();
            EXPECT_EQ(op->Edit3->text(), QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
            op->hide();
            // Made anew, as at the program's next start.
            delete F_Stocks_op;
            delete F_Input_mat;
            delete F_Transactions;
        }
    }
    QLocale::setDefault(was);
    state.LangId = 1;
}

TEST_F(StockForms, AMovementTheDatabaseRefusesNamesTheLineNotStoredInTheUsersLanguage) {
    struct Case {
        bool inDocument;  // the document form's line, else the Stocks form's
        bool takeOut;
        int message;
    };
    const Case cases[] = {{false, false, kMsgLineNotAddedToStock},
                          {false, true, kMsgLineNotTakenOutOfStock},
                          {true, false, kMsgLineNotAddedToStock}};
    for (const int lang : {1, 2}) {
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "language " << lang << ", message " << c.message);
            dialogs.Clear();
            const std::optional<int> before = Pieces("C50-01", "");
            QLineEdit* item = nullptr;
            ASSERT_TRUE(Projects().Exec("PRAGMA query_only = ON"));
            if (c.inDocument) {
                TF_Input_mat* f = ShowForm(F_Input_mat);
                f->Edit1->setText("C50-01");
                f->Edit2->setText("5");
                (c.takeOut ? f->MyButton2 : f->MyButton1)->click();
                item = f->Edit1;
            } else {
                TF_Stocks* f = ShowForm(F_Stocks);
                Move(f, c.takeOut, "C50-01", "5", "", "");
                EXPECT_TRUE(f->Movements.empty());
                item = f->Edit1;
            }
            ASSERT_TRUE(Projects().Exec("PRAGMA query_only = OFF"));
            // What was not stored first, in the user's language, then the database's reason.
            ASSERT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
            const QString told = dialogs.Messages().front();
            EXPECT_TRUE(told.startsWith(GetMessage(c.message).arg(QString()))) << qPrintable(told);
            EXPECT_TRUE(test::TellsCause(told, test::DbFault::ReadOnly));
            EXPECT_EQ(Pieces("C50-01", ""), before);
            EXPECT_EQ(item->text(), "C50-01") << "what was typed stays";
            delete F_Stocks;
            delete F_Input_mat;
        }
    }
    EXPECT_TRUE(GetMessage(kMsgLineNotAddedToStock).startsWith("Linia nu a fost adaugata"));
    state.LangId = 1;
    CollectedMessages loadNotes;
    EXPECT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
}

// The balances and the list of documents, their database held by another
// program as the form opens: told once, nothing listed and nothing to search,
// filter, move or open while nothing is read, a line saying why (the other
// forms and Exit still there); chosen once the hold is over, the form reads
// and lists. A refresh refused after that is told and keeps the rows listed.
TEST_F(StockForms, AStockFormOpenedOnAHeldDatabaseHoldsNothingAndReadsAgainWhenChosen) {
    ASSERT_GT(Count("SELECT COUNT(*) FROM Transactions"), 0);
    const struct {
        const char* what;
        std::function<QWidget*()> show;
        std::function<QTableWidget*()> grid;
        const char* table;
        std::function<QList<QWidget*>()> parts;  // what needs what was read
        std::function<QList<QWidget*>()> kept;   // usable all the same
        std::function<void()> refresh;           // a read again by the user
    } cases[] = {
        {"Stocks", [] { return static_cast<QWidget*>(ShowForm(F_Stocks)); }, [] { return F_Stocks->DBGrid1; },
         "Stocks",
         [] {
             TF_Stocks* f = F_Stocks;
             return QList<QWidget*>{f->Edit4,     f->DBGrid1,   f->Edit1,     f->SpeedButton1, f->Edit6,
                                    f->Edit2,     f->Edit3,     f->Edit5,     f->MyButton5,    f->MyButton1,
                                    f->MyButton2, f->MyButton4};
         },
         [] { return QList<QWidget*>{F_Stocks->BitBtn2, F_Stocks->BitBtn1, F_Stocks->MyButton3}; },
         [] { F_Stocks->Edit4->setText("k50"); }},
        {"Transactions", [] { return static_cast<QWidget*>(ShowForm(F_Transactions)); },
         [] { return F_Transactions->DBGrid1; }, "Transactions",
         [] {
             TF_Transactions* f = F_Transactions;
             return QList<QWidget*>{f->DBGrid1, f->DBNavigator1, f->SpeedButton1, f->GroupBox1};
         },
         [] { return QList<QWidget*>{F_Transactions->MyButton3}; }, [] { F_Transactions->SpeedButton1->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int all = Count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(c.table)));
        ASSERT_GT(all, 0);
        dialogs.Clear();
        QWidget* f = nullptr;
        QLabel* line = nullptr;
        {
            test::ScopedDbFault held(Projects(), test::DbFault::Held);
            ASSERT_TRUE(held.Ok());
            f = c.show();
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, QLatin1String(c.table),
                                          test::HeldCause());
            line = test::ExpectHeldFormToldOnceOnItsLine(f, [this] { return dialogs.Messages(); });
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(c.grid()->rowCount(), 0) << "an empty list that looks like the data";
            for (QWidget* w : c.parts()) EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
            for (QWidget* w : c.kept()) EXPECT_TRUE(w->isEnabled()) << qPrintable(w->objectName());
        }
        test::ChooseAgain(f);
        EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_EQ(c.grid()->rowCount(), all);
        EXPECT_FALSE(line->isVisible());
        for (QWidget* w : c.parts() + c.kept()) EXPECT_TRUE(w->isEnabled()) << qPrintable(w->objectName());

        // Held again as the user reads again: told, the rows listed stay.
        {
            test::ScopedDbFault held(Projects(), test::DbFault::Held);
            ASSERT_TRUE(held.Ok());
            c.refresh();
            EXPECT_EQ(dialogs.Messages().size(), 2) << qPrintable(dialogs.Messages().join('|'));
            EXPECT_TRUE(line->isVisible());
            EXPECT_EQ(c.grid()->rowCount(), all);
            for (QWidget* w : c.parts() + c.kept()) EXPECT_TRUE(w->isEnabled()) << qPrintable(w->objectName());
        }
        f->close();
        EXPECT_FALSE(f->isVisible());
    }
}
