// The positions list of the open project: its rows and sorting, the name box,
// opening and creating positions in the designer, copying positions from
// another project and from the predefined structures, and closing the project.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <tuple>

#include "app/Main.h"
#include "reports/contents/CanvasText.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "app/widgets/Translate.h"
#include "designer/Windowdoor2.h"
#include "exchange/ProjGlazingSets.h"
#include "exchange/ProjItems.h"
#include "exchange/ProjOptParam.h"
#include "exchange/ProjProfiles.h"
#include "exchange/ProjSeriesSets.h"
#include "exchange/ProjSets.h"
#include "exchange/ProjSetsHelp.h"
#include "designer/engine/PositionDrawing.h"
#include "designer/engine/PositionSave.h"
#include "designer/engine/PositionChecks.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "projects/Editpositions.h"
#include "projects/Filenew.h"
#include "projects/Predefstruct.h"
#include "projects/Projectheader.h"
#include "projects/Searchname.h"
#include "projects/Selectposition.h"
#include "projects/engine/PositionsList.h"
#include "reports/output/R_ListOfParts.h"
#include "reports/output/Rconfig.h"
#include "platform/widgets/FormReading.h"
#include "support/ChosenAgain.h"
#include "support/DatabaseFaults.h"
#include "support/DesignerOnDemo.h"
#include "support/RefusedReads.h"
#include "support/Keyboard.h"
#include "support/Poller.h"

using namespace kesto;

namespace {

QStringList Names(const QList<PositionRow>& rows) {
    QStringList out;
    for (const PositionRow& r : rows) out << r.Name;
    return out;
}

QStringList GridNames(QTableWidget* grid) {
    QStringList out;
    for (int r = 0; r < grid->rowCount(); ++r) out << grid->item(r, 0)->text();
    return out;
}

class PositionsList : public test::DesignerOnDemo {
protected:
    void TearDown() override {
        for (QWidget* w : {static_cast<QWidget*>(F_ProjectHeader), static_cast<QWidget*>(F_FileNew),
                           static_cast<QWidget*>(F_SearchName)})
            delete w;
        delete F_EditPositions;
        delete F_PreDefStruct;
        test::DesignerOnDemo::TearDown();
    }
    // File > Open of project `pgNr` through the project search.
    void OpenThroughSearch(int32_t pgNr) {
        state.SearchOpensProject = true;
        TF_SearchName* search = ShowForm(F_SearchName);
        search->SelectNr(pgNr);
        search->MyButton1Click();
    }
    // A position's pieces as its row holds them and as its file in the folder
    // of project `projectName` holds them (-1: no such file), with the
    // project number the file names.
    struct Stored {
        int rowPieces = -1, rowProject = -1, filePieces = -1, fileProject = -1;
    };
    Stored StoredPosition(int32_t posNr, const QString& name, const QString& projectName) {
        Stored st;
        QSqlQuery q = state.ADOConnection1.Query("SELECT POS_PIECES, PG_NR FROM POSITIONS WHERE POS_NR = ?", {posNr});
        if (q.next()) {
            st.rowPieces = q.value(0).toInt();
            st.rowProject = q.value(1).toInt();
        }
        auto file = std::make_unique<WDPosition>();
        if (file->ReadPrjFile(state.ProjectFolder(projectName), name)) {
            st.filePieces = file->POS_PIECES;
            st.fileProject = file->PG_NR;
        }
        return st;
    }
    TF_EditPositions* List() { return ShowForm(F_EditPositions); }
    int32_t PosNr(const QString& name, int32_t pgNr = 1) {
        const auto v = state.ADOConnection1.Scalar(
            "SELECT POS_NR FROM POSITIONS WHERE PG_NR = ? AND POS_NAME = ? AND Parent = -1", {pgNr, name});
        return v ? v->toInt() : -1;
    }
    // The position as the drawing engine draws it on its own, from the tables.
    QImage DrawnAlone(int32_t posNr, QSize size) {
        auto p = std::make_unique<WDPosition>();
        EXPECT_TRUE(p->Load(posNr, QString(), QString(), state.ADOConnection1));
        p->UpdateSpans();
        p->BuildSurfaces();
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::white);
        Canvas c(img);
        DrawPosition(*p, c, 0, true, true, ProgramDrawingInputs(*p));
        return img;
    }
};

}  // namespace

// --- without widgets ---

TEST_F(PositionsList, TopLevelPositionsByNameWithoutNestedOnes) {
    CollectedMessages told;
    const QList<PositionRow> rows = ListTopLevelPositions(state.ADOConnection1, 1, told);
    EXPECT_EQ(Names(rows), QStringList({"CW1", "F1", "W2", "W3"})) << "the nested A of W3 is not listed";
    const int cw = FindPositionRow(rows, "CW1");
    ASSERT_GE(cw, 0);
    EXPECT_EQ(rows[cw].Type, kCurtainWallPosition);
    EXPECT_EQ(rows[FindPositionRow(rows, "W2")].Pieces, 2);
    EXPECT_EQ(Names(ListTopLevelPositions(state.ADOConnection1, 0, told)), QStringList({"S0", "S1", "S2"}));
    EXPECT_TRUE(told.Texts.isEmpty()) << qPrintable(told.Texts.join('|'));
}

// Positions that stop coming part-way are told as a read that failed, in the
// user's language, and none is listed: never some of them as all of them.
TEST_F(PositionsList, PositionsReadPartWayAreToldAndNoneIsListed) {
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        CollectedMessages told;
        QList<PositionRow> rows;
        {
            test::ReadFailingPartWay failing(state.ADOConnection1, "POSITIONS",
                                             test::AfterTheFirstRowWhere("POSITIONS", "PG_NR = 1 AND Parent = -1"));
            ASSERT_TRUE(failing.Ok()) << qPrintable(state.ADOConnection1.LastError());
            rows = ListTopLevelPositions(state.ADOConnection1, 1, told);
        }
        EXPECT_TRUE(rows.isEmpty()) << qPrintable(Names(rows).join('|'));
        test::ExpectToldOnceAsNotRead(told.Texts, kMsgTableNotRead, "POSITIONS", test::ReadFailingPartWay::Reason());
    });
}

// The list shown again as the designer closes, while another program holds
// the projects database: the positions that cannot be read are told once,
// and the list keeps the rows it showed, a line over them saying they could
// not be read again. Chosen again while the hold lasts it tells nothing more;
// chosen once it is over, it reads the positions and shows one stored
// meanwhile.
TEST_F(PositionsList, AListRefreshRefusedKeepsItsRowsAndReadsAgainWhenChosen) {
    TF_EditPositions* list = List();
    const QStringList shown{"CW1", "F1", "W2", "W3"};
    ASSERT_EQ(GridNames(list->DBGrid1), shown);
    list->DBGrid1CellClick(FindPositionRow(list->Rows(), "W2"));
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    QLabel* line = test::NotReadLine(list);
    ASSERT_NE(line, nullptr);
    dialogs.Clear();
    {
        test::ScopedDbFault held(state.ADOConnection1, test::DbFault::Held);
        ASSERT_TRUE(held.Ok());
        F_WD->Button20Click();
        ASSERT_TRUE(list->isVisible());
        test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "POSITIONS", test::HeldCause());
        const auto keepsItsRows = [&](const char* when) {
            SCOPED_TRACE(when);
            EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
            EXPECT_EQ(GridNames(list->DBGrid1), shown);
            EXPECT_EQ(Names(list->Rows()), shown);
            EXPECT_TRUE(list->DBGrid1->isEnabled());
            EXPECT_TRUE(list->Button7->isEnabled());
            EXPECT_TRUE(line->isVisible());
            EXPECT_EQ(line->text(), dialogs.Messages().value(0));
        };
        keepsItsRows("shown again");
        test::ChooseAgain(list);
        keepsItsRows("chosen again while held");
    }
    // Stored meanwhile by another program.
    ASSERT_TRUE(state.ADOConnection1.Exec("INSERT INTO POSITIONS (POS_NAME, POS_TYPE, PG_NR, POS_PIECES, Parent) "
                                          "VALUES ('W9', 1, 1, 1, -1)"));
    test::ChooseAgain(list);
    EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_EQ(GridNames(list->DBGrid1), shown + QStringList{"W9"});
    EXPECT_FALSE(line->isVisible());
    EXPECT_FALSE(list->Reading().Refused());
}

// A list opened while another program holds the projects database lists
// nothing as if the project had no positions: told once, its grid and what
// works on a position cannot be used, a line saying the positions could not
// be read. Chosen once the hold is over, it reads them and works.
TEST_F(PositionsList, AListNeverReadTakesNoChoiceAndReadsWhenChosen) {
    dialogs.Clear();
    TF_EditPositions* list = nullptr;
    QLabel* line = nullptr;
    {
        test::ScopedDbFault held(state.ADOConnection1, test::DbFault::Held);
        ASSERT_TRUE(held.Ok());
        list = List();
        test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "POSITIONS", test::HeldCause());
        line = test::NotReadLine(list);
        ASSERT_NE(line, nullptr);
        QApplication::setActiveWindow(list);
        test::ChooseAgain(list);
        EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_TRUE(list->Reading().HoldsNothing());
        EXPECT_EQ(list->DBGrid1->rowCount(), 0);
        for (QWidget* w : std::initializer_list<QWidget*>{list->DBGrid1, list->Edit1, list->Button7, list->Edit2,
                                                          list->MyButton4, list->MyButton2, list->butRaport})
            EXPECT_FALSE(w->isEnabled()) << qPrintable(w->objectName());
        EXPECT_TRUE(list->BitBtn1->isEnabled()) << "the list can be closed";
        EXPECT_TRUE(line->isVisible());
        EXPECT_EQ(line->text(), dialogs.Messages().value(0));
    }
    test::ChooseAgain(list);
    EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_EQ(GridNames(list->DBGrid1), QStringList({"CW1", "F1", "W2", "W3"}));
    for (QWidget* w : std::initializer_list<QWidget*>{list->DBGrid1, list->Edit1, list->Button7, list->Edit2,
                                                      list->MyButton4, list->MyButton2, list->butRaport})
        EXPECT_TRUE(w->isEnabled()) << qPrintable(w->objectName());
    EXPECT_FALSE(list->RadioButton3->isEnabled()) << "only the program checks a special position";
    EXPECT_FALSE(line->isVisible());
}

// Names are one in any letter case and without end blanks; where rows stored
// earlier differ only so, the row of the very name typed comes first, then
// one of the same letters in another case with the blanks as typed, then the
// name without its end blanks; of equally close ones the first row shown.
TEST(PositionsListNames, ANameInOtherLettersOrWithEndBlanksFindsItsRow) {
    QList<PositionRow> rows;
    for (const char* name : {"CW1", "f1", "F1", "W2", "w3", " W3"}) rows.append({int32_t(rows.size() + 10), name});
    rows.append({30, "Xy"});
    rows.append({5, "XY"});
    const struct {
        const char* typed;
        int row;
    } cases[] = {{"W2", 3},  {"w2", 3},  {" w2 ", 3}, {"W2\t", 3}, {"F1", 2},  {"f1", 1},  {" F1", 2},
                 {" f1", 1}, {"cw1", 0}, {"W", -1},   {"W22", -1}, {"", -1},   {"W3", 4},  {" W3", 5},
                 {"W3 ", 4}, {"w3", 4},  {" w3", 5},  {" W3 ", 4}, {"xy", 6},  {"Xy", 6},  {" xY", 6}};
    for (const auto& c : cases) EXPECT_EQ(FindPositionRow(rows, c.typed), c.row) << c.typed;
}

