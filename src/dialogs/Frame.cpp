/*
 * Edits a position's size, partial measures, frame profiles and inner-line profiles. ShowFrame
 * sets the session and layer and runs the dialog; FormShow then fills the boxes and takes a
 * snapshot into Saved. Inner-line edits write straight into the position's profile lists as the
 * user types, while the other boxes take effect only through ApplyFrame on Save; Cancel puts the
 * lists back from Saved. ActiveEdit remembers the box entered last and decides what Help does: a
 * help text for a measure, the profile picker for a profile.
 */
#include "dialogs/Frame.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/DesignerDialog.h"
#include "designer/engine/PositionSave.h"
#include "designer/engine/ProfileQuery.h"
#include "dialogs/pickers/Selectprofile.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_Frame* F_Frame = nullptr;

namespace {

// Qt's default of 6 digits would show 12345.75 as 12345.8; with 15 it stays whole, and the 'g'
// form adds no trailing zeros.
QString SizeText(float v) { return QString::number(double(v), 'g', 15); }

// Paints an edit's background (white when editable, grey on a layer).
void Paint(QLineEdit* edit, const QColor& colour) {
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, colour);
    edit->setPalette(pal);
}

// The profile of inner line `entry` of `list` in `edit`; the edit hidden when
// the choice names no inner line.
void ShowInnerLine(QLineEdit* edit, const ProfList* list, int32_t entry) {
    if (entry < 0 || !list) {
        edit->hide();
        return;
    }
    // A differing text fires Edit11Change or Edit12Change. The combo box already stands on the new
    // line by then, so the code is written back to the entry it came from.
    edit->setText(list->Prof_nr[entry]);
    edit->show();
}

// The profile typed for inner line `entry` of `list`, in the colour the line
// had when the dialog opened.
void TakeInnerLine(ProfList* list, const QStringList& colours, int32_t entry, const QString& code) {
    // The colours come from the snapshot, so their count also limits `entry` to the lines the
    // snapshot covers.
    if (!list || entry < 0 || entry >= colours.size()) return;
    list->Prof_nr[entry] = code;
    list->Color[entry] = colours[entry];
}

}  // namespace

