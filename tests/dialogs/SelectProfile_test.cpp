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

namespace kesto {
namespace {

QStringList Codes(int n) {
    QStringList l;
    for (int i = 1; i <= n; ++i) l << QStringLiteral("P%1").arg(i);
    return l;
}

// Types `text` into the box as the user does.
void Type(QLineEdit* e, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(e, &press);
    }
}

int VisibleTiles(const TF_SelectProfile& f) {
    int n = 0;
    for (QLabel* l : f.TileLabels) n += l->isVisibleTo(&f) ? 1 : 0;
    return n;
}

TEST(SelectProfile, TilesStandInTwoRowsOfFour) {
    TF_SelectProfile f;
    f.SetCandidates(Codes(8));
    const int lefts[] = {20, 190, 360, 530};
    for (int t = 0; t < 8; ++t) {
        EXPECT_EQ(f.TilePanels[size_t(t)]->geometry(), QRect(lefts[t % 4], t < 4 ? 80 : 230, 150, 100)) << t;
        EXPECT_EQ(f.TileLabels[size_t(t)]->geometry().topLeft(), QPoint(lefts[t % 4], t < 4 ? 65 : 215)) << t;
        EXPECT_EQ(f.TileLabels[size_t(t)]->text(), QStringLiteral("P%1").arg(t + 1));
    }
}

TEST(SelectProfile, Paging) {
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
    f.LabelClick(1);
    f.MyButton1Click();
    EXPECT_EQ(f.TileLabels[1]->styleSheet(), "color: black");
    f.MyButton3Click();
    EXPECT_EQ(f.SelectedCode, "P10");
    EXPECT_EQ(f.SelectedIndex, 9);
}

TEST(SelectProfile, AnswerIsTheCodeMappedByText) {
    // Duplicates and a pair make working-list positions differ from the caller's.
    const QStringList caller{"P1", "P1", "A$B!", "P2"};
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
    f.SetCandidates({"AB1", "CD2", "XAB3", "ab4"});
    f.LabelClick(1);
    Type(f.Edit1, "ab");
    EXPECT_EQ(f.Edit1->text(), "AB");
    EXPECT_EQ(VisibleTiles(f), 2);
    EXPECT_EQ(f.TileLabels[1]->text(), "XAB3");
    EXPECT_EQ(f.Pages.Selected(), -1);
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
    EXPECT_EQ(ShowSelectProfile(&f, &caller), "P8");
    EXPECT_EQ(f.SelectedIndex, 1);
    EXPECT_EQ(f.CallerList, &caller);
}

}  // namespace
}  // namespace kesto
