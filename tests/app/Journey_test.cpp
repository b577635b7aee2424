// A workshop's whole day through the program's own forms, run in this process
// on scratch program folders: the language chosen on the splash; a project
// with its header and discounts; a window copied from a predefined structure
// and a window drawn in the designer (grid, profiles, an opening type and its
// property dialog, glass and beads, an added material) holding a nested
// casement; the general report with the cutting optimisation and the Shopping
// List, which books the consumption in the stock; the client offer printed to
// PDF; the project exported to a ".kpr" file and imported into fresh
// databases under another name, where its general report gives the same
// totals. Both runs end with the program's exit status 0.
//
// The user's questions are answered by script (Dialogs()); the modal windows
// the commands open are answered by a responder that acts on the window that
// is active, as the user would.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMap>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/Main.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/engine/AppState.h"
#include "app/engine/Config.h"
#include "app/engine/Messages.h"
#include "app/widgets/Translate.h"
#include "designer/Windowdoor2.h"
#include "designer/engine/GridLineProfiles.h"
#include "designer/engine/OpeningSets.h"
#include "dialogs/Addmat.h"
#include "dialogs/FormaDefinita.h"
#include "dialogs/Sgfields.h"
#include "dialogs/engine/FieldsGrid.h"
#include "dialogs/pickers/Selectprofile.h"
#include "dialogs/pickers/Setare.h"
#include "exchange/Export.h"
#include "exchange/Import.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"
#include "projects/Editpositions.h"
#include "projects/Filenew.h"
#include "projects/Predefstruct.h"
#include "projects/Projectheader.h"
#include "projects/Searchname.h"
#include "reports/output/Pagestoprint.h"
#include "reports/output/R_ListOfParts.h"
#include "reports/output/Rconfig.h"
#include "reports/output/engine/ReportFurniture.h"
#include "stock/Input_mat.h"
#include "stock/engine/StockRules.h"
#include "support/Poller.h"
#include "support/ProgramRun.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

using test::Poller;

// Acts on the modal windows the commands open: each expected window (by its
// object name) gets the action given for it, in order; windows matched by a
// standing rule get theirs every time; any other modal window is a fault of
// the journey, noted and closed so that the run goes on.
class ModalResponder {
public:
    using Action = std::function<void(QWidget*)>;
    ModalResponder() {
        timer_.setInterval(15);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }
    void Expect(const QString& name, Action act) { expected_.push_back({name, std::move(act)}); }
    void Always(const QString& namePrefix, Action act) { standing_.push_back({namePrefix, std::move(act)}); }
    bool AllAnswered() const { return expected_.empty(); }
    void Stop() { timer_.stop(); }
    QStringList Unexpected;

private:
    struct Rule {
        QString name;
        Action act;
    };
    void Poll() {
        QWidget* w = QApplication::activeModalWidget();
        // A window being answered may open another one: answers run on their
        // own turn of the event loop, so that this poll goes on meanwhile.
        if (!w || !w->isVisible() || answering_.contains(w)) return;
        answering_ << w;
        const QString name = w->objectName();
        Action act;
        if (!expected_.empty() && expected_.front().name == name) {
            act = std::move(expected_.front().act);
            expected_.pop_front();
        } else {
            for (const Rule& r : standing_)
                if (name.startsWith(r.name)) {
                    act = r.act;
                    break;
                }
        }
        if (!act) {
            Unexpected << name + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className());
            act = [](QWidget* u) { u->close(); };
        }
        QPointer<QWidget> target(w);
        QTimer::singleShot(0, [this, target, act] {
            if (target) act(target);
            answering_.removeAll(target.data());
            answering_.removeAll(nullptr);
        });
    }
    std::deque<Rule> expected_;
    std::vector<Rule> standing_;
    QTimer timer_;
    QList<QWidget*> answering_;
};

// Every text the report window holds, labels then table cells, in placing order.
QStringList ReportTexts(const ReportCanvas& canvas) {
    QStringList out;
    for (const ReportLabel& l : canvas.Labels) out << l.Caption;
    for (const ReportTable& t : canvas.Tables)
        for (const QString& c : t.Cells) out << c;
    return out;
}

// The rows of the report's tables as "cell | cell | ..." lines.
QStringList ReportRows(const ReportCanvas& canvas) {
    QStringList out;
    for (const ReportTable& t : canvas.Tables) {
        if (t.ColCount <= 0) continue;
        for (size_t i = 0; i + size_t(t.ColCount) <= t.Cells.size(); i += size_t(t.ColCount)) {
            QStringList row;
            for (int c = 0; c < t.ColCount; ++c) row << t.Cells[i + size_t(c)];
            out << row.join(QStringLiteral(" | "));
        }
    }
    return out;
}

// The number at the start of an amount as the reports write it ("186.72 EUR").
double Amount(const QString& text) { return text.trimmed().section(QLatin1Char(' '), 0, 0).toDouble(); }

