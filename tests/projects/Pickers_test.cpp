// The pickers of projects: paging, selection, Cancel and the close box, the
// predefined structures' pictures and the position picker's name list.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <vector>

#include "app/engine/AppState.h"
#include "app/widgets/PagingPicker.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "projects/Predefstruct.h"
#include "projects/Selectposition.h"
#include "projects/pickers/Selectstruct.h"
#include "designer/engine/GridEditor.h"
#include "designer/engine/GridStructures.h"
#include "projects/engine/PreDefStructures.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;

TEST(PreDefStructures, PicturePathsStayInTheFolder) {
    const QString dir = QStringLiteral("/opt/kesto/");
    EXPECT_EQ(PreDefPicturePath(dir, QStringLiteral("K50"), 12), QStringLiteral("/opt/kesto/predef/K50_12.jpg"));
    EXPECT_EQ(PreDefPicturePath(dir, QStringLiteral(".."), 3), QStringLiteral("/opt/kesto/predef/.._3.jpg"));
    for (const QString& bad : {QStringLiteral("../../etc/x"), QStringLiteral("a/b"), QStringLiteral("..\\..\\x"),
                               QStringLiteral("C:x"), QStringLiteral("K\n50")})
        EXPECT_EQ(PreDefPicturePath(dir, bad, 1), QString()) << bad.toStdString();
    EXPECT_EQ(PreDefPictureSize({660, 200}), QSize(330, 100));
    EXPECT_EQ(PreDefPictureSize({330, 500}), QSize(330, 500));
    EXPECT_TRUE(PreDefPictureSize({0, 200}).isEmpty());
}

namespace {

// A program folder with a PROJECTS database whose project 0 holds `structures`
// of series "K50" (the first two with pictures) and one of series "K'70".
class PickerForms : public ::testing::Test {
protected:
    void SetUp() override {
        dir.MakeProjectsDb(QStringLiteral("db1.mdb"), false);
        state.AppDir = dir.Path();
        ASSERT_TRUE(state.ADOConnection1.Open(dir.File(QStringLiteral("db1.mdb"))));
        prevApp = SetApp(&state);
        prevDialogs = SetDialogs(&dialogs);
        Database& db = state.ADOConnection1;
        ASSERT_TRUE(db.Exec(QStringLiteral("INSERT INTO PROJ_GENERAL (PG_NR, PG_NAME) VALUES (0, 'Library'), (4, 'P4')")));
        ASSERT_TRUE(QDir().mkpath(dir.File(QStringLiteral("predef"))));
    }
    void TearDown() override {
        delete F_PreDefStruct;
        delete F_SelectPosition;
        SetDialogs(prevDialogs);
        SetApp(prevApp);
    }
    int AddPosition(int project, const QString& name, const QString& series, int parent = -1) {
        Database& db = state.ADOConnection1;
        EXPECT_TRUE(db.Exec(QStringLiteral("INSERT INTO POSITIONS (POS_NAME, POS_SURF, POS_SERIES, POS_DESIGN, PG_NR, "
                                           "Parent) VALUES (?, 'RAL9016', ?, ?, ?, ?)"),
                            {name, series, QStringLiteral("Design ") + name, project, parent}));
        return db.Scalar(QStringLiteral("SELECT MAX(POS_NR) FROM POSITIONS")).value_or(QVariant(-1)).toInt();
    }
    void Picture(const QString& series, int nr, QSize size) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::gray);
        ASSERT_TRUE(img.save(PreDefPicturePath(state.AppDir, series, nr), "JPG"));
    }

    test::ProgramFolder dir;
    AppState state;
    ScriptedDialogs dialogs;
    AppState* prevApp = nullptr;
    UserDialogs* prevDialogs = nullptr;
};

// The captions and pictures of the shown page: "nr design" for each shown label.
QStringList Shown(const TF_PreDefStruct& f) {
    QStringList out;
    for (size_t i = 0; i < 2; ++i)
        if (f.Labels[i]->isVisibleTo(&f))
            out << f.Labels[i]->text() + (f.Images[i]->isVisibleTo(&f) ? QStringLiteral(" [picture]") : QString());
    return out;
}

}  // namespace

