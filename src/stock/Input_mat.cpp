#include "stock/Input_mat.h"

#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CompanyStore.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "app/widgets/TabChain.h"
#include "catalog/Companies.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/DateBoxKeys.h"
#include "platform/widgets/FocusFrame.h"
#include "platform/widgets/Named.h"
#include "stock/StockFormParts.h"
#include "stock/engine/StockRules.h"
#include "stock/Transactions.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_Input_mat* F_Input_mat = nullptr;

namespace {

// The list of documents, when open, shows a header change at once.
void RefreshDocumentList() {
    if (F_Transactions && F_Transactions->isVisible()) F_Transactions->Refresh();
}

// The width `box` needs to show `text` whole: its own width (that of a
// one-line box of the style) with the text in place of the text it is
// measured for.
int BoxWidthFor(const QLineEdit* box, const QString& text) {
    const QFontMetrics fm = box->fontMetrics();
    const int measured = fm.horizontalAdvance(QLatin1Char('x')) * 17;
    return box->sizeHint().width() - measured + std::max(measured, fm.horizontalAdvance(text) + 2);
}

}  // namespace

TF_Input_mat::TF_Input_mat(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_Input_mat"));
    setWindowTitle(QStringLiteral("Input materials"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    auto* label4 = Named<QLabel>(this, "Label4", QStringLiteral("Search"));
    Edit4 = Named<QLineEdit>(this, "Edit4");
    label4->setBuddy(Edit4);

    DBNavigator1 = new TDBNavigator(this);
    for (const NavButton b : TDBNavigator::AllButtons()) NavButtons[int(b)] = DBNavigator1->ButtonOf(b);
    connect(DBNavigator1, &TDBNavigator::pressed, this, &TF_Input_mat::Navigate);
    MyButton3 = MakeButton(this, "MyButton3", QStringLiteral("Exit"));

    Label11 = Named<QLabel>(this, "Label11", QStringLiteral("Fisa de intrare"));
    Label12 = Named<QLabel>(this, "Label12", QStringLiteral("Bon de consum"));
    Label13 = Named<QLabel>(this, "Label13", QStringLiteral("Operatie inventar"));
    for (QLabel* l : {Label11, Label12, Label13}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        l->hide();
    }

    auto* label14 = Named<QLabel>(this, "Label14", QStringLiteral("Document:"));
    DBEdit5 = Named<QLineEdit>(this, "DBEdit5");
    auto* label3 = Named<QLabel>(this, "Label3", QStringLiteral("Number:"));
    DBEdit1 = Named<QLineEdit>(this, "DBEdit1");
    DBEdit1->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,9}")), DBEdit1));
    auto* label1 = Named<QLabel>(this, "Label1", QStringLiteral("Date :"));
    DBEdit2 = Named<QDateEdit>(this, "DBEdit2");
    DBEdit2->setCalendarPopup(true);
    DBEdit2->setDisplayFormat(QLatin1String(kStockDateFormat));
    TakeDatesAsTyped(DBEdit2);
    auto* label2 = Named<QLabel>(this, "Label2", QStringLiteral("Supplier :"));
    Edit11 = Named<QLineEdit>(this, "Edit11");
    Edit11->setReadOnly(true);
    ShowFocusFrame(Edit11);  // read-only: no caret shows where the focus is
    ComboBox1 = Named<QComboBox>(this, "ComboBox1");
    ComboBox1->hide();
    auto* label10 = Named<QLabel>(this, "Label10", QStringLiteral("Observations:"));
    DBEdit3 = Named<QLineEdit>(this, "DBEdit3");
    label14->setBuddy(DBEdit5);
    label3->setBuddy(DBEdit1);
    label1->setBuddy(DBEdit2);
    label2->setBuddy(Edit11);
    label10->setBuddy(DBEdit3);

    auto* label9 = Named<QLabel>(this, "Label9", QStringLiteral("Materials: "));
    DBGrid1 = MakeStockLineGrid(this,
                                {QStringLiteral("Item_No"), QStringLiteral("Item_No(New)"), QStringLiteral("Qty"),
                                 QStringLiteral("Length"), QStringLiteral("Color")},
                                {80, 95, 50, 60, 75});
    ShowFocusFrame(DBGrid1);

    auto* label5 = Named<QLabel>(this, "Label5", QStringLiteral("Item:"));
    Edit1 = Named<QLineEdit>(this, "Edit1");
    SpeedButton1 = MakeItemInfoButton(this);
    auto* label15 = Named<QLabel>(this, "Label15", QStringLiteral("Item(New):"));
    Edit6 = Named<QLineEdit>(this, "Edit6");
    auto* label6 = Named<QLabel>(this, "Label6", QStringLiteral("Pieces:"));
    Edit2 = Named<QLineEdit>(this, "Edit2");
    auto* label7 = Named<QLabel>(this, "Label7", QStringLiteral("Length (mm):"));
    Edit3 = Named<QLineEdit>(this, "Edit3");
    auto* label8 = Named<QLabel>(this, "Label8", QStringLiteral("Color"));
    Edit5 = Named<QLineEdit>(this, "Edit5");
    label5->setBuddy(Edit1);
    label15->setBuddy(Edit6);
    label6->setBuddy(Edit2);
    label7->setBuddy(Edit3);
    label8->setBuddy(Edit5);
    MyButton5 = MakeButton(this, "MyButton5", QStringLiteral("Help"));
    MyButton5->setToolTip(QStringLiteral("Choose for the box last entered"));
    MyButton1 = MakeButton(this, "MyButton1", QStringLiteral("Add"));
    MyButton2 = MakeButton(this, "MyButton2", QStringLiteral("Take Out (Delete)"));
    linePanel_ = {label5, label6, label7, label8, label9, label15, DBGrid1, Edit1, Edit6, Edit2, Edit3, Edit5, SpeedButton1};
    // Hidden parts keep their place, so nothing moves under the mouse.
    for (QWidget* w : linePanel_) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
    for (QLabel* l : {Label11, Label12, Label13}) {
        QSizePolicy p = l->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        l->setSizePolicy(p);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(label4);
    top->addWidget(Edit4, 1);
    top->addWidget(DBNavigator1);
    top->addStretch(1);
    top->addWidget(MyButton3);
    auto* types = new QHBoxLayout;
    types->addWidget(Label11);
    types->addWidget(Label12);
    types->addWidget(Label13);
    types->addStretch(1);
    auto* header = new QGridLayout;
    header->setHorizontalSpacing(12);  // the second column's labels apart from the first's boxes
    header->addWidget(label14, 0, 0);
    header->addWidget(DBEdit5, 0, 1);
    header->addWidget(label3, 0, 2);
    header->addWidget(DBEdit1, 0, 3);
    header->addWidget(label1, 1, 0);
    header->addWidget(DBEdit2, 1, 1);
    header->addWidget(label2, 1, 2);
    // The supplier list drops down in place of the supplier's name.
    header->addWidget(Edit11, 1, 3);
    header->addWidget(ComboBox1, 1, 3);
    header->addWidget(label10, 2, 0);
    header->addWidget(DBEdit3, 2, 1, 1, 3);
    auto* boxes = new QGridLayout;
    boxes->addWidget(label5, 0, 0);
    auto* itemRow = new QHBoxLayout;
    itemRow->addWidget(Edit1, 1);
    itemRow->addWidget(SpeedButton1);
    boxes->addLayout(itemRow, 0, 1);
    boxes->addWidget(label15, 1, 0);
    boxes->addWidget(Edit6, 1, 1);
    boxes->addWidget(label6, 2, 0);
    boxes->addWidget(Edit2, 2, 1);
    boxes->addWidget(label7, 3, 0);
    boxes->addWidget(Edit3, 3, 1);
    boxes->addWidget(label8, 4, 0);
    boxes->addWidget(Edit5, 4, 1);
    auto* side = new QVBoxLayout;
    side->addLayout(boxes);
    side->addWidget(MyButton5);
    side->addWidget(MyButton1);
    side->addWidget(MyButton2);
    side->addStretch(1);
    auto* linesBox = new QVBoxLayout;
    linesBox->addWidget(label9);
    linesBox->addWidget(DBGrid1, 1);
    auto* lines = new QHBoxLayout;
    lines->addLayout(linesBox, 3);
    lines->addSpacing(12);  // the labels beside the list apart from it
    lines->addLayout(side, 2);
    // Tab reads the lines grid first, then the column beside it whole, in
    // the order its boxes and buttons are seen.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, SpeedButton1, Edit6, Edit2, Edit3, Edit5, MyButton5,
                                                       MyButton1, MyButton2})
        SetReadingGroup(w, 1);
    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(types);
    main->addLayout(header);
    main->addLayout(lines, 1);
    resize(640, 520);

    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit2, Edit11, Edit1, Edit6, Edit5, ComboBox1, DBGrid1})
        w->installEventFilter(this);
    connect(Edit4, &QLineEdit::textChanged, this, &TF_Input_mat::Edit4KeyUp);
    for (QLineEdit* e : {DBEdit5, DBEdit1, DBEdit3}) connect(e, &QLineEdit::textEdited, this, &TF_Input_mat::StartEdit);
    connect(DBEdit2, &QDateEdit::dateChanged, this, [this] {
        if (!loading_) StartEdit();
    });
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) { ChooseSupplier(ComboBox1->itemText(i)); });
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { DBGrid1CellClick(row); });
    ActOnRowByKeys(DBGrid1, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}, [this](int row) { DBGrid1CellClick(row); });
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_Input_mat::SpeedButton1Click);
    connect(MyButton5, &QPushButton::clicked, this, &TF_Input_mat::MyButton5Click);
    connect(MyButton1, &QPushButton::clicked, this, [this] { MyButton1Click(false); });
    connect(MyButton2, &QPushButton::clicked, this, [this] { MyButton1Click(true); });
    connect(MyButton3, &QPushButton::clicked, this, &TF_Input_mat::MyButton3Click);
    SetFormKeys(this, nullptr, MyButton3);
}