// The top-level positions a name names, as a copy's source and target are
// looked up: the very name typed first, then the same letters in another case
// with the blanks as typed, then the name without its end blanks (stored so
// before with blanks of its own, each the very letters first), each group by
// number.
TEST_F(PositionsList, TopLevelPositionsNamedTheVeryNameFirst) {
    Database& db = state.ADOConnection1;
    QList<int32_t> nr;
    for (const char* name : {"WA", " Wa", "Wa", "wa"}) {
        ASSERT_TRUE(db.Exec("INSERT INTO POSITIONS (POS_NAME, POS_TYPE, PG_NR, POS_PIECES, Parent) VALUES "
                            "(?, 1, 2, 1, -1)",
                            {name}));
        nr.append(PosNr(name, 2));
    }
    ASSERT_TRUE(db.Exec("INSERT INTO POSITIONS (POS_NAME, POS_TYPE, PG_NR, POS_PIECES, Parent) VALUES "
                        "('Wa', 1, 2, 1, ?)",
                        {nr[0]}));
    const struct {
        const char* typed;
        QList<int> order;  // indexes into nr
    } cases[] = {{" Wa", {1, 2, 0, 3}}, {"Wa", {2, 0, 3, 1}}, {"Wa ", {2, 0, 3, 1}}, {"wa ", {3, 0, 2, 1}},
                 {"WA", {0, 2, 3, 1}},  {" wA", {1, 0, 2, 3}}, {"W", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        QList<int32_t> expected, found;
        for (const int i : c.order) expected.append(nr[i]);
        for (const NamedPosition& p : TopLevelPositionsNamed(db, 2, c.typed)) found.append(p.Nr);
        EXPECT_EQ(found, expected);
    }
}

TEST(PositionsListSort, EachClickTurnsTheDirectionOfTheLastSort) {
    struct Case {
        QString current;
        int column;
        QString next;
    };
    const std::vector<Case> cases{
        {"POS_NAME ASC", 0, "POS_NAME DESC"},     {"POS_NAME DESC", 0, "POS_NAME ASC"},
        {"POS_NAME ASC", 5, "POS_PIECES DESC"},   {"POS_NAME DESC", 1, "POS_SURF ASC"},
        {"POS_SURF DESC", 2, "POS_SERIES ASC"},   {"POS_SERIES ASC", 3, "POS_DESIGN DESC"},
        {"POS_NAME ASC", 4, ""},                  {"POS_NAME ASC", 6, ""},
        {"POS_NAME ASC", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextSortText(c.current, c.column), c.next) << c.current.toStdString() << " / " << c.column;

    QList<PositionRow> rows{{1, "B", "S2", "", "", 3, 1}, {2, "A", "S1", "", "", 1, 1}, {3, "C", "S1", "", "", 2, 1}};
    SortPositionRows(rows, "POS_PIECES DESC");
    EXPECT_EQ(Names(rows), QStringList({"B", "C", "A"}));
    SortPositionRows(rows, "POS_SURF ASC");
    EXPECT_EQ(Names(rows), QStringList({"A", "C", "B"})) << "ties by name";
    SortPositionRows(rows, "POS_NAME DESC");
    EXPECT_EQ(Names(rows), QStringList({"C", "B", "A"}));
}

TEST(PositionsListCopyNames, PairsWhileBothListsHaveANextName) {
    struct Case {
        QString sources, targets;
        QStringList pairs;  // "source>target"
    };
    const std::vector<Case> cases{
        {"A;B", "X;Y", {"A>X", "B>Y"}},
        {"A;B;", "X", {"A>X"}},
        {"A", "X;Y", {"A>X"}},
        {"A;;B", "X;Y;Z", {"A>X"}},
        {"", "X", {}},
        {"A", "", {}},
    };
    for (const Case& c : cases) {
        QStringList got;
        for (const PositionCopyPair& p : PairCopyNames(c.sources, c.targets)) got << p.Source + ">" + p.Target;
        EXPECT_EQ(got, c.pairs) << c.sources.toStdString() << " / " << c.targets.toStdString();
    }
}

// --- the window ---

TEST_F(PositionsList, ShowsTheProjectAndSortsByTitleClicks) {
    TF_EditPositions* list = List();
    EXPECT_EQ(GridNames(list->DBGrid1), QStringList({"CW1", "F1", "W2", "W3"}));
    EXPECT_TRUE(list->DBGrid1->isColumnHidden(kHiddenNumberColumn));
    EXPECT_EQ(list->Label8->text(), "1");
    EXPECT_EQ(list->Label14->text(), "K50");
    EXPECT_EQ(list->Label16->text(), "RAL9016");
    EXPECT_EQ(list->Label18->text(), "GL4-16-4");
    EXPECT_TRUE(list->BitBtn2->isVisible()) << "a project copies from the predefined structures";
    EXPECT_FALSE(list->CheckBox1->isChecked());
    EXPECT_TRUE(list->ClosesProject);
    EXPECT_EQ(state.LastProject, 1);

    list->DBGrid1TitleClick(0);
    EXPECT_EQ(GridNames(list->DBGrid1), QStringList({"W3", "W2", "F1", "CW1"}));
    list->DBGrid1TitleClick(0);
    EXPECT_EQ(GridNames(list->DBGrid1), QStringList({"CW1", "F1", "W2", "W3"}));
    list->DBGrid1TitleClick(5);
    EXPECT_EQ(list->SortText(), "POS_PIECES DESC");
    EXPECT_EQ(GridNames(list->DBGrid1).first(), "W2") << "W2 has two pieces";
    list->DBGrid1TitleClick(kHiddenNumberColumn);
    EXPECT_EQ(list->SortText(), "POS_PIECES DESC");

    list->MyButton4Click();
    EXPECT_EQ(list->SelectedRows().size(), 4);
}

TEST_F(PositionsList, NameBoxAndRowClickChooseThePosition) {
    TF_EditPositions* list = List();
    list->Edit1->setText("W2");
    EXPECT_EQ(list->SelectedPosNr, PosNr("W2"));
    list->Edit1->setText("w2 ");
    EXPECT_EQ(list->SelectedPosNr, PosNr("W2")) << "a name in other letters is the same position";
    list->Edit1->setText("w22");
    EXPECT_EQ(list->SelectedPosNr, -1);
    const int cw = FindPositionRow(list->Rows(), "CW1");
    list->DBGrid1CellClick(cw);
    EXPECT_EQ(list->Edit1->text(), "CW1");
    EXPECT_EQ(list->SelectedPosNr, PosNr("CW1"));
    EXPECT_TRUE(list->RadioButton2->isChecked());
    // OK with an empty name does nothing.
    list->Edit1->clear();
    list->Button7Click();
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(F_WD->isVisible());
}

// A new position's name, and a copy's, becomes its file's: a name that cannot
// name one is refused as it is typed (OK of the list), in the chosen language,
// and nothing is made or copied; the list keeps the name typed.
TEST_F(PositionsList, ANameThatCannotNameItsFileIsRefusedWhenTyped) {
    const qlonglong before = Count("SELECT COUNT(*) FROM POSITIONS");
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        TF_EditPositions* list = List();
        const struct {
            const char* what;
            const char* source;  // a copy of W3, or a new position
            const char* typed;
            const char* refused;
        } cases[] = {{"new, a quote", nullptr, "W\"7", "W\"7"},
                     {"new, a slash", nullptr, "A/B", "A/B"},
                     {"new, a joiner", nullptr, "A_B", "A_B"},
                     {"new, a dot", nullptr, ".", "."},
                     {"a copy", "W3", "C\"1", "C\"1"},
                     {"the second copy", "W3;F1", "C1;D?", "D?"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(lang) + ", " + c.what);
            list->Edit2->setText(c.source ? "Demo" : "");
            list->Edit3->setText(c.source ? c.source : "");
            list->Edit1->setText(c.typed);
            dialogs.Clear();
            list->Button7Click();
            EXPECT_EQ(dialogs.Messages(), QStringList(PositionNameRefusal(c.refused)));
            EXPECT_TRUE(dialogs.Messages().value(0).contains(lang == 1 ? "cannot be used" : "nu poate fi folosit"))
                << qPrintable(dialogs.Messages().value(0));
            EXPECT_TRUE(list->isVisible());
            EXPECT_FALSE(F_WD && F_WD->isVisible());
            EXPECT_EQ(list->Edit1->text(), c.typed);
            EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), before);
        }
        list->Edit2->clear();
        list->Edit3->clear();
    }
    MessageTable.clear();
}

// By keyboard alone: a row reached with the arrow keys and Enter opens it,
// as a double click does.
TEST_F(PositionsList, EnterInTheGridOpensTheRowReachedByTheArrowKeys) {
    TF_EditPositions* list = List();
    QApplication::setActiveWindow(list);
    list->activateWindow();
    list->DBGrid1->setFocus(Qt::TabFocusReason);
    list->DBGrid1->setCurrentCell(FindPositionRow(list->Rows(), "F1"), 0);
    ASSERT_TRUE(test::FocusIn(list->DBGrid1));
    ASSERT_TRUE(test::TypeKey(Qt::Key_Down));
    ASSERT_EQ(list->DBGrid1->currentRow(), FindPositionRow(list->Rows(), "W2"));
    ASSERT_TRUE(test::TypeKey(Qt::Key_Return));
    EXPECT_FALSE(list->isVisible());
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "W2");
    EXPECT_EQ(F_WD->EditedPosition().POS_NR, PosNr("W2"));
    F_WD->Button20Click();
}

// A new name takes the type the user chose, or a window or door: never the
// type of the row chosen or opened before it. The radios show which.
TEST_F(PositionsList, ANewNameTakesTheChosenTypeOrAWindowNotTheLastRowsType) {
    TF_EditPositions* list = List();
    struct Case {
        const char* row;        // the row chosen first, or null
        bool chooseCurtainWall; // the user clicks "Curtain Walls" before typing
        const char* name;
        bool curtainWall;       // what the radios show and the designer opens
    } cases[] = {{nullptr, false, "N0", false},
                 {"CW1", false, "N1", false},
                 {"CW1", true, "N2", true},
                 {"W2", true, "N3", true},
                 {"W2", false, "CW1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->Edit1->clear();
        if (c.row) list->DBGrid1CellClick(FindPositionRow(list->Rows(), c.row));
        if (c.chooseCurtainWall) list->RadioButton2->click();
        list->Edit1->setText(c.name);
        EXPECT_EQ(list->RadioButton2->isChecked(), c.curtainWall);
        EXPECT_EQ(list->RadioButton1->isChecked(), !c.curtainWall);
    }

    // After a curtain wall was opened and closed, a new name opens a window with its Frame tool.
    list->DBGrid1CellClick(FindPositionRow(list->Rows(), "CW1"));
    list->Button7Click();
    ASSERT_TRUE(F_WD->CurtainWallMode);
    F_WD->Button20Click();
    ASSERT_TRUE(list->isVisible());
    list->Edit1->setText("N1");
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_FALSE(F_WD->CurtainWallMode);
    EXPECT_TRUE(F_WD->Button12->isEnabled());
}

TEST_F(PositionsList, OpensAPositionDrawnAsTheEngineDrawsItAndCloseReturns) {
    TF_EditPositions* list = List();
    list->DBGrid1CellClick(FindPositionRow(list->Rows(), "W2"));
    list->Button7Click();
    EXPECT_FALSE(list->isVisible());
    EXPECT_FALSE(list->ClosesProject);
    EXPECT_EQ(state.CurrentProject, 1) << "handing over to the designer keeps the project open";
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "W2");
    EXPECT_EQ(F_WD->EditedPosition().POS_NR, PosNr("W2"));
    EXPECT_EQ(state.LastPositionNr, QString::number(PosNr("W2")));
    EXPECT_EQ(state.ParentPositionName, "W2");
    EXPECT_FALSE(F_WD->CurtainWallMode);
    EXPECT_TRUE(F_WD->l5->isVisibleTo(F_WD));
    EXPECT_FALSE(F_WD->l2->isVisibleTo(F_WD));

    const QImage shown = F_WD->Image1->Picture;
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(shown.size(), F_WD->ScrollBox1->viewport()->size() - QSize(4, 4));
    EXPECT_EQ(shown, DrawnAlone(PosNr("W2"), shown.size()));

    // A new size is drawn at once.
    F_WD->resize(800, 560);
    const QImage resized = F_WD->Image1->Picture;
    EXPECT_NE(resized.size(), shown.size());
    EXPECT_EQ(resized, DrawnAlone(PosNr("W2"), resized.size()));

    // Closing does not save and shows the list again, on the position.
    F_WD->Button20Click();
    EXPECT_FALSE(F_WD->isVisible());
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(list->ClosesProject);
    EXPECT_EQ(list->SelectedPosNr, PosNr("W2"));
    EXPECT_EQ(list->DBGrid1->currentRow(), FindPositionRow(list->Rows(), "W2"));

    // A curtain wall opens in curtain-wall mode with its layer radios.
    list->DBGrid1CellClick(FindPositionRow(list->Rows(), "CW1"));
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_TRUE(F_WD->CurtainWallMode);
    EXPECT_TRUE(F_WD->l2->isVisibleTo(F_WD));
    EXPECT_TRUE(F_WD->l2->isEnabled()) << "a stored curtain wall may use its layers";
    EXPECT_FALSE(F_WD->l5->isVisibleTo(F_WD));
    EXPECT_FALSE(F_WD->Button12->isEnabled()) << "no frame tool for a curtain wall";
    EXPECT_TRUE(F_WD->Button23->isVisibleTo(F_WD));
}

