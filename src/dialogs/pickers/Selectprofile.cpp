/*
 * Shows profile codes as pages of picture tiles and turns the choice into one text. Candidates
 * holds the caller's full list, WorkingList the part that passes the search, and Pages maps tiles
 * to positions in WorkingList, so Pages is reset whenever WorkingList changes. Two modes, joining
 * and adjoining, change what a double click and OK do; with neither, the answer is the selected
 * code. OK ends in Choose and cancelling in reject, and both leave the result in SelectedCode and
 * SelectedIndex.
 */
#include "dialogs/pickers/Selectprofile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "app/widgets/FirstFocus.h"
#include "app/widgets/TabChain.h"
#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "platform/UserDialogs.h"
#include "app/engine/PictureFiles.h"
#include "app/engine/WmfImage.h"
#include "dialogs/engine/ProfilePicker.h"
#include "model/Helpers.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/WidgetDialogs.h"
#include "app/widgets/PickerSlots.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {

TF_SelectProfile* F_SelectProfile = nullptr;

namespace {

// The drawing of a profile: its metafile, or a PNG or SVG beside it.
QImage LoadProfilePicture(const QString& code) {
    if (!HasApp()) return {};
    const QString wmf = PictureFile(QStringLiteral("profiles"), code, QStringLiteral(".wmf"));
    // An empty path ends the search here, before the other formats are tried.
    if (wmf.isEmpty()) return {};
    if (QFileInfo(wmf).isFile()) {
        QImage img = LoadWmf(wmf);
        if (img.isNull()) img = LoadWmf(wmf);  // a failed load is tried once more
        if (!img.isNull()) return img;
    }
    // Reached when the metafile is absent and also when it exists but loads as a null image. PNG
    // is tried before SVG.
    for (const char* ext : {".png", ".svg"}) {
        const QString f = PictureFile(QStringLiteral("profiles"), code, QLatin1String(ext));
        if (QFileInfo(f).isFile()) {
            QImage img = QImageReader(f).read();
            if (!img.isNull()) return img;
        }
    }
    return {};
}

}  // namespace

