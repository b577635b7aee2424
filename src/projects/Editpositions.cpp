#include "projects/Editpositions.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <iterator>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/engine/ProjectCommands.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "app/widgets/TabChain.h"
#include "designer/Windowdoor2.h"
#include "exchange/ProjGlazingSets.h"
#include "exchange/ProjItems.h"
#include "exchange/ProjOptParam.h"
#include "exchange/ProjProfiles.h"
#include "exchange/ProjSeriesSets.h"
#include "exchange/ProjSets.h"
#include "exchange/ProjSetsHelp.h"
#include "platform/Database.h"
#include "model/Helpers.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/FocusFrame.h"
#include "platform/widgets/FormReading.h"
#include "platform/widgets/GridColumns.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/WidgetDialogs.h"
#include "projects/Predefstruct.h"
#include "projects/Projectheader.h"
#include "projects/Searchname.h"
#include "projects/Selectposition.h"
#include "reports/contents/Reports.h"
#include "reports/contents/engine/ClientReport.h"
#include "reports/contents/engine/GeneralReport.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/R_ListOfParts.h"
#include "reports/output/Rconfig.h"
#include "calc/CalcContext.h"
#include "platform/widgets/FormKeys.h"
#include <QCoreApplication>
#include <QProgressBar>

namespace kesto {

TF_EditPositions* F_EditPositions = nullptr;

namespace {

// Messages of the list.
constexpr int kMsgError = 15;               // "Error!"
constexpr int kMsgNoSuchProject = 63;       // the source project is not there
constexpr int kMsgNoSuchPosition = 64;      // the source position is not there
constexpr int kMsgSaveBeforeClosing = 235;  // save the designer's position first?
constexpr int kMsgReplaceOnCopy = 3102;     // a copy's name is taken: replace?
constexpr int kMsgNotCopied = 3103;         // names not copied
constexpr int kMsgCopyFailed = 3104;
constexpr int kMsgSaveBeforeOpening = 3105;  // another position is open in the designer

// Runs `f` when the watched widget is clicked with the left button.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
            f_();
            return true;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> f_;
};

// Runs `f` when Enter is typed in the watched widget, and lets the key go on
// to the form (whose default button it presses).
class EnterFilter : public QObject {
public:
    EnterFilter(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::KeyPress) {
            const auto* k = static_cast<QKeyEvent*>(e);
            if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
                (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
                f_();
        }
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> f_;
};

}  // namespace

namespace {
constexpr int kLeastWidth = 730;
}  // namespace

TF_EditPositions::TF_EditPositions(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_EditPositions"));
    setWindowTitle(QStringLiteral("Positions"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(kLeastWidth, 572);

    // The project's header data.
    auto* header = new QGridLayout;
    const std::pair<const char*, const char*> fixed[] = {
        {"Label7", "No."},     {"Label9", "Designation"}, {"Label15", "Date"},  {"Label17", "Customer"},
        {"Label19", "System"}, {"Label20", "Series"},     {"Label21", "Color"}, {"Label22", "Glass"}};
    QLabel** values[] = {&Label8, &Label10, &Label11, &Label12, &Label13, &Label14, &Label16, &Label18};
    const char* valueNames[] = {"Label8", "Label10", "Label11", "Label12", "Label13", "Label14", "Label16", "Label18"};
    for (int i = 0; i < 8; ++i) {
        QLabel* fixedLabel = Named<QLabel>(this, fixed[i].first, QString::fromLatin1(fixed[i].second));
        header->addWidget(fixedLabel, i % 4, (i / 4) * 2);
        // A click on "Color" opens the project's optimisation parameters, as
        // the "Project-Opt param" button does.
        if (qstrcmp(fixed[i].first, "Label21") == 0)
            fixedLabel->installEventFilter(new ClickFilter(fixedLabel, [this] { Button10Click(); }));
        *values[i] = Named<QLabel>(this, valueNames[i]);
        QFont bold = (*values[i])->font();
        bold.setBold(true);
        (*values[i])->setFont(bold);
        header->addWidget(*values[i], i % 4, (i / 4) * 2 + 1);
    }
    header->setColumnStretch(1, 1);
    header->setColumnStretch(3, 1);

    DBGrid1 = Named<QTableWidget>(this, "DBGrid1", 0, kPositionColumns);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Position"), QStringLiteral("Surf"), QStringLiteral("Series"),
                                        QStringLiteral("Design"), QStringLiteral("Pos_nr"), QStringLiteral("Pieces")});
    DBGrid1->setColumnHidden(kHiddenNumberColumn, true);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DBGrid1->verticalHeader()->hide();
    ShowFocusFrame(DBGrid1);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->setColumnWidth(0, 120);
    DBGrid1->setColumnWidth(3, 220);
    // The heads of another language take the room they need.
    connect(DBGrid1->model(), &QAbstractItemModel::headerDataChanged, this, [this] { FitColumns(); });
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int row) { DBGrid1CellClick(row); });
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, this, [this](int row) {
        DBGrid1CellClick(row);
        Button7Click();
    });
    // Enter in the grid chooses the current row, as a click does; the form's
    // default (OK) then opens it, as a double click would.
    DBGrid1->installEventFilter(new EnterFilter(DBGrid1, [this] { DBGrid1CellClick(DBGrid1->currentRow()); }));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { DBGrid1TitleClick(column); });

    // Open or create.
    auto* open = Named<QGroupBox>(this, "GroupBox2", QStringLiteral("Input / Edit"));
    Edit1 = Named<QLineEdit>(open, "Edit1");
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    RadioButton1 = Named<QRadioButton>(open, "RadioButton1", QStringLiteral("Window / Door-Position"));
    RadioButton2 = Named<QRadioButton>(open, "RadioButton2", QStringLiteral("Curtain Walls - Sky-Light"));
    RadioButton3 = Named<QRadioButton>(open, "RadioButton3", QStringLiteral("Special-Position"));
    RadioButton1->setChecked(true);
    RadioButton3->setEnabled(false);
    for (QRadioButton* r : {RadioButton1, RadioButton2})
        connect(r, &QRadioButton::clicked, this, [this] { typeFromRow_ = false; });
    Button7 = Named<QPushButton>(open, "Button7", QStringLiteral("OK"));
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    auto* openLayout = new QVBoxLayout(open);
    openLayout->addWidget(Edit1);
    openLayout->addWidget(RadioButton1);
    openLayout->addWidget(RadioButton2);
    openLayout->addWidget(RadioButton3);
    openLayout->addWidget(Button7);

    // Copy from another project.
    GroupBox1 = Named<QGroupBox>(this, "GroupBox1", QStringLiteral("Copy from project"));
    Edit2 = Named<QLineEdit>(GroupBox1, "Edit2");
    Button8 = Named<QPushButton>(GroupBox1, "Button8", QStringLiteral("Search"));
    Edit3 = Named<QLineEdit>(GroupBox1, "Edit3");
    Button9 = Named<QPushButton>(GroupBox1, "Button9", QStringLiteral("Search"));
    BitBtn2 = Named<QPushButton>(GroupBox1, "BitBtn2", QStringLiteral("PreDef"));
    auto* copy = new QGridLayout(GroupBox1);
    copy->addWidget(Named<QLabel>(GroupBox1, "Label1", QStringLiteral("Project")), 0, 0);
    copy->addWidget(Edit2, 0, 1);
    copy->addWidget(Button8, 0, 2);
    copy->addWidget(Named<QLabel>(GroupBox1, "Label2", QStringLiteral("Position")), 1, 0);
    copy->addWidget(Edit3, 1, 1);
    copy->addWidget(Button9, 1, 2);
    copy->addWidget(BitBtn2, 2, 2);
    connect(Button8, &QPushButton::clicked, this, [this] { Button8Click(); });
    connect(Button9, &QPushButton::clicked, this, [this] { Button9Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });

    // Selection, reports, the project's state.
    MyButton4 = Named<QPushButton>(this, "MyButton4", QStringLiteral("Select All"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Client Report"));
    butRaport = Named<QToolButton>(this, "butRaport", QStringLiteral("Reports"));
    butRaport->setToolTip(QStringLiteral("Reports"));
    CheckBox1 = Named<QCheckBox>(this, "CheckBox1", QStringLiteral("Executed"));
    BitBtn1 = Named<QPushButton>(this, "BitBtn1", QStringLiteral("Close"));
    connect(MyButton4, &QPushButton::clicked, this, [this] { MyButton4Click(); });
    connect(MyButton2, &QPushButton::clicked, this, [this] { MyButton2Click(); });
    connect(butRaport, &QToolButton::clicked, this, [this] { butRaportClick(); });
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    SetFormKeys(this, Button7, BitBtn1);

    // The project's catalog lists.
    auto* lists = Named<QGroupBox>(this, "GroupBox3");
    auto* listsLayout = new QVBoxLayout(lists);
    const std::pair<QPushButton**, std::pair<const char*, const char*>> listButtons[] = {
        {&Button1, {"Button1", "Project-Items"}},         {&Button2, {"Button2", "Project-Profiles"}},
        {&Button3, {"Button3", "Project-Sets"}},          {&Button5, {"Button5", "Project-Glazing sets"}},
        {&Button4, {"Button4", "Project-Sets Help"}},     {&Button10, {"Button10", "Project-Opt param"}},
        {&Button6, {"Button6", "Project-Series Sets"}}};
    for (const auto& [button, text] : listButtons) {
        *button = Named<QPushButton>(lists, text.first, QString::fromLatin1(text.second));
        listsLayout->addWidget(*button);
    }
    listsLayout->addStretch();
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });

    Edit2->setMinimumWidth(150);
    Edit3->setMinimumWidth(150);
    auto* side = new QVBoxLayout;
    side->addWidget(open);
    side->addWidget(GroupBox1);
    side->addStretch();
    auto* actions = new QHBoxLayout;
    actions->addWidget(MyButton4);
    actions->addWidget(MyButton2);
    actions->addWidget(butRaport);
    actions->addWidget(CheckBox1);
    actions->addStretch();
    actions->addWidget(BitBtn1);
    // The positions read; the same again, keeping the grid on the chosen one.
    reading_ = new FormReading(this, DialogsSink(), [this](MessageSink& told) {
        const int32_t chosen = SelectedPosNr;
        const bool read = ReadRows(told);
        if (chosen >= 0) SelectRowOf(chosen);
        return read;
    });
    // No position read: none is chosen, opened, copied over or reported.
    reading_->Disables({DBGrid1, open, GroupBox1, MyButton4, MyButton2, butRaport});
    auto* left = new QVBoxLayout;
    left->addLayout(header);
    left->addWidget(reading_->Line());
    left->addWidget(DBGrid1, 1);
    left->addLayout(actions);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(side);
    main->addWidget(lists);
    resize(980, 600);

    // The list opens at "Input / Edit"; Tab goes from there to the positions,
    // then to the copy from another project, the buttons under the positions
    // and the project's lists. The grid stands level with "Input / Edit" and
    // left of it: read by rows it would come first, before where the list
    // opens, and so be reached only after every other stop.
    QWidget* const order[] = {Edit1, RadioButton1, RadioButton2, RadioButton3, Button7, DBGrid1,
                                    Edit2, Button8,      Edit3,        Button9,      BitBtn2, MyButton4,
                                    MyButton2, butRaport, CheckBox1,   BitBtn1,      Button1, Button2,
                                    Button3, Button5,    Button4,      Button10,     Button6};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
    KeepOwnTabOrder(this);
}

