// The stops of Tab whose own drawing shows no focus (the read-only grids of
// positions, projects, stock documents and their lines, the read-only
// supplier box, the report's page, the list of sets) are framed in the
// highlight colour while they have the focus, and only then.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

#include "app/widgets/FormRegistry.h"
#include "dialogs/pickers/Setare.h"
#include "projects/Editpositions.h"
#include "projects/Searchname.h"
#include "reports/output/R_ListOfParts.h"
#include "stock/Input_mat.h"
#include "stock/Transactions.h"
#include "support/DemoProject.h"

using namespace kesto;

namespace {

using FocusShown = test::DemoProjectFixture;

// Whether `w`, drawn as it stands in its form, is framed in the highlight
// colour on all four sides.
bool FramedInHighlight(QWidget* w) {
    const QImage picture = w->parentWidget()->grab(w->geometry()).toImage();
    const QColor highlight = w->palette().color(QPalette::Active, QPalette::Highlight);
    const int x = picture.width() / 2, y = picture.height() / 2;
    for (const QPoint at : {QPoint(1, y), QPoint(picture.width() - 2, y), QPoint(x, 1), QPoint(x, picture.height() - 2)})
        if (picture.pixelColor(at) != highlight) return false;
    return true;
}

}  // namespace

TEST_F(FocusShown, TheReadOnlyStopsAreFramedWhileTheyHaveTheFocus) {
    TFR_ListOfParts report;
    TF_Setare sets;
    const struct {
        const char* what;
        std::function<QWidget*()> show;  // shows the form, gives the stop
    } cases[] = {
        {"positions", [] { return ShowForm(F_EditPositions)->DBGrid1; }},
        {"project search", [] { return ShowForm(F_SearchName)->DBGrid1; }},
        {"stock documents", [] { return ShowForm(F_Transactions)->DBGrid1; }},
        {"stock document lines", [] { return ShowForm(F_Input_mat)->DBGrid1; }},
        {"supplier", [] { return ShowForm(F_Input_mat)->Edit11; }},
        {"report page", [&] {
             report.show();
             return report.sb;
         }},
        {"sets", [&] {
             sets.show();
             return sets.DBGrid1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget* stop = c.show();
        ASSERT_TRUE(stop && stop->isVisible());
        QWidget* form = stop->window();
        QApplication::setActiveWindow(form);
        form->activateWindow();
        ASSERT_TRUE(stop->focusPolicy() & Qt::TabFocus) << "a stop of Tab";
        stop->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), stop);
        EXPECT_TRUE(FramedInHighlight(stop)) << "with the focus";
        // The focus on another stop of the form: no frame.
        QWidget* other = stop->nextInFocusChain();
        while (other != stop && !((other->focusPolicy() & Qt::TabFocus) && other->isVisible() && other->isEnabled() &&
                                  other->window() == form && other != form && !other->focusProxy()))
            other = other->nextInFocusChain();
        ASSERT_NE(other, stop);
        other->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), other);
        EXPECT_FALSE(FramedInHighlight(stop)) << "without the focus";
        form->hide();
    }
    delete F_EditPositions;
    delete F_SearchName;
    delete F_Transactions;
    delete F_Input_mat;
}
