/*
 * Lets the user choose a set by opening type, series and level, with a picture of the set where
 * there is one. One tag number from 0 to 19 ties together a button's hint, its drawn icon, its
 * place in the button grid and the type code used in the query. Clicking a type button fills the
 * table, and making a row current writes ChosenSet and loads the picture. OK merely closes on that
 * value, while Cancel clears it. SeriesCode and Level are read at each button click, so they must
 * be set before then.
 */
#include "catalog/pickers/Sets.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <cmath>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include "app/engine/AppState.h"
#include "app/engine/WmfImage.h"
#include "catalog/engine/SetChooser.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {

TF_Sets* F_Sets = nullptr;

namespace {

// The hints of the opening types by tag; empty where the grid has no type.
const std::array<const char*, 20> kOpeningHints{
    "Fix",       "Turn",               "Tilt Up",          "Turn Tilt",
    "Tilt Down", "Pivoting",           nullptr,            nullptr,
    "Turn/Turn", "Turn Tilt  / Turn",  "Lift Tilt (PASK)", "Sliding Window/Door",
    "Door 1",    "Door 2",             "Fix Kick-Plate",   nullptr,
    "Lift Push Door", "Accordion",     "Shutters",         "Fly screen"};

// The buttons sit 4 pixels apart, a pitch of 64 by 40, and leave a margin round the 44 by 28 icon.
constexpr int kButtonW = 60;
constexpr int kButtonH = 36;

// The opening-type symbols: a frame around one or two panes, the lines of
// the opening drawn with their apex on the hinge side.
enum Sym { Cross = 1, Left = 2, Right = 4, Bottom = 8, Top = 16 };

// The symbols are bits and can be combined: Left | Bottom is 10 and draws both triangles over each
// other. Each triangle is an open line of three points, with the middle one on the named side. The
// pane's brush stays set on the painter, so a caller filling something else afterwards must set
// its own.
void Pane(QPainter& p, const QRectF& r, int sym) {
    p.setBrush(QColor(207, 230, 245));
    p.drawRect(r);
    const QPointF tl = r.topLeft(), tr = r.topRight(), bl = r.bottomLeft(), br = r.bottomRight();
    if (sym & Cross) {
        p.drawLine(QPointF(r.center().x(), r.top() + 3), QPointF(r.center().x(), r.bottom() - 3));
        p.drawLine(QPointF(r.left() + 3, r.center().y()), QPointF(r.right() - 3, r.center().y()));
    }
    if (sym & Left) p.drawPolyline(QPolygonF{tr, QPointF(r.left(), r.center().y()), br});
    if (sym & Right) p.drawPolyline(QPolygonF{tl, QPointF(r.right(), r.center().y()), bl});
    if (sym & Bottom) p.drawPolyline(QPolygonF{tl, QPointF(r.center().x(), r.bottom()), tr});
    if (sym & Top) p.drawPolyline(QPolygonF{bl, QPointF(r.center().x(), r.top()), br});
}

void Arrow(QPainter& p, QPointF a, QPointF b) {
    p.drawLine(a, b);
    // A vector 4 pixels long in the arrow's direction; the barbs go back along it and sideways by
    // the same length. From (0,0) to (10,0) it is (4,0), and the barbs end at (6,4) and (6,-4).
    // The lower limit of 1 avoids dividing by zero when both points coincide.
    const QPointF d = (b - a) / std::max(1.0, std::hypot(b.x() - a.x(), b.y() - a.y())) * 4.0;
    const QPointF n(-d.y(), d.x());
    p.drawLine(b, b - d + n);
    p.drawLine(b, b - d - n);
}

QIcon OpeningTypeIcon(int tag) {
    QPixmap pm(44, 28);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(40, 40, 40), 1));
    // These tags get an upright outline of 16 by 26 in place of the 32 by 24 one.
    const bool tall = tag >= 12 && tag <= 14;  // doors
    const QRectF outer = tall ? QRectF(14, 1, 16, 26) : QRectF(6, 2, 32, 24);
    const QRectF one = outer.adjusted(2, 2, -2, -2);
    const QRectF left(one.left(), one.top(), one.width() / 2, one.height());
    const QRectF right(one.center().x(), one.top(), one.width() / 2, one.height());
    // The whole outline is filled dark first. The panes are inset by 2 pixels, so what remains
    // visible round them is the frame. In the wide form the inner area is 28 by 20, split into two
    // halves of 14.
    p.setBrush(QColor(110, 110, 110));
    p.drawRect(outer);
    switch (tag) {
        case 0: Pane(p, one, Cross); break;                  // fix
        case 1: Pane(p, one, Left); break;                   // turn
        case 2: Pane(p, one, Top); break;                    // tilt up
        case 3: Pane(p, one, Left | Bottom); break;          // turn tilt
        case 4: Pane(p, one, Bottom); break;                 // tilt down
        case 5: Pane(p, one, Top | Bottom); break;           // pivoting
        case 8: Pane(p, left, Left); Pane(p, right, Right); break;           // turn / turn
        case 9: Pane(p, left, Left | Bottom); Pane(p, right, Right); break;  // turn tilt / turn
        // The arrow starts at the centre and stops 3 pixels short of the right edge, running from
        // x 22 to x 33.
        case 10: Pane(p, one, Bottom); Arrow(p, one.center(), QPointF(one.right() - 3, one.center().y())); break;
        case 11:                                                             // sliding
            Pane(p, left, 0);
            Pane(p, right, 0);
            // The arrows point towards each other, from x 11 to 19 in the left pane and from x 33
            // to 25 in the right.
            Arrow(p, QPointF(left.left() + 3, left.center().y()), QPointF(left.right() - 3, left.center().y()));
            Arrow(p, QPointF(right.right() - 3, right.center().y()), QPointF(right.left() + 3, right.center().y()));
            break;
        case 12: Pane(p, one, Left); break;                  // door, one leaf
        case 13: Pane(p, left, Left); Pane(p, right, Right); break;          // door, two leaves
        case 14: {                                           // fix with kick plate
            // The glass takes 65 percent of the height: of 22 pixels, 14.3 are glass and the plate
            // fills the remaining 7.7.
            const QRectF glass(one.left(), one.top(), one.width(), one.height() * 0.65);
            Pane(p, glass, Cross);
            p.setBrush(QColor(90, 90, 90));
            p.drawRect(QRectF(one.left(), glass.bottom(), one.width(), one.bottom() - glass.bottom()));
            break;
        }
        case 16:                                             // lift and push
            Pane(p, left, 0);
            Pane(p, right, 0);
            Arrow(p, QPointF(right.center().x(), right.bottom() - 3), QPointF(right.center().x(), right.top() + 3));
            // This arrow crosses from the right pane into the left one, so it has to be drawn
            // after both panes.
            Arrow(p, QPointF(right.left() + 2, right.center().y()), QPointF(left.left() + 3, left.center().y()));
            break;
        case 17: {                                           // accordion
            Pane(p, one, 0);
            QPolygonF zig;
            // Seven points make six strokes across the pane, even ones near the bottom and odd
            // ones near the top.
            for (int i = 0; i <= 6; ++i)
                zig << QPointF(one.left() + one.width() * i / 6, i % 2 ? one.top() + 3 : one.bottom() - 3);
            p.drawPolyline(zig);
            break;
        }
        case 18:                                             // shutters
            Pane(p, one, 0);
            // With the pane from y 4 to y 24 this draws six slats, at 7, 10 and so on to 22.
            for (double y = one.top() + 3; y < one.bottom() - 1; y += 3) p.drawLine(QPointF(one.left(), y), QPointF(one.right(), y));
            break;
        case 19:                                             // fly screen
            Pane(p, one, 0);
            // The thinner pen is set after the pane is drawn, so the pane's outline keeps the
            // normal one.
            p.setPen(QPen(QColor(90, 90, 90), 0.5));
            for (double x = one.left() + 3; x < one.right(); x += 3) p.drawLine(QPointF(x, one.top()), QPointF(x, one.bottom()));
            for (double y = one.top() + 3; y < one.bottom(); y += 3) p.drawLine(QPointF(one.left(), y), QPointF(one.right(), y));
            break;
        default: break;
    }
    return QIcon(pm);
}

}  // namespace

