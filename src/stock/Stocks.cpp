#include "stock/Stocks.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>
#include <QScopedValueRollback>
#include <QWindow>
#include <algorithm>
#include <cstdlib>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CompanyStore.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "catalog/Companies.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/FormReading.h"
#include "platform/widgets/Named.h"
#include "reports/contents/Reports.h"
#include "reports/output/R_ListOfParts.h"
#include "stock/Input_mat.h"
#include "stock/StockFormParts.h"
#include "stock/Stocks_op.h"
#include "stock/Transactions.h"
#include "stock/engine/StockReport.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_Stocks* F_Stocks = nullptr;

namespace {

StockMoveMade MadeOf(const stock_details& d) {
    return MoveMadeOfLine(d.kind, d.itemNo, d.colour, d.newCode, d.pieces, d.length);
}

// The letter a button's text marks with '&' (a null char when none; "&&" is a plain '&').
QChar MarkedLetter(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (text[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return text[i + 1].isLetterOrNumber() ? text[i + 1].toLower() : QChar();
    }
    return QChar();
}

// The texts of a question's buttons, each with a letter of its own that Alt
// presses it by: the one its text marks when no button before took it, else
// the first letter of a word of it not taken, else any letter not taken. The
// letter of `reserved` (another button's text: its marked or first letter) is
// not given away.
QStringList WithAccessLetters(const QStringList& texts, const QString& reserved) {
    QString taken;
    if (const QChar marked = MarkedLetter(reserved); !marked.isNull()) taken += marked;
    else
        for (const QChar c : reserved)
            if (c.isLetter()) {
                taken += c.toLower();
                break;
            }
    QStringList out;
    for (const QString& text : texts) {
        const QChar marked = MarkedLetter(text);
        if (!marked.isNull() && !taken.contains(marked)) {
            taken += marked;
            out << text;
            continue;
        }
        // The text as it shows (a marked '&' gone, "&&" a plain '&').
        QString plain;
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
            plain += text[i];
        }
        qsizetype at = -1;
        for (int pass = 0; pass < 2 && at < 0; ++pass)
            for (qsizetype i = 0; i < plain.size() && at < 0; ++i) {
                const bool wordStart = i == 0 || !plain[i - 1].isLetterOrNumber();
                if (plain[i].isLetter() && (pass == 1 || wordStart) && !taken.contains(plain[i].toLower())) at = i;
            }
        QString lettered;
        for (qsizetype i = 0; i < plain.size(); ++i) {
            if (i == at) {
                lettered += QLatin1Char('&');
                taken += plain[i].toLower();
            }
            lettered += plain[i];
            if (plain[i] == QLatin1Char('&')) lettered += QLatin1Char('&');
        }
        out << lettered;
    }
    return out;
}

}  // namespace