// ---------------------------------------------------------------------------
// Showing
// ---------------------------------------------------------------------------

void TF_EditPositions::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (!open_) {
        open_ = true;
        FormShow();
    }
}

void TF_EditPositions::FormShow() {
    AppState& s = App();
    // 1. The tools of a project; the library of predefined structures copies from none.
    RadioButton2->setVisible(true);
    RadioButton3->setVisible(true);
    MyButton2->setEnabled(true);
    MyButton4->setEnabled(true);
    butRaport->setEnabled(true);
    BitBtn2->setVisible(s.CurrentProject != 0);
    // 2, 3.
    s.LastProject = s.CurrentProject;
    // The rows of another project are none of this one's.
    if (shownProject_ != s.CurrentProject) {
        rows_.clear();
        reading_->Forget();
    }
    shownProject_ = s.CurrentProject;
    for (QLineEdit* ed : {Edit1, Edit2, Edit3}) ed->clear();
    // 4, 5. The positions by name, the one opened last selected.
    sortText_ = QStringLiteral("POS_NAME ASC");
    SelectedPosNr = -1;
    reading_->Read();
    if (!s.LastPositionNr.isEmpty()) {
        bool ok = false;
        const int32_t nr = s.LastPositionNr.toInt(&ok);
        if (ok && FindPositionRowByNr(rows_, nr) >= 0) {
            SelectRowOf(nr);
            SelectedPosNr = nr;
        }
    }
    ShowHeader();
    // 8.
    ClosesProject = true;
}