TEST_F(PickerForms, PreDefinedStructuresPageSelectAndCancel) {
    const int a = AddPosition(0, "A", "K50");
    const int b = AddPosition(0, "B", "K50");
    const int c = AddPosition(0, "C", "K50");
    AddPosition(0, "Nested", "K50", a);  // not a structure of its own
    const int q = AddPosition(0, "Q", "K'70");
    AddPosition(4, "Other project", "K50");
    Picture("K50", a, {660, 200});
    Picture("K50", c, {330, 330});
    state.ProjectSeries = QStringLiteral("K50");

    TF_PreDefStruct f;
    f.show();
    EXPECT_EQ(f.Seria->count(), 2);
    EXPECT_EQ(f.Seria->currentText(), QStringLiteral("K50"));
    const QString sa = QString::number(a) + " Design A", sb = QString::number(b) + " Design B",
                  sc = QString::number(c) + " Design C";
    EXPECT_EQ(Shown(f), QStringList({sa + " [picture]", sb}));
    EXPECT_EQ(f.Images[0]->size(), QSize(330, 100));
    EXPECT_FALSE(f.MyButton1->isVisibleTo(&f));
    ASSERT_TRUE(f.MyButton2->isVisibleTo(&f));

    f.LabelClick(1);
    EXPECT_EQ(f.ChosenStructureNr, b);
    f.MyButton2Click();
    EXPECT_EQ(Shown(f), QStringList({sc + " [picture]"}));
    EXPECT_EQ(f.Images[0]->size(), QSize(330, 330));
    EXPECT_TRUE(f.MyButton1->isVisibleTo(&f));
    EXPECT_FALSE(f.MyButton2->isVisibleTo(&f));
    f.LabelClick(1);  // an empty slot selects nothing
    EXPECT_EQ(f.ChosenStructureNr, b);
    f.MyButton1Click();
    EXPECT_EQ(Shown(f), QStringList({sa + " [picture]", sb}));
    EXPECT_TRUE(f.Labels[1]->styleSheet().contains("blue"));
    EXPECT_TRUE(f.Labels[0]->styleSheet().contains("black"));

    // OK keeps the selection; Cancel and the close box choose nothing.
    f.MyButton3Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.ChosenStructureNr, b);
    f.show();
    f.LabelClick(0);
    EXPECT_EQ(f.ChosenStructureNr, a);
    f.MyButton4Click();
    EXPECT_EQ(f.ChosenStructureNr, -1);
    f.show();
    f.LabelClick(0);
    f.close();
    EXPECT_EQ(f.ChosenStructureNr, -1);

    // A series with a quote is bound, not pasted into the query.
    f.show();
    f.Seria->setEditText(QStringLiteral("K'70"));
    f.SeriaClick();
    EXPECT_EQ(Shown(f), QStringList({QString::number(q) + " Design Q"}));
    EXPECT_FALSE(f.MyButton2->isVisibleTo(&f));
    // A series project 0 does not have, and one that would name a file elsewhere: nothing listed.
    for (const QString& series : {QStringLiteral("K60"), QStringLiteral("K5_")}) {
        f.Seria->setEditText(series);
        f.SeriaClick();
        EXPECT_EQ(Shown(f), QStringList()) << series.toStdString();
        EXPECT_FALSE(f.MyButton1->isVisibleTo(&f));
        EXPECT_FALSE(f.MyButton2->isVisibleTo(&f));
    }
    f.close();
}

namespace {

// Types `key` where the keyboard focus of `form` is, as the keyboard does.
void Type(QWidget* form, int key) {
    QWidget* at = form->focusWidget() ? form->focusWidget() : form;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(at, &press);
}

// The stops of Tab in `form`, along its focus chain.
QList<QWidget*> Stops(QWidget* form) {
    QList<QWidget*> out;
    int guard = 0;
    for (QWidget* w = form->nextInFocusChain(); w && w != form && ++guard < 1000; w = w->nextInFocusChain())
        if (w->isVisibleTo(form) && !w->focusProxy() && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) out << w;
    return out;
}

}  // namespace

