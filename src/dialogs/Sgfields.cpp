#include "dialogs/Sgfields.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <functional>

#include "app/engine/AppState.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/DesignerDialog.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/GridKeys.h"
#include "app/widgets/UnsavedInput.h"
#include "catalog/pickers/SelectGlass.h"
#include "catalog/pickers/Sets.h"
#include "dialogs/FormaDefinita.h"
#include "dialogs/engine/SetHelp.h"
#include "dialogs/pickers/Selectprofile.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/WidgetDialogs.h"
#include "platform/widgets/DropDownKeys.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_SgFields* F_SgFields = nullptr;

namespace {

// What the user sees and edits of a row (not where it was loaded from); a
// row with nothing typed into it is no field.
bool SameRows(const std::vector<FieldRow>& a, const std::vector<FieldRow>& b) {
    const auto fields = [](const std::vector<FieldRow>& rows) {
        std::vector<const FieldRow*> out;
        for (const FieldRow& r : rows)
            if (!FieldRowEmpty(r)) out.push_back(&r);
        return out;
    };
    const std::vector<const FieldRow*> x = fields(a), y = fields(b);
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const FieldRow* l, const FieldRow* r) {
        return l->Cells == r->Cells && l->Properties == r->Properties;
    });
}

constexpr int kWidths[kFieldColumns] = {74, 74, 80, 69, 74, 74, 74, 74, 74};

// Hands every cell editor to the dialog's key watch, so that Backspace and
// Delete typed into a cell are seen too.
class WatchedEditors : public QStyledItemDelegate {
public:
    WatchedEditors(QObject* watcher, QObject* parent) : QStyledItemDelegate(parent), watcher_(watcher) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor) editor->installEventFilter(watcher_);
        return editor;
    }

private:
    QObject* watcher_;
};

// The grid of the fields. An editor opens only in a cell its row's set has:
// whatever would open one elsewhere (a double-click, F2, a key typed, a
// paste) opens it where a click on that cell gives the keys, in the next
// cell on its right that the set has, and hands it the key typed.
class FieldsTable : public QTableWidget {
public:
    FieldsTable(int rows, int columns, QWidget* parent) : QTableWidget(rows, columns, parent) {}
    // The column of `row` whose editor takes an edit meant for `column`.
    std::function<int(int row, int column)> EditedColumn;

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
        const int column = index.isValid() && EditedColumn ? EditedColumn(index.row(), index.column()) : index.column();
        if (column == index.column()) return QTableWidget::edit(index, trigger, event);
        // A cell that became current moves on by itself (the dialog moves it).
        if (trigger == CurrentChanged) return false;
        const QModelIndex to = model()->index(index.row(), column);
        if (currentIndex() != to) setCurrentIndex(to);
        if (QWidget* editor = indexWidget(to)) {
            // Open there already, as the cell became current.
            editor->setFocus(Qt::OtherFocusReason);
            if (trigger == AnyKeyPressed && event && event->type() == QEvent::KeyPress)
                QApplication::sendEvent(editor, event);
            return true;
        }
        return QTableWidget::edit(to, trigger, event);
    }
    void keyPressEvent(QKeyEvent* e) override {
        // A paste on the grid itself goes into the current cell's editor, as a key typed does.
        if (e->matches(QKeySequence::Paste) && edit(currentIndex(), AnyKeyPressed, e)) return;
        QTableWidget::keyPressEvent(e);
    }
};

}  // namespace

