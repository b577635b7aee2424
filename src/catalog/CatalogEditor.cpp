#include "catalog/CatalogEditor.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/TabChain.h"
#include "platform/UserDialogs.h"
#include "platform/MessageSink.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_CatalogEditor::TF_CatalogEditor(QWidget* parent, const QString& formName, const QString& caption,
                                   EditorSetup setup, AdminMode mode)
    : QWidget(parent, Qt::Window), mode_(mode) {
    setObjectName(formName);
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    editor_ = new RecordEditor(App().ADOConnection2, std::move(setup), messages_, this);
    reading_ = new FormReading(this, messages_, [this](MessageSink& told) {
        editor_->SetBaseFilter(BaseFilter());
        const bool read = editor_->Open(told);
        FormShown();
        RefreshFields();
        UpdateButtons();
        // Read at last: the keys start in the search box, as at the opening.
        if (read && reading_->Refused()) Edit1->setFocus();
        return read;
    });
    reading_->AfterRead = [this] { FitToTexts(); };
    // Messages name a field by the label beside its box, as translated now.
    Data().FieldCaption = [this](const QString& column) {
        for (const auto& [edit, c] : columnOf_)
            if (c.compare(column, Qt::CaseInsensitive) == 0)
                if (const auto l = labelOf_.find(edit); l != labelOf_.end() && l->second)
                    return QString(l->second->text()).remove(QLatin1Char('&')).remove(QLatin1Char(':')).trimmed();
        return QString();
    };

    main_ = new QVBoxLayout(this);
    SearchBox = Named<QGroupBox>(this, "GroupBox1", QStringLiteral("Search"));
    topRow_ = new QHBoxLayout(SearchBox);
    Edit1 = Named<QLineEdit>(SearchBox, "Edit1");
    fields_ = new QGridLayout;
    fields_->setHorizontalSpacing(8);
    fields_->setVerticalSpacing(3);
    bottomRow_ = new QHBoxLayout;
    DBNavigator1 = new TDBNavigator(this);
    connect(DBNavigator1, &TDBNavigator::pressed, this, [this](Button b) { PressButton(b); });
    SButton = Named<QPushButton>(this, "Button2", QStringLiteral("S"));
    SButton->setToolTip(QStringLiteral("Add similar record"));
    SButton->setFixedWidth(28);
    SButton->setAutoDefault(false);
    ExitButton = Named<QPushButton>(this, "Button1", QStringLiteral("Exit"));
    ExitButton->setAutoDefault(false);
    // Nothing read, nothing but leaving the form is offered.
    reading_->DisablesAllBut({ExitButton});

    connect(Edit1, &QLineEdit::textEdited, this, [this](const QString& t) { SearchChanged(t); });
    connect(SButton, &QPushButton::clicked, this, [this] { CopyRecord(); });
    connect(ExitButton, &QPushButton::clicked, this, &QWidget::close);
    SetFormKeys(this, nullptr, nullptr);  // no default, no cancel: Enter presses the focused button
    // Escape and Ctrl+Del that no box took (seen before the form's Enter and Escape).
    installEventFilter(this);
    TableDataset& d = Data();
    connect(&d, &TableDataset::currentChanged, this, [this] {
        RefreshFields();
        UpdateButtons();
    });
    connect(&d, &TableDataset::afterEdit, this, &TF_CatalogEditor::UpdateButtons);
}

QLineEdit* TF_CatalogEditor::AddField(const char* editName, const QString& column, const QString& caption,
                                      int gridColumn, const char* labelName) {
    auto* e = Named<QLineEdit>(this, editName);
    QString lname = labelName ? QString::fromLatin1(labelName)
                              : QStringLiteral("Label") + QString::fromLatin1(editName).mid(6);
    auto* l = Named<QLabel>(this, lname, caption);
    l->setBuddy(e);
    const int row = nextRow_[gridColumn]++;
    fields_->addWidget(l, row, gridColumn * 2);
    fields_->addWidget(e, row, gridColumn * 2 + 1);
    // Tab goes down a column of fields before it goes on to the next one.
    SetReadingGroup(e, gridColumn);
    edits_ << e;
    columnOf_[e] = column;
    labelOf_[e] = l;
    connect(e, &QLineEdit::textEdited, this, [this, e](const QString& text) {
        const int f = Data().FieldIndex(columnOf_[e]);
        if (f >= 0 && Data().IsOpen() && Data().CurrentRow() >= 0) {
            Data().SetText(f, text);
            UpdateButtons();
        }
    });
    return e;
}

