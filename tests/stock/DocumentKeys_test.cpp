// The stock document form by keyboard: the supplier list opens from the
// supplier box by F4 or Alt+Down, and the chooser button is a stop of Tab
// that opens it too; after the navigator's post the focus stays in the
// document, never on Exit.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>
#include <string>

#include "app/widgets/FormRegistry.h"
#include "catalog/Companies.h"
#include "stock/Input_mat.h"
#include "support/Keyboard.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

struct DocumentKeys : test::DemoStateFixture {
    void TearDown() override {
        delete F_Input_mat;
        delete F_Companies;
        DemoStateFixture::TearDown();
    }
    TF_Input_mat* Show() {
        TF_Input_mat* f = ShowForm(F_Input_mat);
        QApplication::setActiveWindow(f);
        f->activateWindow();
        QCoreApplication::processEvents();
        return f;
    }
    // Tab from where the focus is until it reaches `w` (at most 30 times).
    static bool TabTo(QWidget* w) {
        for (int tabs = 0; QApplication::focusWidget() != w && tabs < 30; ++tabs)
            if (!test::TypeTab()) break;
        return QApplication::focusWidget() == w;
    }
};

}  // namespace

TEST_F(DocumentKeys, TheSupplierListOpensFromTheSupplierBoxAndFromTheChooserReachedByTab) {
    TF_Input_mat* f = Show();
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
    } keys[] = {
        {"F4", Qt::Key_F4, Qt::NoModifier},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
    };
    for (const auto& k : keys) {
        f->ComboBox1->hidePopup();
        f->ComboBox1->hide();
        f->Edit11->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(test::TypeKey(k.key, k.mods));
        EXPECT_TRUE(f->ComboBox1->isVisible()) << k.what;
        EXPECT_TRUE(f->ComboBox1->view()->isVisible()) << k.what;
        EXPECT_GE(f->ComboBox1->findText("Alu Profile SRL"), 0) << k.what;
    }
    f->ComboBox1->hidePopup();
    f->ComboBox1->hide();

    // A new document: from the supplier box Tab goes on to the chooser, whose
    // Enter opens the supplier list; the one chosen there is the header's.
    f->NavButtons[int(TF_Input_mat::NavButton::Insert)]->click();
    f->Edit11->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(TabTo(f->MyButton5)) << "the chooser is no stop of Tab";
    ASSERT_TRUE(test::TypeKey(Qt::Key_Return));
    ASSERT_TRUE(f->ComboBox1->view()->isVisible());
    const int supplier = f->ComboBox1->findText("Alu Profile SRL");
    ASSERT_GE(supplier, 0);
    f->ComboBox1->hidePopup();
    emit f->ComboBox1->activated(supplier);
    EXPECT_EQ(f->Edit11->text(), "Alu Profile SRL");
    EXPECT_EQ(f->CustId.toInt(), 2);
}

// The supplier list opened by F4, Alt+Down or Alt+Up closes by each of
// them, whichever opened it; the supplier stays as it was.
TEST_F(DocumentKeys, EachKeyThatOpensTheSupplierListClosesIt) {
    TF_Input_mat* f = Show();
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
    } keys[] = {
        {"F4", Qt::Key_F4, Qt::NoModifier},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier},
    };
    const QString supplier = f->Edit11->text();
    for (const auto& open : keys)
        for (const auto& close : keys) {
            SCOPED_TRACE(std::string(open.what) + " then " + close.what);
            f->ComboBox1->hidePopup();
            f->ComboBox1->hide();
            f->Edit11->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(test::TypeKey(open.key, open.mods));
            ASSERT_TRUE(f->ComboBox1->view()->isVisible());
            ASSERT_TRUE(test::TypeKey(close.key, close.mods));
            EXPECT_FALSE(f->ComboBox1->view()->isVisible()) << "the list stays open";
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->Edit11->text(), supplier) << "the supplier changed";
        }
    f->ComboBox1->hidePopup();
    f->ComboBox1->hide();
}

