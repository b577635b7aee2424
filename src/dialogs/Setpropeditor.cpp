/*
 * Edits the design of a property dialog on a drawing surface, resursa, with real but inert Qt
 * widgets. Each placed widget has a record in Controls, and the records, not the widgets, are what
 * SaveEditorToDefinition writes out. The boxes at the right show the record of Selected: typing
 * updates record and widget at once, and SelectControl stores the boxes in the old record before
 * it loads the new one. Mouse events on the widgets are caught by eventFilter and become press,
 * move and release steps that select, drag or resize. LoadDefinitionIntoEditor fills the surface
 * before the editor is run.
 */
#include "dialogs/Setpropeditor.h"

#include <QCheckBox>
#include <algorithm>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "dialogs/engine/DialogDesign.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TEditorResurse* EditorResurse = nullptr;

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& text, int x, int y, int w = 75, int h = 25) {
    auto* b = Named<QPushButton>(parent, name, text);
    b->setGeometry(x, y, w, h);
    // Push buttons in a QDialog are auto-default, so Enter would press the one with the focus;
    // that is switched off.
    b->setAutoDefault(false);
    return b;
}

QLineEdit* Edit(QWidget* parent, const char* name, int x, int y) {
    auto* e = Named<QLineEdit>(parent, name);
    e->setGeometry(x, y, 121, 21);
    return e;
}

QLabel* Label(QWidget* parent, const char* name, const QString& text, int x, int y) {
    auto* l = Named<QLabel>(parent, name, text);
    l->move(x, y);
    l->adjustSize();
    return l;
}

}  // namespace

