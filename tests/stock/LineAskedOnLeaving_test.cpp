// A line typed into the boxes of "Input materials" and not added is not lost
// when the document it was typed for goes from the form: another document
// shown by the navigator, a search that shows other documents, a new header
// begun. Each asks first whether to add the line, named by what was typed,
// to the document: Yes adds it to the document it was typed for (a line Add
// refuses shows its refusal and nothing moves), No drops the line and the
// way goes on, Cancel keeps the document, the search and the line as they
// were. Boxes the form filled itself ask nothing. Posting or cancelling a
// change of the shown document's header keeps the line typed for it.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <array>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "platform/Database.h"
#include "stock/StockFixture.h"
#include "stock/StockFormParts.h"
#include "stock/engine/StockRules.h"
#include "support/Keyboard.h"

using namespace kesto;

namespace {

using Nav = TF_Input_mat::NavButton;

enum class Way { Next, Search, Insert };
const char* NameOf(Way w) {
    switch (w) {
        case Way::Next: return "next document";
        case Way::Search: return "search";
        case Way::Insert: return "new header";
    }
    return "";
}

// What is in the line boxes before the way is taken, and the answer given.
enum class Line { Typed, Refused, Shown, FromGrid };
struct Case {
    Line line;
    Answer answer;  // to the question, when one comes
    bool asked;
    bool goesOn;       // the way is taken; otherwise the form is as it was
    int added;         // the screws the first document's lines gained
    bool refusalSaid;  // the refusal of the line shown
    const char* what;
};
const Case kCases[] = {
    {Line::Typed, Answer::Yes, true, true, 3, false, "typed, Yes: added to its document"},
    {Line::Typed, Answer::No, true, true, 0, false, "typed, No: dropped"},
    {Line::Typed, Answer::Cancel, true, false, 0, false, "typed, Cancel: kept"},
    {Line::Refused, Answer::Yes, true, false, 0, true, "a line Add refuses, Yes: refused, nothing moves"},
    {Line::Shown, Answer::Yes, false, true, 0, false, "nothing typed: the boxes as shown"},
    {Line::FromGrid, Answer::Yes, false, true, 0, false, "nothing typed: a row of the grid taken"},
};

struct LineAskedOnLeaving : test::StockFixture {
    Database& Projects() { return state.ADOConnection1; }
    qint64 first = 0, second = 0;

    void SetUp() override {
        test::StockFixture::SetUp();
        if (HasFatalFailure()) return;
        CollectedMessages messages;
        second = WriteStockDocument(Projects(), {"Doc 2", 2, QDate(2026, 1, 2), 2, "Alu Profile SRL", kReceipt, ""},
                                    {}, messages);
        ASSERT_GT(second, 0) << qPrintable(messages.Texts.join('\n'));
    }