void TF_EditPositions::ShowHeader() {
    AppState& s = App();
    // 6. The project's header data.
    Label8->setText(QString::number(s.CurrentProject));
    Label10->setText(s.ProjectDesign);
    Label11->setText(s.ProjectDate);
    Label12->setText(s.ProjectRef);
    Label13->setText(s.ProjectSystem);
    Label14->setText(s.ProjectSeries);
    Label16->setText(s.ProjectColour);
    Label18->setText(s.ProjectGlass);
    // 7. An executed project stays executed and cannot be deleted.
    CheckBox1->setChecked(s.ProjectExecuted);
    CheckBox1->setEnabled(!s.ProjectExecuted);
    if (s.ProjectExecuted) Main().SetCommandEnabled(QStringLiteral("Delete1"), false);
}

void TF_EditPositions::Fill() {
    const QSignalBlocker block(DBGrid1);
    DBGrid1->clearSelection();
    DBGrid1->setRowCount(int(rows_.size()));
    for (int r = 0; r < rows_.size(); ++r) {
        const PositionRow& p = rows_[r];
        const QString cells[kPositionColumns] = {p.Name,   p.Surf, p.Series, p.Design, QString::number(p.PosNr),
                                                 QString::number(p.Pieces)};
        for (int c = 0; c < kPositionColumns; ++c) DBGrid1->setItem(r, c, new QTableWidgetItem(cells[c]));
    }
    FitColumns();
}

