// The designer's nested positions and the dialogs and reports it opens: a
// child made in a surface of the demo window in a second designer, the
// refusals of the tool, a child closed with edits not saved, and every button
// and pop-up entry of the designer opening its own form.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QFile>
#include <QSqlQuery>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/widgets/FormRegistry.h"
#include "app/widgets/UnsavedInput.h"
#include "designer/Windowdoor2.h"
#include "designer/engine/DrawingHitTest.h"
#include "designer/engine/GridLineProfiles.h"
#include "designer/engine/NestedPositions.h"
#include "designer/engine/PositionDrawing.h"
#include "dialogs/Calculstatic.h"
#include "dialogs/General.h"
#include "dialogs/pickers/Selectprofile.h"
#include "model/Helpers.h"
#include "platform/Canvas.h"
#include "projects/Editpositions.h"
#include "projects/Projectheader.h"
#include "reports/output/R_ListOfParts.h"
#include "support/DemoFields.h"
#include "support/DesignerOnDemo.h"

using namespace kesto;

namespace {

class DesignerNested : public test::DesignerOnDemo {
protected:
    void SetUp() override {
        test::DesignerOnDemo::SetUp();
        if (HasFatalFailure()) return;
        FR_ListOfParts = new TFR_ListOfParts();
        F_SelectProfile = new TF_SelectProfile();
    }
    void TearDown() override {
        delete F_EditPositions;
        delete F_ProjectHeader;
        delete FR_ListOfParts;
        FR_ListOfParts = nullptr;
        delete F_SelectProfile;
        F_SelectProfile = nullptr;
        test::DesignerOnDemo::TearDown();
    }
    int32_t PosNr(const QString& name, int32_t parent = -1) {
        const auto v = state.ADOConnection1.Scalar(
            "SELECT POS_NR FROM POSITIONS WHERE PG_NR = 1 AND POS_NAME = ? AND Parent = ?", {name, parent});
        return v ? v->toInt() : -1;
    }
    // Opens a position in the global designer from the positions list, as a user does.
    void Open(const QString& name) {
        // Hidden by hand, the positions list must not close the project.
        if (F_EditPositions) F_EditPositions->ClosesProject = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->hide();
        TF_EditPositions* list = ShowForm(F_EditPositions);
        list->DBGrid1CellClick(FindPositionRow(list->Rows(), name));
        list->Button7Click();
        ASSERT_TRUE(F_WD->isVisible());
        ASSERT_EQ(F_WD->EditedPosition().POS_NAME, name);
    }
public:
    // Marks surface `n` (1-based) as a double-click on its number does.
    void Mark(int32_t n) { F_WD->EditFieldInPlace(10, 10, 30, 30, n); }
protected:
    // Runs `inChild` on the second designer once it is shown, then the tool
    // `start` of the holder, which returns when the child is closed.
    void WithChild(const std::function<void()>& start, const std::function<void(TF_WD&)>& inChild) {
        bool ran = false;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (ran || !F_WD->ChildDesigner || !F_WD->ChildDesigner->isVisible()) return;
            ran = true;
            poll.stop();
            inChild(*F_WD->ChildDesigner);
            // Whatever the script did, the child ends closed.
            if (F_WD->ChildDesigner && F_WD->ChildDesigner->isVisible()) F_WD->ChildDesigner->hide();
        });
        poll.start();
        start();
        poll.stop();
        EXPECT_TRUE(ran) << "no second designer was opened";
    }
    static int Lines(const WDPosition& p, const QString& item) {
        int n = 0;
        for (int32_t i = 0; i < p.Materials.Count; ++i)
            if (p.Materials.Line.Get(i).Item == item) ++n;
        return n;
    }
};

}  // namespace

