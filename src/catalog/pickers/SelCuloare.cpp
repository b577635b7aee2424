/*
 * Lets the user pick one colour code, or a pair, from a searchable list. Each showing reads the
 * rows into all_, and FillList copies those matching the search text to shown_, whose index equals
 * the grid row. A row that becomes current goes through DBGrid1CellClick to choice_, which works
 * out the codes for the two boxes, and to the swatch. OK asks choice_ for the final text and
 * stores it in ChosenColour before closing. Code that changes shown_ must refill the grid with it,
 * or rows and codes part.
 */
#include "catalog/pickers/SelCuloare.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "catalog/pickers/ColourSwatch.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {

TF_SelCuloare* F_SelCuloare = nullptr;

TF_SelCuloare::TF_SelCuloare(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_SelCuloare"));
    setWindowTitle(QStringLiteral("Select Color"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint);

    auto* label1 = Named<QLabel>(this, "Label1", QStringLiteral("Select"));
    Edit1 = Named<QLineEdit>(this, "Edit1");
    label1->setBuddy(Edit1);

    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, 1);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("color")});
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setMinimumHeight(220);

    Swatch1 = new TColourSwatch(this, QSize(110, 80));
    auto* label6 = Named<QLabel>(this, "Label6", QStringLiteral("Culoarea afisata pote fi diferita de cea reala !!!"));
    label6->setStyleSheet(QStringLiteral("color: red"));
    label6->setWordWrap(true);
    label6->setFixedWidth(110);

    bicolor = Named<QCheckBox>(this, "bicolor", QStringLiteral("BiColor"));
    Label2 = Named<QLabel>(this, "Label2", QStringLiteral("Int"));
    Edit2 = Named<QLineEdit>(this, "Edit2");
    Edit2->setReadOnly(true);
    Label3 = Named<QLabel>(this, "Label3", QStringLiteral("Ext"));
    Edit3 = Named<QLineEdit>(this, "Edit3");
    Edit3->setReadOnly(true);
    Label2->setBuddy(Edit2);
    Label3->setBuddy(Edit3);
    // Both boxes are read-only but still take the focus. The filter tells choice_ which one was
    // entered last, and moving on to the grid does not undo that, because only focus-in on these
    // two is reported.
    Edit2->installEventFilter(this);
    Edit3->installEventFilter(this);

    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("OK"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Cancel"));
    // QDialog makes an auto-default button the default while it has the focus, so Enter could
    // otherwise land on Cancel.
    MyButton2->setAutoDefault(false);

    auto* side = new QVBoxLayout;
    side->addWidget(Swatch1);
    side->addWidget(label6);
    side->addSpacing(8);
    side->addWidget(bicolor);
    auto* boxes = new QGridLayout;
    boxes->addWidget(Label2, 0, 0);
    boxes->addWidget(Edit2, 0, 1);
    boxes->addWidget(Label3, 1, 0);
    boxes->addWidget(Edit3, 1, 1);
    side->addLayout(boxes);
    side->addStretch(1);
    auto* left = new QVBoxLayout;
    left->addWidget(label1);
    left->addWidget(Edit1);
    left->addWidget(DBGrid1, 1);
    auto* top = new QHBoxLayout;
    top->addLayout(left, 1);
    top->addLayout(side);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(MyButton1);
    buttons->addWidget(MyButton2);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top, 1);
    main->addLayout(buttons);
    resize(320, 360);

    connect(Edit1, &QLineEdit::textChanged, this, &TF_SelCuloare::Edit1Change);
    connect(bicolor, &QCheckBox::toggled, this, &TF_SelCuloare::bicolorClick);
    // A click and the arrow keys make another row current.
    connect(DBGrid1, &QTableWidget::currentCellChanged, this, [this] { DBGrid1CellClick(); });
    // Clicking the row that is already current changes no cell, yet its code may be wanted for the
    // second box. A click on a different row runs the handler twice with the same code.
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this] { DBGrid1CellClick(); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { MyButton1Click(); });
    connect(MyButton1, &QPushButton::clicked, this, &TF_SelCuloare::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_SelCuloare::MyButton2Click);
    SetFormKeys(this, MyButton1, MyButton2);
}

void TF_SelCuloare::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example on restoring a minimised
    // window. Resetting then would wipe the user's search and choice.
    if (!e->spontaneous()) FormShow();
}