// "f1" typed while F1 is stored opens F1 under its stored name; its save
// stores F1 again, never an f1 beside it (neither a row nor a file).
TEST_F(PositionsList, ANameTypedInOtherLettersOpensAndSavesTheStoredPosition) {
    const int32_t f1 = PosNr("F1");
    ASSERT_GT(f1, 0);
    const QString folder = state.ProjectFolder("Demo");
    const qlonglong before = Count("SELECT COUNT(*) FROM POSITIONS");
    TF_EditPositions* list = List();
    for (const char* typed : {"f1", " F1 "}) {
        SCOPED_TRACE(typed);
        list->Edit1->setText(typed);
        EXPECT_EQ(list->Edit1->text(), typed) << "the box keeps what was typed";
        list->Button7Click();
        ASSERT_TRUE(F_WD->isVisible());
        EXPECT_EQ(F_WD->EditedPosition().POS_NR, f1);
        EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "F1");
        EXPECT_EQ(state.ParentPositionName, "F1");
        EXPECT_EQ(state.LastPositionNr, QString::number(f1));
        EXPECT_GT(F_WD->EditedPosition().Lines.NRLINES, 0) << "the stored position, not a blank one";
        ASSERT_TRUE(F_WD->Button18Click());
        EXPECT_EQ(dialogs.Log().size(), 0u) << "no question about another position of its name";
        F_WD->Button20Click();
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), before);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 1 AND POS_NAME = 'F1' AND POS_NR = ?", {f1}), 1);
        EXPECT_EQ(GridNames(list->DBGrid1), QStringList({"CW1", "F1", "W2", "W3"}));
        EXPECT_TRUE(QFile::exists(folder + "/F1.prj"));
        EXPECT_FALSE(QFile::exists(folder + "/f1.prj"));
        EXPECT_FALSE(QFile::exists(folder + "/ F1 .prj"));
    }

    // A new name with blanks at its ends is the name without them.
    list->Edit1->setText(" N1 ");
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_EQ(F_WD->EditedPosition().POS_NR, -1);
    EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "N1");
    F_WD->Button20Click();
}

TEST_F(PositionsList, ANewPositionStartsFromTheProjectDefaults) {
    TF_EditPositions* list = List();
    list->Edit1->setText("NEW1");
    EXPECT_EQ(list->SelectedPosNr, -1);
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    const WDPosition& p = F_WD->EditedPosition();
    EXPECT_EQ(p.POS_NR, -1);
    EXPECT_EQ(p.POS_NAME, "NEW1");
    EXPECT_EQ(p.PG_NR, 1);
    EXPECT_EQ(p.POS_SERIES, "K50");
    EXPECT_EQ(p.POS_Pv, "0.06");
    EXPECT_EQ(p.POS_L, "6");
    EXPECT_EQ(p.POS_SURF, "RAL9016");
    EXPECT_EQ(p.Parent, -1);
    EXPECT_EQ(p.Width, 1000.0f);
    EXPECT_EQ(p.Height, 1000.0f);
    EXPECT_EQ(p.Lines.NRLINES, 0);
    EXPECT_EQ(p.GridDefined, 0);
    EXPECT_FALSE(F_WD->l5->isEnabled());
    EXPECT_FALSE(F_WD->l6->isEnabled());
    EXPECT_TRUE(state.LastPositionNr.isEmpty());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NAME = 'NEW1'"), 0) << "nothing is stored before a save";

    // A new curtain wall: its layers wait for the first save.
    F_WD->Button20Click();
    list->Edit1->setText("NEW2");
    list->RadioButton2->setChecked(true);
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_TRUE(F_WD->CurtainWallMode);
    EXPECT_FALSE(F_WD->l2->isEnabled());
    EXPECT_FALSE(F_WD->l4->isEnabled());
}

TEST_F(PositionsList, AnExecutedProjectOpensWithoutSaveAndDelete) {
    state.ProjectExecuted = true;
    TF_EditPositions* list = List();
    EXPECT_TRUE(list->CheckBox1->isChecked());
    EXPECT_FALSE(list->CheckBox1->isEnabled());
    list->Edit1->setText("F1");
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_FALSE(F_WD->Button18->isEnabled());
    EXPECT_FALSE(F_WD->Button19->isEnabled());
    EXPECT_FALSE(F_WD->Button21->isEnabled());
}

TEST_F(PositionsList, CopiesPositionsWithChildrenAndAddedMaterialsUnderNewNumbers) {
    Database& db = state.ADOConnection1;
    const int32_t w3 = PosNr("W3"), f1 = PosNr("F1");
    const int32_t a = db.Scalar("SELECT POS_NR FROM POSITIONS WHERE Parent = ?", {w3})->toInt();
    ASSERT_TRUE(db.Exec("INSERT INTO mat_add (pos_nr, item, dim1, quantity, text) VALUES (?, 'SIL-300', '1000', "
                        "'2', 'O''Brien''s seal')",
                        {w3}));
    ASSERT_TRUE(db.Exec("INSERT INTO mat_add (pos_nr, item, quantity) VALUES (?, 'H-100', '1')", {a}));
    const qlonglong positionsBefore = Count("SELECT COUNT(*) FROM POSITIONS");

    OpenProject(2);  // "Office": no positions
    TF_EditPositions* list = List();
    EXPECT_EQ(list->DBGrid1->rowCount(), 0);
    list->Edit2->setText("Demo");
    list->Edit3->setText("W3;F1");
    list->Edit1->setText("X'1;Y");
    list->Button7Click();
    EXPECT_EQ(dialogs.Log().size(), 0u);
    EXPECT_TRUE(list->isVisible()) << "a list of copies stays in the list";
    EXPECT_FALSE(F_WD->isVisible());
    EXPECT_EQ(GridNames(list->DBGrid1), QStringList({"X'1", "Y"}));

    const int32_t x = PosNr("X'1", 2), y = PosNr("Y", 2);
    ASSERT_GT(x, 0);
    ASSERT_GT(y, 0);
    EXPECT_NE(x, w3);
    EXPECT_NE(y, f1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS") - positionsBefore, 3) << "X'1, its child and Y";
    const auto child = db.Scalar("SELECT POS_NR FROM POSITIONS WHERE Parent = ?", {x});
    ASSERT_TRUE(child);
    EXPECT_NE(child->toInt(), a);
    EXPECT_EQ(db.Scalar("SELECT POS_NAME FROM POSITIONS WHERE POS_NR = ?", {*child})->toString(), "A");
    EXPECT_EQ(db.Scalar("SELECT PG_NR FROM POSITIONS WHERE POS_NR = ?", {*child})->toInt(), 2);
    EXPECT_EQ(db.Scalar("SELECT text FROM mat_add WHERE pos_nr = ?", {x})->toString(), "O'Brien's seal");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr = ?", {*child}), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr = ?", {w3}), 1) << "the source keeps its rows";
    const QString folder = state.ProjectFolder("Office");
    EXPECT_TRUE(QFile::exists(folder + "/X'1.prj"));
    EXPECT_TRUE(QFile::exists(folder + "/X'1_A.prj"));
    EXPECT_TRUE(QFile::exists(folder + "/Y.prj"));
    EXPECT_EQ(state.ProjectDirName, "Office") << "the open project's folder is put back";

    // The copy loads and draws as its source.
    auto copy = std::make_unique<WDPosition>();
    ASSERT_TRUE(copy->Load(y, state.PositionFilesFolder(), "Y", db));
    EXPECT_EQ(copy->POS_NAME, "Y");
    EXPECT_EQ(copy->Width, 800.0f);

    // One from the predefined structures, alone: the designer opens on it.
    list->Edit2->setText("PreDefined Structures");
    list->Edit3->setText("S1");
    list->Edit1->setText("P1");
    list->Button7Click();
    const int32_t p1 = PosNr("P1", 2);
    ASSERT_GT(p1, 0);
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_EQ(F_WD->EditedPosition().POS_NR, p1);
    EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "P1");
    EXPECT_EQ(F_WD->EditedPosition().Width, 900.0f);
    EXPECT_EQ(PosNr("S1", 0) > 0, true) << "the library keeps its structure";
}

TEST_F(PositionsList, CopyNameClashesAskAndMissingSourcesAreTold) {
    OpenProject(2);
    TF_EditPositions* list = List();
    list->Edit2->setText("Demo");
    list->Edit3->setText("F1;W2");
    list->Edit1->setText("X;Z");
    list->Button7Click();
    const int32_t firstX = PosNr("X", 2);
    ASSERT_GT(firstX, 0);
    EXPECT_EQ(ClashingCopyNames(state.ADOConnection1, 2, {{"F1", "X"}, {"W2", "NEW"}, {"W3", "X"}, {"F1", "x"}}),
              QStringList({"X"}));
    EXPECT_EQ(ClashingCopyNames(state.ADOConnection1, 2, {{"F1", " x "}, {"W2", "X"}}), QStringList({"X"}))
        << "a name in other letters or with end blanks is taken too, named as stored";

    // X is taken: No keeps it and copies nothing under its name.
    dialogs.Clear();
    dialogs.AnswerYes(false);
    list->Edit3->setText("W3;NOPE;CW1");
    list->Edit1->setText("X;Q;R");
    list->Button7Click();
    ASSERT_GE(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
    EXPECT_TRUE(dialogs.Log()[0].text.contains("X"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 2 AND POS_NAME = 'X'"), 1);
    EXPECT_EQ(PosNr("X", 2), firstX);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent = ?", {firstX}), 0) << "still F1's copy";
    const QStringList told = dialogs.Messages();
    EXPECT_TRUE(told.filter(GetMessage(64)).size() == 1 && told.join("|").contains("NOPE")) << told.join("|").toStdString();
    EXPECT_EQ(PosNr("Q", 2), -1);
    EXPECT_GT(PosNr("R", 2), 0) << "the pairs after a missing source are still copied";
    EXPECT_EQ(Count("SELECT POS_TYPE FROM POSITIONS WHERE POS_NR = ?", {PosNr("R", 2)}), kCurtainWallPosition);

    // X in other letters is X: asked, and No copies nothing beside it. A
    // source named in other letters is found, and read from its own file.
    dialogs.Clear();
    list->Edit3->setText("W3;w2 ");
    list->Edit1->setText("x;S");
    list->Button7Click();
    ASSERT_GE(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 2 AND UPPER(POS_NAME) = 'X'"), 1);
    EXPECT_EQ(PosNr("X", 2), firstX);
    EXPECT_FALSE(QFile::exists(state.ProjectFolder("Office") + "/x.prj"));
    const int32_t copyOfW2 = PosNr("S", 2);
    ASSERT_GT(copyOfW2, 0) << dialogs.Messages().join("|").toStdString();
    EXPECT_EQ(Count("SELECT POS_PIECES FROM POSITIONS WHERE POS_NR = ?", {copyOfW2}), 2) << "W2's";

    // Yes replaces it: the old X goes, the new one holds W3's child.
    dialogs.Clear();
    dialogs.AnswerYes(true);
    list->Edit3->setText("W3;F1");
    list->Edit1->setText("X;X");
    list->Button7Click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 2 AND POS_NAME = 'X'"), 1)
        << "a name given twice is copied once";
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR = ?", {firstX}), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent = ?", {PosNr("X", 2)}), 1);
    EXPECT_TRUE(dialogs.Messages().join("|").contains(GetMessage(3103)));

    // A source project that is not there: message 63, nothing copied, no designer.
    dialogs.Clear();
    const qlonglong before = Count("SELECT COUNT(*) FROM POSITIONS");
    list->Edit2->setText("No such project");
    list->Edit3->setText("F1");
    list->Edit1->setText("NEWX");
    list->Button7Click();
    EXPECT_EQ(dialogs.Messages(), QStringList({GetMessage(63)}));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), before);
    EXPECT_FALSE(F_WD->isVisible());
}

