/*
 * Offers three ways to an infill: a glass code of the series, an item whose data contains that
 * code, or one of two fixed infill words. Picking a code or clicking an item only puts its text in
 * Cod, and OK copies that to ChosenGlass. Double clicks and the infill buttons skip Cod, write
 * ChosenGlass directly and close. SeriesCode must be set before the dialog is shown, because
 * showEvent clears the last answer and loads the codes for it.
 */
#include "catalog/pickers/SelectGlass.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "catalog/engine/GlassChoice.h"
#include "platform/UserDialogs.h"
#include "platform/MessageSink.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_SelectGlass* F_SelectGlass = nullptr;

TF_SelectGlass::TF_SelectGlass(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_SelectGlass"));
    setWindowTitle(QStringLiteral("Select Glass"));
    // Over the dialog it was asked for from (the fields dialog, the project header).
    SetWindowPlace(this, WindowPlace::CentredOnItsWindow);

    g = Named<QComboBox>(this, "g");
    g->setMinimumWidth(200);
    GroupBox1 = Named<QGroupBox>(this, "GroupBox1", QStringLiteral("Glass Code"));
    Cod = Named<QLabel>(GroupBox1, "Cod");
    Cod->setMinimumWidth(200);
    QFont bold = Cod->font();
    bold.setBold(true);
    Cod->setFont(bold);
    auto* codLayout = new QHBoxLayout(GroupBox1);
    codLayout->addWidget(Cod);

    DBGrid2 = Named<QTableWidget>(this, "DBGrid2", 0, 2);
    DBGrid2->setHorizontalHeaderLabels({QStringLiteral("ITEM_NO"), QStringLiteral("ITEM_DESIGNATION")});
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid2->verticalHeader()->hide();
    DBGrid2->setColumnWidth(0, 180);
    DBGrid2->setColumnWidth(1, 266);
    // The designation takes the rest of the grid, up to its right edge.
    DBGrid2->horizontalHeader()->setStretchLastSection(true);
    DBGrid2->setMinimumSize(470, 220);

    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("Shutters"));
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Riflaj"));
    RadioButton1 = Named<QRadioButton>(this, "RadioButton1", QStringLiteral("H"));
    RadioButton1->setChecked(true);
    RadioButton2 = Named<QRadioButton>(this, "RadioButton2", QStringLiteral("V"));
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("OK"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Cancel"));
    // Keeps Enter from pressing one of these buttons as the dialog's default when it has the
    // focus. OK keeps Qt's auto-default setting.
    for (QPushButton* b : {Button1, Button2, MyButton2}) b->setAutoDefault(false);

    auto* top = new QHBoxLayout;
    top->addWidget(g);
    top->addWidget(GroupBox1, 1);
    auto* infill = new QHBoxLayout;
    infill->addWidget(Button1);
    infill->addWidget(Button2);
    infill->addSpacing(12);
    infill->addWidget(RadioButton1);
    infill->addWidget(RadioButton2);
    infill->addStretch(1);
    infill->addWidget(MyButton1);
    infill->addWidget(MyButton2);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addWidget(DBGrid2, 1);
    main->addLayout(infill);

    // The activated signal comes only from the user's pick, even of the same entry again. Filling
    // the list in showEvent therefore starts no item query.
    connect(g, &QComboBox::activated, this, &TF_SelectGlass::gChange);
    // A double click on the list's closed box takes its code.
    g->installEventFilter(this);
    connect(DBGrid2, &QTableWidget::cellClicked, this, [this] { DBGrid2CellClick(); });
    connect(DBGrid2, &QTableWidget::cellDoubleClicked, this, [this] { DBGrid2DblClick(); });
    connect(MyButton1, &QPushButton::clicked, this, &TF_SelectGlass::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_SelectGlass::MyButton2Click);
    connect(Button1, &QPushButton::clicked, this, &TF_SelectGlass::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TF_SelectGlass::Button2Click);
    SetFormKeys(this, MyButton1, MyButton2);
}