TF_Stocks::TF_Stocks(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_Stocks"));
    setWindowTitle(QStringLiteral("Stocks"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    auto* label4 = Named<QLabel>(this, "Label4", QStringLiteral("Search"));
    Edit4 = Named<QLineEdit>(this, "Edit4");
    label4->setBuddy(Edit4);

    DBGrid1 = MakeStockLineGrid(this,
                                {QStringLiteral("Item_No"), QStringLiteral("Item_No (New)"), QStringLiteral("Pieces"),
                                 QStringLiteral("Length"), QStringLiteral("Color")},
                                {92, 105, 66, 111, 89});
    // The counts as wide as the largest a balance can hold.
    for (int c : {2, 3})
        DBGrid1->setColumnWidth(c, std::max(DBGrid1->columnWidth(c),
                                            CellWidthFor(DBGrid1, QString::number(kMaxStockQuantity))));

    auto* label1 = Named<QLabel>(this, "Label1", QStringLiteral("Item:"));
    Edit1 = Named<QLineEdit>(this, "Edit1");
    SpeedButton1 = MakeItemInfoButton(this);
    auto* label6 = Named<QLabel>(this, "Label6", QStringLiteral("Item (New):"));
    Edit6 = Named<QLineEdit>(this, "Edit6");
    auto* label2 = Named<QLabel>(this, "Label2", QStringLiteral("Pieces:"));
    Edit2 = Named<QLineEdit>(this, "Edit2");
    auto* label3 = Named<QLabel>(this, "Label3", QStringLiteral("Length (mm/sm*100):"));
    Edit3 = Named<QLineEdit>(this, "Edit3");
    auto* label5 = Named<QLabel>(this, "Label5", QStringLiteral("Color"));
    Edit5 = Named<QLineEdit>(this, "Edit5");
    label1->setBuddy(Edit1);
    label6->setBuddy(Edit6);
    label2->setBuddy(Edit2);
    label3->setBuddy(Edit3);
    label5->setBuddy(Edit5);

    MyButton5 = MakeButton(this, "MyButton5", QStringLiteral("Help"));
    MyButton5->setToolTip(QStringLiteral("Choose the item or the colour of the box last entered"));
    // A stop of Tab (after Color); a click leaves the focus in the box last entered.
    MyButton5->setFocusPolicy(Qt::TabFocus);
    MyButton1 = MakeButton(this, "MyButton1", QStringLiteral("Add"));
    MyButton2 = MakeButton(this, "MyButton2", QStringLiteral("Take Out"));
    MyButton4 = MakeButton(this, "MyButton4", QStringLiteral("Report"));
    BitBtn2 = MakeButton(this, "BitBtn2", QStringLiteral("Transactions"));
    BitBtn1 = MakeButton(this, "BitBtn1", QStringLiteral("Materials"));
    MyButton3 = MakeButton(this, "MyButton3", QStringLiteral("Exit"));

    auto* search = new QHBoxLayout;
    search->addWidget(label4);
    search->addWidget(Edit4, 1);
    // The boxes of a movement under the grid, each label above its box.
    auto* boxes = new QGridLayout;
    auto* itemRow = new QHBoxLayout;
    itemRow->setSpacing(2);
    itemRow->addWidget(Edit1, 1);
    itemRow->addWidget(SpeedButton1);
    boxes->addWidget(label1, 0, 0);
    boxes->addLayout(itemRow, 1, 0);
    boxes->addWidget(label6, 0, 1);
    boxes->addWidget(Edit6, 1, 1);
    boxes->addWidget(label2, 0, 2);
    boxes->addWidget(Edit2, 1, 2);
    boxes->addWidget(label3, 0, 3);
    boxes->addWidget(Edit3, 1, 3);
    boxes->addWidget(label5, 0, 4);
    boxes->addWidget(Edit5, 1, 4);
    boxes->addWidget(MyButton5, 1, 5);
    auto* moves = new QHBoxLayout;
    moves->addStretch(1);
    moves->addWidget(MyButton1);
    moves->addWidget(MyButton2);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(MyButton4);
    bottom->addWidget(BitBtn2);
    bottom->addWidget(BitBtn1);
    bottom->addStretch(1);
    bottom->addWidget(MyButton3);
    // The balances under the search; nothing read, nothing is searched,
    // chosen, moved or reported (the other stock forms still open).
    reading_ = new FormReading(this, DialogsSink(), [this](MessageSink& told) { return ReadGrid(told); });
    reading_->DisablesAllBut({BitBtn2, BitBtn1, MyButton3});
    auto* main = new QVBoxLayout(this);
    main->addWidget(reading_->Line());
    main->addLayout(search);
    main->addWidget(DBGrid1, 1);
    main->addLayout(boxes);
    main->addLayout(moves);
    main->addLayout(bottom);
    resize(620, 460);

    for (QLineEdit* e : {Edit1, Edit5, Edit6}) e->installEventFilter(this);
    connect(Edit4, &QLineEdit::textChanged, this, &TF_Stocks::Edit4Change);
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int row, int) { DBGrid1CellClick(row); });
    ActOnRowByKeys(DBGrid1, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}, [this](int row) { DBGrid1CellClick(row); });
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_Stocks::SpeedButton1Click);
    connect(MyButton5, &QPushButton::clicked, this, &TF_Stocks::MyButton5Click);
    connect(MyButton1, &QPushButton::clicked, this, [this] { MyButton1Click(false); });
    connect(MyButton2, &QPushButton::clicked, this, [this] { MyButton1Click(true); });
    connect(MyButton4, &QPushButton::clicked, this, &TF_Stocks::MyButton4Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TF_Stocks::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TF_Stocks::BitBtn2Click);
    connect(MyButton3, &QPushButton::clicked, this, &TF_Stocks::MyButton3Click);
    SetFormKeys(this, nullptr, MyButton3);
}