// Copy from project: the source project typed in other letters or with end
// blanks is found (by OK and by the Search beside Position) and read from the
// folder of its stored name; a target typed with end blanks is stored without
// them, its nested position's file named so.
TEST_F(PositionsList, CopyFindsTheSourceProjectInAnyLettersAndStoresTheCopyTrimmed) {
    struct Case {
        const char* project;
        const char* target;
        const char* source;  // W3 holds a nested position, F1 none
        const char* stored;  // the name the copy is stored under
    };
    const Case cases[] = {
        {"demo", " X1", "W3", "X1"},   {" Demo", "X2 ", "W3", "X2"}, {"DEMO", " X3 ", "F1", "X3"},
        {"Demo ", "X4 ", "F1", "X4"},  {"Demo", " C2 ", "W3", "C2"}, {"dEMO\t", " C5", "F1", "C5"},
    };
    // The rows say otherwise than the files now: a copy that holds the
    // files' pieces was read from them.
    QMap<QString, int> filePieces;
    for (const char* source : {"W3", "F1"}) {
        filePieces[source] = StoredPosition(PosNr(source), source, "Demo").filePieces;
        ASSERT_GT(filePieces[source], 0) << source;
        ASSERT_NE(filePieces[source], 9);
    }
    ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE POSITIONS SET POS_PIECES = 9 WHERE PG_NR = 1"));
    OpenProject(2);
    const QString folder = state.ProjectFolder("Office");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.project) + " / '" + c.target + "' / " + c.source);
        dialogs.Clear();
        TF_EditPositions* list = List();
        list->Edit2->setText(c.project);
        // The Search beside Position lists the project's positions.
        int pickerProject = -2;
        test::Poller pick([&] {
            TF_SelectPosition* f = F_SelectPosition;
            if (!f || !f->isVisible()) return false;
            pickerProject = f->ProjectNr;
            f->Edit1->setText(c.source);
            f->Button7Click();
            return true;
        });
        list->Button9Click();
        EXPECT_EQ(pickerProject, 1);
        ASSERT_EQ(list->Edit3->text(), c.source) << dialogs.Messages().join("|").toStdString();
        list->Edit1->setText(c.target);
        list->Button7Click();
        EXPECT_EQ(dialogs.Messages(), QStringList()) << "no \"not found\"";

        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 2 AND TRIM(POS_NAME) = ?", {c.stored}), 1);
        const int32_t copy = PosNr(c.stored, 2);
        ASSERT_GT(copy, 0) << "stored as " << c.stored;
        EXPECT_EQ(Count("SELECT POS_PIECES FROM POSITIONS WHERE POS_NR = ?", {copy}), filePieces[c.source])
            << "read from the source's file";
        EXPECT_TRUE(QFile::exists(folder + "/" + c.stored + ".prj"));
        EXPECT_FALSE(QFile::exists(folder + "/" + c.target + ".prj"));
        const bool nested = QString(c.source) == "W3";
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent = ?", {copy}), nested ? 1 : 0);
        EXPECT_EQ(QFile::exists(folder + "/" + c.stored + "_A.prj"), nested);
        EXPECT_FALSE(QFile::exists(folder + "/" + c.target + "_A.prj"));
        ASSERT_TRUE(F_WD->isVisible());
        EXPECT_EQ(F_WD->EditedPosition().POS_NR, copy);
        EXPECT_EQ(F_WD->EditedPosition().POS_NAME, c.stored);
        EXPECT_GT(F_WD->EditedPosition().Lines.NRLINES, 0) << "read from the source's file";
        F_WD->Button20Click();
    }
    // A project that is not there is still told, on OK and on the Search.
    TF_EditPositions* list = List();
    for (const char* project : {"Dem", "Demo2"}) {
        dialogs.Clear();
        list->Edit2->setText(project);
        list->Button9Click();
        EXPECT_EQ(dialogs.Messages(), QStringList({GetMessage(63)}));
        dialogs.Clear();
        list->Edit3->setText("F1");
        list->Edit1->setText("NEWX");
        list->Button7Click();
        EXPECT_EQ(dialogs.Messages(), QStringList({GetMessage(63)}));
        EXPECT_EQ(PosNr("NEWX", 2), -1);
    }
}

// A copy over a position of its name in other letters, answered Yes: the
// question names the position as stored, that position goes with its nested
// position and their files, and the copy is stored under the name typed
// (as the designer's save over another position does).
TEST_F(PositionsList, ACopyReplacingANameInOtherLettersRemovesTheStoredFiles) {
    OpenProject(2);
    const QString folder = state.ProjectFolder("Office");
    TF_EditPositions* list = List();
    list->Edit2->setText("Demo");
    list->Edit3->setText("W3");
    list->Edit1->setText("X;");
    list->Button7Click();
    const int32_t oldX = PosNr("X", 2);
    ASSERT_GT(oldX, 0);
    const auto oldChild = state.ADOConnection1.Scalar("SELECT POS_NR FROM POSITIONS WHERE Parent = ?", {oldX});
    ASSERT_TRUE(oldChild);
    ASSERT_TRUE(QFile::exists(folder + "/X.prj"));
    ASSERT_TRUE(QFile::exists(folder + "/X_A.prj"));

    dialogs.Clear();
    dialogs.AnswerYes(true);
    list->Edit3->setText("F1");
    list->Edit1->setText("x;");
    list->Button7Click();
    ASSERT_GE(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
    EXPECT_TRUE(dialogs.Log()[0].text.endsWith("\nX")) << "named as stored: " << dialogs.Log()[0].text.toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 2 AND UPPER(POS_NAME) = 'X'"), 1);
    const int32_t newX = PosNr("x", 2);
    ASSERT_GT(newX, 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR IN (?, ?)", {oldX, *oldChild}), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent = ?", {newX}), 0) << "F1 holds none";
    EXPECT_FALSE(QFile::exists(folder + "/X.prj"));
    EXPECT_FALSE(QFile::exists(folder + "/X_A.prj"));
    EXPECT_TRUE(QFile::exists(folder + "/x.prj"));
    EXPECT_EQ(GridNames(list->DBGrid1), QStringList({"x"}));
}

// A copy replacing a position, answered Yes, that fails half way (the
// source or its nested position cannot be read) leaves the replaced position
// whole: its rows, and its files and its nested position's byte for byte,
// also when the copy was written under the very file name of the one it
// replaces. The failure is told, and no file of the copy is left.
namespace {
struct FailedReplace {
    const char* what;
    const char* target;  // over the stored "X"
    bool nested;         // the nested source position is the one that cannot be read
    bool damaged;        // its file is damaged rather than gone
};

class PositionsListFailedReplace : public PositionsList, public ::testing::WithParamInterface<FailedReplace> {};
}  // namespace

TEST_P(PositionsListFailedReplace, LeavesTheReplacedPositionWhole) {
    const FailedReplace& c = GetParam();
    Database& db = state.ADOConnection1;
    OpenProject(2);
    const QString folder = state.ProjectFolder("Office");
    TF_EditPositions* list = List();
    list->Edit2->setText("Demo");
    list->Edit3->setText("W3");
    list->Edit1->setText("X;");
    list->Button7Click();
    const int32_t oldX = PosNr("X", 2);
    ASSERT_GT(oldX, 0);
    const auto oldChild = db.Scalar("SELECT POS_NR FROM POSITIONS WHERE Parent = ?", {oldX});
    ASSERT_TRUE(oldChild);
    ASSERT_TRUE(db.Exec("UPDATE POSITIONS SET POS_PIECES = 7 WHERE POS_NR = ?", {oldX}));
    ASSERT_TRUE(db.Exec("INSERT INTO mat_add (pos_nr, item, quantity) VALUES (?, 'SIL-300', '3')", {oldX}));
    auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray xFile = bytes(folder + "/X.prj"), xaFile = bytes(folder + "/X_A.prj");
    ASSERT_FALSE(xFile.isEmpty());
    ASSERT_FALSE(xaFile.isEmpty());
    const QStringList filesBefore = QDir(folder).entryList(QDir::Files, QDir::Name);
    const qlonglong rowsBefore = Count("SELECT COUNT(*) FROM POSITIONS");

    // The source W3 (or its nested A) has no grid row, so only its file
    // holds it; that file is gone or damaged.
    const int32_t w3 = PosNr("W3");
    const int32_t source = c.nested ? db.Scalar("SELECT POS_NR FROM POSITIONS WHERE Parent = ?", {w3})->toInt() : w3;
    ASSERT_TRUE(db.Exec("DELETE FROM WD_Positions WHERE POS_NR = ?", {source}));
    const QString sourceFile = state.ProjectFolder("Demo") + (c.nested ? "/W3_A.prj" : "/W3.prj");
    if (c.damaged) {
        QFile f(sourceFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("not a position file");
    } else {
        ASSERT_TRUE(QFile::remove(sourceFile));
    }

    dialogs.Clear();
    dialogs.AnswerYes(true);
    list->Edit3->setText("W3");
    list->Edit1->clear();  // typed anew: no row chosen
    list->Edit1->setText(QString(c.target) + ";");
    list->Button7Click();
    ASSERT_GE(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
    EXPECT_TRUE(dialogs.Messages().join("|").contains(GetMessage(3104))) << dialogs.Messages().join("|").toStdString();

    EXPECT_EQ(PosNr("X", 2), oldX);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR = ? AND Parent = ?", {*oldChild, oldX}), 1);
    EXPECT_EQ(Count("SELECT POS_PIECES FROM POSITIONS WHERE POS_NR = ?", {oldX}), 7);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr = ?", {oldX}), 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), rowsBefore) << "no row of the copy";
    EXPECT_EQ(bytes(folder + "/X.prj"), xFile);
    EXPECT_EQ(bytes(folder + "/X_A.prj"), xaFile);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), filesBefore) << "no file of the copy";
    EXPECT_EQ(GridNames(list->DBGrid1), QStringList({"X"}));
}

INSTANTIATE_TEST_SUITE_P(
    PositionsList, PositionsListFailedReplace,
    ::testing::Values(FailedReplace{"HolderFileGone", "X", false, false},
                      FailedReplace{"HolderFileDamaged", "X", false, true},
                      FailedReplace{"HolderFileGoneInOtherLetters", "x", false, false},
                      FailedReplace{"NestedFileGone", "X", true, false},
                      FailedReplace{"NestedFileGoneInOtherLetters", "x", true, false},
                      FailedReplace{"NestedFileDamaged", "X", true, true}),
    [](const ::testing::TestParamInfo<FailedReplace>& info) { return std::string(info.param.what); });

