// The property dialog designer and the list of set dialogs: adding, moving and
// resizing controls with the mouse, radio items from the grid, saving only as
// an administrator, copying to a new code, and a designed dialog answered at
// run time.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "app/widgets/UnsavedInput.h"
#include "dialogs/FormaDefinita.h"
#include "dialogs/Sethelp.h"
#include "dialogs/Setpropeditor.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

struct Designer : test::DemoStateFixture {
    void SetUp() override {
        DemoStateFixture::SetUp();
        if (HasFatalFailure()) return;
        state.LangId = 1;
        CollectedMessages loadNotes;
        LoadMessages(loadNotes);
    }
    void TearDown() override {
        delete F_SetHelp;
        delete EditorResurse;
        DemoStateFixture::TearDown();
    }
    int Count(const QString& sql, const QVariantList& params = {}) {
        const auto v = state.ADOConnection2.Scalar(sql, params);
        return v ? v->toInt() : -1;
    }
};

void Mouse(QWidget* c, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, QPointF(at), c->mapToGlobal(QPointF(at)), button, held, {});
    QApplication::sendEvent(c, &e);
}

void Drag(QWidget* c, QPoint from, QPoint to) {
    Mouse(c, QEvent::MouseButtonPress, from);
    Mouse(c, QEvent::MouseMove, to);
    Mouse(c, QEvent::MouseButtonRelease, to);
}