TF_SgFields::TF_SgFields(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_SgFields"));
    setWindowTitle(QStringLiteral("Fields"));
    setWindowFlags(windowFlags() | Qt::WindowMinimizeButtonHint);
    resize(702, 267);

    Button3 = Named<QPushButton>(this, "Button3", QStringLiteral("Help"));
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("Select Value"));
    ComboBox1 = Named<QComboBox>(this, "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMinimumWidth(180);
    // The grid opens the list by Alt+Up too.
    CloseListByTheKeysThatOpenIt(ComboBox1);
    MyButton3 = Named<QPushButton>(this, "MyButton3", QStringLiteral("Properties"));

    auto* grid = Named<FieldsTable>(this, "sg", 2, kFieldColumns);
    grid->EditedColumn = [this](int row, int column) { return EditedColumn(row, column); };
    sg = grid;
    sg->verticalHeader()->setDefaultSectionSize(17);
    sg->verticalHeader()->hide();
    // The last column takes the rest of the grid, up to its right edge,
    // also in a window a longer language left wider.
    sg->horizontalHeader()->setStretchLastSection(true);
    sg->setEditTriggers(QAbstractItemView::AllEditTriggers);
    sg->setTabKeyNavigation(true);
    sg->setSelectionMode(QAbstractItemView::ContiguousSelection);
    sg->setItemDelegate(new WatchedEditors(this, sg));
    WalkCellsByArrows(sg);
    for (int c = 0; c < kFieldColumns; ++c) sg->setColumnWidth(c, kWidths[c]);

    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("Save"));
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));

    auto* top = new QHBoxLayout;
    top->addWidget(Button3);
    top->addSpacing(12);
    top->addWidget(Label1);
    top->addWidget(ComboBox1);
    top->addStretch();
    top->addWidget(MyButton3);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(Button1);
    bottom->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(sg, 1);
    layout->addLayout(bottom);

    sg->installEventFilter(this);
    sg->viewport()->installEventFilter(this);
    ComboBox1->installEventFilter(this);
    if (ComboBox1->lineEdit()) ComboBox1->lineEdit()->installEventFilter(this);
    ComboBox1->view()->window()->installEventFilter(this);
    ComboBox1->view()->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(MyButton3, &QPushButton::clicked, this, [this] { MyButton3Click(); });
    SetFormKeys(this, Button1, Button2);
    connect(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(); });
    connect(ComboBox1->lineEdit(), &QLineEdit::textEdited, this, [this] { ComboBox1Change(); });
    connect(sg, &QTableWidget::cellChanged, this, [this](int r, int c) {
        if (!filling_) sgSetEditText(c, r, CellText(r, c));
    });
    connect(sg, &QTableWidget::currentCellChanged, this, [this](int r, int c, int pr, int pc) {
        if (!filling_) sgSelectCell(c, r, pr, pc);
    });
}

TF_SgFields::~TF_SgFields() {
    if (F_SgFields == this) F_SgFields = nullptr;
}

Database* TF_SgFields::Settings() const { return HasApp() ? &App().ADOConnection2 : nullptr; }

QString TF_SgFields::Series() const { return Session ? Session->EditedPosition().POS_SERIES : QString(); }

QString TF_SgFields::CellText(int row, int column) const {
    const QTableWidgetItem* item = sg->item(row, column);
    return item ? item->text() : QString();
}

void TF_SgFields::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The keys the window is given pass here first.
    if (windowHandle()) windowHandle()->installEventFilter(this);
    if (!e->spontaneous()) FormShow();
}

void TF_SgFields::ShowCell(int row, int column, const QString& value) {
    const bool was = filling_;
    filling_ = true;
    QTableWidgetItem* item = sg->item(row, column);
    if (!item) sg->setItem(row, column, item = new QTableWidgetItem);
    item->setText(value);
    // The editor open on the cell shows the text as the dialog wrote it:
    // selected, as when the editor opened on it, so that a key typed
    // replaces it.
    if (auto* editor = qobject_cast<QLineEdit*>(sg->indexWidget(sg->model()->index(row, column))))
        if (editor->text() == value) editor->selectAll();
    filling_ = was;
}

void TF_SgFields::ShowRows() {
    const bool was = filling_;
    filling_ = true;
    sg->setRowCount(int(Rows.size()));
    for (int r = 0; r < int(Rows.size()); ++r)
        for (int c = 0; c < kFieldColumns; ++c) ShowCell(r, c, Rows[size_t(r)].Cells[size_t(c)]);
    filling_ = was;
}