TEditorResurse::TEditorResurse(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("EditorResurse"));
    setWindowTitle(QStringLiteral("Editor Resurse"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    resize(538, 550);

    MyButton1 = Button(this, "MyButton1", QStringLiteral("Radio Buttons"), 16, 8, 110);
    MyButton2 = Button(this, "MyButton2", QStringLiteral("Text"), 16, 40, 110);
    MyButton3 = Button(this, "MyButton3", QStringLiteral("Edit"), 16, 72, 110);
    MyButton4 = Button(this, "MyButton4", QStringLiteral("Check Box"), 16, 104, 110);
    MyButton5 = Button(this, "MyButton5", QStringLiteral("Frame"), 16, 144);
    MyButton6 = Button(this, "MyButton6", QStringLiteral("Delete"), 96, 144);
    MyButton7 = Button(this, "MyButton7", QStringLiteral("Modify Radio Buttons"), 184, 144, 137);

    listaCheckBox = Named<QTableWidget>(this, "listaCheckBox", 2, 2);
    listaCheckBox->setGeometry(144, 8, 177, 129);
    listaCheckBox->setColumnWidth(0, 76);
    listaCheckBox->setColumnWidth(1, 77);
    listaCheckBox->verticalHeader()->hide();
    listaCheckBox->verticalHeader()->setDefaultSectionSize(17);

    checkBoxChecked = Named<QCheckBox>(this, "checkBoxChecked", QStringLiteral("Checked"));
    checkBoxChecked->setGeometry(400, 64, 97, 17);
    valoareDefault = Edit(this, "valoareDefault", 400, 88);
    Label3 = Label(this, "Label3", QStringLiteral("Default value"), 328, 92);
    variabila = Edit(this, "variabila", 400, 112);
    Label2 = Label(this, "Label2", QStringLiteral("Variable"), 352, 116);
    caption = Edit(this, "caption", 400, 136);
    Label1 = Label(this, "Label1", QStringLiteral("Caption"), 352, 140);
    MyButton8 = Button(this, "MyButton8", QStringLiteral("Save"), 360, 16);
    MyButton9 = Button(this, "MyButton9", QStringLiteral("Cancel"), 440, 16);

    Bevel1 = Named<QFrame>(this, "Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setGeometry(0, 176, 529, 2);
    resursa = Named<QWidget>(this, "resursa");
    resursa->setGeometry(0, 184, 529, 339);
    // The surface is watched too, so that a press on an empty place can end the selection.
    resursa->installEventFilter(this);

    // These three serve a single control type each; SelectControl shows them when such a control
    // is selected.
    listaCheckBox->hide();
    checkBoxChecked->hide();
    MyButton7->hide();

    connect(MyButton1, &QPushButton::clicked, this, [this] { AddControl(TIP_RADIOGROUP); });
    connect(MyButton2, &QPushButton::clicked, this, [this] { AddControl(TIP_TEXT); });
    connect(MyButton3, &QPushButton::clicked, this, [this] { AddControl(TIP_EDIT); });
    connect(MyButton4, &QPushButton::clicked, this, [this] { AddControl(TIP_CHECKBOX); });
    connect(MyButton5, &QPushButton::clicked, this, [this] { AddControl(TIP_FRAME); });
    connect(MyButton6, &QPushButton::clicked, this, [this] { DeleteClick(); });
    connect(MyButton7, &QPushButton::clicked, this, [this] { ModifyRadioClick(); });
    connect(MyButton8, &QPushButton::clicked, this, [this] { SaveClick(); });
    connect(MyButton9, &QPushButton::clicked, this, [this] { CancelClick(); });
    SetFormKeys(this, MyButton8, MyButton9);
    // textEdited and clicked come from the user only, not from setText or setChecked, so
    // SelectControl can fill the boxes without these handlers answering.
    connect(caption, &QLineEdit::textEdited, this, [this](const QString& t) { CaptionEdited(t); });
    connect(variabila, &QLineEdit::textEdited, this, [this](const QString& t) { VariableEdited(t); });
    connect(valoareDefault, &QLineEdit::textEdited, this, [this](const QString& t) { DefaultEdited(t); });
    connect(checkBoxChecked, &QCheckBox::clicked, this, [this](bool on) { CheckedToggled(on); });
    // Unlike those signals, cellChanged is also sent when code sets an item; GridCellChanged
    // therefore tests filling_.
    connect(listaCheckBox, &QTableWidget::cellChanged, this, [this](int r, int c) { GridCellChanged(r, c); });
}

namespace {

// The design's places: the boxes at x 400 (121 wide) and the room right of
// them; the labels at least this far from what lies left of them and from
// their boxes.
constexpr int kBoxLeft = 400;
constexpr int kBoxWidth = 121;
// 400 + 121 + 17 gives 538, the width the window starts with.
constexpr int kRightMargin = 17;
constexpr int kClearOfLeft = 10;
constexpr int kLabelGap = 6;

}  // namespace

// Fits the fixed places to the texts, which may need more room in another language or font. It can
// run again at any time, since positions are worked out from the constants and the current sizes,
// not added to earlier results.
void TEditorResurse::LayOutFields() {
    MyButton7->resize(std::max(137, MyButton7->sizeHint().width()), MyButton7->height());
    for (QPushButton* b : {MyButton1, MyButton2, MyButton3, MyButton4, MyButton5, MyButton6, MyButton8, MyButton9})
        b->resize(std::max(b->width(), b->sizeHint().width()), b->height());
    // The grid and MyButton7 both end at x 320 at their starting size, so the labels may begin at
    // 320 + 1 + 10 = 331. With a widest label of 60 the boxes would need 331 + 60 + 6 = 397 and
    // stay at 400; with one of 80 they move to 417.
    const int clear = std::max(listaCheckBox->geometry().right(), MyButton7->geometry().right()) + 1 + kClearOfLeft;
    int labels = 0;
    for (QLabel* l : {Label1, Label2, Label3}) labels = std::max(labels, l->sizeHint().width());
    const int boxLeft = std::max(kBoxLeft, clear + labels + kLabelGap);
    const std::pair<QLabel*, QLineEdit*> rows[] = {{Label3, valoareDefault}, {Label2, variabila}, {Label1, caption}};
    for (const auto& [label, box] : rows) {
        box->move(boxLeft, box->y());
        const QSize size = label->sizeHint();
        // The label ends 6 pixels before its box and is centred on it: a label 13 high beside the
        // box at y 88, 21 high, goes to 88 + 4 = 92.
        label->setGeometry(boxLeft - kLabelGap - size.width(), box->y() + (box->height() - size.height()) / 2,
                           size.width(), size.height());
    }
    checkBoxChecked->setGeometry(boxLeft, checkBoxChecked->y(),
                                 std::max(97, checkBoxChecked->sizeHint().width()), checkBoxChecked->height());
    // Save and Cancel side by side at the top right.
    MyButton9->move(std::max(440, MyButton8->geometry().right() + 1 + 5), MyButton9->y());
    // The rightmost of the boxes, the check box and Cancel decides. With the boxes at 417 and
    // nothing else wider, that is 417 + 121 + 17 = 555.
    const int need = std::max({boxLeft + kBoxWidth, checkBoxChecked->geometry().right() + 1,
                               MyButton9->geometry().right() + 1}) +
                     kRightMargin;
    // Both tests only widen: a size the user has made larger is kept, and the minimum stops the
    // window from being drawn narrower than its contents.
    if (minimumWidth() < need) setMinimumWidth(need);
    if (width() < need) resize(need, height());
}

void TEditorResurse::setVisible(bool visible) {
    // Done before the window appears, so that it opens at its final width; a call on a window
    // already visible changes nothing.
    if (visible && !isVisible()) LayOutFields();
    QDialog::setVisible(visible);
}

bool TEditorResurse::event(QEvent* e) {
    // A label given another text asks its window (which has no layout) to
    // lay it out again.
    if (e->type() == QEvent::LayoutRequest) LayOutFields();
    return QDialog::event(e);
}

void TEditorResurse::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // The rule and the design surface follow the window's width.
    const int inside = width() - (538 - 529);
    // A window 555 wide gives 546 here. The height stays, and so do the places of the designed
    // controls.
    Bevel1->resize(inside, Bevel1->height());
    resursa->resize(inside, resursa->height());
}

void TEditorResurse::ApplyAdminMode() { MyButton8->setVisible(HasApp() && App().AdministratorMode); }

void TEditorResurse::showEvent(QShowEvent* e) {
    ApplyAdminMode();
    // The grid titles are messages: set at each showing, they follow the language.
    listaCheckBox->setHorizontalHeaderLabels({GetMessage(261), GetMessage(262)});
    // Closing the window by its frame goes through neither button, so 0 must already stand here
    // for that to count as not saved.
    Saved = 0;
    QDialog::showEvent(e);
}

void TEditorResurse::SaveClick() {
    // Only an administrator saves, whatever shows the button.
    Saved = (HasApp() && App().AdministratorMode) ? 1 : 0;
    // The dialog closes even when the save is refused; 2 is then the result, the same as for
    // Cancel.
    done(Saved ? 1 : 2);
}

void TEditorResurse::CancelClick() {
    Saved = 0;
    done(2);
}

// Finds the record by its widget, or null for a widget without one, such as a radio button, which
// is kept in its group's RadioItems. The pointer leads into the Controls vector, so it must not be
// used after a record has been added or erased.
ObiectEcran* TEditorResurse::RecordOf(QWidget* c) {
    if (!c) return nullptr;
    for (ObiectEcran& r : Controls)
        if (r.Control == c) return &r;
    return nullptr;
}

// Sends the widget's events through eventFilter. Without focus the widget takes no keys, and the
// box being typed in keeps the keyboard.
void TEditorResurse::Watch(QWidget* c) {
    c->installEventFilter(this);
    c->setFocusPolicy(Qt::NoFocus);
}

// Builds the widget for a type and shows it, but makes no record; the caller does that. Frames and
// radio groups are both a QGroupBox, which the casts in CaptionEdited rely on. An unknown type
// gives null.
QWidget* TEditorResurse::MakeControl(int32_t type, QWidget* parent, const QRect& g, const QString& text, bool checked) {
    QWidget* c = nullptr;
    switch (type) {
    case TIP_FRAME:
    case TIP_RADIOGROUP:
        c = new QGroupBox(text, parent);
        break;
    case TIP_CHECKBOX: {
        auto* b = new QCheckBox(text, parent);
        b->setChecked(checked);
        c = b;
        break;
    }
    case TIP_EDIT: {
        auto* e = new QLineEdit(parent);
        e->setText(text);
        e->setReadOnly(true);  // its text is always the default value
        c = e;
        break;
    }
    case TIP_TEXT:
        c = new QLabel(text, parent);
        break;
    default:
        return nullptr;
    }
    c->setGeometry(g);
    // A text without a usable size, as 0 by 0, is made as large as its caption needs.
    if (type == TIP_TEXT && (g.width() <= 0 || g.height() <= 0)) {
        c->move(g.topLeft());
        c->adjustSize();
    }
    Watch(c);
    // A child added to a parent already on screen stays hidden until it is shown.
    c->show();
    // A frame goes beneath its siblings so that it does not cover the controls placed over it;
    // texts and radio groups go on top.
    if (type == TIP_FRAME) c->lower();
    else if (type == TIP_TEXT || type == TIP_RADIOGROUP) c->raise();
    return c;
}

void TEditorResurse::MakeRadioButtons(ObiectEcran& r, const std::vector<PerecheRadio>& items, const QString& checkedValue) {
    // The old buttons are deleted and the list emptied before `items` is read, so `items` must not
    // be the group's own RadioItems.
    for (PerecheRadio& old : r.RadioItems) delete old.Button;
    r.RadioItems.clear();
    const int32_t step = RadioItemStep(r.Control->height(), int32_t(items.size()));
    int32_t checked = -1;
    // A null checkedValue checks nothing. It needs its own test because a null QString equals an
    // empty one and would match an item with an empty value. If two items share the value, the
    // last is checked.
    for (size_t i = 0; i < items.size(); ++i)
        if (!checkedValue.isNull() && items[i].Value == checkedValue) checked = int32_t(i);
    for (size_t i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i].Caption, r.Control);
        // The items stand below each other from y 15: with a step of 20 they are at 15, 35 and 55.
        b->setGeometry(5, 15 + step * int32_t(i), kRadioButtonWidth, kRadioButtonHeight);
        b->setAutoExclusive(true);
        b->setChecked(int32_t(i) == checked);
        Watch(b);
        b->show();
        r.RadioItems.push_back({items[i].Caption, items[i].Value, b});
    }
}