// Types into a line edit as the user does (textEdited follows).
void Type(QLineEdit* e, const QString& text) {
    for (QChar ch : text) {
        QKeyEvent k(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(e, &k);
    }
}

TEST_F(Designer, ControlsAreAddedMovedAndResizedWithTheMouse) {
    TEditorResurse ed;
    ed.resize(538, 550);
    ed.show();
    QWidget* frame = ed.AddControl(TIP_FRAME);
    EXPECT_EQ(frame->geometry(), QRect(10, 10, 100, 100));
    // A text added while the frame is selected goes into it at 10, 20.
    QWidget* text = ed.AddControl(TIP_TEXT);
    EXPECT_EQ(text->parentWidget(), frame);
    EXPECT_EQ(text->pos(), QPoint(10, 20));
    ASSERT_EQ(ed.RecordOf(frame)->Children.size(), 1u);
    QWidget* check = ed.AddControl(TIP_CHECKBOX);
    EXPECT_EQ(check->parentWidget(), ed.resursa);
    EXPECT_EQ(check->size(), QSize(97, 17));
    EXPECT_EQ(ed.AddControl(TIP_EDIT)->size(), QSize(121, 25));
    EXPECT_EQ(ed.AddControl(TIP_RADIOGROUP)->size(), QSize(185, 105));

    // Pressed at 5 from the right but 30 from the bottom: a move, snapped.
    Drag(frame, QPoint(95, 70), QPoint(128, 93));
    EXPECT_EQ(frame->geometry(), QRect(40, 30, 100, 100));
    EXPECT_EQ(ed.RecordOf(frame)->Left, 40);
    // Pressed 3 px inside the corner and dragged up-left: no smaller than 43 x 23.
    Drag(frame, QPoint(97, 97), QPoint(-30, -30));
    EXPECT_EQ(frame->size(), QSize(43, 23));
    EXPECT_EQ(ed.RecordOf(frame)->Width, 43);
    // Dragged left of the surface: left 0.
    Drag(check, QPoint(5, 5), QPoint(-200, 5));
    EXPECT_EQ(check->x(), 0);
    // The design check box keeps its default when clicked.
    EXPECT_FALSE(static_cast<QCheckBox*>(check)->isChecked());
}

TEST_F(Designer, ADesignedDialogIsSavedLoadedAndAnsweredAtRunTime) {
    TEditorResurse ed;
    ed.show();
    // A check box X, ticked by default.
    ed.AddControl(TIP_CHECKBOX);
    Type(ed.variabila, "X");
    ed.caption->clear();
    Type(ed.caption, "Extra");
    ed.checkBoxChecked->click();
    // A radio group *R with the items of the grid rows (A,a), (empty,2), (B,b).
    QWidget* group = ed.AddControl(TIP_RADIOGROUP);
    ASSERT_TRUE(ed.listaCheckBox->isVisible());
    Type(ed.variabila, "*R");
    const std::vector<std::pair<const char*, const char*>> rows{{"A", "a"}, {"", "2"}, {"B", "b"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        if (ed.listaCheckBox->rowCount() <= int(i)) ed.listaCheckBox->setRowCount(int(i) + 1);
        ed.listaCheckBox->setItem(int(i), 1, new QTableWidgetItem(rows[i].second));
        ed.listaCheckBox->setItem(int(i), 0, new QTableWidgetItem(rows[i].first));
    }
    ed.MyButton7->click();
    ObiectEcran* r = ed.RecordOf(group);
    ASSERT_EQ(r->RadioItems.size(), 2u);
    EXPECT_EQ(r->RadioItems[1].Caption, "B");
    // Pressing item B makes its value the group's default.
    auto* b = qobject_cast<QRadioButton*>(r->RadioItems[1].Button);
    Mouse(b, QEvent::MouseButtonPress, QPoint(3, 3));
    Mouse(b, QEvent::MouseButtonRelease, QPoint(3, 3));
    EXPECT_EQ(r->Value, "b");
    EXPECT_EQ(ed.valoareDefault->text(), "b");
    ed.SelectControl(nullptr);

    SetHelpTree tree;
    SaveEditorToDefinition(ed, tree);
    ASSERT_EQ(tree.size(), 2u);  // in the order they were made
    EXPECT_EQ(tree[0].Type, TIP_CHECKBOX);
    EXPECT_EQ(tree[0].Value, "*");
    EXPECT_EQ(tree[0].Caption, "Extra");
    SetHelpItems list;
    list.Code = "NEW";
    FlattenSetHelpTree(list, tree);
    ASSERT_TRUE(SaveSetHelp(state.ADOConnection2, list, DialogsSink()));

    SetHelpItems loaded;
    ASSERT_TRUE(LoadSetHelp(state.ADOConnection2, loaded, "NEW", DialogsSink()));
    SetHelpTree again;
    BuildSetHelpTree(loaded, again);
    TFormaDefinita w;
    BuildPropertyDialog(w, again, "#@#");
    std::vector<Rezultat> answers;
    ReadPropertyDialog(w, answers);
    EXPECT_EQ(ComposePropertyValues(answers), "X|*R=b|");
    qobject_cast<QRadioButton*>(w.Definition[1].RadioItems[0].Button)->setChecked(true);
    qobject_cast<QCheckBox*>(w.Definition[0].Control)->setChecked(false);
    ReadPropertyDialog(w, answers);
    EXPECT_EQ(ComposePropertyValues(answers), "*R=a|");

    // Loaded back into the designer, deleted and saved again.
    LoadDefinitionIntoEditor(ed, again);
    ASSERT_EQ(ed.Controls.size(), 2u);
    ed.SelectControl(ed.Controls[0].Control);
    ed.DeleteClick();
    SaveEditorToDefinition(ed, tree);
    ASSERT_EQ(tree.size(), 1u);
    EXPECT_EQ(tree[0].RadioItems.size(), 2u);
}

TEST_F(Designer, TheListOpensSavesOnlyForAnAdministratorAndCopiesAfterAsking) {
    ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Set_Help (Code, Type, Caption, VarName, Value, Parent) "
                                          "VALUES ('OTHER', 2, 'o', 'O', '', -1)"));
    F_SetHelp = new TF_SetHelp();
    TF_SetHelp& list = *F_SetHelp;
    state.AdministratorMode = false;
    list.show();
    EXPECT_FALSE(list.MyButton2->isVisible());
    QStringList shown;
    for (int i = 0; i < list.grid->rowCount(); ++i) shown << list.grid->item(i, 0)->text();
    EXPECT_EQ(shown, (QStringList{"DKP-OPT", "OTHER"}));

    // A new code opens an empty design; a user who is not an administrator saves nothing.
    int runs = 0;
    list.RunEditor = [&](TEditorResurse& ed) {
        ++runs;
        EXPECT_TRUE(ed.Controls.empty());
        ed.AddControl(TIP_CHECKBOX);
        ed.MyButton8->click();
    };
    list.Edit1->setText("NEW'ONE");
    list.MyButton1->click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Set_Help WHERE Code = ?", {"NEW'ONE"}), 0);

    // An administrator's Save stores it, and the list shows the new code.
    state.AdministratorMode = true;
    list.ApplyAdminMode();
    EXPECT_TRUE(list.MyButton2->isVisible());
    list.MyButton1->click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Set_Help WHERE Code = ?", {"NEW'ONE"}), 1);
    EXPECT_EQ(list.grid->rowCount(), 3);

    // Cancel leaves the table as it was.
    list.RunEditor = [](TEditorResurse& ed) { ed.MyButton9->click(); };
    list.Edit1->setText("OTHER");
    list.MyButton1->click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Set_Help WHERE Code = 'OTHER'"), 1);

    // Copy onto an existing code asks first: No keeps it, Yes replaces it.
    list.Edit1->setText("DKP-OPT");
    dialogs.AnswerText(QString("OTHER"));
    dialogs.AnswerYes(false);
    dialogs.AnswerText(QString("OTHER"));
    dialogs.AnswerYes(true);
    list.MyButton2->click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Set_Help WHERE Code = 'OTHER'"), 1);
    list.MyButton2->click();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Set_Help WHERE Code = 'OTHER'"), 10);
    // The copy's texts and items point at the copy's own rows.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Set_Help c WHERE c.Code = 'OTHER' AND c.Parent <> -1 AND NOT EXISTS "
                    "(SELECT 1 FROM Set_Help p WHERE p.ID = c.Parent AND p.Code = 'OTHER')"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Set_Help WHERE Code = 'DKP-OPT'"), 10);
}