// Older data may hold two positions whose names differ only in letter case:
// a copy replacing one leaves the other with its row, its files and its added
// materials, and a source names the very one typed.
TEST_F(PositionsList, ACopyTouchesOnlyThePositionOfTheVeryName) {
    Database& db = state.ADOConnection1;
    // Project Office holds "W" (W3's copy, with its nested position) and "w"
    // (F1's), stored as older versions did.
    OpenProject(2);
    const QString folder = state.ProjectFolder("Office");
    TF_EditPositions* list = List();
    list->Edit2->setText("Demo");
    list->Edit3->setText("W3");
    list->Edit1->setText("W;");
    list->Button7Click();
    const int32_t upper = PosNr("W", 2);
    ASSERT_GT(upper, 0);
    {
        auto p = std::make_unique<WDPosition>();
        ASSERT_TRUE(p->Load(PosNr("F1"), state.ProjectFolder("Demo"), "F1", db));
        p->PG_NR = 2;
        p->POS_NR = -1;
        p->POS_NAME = "w";
        ASSERT_TRUE(p->Save(db, PositionFileLocation{folder, QString(), "Office"}));
    }
    const int32_t lower = PosNr("w", 2);
    ASSERT_GT(lower, 0);
    // And " W" (F1's, narrower), its name with a blank before it.
    const float blankWidth = 650.0f;
    {
        auto p = std::make_unique<WDPosition>();
        ASSERT_TRUE(p->Load(PosNr("F1"), state.ProjectFolder("Demo"), "F1", db));
        p->PG_NR = 2;
        p->POS_NR = -1;
        p->POS_NAME = " W";
        p->Width = blankWidth;
        ASSERT_TRUE(p->Save(db, PositionFileLocation{folder, QString(), "Office"}));
    }
    const int32_t blank = PosNr(" W", 2);
    ASSERT_GT(blank, 0);
    ASSERT_TRUE(db.Exec("INSERT INTO mat_add (pos_nr, item, quantity) VALUES (?, 'SIL-300', '3'), "
                        "(?, 'H-100', '1'), (?, 'H-200', '1')",
                        {upper, lower, blank}));
    const auto upperChild = db.Scalar("SELECT POS_NR FROM POSITIONS WHERE Parent = ?", {upper});
    ASSERT_TRUE(upperChild);
    ASSERT_TRUE(QFile::exists(folder + "/W_A.prj"));
    ASSERT_TRUE(QFile::exists(folder + "/w.prj"));

    // A source typed "w", with or without end blanks, copies "w" (F1's width),
    // "W" copies "W" (W3's, with its nested position), also typed "W " (which
    // " W" answers less closely), and " W" copies " W".
    const float f1Width = 800.0f;
    enum From { Lower, Upper, Blank };
    struct Source {
        const char* typed;
        const char* target;
        From from;
    };
    for (const Source& c : {Source{"w", "P1", Lower}, Source{" w ", "P2", Lower}, Source{"W", "P3", Upper},
                            Source{"W ", "P4", Upper}, Source{" W", "P5", Blank}}) {
        SCOPED_TRACE(std::string("'") + c.typed + "'");
        dialogs.Clear();
        list->Edit2->setText("office");
        list->Edit3->setText(c.typed);
        list->Edit1->setText(QString(c.target) + ";");
        list->Button7Click();
        EXPECT_EQ(dialogs.Messages(), QStringList());
        const int32_t copy = PosNr(c.target, 2);
        ASSERT_GT(copy, 0);
        auto p = std::make_unique<WDPosition>();
        ASSERT_TRUE(p->Load(copy, folder, c.target, db));
        EXPECT_EQ(p->Width == f1Width, c.from == Lower) << p->Width;
        EXPECT_EQ(p->Width == blankWidth, c.from == Blank) << p->Width;
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent = ?", {copy}), c.from == Upper ? 1 : 0);
        const char* item = c.from == Upper ? "SIL-300" : (c.from == Lower ? "H-100" : "H-200");
        EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr = ? AND item = ?", {copy, item}), 1);
    }

    // Replacing "w" (typed so, or with end blanks) by W2: "W" stays whole.
    for (const char* typed : {"w;", " w ;"}) {
        SCOPED_TRACE(std::string("'") + typed + "'");
        const int32_t before = PosNr("w", 2);
        ASSERT_GT(before, 0);
        dialogs.Clear();
        dialogs.AnswerYes(true);
        list->Edit2->setText("Demo");
        list->Edit3->setText("W2");
        list->Edit1->setText(typed);
        list->Button7Click();
        ASSERT_GE(dialogs.Log().size(), 1u);
        EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
        EXPECT_TRUE(dialogs.Log()[0].text.endsWith("\nw")) << dialogs.Log()[0].text.toStdString();
        EXPECT_EQ(dialogs.Log().size(), 1u) << "one question, about \"w\" alone";
        const int32_t replaced = PosNr("w", 2);
        ASSERT_GT(replaced, 0);
        EXPECT_NE(replaced, before);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR = ?", {before}), 0);
        EXPECT_EQ(Count("SELECT POS_PIECES FROM POSITIONS WHERE POS_NR = ?", {replaced}), 2) << "W2's";
        EXPECT_TRUE(QFile::exists(folder + "/w.prj"));
        EXPECT_EQ(PosNr("W", 2), upper) << "the other position stays";
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR = ? AND Parent = ?", {*upperChild, upper}), 1);
        EXPECT_TRUE(QFile::exists(folder + "/W.prj"));
        EXPECT_TRUE(QFile::exists(folder + "/W_A.prj"));
        EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr = ? AND item = 'SIL-300'", {upper}), 1);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM mat_add WHERE pos_nr = ?", {*upperChild}), 0)
            << "W3's nested position holds none";
    }
    // Each question names the position as stored, the very name first.
    EXPECT_EQ(ClashingCopyNames(db, 2, {{"F1", "W "}, {"F1", "p1"}, {"F1", "w"}}), QStringList({"W", "P1"}))
        << "a name given again in other letters is copied once, and asked about once";
    // A target as typed: the same letters in another case with its blank
    // before the name without it.
    EXPECT_EQ(ClashingCopyNames(db, 2, {{"F1", " w"}, {"F1", "NEW"}}), QStringList({" W"}));
    EXPECT_EQ(ClashingCopyNames(db, 2, {{"F1", " w "}}), QStringList({"w"}));
}

TEST_F(PositionsList, SpecialPositionsAreNotCopiedNorOpened) {
    Database& db = state.ADOConnection1;
    ASSERT_TRUE(db.Exec("INSERT INTO POSITIONS (POS_NAME, POS_TYPE, PG_NR, POS_PIECES, Parent) VALUES "
                        "('SP', 3, 1, 1, -1)"));
    TF_EditPositions* list = List();
    list->DBGrid1CellClick(FindPositionRow(list->Rows(), "SP"));
    EXPECT_TRUE(list->RadioButton3->isChecked());
    list->Button7Click();
    EXPECT_FALSE(F_WD->isVisible());
    EXPECT_TRUE(list->isVisible());

    list->hide();  // closes the project
    OpenProject(2);
    list = List();
    list->Edit2->setText("Demo");
    list->Edit3->setText("SP;F1");
    list->Edit1->setText("A1;B1");
    list->Button7Click();
    EXPECT_EQ(PosNr("A1", 2), -1);
    EXPECT_GT(PosNr("B1", 2), 0);
}

TEST_F(PositionsList, ClosingTheListClosesTheProject) {
    TF_EditPositions* list = List();
    list->BitBtn1Click();
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(state.CurrentProject, -1);
    EXPECT_TRUE(state.ProjectSeries.isEmpty());
    EXPECT_TRUE(state.ProjectColour.isEmpty());
}

// The designer's delete leaves the list with exactly the stored positions,
// whether the list was shown over the designer (its Positions button) or
// hidden behind it when the delete happened; a stored position and one made
// in this run alike. The designer's save likewise: a position it replaces
// leaves the list shown with it.
TEST_F(PositionsList, AfterTheDesignersDeleteOrSaveTheListShowsTheStoredPositions) {
    // The list's rows and the stored top-level positions of project 1, as
    // "name:number", by name.
    const auto listed = [](TF_EditPositions* list) {
        QStringList out;
        for (int r = 0; r < list->DBGrid1->rowCount(); ++r)
            out << list->DBGrid1->item(r, 0)->text() + ":" + list->DBGrid1->item(r, 4)->text();
        out.sort();
        return out;
    };
    const auto stored = [&]() {
        QStringList out;
        QSqlQuery q = state.ADOConnection1.Query(
            "SELECT POS_NAME || ':' || POS_NR FROM POSITIONS WHERE PG_NR = 1 AND Parent = -1");
        while (q.next()) out << q.value(0).toString();
        out.sort();
        return out;
    };
    // A position made in this run: a copy of W2 stored as N1.
    {
        auto n1 = std::make_unique<WDPosition>();
        ASSERT_TRUE(n1->Load(PosNr("W2"), state.ProjectFolder("Demo"), "W2", state.ADOConnection1));
        n1->POS_NR = -1;
        n1->POS_NAME = "N1";
        ASSERT_TRUE(n1->Save(state.ADOConnection1, PositionFileLocation{state.ProjectFolder("Demo"), QString(), "Demo"}));
    }
    const struct Case {
        const char* what;
        const char* name;
        bool listShown;
    } cases[] = {
        {"F1, the list shown", "F1", true},
        {"N1, the list shown", "N1", true},
        {"W2, the list hidden", "W2", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_GT(PosNr(c.name), 0);
        TF_EditPositions* list = List();
        list->Edit1->setText(c.name);
        list->Button7Click();
        ASSERT_TRUE(F_WD->isVisible());
        if (c.listShown) {
            F_WD->Button2Click();
            ASSERT_TRUE(list->isVisible());
            ASSERT_TRUE(listed(list).contains(QString("%1:%2").arg(c.name).arg(PosNr(c.name))));
        } else {
            ASSERT_FALSE(list->isVisible());
        }
        dialogs.Clear();
        dialogs.AnswerYes(true);
        F_WD->Button21Click();
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join("\n"));
        EXPECT_FALSE(F_WD->isVisible());
        EXPECT_EQ(PosNr(c.name), -1);
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(listed(list), stored());
        EXPECT_EQ(FindPositionRow(list->Rows(), c.name), -1);
    }

    // W3 saved over from the designer as CW1 (renamed there) with the list
    // shown: the CW1 it replaces is listed no more, the new one is.
    TF_EditPositions* list = List();
    list->Edit1->setText("W3");
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    F_WD->Button2Click();
    ASSERT_TRUE(list->isVisible());
    const int32_t cw1 = PosNr("CW1");
    ASSERT_GT(cw1, 0);
    // Renamed as the general data dialog renames it.
    WDPosition& p = F_WD->EditedPosition();
    DesignerSaveState saveState;
    saveState.OldPosNr = F_WD->OldPosNr;
    const QString nameBefore = p.POS_NAME;
    p.POS_NAME = "CW1";
    ASSERT_TRUE(ApplyRename(p, saveState, nameBefore, p.PartWidth, p.PartHeight));
    F_WD->OldPosNr = saveState.OldPosNr;
    F_WD->Session->SetChanged(true);
    dialogs.Clear();
    dialogs.AnswerYes(true);  // CW1 is replaced
    ASSERT_TRUE(F_WD->Button18Click()) << qPrintable(dialogs.Messages().join("\n"));
    EXPECT_NE(PosNr("CW1"), cw1);
    EXPECT_EQ(listed(list), stored());
}

