// A stock document's header in "Input materials": a new header left as it
// was shown goes with the form without a question and stores nothing; a
// header without its name, number or (a receipt's) supplier is refused by
// every way that would store it, the missing named, and the form stays with
// what was typed; a name and number another document of the same company
// has, whatever the letter case, is asked about (No, the default, keeps the
// header to change; Yes stores it), while another company's is taken. A
// header and a line stored together on closing: the header is checked before
// the line goes in. "Stock Operation" names what its header lacks and asks
// about a name and number of the own company's likewise.
#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/engine/CompanyStore.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/UnsavedInput.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "stock/StockFixture.h"
#include "stock/StockFormParts.h"
#include "support/Keyboard.h"

using namespace kesto;

namespace {

using Nav = TF_Input_mat::NavButton;

// The first four values leave the form and Post stores while staying in it, so a test about
// closing lists those four itself, and kWays serves the tests that want every way to store.
enum class Way { Exit, Escape, CloseBox, ProgramEnd, Post };
// Labels the pass in a failure's trace. One test also types this text into the remarks, so each
// value needs its own wording and only characters that can be typed.
const char* NameOf(Way w) {
    switch (w) {
        case Way::Exit: return "Exit";
        case Way::Escape: return "Escape";
        case Way::CloseBox: return "close box";
        case Way::ProgramEnd: return "program's end";
        case Way::Post: return "the navigator's post";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a new Way without a name.
    return "";
}
const Way kWays[] = {Way::Exit, Way::Escape, Way::CloseBox, Way::ProgramEnd, Way::Post};

// The pattern of the tests here: clear the dialog log, set the answers in advance, act, then read
// what was asked and what the database holds. Both connections come from the fixture's state: the
// documents, their lines and the stock lie behind ADOConnection1, the companies and messages
// behind ADOConnection2.
struct DocumentHeaderNeeds : test::StockFixture {
    Database& Projects() { return state.ADOConnection1; }
    // Tests compare this count before and after an action, so they don't depend on how many
    // documents the demo data brings.
    qint64 Documents() { return Projects().Scalar("SELECT COUNT(*) FROM Transactions")->toLongLong(); }

    // The form with a new header begun.
    TF_Input_mat* Insert() {
        // Shown, made active and given its events before the click, because the typing that
        // follows goes to the focus widget of the active window.
        TF_Input_mat* f = ShowForm(F_Input_mat);
        QApplication::setActiveWindow(f);
        f->activateWindow();
        QCoreApplication::processEvents();
        f->NavButtons[int(Nav::Insert)]->click();
        // An EXPECT, since an ASSERT returns without a value and can't stand in a function that
        // returns the form.
        EXPECT_TRUE(f->Inserting());
        return f;
    }
    // Types by keyboard, not by setText, so the box gets real key events. A line edit that gains
    // focus with the Tab reason selects its text, so typing replaces it; one that already has the
    // focus gets no new focus event and keeps its cursor or selection. A caller that must replace
    // the text of a box already in focus therefore calls selectAll first. The ASSERT leaves only
    // this helper, not the test that called it.
    static void TypeInto(QLineEdit* box, const QString& text) {
        QApplication::setActiveWindow(box->window());
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(test::TypeText(text));
    }
    // Does the one action and lets pending events run, so the caller can check at once. Questions
    // come up during the action, so their answers have to be set before this call.
    static void TakeWay(TF_Input_mat* f, Way way) {
        switch (way) {
            case Way::Exit: f->MyButton3->click(); break;
            case Way::Escape:
                QApplication::setActiveWindow(f);
                // Escape goes to the widget in focus, so the focus is first put in a box of this
                // form, the remarks, as it would be for someone typing.
                f->DBEdit3->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                ASSERT_TRUE(test::TypeKey(Qt::Key_Escape));
                break;
            case Way::CloseBox: f->close(); break;
            // Only this form is in the list, so the result depends on its answer alone.
            case Way::ProgramEnd: CloseFormsAsking({f}); break;
            case Way::Post: f->NavButtons[int(Nav::Post)]->click(); break;
        }
        QCoreApplication::processEvents();
    }
    // Ends a pass so that the next one starts from a closed form. Cancel drops the header's edit
    // first; a line still typed may raise a question on closing, so No is set before close() and
    // not after it. Clear comes last, so nothing asked here shows up in the next pass.
    void Leave(TF_Input_mat* f) {
        if (f->Editing()) f->Navigate(Nav::Cancel);
        dialogs.AnswerYesNoCancel(Answer::No);
        if (f->isVisible()) f->close();
        dialogs.Clear();
    }
};

// Another form at the program's end, asked after "Input materials": what it
// is asked, and how many documents were stored by then.
class NextForm : public QWidget, public AsksBeforeClosing {
public:
    // The count comes in as a function and is read at the moment of asking; a number passed here
    // would be the one from before the closing began.
    explicit NextForm(std::function<qint64()> documents) : documents_(std::move(documents)) {}
    // Stays -1 while the form was not asked. No count can be negative, so this can't be mistaken
    // for a number of documents.
    qint64 storedWhenAsked = -1;

protected:
    // Reads the count before putting its own question, so it shows what the forms asked earlier
    // had already stored. Yes and No both allow the close; only Cancel stops it.
    CloseAnswer AskAboutUnsavedInput() override {
        storedWhenAsked = documents_();
        return Dialogs().AskYesNoCancel(QStringLiteral("next"), QStringLiteral("Next"), MsgIcon::Question) !=
               Answer::Cancel;
    }
    void closeEvent(QCloseEvent* e) override {
        // Closes only on an answer taken beforehand. Without one the event is ignored and the form
        // stays visible, which the test reads as the end having been stopped.
        if (!TakeCloseAnswer()) {
            e->ignore();
            return;
        }
        QWidget::closeEvent(e);
    }

private:
    std::function<qint64()> documents_;
};

}  // namespace

// At the program's end a header answered Yes is checked then, before the
// next form is asked: a name and number of the same supplier's document not
// taken keeps the form and stops the end with the next form unasked; taken,
// the next form is asked, and the header is stored only once it answered.
TEST_F(DocumentHeaderNeeds, AtTheProgramsEndTheHeaderIsCheckedBeforeTheNextFormIsAsked) {
    // With taken false, the log holds two questions, the result is false and the count is
    // unchanged. With taken true, the third question follows, the next form still sees the old
    // count, and one more document is there when the call returns.
    for (const bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "the same name and number taken" : "not taken");
        const qint64 documents = Documents();
        TF_Input_mat* f = Insert();
        TypeInto(f->DBEdit5, QStringLiteral("NIR"));
        TypeInto(f->DBEdit1, QStringLiteral("101"));
        f->ChooseSupplier(QStringLiteral("Alu Profile SRL"));
        NextForm next([this] { return Documents(); });
        next.show();
        dialogs.Clear();
        // The answers are set in the order in which the questions are expected: save the header,
        // accept the duplicate, then the next form. In the pass not taken the last one is left
        // over.
        dialogs.AnswerYesNoCancel(Answer::Yes);  // store the header
        dialogs.AnswerYes(taken);                // another document has its name and number
        dialogs.AnswerYesNoCancel(Answer::No);   // the next form
        // The order of the list is the order of asking, so the header's form has to come first for
        // this test to mean anything.
        EXPECT_EQ(CloseFormsAsking({f, &next}), taken);
        std::vector<std::string> asked;
        // Kind and caption together tell the questions apart: the input form asks twice under one
        // caption, first with three answers and then with two.
        for (const auto& a : dialogs.Log()) asked.push_back((a.kind + " " + a.caption).toStdString());
        const std::string input = "yesnocancel " + f->windowTitle().toStdString();
        const std::string same = "yesno " + f->windowTitle().toStdString();
        const std::vector<std::string> expected =
            taken ? std::vector<std::string>{input, same, "yesnocancel Next"} : std::vector<std::string>{input, same};
        EXPECT_EQ(asked, expected);
        // The old count, not one more, is what proves that the header had been checked but not yet
        // stored when the next form was asked.
        EXPECT_EQ(next.storedWhenAsked, taken ? documents : -1);
        EXPECT_EQ(Documents(), documents + (taken ? 1 : 0));
        EXPECT_EQ(f->isVisible(), !taken);
        EXPECT_TRUE(next.isVisible() != taken);
        if (taken) {
            ASSERT_TRUE(Projects().Exec("DELETE FROM Transactions WHERE Id = ?", {f->Documents().back().id}));
        } else {
            EXPECT_TRUE(f->Inserting());
            EXPECT_EQ(f->DBEdit5->text(), "NIR");
        }
        next.ForgetCloseAnswer();
        Leave(f);
    }
}