void TF_SgFields::FormShow() {
    QStringList headers;
    for (const int m : kFieldHeaderMessages) headers << GetMessage(m);
    sg->setHorizontalHeaderLabels(headers);
    // Every caption is shown whole in the language of the day; the window
    // grows with the columns it needs.
    int columns = 0;
    for (int c = 0; c < kFieldColumns; ++c) {
        // What the column needs: the last one, stretched, may be wider.
        const int need = std::max(kWidths[c], sg->horizontalHeader()->sectionSizeHint(c));
        sg->setColumnWidth(c, need);
        columns += need;
    }
    // The grid's frame, its scroll bar and the window's margins.
    const int needed = columns + 2 * sg->frameWidth() + sg->verticalScrollBar()->sizeHint().width() + 30;
    if (needed > width()) resize(needed, height());
    setWindowState(windowState() & ~Qt::WindowMinimized);
    Rows = Session ? LoadFieldRows(Session->EditedPosition(), Level) : std::vector<FieldRow>{FieldRow{}};
    shownRows_ = Rows;
    ShowRows();
    filling_ = true;
    sg->setCurrentCell(0, 0);
    filling_ = false;
    // The dialog opens with the grid itself taking the keys: the editor it
    // may have opened on the first cell is closed (the first key typed opens
    // it again), at every showing alike.
    if (QWidget* editor = sg->indexWidget(sg->currentIndex()))
        emit sg->itemDelegateForIndex(sg->currentIndex())->closeEditor(editor, QAbstractItemDelegate::NoHint);
    sgSelectCell(0, 0);
    DeleteKeyPressed = false;
    mouseHeld_ = false;
}

void TF_SgFields::sgSelectCell(int column, int row, int previousRow, int previousColumn) {
    if (row < 0 || column < 0 || row >= int(Rows.size()) || column >= kFieldColumns) return;
    Database* settings = Settings();
    if (!settings) return;
    FieldRow& r = Rows[size_t(row)];
    QString notRead;
    const FieldSetFlags flags = ReadFieldSetFlags(*settings, r.Cells[kFieldSet], &notRead);
    if (!notRead.isEmpty()) {
        // Whether the set has this member is not known: the cell keeps what
        // it holds, with nothing offered.
        beadMessage_ = 0;
        listNotRead_ = notRead;
        ComboBox1->clear();
        ShowInValueList(r.Cells[size_t(column)]);
        PickerTargetGrid = sg;
        TellNotRead(notRead);
        return;
    }
    if (!FieldCellSelectable(column, r.Cells[kFieldSet], r.Cells[kFieldGlass], flags)) {
        // A member the set does not have: emptied, and the next cell of the
        // row on its right takes its place. Only a key walking back along
        // the row (Left, Shift+Tab) goes on to the previous one; a click
        // never gives the keys to a cell left of the one clicked, wherever
        // the user came from.
        r.Cells[size_t(column)].clear();
        r.Last[size_t(column)].clear();
        ShowCell(row, column, QString());
        const bool back = !mouseHeld_ && previousRow == row && previousColumn > column;
        const int next = back ? column - 1 : column + 1;
        if (next >= 0 && next < kFieldColumns) {
            // Moved on as if the user had come from where they were.
            const bool was = filling_;
            filling_ = true;
            sg->setCurrentCell(row, next);
            filling_ = was;
            sgSelectCell(next, row, previousRow, previousColumn);
            // The grid's own arrow key selects the cell it moved to once
            // its move is done: the selection is the current cell again.
            AfterThisEvent([this] { SelectCurrentCellOnly(); });
        }
        return;
    }
    if (previousColumn == kFieldSet && previousRow == row && column != kFieldSet) EditRowProperties(row);
    beadMessage_ = 0;
    LoadValueList(row, column);
    PickerTargetGrid = sg;
    FocusCurrentCell();
}

int TF_SgFields::EditedColumn(int row, int column) const {
    Database* settings = Settings();
    if (!settings || row < 0 || row >= int(Rows.size()) || column < 0 || column >= kFieldColumns) return column;
    const FieldRow& r = Rows[size_t(row)];
    QString notRead;
    const FieldSetFlags flags = ReadFieldSetFlags(*settings, r.Cells[kFieldSet], &notRead);
    // Whether the set has the cell is not known: it keeps what it holds.
    if (!notRead.isEmpty()) return column;
    for (int c = column; c < kFieldColumns; ++c)
        if (FieldCellSelectable(c, r.Cells[kFieldSet], r.Cells[kFieldGlass], flags)) return c;
    return column;
}