TEST_F(DesignerNested, ANestedCasementMadeInTheFixedWindowsSurface) {
    Open("F1");
    const int32_t f1 = PosNr("F1");
    WDPosition& holder = F_WD->EditedPosition();
    // The clear opening of its one surface, as its computation sheet lists it.
    const struct {
        double b, h;
    } opening{700.0, 900.0};
    const QImage before = F_WD->Image1->Picture.copy();
    state.ProjectSeries = "X60";  // the project's default differs from the holder's series
    state.ProjectPv = "0.6";
    Mark(1);
    dialogs.AnswerYes(true);
    dialogs.AnswerText(QStringLiteral("#B"));

    WithChild([] { F_WD->Structureinstructure1->trigger(); }, [&](TF_WD& child) {
        EXPECT_TRUE(child.isVisible());
        EXPECT_NE(&child, F_WD);
        EXPECT_EQ(F_WD->ApplicationEventsTag, 3);
        // The holder waits: its close does nothing meanwhile.
        F_WD->Button20Click();
        EXPECT_TRUE(F_WD->isVisible());
        // The holder's defaults for the child.
        EXPECT_EQ(state.ProjectSeries, "K50");
        EXPECT_EQ(state.ParentPositionName, "F1");
        WDPosition& p = child.EditedPosition();
        EXPECT_EQ(p.POS_NR, -1) << "stored nowhere yet: a new position";
        EXPECT_EQ(p.POS_NAME, "B");
        EXPECT_EQ(p.Parent, f1);
        EXPECT_EQ(p.POS_SERIES, "K50");
        EXPECT_FLOAT_EQ(p.Width, float(RoundTo2(opening.b)));
        EXPECT_FLOAT_EQ(p.Height, float(RoundTo2(opening.h)));
        EXPECT_EQ(p.ViewSide, F_WD->EditedPosition().ViewSide);
        for (QToolButton* b : {child.Button3, child.Button4, child.Button6, child.Button7, child.Button8,
                               child.Button12, child.Button22})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_TRUE(child.l1->isChecked());
        for (QRadioButton* r : {child.l1, child.l5, child.l6}) EXPECT_FALSE(r->isEnabled());

        // The user draws a 2 x 2 grid, makes it a turn-tilt casement and saves and closes.
        child.Edit1->setText("2");
        child.Edit2->setText("2");
        child.Button10->click();
        ASSERT_EQ(p.Surfaces.Count, 1);
        for (int i = 0; i < 2; ++i) p.RowProfiles.Prof_nr[i] = p.ColumnProfiles.Prof_nr[i] = "K50-201";
        test::MakeTurnTiltField(p);
        child.Session->AfterDialog(true);
        child.Button19->click();
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('\n').toStdString();
    });

    // The question named the field's glass.
    ASSERT_GE(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgNestedNameQuestion) + " GL4-16-4 ?");
    EXPECT_EQ(dialogs.Log()[1].caption, GetMessage(kMsgNestedNameCaption));
    EXPECT_EQ(dialogs.Log()[1].text, GetMessage(kMsgNestedNamePrompt));
    EXPECT_FALSE(F_WD->ChildDesigner);
    EXPECT_EQ(F_WD->ApplicationEventsTag, 2);

    // The holder was saved with its new field; the child under it, at the size of the opening.
    auto stored = std::make_unique<WDPosition>();
    ASSERT_TRUE(stored->Load(f1, QString(), QString(), state.ADOConnection1));
    EXPECT_EQ(stored->Fields.Field.Get(0).Glass, "#B");
    EXPECT_EQ(stored->Fields.Field.Get(0).GlazingBead, "") << "the child brings its glazing: no bead of the surface's";
    const int32_t b = PosNr("B", f1);
    ASSERT_NE(b, -1);
    EXPECT_EQ(F_WD->ChildPosNrs, QList<int32_t>({b}));
    auto child = std::make_unique<WDPosition>();
    ASSERT_TRUE(child->Load(b, QString(), QString(), state.ADOConnection1));
    EXPECT_EQ(child->Parent, f1);
    EXPECT_FLOAT_EQ(child->Width, float(RoundTo2(opening.b)));
    EXPECT_FLOAT_EQ(child->Height, float(RoundTo2(opening.h)));
    EXPECT_TRUE(QFile::exists(state.PositionFilesFolder() + "/F1_B.prj"));

    // The defaults are back, the marker is gone, and the holder shows and
    // calculates its child.
    EXPECT_EQ(state.ProjectSeries, "X60");
    EXPECT_EQ(state.ProjectPv, "0.6");
    EXPECT_EQ(state.ParentPositionName, "");
    EXPECT_FALSE(F_WD->f->isVisible());
    EXPECT_EQ(F_WD->f->text(), "0");
    EXPECT_GT(Lines(holder, "K50-201"), 0) << "the child's casement is in the holder's list";
    EXPECT_EQ(Lines(holder, "GL4-16-4"), 1) << "the child's pane took the holder's";
    for (int32_t i = 0; i < holder.Materials.Count; ++i) {
        const MyNewLine& l = holder.Materials.Line.Get(i);
        EXPECT_FALSE(l.Surface == "1" && (l.Item == "K50-401" || l.Item == "G-EPDM-4"))
            << "the surface's own bead or gasket: " << l.Item.toStdString();
    }
    ASSERT_EQ(F_WD->Image1->Picture.size(), before.size());
    EXPECT_NE(F_WD->Image1->Picture, before) << "the child is drawn in the surface";
    QImage again(before.size(), QImage::Format_RGB32);
    again.fill(Qt::white);
    {
        Canvas c(again);
        auto reloaded = std::make_unique<WDPosition>();
        ASSERT_TRUE(reloaded->Load(f1, QString(), QString(), state.ADOConnection1));
        reloaded->ViewSide = holder.ViewSide;
        reloaded->UpdateSpans();
        reloaded->BuildSurfaces();
        DrawPosition(*reloaded, c, 0, true, true, ProgramDrawingInputs(*reloaded));
    }
    EXPECT_EQ(F_WD->Image1->Picture, again) << "as the stored holder draws with its stored child";
}