void LoadDefinitionIntoEditor(TEditorResurse& ed, const SetHelpTree& definition) {
    // The selection ends first, while its widget still exists, because SelectControl reads that
    // widget's geometry and changes its colours.
    ed.SelectControl(nullptr);
    for (ObiectEcran& r : ed.Controls)
        if (r.Control && r.Control->parentWidget() == ed.resursa) delete r.Control;
    ed.Controls.clear();
    for (const ObiectEcran2& o : definition) {
        // Types outside the known range are left out of the design. The test relies on TIP_FRAME
        // being the lowest constant and TIP_RADIOGROUP the highest.
        if (o.Type < TIP_FRAME || o.Type > TIP_RADIOGROUP) continue;
        // An edit shows its default value on the surface; the other types show their caption.
        const QString text = o.Type == TIP_EDIT ? o.Value : o.Caption;
        ObiectEcran r;
        r.Type = o.Type;
        r.Caption = o.Caption;
        r.VarName = o.VarName;
        r.Value = o.Value;
        r.Left = o.Left;
        r.Top = o.Top;
        r.Width = o.Width;
        r.Height = o.Height;
        r.Control = ed.AddLoaded(o.Type, ed.resursa, QRect(o.Left, o.Top, o.Width, o.Height), text,
                                 o.Value == QLatin1String("*"));
        ed.Controls.push_back(r);
        // An index, not a reference: the push_back for a frame's texts can move the whole vector.
        const size_t index = ed.Controls.size() - 1;
        if (o.Type == TIP_FRAME) {
            // Whatever a frame contains is loaded as a text. Its places are relative to the frame
            // and are read back from the widget, because MakeControl may have sized it to its
            // caption.
            for (const ObiectEcran2& child : o.Children) {
                ObiectEcran t;
                t.Type = TIP_TEXT;
                t.Caption = child.Caption;
                t.Control = ed.AddLoaded(TIP_TEXT, ed.Controls[index].Control,
                                         QRect(child.Left, child.Top, child.Width, child.Height), child.Caption, false);
                t.Left = t.Control->x();
                t.Top = t.Control->y();
                t.Width = t.Control->width();
                t.Height = t.Control->height();
                ed.Controls[index].Children.push_back(t.Control);
                ed.Controls.push_back(t);
            }
        }
        if (o.Type == TIP_RADIOGROUP && !o.RadioItems.empty()) ed.LoadRadioItems(index, o.RadioItems, o.Value);
    }
}

