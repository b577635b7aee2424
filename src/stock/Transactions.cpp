/*
 * Lists the stored stock documents, narrows them by number, date range, company and type, and
 * opens one in the material entry form. The handlers of the filter fields keep their value in a
 * Filter member and call ApplyFilter, which builds active_ from the ticked boxes and reads again.
 * Reading goes through reading_, which calls back ReadList; that fills the choices if needed, then
 * rows_ and the grid. Row r of the grid is rows_[r], so the two have to be changed together.
 * Opening a document runs a nested event loop until the entry form is hidden again.
 */
#include "stock/Transactions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/CompanyStore.h"
#include "app/widgets/FormRegistry.h"
#include "catalog/Navigator.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/DateBoxKeys.h"
#include "platform/widgets/FocusFrame.h"
#include "platform/widgets/FormReading.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Named.h"
#include "stock/Input_mat.h"
#include "stock/StockFormParts.h"
#include "stock/engine/StockRules.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_Transactions* F_Transactions = nullptr;

TF_Transactions::TF_Transactions(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_Transactions"));
    setWindowTitle(QStringLiteral("Transactions"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    SpeedButton1 = Named<QPushButton>(this, "SpeedButton1", QStringLiteral("Filter"));
    SpeedButton1->setCheckable(true);
    SpeedButton1->setAutoDefault(false);

    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, 6);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Doc"), QStringLiteral("Nr"), QStringLiteral("Data"),
                                        QStringLiteral("Compania"), QStringLiteral("Tip"), QStringLiteral("Observatii")});
    const int widths[] = {103, 60, 95, 110, 30, 300};
    for (int c = 0; c < 6; ++c) DBGrid1->setColumnWidth(c, widths[c]);
    KeepHeadsWhole(DBGrid1);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    ShowFocusFrame(DBGrid1);

    using Nav = TDBNavigator::Button;
    DBNavigator1 = new TDBNavigator(this);
    DBNavigator1->ShowButtons({Nav::First, Nav::Prior, Nav::Next, Nav::Last});
    connect(DBNavigator1, &TDBNavigator::pressed, this, [this](Nav b) {
        const int last = int(rows_.size()) - 1;
        // An empty list has no row to go to. Otherwise the steps stop at the ends: with three
        // documents and row 2 current, Next gives min(2, 3) = 2.
        if (last < 0) return;
        const int now = CurrentRow();
        SetCurrentRow(b == Nav::First   ? 0
                      : b == Nav::Prior ? std::max(0, now - 1)
                      : b == Nav::Next  ? std::min(last, now + 1)
                                        : last);
    });
    MyButton3 = Named<QPushButton>(this, "MyButton3", QStringLiteral("Exit"));
    MyButton3->setAutoDefault(false);

    GroupBox1 = Named<QGroupBox>(this, "GroupBox1", QStringLiteral("Fields for filter"));
    auto makeCheck = [this](const char* name, const QString& text) {
        auto* c = Named<QCheckBox>(GroupBox1, name, text);
        c->setEnabled(false);
        // Connected to clicked, which setChecked does not emit. SpeedButton1Click can therefore
        // untick the four boxes without a reading for each, but has to hide the fields itself.
        connect(c, &QCheckBox::clicked, this, &TF_Transactions::CheckBoxClick);
        return c;
    };
    CheckBox1 = makeCheck("CheckBox1", QStringLiteral("Nr"));
    CheckBox2 = makeCheck("CheckBox2", QStringLiteral("Data"));
    CheckBox3 = makeCheck("CheckBox3", QStringLiteral("Compania"));
    CheckBox4 = makeCheck("CheckBox4", QStringLiteral("Tip"));
    auto* checks = new QVBoxLayout(GroupBox1);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) checks->addWidget(c);

    auto makeLabel = [this](const char* name, const QString& text) {
        auto* l = Named<QLabel>(this, name, text);
        return l;
    };
    Label1 = makeLabel("Label1", QStringLiteral("Nr: "));
    Edit1 = Named<QLineEdit>(this, "Edit1");
    // Nine digits at most, so the number converts without overflow.
    Edit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,9}")), Edit1));
    Label2 = makeLabel("Label2", QStringLiteral("De la :"));
    DTP1 = Named<QDateEdit>(this, "DTP1");
    Label3 = makeLabel("Label3", QStringLiteral("Pana la:"));
    DTP2 = Named<QDateEdit>(this, "DTP2");
    for (QDateEdit* d : {DTP1, DTP2}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QLatin1String(kStockDateFormat));
        TakeDatesAsTyped(d);
    }
    Label5 = makeLabel("Label5", QStringLiteral("Compania"));
    ComboBox2 = Named<QComboBox>(this, "ComboBox2");
    Label4 = makeLabel("Label4", QStringLiteral("Tip:"));
    ComboBox1 = Named<QComboBox>(this, "ComboBox1");
    Label1->setBuddy(Edit1);
    Label2->setBuddy(DTP1);
    Label3->setBuddy(DTP2);
    Label5->setBuddy(ComboBox2);
    Label4->setBuddy(ComboBox1);
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Edit1, Label2, DTP1, Label3, DTP2, Label5, ComboBox2,
                                                      Label4, ComboBox1})
        w->hide();

    auto* fields = new QGridLayout;
    fields->addWidget(Label1, 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(Label2, 1, 0);
    fields->addWidget(DTP1, 1, 1);
    fields->addWidget(Label3, 2, 0);
    fields->addWidget(DTP2, 2, 1);
    fields->addWidget(Label5, 3, 0);
    fields->addWidget(ComboBox2, 3, 1);
    fields->addWidget(Label4, 4, 0);
    fields->addWidget(ComboBox1, 4, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(SpeedButton1);
    side->addWidget(GroupBox1);
    side->addLayout(fields);
    side->addStretch(1);
    auto* top = new QHBoxLayout;
    top->addWidget(DBGrid1, 1);
    top->addLayout(side);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(DBNavigator1);
    bottom->addStretch(1);
    bottom->addWidget(MyButton3);
    // The documents under the filter; nothing read, nothing is filtered,
    // walked or opened.
    reading_ = new FormReading(this, DialogsSink(), [this](MessageSink& told) { return ReadList(told); });
    reading_->DisablesAllBut({MyButton3});
    auto* main = new QVBoxLayout(this);
    main->addWidget(reading_->Line());
    main->addLayout(top, 1);
    main->addLayout(bottom);
    resize(733, 357);

    connect(SpeedButton1, &QPushButton::clicked, this, &TF_Transactions::SpeedButton1Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TF_Transactions::Edit1Change);
    connect(DTP1, &QDateEdit::dateChanged, this, &TF_Transactions::DTP1Change);
    connect(DTP2, &QDateEdit::dateChanged, this, &TF_Transactions::DTP2Change);
    // The signal activated comes only from a choice by the user. Filling or clearing the lists in
    // ReadChoices therefore does not start a filter, which currentIndexChanged would do.
    connect(ComboBox2, &QComboBox::activated, this, &TF_Transactions::ComboBox2Click);
    connect(ComboBox1, &QComboBox::activated, this, &TF_Transactions::ComboBox1Click);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, &TF_Transactions::DBGrid1DblClick);
    // Enter, Space or F2 on a document opens it, as a double click does.
    ActOnRowByKeys(DBGrid1, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_F2},
                   [this](int) { DBGrid1DblClick(); });
    connect(MyButton3, &QPushButton::clicked, this, &TF_Transactions::MyButton3Click);
    // Exit serves as the cancel button. There is no default button, and Enter on the list opens a
    // document.
    SetFormKeys(this, nullptr, MyButton3);
}

