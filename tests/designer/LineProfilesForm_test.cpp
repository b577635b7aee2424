// The designer's grid line profiles and typed sizes on the demo project: a
// double click on the mullion offers the series' mullion profiles in the
// picker, a double click on a column's dimension number types its width, the
// Frame and Mullion tools, and a click leaving the surface chooser; the tools
// and the glass search when their lists cannot be read.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/DesignerOnDemo.h"
#include "app/engine/NumberBox.h"
#include "designer/engine/DrawingLayout.h"
#include "designer/engine/GridLineProfiles.h"
#include "designer/engine/ProfileQuery.h"
#include "dialogs/pickers/Selectprofile.h"
#include "support/RefusedReads.h"

using namespace kesto;

namespace {

class DesignerLineProfiles : public test::DesignerOnDemo {
protected:
    void SetUp() override {
        DesignerOnDemo::SetUp();
        saved = F_SelectProfile;
        F_SelectProfile = &picker;
    }
    void TearDown() override {
        F_SelectProfile = saved;
        // The picker ran as a window of the designer it was opened from; the
        // designer must not delete it with itself.
        picker.setParent(nullptr);
        DesignerOnDemo::TearDown();
    }
    // The next picker run chooses `code` (empty: Cancel) and keeps what it offered.
    void Answer(const QString& code) {
        QMetaObject::invokeMethod(
            &picker,
            [this, code] {
                offered = picker.Candidates;
                ++runs;
                if (code.isEmpty()) {
                    picker.MyButton4Click();
                    return;
                }
                picker.Edit1Change(code);
                picker.LabelClick(0);
                picker.MyButton3Click();
            },
            Qt::QueuedConnection);
    }
    static void DoubleClickAt(int x, int y) {
        F_WD->Image1MouseMove(x, y);
        F_WD->Image1DblClick();
    }
    static QStringList Candidates(std::initializer_list<const char*> roles) {
        QStringList out;
        for (const char* role : roles) BuildProfileQuery(App().ADOConnection2, role, "K50", out);
        return out;
    }
    TF_SelectProfile picker;
    TF_SelectProfile* saved = nullptr;
    QStringList offered;
    int runs = 0;
};

TEST_F(DesignerLineProfiles, DoubleClickOnTheMullionThenTypeTheLeftColumn) {
    Open("W2");
    WDPosition& p = F_WD->EditedPosition();
    const DrawingLayout& layout = F_WD->Session->Layout();
    ASSERT_EQ(layout.ColumnLinePixelsLast, 2);
    ASSERT_EQ(p.ColumnProfiles.Prof_nr[1], "K50-102");

    // The mullion runs in the lower part, below the transom.
    Answer("K50-301");
    DoubleClickAt(layout.ColumnLinePixels[1], (layout.RowLinePixels[1] + layout.RowLinePixels[2]) / 2 + 25);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(offered, Candidates({"05", "03"}));
    EXPECT_EQ(p.ColumnProfiles.Prof_nr[1], "K50-301");
    EXPECT_EQ(p.ColumnProfiles.Prof_nr[0], "K50-101") << "the frame keeps its profile";
    EXPECT_TRUE(F_WD->Session->Changed());

    // A cancelled pick on the top frame line changes nothing.
    Answer(QString());
    DoubleClickAt((layout.ColumnLinePixels[0] + layout.ColumnLinePixels[1]) / 2 + 25, layout.RowLinePixels[0]);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(offered, Candidates({"01"}));
    EXPECT_EQ(p.RowProfiles.Prof_nr[0], "K50-101");

    // 600 typed on the left column's number: both columns are typed now, so
    // the overall width is their sum.
    const TRect left = layout.WidthLabelRects.Get(1);
    QMetaObject::invokeMethod(
        F_WD,
        [] {
            F_WD->e->setText("600");
            emit F_WD->e->returnPressed();
        },
        Qt::QueuedConnection);
    DoubleClickAt((left.left + left.right) / 2, (left.top + left.bottom) / 2);
    EXPECT_FALSE(F_WD->e->isVisible());
    EXPECT_EQ(F_WD->f->text(), "0");
    EXPECT_EQ(p.PartWidth, "600/750");
    EXPECT_DOUBLE_EQ(p.ColumnWidths[0], 600);
    EXPECT_DOUBLE_EQ(p.ColumnWidths[1], 750);
    EXPECT_FLOAT_EQ(p.Width, 1350);
    EXPECT_EQ(F_WD->FixedColumn[0], 1);
    EXPECT_EQ(runs, 2) << "a dimension number opens no picker";
}

// A size typed on a dimension number is a number box: what is no size is
// refused with the message every number box gives, and nothing changes.
TEST_F(DesignerLineProfiles, ATypedSizeThatIsNoSizeIsRefused) {
    Open("W2");
    WDPosition& p = F_WD->EditedPosition();
    const DrawingLayout& layout = F_WD->Session->Layout();
    const float width = p.Width;
    const QString partWidth = p.PartWidth;
    struct Case {
        int label;  // 0 the overall width, 1 the left column
        const char* text;
        const char* caption;
        NumberRange range;
    } cases[] = {{0, "abc", "Width", {1, kMaxTypedSize, false}},
                 {0, "0", "Width", {1, kMaxTypedSize, false}},
                 {0, "-500", "Width", {1, kMaxTypedSize, false}},
                 {0, "99999999", "Width", {1, kMaxTypedSize, false}},
                 {1, "abc", "Column 1", {0, kMaxTypedSize, false}},
                 {1, "-1", "Column 1", {0, kMaxTypedSize, false}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        dialogs.Clear();
        const TRect r = layout.WidthLabelRects.Get(c.label);
        const QString text = QString::fromLatin1(c.text);
        QMetaObject::invokeMethod(
            F_WD,
            [text] {
                F_WD->e->setText(text);
                emit F_WD->e->returnPressed();
            },
            Qt::QueuedConnection);
        DoubleClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        EXPECT_FALSE(F_WD->e->isVisible());
        EXPECT_EQ(dialogs.Messages(), QStringList{NumberBoxRefusal(c.caption, text, c.range)});
        EXPECT_FLOAT_EQ(p.Width, width);
        EXPECT_EQ(p.PartWidth, partWidth);
        EXPECT_FALSE(F_WD->Session->Changed());
    }
    // A size in the range is taken.
    dialogs.Clear();
    const TRect r = layout.WidthLabelRects.Get(0);
    QMetaObject::invokeMethod(
        F_WD,
        [] {
            F_WD->e->setText("1800");
            emit F_WD->e->returnPressed();
        },
        Qt::QueuedConnection);
    DoubleClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_FLOAT_EQ(p.Width, 1800);
}

TEST_F(DesignerLineProfiles, FrameAndMullionToolsAndTheSurfaceChooser) {
    Open("W2");
    WDPosition& p = F_WD->EditedPosition();
    // Frame: every outer line.
    Answer("K50-103");
    F_WD->Button12Click();
    EXPECT_EQ(offered, Candidates({"01"}));
    for (const ProfList* l : {&p.RowProfiles, &p.ColumnProfiles}) {
        EXPECT_EQ(l->Prof_nr.Get(0), "K50-103");
        EXPECT_EQ(l->Prof_nr.Get(2), "K50-103");
        EXPECT_EQ(l->Prof_nr.Get(1), "K50-102");
    }
    // Mullion: the inner horizontal lines.
    Answer("K50-301");
    F_WD->Button15Click();
    EXPECT_EQ(offered, Candidates({"05", "04"}));
    EXPECT_EQ(p.RowProfiles.Prof_nr[1], "K50-301");
    EXPECT_EQ(p.ColumnProfiles.Prof_nr[1], "K50-102");

    // A double click on a surface number chooses it; a click leaves it.
    const TRect s = F_WD->Session->Layout().SurfaceLabelRects.Get(1);
    DoubleClickAt(s.left + 3, s.top + 3);
    EXPECT_TRUE(F_WD->f->isVisible());
    EXPECT_EQ(F_WD->f->text(), "2");
    F_WD->Image1Click();
    EXPECT_FALSE(F_WD->f->isVisible());
    EXPECT_EQ(F_WD->f->text(), "0");
    EXPECT_TRUE(F_WD->selgeam->text().isEmpty());
    EXPECT_EQ(runs, 2);
}

TEST_F(DesignerLineProfiles, CurtainWallLayerTakesTheLayerProfiles) {
    Open("CW1", true);
    WDPosition& p = F_WD->EditedPosition();
    F_WD->l2->setChecked(true);
    F_WD->UpdateLayerButtons();
    ASSERT_EQ(F_WD->Session->CurrentLayer(), 0);
    Answer("K50-301");
    F_WD->Button14Click();  // Transom: the inner vertical lines
    EXPECT_EQ(offered, Candidates({"05", "03", "09"}));
    for (int c = 1; c <= p.NRCOLS() - 2; ++c) {
        EXPECT_EQ(p.Layers[0].ColumnProfiles.Prof_nr.Get(c), "K50-301");
        EXPECT_EQ(p.ColumnProfiles.Prof_nr.Get(c), "K50-103");
    }
    // The drawing takes no double click while a layer is shown.
    const DrawingLayout& layout = F_WD->Session->Layout();
    DoubleClickAt(layout.ColumnLinePixels[1], (layout.RowLinePixels[0] + layout.RowLinePixels[1]) / 2);
    EXPECT_EQ(runs, 1);
}

// A tool whose list cannot be read (the settings held by another
// connection): told once, the table not read and why, in the user's
// language; no picker opens and the position keeps what it had.
TEST_F(DesignerLineProfiles, AToolWhoseListCannotBeReadIsToldAndOpensNoPicker) {
    Open("W2");
    WDPosition& p = F_WD->EditedPosition();
    F_WD->f->setText("1");
    const WDPosition before = p;
    int opened = 0;
    QTimer closer;  // a picker opened all the same is closed
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget(); m && m != F_WD) {
            ++opened;
            m->close();
        }
    });
    closer.start(10);
    Database& settings = App().ADOConnection2;
    Database holder("holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    const struct {
        const char* what;
        std::function<void()> click;
        const char* table;
    } tools[] = {
        {"casement", [] { F_WD->Button13Click(); }, "SETS"},
        {"glazing bead", [] { F_WD->Button17Click(); }, "GEAM"},
        {"frame", [] { F_WD->Button12Click(); }, "Series_Profiles"},
    };
    test::InEachLanguage(settings, [&](int lang) {
        for (const auto& t : tools) {
            SCOPED_TRACE(testing::Message() << t.what << ", language " << lang);
            dialogs.Clear();
            const QString reason = test::RunRefused(settings, holder, false, t.table, "", t.click);
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, t.table, reason);
            EXPECT_EQ(opened, 0);
            EXPECT_EQ(runs, 0);
            EXPECT_EQ(p.Fields.Field.Get(0).Casement, before.Fields.Field.Get(0).Casement);
            EXPECT_EQ(p.Fields.Field.Get(0).GlazingBead, before.Fields.Field.Get(0).GlazingBead);
            EXPECT_EQ(p.ColumnProfiles.Prof_nr.Get(0), before.ColumnProfiles.Prof_nr.Get(0));
        }
    });
    closer.stop();
}