TF_Sets::TF_Sets(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Sets"));
    setWindowTitle(QStringLiteral("Sets"));
    // The children are placed by fixed coordinates without a layout, so the window must not be
    // resized.
    setFixedSize(kSetPictureLeft + kSetPictureBox + 10, 350);

    for (int tag = 0; tag < 20; ++tag) {
        // Tags 6, 7 and 15 have no type. Their cells stay empty and the later buttons keep their
        // places.
        if (!kOpeningHints[size_t(tag)]) continue;
        // Object names count from 1 while tags count from 0, so tag 0 is "BitBtn1" and tag 19 is
        // "BitBtn20".
        auto* b = Named<QPushButton>(this, QStringLiteral("BitBtn%1").arg(tag + 1));
        b->setIcon(OpeningTypeIcon(tag));
        b->setIconSize(QSize(44, 28));
        b->setToolTip(QString::fromLatin1(kOpeningHints[size_t(tag)]));
        // Four buttons to a row: tag 9 falls in column 1 of row 2, at x 72 and y 88.
        b->setGeometry(8 + (tag % 4) * (kButtonW + 4), 8 + (tag / 4) * (kButtonH + 4), kButtonW, kButtonH);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, tag] { BitBtn1Click(tag); });
        BitBtn[size_t(tag)] = b;
    }

    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, 2);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Set"), QStringLiteral("Designation")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 80);
    // The table begins under the five button rows, at y 212, and is 126 high, ending 12 pixels
    // above the window's lower edge.
    DBGrid1->setGeometry(8, 8 + 5 * (kButtonH + 4) + 4, kSetPictureLeft - 20, 350 - 8 - 5 * (kButtonH + 4) - 16);
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this] { DBGrid1CellClick(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] {
        // The row is taken before the dialog closes, so ChosenSet is the set that was double
        // clicked.
        DBGrid1CellClick();
        MyButton1Click();
    });
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int row) {
        // Emptying the table leaves row -1 as current. Handling that as a choice would look up the
        // picture of the old ChosenSet again.
        if (row >= 0) DBGrid1CellClick();
    });

    auto* frame = new QLabel(this);
    frame->setFrameShape(QFrame::Box);
    // One pixel larger on each side than the picture area, so the border lies outside the picture.
    frame->setGeometry(kSetPictureLeft - 1, kSetPictureTop - 1, kSetPictureBox + 2, kSetPictureBox + 2);
    Image1 = Named<QLabel>(this, "Image1");
    // The pixmap is stretched to the label's size, so its proportions depend on the rectangle set
    // in DBGrid1CellClick.
    Image1->setScaledContents(true);
    Image1->hide();
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("NO PICTURE"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(kSetPictureLeft, kSetPictureTop + 60, kSetPictureBox, 20);
    Label2 = Named<QLabel>(this, "Label2", QStringLiteral("FOR THIS SET"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(kSetPictureLeft, kSetPictureTop + 84, kSetPictureBox, 20);

    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("OK"));
    MyButton1->setGeometry(kSetPictureLeft, 350 - 80, 84, 28);
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Cancel"));
    MyButton2->setAutoDefault(false);
    MyButton2->setGeometry(kSetPictureLeft + 93, 350 - 80, 84, 28);
    connect(MyButton1, &QPushButton::clicked, this, &TF_Sets::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_Sets::MyButton2Click);
    SetFormKeys(this, MyButton1, MyButton2);
}

void TF_Sets::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // Neither a picture nor the message shows until a row is chosen.
    Label1->hide();
    Label2->hide();
    ClearPicture();
    ChosenSet.clear();
    DBGrid1->setRowCount(0);
}

