// The editor's window: opened as the main window opens it, a lattice drawn
// through its fields and buttons, edited with the mouse.

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QKeyEvent>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>
#include <optional>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "designer/Grid.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

using namespace kesto;

// Drives the form without opening a database: a 3 x 4 lattice is drawn from the edit fields, one
// segment is deleted by synthetic mouse events, and the zoom is read back as the width of the
// canvas widget. QApplication::sendEvent delivers synchronously, so each expectation can follow
// its event without running an event loop.
TEST(GridForm, DrawsALatticeAndDeletesASegmentWithTheMouse) {
    ScriptedDialogs dialogs;
    ScopedDialogs scoped(dialogs);
    TF_Grid* g = EnsureForm(F_Grid);
    EXPECT_EQ(g->Editor.Margin, kGridMargin);
    EXPECT_EQ(g->Editor.RowCount, 8);
    // With Button2 hidden the form behaves as it does outside the designer, so leaving it with a
    // drawn grid asks a question; that is why an answer is scripted before MyButton2 is clicked
    // below.
    g->Button2->hide();
    g->Editor.ClearGrid();
    g->show();
    g->Edit1->setText("3");
    g->Edit2->setText("4");
    g->Button1->click();
    // 3 rows and 4 columns of grid lines give 3 rows of 3 horizontal segments and 4 columns of 2
    // vertical ones, 9 + 8 = 17.
    EXPECT_EQ(g->Editor.Lines.NRLINES, 3 * 3 + 2 * 4);
    QWidget* canvas = g->ScrollBox1->widget();
    const QPoint a = g->Editor.NodePixel(1, 1), b = g->Editor.NodePixel(2, 1);
    const QPoint mid((a.x() + b.x()) / 2, a.y());
    // The move is sent first, with no button down, so the segment under the pointer becomes
    // HoverLine and can be checked before the press acts on it.
    QMouseEvent move(QEvent::MouseMove, QPointF(mid), QPointF(canvas->mapToGlobal(mid)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &move);
    EXPECT_EQ(g->Editor.HoverLine, 0);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(mid), QPointF(canvas->mapToGlobal(mid)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(mid), QPointF(canvas->mapToGlobal(mid)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(canvas, &release);
    EXPECT_EQ(g->Editor.Lines.Line.Get(0).DELETED, 1);
    g->zoomIn->click();
    EXPECT_EQ(g->ScrollBox1->widget()->width(), 657);
    g->zoomOut->click();
    EXPECT_EQ(g->ScrollBox1->widget()->width(), 556);
    // The wheel over the canvas zooms instead of scrolling.
    QWidget* viewport = g->ScrollBox1->viewport();
    // An angle delta of 120 is one notch of an ordinary wheel, turned away from the user; it must
    // widen the canvas from 556 to 657, the same step as one click on zoomIn. The event goes to
    // the viewport, where a scroll area receives its wheel events.
    QWheelEvent wheel(QPointF(10, 10), QPointF(viewport->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_EQ(g->ScrollBox1->widget()->width(), 657);
    dialogs.AnswerYesNoCancel(Answer::No);  // the drawn grid dropped
    g->MyButton2->click();
    EXPECT_EQ(g->Tag, 0);
    EXPECT_FALSE(g->isVisible());
    delete g;
}

namespace {

// The editor as the main window's "Structures" shows it, on a catalog of its own.
class GridFormClosing : public ::testing::Test {
protected:
    // The order matters: SetApp comes first so that code asking for the application finds this
    // state, the database is made before it is opened, and the messages are loaded last, once
    // LangId is set and the connection is open. The tests compare questions with GetMessage, so
    // they need the loaded texts. A failed ASSERT here skips the test body, yet TearDown still
    // runs.
    void SetUp() override {
        prev = SetApp(&state);
        folder.MakeSettingsDb();
        state.AppDir = folder.Path();
        state.LangId = 1;
        state.UpdateLogPath = folder.File("update.log");
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
        ASSERT_TRUE(QDir(folder.Path()).mkpath("wdstruct"));
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(loadNotes));
        g = EnsureForm(F_Grid);
    }
    void TearDown() override {
        // The form goes first, while the state and its connection are still in place; prev is
        // restored before state is destroyed. g is null when SetUp stopped early, and deleting
        // null does nothing.
        delete g;
        state.ADOConnection2.Close();
        SetApp(prev);
    }
    // Shown empty (with "Save" for the designer, or without it), then Rows 2,
    // Cols 3, Draw, and one line clicked away.
    void DrawAndClickALineAway(bool forDesigner) {
        g->Button2->setVisible(forDesigner);
        // The form is reused by the runs of a test, so the grid left by the run before is cleared
        // first; GridChanged must then be false as the starting point for the checks that follow.
        g->Editor.ClearGrid();
        g->show();
        QApplication::setActiveWindow(g);
        EXPECT_FALSE(g->GridChanged());
        g->Edit1->setText("2");
        g->Edit2->setText("3");
        g->Button1->click();
        QWidget* canvas = g->ScrollBox1->widget();
        const QPoint a = g->Editor.NodePixel(1, 0), b = g->Editor.NodePixel(1, 1);
        // Rows 2 and Cols 3 make 4 horizontal and 3 vertical segments; of the verticals only the
        // one in the middle column is not on the perimeter.
        const QPoint mid(a.x(), (a.y() + b.y()) / 2);  // the inner vertical
        for (QEvent::Type t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const Qt::MouseButton button = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent e(t, QPointF(mid), QPointF(canvas->mapToGlobal(mid)), button,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(canvas, &e);
        }
        ASSERT_EQ(DeletedLines(), 1);
        ASSERT_TRUE(g->GridChanged());
    }
    int DeletedLines() const {
        int n = 0;
        // A deleted segment still counts in NRLINES, so adding up the flags over the whole array
        // gives the number of deletions.
        for (int i = 0; i < g->Editor.Lines.NRLINES; ++i) n += g->Editor.Lines.Line.Get(i).DELETED;
        return n;
    }
    qlonglong Structures() { return state.ADOConnection2.Scalar("SELECT COUNT(*) FROM WDStructures")->toLongLong(); }

    AppState state;
    AppState* prev = nullptr;
    test::ProgramFolder folder;
    ScriptedDialogs dialogs;
    ScopedDialogs scoped{dialogs};
    TF_Grid* g = nullptr;
};

}  // namespace

// Close, Escape and the close box with a drawn grid ask first: Cancel keeps
// the window and the grid, No drops it, Yes saves it as a structure (a
// refused number keeps the window). Opened from the designer they leave the
// position's grid as it was (Tag 0), unasked: only "Save" takes the grid.
TEST_F(GridFormClosing, ADrawnGridIsAskedAboutOnEveryWayOut) {
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Close", [&] { g->MyButton2->click(); }},
        {"Escape",
         [&] {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(g, &press);
         }},
        {"close box", [&] { g->close(); }},
    };
    struct Case {
        bool forDesigner;
        // The two empty values differ: without an answer no question may appear, while Yes without
        // a number means that the number's question is cancelled, which must keep the window open.
        std::optional<Answer> answer;   // none: nothing is asked
        std::optional<QString> number;  // typed for Save Structure after Yes
        bool open;
        int tag;
        int stored;  // structures added
    } cases[] = {
        {false, Answer::Cancel, std::nullopt, true, 0, 0}, {false, Answer::No, std::nullopt, false, 0, 0},
        {false, Answer::Yes, QString("abc"), true, 0, 0}, {false, Answer::Yes, QString("-1"), true, 0, 0},
        {false, Answer::Yes, std::nullopt, true, 0, 0},   {false, Answer::Yes, QString("77"), false, 0, 1},
        {true, std::nullopt, std::nullopt, false, 0, 0},
    };
    for (const auto& [way, leave] : ways) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(way) + (c.forDesigner ? " (designer) " : " ") +
                         std::to_string(c.answer ? int(*c.answer) : -1) + " " + c.number.value_or("-").toStdString());
            // Three ways out save structure 77 in turn. Left in the table, it would bring the
            // question about overwriting and the row count would not grow by the expected 1.
            ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM WDStructures WHERE ID = 77"));
            const qlonglong before = Structures();
            DrawAndClickALineAway(c.forDesigner);
            dialogs.Clear();
            if (c.answer) dialogs.AnswerYesNoCancel(*c.answer);
            if (c.answer == Answer::Yes) dialogs.AnswerText(c.number);
            leave();
            QCoreApplication::processEvents();
            if (c.answer) {
                ASSERT_FALSE(dialogs.Log().empty());
                EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
                EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgSaveDrawnStructure));
            } else {
                // gtest evaluates the streamed text only when the expectation fails, so Log()[0]
                // is not read from an empty log.
                EXPECT_TRUE(dialogs.Log().empty()) << "asked: " << dialogs.Log()[0].text.toStdString();
            }
            EXPECT_EQ(g->isVisible(), c.open);
            EXPECT_EQ(Structures(), before + c.stored);
            if (c.open) {
                EXPECT_EQ(DeletedLines(), 1) << "the grid is kept";
                EXPECT_EQ(g->Editor.ColCount, 3);
                EXPECT_TRUE(g->GridChanged());
            } else {
                EXPECT_EQ(g->Tag, c.tag);
            }
            // Holds for "abc" and "-1" alone: 77 closes the window, and the cancelled number has
            // no text to name.
            if (c.number && c.open)
                EXPECT_TRUE(dialogs.Messages().join(' ').contains(*c.number)) << "the refused number is named";
            // A case that ends with the window open must not hand it to the next run; it is hidden
            // here, with No ready should a question come up.
            dialogs.AnswerYesNoCancel(Answer::No);
            g->hide();
        }
    }
}