// Every way out of the list, the program's end among them, closes it unasked
// with the code in its box: a new code typed and not opened is no work yet,
// and the list shows it again the next time. Nothing is stored, the designer
// not opened.
TEST_F(Designer, EveryWayOutOfTheListKeepsTheTypedCodeUnasked) {
    F_SetHelp = new TF_SetHelp();
    TF_SetHelp& list = *F_SetHelp;
    state.AdministratorMode = true;
    int runs = 0;
    list.RunEditor = [&](TEditorResurse&) { ++runs; };
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Close", [&] { list.MyButton3->click(); }},
        {"Escape",
         [&] {
             QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QApplication::sendEvent(list.Edit1, &press);
         }},
        {"close box", [&] { list.close(); }},
        {"program's end", [&] { EXPECT_TRUE(CloseFormsAsking({&list})); }},
    };
    int n = 0;
    for (const auto& [way, leave] : ways) {
        for (const bool fromTheList : {false, true}) {
            SCOPED_TRACE(std::string(way) + (fromTheList ? " a code of the list" : " a new code"));
            list.show();
            QApplication::setActiveWindow(&list);
            list.Edit1->setFocus();
            list.Edit1->clear();
            QString code = QStringLiteral("NEW-%1").arg(++n);
            if (fromTheList) {
                list.GridClick(0);
                code = list.Edit1->text();
                ASSERT_FALSE(code.isEmpty());
            } else {
                Type(list.Edit1, code);
            }
            dialogs.Clear();
            runs = 0;
            leave();
            EXPECT_TRUE(dialogs.Log().empty()) << dialogs.Log()[0].text.toStdString();
            EXPECT_FALSE(list.isVisible());
            EXPECT_EQ(runs, 0);
            if (!fromTheList) EXPECT_EQ(Count("SELECT COUNT(*) FROM Set_Help WHERE Code = ?", {code}), 0);
            list.show();
            EXPECT_EQ(list.Edit1->text(), code) << "the code is kept for the next showing";
            list.hide();
        }
    }
}

}  // namespace
}  // namespace kesto
