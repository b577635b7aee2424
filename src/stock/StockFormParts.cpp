/*
 * Supplies the shared working parts of the stock forms: widget builders, texts naming a typed
 * line, refusal messages, grid and keyboard helpers, pickers, and a trial run of stock changes. A
 * refused line goes from the stock's result through SayStockRefusal, whose message number
 * FocusRefusedBox turns into the box to correct. Answers given before closing register their
 * effect through CountedOnTheStock in one process-wide list, which TryOnAnsweredStock replays
 * before the effect being tried. That list holds bare pointers in the order of registration, so an
 * entry has to leave it before it is destroyed. The remaining functions keep no state of their own
 * between calls.
 */
#include "stock/StockFormParts.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QToolButton>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "catalog/pickers/SelCuloare.h"
#include "exchange/pickers/CatalogPicker.h"
#include "exchange/pickers/SelItem.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/MessageSink.h"
#include "stock/engine/StockDocuments.h"
#include "stock/engine/StockRules.h"

namespace kesto {

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text) {
    auto* b = Named<QPushButton>(parent, name, text);
    b->setAutoDefault(false);
    return b;
}

QToolButton* MakeItemInfoButton(QWidget* parent) {
    auto* b = Named<QToolButton>(parent, "SpeedButton1");
    b->setText(QStringLiteral("i"));
    b->setToolTip(QStringLiteral("Item information"));
    return b;
}

// A stored zero shows as "0"; only an absent value gives an empty text, so the two stay distinct
// in a box.
QString IntText(const std::optional<qint64>& v) { return v ? QString::number(*v) : QString(); }

// The list has five entries whatever boxes exist, because a null box adds an empty text. Two
// results can therefore be compared position by position, which is how a form finds out whether a
// line was typed. The texts are not trimmed, so an added space counts as a change.
QStringList TextsOf(const StockLineBoxes& boxes) {
    QStringList out;
    for (const QLineEdit* e : {boxes.item, boxes.newCode, boxes.pieces, boxes.length, boxes.colour})
        out << (e ? e->text() : QString());
    return out;
}

QString StockText(int id) {
    return GetMessageOr(id, {
        {kMsgAddLineToDocument, "Add the line %1 to the document?"},
        {kMsgSaveDocumentAndAddLine, "Save the changes of the document and add the line %1 to it?"},
        {kMsgStockLineNotMoved, "The line %1 was neither added to the stock nor taken out of it."},
        {kMsgDropLine, "Drop the line"},
        {kMsgLinePieces, "%1 pieces"},
        {kMsgLineLength, "length %1"},
        {kMsgLineColour, "colour %1"},
        {kMsgStockMovesNotWritten, "The stock movements made here are not written in a document yet. Yes writes "
                                   "their document, No takes them back out of the stock."},
        {kMsgStockMovesNotWrittenTakenOut, "The stock movements made here are not written in a document yet. Yes "
                                           "writes their document, No puts what was taken out back into the stock."},
        {kMsgStockMovesNotWrittenBoth, "The stock movements made here are not written in a document yet. Yes writes "
                                       "their document, No takes what was added back out of the stock and puts what "
                                       "was taken out back in."},
        {kMsgStockMovesNotTakenBack, "The stock movements cannot be taken back (%1): write their document."},
        {kMsgDocumentNeeds, "The document is not saved: fill in %1."},
        {kMsgLinePiece, "%1 piece"},
        {kMsgLinePiecesMany, "%1 pieces"},
        {kMsgCompanyHasDocument,
         "%3 already has a document %1 %2, dated %4. Save this document under the same name and number too?"},
        {kMsgDocumentNamedExists,
         "A document %1 %2, dated %3, exists already. Save this document under the same name and number too?"},
    });
}