TEST_F(DocumentHeaderNeeds, ANewHeaderLeftUntouchedGoesUnasked) {
    // Post is left out: it doesn't close the form, and an empty header posted is refused, which is
    // another test's matter.
    for (Way way : {Way::Exit, Way::Escape, Way::CloseBox, Way::ProgramEnd}) {
        SCOPED_TRACE(NameOf(way));
        const qint64 documents = Documents();
        TF_Input_mat* f = Insert();
        // Yes is the answer that would do harm here: were a question asked after all, it would try
        // to store the empty header, and the checks below would notice.
        dialogs.AnswerYesNoCancel(Answer::Yes);
        TakeWay(f, way);
        // The text after << is evaluated only when the check fails, that is when the log has an
        // entry, so front() isn't called on an empty log.
        EXPECT_TRUE(dialogs.Log().empty()) << "asked: " << qPrintable(dialogs.Log().front().text);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(Documents(), documents) << "an empty receipt was stored";
        Leave(f);
    }
    // Typed and taken back to what was shown: nothing to ask about either.
    TF_Input_mat* f = Insert();
    TypeInto(f->DBEdit5, QStringLiteral("x"));
    // The box already has the focus, so nothing gets selected and Backspace takes away just the x.
    f->DBEdit5->setFocus();
    ASSERT_TRUE(test::TypeKey(Qt::Key_Backspace));
    // The header still counts as being edited though its text is back to what was shown. Leaving
    // unasked must therefore rest on comparing the contents, not on this state.
    ASSERT_TRUE(f->Editing());
    const qint64 documents = Documents();
    f->MyButton3->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.Log().empty());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Documents(), documents);
}

