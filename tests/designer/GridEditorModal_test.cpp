// The grid editor opened modally from the designer: a grid drawn and saved
// there becomes the position's, "Close" changes nothing, and on a curtain-wall
// layer the editor offers its clearing buttons instead of the size tools.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "designer/Grid.h"
#include "designer/Windowdoor2.h"
#include "support/DesignerOnDemo.h"

using namespace kesto;

namespace {

bool SameLines(const GridLines& a, const GridLines& b) {
    if (a.NRLINES != b.NRLINES) return false;
    for (int i = 0; i < a.NRLINES; ++i)
        if (!(a.Line.Get(i) == b.Line.Get(i))) return false;
    return true;
}

class GridEditorModal : public test::DesignerOnDemo {
protected:
    // Presses SpeedButton1 and lets `answer` act on the grid editor while it
    // waits modally; false when no editor was shown.
    bool EditStructure(const std::function<void(TF_Grid*)>& answer) {
        bool shown = false;
        // Fires inside the editor's modal loop; gone with this call when none opened.
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto* g = qobject_cast<TF_Grid*>(QApplication::activeModalWidget());
            ASSERT_NE(g, nullptr);
            shown = true;
            EXPECT_EQ(g->parentWidget(), F_WD->window()) << "the editor serves the designer";
            answer(g);
        });
        timer.start(0);
        F_WD->SpeedButton1Click();
        return shown;
    }
    static void ExpectSizeTools(TF_Grid* g, bool sizeTools) {
        for (QWidget* w : {(QWidget*)g->Edit1, (QWidget*)g->Edit2, (QWidget*)g->Button3, (QWidget*)g->MyButton1})
            EXPECT_EQ(w->isVisibleTo(g), sizeTools) << w->objectName().toStdString();
        for (QWidget* w : {g->b4, g->b5, g->b6, g->b7})
            EXPECT_EQ(w->isVisibleTo(g), !sizeTools) << w->objectName().toStdString();
    }
};

}  // namespace

TEST_F(GridEditorModal, SaveTakesTheDrawnGridAndCloseChangesNothing) {
    Open("W2");
    WDPosition& p = F_WD->EditedPosition();
    const int rows = p.RowProfiles.Count, cols = p.ColumnProfiles.Count;
    ASSERT_GE(rows, 2);
    const GridLines lines = p.Lines;

    // Drawn (Rows 3, Cols 2), then Close, Escape (and Enter after it) or the
    // close box: nothing asked, the position keeps its grid.
    const std::pair<const char*, std::function<void(TF_Grid*)>> ways[] = {
        {"Close", [](TF_Grid* g) { g->MyButton2->click(); }},
        {"Escape, then Enter",
         [](TF_Grid* g) {
             QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(g, &esc);
             if (!g->isVisible()) return;
             QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
             QApplication::sendEvent(QApplication::focusWidget() ? QApplication::focusWidget() : g, &enter);
         }},
        {"close box", [](TF_Grid* g) { g->close(); }},
    };
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(Answer::Yes);  // were it asked, Yes would take the grid
        EXPECT_TRUE(EditStructure([&](TF_Grid* g) {
            EXPECT_EQ(g->Editor.RowCount, rows);
            EXPECT_EQ(g->Editor.ColCount, cols);
            EXPECT_EQ(g->Editor.Lines.NRLINES, lines.NRLINES) << "the editor starts from the position's grid";
            ExpectSizeTools(g, true);
            g->Edit1->setText("3");
            g->Edit2->setText("2");
            g->Button1Click();
            leave(g);
            EXPECT_FALSE(g->isVisible());
            if (g->isVisible()) g->done(QDialog::Rejected);  // kept by a question: the test goes on
        }));
        EXPECT_TRUE(dialogs.Log().empty()) << "asked: " << dialogs.Log()[0].text.toStdString();
        EXPECT_EQ(p.RowProfiles.Count, rows);
        EXPECT_EQ(p.ColumnProfiles.Count, cols);
        EXPECT_EQ(p.Lines.NRLINES, lines.NRLINES);
        EXPECT_FALSE(F_WD->Session->Changed());
    }

    // Drawn and saved by "Save": 4 x 5 lines, and the drawing shows the new grid.
    const QImage before = F_WD->Image1->Picture;
    EXPECT_TRUE(EditStructure([&](TF_Grid* g) {
        g->Edit1->setText("4");
        g->Edit2->setText("5");
        g->Button1Click();
        g->Button2->click();  // Save
    }));
    EXPECT_EQ(p.RowProfiles.Count, 4);
    EXPECT_EQ(p.ColumnProfiles.Count, 5);
    EXPECT_EQ(p.GridDefined, 1);
    EXPECT_EQ(F_WD->Session->Layout().ColumnLinePixelsLast, 4);
    EXPECT_EQ(F_WD->Session->Layout().RowLinePixelsLast, 3);
    EXPECT_NE(F_WD->Image1->Picture, before);

    // Nothing opens while the dimension editor is shown.
    F_WD->e->show();
    EXPECT_FALSE(EditStructure([](TF_Grid* g) { g->MyButton2->click(); }));
    F_WD->e->hide();
}

TEST_F(GridEditorModal, ACurtainWallLayerIsEditedWithTheClearingButtons) {
    Open("CW1", true);
    WDPosition& p = F_WD->EditedPosition();
    ASSERT_EQ(p.GridDefined, 1);
    const GridLines mainLines = p.Lines;
    const int mainCols = p.ColumnProfiles.Count;
    F_WD->l2->setChecked(true);
    F_WD->UpdateLayerButtons();
    ASSERT_EQ(F_WD->Session->CurrentLayer(), 0);
    p.Layers[0].struct_defined = 0;

    // An undefined layer starts from the main grid; the inner verticals cleared and saved.
    EXPECT_TRUE(EditStructure([&](TF_Grid* g) {
        ExpectSizeTools(g, false);
        EXPECT_EQ(g->Editor.Lines.NRLINES, mainLines.NRLINES);
        g->b4->click();  // Clear Verticals
        g->Button2->click();
    }));
    EXPECT_EQ(p.Layers[0].struct_defined, 1);
    EXPECT_FALSE(SameLines(p.Layers[0].Lines, mainLines)) << "the layer holds the edited grid";
    EXPECT_TRUE(SameLines(p.Lines, mainLines)) << "the main grid stays";
    EXPECT_EQ(p.ColumnProfiles.Count, mainCols);
    // Afterwards the editor has its size tools back for the next caller.
    ASSERT_NE(F_Grid, nullptr);
    ExpectSizeTools(F_Grid, true);

    // A defined layer is what the editor receives next time.
    const GridLines layerLines = p.Layers[0].Lines;
    EXPECT_TRUE(EditStructure([&](TF_Grid* g) {
        EXPECT_TRUE(SameLines(g->Editor.Lines, layerLines));
        g->MyButton2->click();
    }));

    // Without a main grid a layer cannot be edited.
    p.GridDefined = 0;
    EXPECT_FALSE(EditStructure([](TF_Grid* g) { g->MyButton2->click(); }));
}