// Chooses among three messages by the size of the count, ignoring its sign, and puts the count in
// as it was typed. 1 takes the singular; 2 to 19 take the plain plural; 20 and above take the
// "many" form unless the last two digits are 01 to 19. So 20, 100 and 120 take the "many" form,
// while 101 and 119 take the plain plural.
QString PiecesNamed(const QString& count) {
    bool whole = false;
    const qint64 n = count.trimmed().toLongLong(&whole);
    if (!whole) return StockText(kMsgLinePieces).arg(count);
    const qint64 a = n < 0 ? -n : n;
    if (a == 1) return StockText(kMsgLinePiece).arg(count);
    const qint64 lastTwo = a % 100;
    // The test for 20 and above keeps a count of 0 out of this branch, since its last two digits
    // are 0 as well.
    if (a >= 20 && (lastTwo == 0 || lastTwo >= 20)) return StockText(kMsgLinePiecesMany).arg(count);
    return StockText(kMsgLinePieces).arg(count);
}

// Builds the parts in a fixed order and joins only those present, so an empty box leaves no stray
// comma. With item "C50-01", pieces "5", length "0" and no colour, the English texts give "C50-01,
// 5 pieces". The new item code is not named even when it is filled in.
QString LineNamed(const StockLineBoxes& boxes) {
    QStringList parts;
    const auto text = [](const QLineEdit* e) { return e ? e->text().trimmed() : QString(); };
    // Compares text, not a number: only exactly "0" counts as nothing typed, so "00" is still
    // named.
    const auto counted = [](const QString& t) { return !t.isEmpty() && t != QLatin1String("0"); };
    if (!text(boxes.item).isEmpty()) parts << text(boxes.item);
    if (counted(text(boxes.pieces))) parts << PiecesNamed(text(boxes.pieces));
    if (counted(text(boxes.length))) parts << StockText(kMsgLineLength).arg(text(boxes.length));
    if (!text(boxes.colour).isEmpty()) parts << StockText(kMsgLineColour).arg(text(boxes.colour));
    return parts.join(QStringLiteral(", "));
}

// Any number not listed here, 0 included, falls through to the pieces box, so a refusal without a
// message still gives a box to focus.
QLineEdit* RefusedBox(int refusal, const StockLineBoxes& boxes) {
    if (refusal == 45 || refusal == 46) return boxes.item;
    const bool length = refusal == 50 || refusal == 51 || refusal == 52 || refusal == kMsgLengthBelowOne ||
                        refusal == kMsgLengthTooLarge;
    return length ? boxes.length : boxes.pieces;
}

// A message number takes precedence; r.error is shown only when messageId is 0. The number
// returned is meant to be handed on to FocusRefusedBox.
int SayStockRefusal(const QWidget* form, const StockResult& r, bool takeOut) {
    if (r.messageId) Say(form, r.messageId);
    else
        Dialogs().Message(
            (takeOut ? GetMessageOr(kMsgLineNotTakenOutOfStock, QStringLiteral("The line was not taken out of the stock: %1"))
                     : GetMessageOr(kMsgLineNotAddedToStock, QStringLiteral("The line was not added to the stock: %1")))
                .arg(r.error),
            form->windowTitle(), MsgIcon::Error);
    return r.messageId;
}

// The constant false lets a caller refuse and move the focus in one return statement.
bool FocusRefusedBox(int refusal, const StockLineBoxes& boxes) {
    RefusedBox(refusal, boxes)->setFocus(Qt::OtherFocusReason);
    return false;
}

// Looks for another document first and asks only when one is found. A failed lookup and a No both
// return false, so a caller cannot tell them apart and simply does not store.
bool MayStoreDocumentNamed(const QWidget* form, Database& projects, const QString& doc, qint64 nr,
                           const QVariant& custId, const QString& company, qint64 exceptId) {
    std::optional<StockDocumentRow> other;
    if (!FindCompanyDocumentNamed(projects, doc, nr, custId, exceptId, other, DialogsSink())) return false;
    if (!other) return true;
    const QString date = other->date.isValid() ? StockDateText(other->date) : QStringLiteral("-");
    // The other document named as it is stored, not as this one was typed.
    const QString name = other->doc.trimmed(), number = QString::number(nr);
    // All the values go into one arg() call, so a "%1" inside a document or company name is not
    // taken for a placeholder. The order of the values must match the numbers in the texts: with a
    // company, %3 is the company and %4 the date; without one, %3 is the date.
    const QString question =
        company.trimmed().isEmpty()
            ? StockText(kMsgDocumentNamedExists).arg(name, number, date)
            : StockText(kMsgCompanyHasDocument).arg(name, number, company.trimmed(), date);
    return Dialogs().AskYesNo(question, form->windowTitle(), MsgIcon::Question, Answer::No);
}