TEST_F(DocumentHeaderNeeds, AHeaderWithoutItsNameNumberOrSupplierIsRefusedNamingWhatIsMissing) {
    // What is missing is listed in a fixed order, Document, Number, Supplier, whatever was filled
    // in. The last case has only blanks for a name: they count as missing, yet they stay in the
    // box as typed.
    const struct {
        const char* doc;
        const char* nr;
        bool supplier;
        const char* missing;
    } cases[] = {
        {"", "", false, "Document, Number, Supplier"},
        {"NIR", "", false, "Number, Supplier"},
        {"", "102", true, "Document"},
        {"NIR", "102", false, "Supplier"},
        {"NIR", "", true, "Number"},
        {"  ", "102", true, "Document"},
    };
    // Five ways by six cases make 30 passes, each with a new header of its own.
    for (Way way : kWays)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(NameOf(way)) + " / missing " + c.missing);
            const qint64 documents = Documents();
            TF_Input_mat* f = Insert();
            // An empty string means the box is left alone, not typed into and emptied.
            if (*c.doc) TypeInto(f->DBEdit5, QString::fromLatin1(c.doc));
            if (*c.nr) TypeInto(f->DBEdit1, QString::fromLatin1(c.nr));
            if (c.supplier) f->ChooseSupplier(QStringLiteral("Alu Profile SRL"));
            // Without this the first case would be an untouched header, which the ways out let go
            // without a question, and no refusal would be seen.
            TypeInto(f->DBEdit3, QStringLiteral("r"));  // something typed, in every case
            dialogs.Clear();
            dialogs.AnswerYesNoCancel(Answer::Yes);
            TakeWay(f, way);
            // The ways out first ask whether to save, and the refusal follows the Yes. Post is
            // itself the order to store, so it goes straight to the check.
            if (way != Way::Post) {
                ASSERT_FALSE(dialogs.Log().empty());
                EXPECT_EQ(dialogs.Log().front().text, GetMessage(kMsgSaveRecordOnExit));
            }
            // The whole list is compared, so a second message, or one box named too many, fails as
            // well.
            EXPECT_EQ(dialogs.Messages(), QStringList(StockText(kMsgDocumentNeeds).arg(QLatin1String(c.missing))));
            EXPECT_TRUE(f->isVisible()) << "the refusal closed the form";
            EXPECT_TRUE(f->Inserting());
            EXPECT_EQ(f->DBEdit5->text(), QString::fromLatin1(c.doc)) << "what was typed is gone";
            EXPECT_EQ(f->DBEdit3->text(), "r");
            EXPECT_EQ(Documents(), documents) << "the refused header was stored";
            Leave(f);
        }
}