void TF_SgFields::SelectCurrentCellOnly() {
    const QModelIndex current = sg->currentIndex();
    if (!current.isValid() || sg->selectionModel()->selectedIndexes() == QModelIndexList{current}) return;
    sg->selectionModel()->select(current, QItemSelectionModel::ClearAndSelect);
}

void TF_SgFields::FocusCurrentCell() {
    // The grid opens an editor on each cell that becomes current: that
    // editor takes the keys, not the grid around it.
    if (QWidget* editor = sg->indexWidget(sg->currentIndex()))
        editor->setFocus(Qt::OtherFocusReason);
    else
        sg->setFocus(Qt::OtherFocusReason);
}

void TF_SgFields::LoadValueList(int row, int column) {
    Database* settings = Settings();
    if (!settings || row < 0 || row >= int(Rows.size())) return;
    FieldRow& r = Rows[size_t(row)];
    const QString series = Series();
    // A list that cannot be read offers nothing, and is told as not read
    // rather than as a list without values.
    listNotRead_.clear();
    const auto notRead = [this] {
        if (listNotRead_.isEmpty()) return false;
        ComboBox1->clear();
        TellNotRead(listNotRead_);
        return true;
    };
    const QString code = column != kFieldSet && !series.isEmpty()
                             ? SeriesProfileCode(*settings, series, r.Cells[kFieldSet], &listNotRead_)
                             : QString();
    ComboBox1->clear();
    ComboBox1->setEditText(r.Cells[size_t(column)]);
    if (notRead()) return;
    QStringList values;
    if (column == kFieldGlass && r.Cells[kFieldGlass].isEmpty() && !App().ProjectGlass.isEmpty()) {
        r.Cells[kFieldGlass] = r.Last[kFieldGlass] = App().ProjectGlass;
        ShowCell(row, kFieldGlass, App().ProjectGlass);
        ComboBox1->setEditText(App().ProjectGlass);
    }
    if (column == kFieldBead) {
        const AppState& s = App();
        const int set = FindSet(r.Cells[kFieldSet]);
        const bool casement = set >= 0 && SetCache[size_t(set)].sets_cayn == QLatin1String("Y");
        const BeadDepth depth = Session ? GlazingBeadDepth(Session->EditedPosition(), casement, r.Cells[kFieldCasement]) : BeadDepth{};
        beadMessage_ = depth.Message;
        if (depth.Message) {
            if (clicked_) {
                clicked_ = false;
                ShowBeadMessage();
            }
        } else if (series == s.ProjectSeries && r.Cells[kFieldGlass] == s.ProjectGlass &&
                   !s.ProjectGlazingBead.isEmpty() && r.Cells[kFieldBead].isEmpty() &&
                   ProjectBeadFits(*settings, s.ProjectGlazingBead, series, r.Cells[kFieldGlass], depth.Depth,
                                   &listNotRead_)) {
            r.Cells[kFieldBead] = r.Last[kFieldBead] = s.ProjectGlazingBead;
            ShowCell(row, kFieldBead, s.ProjectGlazingBead);
            ComboBox1->setEditText(s.ProjectGlazingBead);
        }
        const GlassCode glass = GlassCodeOfCell(r.Cells[kFieldGlass], false);
        if (glass.Error == GlassCode::UnknownInfill) {
            sg->setFocus();
            sg->setCurrentCell(row, kFieldSet);
            PickerTargetGrid = sg;
            Dialogs().Message(GetMessage(42) + glass.Infill, windowTitle());
            return;
        }
        if (listNotRead_.isEmpty()) values = GlazingBeadCandidates(*settings, glass.Code, series, depth.Depth, &listNotRead_);
    } else {
        values = FieldColumnValues(*settings, column, Level, series, code, &listNotRead_);
        // A pane takes a glass as well as an infill.
        if (column == kFieldGlass) values += GlassesOfSeries(*settings, series, &listNotRead_);
    }
    if (notRead()) return;
    // The list is sorted and offers each value once.
    values.removeDuplicates();
    values.sort();
    const QString text = ComboBox1->currentText();
    ComboBox1->addItems(values);
    // The list marks the value the cell holds, when it offers it.
    ShowInValueList(text);
}

