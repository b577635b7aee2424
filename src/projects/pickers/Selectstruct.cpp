#include "projects/pickers/Selectstruct.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSqlQuery>
#include <memory>

#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "platform/MessageSink.h"
#include "app/widgets/FormRegistry.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/WidgetDialogs.h"
#include "app/widgets/PickerSlots.h"
#include "designer/engine/GridStructures.h"
#include "dialogs/engine/WDStructures.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/FormMessages.h"

namespace kesto {

TF_SelectStruct* F_SelectStruct = nullptr;

namespace {

// The preview of a structure drawn from its grid: the structure loaded into a
// new position and drawn as the designer draws one, without the dimension
// strip the drawing keeps at its right. A null image when the structure cannot
// be loaded (a read that failed told to `messages`).
QImage DrawStructurePreview(int32_t id, Database& settings, QSize size, MessageSink& messages) {
    auto position = std::make_unique<WDPosition>();
    if (LoadWDStructures(*position, id, settings, messages) != true) return {};
    // The drawing leaves a strip of 50 pixels on the right for the dimensions.
    QImage picture(size.width() + 50, size.height(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    Canvas canvas(picture);
    for (const QString& fault : DrawPositionThumbnail(*position, canvas, true, false, ProgramDrawingInputs(*position)))
        Dialogs().Message(fault);
    return picture.copy(0, 0, size.width(), size.height());
}

}  // namespace

TF_SelectStruct::TF_SelectStruct(QWidget* parent) : PagingPicker(8, parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_SelectStruct"));
    setWindowTitle(QStringLiteral("Select Structure"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(666, 374);
    for (int i = 0; i < Pages.PageSize(); ++i) {
        const int left = 20 + (i % 4) * 170, top = 80 + (i / 4) * 150;
        auto* pic = Named<QLabel>(this, QStringLiteral("Image%1").arg(i + 1));
        pic->setGeometry(left, top, 100, 100);
        pic->setScaledContents(true);
        auto* cap = Named<QLabel>(this, QStringLiteral("Label%1").arg(i + 1));
        cap->setGeometry(left, top - 30, 100, 20);
        cap->setAlignment(Qt::AlignCenter);
        for (QLabel* w : {pic, cap}) {
            w->setProperty("slot", i);
            w->installEventFilter(this);
            w->hide();
        }
        Images[size_t(i)] = pic;
        Labels[size_t(i)] = cap;
    }
    const auto button = [&](const char* name, const QString& text, int x) {
        auto* b = Named<QPushButton>(this, name, text);
        b->setGeometry(x, 16, 110, 28);
        return b;
    };
    MyButton1 = button("MyButton1", QStringLiteral("<< Previous"), 20);
    MyButton2 = button("MyButton2", QStringLiteral("Next >>"), 140);
    MyButton3 = button("MyButton3", QStringLiteral("OK"), 416);
    MyButton4 = button("MyButton4", QStringLiteral("Cancel"), 536);
    connect(MyButton1, &QPushButton::clicked, this, &TF_SelectStruct::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_SelectStruct::MyButton2Click);
    connect(MyButton3, &QPushButton::clicked, this, &TF_SelectStruct::MyButton3Click);
    connect(MyButton4, &QPushButton::clicked, this, &TF_SelectStruct::MyButton4Click);
    SetFormKeys(this, MyButton3, MyButton4);
    WalkSlotsByKeys();
}

void TF_SelectStruct::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    Ids.clear();
    NotReadTold = false;
    if (HasApp()) {
        Database& settings = App().ADOConnection2;
        QSqlQuery q = settings.Query(QStringLiteral("SELECT ID FROM WDStructures ORDER BY ID"));
        while (q.isActive() && q.next()) Ids << q.value(0).toInt();
        // A list that cannot be read whole shows no structure, and says so.
        if (settings.ReadFailed(q)) {
            Ids.clear();
            TellNotRead(AsSentence(TableNotRead(QStringLiteral("WDStructures"), settings.LastError())));
        }
    }
    Pages.Reset(int(Ids.size()));
    Selection = -1;
    ShowPageButtons(Pages, MyButton1, MyButton2);
    ShowPage();
}

void TF_SelectStruct::ShowPage() {
    for (size_t i = 0; i < Images.size(); ++i) {
        Images[i]->hide();
        Labels[i]->hide();
    }
    const QString appDir = HasApp() ? App().AppDir : QString();
    for (int slot = 0; slot < Pages.SlotsShown(); ++slot) {
        const int id = Ids[Pages.PageFirst() + slot];
        QLabel* cap = Labels[size_t(slot)];
        cap->setText(QString::number(id));
        cap->setStyleSheet(slot == Pages.SelectedSlot() ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
        cap->show();
        const QString path = StructurePicturePath(appDir, id);
        QImage picture = QImageReader(path, "jpg").read();
        if (picture.isNull() && HasApp()) {
            // A missing preview is drawn from the structure and kept for the next showing.
            CollectedMessages notRead;
            picture = DrawStructurePreview(id, App().ADOConnection2, Images[size_t(slot)]->size(), notRead);
            if (!notRead.Texts.isEmpty()) TellNotRead(notRead.Texts.front());
            if (!picture.isNull()) {
                // Only a copy kept to be quicker: one that cannot be written
                // is drawn again next time, and no part of it is left.
                QDir().mkpath(QFileInfo(path).absolutePath());
                CollectedMessages unshown;
                SaveImageTelling(picture, path, "JPG", 90, unshown);
            }
        }
        if (picture.isNull()) continue;
        Images[size_t(slot)]->setPixmap(QPixmap::fromImage(picture));
        Images[size_t(slot)]->show();
    }
}

void TF_SelectStruct::TellNotRead(const QString& text) {
    if (NotReadTold) return;
    NotReadTold = true;
    FormMessageSink(this).Message(text, MsgIcon::Error);
}

void TF_SelectStruct::LabelClick(int slot) {
    if (!SelectPickerSlot(Pages, Labels, slot)) return;
    Selection = Pages.Selected();
}

void TF_SelectStruct::SlotDoubleClick(int) { MyButton3Click(); }

void TF_SelectStruct::MyButton3Click() {
    // The index becomes the structure's ID.
    const int selected = Pages.Selected();
    Selection = selected >= 0 && selected < Ids.size() ? Ids[selected] : -1;
    done(QDialog::Accepted);
}

void TF_SelectStruct::MyButton4Click() { reject(); }

// Cancel, Escape and the close box: nothing chosen.
void TF_SelectStruct::reject() {
    Pages.ClearSelection();
    Selection = -1;
    QDialog::reject();
}

int PickStructure() {
    TF_SelectStruct* f = EnsureForm(F_SelectStruct);
    f->Selection = -1;
    ExecModal(f);
    return f->Selection;
}

}  // namespace kesto