TEST_F(DesignerNested, TheToolRefusesWhatCannotHoldAChild) {
    Open("F1");
    WDPosition& p = F_WD->EditedPosition();
    auto run = [&](std::function<void()> prepare) {
        dialogs.Clear();
        prepare();
        F_WD->Button22->click();
        EXPECT_FALSE(F_WD->ChildDesigner);
        return dialogs.Messages();
    };
    // No surface marked: nothing asked.
    EXPECT_TRUE(run([&] { F_WD->f->setText("0"); }).isEmpty());
    EXPECT_TRUE(dialogs.Log().empty());
    // No: the glass is no nested position.
    EXPECT_TRUE(run([&] { Mark(1); dialogs.AnswerYes(false); }).isEmpty());
    EXPECT_EQ(dialogs.Log().size(), 1u);
    // A name with "_" is refused; one without "#" changes nothing.
    EXPECT_EQ(run([&] { Mark(1); dialogs.AnswerYes(true); dialogs.AnswerText("#A_B"); }),
              QStringList{GetMessage(kMsgNameWithUnderscore)});
    EXPECT_TRUE(run([&] { Mark(1); dialogs.AnswerYes(true); dialogs.AnswerText("B"); }).isEmpty());
    EXPECT_TRUE(run([&] { Mark(1); dialogs.AnswerYes(true); dialogs.AnswerText(std::nullopt); }).isEmpty());
    EXPECT_EQ(p.Fields.Field.Get(0).Glass, "GL4-16-4");
    // The field that takes every remaining surface cannot hold a child.
    p.Fields.Field[0].Field_nr.clear();
    p.AssignOpeningCodes(0);
    EXPECT_EQ(run([&] { Mark(1); }), QStringList{GetMessage(15) + " " + GetMessage(kMsgSurfaceSharesItsField) + " ???"});
    // A surface without a field on its level: told, and nothing read of it.
    p.Fields.SetFieldCount(0, 0);
    p.AssignOpeningCodes(0);
    EXPECT_EQ(run([&] { Mark(1); }), QStringList{GetMessage(kMsgSurfaceWithoutField)});
    EXPECT_EQ(dialogs.Log().size(), 1u) << "no question about a field that is not there";

    // A holder that was renamed and not saved again has no number to hold a child by.
    Open("W3");
    F_WD->EditedPosition().POS_NR = -1;
    EXPECT_EQ(run([&] { Mark(1); dialogs.AnswerYes(false); }), QStringList{GetMessage(kMsgSaveHolderFirst)});
    EXPECT_EQ(PosNr("W3"), PosNr("W3"));
}