QString PdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return QStringLiteral("<pdftotext missing>");
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(120000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

using test::MainWindowUp;
using test::ProgramRun;

// The language the user picks on the splash, by its name in table Languages.
bool ChooseLanguageOnSplash(const QString& language) {
    if (!F_Splash || !F_Splash->MyButton1 || !F_Splash->MyButton1->isVisible()) return false;
    const int i = F_Splash->ComboBox1->findText(language);
    EXPECT_GE(i, 0) << language.toStdString();
    F_Splash->ComboBox1->setCurrentIndex(std::max(i, 0));
    F_Splash->MyButton1->click();
    return true;
}

QAction* MenuCommand(const char* name) {
    QAction* a = F_Main->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(a, nullptr) << name;
    return a;
}

struct Journey : ::testing::Test {
    QByteArray savedLang;
    // The language the program's start chose, for the tests that follow.
    const int32_t startLang = StartLangId;
    void SetUp() override {
        savedLang = qgetenv("KESTO_LANG");
        qunsetenv("KESTO_LANG");
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            << "pdftotext (Debian package poppler-utils) reads the printed offer back";
    }
    void TearDown() override {
        StartLangId = startLang;
        if (!savedLang.isNull()) qputenv("KESTO_LANG", savedLang);
    }
};

qlonglong Scalar(Database& db, const QString& sql, const QVariantList& params = {}) {
    const auto v = db.Scalar(sql, params);
    return v ? v->toLongLong() : -1;
}

// The sum of the stock balances (pieces and lengths) of one item.
QString StockOf(Database& db, const QString& item) {
    QSqlQuery q = db.Query(
        QStringLiteral("SELECT COALESCE(SUM(Pieces), 0), COALESCE(SUM(Length * COALESCE(Pieces, 1)), 0) "
                       "FROM Stocks WHERE Item_No = ?"),
        {item});
    return q.next() ? q.value(0).toString() + QLatin1Char('/') + q.value(1).toString() : QString();
}

// The items of the stock.
QStringList StockedItems(Database& db) {
    QStringList out;
    QSqlQuery q = db.Query(QStringLiteral("SELECT DISTINCT Item_No FROM Stocks"));
    while (q.next()) out << q.value(0).toString();
    return out;
}

// Runs `steps` once on the window `find` gives, as soon as it is shown
// (a window that runs its own wait, like a nested designer).
void WhenShown(std::function<TF_WD*()> find, std::function<void(TF_WD*)> steps) {
    auto* timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, find, steps] {
        TF_WD* w = find();
        if (!w || !w->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        steps(w);
    });
    timer->start();
}

// A click, or a double click, of the left button on the designer's drawing
// at `at` (pixels of the picture).
void MouseOnDrawing(TF_WD* wd, QPoint at, bool doubleClick) {
    const auto send = [&](QEvent::Type type) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent ev(type, QPointF(at), wd->Image1->mapToGlobal(QPointF(at)), Qt::LeftButton, held,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(wd->Image1, &ev);
    };
    send(QEvent::MouseButtonPress);
    send(QEvent::MouseButtonRelease);
    if (!doubleClick) return;
    send(QEvent::MouseButtonDblClick);
    send(QEvent::MouseButtonRelease);
}

// A point of the drawing on grid line `entry` of the columns list (vertical
// lines) or of the rows list (horizontal), found where the last drawing put
// it; (-1, -1) when it is not drawn.
QPoint PointOnLine(TF_WD* wd, bool rows, int entry) {
    const QSize size = wd->Image1->Picture.size();
    for (int a = 0; a < (rows ? size.height() : size.width()); ++a) {
        const int x = rows ? size.width() / 2 : a, y = rows ? a : size.height() / 2;
        const LineTarget t = HitGridLine(wd->EditedPosition(), wd->Session->Layout(), x, y);
        if (t.Hit && t.Rows == rows && t.Entry == entry) return {x, y};
    }
    return {-1, -1};
}

// Chooses surface `surface` (1-based) by a double click on its number.
void ChooseSurface(TF_WD* wd, int surface) {
    const TRect r = wd->Session->Layout().SurfaceLabelRects.Get(surface - 1);
    MouseOnDrawing(wd, QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2), true);
    EXPECT_TRUE(wd->f->isVisible());
    EXPECT_EQ(wd->f->text(), QString::number(surface));
}

// Leaves the surface chooser by a click beside the surface numbers.
void LeaveSurface(TF_WD* wd) {
    MouseOnDrawing(wd, QPoint(2, 2), false);
    EXPECT_FALSE(wd->f->isVisible());
}

// The profile picker's answer: `code` searched for, its tile clicked, OK.
ModalResponder::Action PickProfile(const QString& code) {
    return [code](QWidget* w) {
        auto* p = static_cast<TF_SelectProfile*>(w);
        p->Edit1->setText(code);
        emit p->Edit1->textEdited(code);
        int slot = -1;
        for (int k = 0; k < p->Pages.SlotsShown(); ++k)
            if (p->WorkingList.value(p->Pages.PageFirst() + k) == code) slot = k;
        EXPECT_GE(slot, 0) << code.toStdString() << " offered among " << p->Candidates.join(',').toStdString();
        if (slot >= 0) p->LabelClick(slot);
        p->MyButton3->click();
    };
}

// The set picker's answer: the row of set `set` clicked, OK.
ModalResponder::Action PickSet(const QString& set) {
    return [set](QWidget* w) {
        auto* picker = static_cast<TF_Setare*>(w);
        int row = -1;
        for (size_t i = 0; i < picker->Rows().size(); ++i)
            if (picker->Rows()[i].setNr == set) row = int(i);
        EXPECT_GE(row, 0) << set.toStdString() << " serves this opening type";
        if (row >= 0) picker->DBGrid1CellClick(row);
        picker->Button1->click();
    };
}