void TF_Stocks::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The window system's close requests pass here first (see eventFilter).
    if (QWindow* w = windowHandle()) w->installEventFilter(this);
    if (!e->spontaneous()) FormShow();
}

void TF_Stocks::FormShow() {
    // Movements not yet written (their document was refused) stay pending.
    for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->clear();
    Edit4->blockSignals(true);
    Edit4->clear();
    Edit4->blockSignals(false);
    Edit4->setFocus();
    Edit5->clear();
    Edit6->clear();
    LastEntered = nullptr;
    PickerActive = false;
    KeepLineAsShown();
    // Each opening reads anew: what an opening before read is not shown.
    rows_.clear();
    DBGrid1->setRowCount(0);
    reading_->Forget();
    RefreshGrid();
}

void TF_Stocks::KeepLineAsShown() { lineShown_ = TextsOf({Edit1, Edit6, Edit2, Edit3, Edit5}); }

bool TF_Stocks::LineTyped() const { return TextsOf({Edit1, Edit6, Edit2, Edit3, Edit5}) != lineShown_; }

CloseAnswer TF_Stocks::AskAboutUnsavedInput() {
    const QScopedValueRollback<bool> asking(asking_, true);
    // The answers are carried out by the caller, in order: the line moved
    // first, then the movements written or taken back.
    CloseAnswer line = true;
    bool lineAdded = false, lineTakenOut = false;
    std::optional<StockMove> lineMove;
    if (LineTyped()) {
        // Added or taken out: the user says which, never a plain Yes.
        const QString question = StockText(kMsgStockLineNotMoved).arg(LineNamed({Edit1, Edit6, Edit2, Edit3, Edit5}));
        // Each answer by its own Alt letter, none that of Cancel (Escape answers that too).
        const QStringList choices =
            WithAccessLetters({MyButton1->text(), MyButton2->text(), StockText(kMsgDropLine)},
                              QCoreApplication::translate("QPlatformTheme", "Cancel"));
        // Add and Take Out are checked as they are chosen: a line refused
        // keeps the form before anything is moved (at the program's end,
        // before any form's answer is carried out).
        switch (Dialogs().AskChoice(question, windowTitle(), choices)) {
            case 0:
                if (!LineMayMove(false, &lineMove)) return false;
                line = CloseAnswer::After([this] { return MyButton1Click(false); });
                lineAdded = true;
                break;
            case 1:
                if (!LineMayMove(true, &lineMove)) return false;
                line = CloseAnswer::After([this] { return MyButton1Click(true); });
                lineTakenOut = true;
                break;
            case 2: break;
            default: return false;
        }
    }
    const bool lineMoves = line.CarriesOutSomething();
    if (Movements.empty() && !lineMoves) return line;
    if (closingItself_) return line.Then(CloseAnswer::After([this] { return Movements.empty() || WriteStockDocument(); }));
    // The program's end: written, taken back, or kept with the form.
    // What No does, for the kinds of movement made (the line's among them).
    bool added = lineAdded, takenOut = lineTakenOut;
    for (const stock_details& d : Movements) (MadeOf(d).takenOut ? takenOut : added) = true;
    const int question = !takenOut ? kMsgStockMovesNotWritten
                         : added   ? kMsgStockMovesNotWrittenBoth
                                   : kMsgStockMovesNotWrittenTakenOut;
    // Carried out once every form has answered: while it is (Stock Operation
    // shown), a close request of the window system is this close again, and
    // the form stays until the answer is carried out.
    const auto asWhileAsking = [this](const CloseAnswer& answer) {
        return CloseAnswer::After([this, answer] {
            const QScopedValueRollback<bool> carrying(asking_, true);
            return answer.CarryOut();
        });
    };
    // What the answer moves, for the stock forms asked after this one: the
    // line, then (No) every movement taken back, the line's among them.
    const StockEffect lineMoved = [lineMove, lineTakenOut](Database& projects) {
        if (!lineMove) return StockResult::Done();
        return lineTakenOut ? TakeFromStock(projects, *lineMove) : AddToStock(projects, *lineMove);
    };
    std::vector<StockMoveMade> made = MovementsMade();
    if (lineMove) made.push_back({*lineMove, lineTakenOut});
    const StockEffect takenBack = [lineMoved, made](Database& projects) {
        const StockResult r = lineMoved(projects);
        return r.ok ? TakeBackStockMoves(projects, made) : r;
    };
    switch (Dialogs().AskYesNoCancel(StockText(question), windowTitle(), MsgIcon::Question)) {
        case Answer::Yes:
            return CountedOnTheStock(
                asWhileAsking(line.Then(CloseAnswer::After([this] { return WriteStockDocument(); }))), lineMoved);
        case Answer::No: {
            // A take-back the stock cannot give (as the answers before this
            // one leave it) is refused now, before anything is carried out.
            const StockResult r = TryOnAnsweredStock(App().ADOConnection1, takenBack);
            if (!r.ok) {
                SayNotTakenBack(r);
                return false;
            }
            return CountedOnTheStock(
                asWhileAsking(line.Then(CloseAnswer::After([this] { return TakeBackMovements(); }))), takenBack);
        }
        case Answer::Cancel: break;
    }
    return false;
}