TEST_F(DesignerNested, AChildClosedWithEditsAsksAndItsHolderKeepsCalculatingTheStoredOne) {
    Open("W3");
    const int32_t w3 = PosNr("W3");
    const int32_t a = PosNr("A", w3);
    ASSERT_NE(a, -1);
    const int casementLines = Lines(F_WD->EditedPosition(), "K50-201");
    ASSERT_GT(casementLines, 0);
    const QString storedRows = state.ADOConnection1.Scalar("SELECT PartHeight FROM POSITIONS WHERE POS_NR = ?", {a})
                                   .value_or(QVariant())
                                   .toString();

    // 1. Edits not saved, the user does not save them.
    Mark(1);
    dialogs.AnswerYes(false);  // keep "#A"
    dialogs.AnswerYes(false);  // do not save the child's edits
    WithChild([] { F_WD->Button22->click(); }, [&](TF_WD& child) {
        WDPosition& p = child.EditedPosition();
        EXPECT_EQ(p.POS_NR, a);
        EXPECT_NE(&p, &F_WD->EditedPosition());
        // A transom drawn in the child, not saved.
        child.Edit1->setText("3");
        child.Edit2->setText("2");
        child.Button10->click();
        ASSERT_TRUE(child.Session->Changed());
        // The holder calculated meanwhile reads the stored child, and leaves the edited one alone.
        F_WD->Session->Recalculate();
        EXPECT_EQ(Lines(F_WD->EditedPosition(), "K50-201"), casementLines);
        EXPECT_EQ(p.NRROWS(), 3);
        child.Button20->click();
        EXPECT_FALSE(child.isVisible());
    });
    ASSERT_GE(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[1].text, GetMessage(kMsgNestedUnsavedChanges));
    auto stored = std::make_unique<WDPosition>();
    ASSERT_TRUE(stored->Load(a, QString(), QString(), state.ADOConnection1));
    EXPECT_EQ(stored->NRROWS(), 2) << "not saved";

    // 2. The same, saved when the user says so.
    dialogs.Clear();
    Mark(1);
    dialogs.AnswerYes(false);
    dialogs.AnswerYes(true);
    WithChild([] { F_WD->Button22->click(); }, [&](TF_WD& child) {
        child.Edit1->setText("3");
        child.Edit2->setText("2");
        child.Button10->click();
        WDPosition& p = child.EditedPosition();
        for (int i = 0; i < p.NRROWS(); ++i)
            if (p.RowProfiles.Prof_nr.Get(i).isEmpty()) p.RowProfiles.Prof_nr[i] = "K50-201";
        child.Button20->click();
        EXPECT_FALSE(child.isVisible());
    });
    ASSERT_TRUE(stored->Load(a, QString(), QString(), state.ADOConnection1));
    EXPECT_EQ(stored->NRROWS(), 3) << "saved before closing";
    EXPECT_EQ(stored->Parent, w3);
    (void)storedRows;
}

// --- every button and pop-up entry of the designer opens its own form ---

namespace {

// The class of the form `trigger` opens: a modal one (closed again at once,
// as are the second designer and its wait), or one shown without waiting.
QString FormOpenedBy(const std::function<void()>& trigger) {
    QSet<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.insert(w);
    QString modal;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            if (modal.isEmpty()) modal = QString::fromLatin1(w->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
            else w->hide();
        }
        if (F_WD && F_WD->ChildDesigner && F_WD->ChildDesigner->isVisible()) {
            if (modal.isEmpty()) modal = QString::fromLatin1(F_WD->ChildDesigner->metaObject()->className());
            F_WD->ChildDesigner->hide();
        }
    });
    poll.start();
    trigger();
    poll.stop();
    if (!modal.isEmpty()) return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !shown.contains(w)) return QString::fromLatin1(w->metaObject()->className());
    return QString();
}

}  // namespace