// Searches the labels of the whole window, since a label need not share the box's parent, and
// takes the first whose buddy is the box. "&Pieces:" becomes "Pieces". A label without setBuddy is
// not found, and the object name is used instead.
QString BoxNamed(const QWidget* box) {
    for (const QLabel* l : box->window()->findChildren<QLabel*>())
        if (l->buddy() == box) {
            QString t = l->text();
            t.remove(QLatin1Char('&'));
            t.remove(QLatin1Char(':'));
            return t.trimmed();
        }
    return box->objectName();
}

void Say(const QWidget* form, int message) {
    Dialogs().Message(StockMessageText(message, GetMessage(message)), form->windowTitle());
}

namespace {

// An answer's effect on the stock, counted while the answer waits to be
// carried out.
class AnsweredEffect {
public:
    // The list stores the address of this object, which is why copying is deleted: a copy would
    // not be in the list itself.
    explicit AnsweredEffect(StockEffect effect) : effect_(std::move(effect)) { Waiting().push_back(this); }
    ~AnsweredEffect() { Forget(); }
    AnsweredEffect(const AnsweredEffect&) = delete;
    AnsweredEffect& operator=(const AnsweredEffect&) = delete;

    // Carried out (or dropped): no longer counted.
    void Forget() {
        std::vector<AnsweredEffect*>& w = Waiting();
        w.erase(std::remove(w.begin(), w.end(), this), w.end());
    }
    StockResult RunOn(Database& projects) const { return effect_(projects); }

    // The effects waiting, in the order their answers were given.
    static std::vector<AnsweredEffect*>& Waiting() {
        static std::vector<AnsweredEffect*> waiting;
        return waiting;
    }

private:
    StockEffect effect_;
};

}  // namespace

// The effects run for real inside the transaction, each seeing what the ones before it changed. If
// the stock holds 5 pieces and a waiting answer takes out 3, an effect taking out 4 meets only 2.
// The result is computed before `trial` is destroyed, so it reflects that state although nothing
// is kept.
StockResult TryOnAnsweredStock(Database& projects, const StockEffect& effect) {
    // Rolled back as it goes.
    Transaction trial(projects);
    if (!trial.Ok()) return StockResult::Failed(projects.LastError());
    // An earlier answer the stock refuses changes nothing here; carried out,
    // it stops the end before this one.
    const std::vector<AnsweredEffect*> earlier = AnsweredEffect::Waiting();
    for (const AnsweredEffect* a : earlier) a->RunOn(projects);
    return effect(projects);
}

// Places a step that forgets the effect ahead of the answer's own steps. Without that order, a
// trial made while the answer is being carried out would count its effect a second time, on top of
// the real change.
CloseAnswer CountedOnTheStock(const CloseAnswer& answer, StockEffect effect) {
    if (!answer.CarriesOutSomething()) return answer;
    // Held by the answer (and its copies): dropped with it.
    auto counted = std::make_shared<AnsweredEffect>(std::move(effect));
    return CloseAnswer::After([counted] {
               counted->Forget();
               return true;
           })
        .Then(answer);
}

QTableWidget* MakeStockLineGrid(QWidget* parent, const QStringList& headers, std::initializer_list<int> widths) {
    auto* grid = Named<QTableWidget>(parent, "DBGrid1", 0, int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    int c = 0;
    for (const int w : widths) grid->setColumnWidth(c++, w);
    grid->verticalHeader()->hide();
    // The last column takes the rest of the grid, up to its right edge.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->verticalHeader()->setDefaultSectionSize(parent->fontMetrics().height() + 6);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

// The result follows the grid's current font and style, so a width computed before either changes
// may no longer fit.
int CellWidthFor(const QTableWidget* grid, const QString& text) {
    // What the grid's cells ask of the style for a text, as its own column
    // sizing does, and the grid line beside the cell.
    QStyleOptionViewItem opt;
    opt.initFrom(grid);
    opt.font = grid->font();
    opt.fontMetrics = grid->fontMetrics();
    // Without this feature flag the style would leave the text out of the size it works out.
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    opt.text = text;
    const int gridLine = grid->showGrid() ? 1 : 0;
    return grid->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), grid).width() + gridLine;
}

