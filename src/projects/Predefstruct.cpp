/*
 * Lets the user page through the predefined structures of one series, two at a time, and pick one.
 * Opening the window fills the series box and runs SeriaClick, which loads that series into
 * Structures and resets Pages. From then on Pages decides which entries of Structures ShowPage
 * puts into the two slots. Selecting a slot stores its PosNr in ChosenStructureNr, which OK leaves
 * as it is and cancelling sets back to -1. PickPreDefStructure runs the window modally and returns
 * that number.
 */
#include "platform/widgets/WidgetDialogs.h"
#include "platform/widgets/Named.h"
#include "projects/Predefstruct.h"

#include <QComboBox>
#include <QEvent>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

#include "app/engine/AppState.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/PickerSlots.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_PreDefStruct* F_PreDefStruct = nullptr;

TF_PreDefStruct::TF_PreDefStruct(QWidget* parent) : PagingPicker(2, parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_PreDefStruct"));
    setWindowTitle(QStringLiteral("PreDefined Structures"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(792, 453);

    auto* caption = Named<QLabel>(this, "Label1", QStringLiteral("Series "));
    caption->setGeometry(20, 20, 50, 24);
    Seria = Named<QComboBox>(this, "Seria");
    // Editable so that showEvent can show a series name that is not in the list; NoInsert keeps
    // typed text from becoming an entry.
    Seria->setEditable(true);
    Seria->setInsertPolicy(QComboBox::NoInsert);
    Seria->setGeometry(72, 18, 150, 26);
    // activated is sent for the user's choice only, not for setCurrentIndex(), which is why
    // showEvent calls SeriaClick itself.
    connect(Seria, &QComboBox::activated, this, [this] { SeriaClick(); });

    const auto button = [&](const char* name, const QString& text, int x) {
        auto* b = Named<QPushButton>(this, name, text);
        b->setGeometry(x, 16, 110, 28);
        return b;
    };
    MyButton1 = button("MyButton1", QStringLiteral("<< Previous"), 250);
    MyButton2 = button("MyButton2", QStringLiteral("Next >>"), 370);
    MyButton3 = button("MyButton3", QStringLiteral("OK"), 540);
    MyButton4 = button("MyButton4", QStringLiteral("Cancel"), 660);
    connect(MyButton1, &QPushButton::clicked, this, &TF_PreDefStruct::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_PreDefStruct::MyButton2Click);
    connect(MyButton3, &QPushButton::clicked, this, &TF_PreDefStruct::MyButton3Click);
    connect(MyButton4, &QPushButton::clicked, this, &TF_PreDefStruct::MyButton4Click);
    SetFormKeys(this, MyButton3, MyButton4);

    for (int i = 0; i < 2; ++i) {
        // The slots start at x 50 and 430, so the second ends at 760 inside the width of 792. Each
        // caption stands from y 50 to 70, above its picture at 80.
        const int left = 50 + i * 380, top = 80;
        auto* pic = Named<QLabel>(this, QStringLiteral("Image%1").arg(i + 1));
        // The pixmap is stretched to the label, so the size ShowPage gives the label is the size
        // of the picture on screen.
        pic->setScaledContents(true);
        pic->setGeometry(left, top, 330, 330);
        auto* label = Named<QLabel>(this, QStringLiteral("Caption%1").arg(i + 1));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(left, top - 30, 330, 20);
        for (QLabel* w : {pic, label}) {
            w->setProperty("slot", i);
            w->installEventFilter(this);
            w->hide();
        }
        Images[size_t(i)] = pic;
        Labels[size_t(i)] = label;
    }
    WalkSlotsByKeys();
}

void TF_PreDefStruct::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Seria->clear();
    if (HasApp()) Seria->addItems(PreDefSeries(App().ADOConnection1));
    // The open project's series when the library has structures of it, else
    // the first series the library has.
    const QString series = HasApp() ? App().ProjectSeries : QString();
    // findText() gives -1 for a series the library lacks, which max() turns into the first entry.
    // With no entries there is no index 0, so the name goes into the edit field instead.
    const int at = Seria->findText(series);
    if (Seria->count() == 0)
        Seria->setEditText(series);
    else
        Seria->setCurrentIndex(std::max(at, 0));
    SeriaClick();
}

void TF_PreDefStruct::SeriaClick() {
    // A PosNr picked in the series shown before must not outlast the change of series.
    ChosenStructureNr = -1;
    Structures = HasApp() ? PreDefStructuresOf(App().ADOConnection1, Seria->currentText()) : QList<PreDefStructure>();
    // Pages has to learn the new count before ShowPage indexes Structures through it; a page kept
    // from a longer series could lie past the end of this one.
    Pages.Reset(int(Structures.size()));
    ShowPageButtons(Pages, MyButton1, MyButton2);
    ShowPage();
}

void TF_PreDefStruct::ShowPage() {
    // Both slots are hidden first because a page may fill only one: with five structures the last
    // page has a single one, and the other slot would still show the page before.
    for (size_t i = 0; i < 2; ++i) {
        Images[i]->hide();
        Labels[i]->hide();
    }
    const QString appDir = HasApp() ? App().AppDir : QString();
    for (int slot = 0; slot < Pages.SlotsShown(); ++slot) {
        // PageFirst() is an index into the whole list and slot counts within the page, so slot 1
        // of a page starting at 2 shows Structures[3].
        const PreDefStructure& s = Structures[Pages.PageFirst() + slot];
        QLabel* label = Labels[size_t(slot)];
        label->setText(QString::number(s.PosNr) + QLatin1Char(' ') + s.Design);
        label->setStyleSheet(slot == Pages.SelectedSlot() ? QStringLiteral("color: blue")
                                                          : QStringLiteral("color: black"));
        label->show();
        // Without a readable picture only the caption shows.
        const QString path = PreDefPicturePath(appDir, Seria->currentText(), s.PosNr);
        QImageReader reader(path, "jpg");
        const QImage picture = path.isEmpty() ? QImage() : reader.read();
        const QSize size = PreDefPictureSize(picture.size());
        if (picture.isNull() || size.isEmpty()) continue;
        QLabel* pic = Images[size_t(slot)];
        pic->setPixmap(QPixmap::fromImage(picture));
        // Only the size changes; the top left corner stays where the constructor put it.
        pic->resize(size);
        pic->show();
    }
}

void TF_PreDefStruct::LabelClick(int slot) {
    if (!SelectPickerSlot(Pages, Labels, slot)) return;
    // Selected() counts through the whole series, not within the page, and what is kept is the
    // structure's PosNr, not this index.
    ChosenStructureNr = Structures[Pages.Selected()].PosNr;
}

void TF_PreDefStruct::SlotDoubleClick(int) { MyButton3Click(); }

// ChosenStructureNr is left alone, so OK with nothing picked gives the caller -1, just as Cancel
// does.
void TF_PreDefStruct::MyButton3Click() { done(QDialog::Accepted); }

void TF_PreDefStruct::MyButton4Click() { reject(); }

// Cancel, Escape and the close box: nothing chosen.
void TF_PreDefStruct::reject() {
    // Reset before QDialog::reject() ends the modal run, after which PickPreDefStructure reads the
    // number.
    Pages.ClearSelection();
    ChosenStructureNr = -1;
    QDialog::reject();
}

int PickPreDefStructure(QWidget* over) {
    TF_PreDefStruct* f = EnsureForm(F_PreDefStruct);
    PlaceOver(f, over);
    // The form is kept in F_PreDefStruct between calls, so an earlier pick has to be wiped. The
    // dialog's result code is not needed afterwards, because -1 already stands for no choice.
    f->ChosenStructureNr = -1;
    ExecModal(f);
    return f->ChosenStructureNr;
}

}  // namespace kesto
