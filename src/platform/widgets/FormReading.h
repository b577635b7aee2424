#pragma once
// What a form shows, read from a database as the form is shown. A read the
// database refuses (another program holding it, a table that fails) is told
// once; the form then says, in a line of its own, that it holds nothing read
// and why, and the parts that work on what it reads cannot be used: never an
// empty list that looks like the data. What the form read before it stays as
// it was (a list keeps its rows through a refused refresh), the line above it.
// The form reads again when it is next chosen (made the active window after
// another one was), so once the database is let go it works without being
// opened again; a read refused again tells nothing more, the line stays.
//
//     reading_ = new FormReading(this, messages_, [this](MessageSink& told) { return editor_->Open(told); });
//     layout->insertWidget(0, reading_->Line());
//     reading_->DisablesAllBut({ExitButton});
//     ...
//     void showEvent(...) { ...; reading_->Read(); }
//     void closeEvent(...) { ...; reading_->Forget(); }

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <map>

#include "platform/MessageSink.h"

class QLabel;
class QWidget;

namespace kesto {

class FormReading : public QObject {
public:
    // Reads what the form shows, telling a refusal to `told`; true when it
    // was read whole (the form then shows it).
    using ReadFn = std::function<bool(MessageSink& told)>;

    // A refusal is told to `tell` (the form's messages).
    FormReading(QWidget* form, MessageSink& tell, ReadFn read);

    // The line that says what could not be read (hidden while the form holds
    // what it read); the form puts it in its layout.
    QLabel* Line() const { return line_; }
    // The parts that cannot be used while the form holds nothing read.
    void Disables(const QList<QWidget*>& parts);
    // Every part of the form (its child widgets) but `kept` and the line.
    void DisablesAllBut(const QList<QWidget*>& kept);

    // Reads now; true when read whole.
    bool Read();
    // The last read was refused.
    bool Refused() const { return refused_; }
    // The form holds nothing read: refused, and nothing read before it.
    bool HoldsNothing() const { return refused_ && !held_; }
    // The form has let go of what it read (it closed): the next read starts
    // anew, and a refusal of it is told again.
    void Forget();

    // Run after every read and Forget, once the line and the parts show the
    // outcome (a form of a fixed size fits itself to the line).
    std::function<void()> AfterRead;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QWidget*> Parts() const;
    // Gives the parts back the state they had before they were disabled.
    void EnableParts();
    void DisableParts();

    QWidget* form_;
    MessageSink& tell_;
    ReadFn read_;
    QLabel* line_;
    QList<QPointer<QWidget>> parts_;
    bool allBut_ = false;
    // Parts disabled here, with whether each was enabled of its own.
    std::map<QWidget*, bool> disabled_;
    bool refused_ = false;
    bool held_ = false;   // a read of this opening gave what the form shows
    bool told_ = false;   // the refusal that lasts has been told
    bool reading_ = false;
    // The form went from being the active window while no read ran: its
    // next activation is the user's choosing it.
    bool leftByUser_ = false;
};

}  // namespace kesto