std::vector<StockMoveMade> TF_Stocks::MovementsMade() const {
    std::vector<StockMoveMade> made;
    for (const stock_details& d : Movements) made.push_back(MadeOf(d));
    return made;
}

void TF_Stocks::SayNotTakenBack(const StockResult& r) {
    QString why = r.messageId ? StockMessageText(r.messageId, GetMessage(r.messageId)) : r.error;
    if (!r.item.isEmpty()) why += QStringLiteral(" ") + r.item;
    Dialogs().Message(StockText(kMsgStockMovesNotTakenBack).arg(why), windowTitle(), MsgIcon::Warning);
}

bool TF_Stocks::TakeBackMovements() {
    const StockResult r = TakeBackStockMoves(App().ADOConnection1, MovementsMade());
    if (!r.ok) {
        SayNotTakenBack(r);
        return false;
    }
    Movements.clear();
    RefreshGrid();
    return true;
}

void TF_Stocks::closeEvent(QCloseEvent* e) {
    // Every way out (Exit, Escape, the close box, the program's end) comes
    // here: a line typed and not moved is not dropped without a word, and
    // the form does not go while its movements have no document.
    if (asking_) {
        // Closed again while its closing asks: the answer decides.
        e->ignore();
        return;
    }
    const QScopedValueRollback<bool> asking(asking_, true);
    closingItself_ = true;
    const bool may = TakeCloseAnswer();
    closingItself_ = false;
    if (!may || (!Movements.empty() && !WriteStockDocument())) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

bool TF_Stocks::eventFilter(QObject* watched, QEvent* e) {
    // A close request of the window system (its close box, the desktop
    // closing every window at once) that comes while the form asks before
    // closing (Stock Operation or a question shown and just answered) is the
    // same request again: the answer decides. Qt would take it for the close
    // under way and take the window off the screen while the form stays, its
    // movements kept without their document.
    if (watched == windowHandle() && e->type() == QEvent::Close && asking_) {
        e->ignore();
        return true;
    }
    if (watched == Edit1 || watched == Edit5 || watched == Edit6) {
        if (e->type() == QEvent::FocusIn) LastEntered = static_cast<QLineEdit*>(watched);
        // The box's own chooser by keys, as Help with the box last entered.
        if (e->type() == QEvent::KeyPress && OpensTheChooser(static_cast<QKeyEvent*>(e))) {
            LastEntered = static_cast<QLineEdit*>(watched);
            MyButton5Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void TF_Stocks::RefreshGrid() { reading_->Read(); }

bool TF_Stocks::ReadGrid(MessageSink& told) {
    std::optional<std::vector<StockRow>> rows = LoadAllStockRows(App().ADOConnection1, Edit4->text(), told);
    // Refused: the grid keeps the balances it shows.
    if (!rows) return false;
    rows_ = std::move(*rows);
    DBGrid1->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) {
        const StockRow& s = rows_[r];
        const QString cells[] = {s.itemNo, s.newCode, IntText(s.pieces), IntText(s.length), s.colour};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c == 2 || c == 3) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            DBGrid1->setItem(r, c, item);
        }
    }
    return true;
}

void TF_Stocks::Edit4Change() { RefreshGrid(); }

void TF_Stocks::DBGrid1CellClick(int row) {
    if (PickerActive || row < 0 || row >= int(rows_.size())) return;
    const StockRow& s = rows_[row];
    Edit1->setText(s.itemNo);
    Edit6->setText(s.newCode);
    Edit2->setText(IntText(s.pieces));
    Edit3->setText(IntText(s.length));
    Edit5->setText(s.colour);
    KeepLineAsShown();
}

void TF_Stocks::SpeedButton1Click() { Main().ShowItemInfo(Edit1->text()); }

void TF_Stocks::MyButton5Click() {
    PickerActive = true;
    PickForStockLineBox(this, LastEntered, {Edit1, Edit6, Edit2, Edit3, Edit5});
    LastEntered = nullptr;
    // The click that closed the picker must not reach the grid.
    QCoreApplication::processEvents();
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 500) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        QThread::msleep(20);
    }
    QCoreApplication::processEvents();
    PickerActive = false;
}

