// The designer's section mode: switched by its pop-up item, it hides the
// editing panels and draws the position reduced with the sections of the spans
// chosen by a double click on their markers; switched off, all comes back.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <gtest/gtest.h>

#include "designer/Windowdoor2.h"
#include "support/DesignerOnDemo.h"

using namespace kesto;

namespace {

class SectionMode : public test::DesignerOnDemo {
protected:
    void SetUp() override {
        test::DesignerOnDemo::SetUp();
        if (HasFatalFailure()) return;
        // The profiles' drawings, beside the program as it keeps them.
        const QDir from(QStringLiteral(KESTO_SOURCE_DIR "/data/DXFs"));
        ASSERT_TRUE(QDir().mkpath(dir.File("DXFs")));
        for (const QString& name : from.entryList(QDir::Files))
            ASSERT_TRUE(QFile::copy(from.filePath(name), dir.File("DXFs/" + name)));
        ASSERT_NO_FATAL_FAILURE(Open(QStringLiteral("W2")));
        ASSERT_TRUE(F_WD->Session);
    }
    // A double click on the middle of a rectangle of the last drawing.
    void DoubleClickOn(const TRect& r) {
        F_WD->MouseX = (r.left + r.right) / 2;
        F_WD->MouseY = (r.top + r.bottom) / 2;
        F_WD->Image1DblClick();
    }
    std::vector<bool> PanelsShown() const {
        return {F_WD->Panel1->isVisibleTo(F_WD), F_WD->Panel2->isVisibleTo(F_WD), F_WD->Panel4->isVisibleTo(F_WD)};
    }
};

}  // namespace

TEST_F(SectionMode, MarkersChooseTheSectionsAndTheModeGivesBackThePanels) {
    TF_WD* wd = F_WD;
    ASSERT_NE(wd->SectionMode1, nullptr);
    EXPECT_TRUE(wd->PopupMenu1->actions().contains(wd->SectionMode1));
    EXPECT_FALSE(wd->SectionMode1->isChecked());
    const std::vector<bool> before = PanelsShown();
    ASSERT_EQ(before, std::vector<bool>({true, true, true}));
    const int32_t fullRight = wd->Session->Layout().ColumnLinePixels[wd->Session->Layout().ColumnLinePixelsLast];
    const QImage normal = wd->Image1->Picture.copy();

    wd->SectionMode1->trigger();
    ASSERT_TRUE(wd->SectionMode1->isChecked());
    EXPECT_EQ(PanelsShown(), std::vector<bool>({false, false, false}));
    const DrawingLayout& layout = wd->Session->Layout();
    EXPECT_LT(layout.ColumnLinePixels[layout.ColumnLinePixelsLast], fullRight) << "the position is drawn smaller";
    EXPECT_NE(wd->Image1->Picture, normal);
    EXPECT_EQ(wd->SectionRow, -1);
    EXPECT_EQ(wd->SectionColumn, -1);

    // W2 has two row spans and two column spans: each marker chooses its own.
    const QImage none = wd->Image1->Picture.copy();
    DoubleClickOn(layout.SectionRowPickRects.Get(1));
    EXPECT_EQ(wd->SectionRow, 1);
    EXPECT_EQ(wd->SectionColumn, -1);
    EXPECT_NE(wd->Image1->Picture, none) << "the row section is drawn";
    DoubleClickOn(layout.SectionColumnPickRects.Get(0));
    EXPECT_EQ(wd->SectionRow, 1);
    EXPECT_EQ(wd->SectionColumn, 0);
    // Off every marker: nothing changes, and no editor opens on the drawing.
    const QImage chosen = wd->Image1->Picture.copy();
    wd->MouseX = 2;
    wd->MouseY = 2;
    wd->Image1DblClick();
    EXPECT_EQ(wd->SectionRow, 1);
    EXPECT_EQ(wd->SectionColumn, 0);
    EXPECT_EQ(wd->Image1->Picture, chosen);
    EXPECT_FALSE(wd->e->isVisible());
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('|').toStdString();

    // Off again: the panels as they were, the full drawing.
    wd->SectionMode1->trigger();
    EXPECT_FALSE(wd->SectionMode1->isChecked());
    EXPECT_EQ(PanelsShown(), before);
    EXPECT_EQ(wd->Session->Layout().ColumnLinePixels[wd->Session->Layout().ColumnLinePixelsLast], fullRight);
    EXPECT_EQ(wd->Image1->Picture, normal);

    // Shown again, the window has no span chosen.
    wd->hide();
    wd->show();
    EXPECT_EQ(wd->SectionRow, -1);
    EXPECT_EQ(wd->SectionColumn, -1);
}

// A panel the user had hidden stays hidden when the section mode ends.
TEST_F(SectionMode, APanelHiddenBeforeStaysHidden) {
    F_WD->Panel1->hide();
    F_WD->SectionMode1->trigger();
    F_WD->SectionMode1->trigger();
    EXPECT_FALSE(F_WD->Panel1->isVisibleTo(F_WD));
    EXPECT_TRUE(F_WD->Panel2->isVisibleTo(F_WD));
    EXPECT_TRUE(F_WD->Panel4->isVisibleTo(F_WD));
}
