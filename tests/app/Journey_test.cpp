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
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/Main.h"
#include "app/Splash.h"
#include "app/Startup.h"
#include "app/engine/AppState.h"
#include "app/engine/Config.h"
#include "app/widgets/Translate.h"
#include "designer/Windowdoor2.h"
#include "designer/engine/OpeningSets.h"
#include "dialogs/Addmat.h"
#include "dialogs/FormaDefinita.h"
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
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Runs `step` every few milliseconds while the program runs, until it returns true.
class Poller {
public:
    explicit Poller(std::function<bool()> step) : step_(std::move(step)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (busy_) return;
            busy_ = true;
            const bool done = step_();
            busy_ = false;
            if (done) timer_.stop();
        });
        timer_.start();
    }

private:
    std::function<bool()> step_;
    QTimer timer_;
    bool busy_ = false;
};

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
    QStringList Unexpected;

private:
    struct Rule {
        QString name;
        Action act;
    };
    void Poll() {
        if (busy_) return;
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        busy_ = true;
        const QString name = w->objectName();
        if (!expected_.empty() && expected_.front().name == name) {
            Action act = std::move(expected_.front().act);
            expected_.pop_front();
            act(w);
        } else {
            bool handled = false;
            for (const Rule& r : standing_)
                if (name.startsWith(r.name)) {
                    r.act(w);
                    handled = true;
                    break;
                }
            if (!handled) {
                Unexpected << name + QLatin1Char('/') + QString::fromLatin1(w->metaObject()->className());
                w->close();
            }
        }
        busy_ = false;
    }
    std::deque<Rule> expected_;
    std::vector<Rule> standing_;
    QTimer timer_;
    bool busy_ = false;
};

template <class T>
T* Child(QWidget* w, const QString& name) {
    T* c = w->findChild<T*>(name);
    EXPECT_NE(c, nullptr) << name.toStdString();
    return c;
}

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

QString PdfText(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) return QStringLiteral("<pdftotext missing>");
    QProcess p;
    p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

// One program folder and one run of the program in this process.
struct ProgramRun {
    test::ProgramFolder dir;
    ScriptedDialogs dialogs;
    MemorySettings settings;

    void CopySplash() {
        QFile::copy(QStringLiteral(KESTO_SOURCE_DIR "/data/SplashImg.bmp"), dir.File("SplashImg.bmp"));
    }
    int Run() {
        ProgramEnvironment env;
        env.appDir = dir.Path();
        env.dialogs = &dialogs;
        env.settings = &settings;
        return RunProgramIn(env);
    }
};

bool MainWindowUp() { return StartupFinished && F_Main && F_Main->isVisible(); }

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
    void SetUp() override {
        savedLang = qgetenv("KESTO_LANG");
        qunsetenv("KESTO_LANG");
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            << "pdftotext (Debian package poppler-utils) reads the printed offer back";
    }
    void TearDown() override {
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

}  // namespace

