// The editor's window: opened as the main window opens it, a lattice drawn
// through its fields and buttons, edited with the mouse.

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "app/widgets/FormRegistry.h"
#include "designer/Grid.h"
#include "platform/UserDialogs.h"

using namespace kesto;

TEST(GridForm, DrawsALatticeAndDeletesASegmentWithTheMouse) {
    ScriptedDialogs dialogs;
    ScopedDialogs scoped(dialogs);
    TF_Grid* g = EnsureForm(F_Grid);
    EXPECT_EQ(g->Editor.Margin, kGridMargin);
    EXPECT_EQ(g->Editor.RowCount, 8);
    g->Button2->hide();
    g->Editor.ClearGrid();
    g->show();
    g->Edit1->setText("3");
    g->Edit2->setText("4");
    g->Button1->click();
    EXPECT_EQ(g->Editor.Lines.NRLINES, 3 * 3 + 2 * 4);
    QWidget* canvas = g->ScrollBox1->widget();
    const QPoint a = g->Editor.NodePixel(1, 1), b = g->Editor.NodePixel(2, 1);
    const QPoint mid((a.x() + b.x()) / 2, a.y());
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
    QWheelEvent wheel(QPointF(10, 10), QPointF(viewport->mapToGlobal(QPoint(10, 10))), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &wheel);
    EXPECT_EQ(g->ScrollBox1->widget()->width(), 657);
    g->MyButton2->click();
    EXPECT_EQ(g->Tag, 0);
    EXPECT_FALSE(g->isVisible());
    delete g;
}