// Rebuilds the definition from the records. The boxes need not be stored first, since each edit
// and each drag has already reached its record.
void SaveEditorToDefinition(TEditorResurse& ed, SetHelpTree& definition) {
    definition.clear();
    for (const ObiectEcran& r : ed.Controls) {
        // A text inside a frame has the frame as its parent and is passed over here; it is written
        // below as a child of that frame.
        if (!r.Control || r.Control->parentWidget() != ed.resursa) continue;
        ObiectEcran2 o;
        o.Type = r.Type;
        o.Caption = r.Caption;
        o.VarName = r.VarName;
        o.Value = r.Value;
        o.Left = r.Left;
        o.Top = r.Top;
        o.Height = r.Height;
        o.Width = r.Width;
        // The definition gets captions and values but no buttons, which stay with the editor's
        // widgets.
        if (r.Type == TIP_RADIOGROUP)
            for (const PerecheRadio& item : r.RadioItems) o.RadioItems.push_back({item.Caption, item.Value, nullptr});
        if (r.Type == TIP_FRAME)
            for (QWidget* label : r.Children)
                if (const ObiectEcran* t = ed.RecordOf(label)) {
                    ObiectEcran2 child;
                    child.Type = t->Type;
                    child.Caption = t->Caption;
                    child.VarName = t->VarName;
                    child.Value = t->Value;
                    child.Left = t->Left;
                    child.Top = t->Top;
                    child.Height = t->Height;
                    child.Width = t->Width;
                    o.Children.push_back(child);
                }
        definition.push_back(o);
    }
}