void TF_SelectGlass::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // The two infill buttons end in "..." in every language: added at each
    // showing, as a change of language puts their texts back without it.
    for (QPushButton* b : {Button1, Button2})
        if (!b->text().endsWith(QStringLiteral("..."))) b->setText(b->text() + QStringLiteral("..."));
    // The radio buttons keep their state between showings, so the direction is valid from the
    // start. ChooseInfill reads them again, while the glass answers leave this value in place.
    LathDirection = LathDirectionOf(RadioButton1->isChecked());
    ChosenGlass.clear();
    Cod->clear();
    g->clear();
    DBGrid2->setRowCount(0);
    QStringList codes;
    // If the codes cannot be read the dialog stays open with empty lists, and the infill buttons
    // still work.
    if (!GlassCodesOfSeries(App().ADOConnection2, SeriesCode, codes, DialogsSink())) return;
    g->addItems(codes);
    // Adding items to an empty combo box selects the first one. Without this step a code would
    // look chosen while Cod is empty, and a double click would take it.
    g->setCurrentIndex(-1);
}

void TF_SelectGlass::gChange(int index) {
    if (index < 0 || index >= g->count()) return;
    const QString code = g->itemText(index);
    std::vector<GlassItem> items;
    // Emptied before the query, so a failed read leaves no items of the previous code under the
    // new one. Cod gets the new code in either case.
    DBGrid2->setRowCount(0);
    if (GlassItemsContaining(App().ADOConnection2, code, items, DialogsSink())) {
        DBGrid2->setRowCount(int(items.size()));
        for (int r = 0; r < int(items.size()); ++r) {
            DBGrid2->setItem(r, 0, new QTableWidgetItem(items[size_t(r)].itemNo));
            DBGrid2->setItem(r, 1, new QTableWidgetItem(items[size_t(r)].designation));
        }
    }
    Cod->setText(code);
}

bool TF_SelectGlass::eventFilter(QObject* watched, QEvent* event) {
    // Before a code is picked the index is -1 and the double click takes its normal course.
    // Afterwards it is consumed here, as the dialog is closing.
    if (watched == g && event->type() == QEvent::MouseButtonDblClick && g->currentIndex() >= 0) {
        gDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TF_SelectGlass::gDblClick() {
    // Read from the combo box and not from Cod, which may by now hold an item number clicked in
    // the grid.
    ChosenGlass = g->currentText();
    accept();
}

void TF_SelectGlass::DBGrid2CellClick() {
    const int row = DBGrid2->currentRow();
    // The number in column 0 is taken whichever column was clicked.
    if (row >= 0 && DBGrid2->item(row, 0)) Cod->setText(DBGrid2->item(row, 0)->text());
}

void TF_SelectGlass::DBGrid2DblClick() {
    const int row = DBGrid2->currentRow();
    // Without an item ChosenGlass stays empty, as showEvent left it, though the dialog is still
    // accepted.
    if (row >= 0 && DBGrid2->item(row, 0)) ChosenGlass = DBGrid2->item(row, 0)->text();
    accept();
}

void TF_SelectGlass::MyButton1Click() {
    // Cod is empty until something is picked, so OK can return an empty answer along with
    // Accepted. Callers need to test the text as well as the result.
    ChosenGlass = Cod->text();
    accept();
}

void TF_SelectGlass::MyButton2Click() {
    ChosenGlass.clear();
    reject();
}

void TF_SelectGlass::ChooseInfill(const QString& infill) {
    // The user may have switched H and V since the dialog opened, so the direction is read at the
    // press. Both values are set before accept() returns control to the caller.
    LathDirection = LathDirectionOf(RadioButton1->isChecked());
    ChosenGlass = infill;
    accept();
}

// The answers are fixed words, independent of the captions, which change with the language and get
// "..." added in showEvent.
void TF_SelectGlass::Button1Click() { ChooseInfill(QStringLiteral("Obloane")); }
void TF_SelectGlass::Button2Click() { ChooseInfill(QStringLiteral("Riflaj")); }

}  // namespace kesto
