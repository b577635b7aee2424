#pragma once
// "Operations": the names of the work operations (table Operatii). A name is
// changed in the box under the list and stored with "Update"; an ordinary
// user's change goes to the change log.

#include <QWidget>

#include "app/widgets/UnsavedInput.h"
#include "platform/widgets/FormMessages.h"
#include "catalog/engine/RecordEditor.h"

class QLineEdit;
class QPushButton;
class QTableView;

namespace kesto {

class FormReading;

class TF_Operations : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_Operations(QWidget* parent = nullptr);

    RecordEditor& Editor() { return *editor_; }
    QTableView* DBGrid1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Update"

    // Stores the text of Edit1 as the name of the current operation; false
    // when it is refused (an empty name: the stored one is shown again) or
    // not stored.
    bool BitBtn1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Before the form closes: a name typed and not stored asks whether it is
    // stored (Yes), dropped (No) or kept (Cancel).
    CloseAnswer AskAboutUnsavedInput() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether Edit1 holds a name not stored with "Update".
    bool NameTyped() const;
    // Whether the name in Edit1 may be stored, checked without storing; a
    // refusal is shown, the stored name shown again and the focus put in Edit1.
    bool NameMayBeStored();
    // The question about a typed name: the operation and the name typed for it.
    QString TypedNameQuestion() const;
    // Before another operation becomes current: a name typed and not stored
    // asks as closing does; Yes stores it in its own row, No drops it. False
    // (Cancel, or a name refused) when the current row stays.
    bool MayLeaveTypedName();
    // The grid back on the current operation (after a move was given up).
    void KeepCurrentRow();
    // Refusals and errors of the record, titled with the form's name.
    FormMessageSink messages_{this};
    RecordEditor* editor_;
    // The operations read as the form opens: a refusal told once, the form
    // holding nothing read until it is chosen again (FormReading).
    FormReading* reading_ = nullptr;
    bool keepingRow_ = false;
};

extern TF_Operations* F_Operations;

}  // namespace kesto
