// The program's end (File > Exit, Alt+F4 on the main window) with two or three
// forms holding input, and Set help, which stays on top, shown with a typed
// code: every question opens in front of every window, the active one; No to
// each form but the last, Cancel to that one, and every form keeps its input
// (nothing is stored, dropped or taken back before every form was asked).

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "catalog/EditStrings.h"
#include "catalog/Operations.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/Sethelp.h"
#include "stock/Stocks.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

// A form made to hold input, and whether it still holds it as it was made.
struct Holder {
    const char* what;
    std::function<void()> make;
    std::function<bool()> keeps;
};

struct ProgramsEnd : WithRealDialogs {
    QString typedString, shownString, typedOperation;
    qint64 barsBefore = 0;

    qint64 Bars() {
        return state.ADOConnection1
            .Scalar("SELECT TOTAL(Pieces) FROM Stocks WHERE Item_No = 'K50-401' AND Length = 2000")
            ->toLongLong();
    }

    Holder EditAscii() {
        return {"Edit Ascii with a typed text",
                [this] {
                    Menu("EditAsciiFiles1");
                    TF_EditStrings* e = F_EditStrings;
                    ASSERT_TRUE(e && e->isVisible());
                    ASSERT_GT(e->DBGrid1->rowCount(), 0);
                    e->DBGrid1->setCurrentCell(0, 0);
                    shownString = e->Edit1->text();
                    typedString = shownString + QStringLiteral(" typed");
                    e->Edit1->setText(typedString);
                    ASSERT_TRUE(e->TextTyped());
                },
                [this] {
                    TF_EditStrings* e = F_EditStrings;
                    return e && e->isVisible() && e->TextTyped() && e->Edit1->text() == typedString;
                }};
    }
    Holder Operations() {
        return {"Operations with a typed name",
                [this] {
                    Menu("Operations1");
                    TF_Operations* o = F_Operations;
                    ASSERT_TRUE(o && o->isVisible());
                    typedOperation = QStringLiteral("A typed operation");
                    o->Edit1->setText(typedOperation);
                },
                [this] {
                    TF_Operations* o = F_Operations;
                    return o && o->isVisible() && o->Edit1->text() == typedOperation;
                }};
    }
    Holder Stocks() {
        return {"Stocks with movements",
                [this] {
                    barsBefore = Bars();
                    Menu("Stocks1");
                    TF_Stocks* s = F_Stocks;
                    ASSERT_TRUE(s && s->isVisible());
                    s->Edit1->setText(QStringLiteral("K50-401"));
                    s->Edit2->setText(QStringLiteral("3"));
                    s->Edit3->setText(QStringLiteral("2000"));
                    ASSERT_TRUE(s->MyButton1Click(false));
                    ASSERT_EQ(s->Movements.size(), 1u);
                    ASSERT_EQ(Bars(), barsBefore + 3);
                },
                [this] {
                    TF_Stocks* s = F_Stocks;
                    return s && s->isVisible() && s->Movements.size() == 1u && Bars() == barsBefore + 3;
                }};
    }
    Holder Designer() {
        return {"the designer with a changed position",
                [] { F_WD->Session->SetChanged(true); },
                [] { return F_WD->isVisible() && F_WD->Session->Changed(); }};
    }

    // A click on the main window's title bar: the window manager makes it active.
    void ClickMain() {
        ASSERT_TRUE(CaughtUp()) << Stack();
        const QPoint at = TitleBarPointShown(Id(main.get()));
        ASSERT_FALSE(at.isNull()) << "the main window's title bar is covered: " << Stack();
        ASSERT_TRUE(ClickAt(at)) << "no click (xdotool)";
        ASSERT_TRUE(WaitUntilSteady([&] {
            return ActiveXWindow() == Id(main.get()) && QApplication::activeWindow() == main.get();
        })) << Stack();
    }

    // Set help on top, a new code typed in it: nothing to ask about.
    void ShowSetHelp() {
        Menu("Sethelp1");
        ASSERT_TRUE(F_SetHelp && F_SetHelp->isVisible());
        ASSERT_TRUE(F_SetHelp->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        F_SetHelp->Edit1->setText(QStringLiteral("A-NEW-CODE"));
    }
};

}  // namespace

