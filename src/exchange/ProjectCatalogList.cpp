/*
 * Drives a window that lists one project's rows of one list table and lets the user add or delete
 * them. Showing the window settles the project and calls Reload, which fills rows_ from the
 * database and rebuilds the grid from it. Grid row r therefore stands for rows_[r], and deletion
 * relies on that match to find the rowid. Adding and deleting write to the database first and then
 * reload, so the grid shows what is stored, not what was asked for.
 */
#include "exchange/ProjectCatalogList.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "platform/UserDialogs.h"
#include "platform/MessageSink.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

// listTable must be a name FindCatalogList finds, because the result is dereferenced at once;
// list_ is a copy of that entry.
ProjectCatalogList::ProjectCatalogList(QWidget* parent, const QString& formName, const QString& caption,
                                       const QString& listTable, const QString& columnTitle,
                                       std::function<std::optional<QString>(QWidget*)> pick)
    : QWidget(parent, Qt::Window), Pick(std::move(pick)), list_(*FindCatalogList(listTable)) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(formName);
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, 1);
    DBGrid1->setHorizontalHeaderLabels({columnTitle});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);

    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Add"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Delete"));
    MyButton3 = Named<QPushButton>(this, "MyButton3", QStringLiteral("Close"));

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(MyButton1);
    buttons->addWidget(MyButton2);
    buttons->addStretch(1);
    buttons->addWidget(MyButton3);
    auto* main = new QHBoxLayout(this);
    main->addWidget(DBGrid1, 1);
    main->addLayout(buttons);
    resize(300, 320);

    connect(MyButton1, &QPushButton::clicked, this, &ProjectCatalogList::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &ProjectCatalogList::MyButton2Click);
    connect(MyButton3, &QPushButton::clicked, this, &ProjectCatalogList::MyButton3Click);
    SetFormKeys(this, nullptr, MyButton3);
    DBGrid1->installEventFilter(this);
}

// Ctrl+Del is the grid's own key, never the main menu's: the lists of
// property-dialog codes, optimisation parameters and series delete their
// current row with it after the question "Delete record?" (default No); the
// other lists do nothing with it.
bool ProjectCatalogList::eventFilter(QObject* watched, QEvent* e) {
    if (watched != DBGrid1 || (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress))
        return QWidget::eventFilter(watched, e);
    auto* key = static_cast<QKeyEvent*>(e);
    // The keypad flag is masked out so that Del on the numeric keypad counts as well; with Shift
    // or Alt added the key is left alone.
    if (key->key() != Qt::Key_Delete || (key->modifiers() & ~Qt::KeypadModifier) != Qt::ControlModifier)
        return QWidget::eventFilter(watched, e);
    key->accept();
    // Qt sends ShortcutOverride before it tries the shortcuts, and accepting it makes the key
    // arrive again as a KeyPress. Only that second event does the work, so the question is asked
    // once.
    if (e->type() == QEvent::ShortcutOverride) return true;
    const bool deletesRows = list_.listTable == QLatin1String("Proj_SetsHelp") ||
                             list_.listTable == QLatin1String("Proj_OptParam") ||
                             list_.listTable == QLatin1String("Proj_SeriesSets");
    const int row = DBGrid1->currentRow();
    if (deletesRows && row >= 0 && row < int(rows_.size()) &&
        Dialogs().AskYesNo(GetMessageOr(kMsgDeleteRecord, QStringLiteral("Delete record?")), QString(), MsgIcon::Question, Answer::No))
        MyButton2Click();
    return true;
}

void ProjectCatalogList::ShowForProject(int32_t pgNr) {
    Project = pgNr;
    projectGiven_ = true;
    // show() on a visible window sends no show event, so the rows are read here; for a hidden
    // window showEvent reads them.
    if (isVisible()) Reload();
    show();
    raise();
    activateWindow();
}

void ProjectCatalogList::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous events come from the window system, for instance when a minimised window is
    // restored, and must not switch the project.
    if (e->spontaneous()) return;
    if (!projectGiven_) Project = App().CurrentProject;
    // A given project counts for one showing; the next one without it falls back to the open
    // project.
    projectGiven_ = false;
    Reload();
}

void ProjectCatalogList::Reload() {
    ReadListRows(App().ADOConnection1, list_, Project, rows_, DialogsSink());
    // Going through zero rows drops the old items and the old current cell before the new rows
    // come in.
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(rows_.size()));
    for (int r = 0; r < int(rows_.size()); ++r) DBGrid1->setItem(r, 0, new QTableWidgetItem(rows_[size_t(r)].key));
    if (!rows_.empty()) DBGrid1->setCurrentCell(0, 0);
}

QStringList ProjectCatalogList::Keys() const {
    QStringList out;
    for (const ListRow& r : rows_) out << r.key;
    return out;
}

void ProjectCatalogList::MyButton1Click() {
    if (!Pick || Project < 0) return;
    const std::optional<QString> key = Pick(this);
    if (!key || key->isEmpty()) return;
    AddListRow(App().ADOConnection1, list_, Project, *key, DialogsSink());
    Reload();
    // The new key stands in its sorted place and becomes the current row.
    for (int r = 0; r < int(rows_.size()); ++r)
        if (rows_[size_t(r)].key == *key) DBGrid1->setCurrentCell(r, 0);
}

void ProjectCatalogList::MyButton2Click() {
    const int row = DBGrid1->currentRow();
    if (row < 0 || row >= int(rows_.size())) return;
    DeleteListRow(App().ADOConnection1, list_, rows_[size_t(row)].rowid, DialogsSink());
    Reload();
    // The row that moved up becomes current, or the new last one: deleting row 4 of five leaves
    // four, and min(4, 3) gives row 3.
    if (!rows_.empty()) DBGrid1->setCurrentCell(std::min(row, int(rows_.size()) - 1), 0);
}

void ProjectCatalogList::MyButton3Click() { close(); }

}  // namespace kesto
