// The project header by keyboard: F4 and Alt+Down drop the customer list
// down filled, also on a new project; Enter and F2 on a discount node ask for
// its discount as a double click does, and Enter there does not save.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "platform/UserDialogs.h"
#include "projects/Projectheader.h"
#include "support/Keyboard.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Gives each test its own AppState, program folder and pair of databases, with the scripted
// dialogs standing in for the user. The tests send keys to the real header form and read its
// widgets afterwards.
class HeaderKeys : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the first ASSERT: a fatal failure ends SetUp early, but TearDown still runs
        // and puts prev back.
        prev = SetApp(&state);
        folder.MakeProjectsDb();
        folder.MakeSettingsDb();
        state.AppDir = folder.Path();
        state.ProjectsFolder = folder.Path() + "Projects_db1";
        state.DefaultCurrency = "EUR";
        ASSERT_TRUE(state.ADOConnection1.Open(folder.File("db1.mdb"), ProjectsRequiredTables()));
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File("db2.mdb"), SettingsRequiredTables()));
        CollectedMessages loadNotes;
        LoadMessages(loadNotes);
        // The customer the drop-down tests rely on: one looks for this name in the list, the other
        // needs at least one row there.
        ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Companies (Company, Client) VALUES ('Villa Owner', 1)"));
    }
    void TearDown() override {
        // The form goes first, while the databases are still open and state is still the current
        // AppState; deleting it is harmless when the pointer is null.
        delete F_ProjectHeader;
        state.ADOConnection1.Close();
        state.ADOConnection2.Close();
        SetApp(prev);
    }
    // Activates the window and lets the pending events run, so that a later setFocus takes effect
    // and the typed keys have a focused widget to go to.
    TF_ProjectHeader* ShowHeader() {
        TF_ProjectHeader* h = ShowForm(F_ProjectHeader);
        QApplication::setActiveWindow(h);
        h->activateWindow();
        QCoreApplication::processEvents();
        return h;
    }

    AppState state;
    AppState* prev = nullptr;
    test::ProgramFolder folder;
    ScriptedDialogs dialogs;
    // Declared after dialogs, so it is destroyed before the object it refers to.
    ScopedDialogs scope{dialogs};
};

const struct {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
} kDropDownKeys[] = {
    {"F4", Qt::Key_F4, Qt::NoModifier},
    {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
    {"Alt+Up", Qt::Key_Up, Qt::AltModifier},
};

}  // namespace

TEST_F(HeaderKeys, TheCustomerListDropsDownFilledByF4AltDownAndAltUpOnANewProject) {
    state.CurrentProject = -1;
    state.ProjectDirName = "Villa";
    TF_ProjectHeader* h = ShowHeader();
    for (const auto& k : kDropDownKeys) {
        h->ComboBox6->hidePopup();
        // Emptied before each key, so a name found afterwards was filled in by that key and is not
        // left from the one before.
        h->ComboBox6->clear();
        h->ComboBox6->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(test::TypeKey(k.key, k.mods));
        EXPECT_TRUE(h->ComboBox6->view()->isVisible()) << k.what;
        EXPECT_GE(h->ComboBox6->findText("Villa Owner"), 0) << k.what << ": " << h->ComboBox6->count() << " names";
    }
    h->ComboBox6->hidePopup();
    h->Button2->click();
}

// The open customer list closes by each of the keys that open it, whichever
// opened it, and the box keeps what it showed; Escape closes the list alone.
TEST_F(HeaderKeys, EachKeyThatOpensTheCustomerListClosesIt) {
    state.CurrentProject = -1;
    state.ProjectDirName = "Villa";
    TF_ProjectHeader* h = ShowHeader();
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
    } closing[] = {{"F4", Qt::Key_F4, Qt::NoModifier},
                   {"Alt+Down", Qt::Key_Down, Qt::AltModifier},
                   {"Alt+Up", Qt::Key_Up, Qt::AltModifier},
                   {"Escape", Qt::Key_Escape, Qt::NoModifier}};
    // Each of the 3 opening keys is paired with each of the 4 closing ones, 12 rounds in all, on
    // the same form.
    for (const auto& open : kDropDownKeys)
        for (const auto& close : closing) {
            SCOPED_TRACE(std::string(open.what) + " then " + close.what);
            h->ComboBox6->hidePopup();
            // Differs from the listed "Villa Owner", so a closing key that also picked that row
            // would show as changed text.
            h->ComboBox6->setEditText("Villa");
            h->ComboBox6->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(test::TypeKey(open.key, open.mods));
            ASSERT_TRUE(h->ComboBox6->view()->isVisible());
            // With an empty list there would be no row to pick, and the check of the kept text
            // would prove little.
            ASSERT_GE(h->ComboBox6->count(), 1);
            ASSERT_TRUE(test::TypeKey(close.key, close.mods));
            EXPECT_FALSE(h->ComboBox6->view()->isVisible()) << "the list stays open";
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_TRUE(h->isVisible()) << "the header closed";
            EXPECT_EQ(h->ComboBox6->currentText(), "Villa") << "the box changed";
        }
    h->ComboBox6->hidePopup();
    h->Button2->click();
}

TEST_F(HeaderKeys, EnterAndF2OnADiscountNodeAskForItsDiscount) {
    state.CurrentProject = 2;
    TF_ProjectHeader* h = ShowHeader();
    // A widget on a hidden tab page cannot take the keyboard focus, so the page is switched before
    // the tree is used.
    h->PageControl1->setCurrentIndex(2);
    QCoreApplication::processEvents();
    QTreeWidgetItem* node = nullptr;
    // Stops at the first node without children; node stays null if the tree is empty, which the
    // ASSERT below catches.
    for (QTreeWidgetItemIterator it(h->dtv); *it && !node; ++it)
        if ((*it)->childCount() == 0) node = *it;
    ASSERT_NE(node, nullptr);
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
        // Differs in each row because the node keeps its text between rounds: after Enter it holds
        // 17, so the keypad's Enter passes only if 18 has arrived.
        const char* answer;
    } cases[] = {
        {"Enter", Qt::Key_Return, Qt::NoModifier, "17"},
        {"Enter of the keypad", Qt::Key_Enter, Qt::KeypadModifier, "18"},
        {"F2", Qt::Key_F2, Qt::NoModifier, "19"},
    };
    for (const auto& c : cases) {
        h->dtv->setCurrentItem(node);
        h->dtv->setFocus(Qt::TabFocusReason);
        // Queued before the key, since the question is asked and answered while the key is being
        // handled.
        dialogs.AnswerText(QString::fromLatin1(c.answer));
        ASSERT_TRUE(test::TypeKey(c.key, c.mods));
        EXPECT_TRUE(node->text(0).contains(QString::fromLatin1(c.answer))) << c.what << ": " << qPrintable(node->text(0));
        EXPECT_TRUE(h->isVisible()) << c.what << ": the header was saved and closed";
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << c.what << ": " << qPrintable(dialogs.Messages().join('|'));
    }
    h->Button2->click();
}