QLabel* TF_CatalogEditor::AddHeading(const char* labelName, const QString& text, int gridColumn) {
    auto* l = Named<QLabel>(this, labelName, text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    fields_->addWidget(l, nextRow_[gridColumn]++, gridColumn * 2, 1, 2);
    return l;
}

void TF_CatalogEditor::FinishForm(const QString& searchColumn, const QString& searchLabel) {
    searchColumn_ = searchColumn;
    // A box of its own name gets a label; the one search box of an editor
    // goes by the group's title.
    int at = 0;
    if (searchLabel != SearchBox->title()) {
        auto* label = Named<QLabel>(SearchBox, "Label_Search", searchLabel);
        label->setBuddy(Edit1);
        topRow_->insertWidget(at++, label);
    }
    topRow_->insertWidget(at, Edit1, 1);
    // The line that says the table could not be read heads the form (one
    // item of the layout with the search box: editors place their own rows
    // by the layout's indexes).
    auto* top = new QVBoxLayout;
    top->addWidget(reading_->Line());
    top->addWidget(SearchBox);
    main_->addLayout(top);
    main_->addLayout(fields_);
    main_->addStretch(1);
    auto* bar = new QHBoxLayout;
    bar->addWidget(DBNavigator1);
    bar->addSpacing(8);
    bar->addWidget(SButton);
    bar->addLayout(bottomRow_);
    bar->addStretch(1);
    bar->addWidget(ExitButton);
    main_->addLayout(bar);
    for (int c = 0; c < fields_->columnCount(); c += 2) fields_->setColumnStretch(c + 1, 1);
    FitToTexts();
}

void TF_CatalogEditor::AddSearchBox(QLabel* label, QLineEdit* edit) {
    label->setBuddy(edit);
    topRow_->addSpacing(12);
    topRow_->addWidget(label);
    topRow_->addWidget(edit, 1);
}

void TF_CatalogEditor::FitToTexts() { setFixedSize(sizeHint().expandedTo(QSize(360, 0))); }

QLineEdit* TF_CatalogEditor::EditFor(const QString& column) const {
    for (auto& [e, c] : columnOf_)
        if (c.compare(column, Qt::CaseInsensitive) == 0) return e;
    return nullptr;
}

QLineEdit* TF_CatalogEditor::EditNamed(const QString& name) const {
    for (QLineEdit* e : edits_)
        if (e->objectName() == name) return e;
    return nullptr;
}

void TF_CatalogEditor::SetBoxWritable(QLineEdit* e, bool writable) {
    if (!e) return;
    e->setReadOnly(!writable);
    if (!writable) e->setCursorPosition(0);  // shown from its start
    QPalette p = e->palette();
    // A box the form disables (nothing read) looks disabled, whatever it takes.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        p.setColor(g, QPalette::Base, writable ? QColor(0xFF, 0xFF, 0xFF) : QColor(0xC0, 0xC0, 0xC0));
    e->setPalette(p);
}

void TF_CatalogEditor::ApplyAdminMode() {
    if (mode_ != AdminMode::Standard) return;
    const bool admin = App().AdministratorMode;
    SButton->setVisible(admin);
    if (admin)
        ShowNavButtons(TDBNavigator::AllButtons());
    else
        ShowNavButtons({Button::First, Button::Prior, Button::Next, Button::Last});
    // An ordinary user cannot post here, so nothing can be typed either.
    for (QLineEdit* e : edits_) SetBoxWritable(e, admin);
}

void TF_CatalogEditor::RefreshFields() {
    for (QLineEdit* e : edits_) {
        const QString text = Data().IsOpen() ? Data().Text(columnOf_[e]) : QString();
        if (e->text() == text) continue;
        e->setText(text);
        // A value only shown, longer than its box, shows its start.
        if (e->isReadOnly()) e->setCursorPosition(0);
    }
}

void TF_CatalogEditor::UpdateButtons() {
    DBNavigator1->UpdateFor(Data());
    SButton->setEnabled(Data().IsOpen() && Data().CurrentRow() >= 0);
}

bool TF_CatalogEditor::PressButton(Button b) {
    BeforeButton(b);
    const bool done = ConfirmButton(*editor_, b) && editor_->Press(b);
    RefreshFields();
    UpdateButtons();
    AfterButton(b, done);
    if (b == Button::Insert && done) {
        // A new record is typed in from its first box (unless the editor gave
        // the focus to a box of its own).
        FocusFirstBox();
        // The defaults the editor gave the new record are nobody's input.
        MarkUntouched();
    }
    return done;
}

void TF_CatalogEditor::FocusFirstBox() {
    const auto takesInput = [](const QLineEdit* e) { return e->isVisible() && e->isEnabled() && !e->isReadOnly(); };
    if (auto* focused = qobject_cast<QLineEdit*>(focusWidget());
        focused && edits_.contains(focused) && takesInput(focused))
        return;
    for (QLineEdit* e : edits_)
        if (takesInput(e)) {
            e->setFocus(Qt::OtherFocusReason);
            return;
        }
}

bool TF_CatalogEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::KeyPress) {
        switch (EditorKey(static_cast<QKeyEvent*>(event))) {
        case EditorKeyKind::Escape:
            // Escape gives back the stored record (drops a new one typed
            // into); with no edit open, or a new record nobody typed into,
            // it closes the form (by the form's cancel button, when it has one).
            if (Data().IsEditing() && !editor_->IsUntouchedNew()) {
                PressButton(Button::Cancel);
                return true;
            }
            editor_->DropUntouchedNew();
            if (hasCancelButton_) return false;
            close();
            return true;
        case EditorKeyKind::DeleteRecord:
            // The record's own delete, asked as the navigator's button asks.
            if (NavButton(Button::Delete)->isVisible() && NavButton(Button::Delete)->isEnabled())
                PressButton(Button::Delete);
            return true;
        case EditorKeyKind::Other:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TF_CatalogEditor::SearchChanged(const QString& text) { editor_->Search(searchColumn_, text); }

void TF_CatalogEditor::CopyRecord() {
    editor_->CopyAsNew();
    RefreshFields();
    UpdateButtons();
}

void TF_CatalogEditor::showEvent(QShowEvent* e) {
    // Translated since it was laid out.
    if (!e->spontaneous()) FitToTexts();
    QWidget::showEvent(e);
    if (e->spontaneous() || Data().IsOpen()) return;
    ApplyAdminMode();
    Edit1->clear();
    Edit1->setFocus();
    ReadTable();
}

bool TF_CatalogEditor::ReadTable() { return reading_->Read(); }

CloseAnswer TF_CatalogEditor::AskAboutUnsavedInput() {
    // A new record nobody typed into, or a record edited back to what it
    // holds, is no change: it goes without a word.
    if (editor_->IsUntouchedNew() || (Data().GetState() == TableDataset::State::Edit && !Data().IsModified()))
        return true;
    // A value the record cannot take cannot be saved: the user drops the
    // change (Yes) or goes back to it (No, the default).
    if (Data().HasRefusedValue()) return AskDropRefusedChange(Data().RefusedValues(), windowTitle());
    // A change that could be saved is not dropped unasked: Yes saves (and stays
    // open when the save is refused), No drops it, Cancel (Escape, the close
    // box of the question) keeps the editor open with the change.
    // Yes is checked as it is given: at the program's end a refused record
    // stops the end before any form's answer is carried out.
    if (Data().IsEditing() && !NavButton(Button::Post)->isHidden())
        return AskToStoreOnClosing(this, GetMessage(kMsgSaveRecordOnExit), [this] { return PressButton(Button::Post); },
                                   [this] { return RecordMayBePosted(); });
    return true;
}

bool TF_CatalogEditor::RecordMayBePosted() {
    const QString refusal = editor_->PostRefusal();
    if (refusal.isEmpty()) return true;
    messages_.Message(refusal);
    // The focus on the key's box, where the refusal is mended.
    if (QLineEdit* key = EditFor(editor_->Setup().keyColumn); key && key->isVisible()) {
        key->setFocus(Qt::OtherFocusReason);
        return false;
    }
    for (const QString& column : editor_->Setup().rowKeyColumns)
        if (QLineEdit* box = EditFor(column); box && box->isVisible()) {
            box->setFocus(Qt::OtherFocusReason);
            break;
        }
    return false;
}

void TF_CatalogEditor::closeEvent(QCloseEvent* e) {
    if (!TakeCloseAnswer()) {
        e->ignore();
        return;
    }
    // What is left unsaved (no change, or a change the user let go) goes.
    if (Data().IsEditing()) PressButton(Button::Cancel);
    editor_->Close();
    reading_->Forget();
    RefreshFields();
    QWidget::closeEvent(e);
}

}  // namespace kesto