void TF_Transactions::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only a show made by the program starts afresh; a restore after minimizing keeps the list,
    // the position and the filter.
    if (!e->spontaneous()) FormShow();
}

void TF_Transactions::FormShow() {
    // The filter still set when the form was closed applies again.
    for (QDateEdit* d : {DTP1, DTP2}) {
        // Without the block, setting today's date would run DTP1Change or DTP2Change, which would
        // record the date as a chosen limit, rebuild active_ and read the list before the form is
        // ready.
        d->blockSignals(true);
        d->setDate(QDate::currentDate());
        d->blockSignals(false);
    }
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) c->setEnabled(false);
    // Only the values behind the fields are forgotten. The filter in force is active_, which is
    // left alone here and is used by the reading at the end.
    FilterNr.reset();
    FilterDateFrom.reset();
    FilterDateTo.reset();
    FilterCompany.reset();
    FilterTip.reset();
    FilterMode = false;
    SpeedButton1->setChecked(false);
    // Each opening reads anew: what an opening before read is not shown.
    rows_.clear();
    DBGrid1->setRowCount(0);
    // Makes the next ReadList fetch the types and companies anew, so that additions since the last
    // opening are offered.
    choicesRead_ = false;
    reading_->Forget();
    FillGrid();
}

// Fills both choice lists and leaves them without a selection. It is called from within ReadList,
// so it must not start a reading itself.
void TF_Transactions::ReadChoices() {
    ComboBox1->clear();
    // A failing query is told once, by the list read after it.
    CollectedMessages unread;
    // A refusal gives no value, which is different from an empty list of types: the box stays
    // empty in both cases, but only the refusal leaves choicesRead_ false, so that the next
    // reading tries again.
    const std::optional<std::vector<int>> types = StockDocumentTypes(App().ADOConnection1, unread);
    for (int t : types.value_or(std::vector<int>())) ComboBox1->addItem(QString::number(t));
    // A combo box selects the first item added to it. Without this reset it would show a type that
    // is not being filtered by; the same goes for the companies below.
    ComboBox1->setCurrentIndex(-1);
    ComboBox2->clear();
    ComboBox2->addItems(CompanyNames(App().ADOConnection2));
    ComboBox2->setCurrentIndex(-1);
    choicesRead_ = types.has_value();
}

