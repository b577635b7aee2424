/*
 * Shows one small black window with the details and picture of a catalog item, or with just the
 * number and picture of a set. ShowItem and ShowSetPicture reuse the same labels, so each first
 * sets the visibility of those the other may have changed. Both hand the loaded image to
 * PlacePicture and fall back to NoPicture when it returns false.
 */
#include "app/ItemInfo.h"

#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/PictureFiles.h"
#include "app/engine/WmfImage.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_ItemInfo* F_ItemInfo = nullptr;

namespace {
// The picture area lies below the three text rows: from y = 96 it runs 225 pixels down to 321,
// inside the window height of 327.
constexpr int kPictureTop = 96;
constexpr int kPictureArea = 225;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int w,
                  Qt::Alignment align = Qt::AlignLeft) {
    auto* l = Named<QLabel>(parent, name, text);
    l->setGeometry(x, y, w, 20);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}
}  // namespace

TF_ItemInfo::TF_ItemInfo(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("F_ItemInfo"));
    setWindowTitle(QStringLiteral("Item info"));
    setFixedSize(250, 357 - 30);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    Label1 = MakeLabel(this, "Label1", QStringLiteral("Cod"), 8, 8, 90);
    Label4 = MakeLabel(this, "Label4", QString(), 90, 8, 152, Qt::AlignRight);
    Label2 = MakeLabel(this, "Label2", QStringLiteral("Designation"), 8, 32, 90);
    Label5 = MakeLabel(this, "Label5", QString(), 90, 32, 152, Qt::AlignRight);
    Label3 = MakeLabel(this, "Label3", QStringLiteral("Weight"), 8, 56, 90);
    Label6 = MakeLabel(this, "Label6", QString(), 90, 56, 152, Qt::AlignRight);
    Image1 = Named<QLabel>(this, "Image1");
    // The label stretches its pixmap to its own size, so the geometry set in PlacePicture is what
    // scales the picture.
    Image1->setScaledContents(true);
    Image1->hide();
    QFont bold = font();
    bold.setBold(true);
    Label7 = MakeLabel(this, "Label7", QStringLiteral("NO PICTURE"), 0, 180, 250, Qt::AlignHCenter);
    Label8 = MakeLabel(this, "Label8", QStringLiteral("FOR THIS ITEM "), 0, 204, 250, Qt::AlignHCenter);
    Label7->setFont(bold);
    Label8->setFont(bold);
    Label7->hide();
    Label8->hide();
}

void TF_ItemInfo::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

void TF_ItemInfo::NoPicture() {
    Image1->hide();
    Label7->show();
    Label8->show();
}

// Returns false before touching the label when the image is null or its scaled size is empty; the
// caller then shows the "NO PICTURE" text.
bool TF_ItemInfo::PlacePicture(const QImage& img, int box) {
    if (img.isNull()) return false;
    const QSize sz = ScaledPictureSize(img.width(), img.height(), box);
    if (sz.isEmpty()) return false;
    Image1->setPixmap(QPixmap::fromImage(img));
    // Centres the label across the window and within the picture area. A scaled size of 100 by 50
    // gives x = (250 - 100) / 2 = 75 and y = (225 - 50) / 2 + 96 = 183.
    Image1->setGeometry((width() - sz.width()) / 2, (kPictureArea - sz.height()) / 2 + kPictureTop, sz.width(),
                        sz.height());
    Image1->show();
    return true;
}

void TF_ItemInfo::ShowItem(const QString& itemNo) {
    // These labels may still be hidden from an earlier ShowSetPicture.
    Label2->show();
    Label3->show();
    Label5->show();
    Label6->show();
    Label7->hide();
    Label8->hide();
    show();
    raise();
    Image1->clear();
    Label4->setText(itemNo);

    // The item by its exact key (letter case aside, as the catalog compares keys).
    QString factoryCode;
    Label5->clear();
    Label6->clear();
    // A negative index means the item is not in the cache. Designation and weight then stay blank
    // and factoryCode stays empty, but a picture is still looked for by the item number.
    const int i = FindItem(itemNo);
    if (i >= 0) {
        const tagITEM& item = ItemCache[size_t(i)];
        const QString& design = App().UseEnglishDesignation ? item.item_design_1 : item.item_designation;
        // Cut to 20 characters to suit the label, which is 152 pixels wide.
        Label5->setText(design.left(20));
        Label6->setText(QString::number(item.item_weight));
        factoryCode = item.item_cod_fabrica;
    }

    Image1->hide();
    const QString wmf = PictureFile(QStringLiteral("profiles"), itemNo, QStringLiteral(".wmf"));
    bool shown = false;
    // The drawing named by the item number comes first. The photo named by the factory code is
    // tried when that file does not exist, not when it exists but fails to load. The drawing gets
    // a box of 225 pixels, the photo one of 100.
    if (!wmf.isEmpty() && QFileInfo(wmf).isFile()) {
        shown = PlacePicture(LoadWmf(wmf), 225);
    } else {
        const QString jpg = PictureFile(QStringLiteral("profiles"), factoryCode, QStringLiteral(".jpg"));
        if (!jpg.isEmpty() && QFileInfo(jpg).isFile()) {
            QImageReader reader(jpg, "jpeg");
            shown = PlacePicture(reader.read(), 100);
        }
    }
    if (!shown) NoPicture();
}

// A set has no designation or weight here, so those rows are hidden and Label4 carries the set
// number.
void TF_ItemInfo::ShowSetPicture(const QString& setNo) {
    Label2->hide();
    Label3->hide();
    Label5->hide();
    Label6->hide();
    Label7->hide();
    Label8->hide();
    show();
    raise();
    Image1->clear();
    Label4->setText(setNo);
    Image1->hide();
    const QString wmf = PictureFile(QStringLiteral("SETS"), setNo, QStringLiteral(".wmf"));
    // The tests run from left to right, so the file is loaded only after it was found, and any
    // failing step leads to NoPicture.
    if (wmf.isEmpty() || !QFileInfo(wmf).isFile() || !PlacePicture(LoadWmf(wmf), 225)) NoPicture();
}

}  // namespace kesto