void TF_SgFields::sgSetEditText(int column, int row, const QString& value) {
    Database* settings = Settings();
    // A set whose defaults cannot be read gets none; that is told once the
    // value is taken over.
    CollectedMessages notRead;
    const auto defaults = [settings, &notRead](const QString& set) {
        return settings ? DefaultSetProperties(*settings, set, notRead).value_or(QString()) : QString();
    };
    const FieldTakeOver t = TakeOverFieldCell(Rows, row, column, value, DeleteKeyPressed, defaults);
    if (!notRead.Texts.isEmpty())
        AfterThisEvent([this, told = notRead.Texts.join(QLatin1Char('\n'))] {
            Dialogs().Message(told, GetMessage(15), MsgIcon::Error);
            FocusCurrentCell();
        });
    if (t.RowAppended || t.RowRemoved || t.BeadCleared || t.Refused) ShowRows();
    // "Select Value" shows what the current cell holds now.
    if (row == sg->currentRow() && column == sg->currentColumn() && ComboBox1->currentText() != CellText(row, column))
        ShowInValueList(CellText(row, column));
    // The value comes from a cell's editor as it is taken over (its key or
    // its leaving the cell): the refusal is told once that is done with, or
    // by Save, should that come first.
    if (t.Refused) {
        refusalWaits_ = true;
        AfterThisEvent([this] { TellRefusal(); });
    }
}

void TF_SgFields::TellRefusal() {
    if (!refusalWaits_) return;
    refusalWaits_ = false;
    Dialogs().Message(GetMessage(kTooManyFieldsMessage), windowTitle(), MsgIcon::Error);
    FocusCurrentCell();
}

void TF_SgFields::TellNotRead(const QString& notRead) {
    AfterThisEvent([this, notRead] {
        Dialogs().Message(notRead, GetMessage(15), MsgIcon::Error);
        FocusCurrentCell();
    });
}

void TF_SgFields::ShowInValueList(const QString& value) {
    ComboBox1->setCurrentIndex(ComboBox1->findText(value, Qt::MatchFixedString | Qt::MatchCaseSensitive));
    ComboBox1->setEditText(value);
}

void TF_SgFields::WriteCell(int row, int column, const QString& value) {
    ShowCell(row, column, value);
    sgSetEditText(column, row, value);
}

void TF_SgFields::ComboBox1Change() {
    const int row = sg->currentRow(), column = sg->currentColumn();
    if (row < 0 || column < 0) return;
    WriteCell(row, column, ComboBox1->currentText());
}