void TF_Transactions::FillGrid() { reading_->Read(); }

// The callback of reading_. The result says whether the documents could be read; the reason for a
// refusal goes to told. A failure to read the choices alone does not make it false.
bool TF_Transactions::ReadList(MessageSink& told) {
    // The types and companies to filter by, until they were read once.
    if (!choicesRead_) ReadChoices();
    std::optional<std::vector<StockDocumentRow>> rows = LoadStockDocuments(App().ADOConnection1, active_, told);
    // Refused: the list keeps the documents it shows.
    if (!rows) return false;
    // Replaced only after a successful load, and the grid is refilled at once, so a row number
    // keeps meaning the same document in both.
    rows_ = std::move(*rows);
    FillRows();
    return true;
}

void TF_Transactions::FillRows() {
    DBGrid1->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const StockDocumentRow& d = rows_[r];
        // The order has to match the header labels set in the constructor. A document without a
        // number gets an empty cell.
        const QString cells[] = {d.doc, d.nr.isNull() ? QString() : d.nr.toString(),
                                 StockDateText(d.date),
                                 d.company, QString::number(d.tip), d.remarks};
        // The table owns the items and deletes the one it held in that cell before.
        for (int c = 0; c < 6; ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    KeepColumnsWhole(DBGrid1);
    // Each refill goes back to the first document; a caller that wants to keep the position has to
    // restore it, as Refresh does.
    if (!rows_.empty()) DBGrid1->setCurrentCell(0, 0);
}

// Gives -1 only for an empty list. When there are rows but the grid has no current cell, its -1 is
// raised to 0 and the first document counts as current, so any result from 0 up is a valid index
// into rows_.
int TF_Transactions::CurrentRow() const { return rows_.empty() ? -1 : std::max(0, DBGrid1->currentRow()); }

void TF_Transactions::SetCurrentRow(int row) {
    // A row out of range is ignored, among them the -1 that Refresh passes for an empty list. The
    // current column is kept so that the grid does not scroll sideways.
    if (row >= 0 && row < int(rows_.size())) DBGrid1->setCurrentCell(row, DBGrid1->currentColumn() < 0 ? 0 : DBGrid1->currentColumn());
}

// Shows the fields of the ticked boxes and hides the others. Unticking leaves the typed value and
// its Filter member in place, so ticking again applies the same value.
void TF_Transactions::CheckBoxClick() {
    Label1->setVisible(CheckBox1->isChecked());
    Edit1->setVisible(CheckBox1->isChecked());
    for (QWidget* w : std::initializer_list<QWidget*>{Label2, DTP1, Label3, DTP2}) w->setVisible(CheckBox2->isChecked());
    Label5->setVisible(CheckBox3->isChecked());
    ComboBox2->setVisible(CheckBox3->isChecked());
    Label4->setVisible(CheckBox4->isChecked());
    ComboBox1->setVisible(CheckBox4->isChecked());
    ApplyFilter();
}

// Runs at every change of the text, so typing 125 reads the list for 1, for 12 and for 125. An
// emptied box does not convert, which removes the number from the filter instead of searching for
// 0.
void TF_Transactions::Edit1Change() {
    bool ok = false;
    const qint64 n = Edit1->text().toLongLong(&ok);
    FilterNr = ok ? std::optional<qint64>(n) : std::nullopt;
    ApplyFilter();
}

void TF_Transactions::DTP1Change() {
    FilterDateFrom = DTP1->date();
    ApplyFilter();
}

void TF_Transactions::DTP2Change() {
    FilterDateTo = DTP2->date();
    ApplyFilter();
}

void TF_Transactions::ComboBox2Click() {
    if (ComboBox2->currentIndex() >= 0) FilterCompany = ComboBox2->currentText();
    ApplyFilter();
}

void TF_Transactions::ComboBox1Click() {
    bool ok = false;
    // The entries are the type numbers written as text by ReadChoices, so the text converts back
    // to the type.
    const int t = ComboBox1->currentText().toInt(&ok);
    FilterTip = ok ? std::optional<int>(t) : std::nullopt;
    ApplyFilter();
}

// Builds the filter from nothing each time, so a criterion counts only if its box is ticked and
// its value is set. With Nr ticked at 12 and Tip ticked but not chosen, f.nr is 12 and f.tip stays
// empty: the list is narrowed by number alone.
void TF_Transactions::ApplyFilter() {
    StockDocumentFilter f;
    if (CheckBox1->isChecked()) f.nr = FilterNr;
    // The range is used as a pair: while only one limit has been set, the dates do not narrow the
    // list.
    if (CheckBox2->isChecked() && FilterDateFrom && FilterDateTo) {
        f.from = FilterDateFrom;
        f.to = FilterDateTo;
    }
    if (CheckBox3->isChecked()) f.company = FilterCompany;
    if (CheckBox4->isChecked()) f.tip = FilterTip;
    // Kept in a member because later readings, such as those of Refresh and FormShow, use it
    // without going through the boxes.
    active_ = f;
    FillGrid();
}

// Reads again under the same filter and returns to the same position, not to the same document.
// The row has to be taken before the reading, which moves to the first one. If row 4 was current
// and three documents remain, min(4, 2) selects row 2, the last.
void TF_Transactions::Refresh() {
    const int row = CurrentRow();
    FillGrid();
    SetCurrentRow(std::min(row, int(rows_.size()) - 1));
}

void TF_Transactions::SpeedButton1Click() {
    if (rows_.empty()) {
        // The button is checkable, so the click has already flipped it. With no documents listed
        // the mode does not change, and the button is set back to agree with it.
        SpeedButton1->setChecked(FilterMode);
        return;
    }
    // Turning the mode on and turning it off both go through the same reset: boxes unticked,
    // fields hidden, whole list read. Only the enabling of the boxes differs.
    FilterMode = !FilterMode;
    SpeedButton1->setChecked(FilterMode);
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3, CheckBox4}) {
        c->setEnabled(FilterMode);
        c->setChecked(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, Edit1, Label2, DTP1, Label3, DTP2, Label5, ComboBox2,
                                                      Label4, ComboBox1})
        w->hide();
    // Unticked boxes narrow nothing: every document is listed again.
    active_ = {};
    FillGrid();
}

