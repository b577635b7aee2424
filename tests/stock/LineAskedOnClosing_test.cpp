// A stock line typed into the Stocks form or the document form and not added
// is not lost with the window: each way out (Exit, Escape, the close box, the
// program's end) asks first, naming the line and what the answer does with
// it. The document form asks whether to add it to the document: Yes adds it
// as Add does, No lets it go, Cancel keeps the window and the line. Stocks,
// where a line may go either way, lets the user add it, take it out or drop
// it, never adding on a plain Yes; Cancel keeps it. A line Add (or Take Out)
// refuses shows its refusal and keeps the window and the line. Boxes the form
// filled itself (shown empty, a row of its grid, a line just added) ask
// nothing about a line.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <array>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/UnsavedInput.h"
#include "platform/Database.h"
#include "app/widgets/Translate.h"
#include "platform/widgets/WidgetDialogs.h"
#include "stock/StockFixture.h"
#include "stock/StockFormParts.h"
#include "stock/engine/StockRules.h"
#include "support/Keyboard.h"
#include "support/Poller.h"

using namespace kesto;

namespace {

enum class Way { Exit, Escape, CloseBox, ProgramEnd };
const char* NameOf(Way w) {
    switch (w) {
        case Way::Exit: return "Exit";
        case Way::Escape: return "Escape";
        case Way::CloseBox: return "close box";
        case Way::ProgramEnd: return "program's end";
    }
    return "";
}

// What is in the line boxes before the way out, and the answer given.
enum class Line { Typed, Refused, Shown, FromGrid, JustAdded };
// Stocks' choices for a line typed and not moved.
enum Choice { kCancel = -1, kAdd = 0, kTakeOut = 1, kDrop = 2 };
struct Case {
    Line line;
    int answer;  // to the question, when one comes: an Answer (the document form) or a Choice (Stocks)
    bool asked;
    bool stays;       // the form is still shown, the typed line in its boxes
    int added;        // the screws the stock gained
    bool refusalSaid;  // the refusal of the line shown
    const char* what;
};
const Case kDocumentCases[] = {
    {Line::Typed, int(Answer::Yes), true, false, 3, false, "typed, Yes: added as Add adds it"},
    {Line::Typed, int(Answer::No), true, false, 0, false, "typed, No: dropped"},
    {Line::Typed, int(Answer::Cancel), true, true, 0, false, "typed, Cancel: kept"},
    {Line::Refused, int(Answer::Yes), true, true, 0, true, "a line Add refuses, Yes: refused and kept"},
    {Line::Shown, int(Answer::Yes), false, false, 0, false, "nothing typed: the boxes as shown"},
    {Line::FromGrid, int(Answer::Yes), false, false, 0, false, "nothing typed: a row of the grid taken"},
    {Line::JustAdded, int(Answer::Yes), false, false, 3, false, "nothing typed: the line just added"},
};
const Case kStocksCases[] = {
    {Line::Typed, kAdd, true, false, 3, false, "typed, Add: added"},
    {Line::Typed, kTakeOut, true, false, -3, false, "typed, Take Out: taken out"},
    {Line::Typed, kDrop, true, false, 0, false, "typed, drop: dropped"},
    {Line::Typed, kCancel, true, true, 0, false, "typed, Cancel: kept"},
    {Line::Refused, kAdd, true, true, 0, true, "a line Add refuses, Add: refused and kept"},
    {Line::Refused, kTakeOut, true, true, 0, true, "a line Take Out refuses, Take Out: refused and kept"},
    {Line::Shown, kAdd, false, false, 0, false, "nothing typed: the boxes as shown"},
    {Line::FromGrid, kAdd, false, false, 0, false, "nothing typed: a row of the grid taken"},
    {Line::JustAdded, kAdd, false, false, 3, false, "nothing typed: the line just added"},
};

struct LineNamesItsPieces : test::StockFixture {};

struct LineAskedOnClosing : test::StockFixture, ::testing::WithParamInterface<bool> {
    bool Document() const { return GetParam(); }

