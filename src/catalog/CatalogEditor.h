#pragma once
// The one-record editor frame every catalog editor is made of: a form showing
// the current record of one SETTINGS table in edit boxes, a search box, the
// navigator bar (First, Prior, Next, Last, Insert, Delete, Post, Cancel), the
// "S" button that copies the record into a new one and the exit button. What
// the frame does with the table (moves, post, delete, change log, cache) is
// its RecordEditor; an editor is a small subclass that passes its EditorSetup
// (table, key, cache, change-log rules; catalog/engine/EditorSetups.h) and its
// administrator mode, and names its boxes and search column:
//
//     TF_ItemGroups::TF_ItemGroups(QWidget* parent)
//         : TF_CatalogEditor(parent, "F_ItemGroups", "Item-Groups", ItemGroupsEditorSetup(),
//                            AdminMode::Standard) {
//         AddField("DBEdit1", "GroupNr", "No");
//         ...
//         FinishForm("GroupNr");
//     }
//
// Hooks: BeforeButton / AfterButton run around every navigator button,
// FormShown at the end of each show, BaseFilter for the rows an editor ever
// shows, SearchChanged and CopyRecord to extend the search and "S".
//
// A table that cannot be read as the form opens is told once; the form then
// says so in a line over its boxes, nothing but its exit button can be used,
// and it reads the table again when it is next chosen (FormReading).

#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <map>

#include "app/widgets/UnsavedInput.h"
#include "platform/widgets/FormMessages.h"
#include "platform/widgets/FormReading.h"
#include "catalog/Navigator.h"
#include "catalog/engine/RecordEditor.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QHBoxLayout;
class QVBoxLayout;

namespace kesto {

class TF_CatalogEditor : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    using Button = RecordEditor::Button;
    // None: every user gets every button. Standard: an ordinary user only
    // browses. Own: the editor's ApplyAdminMode decides.
    enum class AdminMode { None, Standard, Own };

    TF_CatalogEditor(QWidget* parent, const QString& formName, const QString& caption, EditorSetup setup,
                     AdminMode mode);

    RecordEditor& Editor() { return *editor_; }
    TableDataset& Data() { return editor_->Data(); }
    const TableDataset& Data() const { return editor_->Data(); }
    QString CurrentKey() const { return editor_->CurrentKey(); }

    // The edit box of a column (null when the form has none).
    QLineEdit* EditFor(const QString& column) const;
    // The edit box of a name ("DBEdit5").
    QLineEdit* EditNamed(const QString& name) const;
    QList<QLineEdit*> FieldEdits() const { return edits_; }

    // The navigator: its buttons by role, shown or hidden by the mode.
    TDBNavigator* DBNavigator1 = nullptr;
    QToolButton* NavButton(Button b) const { return DBNavigator1->ButtonOf(b); }
    void ShowNavButtons(const QList<Button>& shown) { DBNavigator1->ShowButtons(shown); }
    // Presses a navigator button as the user does (hooks included).
    bool PressButton(Button b);
    // The focus into the first of the record's boxes that takes input.
    void FocusFirstBox();

    QPushButton* SButton = nullptr;     // "S", copy the current record
    QPushButton* ExitButton = nullptr;  // "Exit" / "Close"
    QLineEdit* Edit1 = nullptr;         // search box
    QGroupBox* SearchBox = nullptr;

    // Standard mode: an administrator gets every button and the "S" button and
    // may type in every box; an ordinary user only browses.
    virtual void ApplyAdminMode();

    // Re-reads every edit box from the current record.
    void RefreshFields();
    // How the form's table was last read: the line that says it could not be.
    const FormReading& Reading() const { return *reading_; }
    // Makes a box writable (white) or read-only (silver).
    static void SetBoxWritable(QLineEdit* e, bool writable);

protected:
    // Adds an edit box for `column` with its label, in the next place of the
    // form's field grid (`column` counts the grid's columns of label + box).
    QLineEdit* AddField(const char* editName, const QString& column, const QString& caption, int gridColumn = 0,
                        const char* labelName = nullptr);
    // Adds a label spanning a grid column (a heading between fields).
    QLabel* AddHeading(const char* labelName, const QString& text, int gridColumn = 0);
    // Lays the form out; `searchColumn` is what the search box filters on.
    void FinishForm(const QString& searchColumn, const QString& searchLabel = QStringLiteral("Search"));

    // Room for an editor's own widgets: a row under the search box and one
    // beside the navigator.
    QHBoxLayout* TopRow() const { return topRow_; }
    QHBoxLayout* BottomRow() const { return bottomRow_; }
    // Another search box with its label in the search row, set apart from
    // the box before it (so the label does not read as that box's).
    void AddSearchBox(QLabel* label, QLineEdit* edit);
    // Fixes the form at the size its texts need (they change with the language).
    void FitToTexts();

    // Reads the table (through the base filter) and shows its first record,
    // as the form does when it is shown; false when the table could not be
    // read (see FormReading).
    bool ReadTable();

    virtual void BeforeButton(Button) {}
    virtual void AfterButton(Button, bool /*done*/) {}
    virtual void FormShown() {}
    // The rows the editor ever shows (every row when empty).
    virtual TableDataset::RowFilter BaseFilter() const { return {}; }
    // Search box changed (the editor may override for more boxes).
    virtual void SearchChanged(const QString& text);
    // "S": the frame's copy; editors add their steps after it.
    virtual void CopyRecord();

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Before the form closes: a refused value asks whether the change is
    // dropped (No, the default, keeps it); a change that can be saved asks
    // whether it is saved (Yes saves, No drops, Cancel keeps).
    CloseAnswer AskAboutUnsavedInput() override;

    // The new record as it stands is what nobody typed: the defaults an editor
    // starts its new records with. A new record still equal to them is dropped
    // on closing without a question. (Done by the frame after Insert and its
    // AfterButton; an editor that gives defaults elsewhere calls it itself.)
    void MarkUntouched() { editor_->MarkUntouched(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

    QString searchColumn_;
    // The form has a cancel button of its own (SetFormKeys): Escape with no
    // edit open presses it rather than closing the form directly.
    bool hasCancelButton_ = false;

private:
    void UpdateButtons();
    // Whether the record being edited may be posted, checked without posting;
    // a refusal is shown and the focus put on the key's box.
    bool RecordMayBePosted();

    // Refusals and errors of the record, titled with the form's name.
    FormMessageSink messages_{this};
    RecordEditor* editor_;
    FormReading* reading_ = nullptr;
    AdminMode mode_;
    QList<QLineEdit*> edits_;
    std::map<QLineEdit*, QString> columnOf_;
    std::map<QLineEdit*, QLabel*> labelOf_;  // the caption beside each box
    QGridLayout* fields_ = nullptr;
    std::map<int, int> nextRow_;
    QVBoxLayout* main_ = nullptr;
    QHBoxLayout* topRow_ = nullptr;
    QHBoxLayout* bottomRow_ = nullptr;
};

}  // namespace kesto