TEST_F(Journey, AWorkshopDay) {
    // ---------------------------------------------------------------------
    // The first program folder: the demo databases with the demo project,
    // its stock and the library of predefined structures.
    ProgramRun day;
    day.dir.MakeProjectsDb();
    day.dir.MakeSettingsDb();
    {
        QProcess mk;
        mk.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-mkdemo"), {day.dir.File("db1.mdb"), day.dir.File("db2.mdb")});
        ASSERT_TRUE(mk.waitForFinished(60000));
        ASSERT_EQ(mk.exitCode(), 0) << mk.readAllStandardError().toStdString();
    }
    day.CopySplash();

    const QString kProject = QStringLiteral("Villa Lake");
    const QString kClient = QStringLiteral("Demo Client");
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
            if (!fileMenu.isEmpty()) {
                EXPECT_EQ(F_Main->menuBar()->actions().value(0)->text(), fileMenu) << "the menus speak the language";
            }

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
            // Explicit discounts: 10 % on the first category of the tree.
            h->tipd->SetItemIndex(2);
            h->PageControl1->setCurrentIndex(2);
            ASSERT_TRUE(h->DiscountTreeLoaded);
            ASSERT_GT(h->dtv->topLevelItemCount(), 0);
            QTreeWidgetItem* category = h->dtv->topLevelItem(0);
            const QString categoryCode = h->DiscountNodes().value(category->data(0, Qt::UserRole).toInt()).code;
            h->dtv->setCurrentItem(category);
            day.dialogs.AnswerText(QStringLiteral("10"));
            emit h->dtv->itemDoubleClicked(category, 0);
            h->Button1->click();
            ASSERT_FALSE(h->isVisible()) << day.dialogs.Messages().join(" | ").toStdString();
            project = s.CurrentProject;
            ASSERT_GT(project, 0);
            EXPECT_EQ(Scalar(db1, "SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NR = ? AND PG_NAME = ? AND PG_REF = ?",
                             {project, kProject, kClient}),
                      1);
            EXPECT_EQ(Scalar(db1, "SELECT Discount FROM Discounts WHERE PG_nr = ? AND MatType = ?",
                             {project, categoryCode}),
                      10);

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
            for (int r = 0; r < d1.RowProfiles.Count; ++r) {
                d1.RowProfiles.Prof_nr[r] = QStringLiteral("K50-101");
                d1.RowProfiles.Color[r] = QStringLiteral("RAL9016");
            }
            for (int c = 0; c < d1.ColumnProfiles.Count; ++c) {
                d1.ColumnProfiles.Prof_nr[c] = c == 1 ? QStringLiteral("K50-102") : QStringLiteral("K50-101");
                d1.ColumnProfiles.Color[c] = QStringLiteral("RAL9016");
            }
            wd->Session->AfterDialog(true);

            // An opening type on the first field: the set picker, then the set's property dialog.
            wd->EditFieldInPlace(10, 10, 30, 25, 1);
            modals.Expect(QStringLiteral("F_Setare"), [](QWidget* w) {
                auto* picker = static_cast<TF_Setare*>(w);
                int row = -1;
                for (size_t i = 0; i < picker->Rows().size(); ++i)
                    if (picker->Rows()[i].setNr == QLatin1String("DKP-50")) row = int(i);
                EXPECT_GE(row, 0) << "the casement set with options serves this opening type";
                picker->DBGrid1CellClick(std::max(row, 0));
                picker->Button1->click();
            });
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
            EXPECT_TRUE(d1.Fields.Field[field].Properties.contains("*SIDE=R")) << d1.Fields.Field[field].Properties.toStdString();
            EXPECT_TRUE(d1.Fields.Field[field].Properties.contains("DRAIN"));

            // The second field stays fixed glazing.
            wd->EditFieldInPlace(40, 10, 60, 25, 2);
            modals.Expect(QStringLiteral("F_Setare"), [](QWidget* w) {
                auto* picker = static_cast<TF_Setare*>(w);
                int row = -1;
                for (size_t i = 0; i < picker->Rows().size(); ++i)
                    if (picker->Rows()[i].setNr == QLatin1String("FIX-50")) row = int(i);
                EXPECT_GE(row, 0);
                picker->DBGrid1CellClick(std::max(row, 0));
                picker->Button1->click();
            });
            wd->findChild<QToolButton*>(QStringLiteral("BitBtn1"))->click();
            const int fixedField = OwningField(d1, 2, 0);
            ASSERT_GE(fixedField, 0);
            EXPECT_EQ(d1.Fields.Field[fixedField].Sets_nr, "FIX-50");

            // Glass and glazing beads of both fields.
            for (int k : {field, fixedField}) {
                MyField& f = d1.Fields.Field[k];
                f.Glass = QStringLiteral("GL4-16-4");
                f.GlazingBead = QStringLiteral("K50-401");
                f.FGB_Color = QStringLiteral("RAL9016");
            }
            wd->Session->AfterDialog(true);

            // Saved (the surface marker put away first, as a click beside it
            // does), then an added material under its number.
            wd->f->hide();
            ASSERT_TRUE(wd->Button18Click()) << day.dialogs.Messages().join(" | ").toStdString();
            const int32_t d1Nr = d1.POS_NR;
            ASSERT_GT(d1Nr, 0);
            modals.Expect(QStringLiteral("F_AddMat"), [](QWidget* w) {
                auto* d = static_cast<TF_AddMat*>(w);
                d->matadd->item(0, 0)->setText(QStringLiteral("H-100"));
                d->matadd->item(0, 5)->setText(QStringLiteral("2"));
                d->Button1Click();
            });
            wd->Button4->click();
            EXPECT_EQ(Scalar(db1, "SELECT COUNT(*) FROM mat_add WHERE pos_nr = ?", {d1Nr}), 1);

            // The material list of the drawn window follows the answers of the property dialog.
            wd->Session->Recalculate();
            QStringList items;
            for (int i = 0; i < d1.Materials.Count; ++i) items << d1.Materials.Line[i].Item;
            EXPECT_TRUE(items.contains("SIL-300")) << "hinge side right";
            EXPECT_TRUE(items.contains("C50-01")) << "drain caps";
            EXPECT_FALSE(items.contains("DC-50")) << "not the left-hand hinges";
            EXPECT_TRUE(items.contains("K50-102")) << "the mullion";
            EXPECT_TRUE(items.contains("GL4-16-4")) << "the glass";

            // --- A nested casement in the fixed field ---
            // --- A nested casement in the fixed field ---
            // The holder names the field's nested position in place of its
            // glass and opens a designer window of its own on it, sized to the
            // field's surface, as the designer's nested-position command does.
            const SurfaceMeasures room = d1.Surfaces.Surface[1].Measures[0];
            ASSERT_GT(room.b, 0.0);
            ASSERT_GT(room.h, 0.0);
            d1.Fields.Field[fixedField].Glass = QStringLiteral("#N1");
            s.ParentPositionName = d1.POS_NAME;
            {
                TF_WD nested;
                nested.resize(900, 650);
                nested.SetPosition(-1, QStringLiteral("N1"), d1Nr, room.b, room.h);
                nested.show();
                ASSERT_EQ(nested.EditedPosition().Parent, d1Nr);
                EXPECT_FLOAT_EQ(nested.EditedPosition().Width, float(RoundTo2(room.b))) << "sized to its surface";
                nested.Edit1->setText(QStringLiteral("2"));
                nested.Edit2->setText(QStringLiteral("2"));
                nested.Button10->click();
                WDPosition& n1 = nested.EditedPosition();
                ASSERT_EQ(n1.Surfaces.Count, 1);
                for (int r = 0; r < 2; ++r) {
                    n1.RowProfiles.Prof_nr[r] = n1.ColumnProfiles.Prof_nr[r] = QStringLiteral("K50-201");
                    n1.RowProfiles.Color[r] = n1.ColumnProfiles.Color[r] = QStringLiteral("RAL9016");
                }
                nested.Session->AfterDialog(true);
                nested.EditFieldInPlace(10, 10, 30, 25, 1);
                modals.Expect(QStringLiteral("F_Setare"), [](QWidget* w) {
                    auto* picker = static_cast<TF_Setare*>(w);
                    int row = -1;
                    for (size_t i = 0; i < picker->Rows().size(); ++i)
                        if (picker->Rows()[i].setNr == QLatin1String("DK-50")) row = int(i);
                    EXPECT_GE(row, 0) << "the turn-tilt set";
                    picker->DBGrid1CellClick(std::max(row, 0));
                    picker->Button1->click();
                });
                nested.findChild<QToolButton*>(QStringLiteral("BitBtn4"))->click();
                const int casement = OwningField(n1, 1, 0);
                ASSERT_GE(casement, 0);
                EXPECT_EQ(n1.Fields.Field[casement].Sets_nr, "DK-50");
                n1.Fields.Field[casement].Glass = QStringLiteral("GL4-16-4");
                n1.Fields.Field[casement].GlazingBead = QStringLiteral("K50-401");
                nested.Session->AfterDialog(true);
                nested.f->hide();
                ASSERT_TRUE(nested.Button18Click()) << day.dialogs.Messages().join(" | ").toStdString();
                nested.Button20Click();
            }
            EXPECT_EQ(Scalar(db1, "SELECT COUNT(*) FROM POSITIONS WHERE POS_NAME = 'N1' AND Parent = ? AND PG_NR = ?",
                             {d1Nr, project}),
                      1);
            wd->Session->AfterDialog(true);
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
        }();
        if (::testing::Test::HasFatalFailure()) {
            F_Main->close();
            return true;
        }
        dayDone = true;
        F_Main->close();
        return true;
    });
    modals.Always(QStringLiteral("@none@"), [](QWidget*) {});
    const int code = day.Run();
    EXPECT_EQ(code, kExitOk);
    EXPECT_TRUE(dayDone);
    EXPECT_TRUE(modals.AllAnswered());
    EXPECT_TRUE(modals.Unexpected.isEmpty()) << modals.Unexpected.join(", ").toStdString();
    for (const auto& a : day.dialogs.Log())
        std::fprintf(stderr, "asked %s: %s [%s]\n", qPrintable(a.kind), qPrintable(a.text), qPrintable(a.caption));
}