    QWidget* Show() {
        QWidget* f = Document() ? static_cast<QWidget*>(ShowForm(F_Input_mat)) : ShowForm(F_Stocks);
        QApplication::setActiveWindow(f);
        f->activateWindow();
        QCoreApplication::processEvents();
        return f;
    }
    // The boxes of the line: item, new code, pieces, length, colour.
    std::array<QLineEdit*, 5> Boxes() const {
        if (Document())
            return {F_Input_mat->Edit1, F_Input_mat->Edit6, F_Input_mat->Edit2, F_Input_mat->Edit3, F_Input_mat->Edit5};
        return {F_Stocks->Edit1, F_Stocks->Edit6, F_Stocks->Edit2, F_Stocks->Edit3, F_Stocks->Edit5};
    }
    QStringList Texts() const {
        QStringList out;
        for (QLineEdit* e : Boxes()) out << e->text();
        return out;
    }
    QPushButton* AddButton() const { return Document() ? F_Input_mat->MyButton1 : F_Stocks->MyButton1; }
    QPushButton* ExitButton() const { return Document() ? F_Input_mat->MyButton3 : F_Stocks->MyButton3; }
    QTableWidget* Grid() const { return Document() ? F_Input_mat->DBGrid1 : F_Stocks->DBGrid1; }
    void TakeGridRow(int row) {
        if (Document()) F_Input_mat->DBGrid1CellClick(row);
        else F_Stocks->DBGrid1CellClick(row);
    }

    // The screws in stock (a pieces item).
    qint64 Screws() {
        return state.ADOConnection1.Scalar("SELECT TOTAL(Pieces) FROM Stocks WHERE Item_No = 'C50-01'")->toLongLong();
    }
    // Types into the box as the keyboard does.
    static void TypeInto(QLineEdit* box, const QString& text) {
        QApplication::setActiveWindow(box->window());
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(test::TypeText(text));
    }
    // The Stocks form writes its movements when it closes: its header
    // dialog, whenever it comes, is answered, with a number of its own each
    // time (a repeated one is asked about).
    int documentsWritten = 0;
    test::Poller answerTheStockDocument{[this] {
        if (F_Stocks_op && F_Stocks_op->isVisible()) {
            F_Stocks_op->Edit1->setText(QStringLiteral("Counted"));
            F_Stocks_op->Edit2->setText(QString::number(500 + ++documentsWritten));
            F_Stocks_op->SpeedButton1->click();
        }
        return false;
    }};
    void TakeWay(QWidget* f, Way way) {
        switch (way) {
            case Way::Exit: ExitButton()->click(); break;
            case Way::Escape:
                QApplication::setActiveWindow(f);
                Boxes()[2]->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                ASSERT_TRUE(test::TypeKey(Qt::Key_Escape));
                break;
            case Way::CloseBox: f->close(); break;
            case Way::ProgramEnd: CloseFormsAsking({f}); break;
        }
        QCoreApplication::processEvents();
    }
    // Closes the form, dropping what it holds.
    void Leave(QWidget* f) {
        dialogs.AnswerYesNoCancel(Answer::No);
        dialogs.AnswerChoice(kDrop);
        if (f->isVisible()) f->close();
        dialogs.Clear();
    }
};

TEST_P(LineAskedOnClosing, EachWayOutAsksAboutALineTypedAndNotAdded) {
    for (Way way : {Way::Exit, Way::Escape, Way::CloseBox, Way::ProgramEnd}) {
        const auto cases = Document() ? std::vector<Case>(std::begin(kDocumentCases), std::end(kDocumentCases))
                                      : std::vector<Case>(std::begin(kStocksCases), std::end(kStocksCases));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(way)) + " / " + c.what);
            QWidget* f = Show();
            const qint64 screws = Screws();
            switch (c.line) {
                case Line::Typed:
                case Line::Refused:
                case Line::JustAdded:
                    TypeInto(Boxes()[0], QStringLiteral("C50-01"));
                    TypeInto(Boxes()[2], c.line == Line::Refused ? QStringLiteral("x") : QStringLiteral("3"));
                    if (c.line == Line::JustAdded) AddButton()->click();
                    break;
                case Line::FromGrid:
                    ASSERT_GT(Grid()->rowCount(), 0);
                    TakeGridRow(0);
                    ASSERT_FALSE(Boxes()[0]->text().isEmpty());
                    break;
                case Line::Shown: break;
            }
            ASSERT_TRUE(dialogs.Log().empty()) << qPrintable(dialogs.Messages().join('|'));
            const QStringList typed = Texts();
            const QString line = QStringLiteral("C50-01, ") + StockText(kMsgLinePieces).arg(typed[2]);
            if (Document()) {
                dialogs.AnswerYesNoCancel(Answer(c.answer));
            } else {
                dialogs.AnswerChoice(c.answer);
                // At the program's end the movement made is written in its document.
                dialogs.AnswerYesNoCancel(Answer::Yes);
            }
            TakeWay(f, way);