void TF_Input_mat::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TF_Input_mat::closeEvent(QCloseEvent* e) {
    // Every way out (Exit, Escape, the close box, the program's end) comes
    // here: an unposted document is not dropped without a word.
    if (!TakeCloseAnswer()) {
        e->ignore();
        return;
    }
    // Answered No: the header goes.
    if (editing_) CancelEdit();
    QWidget::closeEvent(e);
}

CloseAnswer TF_Input_mat::AskAboutUnsavedInput() {
    const bool line = LineTyped();
    // A header entered and left as it was shown (a new one untouched) goes unasked.
    const bool header = HeaderChanged();
    if (!header && !line) return true;
    // The question names what Yes does: the line added, the header saved.
    const QString question =
        line ? StockText(header ? kMsgSaveDocumentAndAddLine : kMsgAddLineToDocument).arg(TypedLineName())
             : GetMessage(kMsgSaveRecordOnExit);
    // Yes checks the line and the header as it is given, before anything is
    // stored and before another form is asked (the program's end): refused,
    // the line stays out of the document and the stock too, and the form
    // stays.
    std::optional<StockMove> move;
    const CloseAnswer answer = AskToStoreOnClosing(
        this, question,
        [this, line, header] {
            // The line first: storing the header empties the line boxes.
            if (line && !MyButton1Click(false)) return false;
            return !header || StoreHeader();
        },
        [this, line, header, &move] {
            return (!line || LineMayMove(false, &move)) && (!header || HeaderMayBeStored());
        });
    if (!move) return answer;
    // The forms asked after this one (at the program's end) try their lines
    // on the stock with this line added, as it will be when theirs are moved.
    return CountedOnTheStock(answer, [id = CurrentId(), m = *move](Database& projects) {
        return AddDocumentMovement(projects, id, m);
    });
}