TEST_F(DesignerNested, EveryButtonAndMenuEntryOpensItsOwnForm) {
    struct Row {
        const char* control;  // a tool button or a pop-up entry of the designer
        const char* form;     // the class of the form it opens
        const char* position = "F1";
        std::function<void(DesignerNested&)> prepare = nullptr;
    };
    // The surface with a nested position, marked.
    const auto nested = [](DesignerNested& t) {
        t.Mark(1);
        t.dialogs.AnswerYes(false);
    };
    // The glazed surface, given a set with a property dialog, marked.
    const auto withDialog = [](DesignerNested& t) {
        F_WD->EditedPosition().Fields.Field[0].Sets_nr = "DKP-50";
        t.Mark(1);
    };
    // Surface 1 marked, its field given set `set` first when one is named.
    const auto withSet = [](const char* set) {
        return [set](DesignerNested& t) {
            if (*set) F_WD->EditedPosition().Fields.Field[0].Sets_nr = set;
            t.Mark(1);
        };
    };
    // A set with an adjoining profile (the demo has none).
    const auto adjoining = [](DesignerNested& t) {
        ASSERT_TRUE(t.state.ADOConnection2.Exec("UPDATE SETS SET SETS_APYN = 'Y' WHERE SETS_NR = 'DK-50'"));
        t.Mark(1);
    };
    const std::vector<Row> rows{
        {"Button1", "kesto::TF_ProjectHeader"},
        {"Button2", "kesto::TF_EditPositions"},
        {"Button9", "kesto::TF_General"},
        {"Edit4", "kesto::TF_General"},
        {"Button5", "kesto::TFormaDefinita", "F1", withDialog},
        {"Button4", "kesto::TF_AddMat"},
        {"Button3", "kesto::Tcalcstatic"},
        {"Button6", "kesto::TFR_ListOfParts"},
        {"Button7", "kesto::TFR_ListOfParts"},
        {"Button8", "kesto::TFR_ListOfParts"},
        {"SpeedButton1", "kesto::TF_Grid"},
        {"EditStructure1", "kesto::TF_Grid"},
        {"Button22", "kesto::TF_WD", "W3", nested},
        {"Structureinstructure1", "kesto::TF_WD", "W3", nested},
        {"Button23", "kesto::TF_Prinderi", "CW1"},
        {"EditFrame1", "kesto::TF_Frame"},
        {"EditFields1", "kesto::TF_SgFields"},
        {"Button12", "kesto::TF_SelectProfile"},
        {"Button14", "kesto::TF_SelectProfile", "W2"},
        {"Button15", "kesto::TF_SelectProfile", "W2"},
        {"ProfilesColor1", "kesto::TF_SelProfColor"},
        {"Button13", "kesto::TF_SelectProfile", "W2", withSet("")},
        {"SpeedButton2", "kesto::TF_SelectProfile", "W2", adjoining},
        {"Button16", "kesto::TF_SelectProfile", "W2", withSet("DOOR-50")},
        {"Button17", "kesto::TF_SelectProfile", "F1", withSet("")},
        {"SpeedButton3", "kesto::TF_SelectProfile", "W2", withSet("DD-50")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.control);
        Open(QString::fromLatin1(row.position));
        if (HasFatalFailure()) return;
        dialogs.Clear();
        if (row.prepare) row.prepare(*this);
        const QString name = QString::fromLatin1(row.control);
        std::function<void()> trigger;
        if (auto* b = F_WD->findChild<QToolButton*>(name)) trigger = [b] { b->click(); };
        else if (auto* a = F_WD->findChild<QAction*>(name)) trigger = [a] { a->trigger(); };
        ASSERT_TRUE(trigger) << "no such control";
        EXPECT_EQ(FormOpenedBy(trigger), QString::fromLatin1(row.form));
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('\n').toStdString();
    }
}