// Widens columns that are too narrow and leaves wider ones alone, once now and again for the
// columns whose heads change. A width set smaller afterwards stays until the next head change.
void KeepHeadsWhole(QTableWidget* grid) {
    QHeaderView* heads = grid->horizontalHeader();
    const auto fit = [grid, heads](int first, int last) {
        for (int c = first; c <= last; ++c)
            if (grid->columnWidth(c) < heads->sectionSizeHint(c)) grid->setColumnWidth(c, heads->sectionSizeHint(c));
    };
    fit(0, grid->columnCount() - 1);
    // The grid is the context object, so the connection ends with it and the captured pointers are
    // not used after its destruction.
    QObject::connect(grid->model(), &QAbstractItemModel::headerDataChanged, grid,
                     [fit](Qt::Orientation o, int first, int last) {
                         if (o == Qt::Horizontal) fit(first, last);
                     });
}

bool OpensTheChooser(const QKeyEvent* k) {
    // Arrow keys on the number pad carry the keypad modifier; masking it lets them work like the
    // others. The remaining modifiers must match exactly, so Alt+F4 is left to close the window.
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    return (k->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
           ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && mods == Qt::AltModifier);
}

namespace {

class RowKeys : public QObject {
public:
    RowKeys(QTableWidget* grid, std::initializer_list<int> keys, std::function<void(int)> act)
        : QObject(grid), grid_(grid), keys_(keys), act_(std::move(act)) {
        grid->installEventFilter(this);
    }

    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != grid_ || e->type() != QEvent::KeyPress) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        // Returning false hands the key on to the grid, so with Shift or Ctrl held its usual
        // handling stays.
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !keys_.contains(k->key())) return false;
        const int row = grid_->currentRow();
        // Nothing of the grid is read after `act`: what it opens may change
        // the grid's rows meanwhile.
        if (row >= 0) act_(row);
        // The key is consumed even when no row is current, so the grid does not act on it either.
        return true;
    }

private:
    QTableWidget* grid_;
    QList<int> keys_;
    std::function<void(int)> act_;
};

}  // namespace

void ActOnRowByKeys(QTableWidget* grid, std::initializer_list<int> keys, std::function<void(int row)> act) {
    // No pointer is kept here: the filter is a child of the grid and is deleted with it.
    new RowKeys(grid, keys, std::move(act));
}

// For an item, the search starts from the code in the box that was entered, and the other code is
// passed empty. A null `target`, as when no box was entered, matches neither test and returns at
// once.
void PickForStockLineBox(QWidget* window, QWidget* target, const StockLineBoxes& boxes) {
    if (target == boxes.colour) {
        TF_SelCuloare* picker = EnsureForm(F_SelCuloare);
        if (!boxes.colour->text().isEmpty()) picker->PresetColour = boxes.colour->text();
        ExecPickerOver(picker, window);
        if (!picker->ChosenColour.isEmpty()) boxes.colour->setText(picker->ChosenColour);
        return;
    }
    if (target != boxes.item && target != boxes.newCode) return;
    const std::optional<ItemChoice> c = target == boxes.item ? PickItem(window, boxes.item->text(), QString())
                                                             : PickItem(window, QString(), boxes.newCode->text());
    // Without a choice all five boxes keep their texts. With one, the counts and colour are
    // emptied, as they were typed for the item shown before.
    if (c) {
        boxes.item->setText(c->itemNo);
        boxes.newCode->setText(c->newCode);
        boxes.pieces->clear();
        boxes.length->clear();
        boxes.colour->clear();
    }
}

}  // namespace kesto