QString TF_Input_mat::TypedLineName() const { return LineNamed({Edit1, Edit6, Edit2, Edit3, Edit5}); }

QStringList TF_Input_mat::HeaderTexts() const {
    return {DBEdit5->text(), DBEdit1->text(), DBEdit2->date().toString(Qt::ISODate), CustId.toString(),
            DBEdit3->text()};
}

bool TF_Input_mat::HeaderChanged() const { return editing_ && HeaderTexts() != headerShown_; }

bool TF_Input_mat::TakesLines() const {
    // A consumption is booked by the reports, not by hand; a header being
    // entered has no lines yet.
    return current_ >= 0 && !inserting_ && docs_[current_].tip != kConsumption;
}

void TF_Input_mat::KeepLineAsShown() { lineShown_ = TextsOf({Edit1, Edit6, Edit2, Edit3, Edit5}); }

bool TF_Input_mat::MayLeaveLine(bool header) {
    // Yes adds the line to the document it was typed for, before anything moves.
    const bool may = header ? AskAboutUnsavedInput().CarryOut()
                            : !LineTyped() ||
                                  AskToStoreUnsavedInput(this, StockText(kMsgAddLineToDocument).arg(TypedLineName()),
                                                         [this] { return MyButton1Click(false); });
    if (!may) return false;
    // Answered No: the line goes now, not with the next document.
    if (LineTyped()) {
        for (QLineEdit* e : {Edit1, Edit6, Edit2, Edit3, Edit5}) e->clear();
        KeepLineAsShown();
    }
    return true;
}

