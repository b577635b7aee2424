/*
 * Turns clicks on the bar and keys typed in a grid into a single signal, pressed, and leaves
 * acting on the records to whoever receives it. The constructor fills buttons_ with one tool
 * button per action; ShowButtons then sets which are visible and UpdateFor which are enabled, and
 * eventFilter respects both before it emits. UpdateFor indexes the map directly, so a button
 * missing from it would be a null pointer there. The free functions at the end sort keys and ask
 * questions for the editors, which act on the answer.
 */
#include "catalog/Navigator.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>

#include "app/engine/Messages.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"

namespace kesto {

namespace {
// "Drop the change and close the window?"
constexpr int kMsgDropRefusedChange = 5596;
}  // namespace

QList<TDBNavigator::Button> TDBNavigator::AllButtons() {
    return {Button::First, Button::Prior, Button::Next, Button::Last,
            Button::Insert, Button::Delete, Button::Post, Button::Cancel};
}

TDBNavigator::TDBNavigator(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DBNavigator1"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    struct Def {
        Button b;
        const char* name;
        QStyle::StandardPixmap icon;
        const char* text;
        const char* hint;
    };
    // The order of this table is the order on the bar from left to right. SP_CustomBase marks an
    // entry without a standard icon, which shows its text instead.
    const Def defs[] = {
        {Button::First, "nbFirst", QStyle::SP_MediaSkipBackward, "", "First record"},
        {Button::Prior, "nbPrior", QStyle::SP_MediaSeekBackward, "", "Prior record"},
        {Button::Next, "nbNext", QStyle::SP_MediaSeekForward, "", "Next record"},
        {Button::Last, "nbLast", QStyle::SP_MediaSkipForward, "", "Last record"},
        {Button::Insert, "nbInsert", QStyle::SP_CustomBase, "+", "Insert record"},
        {Button::Delete, "nbDelete", QStyle::SP_CustomBase, "\u2212", "Delete record"},
        {Button::Post, "nbPost", QStyle::SP_DialogApplyButton, "", "Post edit"},
        {Button::Cancel, "nbCancel", QStyle::SP_DialogCancelButton, "", "Cancel edit"},
    };
    for (const Def& def : defs) {
        auto* t = Named<QToolButton>(this, def.name);
        if (def.icon != QStyle::SP_CustomBase)
            t->setIcon(style()->standardIcon(def.icon));
        else
            t->setText(QString::fromUtf8(def.text));
        t->setToolTip(QString::fromLatin1(def.hint));
        t->setFixedSize(25, 25);
        row->addWidget(t);
        buttons_[def.b] = t;
        // The lambda outlives the loop and the table, so it captures a copy of the button's value
        // and not the reference def.
        const Button b = def.b;
        connect(t, &QToolButton::clicked, this, [this, b] { emit pressed(b); });
    }
    ShowButtons(AllButtons());
}

// Only membership in the list counts, not its order. The width relies on the fixed 25 pixel
// buttons and the zero margins and spacing set in the constructor: six buttons give 150 pixels. A
// button listed twice would leave a gap.
void TDBNavigator::ShowButtons(const QList<Button>& shown) {
    for (auto& [b, t] : buttons_) t->setVisible(shown.contains(b));
    setFixedWidth(25 * int(shown.size()));
}

QList<TDBNavigator::Button> TDBNavigator::ShownButtons() const {
    QList<Button> out;
    // isHidden reads the button's own flag, so the answer is right even before the window is
    // shown, when isVisible would be false for every button. The result follows the map's key
    // order.
    for (const auto& [b, t] : buttons_)
        if (!t->isHidden()) out << b;
    return out;
}

// The four moves stay enabled during an edit even at the first or last row. Insert needs only an
// open table, so it works on an empty one, while Delete needs a current row.
void TDBNavigator::UpdateFor(const TableDataset& d) {
    const bool open = d.IsOpen();
    const bool editing = d.IsEditing();
    const bool any = open && d.CurrentRow() >= 0;
    buttons_[Button::First]->setEnabled(open && (!d.IsFirst() || editing));
    buttons_[Button::Prior]->setEnabled(open && (!d.IsFirst() || editing));
    buttons_[Button::Next]->setEnabled(open && (!d.IsLast() || editing));
    buttons_[Button::Last]->setEnabled(open && (!d.IsLast() || editing));
    buttons_[Button::Insert]->setEnabled(open);
    buttons_[Button::Delete]->setEnabled(any);
    buttons_[Button::Post]->setEnabled(editing);
    buttons_[Button::Cancel]->setEnabled(editing);
}

void TDBNavigator::ServeGridKeys(QAbstractItemView* grid) {
    // The filter comes off the former grid first, so only one grid is served at a time. Passing
    // null ends the service.
    if (grid_) grid_->removeEventFilter(this);
    grid_ = grid;
    if (grid) grid->installEventFilter(this);
}

std::optional<TDBNavigator::Button> TDBNavigator::ButtonForKey(const QKeyEvent* key) {
    // The keypad flag is masked out so that Del and Ins on the numeric keypad count too. The other
    // modifiers must match exactly: Ctrl+Shift+Del presses nothing.
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Delete && mods == Qt::ControlModifier) return Button::Delete;
    if (key->key() == Qt::Key_Insert && mods == Qt::NoModifier) return Button::Insert;
    return std::nullopt;
}

bool TDBNavigator::eventFilter(QObject* watched, QEvent* e) {
    if ((e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) || watched != grid_.data())
        return QWidget::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    const std::optional<Button> b = ButtonForKey(key);
    if (!b) return QWidget::eventFilter(watched, e);
    // Asked before any shortcut: the key is the grid's.
    key->accept();
    // Accepting the override makes Qt deliver the key as an ordinary key press next. The button is
    // pressed only in that second pass; emitting here as well would press it twice.
    if (e->type() == QEvent::ShortcutOverride) return true;
    QToolButton* t = buttons_.at(*b);
    // isVisibleTo ignores whether the bar itself is on screen and asks only whether the button was
    // hidden within it. The key is consumed either way.
    if (t->isVisibleTo(this) && t->isEnabled()) emit pressed(*b);
    return true;
}

// Only a Delete for which the editor wants a question is asked about; everything else passes at
// once.
bool ConfirmButton(const RecordEditor& editor, RecordEditor::Button b) {
    if (b != RecordEditor::Button::Delete || !editor.DeleteAsks()) return true;
    return Dialogs().AskYesNo(GetMessageOr(kMsgDeleteRecord, QStringLiteral("Delete record?")), QString(),
                              MsgIcon::Question, Answer::No);
}

// Unlike ButtonForKey, this knows Escape and reports Insert as Other. Escape with Shift or Ctrl
// held is Other as well.
EditorKeyKind EditorKey(const QKeyEvent* key) {
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_Escape && mods == Qt::NoModifier) return EditorKeyKind::Escape;
    if (key->key() == Qt::Key_Delete && mods == Qt::ControlModifier) return EditorKeyKind::DeleteRecord;
    return EditorKeyKind::Other;
}

bool AskDropRefusedChange(const QString& refusal, const QString& caption) {
    return Dialogs().AskYesNo(refusal + QStringLiteral("\n\n") + GetMessage(kMsgDropRefusedChange), caption,
                              MsgIcon::Warning, Answer::No);
}

}  // namespace kesto
