// The designer's "General" by Tab, as it is read: the position's boxes, the
// three execution times below them, then Save, Cancel and Help.
#include <QApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

#include "app/widgets/FormRegistry.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/General.h"
#include "model/Structures.h"
#include "support/Keyboard.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

using GeneralTabOrder = test::DemoStateFixture;

TEST_F(GeneralTabOrder, TheTimesComeBeforeTheButtons) {
    DesignerSession session{CalcContext()};
    session.EditedPosition().POS_NAME = "W1";
    TF_General d;
    d.Session = &session;
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(d.Edit1));
    QStringList stops{"Edit1"};
    for (int tabs = 0; tabs < 20; ++tabs) {
        ASSERT_TRUE(test::TypeTab());
        QWidget* at = QApplication::focusWidget();
        ASSERT_NE(at, nullptr);
        if (at == d.Edit1) break;
        stops << at->objectName();
    }
    EXPECT_EQ(stops.join(' '), "Edit1 Edit2 Edit3 cbox Edit6 Edit8 Edit9 Edit10 Button1 Button2 Button3");
    d.reject();
}

}  // namespace
}  // namespace kesto