void TF_Input_mat::KeepTypedLine(qint64 typedFor, const QStringList& typed) {
    // Showing the panel again empties the boxes; a line typed for the
    // document still shown comes back, still typed.
    if (typed.isEmpty() || CurrentId() != typedFor || !TakesLines() || !LinePanelShown()) return;
    QLineEdit* const boxes[] = {Edit1, Edit6, Edit2, Edit3, Edit5};
    for (int i = 0; i < 5; ++i) boxes[i]->setText(typed[i]);
}

bool TF_Input_mat::LineTyped() const {
    return TakesLines() && LinePanelShown() && TextsOf({Edit1, Edit6, Edit2, Edit3, Edit5}) != lineShown_;
}

bool TF_Input_mat::eventFilter(QObject* watched, QEvent* e) {
    if (watched == ComboBox1) {
        // The supplier list left without a choice gives the supplier's name back its place.
        if (e->type() == QEvent::FocusOut && !ComboBox1->view()->isVisible()) ComboBox1->hide();
        // Closed by a key, the list opens again by each key that opened it
        // (Alt+Up too, which would otherwise move the choice).
        if (e->type() == QEvent::KeyPress && !ComboBox1->view()->isVisible() &&
            OpensTheChooser(static_cast<QKeyEvent*>(e))) {
            ComboBox1->showPopup();
            return true;
        }
        return QWidget::eventFilter(watched, e);
    }
    if (watched == DBGrid1) {
        // The list entered by the keyboard shows where its focus is: on the
        // first line when none is marked yet.
        if (e->type() == QEvent::FocusIn && DBGrid1->rowCount() > 0 && !DBGrid1->currentIndex().isValid())
            DBGrid1->setCurrentCell(0, 0);
        return QWidget::eventFilter(watched, e);
    }
    if (e->type() == QEvent::FocusIn) LastEntered = static_cast<QWidget*>(watched);
    if (e->type() == QEvent::KeyPress && watched != DBEdit2 && OpensTheChooser(static_cast<QKeyEvent*>(e))) {
        // The box's chooser (the supplier list, the item or colour picker)
        // opens from the box as a drop-down list opens: F4 or Alt+Down
        // (Alt+Up). The date box opens its calendar itself.
        LastEntered = static_cast<QWidget*>(watched);
        MyButton5Click();
        return true;
    }
    return QWidget::eventFilter(watched, e);
}

qint64 TF_Input_mat::CurrentId() const { return current_ >= 0 ? docs_[current_].id : -1; }

bool TF_Input_mat::LinePanelShown() const { return !DBGrid1->isHidden(); }

void TF_Input_mat::FormShow() {
    editing_ = inserting_ = false;
    Edit4->blockSignals(true);
    Edit4->clear();
    Edit4->blockSignals(false);
    searchShown_.clear();
    bool ok = false;
    const qint64 wanted = DocumentId.toLongLong(&ok);
    LoadDocuments(ok ? wanted : -1);
    DocumentId = QString::number(CurrentId());
    ShowHeader();
    ShowLines();
    SetLinePanel(current_ >= 0);
    TypeState();
}