// What the fields dialog is given for the fields of one set: the casement
// profile (empty for a fixed field), the glass (a name starting with "#"
// names a nested position) and the glazing bead.
struct FieldMembers {
    QString casement, glass, bead;
};

// The fields dialog's answer: the members of each field typed by its set, Save.
ModalResponder::Action TypeFields(const QMap<QString, FieldMembers>& bySet) {
    return [bySet](QWidget* w) {
        auto* d = static_cast<TF_SgFields*>(w);
        for (int row = 0; row + 1 < d->sg->rowCount(); ++row) {
            const auto it = bySet.find(d->CellText(row, kFieldSet));
            if (it == bySet.end()) continue;
            if (!it->casement.isEmpty()) d->sg->item(row, kFieldCasement)->setText(it->casement);
            d->sg->item(row, kFieldGlass)->setText(it->glass);
            if (!it->bead.isEmpty()) d->sg->item(row, kFieldBead)->setText(it->bead);
        }
        d->Button1->click();
    };
}

// The one item of the designer's pop-up menu named `name`.
QAction* PopupCommand(TF_WD* wd, const char* name) {
    for (QAction* a : wd->PopupMenu1->actions())
        if (a->objectName() == QLatin1String(name)) return a;
    ADD_FAILURE() << name;
    return nullptr;
}

// One line of the Shopping List as the receipt of the missing materials
// enters it: item, pieces, length (mm) and colour.
struct ShoppingLine {
    QString item, pieces, length, colour;
};

// Millimetres of a length the report shows in metres (or square metres in
// hundredths, as the stock keeps them).
QString Millimetres(const QString& shown, double factor) {
    return QString::number(qRound64(shown.toDouble() * factor));
}

// The general report of every position with the optimised materials and the
// Shopping List; the lines of the list that the stock lacks.
QList<ShoppingLine> ShoppingListReport(TF_EditPositions* list, ModalResponder& modals) {
    list->MyButton4->click();
    modals.Expect(QStringLiteral("F_RConfig"), [](QWidget* w) {
        auto* c = static_cast<TF_RConfig*>(w);
        for (int i = 1; i <= 7; ++i) {
            const bool wanted = i == 5 || i == 6;  // materials optimised, Shopping List
            if (c->r[size_t(i)]->isChecked() != wanted) c->r[size_t(i)]->click();
        }
        c->Button1->click();
    });
    list->butRaport->click();
    EXPECT_TRUE(FR_ListOfParts && FR_ListOfParts->IsFinished());
    QList<ShoppingLine> out;
    if (!FR_ListOfParts) return out;
    const ReportCanvas& r = *FR_ListOfParts;
    // The tables placed after the Shopping List's title are its tables; each
    // names its unit (M, S, Q, P) over the fifth column.
    bool inList = false;
    int label = 0, table = 0;
    for (int kind : r.LayoutLog) {
        if (kind == kLogLabel) {
            if (r.Labels[size_t(label)].Caption == GetMessage(163)) inList = true;
            ++label;
        } else if (kind == kLogTable) {
            const ReportTable& t = r.Tables[size_t(table++)];
            if (!inList || t.ColCount < 8 || t.RowCount < 2) continue;
            const QString unit = t.Text(0, 4);
            for (int row = 1; row < t.RowCount; ++row) {
                const QString item = t.Text(row, 1);
                const QString total = t.Text(row, 6);
                if (item.isEmpty() || total.toDouble() <= 0) continue;  // totals, or in stock
                ShoppingLine l{item, QString(), QString(), t.Text(row, 3)};
                if (unit == QLatin1String("S")) {
                    l.pieces = t.Text(row, 5);
                } else if (unit == QLatin1String("Q")) {
                    l.length = Millimetres(total, 100);
                } else if (!t.Text(row, 4).isEmpty()) {  // bars: their count and length
                    l.pieces = t.Text(row, 4);
                    l.length = Millimetres(t.Text(row, 5), 1000);
                } else {
                    l.length = Millimetres(total, 1000);
                }
                out << l;
            }
        }
    }
    FR_ListOfParts->MyButton2->click();
    return out;
}

// The general report of every position with the sections whose figures come
// from the positions alone, not from the stock's offcuts (materials not
// optimised, glasses), and the report's area totals: its table rows and labels.
QStringList ComparisonReport(TF_EditPositions* list, ModalResponder& modals) {
    list->CheckBox1->setChecked(false);
    list->MyButton4->click();
    modals.Expect(QStringLiteral("F_RConfig"), [](QWidget* w) {
        auto* c = static_cast<TF_RConfig*>(w);
        for (int i = 1; i <= 7; ++i) {
            const bool wanted = i == 4 || i == 7;
            if (c->r[size_t(i)]->isChecked() != wanted) c->r[size_t(i)]->click();
        }
        c->Button1->click();
    });
    list->butRaport->click();
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_TRUE(FR_ListOfParts && FR_ListOfParts->IsFinished());
    if (!FR_ListOfParts) return {};
    QStringList out = ReportRows(*FR_ListOfParts);
    for (const ReportLabel& l : FR_ListOfParts->Labels) out << l.Caption;
    FR_ListOfParts->MyButton2->click();
    return out;
}

}  // namespace