QWidget* TEditorResurse::AddLoaded(int32_t type, QWidget* parent, const QRect& g, const QString& text, bool checked) {
    return MakeControl(type, parent, g, text, checked);
}

void TEditorResurse::LoadRadioItems(size_t index, const std::vector<PerecheRadio>& items, const QString& checkedValue) {
    MakeRadioButtons(Controls[index], items, checkedValue);
}

// Places a new control of the type at its preset geometry and selects it, so that the boxes at
// once describe it. Returns null for a type outside the range.
QWidget* TEditorResurse::AddControl(int32_t type) {
    const AddedControl a = AddedControlOf(type);
    if (type < TIP_FRAME || type > TIP_RADIOGROUP) return nullptr;
    // A text added while a frame is selected goes inside the frame.
    ObiectEcran* frame = nullptr;
    if (type == TIP_TEXT) {
        ObiectEcran* s = RecordOf(Selected);
        if (s && s->Type == TIP_FRAME) frame = s;
    }
    QWidget* frameControl = frame ? frame->Control : nullptr;
    QWidget* c = MakeControl(type, frameControl ? frameControl : resursa, a.Geometry, a.Caption, false);
    SelectedType = type;
    PressedType = type;
    ObiectEcran r;
    r.Type = type;
    r.Caption = a.Caption;
    // Read from the widget, not from the preset, because a text may have been sized to its
    // caption.
    r.Left = c->x();
    r.Top = c->y();
    r.Height = c->height();
    r.Width = c->width();
    r.Control = c;
    // The frame's list is updated before Controls grows, as growing may move the records.
    if (frameControl) RecordOf(frameControl)->Children.push_back(c);
    Controls.push_back(r);
    // Must follow the push_back: SelectControl looks the record up and, finding none, would end
    // the selection instead.
    SelectControl(c);
    return c;
}

void TEditorResurse::StoreGeometry(ObiectEcran& r) {
    r.Left = r.Control->x();
    r.Top = r.Control->y();
    r.Width = r.Control->width();
    r.Height = r.Control->height();
}

// Greys the selected control and puts it back to the default palette afterwards. Each kind needs
// another colour role: a label its text, an edit its base, a group or check box its background.
void TEditorResurse::Highlight(QWidget* c, bool on) {
    if (!c) return;
    if (on) {
        QPalette pal = c->palette();
        const QColor grey(176, 176, 176);
        if (qobject_cast<QLabel*>(c)) pal.setColor(QPalette::WindowText, grey);
        else if (qobject_cast<QLineEdit*>(c)) pal.setColor(QPalette::Base, grey);
        else pal.setColor(QPalette::Window, grey);
        // The background is painted only when filling is on; a label shows the selection by its
        // text and needs none.
        c->setAutoFillBackground(!qobject_cast<QLabel*>(c));
        c->setPalette(pal);
    } else {
        c->setAutoFillBackground(false);
        c->setPalette(QPalette());
    }
}

