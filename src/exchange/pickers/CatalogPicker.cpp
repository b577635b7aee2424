/*
 * Keeps the rows of a fixed query in memory, shows them in a grid and narrows them by the search
 * boxes. The filter hides grid rows instead of removing them, so a grid row number is also the
 * index into rows_; sorting the grid would break that. Columns are numbered in two ways, by query
 * and by grid, and gridColumns_ leads from the second to the first. Each showing empties the boxes
 * and Choice, calls Showing, reads the rows and filters them.
 */
#include "exchange/pickers/CatalogPicker.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "catalog/engine/TableDataset.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/GridColumns.h"

namespace kesto {

CatalogPicker::CatalogPicker(QWidget* parent, const QString& formName, const QString& caption, QString sql,
                             QStringList queryColumns, std::vector<std::pair<int, QString>> gridColumns,
                             int keyColumn)
    : QDialog(parent),
      sql_(std::move(sql)),
      queryColumns_(std::move(queryColumns)),
      gridColumns_(std::move(gridColumns)),
      keyColumn_(keyColumn) {
    setObjectName(formName);
    setWindowTitle(caption);

    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, int(gridColumns_.size()));
    QStringList titles;
    for (const auto& c : gridColumns_) titles << c.second;
    // Titles are set once; SetGridColumn later changes a column's source but not its title.
    DBGrid1->setHorizontalHeaderLabels(titles);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setMinimumSize(320, 260);

    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("OK"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Cancel"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // Cancel while it has the focus.
    MyButton2->setAutoDefault(false);

    searchRow_ = new QHBoxLayout;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(MyButton1);
    buttons->addWidget(MyButton2);
    auto* main = new QVBoxLayout(this);
    main->addLayout(searchRow_);
    main->addWidget(DBGrid1, 1);
    main->addLayout(buttons);

    // MyButton1Click is virtual, so OK and the double click both reach a derived picker's own
    // version.
    connect(MyButton1, &QPushButton::clicked, this, [this] { MyButton1Click(); });
    connect(MyButton2, &QPushButton::clicked, this, &CatalogPicker::MyButton2Click);
    SetFormKeys(this, MyButton1, MyButton2);
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this] { MyButton1Click(); });
}

// The first box added gets the focus at each showing. No signal is connected here: the derived
// picker does that, as it decides how its boxes work together.
QLineEdit* CatalogPicker::AddSearchBox(const QString& labelName, const QString& labelText, const QString& boxName,
                                       int queryColumn) {
    auto* label = Named<QLabel>(this, labelName, labelText);
    auto* box = Named<QLineEdit>(this, boxName);
    label->setBuddy(box);
    searchRow_->addWidget(label);
    searchRow_->addWidget(box, 1);
    searches_.push_back({box, queryColumn});
    return box;
}

void CatalogPicker::SetGridColumn(int gridColumn, int queryColumn) {
    // A number outside the grid is ignored. The change shows at the next FillGrid, hence the call
    // before Reload.
    if (gridColumn >= 0 && gridColumn < int(gridColumns_.size())) gridColumns_[size_t(gridColumn)].first = queryColumn;
}

bool CatalogPicker::Reload(Database& db, MessageSink& messages) {
    rows_.clear();
    QSqlQuery q = db.Query(sql_);
    while (q.next()) {
        QStringList row;
        row.reserve(queryColumns_.size());
        // Values are taken by position, so queryColumns_ must have the order and length of the
        // SELECT list. NULL becomes an empty string.
        for (int c = 0; c < queryColumns_.size(); ++c) row << (q.value(c).isNull() ? QString() : q.value(c).toString());
        rows_.push_back(std::move(row));
    }
    // A read that stops part-way shows no rows rather than some as if all.
    QString why;
    if (db.ReadFailed(q)) {
        why = db.LastError();
        rows_.clear();
    }
    // Also runs after a failed read, so that the rows of the last showing are gone before the
    // message comes.
    FillGrid();
    if (why.isEmpty()) return true;
    messages.Message(AsSentence(GetMessageOr(kMsgListNotRead, QStringLiteral("The list \"%1\" could not be read: %2"))
                                    .arg(windowTitle(), why)),
                     MsgIcon::Error);
    return false;
}

