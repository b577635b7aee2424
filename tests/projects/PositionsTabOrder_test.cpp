// The positions list by Tab: from "Input / Edit", where the list opens, on to
// the grid of positions beside it, then the copy from another project, the
// buttons under the grid and the project's lists; the grid is not the stop
// reached after every other one.
#include <QApplication>
#include <QLineEdit>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/widgets/FormRegistry.h"
#include "projects/Editpositions.h"
#include "support/DemoProject.h"
#include "support/Keyboard.h"

using namespace kesto;

namespace {

struct PositionsTabOrder : test::DemoProjectFixture {
    void TearDown() override {
        delete F_EditPositions;
        DemoProjectFixture::TearDown();
    }
};

}  // namespace

TEST_F(PositionsTabOrder, FromInputEditTabGoesToThePositionsThenOn) {
    TF_EditPositions* f = ShowForm(F_EditPositions);
    QApplication::setActiveWindow(f);
    f->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(f->Edit1));
    QStringList stops;
    for (int tabs = 0; tabs < 30; ++tabs) {
        ASSERT_TRUE(test::TypeTab());
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        if (at == f->Edit1) break;
        stops << at->objectName();
    }
    EXPECT_EQ(stops.join(' '),
              "RadioButton1 Button7 DBGrid1 Edit2 Button8 Edit3 Button9 BitBtn2 MyButton4 MyButton2 butRaport "
              "CheckBox1 BitBtn1 Button1 Button2 Button3 Button5 Button4 Button10 Button6");
}