// Moves the selection to `c`, or ends it when `c` is null or has no record. The order matters: the
// boxes still describe the old control and must be stored before they are filled again. filling_
// stays set throughout, so that filling the grid does not count as typing.
void TEditorResurse::SelectControl(QWidget* c) {
    filling_ = true;
    if (ObiectEcran* old = RecordOf(Selected)) {
        listaCheckBox->hide();
        MyButton7->hide();
        Highlight(old->Control, false);
        // A check box keeps its default as "*" for ticked and empty for not ticked; the other
        // types take the text of the default box.
        if (old->Type == TIP_CHECKBOX) old->Value = checkBoxChecked->isChecked() ? QStringLiteral("*") : QString();
        else old->Value = valoareDefault->text();
        StoreGeometry(*old);
        old->Caption = caption->text();
        old->VarName = variabila->text();
        // An edit has no caption, whatever the box holds.
        if (old->Type == TIP_EDIT) old->Caption = QString();
    }
    checkBoxChecked->hide();
    PreviousType = PressedType;
    Selected = c;
    ObiectEcran* r = RecordOf(c);
    if (!r) {
        Selected = nullptr;
        caption->clear();
        variabila->clear();
        valoareDefault->clear();
        filling_ = false;
        return;
    }
    if (r->Type == TIP_RADIOGROUP) {
        listaCheckBox->show();
        MyButton7->show();
        listaCheckBox->clearContents();
        // One row more than there are items, so that a new item can be typed: 3 items give 4 rows.
        listaCheckBox->setRowCount(int(r->RadioItems.size()) + 1);
        for (int i = 0; i < int(r->RadioItems.size()); ++i) {
            listaCheckBox->setItem(i, 0, new QTableWidgetItem(r->RadioItems[size_t(i)].Caption));
            listaCheckBox->setItem(i, 1, new QTableWidgetItem(r->RadioItems[size_t(i)].Value));
        }
    }
    if (r->Type == TIP_CHECKBOX) {
        checkBoxChecked->show();
        checkBoxChecked->setChecked(r->Value == QLatin1String("*"));
        // The widget on the surface is brought in line with the record as well.
        static_cast<QCheckBox*>(r->Control)->setChecked(r->Value == QLatin1String("*"));
    }
    Highlight(c, true);
    caption->setText(r->Caption);
    variabila->setText(r->VarName);
    valoareDefault->setText(r->Value);
    filling_ = false;
}

void TEditorResurse::CaptionEdited(const QString& t) {
    ObiectEcran* r = RecordOf(Selected);
    if (!r) return;
    switch (r->Type) {
    case TIP_EDIT:
        // An edit shows its default, not a caption.
        caption->clear();
        r->Caption = QString();
        break;
    case TIP_CHECKBOX: static_cast<QCheckBox*>(r->Control)->setText(t); r->Caption = t; break;
    case TIP_TEXT: {
        auto* l = static_cast<QLabel*>(r->Control);
        l->setText(t);
        // The label grows or shrinks with its text, so its new size is recorded at once.
        l->adjustSize();
        r->Caption = t;
        StoreGeometry(*r);
        break;
    }
    // Frames and radio groups, both QGroupBox widgets, show the caption as their title.
    default: static_cast<QGroupBox*>(r->Control)->setTitle(t); r->Caption = t; break;
    }
}

void TEditorResurse::VariableEdited(const QString& t) {
    ObiectEcran* r = RecordOf(Selected);
    if (!r) return;
    // Frames and texts hold no value a variable could take, so anything typed is wiped again.
    if (r->Type == TIP_FRAME || r->Type == TIP_TEXT) {
        variabila->clear();
        r->VarName = QString();
        return;
    }
    r->VarName = t;
}