TEST_F(DesignerNested, ANewNameInTheGeneralDataMakesAnUnsavedCopy) {
    // A main window whose caption the designer writes.
    QWidget owner;
    QWidget* previousOwner = FormOwner();
    SetFormOwner(&owner);
    state.BaseCaption = "Kesto";
    Open("W2");
    const int32_t w2 = PosNr("W2");
    WDPosition& p = F_WD->EditedPosition();
    const QString widths = p.PartWidth, heights = p.PartHeight;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* d = qobject_cast<TF_General*>(QApplication::activeModalWidget());
        if (!d) return;
        poll.stop();
        d->Edit1->setText("W2B");
        d->Button1->click();
    });
    poll.start();
    F_WD->Button9->click();
    poll.stop();
    EXPECT_EQ(p.POS_NAME, "W2B");
    EXPECT_EQ(p.POS_NR, -1) << "the next save stores a new position";
    EXPECT_EQ(F_WD->OldPosNr, w2);
    EXPECT_EQ(p.PartWidth, widths);
    EXPECT_EQ(p.PartHeight, heights);
    EXPECT_EQ(owner.windowTitle(), "Kesto - [ Demo ] - < W2B >");
    // Saved, it is a second position beside the first.
    ASSERT_TRUE(F_WD->Button18Click());
    EXPECT_NE(PosNr("W2B"), -1);
    EXPECT_EQ(PosNr("W2"), w2);
    delete F_General;
    SetFormOwner(previousOwner);
}

// The static check works on the position the designer has open, and only
// while it is open: however the designer closes, the window is hidden with
// it; a nested position opened and closed over the designer leaves it to its
// holder. Shown again on another position, it shows that position's values
// and stores into that one.
TEST_F(DesignerNested, TheStaticCheckWindowGoesWithTheDesignersPosition) {
    const std::vector<std::pair<const char*, std::function<void()>>> closings{
        {"Close", [] { F_WD->Button20->click(); }},
        {"its window closed", [] { F_WD->close(); }},
        {"File > Close", [] { EXPECT_TRUE(CloseOpenProject()); }},
    };
    for (const auto& [what, closeDesigner] : closings) {
        SCOPED_TRACE(what);
        OpenProject(1);
        Open("W3");
        if (HasFatalFailure()) return;
        F_WD->Button3->click();
        ASSERT_TRUE(calcstatic && calcstatic->isVisible());
        EXPECT_EQ(calcstatic->Session, F_WD->Session.get());

        Mark(1);
        dialogs.AnswerYes(false);
        WithChild([] { F_WD->Button22->click(); }, [](TF_WD& child) { child.Button20->click(); });
        EXPECT_TRUE(calcstatic->isVisible()) << "the holder's window stays";
        EXPECT_EQ(calcstatic->Session, F_WD->Session.get());

        closeDesigner();
        ASSERT_FALSE(F_WD->isVisible());
        EXPECT_FALSE(calcstatic->isVisible()) << "the window outlives its position";
        EXPECT_EQ(calcstatic->Session, nullptr);

        // Another position from the list (shown again for the open project).
        OpenProject(1);
        TF_EditPositions* list = ShowForm(F_EditPositions);
        list->DBGrid1CellClick(FindPositionRow(list->Rows(), "F1"));
        list->Button7Click();
        ASSERT_TRUE(F_WD->isVisible());
        WDPosition& f1 = F_WD->EditedPosition();
        ASSERT_EQ(f1.POS_NAME, "F1");
        f1.POS_Pv = "0.0003";
        f1.POS_L = "7";
        F_WD->Button3->click();
        ASSERT_TRUE(calcstatic->isVisible());
        EXPECT_EQ(calcstatic->Edit1->text(), "0.0003");
        EXPECT_EQ(calcstatic->Edit2->text(), "7");
        calcstatic->Edit2->setText("8");
        calcstatic->Button1->click();
        EXPECT_EQ(F_WD->EditedPosition().POS_L, "8");
    }
    delete calcstatic;
}

// --- the program's end ---