TEST_F(DocumentHeaderNeeds, ANameAndNumberOfTheSameSuppliersDocumentAreAskedAboutAnothersAreTaken) {
    // A second supplier, whose numbers are its own.
    ASSERT_TRUE(state.ADOConnection2.Exec(
        "INSERT INTO Companies (Company, Client, Furnizor) VALUES ('Glass Trade SRL', 0, -1)"));
    // The demo receipt NIR 101 of Alu Profile SRL is what these are measured against. A match
    // needs name, number and company alike: " Nir " matches despite its blanks and letter case,
    // while Glass Trade SRL, number 102 or the name NIR-2 each differ in one part and are stored
    // unasked.
    const struct {
        const char* doc;
        const char* nr;
        const char* supplier;
        bool asked;
        bool yes;  // the answer, when asked
    } cases[] = {
        {"nir", "101", "Alu Profile SRL", true, false},
        {"NIR", "101", "Alu Profile SRL", true, false},
        {" Nir ", "101", "Alu Profile SRL", true, true},
        {"NIR", "101", "Glass Trade SRL", false, false},
        {"NIR", "102", "Alu Profile SRL", false, false},
        {"NIR-2", "101", "Alu Profile SRL", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.doc) + " " + c.nr + " of " + c.supplier + (c.yes ? ", Yes" : ""));
        const qint64 documents = Documents();
        TF_Input_mat* f = Insert();
        TypeInto(f->DBEdit5, QString::fromLatin1(c.doc));
        TypeInto(f->DBEdit1, QString::fromLatin1(c.nr));
        f->ChooseSupplier(QString::fromLatin1(c.supplier));
        dialogs.Clear();
        // Set in every case. Where no question is due the answer is No, so a question asked by
        // mistake would also keep the header from being stored.
        dialogs.AnswerYes(c.yes);
        f->NavButtons[int(Nav::Post)]->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
        if (c.asked) {
            ASSERT_EQ(dialogs.Log().size(), 1u);
            EXPECT_EQ(dialogs.Log().front().kind, "yesno");
            // No as the default means that Enter pressed without reading doesn't store a
            // duplicate.
            EXPECT_EQ(dialogs.Log().front().byDefault, Answer::No);
            // The other document named as it is stored.
            EXPECT_EQ(dialogs.Log().front().text,
                      StockText(kMsgCompanyHasDocument).arg("NIR", "101", "Alu Profile SRL", "2015-03-02"));
        } else {
            EXPECT_TRUE(dialogs.Log().empty()) << qPrintable(dialogs.Log().front().text);
        }
        // Stored when there was no question or it was answered Yes. For "nir" with No neither
        // holds: the count stays, the header stays open with its text, and the focus goes to the
        // name.
        if (!c.asked || c.yes) {
            EXPECT_EQ(Documents(), documents + 1);
            EXPECT_FALSE(f->Editing());
            // Stored, it is the one that a copy of its name and number meets.
            ASSERT_TRUE(Projects().Exec("DELETE FROM Transactions WHERE Id = ?", {f->Documents().back().id}));
        } else {
            EXPECT_EQ(Documents(), documents);
            EXPECT_TRUE(f->Inserting());
            EXPECT_EQ(f->DBEdit5->text(), QString::fromLatin1(c.doc));
            EXPECT_EQ(QApplication::focusWidget(), f->DBEdit5);
        }
        Leave(f);
    }
    // The stored document itself, its remarks changed, keeps its name and number unasked.
    TF_Input_mat* f = ShowForm(F_Input_mat);
    // A precondition: the copies stored above were deleted again, and the form has to stand on the
    // demo receipt for the rest to test a stored document against itself.
    ASSERT_EQ(f->DBEdit5->text(), "NIR");
    TypeInto(f->DBEdit3, QStringLiteral("!"));
    dialogs.Clear();
    f->NavButtons[int(Nav::Post)]->click();
    EXPECT_TRUE(dialogs.Log().empty()) << qPrintable(dialogs.Log().front().text);
    EXPECT_FALSE(f->Editing());
}

