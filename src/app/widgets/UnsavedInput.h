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
// answered at the end is not asked twice. The end closes only forms that all
// let go, and stops when one of them is still shown after its close.

#include <QList>
#include <functional>

class QWidget;

namespace kesto {

class AsksBeforeClosing {
public:
    virtual ~AsksBeforeClosing() = default;

    // Whether the form may close: asks its own question about its unsaved
    // input once, until the form closes or the closing is given up. Yes
    // stores the input at once; No lets the form close, which then drops the
    // input; Cancel, or a store that is refused, keeps the form with its
    // input (false). With nothing unsaved nothing is asked.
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
    // The form's own question (see MayClose); true when it may close.
    virtual bool AskAboutUnsavedInput() = 0;

private:
    bool answered_ = false;
};

// The question every form asks before its unsaved input is left (for a
// close, another record, another choice), under the form's title: Yes runs
// `store` and answers whether it stored; No answers true (the input may go);
// Cancel answers false (the form stays with its input).
bool AskToStoreUnsavedInput(const QWidget* form, const std::function<bool()>& store);
// The same, with a form's own question for input that is no record.
bool AskToStoreUnsavedInput(const QWidget* form, const QString& question, const std::function<bool()>& store);

// Closes the visible forms of `forms` (in their order) once every one that
// holds unsaved input has been asked and let go of it. When one keeps its
// input, or one still refuses to close, the forms asked forget their answers
// and false is returned; nothing was closed before the last answer.
bool CloseFormsAsking(const QList<QWidget*>& forms);

}  // namespace kesto