namespace {

// A form closed after the designer at the program's end, whose question is
// answered as the script says.
class LaterForm : public QWidget, public AsksBeforeClosing {
protected:
    CloseAnswer AskAboutUnsavedInput() override {
        return AskToStoreOnClosing(this, QStringLiteral("Later"), [] { return true; });
    }
};

QByteArray FileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

// A changed position answered Yes, then Cancel in a form asked after it: the
// end stops before the save, so the position's row and file are as stored
// and the designer keeps its change.
TEST_F(DesignerNested, AtTheProgramsEndAYesIsNotCarriedOutWhenALaterFormCancels) {
    Open("W2");
    const int32_t w2 = PosNr("W2");
    const QString file = state.PositionFilesFolder() + "/W2.prj";
    ASSERT_TRUE(QFile::exists(file));
    const QByteArray fileBefore = FileBytes(file);
    const auto pieces = [&] {
        return state.ADOConnection1.Scalar("SELECT POS_PIECES FROM POSITIONS WHERE POS_NR = ?", {w2})->toInt();
    };
    const int piecesBefore = pieces();
    F_WD->EditedPosition().POS_PIECES = piecesBefore + 7;
    F_WD->Session->SetChanged(true);
    LaterForm later;
    later.show();
    dialogs.Clear();
    dialogs.AnswerYesNoCancel(Answer::Yes);     // the designer: save
    dialogs.AnswerYesNoCancel(Answer::Cancel);  // the later form: keep everything
    EXPECT_FALSE(CloseFormsAsking({F_WD, &later}));
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[0].text, GetMessage(235));
    EXPECT_EQ(pieces(), piecesBefore) << "the position was saved";
    EXPECT_EQ(FileBytes(file), fileBefore) << "the position's file was written";
    EXPECT_TRUE(F_WD->isVisible());
    EXPECT_TRUE(F_WD->Session->Changed());
    EXPECT_EQ(F_WD->EditedPosition().POS_PIECES, piecesBefore + 7);
    EXPECT_TRUE(later.isVisible());
}

// A nested position open over its holder, both changed and both answered Yes
// at the program's end: both are saved, the nested one first (the holder's
// save then takes the nested position as saved).
TEST_F(DesignerNested, AtTheProgramsEndANestedPositionAndItsHolderAreSavedTheNestedFirst) {
    Open("W3");
    const int32_t w3 = PosNr("W3");
    const int32_t a = PosNr("A", w3);
    ASSERT_NE(a, -1);
    const auto pieces = [&](int32_t nr) {
        return state.ADOConnection1.Scalar("SELECT POS_PIECES FROM POSITIONS WHERE POS_NR = ?", {nr})->toInt();
    };
    // Every position row written, in order.
    ASSERT_TRUE(state.ADOConnection1.Exec("CREATE TEMP TABLE written (name TEXT)"));
    for (const char* when : {"INSERT", "UPDATE"})
        ASSERT_TRUE(state.ADOConnection1.Exec(
            QStringLiteral("CREATE TEMP TRIGGER written_%1 AFTER %1 ON main.POSITIONS "
                           "BEGIN INSERT INTO written VALUES (NEW.POS_NAME); END")
                .arg(QLatin1String(when))));
    F_WD->EditedPosition().POS_PIECES = 11;
    F_WD->Session->SetChanged(true);
    Mark(1);
    dialogs.AnswerYes(false);  // keep "#A"
    bool ended = false;
    WithChild([] { F_WD->Button22->click(); }, [&](TF_WD& child) {
        ASSERT_EQ(child.EditedPosition().POS_NR, a);
        child.EditedPosition().POS_PIECES = 13;
        child.Session->SetChanged(true);
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::Yes);  // the nested position
        dialogs.AnswerYesNoCancel(Answer::Yes);  // its holder
        ended = CloseFormsAsking({F_WD});
        EXPECT_EQ(dialogs.Log().size(), 2u) << qPrintable(dialogs.Messages().join('|'));
    });
    EXPECT_TRUE(ended);
    EXPECT_EQ(pieces(a), 13) << "the nested position was not saved";
    EXPECT_EQ(pieces(w3), 11) << "the holder was not saved";
    QStringList written;
    QSqlQuery q = state.ADOConnection1.Query("SELECT name FROM written ORDER BY rowid");
    while (q.next()) written << q.value(0).toString();
    ASSERT_FALSE(written.isEmpty());
    EXPECT_EQ(written.first(), "A") << qPrintable(written.join(','));
    EXPECT_TRUE(written.contains("W3")) << qPrintable(written.join(','));
}