std::optional<StockMove> TF_Stocks::TypedMove(int* refusal) {
    const auto refuse = [this, refusal](int message) -> std::optional<StockMove> {
        Say(this, message);
        if (refusal) *refusal = message;
        return std::nullopt;
    };
    const QString typed = Edit1->text();
    if (typed.isEmpty()) return refuse(45);
    const int i = FindItem(typed);
    if (i < 0) return refuse(46);
    const tagITEM& item = ItemCache[i];
    const std::optional<StockKind> kind =
        ItemStockKind(App().ADOConnection2, item.item_no, item.item_unit, DialogsSink());
    if (!kind) return std::nullopt;
    const TypedCounts counts = ReadTypedCounts(*kind, Edit2->text(), Edit3->text());
    if (counts.messageId) return refuse(counts.messageId);
    return StockMove{*kind, item.item_no, Edit5->text(), Edit6->text(), counts.pieces, counts.length};
}

bool TF_Stocks::LineMayMove(bool takeOut, std::optional<StockMove>* move) {
    int refusal = 0;
    std::optional<StockMove> m = TypedMove(&refusal);
    if (m) {
        const StockResult r = TryOnAnsweredStock(App().ADOConnection1, [&m, takeOut](Database& projects) {
            return TryStockMove(projects, *m, takeOut);
        });
        if (r.ok) {
            if (move) *move = m;
            return true;
        }
        refusal = SayStockRefusal(this, r, takeOut);
    }
    return FocusRefusedBox(refusal, {Edit1, Edit6, Edit2, Edit3, Edit5});
}