// A document stored on Yes beside another of its company's with that name
// and number, then changed only in its remarks, is stored again by every way
// that stores it without the question: its name and number are not new.
TEST_F(DocumentHeaderNeeds, ADuplicateStoredOnYesIsNotAskedAboutAgain) {
    const qint64 documents = Documents();
    TF_Input_mat* f = Insert();
    TypeInto(f->DBEdit5, QStringLiteral("nir"));
    TypeInto(f->DBEdit1, QStringLiteral("101"));
    f->ChooseSupplier(QStringLiteral("Alu Profile SRL"));
    dialogs.Clear();
    dialogs.AnswerYes(true);
    f->NavButtons[int(Nav::Post)]->click();
    QCoreApplication::processEvents();
    // Fatal checks, because the loop below is meaningless unless the duplicate was asked about
    // once and really stored.
    ASSERT_EQ(dialogs.Log().size(), 1u);
    ASSERT_EQ(dialogs.Log().front().kind, "yesno");
    ASSERT_FALSE(f->Editing());
    ASSERT_EQ(Documents(), documents + 1);
    // Kept because name and number no longer tell the two documents apart; only the id does.
    const qint64 id = f->Documents().back().id;
    for (Way way : kWays) {
        SCOPED_TRACE(NameOf(way));
        // The ways out closed the form in the pass before, so it is shown again, and it has to
        // come back to the duplicate, not to the demo receipt.
        f = ShowForm(F_Input_mat);
        QApplication::setActiveWindow(f);
        QCoreApplication::processEvents();
        ASSERT_EQ(f->DocumentId, QString::number(id));
        ASSERT_EQ(f->DBEdit5->text(), "nir");
        // Different for each way, so a value stored by an earlier pass can't satisfy the check of
        // the remarks in a later one.
        const QString remarks = QStringLiteral("delivery ") + QString::fromLatin1(NameOf(way));
        f->DBEdit3->setFocus(Qt::TabFocusReason);
        // Selected explicitly, since the box may already have the focus and the Tab reason would
        // then select nothing; the new remarks would be added to the old.
        f->DBEdit3->selectAll();
        ASSERT_TRUE(test::TypeText(remarks));
        ASSERT_TRUE(f->Editing());
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::Yes);  // a way out: store the changes
        dialogs.AnswerYes(false);                // asked again, No would keep the header
        TakeWay(f, way);
        for (const auto& a : dialogs.Log()) EXPECT_NE(a.kind, "yesno") << "asked again: " << qPrintable(a.text);
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_FALSE(f->Editing());
        // Posting is the only one of the five that leaves the form open.
        EXPECT_EQ(f->isVisible(), way == Way::Post);
        EXPECT_EQ(Projects().Scalar("SELECT Observatii FROM Transactions WHERE Id = ?", {id})->toString(), remarks);
        EXPECT_EQ(Documents(), documents + 1);
        Leave(f);
    }
}

TEST_F(DocumentHeaderNeeds, ADocumentWithoutACompanyOtherThanAReceiptIsStored) {
    // A consumption booked for a project without a customer.
    ASSERT_TRUE(Projects().Exec("INSERT INTO Transactions (Doc, Nr, Data, Cust_Id, Company, Tip, Observatii) "
                                "VALUES ('BC', 7, '2016-01-05', NULL, '', 1, '')"));
    // The row just inserted has the highest id.
    const qint64 id = Projects().Scalar("SELECT MAX(Id) FROM Transactions")->toLongLong();
    // Set before the form is shown, which is what makes it open on this document; the name checked
    // after showing confirms it.
    EnsureForm(F_Input_mat)->DocumentId = QString::number(id);
    TF_Input_mat* f = ShowForm(F_Input_mat);
    ASSERT_EQ(f->DBEdit5->text(), "BC");
    TypeInto(f->DBEdit3, QStringLiteral("for the garage"));
    dialogs.Clear();
    f->NavButtons[int(Nav::Post)]->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.Log().empty()) << qPrintable(dialogs.Log().front().text);
    EXPECT_FALSE(f->Editing());
    EXPECT_EQ(Projects().Scalar("SELECT Observatii FROM Transactions WHERE Id = ?", {id})->toString(),
              "for the garage");
    // Storing must leave the missing customer NULL, not turn it into 0 or an empty text.
    EXPECT_TRUE(Projects().Scalar("SELECT Cust_Id FROM Transactions WHERE Id = ?", {id})->isNull());
}