void TF_Input_mat::LoadDocuments(qint64 keepId) {
    StockDocumentFilter f;
    if (!Edit4->text().isEmpty()) f.docPrefix = Edit4->text();
    docs_ = LoadStockDocuments(App().ADOConnection1, f, DialogsSink()).value_or(std::vector<StockDocumentRow>());
    current_ = docs_.empty() ? -1 : 0;
    for (int i = 0; i < int(docs_.size()); ++i)
        if (docs_[i].id == keepId) current_ = i;
}

void TF_Input_mat::ShowHeader() {
    loading_ = true;
    ComboBox1->hide();
    if (current_ < 0 || inserting_) {
        DBEdit5->clear();
        DBEdit1->clear();
        DBEdit2->setDate(QDate::currentDate());
        Edit11->clear();
        DBEdit3->clear();
        CustId = QVariant();
    } else {
        const StockDocumentRow& d = docs_[current_];
        DBEdit5->setText(d.doc);
        DBEdit1->setText(d.nr.isNull() ? QString() : d.nr.toString());
        DBEdit2->setDate(d.date.isValid() ? d.date : QDate::currentDate());
        DBEdit3->setText(d.remarks);
        CustId = d.custId;
        // The supplier's name as the companies table has it now; the stored name otherwise.
        Edit11->setText(d.company);
        if (!d.custId.isNull()) {
            if (const std::optional<QString> name = CompanyName(App().ADOConnection2, d.custId)) Edit11->setText(*name);
        }
    }
    headerShown_ = HeaderTexts();
    loading_ = false;
}

