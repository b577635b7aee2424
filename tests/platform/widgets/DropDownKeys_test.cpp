// Every drop-down list of a form closes by the keys that open it (F4,
// Alt+Down and Alt+Up), whichever opened it; no box needs to ask for it.
#include "platform/widgets/DropDownKeys.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "platform/widgets/FormKeys.h"
#include "support/Keyboard.h"

namespace kesto {
namespace {

TEST(DropDownKeys, AListClosesByEachKeyThatOpensIt) {
    // A form that says only which keys it takes: its lists are not named
    // one by one.
    QWidget form(nullptr, Qt::Window);
    auto* close = new QPushButton(QStringLiteral("Close"), &form);
    SetFormKeys(&form, nullptr, close);
    for (const bool editable : {false, true}) {
        auto* box = new QComboBox(&form);
        box->setEditable(editable);
        box->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        box->setCurrentIndex(1);
        box->move(0, 40);
        form.show();
        QApplication::setActiveWindow(&form);
        QCoreApplication::processEvents();
        const struct {
            const char* what;
            int key;
            Qt::KeyboardModifiers mods;
        } keys[] = {{"F4", Qt::Key_F4, Qt::NoModifier},
                    {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
                    {"Alt+Up", Qt::Key_Up, Qt::AltModifier}};
        for (const auto& closing : keys) {
            SCOPED_TRACE(std::string(editable ? "editable, " : "") + "closed by " + closing.what);
            box->setFocus(Qt::TabFocusReason);
            // Opened as the program opens a list by a key.
            box->showPopup();
            ASSERT_TRUE(box->view()->isVisible());
            ASSERT_TRUE(test::TypeKey(closing.key, closing.mods));
            EXPECT_FALSE(box->view()->isVisible()) << "the list stays open";
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_EQ(box->currentIndex(), 1) << "the choice moved";
            EXPECT_TRUE(form.isVisible());
            box->hidePopup();
        }
        delete box;
    }
}

}  // namespace
}  // namespace kesto