bool TF_SgFields::eventFilter(QObject* watched, QEvent* event) {
    // The open value list closes on the key's shortcut check (Enter choosing,
    // Escape): the key itself, given to this window rather than to the list
    // (the window manager left the keyboard here), is the list's and goes no
    // further (Enter would save, Escape close the dialog).
    if (watched == ComboBox1->view() && event->type() == QEvent::ShortcutOverride && ComboBox1->view()->isVisible()) {
        const auto* k = static_cast<QKeyEvent*>(event);
        listKey_ = {k->key(), k->timestamp()};
        return false;
    }
    // A key given to the window moves no cell by the mouse (a release the
    // viewport did not see, as a message took it, is over by then).
    if (watched == windowHandle() && event->type() == QEvent::KeyPress) mouseHeld_ = false;
    if (watched == windowHandle() && event->type() == QEvent::KeyPress && listKey_.first) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const bool listsKey = k->key() == listKey_.first && k->timestamp() == listKey_.second;
        listKey_ = {};
        if (listsKey && !ComboBox1->view()->isVisible()) return true;
        return false;
    }
    if (watched == ComboBox1->view()->window() && event->type() == QEvent::Hide && listFromCell_) {
        // The list opened from a cell gives the keys back to that cell,
        // whether a value was chosen or not (the cell's editor closed as the
        // list took the keys).
        listFromCell_ = false;
        AfterThisEvent([this] {
            // The window system made this window active while the list was
            // open (after the cell's message closed), which the list's
            // grab of the keys kept from the widgets: they take it now.
            if (QGuiApplication::focusWindow() == windowHandle() && QApplication::activeWindow() != this)
                QApplication::setActiveWindow(this);
            FocusCurrentCell();
        });
        return false;
    }
    if (CellKey(watched, event)) return true;
    if (event->type() == QEvent::KeyPress && (watched == sg || watched->parent() == sg->viewport())) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        DeleteKeyPressed = key == Qt::Key_Backspace || key == Qt::Key_Delete;
        // Delete or Backspace on a cell that is not being edited (an edited
        // cell's keys go to its editor) empties it.
        if (watched == sg && DeleteKeyPressed && sg->currentRow() >= 0 && sg->currentColumn() >= 0) {
            WriteCell(sg->currentRow(), sg->currentColumn(), QString());
            return true;
        }
    }
    if (event->type() == QEvent::FocusIn) {
        if (watched == sg) PickerTargetGrid = sg;
        else if (watched == ComboBox1 || watched == ComboBox1->lineEdit()) PickerTargetGrid = nullptr;
    }
    return QDialog::eventFilter(watched, event);
}

bool TF_SgFields::CellKey(QObject* watched, QEvent* event) {
    if (watched == sg->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) clicked_ = mouseHeld_ = true;
        else if (event->type() == QEvent::MouseButtonRelease) clicked_ = mouseHeld_ = false;
        return false;
    }
    if (event->type() != QEvent::KeyPress || (watched != sg && watched->parent() != sg->viewport())) return false;
    clicked_ = mouseHeld_ = false;
    const auto* k = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    const bool typed = !k->text().isEmpty() && k->text().at(0).isPrint() && !(mods & (Qt::ControlModifier | Qt::AltModifier));
    // What opens a message or a picker runs once the key has been handled:
    // their own event loop moves the focus, which closes and destroys the
    // cell's editor while it is still being handed this key.
    if (typed || k->key() == Qt::Key_Backspace || k->key() == Qt::Key_Delete) {
        if (!BeadMessageWaits()) return false;
        // The key that brings the message is not typed into the cell.
        AfterThisEvent([this] { ShowBeadMessage(); });
        return true;
    }
    if (sg->currentRow() < 0 || sg->currentColumn() < 0) return false;
    if (k->key() == Qt::Key_F4 && mods == Qt::NoModifier) {
        AfterThisEvent([this] {
            PickerTargetGrid = sg;
            Button3Click();
        });
        return true;
    }
    if ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && mods == Qt::AltModifier) {
        AfterThisEvent([this] {
            ShowBeadMessage();
            listFromCell_ = true;
            ComboBox1->showPopup();
            if (!ComboBox1->view()->isVisible()) listFromCell_ = false;
        });
        return true;
    }
    return false;
}

void TF_SgFields::AfterThisEvent(std::function<void()> act) {
    QMetaObject::invokeMethod(
        this,
        [this, act = std::move(act)] {
            if (isVisible()) act();
        },
        Qt::QueuedConnection);
}

bool TF_SgFields::BeadMessageWaits() const { return beadMessage_ && sg->currentColumn() == kFieldBead; }

void TF_SgFields::ShowBeadMessage() {
    if (!BeadMessageWaits()) return;
    const int message = beadMessage_;
    beadMessage_ = 0;
    Dialogs().Message(GetMessage(message));
    // Back to the cell as it was.
    FocusCurrentCell();
}

