#include "dialogs/pickers/Setare.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <algorithm>

#include "app/engine/AppState.h"
#include "app/engine/PictureFiles.h"
#include "app/engine/WmfImage.h"
#include "app/widgets/Translate.h"
#include "platform/widgets/FocusFrame.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_Setare* F_Setare = nullptr;

namespace {
constexpr int kBox = 177, kBoxLeft = 312, kBoxTop = 8;
constexpr int kNoPicturePointSize = 12;
}

TF_Setare::TF_Setare(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_Setare"));
    setWindowTitle(QStringLiteral("Sets"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFixedSize(497, 224);

    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, 2);
    DBGrid1->setGeometry(8, 8, 289, 177);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Set"), QStringLiteral("Designation")});
    DBGrid1->setColumnWidth(0, 48);
    DBGrid1->setColumnWidth(1, 196);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    // The designation takes the rest of the grid, up to its right edge.
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    ShowFocusFrame(DBGrid1);

    Image1 = Named<QLabel>(this, "Image1");
    Image1->setGeometry(kBoxLeft, kBoxTop, kBox, kBox);
    Image1->setScaledContents(true);
    QFont big = font();
    big.setPointSize(kNoPicturePointSize);
    big.setBold(true);
    // The two lines of "no picture" take the picture's box across.
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("NO PICTURE"));
    Label1->setGeometry(kBoxLeft, 65, kBox, 24);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFont(big);
    Label2 = Named<QLabel>(this, "Label2", QStringLiteral("FOR THIS SET"));
    Label2->setGeometry(kBoxLeft, 104, kBox, 24);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setFont(big);

    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button1->setGeometry(166, 192, 75, 25);
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));
    Button2->setGeometry(246, 192, 75, 25);

    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { DBGrid1CellClick(row); });
    // A row the arrow keys highlight is chosen as a click chooses it.
    connect(DBGrid1, &QTableWidget::itemSelectionChanged, this, [this] {
        const QList<QTableWidgetItem*> chosen = DBGrid1->selectedItems();
        if (!chosen.isEmpty()) DBGrid1CellClick(chosen.front()->row());
    });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        DBGrid1CellClick(row);
        done(1);
    });
    connect(Button1, &QPushButton::clicked, this, [this] { done(1); });
    connect(Button2, &QPushButton::clicked, this, [this] { reject(); });
    SetFormKeys(this, Button1, Button2);
}

TF_Setare& SetPicker() {
    if (!F_Setare) {
        F_Setare = new TF_Setare();
        // It goes with the window it was last shown over.
        QObject::connect(F_Setare, &QObject::destroyed, [] { F_Setare = nullptr; });
        TranslateForm(F_Setare);
    }
    return *F_Setare;
}

void TF_Setare::showEvent(QShowEvent* e) {
    FormShow();
    QDialog::showEvent(e);
}

// Cancel, Escape and the close box: no set.
void TF_Setare::reject() {
    Result.clear();
    done(2);
}

void TF_Setare::FormShow() {
    Label1->hide();
    Label2->hide();
    Result.clear();
    rows_ = OfferedSets();
    DBGrid1->clearContents();
    DBGrid1->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        DBGrid1->setItem(r, 0, new QTableWidgetItem(rows_[size_t(r)].setNr));
        DBGrid1->setItem(r, 1, new QTableWidgetItem(rows_[size_t(r)].designation));
    }
    // The set numbers are shown whole.
    DBGrid1->resizeColumnToContents(0);
    DBGrid1->setColumnWidth(0, std::max(48, DBGrid1->columnWidth(0)));
    StretchLastColumnAgain(DBGrid1);
    Image1->clear();
    // The list opens on the set the surface has now, else on the first set,
    // chosen as a click chooses it: what is highlighted is what OK (and
    // Enter) gives, and the list holds the focus.
    DBGrid1->clearSelection();
    DBGrid1->setCurrentCell(-1, -1);
    if (rows_.empty()) return;
    int open = 0;
    for (int r = 0; r < int(rows_.size()); ++r)
        if (!Current.trimmed().isEmpty() && rows_[size_t(r)].setNr.compare(Current.trimmed(), Qt::CaseInsensitive) == 0)
            open = r;
    DBGrid1->setCurrentCell(open, 0);
    DBGrid1->selectRow(open);
    DBGrid1CellClick(open);
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

std::vector<SetChoice> TF_Setare::OfferedSets() const {
    std::vector<SetChoice> sets;
    // The series is bound, never spliced into the statement. A failing query
    // offers no set (its reason is not shown here).
    CollectedMessages unshown;
    SetsForOpeningType(App().ADOConnection2, OpeningTypeCode(ButtonTag), Series, Layer, sets, unshown);
    return sets;
}

QRect TF_Setare::PicturePlacement(int w, int h) {
    const QSize s = ScaledPictureSize(w, h, kBox);
    if (s.isEmpty()) return {};
    return QRect(kBoxLeft + (kBox - s.width()) / 2, kBoxTop + (kBox - s.height()) / 2, s.width(), s.height());
}

void TF_Setare::DBGrid1CellClick(int row) {
    if (row >= 0 && row < int(rows_.size())) Result = rows_[size_t(row)].setNr;
    Image1->hide();
    const QString file = SetPictureFile(Result);
    const QImage img = (!file.isEmpty() && QFileInfo(file).isFile()) ? LoadWmf(file) : QImage();
    const QRect place = PicturePlacement(img.width(), img.height());
    if (img.isNull() || place.isEmpty()) {
        // Whole in the language of the day: a line too wide for the box is
        // set in a smaller type.
        for (QLabel* line : {Label1, Label2}) {
            QFont type = line->font();
            type.setPointSize(kNoPicturePointSize);
            line->setFont(type);
            while (type.pointSize() > 6 && line->sizeHint().width() > line->width()) {
                type.setPointSize(type.pointSize() - 1);
                line->setFont(type);
            }
            line->show();
        }
        return;
    }
    Label1->hide();
    Label2->hide();
    Image1->setPixmap(QPixmap::fromImage(img));
    Image1->setGeometry(place);
    Image1->show();
}

}  // namespace kesto
