#pragma once
// "Operations Costs": the cost components of the operations (table OpCost),
// edited in place in a grid, for all operations or for the one chosen in the
// list above it. An ordinary user's changes go to the change log: a changed
// row as the delete of its old values and the insert of its new ones.

#include <QPoint>
#include <QWidget>

#include "app/widgets/UnsavedInput.h"
#include "platform/widgets/FormMessages.h"
#include "catalog/engine/RecordEditor.h"

class QComboBox;
class QMouseEvent;
class QTableView;

namespace kesto {

class FormReading;
class TDBNavigator;

class TF_OpCosts : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_OpCosts(QWidget* parent = nullptr);

    RecordEditor& Editor() { return *editor_; }
    QComboBox* op = nullptr;
    QTableView* DBGrid1 = nullptr;
    TDBNavigator* DBNavigator1 = nullptr;

    // Shows the rows of the chosen entry (the first, "All", shows every row).
    void opChange();
    // A navigator button as the user presses it: an open cell is handed to
    // the row first (Post), or dropped with it (Cancel).
    bool PressButton(RecordEditor::Button b);

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Before the form closes: what is typed is posted; a refused change asks
    // whether it is dropped (No, the default, keeps it).
    CloseAnswer AskAboutUnsavedInput() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The operations offered above the grid; a list not read whole is told
    // to `told` and offers none but "All".
    void FillOperations(MessageSink& told);
    // Hands what is typed in the grid's open cell editor to the data set and
    // closes the editor.
    void CommitCellEditor();
    // Closes the open cell editor, dropping what it shows.
    void DropCellEditor();
    // An open cell editor still showing the cell's value is closed; one
    // typed into is handed to the data set.
    void DropUntouchedCell();
    // A click on the grid's viewport, on another row than an untouched new
    // one: the new row goes and the clicked row becomes current. True when
    // the click was handled so.
    bool ClickOffUntouchedNew(const QMouseEvent& mouse);
    // A click that completes a double click begun by such a click: it acts
    // on the row that click made current (a double click opens its cell).
    // True when it was taken so.
    bool EndsSpentClick(const QMouseEvent& mouse);
    // Opens the current cell, as a double click on it does.
    void EditOnDoubleClick();
    void FollowCurrent();
    // Refusals and errors of the grid's rows, titled with the form's name.
    FormMessageSink messages_{this};
    RecordEditor* editor_;
    // The costs and operations read as the form opens: a refusal told once,
    // the form holding nothing read until it is chosen again (FormReading).
    FormReading* reading_ = nullptr;
    // The click ClickOffUntouchedNew took: where and when.
    bool spentClick_ = false;
    QPoint spentClickAt_;
    quint64 spentClickTime_ = 0;
    int chosenOp_ = 0;  // 0: all operations
};

extern TF_OpCosts* F_OpCosts;

}  // namespace kesto