// The position chosen in the list shown over the designer (its row clicked,
// or its name typed) deleted by the designer, then Input / Edit's OK with
// that name still in its box: the designer opens on a new position of that
// name, as the deleted one is chosen no more.
TEST_F(PositionsList, AfterTheDesignerDeletesTheChosenPositionOKOpensANewOneOfItsName) {
    const struct Case {
        const char* what;
        const char* name;
        std::function<void(TF_EditPositions*, const QString&)> choose;
    } cases[] = {
        {"its row clicked", "F1",
         [](TF_EditPositions* list, const QString& name) {
             const int row = FindPositionRow(list->Rows(), name);
             ASSERT_GE(row, 0);
             QTableWidgetItem* cell = list->DBGrid1->item(row, 0);
             list->DBGrid1->scrollToItem(cell);
             QTest::mouseClick(list->DBGrid1->viewport(), Qt::LeftButton, Qt::NoModifier,
                               list->DBGrid1->visualItemRect(cell).center());
         }},
        {"its name typed", "W2",
         [](TF_EditPositions* list, const QString& name) {
             list->Edit1->clear();
             list->Edit1->setText(name);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QString::fromLatin1(c.name);
        const int32_t nr = PosNr(name);
        ASSERT_GT(nr, 0);
        TF_EditPositions* list = List();
        list->Edit1->setText(name);
        list->Button7Click();
        ASSERT_TRUE(F_WD->isVisible());
        ASSERT_EQ(F_WD->EditedPosition().POS_NR, nr);
        F_WD->Button2Click();
        ASSERT_TRUE(list->isVisible());
        c.choose(list, name);
        ASSERT_EQ(list->Edit1->text(), name);
        ASSERT_EQ(list->SelectedPosNr, nr) << "the position is not chosen";
        dialogs.Clear();
        dialogs.AnswerYes(true);
        F_WD->Button21Click();
        ASSERT_EQ(PosNr(name), -1) << "not deleted: " << qPrintable(dialogs.Messages().join("\n"));
        ASSERT_FALSE(F_WD->isVisible());
        ASSERT_TRUE(list->isVisible());
        ASSERT_EQ(list->Edit1->text(), name);
        dialogs.Clear();
        list->Button7->click();
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join("\n"));
        ASSERT_TRUE(F_WD->isVisible()) << "the designer does not open";
        EXPECT_EQ(F_WD->EditedPosition().POS_NAME, name);
        EXPECT_EQ(F_WD->EditedPosition().POS_NR, -1) << "not a new position";
        EXPECT_FALSE(list->isVisible());
        // The new position is left unsaved.
        dialogs.AnswerYes(false);
    }
}

TEST_F(PositionsList, ClosingTheListOverTheDesignerAsksFirst) {
    TF_EditPositions* list = List();
    list->Edit1->setText("W2");
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    // The designer's toolbar shows the list again.
    F_WD->Button2Click();
    ASSERT_TRUE(list->isVisible());
    EXPECT_TRUE(F_WD->isVisible());

    // Without edits the designer closes with the project, without a question.
    EXPECT_TRUE(list->close());
    EXPECT_TRUE(dialogs.Log().empty());
    EXPECT_FALSE(F_WD->isVisible());
    EXPECT_EQ(state.CurrentProject, -1);

    OpenProject(1);
    list = List();
    list->Edit1->setText("W2");
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    F_WD->Session->SetChanged(true);
    F_WD->Button2Click();
    ASSERT_TRUE(list->isVisible());

    // Yes: the position must be saved first; a save that is refused (the
    // position has no name) keeps everything open.
    const QString name = F_WD->EditedPosition().POS_NAME;
    F_WD->EditedPosition().POS_NAME.clear();
    dialogs.Clear();
    dialogs.AnswerYesNoCancel(Answer::Yes);
    EXPECT_FALSE(list->close());
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
    EXPECT_EQ(dialogs.Log()[0].text, GetMessage(235));
    EXPECT_EQ(dialogs.Log()[1].text, GetMessage(181));
    F_WD->EditedPosition().POS_NAME = name;
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(F_WD->isVisible());
    EXPECT_EQ(state.CurrentProject, 1);

    // Cancel: everything stays, the change with it.
    dialogs.AnswerYesNoCancel(Answer::Cancel);
    EXPECT_FALSE(list->close());
    EXPECT_TRUE(list->isVisible());
    EXPECT_TRUE(F_WD->isVisible());
    EXPECT_TRUE(F_WD->Session->Changed());
    EXPECT_EQ(state.CurrentProject, 1);

    // No: the designer closes without saving, and the project with the list.
    dialogs.AnswerYesNoCancel(Answer::No);
    EXPECT_TRUE(list->close());
    EXPECT_FALSE(F_WD->isVisible());
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(state.CurrentProject, -1);
}

TEST_F(PositionsList, CatalogListButtonsOpenTheirListsForTheOpenProject) {
    TF_EditPositions* list = List();
    const std::vector<std::tuple<QAbstractButton*, std::function<ProjectCatalogList*()>, QString>> cases{
        {list->Button1, [] { return F_ProjItems; }, "Proj_Items"},
        {list->Button2, [] { return F_ProjProfiles; }, "Proj_Profiles"},
        {list->Button3, [] { return F_ProjSets; }, "Proj_Sets"},
        {list->Button5, [] { return F_ProjGlazingSets; }, "Proj_GlazingSets"},
        {list->Button4, [] { return F_ProjSetsHelp; }, "Proj_SetsHelp"},
        {list->Button10, [] { return F_ProjOptParam; }, "Proj_OptParam"},
        {list->Button6, [] { return F_ProjSeriesSets; }, "Proj_SeriesSets"}};
    for (const auto& [button, form, table] : cases) {
        SCOPED_TRACE(button->objectName().toStdString());
        dialogs.Clear();
        button->click();
        ProjectCatalogList* shown = form();
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->Project, state.CurrentProject);
        EXPECT_EQ(shown->List().listTable, table);
        EXPECT_TRUE(dialogs.Messages().empty());
        shown->hide();
    }
    EXPECT_TRUE(list->isVisible());
}

TEST_F(PositionsList, ReportsWantAChosenPosition) {
    TF_EditPositions* list = List();
    list->DBGrid1->clearSelection();
    dialogs.Clear();
    for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{list->butRaport, list->MyButton2}) {
        dialogs.Clear();
        b->click();
        EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(6)}) << b->objectName().toStdString();
    }
}

// The general report stops when the stock it optimises against cannot be
// read: one message, the report not finished and why.
TEST_F(PositionsList, AReportThatStopsNamesItsCause) {
    ASSERT_TRUE(state.ADOConnection1.Exec("ALTER TABLE Stocks RENAME TO Stocks_gone"));
    TF_EditPositions* list = List();
    list->DBGrid1->selectAll();
    FR_ListOfParts = new TFR_ListOfParts();
    bool configured = false;
    // The configuration asks modally: Necessary Materials optimised only, which optimises.
    QTimer::singleShot(0, [&configured] {
        TF_RConfig* c = F_RConfig;
        if (!c || !c->isVisible()) return;
        for (int i = 1; i <= 7; ++i)
            if (c->r[size_t(i)]->isChecked() != (i == 5)) c->r[size_t(i)]->click();
        configured = true;
        c->Button1->click();
    });
    dialogs.Clear();
    list->butRaport->click();
    EXPECT_TRUE(configured);
    const QStringList shown = dialogs.Messages();
    ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
    EXPECT_TRUE(shown[0].startsWith(GetMessage(kMsgReportNotFinished).section("%1", 0, 0))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("Stocks")) << shown[0].toStdString();
    EXPECT_FALSE(shown[0].contains("Not enough memory")) << shown[0].toStdString();
    EXPECT_FALSE(FR_ListOfParts->isVisible()) << "the stopped report is closed";
    delete FR_ListOfParts;
    FR_ListOfParts = nullptr;
    delete F_RConfig;
    F_RConfig = nullptr;
}

// The Offer and Reports buttons with the project's preferences unreadable:
// the offer stops unfinished, with no total and nothing to print, its
// progress hidden and its own Close working; the general report's window is
// closed. Each tells one message: its document not finished and why.
TEST_F(PositionsList, OfferAndReportStopWhenThePreferencesCannotBeRead) {
    ASSERT_TRUE(state.ADOConnection1.Exec("ALTER TABLE PROJ_PREFERENCES RENAME TO PROJ_PREFERENCES_gone"));
    TF_EditPositions* list = List();
    list->DBGrid1->selectAll();
    FR_ListOfParts = new TFR_ListOfParts();
    TFR_ListOfParts& window = *FR_ListOfParts;
    const auto toldOnce = [&](int message) {
        const QStringList shown = dialogs.Messages();
        ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
        EXPECT_TRUE(shown[0].startsWith(GetMessage(message).section("%1", 0, 0))) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains("PROJ_PREFERENCES")) << shown[0].toStdString();
    };

    dialogs.Clear();
    list->MyButton2->click();
    toldOnce(kMsgOfferNotFinished);
    ASSERT_TRUE(window.isVisible());
    EXPECT_FALSE(window.IsFinished());
    EXPECT_TRUE(window.IsStopped());
    EXPECT_TRUE(test::CanvasLabels(window).filter(GetMessage(125)).isEmpty()) << "no total";
    EXPECT_FALSE(window.MyButton3->isEnabled()) << "nothing to print";
    EXPECT_FALSE(window.ExportToWord->isEnabled());
    EXPECT_FALSE(window.pb->isVisible()) << "the progress is hidden once the run stopped";
    ASSERT_TRUE(window.MyButton2->isEnabled()) << "Close works";
    window.MyButton2->click();
    EXPECT_FALSE(window.isVisible());

    bool configured = false;
    QTimer::singleShot(0, [&configured] {
        TF_RConfig* c = F_RConfig;
        if (!c || !c->isVisible()) return;
        for (int i = 1; i <= 7; ++i)
            if (c->r[size_t(i)]->isChecked() != (i == 5)) c->r[size_t(i)]->click();
        configured = true;
        c->Button1->click();
    });
    dialogs.Clear();
    list->butRaport->click();
    EXPECT_TRUE(configured);
    toldOnce(kMsgReportNotFinished);
    EXPECT_FALSE(window.isVisible()) << "the stopped report is closed";
    delete FR_ListOfParts;
    FR_ListOfParts = nullptr;
}

// The project's preferences that cannot be read stop only a general report
// whose chosen sections print the general addition: Cutting Details and
// Glasses alone are laid out and finished without a word; with the Necessary
// Materials the read's failure is told once and the report window is closed.
TEST_F(PositionsList, PreferencesThatCannotBeReadStopOnlyAReportThatPrintsTheAddition) {
    ASSERT_TRUE(state.ADOConnection1.Exec("ALTER TABLE PROJ_PREFERENCES RENAME TO PROJ_PREFERENCES_gone"));
    TF_EditPositions* list = List();
    list->DBGrid1->selectAll();
    const struct Case {
        std::vector<int> sections;
        bool finished;
    } cases[] = {{{2, 7}, true}, {{4}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.sections));
        FR_ListOfParts = new TFR_ListOfParts();
        bool configured = false;
        QTimer::singleShot(0, [&configured, &c] {
            TF_RConfig* config = F_RConfig;
            if (!config || !config->isVisible()) return;
            for (int i = 1; i <= 7; ++i) {
                const bool chosen = std::find(c.sections.begin(), c.sections.end(), i) != c.sections.end();
                if (config->r[size_t(i)]->isChecked() != chosen) config->r[size_t(i)]->click();
            }
            configured = true;
            config->Button1->click();
        });
        dialogs.Clear();
        list->butRaport->click();
        EXPECT_TRUE(configured);
        const QStringList shown = dialogs.Messages();
        if (c.finished) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
            EXPECT_TRUE(FR_ListOfParts->IsFinished());
            EXPECT_FALSE(FR_ListOfParts->Tables.empty()) << "the sections laid out their tables";
        } else {
            ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
            EXPECT_TRUE(shown[0].contains("PROJ_PREFERENCES")) << shown[0].toStdString();
            EXPECT_FALSE(FR_ListOfParts->IsFinished());
            EXPECT_FALSE(FR_ListOfParts->isVisible()) << "the stopped report is closed";
        }
        delete FR_ListOfParts;
        FR_ListOfParts = nullptr;
    }
    delete F_RConfig;
    F_RConfig = nullptr;
}