// The pictures are one stop of Tab: the arrow keys walk the structures,
// turning the page, and Enter chooses the one walked to as OK does.
TEST_F(PickerForms, PreDefinedStructuresAreWalkedByArrowsAndChosenByEnter) {
    const int a = AddPosition(0, "A", "K50");
    const int b = AddPosition(0, "B", "K50");
    const int c = AddPosition(0, "C", "K50");
    state.ProjectSeries = QStringLiteral("K50");
    const struct {
        const char* what;
        std::vector<int> keys;
        int chosen;
    } cases[] = {
        {"the first arrow: the page's first", {Qt::Key_Right}, a},
        {"Right", {Qt::Key_Right, Qt::Key_Right}, b},
        {"Right onto the next page", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, c},
        {"Right past the last", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}, c},
        {"Left back onto the first page", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Left}, b},
        {"Up before the first", {Qt::Key_Right, Qt::Key_Up}, a},
    };
    TF_PreDefStruct f;
    for (const auto& c : cases) {
        f.show();
        ASSERT_TRUE(f.SlotArea);
        EXPECT_TRUE(Stops(&f).contains(f.SlotArea)) << c.what;
        f.SlotArea->setFocus(Qt::TabFocusReason);
        for (const int key : c.keys) Type(&f, key);
        EXPECT_EQ(f.ChosenStructureNr, c.chosen) << c.what;
        const int shown = f.Pages.SelectedSlot();
        ASSERT_GE(shown, 0) << c.what << ": the chosen one is on the page shown";
        EXPECT_TRUE(f.Labels[size_t(shown)]->styleSheet().contains("blue")) << c.what;
        Type(&f, Qt::Key_Return);
        EXPECT_FALSE(f.isVisible()) << c.what;
        EXPECT_EQ(f.result(), QDialog::Accepted) << c.what;
        EXPECT_EQ(f.ChosenStructureNr, c.chosen) << c.what;
    }
}

// The window opens on the open project's series when the library has it,
// else on the first series it has: its page shows structures and Down walks
// them.
TEST_F(PickerForms, PreDefinedStructuresOpenOnASeriesOfTheirList) {
    AddPosition(0, "A", "K50");
    AddPosition(0, "B", "K50");
    AddPosition(0, "Q", "K'70");
    const struct {
        const char* projectSeries;
        int shown;  // the index of the series shown in the list
    } cases[] = {
        {"T50", 0},   // a series the library has no structure of: the first
        {"K'70", -1},  // one it has
        {"K50", -1},
    };
    TF_PreDefStruct f;
    for (const auto& c : cases) {
        state.ProjectSeries = QString::fromLatin1(c.projectSeries);
        f.show();
        ASSERT_EQ(f.Seria->count(), 2);
        const QString series = c.shown < 0 ? state.ProjectSeries : f.Seria->itemText(c.shown);
        EXPECT_EQ(f.Seria->currentText(), series) << c.projectSeries;
        const QList<PreDefStructure> structures = PreDefStructuresOf(state.ADOConnection1, series);
        ASSERT_FALSE(structures.isEmpty()) << c.projectSeries;
        EXPECT_EQ(Shown(f).size(), std::min(2, int(structures.size()))) << c.projectSeries;
        f.SlotArea->setFocus(Qt::TabFocusReason);
        Type(&f, Qt::Key_Down);
        EXPECT_EQ(f.ChosenStructureNr, structures.front().PosNr) << c.projectSeries;
        f.reject();
    }
}