TF_Frame::TF_Frame(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_Frame"));
    setWindowTitle(QStringLiteral("Frame"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowTitleHint);

    GroupBox1 = Named<QGroupBox>(this, "GroupBox1", QStringLiteral(" Measures "));
    Label7 = Named<QLabel>(GroupBox1, "Label7", QStringLiteral("Width"));
    Label8 = Named<QLabel>(GroupBox1, "Label8", QStringLiteral("Height"));
    Label9 = Named<QLabel>(GroupBox1, "Label9", QStringLiteral("Partial measures"));
    EdtWidth = Named<QLineEdit>(GroupBox1, "EdtWidth");
    EdtHeight = Named<QLineEdit>(GroupBox1, "EdtHeight");
    EdtPartWidth = Named<QLineEdit>(GroupBox1, "EdtPartWidth");
    EdtPartHeight = Named<QLineEdit>(GroupBox1, "EdtPartHeight");
    auto* measures = new QGridLayout(GroupBox1);
    measures->setHorizontalSpacing(12);  // "Height" apart from the width's box
    measures->addWidget(Label7, 0, 0);
    measures->addWidget(EdtWidth, 0, 1);
    measures->addWidget(Label8, 0, 2);
    measures->addWidget(EdtHeight, 0, 3);
    measures->addWidget(Label9, 1, 0, 1, 4);
    measures->addWidget(EdtPartWidth, 2, 0, 1, 2);
    measures->addWidget(EdtPartHeight, 2, 2, 1, 2);

    GroupBox2 = Named<QGroupBox>(this, "GroupBox2", QStringLiteral(" Profiles "));
    Label10 = Named<QLabel>(GroupBox2, "Label10", QStringLiteral("Up frame:"));
    Label11 = Named<QLabel>(GroupBox2, "Label11", QStringLiteral("Down frame:"));
    Label12 = Named<QLabel>(GroupBox2, "Label12", QStringLiteral("Left frame:"));
    Label13 = Named<QLabel>(GroupBox2, "Label13", QStringLiteral("Right frame:"));
    EdtProfUp = Named<QLineEdit>(GroupBox2, "EdtProfUp");
    EdtProfDown = Named<QLineEdit>(GroupBox2, "EdtProfDown");
    EdtProfLeft = Named<QLineEdit>(GroupBox2, "EdtProfLeft");
    EdtProfRight = Named<QLineEdit>(GroupBox2, "EdtProfRight");
    ComboBox2 = Named<QComboBox>(GroupBox2, "ComboBox2");
    Edit11 = Named<QLineEdit>(GroupBox2, "Edit11");
    ComboBox3 = Named<QComboBox>(GroupBox2, "ComboBox3");
    Edit12 = Named<QLineEdit>(GroupBox2, "Edit12");
    ComboBox1 = Named<QComboBox>(this, "ComboBox1");
    // Kept hidden and out of the layout: it only holds the candidate profiles of the box entered
    // last, from which the picker chooses.
    ComboBox1->hide();
    auto* profiles = new QGridLayout(GroupBox2);
    int r = 0;
    for (const auto& [label, edit] : {std::pair{Label10, EdtProfUp}, std::pair{Label11, EdtProfDown},
                                      std::pair{Label12, EdtProfLeft}, std::pair{Label13, EdtProfRight}}) {
        profiles->addWidget(label, r, 0);
        profiles->addWidget(edit, r++, 1);
    }
    profiles->addWidget(ComboBox2, r, 0);
    profiles->addWidget(Edit11, r++, 1);
    profiles->addWidget(ComboBox3, r, 0);
    profiles->addWidget(Edit12, r++, 1);
    // The inner-line edits come and go; their row keeps its height.
    for (QLineEdit* e : {Edit11, Edit12}) {
        QSizePolicy sp = e->sizePolicy();
        sp.setRetainSizeWhenHidden(true);
        e->setSizePolicy(sp);
    }

    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("Save"));
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));
    Button3 = Named<QPushButton>(this, "Button3", QStringLiteral("Help"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(GroupBox1);
    layout->addWidget(GroupBox2);
    layout->addLayout(buttons);
    setMinimumSize(367, 378);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // QLineEdit has no signal for gaining the focus, so an event filter watches for it, and for F4
    // in the profile boxes.
    for (QLineEdit* e : {EdtWidth, EdtHeight, EdtPartWidth, EdtPartHeight, EdtProfUp, EdtProfDown, EdtProfLeft,
                         EdtProfRight, Edit11, Edit12})
        e->installEventFilter(this);
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this] { ComboBox2Change(); });
    connect(ComboBox3, &QComboBox::currentIndexChanged, this, [this] { ComboBox3Change(); });
    connect(Edit11, &QLineEdit::textChanged, this, [this] { Edit11Change(); });
    connect(Edit12, &QLineEdit::textChanged, this, [this] { Edit12Change(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    SetFormKeys(this, Button1, Button2);
}

// FocusIn is noted and passed on, so the edit still handles it as usual; an F4 that opens the
// picker is consumed by returning true.
bool TF_Frame::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            if (edit == EdtWidth || edit == EdtHeight || edit == EdtPartWidth || edit == EdtPartHeight)
                OthersEnter(edit);
            else
                EdFrameEnter(edit);
        }
    // F4 in a profile box opens the profile picker for that box (the Help
    // button acts on the box left last, which Tab to it never leaves as the
    // user's own).
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        auto* edit = qobject_cast<QLineEdit*>(watched);
        // The keypad flag does not count as a modifier. F4 with Shift, Ctrl or Alt is left alone,
        // which keeps Alt+F4 for closing the window.
        if (edit && k->key() == Qt::Key_F4 && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier &&
            edit != EdtWidth && edit != EdtHeight && edit != EdtPartWidth && edit != EdtPartHeight) {
            // Entering the box has normally loaded its candidates already; they are read here only
            // if another box is still the active one.
            if (ActiveEdit != edit) EdFrameEnter(edit);
            Button3Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

void TF_Frame::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Restoring a minimized window sends a spontaneous event. Running FormShow then would discard
    // the typed texts and replace the snapshot taken at opening, leaving Cancel nothing older to
    // go back to.
    if (!e->spontaneous()) FormShow();
}

void TF_Frame::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Minimizing must not count as closing either, or Saved would be emptied while the user is
    // still editing.
    if (!e->spontaneous()) FormClose();
}