// A position saved with no profile on its grid lines cannot be priced: the
// offer stops at it, told once and naming it, with no total laid out and the
// report not finished.
TEST_F(PositionsList, TheOfferStopsAtAPositionThatCannotBePriced) {
    {
        auto f1 = std::make_unique<WDPosition>();
        ASSERT_TRUE(f1->Load(PosNr("F1"), state.ProjectFolder("Demo"), "F1", state.ADOConnection1));
        for (ProfList* l : {&f1->RowProfiles, &f1->ColumnProfiles})
            for (int i = 0; i < l->Count; ++i) l->Prof_nr[i].clear();
        ASSERT_TRUE(
            f1->Save(state.ADOConnection1, PositionFileLocation{state.ProjectFolder("Demo"), QString(), "Demo"}));
    }
    TF_EditPositions* list = List();
    list->DBGrid1->selectAll();
    FR_ListOfParts = new TFR_ListOfParts();
    dialogs.Clear();
    list->MyButton2->click();
    const QStringList shown = dialogs.Messages();
    ASSERT_EQ(shown.size(), 1) << shown.join('|').toStdString();
    EXPECT_TRUE(shown[0].startsWith(GetMessage(kMsgOfferNotFinished).section("%1", 0, 0))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("F1: " + GetMessage(kMsgGridLineWithoutProfile))) << shown[0].toStdString();
    EXPECT_FALSE(FR_ListOfParts->IsFinished());
    for (const ReportLabel& l : FR_ListOfParts->Labels)
        EXPECT_FALSE(l.Caption.startsWith(GetMessage(125))) << "no total: " << l.Caption.toStdString();
    delete FR_ListOfParts;
    FR_ListOfParts = nullptr;
}

TEST_F(PositionsList, ThePredefinedLibraryHasNoPreDefButton) {
    state.CurrentProject = 0;
    state.ProjectDirName.clear();
    TF_EditPositions* list = List();
    EXPECT_FALSE(list->BitBtn2->isVisible());
    EXPECT_EQ(GridNames(list->DBGrid1), QStringList({"S0", "S1", "S2"}));
    list->Edit1->setText("S1");
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "S1");
    EXPECT_EQ(F_WD->EditedPosition().Width, 900.0f);
}

TEST_F(PositionsList, OpeningAnotherPositionOverEditsAsksFirst) {
    TF_EditPositions* list = List();
    list->Edit1->setText("W2");
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    F_WD->Session->SetChanged(true);
    F_WD->Button2Click();
    list->Edit1->setText("F1");
    // Yes with a save that is refused (no name): the edited position stays open.
    F_WD->EditedPosition().POS_NAME.clear();
    dialogs.AnswerYes(true);
    list->Button7Click();
    ASSERT_GE(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].text, GetMessage(3105));
    EXPECT_TRUE(F_WD->isVisible());
    EXPECT_EQ(F_WD->EditedPosition().POS_NR, PosNr("W2"));
    // Yes with a save that works: saved, then F1 opens.
    F_WD->EditedPosition().POS_NAME = "W2";
    F_WD->EditedPosition().POS_DESIGN = "Saved first";
    F_WD->Button2Click();
    dialogs.Clear();
    dialogs.AnswerYes(true);
    list->Edit1->setText("F1");
    list->Button7Click();
    EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "F1");
    EXPECT_EQ(state.ADOConnection1.Scalar("SELECT POS_DESIGN FROM POSITIONS WHERE POS_NR = ?", {PosNr("W2")})
                  ->toString(),
              "Saved first");
    F_WD->Session->SetChanged(true);
    F_WD->Button2Click();
    list->Edit1->setText("W2");
    // No: the edits are dropped and W2 opens.
    dialogs.AnswerYes(false);
    list->Button7Click();
    EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "W2");
    EXPECT_FALSE(F_WD->Session->Changed());
    EXPECT_FALSE(list->isVisible());
}

// File > New over an open positions list, then the new header saved: the list
// of the project left closes and the new project's list opens. File > Open
// over it: the list shows the opened project. A position opened from that
// list and saved is stored whole in its project: row and file agree.
TEST_F(PositionsList, FileNewAndOpenOverTheListFollowTheOpenProject) {
    TF_EditPositions* list = List();
    ASSERT_EQ(list->Label8->text(), "1");
    TF_FileNew* fileNew = ShowForm(F_FileNew);
    fileNew->Edit1->setText("Fresh");
    fileNew->Button1Click();
    EXPECT_FALSE(list->isVisible()) << "the list of the project left closes";
    ASSERT_TRUE(F_ProjectHeader && F_ProjectHeader->isVisible());
    F_ProjectHeader->ComboBox6->setEditText("Demo Client");
    F_ProjectHeader->Button1Click();
    const int32_t fresh = state.CurrentProject;
    ASSERT_GT(fresh, 2) << qPrintable(dialogs.Messages().join("\n"));
    ASSERT_TRUE(list->isVisible()) << "saving the new header opens its positions list";
    EXPECT_EQ(list->Label8->text(), QString::number(fresh));
    EXPECT_EQ(list->Label12->text(), "Demo Client");
    EXPECT_TRUE(list->Rows().isEmpty());
    EXPECT_EQ(list->DBGrid1->rowCount(), 0);

    OpenThroughSearch(1);
    ASSERT_EQ(state.CurrentProject, 1);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->Label8->text(), "1");
    EXPECT_EQ(list->Label10->text(), state.ProjectDesign);
    EXPECT_EQ(Names(list->Rows()), Names(ListTopLevelPositions(state.ADOConnection1, 1, DialogsSink())));

    const int row = FindPositionRow(list->Rows(), "W2");
    ASSERT_GE(row, 0);
    list->DBGrid1CellClick(row);
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    F_WD->EditedPosition().POS_PIECES = 5;
    F_WD->Session->SetChanged(true);
    ASSERT_TRUE(F_WD->Button18Click()) << qPrintable(dialogs.Messages().join("\n"));
    const Stored st = StoredPosition(PosNr("W2"), "W2", "Demo");
    EXPECT_EQ(st.rowProject, 1);
    EXPECT_EQ(st.rowPieces, 5);
    EXPECT_EQ(st.fileProject, 1);
    EXPECT_EQ(st.filePieces, 5) << "the file in the demo project's folder agrees with the row";
    EXPECT_FALSE(QFileInfo::exists(state.ProjectFolder("Fresh") + "/W2.prj"));

    // File > Open of another project over the designer: the changed position
    // is saved first when the user says so, into its own project; the list
    // shows the opened project.
    F_WD->EditedPosition().POS_PIECES = 4;
    F_WD->Session->SetChanged(true);
    dialogs.Clear();
    dialogs.AnswerYesNoCancel(Answer::Yes);
    OpenThroughSearch(2);
    EXPECT_EQ(dialogs.Log().at(0).text, GetMessage(235));
    EXPECT_EQ(state.CurrentProject, 2);
    EXPECT_FALSE(F_WD->isVisible());
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->Label8->text(), "2");
    EXPECT_EQ(FindPositionRow(list->Rows(), "W2"), -1);
    const Stored after = StoredPosition(PosNr("W2"), "W2", "Demo");
    EXPECT_EQ(after.rowPieces, 4);
    EXPECT_EQ(after.filePieces, 4);
    EXPECT_FALSE(QFileInfo::exists(state.ProjectFolder("Office") + "/W2.prj"));
}

// The designer keeps a position's row and its file together in the project
// the position belongs to, whichever project is open when it is saved.
TEST_F(PositionsList, APositionIsSavedWholeIntoItsOwnProject) {
    OpenProject(2);
    ASSERT_EQ(state.ProjectDirName, "Office");
    Open("W2");
    ASSERT_EQ(F_WD->EditedPosition().POS_NR, PosNr("W2"));
    F_WD->EditedPosition().POS_PIECES = 6;
    F_WD->Session->SetChanged(true);
    ASSERT_TRUE(F_WD->Button18Click()) << qPrintable(dialogs.Messages().join("\n"));
    const Stored st = StoredPosition(PosNr("W2"), "W2", "Demo");
    EXPECT_EQ(st.rowProject, 1);
    EXPECT_EQ(st.rowPieces, 6);
    EXPECT_EQ(st.fileProject, 1);
    EXPECT_EQ(st.filePieces, 6);
    EXPECT_FALSE(QFileInfo::exists(state.ProjectFolder("Office") + "/W2.prj"));
}

// The project's other windows do not outlive it: its header and its catalog
// lists close when another project is opened and when the list closes the
// project, so none of them goes on writing to a project no longer open.
TEST_F(PositionsList, TheProjectsWindowsCloseWithIt) {
    const std::vector<std::function<QWidget*()>> windows{
        [] { return ShowForm(F_ProjectHeader); }, [] { return ShowProjItems(1); },
        [] { return ShowProjProfiles(1); },      [] { return ShowProjSets(1); },
        [] { return ShowProjGlazingSets(1); },   [] { return ShowProjSetsHelp(1); },
        [] { return ShowProjOptParam(1); },      [] { return ShowProjSeriesSets(1); }};
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"File > Open", [this] { OpenThroughSearch(2); }},
        {"the list closed", [] { F_EditPositions->BitBtn1Click(); }}};
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        OpenProject(1);
        List();
        QList<QWidget*> shown;
        for (const auto& show : windows) shown << show();
        for (QWidget* w : shown) ASSERT_TRUE(w->isVisible()) << qPrintable(w->objectName());
        change();
        for (QWidget* w : shown) EXPECT_FALSE(w->isVisible()) << qPrintable(w->objectName());
    }
}

// Edit > Header over the open list: what the header stores (designation,
// colour, series, glass, executed) shows in the list as soon as it is stored,
// and again on Edit > Positions.
TEST_F(PositionsList, AHeaderStoredOverTheListShowsInItAtOnce) {
    TF_EditPositions* list = List();
    ASSERT_EQ(list->Label16->text(), "RAL9016");
    TF_ProjectHeader* header = ShowForm(F_ProjectHeader);  // Edit > Header
    header->Edit1->setText("Renamed A");
    header->Edit3->setText("RAL7016");
    header->Edit5->setText("GL4-20-4");
    header->CheckBox1->setChecked(true);
    header->Button1Click();
    ASSERT_FALSE(header->isVisible()) << qPrintable(dialogs.Messages().join("\n"));
    ASSERT_EQ(state.ADOConnection1.Scalar("SELECT PG_DESIGN FROM PROJ_GENERAL WHERE PG_NR = 1")->toString(),
              "Renamed A");
    for (const char* shown : {"at once", "after Edit > Positions"}) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(list->Label8->text(), "1");
        EXPECT_EQ(list->Label10->text(), "Renamed A");
        EXPECT_EQ(list->Label14->text(), "K50");
        EXPECT_EQ(list->Label16->text(), "RAL7016");
        EXPECT_EQ(list->Label18->text(), "GL4-20-4");
        EXPECT_TRUE(list->CheckBox1->isChecked());
        EXPECT_FALSE(list->CheckBox1->isEnabled()) << "an executed project stays executed";
        ShowPositionsList();
    }
    EXPECT_EQ(GridNames(list->DBGrid1), QStringList({"CW1", "F1", "W2", "W3"}));
}

// File > New, then Edit > Positions while the new header is not saved yet (no
// project is open: the list is empty), then the header saved: the list shown
// meanwhile is filled again for the new project.
TEST_F(PositionsList, AListShownBeforeTheNewHeaderIsSavedShowsTheNewProject) {
    TF_FileNew* fileNew = ShowForm(F_FileNew);
    fileNew->Edit1->setText("Fresh");
    fileNew->Button1Click();
    ASSERT_TRUE(F_ProjectHeader && F_ProjectHeader->isVisible());
    ASSERT_EQ(state.CurrentProject, -1);
    TF_EditPositions* list = List();  // Edit > Positions
    EXPECT_EQ(list->Label8->text(), "-1");
    EXPECT_TRUE(list->Rows().isEmpty());

    F_ProjectHeader->ComboBox6->setEditText("Demo Client");
    F_ProjectHeader->Button1Click();
    const int32_t fresh = state.CurrentProject;
    ASSERT_GT(fresh, 2) << qPrintable(dialogs.Messages().join("\n"));
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->ShownProject(), fresh);
    EXPECT_EQ(list->Label8->text(), QString::number(fresh));
    EXPECT_EQ(list->Label12->text(), "Demo Client");
    // A position made from it goes into the new project.
    list->Edit1->setText("N1");
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_EQ(F_WD->EditedPosition().PG_NR, fresh);
}