// The glass search runs at each key typed in its box. A glass list that
// cannot be read (the settings held by another connection) shows no glass and
// is told once, the table not read and why, in the user's language, however
// many keys are typed; what was typed stays. Once a key finds the list read,
// a new failure is told again, once.
TEST_F(DesignerLineProfiles, AGlassListThatCannotBeReadIsToldOnceNotAtEachKey) {
    Open("W2");
    QLineEdit* box = F_WD->Edit3;
    // Keys as the keyboard gives them to the box (lower case: the box puts
    // each letter in upper case, a second search of the same key).
    const auto type = [box](const QString& text) {
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &release);
        }
    };
    const auto shown = [] {
        QStringList out;
        for (int i = 0; i < F_WD->list1->count(); ++i) out << F_WD->list1->itemText(i);
        return out;
    };
    Database& settings = App().ADOConnection2;
    Database holder("holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    test::InEachLanguage(settings, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        box->clear();
        dialogs.Clear();
        QString reason = test::RunRefused(settings, holder, false, "GEAM", "", [&] { type("lo"); });
        test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "GEAM", reason);
        EXPECT_EQ(box->text(), "LO");
        EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(','));

        // Read again: the glass found, nothing told.
        dialogs.Clear();
        type("w");
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_EQ(box->text(), "LOW");
        const QStringList found = shown();
        EXPECT_FALSE(found.isEmpty());

        // Refused again: told again, once, and the glass found before is gone.
        dialogs.Clear();
        reason = test::RunRefused(settings, holder, false, "GEAM", "", [&] { type("e."); });
        test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "GEAM", reason);
        EXPECT_EQ(box->text(), "LOWE.");
        EXPECT_TRUE(shown().isEmpty()) << qPrintable(shown().join(','));
    });
}

}  // namespace