void TF_Sets::closeEvent(QCloseEvent* e) {
    DBGrid1->setRowCount(0);
    QDialog::closeEvent(e);
}

void TF_Sets::ClearPicture() {
    Image1->clear();
    Image1->hide();
}

void TF_Sets::BitBtn1Click(int tag) {
    ClearPicture();
    // Old rows go before the query, so a failed read leaves an empty table and not the sets of the
    // previous type.
    DBGrid1->setRowCount(0);
    std::vector<SetChoice> sets;
    if (!SetsForOpeningType(App().ADOConnection2, OpeningTypeCode(tag), SeriesCode, Level, sets, DialogsSink()))
        return;
    DBGrid1->setRowCount(int(sets.size()));
    for (int r = 0; r < int(sets.size()); ++r) {
        DBGrid1->setItem(r, 0, new QTableWidgetItem(sets[size_t(r)].setNr));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(sets[size_t(r)].designation));
    }
}

void TF_Sets::DBGrid1CellClick() {
    const int row = DBGrid1->currentRow();
    // The choice is stored before the picture is looked for, so a set without one can still be
    // taken. With no current row the earlier choice stays.
    if (row >= 0 && row < DBGrid1->rowCount() && DBGrid1->item(row, 0)) ChosenSet = DBGrid1->item(row, 0)->text();
    ClearPicture();
    const QString file = SetPictureFile(ChosenSet);
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        // No picture, or a set number that cannot name a file of the folder.
        Label1->show();
        Label2->show();
        return;
    }
    Label1->hide();
    Label2->hide();
    const QImage img = LoadWmf(file);
    // A null image reports a size of 0 by 0 and is tested only afterwards, so the placement
    // function has to accept zeros. An unreadable file and an empty rectangle both end in the
    // message.
    const QRect place = SetPicturePlacement(img.width(), img.height());
    if (img.isNull() || place.isEmpty()) {
        Label1->show();
        Label2->show();
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(img));
    // The label takes the computed rectangle before it is shown, since its size sets the scale of
    // the picture.
    Image1->setGeometry(place);
    Image1->show();
}

// ChosenSet was filled when the row became current. If no row was chosen since the dialog opened,
// it is still empty here.
void TF_Sets::MyButton1Click() { accept(); }

void TF_Sets::MyButton2Click() {
    // Needed because merely selecting a row already wrote ChosenSet, and the caller would take it
    // for an answer.
    ChosenSet.clear();
    reject();
}

}  // namespace kesto