// A position file that names another project (as files were once written)
// moves nothing: the position opened from the demo project and saved keeps
// its row, and its file, in the demo project.
TEST_F(PositionsList, AFileNamingAnotherProjectLeavesThePositionInItsOwn) {
    const QString demo = state.ProjectFolder("Demo");
    {
        auto file = std::make_unique<WDPosition>();
        ASSERT_TRUE(file->ReadPrjFile(demo, "W2"));
        file->PG_NR = 2;
        ASSERT_TRUE(file->WritePrjFile(PositionFileLocation{demo, QString(), "Demo"}));
    }
    ASSERT_EQ(StoredPosition(PosNr("W2"), "W2", "Demo").fileProject, 2);
    TF_EditPositions* list = List();
    list->DBGrid1CellClick(FindPositionRow(list->Rows(), "W2"));
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    ASSERT_EQ(F_WD->EditedPosition().POS_NR, PosNr("W2"));
    F_WD->EditedPosition().POS_PIECES = 7;
    F_WD->Session->SetChanged(true);
    ASSERT_TRUE(F_WD->Button18Click()) << qPrintable(dialogs.Messages().join("\n"));
    const Stored st = StoredPosition(PosNr("W2"), "W2", "Demo");
    EXPECT_EQ(st.rowProject, 1);
    EXPECT_EQ(st.rowPieces, 7);
    EXPECT_EQ(st.fileProject, 1);
    EXPECT_EQ(st.filePieces, 7);
    EXPECT_EQ(PosNr("W2", 2), -1) << "no row of it in the other project";
    EXPECT_FALSE(QFileInfo::exists(state.ProjectFolder("Office") + "/W2.prj"));
}

// The library of predefined structures (project 0) keeps its position files
// in the folder its PG_NAME names, as every project does: a structure opened
// from Data2 > PreDefined Structures, changed and saved in the designer, is
// stored there; "PreDef" then copies the changed structure into the demo.
TEST_F(PositionsList, TheLibrarysFilesLieInTheFolderOfItsName) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.show();  // the designer is shown docked in it
    const QString library = state.ProjectFolder("PreDefined Structures");
    ASSERT_TRUE(QFileInfo(library + "/S0.prj").isFile()) << "the demo's library files";

    main.PreDefinedStructures1Click();
    ASSERT_EQ(state.CurrentProject, 0);
    TF_EditPositions* list = F_EditPositions;
    ASSERT_TRUE(list && list->isVisible());
    list->DBGrid1CellClick(FindPositionRow(list->Rows(), "S0"));
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    const int32_t s0 = PosNr("S0", 0);
    ASSERT_EQ(F_WD->EditedPosition().POS_NR, s0);
    // The designer read the library's file, not the rows.
    ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE POSITIONS SET POS_DESIGN = 'rows only' WHERE POS_NR = ?", {s0}));
    F_WD->Button20Click();
    ASSERT_TRUE(list->isVisible());
    list->DBGrid1CellClick(FindPositionRow(list->Rows(), "S0"));
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_NE(F_WD->EditedPosition().POS_DESIGN, "rows only");
    F_WD->EditedPosition().POS_DESIGN = "Changed in the library";
    F_WD->EditedPosition().POS_PIECES = 3;
    F_WD->Session->SetChanged(true);
    ASSERT_TRUE(F_WD->Button18Click()) << qPrintable(dialogs.Messages().join("\n"));
    auto file = std::make_unique<WDPosition>();
    ASSERT_TRUE(file->ReadPrjFile(library, "S0"));
    EXPECT_EQ(file->POS_DESIGN, "Changed in the library");
    EXPECT_EQ(file->POS_PIECES, 3);
    EXPECT_EQ(file->PG_NR, 0);
    EXPECT_FALSE(QFileInfo::exists(state.ProjectsFolder + "/S0.prj")) << "none beside the project folders";
    F_WD->Button20Click();

    // "PreDef" in the demo project copies the structure as its file holds it.
    OpenThroughSearch(1);
    ASSERT_EQ(state.CurrentProject, 1);
    ASSERT_TRUE(list->isVisible());
    // The rows say otherwise now: only the file holds the change.
    ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE POSITIONS SET POS_DESIGN = 'rows only' WHERE POS_NR = ?", {s0}));
    test::Poller pick([s0] {
        TF_PreDefStruct* f = F_PreDefStruct;
        if (!f || !f->isVisible()) return false;
        for (int slot = 0; slot < f->Pages.SlotsShown(); ++slot)
            if (f->Structures[f->Pages.PageFirst() + slot].PosNr == s0) {
                f->LabelClick(slot);
                f->MyButton3Click();
                return true;
            }
        f->reject();
        return true;
    });
    list->BitBtn2Click();
    ASSERT_EQ(list->Edit2->text(), "PreDefined Structures");
    ASSERT_EQ(list->Edit3->text(), "S0");
    list->Edit1->setText("P0");
    list->Button7Click();
    const int32_t p0 = PosNr("P0", 1);
    ASSERT_GT(p0, 0) << qPrintable(dialogs.Messages().join("\n"));
    const Stored copy = StoredPosition(p0, "P0", "Demo");
    EXPECT_EQ(copy.rowProject, 1);
    EXPECT_EQ(copy.rowPieces, 3);
    EXPECT_EQ(copy.fileProject, 1);
    EXPECT_EQ(copy.filePieces, 3);
    EXPECT_EQ(state.ADOConnection1.Scalar("SELECT POS_DESIGN FROM POSITIONS WHERE POS_NR = ?", {p0})->toString(),
              "Changed in the library");
    F_Main = nullptr;
}

// A new structure made in the library (Data2 > PreDefined Structures, a new
// name typed in the list, its grid drawn) and saved in the designer lands in
// the folder of the library's name, "PreDefined Structures/<name>.prj", not
// beside the project folders.
TEST_F(PositionsList, ANewStructureOfTheLibraryIsSavedInTheFolderOfItsName) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    main.show();  // the designer is shown docked in it
    const QString library = state.ProjectFolder("PreDefined Structures");
    ASSERT_TRUE(QFileInfo(library).isDir());

    main.PreDefinedStructures1Click();
    ASSERT_EQ(state.CurrentProject, 0);
    TF_EditPositions* list = F_EditPositions;
    ASSERT_TRUE(list && list->isVisible());
    list->Edit1->setText("S7");
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    ASSERT_EQ(F_WD->EditedPosition().POS_NR, -1) << "a new position";
    // The grid the structure dialog draws: one field in a frame.
    GridLines lines;
    GridCorners corners;
    ASSERT_TRUE(BuildRegularGrid(2, 2, lines, corners));
    ASSERT_TRUE(F_WD->Session->ApplyGrid(lines, corners, 2, 2));
    ASSERT_TRUE(F_WD->Button18Click()) << qPrintable(dialogs.Messages().join("\n"));
    EXPECT_GT(PosNr("S7", 0), 0);
    auto file = std::make_unique<WDPosition>();
    EXPECT_TRUE(file->ReadPrjFile(library, "S7")) << "not in " << qPrintable(library);
    EXPECT_EQ(file->PG_NR, 0);
    EXPECT_FALSE(QFileInfo::exists(state.ProjectsFolder + "/S7.prj")) << "beside the project folders";
    F_WD->Button20Click();
    F_Main = nullptr;
}

// A change of language refits the positions list's columns at once, while
// it stays open with its positions: a head longer in the new language
// ("Surf" is "Suprafata") shows whole, and no column goes beyond the grid.
TEST_F(PositionsList, AChangeOfLanguageRefitsTheColumnsOfTheOpenList) {
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
    state.LangId = 1;
    TF_EditPositions* list = List();
    TranslateForm(list, 1);
    QCoreApplication::processEvents();
    QTableWidget* grid = list->DBGrid1;
    ASSERT_GE(grid->rowCount(), 2);
    const QHeaderView* head = grid->horizontalHeader();
    const int margin = 2 * head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
    const int surf = 1;
    ASSERT_EQ(grid->horizontalHeaderItem(surf)->text(), "Surf");
    const int englishWidth = head->sectionSize(surf);
    for (const int lang : {2, 1}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        state.LangId = lang;
        TranslateForm(list, lang);  // the list stays open: nothing fills it again
        QCoreApplication::processEvents();
        for (int c = 0; c < grid->columnCount(); ++c) {
            if (grid->isColumnHidden(c)) continue;
            const QString title = grid->horizontalHeaderItem(c)->text();
            EXPECT_GE(head->sectionSize(c), head->fontMetrics().horizontalAdvance(title) + margin) << qPrintable(title);
            EXPECT_LE(head->sectionViewportPosition(c) + head->sectionSize(c), grid->viewport()->width())
                << qPrintable(title);
        }
        EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0);
        if (lang == 2) {
            EXPECT_EQ(grid->horizontalHeaderItem(surf)->text(), "Suprafata");
            EXPECT_GT(head->sectionSize(surf), englishWidth) << "the longer head widened its column";
        } else {
            EXPECT_EQ(head->sectionSize(surf), englishWidth) << "and narrowed it again";
        }
    }
    state.LangId = 1;
}

// The positions list and the project search show every column whole inside
// their grids, heads and texts, in both languages: no column lies beyond the
// grid's right edge behind a scroll bar and none is cut by it.
// The search says whether a project was executed in the chosen language.
TEST_F(PositionsList, EveryColumnShowsWholeInsideTheGridInBothLanguages) {
    // One project executed, the others not.
    const QVariant executed = state.ADOConnection1.Scalar("SELECT MAX(PG_NR) FROM PROJ_GENERAL").value_or(QVariant());
    ASSERT_TRUE(executed.isValid());
    ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE PROJ_GENERAL SET Executed = 1 WHERE PG_NR = ?", {executed}));
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        state.LangId = lang;
        TF_EditPositions* list = List();
        TF_SearchName* search = ShowForm(F_SearchName);
        for (QWidget* form : {static_cast<QWidget*>(list), static_cast<QWidget*>(search)}) {
            TranslateForm(form, lang);  // as a change of language in the options does
            QCoreApplication::processEvents();
            auto* grid = form->findChild<QTableWidget*>(QStringLiteral("DBGrid1"));
            ASSERT_NE(grid, nullptr);
            SCOPED_TRACE(QStringLiteral("language %1: %2").arg(lang).arg(form->objectName()).toStdString());
            ASSERT_GE(grid->rowCount(), 2);
            EXPECT_EQ(grid->horizontalScrollBar()->maximum(), 0) << "a column lies beyond the grid's edge";
            if (form == search) {
                for (int r = 0; r < grid->rowCount(); ++r) {
                    const bool done = grid->item(r, 0)->text() == executed.toString();
                    SCOPED_TRACE(qPrintable(grid->item(r, 0)->text()));
                    EXPECT_EQ(grid->item(r, 5)->text(), done ? (lang == 1 ? "Yes" : "Da") : (lang == 1 ? "No" : "Nu"));
                }
            }
            const QHeaderView* head = grid->horizontalHeader();
            const int margin = 2 * head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
            const int cellMargin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
            for (int c = 0; c < grid->columnCount(); ++c) {
                if (grid->isColumnHidden(c)) continue;
                const QString title = grid->horizontalHeaderItem(c)->text();
                EXPECT_LE(head->sectionViewportPosition(c) + head->sectionSize(c), grid->viewport()->width())
                    << qPrintable(title);
                EXPECT_GE(head->sectionSize(c), head->fontMetrics().horizontalAdvance(title) + margin)
                    << qPrintable(title);
                for (int r = 0; r < grid->rowCount(); ++r)
                    EXPECT_GE(grid->columnWidth(c), grid->fontMetrics().horizontalAdvance(grid->item(r, c)->text()) +
                                                        cellMargin)
                        << qPrintable(grid->item(r, c)->text());
            }
        }
        search->hide();
    }
    state.LangId = 1;
}