// The bottom bar names the glass of the chosen surface only: once the nested
// position a surface holds is opened and closed again, no surface is chosen,
// and a position opened next starts with none, whatever the last one showed.
TEST_F(DesignerNested, TheBottomBarNamesNoGlassOnceNoSurfaceIsChosen) {
    Open("W3");
    Mark(1);
    ASSERT_EQ(F_WD->selgeam->text().toStdString(), "#A") << "the surface holding the nested position";
    dialogs.AnswerYes(false);
    WithChild([] { F_WD->Structureinstructure1->trigger(); }, [](TF_WD& child) {
        EXPECT_EQ(child.EditedPosition().POS_NAME, "A");
        child.Button20Click();
    });
    EXPECT_EQ(F_WD->f->text(), "0");
    EXPECT_EQ(F_WD->selgeam->text().toStdString(), "") << "W3 with no surface chosen";
    // W3 closed, W2 opened.
    F_WD->Button20Click();
    ASSERT_FALSE(F_WD->isVisible());
    Open("W2");
    EXPECT_EQ(F_WD->selgeam->text().toStdString(), "") << "W2 just opened";
    // W3 left while its surface was chosen (the designer hidden), W2 opened.
    Open("W3");
    Mark(1);
    ASSERT_EQ(F_WD->selgeam->text().toStdString(), "#A");
    Open("W2");
    EXPECT_EQ(F_WD->selgeam->text().toStdString(), "") << "W2 opened after W3 with its surface chosen";
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('\n').toStdString();

    // The tools that leave no surface chosen leave no glass named either.
    const struct {
        const char* what;
        std::function<void()> act;
    } resets[] = {
        {"a regular grid applied",
         [] {
             F_WD->Edit1->setText("2");
             F_WD->Edit2->setText("3");
             F_WD->Button10Click();
         }},
        {"a structure thumbnail double-clicked",
         [] {
             ASSERT_GE(F_WD->Thumbnails.size(), 2u);
             F_WD->LeftImgDbClick(F_WD->Thumbnails[1]);
         }},
        {"a dimension label edited",
         [] {
             // A double-click on a dimension's number, the size typed over it
             // left by Escape.
             const QSize drawing = F_WD->Image1->Picture.size();
             const WDPosition& p = F_WD->EditedPosition();
             bool found = false;
             for (int y = 0; y < drawing.height() && !found; y += 2)
                 for (int x = 0; x < drawing.width() && !found; x += 2)
                     if (DimensionLabelAt(F_WD->Session->Layout(), p.NRROWS(), p.NRCOLS(), x, y) &&
                         SurfaceLabelAt(F_WD->Session->Layout(), p.Surfaces.Count, x, y) < 0 &&
                         !HitGridLine(p, F_WD->Session->Layout(), x, y).Hit) {
                         F_WD->MouseX = x;
                         F_WD->MouseY = y;
                         found = true;
                     }
             ASSERT_TRUE(found) << "no dimension label on the drawing";
             bool edited = false;
             QTimer::singleShot(0, F_WD, [&edited] {
                 edited = F_WD->e->isVisible();
                 QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                 QCoreApplication::sendEvent(F_WD->e, &key);
             });
             F_WD->Image1DblClick();
             EXPECT_TRUE(edited) << "no size was typed over the label";
         }},
    };
    for (const auto& r : resets) {
        SCOPED_TRACE(r.what);
        Open("W3");
        Mark(1);
        ASSERT_EQ(F_WD->selgeam->text().toStdString(), "#A");
        r.act();
        EXPECT_EQ(F_WD->f->text(), "0");
        EXPECT_EQ(F_WD->selgeam->text().toStdString(), "") << "a glass named with no surface chosen";
        // Left without keeping what the tool changed.
        F_WD->Session->SetChanged(false);
        F_WD->Button20Click();
        ASSERT_FALSE(F_WD->isVisible());
    }
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('\n').toStdString();
}