void TEditorResurse::DefaultEdited(const QString& t) {
    ObiectEcran* r = RecordOf(Selected);
    if (!r) return;
    switch (r->Type) {
    case TIP_FRAME:
    case TIP_TEXT:
        valoareDefault->clear();
        r->Value = QString();
        break;
    case TIP_RADIOGROUP:
        // Chosen by pressing an item.
        valoareDefault->setText(r->Value);
        break;
    case TIP_EDIT:
        r->Value = t;
        static_cast<QLineEdit*>(r->Control)->setText(t);
        break;
    default:
        r->Value = t;
        break;
    }
}

void TEditorResurse::CheckedToggled(bool on) {
    ObiectEcran* r = RecordOf(Selected);
    if (!r || r->Type != TIP_CHECKBOX) return;
    r->Value = on ? QStringLiteral("*") : QString();
    static_cast<QCheckBox*>(r->Control)->setChecked(on);
}

// Keeps an empty row at the end of the radio items as the user types. Only the table changes here;
// the buttons follow when ModifyRadioClick runs.
void TEditorResurse::GridCellChanged(int row, int column) {
    if (filling_) return;
    const QTableWidgetItem* item = listaCheckBox->item(row, column);
    const bool filled = item && !item->text().isEmpty();
    const int last = listaCheckBox->rowCount() - 1;
    filling_ = true;
    // Typing in the spare row adds another: with 4 rows, `last` is 3 and the count becomes 5.
    if (filled && row == last) {
        listaCheckBox->setRowCount(last + 2);
    } else if (!filled && row != last) {
        // 1 - column is the other cell of the pair. A row is removed only when both are empty, so
        // clearing a caption keeps a value still standing beside it.
        const QTableWidgetItem* other = listaCheckBox->item(row, 1 - column);
        if (!other || other->text().isEmpty()) listaCheckBox->removeRow(row);
    }
    filling_ = false;
}

// Replaces the group's buttons by the rows of the grid; rows typed before this are not yet part of
// the design. A cell never filled has no item and counts as empty text.
void TEditorResurse::ModifyRadioClick() {
    ObiectEcran* r = RecordOf(Selected);
    if (SelectedType != TIP_RADIOGROUP || !r || r->Type != TIP_RADIOGROUP) return;
    std::vector<std::pair<QString, QString>> rows;
    for (int i = 0; i < listaCheckBox->rowCount(); ++i) {
        const QTableWidgetItem* a = listaCheckBox->item(i, 0);
        const QTableWidgetItem* b = listaCheckBox->item(i, 1);
        rows.emplace_back(a ? a->text() : QString(), b ? b->text() : QString());
    }
    // The null value leaves all new buttons unchecked.
    MakeRadioButtons(*r, RadioItemsFromRows(rows), QString());
}

void TEditorResurse::DeleteClick() {
    QWidget* c = Selected;
    ObiectEcran* r = RecordOf(c);
    if (!r) return;
    std::vector<QWidget*> gone{c};
    // The texts of a frame are deleted along with it by Qt, so their records must go too.
    if (r->Type == TIP_FRAME) gone.insert(gone.end(), r->Children.begin(), r->Children.end());
    // A text that stood in a frame must also leave that frame's list.
    for (ObiectEcran& f : Controls)
        std::erase(f.Children, c);
    // Deselecting writes to the old record and its widget, so it comes before either is removed.
    // From here on `r` is no longer used.
    SelectControl(nullptr);
    std::erase_if(Controls, [&](const ObiectEcran& x) { return std::find(gone.begin(), gone.end(), x.Control) != gone.end(); });
    // A mark on the deleted widget or on one inside it would otherwise dangle. isAncestorOf needs
    // `c` alive, which is why the delete comes last.
    for (QWidget*& m : PressMark)
        if (m == c || (m && c->isAncestorOf(m))) m = nullptr;
    delete c;
}

// The index into PressMark, 0 to 3; frames and radio groups share 0.
int32_t TEditorResurse::MarkGroup(int32_t type) const {
    switch (type) {
    case TIP_CHECKBOX: return 1;
    case TIP_EDIT: return 2;
    case TIP_TEXT: return 3;
    default: return 0;  // frames and radio groups
    }
}