void CatalogPicker::FillGrid() {
    // Going down to zero first drops the old items together with their rows.
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r)
        for (int c = 0; c < int(gridColumns_.size()); ++c)
            DBGrid1->setItem(r, c, new QTableWidgetItem(rows_[size_t(r)].value(gridColumns_[size_t(c)].first)));
    // Every column as wide as its longest text, so that no designation is cut;
    // the last one takes what is left.
    DBGrid1->resizeColumnsToContents();
    StretchLastColumnAgain(DBGrid1);
}

void CatalogPicker::ApplyFilter() {
    int first = -1;
    for (int r = 0; r < int(rows_.size()); ++r) {
        bool passes = true;
        for (const Search& s : searches_) {
            const QString text = s.box->text();
            if (text.isEmpty()) continue;
            // The added % makes the typed text a beginning: "12" keeps "120" and hides "312".
            if (!LikeMatch(rows_[size_t(r)].value(s.column), QString(text + QLatin1Char('%')))) {
                passes = false;
                break;
            }
        }
        DBGrid1->setRowHidden(r, !passes);
        if (passes && first < 0) first = r;
    }
    // The current row moves to the first match at each filtering, even if the old one still
    // passes. With no match it is cleared, and OK then finds no key.
    if (first >= 0)
        DBGrid1->setCurrentCell(first, 0);
    else
        DBGrid1->setCurrentCell(-1, -1);
}

void CatalogPicker::ClearSearch() {
    // A box that had text emits textChanged here, so a picker connected to that signal filters its
    // old rows; the ApplyFilter after Reload settles what is shown.
    for (const Search& s : searches_) s.box->clear();
}

int CatalogPicker::VisibleRowCount() const {
    int n = 0;
    for (int r = 0; r < DBGrid1->rowCount(); ++r)
        if (!DBGrid1->isRowHidden(r)) ++n;
    return n;
}

QString CatalogPicker::ValueAt(int gridRow, int queryColumn) const {
    // Qt's -1 for "no current row" ends here as an empty string, and so does a column the row does
    // not have.
    if (gridRow < 0 || gridRow >= int(rows_.size())) return {};
    return rows_[size_t(gridRow)].value(queryColumn);
}

QString CatalogPicker::CurrentValue(int queryColumn) const {
    const int row = DBGrid1->currentRow();
    // A row can be current and hidden at once; its value must not be taken, since the user does
    // not see it.
    if (row < 0 || DBGrid1->isRowHidden(row)) return {};
    return ValueAt(row, queryColumn);
}

void CatalogPicker::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous events come from the window system, as when a minimised window is restored; they
    // must not empty the search or read again.
    if (e->spontaneous()) return;
    ClearSearch();
    Choice.clear();
    // Has to stand between ClearSearch, which would wipe a preset search, and Reload and
    // ApplyFilter, which use the columns and texts set here.
    Showing();
    Reload(App().ADOConnection2, DialogsSink());
    ApplyFilter();
    if (!searches_.empty()) searches_.front().box->setFocus();
}

void CatalogPicker::MyButton1Click() {
    // Set before accept(), because the caller reads Choice as soon as exec() returns. Without a
    // visible current row it becomes empty, which PickFrom reports as nothing chosen.
    Choice = CurrentValue(keyColumn_);
    accept();
}

void CatalogPicker::MyButton2Click() { reject(); }

void ExecPickerOver(QDialog* picker, QWidget* parent) {
    QWidget* owner = parent ? parent->window() : nullptr;
    // setParent with flags keeps the picker a window of its own; without Qt::Dialog it could end
    // up embedded in the owner. With no `parent` the picker keeps the owner it has.
    if (owner && picker->parentWidget() != owner) picker->setParent(owner, picker->windowFlags() | Qt::Dialog);
    picker->exec();
}

}  // namespace kesto
