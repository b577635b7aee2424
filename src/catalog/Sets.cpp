/*
 * Lets the user pick a set by opening type and leaves its number in ChosenSet. A type button fills
 * the grid with the sets for that type, SeriesCode and Level; a row that is clicked or becomes
 * current goes into ChosenSet and has its picture shown, or two labels when there is none.
 * SeriesCode and Level are read at each press, so they must be set before it. Showing the dialog
 * again clears the choice, so the caller has to read it before that.
 */
#include "catalog/Sets.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>

#include "app/engine/AppState.h"
#include "app/engine/WmfImage.h"
#include "catalog/engine/SetChooser.h"
#include "platform/UserDialogs.h"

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

constexpr int kButtonW = 60;
constexpr int kButtonH = 36;

}  // namespace

TF_Sets::TF_Sets(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Sets"));
    setWindowTitle(QStringLiteral("Sets"));
    setFixedSize(kSetPictureLeft + kSetPictureBox + 10, 350);

    for (int tag = 0; tag < 20; ++tag) {
        // Tags 6, 7 and 15 have no hint and get no button; their places in the grid stay empty.
        if (!kOpeningHints[size_t(tag)]) continue;
        auto* b = new QPushButton(OpeningTypeCode(tag), this);
        b->setObjectName(QStringLiteral("BitBtn%1").arg(tag + 1));
        b->setToolTip(QString::fromLatin1(kOpeningHints[size_t(tag)]));
        // Four buttons to a row: tag 9 falls in column 1 of row 2, at x = 8 + 64 = 72 and y = 8 +
        // 80 = 88.
        b->setGeometry(8 + (tag % 4) * (kButtonW + 4), 8 + (tag / 4) * (kButtonH + 4), kButtonW, kButtonH);
        // Buttons in a dialog are auto-default otherwise, and a focused one would take Enter from
        // OK.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, tag] { BitBtn1Click(tag); });
        BitBtn[size_t(tag)] = b;
    }

    DBGrid1 = new QTableWidget(0, 2, this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Set"), QStringLiteral("Designation")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 80);
    // The 20 tags fill 5 rows, so the grid starts at 8 + 200 + 4 = 212 and is 126 high, ending at
    // 338 inside the fixed height of 350. Another row of buttons changes both sums.
    DBGrid1->setGeometry(8, 8 + 5 * (kButtonH + 4) + 4, kSetPictureLeft - 20, 350 - 8 - 5 * (kButtonH + 4) - 16);
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this] { DBGrid1CellClick(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] {
        DBGrid1CellClick();
        MyButton1Click();
    });
    // Covers moves by keyboard, which send no click. A row of -1 means that no cell is current, as
    // when the grid is emptied, and is passed over.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row >= 0) DBGrid1CellClick();
    });

    auto* frame = new QLabel(this);
    frame->setFrameShape(QFrame::Box);
    frame->setGeometry(kSetPictureLeft - 1, kSetPictureTop - 1, kSetPictureBox + 2, kSetPictureBox + 2);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->hide();
    Label1 = new QLabel(QStringLiteral("NO PICTURE"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(kSetPictureLeft, kSetPictureTop + 60, kSetPictureBox, 20);
    Label2 = new QLabel(QStringLiteral("FOR THIS SET"), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setGeometry(kSetPictureLeft, kSetPictureTop + 84, kSetPictureBox, 20);

    MyButton1 = new QPushButton(QStringLiteral("OK"), this);
    MyButton1->setObjectName(QStringLiteral("MyButton1"));
    MyButton1->setDefault(true);
    MyButton1->setGeometry(kSetPictureLeft, 350 - 80, 84, 28);
    MyButton2 = new QPushButton(QStringLiteral("Cancel"), this);
    MyButton2->setObjectName(QStringLiteral("MyButton2"));
    MyButton2->setAutoDefault(false);
    MyButton2->setGeometry(kSetPictureLeft + 93, 350 - 80, 84, 28);
    connect(MyButton1, &QPushButton::clicked, this, &TF_Sets::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_Sets::MyButton2Click);
}

void TF_Sets::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored; it must not wipe the choice.
    if (e->spontaneous()) return;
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

// The grid is emptied before the read, so after an error it shows no sets of the type chosen
// before.
void TF_Sets::BitBtn1Click(int tag) {
    ClearPicture();
    DBGrid1->setRowCount(0);
    std::vector<SetChoice> sets;
    QString error;
    if (!SetsForOpeningType(App().ADOConnection2, OpeningTypeCode(tag), SeriesCode, Level, sets, &error)) {
        Dialogs().Message(error);
        return;
    }
    // The rows must exist before setItem, which does not add any.
    DBGrid1->setRowCount(int(sets.size()));
    for (int r = 0; r < int(sets.size()); ++r) {
        DBGrid1->setItem(r, 0, new QTableWidgetItem(sets[size_t(r)].setNr));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(sets[size_t(r)].designation));
    }
}

// Runs twice when a click also changes the current row, which does no harm as it sets everything
// anew from that row.
void TF_Sets::DBGrid1CellClick() {
    const int row = DBGrid1->currentRow();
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
    const QRect place = SetPicturePlacement(img.width(), img.height());
    // An image that cannot be loaded has size 0 by 0; it and an empty placement are treated like a
    // missing file.
    if (img.isNull() || place.isEmpty()) {
        Label1->show();
        Label2->show();
        return;
    }
    Image1->setPixmap(QPixmap::fromImage(img));
    // Image1 scales its contents, so this rectangle alone decides the size and proportions of the
    // picture.
    Image1->setGeometry(place);
    Image1->show();
}

void TF_Sets::MyButton1Click() { accept(); }

void TF_Sets::MyButton2Click() {
    // Cleared before reject, so that the caller finds no set when the dialog returns.
    ChosenSet.clear();
    reject();
}

}  // namespace kesto