// What the tests below run in: English (1) or Romanian (2).
struct DocumentHeaderChecks : DocumentHeaderNeeds, ::testing::WithParamInterface<int> {
    void SetUp() override {
        DocumentHeaderNeeds::SetUp();
        // A failed ASSERT in the base set-up returns only from there, so without this the rest
        // would run on a state that was not prepared.
        if (HasFatalFailure()) return;
        // The language and the loaded messages have to change together, as the expected texts are
        // built from what is loaded.
        state.LangId = GetParam();
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, GetParam(), loadNotes));
    }
    qint64 Handles() {
        // TOTAL gives 0 where SUM would give NULL, so having no such stock row reads as none in
        // stock.
        return Projects().Scalar("SELECT TOTAL(Pieces) FROM Stocks WHERE Item_No = 'H-100'")->toLongLong();
    }
    qint64 Lines() { return Projects().Scalar("SELECT COUNT(*) FROM Trans_Details")->toLongLong(); }
    // The demo receipt shown, its header changed by `change` and the line
    // H-100 1 piece RAL9016 typed.
    TF_Input_mat* ChangedWithALine(const std::function<void(TF_Input_mat*)>& change) {
        // The header is changed first and the line typed after it; the two checks at the end make
        // sure that both are waiting to be stored before the test takes its way out.
        TF_Input_mat* f = ShowForm(F_Input_mat);
        QApplication::setActiveWindow(f);
        QCoreApplication::processEvents();
        EXPECT_EQ(f->DBEdit5->text(), "NIR");
        change(f);
        TypeInto(f->Edit1, QStringLiteral("H-100"));
        TypeInto(f->Edit2, QStringLiteral("1"));
        TypeInto(f->Edit5, QStringLiteral("RAL9016"));
        EXPECT_TRUE(f->HeaderChanged());
        EXPECT_TRUE(f->LineTyped());
        return f;
    }
    // Builds the expected question from the loaded messages, so one test serves both languages.
    // The line's description is put together as item, pieces and colour, starting "H-100, 1 piece,
    // " in English, and fills the single place in the question.
    QString LineQuestion() const {
        return StockText(kMsgSaveDocumentAndAddLine)
            .arg(QStringLiteral("H-100, ") + PiecesNamed("1") + ", " + StockText(kMsgLineColour).arg("RAL9016"));
    }
};

TEST_P(DocumentHeaderChecks, ALineStoredWithARefusedHeaderIsNotStoredEither) {
    for (Way way : {Way::Exit, Way::Escape, Way::CloseBox, Way::ProgramEnd}) {
        SCOPED_TRACE(NameOf(way));
        // Counted anew in each pass, since a line stored by mistake in one pass shouldn't make the
        // following ones fail too.
        const qint64 handles = Handles(), lines = Lines();
        TF_Input_mat* f = ChangedWithALine([](TF_Input_mat* f) {
            f->DBEdit1->setFocus();
            f->DBEdit1->selectAll();
            // With the whole number selected, one Backspace empties the box. The ASSERT leaves
            // only the lambda.
            ASSERT_TRUE(test::TypeKey(Qt::Key_Backspace));  // the number emptied
        });
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::Yes);
        TakeWay(f, way);
        ASSERT_FALSE(dialogs.Log().empty());
        // One question covers header and line together, so a single Yes would store both, and the
        // refused header has to hold back the line as well.
        EXPECT_EQ(dialogs.Log().front().text, LineQuestion());
        EXPECT_EQ(dialogs.Messages(), QStringList(StockText(kMsgDocumentNeeds).arg(BoxNamed(f->DBEdit1))));
        EXPECT_TRUE(f->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f->DBEdit1);
        EXPECT_EQ(Handles(), handles) << "the line went into the stock";
        EXPECT_EQ(Lines(), lines) << "the line went into the document";
        // The stored row still has its number, though the box is empty.
        EXPECT_EQ(Projects().Scalar("SELECT Nr FROM Transactions WHERE Id = 1")->toLongLong(), 101);
        EXPECT_TRUE(f->HeaderChanged());
        EXPECT_TRUE(f->LineTyped());
        EXPECT_EQ(f->Edit1->text(), "H-100");
        Leave(f);
    }
}

TEST_P(DocumentHeaderChecks, AChangedHeaderAnsweredYesIsStoredWithTheLine) {
    const qint64 handles = Handles(), lines = Lines();
    TF_Input_mat* f = ChangedWithALine([](TF_Input_mat* f) {
        f->DBEdit3->setFocus(Qt::TabFocusReason);
        // End drops the selection made by the Tab focus and puts the cursor after the text, so the
        // words are added to the remarks instead of replacing them.
        ASSERT_TRUE(test::TypeKey(Qt::Key_End));
        ASSERT_TRUE(test::TypeText(QStringLiteral(" and handles")));
    });
    dialogs.Clear();
    dialogs.AnswerYesNoCancel(Answer::Yes);
    TakeWay(f, Way::Exit);
    ASSERT_FALSE(dialogs.Log().empty());
    EXPECT_EQ(dialogs.Log().front().text, LineQuestion());
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_FALSE(f->isVisible());
    // One piece typed is one piece more in stock and one more line in the document: the Yes stored
    // the line once, not twice.
    EXPECT_EQ(Handles(), handles + 1);
    EXPECT_EQ(Lines(), lines + 1);
    EXPECT_EQ(Projects().Scalar("SELECT Observatii FROM Transactions WHERE Id = 1")->toString(),
              "Profiles for the demo project and handles");
    // Shown again, nothing is left to ask about.
    ShowForm(F_Input_mat);
    dialogs.Clear();
    // No answer is set, because a form whose header and line were both stored has to close
    // unasked.
    F_Input_mat->close();
    EXPECT_TRUE(dialogs.Log().empty());
    EXPECT_FALSE(F_Input_mat->isVisible());
}

