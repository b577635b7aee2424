// A form whose grid's texts need more than the screen is as wide as the
// screen's work area less its frame allows, whichever windows were shown
// before it.
#include "platform/widgets/GridColumns.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>
#include <vector>

namespace kesto {
namespace {

// Fits its grid's columns as it is shown, as the program's forms do; four
// long texts need more than the screen's width.
class WideForm : public QDialog {
public:
    QTableWidget* grid = new QTableWidget(1, 4, this);

    WideForm() {
        for (int c = 0; c < grid->columnCount(); ++c)
            grid->setItem(0, c, new QTableWidgetItem(QString(120, QLatin1Char('W'))));
        grid->horizontalHeader()->setStretchLastSection(true);
        (new QVBoxLayout(this))->addWidget(grid);
    }
    void setVisible(bool visible) override {
        if (visible && !isVisible()) KeepColumnsWhole(grid);
        QDialog::setVisible(visible);
    }
};

// Hides the windows shown (left by another test) until it goes.
struct NothingShown {
    std::vector<QPointer<QWidget>> hidden;
    NothingShown() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) {
                hidden.emplace_back(w);
                w->hide();
            }
        QCoreApplication::processEvents();
    }
    ~NothingShown() {
        for (const QPointer<QWidget>& w : hidden)
            if (w) w->show();
    }
};

TEST(GridColumns, AFormWiderThanTheScreenTakesTheSameWidthWhicheverWindowsWereShownBefore) {
    const NothingShown nothing;
    WideForm first;
    QMainWindow main;
    QDialog other;
    other.setWindowTitle(QStringLiteral("Another window"));
    WideForm afterMain;
    WideForm afterOther;
    const struct {
        const char* before;
        QWidget* shownBefore;
        WideForm* form;
    } cases[] = {
        {"nothing, the form shown first", nullptr, &first},
        {"the main window", &main, &afterMain},
        {"another window, not the main one", &other, &afterOther},
        {"nothing, the first form shown again", nullptr, &first},
    };
    int width = -1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        if (c.shownBefore) {
            c.shownBefore->resize(300, 200);
            c.shownBefore->show();
            QCoreApplication::processEvents();
        }
        c.form->show();
        QCoreApplication::processEvents();
        ASSERT_NE(c.form->screen(), nullptr);
        const QRect avail = c.form->screen()->availableGeometry();
        int columns = 0;
        for (int col = 0; col < c.form->grid->columnCount(); ++col) columns += c.form->grid->columnWidth(col);
        ASSERT_GT(columns, avail.width()) << "the columns fit on the screen: the form is not too wide for it";
        EXPECT_LE(c.form->frameGeometry().width(), avail.width()) << "the form with its frame is wider than the screen";
        if (width < 0) width = c.form->width();
        EXPECT_EQ(c.form->width(), width) << "the form is not as wide as at its first showing";
        c.form->hide();
        if (c.shownBefore) c.shownBefore->hide();
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace kesto