            std::vector<ScriptedDialogs::Asked> questions;
            for (const auto& a : dialogs.Log())
                if (a.kind == (Document() ? "yesnocancel" : "choice")) questions.push_back(a);
            EXPECT_EQ(questions.size(), c.asked ? 1u : 0u);
            if (!questions.empty()) {
                if (Document()) {
                    EXPECT_EQ(questions.front().text, StockText(kMsgAddLineToDocument).arg(line));
                } else {
                    EXPECT_EQ(questions.front().text, StockText(kMsgStockLineNotMoved).arg(line));
                    QStringList shown = questions.front().choices;
                    for (QString& choice : shown) choice.remove('&');
                    EXPECT_EQ(shown,
                              QStringList({F_Stocks->MyButton1->text().remove('&'),
                                           F_Stocks->MyButton2->text().remove('&'), StockText(kMsgDropLine)}));
                }
                EXPECT_EQ(questions.front().caption, f->windowTitle());
            }
            EXPECT_EQ(f->isVisible(), c.stays);
            if (c.stays) EXPECT_EQ(Texts(), typed) << "the typed line is gone";
            EXPECT_EQ(Screws() - screws, c.added);
            const QString refusal = StockMessageText(48, GetMessage(48));
            EXPECT_EQ(dialogs.Messages().contains(refusal), c.refusalSaid) << qPrintable(dialogs.Messages().join('|'));
            if (!Document() && !c.stays) EXPECT_TRUE(F_Stocks->Movements.empty()) << "the movements were not written";
            Leave(f);
        }
    }
}

// The count of a line's pieces in the grammatical number it takes, in each
// language: one piece; in Romanian "de" after 20 to 99 past the hundreds.
TEST_F(LineNamesItsPieces, InTheNumberTheCountTakes) {
    const struct {
        int lang;
        const char* count;
        const char* named;
    } cases[] = {
        {1, "1", "1 piece"},      {1, "3", "3 pieces"},      {1, "20", "20 pieces"},   {1, "x", "x pieces"},
        {2, "1", "1 bucata"},     {2, "2", "2 bucati"},      {2, "19", "19 bucati"},   {2, "20", "20 de bucati"},
        {2, "100", "100 de bucati"}, {2, "101", "101 bucati"}, {2, "119", "119 bucati"}, {2, "120", "120 de bucati"},
        {2, "x", "x bucati"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.lang) + " " + c.count);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, c.lang, loadNotes));
        EXPECT_EQ(PiecesNamed(QString::fromLatin1(c.count)), QString::fromLatin1(c.named));
        // The questions of both forms name their line by it.
        QLineEdit item, pieces;
        item.setText(QStringLiteral("H-100"));
        pieces.setText(QString::fromLatin1(c.count));
        EXPECT_EQ(LineNamed({&item, nullptr, &pieces, nullptr, nullptr}),
                  QStringLiteral("H-100, ") + QString::fromLatin1(c.named));
    }
}

// Stocks' question about a line: each of its answers has an Alt letter of
// its own in every language, none that of Cancel. With the program's own
// message box, Enter alone answers Cancel: nothing moves and the form keeps
// the line; each answer's button takes its letter.
struct StocksLineQuestion : test::StockFixture {
    qint64 Screws() {
        return state.ADOConnection1.Scalar("SELECT TOTAL(Pieces) FROM Stocks WHERE Item_No = 'C50-01'")->toLongLong();
    }
    TF_Stocks* TypeALine() {
        TF_Stocks* f = ShowForm(F_Stocks);
        f->Edit1->setText(QStringLiteral("C50-01"));
        f->Edit2->setText(QStringLiteral("3"));
        return f;
    }
};

TEST_F(StocksLineQuestion, EachAnswerHasALetterOfItsOwnInEveryLanguage) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, notes));
        TranslateAllForms(lang);
        TF_Stocks* f = TypeALine();
        dialogs.Clear();
        dialogs.AnswerChoice(kCancel);
        f->close();
        ASSERT_TRUE(f->isVisible());
        ASSERT_EQ(dialogs.Log().size(), 1u);
        const QStringList choices = dialogs.Log().front().choices;
        ASSERT_EQ(choices.size(), 3);
        // Cancel's letter: the one its text marks, else its first.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QString letters = cancel.mid(cancel.contains('&') ? cancel.indexOf('&') + 1 : 0, 1).toLower();
        for (const QString& c : choices) {
            ASSERT_EQ(c.count('&'), 1) << qPrintable(c);
            const QChar letter = c[c.indexOf('&') + 1].toLower();
            EXPECT_TRUE(letter.isLetter()) << qPrintable(c);
            EXPECT_FALSE(letters.contains(letter)) << qPrintable(c) << " takes a letter taken: " << qPrintable(letters);
            letters += letter;
        }
        f->Edit1->clear();
        f->Edit2->clear();
        f->close();
        ASSERT_FALSE(f->isVisible());
    }
    state.LangId = 1;
    CollectedMessages notes;
    LoadMessages(state.ADOConnection2, 1, notes);
    TranslateAllForms(1);
}