TEST_P(DocumentHeaderChecks, ADocumentRenamedToAnotherOfItsCompanyIsAskedAbout) {
    ASSERT_TRUE(Projects().Exec("INSERT INTO Transactions (Doc, Nr, Data, Cust_Id, Company, Tip, Observatii) "
                                "VALUES ('NIR', 102, '2015-04-01', 2, 'Alu Profile SRL', 0, '')"));
    const qint64 id = Projects().Scalar("SELECT MAX(Id) FROM Transactions")->toLongLong();
    // No comes first: it leaves the row at number 102, so the Yes pass starts from the same
    // document. The other way round, the second pass would open on 101.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        EnsureForm(F_Input_mat)->DocumentId = QString::number(id);
        TF_Input_mat* f = ShowForm(F_Input_mat);
        ASSERT_EQ(f->DBEdit1->text(), "102");
        f->DBEdit1->setFocus();
        f->DBEdit1->selectAll();
        // The box already has the focus and its text is selected, so 101 replaces 102 and isn't
        // added to it.
        TypeInto(f->DBEdit1, QStringLiteral("101"));
        ASSERT_TRUE(f->Editing());
        dialogs.Clear();
        dialogs.AnswerYes(yes);
        f->NavButtons[int(Nav::Post)]->click();
        QCoreApplication::processEvents();
        ASSERT_EQ(dialogs.Log().size(), 1u);
        EXPECT_EQ(dialogs.Log().front().kind, "yesno");
        EXPECT_EQ(dialogs.Log().front().byDefault, Answer::No);
        EXPECT_EQ(dialogs.Log().front().text,
                  StockText(kMsgCompanyHasDocument).arg("NIR", "101", "Alu Profile SRL", "2015-03-02"));
        EXPECT_EQ(Projects().Scalar("SELECT Nr FROM Transactions WHERE Id = ?", {id})->toLongLong(),
                  yes ? 101 : 102);
        EXPECT_EQ(f->Editing(), !yes);
        if (!yes) {
            EXPECT_EQ(f->DBEdit1->text(), "101");
            // The focus goes to the name even though the number was what changed: the two are
            // asked about as a pair, and the name is its first box.
            EXPECT_EQ(QApplication::focusWidget(), f->DBEdit5);
        }
        Leave(f);
    }
}

TEST_P(DocumentHeaderChecks, StockOperationNamesWhatItsHeaderLacksAndAsksAboutTheOwnCompanysNames) {
    // Documents of this form belong to the own company, so that company's row is needed to store
    // one that can collide.
    const std::optional<CompanyRef> own = OwnCompany(state.ADOConnection2);
    ASSERT_TRUE(own);
    ASSERT_TRUE(Projects().Exec("INSERT INTO Transactions (Doc, Nr, Data, Cust_Id, Company, Tip, Observatii) "
                                "VALUES ('Counted', 5, '2016-02-03', ?, ?, 2, '')",
                                {own->CustId, own->Company}));
    TF_Stocks_op* op = EnsureForm(F_Stocks_op);
    // A blank name counts as missing, while the blank after "counted " doesn't keep it from
    // matching. Where two boxes are empty both are named, and the first of them gets the focus.
    const struct {
        const char* doc;
        const char* nr;
        QLineEdit* missing;  // the first box named, none when nothing is missing
        QString named;
        bool asked;
        bool yes;
    } cases[] = {
        {"", "", op->Edit1, BoxNamed(op->Edit1) + ", " + BoxNamed(op->Edit2), false, false},
        {"Counted", "", op->Edit2, BoxNamed(op->Edit2), false, false},
        {" ", "5", op->Edit1, BoxNamed(op->Edit1), false, false},
        {"counted ", "5", nullptr, {}, true, false},
        {"COUNTED", "5", nullptr, {}, true, true},
        {"Counted", "6", nullptr, {}, false, false},
        // The supplier's receipt: another company's name and number.
        {"NIR", "101", nullptr, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.doc) + " / " + c.nr);
        // Set again in each pass, so every case is checked against the own company.
        op->CustId = own->CustId.toString();
        op->show();
        QApplication::setActiveWindow(op);
        QCoreApplication::processEvents();
        // A dialog keeps its last result when shown again with show(), so an Accepted from an
        // earlier pass would otherwise pass for this one's.
        op->setResult(0);
        op->Edit1->setText(QString::fromLatin1(c.doc));
        op->Edit2->setText(QString::fromLatin1(c.nr));
        dialogs.Clear();
        dialogs.AnswerYes(c.yes);
        op->SpeedButton1->click();
        QCoreApplication::processEvents();
        // Accepted when nothing is missing and the question, if there was one, got Yes. "counted "
        // with No gives false; "COUNTED" with Yes, "Counted" 6 and the supplier's NIR 101 give
        // true.
        const bool accepted = !c.missing && (!c.asked || c.yes);
        EXPECT_EQ(op->isVisible(), !accepted);
        EXPECT_EQ(op->result() == QDialog::Accepted, accepted);
        if (c.missing) {
            EXPECT_EQ(dialogs.Messages(), QStringList(StockText(kMsgDocumentNeeds).arg(c.named)));
            EXPECT_EQ(QApplication::focusWidget(), c.missing);
        } else {
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
        }
        if (c.asked) {
            ASSERT_EQ(dialogs.Log().size(), 1u);
            EXPECT_EQ(dialogs.Log().front().kind, "yesno");
            EXPECT_EQ(dialogs.Log().front().byDefault, Answer::No);
            EXPECT_EQ(dialogs.Log().front().text,
                      StockText(kMsgCompanyHasDocument).arg("Counted", "5", own->Company, "2016-02-03"));
            if (!c.yes) EXPECT_EQ(QApplication::focusWidget(), op->Edit1);
        } else if (!c.missing) {
            EXPECT_TRUE(dialogs.Log().empty()) << qPrintable(dialogs.Log().front().text);
        }
        // The name is taken as typed: "COUNTED" stays so and doesn't become the stored document's
        // "Counted".
        if (accepted) EXPECT_EQ(op->Doc, QString::fromLatin1(c.doc));
        // A refused pass leaves the dialog open, so it is hidden here for the next one to show.
        op->hide();
    }
}