TF_SelectProfile::TF_SelectProfile(QWidget* parent) : PagingPicker(8, parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_SelectProfile"));
    setWindowTitle(QStringLiteral("Select Profile"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(688, 384);
    const auto button = [&](const char* name, const QString& text, int x) {
        auto* b = Named<QPushButton>(this, name, text);
        b->setGeometry(x, 7, 75, 25);
        return b;
    };
    MyButton3 = button("MyButton3", QStringLiteral("OK"), 528);
    MyButton4 = button("MyButton4", QStringLiteral("Cancel"), 608);
    MyButton1 = button("MyButton1", QStringLiteral("<< Previous"), 8);
    MyButton2 = button("MyButton2", QStringLiteral("Next >>"), 88);
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("Search"));
    Label1->move(224, 11);
    Edit1 = Named<QLineEdit>(this, "Edit1");
    Edit1->setGeometry(272, 8, 121, 21);
    for (int t = 0; t < Pages.PageSize(); ++t) {
        // Four tiles to a row: slot 5 is column 1 of row 1, so its left is 190 and its top 230.
        const int left = 20 + 170 * (t % 4), top = 80 + 150 * (t / 4);
        auto* panel = new QLabel(this);
        panel->setGeometry(left, top, 150, 100);
        panel->setStyleSheet(QStringLiteral("background: black"));
        // The picture is a child of the black panel, so it is clipped to the panel's 100 pixels of
        // height and is visible only while the panel is shown too.
        auto* pic = new QLabel(panel);
        pic->setScaledContents(true);
        pic->setGeometry(0, 0, 150, 150);
        auto* cap = new QLabel(this);
        cap->setAlignment(Qt::AlignCenter);
        cap->setGeometry(left, top - 15, 150, 15);
        // The three labels of a tile carry the same slot number, so an event on any one of them
        // leads to the same tile.
        for (QLabel* w : {panel, pic, cap}) {
            w->setProperty("slot", t);
            w->installEventFilter(this);
            w->hide();
        }
        TilePanels[size_t(t)] = panel;
        TileImages[size_t(t)] = pic;
        TileLabels[size_t(t)] = cap;
    }
    GroupBox1 = Named<QGroupBox>(this, "GroupBox1", QStringLiteral("Joining"));
    GroupBox1->setGeometry(16, 336, 331, 41);
    for (int j = 0; j < 4; ++j) {
        auto* r = Named<QRadioButton>(GroupBox1, QStringLiteral("RadioButton%1").arg(j + 1), QString::number(j + 1));
        r->setGeometry(13 + 80 * j, 15, 37, 17);
        RadioButtons[size_t(j)] = r;
        auto* pic = Named<QLabel>(GroupBox1, QStringLiteral("Image%1").arg(j + 1));
        pic->setGeometry(std::array{49, 129, 210, 290}[size_t(j)], 14, 19, 19);
        pic->setAttribute(Qt::WA_TranslucentBackground);
        pic->setPixmap(QPixmap::fromImage(JoiningPicture(j + 1)));
        JoiningImages[size_t(j)] = pic;
    }
    RadioButtons[0]->setChecked(true);
    CheckBox1 = Named<QCheckBox>(this, "CheckBox1", QStringLiteral("Two glazing beads"));
    CheckBox1->setGeometry(378, 336, 140, 17);
    const auto label = [&](const char* name, const QString& text, int x, int y) {
        auto* l = Named<QLabel>(this, name, text);
        l->move(x, y);
        return l;
    };
    const auto edit = [&](const char* name, int x, int w) {
        auto* e = Named<QLineEdit>(this, name);
        e->setGeometry(x, 356, w, 21);
        return e;
    };
    Label2 = label("Label2", QStringLiteral("Horiz.:"), 378, 360);
    Edit2 = edit("Edit2", 418, 100);
    Label3 = label("Label3", QStringLiteral("Vert.:"), 545, 360);
    Edit3 = edit("Edit3", 578, 100);
    Label4 = label("Label4", QStringLiteral("Adjoining profile:"), 388, 336);
    Edit4 = edit("Edit4", 386, 287);
    // Both calls need the finished controls: switching joining off unticks the check box and
    // clears and disables the bead edits.
    SetJoiningMode(false);
    SetAdjoiningMode(false);
    // Tab goes in the order the controls are made: OK and Cancel first, then
    // the paging buttons, the search box and the mode controls.
    KeepOwnTabOrder(this);
    // It opens in the search box, where the user types first: letters typed
    // as it opens narrow the codes, they are not lost on OK.
    SetFirstFocus(this, Edit1);
    connect(CheckBox1, &QCheckBox::toggled, this, &TF_SelectProfile::CheckBox1Click);
    connect(MyButton1, &QPushButton::clicked, this, &TF_SelectProfile::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_SelectProfile::MyButton2Click);
    connect(MyButton3, &QPushButton::clicked, this, &TF_SelectProfile::MyButton3Click);
    connect(MyButton4, &QPushButton::clicked, this, &TF_SelectProfile::MyButton4Click);
    SetFormKeys(this, MyButton3, MyButton4);
    // textEdited reports typing only, so the setText in Edit1Change and the clear in SetCandidates
    // do not start another search.
    connect(Edit1, &QLineEdit::textEdited, this, &TF_SelectProfile::Edit1Change);
    WalkSlotsByKeys();
}

// The mode has to be set before this call, because the bead controls are filled from joining_ and
// currentBead_ as they stand now.
void TF_SelectProfile::SetCandidates(const QStringList& candidates) {
    Candidates = candidates;
    SelectedCode.clear();
    SelectedIndex = -1;
    Edit1->clear();
    if (joining_) {
        const BeadPair beads = BeadsOfText(currentBead_);
        // Joinings count from 1 and the buttons from 0, so joining 3 ticks RadioButtons[2].
        RadioButtons[size_t(JoiningOfText(currentBead_) - 1)]->setChecked(true);
        CheckBox1->setChecked(beads.Two);
        // Called directly because setChecked emits nothing when the tick does not change. It must
        // come before the two edits are filled, since it clears them when the box is unticked.
        CheckBox1Click();
        Edit2->setText(beads.Horizontal);
        Edit3->setText(beads.Vertical);
    }
    WorkingList = ProfileWorkingList(Candidates);
    Pages.Reset(int(WorkingList.size()));
    ShowPageButtons(Pages, MyButton1, MyButton2);
    ShowPage();
}

void TF_SelectProfile::ShowPage() {
    // Paging or searching starts the adjoining list again from the caller's text.
    if (adjoining_) Edit4->setText(currentList_);
    // Every tile is hidden first, so a page with fewer codes than tiles shows nothing left over
    // from the page before.
    for (size_t t = 0; t < TileLabels.size(); ++t) {
        TilePanels[t]->hide();
        TileImages[t]->hide();
        TileLabels[t]->hide();
    }
    for (int t = 0; t < Pages.SlotsShown(); ++t) {
        // The slot is relative to the page: with PageFirst at 8, slot 3 shows WorkingList[11].
        const QString& code = WorkingList[Pages.PageFirst() + t];
        QLabel* cap = TileLabels[size_t(t)];
        cap->setText(code);
        cap->setStyleSheet(t == Pages.SelectedSlot() ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
        cap->show();
        // A drawing that cannot be loaded leaves the tile with its code only.
        const QImage img = LoadProfilePicture(code);
        const QRect place = ProfileTilePlacement(img.width(), img.height());
        if (place.isEmpty()) continue;
        TileImages[size_t(t)]->setPixmap(QPixmap::fromImage(img));
        TileImages[size_t(t)]->setGeometry(place);
        TileImages[size_t(t)]->show();
        TilePanels[size_t(t)]->show();
    }
}

void TF_SelectProfile::LabelClick(int slot) { SelectPickerSlot(Pages, TileLabels, slot); }

void TF_SelectProfile::SlotDoubleClick(int slot) { TileDoubleClick(slot); }

void TF_SelectProfile::Edit1Change(const QString& text) {
    // Codes are upper case: the search text is too, with the caret at its end.
    const QString search = ProfileSearchText(text);
    // The text is replaced only when it differs; otherwise the caret stays where the user is
    // typing, even in the middle of the word.
    if (Edit1->text() != search) {
        Edit1->setText(search);
        Edit1->setCursorPosition(int(search.size()));
    }
    // The filter starts from the full candidates, not from the last result, so deleting a letter
    // brings codes back.
    WorkingList = FilterProfileCandidates(Candidates, search);
    Pages.Reset(int(WorkingList.size()));
    ShowPageButtons(Pages, MyButton1, MyButton2);
    ShowPage();
}

// Switching the mode off also drops the current bead and both bead texts, so nothing is carried
// into a later use of the same picker.
void TF_SelectProfile::SetJoiningMode(bool on, const QString& currentBead) {
    joining_ = on;
    currentBead_ = on ? currentBead : QString();
    for (QWidget* w : std::initializer_list<QWidget*>{GroupBox1, CheckBox1, Label2, Edit2, Label3, Edit3})
        w->setVisible(on);
    if (!on) {
        CheckBox1->setChecked(false);
        CheckBox1Click();
    }
}

// The caller's list is kept apart from Edit4 because ShowPage puts it back there on each redraw.
void TF_SelectProfile::SetAdjoiningMode(bool on, const QString& currentList, int casementParts) {
    adjoining_ = on;
    currentList_ = on ? currentList : QString();
    casementParts_ = casementParts;
    Edit4->setText(currentList_);
    Label4->setVisible(on);
    Edit4->setVisible(on);
}

int TF_SelectProfile::Joining() const {
    for (size_t j = 0; j < RadioButtons.size(); ++j)
        if (RadioButtons[j]->isChecked()) return int(j) + 1;
    return 1;
}

// Unticking discards both bead texts; ticking only enables the edits.
void TF_SelectProfile::CheckBox1Click() {
    const bool two = CheckBox1->isChecked();
    if (!two) {
        Edit2->clear();
        Edit3->clear();
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, Edit2, Label3, Edit3}) w->setEnabled(two);
}

void TF_SelectProfile::TileDoubleClick(int slot) {
    const int selected = Pages.Selected();
    // The code comes from the selection in Pages, not from the slot, which is only tested for
    // being a tile at all. Without a selection the double click does nothing.
    if (selected < 0 || selected >= WorkingList.size() || slot < 0) return;
    const QString code = WorkingList[selected];
    if (joining_ && CheckBox1->isChecked()) {
        BeadPair beads{true, Edit2->text(), Edit3->text()};
        const bool distinct = PickTwoBeads(beads, code);
        // The edits are written back before the result is looked at, so they show what
        // PickTwoBeads left even when the message follows.
        Edit2->setText(beads.Horizontal);
        Edit3->setText(beads.Vertical);
        if (!distinct) Dialogs().Message(GetMessage(304) + QLatin1Char('\n') + GetMessage(305));
        return;
    }
    if (adjoining_) {
        QString list = Edit4->text();
        // In adjoining mode a double click collects codes and the picker stays open; a refused
        // code leaves the edit as it was.
        if (AddAdjoiningProfile(list, code, casementParts_))
            Edit4->setText(list);
        else
            Dialogs().Message(GetMessage(315), QString(), MsgIcon::Information);
        return;
    }
    // With no collecting mode active, a double click is the same as OK.
    MyButton3Click();
}

void TF_SelectProfile::Choose(const QString& code) {
    SelectedCode = code;
    // The index is looked up in the full candidates, so a search that shortens WorkingList does
    // not shift it.
    SelectedIndex = code.isEmpty() ? -1 : CandidateIndexOf(Candidates, code);
    done(QDialog::Accepted);
}

void TF_SelectProfile::MyButton3Click() {
    const int selected = Pages.Selected();
    const QString code = selected >= 0 && selected < WorkingList.size() ? WorkingList[selected] : QString();
    // The order of the cases matters: two beads are taken from the edits and need no selected
    // tile, while the single bead further down uses the tile's code.
    if (joining_ && CheckBox1->isChecked()) {
        // Both beads are needed: the picker stays open until they are given.
        const QString text = TwoBeadsText(BeadPair{true, Edit2->text(), Edit3->text()}, Joining());
        if (text.isEmpty()) {
            Dialogs().Message(GetMessage(306));
            return;
        }
        Choose(text);
        return;
    }
    if (adjoining_) {
        Choose(Edit4->text());
        return;
    }
    if (joining_) {
        // Without a tile the current bead is kept, with the joining now chosen.
        QString bead = code;
        // The current bead is looked for without its marker and in the searched list, so when the
        // search has filtered it out the answer is empty.
        if (bead.isEmpty() && WorkingList.contains(StripCodeMarker(currentBead_))) bead = StripCodeMarker(currentBead_);
        Choose(bead.isEmpty() ? QString() : JoinedBead(bead, Joining()));
        return;
    }
    // The answer is the selected code itself; the caller's item is found by its text.
    Choose(code);
}

void TF_SelectProfile::MyButton4Click() { reject(); }

// Cancel, Escape and the close box: nothing chosen.
void TF_SelectProfile::reject() {
    // The result is emptied before the dialog closes because ShowSelectProfile returns
    // SelectedCode however the dialog ended.
    Pages.ClearSelection();
    SelectedCode.clear();
    SelectedIndex = -1;
    QDialog::reject();
}

// The modes stay as the caller last set them, so they must be chosen before this call. An empty
// return can mean cancelling or OK with nothing selected.
QString ShowSelectProfile(TF_SelectProfile* picker, QComboBox* callerList) {
    QStringList items;
    for (int i = 0; i < callerList->count(); ++i) items << callerList->itemText(i);
    picker->CallerList = callerList;
    picker->SetCandidates(items);
    ExecModal(picker);
    return picker->SelectedCode;
}

}  // namespace kesto
