// The run-time property dialog of a set and the set picker of an opening type.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "designer/Windowdoor2.h"
#include "dialogs/FormaDefinita.h"
#include "dialogs/engine/SetHelp.h"
#include "dialogs/pickers/Setare.h"
#include "app/engine/NumberBox.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

ObiectEcran2 Obj(int type, const QString& caption, const QString& var, const QString& value, int left, int top,
                 int w, int h) {
    ObiectEcran2 o;
    o.Type = type;
    o.Caption = caption;
    o.VarName = var;
    o.Value = value;
    o.Left = left;
    o.Top = top;
    o.Width = w;
    o.Height = h;
    return o;
}

// Check box X, an empty radio group, check box *C, edit *W, radio group
// *SIDE with three items, a frame with a text.
SetHelpTree Definition() {
    SetHelpTree t;
    t.push_back(Obj(TIP_CHECKBOX, "x", "X", "*", 10, 0, 97, 17));
    t.push_back(Obj(TIP_RADIOGROUP, "empty", "*E", "", 10, 20, 185, 40));
    t.push_back(Obj(TIP_CHECKBOX, "c", "*C", "", 10, 70, 97, 17));
    t.push_back(Obj(TIP_EDIT, "", "*W", "700", 10, 95, 121, 25));
    ObiectEcran2 side = Obj(TIP_RADIOGROUP, "side", "*SIDE", "L", 200, 0, 185, 100);
    side.RadioItems = {{"Left", "L", nullptr}, {"Right", "R", nullptr}, {"Top", "T", nullptr}};
    t.push_back(side);
    ObiectEcran2 frame = Obj(TIP_FRAME, "frame", "", "", 200, 120, 150, 60);
    frame.Children.push_back(Obj(TIP_TEXT, "inside", "", "", 5, 20, 100, 17));
    t.push_back(frame);
    return t;
}

QString Answer(TFormaDefinita& w) {
    std::vector<Rezultat> answers;
    ReadPropertyDialog(w, answers);
    return ComposePropertyValues(answers);
}

TEST(PropertyDialog, BuiltFromTheDefaultsAnsweredAndReopened) {
    TFormaDefinita w;
    BuildPropertyDialog(w, Definition(), "#@#");
    ASSERT_EQ(w.Definition.size(), 6u);
    // The empty radio group has its box and the build went on after it.
    ASSERT_NE(w.Definition[1].Control, nullptr);
    for (size_t i = 2; i < 6; ++i) EXPECT_NE(w.Definition[i].Control, nullptr) << i;
    auto* x = qobject_cast<QCheckBox*>(w.Definition[0].Control);
    auto* c = qobject_cast<QCheckBox*>(w.Definition[2].Control);
    auto* edit = qobject_cast<QLineEdit*>(w.Definition[3].Control);
    auto* side = qobject_cast<QGroupBox*>(w.Definition[4].Control);
    ASSERT_TRUE(x && c && edit && side);
    EXPECT_EQ(side->geometry(), QRect(200, 50, 185, 100));  // below the strip of the buttons
    EXPECT_EQ(edit->geometry(), QRect(10, 145, 121, 25));
    // Three items in a group 100 high: 15 apart from 15 down.
    for (int i = 0; i < 3; ++i) {
        auto* r = qobject_cast<QRadioButton*>(w.Definition[4].RadioItems[size_t(i)].Button);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->geometry(), QRect(5, 15 + 15 * i, 113, 17));
        EXPECT_EQ(r->isChecked(), i == 0);
    }
    EXPECT_TRUE(x->isChecked());
    EXPECT_EQ(edit->text(), "700");
    EXPECT_EQ(w.Definition[5].Control->findChildren<QLabel*>().size(), 1);
    EXPECT_EQ(Answer(w), "X|*E=|*C=|*W=700|*SIDE=L|");

    // The user answers; reopening the dialog with the answers shows them again.
    x->setChecked(false);
    c->setChecked(true);
    edit->setText("650");
    qobject_cast<QRadioButton*>(w.Definition[4].RadioItems[2].Button)->setChecked(true);
    const QString answered = Answer(w);
    EXPECT_EQ(answered, "*E=|*C=*|*W=650|*SIDE=T|");
    BuildPropertyDialog(w, Definition(), answered);
    EXPECT_EQ(Answer(w), answered);
    EXPECT_EQ(w.findChildren<QCheckBox*>().size(), 2);  // the previous build's controls are gone
}