void TF_SelCuloare::FormShow() {
    // The list is read at each showing, so colours added since are offered.
    all_ = ReadColourRows(App().ADOConnection2, DialogsSink());
    {
        // With the signal blocked, clearing the text does not filter the list. FillList below does
        // it once, after the preset text is in place.
        const QSignalBlocker block(Edit1);
        Edit1->clear();
    }
    Edit1->setFocus();
    if (!PresetColour.isEmpty()) {
        const QSignalBlocker block(Edit1);
        Edit1->setText(PresetColour);
        Edit1->selectAll();
        // The preset serves one showing. Left set, it would come back as the search text next
        // time.
        PresetColour.clear();
    }
    FillList();
    ChosenColour.clear();
    // The reset comes before DBGrid1CellClick, which hands the first row to the fresh choice_.
    // FillList has its signals blocked and so has not fed it any code yet.
    choice_.Reset();
    Edit2->clear();
    Edit3->clear();
    {
        const QSignalBlocker block(bicolor);
        bicolor->setChecked(false);
    }
    // Called by hand since the blocked check box sends no toggled signal. It also hides the two
    // boxes and their labels at the first showing, when the box was unticked already.
    bicolorClick();
    DBGrid1CellClick();
    choice_.Enter(ColourChoice::Box::None);
}

void TF_SelCuloare::FillList() {
    shown_ = FilterColourRows(all_, Edit1->text());
    // Emptying and refilling would otherwise fire currentCellChanged and pass passing rows to
    // choice_. Callers therefore run DBGrid1CellClick themselves once the list is complete.
    const QSignalBlocker block(DBGrid1);
    DBGrid1->clearContents();
    DBGrid1->setRowCount(int(shown_.size()));
    for (int i = 0; i < int(shown_.size()); ++i) DBGrid1->setItem(i, 0, new QTableWidgetItem(shown_[size_t(i)].code));
    if (!shown_.empty()) DBGrid1->setCurrentCell(0, 0);
}

void TF_SelCuloare::Edit1Change(const QString&) {
    FillList();
    DBGrid1CellClick();
}

void TF_SelCuloare::bicolorClick() {
    const bool on = bicolor->isChecked();
    choice_.SetBiColour(on);
    // The casts give the braced list a single element type, which the loop needs to compile.
    for (QWidget* w : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Label2),
                       static_cast<QWidget*>(Label3)})
        w->setVisible(on);
}

bool TF_SelCuloare::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == Edit2) choice_.Enter(ColourChoice::Box::Interior);
        if (watched == Edit3) choice_.Enter(ColourChoice::Box::Exterior);
    }
    // The event is only observed. Passing it on lets the box take the focus as usual.
    return QDialog::eventFilter(watched, event);
}

QString TF_SelCuloare::CurrentCode() const {
    const int row = DBGrid1->currentRow();
    // With no matching row the current row is -1 and the answer is an empty string.
    return row >= 0 && row < int(shown_.size()) ? shown_[size_t(row)].code : QString();
}

bool TF_SelCuloare::SwatchPainted() const { return Swatch1->Painted(); }

QColor TF_SelCuloare::SwatchColour() const { return Swatch1->Colour(); }

void TF_SelCuloare::DBGrid1CellClick() {
    const int row = DBGrid1->currentRow();
    // A search that matches nothing leaves the boxes and the swatch as they were.
    if (row < 0 || row >= int(shown_.size())) return;
    const ColourRow& r = shown_[size_t(row)];
    choice_.RowChosen(r.code);
    // Both boxes are rewritten from choice_, because it decides which of them the code belongs to.
    Edit2->setText(choice_.Interior());
    Edit3->setText(choice_.Exterior());
    Swatch1->Show(SwatchFromRgbText(r.rgb));
    update();
}

void TF_SelCuloare::MyButton1Click() {
    QString answer;
    // A refused answer keeps the dialog open and ChosenColour empty, as FormShow left it.
    if (!choice_.Answer(CurrentCode(), answer)) return;  // a bi-colour needs both codes
    ChosenColour = answer;
    MyButton2Click();
}

// OK ends here too, so exec() returns Rejected in both cases and only ChosenColour tells an answer
// from a cancel.
void TF_SelCuloare::MyButton2Click() { reject(); }

}  // namespace kesto