// Runs each TEST_P of this suite twice, once for each language.
INSTANTIATE_TEST_SUITE_P(Languages, DocumentHeaderChecks, ::testing::Values(1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The text becomes part of the test's name, so it has to be unique
                             // and made of letters, digits or underscores.
                             return std::string(info.param == 1 ? "English" : "Romanian");
                         });

// A settings database made before the stock forms' own messages: their
// questions are asked in English, never as an unknown message.
TEST_F(DocumentHeaderNeeds, QuestionsOfASettingsDatabaseWithoutTheirMessagesAreInEnglish) {
    ASSERT_TRUE(state.ADOConnection2.Exec(
        "DELETE FROM Messages WHERE ID BETWEEN 5840 AND 5850 OR ID BETWEEN 5940 AND 5949"));
    CollectedMessages loadNotes;
    // The messages are loaded after the delete, so that the load meets a table without these rows.
    ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
    TF_Input_mat* f = ShowForm(F_Input_mat);
    QApplication::setActiveWindow(f);
    QCoreApplication::processEvents();
    TypeInto(f->DBEdit3, QStringLiteral("!"));
    TypeInto(f->Edit1, QStringLiteral("H-100"));
    TypeInto(f->Edit2, QStringLiteral("1"));
    // Cancel stores nothing; only the wording of the question matters here.
    dialogs.AnswerYesNoCancel(Answer::Cancel);
    f->MyButton3->click();
    ASSERT_FALSE(dialogs.Log().empty());
    // Spelled out, not built with StockText as elsewhere, since a lookup going wrong would give
    // the same wrong text on both sides. No colour was typed, so the line is described by item and
    // pieces only.
    EXPECT_EQ(dialogs.Log().front().text, "Save the changes of the document and add the line H-100, 1 piece to it?");
    Leave(f);
    TF_Input_mat* g = Insert();
    TypeInto(g->DBEdit5, QStringLiteral("nir"));
    TypeInto(g->DBEdit1, QStringLiteral("101"));
    g->ChooseSupplier(QStringLiteral("Alu Profile SRL"));
    dialogs.Clear();
    g->NavButtons[int(Nav::Post)]->click();
    ASSERT_EQ(dialogs.Log().size(), 1u);
    // Also spelled out in full. It names the stored document as NIR, not "nir" as typed, and puts
    // the company first, so the order of the words differs from that of the values.
    EXPECT_EQ(dialogs.Log().front().text,
              "Alu Profile SRL already has a document NIR 101, dated 2015-03-02. Save this document under the same "
              "name and number too?");
    Leave(g);
}