// An edit whose default is a number is a number box: OK refuses a text that
// is no number of its range with the message every number box gives, naming
// the edit by the text written before it, and the dialog stays open.
TEST(PropertyDialog, ANumberEditTakesNumbersOnly) {
    ScriptedDialogs dialogs;
    ScopedDialogs scope(dialogs);
    SetHelpTree t;
    t.push_back(Obj(TIP_TEXT, "Drain caps", "", "", 10, 70, 150, 17));
    t.push_back(Obj(TIP_TEXT, "Handle height", "", "", 10, 125, 100, 17));
    t.push_back(Obj(TIP_EDIT, "", "*W", "700", 120, 120, 121, 25));
    t.push_back(Obj(TIP_EDIT, "", "*NOTE", "", 120, 160, 121, 25));
    t.push_back(Obj(TIP_EDIT, "", "*OFFSET", "-2.5", 120, 200, 121, 25));
    EXPECT_EQ(PropertyEditCaption(t, 2), "Handle height");
    EXPECT_EQ(PropertyEditCaption(t, 3), "NOTE") << "no text on its line: its variable";
    EXPECT_FALSE(PropertyNumberRange(t[3])) << "a text edit takes any text";
    const NumberRange whole{0, kMaxPropertyNumber, true}, any{-kMaxPropertyNumber, kMaxPropertyNumber, false};
    ASSERT_TRUE(PropertyNumberRange(t[2]));
    EXPECT_TRUE(PropertyNumberRange(t[2])->Whole);

    TFormaDefinita w;
    BuildPropertyDialog(w, t, "#@#");
    auto* height = qobject_cast<QLineEdit*>(w.Definition[2].Control);
    auto* note = qobject_cast<QLineEdit*>(w.Definition[3].Control);
    auto* offset = qobject_cast<QLineEdit*>(w.Definition[4].Control);
    ASSERT_TRUE(height && note && offset);
    note->setText("anything");
    struct Case {
        const char* height;
        const char* offset;
        QString refusal;  // empty: taken
    } cases[] = {{"abc", "0", NumberBoxRefusal("Handle height", "abc", whole)},
                 {"", "0", NumberBoxRefusal("Handle height", "", whole)},
                 {"-5", "0", NumberBoxRefusal("Handle height", "-5", whole)},
                 {"650.5", "0", NumberBoxRefusal("Handle height", "650.5", whole)},
                 {"650", "x", NumberBoxRefusal("OFFSET", "x", any)},
                 {"650", "-3.5", QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        dialogs.Clear();
        w.setResult(0);
        height->setText(c.height);
        offset->setText(c.offset);
        w.MyButton1Click();
        if (c.refusal.isEmpty()) {
            EXPECT_TRUE(dialogs.Messages().isEmpty());
            EXPECT_EQ(w.result(), 1);
        } else {
            EXPECT_EQ(dialogs.Messages(), QStringList{c.refusal});
            EXPECT_NE(w.result(), 1) << "the dialog stays open";
        }
    }
    EXPECT_EQ(Answer(w), "*W=650|*NOTE=anything|*OFFSET=-3.5|");
}

struct SetPickerTest : test::DemoStateFixture {
    void SetUp() override {
        DemoStateFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM Series_Sets"));
        ASSERT_TRUE(state.ADOConnection2.Exec(
            "INSERT INTO Series_Sets (Series, Coords, Sets_Nr) VALUES ('K50', '1A', 'DD-50'), "
            "('K50', '1A100', 'DK-50'), ('all', '1A011', 'FIX-50'), ('O''X', '1A', 'HW-50'), ('K50', '1B', 'HW-50')"));
    }
    QStringList Listed(TF_Setare& p, const QString& series, int layer, int tag) {
        p.Series = series;
        p.Layer = layer;
        p.ButtonTag = tag;
        p.FormShow();
        QStringList out;
        for (int r = 0; r < p.DBGrid1->rowCount(); ++r) out << p.DBGrid1->item(r, 0)->text();
        return out;
    }
};

TEST_F(SetPickerTest, RowsByOpeningTypeSeriesAndLevel) {
    TF_Setare p;
    EXPECT_EQ(Listed(p, "K50", 0, 0), (QStringList{"DD-50", "DK-50"}));
    EXPECT_EQ(Listed(p, "K50", 1, 0), (QStringList{"DD-50", "FIX-50"}));
    EXPECT_EQ(Listed(p, "K50", 2, 0), (QStringList{"DD-50", "FIX-50"}));
    EXPECT_EQ(Listed(p, "K50", 0, 1), (QStringList{"HW-50"}));
    // The series is bound: a quote in it is a character of the name.
    EXPECT_EQ(Listed(p, "O'X", 0, 0), QStringList{"HW-50"});
    EXPECT_EQ(Listed(p, "K50", 5, 0), QStringList{});
}

TEST_F(SetPickerTest, ClickOkCancelAndTheCloseBox) {
    TF_Setare p;
    Listed(p, "K50", 0, 0);
    EXPECT_EQ(p.Result, "DD-50") << "the list opens on its first set";
    p.DBGrid1CellClick(1);
    EXPECT_EQ(p.Result, "DK-50");
    EXPECT_TRUE(p.Label1->isVisibleTo(&p));  // no picture for this set
    p.Button1->click();
    EXPECT_EQ(p.result(), 1);
    EXPECT_EQ(p.Result, "DK-50");
    p.DBGrid1CellClick(0);
    p.Button2->click();
    EXPECT_TRUE(p.Result.isEmpty());
    // The close box (and Escape) is Cancel too.
    p.DBGrid1CellClick(0);
    p.show();
    p.DBGrid1CellClick(0);
    p.close();
    EXPECT_TRUE(p.Result.isEmpty());
}

// The list opens on the surface's present set, else on the first set, that
// row chosen (what OK and Enter give) and the list holding the focus; every
// set number is shown whole.
TEST_F(SetPickerTest, OpensOnThePresentSetElseOnTheFirst) {
    ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Series_Sets (Series, Coords, Sets_Nr) VALUES ('K50', '1A', 'DKP-50')"));
    const struct {
        const char* present;
        int row;
        const char* result;
    } cases[] = {{"", 0, "DD-50"}, {"DK-50", 1, "DK-50"}, {"dkp-50", 2, "DKP-50"}, {"HW-50", 0, "DD-50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present);
        TF_Setare p;
        p.Current = QString::fromLatin1(c.present);
        p.show();
        ASSERT_EQ(Listed(p, "K50", 0, 0), (QStringList{"DD-50", "DK-50", "DKP-50"}));
        EXPECT_EQ(p.DBGrid1->currentRow(), c.row);
        ASSERT_EQ(p.DBGrid1->selectedItems().size(), 2);
        EXPECT_EQ(p.DBGrid1->selectedItems().front()->row(), c.row);
        EXPECT_EQ(p.Result, c.result);
        EXPECT_EQ(p.focusWidget(), p.DBGrid1);
        const int textWidth = p.DBGrid1->fontMetrics().horizontalAdvance(QStringLiteral("DKP-50"));
        EXPECT_GT(p.DBGrid1->columnWidth(0), textWidth);
        p.Button1->click();
        EXPECT_EQ(p.Result, c.result);
    }
    // Down chooses the next set as a click on it does.
    TF_Setare p;
    p.show();
    Listed(p, "K50", 0, 0);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(p.DBGrid1, &down);
    EXPECT_EQ(p.Result, "DK-50");
    p.close();
    // An opening type without a set: nothing chosen.
    p.Current = QStringLiteral("DK-50");
    EXPECT_EQ(Listed(p, "K50", 5, 0), QStringList{});
    EXPECT_TRUE(p.Result.isEmpty());
}

TEST(SetPicker, PicturesAreFittedAndCentred) {
    EXPECT_EQ(TF_Setare::PicturePlacement(200, 100), QRect(312, 52, 177, 88));
    EXPECT_EQ(TF_Setare::PicturePlacement(100, 200), QRect(356, 8, 88, 177));
    EXPECT_EQ(TF_Setare::PicturePlacement(50, 50), QRect(312, 8, 177, 177));
    EXPECT_TRUE(TF_Setare::PicturePlacement(0, 10).isEmpty());
}

TEST(OpeningTypeButtons, TheSixteenButtonsAndTheirCodes) {
    TF_WD wd;
    const QStringList names{"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn5",  "BitBtn4",  "BitBtn6",  "BitBtn7",  "BitBtn8",
                            "BitBtn9", "BitBtn13", "BitBtn10", "BitBtn14", "BitBtn11", "BitBtn12", "BitBtn19", "BitBtn20"};
    const QStringList codes{"1A", "1B", "1C", "2A", "1D", "2B", "3A", "3B",
                            "3C", "5A", "3D", "5B", "4A", "4B", "5C", "5D"};
    ASSERT_EQ(wd.OpeningButtons.size(), 16u);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(wd.OpeningButtons[size_t(i)]->objectName(), names[i]);
        EXPECT_EQ(OpeningTypeCode(wd.OpeningButtons[size_t(i)]->property("Tag").toInt()), codes[i]) << i;
    }
}

}  // namespace
}  // namespace kesto
