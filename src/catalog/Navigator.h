#pragma once
// The navigator bar of the catalog editors: First, Prior, Next, Last, Insert,
// Delete, Post and Cancel, each a small button of 25 pixels; an editor shows
// the buttons its mode allows and the bar is as wide as the buttons shown.

#include <QKeyEvent>
#include <QList>
#include <QToolButton>
#include <QWidget>
#include <map>

#include "catalog/engine/RecordEditor.h"

namespace kesto {

class TDBNavigator : public QWidget {
    Q_OBJECT
public:
    using Button = RecordEditor::Button;
    explicit TDBNavigator(QWidget* parent = nullptr);

    QToolButton* ButtonOf(Button b) const { return buttons_.at(b); }
    void ShowButtons(const QList<Button>& shown);
    QList<Button> ShownButtons() const;
    // Enables the buttons for the state of `data`.
    void UpdateFor(const TableDataset& data);
    static QList<Button> AllButtons();

signals:
    void pressed(kesto::RecordEditor::Button b);

private:
    std::map<Button, QToolButton*> buttons_;
};

// The question a button puts before the editor acts: Delete of a stored
// record asks "Delete record?". False when the user said No.
bool ConfirmButton(const RecordEditor& editor, RecordEditor::Button b);

// The keys every catalog editor answers itself when no box took them:
// Escape (drops the edit in progress, else closes the form) and Ctrl+Del
// (deletes the current record, asking first).
enum class EditorKeyKind { Other, Escape, DeleteRecord };
EditorKeyKind EditorKey(const QKeyEvent* key);

// Closing an editor whose record holds a value it refuses (`refusal` names
// it): asks whether to drop the change and close. No, the default, keeps the
// editor open on the value. True for Yes.
bool AskDropRefusedChange(const QString& refusal, const QString& caption);

}  // namespace kesto