void TF_EditPositions::FitColumns() {
    // Every column shows its head and its texts whole, in every language, and
    // the grid (and with it the window) is as wide as its columns: none of
    // them lies beyond its right edge. A design longer than a third of the
    // screen is the one text left cut.
    const QScreen* screen = this->screen();
    const int most = screen ? screen->availableGeometry().width() / 3 : 400;
    // Each column as wide as its head and texts need, no wider: the window
    // stays as narrow as it can.
    for (int c = 0; c < kPositionColumns; ++c) DBGrid1->setColumnWidth(c, 40);
    DBGrid1->setMinimumWidth(FitColumnsToTexts(DBGrid1, most));
    // The window keeps room for the grid beside its other boxes (its own
    // least width would leave the layout's out of account).
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    setMinimumWidth(std::max(kLeastWidth, minimumSizeHint().width()));
}

void TF_EditPositions::SelectRowOf(int32_t posNr) {
    const int row = FindPositionRowByNr(rows_, posNr);
    if (row < 0) return;
    DBGrid1->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    DBGrid1->scrollToItem(DBGrid1->item(row, 0));
}

bool TF_EditPositions::ReadRows(MessageSink& told) {
    bool failed = false;
    QList<PositionRow> rows = ListTopLevelPositions(App().ADOConnection1, App().CurrentProject, told, &failed);
    if (!failed) rows_ = std::move(rows);
    SortPositionRows(rows_, sortText_);
    Fill();
    return !failed;
}

void TF_EditPositions::Requery(int32_t posNr) {
    reading_->Read();
    if (posNr >= 0) SelectRowOf(posNr);
}

QList<PositionRow> TF_EditPositions::SelectedRows() const {
    QList<PositionRow> out;
    for (int r = 0; r < rows_.size(); ++r)
        if (DBGrid1->selectionModel()->isRowSelected(r, QModelIndex())) out.append(rows_[r]);
    return out;
}

void TF_EditPositions::CheckTypeRadio(int32_t type) {
    typeFromRow_ = true;
    if (type == kWindowDoorPosition) RadioButton1->setChecked(true);
    else if (type == kCurtainWallPosition) RadioButton2->setChecked(true);
    else if (type == kSpecialPosition) RadioButton3->setChecked(true);
}

// ---------------------------------------------------------------------------
// Choosing and typing
// ---------------------------------------------------------------------------

void TF_EditPositions::DBGrid1CellClick(int row) {
    if (row < 0 || row >= rows_.size()) return;
    const PositionRow p = rows_[row];
    // The clicked row stays chosen, even when another row bears the same name.
    settingName_ = true;
    Edit1->setText(p.Name);
    settingName_ = false;
    SelectedPosNr = p.PosNr;
    CheckTypeRadio(p.Type);
}