TEST_F(PickerForms, PreDefinedStructurePictureOutsideTheFolderIsNotRead) {
    // A series naming a path: its structure is listed, no file outside "predef" is read.
    const int n = AddPosition(0, "X", "../up");
    QImage img(660, 200, QImage::Format_RGB32);
    img.fill(Qt::gray);
    ASSERT_TRUE(img.save(dir.File(QStringLiteral("up_%1.jpg").arg(n)), "JPG"));
    state.ProjectSeries = QStringLiteral("../up");
    TF_PreDefStruct f;
    f.show();
    EXPECT_EQ(Shown(f), QStringList({QString::number(n) + " Design X"}));
    f.close();
}

TEST_F(PickerForms, PositionPickerCollectsNames) {
    AddPosition(4, "B", "K50");
    AddPosition(4, "A", "K50");
    const int parent = AddPosition(4, "AB", "K50");
    AddPosition(4, "Child", "K50", parent);
    AddPosition(0, "Elsewhere", "K50");

    TF_SelectPosition f;
    f.ProjectNr = 4;
    f.show();
    ASSERT_EQ(f.DBGrid1->rowCount(), 3);
    EXPECT_EQ(f.DBGrid1->item(0, 0)->text(), "A");
    EXPECT_EQ(f.DBGrid1->item(1, 0)->text(), "AB");
    EXPECT_EQ(f.DBGrid1->item(2, 0)->text(), "B");
    EXPECT_TRUE(f.DBGrid1->isColumnHidden(4));

    // Rows A, B, A: three names, each followed by ";".
    f.DBGrid1CellClick(0);
    f.DBGrid1CellClick(2);
    f.DBGrid1CellClick(0);
    EXPECT_EQ(f.Edit1->text(), "A;B;A;");
    // Typing a whole name moves the grid to it; a beginning moves nothing.
    f.DBGrid1->setCurrentCell(0, 0);
    f.Edit1->setText("A");
    EXPECT_EQ(f.DBGrid1->currentRow(), 0);
    f.Edit1->setText("AB");
    EXPECT_EQ(f.DBGrid1->currentRow(), 1);
    f.Edit1->setText("B;x");
    EXPECT_EQ(f.DBGrid1->currentRow(), 1);
    // What was typed is the new start of the list.
    f.DBGrid1CellClick(1);
    EXPECT_EQ(f.Edit1->text(), "B;xAB;");
    f.Button7Click();
    EXPECT_EQ(f.SelectedNames, "B;xAB;");

    // Every showing starts empty; Cancel and the close box give the empty text.
    f.show();
    EXPECT_EQ(f.Edit1->text(), QString());
    f.DBGrid1CellClick(2);
    f.MyButton3Click();
    EXPECT_EQ(f.SelectedNames, QString());
    f.SelectedNames = "left over;";
    f.show();
    f.DBGrid1CellClick(2);
    f.close();
    EXPECT_EQ(f.SelectedNames, QString());

    // A project without top-level positions: an empty grid, OK gives what was typed.
    f.ProjectNr = 99;
    f.show();
    EXPECT_EQ(f.DBGrid1->rowCount(), 0);
    f.Edit1->setText("Z;");
    f.Button7Click();
    EXPECT_EQ(f.SelectedNames, "Z;");
}

namespace {

// A SETTINGS database with `count` stored grids (IDs 10, 11, ...) and a program
// folder whose "wdstruct" folder holds no previews yet.
class StructurePicker : public ::testing::Test {
protected:
    void SetUp() override {
        dir.MakeSettingsDb(QStringLiteral("db2.mdb"), false);
        state.AppDir = dir.Path();
        state.AdministratorMode = true;  // no change log
        ASSERT_TRUE(state.ADOConnection2.Open(dir.File(QStringLiteral("db2.mdb"))));
        prevApp = SetApp(&state);
        prevDialogs = SetDialogs(&dialogs);
    }
    void TearDown() override {
        delete F_SelectStruct;
        SetDialogs(prevDialogs);
        SetApp(prevApp);
    }
    void Store(int count) {
        for (int i = 0; i < count; ++i) {
            GridEditor grid;
            ASSERT_TRUE(grid.Draw(QString::number(2 + i % 3), QStringLiteral("3"), DialogsSink()));
            ASSERT_TRUE(StoreGridStructure(10 + i, grid, state.ADOConnection2, DialogsSink()));
        }
    }
    QStringList Captions(const TF_SelectStruct& f) {
        QStringList out;
        for (size_t i = 0; i < f.Labels.size(); ++i)
            if (f.Labels[i]->isVisibleTo(&f)) out << f.Labels[i]->text();
        return out;
    }