void TF_Frame::FormShow() {
    // The dialog object is reused, so a Save from an earlier showing must not be taken for one of
    // this showing.
    Accepted = 0;
    if (!Session) return;
    WDPosition& p = Session->EditedPosition();
    const int32_t rows = p.NRROWS(), cols = p.NRCOLS();
    // Any layer outside 0 to kMaxLayers - 1 means the main grid, which is passed on as -1.
    const bool mainGrid = CurrentLayer < 0 || CurrentLayer >= kMaxLayers;
    Lists = FrameListsOf(p, mainGrid ? -1 : CurrentLayer);

    GroupBox1->setEnabled(mainGrid);
    for (QLineEdit* e : {EdtWidth, EdtHeight, EdtPartWidth, EdtPartHeight})
        Paint(e, mainGrid ? QColor(Qt::white) : QColor(128, 128, 128));
    // Only a position without a parent may change its overall size and its four frame profiles.
    // The partial measures depend on the layer alone, and on a layer the disabled group box keeps
    // all four measures off whatever is set below.
    const bool topLevel = p.Parent == -1;
    EdtWidth->setEnabled(topLevel);
    EdtHeight->setEnabled(topLevel);
    EdtWidth->setText(SizeText(p.Width));
    EdtHeight->setText(SizeText(p.Height));
    EdtPartHeight->setText(p.PartHeight);
    EdtPartWidth->setText(ShownPartWidth(p));

    for (QLineEdit* e : {EdtProfUp, EdtProfDown, EdtProfLeft, EdtProfRight}) e->setEnabled(topLevel);
    auto show = [&](QLineEdit* edit, ProfList* list, FrameEdit which) {
        // A negative entry means there is no such line in the list; the box is then left empty
        // instead of indexing the list.
        const int32_t entry = FrameEntry(which, rows, cols, p.ViewSide);
        edit->setText(entry >= 0 ? list->Prof_nr[entry] : QString());
    };
    // Without rows no frame entry is looked up, and Saved is emptied so that it does not keep the
    // state of another showing.
    if (rows == 0) {
        for (QLineEdit* e : {EdtProfUp, EdtProfDown, EdtProfLeft, EdtProfRight}) e->clear();
        Saved = FrameSnapshot();
    } else {
        show(EdtProfUp, Lists.Rows, FrameEdit::Up);
        show(EdtProfDown, Lists.Rows, FrameEdit::Down);
        show(EdtProfLeft, Lists.Columns, FrameEdit::Left);
        show(EdtProfRight, Lists.Columns, FrameEdit::Right);
        Saved = FrameSnapshot::Take(Lists, rows, cols);
    }
    // These texts are the baseline for CodesKnown: a box still showing its opening text is not
    // looked up in the catalog.
    shownCodes_.clear();
    for (QLineEdit* e : {EdtProfUp, EdtProfDown, EdtProfLeft, EdtProfRight}) shownCodes_.insert(e, e->text());

    {
        // Saved is already filled here, so without the blockers refilling the combo boxes and
        // clearing the edits would run the change handlers, which can write into the position's
        // lists.
        const QSignalBlocker b2(ComboBox2), b3(ComboBox3), e11(Edit11), e12(Edit12);
        ComboBox2->clear();
        ComboBox2->addItems(InnerLineItems(GetMessage(249), GetMessage(251), rows));
        ComboBox2->setCurrentIndex(0);
        ComboBox3->clear();
        ComboBox3->addItems(InnerLineItems(GetMessage(250), GetMessage(252), cols));
        ComboBox3->setCurrentIndex(0);
        Edit11->clear();
        Edit12->clear();
    }
    // The blocked handlers could not hide these edits, so it is done here; they appear once an
    // inner line is chosen.
    Edit11->hide();
    Edit12->hide();
}

// accept and QDialog::reject both hide the dialog and so get here through hideEvent: whatever
// needs Saved has to run before either of them.
void TF_Frame::FormClose() { Saved = FrameSnapshot(); }

// Whatever matches no test counts as an inner column, so this may be asked only about the six
// profile boxes, not the measures.
FrameEdit TF_Frame::EditKind(QLineEdit* edit) const {
    if (edit == EdtProfUp) return FrameEdit::Up;
    if (edit == EdtProfDown) return FrameEdit::Down;
    if (edit == EdtProfLeft) return FrameEdit::Left;
    if (edit == EdtProfRight) return FrameEdit::Right;
    if (edit == Edit11) return FrameEdit::InnerRow;
    return FrameEdit::InnerColumn;
}