// Opened from the designer, "Save" (or Enter) takes the drawn grid (Tag 1),
// unasked.
TEST_F(GridFormClosing, SaveTakesTheGridForTheDesigner) {
    for (const bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "Save");
        DrawAndClickALineAway(true);
        dialogs.Clear();
        if (byEnter) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(g, &press);
        } else {
            g->Button2->click();
        }
        EXPECT_FALSE(g->isVisible());
        EXPECT_EQ(g->Tag, 1);
        // The deletion is still in the editor after it closes, so the caller can take the grid
        // from there once it sees Tag 1.
        EXPECT_EQ(DeletedLines(), 1);
        EXPECT_TRUE(dialogs.Log().empty());
    }
}

// Opened from Program data with a grid (a stored structure loaded, or the
// grid it is shown with), then a line clicked away or a bulk button pressed:
// every way out asks; Cancel keeps the window with the edited grid, No lets
// it go.
TEST_F(GridFormClosing, AnEditedStoredGridIsAskedAboutOnEveryWayOut) {
    // A stored structure to load: 3 columns, 2 rows.
    DrawAndClickALineAway(false);
    // The helper has put the form on screen without Button2; its grid with the deleted line is
    // replaced by a whole 2 x 3 lattice before saving, so the edits below start from a complete
    // grid whether it is loaded or drawn.
    g->Editor.ClearGrid();
    g->Editor.Draw("2", "3", DialogsSink());
    dialogs.AnswerText(QString("79"));
    g->MyButton1->click();
    // Saving makes the stored grid the new reference, so the form no longer counts as changed.
    ASSERT_FALSE(g->GridChanged());
    g->hide();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Close", [&] { g->MyButton2->click(); }},
        {"Escape",
         [&] {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(g, &press);
         }},
        {"close box", [&] { g->close(); }},
    };
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"a line clicked away",
         [&] {
             QWidget* canvas = g->ScrollBox1->widget();
             const QPoint a = g->Editor.NodePixel(1, 0), b = g->Editor.NodePixel(1, 1);
             const QPoint mid(a.x(), (a.y() + b.y()) / 2);
             for (QEvent::Type t : {QEvent::MouseMove, QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                 const Qt::MouseButton button = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
                 QMouseEvent e(t, QPointF(mid), QPointF(canvas->mapToGlobal(mid)), button,
                               t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
                 QApplication::sendEvent(canvas, &e);
             }
         }},
        {"verticals cleared", [&] { g->b4->click(); }},
        {"horizontals cleared", [&] { g->b5->click(); }},
        {"all cleared", [&] { g->b6->click(); }},
        {"the perimeter only", [&] { g->b7->click(); }},
    };
    for (const bool loaded : {true, false}) {
        for (const auto& [edit, make] : edits) {
            for (const auto& [way, leave] : ways) {
                SCOPED_TRACE(std::string(loaded ? "loaded, " : "shown with it, ") + edit + ", " + way);
                g->Button2->hide();
                g->Editor.ClearGrid();
                // A grid drawn before show() is the one the form is shown with and does not count
                // as a change; a stored one is loaded after show(), and loading resets the
                // comparison as well. Either way GridChanged is false until make() runs.
                if (!loaded) g->Editor.Draw("2", "3", DialogsSink());
                g->show();
                QApplication::setActiveWindow(g);
                if (loaded) {
                    g->PresetStructure = 79;
                    g->Button3->click();
                }
                ASSERT_EQ(g->Editor.ColCount, 3);
                ASSERT_FALSE(g->GridChanged());
                make();
                ASSERT_TRUE(g->GridChanged());
                const int deleted = DeletedLines();
                dialogs.Clear();
                dialogs.AnswerYesNoCancel(Answer::Cancel);
                leave();
                ASSERT_EQ(dialogs.Log().size(), 1u);
                EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgSaveDrawnStructure));
                EXPECT_TRUE(g->isVisible());
                EXPECT_EQ(DeletedLines(), deleted) << "the edited grid is kept";
                dialogs.AnswerYesNoCancel(Answer::No);
                leave();
                EXPECT_EQ(dialogs.Log().size(), 2u);
                EXPECT_FALSE(g->isVisible());
                EXPECT_EQ(g->Tag, 0);
                g->hide();
            }
        }
    }
}

// Nothing drawn since the editor was shown, loaded or saved: nothing is asked.
TEST_F(GridFormClosing, AnUnchangedGridClosesUnasked) {
    g->Button2->hide();
    g->Editor.ClearGrid();
    g->show();
    g->zoomIn->click();
    g->MyButton2->click();
    EXPECT_FALSE(g->isVisible());
    DrawAndClickALineAway(false);
    dialogs.AnswerText(QString("78"));
    g->MyButton1->click();  // Save Structure
    EXPECT_FALSE(g->GridChanged());
    g->close();
    EXPECT_FALSE(g->isVisible());
    // The log is never cleared in this test, so its single entry covers both closings: the zoomed
    // empty grid and the saved one.
    EXPECT_TRUE(dialogs.Log().size() == 1 && dialogs.Log()[0].kind == "input") << "only the number was asked";
}
