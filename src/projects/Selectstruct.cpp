/*
 * Shows the stored grid structures as pages of pictures and gives back the ID of the one picked.
 * showEvent reads the IDs into ids_ and starts at the first page, ShowPage fills the eight slots
 * from PageFirst on, and mouse events on the labels arrive in eventFilter, which selects by slot.
 * Selection is an index into ids_ while the window is open and becomes an ID only when OK closes
 * it, so PickStructure reads it after exec().
 */
#include "projects/Selectstruct.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSqlQuery>

#include "app/engine/AppState.h"
#include "app/widgets/FormRegistry.h"
#include "designer/engine/GridEditor.h"
#include "designer/engine/GridStructures.h"

namespace kesto {

TF_SelectStruct* F_SelectStruct = nullptr;

namespace {
// Has to equal the size of pictures_ and captions_, as it bounds the loops over both.
constexpr int kPageSize = 8;
}

TF_SelectStruct::TF_SelectStruct(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_SelectStruct"));
    setWindowTitle(QStringLiteral("Select Structure"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(666, 374);
    for (int i = 0; i < kPageSize; ++i) {
        // Four slots to a row, two rows: slot 5 lies at left 20 + 1 * 170 = 190, top 80 + 1 * 150
        // = 230.
        const int left = 20 + (i % 4) * 170, top = 80 + (i / 4) * 150;
        auto* pic = new QLabel(this);
        pic->setObjectName(QStringLiteral("Image%1").arg(i + 1));
        pic->setGeometry(left, top, 100, 100);
        pic->setScaledContents(true);
        // The picture and its caption carry the same slot number, so eventFilter treats a click on
        // either alike.
        pic->setProperty("slot", i);
        pic->installEventFilter(this);
        auto* cap = new QLabel(this);
        cap->setObjectName(QStringLiteral("Label%1").arg(i + 1));
        cap->setGeometry(left, top - 30, 100, 20);
        cap->setAlignment(Qt::AlignCenter);
        cap->setProperty("slot", i);
        cap->installEventFilter(this);
        pictures_[size_t(i)] = pic;
        captions_[size_t(i)] = cap;
    }
    const auto button = [&](const char* name, const QString& text, int x) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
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
    // The close box is Cancel.
    connect(this, &QDialog::rejected, this, [this] { Selection = -1; });
}

void TF_SelectStruct::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    ids_.clear();
    QSqlQuery q = App().ADOConnection2.Query(QStringLiteral("SELECT ID FROM WDStructures ORDER BY ID"));
    while (q.isActive() && q.next()) ids_ << q.value(0).toInt();
    PageFirst = 0;
    Selection = -1;
    MyButton1->hide();
    MyButton2->setVisible(ids_.size() > kPageSize);
    ShowPage();
}

// Hides every slot first, so a short last page shows nothing of the page before. With 10
// structures and PageFirst 8, slots 0 and 1 are filled, the rest stay hidden and PageEnd becomes
// 10.
void TF_SelectStruct::ShowPage() {
    for (int i = 0; i < kPageSize; ++i) {
        pictures_[size_t(i)]->hide();
        captions_[size_t(i)]->hide();
    }
    int k = PageFirst;
    for (; k < PageFirst + kPageSize && k < ids_.size(); ++k) {
        const int slot = k - PageFirst;
        const int id = ids_[k];
        QLabel* cap = captions_[size_t(slot)];
        cap->setText(QString::number(id));
        cap->setStyleSheet(k == Selection ? QStringLiteral("color: blue") : QStringLiteral("color: black"));
        cap->show();
        const QString path = StructurePicturePath(App().AppDir, id);
        QPixmap pix(path);
        if (pix.isNull()) {
            // A missing preview is drawn from the structure and kept.
            GridEditor ed;
            // If the structure cannot be loaded, the slot keeps an empty picture under its ID and
            // can still be chosen.
            if (LoadGridStructure(id, ed, App().ADOConnection2)) {
                const QImage img = ed.Preview();
                img.save(path, "JPG", 90);
                pix = QPixmap::fromImage(img);
            }
        }
        pictures_[size_t(slot)]->setPixmap(pix);
        pictures_[size_t(slot)]->show();
    }
    PageEnd = k;
}

void TF_SelectStruct::Select(int slot) {
    // The old caption is turned black only if its structure is on the shown page. After paging
    // from index 3 to PageFirst 8, the slot would be -5, outside captions_.
    if (PageFirst <= Selection && Selection < PageEnd)
        captions_[size_t(Selection - PageFirst)]->setStyleSheet(QStringLiteral("color: black"));
    Selection = PageFirst + slot;
    captions_[size_t(slot)]->setStyleSheet(QStringLiteral("color: blue"));
}

bool TF_SelectStruct::eventFilter(QObject* o, QEvent* e) {
    const QVariant slot = o->property("slot");
    // A double click comes after a plain press, so Select runs twice on the same slot, which
    // changes nothing, and then OK follows. Hidden labels get no mouse events, so an unfilled slot
    // cannot be selected.
    if (slot.isValid() && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)) {
        Select(slot.toInt());
        if (e->type() == QEvent::MouseButtonDblClick) MyButton3Click();
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TF_SelectStruct::MyButton1Click() {
    if (PageFirst <= 0) return;
    // PageFirst moves only by whole pages from 0, so it cannot fall below 0. Selection is kept
    // while paging, and OK may return a structure from another page.
    PageFirst -= kPageSize;
    MyButton1->setVisible(PageFirst > 0);
    MyButton2->show();
    ShowPage();
}

void TF_SelectStruct::MyButton2Click() {
    // With 16 structures and PageFirst 8 there is no further page, as 16 <= 8 + 8.
    if (ids_.size() <= PageFirst + kPageSize) return;
    MyButton1->show();
    PageFirst += kPageSize;
    MyButton2->setVisible(ids_.size() > PageFirst + kPageSize);
    ShowPage();
}

void TF_SelectStruct::MyButton3Click() {
    // Turns the index into the ID: with IDs 4, 7, 9 and Selection 1 the result is 7. OK with
    // nothing selected gives -1, as Cancel does.
    const int chosen = Selection >= 0 && Selection < ids_.size() ? ids_[Selection] : -1;
    done(QDialog::Accepted);
    Selection = chosen;
}

void TF_SelectStruct::MyButton4Click() {
    Selection = -1;
    done(QDialog::Rejected);
}

int PickStructure() {
    TF_SelectStruct* f = EnsureForm(F_SelectStruct);
    f->Selection = -1;
    f->exec();
    return f->Selection;
}

}  // namespace kesto
