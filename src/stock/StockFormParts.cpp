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

#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "catalog/pickers/SelCuloare.h"
#include "exchange/pickers/CatalogPicker.h"
#include "exchange/pickers/SelItem.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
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

QString IntText(const std::optional<qint64>& v) { return v ? QString::number(*v) : QString(); }

QStringList TextsOf(const StockLineBoxes& boxes) {
    QStringList out;
    for (const QLineEdit* e : {boxes.item, boxes.newCode, boxes.pieces, boxes.length, boxes.colour})
        out << (e ? e->text() : QString());
    return out;
}

void Say(int message) { Dialogs().Message(StockMessageText(message, GetMessage(message))); }

QTableWidget* MakeStockLineGrid(QWidget* parent, const QStringList& headers, std::initializer_list<int> widths) {
    auto* grid = Named<QTableWidget>(parent, "DBGrid1", 0, int(headers.size()));
    grid->setHorizontalHeaderLabels(headers);
    int c = 0;
    for (const int w : widths) grid->setColumnWidth(c++, w);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(parent->fontMetrics().height() + 6);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

int CellWidthFor(const QTableWidget* grid, const QString& text) {
    // What the grid's cells ask of the style for a text, as its own column
    // sizing does, and the grid line beside the cell.
    QStyleOptionViewItem opt;
    opt.initFrom(grid);
    opt.font = grid->font();
    opt.fontMetrics = grid->fontMetrics();
    opt.features = QStyleOptionViewItem::HasDisplay;
    opt.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    opt.text = text;
    const int gridLine = grid->showGrid() ? 1 : 0;
    return grid->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), grid).width() + gridLine;
}

void KeepHeadsWhole(QTableWidget* grid) {
    QHeaderView* heads = grid->horizontalHeader();
    const auto fit = [grid, heads](int first, int last) {
        for (int c = first; c <= last; ++c)
            if (grid->columnWidth(c) < heads->sectionSizeHint(c)) grid->setColumnWidth(c, heads->sectionSizeHint(c));
    };
    fit(0, grid->columnCount() - 1);
    QObject::connect(grid->model(), &QAbstractItemModel::headerDataChanged, grid,
                     [fit](Qt::Orientation o, int first, int last) {
                         if (o == Qt::Horizontal) fit(first, last);
                     });
}

bool OpensTheChooser(const QKeyEvent* k) {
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
        if ((k->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !keys_.contains(k->key())) return false;
        const int row = grid_->currentRow();
        // Nothing of the grid is read after `act`: what it opens may change
        // the grid's rows meanwhile.
        if (row >= 0) act_(row);
        return true;
    }

private:
    QTableWidget* grid_;
    QList<int> keys_;
    std::function<void(int)> act_;
};

}  // namespace

void ActOnRowByKeys(QTableWidget* grid, std::initializer_list<int> keys, std::function<void(int row)> act) {
    new RowKeys(grid, keys, std::move(act));
}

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
    if (c) {
        boxes.item->setText(c->itemNo);
        boxes.newCode->setText(c->newCode);
        boxes.pieces->clear();
        boxes.length->clear();
        boxes.colour->clear();
    }
}

}  // namespace kesto