    TF_Input_mat* Show() {
        if (F_Input_mat) F_Input_mat->DocumentId.clear();  // the first document
        TF_Input_mat* f = ShowForm(F_Input_mat);
        QApplication::setActiveWindow(f);
        f->activateWindow();
        QCoreApplication::processEvents();
        first = f->Documents().at(f->CurrentRow()).id;
        EXPECT_NE(first, second);
        return f;
    }
    static std::array<QLineEdit*, 5> Boxes(TF_Input_mat* f) { return {f->Edit1, f->Edit6, f->Edit2, f->Edit3, f->Edit5}; }
    static QStringList Texts(TF_Input_mat* f) {
        QStringList out;
        for (QLineEdit* e : Boxes(f)) out << e->text();
        return out;
    }
    // The screws on the lines of document `id`.
    qint64 ScrewsOn(qint64 id) {
        return Projects()
            .Scalar("SELECT TOTAL(Qty) FROM Trans_Details WHERE ID = ? AND Item_No = 'C50-01'", {id})
            ->toLongLong();
    }
    static void TypeInto(QLineEdit* box, const QString& text) {
        QApplication::setActiveWindow(box->window());
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(test::TypeText(text));
    }
    static void TakeWay(TF_Input_mat* f, Way way) {
        switch (way) {
            case Way::Next: f->NavButtons[int(Nav::Next)]->click(); break;
            case Way::Search: TypeInto(f->Edit4, QStringLiteral("D")); break;
            case Way::Insert: f->NavButtons[int(Nav::Insert)]->click(); break;
        }
        QCoreApplication::processEvents();
    }
    // Whether the way was taken: the document it leads to shown.
    static bool Taken(TF_Input_mat* f, Way way) {
        switch (way) {
            case Way::Next: return f->DBEdit5->text() == "Doc 2";
            case Way::Search: return f->Edit4->text() == "D" && f->DBEdit5->text() == "Doc 2";
            case Way::Insert: return f->Inserting();
        }
        return false;
    }
    // Closes the form, dropping what it holds.
    void Leave(QWidget* f) {
        dialogs.AnswerYesNoCancel(Answer::No);
        if (f->isVisible()) f->close();
        dialogs.Clear();
    }
};

TEST_F(LineAskedOnLeaving, EachWayToAnotherDocumentAsksAboutALineTypedAndNotAdded) {
    for (Way way : {Way::Next, Way::Search, Way::Insert}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(NameOf(way)) + " / " + c.what);
            TF_Input_mat* f = Show();
            const qint64 onFirst = ScrewsOn(first);
            switch (c.line) {
                case Line::Typed:
                case Line::Refused:
                    TypeInto(f->Edit1, QStringLiteral("C50-01"));
                    TypeInto(f->Edit2, c.line == Line::Refused ? QStringLiteral("x") : QStringLiteral("3"));
                    break;
                case Line::FromGrid:
                    ASSERT_GT(f->DBGrid1->rowCount(), 0);
                    f->DBGrid1CellClick(0);
                    ASSERT_FALSE(f->Edit1->text().isEmpty());
                    break;
                case Line::Shown: break;
            }
            ASSERT_TRUE(dialogs.Log().empty()) << qPrintable(dialogs.Messages().join('|'));
            const QStringList typed = Texts(f);
            const QString doc = f->DBEdit5->text();
            dialogs.AnswerYesNoCancel(c.answer);
            TakeWay(f, way);

            std::vector<ScriptedDialogs::Asked> questions;
            for (const auto& a : dialogs.Log())
                if (a.kind == "yesnocancel") questions.push_back(a);
            EXPECT_EQ(questions.size(), c.asked ? 1u : 0u);
            if (!questions.empty()) {
                // It names the line and what Yes does with it.
                const QString line = QStringLiteral("C50-01, ") + StockText(kMsgLinePieces).arg(typed[2]);
                EXPECT_EQ(questions.front().text, StockText(kMsgAddLineToDocument).arg(line));
                EXPECT_EQ(questions.front().caption, f->windowTitle());
            }
            EXPECT_EQ(Taken(f, way), c.goesOn);
            if (c.goesOn && c.asked) {
                // The line went (added or dropped): nothing of it waits for the next document.
                EXPECT_EQ(Texts(f), QStringList(5, QString())) << qPrintable(Texts(f).join('|'));
            }
            if (!c.goesOn) {
                EXPECT_EQ(f->DBEdit5->text(), doc);
                EXPECT_EQ(f->Edit4->text(), "");
                EXPECT_FALSE(f->Inserting());
                EXPECT_TRUE(f->LinePanelShown());
                EXPECT_EQ(Texts(f), typed) << "the typed line is gone";
            }
            EXPECT_EQ(ScrewsOn(first) - onFirst, c.added);
            EXPECT_EQ(ScrewsOn(second), 0) << "a line went to a document it was not typed for";
            const QString refusal = StockMessageText(48, GetMessage(48));
            EXPECT_EQ(dialogs.Messages().contains(refusal), c.refusalSaid) << qPrintable(dialogs.Messages().join('|'));
            // A line dropped does not come back with the document.
            if (c.goesOn && way != Way::Insert) {
                dialogs.Clear();
                f->NavButtons[int(Nav::First)]->click();
                f->Edit4->clear();
                EXPECT_FALSE(f->LineTyped());
                EXPECT_TRUE(dialogs.Log().empty());
            }
            Leave(f);
        }
    }
}

// Posting or cancelling a change of the shown document's header keeps a line
// typed for that document in its boxes, still to be added or asked about.
TEST_F(LineAskedOnLeaving, PostingOrCancellingTheHeaderKeepsTheTypedLine) {
    for (Nav b : {Nav::Post, Nav::Cancel}) {
        SCOPED_TRACE(b == Nav::Post ? "post" : "cancel");
        TF_Input_mat* f = Show();
        TypeInto(f->Edit1, QStringLiteral("C50-01"));
        TypeInto(f->Edit2, QStringLiteral("3"));
        TypeInto(f->DBEdit3, QStringLiteral("!"));
        ASSERT_TRUE(f->Editing());
        const QStringList typed = Texts(f);
        f->NavButtons[int(b)]->click();
        EXPECT_FALSE(f->Editing());
        EXPECT_EQ(Texts(f), typed);
        EXPECT_TRUE(f->LineTyped());
        EXPECT_TRUE(dialogs.Log().empty()) << qPrintable(dialogs.Messages().join('|'));
        Leave(f);
    }
}

}  // namespace