void TF_Input_mat::ShowLines() {
    std::vector<StockLine> lines;
    if (!inserting_ && current_ >= 0)
        lines = LoadDocumentLines(App().ADOConnection1, docs_[current_].id, DialogsSink())
                    .value_or(std::vector<StockLine>());
    DBGrid1->setRowCount(int(lines.size()));
    for (int r = 0; r < int(lines.size()); ++r) {
        const StockLine& l = lines[r];
        const QString cells[] = {l.itemNo, l.newCode, IntText(l.qty), IntText(l.length), l.colour};
        for (int c = 0; c < 5; ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    // The line's boxes keep the width their values need, a line's widest
    // value too: a long value widens the list and the window, and never
    // squeezes the boxes beside the list.
    QLineEdit* const boxes[] = {Edit1, Edit6, Edit2, Edit3, Edit5};
    for (int c = 0; c < 5; ++c) {
        int need = BoxWidthFor(boxes[c], QString());
        for (int r = 0; r < DBGrid1->rowCount(); ++r)
            need = std::max(need, BoxWidthFor(boxes[c], DBGrid1->item(r, c)->text()));
        boxes[c]->setMinimumWidth(need);
    }
    // Every column beside the others, its head and texts whole: the window
    // widens for them rather than hide the last under a scroll bar.
    KeepColumnsWhole(DBGrid1);
}

void TF_Input_mat::TypeState() {
    const int tip = current_ >= 0 && !inserting_ ? docs_[current_].tip : -1;
    Label11->setVisible(tip == kReceipt);
    Label12->setVisible(tip == kConsumption);
    Label13->setVisible(tip == kInventoryOperation);
    const bool moves = TakesLines();
    MyButton1->setEnabled(moves);
    MyButton2->setEnabled(moves);
    NavButtons[int(NavButton::Post)]->setEnabled(editing_);
    NavButtons[int(NavButton::Cancel)]->setEnabled(editing_);
    NavButtons[int(NavButton::Delete)]->setEnabled(current_ >= 0 && !inserting_);
}

void TF_Input_mat::SetLinePanel(bool shown) {
    for (QWidget* w : linePanel_) w->setVisible(shown);
    if (!shown) return;
    for (QLineEdit* e : {Edit1, Edit3, Edit6, Edit5, Edit2}) e->clear();
    KeepLineAsShown();
}

void TF_Input_mat::StartEdit() {
    if (loading_ || editing_) return;
    if (current_ < 0 && !inserting_) {
        // Typing into an empty form starts a new document.
        inserting_ = true;
    }
    editing_ = true;
    TypeState();
}

void TF_Input_mat::CancelEdit() {
    const qint64 typedFor = CurrentId();
    const QStringList typed = LineTyped() ? TextsOf({Edit1, Edit6, Edit2, Edit3, Edit5}) : QStringList();
    editing_ = inserting_ = false;
    ShowHeader();
    ShowLines();
    SetLinePanel(current_ >= 0);
    KeepTypedLine(typedFor, typed);
    TypeState();
}

bool TF_Input_mat::HeaderMayBeStored() {
    // What a document needs: its name, its number and, for a receipt, its
    // supplier (a consumption booked for a project without a customer has
    // no company), each named as its box is.
    const bool receipt = inserting_ || current_ < 0 || docs_[current_].tip == kReceipt;
    QStringList missing;
    QWidget* first = nullptr;
    const auto need = [&](bool given, QWidget* box) {
        if (given) return;
        missing << BoxNamed(box);
        if (!first) first = box;
    };
    need(!DBEdit5->text().trimmed().isEmpty(), DBEdit5);
    need(!DBEdit1->text().trimmed().isEmpty(), DBEdit1);
    if (receipt) need(!CustId.isNull() && !CustId.toString().trimmed().isEmpty(), Edit11);
    if (!missing.isEmpty()) {
        Dialogs().Message(StockText(kMsgDocumentNeeds).arg(missing.join(QStringLiteral(", "))), windowTitle(),
                          MsgIcon::Warning);
        first->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Another document of the same company with this name and number is
    // asked about when the name, the number or the company was entered or
    // changed: a document that already had them is not asked about again.
    const qint64 nr = DBEdit1->text().trimmed().toLongLong();
    const auto companyKey = [](const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); };
    const bool keyChanged = inserting_ || current_ < 0 || docs_[current_].doc != DBEdit5->text() ||
                            docs_[current_].nr.isNull() || docs_[current_].nr.toLongLong() != nr ||
                            companyKey(docs_[current_].custId) != companyKey(CustId);
    if (!keyChanged) return true;
    if (MayStoreDocumentNamed(this, App().ADOConnection1, DBEdit5->text(), nr, CustId, Edit11->text(),
                              inserting_ ? 0 : CurrentId()))
        return true;
    DBEdit5->setFocus(Qt::OtherFocusReason);
    return false;
}

bool TF_Input_mat::PostHeader() { return HeaderMayBeStored() && StoreHeader(); }

bool TF_Input_mat::StoreHeader() {
    StockDocumentRow d;
    if (!inserting_ && current_ >= 0) d = docs_[current_];
    d.id = inserting_ ? 0 : CurrentId();
    d.doc = DBEdit5->text();
    d.nr = DBEdit1->text().isEmpty() ? QVariant() : QVariant(DBEdit1->text().toLongLong());
    d.date = DBEdit2->date();
    d.custId = CustId;
    d.company = Edit11->text();
    d.remarks = DBEdit3->text();
    if (inserting_) d.tip = kReceipt;
    const QStringList typed = LineTyped() ? TextsOf({Edit1, Edit6, Edit2, Edit3, Edit5}) : QStringList();
    const qint64 id = SaveStockDocumentHeader(App().ADOConnection1, d, DialogsSink());
    if (id < 0) return false;
    editing_ = inserting_ = false;
    RefreshDocumentList();
    LoadDocuments(id);
    DocumentId = QString::number(CurrentId());
    ShowHeader();
    ShowLines();
    SetLinePanel(current_ >= 0);
    KeepTypedLine(id, typed);
    TypeState();
    return true;
}

void TF_Input_mat::FocusDocument() {
    // The navigator's post and cancel buttons are disabled once they have
    // done their work, which would hand the focus on to Exit: the user goes
    // on in the document, at its lines when they are shown.
    QWidget* at = LinePanelShown() ? static_cast<QWidget*>(Edit1) : DBEdit5;
    at->setFocus(Qt::OtherFocusReason);
}

void TF_Input_mat::DeleteDocument() {
    if (current_ < 0) return;
    if (!Dialogs().AskYesNo(GetMessageOr(kMsgDeleteRecord, QStringLiteral("Delete record?")), QString(),
                           MsgIcon::Question, Answer::No))
        return;
    const qint64 id = docs_[current_].id;
    const StockResult r = DeleteStockDocument(App().ADOConnection1, App().ADOConnection2, id);
    if (r.messageId) {
        Dialogs().Message(GetMessage(r.messageId) + (r.item.isEmpty() ? QString() : QStringLiteral(" (") + r.item + QStringLiteral(")")),
                          windowTitle());
        return;
    }
    if (!r.ok) {
        Dialogs().Message(GetMessageOr(kMsgStockDocumentNotDeleted,
                                       QStringLiteral("The stock document \"%1\" was not deleted: %2"))
                              .arg(docs_[current_].doc.trimmed(), r.error),
                          windowTitle(), MsgIcon::Error);
        return;
    }
    const int row = current_;
    RefreshDocumentList();
    LoadDocuments(-1);
    if (!docs_.empty()) current_ = std::min(row, int(docs_.size()) - 1);
    DocumentId = QString::number(CurrentId());
    ShowHeader();
    ShowLines();
    SetLinePanel(current_ >= 0);
    TypeState();
}

void TF_Input_mat::Navigate(NavButton b) {
    switch (b) {
        case NavButton::First:
        case NavButton::Prior:
        case NavButton::Next:
        case NavButton::Last: {
            const int last = int(docs_.size()) - 1;
            int to = current_;
            if (b == NavButton::First) to = 0;
            if (b == NavButton::Prior) to = std::max(0, current_ - 1);
            if (b == NavButton::Next) to = std::min(last, current_ + 1);
            if (b == NavButton::Last) to = last;
            // A line typed for this document is asked about before another is shown.
            if (to != current_ && !MayLeaveLine(false)) return;
            if (editing_) CancelEdit();
            if (docs_.empty()) return;
            current_ = to;
            DocumentId = QString::number(CurrentId());
            ShowHeader();
            ShowLines();
            TypeState();
            return;
        }
        case NavButton::Insert:
            // The new header takes the place of the one shown, its line panel hidden.
            if (!MayLeaveLine(true)) return;
            inserting_ = true;
            editing_ = true;
            SetLinePanel(false);
            ShowHeader();
            ShowLines();
            TypeState();
            DBEdit5->setFocus();
            return;
        case NavButton::Delete:
            if (editing_) CancelEdit();
            DeleteDocument();
            return;
        case NavButton::Post:
            if (editing_ && PostHeader()) FocusDocument();
            return;
        case NavButton::Cancel:
            CancelEdit();
            FocusDocument();
            return;
    }
}

void TF_Input_mat::Edit4KeyUp() {
    // A header being entered or changed, or a line typed and not added, is
    // not dropped without a word: the user saves it, drops it, or keeps on
    // with it (the search stays as it was).
    // A line typed and not added is asked about in the same question.
    if (!MayLeaveLine(true)) {
        Edit4->blockSignals(true);
        Edit4->setText(searchShown_);
        Edit4->blockSignals(false);
        return;
    }
    searchShown_ = Edit4->text();
    editing_ = inserting_ = false;
    LoadDocuments(-1);
    DocumentId = QString::number(CurrentId());
    ShowHeader();
    ShowLines();
    TypeState();
    SetLinePanel(current_ >= 0);
}

void TF_Input_mat::ChooseSupplier(const QString& company) {
    const std::optional<CompanyRef> supplier = FindCompany(App().ADOConnection2, company);
    ComboBox1->hide();
    if (!supplier) return;
    StartEdit();
    Edit11->setText(company);
    CustId = supplier->CustId;
    DBEdit3->setFocus();
}

void TF_Input_mat::MyButton5Click() {
    QWidget* target = LastEntered;
    LastEntered = nullptr;
    DBGrid1->blockSignals(true);  // the click that closes a picker over the grid copies no line
    PickForStockLineBox(this, target, {Edit1, Edit6, Edit2, Edit3, Edit5});
    if (target == DBEdit2) {
        DBEdit2->setFocus();
    } else if (target == Edit11) {
        ComboBox1->clear();
        // A list that cannot be read is told, never taken as "no supplier".
        const std::optional<QStringList> read = SupplierNames(App().ADOConnection2, DialogsSink());
        const QStringList names = read.value_or(QStringList());
        if (!read) {
            // Told; nothing to offer.
        } else if (names.isEmpty()) {
            Say(this, 177);
            TF_Companies* companies = EnsureForm(F_Companies);
            companies->OpenTable();
            companies->ShowModal(this);
        } else {
            ComboBox1->addItems(names);
            // The list shows the supplier the header holds, none when it holds none:
            // what the box shows is the header's until a supplier is chosen.
            ComboBox1->setCurrentIndex(Edit11->text().isEmpty() ? -1 : int(names.indexOf(Edit11->text())));
            ComboBox1->show();
            ComboBox1->setFocus();
            ComboBox1->showPopup();
        }
    }
    QCoreApplication::processEvents();
    DBGrid1->blockSignals(false);
}

void TF_Input_mat::DBGrid1CellClick(int row) {
    if (row < 0 || row >= DBGrid1->rowCount()) return;
    QLineEdit* boxes[] = {Edit1, Edit6, Edit2, Edit3, Edit5};
    for (int c = 0; c < 5; ++c) boxes[c]->setText(DBGrid1->item(row, c) ? DBGrid1->item(row, c)->text() : QString());
    KeepLineAsShown();
}

void TF_Input_mat::SpeedButton1Click() { Main().ShowItemInfo(Edit1->text()); }

std::optional<StockMove> TF_Input_mat::TypedMove(int* refusal) {
    const auto refuse = [this, refusal](int message) -> std::optional<StockMove> {
        Say(this, message);
        if (refusal) *refusal = message;
        return std::nullopt;
    };
    Database& settings = App().ADOConnection2;
    const QString typed = Edit1->text();
    if (typed.isEmpty()) return refuse(45);
    std::optional<QString> unit;
    if (!ItemUnitOf(settings, typed, unit, DialogsSink())) return std::nullopt;
    if (!unit) return refuse(46);
    const int cached = FindItem(typed);
    const QString itemNo = cached >= 0 ? ItemCache[cached].item_no : typed;
    const std::optional<StockKind> kind = ItemStockKind(settings, itemNo, *unit, DialogsSink());
    if (!kind) return std::nullopt;
    const TypedCounts counts = ReadTypedCounts(*kind, Edit2->text(), Edit3->text());
    if (counts.messageId) return refuse(counts.messageId);
    return StockMove{*kind, itemNo, Edit5->text(), QString(), counts.pieces, counts.length};
}

bool TF_Input_mat::LineMayMove(bool takeOut, std::optional<StockMove>* move) {
    if (current_ < 0 || inserting_) return false;
    int refusal = 0;
    if (const std::optional<StockMove> m = TypedMove(&refusal)) {
        const qint64 id = docs_[current_].id;
        const StockResult r = TryOnAnsweredStock(App().ADOConnection1, [id, &m, takeOut](Database& projects) {
            return TryDocumentMovement(projects, id, *m, takeOut);
        });
        if (r.ok) {
            if (move) *move = m;
            return true;
        }
        refusal = SayStockRefusal(this, r, takeOut);
    }
    return FocusRefusedBox(refusal, {Edit1, Edit6, Edit2, Edit3, Edit5});
}

bool TF_Input_mat::MyButton1Click(bool takeOut) {
    if (current_ < 0 || inserting_) return false;
    AppState& s = App();
    int refusal = 0;
    const std::optional<StockMove> typed = TypedMove(&refusal);
    if (!typed) return FocusRefusedBox(refusal, {Edit1, Edit6, Edit2, Edit3, Edit5});
    const StockMove& m = *typed;
    const qint64 id = docs_[current_].id;
    const StockResult r = takeOut ? TakeOutDocumentMovement(s.ADOConnection1, id, m)
                                  : AddDocumentMovement(s.ADOConnection1, id, m);
    if (!r.ok) return FocusRefusedBox(SayStockRefusal(this, r, takeOut), {Edit1, Edit6, Edit2, Edit3, Edit5});
    ShowLines();
    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit5, Edit6}) e->clear();
    KeepLineAsShown();
    // On to the next line.
    Edit1->setFocus(Qt::OtherFocusReason);
    return true;
}

void TF_Input_mat::MyButton3Click() { close(); }

}  // namespace kesto