// Begins a drag: selects the control and decides between moving and resizing. `p` is in the
// control's own coordinates.
void TEditorResurse::ControlPressed(QWidget* c, QPoint p) {
    ObiectEcran* r = RecordOf(c);
    if (!r) return;
    QWidget*& mark = PressMark[size_t(MarkGroup(r->Type))];
    // A second press in the same group before a release, as with another mouse button, only clears
    // the mark; the selection and the anchor stay.
    if (mark) {
        mark = nullptr;
        return;
    }
    mark = c;
    SelectedType = r->Type;
    // Set before SelectControl, which copies PressedType into PreviousType.
    PressedType = r->Type;
    if (Selected != c) SelectControl(c);
    if (r->Type == TIP_TEXT) c->raise();
    AnchorX = p.x();
    AnchorY = p.y();
    const bool sizable = r->Type == TIP_FRAME || r->Type == TIP_RADIOGROUP;
    // Only frames and radio groups can be resized, and only from the zone InResizeZone accepts.
    // Any other press moves the control, so the two flags are never both set here.
    Resizing = sizable && InResizeZone(c->size(), p);
    Moving = !Resizing;
}

void TEditorResurse::ControlMoved(QWidget* c, QPoint p) {
    if (c != Selected) return;
    ObiectEcran* r = RecordOf(c);
    if (!r || !c->parentWidget()) return;
    const QSize parent = c->parentWidget()->size();
    if (Moving) {
        // The anchor stays the same during a move: the control follows the pointer, so the point
        // held keeps its place within the control.
        c->move(SnapMove(c->geometry(), QPoint(AnchorX, AnchorY), p, parent));
        r->Left = c->x();
        r->Top = c->y();
    } else if (Resizing) {
        const ResizeResult s = ResizeStep(c->geometry(), QPoint(AnchorX, AnchorY), p, parent);
        c->resize(s.Size);
        r->Width = c->width();
        r->Height = c->height();
        // While resizing, the control stays put and the pointer travels across it, so each step
        // measures from the anchor the last one returned.
        AnchorX = s.Anchor.x();
        AnchorY = s.Anchor.y();
    }
}

void TEditorResurse::ControlReleased(QWidget* c) {
    Moving = 0;
    Resizing = 0;
    PressMark = {};
    PressedType = 0;
    // The check box is set to what its record says, so that pressing it to drag it does not change
    // the default.
    if (ObiectEcran* r = RecordOf(c); r && r->Type == TIP_CHECKBOX)
        static_cast<QCheckBox*>(c)->setChecked(r->Value == QLatin1String("*"));
}

bool TEditorResurse::eventFilter(QObject* watched, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::MouseButtonPress && t != QEvent::MouseMove && t != QEvent::MouseButtonRelease &&
        t != QEvent::MouseButtonDblClick)
        return QDialog::eventFilter(watched, e);
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w) return false;
    // A press on the bare surface deselects; returning false lets the surface handle the event as
    // usual.
    if (w == resursa) {
        if (t == QEvent::MouseButtonPress) SelectControl(nullptr);
        return false;
    }
    auto* me = static_cast<QMouseEvent*>(e);
    QWidget* c = w;
    QPoint p = me->position().toPoint();
    // An item of a radio group acts on its group; pressing it makes its value the group's default.
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        c = radio->parentWidget();
        // The point is turned into the group's coordinates, which the drag works in: a press at
        // (3, 4) on a button at (5, 35) becomes (8, 39).
        p = radio->mapTo(c, p);
        if (t == QEvent::MouseButtonPress)
            if (ObiectEcran* r = RecordOf(c)) {
                for (PerecheRadio& item : r->RadioItems)
                    if (item.Button == radio) r->Value = item.Value;
                radio->setChecked(true);
            }
    }
    // Qt sends a double click in place of the second press, so it has to begin a drag as well.
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick) {
        ControlPressed(c, p);
        // When the group was already selected, ControlPressed does not refill the boxes. Without
        // this line the old default would stay in the box, and the next SelectControl would write
        // it back over the item just chosen.
        if (ObiectEcran* r = RecordOf(c); r && r->Type == TIP_RADIOGROUP && Selected == c) valoareDefault->setText(r->Value);
    } else if (t == QEvent::MouseMove) {
        ControlMoved(c, p);
    } else {
        ControlReleased(c);
    }
    return true;  // the design controls do not react themselves
}

}  // namespace kesto
