// A stock document's header in "Input materials": a new header left as it
// was shown goes with the form without a question and stores nothing; a
// header without its name, number or supplier is refused by every way that
// would store it, the missing named, and the form stays with what was typed;
// a name and number another document has, whatever the letter case, is
// refused too.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/UnsavedInput.h"
#include "platform/Database.h"
#include "stock/StockFixture.h"
#include "stock/StockFormParts.h"
#include "support/Keyboard.h"

using namespace kesto;

namespace {

using Nav = TF_Input_mat::NavButton;

enum class Way { Exit, Escape, CloseBox, ProgramEnd, Post };
const char* NameOf(Way w) {
    switch (w) {
        case Way::Exit: return "Exit";
        case Way::Escape: return "Escape";
        case Way::CloseBox: return "close box";
        case Way::ProgramEnd: return "program's end";
        case Way::Post: return "the navigator's post";
    }
    return "";
}
const Way kWays[] = {Way::Exit, Way::Escape, Way::CloseBox, Way::ProgramEnd, Way::Post};

struct DocumentHeaderNeeds : test::StockFixture {
    Database& Projects() { return state.ADOConnection1; }
    qint64 Documents() { return Projects().Scalar("SELECT COUNT(*) FROM Transactions")->toLongLong(); }

    // The form with a new header begun.
    TF_Input_mat* Insert() {
        TF_Input_mat* f = ShowForm(F_Input_mat);
        QApplication::setActiveWindow(f);
        f->activateWindow();
        QCoreApplication::processEvents();
        f->NavButtons[int(Nav::Insert)]->click();
        EXPECT_TRUE(f->Inserting());
        return f;
    }
    static void TypeInto(QLineEdit* box, const QString& text) {
        QApplication::setActiveWindow(box->window());
        box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(test::TypeText(text));
    }
    static void TakeWay(TF_Input_mat* f, Way way) {
        switch (way) {
            case Way::Exit: f->MyButton3->click(); break;
            case Way::Escape:
                QApplication::setActiveWindow(f);
                f->DBEdit3->setFocus(Qt::TabFocusReason);
                QCoreApplication::processEvents();
                ASSERT_TRUE(test::TypeKey(Qt::Key_Escape));
                break;
            case Way::CloseBox: f->close(); break;
            case Way::ProgramEnd: CloseFormsAsking({f}); break;
            case Way::Post: f->NavButtons[int(Nav::Post)]->click(); break;
        }
        QCoreApplication::processEvents();
    }
    void Leave(TF_Input_mat* f) {
        if (f->Editing()) f->Navigate(Nav::Cancel);
        dialogs.AnswerYesNoCancel(Answer::No);
        if (f->isVisible()) f->close();
        dialogs.Clear();
    }
};

}  // namespace

TEST_F(DocumentHeaderNeeds, ANewHeaderLeftUntouchedGoesUnasked) {
    for (Way way : {Way::Exit, Way::Escape, Way::CloseBox, Way::ProgramEnd}) {
        SCOPED_TRACE(NameOf(way));
        const qint64 documents = Documents();
        TF_Input_mat* f = Insert();
        dialogs.AnswerYesNoCancel(Answer::Yes);
        TakeWay(f, way);
        EXPECT_TRUE(dialogs.Log().empty()) << "asked: " << qPrintable(dialogs.Log().front().text);
        EXPECT_FALSE(f->isVisible());
        EXPECT_EQ(Documents(), documents) << "an empty receipt was stored";
        Leave(f);
    }
    // Typed and taken back to what was shown: nothing to ask about either.
    TF_Input_mat* f = Insert();
    TypeInto(f->DBEdit5, QStringLiteral("x"));
    f->DBEdit5->setFocus();
    ASSERT_TRUE(test::TypeKey(Qt::Key_Backspace));
    ASSERT_TRUE(f->Editing());
    const qint64 documents = Documents();
    f->MyButton3->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.Log().empty());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Documents(), documents);
}

TEST_F(DocumentHeaderNeeds, AHeaderWithoutItsNameNumberOrSupplierIsRefusedNamingWhatIsMissing) {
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
    for (Way way : kWays)
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(NameOf(way)) + " / missing " + c.missing);
            const qint64 documents = Documents();
            TF_Input_mat* f = Insert();
            if (*c.doc) TypeInto(f->DBEdit5, QString::fromLatin1(c.doc));
            if (*c.nr) TypeInto(f->DBEdit1, QString::fromLatin1(c.nr));
            if (c.supplier) f->ChooseSupplier(QStringLiteral("Alu Profile SRL"));
            TypeInto(f->DBEdit3, QStringLiteral("r"));  // something typed, in every case
            dialogs.Clear();
            dialogs.AnswerYesNoCancel(Answer::Yes);
            TakeWay(f, way);
            if (way != Way::Post) {
                ASSERT_FALSE(dialogs.Log().empty());
                EXPECT_EQ(dialogs.Log().front().text, GetMessage(kMsgSaveRecordOnExit));
            }
            EXPECT_EQ(dialogs.Messages(), QStringList(StockText(kMsgDocumentNeeds).arg(QLatin1String(c.missing))));
            EXPECT_TRUE(f->isVisible()) << "the refusal closed the form";
            EXPECT_TRUE(f->Inserting());
            EXPECT_EQ(f->DBEdit5->text(), QString::fromLatin1(c.doc)) << "what was typed is gone";
            EXPECT_EQ(f->DBEdit3->text(), "r");
            EXPECT_EQ(Documents(), documents) << "the refused header was stored";
            Leave(f);
        }
}

TEST_F(DocumentHeaderNeeds, ANameAndNumberAnotherDocumentHasAreRefusedWhateverTheCase) {
    const struct {
        const char* doc;
        const char* nr;
        bool stored;
    } cases[] = {
        {"nir", "101", false},
        {"NIR", "101", false},
        {" Nir ", "101", false},
        {"NIR", "102", true},
        {"NIR-2", "101", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.doc) + " " + c.nr);
        const qint64 documents = Documents();
        TF_Input_mat* f = Insert();
        TypeInto(f->DBEdit5, QString::fromLatin1(c.doc));
        TypeInto(f->DBEdit1, QString::fromLatin1(c.nr));
        f->ChooseSupplier(QStringLiteral("Alu Profile SRL"));
        dialogs.Clear();
        f->NavButtons[int(Nav::Post)]->click();
        QCoreApplication::processEvents();
        if (c.stored) {
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
            EXPECT_EQ(Documents(), documents + 1);
            EXPECT_FALSE(f->Editing());
            // Stored, it is the one that a copy of its name and number meets.
            ASSERT_TRUE(Projects().Exec("DELETE FROM Transactions WHERE Id = ?", {f->Documents().back().id}));
        } else {
            EXPECT_EQ(dialogs.Messages(),
                      QStringList(StockText(kMsgDocumentExists).arg(QString::fromLatin1(c.doc).trimmed(), "101")));
            EXPECT_EQ(Documents(), documents);
            EXPECT_TRUE(f->Inserting());
        }
        Leave(f);
    }
    // The stored document itself, its remarks changed, keeps its name and number.
    TF_Input_mat* f = ShowForm(F_Input_mat);
    ASSERT_EQ(f->DBEdit5->text(), "NIR");
    TypeInto(f->DBEdit3, QStringLiteral("!"));
    dialogs.Clear();
    f->NavButtons[int(Nav::Post)]->click();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_FALSE(f->Editing());
}