void TF_EditPositions::Edit1Change() {
    if (settingName_) return;
    SelectedPosNr = -1;
    const int row = FindPositionRow(rows_, Edit1->text());
    if (row < 0) {
        // A new name: the type a row showed goes back to a window or door; a
        // type the user chose stays.
        if (typeFromRow_) {
            RadioButton1->setChecked(true);
            typeFromRow_ = false;
        }
        return;
    }
    SelectedPosNr = rows_[row].PosNr;
    CheckTypeRadio(rows_[row].Type);
    const QSignalBlocker block(DBGrid1);
    DBGrid1->setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TF_EditPositions::DBGrid1TitleClick(int column) {
    const QString next = NextSortText(sortText_, column);
    if (next.isEmpty()) return;
    const int32_t current = DBGrid1->currentRow() >= 0 && DBGrid1->currentRow() < rows_.size()
                                ? rows_[DBGrid1->currentRow()].PosNr
                                : -1;
    sortText_ = next;
    SortPositionRows(rows_, sortText_);
    Fill();
    if (current >= 0) SelectRowOf(current);
}

void TF_EditPositions::MyButton4Click() { DBGrid1->selectAll(); }

void TF_EditPositions::CheckBox1Click() {}

// ---------------------------------------------------------------------------
// Opening, creating, copying
// ---------------------------------------------------------------------------

void TF_EditPositions::Button7Click() {
    AppState& s = App();
    if (Edit1->text().isEmpty()) return;
    if (SelectedPosNr == -1 && !NewNamesTaken()) return;
    bool copied = false;
    if (SelectedPosNr != -1) {
        // 2. An existing position.
        const int row = FindPositionRowByNr(rows_, SelectedPosNr);
        if (row < 0) return;
        CheckTypeRadio(rows_[row].Type);
        QApplication::processEvents();
    } else if (!Edit2->text().isEmpty() && !Edit3->text().isEmpty()) {
        // 3, 4. A copy; a source project that is not there ends everything.
        if (!RunCopy()) return;
        copied = true;
    }
    // 5. The position for the designer and for the next showing of the list,
    // by the name it is stored under (typed in other letters or with blanks
    // at its ends it is the same position); a new one by the name typed.
    if (SelectedPosNr == -1) {
        s.LastPositionNr.clear();
        s.ParentPositionName.clear();
        NameForDesigner = Edit1->text().trimmed();
    } else {
        const int row = FindPositionRowByNr(rows_, SelectedPosNr);
        s.LastPositionNr = QString::number(SelectedPosNr);
        s.ParentPositionName = row >= 0 ? rows_[row].Name : Edit1->text();
        NameForDesigner = s.ParentPositionName;
    }
    // 6. A window or door, or a curtain wall, opens in the designer; after a
    // copy only a single one (a list of copies stays in the list).
    if (copied && Edit1->text().contains(QLatin1Char(';'))) return;
    if (RadioButton1->isChecked() || RadioButton2->isChecked()) OpenDesigner();
}

bool TF_EditPositions::NewNamesTaken() {
    // A new position's name (each copy's) names its file: one that cannot is
    // refused as it is typed, not when the position is saved.
    const bool copy = !Edit2->text().isEmpty() && !Edit3->text().isEmpty();
    QStringList names;
    if (copy)
        for (const PositionCopyPair& pair : PairCopyNames(Edit3->text(), Edit1->text())) names << pair.Target;
    else
        names << Edit1->text();
    for (const QString& name : names) {
        if (!name.contains(QLatin1Char('_')) && IsUsableFileName(name.trimmed())) continue;
        Dialogs().Message(PositionNameRefusal(name.trimmed()), QString(), MsgIcon::Warning);
        Edit1->setFocus();
        return false;
    }
    return true;
}

bool TF_EditPositions::RunCopy() {
    AppState& s = App();
    const QList<PositionCopyPair> pairs = PairCopyNames(Edit3->text(), Edit1->text());
    if (pairs.isEmpty()) return true;
    const std::optional<StoredProject> source = FindStoredProject(s.ADOConnection1, Edit2->text());
    if (!source || source->Nr == -1) {
        Dialogs().Message(source ? GetMessage(kMsgNoSuchProject) : ProjectsNotRead(s.ADOConnection1),
                          GetMessage(kMsgError), MsgIcon::Error);
        return false;
    }
    // A name the project holds already is replaced only when the user says
    // so: the question names the position as it is stored, and only that
    // one is replaced.
    QSet<QString> replace;
    for (const QString& name : ClashingCopyNames(s.ADOConnection1, s.CurrentProject, pairs))
        if (Dialogs().AskYesNo(GetMessage(kMsgReplaceOnCopy) + QStringLiteral("\n") + name, QString(),
                               MsgIcon::Question, Answer::No))
            replace.insert(name);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const PositionCopyResult r = CopyPositions(s, Edit2->text(), pairs, replace);
    QApplication::restoreOverrideCursor();
    if (!r.SourceProjectFound) {
        Dialogs().Message(GetMessage(kMsgNoSuchProject), GetMessage(kMsgError), MsgIcon::Error);
        return false;
    }
    for (const QString& name : r.MissingSources)
        Dialogs().Message(GetMessage(kMsgNoSuchPosition) + QStringLiteral("\n") + name, GetMessage(kMsgError),
                          MsgIcon::Error);
    if (!r.SkippedTargets.isEmpty())
        Dialogs().Message(GetMessage(kMsgNotCopied) + QStringLiteral("\n") + r.SkippedTargets.join(QStringLiteral(", ")),
                          QString(), MsgIcon::Warning);
    // Told once, after every pair has been put back: what was not copied and why.
    if (!r.Failures.isEmpty())
        Dialogs().Message(GetMessage(kMsgCopyFailed) + QStringLiteral("\n") + r.Failures.join(QStringLiteral("\n")),
                          GetMessage(kMsgError), MsgIcon::Error);
    if (r.LastPosNr != -1) {
        SelectedPosNr = r.LastPosNr;
        CheckTypeRadio(r.LastIsCurtainWall ? kCurtainWallPosition : kWindowDoorPosition);
    }
    QApplication::processEvents();
    Requery(SelectedPosNr);
    return true;
}

void TF_EditPositions::OpenDesigner() {
    TF_WD* wd = F_WD;
    if (!wd) return;
    // Another position open in the designer is saved first, or left as the user says.
    if (wd->isVisible()) {
        if (wd->Session->Changed() &&
            Dialogs().AskYesNo(GetMessage(kMsgSaveBeforeOpening), QString(), MsgIcon::Question) &&
            !wd->Button18Click())
            return;
        wd->hide();
    }
    ClosesProject = false;
    hide();
    wd->CurtainWallMode = RadioButton2->isChecked() ? 1 : 0;
    wd->SetPosition(SelectedPosNr, NameForDesigner, -1, 0.0, 0.0);
    connect(wd, &TF_WD::ClosedToPositionsList, this, &TF_EditPositions::DesignerClosed, Qt::UniqueConnection);
    connect(wd, &TF_WD::PositionsListRequested, this, &TF_EditPositions::DesignerClosed, Qt::UniqueConnection);
    connect(wd, &TF_WD::ProjectHeaderRequested, this, &TF_EditPositions::ShowProjectHeader, Qt::UniqueConnection);
    connect(wd, &TF_WD::StoredPositionsChanged, this, &TF_EditPositions::StoredPositionsChanged, Qt::UniqueConnection);
    wd->DockAndShow();
}

void TF_EditPositions::StoredPositionsChanged() {
    // Hidden, the list reads the positions as it shows again; shown (over the
    // designer) it reads them now: it never lists a position that is gone. A
    // chosen position that is gone is chosen no more.
    if (!isVisible()) return;
    Requery(SelectedPosNr);
    if (FindPositionRowByNr(rows_, SelectedPosNr) < 0) SelectedPosNr = -1;
}

void TF_EditPositions::DesignerClosed() {
    // Also when it was minimised meanwhile: restored, in front.
    show();
    BringToFront(this);
}

void TF_EditPositions::ShowProjectHeader() { ShowForm(F_ProjectHeader); }

// ---------------------------------------------------------------------------
// Sources of a copy
// ---------------------------------------------------------------------------

void TF_EditPositions::Button8Click() {
    AppState& s = App();
    s.SearchOpensProject = false;
    const QString kept = s.ProjectDirName;
    s.ProjectDirName.clear();
    TF_SearchName* search = EnsureForm(F_SearchName);
    ExecModal(search, this);
    Edit2->setText(s.ProjectDirName);
    s.ProjectDirName = kept;
}

void TF_EditPositions::Button9Click() {
    // The project in any letter case and without end blanks.
    const std::optional<StoredProject> source = FindStoredProject(App().ADOConnection1, Edit2->text());
    if (!source || source->Nr == -1) {
        Dialogs().Message(source ? GetMessage(kMsgNoSuchProject) : ProjectsNotRead(App().ADOConnection1),
                          GetMessage(kMsgError), MsgIcon::Error);
        return;
    }
    Edit3->setText(PickPositions(source->Nr, this));
}

void TF_EditPositions::BitBtn2Click() {
    Edit2->clear();
    Edit3->clear();
    const int nr = PickPreDefStructure(this);
    if (nr == -1) return;
    Database& db = App().ADOConnection1;
    const auto name = db.Scalar(QStringLiteral("SELECT POS_NAME FROM POSITIONS WHERE POS_NR = ?"), {nr});
    const auto library = db.Scalar(QStringLiteral("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = 0"));
    if (!name || !library) return;
    Edit2->setText(library->toString());
    Edit3->setText(name->toString());
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

void TF_EditPositions::BitBtn1Click() { close(); }

bool TF_EditPositions::ConfirmCloseProject() {
    if (!ClosesProject || !F_WD || !F_WD->isVisible()) return true;
    return CloseDesignerOfProject();
}

void TF_EditPositions::closeEvent(QCloseEvent* e) {
    if (!ConfirmCloseProject()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TF_EditPositions::hideEvent(QHideEvent* e) {
    QWidget::hideEvent(e);
    if (open_ && isHidden()) {
        open_ = false;
        FormClose();
    }
}

namespace {

// The other windows of the open project close with it: none of them may go on
// showing the project, or writing to it, once another one is open.
void CloseProjectWindows() {
    if (F_ProjectHeader && F_ProjectHeader->isVisible()) F_ProjectHeader->hide();
    for (QWidget* list : std::initializer_list<QWidget*>{F_ProjItems, F_ProjProfiles, F_ProjSets, F_ProjGlazingSets,
                                                         F_ProjSetsHelp, F_ProjOptParam, F_ProjSeriesSets})
        if (list && list->isVisible()) list->hide();
}

// No project open: the commands as at start, the project forgotten.
void ForgetOpenProject() {
    AppState& s = App();
    Main().SetCommandEnabled(QStringLiteral("Open1"), true);
    Main().SetCommandEnabled(QStringLiteral("Edit1"), false);
    Main().SetCommandEnabled(QStringLiteral("Delete1"), false);
    Main().SetCommandEnabled(QStringLiteral("Close1"), false);
    ResetClosedProject(s);
    s.ProjectColour.clear();
    s.ProjectGlass.clear();
    s.ProjectGlazingBead.clear();
    if (QWidget* owner = FormOwner(); owner && !s.BaseCaption.isEmpty()) owner->setWindowTitle(s.BaseCaption);
}

}  // namespace

void TF_EditPositions::FormClose() {
    if (!ClosesProject) return;
    // The positions of the project closed go with it.
    rows_.clear();
    Fill();
    reading_->Forget();
    CloseProjectWindows();
    ForgetOpenProject();
}

bool CloseDesignerOfProject() {
    if (!F_WD || !F_WD->isVisible()) return true;
    // A nested position open over the designer is closed in its own window first.
    if (F_WD->ChildDesigner) return false;
    // Edits of the position open in the designer (a size still being typed
    // among them) are not lost without a question: Yes saves (a save that
    // fails keeps everything), No drops them, Cancel (Escape, the question's
    // close box) keeps the designer, the project and the edits.
    if (!F_WD->SaveOrDropChanges(kMsgSaveBeforeClosing)) return false;
    F_WD->hide();
    return true;
}

bool CloseOpenProject() {
    if (!CloseDesignerOfProject()) return false;
    if (F_EditPositions) {
        // Hidden while the designer was open, or shown: either way the list
        // closes with the project.
        F_EditPositions->ClosesProject = true;
        F_EditPositions->hide();
    }
    CloseProjectWindows();
    ForgetOpenProject();
    return true;
}

// ---------------------------------------------------------------------------
// Reports and catalog lists
// ---------------------------------------------------------------------------

void TF_EditPositions::MyButton2Click() {
    AppState& s = App();
    s.ReportTitle = QString(MyButton2->text()).remove(QLatin1Char('&'));
    const QList<PositionRow> selected = SelectedRows();
    if (selected.isEmpty()) {
        Dialogs().Message(GetMessage(6));
        return;
    }
    if (!FR_ListOfParts) return;
    TFR_ListOfParts& window = *FR_ListOfParts;
    FitReportWindowOnce(window);
    window.ShowNavigation(true);
    if (window.pb) {
        window.pb->setValue(0);
        window.pb->setMaximum(int(selected.size()) + 1);
        window.pb->show();
    }
    window.StartReport(5);

    ClientReportContext ctx{window, s.ADOConnection1, s.ADOConnection2, DialogsSink(), ProgramCalcContext()};
    ctx.PositionFilesFolder = s.PositionFilesFolder();
    ctx.Project = s.CurrentProject;
    ctx.Options.Sheet = SheetOptionsOf(s);
    ctx.Options.SimpleMode = s.SimpleMode;
    ctx.Options.TimeEstimation = s.TimeEstimation;
    ctx.Options.DetailedPrice = s.DetailedPrice;
    ctx.WindowVisible = [&window] { return window.isVisible(); };
    ctx.PositionDone = [&window] {
        QCoreApplication::processEvents();
        if (window.pb) window.pb->setValue(std::min(window.pb->maximum(), window.pb->value() + 1));
    };
    QList<ReportedPosition> rows;
    for (const PositionRow& r : selected) rows.append({r.PosNr, r.Name, r.Type});
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        RunClientReport(ctx, rows);
        window.FinishReport();
        if (window.pb) window.pb->hide();
    } catch (const RunStopped&) {
        // Told once by the run; the pages laid out so far stay, unfinished.
        window.StopReport();
    } catch (const std::exception& e) {
        // The pages laid out so far stay; the report is not finished.
        Dialogs().Message(QString::fromUtf8(e.what()), QString(), MsgIcon::Error);
        window.StopReport();
    }
    QApplication::restoreOverrideCursor();
}
void TF_EditPositions::butRaportClick() {
    AppState& s = App();
    const QList<PositionRow> selected = SelectedRows();
    if (selected.isEmpty()) {
        Dialogs().Message(GetMessage(6));
        return;
    }
    if (ExecModal(EnsureForm(F_RConfig), this) != QDialog::Accepted) return;
    if (!FR_ListOfParts) return;
    TFR_ListOfParts& window = *FR_ListOfParts;
    TF_RConfig& config = *F_RConfig;

    s.ReportTitle = QStringLiteral("Raport General");
    window.ShowNavigation(true);
    if (window.pb) {
        window.pb->setValue(0);
        window.pb->setMaximum(int(selected.size()) + config.SectionCount);
        window.pb->show();
    }
    FitReportWindowOnce(window);
    window.StartReport(4);

    ProjectReportContext ctx = ProgramReportContext(window, config);
    GeneralReportRun run{ctx, ProgramCalcContext()};
    run.PositionFilesFolder = s.PositionFilesFolder();
    run.PartsLists = config.State().r[1].Checked;
    run.InteriorDimensions = config.State().r11.Checked;
    run.SectionCount = config.SectionCount;
    run.WindowVisible = [&window] { return window.isVisible(); };
    run.PositionDone = [&window] {
        QCoreApplication::processEvents();
        if (window.pb) window.pb->setValue(std::min(window.pb->maximum(), window.pb->value() + 1));
    };
    // The shopping list books the consumption only when the whole unexecuted
    // project is reported with "Executed" checked.
    config.BookStock = !s.ProjectExecuted && CheckBox1->isChecked() && selected.size() == rows_.size();
    ctx.BookConsumption = config.BookStock && !s.ProjectExecuted;

    QList<ReportedPosition> rows;
    for (const PositionRow& r : selected) rows.append({r.PosNr, r.Name, r.Type});
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        RunGeneralReport(run, rows);
        QApplication::restoreOverrideCursor();
    } catch (const RunStopped&) {
        // Told once by the run: the report that would leave it out is not kept.
        QApplication::restoreOverrideCursor();
        if (window.pb) window.pb->hide();
        window.close();
        return;
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        if (window.pb) window.pb->hide();
        Dialogs().Message(MessageWithCause(QStringLiteral("Not enough memory. Restart the application."), e),
                          QStringLiteral("Error"), MsgIcon::Error);
        window.close();
        return;
    }
    config.FirstSection = ctx.FirstSection;
    if (ctx.ProjectExecuted) s.ProjectExecuted = true;
    window.FinishReport();
}
// The per-project catalog lists, shown modeless for the list's project.
void TF_EditPositions::Button1Click() { ShowProjItems(App().CurrentProject); }
void TF_EditPositions::Button2Click() { ShowProjProfiles(App().CurrentProject); }
void TF_EditPositions::Button3Click() { ShowProjSets(App().CurrentProject); }
void TF_EditPositions::Button5Click() { ShowProjGlazingSets(App().CurrentProject); }
void TF_EditPositions::Button4Click() { ShowProjSetsHelp(App().CurrentProject); }
void TF_EditPositions::Button10Click() { ShowProjOptParam(App().CurrentProject); }
void TF_EditPositions::Button6Click() { ShowProjSeriesSets(App().CurrentProject); }

}  // namespace kesto