void TF_Frame::EdFrameEnter(QLineEdit* edit) {
    FillCandidates(edit);
    ActiveEdit = edit;
    MeasureEditActive = 0;
}

// Runs whenever a profile box is entered, so a failed reading is not told here: its reason stays
// in candidatesNotRead_ until Button3Click needs the list.
void TF_Frame::FillCandidates(QLineEdit* edit) {
    ComboBox1->clear();
    candidatesNotRead_.clear();
    if (!Session) return;
    const bool layer = CurrentLayer >= 0 && CurrentLayer < kMaxLayers;
    for (const QString& role : FrameCandidateRoles(EditKind(edit), Session->EditedPosition().CurtainWall == 1, layer))
        AddProfilesOfType(role, &candidatesNotRead_);
    // A list not read whole offers nothing, not a part of it.
    if (!candidatesNotRead_.isEmpty()) ComboBox1->clear();
}

void TF_Frame::OthersEnter(QLineEdit* edit) {
    ActiveEdit = edit;
    MeasureEditActive = 1;
}

void TF_Frame::AddProfilesOfType(const QString& typeCode, QString* notRead) {
    // Without a session or an application nothing is added and no failure is noted, so the list
    // simply stays empty.
    if (!Session || !HasApp()) return;
    QStringList codes;
    BuildProfileQuery(App().ADOConnection2, typeCode, Session->EditedPosition().POS_SERIES, codes, notRead);
    ComboBox1->addItems(codes);
}

void TF_Frame::ComboBox2Change() {
    // An entry of -1 hides Edit11; that is the case without a session, and when InnerRowEntry
    // finds no line for the chosen item.
    ShowInnerLine(Edit11, Lists.Rows, Session ? InnerRowEntry(ComboBox2->currentIndex(), Session->EditedPosition().NRROWS()) : -1);
}

void TF_Frame::ComboBox3Change() {
    // The column entry also depends on ViewSide. Edit12Change must work it out from the same
    // arguments, or the typed code would go to another column than the one shown.
    ShowInnerLine(Edit12, Lists.Columns,
                  Session ? InnerColumnEntry(ComboBox3->currentIndex(), Session->EditedPosition().NRCOLS(), Session->EditedPosition().ViewSide)
                           : -1);
}

void TF_Frame::Edit11Change() {
    // Nothing is written into the list unless a snapshot was taken from which Cancel can put it
    // back.
    if (!Session || !Saved.Taken) return;
    TakeInnerLine(Lists.Rows, Saved.RowColors, InnerRowEntry(ComboBox2->currentIndex(), Session->EditedPosition().NRROWS()),
                  Edit11->text());
}

void TF_Frame::Edit12Change() {
    if (!Session || !Saved.Taken) return;
    TakeInnerLine(Lists.Columns, Saved.ColumnColors,
                  InnerColumnEntry(ComboBox3->currentIndex(), Session->EditedPosition().NRCOLS(), Session->EditedPosition().ViewSide),
                  Edit12->text());
}

bool TF_Frame::CodesKnown() {
    // A profile code typed here that the catalog does not have is refused as
    // the fields grid refuses one; a code the position held already stays.
    const auto unknown = [](const QString& code) {
        // A blank code is never unknown, so a profile box may be emptied. Spaces around a code are
        // ignored in the lookup.
        return !code.trimmed().isEmpty() && FindProfile(code.trimmed()) < 0;
    };
    // The result is always false, which is what CodesKnown gives for a refusal; innerRefused turns
    // it round, since true means refused there.
    const auto refuse = [this](const QString& code, QWidget* box) {
        Dialogs().Message(GetMessage(42) + code.trimmed());
        box->setFocus();
        return false;
    };
    for (QLineEdit* e : {EdtProfUp, EdtProfDown, EdtProfLeft, EdtProfRight})
        if (e->isEnabled() && e->text() != shownCodes_.value(e) && unknown(e->text())) return refuse(e->text(), e);
    // The inner lines were taken into the lists as they were typed.
    const auto innerRefused = [&](const ProfList* list, const QStringList& before, QComboBox* chooser) {
        if (!list) return false;
        // The entries are compared with their codes at opening, not just the one now shown, as the
        // user may have edited several lines in turn. For the same reason the focus goes to the
        // chooser: its edit may be showing another line.
        for (int i = 0; i < before.size() && i < kMaxProfilesPerAxis; ++i)
            if (list->Prof_nr[i] != before[i] && unknown(list->Prof_nr[i])) return !refuse(list->Prof_nr[i], chooser);
        return false;
    };
    if (Saved.Taken && (innerRefused(Lists.Rows, Saved.RowCodes, ComboBox2) ||
                        innerRefused(Lists.Columns, Saved.ColumnCodes, ComboBox3)))
        return false;
    return true;
}