TEST_F(StocksLineQuestion, EnterInTheProgramsOwnBoxIsCancel) {
    WidgetDialogs real;
    ScopedDialogs use(real);
    TF_Stocks* f = TypeALine();
    const qint64 screws = Screws();
    QStringList keys;
    bool seen = false;
    test::Poller enter([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return false;
        seen = true;
        for (QAbstractButton* b : box->buttons())
            if (box->buttonRole(b) == QMessageBox::AcceptRole) keys << b->shortcut().toString();
        QWidget* at = box->focusWidget() ? box->focusWidget() : box;
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(at, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QApplication::sendEvent(at, &release);
        return true;
    });
    // Not to hang on a box the key left open: closed as Escape does.
    test::Poller escape([] {
        static int turns = 0;
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && ++turns > 100) box->reject();
        return false;
    });
    f->MyButton3->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(seen) << "no message box";
    EXPECT_TRUE(f->isVisible()) << "Enter let the form go";
    EXPECT_EQ(Screws(), screws) << "Enter moved the stock";
    EXPECT_TRUE(f->Movements.empty());
    EXPECT_EQ(f->Edit1->text(), "C50-01");
    EXPECT_EQ(f->Edit2->text(), "3");
    ASSERT_EQ(keys.size(), 3);
    for (const QString& k : keys) {
        EXPECT_TRUE(k.startsWith(QStringLiteral("Alt+"))) << qPrintable(keys.join(' '));
        EXPECT_EQ(keys.count(k), 1) << qPrintable(keys.join(' '));
    }
    f->Edit1->clear();
    f->Edit2->clear();
    f->close();
}

// A line refused by Input materials or Stocks is titled with the form that
// refuses it (as every other refusal of theirs is), by its Add or Take Out and
// at the program's end, in every language.
struct LineRefusalTitle : test::StockFixture, ::testing::WithParamInterface<int> {
    void SetUp() override {
        StockFixture::SetUp();
        if (HasFatalFailure()) return;
        // The forms are made, and so translated, in the language.
        state.LangId = GetParam();
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, GetParam(), notes));
    }
};

TEST_P(LineRefusalTitle, IsTheFormsByItsButtonAndAtTheProgramsEnd) {
    const struct {
        bool document;  // Input materials, else Stocks
        const char* item;
        const char* pieces;
        bool takeOut;
        int refusal;
    } cases[] = {
        {true, "NO-SUCH-ITEM", "1", false, 46},
        {true, "C50-01", "0", false, kMsgPiecesBelowOne},
        {true, "C50-01", "", false, 47},
        {false, "C50-01", "999", true, 54},
        {false, "NO-SUCH-ITEM", "1", false, 46},
    };
    for (const auto& c : cases) {
        for (const bool atTheEnd : {false, true}) {
            SCOPED_TRACE(std::string(c.document ? "Input materials " : "Stocks ") + c.item + " / " + c.pieces +
                         (atTheEnd ? " at the program's end" : " by its button"));
            QWidget* f = c.document ? static_cast<QWidget*>(ShowForm(F_Input_mat)) : ShowForm(F_Stocks);
            QLineEdit* item = c.document ? F_Input_mat->Edit1 : F_Stocks->Edit1;
            QLineEdit* pieces = c.document ? F_Input_mat->Edit2 : F_Stocks->Edit2;
            item->setText(QString::fromLatin1(c.item));
            pieces->setText(QString::fromLatin1(c.pieces));
            dialogs.Clear();
            if (atTheEnd) {
                if (c.document) dialogs.AnswerYesNoCancel(Answer::Yes);
                else dialogs.AnswerChoice(c.takeOut ? kTakeOut : kAdd);
                EXPECT_FALSE(CloseFormsAsking({f}));
            } else {
                EXPECT_FALSE(c.document ? F_Input_mat->MyButton1Click(c.takeOut) : F_Stocks->MyButton1Click(c.takeOut));
            }
            ASSERT_FALSE(dialogs.Log().empty());
            const auto& said = dialogs.Log().back();
            EXPECT_EQ(said.text, StockMessageText(c.refusal, GetMessage(c.refusal)));
            EXPECT_EQ(said.caption, f->windowTitle());
            EXPECT_NE(said.caption, QCoreApplication::applicationName());
            if (GetParam() == 2) EXPECT_NE(f->windowTitle(), c.document ? "Input materials" : "Stocks") << "not in Romanian";
            EXPECT_TRUE(f->isVisible());
            // Let go: the boxes as the form showed them.
            item->clear();
            pieces->clear();
            f->close();
            ASSERT_FALSE(f->isVisible());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, LineRefusalTitle, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 1 ? "English" : "Romanian");
                         });

INSTANTIATE_TEST_SUITE_P(Forms, LineAskedOnClosing, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "InputMaterials" : "Stocks");
                         });

}  // namespace