// ✓ posts the header and Cancel drops its edit; either way the button is
// disabled then, and the focus goes on in the document.
TEST_F(DocumentKeys, AfterPostAndCancelTheFocusStaysInTheDocument) {
    TF_Input_mat* f = Show();
    const struct {
        const char* what;
        TF_Input_mat::NavButton button;
    } cases[] = {
        {"post", TF_Input_mat::NavButton::Post},
        {"cancel", TF_Input_mat::NavButton::Cancel},
    };
    for (const auto& c : cases) {
        f->NavButtons[int(TF_Input_mat::NavButton::Insert)]->click();
        f->DBEdit5->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(test::TypeText(QStringLiteral("Receipt by keys")));
        f->DBEdit1->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(test::TypeText(QStringLiteral("77")));
        f->ChooseSupplier(QStringLiteral("Alu Profile SRL"));
        QToolButton* button = f->NavButtons[int(c.button)];
        ASSERT_TRUE(button->isEnabled()) << c.what;
        button->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(button)) << c.what;
        ASSERT_TRUE(test::TypeKey(Qt::Key_Space));
        EXPECT_FALSE(f->Editing()) << c.what;
        QWidget* at = QApplication::focusWidget();
        EXPECT_NE(at, static_cast<QWidget*>(f->MyButton3)) << c.what;
        EXPECT_EQ(at, f->LinePanelShown() ? static_cast<QWidget*>(f->Edit1) : static_cast<QWidget*>(f->DBEdit5))
            << c.what << ": " << (at ? qPrintable(at->objectName()) : "(nothing)");
    }
    EXPECT_EQ(f->Documents().size(), 2u);  // the demo receipt and the one posted
}

// What the supplier box shows is what the header holds: the list opens on
// the header's supplier (none for a new header), closed by a key it shows
// that again, and Tab leaves the header's supplier as the box showed it.
// Closed by a key, the list opens again by each key that opens it (Alt+Up
// among them), never moving the choice.
TEST_F(DocumentKeys, TheSupplierBoxShowsWhatTheHeaderHolds) {
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
    } keys[] = {
        {"F4", Qt::Key_F4, Qt::NoModifier},
        {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
        {"Alt+Up", Qt::Key_Up, Qt::AltModifier},
    };
    TF_Input_mat* f = Show();
    for (const bool fresh : {true, false}) {
        for (const auto& k : keys) {
            SCOPED_TRACE(std::string(fresh ? "a new header, " : "the demo receipt, ") + k.what);
            if (fresh && !f->Inserting()) f->NavButtons[int(TF_Input_mat::NavButton::Insert)]->click();
            const QString held = f->Edit11->text();
            const QVariant heldId = f->CustId;
            ASSERT_EQ(held.isEmpty(), fresh);
            f->Edit11->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(test::TypeKey(k.key, k.mods));
            ASSERT_TRUE(f->ComboBox1->view()->isVisible());
            EXPECT_EQ(f->ComboBox1->currentText(), held) << "the list shows a supplier the header does not hold";
            ASSERT_TRUE(test::TypeKey(k.key, k.mods));
            ASSERT_FALSE(f->ComboBox1->view()->isVisible());
            EXPECT_EQ(f->ComboBox1->currentText(), held);
            // Again by the same key: the list, the choice as it was.
            ASSERT_TRUE(test::TypeKey(k.key, k.mods));
            EXPECT_TRUE(f->ComboBox1->view()->isVisible()) << "the key did not open the list again";
            EXPECT_EQ(f->ComboBox1->currentText(), held) << "the key moved the choice";
            ASSERT_TRUE(test::TypeKey(k.key, k.mods));
            ASSERT_FALSE(f->ComboBox1->view()->isVisible());
            ASSERT_TRUE(test::TypeTab());
            EXPECT_FALSE(f->ComboBox1->isVisible());
            EXPECT_EQ(f->Edit11->text(), held);
            EXPECT_EQ(f->CustId, heldId);
        }
        if (fresh) f->Navigate(TF_Input_mat::NavButton::Cancel);
    }
}