TEST_F(Journey, AWorkshopDay) {
    // ---------------------------------------------------------------------
    // The first program folder: the demo databases with the demo project,
    // its stock and the library of predefined structures.
    ProgramRun day;
    day.dir.MakeProjectsDb();
    day.dir.MakeSettingsDb();
    {
        ASSERT_NO_FATAL_FAILURE(day.dir.MakeDemoPositions());
    }
    day.CopySplash();

    const QString kProject = QStringLiteral("Villa Lake");
    const QString kClient = QStringLiteral("Popescu Construct");
    const QString kpr = day.dir.File("villa.kpr");
    const QString offerPdf = day.dir.File("offer.pdf");
    QStringList totalsBefore;  // the comparison report of the project
    int32_t project = -1;

    ModalResponder modals;
    bool dayDone = false;
    Poller driver([&] {
        if (!MainWindowUp()) {
            ChooseLanguageOnSplash(QStringLiteral("Romana"));
            return false;
        }
        [&] {
            AppState& s = App();
            // The language chosen on the splash is the program's.
            ASSERT_EQ(s.LangId, 2);
            Database& db1 = s.ADOConnection1;
            Database& db2 = s.ADOConnection2;
            const QString fileMenu =
                db2.Scalar("SELECT Text FROM Strings WHERE Form = 'F_Main' AND Component = 'File1' AND LangID = 2")
                    .value_or(QVariant())
                    .toString();
            ASSERT_FALSE(fileMenu.isEmpty());
            EXPECT_EQ(F_Main->menuBar()->actions().value(0)->text(), fileMenu) << "the menus speak the language";

            // --- A new project, its header and its discounts ---
            MenuCommand("New1")->trigger();
            ASSERT_TRUE(F_FileNew && F_FileNew->isVisible());
            F_FileNew->Edit1->setText(kProject);
            F_FileNew->Button1->click();
            ASSERT_TRUE(F_ProjectHeader && F_ProjectHeader->isVisible());
            TF_ProjectHeader* h = F_ProjectHeader;
            h->ComboBox6->setEditText(kClient);
            h->Edit1->setText(QStringLiteral("Lake house, ground floor"));
            h->Edit3->setText(QStringLiteral("RAL9016"));
            h->Edit5->setText(QStringLiteral("GL4-16-4"));
            h->Edit26->setText(QStringLiteral("K50-401"));
            const int k50 = h->cbox->findText(QStringLiteral("K50"), Qt::MatchStartsWith);
            ASSERT_GE(k50, 0);
            h->cbox->setCurrentIndex(k50);
            emit h->cbox->activated(k50);
            // A general discount of 5 % on the offer.
            h->PageControl1->setCurrentIndex(2);
            h->tipd->SetItemIndex(1);
            ASSERT_TRUE(h->Edit21->isVisibleTo(h));
            h->Edit21->setText(QStringLiteral("5"));
            h->Button1->click();
            ASSERT_FALSE(h->isVisible()) << day.dialogs.Messages().join(" | ").toStdString();
            project = s.CurrentProject;
            ASSERT_GT(project, 0);
            EXPECT_EQ(Scalar(db1, "SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NR = ? AND PG_NAME = ? AND PG_REF = ?",
                             {project, kProject, kClient}),
                      1);
            EXPECT_EQ(Scalar(db1, "SELECT Discount FROM Discounts WHERE PG_nr = ?", {project}), 5);

            // --- A window from a predefined structure ---
            ASSERT_TRUE(F_EditPositions && F_EditPositions->isVisible()) << "the new project lists its positions";
            TF_EditPositions* list = F_EditPositions;
            modals.Expect(QStringLiteral("F_PreDefStruct"), [](QWidget* w) {
                auto* f = static_cast<TF_PreDefStruct*>(w);
                EXPECT_FALSE(f->Structures.isEmpty());
                f->LabelClick(0);
                f->MyButton3->click();
            });
            list->BitBtn2->click();
            ASSERT_FALSE(list->Edit3->text().isEmpty()) << "a structure was chosen";
            list->Edit1->setText(QStringLiteral("P1"));
            list->Button7->click();
            ASSERT_TRUE(F_WD && F_WD->isVisible()) << "the copy opens in the designer";
            EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "P1");
            const int32_t p1 = F_WD->EditedPosition().POS_NR;
            EXPECT_GT(p1, 0);
            // The copy has the chosen structure's size and fields.
            QSqlQuery source = db1.Query(
                "SELECT p.POS_NR, w.Width, w.Height FROM POSITIONS p JOIN WD_Positions w ON w.POS_NR = p.POS_NR "
                "WHERE p.PG_NR = 0 AND p.POS_NAME = ? AND p.Parent = -1",
                {list->Edit3->text()});
            ASSERT_TRUE(source.next());
            EXPECT_FLOAT_EQ(F_WD->EditedPosition().Width, source.value(1).toFloat());
            EXPECT_FLOAT_EQ(F_WD->EditedPosition().Height, source.value(2).toFloat());
            EXPECT_EQ(Scalar(db1, "SELECT COUNT(*) FROM WD_Fields WHERE POS_NR = ?", {p1}),
                      Scalar(db1, "SELECT COUNT(*) FROM WD_Fields WHERE POS_NR = ?", {source.value(0)}));
            EXPECT_GT(F_WD->EditedPosition().Fields.FieldCount(0), 0);
            F_WD->Button20->click();
            ASSERT_TRUE(list->isVisible()) << "closing the designer shows the list again";

            // --- A window drawn in the designer ---
            list->Edit1->setText(QStringLiteral("D1"));
            list->RadioButton1->setChecked(true);
            list->Button7->click();
            ASSERT_TRUE(F_WD->isVisible());
            TF_WD* wd = F_WD;
            ASSERT_EQ(wd->EditedPosition().POS_NR, -1) << "a new position";
            // The grid: two rows and three columns of lines, two fields side by side.
            wd->Edit1->setText(QStringLiteral("2"));
            wd->Edit2->setText(QStringLiteral("3"));
            wd->Button10->click();
            WDPosition& d1 = wd->EditedPosition();
            ASSERT_EQ(d1.RowProfiles.Count, 2);
            ASSERT_EQ(d1.ColumnProfiles.Count, 3);
            ASSERT_GE(d1.Surfaces.Count, 2);
            // The profiles of the grid lines: the frame all round, a mullion between the fields.
            modals.Expect(QStringLiteral("F_SelectProfile"), PickProfile(QStringLiteral("K50-101")));
            wd->Button12->click();
            modals.Expect(QStringLiteral("F_SelectProfile"), PickProfile(QStringLiteral("K50-301")));
            const QPoint mullion = PointOnLine(wd, false, 1);
            ASSERT_GE(mullion.x(), 0) << "the middle vertical line is drawn";
            MouseOnDrawing(wd, mullion, true);
            for (int r = 0; r < d1.RowProfiles.Count; ++r) EXPECT_EQ(d1.RowProfiles.Prof_nr[r], "K50-101");
            EXPECT_EQ(d1.ColumnProfiles.Prof_nr[0], "K50-101");
            EXPECT_EQ(d1.ColumnProfiles.Prof_nr[1], "K50-301") << "the mullion";
            EXPECT_EQ(d1.ColumnProfiles.Prof_nr[2], "K50-101");

            // An opening type on the first field: the set picker, then the set's property dialog.
            ChooseSurface(wd, 1);
            modals.Expect(QStringLiteral("F_Setare"), PickSet(QStringLiteral("DKP-50")));
            QToolButton* tiltUp = wd->findChild<QToolButton*>(QStringLiteral("BitBtn3"));
            ASSERT_NE(tiltUp, nullptr);
            tiltUp->click();
            const int field = OwningField(d1, 1, 0);
            ASSERT_GE(field, 0);
            EXPECT_EQ(d1.Fields.Field[field].Sets_nr, "DKP-50");
            modals.Expect(QStringLiteral("FormaDefinita"), [](QWidget* w) {
                for (QRadioButton* b : w->findChildren<QRadioButton*>())
                    if (b->text() == QLatin1String("Right")) b->click();
                for (QCheckBox* c : w->findChildren<QCheckBox*>())
                    if (c->text() == QLatin1String("Drain caps")) c->setChecked(true);
                static_cast<TFormaDefinita*>(w)->MyButton1->click();
            });
            wd->Button5->click();
            // "*side=R" is the marker the drawing reads for hinges on the right.
            EXPECT_TRUE(d1.Fields.Field[field].Properties.contains("*side=R")) << d1.Fields.Field[field].Properties.toStdString();
            EXPECT_TRUE(d1.Fields.Field[field].Properties.contains("DRAIN"));

            // The second field stays fixed; it will hold the nested casement.
            ChooseSurface(wd, 2);
            modals.Expect(QStringLiteral("F_Setare"), PickSet(QStringLiteral("FIX-50")));
            wd->findChild<QToolButton*>(QStringLiteral("BitBtn1"))->click();
            const int fixedField = OwningField(d1, 2, 0);
            ASSERT_GE(fixedField, 0);
            EXPECT_EQ(d1.Fields.Field[fixedField].Sets_nr, "FIX-50");
            LeaveSurface(wd);

            // The casement profile, the glass and the glazing beads in the fields dialog.
            modals.Expect(QStringLiteral("F_SgFields"),
                          TypeFields({{QStringLiteral("DKP-50"), {QStringLiteral("K50-201"), QStringLiteral("GL4-16-4"),
                                                                  QStringLiteral("K50-401")}},
                                      {QStringLiteral("FIX-50"), {QString(), QStringLiteral("GL4-16-4"),
                                                                  QStringLiteral("K50-401")}}}));
            PopupCommand(wd, "EditFields1")->trigger();
            EXPECT_EQ(d1.Fields.Field[field].Glass, "GL4-16-4") << day.dialogs.Messages().join(" | ").toStdString();
            EXPECT_EQ(d1.Fields.Field[field].GlazingBead, "K50-401") << day.dialogs.Messages().join(" | ").toStdString();
            EXPECT_EQ(d1.Fields.Field[field].Casement, "K50-201");
            EXPECT_EQ(d1.Fields.Field[fixedField].GlazingBead, "K50-401");

            // Saved, then an added material under its number.
            ASSERT_TRUE(wd->Button18Click()) << day.dialogs.Messages().join(" | ").toStdString();
            const int32_t d1Nr = d1.POS_NR;
            ASSERT_GT(d1Nr, 0);
            const auto handles = [&] {
                wd->Session->Recalculate();
                int n = 0;
                for (int i = 0; i < d1.Materials.Count; ++i)
                    if (d1.Materials.Line[i].Item == QLatin1String("H-100")) n += d1.Materials.Line[i].Quantity;
                return n;
            };
            const int handlesBefore = handles();
            modals.Expect(QStringLiteral("F_AddMat"), [](QWidget* w) {
                auto* d = static_cast<TF_AddMat*>(w);
                d->matadd->item(0, 0)->setText(QStringLiteral("H-100"));
                d->matadd->item(0, 5)->setText(QStringLiteral("2"));
                d->Button1Click();
            });
            wd->Button4->click();
            EXPECT_EQ(Scalar(db1, "SELECT COUNT(*) FROM mat_add WHERE pos_nr = ?", {d1Nr}), 1);
            EXPECT_EQ(handles(), handlesBefore + 2) << "the two added handles are calculated";

            // The material list of the drawn window follows the answers of the property dialog.
            QStringList items;
            for (int i = 0; i < d1.Materials.Count; ++i) items << d1.Materials.Line[i].Item;
            EXPECT_TRUE(items.contains("SIL-300")) << "hinge side right";
            EXPECT_TRUE(items.contains("C50-01")) << "drain caps";
            EXPECT_FALSE(items.contains("DC-50")) << "not the left-hand hinges";
            EXPECT_TRUE(items.contains("K50-301")) << "the mullion";
            EXPECT_TRUE(items.contains("GL4-16-4")) << "the glass";

            // --- A nested casement in the fixed field ---
            // "Structure in structure" on the second surface: the field is to
            // hold the nested position N1, which opens in a designer of its
            // own over the holder until it is closed.
            ChooseSurface(wd, 2);
            day.dialogs.AnswerYes(true);                   // give the field a nested position
            day.dialogs.AnswerText(QStringLiteral("#N1"));  // its name
            bool nestedDone = false;
            WhenShown([wd] { return wd->ChildDesigner.data(); }, [&](TF_WD* nested) {
                [&] {
                    WDPosition& n1 = nested->EditedPosition();
                    ASSERT_EQ(n1.Parent, d1Nr);
                    EXPECT_EQ(n1.POS_NAME, "N1");
                    EXPECT_GT(n1.Width, 0.0f) << "sized to its surface";
                    nested->Edit1->setText(QStringLiteral("2"));
                    nested->Edit2->setText(QStringLiteral("2"));
                    nested->Button10->click();
                    ASSERT_EQ(n1.Surfaces.Count, 1);
                    // Its outer lines meet the holder's field (the designer
                    // offers them no profile); the casement is its field's.
                    ChooseSurface(nested, 1);
                    modals.Expect(QStringLiteral("F_Setare"), PickSet(QStringLiteral("DK-50")));
                    nested->findChild<QToolButton*>(QStringLiteral("BitBtn4"))->click();
                    const int casement = OwningField(n1, 1, 0);
                    ASSERT_GE(casement, 0);
                    EXPECT_EQ(n1.Fields.Field[casement].Sets_nr, "DK-50");
                    LeaveSurface(nested);
                    modals.Expect(QStringLiteral("F_SgFields"),
                                  TypeFields({{QStringLiteral("DK-50"), {QStringLiteral("K50-201"), QStringLiteral("GL4-16-4"),
                                                                         QStringLiteral("K50-401")}}}));
                    PopupCommand(nested, "EditFields1")->trigger();
                    EXPECT_EQ(n1.Fields.Field[casement].GlazingBead, "K50-401");
                    ASSERT_TRUE(nested->Button18Click()) << day.dialogs.Messages().join(" | ").toStdString();
                    nestedDone = true;
                }();
                nested->Button20->click();
            });
            wd->Button22->click();
            ASSERT_TRUE(nestedDone);
            EXPECT_EQ(d1.Fields.Field[OwningField(d1, 2, 0)].Glass, "#N1") << "the field names its nested position";
            EXPECT_EQ(Scalar(db1, "SELECT COUNT(*) FROM POSITIONS WHERE POS_NAME = 'N1' AND Parent = ? AND PG_NR = ?",
                             {d1Nr, project}),
                      1);
            ASSERT_TRUE(wd->Button18Click()) << day.dialogs.Messages().join(" | ").toStdString();
            EXPECT_EQ(wd->ChildPosNrs.size(), 1) << "the holder knows its nested position";
            bool nestedLines = false;
            for (int i = 0; i < d1.Materials.Count; ++i)
                if (d1.Materials.Line[i].Surface.contains(QLatin1Char(':')) &&
                    d1.Materials.Line[i].Item == QLatin1String("K50-201"))
                    nestedLines = true;
            EXPECT_TRUE(nestedLines) << "the holder's material list holds the nested casement";
            wd->Button20->click();
            ASSERT_TRUE(list->isVisible());
            EXPECT_EQ(list->Rows().size(), 2) << "P1 and D1; the nested N1 is not listed";

            // --- The general report with the optimisation and the Shopping List ---
            // The first run shows what the stock lacks; the workshop receives
            // it; the second run, with the project marked executed, books the
            // consumption.
            if (!list->CheckBox1->isChecked()) list->CheckBox1->click();  // "Executed": the report books the use
            const QList<ShoppingLine> missing = ShoppingListReport(list, modals);
            ASSERT_FALSE(missing.isEmpty()) << day.dialogs.Messages().join(" | ").toStdString();
            EXPECT_FALSE(s.ProjectExecuted) << "nothing is booked while the stock lacks something";

            // --- The missing materials received into the stock ---
            const int documentsBefore = int(Scalar(db1, "SELECT COUNT(*) FROM Transactions"));
            MenuCommand("Inputmaterials1")->trigger();
            ASSERT_TRUE(F_Input_mat && F_Input_mat->isVisible());
            TF_Input_mat* in = F_Input_mat;
            in->NavButtons[int(TF_Input_mat::NavButton::Insert)]->click();
            in->DBEdit5->setText(QStringLiteral("Fisa de intrare"));
            in->DBEdit1->setText(QStringLiteral("501"));
            in->ChooseSupplier(QStringLiteral("Alu Profile SRL"));
            in->NavButtons[int(TF_Input_mat::NavButton::Post)]->click();
            ASSERT_TRUE(in->LinePanelShown()) << day.dialogs.Messages().join(" | ").toStdString();
            for (const ShoppingLine& m : missing) {
                in->Edit1->setText(m.item);
                in->Edit2->setText(m.pieces);
                in->Edit3->setText(m.length);
                in->Edit5->setText(m.colour);
                in->MyButton1->click();
            }
            EXPECT_EQ(in->DBGrid1->rowCount(), missing.size()) << day.dialogs.Messages().join(" | ").toStdString();
            in->MyButton3->click();
            EXPECT_EQ(Scalar(db1, "SELECT COUNT(*) FROM Transactions"), documentsBefore + 1) << "the receipt";

            // --- Booked ---
            QMap<QString, QString> stockBefore;
            for (const QString& item : StockedItems(db1)) stockBefore[item] = StockOf(db1, item);
            day.dialogs.AnswerYes(true);  // book the consumption in the stock
            const QList<ShoppingLine> stillMissing = ShoppingListReport(list, modals);
            EXPECT_TRUE(stillMissing.isEmpty()) << stillMissing.size();
            EXPECT_TRUE(s.ProjectExecuted) << day.dialogs.Messages().join(" | ").toStdString();
            EXPECT_EQ(Scalar(db1, "SELECT Executed FROM PROJ_GENERAL WHERE PG_NR = ?", {project}), 1);
            EXPECT_EQ(Scalar(db1, "SELECT COUNT(*) FROM Transactions"), documentsBefore + 2) << "one consumption document";
            EXPECT_EQ(Scalar(db1, "SELECT Tip FROM Transactions WHERE Id = (SELECT MAX(Id) FROM Transactions)"),
                      kConsumption);
            // Every item of the consumption document has another balance than
            // before (what was taken, less the offcuts given back).
            QSqlQuery booked = db1.Query(
                "SELECT DISTINCT d.Item_No FROM Trans_Details d WHERE d.ID = (SELECT MAX(Id) FROM Transactions)");
            int bookedItems = 0;
            while (booked.next()) {
                const QString item = booked.value(0).toString();
                ++bookedItems;
                EXPECT_NE(StockOf(db1, item), stockBefore.value(item)) << item.toStdString();
            }
            EXPECT_GT(bookedItems, 0);
            FR_ListOfParts->MyButton2->click();

            // --- The report compared after the import: sections that do not depend on the stock ---
            totalsBefore = ComparisonReport(list, modals);

            // --- The client offer, printed to PDF ---
            list->MyButton4->click();
            list->MyButton2->click();
            ASSERT_TRUE(FR_ListOfParts->IsFinished());
            FR_ListOfParts->Button1->click();
            ASSERT_TRUE(F_PrintRange && F_PrintRange->isVisible());
            if (!F_PrintRange->CheckBox1->isChecked()) F_PrintRange->CheckBox1->click();  // all pages
            if (!F_PrintRange->CheckBox2->isChecked()) F_PrintRange->CheckBox2->click();  // to a file
            F_PrintRange->BitBtn1->click();
            day.dialogs.AnswerFile(offerPdf);
            FR_ListOfParts->MyButton3->click();
            ASSERT_TRUE(QFile::exists(offerPdf)) << day.dialogs.Messages().join(" | ").toStdString();
            // The client's name is printed in the letterhead; the text of the
            // file holds it, the positions and the totals as laid out.
            EXPECT_EQ(CurrentLetterheadProject().Reference, kClient);
            const QString offer = PdfText(offerPdf);
            EXPECT_TRUE(offer.contains(GetMessage(89) + QStringLiteral(" : ") + kClient)) << offer.toStdString();
            for (const QString& position : {QStringLiteral("D1"), QStringLiteral("P1")})
                EXPECT_TRUE(offer.contains(position)) << position.toStdString();
            const QString totalHead = GetMessage(134) + QStringLiteral(" : ");
            const QString afterHead = GetMessage(116) + QStringLiteral(" : ");
            QString totalLine, afterLine;
            for (const ReportLabel& l : FR_ListOfParts->Labels) {
                if (l.Caption.startsWith(totalHead)) totalLine = l.Caption;
                if (l.Caption.startsWith(afterHead)) afterLine = l.Caption;
            }
            ASSERT_FALSE(totalLine.isEmpty());
            ASSERT_FALSE(afterLine.isEmpty()) << "the project has a discount";
            EXPECT_TRUE(offer.contains(totalLine)) << totalLine.toStdString();
            EXPECT_TRUE(offer.contains(afterLine)) << afterLine.toStdString();
            const double total = Amount(totalLine.mid(totalHead.size()));
            const double after = Amount(afterLine.mid(afterHead.size()));
            EXPECT_GT(total, 0.0);
            EXPECT_NEAR(after, total * 0.95, 0.011) << "the general discount of 5 %";
            EXPECT_FALSE(offer.contains(QStringLiteral("Unknown message"))) << offer.toStdString();
            FR_ListOfParts->MyButton2->click();

            // --- The project exported ---
            MenuCommand("Takeprojectsout1")->trigger();
            ASSERT_TRUE(F_Export && F_Export->isVisible());
            F_Export->Select({project});
            ASSERT_EQ(F_Export->SelectedProjects(), QList<int32_t>{project});
            day.dialogs.AnswerFile(kpr);
            F_Export->MyButton1->click();
            EXPECT_FALSE(F_Export->isVisible()) << day.dialogs.Messages().join(" | ").toStdString();
            ASSERT_TRUE(QFile::exists(kpr));
            list->close();
        }();
        dayDone = !::testing::Test::HasFatalFailure();
        // Closing the main window ends the day.
        F_Main->close();
        return true;
    });
    const int code = day.Run();
    modals.Stop();
    EXPECT_EQ(code, kExitOk) << "closing the main window ends the run normally";
    EXPECT_TRUE(dayDone);
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_TRUE(modals.Unexpected.isEmpty()) << modals.Unexpected.join(", ").toStdString();
    ConfigRecord config;
    int fields = 0;
    ASSERT_TRUE(ReadConfigFile(day.dir.File("kesto.cfg"), config, &fields)) << "closing writes the configuration";
    EXPECT_EQ(config.LangId, 2) << "the language chosen is kept";
    ASSERT_TRUE(dayDone);
    ASSERT_FALSE(totalsBefore.isEmpty());

    // ---------------------------------------------------------------------
    // Fresh databases in another folder: an empty PROJECTS database and the
    // catalog. The project comes in from its exchange file twice: under its
    // own name, then, the name being taken, under another one.
    ProgramRun fresh;
    fresh.dir.MakeProjectsDb(QStringLiteral("db1.mdb"), false);
    fresh.dir.MakeSettingsDb();
    fresh.CopySplash();
    const QString kOtherName = QStringLiteral("Villa Lake, repeat order");
    QStringList totalsAfter;
    bool importDone = false;
    ModalResponder importModals;
    // The file's catalog rows are the catalog's own: each catalog window is left without importing.
    importModals.Always(QStringLiteral("F_Import"), [](QWidget* w) { w->close(); });
    Poller importer([&] {
        if (!MainWindowUp()) {
            ChooseLanguageOnSplash(QStringLiteral("Romana"));
            return false;
        }
        [&] {
            AppState& s = App();
            Database& db1 = s.ADOConnection1;
            ASSERT_EQ(Scalar(db1, "SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NR > 0"), 0) << "fresh";
            QList<int32_t> imported;
            for (int round = 0; round < 2; ++round) {
                fresh.dialogs.AnswerFile(kpr);
                if (round == 1) {
                    fresh.dialogs.AnswerYes(true);          // the name is taken: import under another one
                    fresh.dialogs.AnswerText(kOtherName);  // the other name
                }
                MenuCommand("Takeprojectsin1")->trigger();
                ASSERT_TRUE(F_Import && F_Import->isVisible());
                ASSERT_EQ(F_Import->DBGrid1->rowCount(), 1);
                F_Import->Select({F_Import->DBGrid1->item(0, 0)->text().toInt()});
                F_Import->MyButton1->click();
                ASSERT_EQ(F_Import->Imported.size(), 1) << fresh.dialogs.Messages().join(" | ").toStdString();
                imported << F_Import->Imported[0];
            }
            EXPECT_EQ(db1.Scalar("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = ?", {imported[0]})->toString(), kProject);
            EXPECT_EQ(db1.Scalar("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = ?", {imported[1]})->toString(), kOtherName);
            EXPECT_EQ(Scalar(db1, "SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = ?", {imported[1]}), 3)
                << "P1, D1 and the nested N1";

            // The project under its other name opened, and its general report made.
            MenuCommand("Open1")->trigger();
            ASSERT_TRUE(F_SearchName && F_SearchName->isVisible());
            F_SearchName->SelectNr(imported[1]);
            F_SearchName->MyButton1->click();
            ASSERT_EQ(s.CurrentProject, imported[1]);
            ASSERT_TRUE(F_EditPositions && F_EditPositions->isVisible());
            EXPECT_EQ(F_EditPositions->Rows().size(), 2);
            totalsAfter = ComparisonReport(F_EditPositions, importModals);
            F_EditPositions->close();
            importDone = true;
        }();
        // File, Exit.
        MenuCommand("End1")->trigger();
        return true;
    });
    EXPECT_EQ(fresh.Run(), kExitOk) << "File, Exit ends the run normally";
    EXPECT_TRUE(importDone);
    EXPECT_TRUE(importModals.Unexpected.isEmpty()) << importModals.Unexpected.join(", ").toStdString();

    // The same figures, line by line: the priced material tables with their
    // totals, the glass list and the area totals.
    const QString areaHead = GetMessage(107) + GetMessage(165);
    EXPECT_EQ(totalsBefore.filter(QRegularExpression(QStringLiteral("^Total \\|"))).size(), 5)
        << "profiles, accessories, glass, gaskets and the glass list";
    EXPECT_EQ(std::count_if(totalsBefore.begin(), totalsBefore.end(),
                            [&](const QString& t) { return t.startsWith(areaHead); }),
              1);
    EXPECT_EQ(totalsAfter.join(QLatin1Char('\n')).toStdString(), totalsBefore.join(QLatin1Char('\n')).toStdString());
}
