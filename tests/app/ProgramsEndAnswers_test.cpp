// The program's end gathers every form's answer before it carries any out:
// a store or a drop is made only once every form was asked and none kept its
// input, in the forms' order; a store refused stops the end there, that form
// and those after it not carried out, no form closed. A form's own close
// carries its answer out at once.

#include <QApplication>
#include <QCloseEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "app/widgets/UnsavedInput.h"
#include "platform/widgets/WidgetDialogs.h"

using namespace kesto;

namespace {

enum class Says { Nothing, Keep, Store, StoreRefused, Drop };

// A form whose question is answered as `says`; what it asked and did goes to `log`.
class Form : public QWidget, public AsksBeforeClosing {
public:
    Form(int n, std::vector<std::string>& log) : n_(n), log_(log) {}
    Says says = Says::Nothing;
    // Where a message would open while its answer is carried out, when given.
    std::vector<const QWidget*>* openedOver = nullptr;

protected:
    CloseAnswer AskAboutUnsavedInput() override {
        const std::string me = std::to_string(n_);
        if (says != Says::Nothing) log_.push_back("ask " + me);
        switch (says) {
            case Says::Nothing: return true;
            case Says::Keep: return false;
            case Says::Store:
            case Says::StoreRefused:
                return CloseAnswer::After([this, me] {
                    if (openedOver) openedOver->push_back(DialogParent());
                    log_.push_back("store " + me);
                    return says == Says::Store;
                });
            case Says::Drop:
                return CloseAnswer::After([this, me] {
                    log_.push_back("drop " + me);
                    return true;
                });
        }
        return false;
    }
    void closeEvent(QCloseEvent* e) override {
        if (!TakeCloseAnswer()) {
            e->ignore();
            return;
        }
        QWidget::closeEvent(e);
    }

private:
    int n_;
    std::vector<std::string>& log_;
};

}  // namespace

TEST(ProgramsEnd, EveryFormIsAskedBeforeAnyAnswerIsCarriedOut) {
    using S = Says;
    const struct {
        const char* what;
        std::vector<Says> says;
        bool ends;
        std::vector<std::string> log;
    } cases[] = {
        {"store, drop, nothing, store", {S::Store, S::Drop, S::Nothing, S::Store}, true,
         {"ask 1", "ask 2", "ask 4", "store 1", "drop 2", "store 4"}},
        {"drop, then kept: nothing done", {S::Drop, S::Keep, S::Store}, false, {"ask 1", "ask 2"}},
        {"store, drop, then kept: nothing done", {S::Store, S::Drop, S::Keep}, false, {"ask 1", "ask 2", "ask 3"}},
        {"a store refused stops there", {S::Drop, S::StoreRefused, S::Store}, false,
         {"ask 1", "ask 2", "ask 3", "drop 1", "store 2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        std::vector<std::unique_ptr<Form>> forms;
        QList<QWidget*> order;
        for (size_t i = 0; i < c.says.size(); ++i) {
            forms.push_back(std::make_unique<Form>(int(i + 1), log));
            forms.back()->says = c.says[i];
            forms.back()->show();
            order.append(forms.back().get());
        }
        EXPECT_EQ(CloseFormsAsking(order), c.ends);
        EXPECT_EQ(log, c.log);
        for (const auto& f : forms) EXPECT_EQ(f->isVisible(), !c.ends) << "a form closed while the end stopped";
        // Asked again, each form asks again.
        if (!c.ends) {
            log.clear();
            for (const auto& f : forms) f->says = Says::Nothing;
            EXPECT_TRUE(CloseFormsAsking(order));
            EXPECT_TRUE(log.empty());
        }
    }
}

// Its own close asks and carries the answer out at once; a refused store
// keeps it open, and the next close asks again.
TEST(ProgramsEnd, AFormsOwnCloseCarriesItsAnswerOutAtOnce) {
    std::vector<std::string> log;
    Form f(1, log);
    f.show();
    f.says = Says::StoreRefused;
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    f.says = Says::Store;
    EXPECT_TRUE(f.close());
    EXPECT_EQ(log, (std::vector<std::string>{"ask 1", "store 1", "ask 1", "store 1"}));
}

// What a form says while its answer is carried out (a refusal of its store, a
// question the store asks) opens over that form, not over the window the user
// worked in last.
TEST(ProgramsEnd, WhatAnAnswerSaysAsItIsCarriedOutOpensOverItsForm) {
    std::vector<std::string> log;
    std::vector<const QWidget*> openedOver;
    Form first(1, log), second(2, log);
    for (Form* f : {&first, &second}) {
        f->says = Says::Store;
        f->openedOver = &openedOver;
        f->show();
    }
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    other.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(DialogParent(), &other);
    EXPECT_TRUE(CloseFormsAsking({&first, &second}));
    EXPECT_EQ(openedOver, (std::vector<const QWidget*>{&first, &second}));
}