    test::ProgramFolder dir;
    AppState state;
    ScriptedDialogs dialogs;
    AppState* prevApp = nullptr;
    UserDialogs* prevDialogs = nullptr;
};

}  // namespace

TEST_F(StructurePicker, EightToAPageAndNextNeverLeadsToAnEmptyPage) {
    Store(8);
    TF_SelectStruct f;
    f.show();
    EXPECT_EQ(Captions(f).size(), 8);
    EXPECT_FALSE(f.MyButton1->isVisibleTo(&f));
    EXPECT_FALSE(f.MyButton2->isVisibleTo(&f));
    f.close();

    Store(9);  // IDs 10..18: a second page of one
    f.show();
    EXPECT_EQ(Captions(f), QStringList({"10", "11", "12", "13", "14", "15", "16", "17"}));
    ASSERT_TRUE(f.MyButton2->isVisibleTo(&f));
    f.MyButton2Click();
    EXPECT_EQ(Captions(f), QStringList({"18"}));
    EXPECT_TRUE(f.MyButton1->isVisibleTo(&f));
    EXPECT_FALSE(f.MyButton2->isVisibleTo(&f));
    f.MyButton2Click();
    EXPECT_EQ(Captions(f), QStringList({"18"}));

    // OK on page 2 gives the row's ID, not its index.
    f.LabelClick(0);
    EXPECT_EQ(f.Selection, 8);
    f.MyButton3Click();
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.Selection, 18);

    // Every showing starts on page 1 with nothing selected; Cancel and the close box give -1.
    f.show();
    EXPECT_EQ(Captions(f).first(), "10");
    f.LabelClick(2);
    f.MyButton4Click();
    EXPECT_EQ(f.Selection, -1);
    f.show();
    f.LabelClick(2);
    f.close();
    EXPECT_EQ(f.Selection, -1);
}

// Eight structures to a page, four to a row: Up and Down go a row up and down.
TEST_F(StructurePicker, StructuresAreWalkedByArrowsAndChosenByEnter) {
    Store(10);  // IDs 10..19
    const struct {
        const char* what;
        std::vector<int> keys;
        int chosen;
    } cases[] = {
        {"Down from nothing: the first", {Qt::Key_Down}, 10},
        {"Down a row", {Qt::Key_Right, Qt::Key_Down}, 14},
        {"Down onto the next page", {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}, 19},
        {"Up a row", {Qt::Key_Right, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up}, 11},
    };
    TF_SelectStruct f;
    for (const auto& c : cases) {
        f.show();
        ASSERT_TRUE(f.SlotArea);
        f.SlotArea->setFocus(Qt::TabFocusReason);
        for (const int key : c.keys) Type(&f, key);
        Type(&f, Qt::Key_Enter);
        EXPECT_EQ(f.result(), QDialog::Accepted) << c.what;
        EXPECT_EQ(f.Selection, c.chosen) << c.what;
    }
}

