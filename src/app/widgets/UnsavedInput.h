#pragma once
// A form that may hold input the user has not stored yet (a changed position,
// a record being edited, a document not posted). Closing it asks first; when
// several forms close together (the program's end) every one of them is asked
// before any of them closes, so that an answer that keeps one form keeps
// every window as it was.
//
// A form is asked at the program's end when it derives from
// AsksBeforeClosing, implements AskAboutUnsavedInput (its question, or a
// refusal such as a copy under way that cannot stop at once) and is made by
// EnsureForm (or recorded with RegisterForm); its own close (closeEvent, or
// reject for a dialog) asks through TakeCloseAnswer, so that a form already
// answered at the end is not asked twice. AskAboutUnsavedInput only asks: what
// its answer needs done (a store, a drop the close itself does not make) it
// returns, undone, in a CloseAnswer. Its own close carries that out at once;
// the end carries out the answers only once every form has answered and none
// kept its input, in the forms' order, and stops at a store that is refused
// (that form, and every form not closed yet, stays). The end closes only
// forms that all let go, and stops when one of them is still shown after its
// close.

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace kesto {

// A form's answer about its unsaved input, not yet carried out: the form
// stays with its input (Cancel, or a refusal), may go as it is (nothing
// unsaved, or No where the close drops the input), or may go once `act` has
// run (Yes's store, or a drop the form makes itself), `act` answering whether
// it went through (false: refused, the form stays).
class CloseAnswer {
public:
    // true: the form may go as it is; false: it stays.
    CloseAnswer(bool mayGo) : stays_(!mayGo) {}  // NOLINT(google-explicit-constructor)
    // The form may go once `act` has run and answered true.
    static CloseAnswer After(std::function<bool()> act);

    bool Stays() const { return stays_; }
    // Whether carrying it out does more than letting the form go.
    bool CarriesOutSomething() const { return !stays_ && act_ != nullptr; }
    // This answer, then `next`: the form stays when either says so; `next`'s
    // act runs after this one's, and only when it went through.
    CloseAnswer Then(const CloseAnswer& next) const;
    // Carries the answer out: whether the form may go now.
    bool CarryOut() const { return !stays_ && (!act_ || act_()); }

private:
    bool stays_ = false;
    std::function<bool()> act_;
};

class AsksBeforeClosing {
public:
    virtual ~AsksBeforeClosing() = default;

    // Whether the form may close: asks its own question about its unsaved
    // input once, until the form closes or the closing is given up, and
    // carries the answer out at once. Yes stores the input; No lets the form
    // close, which then drops the input; Cancel, or a store that is refused,
    // keeps the form with its input (false). With nothing unsaved nothing is
    // asked.
    bool MayClose();
    // The closing was given up (or done): the next close asks again.
    void ForgetCloseAnswer() { answered_ = false; }
    // For the close itself (the form's closeEvent, its Close): MayClose, its
    // answer then forgotten, so that the next close asks again.
    bool TakeCloseAnswer() {
        const bool may = MayClose();
        answered_ = false;
        return may;
    }

protected:
    // The form's own question (see MayClose) and what its answer needs done,
    // not done yet.
    virtual CloseAnswer AskAboutUnsavedInput() = 0;

private:
    friend bool CloseFormsAsking(const QList<QWidget*>& forms);
    bool answered_ = false;
};

// The question every form asks before its unsaved input is left (for a
// close, another record, another choice), under the form's title: Yes runs
// `store` and answers whether it stored; No answers true (the input may go);
// Cancel answers false (the form stays with its input).
bool AskToStoreUnsavedInput(const QWidget* form, const std::function<bool()>& store);
// The same, with a form's own question for input that is no record.
bool AskToStoreUnsavedInput(const QWidget* form, const QString& question, const std::function<bool()>& store);

// The same question for a close whose answer is carried out later (a form's
// AskAboutUnsavedInput): Yes answers that the form may go once `store` has
// stored; No that it may go; Cancel that it stays. `mayStore`, when given,
// checks at the Yes what `store` would store, without storing: a refusal
// (shown by `mayStore`, which puts the focus on what it refused) keeps the
// form, so that at the program's end nothing is carried out.
CloseAnswer AskToStoreOnClosing(const QWidget* form, const std::function<bool()>& store);
CloseAnswer AskToStoreOnClosing(const QWidget* form, const QString& question, const std::function<bool()>& store,
                                const std::function<bool()>& mayStore = nullptr);

// Closes the visible forms of `forms` (in their order) once every one that
// holds unsaved input has been asked and let go of it. Every form is asked
// first, its question over it and the form brought in front for it (so that
// what was typed can be seen); when one keeps its input (Cancel, or a Yes
// whose store its form refuses as it is given) nothing is done. Then the answers are
// carried out in the forms' order, what each says meanwhile over its own
// form; a store that is refused stops there.
// When the end stops (a form keeps its input, a store is refused, a form
// still refuses to close) the forms asked forget their answers and false is
// returned; nothing was closed or carried out before the last answer.
bool CloseFormsAsking(const QList<QWidget*>& forms);

}  // namespace kesto
