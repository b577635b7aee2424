// The profile picker as a caller uses it: tiles and paging, search, the chosen
// code mapped by its text, and every way of closing without a choice.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include "dialogs/pickers/Selectprofile.h"
#include "platform/UserDialogs.h"
#include <QCheckBox>
#include <QRadioButton>

namespace kesto {
namespace {

// Gives P1 to Pn, so the text on a tile tells its place in the list: index i holds P(i+1). With n
// = 0 the list is empty.
QStringList Codes(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QStringLiteral("P%1").arg(i);
    return l;
}

// Types `text` into the box as the user does.
void Type(QLineEdit* e, const QString& text) {
    for (QChar c : text) {
        // A line edit inserts the text carried by the key event, so the key code can stay 0. Each
        // character is its own event, and the box reacts after every letter, which one setText
        // call would not show.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &press);
    }
}

int VisibleTiles(const TF_SelectProfile& f) {
    int n = 0;
    // isVisibleTo asks whether the label would show if the form did, so tiles can be counted on a
    // form that is never shown. Plain isVisible would be false for all of them.
    for (QLabel* l : f.TileLabels) n += l->isVisibleTo(&f) ? 1 : 0;
    return n;
}

TEST(SelectProfile, TilesStandInTwoRowsOfFour) {
    TF_SelectProfile f;
    f.SetCandidates(Codes(8));
    const int lefts[] = {20, 190, 360, 530};
    for (int t = 0; t < 8; ++t) {
        // Slot t stands in column t % 4, and slots from 4 up in the second row. Slot 5 has its
        // panel at 190, 230 and its label at 190, 215, which is 15 above the panel.
        EXPECT_EQ(f.TilePanels[size_t(t)]->geometry(), QRect(lefts[t % 4], t < 4 ? 80 : 230, 150, 100)) << t;
        EXPECT_EQ(f.TileLabels[size_t(t)]->geometry().topLeft(), QPoint(lefts[t % 4], t < 4 ? 65 : 215)) << t;
        EXPECT_EQ(f.TileLabels[size_t(t)]->text(), QStringLiteral("P%1").arg(t + 1));
    }
}

TEST(SelectProfile, Paging) {
    // A secondPage of -1 means there is no second page. 17 codes fill pages of 8, 8 and 1, so the
    // second page is still full.
    struct Case {
        int count;
        int firstPage, nextVisible, secondPage;
    } cases[] = {
        {0, 0, false, -1},
        {8, 8, false, -1},
        {9, 8, true, 1},
        {17, 8, true, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        TF_SelectProfile f;
        f.SetCandidates(Codes(c.count));
        EXPECT_EQ(VisibleTiles(f), c.firstPage);
        EXPECT_FALSE(f.MyButton1->isVisibleTo(&f));
        EXPECT_EQ(f.MyButton2->isVisibleTo(&f), bool(c.nextVisible));
        // Called directly, the handler runs even when its button is hidden, so with 0 or 8 codes
        // it must itself leave the first page in place.
        f.MyButton2Click();
        if (c.secondPage < 0) {
            EXPECT_EQ(f.Pages.PageFirst(), 0);
            continue;
        }
        EXPECT_EQ(VisibleTiles(f), c.secondPage);
        EXPECT_TRUE(f.MyButton1->isVisibleTo(&f));
        EXPECT_EQ(f.TileLabels[0]->text(), "P9");
    }
}

TEST(SelectProfile, SelectionOnPageTwoSurvivesPagingBack) {
    TF_SelectProfile f;
    f.SetCandidates(Codes(10));
    f.MyButton2Click();
    // Page two holds P9 and P10, so slot 1 is index 9 of the list.
    f.LabelClick(1);
    f.MyButton1Click();
    // Slot 1 now shows P2. The selection belongs to P10 and not to the slot, so this label must
    // not be marked, while OK still answers P10.
    EXPECT_EQ(f.TileLabels[1]->styleSheet(), "color: black");
    f.MyButton3Click();
    EXPECT_EQ(f.SelectedCode, "P10");
    EXPECT_EQ(f.SelectedIndex, 9);
}

TEST(SelectProfile, AnswerIsTheCodeMappedByText) {
    // Duplicates and a pair make working-list positions differ from the caller's.
    const QStringList caller{"P1", "P1", "A$B!", "P2"};
    // The slots hold P1, P2, A, B: the second P1 is dropped, and the pair is split into its two
    // codes, which come after the single ones. The index is looked up in the caller's list by
    // text, so P2 in slot 1 gives 3, P1 gives its first place, 0, and A and B give -1 because the
    // caller has them only as a pair.
    struct Case {
        int slot;
        QString code;
        int index;
    } cases[] = {{0, "P1", 0}, {1, "P2", 3}, {2, "A", -1}, {3, "B", -1}};
    for (const Case& c : cases) {
        TF_SelectProfile f;
        f.SetCandidates(caller);
        f.LabelClick(c.slot);
        f.MyButton3Click();
        EXPECT_EQ(f.SelectedCode, c.code);
        EXPECT_EQ(f.SelectedIndex, c.index);
    }
}

TEST(SelectProfile, NothingChosen) {
    TF_SelectProfile f;
    // OK without a tile, OK on an empty list, Cancel, and the close box.
    f.SetCandidates(Codes(3));
    f.MyButton3Click();
    EXPECT_TRUE(f.SelectedCode.isEmpty());
    EXPECT_EQ(f.SelectedIndex, -1);
    f.SetCandidates({});
    // Slot 0 has no code behind it here, so the click must select nothing.
    f.LabelClick(0);
    f.MyButton3Click();
    EXPECT_TRUE(f.SelectedCode.isEmpty());
    EXPECT_EQ(f.SelectedIndex, -1);
    f.SetCandidates(Codes(3));
    f.LabelClick(2);
    f.MyButton4Click();
    EXPECT_TRUE(f.SelectedCode.isEmpty());
    EXPECT_EQ(f.SelectedIndex, -1);
    f.SetCandidates(Codes(3));
    f.show();
    f.LabelClick(2);
    f.close();
    EXPECT_TRUE(f.SelectedCode.isEmpty());
    EXPECT_EQ(f.SelectedIndex, -1);
}

TEST(SelectProfile, SearchUpperCasesAndClearsTheSelection) {
    TF_SelectProfile f;
    // The search matches anywhere in a code and minds the case: AB finds AB1 and XAB3, but not
    // ab4, since the typed text is upper-cased and the codes are not.
    f.SetCandidates({"AB1", "CD2", "XAB3", "ab4"});
    f.LabelClick(1);
    Type(f.Edit1, "ab");
    EXPECT_EQ(f.Edit1->text(), "AB");
    EXPECT_EQ(VisibleTiles(f), 2);
    EXPECT_EQ(f.TileLabels[1]->text(), "XAB3");
    EXPECT_EQ(f.Pages.Selected(), -1);
    // The box now reads ABQ, which no code contains, so OK has nothing to answer.
    Type(f.Edit1, "q");
    EXPECT_EQ(VisibleTiles(f), 0);
    f.MyButton3Click();
    EXPECT_TRUE(f.SelectedCode.isEmpty());
}

TEST(SelectProfile, ShowSelectProfileReadsTheCallersList) {
    TF_SelectProfile f;
    QComboBox caller;
    caller.addItems({"P7", "P8"});
    // The modal run ends as soon as it starts, choosing the second tile.
    QMetaObject::invokeMethod(
        &f,
        [&f] {
            f.LabelClick(1);
            f.MyButton3Click();
        },
        Qt::QueuedConnection);
    // This call returns only when the picker closes, so the choice had to be queued beforehand;
    // the picker's own event loop then runs it.
    EXPECT_EQ(ShowSelectProfile(&f, &caller), "P8");
    EXPECT_EQ(f.SelectedIndex, 1);
    EXPECT_EQ(f.CallerList, &caller);
}

TEST(SelectProfileJoining, StateFromTheCurrentBeadAndTheChosenText) {
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    TF_SelectProfile f;
    // GB1!: joining 2, one bead; OK with joining 4 and no tile keeps GB1, marked.
    f.SetJoiningMode(true, "GB1!");
    f.SetCandidates({"GB0", "GB1", "GB2"});
    EXPECT_TRUE(f.RadioButtons[1]->isChecked());
    EXPECT_FALSE(f.CheckBox1->isChecked());
    f.RadioButtons[3]->setChecked(true);
    f.MyButton3Click();
    EXPECT_EQ(f.SelectedCode, "GB1^");
    // A tile with joining 2.
    f.SetCandidates({"GB0", "GB1", "GB2"});
    f.LabelClick(0);
    f.RadioButtons[1]->setChecked(true);
    f.MyButton3Click();
    EXPECT_EQ(f.SelectedCode, "GB0!");
    // GB1$GB2*: two beads, joining 3.
    f.SetJoiningMode(true, "GB1$GB2*");
    f.SetCandidates({"GB1", "GB2"});
    EXPECT_TRUE(f.CheckBox1->isChecked());
    EXPECT_TRUE(f.RadioButtons[2]->isChecked());
    EXPECT_EQ(f.Edit2->text(), "GB1");
    EXPECT_EQ(f.Edit3->text(), "GB2");
    // Leaving the mode must also empty the bead state, or the next use would start with GB1 and
    // GB2.
    f.SetJoiningMode(false);
    EXPECT_FALSE(f.CheckBox1->isChecked());
    EXPECT_TRUE(f.Edit2->text().isEmpty());
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST(SelectProfileJoining, TwoBeadsByDoubleClicks) {
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    // The two beads are joined by $ and the joining mark stands once, after the second: button 0
    // adds nothing, button 1 adds !.
    for (const auto& [joining, text] : {std::pair{0, "GB1$GB2"}, std::pair{1, "GB1$GB2!"}}) {
        TF_SelectProfile f;
        f.SetJoiningMode(true, "");
        f.SetCandidates({"GB1", "GB2"});
        f.CheckBox1->setChecked(true);
        f.RadioButtons[size_t(joining)]->setChecked(true);
        // Both runs share one message log, and each adds two messages, so the second starts at 2
        // and only the growth can be checked.
        const qsizetype before = dialogs.Messages().size();
        // A click comes before the double click, as with a real mouse. The first double click
        // fills Edit2, the next accepted one Edit3.
        f.LabelClick(0);
        f.TileDoubleClick(0);
        EXPECT_EQ(f.Edit2->text(), "GB1");
        // OK with the vertical bead missing: message, the picker stays open.
        f.show();
        f.MyButton3Click();
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.SelectedCode.isEmpty());
        EXPECT_EQ(dialogs.Messages().size(), before + 1);
        f.TileDoubleClick(0);  // the same bead twice: refused
        EXPECT_TRUE(f.Edit3->text().isEmpty());
        EXPECT_EQ(dialogs.Messages().size(), before + 2);
        f.LabelClick(1);
        f.TileDoubleClick(1);
        EXPECT_EQ(f.Edit3->text(), "GB2");
        f.MyButton3Click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.SelectedCode, text);
    }
}

TEST(SelectProfileAdjoining, PicksCountedAgainstTheCallersSet) {
    ScriptedDialogs dialogs;
    ScopedDialogs scope{dialogs};
    TF_SelectProfile f;
    // With a count of 3 two picks are taken. The third, C, is refused with one message and the
    // text stays A$B.
    f.SetAdjoiningMode(true, "", 3);
    f.SetCandidates({"A", "B", "C"});
    for (int slot = 0; slot < 3; ++slot) {
        f.LabelClick(slot);
        f.TileDoubleClick(slot);
    }
    EXPECT_EQ(f.Edit4->text(), "A$B");
    EXPECT_EQ(dialogs.Messages().size(), 1);
    // Paging or searching starts again from the caller's text.
    f.Edit1Change("");
    EXPECT_TRUE(f.Edit4->text().isEmpty());
    f.LabelClick(2);
    f.TileDoubleClick(2);
    f.MyButton3Click();
    EXPECT_EQ(f.SelectedCode, "C");
    f.SetAdjoiningMode(false);
    EXPECT_FALSE(f.Edit4->isVisibleTo(&f));
}

}  // namespace
}  // namespace kesto