bool TF_Stocks::MyButton1Click(bool takeOut) {
    AppState& s = App();
    int refusal = 0;
    const std::optional<StockMove> typed = TypedMove(&refusal);
    if (!typed) return FocusRefusedBox(refusal, {Edit1, Edit6, Edit2, Edit3, Edit5});
    const StockMove& m = *typed;
    const StockKind kind = m.kind;
    const QString itemNo = m.itemNo;
    const qint64 p = m.pieces, l = m.length;
    const StockResult r = takeOut ? TakeFromStock(s.ADOConnection1, m) : AddToStock(s.ADOConnection1, m);
    if (!r.ok) return FocusRefusedBox(SayStockRefusal(this, r, takeOut), {Edit1, Edit6, Edit2, Edit3, Edit5});

    stock_details d{itemNo, Edit5->text(), Edit6->text(), 0, 0, kind};
    const int sign = takeOut ? -1 : 1;
    switch (kind) {
        case StockKind::Pieces: d.pieces = sign * p; break;
        case StockKind::Bar: d.pieces = sign * p; d.length = l; break;
        case StockKind::Length: d.length = sign * l; break;
    }
    Movements.push_back(d);
    // The boxes keep their texts: the line is no longer one typed.
    KeepLineAsShown();
    RefreshGrid();
    return true;
}

void TF_Stocks::MyButton4Click() {
    if (!FR_ListOfParts) return;
    App().ReportTitle = windowTitle();
    // The first report on a small screen fits the report window to it, as every report does.
    FitReportWindowOnce(*FR_ListOfParts);
    BuildStockReport(*FR_ListOfParts, App().ADOConnection2, rows_, [](int id) { return GetMessage(id); }, DialogsSink());
}

void TF_Stocks::BitBtn1Click() { ShowForm(F_Input_mat); }

void TF_Stocks::BitBtn2Click() { ShowForm(F_Transactions); }

void TF_Stocks::MyButton3Click() { close(); }

bool TF_Stocks::WriteStockDocument() {
    if (Movements.empty()) return true;
    AppState& s = App();
    // The own company: neither client nor supplier.
    auto findOwn = [&] {
        const std::optional<CompanyRef> own = OwnCompany(s.ADOConnection2);
        HeaderCustId = own ? own->CustId.toString() : QString();
        HeaderCompany = own ? own->Company : QString();
    };
    findOwn();
    if (HeaderCustId.isEmpty()) {
        Say(this, 204);
        TF_Companies* companies = EnsureForm(F_Companies);
        companies->OpenTable();
        companies->ShowModal(this);
        findOwn();
        if (HeaderCustId.isEmpty()) return false;  // kept for the next closing
    }
    TF_Stocks_op* dialog = EnsureForm(F_Stocks_op);
    dialog->CustId = HeaderCustId;
    if (dialog->parentWidget() != this) dialog->setParent(this, dialog->windowFlags() | Qt::Dialog);
    if (dialog->exec() != QDialog::Accepted) return false;
    HeaderDoc = dialog->Doc;
    HeaderNr = dialog->Nr;
    HeaderObservatii = dialog->Observatii;

    StockDocument doc{HeaderDoc, HeaderNr.toLongLong(), QDate::currentDate(), HeaderCustId.toLongLong(),
                      HeaderCompany, kInventoryOperation, HeaderObservatii};
    std::vector<StockLine> lines;
    for (const stock_details& m : Movements) lines.push_back({m.itemNo, m.newCode, m.pieces, m.length, m.colour});
    if (kesto::WriteStockDocument(s.ADOConnection1, doc, lines, DialogsSink()) < 0) return false;
    dialog->DocumentWritten();
    Movements.clear();
    return true;
}

}  // namespace kesto