void TF_Transactions::DBGrid1DblClick() {
    const int row = CurrentRow();
    if (row < 0) return;
    TF_Input_mat* form = EnsureForm(F_Input_mat);
    // An entry form already open is only brought forward. Its DocumentId is not touched, so the
    // work in it is not switched to another document.
    if (form->isVisible()) {
        form->raise();
        form->activateWindow();
        return;
    }
    form->DocumentId = QString::number(rows_[row].id);
    // Shown modally: the list and the other windows wait until the document
    // is closed (the modality changes only while the form is hidden). It
    // belongs to the list meanwhile: the list is active again after it.
    QWidget* const owner = form->parentWidget();
    PlaceOver(form, this);
    form->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    // Ends the wait when the form is hidden, which closing it also does. It only watches:
    // returning false lets every event go on to the form.
    struct HiddenQuits : QObject {
        QEventLoop* loop;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Hide) loop->quit();
            return false;
        }
    } hidden;
    hidden.loop = &loop;
    form->installEventFilter(&hidden);
    // The form can be deleted while the loop runs. The guarded pointer then turns null, and
    // nothing after the loop may touch the form.
    QPointer<TF_Input_mat> shown(form);
    // A deleted form might end without its Hide event reaching the filter, and the loop would then
    // go on waiting.
    connect(form, &QObject::destroyed, &loop, &QEventLoop::quit);
    ShowForm(F_Input_mat);
    // A quit given before exec has no effect. If the form is already hidden when ShowForm returns,
    // entering the loop would wait for a Hide that has passed.
    if (form->isVisible()) loop.exec();
    if (!shown) return;
    form->removeEventFilter(&hidden);
    form->setWindowModality(Qt::NonModal);
    // Gives the form back to the owner it had before. The flags are passed along because setParent
    // with the parent alone clears the window flags and would turn the form into a child inside
    // the owner.
    if (owner && form->parentWidget() != owner) form->setParent(owner, form->windowFlags());
}

void TF_Transactions::MyButton3Click() { close(); }

}  // namespace kesto
