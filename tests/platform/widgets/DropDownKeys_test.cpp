// An open drop-down list by the keyboard: the plain arrows and Page Down move
// the choice along the list and leave it open; only the keys that open it
// (F4, Alt+Down, Alt+Up) and Escape close it.
#include "platform/widgets/DropDownKeys.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "platform/widgets/FormKeys.h"
#include "support/Keyboard.h"

namespace {

struct NamedKey {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
};

// One key pressed and released as the keyboard gives it: to the open list
// while it is open, else to the widget with the focus.
void Key(const NamedKey& k) {
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* to = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
    ASSERT_NE(to, nullptr) << "nothing takes the keys";
    QKeyEvent press(QEvent::KeyPress, k.key, k.mods);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, k.key, k.mods);
    QApplication::sendEvent(to, &release);
    QCoreApplication::processEvents();
}

// A form with a drop-down list of `count` names, shown and taking the keys.
struct ListForm {
    QWidget form{nullptr, Qt::Window};
    QComboBox* box = new QComboBox(&form);

    explicit ListForm(int count = 40) {
        for (int i = 0; i < count; ++i) box->addItem(QStringLiteral("Name %1").arg(i));
        box->setMaxVisibleItems(8);
        kesto::CloseListByTheKeysThatOpenIt(box);
        form.show();
        QApplication::setActiveWindow(&form);
        box->setFocus();
        QCoreApplication::processEvents();
    }
    ~ListForm() { box->hidePopup(); }

    bool Open() const { return box->view()->isVisible(); }
    int Row() const { return box->view()->currentIndex().row(); }
};

}  // namespace

TEST(DropDownKeys, PlainArrowsAndPageDownMoveTheChoiceAndKeepTheListOpen) {
    ListForm f;
    f.box->setCurrentIndex(5);
    f.box->showPopup();
    ASSERT_TRUE(f.Open());
    ASSERT_EQ(f.Row(), 5);
    const struct {
        NamedKey key;
        int moves;  // rows down (negative: up); 0 for more than one row down
    } steps[] = {
        {{"Down", Qt::Key_Down, Qt::NoModifier}, 1},
        {{"Up", Qt::Key_Up, Qt::NoModifier}, -1},
        {{"Up", Qt::Key_Up, Qt::NoModifier}, -1},
        {{"Page Down", Qt::Key_PageDown, Qt::NoModifier}, 0},
        {{"Down", Qt::Key_Down, Qt::NoModifier}, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.key.what);
        const int before = f.Row();
        ASSERT_NO_FATAL_FAILURE(Key(s.key));
        EXPECT_TRUE(f.Open()) << "the list closed";
        if (s.moves == 0) EXPECT_GT(f.Row(), before + 1) << "Page Down moved less than a row";
        else EXPECT_EQ(f.Row(), before + s.moves);
    }
}

TEST(DropDownKeys, OnlyTheKeysThatOpenTheListAndEscapeCloseIt) {
    const NamedKey closing[] = {{"F4", Qt::Key_F4, Qt::NoModifier},
                                {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
                                {"Alt+Up", Qt::Key_Up, Qt::AltModifier},
                                {"Escape", Qt::Key_Escape, Qt::NoModifier}};
    ListForm f;
    for (const NamedKey& k : closing) {
        SCOPED_TRACE(k.what);
        f.box->setCurrentIndex(3);
        f.box->showPopup();
        ASSERT_TRUE(f.Open());
        ASSERT_NO_FATAL_FAILURE(Key(k));
        EXPECT_FALSE(f.Open()) << "the list stays open";
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(f.box->currentIndex(), 3) << "the box's choice changed";
        f.box->hidePopup();
    }
}

// Every drop-down list of a form closes by the keys that open it (F4,
// Alt+Down and Alt+Up), whichever opened it; no box needs to ask for it.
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