void TF_Frame::Button1Click() {
    if (!Session) return;
    if (!CodesKnown()) return;
    const FrameInput in{EdtWidth->text(),  EdtHeight->text(),   EdtPartWidth->text(), EdtPartHeight->text(),
                        EdtProfUp->text(), EdtProfDown->text(), EdtProfLeft->text(),  EdtProfRight->text()};
    // The position is changed here, while Saved is still filled. Result and Accepted outlast the
    // closing, and ShowFrame reads them afterwards.
    Result = ApplyFrame(Session->EditedPosition(), CurrentLayer, in, Saved, &DialogsSink());
    Accepted = 1;
    accept();
}

void TF_Frame::Button2Click() {
    // The inner lines went into the lists as they were typed and have to be undone. The other
    // boxes need no undoing, since only ApplyFrame takes over their texts.
    Saved.Restore(Lists);
    Accepted = 0;
    // The base class is named on purpose: the override of reject calls this method, so a plain
    // reject() would recurse without end.
    QDialog::reject();
}

// Escape and the title bar's close button end in reject, so they undo the inner lines just as
// Cancel does.
void TF_Frame::reject() { Button2Click(); }

void TF_Frame::Button3Click() {
    if (!ActiveEdit) return;
    if (MeasureEditActive == 1) {
        // The help file is chosen by the box's object name, so renaming a measure box in the
        // constructor changes which help it gets.
        Main().ShowHelpText(PositionDialogHelpFile(ActiveEdit->objectName()), this);
    } else {
        // The candidates read again when the box was entered while they could
        // not be read; a list still not read is told and no picker opens.
        if (!candidatesNotRead_.isEmpty()) FillCandidates(ActiveEdit);
        if (!candidatesNotRead_.isEmpty()) {
            Dialogs().Message(candidatesNotRead_, GetMessage(15), MsgIcon::Error);
            ActiveEdit->setFocus();
            return;
        }
        TF_SelectProfile* picker = EnsureForm(F_SelectProfile);
        ShowSelectProfile(picker, ComboBox1);
        // An index outside the list leaves the box as it was. For an inner line, setText also
        // passes through Edit11Change or Edit12Change, and so the picked code reaches the profile
        // list.
        if (picker->SelectedIndex >= 0 && picker->SelectedIndex < ComboBox1->count())
            ActiveEdit->setText(ComboBox1->itemText(picker->SelectedIndex));
    }
    ActiveEdit->setFocus();
}

bool ShowFrame(DesignerSession& session, QWidget* designer, std::array<uint8_t, kMaxProfilesPerAxis>& fixedColumn,
               std::array<uint8_t, kMaxProfilesPerAxis>& fixedRow) {
    WDPosition& p = session.EditedPosition();
    // The part sizes as the user fixed them, whichever button closes the dialog.
    p.PartWidth = FixedPartWidthText(p, fixedColumn);
    p.PartHeight = FixedPartHeightText(p, fixedRow);
    TF_Frame* d = EnsureForm(F_Frame);
    // Session and layer must be set before the dialog shows: FormShow reads both, and fills
    // nothing without a session.
    d->Session = &session;
    d->CurrentLayer = session.CurrentLayer();
    return RunDesignerDialog(session, *d, designer, [&] {
        if (d->Accepted != 1) return false;
        // The fixed columns and rows are handed back only for the main grid. Saving on a layer
        // leaves the caller's arrays as they were, yet still counts as a change of the position.
        if (d->Result.MainGrid) {
            fixedColumn = d->Result.FixedColumn;
            fixedRow = d->Result.FixedRow;
        }
        return true;
    });
}

}  // namespace kesto