TEST_F(StructurePicker, MissingPreviewIsDrawnAndSaved) {
    Store(3);
    const QString preview = StructurePicturePath(state.AppDir, 12);
    QFile::remove(preview);
    TF_SelectStruct f;
    f.show();
    ASSERT_TRUE(QFile::exists(preview));
    EXPECT_TRUE(f.Images[2]->isVisibleTo(&f));
    const QImage drawn(preview);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.size(), QSize(100, 100));
    // The grid's lines are on it, not a blank picture.
    int dark = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if (qGray(drawn.pixel(x, y)) < 200) ++dark;
    EXPECT_GT(dark, 50);
    // Drawn as a position of 2000 x 3000 (3 column lines, 4 row lines) keeps
    // its shape: the frame's right line near x 63, nothing right of it.
    const auto darkInColumn = [&](int x0, int x1) {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            for (int y = 20; y < 80; ++y)
                if (qGray(drawn.pixel(x, y)) < 128) ++n;
        return n;
    };
    EXPECT_GT(darkInColumn(60, 66), 40);
    EXPECT_EQ(darkInColumn(75, 99), 0);
    f.close();

    // The next showing loads the file: a picture put there is what shows.
    QImage mark(100, 100, QImage::Format_RGB32);
    mark.fill(Qt::green);
    ASSERT_TRUE(mark.save(preview, "JPG"));
    f.show();
    const QImage shown = f.Images[2]->pixmap().toImage();
    EXPECT_GT(qGreen(shown.pixel(50, 50)), 200);
    EXPECT_LT(qRed(shown.pixel(50, 50)), 60);
    f.close();
}

// Structures that cannot be read are no missing structures: the list, or a
// structure's segments failing part-way, told once a showing in the user's
// language; a structure not read whole shows no picture and none is kept.
TEST_F(StructurePicker, StructuresThatCannotBeReadAreToldOnceAndDrawNothing) {
    Store(3);  // IDs 10, 11, 12
    dir.MakeSettingsDb(QStringLiteral("texts.mdb"), true);
    Database texts(QStringLiteral("texts"));
    ASSERT_TRUE(texts.Open(dir.File(QStringLiteral("texts.mdb"))));
    Database holder(QStringLiteral("holder"));
    ASSERT_TRUE(holder.Open(state.ADOConnection2.Path()));
    struct Case {
        const char* what;
        bool partWay;
        QString table, failsAt;
        QStringList captions;  // the structures listed
        QList<int> drawn;      // the IDs whose pictures show
    };
    const QList<Case> cases{
        {"the list held", false, "WDStructures", QString(), {}, {}},
        {"the list part-way", true, "WDStructures", "ID = 11", {}, {}},
        {"two structures' segments part-way", true, "WDS_Lines",
         test::AfterTheFirstRowWhere("WDS_Lines", "POS_NR IN (11, 12)"), {"10", "11", "12"}, {10}},
    };
    test::InEachLanguage(texts, [&](int lang) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            for (const int id : {10, 11, 12}) QFile::remove(StructurePicturePath(state.AppDir, id));
            dialogs.Clear();
            TF_SelectStruct f;
            const QString reason =
                test::RunRefused(state.ADOConnection2, holder, c.partWay, c.table, c.failsAt, [&] { f.show(); });
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, c.table, reason);
            EXPECT_EQ(Captions(f), c.captions);
            for (const int id : {10, 11, 12}) {
                const bool drawn = c.drawn.contains(id);
                EXPECT_EQ(QFile::exists(StructurePicturePath(state.AppDir, id)), drawn) << id;
                if (c.captions.size() == 3) EXPECT_EQ(f.Images[size_t(id - 10)]->isVisibleTo(&f), drawn) << id;
            }
            f.close();
        }
    });
}

// The library's series are one series whatever their letter case: listed
// once, and every structure of it shown.
TEST_F(PickerForms, PreDefinedStructureSeriesIgnoreLetterCase) {
    const int a = AddPosition(0, "A", "K50");
    const int b = AddPosition(0, "B", "k50");
    AddPosition(0, "Q", "K'70");
    EXPECT_EQ(PreDefSeries(state.ADOConnection1).size(), 2);
    for (const QString& series : {QStringLiteral("K50"), QStringLiteral("k50")}) {
        QList<int> nrs;
        for (const PreDefStructure& s : PreDefStructuresOf(state.ADOConnection1, series)) nrs << s.PosNr;
        EXPECT_EQ(nrs, QList<int>({a, b})) << qPrintable(series);
    }
    EXPECT_EQ(PreDefStructuresOf(state.ADOConnection1, "K'70' OR '1'='1").size(), 0) << "the series is bound";
}
