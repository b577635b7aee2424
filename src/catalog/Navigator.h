#pragma once
// The navigator bar of the catalog editors: First, Prior, Next, Last, Insert,
// Delete, Post and Cancel, each a small button of 25 pixels; an editor shows
// the buttons its mode allows and the bar is as wide as the buttons shown.

#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <map>
#include <optional>

class QKeyEvent;

#include "catalog/engine/RecordEditor.h"

class QAbstractItemView;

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
    // The grid showing the navigator's records takes the keys of a record
    // grid as its own: Ctrl+Del presses Delete (with its question), Insert
    // presses Insert. The keys stay the grid's when the button is hidden or
    // disabled: they never reach a main-menu command.
    void ServeGridKeys(QAbstractItemView* grid);

signals:
    void pressed(kesto::RecordEditor::Button b);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // The navigator button a key typed in the served grid presses, if any.
    static std::optional<Button> ButtonForKey(const QKeyEvent* key);

    std::map<Button, QToolButton*> buttons_;
    // Held as a QObject: the grid is compared with while it is being
    // destroyed, when it is no longer a QAbstractItemView.
    QPointer<QObject> grid_;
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