TEST_F(ProgramsEnd, NoToOneCancelToTheNextKeepsEveryFormsInputAndEveryQuestionIsInFront) {
    // The forms are asked in the order they were first opened (the designer
    // first): Stocks, Edit Ascii, Operations.
    const std::vector<std::vector<Holder>> rows = {
        {Stocks(), EditAscii()},
        {EditAscii(), Operations()},
        {Designer(), EditAscii(), Stocks()},
        {Operations(), Designer(), Stocks()},
    };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"File > Exit", [this] { Menu("End1"); }},
        {"Alt+F4", [] { ASSERT_TRUE(PressKeys(QStringLiteral("alt+F4"))); }},
    };
    for (const auto& row : rows) {
        for (const auto& [way, end] : ways) {
            std::string what = way;
            for (const Holder& h : row) what += std::string(", ") + h.what;
            SCOPED_TRACE(what);
            ShowSetHelp();
            for (const Holder& h : row) {
                h.make();
                ASSERT_FALSE(HasFatalFailure());
                ASSERT_TRUE(h.keeps());
            }
            // The user worked in the main window last.
            ClickMain();
            ASSERT_FALSE(HasFatalFailure());

            // No to every question but the last, Cancel to that one, each
            // clicked where the box shows on the screen.
            std::vector<std::string> asked, notInFront;
            Poller answer([&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (!box || !box->isVisible() || asked.size() > row.size()) return false;
                const bool inFront = WaitUntilSteady([&] {
                    return Placed(box) && InFront(box) && ActiveXWindow() == Id(box);
                });
                asked.push_back(box->text().toStdString());
                if (!inFront) notInFront.push_back(box->text().toStdString() + ": " + Stack());
                QAbstractButton* b = box->button(asked.size() < row.size() ? QMessageBox::No : QMessageBox::Cancel);
                if (!b) {
                    box->reject();
                    return false;
                }
                if (!inFront || !ClickAt(b->mapToGlobal(b->rect().center()))) b->click();
                WaitUntil([&] { return !box->isVisible(); }, 5000);
                return false;
            });
            end();
            ASSERT_FALSE(HasFatalFailure());
            EXPECT_TRUE(WaitUntil([&] { return asked.size() >= row.size() && !QApplication::activeModalWidget(); }))
                << asked.size() << " questions";
            ASSERT_TRUE(CaughtUp()) << Stack();
            EXPECT_EQ(asked.size(), row.size()) << "one question for each form, nothing after the Cancel";
            EXPECT_TRUE(notInFront.empty()) << "a question not in front: " << notInFront.front();
            EXPECT_TRUE(main->isVisible());
            for (const Holder& h : row) EXPECT_TRUE(h.keeps()) << h.what << " lost its input";
            EXPECT_TRUE(F_SetHelp->isVisible());
            EXPECT_EQ(F_SetHelp->Edit1->text(), QStringLiteral("A-NEW-CODE"));

            // Back to nothing held, for the next row.
            F_WD->Session->SetChanged(false);
            if (F_EditStrings) {
                F_EditStrings->Edit1->setText(shownString);
                F_EditStrings->hide();
            }
            if (F_Operations) {
                F_Operations->Edit1->clear();
                F_Operations->hide();
            }
            if (F_Stocks && !F_Stocks->Movements.empty()) {
                // Taken back as the program's end's No does it.
                ASSERT_TRUE(state.ADOConnection1.Exec(
                    "UPDATE Stocks SET Pieces = Pieces - 3 WHERE Item_No = 'K50-401' AND Length = 2000"));
                F_Stocks->Movements.clear();
                F_Stocks->hide();
            }
            F_SetHelp->hide();
            ASSERT_TRUE(CaughtUp()) << Stack();
        }
    }
}

namespace {

// Whether the window `box` opens over lies right below it, in front of every
// other window of the program.
bool OverItsFormInFront(QWidget* box) {
    QWidget* form = box->parentWidget() ? box->parentWidget()->window() : nullptr;
    if (!form) return false;
    const QList<WId> order = StackingOrder();
    return order.size() >= 2 && order.last() == Id(box) && order[order.size() - 2] == Id(form);
}

}  // namespace

// Each form is brought in front before its question, so that what was typed
// in it can be seen: Stocks, Edit Ascii and Operations, asked in that order
// (the order they were made in) but opened the other way round, so that each
// form after the first lies behind the one asked before it.
TEST_F(ProgramsEnd, EachFormComesInFrontBeforeItsQuestion) {
    EnsureForm(F_Stocks);
    EnsureForm(F_EditStrings);
    EnsureForm(F_Operations);
    const std::vector<Holder> asked = {Stocks(), EditAscii(), Operations()};
    for (auto h = asked.rbegin(); h != asked.rend(); ++h) {
        h->make();
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(h->keeps());
    }
    // The user worked in the main window last; the forms lie in front of it.
    ClickMain();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(WaitUntilSteady([&] {
        const QList<WId> order = StackingOrder();
        return order.size() >= 3 && order.last() == Id(F_Stocks) && order[order.size() - 2] == Id(F_EditStrings);
    })) << "Stocks is not in front of Edit Ascii: " << Stack();

    // No to every question but the last, Cancel to that one.
    std::vector<std::string> questions, behind;
    Poller answer([&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || questions.size() > asked.size()) return false;
        const bool inFront = WaitUntilSteady([&] {
            return Placed(box) && InFront(box) && ActiveXWindow() == Id(box) && OverItsFormInFront(box);
        });
        const QWidget* over = box->parentWidget() ? box->parentWidget()->window() : nullptr;
        questions.push_back(over ? over->windowTitle().toStdString() : std::string("nothing"));
        if (!inFront) behind.push_back(questions.back() + ": " + Stack());
        QAbstractButton* b = box->button(questions.size() < asked.size() ? QMessageBox::No : QMessageBox::Cancel);
        if (!b) {
            box->reject();
            return false;
        }
        b->click();
        WaitUntil([&] { return !box->isVisible(); }, 5000);
        return false;
    });
    Menu("End1");
    EXPECT_TRUE(WaitUntil([&] { return questions.size() >= asked.size() && !QApplication::activeModalWidget(); }))
        << questions.size() << " questions";
    ASSERT_TRUE(CaughtUp()) << Stack();
    const std::vector<std::string> titles = {F_Stocks->windowTitle().toStdString(),
                                             F_EditStrings->windowTitle().toStdString(),
                                             F_Operations->windowTitle().toStdString()};
    EXPECT_EQ(questions, titles) << "each question over its form, in the forms' order";
    EXPECT_TRUE(behind.empty()) << "a form behind another as it is asked about: " << behind.front();
    for (const Holder& h : asked) EXPECT_TRUE(h.keeps()) << h.what << " lost its input";

    // Back to nothing held.
    F_EditStrings->Edit1->setText(shownString);
    F_Operations->Edit1->clear();
    ASSERT_TRUE(state.ADOConnection1.Exec(
        "UPDATE Stocks SET Pieces = Pieces - 3 WHERE Item_No = 'K50-401' AND Length = 2000"));
    F_Stocks->Movements.clear();
}