void TF_SgFields::Button3Click() {
    if (!PickerTargetGrid) return;
    const int row = sg->currentRow(), column = sg->currentColumn();
    if (row < 0 || column < 0 || row >= int(Rows.size())) return;
    const QString series = Series();
    Database* settings = Settings();
    const auto pickProfile = [this] {
        TF_SelectProfile* picker = EnsureForm(F_SelectProfile);
        PlaceOver(picker, this);
        return ShowSelectProfile(picker, ComboBox1);
    };
    QString chosen;
    // A profile cell with nothing of its kind to offer says so, rather than
    // opening an empty picker.
    const bool profileColumn = column == kFieldCasement || column == kFieldAdjoining || column == kFieldKickPlate ||
                               column == kFieldMeetingRail;
    // A cell whose list could not be read is entered again for the picker;
    // a list that still cannot be read is told so, not as a list with
    // nothing in it.
    if (!listNotRead_.isEmpty()) {
        sgSelectCell(column, row);
        if (!listNotRead_.isEmpty() || sg->currentRow() != row || sg->currentColumn() != column) return;
    }
    if (profileColumn && ComboBox1->count() == 0) {
        const QString kind = GetMessage(kFieldHeaderMessages[size_t(column)]);
        Dialogs().Message(
            series.isEmpty()
                ? GetMessageOr(kMsgNoProfileOfKind,
                               QStringLiteral("The catalog has no profile for \"%1\", so there is nothing to choose from."))
                      .arg(kind)
                : GetMessageOr(kMsgNoProfileOfKindInSeries,
                               QStringLiteral("The catalog has no profile for \"%1\" in the series %2, so there is "
                                              "nothing to choose from."))
                      .arg(kind, series));
        FocusCurrentCell();
        return;
    }
    switch (column) {
        case kFieldSet:
            if (!series.isEmpty()) {
                TF_Sets* chooser = EnsureForm(F_Sets);
                chooser->SeriesCode = series;
                chooser->Level = Level;
                ExecModal(chooser, this);
                chosen = chooser->ChosenSet;
            }
            break;
        case kFieldCasement:
        case kFieldKickPlate:
        case kFieldMeetingRail:
            chosen = pickProfile();
            break;
        case kFieldAdjoining: {
            TF_SelectProfile* picker = EnsureForm(F_SelectProfile);
            QString notRead;
            const FieldSetFlags flags =
                settings ? ReadFieldSetFlags(*settings, Rows[size_t(row)].Cells[kFieldSet], &notRead) : FieldSetFlags{};
            if (!notRead.isEmpty()) {
                TellNotRead(notRead);
                return;
            }
            picker->SetAdjoiningMode(true, Rows[size_t(row)].Cells[kFieldAdjoining], flags.Parts);
            chosen = pickProfile();
            picker->SetAdjoiningMode(false);
            break;
        }
        case kFieldBead: {
            ShowBeadMessage();
            TF_SelectProfile* picker = EnsureForm(F_SelectProfile);
            picker->SetJoiningMode(true, Rows[size_t(row)].Cells[kFieldBead]);
            chosen = pickProfile();
            picker->SetJoiningMode(false);
            break;
        }
        case kFieldGlass: {
            TF_SelectGlass* glass = EnsureForm(F_SelectGlass);
            glass->SeriesCode = series;
            ExecModal(glass, this);
            const QString result = glass->ChosenGlass;
            if (result == QLatin1String("Obloane") || result == QLatin1String("Riflaj")) {
                // An infill of laths: its profile, then the direction chosen in the glass picker.
                const QString role = result == QLatin1String("Obloane") ? QStringLiteral("15") : QStringLiteral("16");
                ComboBox1->clear();
                QString notRead;
                if (settings) ComboBox1->addItems(ProfilesOfRoles(*settings, {role}, series, &notRead));
                if (!notRead.isEmpty()) {
                    ComboBox1->clear();
                    TellNotRead(notRead);
                    return;
                }
                const QString profile = pickProfile();
                if (!profile.isEmpty())
                    chosen = profile + (glass->LathDirection == QLatin1String("-") ? QStringLiteral("-")
                                                                                    : QStringLiteral("!"));
            } else {
                chosen = result;
            }
            break;
        }
        default:
            break;
    }
    if (!chosen.isEmpty()) WriteCell(row, column, chosen);
    FocusCurrentCell();
}

void TF_SgFields::EditRowProperties(int row) {
    Database* settings = Settings();
    if (!settings || row < 0 || row >= int(Rows.size())) return;
    FieldRow& r = Rows[size_t(row)];
    std::optional<QString> code;
    SetHelpItems list;
    if (CollectedMessages notRead;
        !SetDialogCode(*settings, r.Cells[kFieldSet], code, notRead) || (code && !LoadSetHelp(*settings, list, *code, notRead))) {
        Dialogs().Message(notRead.Texts.join(QLatin1Char('\n')), GetMessage(15), MsgIcon::Error);
        return;
    }
    if (!code) return;
    SetHelpTree tree;
    BuildSetHelpTree(list, tree);
    const std::optional<QString> answered = RunPropertyDialog(this, tree, r.Properties);
    // The rows may have been rebuilt meanwhile: the row is found again by its place.
    if (answered && row < int(Rows.size())) Rows[size_t(row)].Properties = *answered;
}

void TF_SgFields::MyButton3Click() { EditRowProperties(sg->currentRow()); }

bool TF_SgFields::SaveFields() {
    Database* settings = Settings();
    if (!Session || !settings) return false;
    const std::vector<FieldRow> fields(Rows.begin(), Rows.empty() ? Rows.end() : Rows.end() - 1);
    const std::optional<FieldCheckFault> fault =
        CheckFieldRows(*settings, Series(), Session->EditedPosition().Surfaces.Count, fields,
                       &FieldsMessage);
    if (fault) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        Dialogs().Message(fault->Text, windowTitle());
        sg->setFocus();
        const int row = std::min(fault->Row, sg->rowCount() - 1);
        // The refused cell becomes the current one with what was typed in it,
        // also where its set cannot be read now (selecting such a cell by
        // hand would move on).
        const bool was = filling_;
        filling_ = true;
        sg->setCurrentCell(row, fault->Column);
        filling_ = was;
        const FieldRow& r = Rows[size_t(row)];
        if (FieldCellSelectable(fault->Column, r.Cells[kFieldSet], r.Cells[kFieldGlass],
                                ReadFieldSetFlags(*settings, r.Cells[kFieldSet]))) {
            sgSelectCell(fault->Column, row);
        } else {
            // "Select Value" follows the cell all the same: what it holds,
            // with nothing to offer for a cell its set has not.
            ComboBox1->clear();
            ShowInValueList(r.Cells[size_t(fault->Column)]);
        }
        return false;
    }
    QString notRead;
    if (StoreFieldRows(Session->EditedPosition(), Level, fields, *settings, &notRead)) return true;
    if (!notRead.isEmpty()) {
        Dialogs().Message(notRead, GetMessage(15), MsgIcon::Error);
        FocusCurrentCell();
    }
    return false;
}

void TF_SgFields::Button1Click() {
    // A cell being edited is taken as typed.
    if (QWidget* editor = QApplication::focusWidget(); editor && editor->parent() == sg->viewport()) sg->setFocus();
    // A field refused as it was taken over (the mouse on Save took it) is
    // told before anything is stored, and the dialog stays.
    if (refusalWaits_) {
        TellRefusal();
        return;
    }
    Saved = true;
    if (SaveFields()) accept();
}

void TF_SgFields::Button2Click() {
    Saved = false;
    reject();
}

bool TF_SgFields::Changed() const { return !SameRows(Rows, shownRows_); }

void TF_SgFields::reject() {
    // Cancel, Escape and the close box come here: changes made are not
    // dropped without a word, and the answer that keeps them is the default.
    // Yes saves through OK, which closes the dialog itself (or keeps it on
    // the refused cell), so this way out goes no further.
    if (isVisible() && Changed() && !AskToStoreUnsavedInput(this, [this] {
            Button1Click();
            return false;
        }))
        return;
    Saved = false;
    QDialog::reject();
}

bool ShowSgFields(DesignerSession& session, int level, QWidget* designer) {
    TF_SgFields* d = EnsureForm(F_SgFields);
    d->Session = &session;
    d->Level = level;
    return RunDesignerDialog(session, *d, designer, [&] {
        if (!d->Saved) return false;
        for (int l = 0; l < kFieldLevels; ++l) session.EditedPosition().AssignOpeningCodes(l);
        return true;
    });
}

}  // namespace kesto
