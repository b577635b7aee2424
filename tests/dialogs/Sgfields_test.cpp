// The fields dialog as a user meets it: the rows of the level with their
// headers, cells a set does not allow skipped, the beads of the glass offered,
// rows added and removed as set cells are typed and deleted, Save refusing a
// faulty row with that cell selected and storing the rows once they pass; a
// cell typed with the keyboard alone is stored with Save reached by Tab; F4
// opens a cell's picker for it; the bead cell's message waits for the user;
// Escape in a cell leaves the cell, and changes are not dropped without a
// question.
#include <QAbstractItemView>
#include <QHeaderView>
#include <QComboBox>
#include <QPushButton>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QKeySequence>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableWidget>
#include <QTimer>
#include <QTest>
#include <functional>
#include <array>
#include <gtest/gtest.h>
#include <vector>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/Sgfields.h"
#include "dialogs/pickers/Selectprofile.h"
#include "model/Structures.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/Translate.h"
#include "catalog/pickers/Sets.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/WidgetDialogs.h"
#include "support/Keyboard.h"
#include "support/Poller.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

struct FieldsDialog : test::DemoStateFixture {
    void SetUp() override {
        test::DemoStateFixture::SetUp();
        CollectedMessages loadNotes;
        ASSERT_TRUE(ReopenCatalog(state.ADOConnection2, 1, {}, loadNotes));
        state.ProjectGlass.clear();
        NewPosition();
    }
    // The position of three fields the dialog is shown for.
    void NewPosition() {
        session = std::make_unique<DesignerSession>(CalcContext());
        position = &session->EditedPosition();
        position->POS_SERIES = "K50";
        position->ColumnProfiles.Count = 2;
        position->ColumnProfiles.Prof_nr[0] = "K50-101";
        const char* sets[] = {"FIX-50", "DK-50", "DD-50"};
        for (int i = 0; i < 3; ++i) {
            MyField& f = position->Fields.Field[i];
            f.Sets_nr = sets[i];
            f.Casement = i ? "K50-201" : "";
            f.Glass = "GL4-16-4";
            f.GlazingBead = "K50-401";
            f.Field_nr = QString::number(i + 1);
            f.FGL_Color = QStringLiteral("C%1").arg(i);
            f.Layernr = "0";
        }
        position->Fields.SetFieldCount(0, 3);
        d.Session = session.get();
        d.Level = 0;
    }
    void TearDown() override {
        d.hide();
        ClearCatalogCaches();
        test::DemoStateFixture::TearDown();
    }
    // The position's level filled up with fields (copies of the first).
    static void TenFields(WDPosition& p) {
        const MyField fixed = p.Fields.Field[0];
        for (int i = 3; i < kMaxFieldsPerLevel; ++i) {
            p.Fields.Field[i] = fixed;
            p.Fields.Field[i].Field_nr = QString::number(i + 1);
        }
        p.Fields.SetFieldCount(0, kMaxFieldsPerLevel);
    }
    void Type(int row, int column, const QString& text) { d.sg->item(row, column)->setText(text); }
    QStringList Offered() const {
        QStringList items;
        for (int i = 0; i < d.ComboBox1->count(); ++i) items << d.ComboBox1->itemText(i);
        return items;
    }

    std::unique_ptr<DesignerSession> session;
    WDPosition* position = nullptr;
    TF_SgFields d;
};

TEST_F(FieldsDialog, CellsFollowTheSetAndRowsFollowTheSetCells) {
    d.show();
    ASSERT_EQ(d.sg->rowCount(), 4);  // three fields and the empty row
    EXPECT_EQ(d.sg->horizontalHeaderItem(3)->text(), GetMessage(254));
    EXPECT_EQ(d.CellText(1, 1), "K50-201");

    // The fixed light has no casement: the cell is emptied and passed over.
    Type(0, 1, "K50-201");
    d.sg->setCurrentCell(0, 1);
    EXPECT_EQ(d.sg->currentColumn(), 3);
    EXPECT_EQ(d.CellText(0, 1), "");
    // No infill profiles in the demo series: the glasses of the series are offered.
    EXPECT_TRUE(Offered().contains("GL4-16-4") && Offered().contains("FLOAT4")) << Offered().join(',').toStdString();

    // The casement's bead cell offers the beads of its glass.
    d.sg->setCurrentCell(1, 4);
    EXPECT_TRUE(Offered().contains("K50-401")) << Offered().join(',').toStdString();
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    // A set typed into the empty row makes a field and a new empty row.
    Type(3, 0, "FIX-50");
    EXPECT_EQ(d.sg->rowCount(), 5);
    // Deleting the set of the first row removes the row.
    d.sg->setCurrentCell(0, 0);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(d.sg, &del);
    EXPECT_EQ(d.sg->rowCount(), 4);
    EXPECT_EQ(d.CellText(0, 0), "DK-50");
}

// Every column caption is shown whole, and the window is wide enough for the columns.
TEST_F(FieldsDialog, ColumnCaptionsAreShownWhole) {
    d.show();
    QApplication::processEvents();
    int columns = 0;
    for (int c = 0; c < d.sg->columnCount(); ++c) {
        const QString caption = d.sg->horizontalHeaderItem(c)->text();
        EXPECT_GT(d.sg->columnWidth(c), d.sg->horizontalHeader()->fontMetrics().horizontalAdvance(caption))
            << caption.toStdString();
        columns += d.sg->columnWidth(c);
    }
    EXPECT_GE(d.sg->viewport()->width(), columns);
}

TEST_F(FieldsDialog, SaveRefusesAFaultyRowThenStoresTheRows) {
    d.show();
    Type(1, 4, "K50-499");
    d.Button1Click();
    EXPECT_TRUE(d.Saved);
    EXPECT_TRUE(d.isVisible());
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].endsWith("K50-499!")) << dialogs.Messages()[0].toStdString();
    EXPECT_EQ(d.sg->currentRow(), 1);
    EXPECT_EQ(d.sg->currentColumn(), 4);
    EXPECT_EQ(position->Fields.Field.Get(1).GlazingBead, "K50-401");  // nothing stored yet

    // Mended, the first row deleted: stored, each field with its own colour.
    Type(1, 4, "K50-402");
    d.DeleteKeyPressed = true;
    Type(0, 0, "");
    d.DeleteKeyPressed = false;
    d.Button1Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(position->Fields.FieldCount(0), 2);
    EXPECT_EQ(position->Fields.Field.Get(0).Sets_nr, "DK-50");
    EXPECT_EQ(position->Fields.Field.Get(0).GlazingBead, "K50-402");
    EXPECT_EQ(position->Fields.Field.Get(0).FGL_Color, "C1");
    EXPECT_EQ(position->Fields.Field.Get(1).FGL_Color, "C2");

    // Cancel: nothing stored, and the designer is told so.
    d.show();
    Type(0, 4, "K50-401");
    d.Button2Click();
    EXPECT_FALSE(d.Saved);
    EXPECT_EQ(position->Fields.Field.Get(0).GlazingBead, "K50-402");
}

TEST_F(FieldsDialog, ASetWithADialogGetsItsDefaultsAndLeavingItsCellAsks) {
    d.show();
    // Typed: the defaults of the set's dialog, without showing it.
    Type(3, 0, "DKP-50");
    EXPECT_EQ(d.Rows[3].Properties, "DRAIN|*LOCK=|*W=700|*side=L|");
    // Leaving the set cell for another cell of the row shows the dialog, also
    // when the cell first chosen is passed over (no adjoining profile).
    QStringList shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget(); m && m != &d) {
            shown << m->objectName();
            m->close();
        }
    });
    closer.start(10);
    d.sg->setCurrentCell(3, 0);
    d.sg->setCurrentCell(3, 2);
    closer.stop();
    EXPECT_EQ(d.sg->currentColumn(), 3);
    EXPECT_EQ(shown, QStringList{"FormaDefinita"});
    EXPECT_EQ(d.Rows[3].Properties, "DRAIN|*LOCK=|*W=700|*side=L|");  // closed without OK
    // A set without a dialog asks nothing.
    shown.clear();
    closer.start(10);
    d.sg->setCurrentCell(1, 0);
    d.sg->setCurrentCell(1, 3);
    closer.stop();
    EXPECT_TRUE(shown.isEmpty());
}

// A set typed while its dialog cannot be read (the file held by another
// connection, or the dialog's rows failing part-way): told once, as a read
// that failed, naming the table and the reason, in the user's language; the
// row gets no half defaults. Leaving the set cell, which asks the dialog,
// tells the same rather than asking nothing.
TEST_F(FieldsDialog, ASetWhoseDialogCannotBeReadIsToldInTheUsersLanguage) {
    d.show();
    Database& settings = state.ADOConnection2;
    Database holder("holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    const QString secondRow = test::AfterTheFirstRowWhere("Set_Help", "Code = 'DKP-OPT'");
    int row = 3;
    test::InEachLanguage(settings, [&](int lang) {
        for (const bool partWay : {false, true}) {
            SCOPED_TRACE(testing::Message() << (partWay ? "part-way" : "held") << ", language " << lang);
            // Held, the set's row is not read; part-way, its dialog's rows.
            const char* table = partWay ? "Set_Help" : "SETS";
            d.sg->setCurrentCell(row, kFieldSet);
            QCoreApplication::processEvents();
            dialogs.Clear();
            QString reason = test::RunRefused(settings, holder, partWay, "Set_Help", secondRow,
                                              [&] { Type(row, 0, "DKP-50"); });
            QCoreApplication::processEvents();
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, table, reason);
            EXPECT_EQ(d.Rows[size_t(row)].Properties, "") << "no half defaults";
            EXPECT_EQ(d.CellText(row, 0), "DKP-50");

            // The row's dialog, asked for by leaving the set cell while it
            // cannot be read.
            dialogs.Clear();
            reason = test::RunRefused(settings, holder, partWay, "Set_Help", secondRow,
                                      [&] { d.sg->setCurrentCell(row, kFieldGlass); });
            QCoreApplication::processEvents();
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, table, reason);
            EXPECT_EQ(d.Rows[size_t(row)].Properties, "");
            ++row;
        }
    });
}

// A cell entered while what it needs cannot be read (the settings held by
// another connection, or a read failing at its row or part-way): told once,
// the table not read and why, in the user's language; the cell keeps what it
// holds (not emptied as if its set had no such member, no project bead put in
// as if it fitted) and offers nothing; its picker asked for then says the
// same, never that the catalog has nothing to offer.
TEST_F(FieldsDialog, ACellWhoseListCannotBeReadIsToldAndKeepsItsValue) {
    // The project's bead is 62 deep: the casement's pane (58) does not take it.
    state.ProjectSeries = "K50";
    state.ProjectGlass = "GL4-16-4";
    state.ProjectGlazingBead = "K50-402";
    position->Fields.Field[1].GlazingBead.clear();
    d.show();
    QTimer closer;  // a picker opened all the same is closed
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget(); m && m != &d) m->close();
    });
    closer.start(10);
    Database& settings = state.ADOConnection2;
    Database holder("holder");
    ASSERT_TRUE(holder.Open(settings.Path()));
    const struct {
        const char* what;
        int column;
        bool partWay;
        const char* table;
        QString failsAt;
        const char* holds;  // what the cell holds, and keeps
    } cases[] = {
        {"bead held", kFieldBead, false, "SETS", "", ""},
        {"project bead failing", kFieldBead, true, "GEAM", "BAGHETA = 'K50-402'", ""},
        {"beads part-way", kFieldBead, true, "GEAM", test::AfterTheFirstRowWhere("GEAM", "GEAM = 'GL4-16-4'"), ""},
        {"casement held", kFieldCasement, false, "SETS", "", "K50-201"},
        {"casement's set failing", kFieldCasement, true, "SETS", "SETS_NR = 'DK-50'", "K50-201"},
        {"casements failing", kFieldCasement, true, "Series_Profiles", "instr(TypeCode, '06') > 0", "K50-201"},
        {"glasses part-way", kFieldGlass, true, "GEAM", test::AfterTheFirstRowWhere("GEAM", "GEAM <> ''"),
         "GL4-16-4"},
    };
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(settings, lang, loadNotes));
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << ", language " << lang);
            d.sg->setCurrentCell(0, kFieldSet);
            QCoreApplication::processEvents();
            dialogs.Clear();
            QString reason = test::RunRefused(settings, holder, c.partWay, c.table, c.failsAt,
                                              [&] { d.sg->setCurrentCell(1, c.column); });
            QCoreApplication::processEvents();
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, c.table, reason);
            EXPECT_EQ(d.sg->currentColumn(), c.column);
            EXPECT_EQ(d.CellText(1, c.column), c.holds);
            EXPECT_EQ(d.Rows[1].Cells[size_t(c.column)], c.holds);
            EXPECT_EQ(d.ComboBox1->count(), 0) << qPrintable(Offered().join(','));

            // Its picker, still not read.
            dialogs.Clear();
            reason = test::RunRefused(settings, holder, c.partWay, c.table, c.failsAt, [&] { d.Button3Click(); });
            QCoreApplication::processEvents();
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, c.table, reason);
            EXPECT_EQ(d.CellText(1, c.column), c.holds);
        }
    }
    closer.stop();
    EXPECT_TRUE(GetMessage(kMsgTableNotRead).startsWith("Tabelul"));
    // Read again, the bead that does not fit is still not put in.
    dialogs.Clear();
    d.sg->setCurrentCell(0, kFieldSet);
    d.sg->setCurrentCell(1, kFieldBead);
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_EQ(d.CellText(1, kFieldBead), "");
    EXPECT_TRUE(Offered().contains("K50-401")) << qPrintable(Offered().join(','));
    CollectedMessages loadNotes;
    LoadMessages(settings, 1, loadNotes);
    d.Button2Click();
}

// A bead typed into a field's cell, Tab on through the cells and out of the
// grid to Save, Enter: the field is stored with it.
TEST_F(FieldsDialog, ACellTypedByKeyboardIsStoredBySave) {
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    QTimer closer;  // a set's own dialog, should one be asked for, is closed
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget(); m && m != &d) m->close();
    });
    closer.start(10);
    d.sg->setFocus(Qt::TabFocusReason);
    d.sg->setCurrentCell(2, kFieldBead);
    QCoreApplication::processEvents();
    ASSERT_TRUE(test::TypeKey(Qt::Key_F2));  // the cell's editor, should the grid have none open
    ASSERT_TRUE(test::FocusIn(d.sg));
    ASSERT_TRUE(test::TypeKey(Qt::Key_A, Qt::ControlModifier));
    ASSERT_TRUE(test::TypeText("K50-402"));
    int tabs = 0;
    while (test::FocusIn(d.sg) && tabs < 30) {
        ASSERT_TRUE(test::TypeTab());
        ++tabs;
    }
    closer.stop();
    ASSERT_FALSE(test::FocusIn(d.sg)) << "Tab stays in the grid";
    EXPECT_EQ(d.CellText(2, kFieldBead), "K50-402");
    ASSERT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(d.Button1));
    ASSERT_TRUE(test::TypeKey(Qt::Key_Return));
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.Saved);
    EXPECT_EQ(position->Fields.Field.Get(2).GlazingBead, "K50-402");
}

// Escape in a cell (its editor open, typed into or not) leaves the cell and
// keeps the dialog and what was typed. Escape, Cancel or the close box with
// changes made then ask "Save the changes of the current record?" (Yes, the
// default, saves them; No drops them; Cancel stays); with no change made the
// dialog closes without a question.
TEST_F(FieldsDialog, EscapeLeavesTheCellAndChangesAreNotDroppedWithoutAQuestion) {
    enum Way { Escape, CancelButton, CloseBox };
    const struct {
        const char* what;
        Way way;
        bool change;
        Answer answer;
    } cases[] = {{"Escape, Cancel", Escape, true, Answer::Cancel},
                 {"Escape, No", Escape, true, Answer::No},
                 {"Escape, Yes", Escape, true, Answer::Yes},
                 {"Cancel, No", CancelButton, true, Answer::No},
                 {"Cancel, Yes", CancelButton, true, Answer::Yes},
                 {"the close box, Cancel", CloseBox, true, Answer::Cancel},
                 {"the close box, No", CloseBox, true, Answer::No},
                 {"Escape, nothing changed", Escape, false, Answer::Cancel},
                 {"Cancel, nothing changed", CancelButton, false, Answer::Cancel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        position->Fields.Field[0].Glass = "GL4-16-4";
        d.Saved = false;
        d.show();
        QApplication::setActiveWindow(&d);
        d.sg->setFocus(Qt::TabFocusReason);
        d.sg->setCurrentCell(0, kFieldGlass);
        QCoreApplication::processEvents();
        if (c.change) {
            ASSERT_TRUE(test::TypeKey(Qt::Key_F2));  // the cell's editor, should the grid have none open
            ASSERT_TRUE(test::TypeKey(Qt::Key_A, Qt::ControlModifier));
            ASSERT_TRUE(test::TypeText("FLOAT4"));
            ASSERT_TRUE(test::TypeKey(Qt::Key_Right));  // on to the bead's cell, its editor open
        }
        // The innermost thing first: the cell is left, the dialog stays.
        ASSERT_TRUE(test::TypeKey(Qt::Key_Escape));
        ASSERT_TRUE(d.isVisible()) << "Escape in a cell closes the dialog";
        EXPECT_TRUE(test::FocusIn(d.sg));
        EXPECT_EQ(d.CellText(0, kFieldGlass), c.change ? "FLOAT4" : "GL4-16-4");
        EXPECT_TRUE(dialogs.Log().empty());
        dialogs.Clear();
        dialogs.AnswerYesNoCancel(c.answer);
        switch (c.way) {
            case Escape: ASSERT_TRUE(test::TypeKey(Qt::Key_Escape)); break;
            case CancelButton: d.Button2->click(); break;
            case CloseBox: d.close(); break;
        }
        QCoreApplication::processEvents();
        if (!c.change) {
            EXPECT_TRUE(dialogs.Log().empty());
            EXPECT_FALSE(d.isVisible());
            EXPECT_FALSE(d.Saved);
            continue;
        }
        ASSERT_EQ(dialogs.Log().size(), 1u) << "the changes were dropped without a question";
        EXPECT_EQ(dialogs.Log()[0].text, GetMessage(5404));
        EXPECT_EQ(d.isVisible(), c.answer == Answer::Cancel);
        EXPECT_EQ(d.Saved, c.answer == Answer::Yes);
        EXPECT_EQ(position->Fields.Field.Get(0).Glass, c.answer == Answer::Yes ? "FLOAT4" : "GL4-16-4");
        if (c.answer == Answer::Cancel) EXPECT_EQ(d.CellText(0, kFieldGlass), "FLOAT4") << "what was typed is kept";
        d.hide();
        dialogs.Clear();
    }
}

// F4 in a cell that has a picker opens that column's picker for that cell:
// the profile chosen goes into that cell and no other.
TEST_F(FieldsDialog, F4InACellOpensItsPickerForThatCell) {
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    const struct {
        int row, column;
        const char* picker;
        bool choose;  // a profile is chosen (else the picker is cancelled)
    } cases[] = {{1, kFieldCasement, "F_SelectProfile", true},
                 {0, kFieldGlass, "F_SelectGlass", false},
                 {2, kFieldBead, "F_SelectProfile", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        QApplication::setActiveWindow(&d);
        d.sg->setFocus(Qt::TabFocusReason);
        d.sg->setCurrentCell(c.row, c.column);
        QCoreApplication::processEvents();
        std::vector<std::array<QString, kFieldColumns>> before;
        for (int r = 0; r < int(d.Rows.size()); ++r) {
            before.emplace_back();
            for (int col = 0; col < kFieldColumns; ++col) before.back()[size_t(col)] = d.CellText(r, col);
        }
        QStringList opened;
        QString chosen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == &d) return;
            opened << m->objectName();
            auto* profiles = qobject_cast<TF_SelectProfile*>(m);
            if (c.choose && profiles) {
                profiles->LabelClick(0);
                profiles->MyButton3Click();
                chosen = profiles->SelectedCode;
            } else {
                m->close();
            }
        });
        answer.start(10);
        ASSERT_TRUE(test::TypeKey(Qt::Key_F4));
        answer.stop();
        EXPECT_EQ(opened, QStringList{c.picker});
        for (int r = 0; r < int(before.size()); ++r)
            for (int col = 0; col < kFieldColumns; ++col) {
                const bool target = c.choose && r == c.row && col == c.column;
                EXPECT_EQ(d.CellText(r, col), target ? chosen : before[size_t(r)][size_t(col)]) << r << "," << col;
            }
        if (c.choose) EXPECT_FALSE(chosen.isEmpty());
        EXPECT_EQ(d.sg->currentRow(), c.row);
        EXPECT_EQ(d.sg->currentColumn(), c.column);
        EXPECT_TRUE(d.focusWidget() && (d.focusWidget() == d.sg || d.sg->isAncestorOf(d.focusWidget())))
            << "the cell keeps the keys";
    }
    d.Button2Click();
}

// F4 in a casement cell, then letters typed at once: they go into the
// profile picker's search box and narrow its codes to those holding them;
// the first code offered then chosen goes into the cell, and with none
// offered the cell keeps its profile.
TEST_F(FieldsDialog, LettersTypedAsTheProfilePickerOpensGoIntoItsSearchBox) {
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    const struct {
        const char* typed;
        QStringList offered;  // the codes offered then
    } cases[] = {{"k50-2", {"K50-201"}}, {"01", {"K50-201"}}, {"x", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QApplication::setActiveWindow(&d);
        d.sg->setFocus(Qt::TabFocusReason);
        d.sg->setCurrentCell(1, kFieldCasement);
        QCoreApplication::processEvents();
        const QString before = d.CellText(1, kFieldCasement);
        QString searched;
        QStringList offered;
        QString chosen;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* picker = qobject_cast<TF_SelectProfile*>(QApplication::activeModalWidget());
            // The keys go to the picker once it is the active window, as the
            // desktop gives them; typed before, they would go to the grid.
            if (!picker || !picker->isVisible() || QApplication::activeWindow() != picker) return;
            answer.stop();
            test::TypeText(QString::fromLatin1(c.typed));
            searched = picker->Edit1->text();
            offered = picker->WorkingList;
            if (!offered.isEmpty()) picker->LabelClick(0);
            picker->MyButton3Click();
            chosen = picker->SelectedCode;
        });
        answer.start(10);
        ASSERT_TRUE(test::TypeKey(Qt::Key_F4));
        answer.stop();
        EXPECT_EQ(searched, QString::fromLatin1(c.typed).toUpper()) << "the letters typed are lost";
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(chosen, offered.value(0));
        EXPECT_EQ(d.CellText(1, kFieldCasement), offered.isEmpty() ? before : chosen);
    }
    d.Button2Click();
}

// Alt+Down (Alt+Up) in a cell drops down "Select Value" with that cell's
// values; the value chosen there goes into that cell.
TEST_F(FieldsDialog, AltDownInACellOpensItsValueList) {
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    for (const int key : {Qt::Key_Down, Qt::Key_Up}) {
        SCOPED_TRACE(key);
        QApplication::setActiveWindow(&d);
        d.sg->setFocus(Qt::TabFocusReason);
        d.sg->setCurrentCell(1, kFieldCasement);
        QCoreApplication::processEvents();
        ASSERT_GT(d.ComboBox1->count(), 0) << "the cell has values";
        ASSERT_TRUE(test::TypeKey(key, Qt::AltModifier));
        EXPECT_TRUE(d.ComboBox1->view()->isVisible()) << "the value list is not open";
        d.ComboBox1->hidePopup();
        QCoreApplication::processEvents();
    }
    const QString value = d.ComboBox1->itemText(d.ComboBox1->count() - 1);
    d.ComboBox1->setCurrentIndex(d.ComboBox1->count() - 1);
    emit d.ComboBox1->activated(d.ComboBox1->count() - 1);
    EXPECT_EQ(d.CellText(1, kFieldCasement), value);
    EXPECT_EQ(d.CellText(0, kFieldCasement), "");
    d.Button2Click();
}

// The glazing bead of a casement without its profile has no list and says
// so (message 311), but only when the user acts on that cell (types into
// it, opens its picker or list); Tab passing it says nothing.
TEST_F(FieldsDialog, TheBeadMessageWaitsForTheUserToActOnTheCell) {
    position->Fields.Field[1].Casement.clear();
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    d.sg->setFocus(Qt::TabFocusReason);
    d.sg->setCurrentCell(1, kFieldSet);
    QCoreApplication::processEvents();
    dialogs.Clear();
    QTimer closer;  // a set's own dialog, should one be asked for, is closed
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* m = QApplication::activeModalWidget(); m && m != &d) m->close();
    });
    closer.start(10);
    bool passed = false;
    for (int tabs = 0; tabs < 12 && d.sg->currentRow() == 1; ++tabs) {
        ASSERT_TRUE(test::TypeTab());
        passed = passed || d.sg->currentColumn() == kFieldBead;
    }
    ASSERT_TRUE(passed) << "Tab passes the bead cell";
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    // Back on it by Shift+Tab: still nothing until a key is typed into it.
    for (int tabs = 0; tabs < 12 && !(d.sg->currentRow() == 1 && d.sg->currentColumn() == kFieldBead); ++tabs)
        ASSERT_TRUE(test::TypeKey(Qt::Key_Backtab, Qt::ShiftModifier));
    ASSERT_EQ(d.sg->currentColumn(), int(kFieldBead));
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    ASSERT_TRUE(test::TypeText("K"));
    EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(311)});
    ASSERT_TRUE(test::TypeText("5"));
    EXPECT_EQ(dialogs.Messages().size(), 1) << "once";
    closer.stop();
    d.Button2Click();
}

// Every message a cell has for the user, reached from the cell by the
// keyboard (a key typed into it, F4, its value list, leaving it) and
// answered by Enter, Escape or the message's close box, in the program's
// own message boxes with their own event loop: the message takes the keys
// from the cell's editor, which closes under it. The dialog stays, its cells
// as they were, and the grid keeps the keys.
TEST_F(FieldsDialog, AMessageFromACellAnsweredInAnyWayLeavesTheDialogAsItWas) {
    WidgetDialogs real;
    ScopedDialogs use(real);
    enum Reach { TypedKey, F4, ValueList, TabOn, RightOn, TypedAndTab, TypedAndEnter, TypedAndSaveClicked };
    enum Way { Enter, Escape, CloseBox };
    const auto noCasement = [](WDPosition& p) { p.Fields.Field[1].Casement.clear(); };
    const auto noFrame = [](WDPosition& p) {
        p.ColumnProfiles.Count = 0;
        p.ColumnProfiles.Prof_nr[0].clear();
    };
    const auto unknownInfill = [](WDPosition& p) { p.Fields.Field[1].Glass = "XYZ-"; };
    const auto tenFields = TenFields;
    const auto setWithDialog = [](WDPosition& p) {
        p.Fields.Field[1].Sets_nr = "DKP-50";
        p.Fields.Field[1].Properties = "DRAIN|*LOCK=|*W=700|*side=L|";
    };
    const struct {
        const char* what;
        std::function<void(WDPosition&)> prepare;
        int row, column;  // the cell acted on
        Reach reach;
        QString shown;    // the message's text, or the window's name
        int stayRow, stayColumn;  // the current cell after (-1: wherever the way goes)
    } cases[] = {
        {"the bead of a casement without profile, a key typed", noCasement, 1, kFieldBead, TypedKey, GetMessage(311), 1, kFieldBead},
        {"the bead of a casement without profile, F4", noCasement, 1, kFieldBead, F4, GetMessage(311), 1, kFieldBead},
        {"the bead of a casement without profile, its list", noCasement, 1, kFieldBead, ValueList, GetMessage(311), 1, kFieldBead},
        {"the bead of a frame without profile, a key typed", noFrame, 0, kFieldBead, TypedKey, GetMessage(312), 0, kFieldBead},
        {"the bead of a frame without profile, F4", noFrame, 0, kFieldBead, F4, GetMessage(312), 0, kFieldBead},
        {"the bead of a frame without profile, its list", noFrame, 0, kFieldBead, ValueList, GetMessage(312), 0, kFieldBead},
        {"the bead of an unknown infill, Tab", unknownInfill, 1, kFieldGlass, TabOn, GetMessage(42) + "XYZ", 1, kFieldSet},
        {"the bead of an unknown infill, Right", unknownInfill, 1, kFieldGlass, RightOn, GetMessage(42) + "XYZ", 1, kFieldSet},
        {"an eleventh field, typed and Tab", tenFields, kMaxFieldsPerLevel, kFieldSet, TypedAndTab, GetMessage(kTooManyFieldsMessage), -1, -1},
        {"an eleventh field, typed and Enter", tenFields, kMaxFieldsPerLevel, kFieldSet, TypedAndEnter, GetMessage(kTooManyFieldsMessage), -1, -1},
        {"an eleventh field, typed and Right", tenFields, kMaxFieldsPerLevel, kFieldSet, RightOn, GetMessage(kTooManyFieldsMessage), -1, -1},
        {"an eleventh field, its list", tenFields, kMaxFieldsPerLevel, kFieldSet, ValueList, GetMessage(kTooManyFieldsMessage), -1, -1},
        {"an eleventh field, F4", tenFields, kMaxFieldsPerLevel, kFieldSet, F4, GetMessage(kTooManyFieldsMessage), -1, -1},
        {"an eleventh field, typed and Save clicked", tenFields, kMaxFieldsPerLevel, kFieldSet, TypedAndSaveClicked, GetMessage(kTooManyFieldsMessage), -1, -1},
        {"a set's own dialog, Tab", setWithDialog, 1, kFieldSet, TabOn, "FormaDefinita", 1, -1},
        {"a set's own dialog, Right", setWithDialog, 1, kFieldSet, RightOn, "FormaDefinita", 1, -1},
    };
    RegisterForm(&d);
    for (const auto& c : cases)
        for (const Way way : {Enter, Escape, CloseBox}) {
            SCOPED_TRACE(std::string(c.what) + (way == Enter ? ", Enter" : way == Escape ? ", Escape" : ", the close box"));
            NewPosition();
            c.prepare(*position);
            d.show();
            QApplication::setActiveWindow(&d);
            d.activateWindow();
            d.sg->setFocus(Qt::TabFocusReason);
            d.sg->setCurrentCell(c.row, c.column);
            QCoreApplication::processEvents();
            ASSERT_TRUE(test::FocusIn(d.sg));
            std::vector<QStringList> before;
            for (int r = 0; r < d.sg->rowCount(); ++r) {
                before.emplace_back();
                for (int col = 0; col < kFieldColumns; ++col) before.back() << d.CellText(r, col);
            }

            // The message (or window) is answered once it has the keys; a
            // picker opened after the message is closed, a set's list
            // chooses its first set.
            QStringList shown, after;
            bool keysTaken = true;
            int waited = 0;
            test::Poller answer([&] {
                QWidget* m = QApplication::activeModalWidget();
                if (!m || m == &d) return false;
                if (QApplication::activeWindow() != m && ++waited < 500) return false;  // ten seconds at most
                waited = 0;
                keysTaken = keysTaken && QApplication::activeWindow() == m;
                if (auto* box = qobject_cast<QMessageBox*>(m)) {
                    shown << box->text();
                } else if (auto* sets = qobject_cast<TF_Sets*>(m)) {
                    after << m->objectName();
                    for (int type = 0; type < int(sets->BitBtn.size()) && sets->DBGrid1->rowCount() == 0; ++type)
                        sets->BitBtn1Click(type);
                    sets->DBGrid1->setCurrentCell(0, 0);
                    sets->DBGrid1CellClick();
                    sets->MyButton1Click();
                    return false;
                } else if (shown.isEmpty() && m->objectName() == c.shown) {
                    shown << m->objectName();
                } else {
                    after << m->objectName();
                    m->close();
                    return false;
                }
                switch (way) {
                case Enter: test::TypeKey(Qt::Key_Return); break;
                case Escape: test::TypeKey(Qt::Key_Escape); break;
                case CloseBox: m->close(); break;
                }
                return false;
            });
            switch (c.reach) {
            case TypedKey: ASSERT_TRUE(test::TypeText("K")); break;
            case F4: ASSERT_TRUE(test::TypeKey(Qt::Key_F4)); break;
            case ValueList:
                ASSERT_TRUE(test::TypeKey(Qt::Key_Down, Qt::AltModifier));
                if (d.ComboBox1->view()->isVisible() && d.ComboBox1->count() > 0) {
                    // A value chosen by the keys of the open list.
                    d.ComboBox1->view()->setCurrentIndex(d.ComboBox1->model()->index(0, 0));
                    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
                    QApplication::sendEvent(d.ComboBox1->view(), &enter);
                    QCoreApplication::processEvents();
                }
                break;
            case TabOn: ASSERT_TRUE(test::TypeTab()); break;
            case RightOn:
                if (c.column == kFieldSet && c.row == kMaxFieldsPerLevel) ASSERT_TRUE(test::TypeText("FIX-50"));
                ASSERT_TRUE(test::TypeKey(Qt::Key_Right));
                break;
            case TypedAndTab:
            case TypedAndEnter:
                ASSERT_TRUE(test::TypeText("FIX-50"));
                ASSERT_TRUE(test::TypeKey(c.reach == TypedAndTab ? Qt::Key_Tab : Qt::Key_Return));
                break;
            case TypedAndSaveClicked:
                // The mouse pressed on Save takes the focus (the cell's value
                // is taken over), and its release clicks before anything
                // left to run after the press has run.
                ASSERT_TRUE(test::TypeText("FIX-50"));
                d.Button1->setFocus(Qt::MouseFocusReason);
                d.Button1->click();
                break;
            }
            // Whatever was left to run after the keys has run.
            QCoreApplication::processEvents();
            if (d.ComboBox1->view()->isVisible()) d.ComboBox1->hidePopup();

            EXPECT_EQ(shown, QStringList{c.shown}) << "then " << qPrintable(after.join(", "));
            EXPECT_TRUE(keysTaken) << "the message never had the keys";
            ASSERT_TRUE(d.isVisible()) << "the dialog closed";
            ASSERT_EQ(d.sg->rowCount(), int(before.size()));
            for (int r = 0; r < int(before.size()); ++r)
                for (int col = 0; col < kFieldColumns; ++col)
                    EXPECT_EQ(d.CellText(r, col), before[size_t(r)][col]) << r << "," << col;
            if (c.stayRow >= 0) EXPECT_EQ(d.sg->currentRow(), c.stayRow);
            if (c.stayColumn >= 0) EXPECT_EQ(d.sg->currentColumn(), c.stayColumn);
            // The keys go to the grid once the dialog is active again (the
            // value list, open after its message, has them till it closes).
            if (c.reach != ValueList) {
                const QWidget* keys = d.focusWidget();
                EXPECT_TRUE(keys && (keys == d.sg || d.sg->isAncestorOf(keys)))
                    << "the grid lost the keys to " << qPrintable(keys ? keys->objectName() : "nothing");
            }
            d.hide();
        }
}

// A change made only in a row's set dialog (Properties) is a change: the
// dialog does not drop it without the question.
TEST_F(FieldsDialog, AChangeMadeOnlyInARowsSetDialogIsNotDroppedWithoutAQuestion) {
    position->Fields.Field[1].Sets_nr = "DKP-50";
    position->Fields.Field[1].Properties = "DRAIN|*LOCK=|*W=700|*side=L|";
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.sg->setFocus(Qt::TabFocusReason);
    d.sg->setCurrentCell(1, kFieldGlass);
    QCoreApplication::processEvents();
    QString opened;
    test::Poller answer([&] {
        auto* m = QApplication::activeModalWidget();
        if (!m || m == &d) return false;
        opened = m->objectName();
        for (QLineEdit* box : m->findChildren<QLineEdit*>())
            if (box->text() == "700") box->setText("800");
        if (auto* dialog = qobject_cast<QDialog*>(m)) dialog->accept();
        return true;
    });
    d.MyButton3->click();
    ASSERT_EQ(opened, "FormaDefinita");
    ASSERT_TRUE(d.Rows[1].Properties.contains("*W=800")) << qPrintable(d.Rows[1].Properties);
    for (int c = 0; c < kFieldColumns; ++c) EXPECT_EQ(d.Rows[1].Cells[size_t(c)], d.CellText(1, c));
    dialogs.Clear();
    dialogs.AnswerYesNoCancel(Answer::Cancel);
    d.Button2->click();
    ASSERT_EQ(dialogs.Log().size(), 1u) << "the change was dropped without a question";
    EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgSaveRecordOnExit));
    EXPECT_TRUE(d.isVisible());
    dialogs.AnswerYesNoCancel(Answer::Yes);
    d.Button2->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(d.Saved);
    EXPECT_TRUE(position->Fields.Field.Get(1).Properties.contains("*W=800"))
        << qPrintable(position->Fields.Field.Get(1).Properties);
}

// A key typed where the keyboard sends it: to the open drop-down list, else
// to the widget with the focus.
bool TypeToList(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* at = popup ? (popup->focusWidget() ? popup->focusWidget() : popup) : QApplication::focusWidget();
    if (!at) return false;
    const QString text = mods == Qt::NoModifier ? test::TextOfKey(key) : QString();
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(at, &press);
    QCoreApplication::processEvents();
    return true;
}

// Save with rows that are no fields: a row typed into and emptied again is
// left out; a row with something typed but no set is refused, named, with
// its set cell selected and the dialog open; once its set is typed the rows
// are stored.
TEST_F(FieldsDialog, SaveLeavesOutEmptyRowsAndRefusesARowWithoutASet) {
    d.show();
    // A bead typed into the empty last row (a new empty row below it).
    Type(3, kFieldBead, "K");
    ASSERT_EQ(d.sg->rowCount(), 5);
    d.Button1Click();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(dialogs.Messages()[0], GetMessage(15) + " " + GetMessage(kMsgFieldRowWithoutSet).arg(4));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.sg->currentRow(), 3);
    EXPECT_EQ(d.sg->currentColumn(), int(kFieldSet));
    EXPECT_EQ(position->Fields.FieldCount(0), 3);
    EXPECT_EQ(position->Fields.Field.Get(3), MyField{});

    // Emptied again: no field, nothing asked at Cancel, nothing stored by Save.
    dialogs.Clear();
    Type(3, kFieldBead, "");
    EXPECT_FALSE(d.Changed());
    d.Button1Click();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(position->Fields.FieldCount(0), 3);
    EXPECT_EQ(position->Fields.Field.Get(3), MyField{});

    // A field's set emptied without Delete (its other cells kept): refused;
    // its set typed back, stored as it was.
    d.show();
    Type(1, kFieldSet, "");
    d.Button1Click();
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_EQ(dialogs.Messages()[0], GetMessage(15) + " " + GetMessage(kMsgFieldRowWithoutSet).arg(2));
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(position->Fields.Field.Get(1).Sets_nr, "DK-50");
    Type(1, kFieldSet, "DK-50");
    d.Button1Click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(position->Fields.FieldCount(0), 3);
    EXPECT_EQ(position->Fields.Field.Get(1).Sets_nr, "DK-50");
}

// The value list dropped down from a cell by Alt+Down or Alt+Up: plain Up
// and Down move the choice and keep it open; Alt+Up, Alt+Down and Escape
// close it without a choice, Enter with the value chosen put into the cell.
// Closed in any way, it gives the keys back to the cell: the arrows walk
// the grid again.
TEST_F(FieldsDialog, TheValueListOfACellClosesByItsKeysAndGivesTheKeysBackToTheCell) {
    RegisterForm(&d);
    d.show();
    const struct {
        int key;
        Qt::KeyboardModifiers mods;
        bool chooses;
    } closers[] = {{Qt::Key_Up, Qt::AltModifier, false},
                   {Qt::Key_Down, Qt::AltModifier, false},
                   {Qt::Key_Escape, Qt::NoModifier, false},
                   {Qt::Key_Return, Qt::NoModifier, true}};
    for (const int opener : {Qt::Key_Down, Qt::Key_Up})
        for (const auto& closer : closers) {
            SCOPED_TRACE(QStringLiteral("opened by Alt+%1, closed by %2%3")
                             .arg(opener == Qt::Key_Down ? "Down" : "Up")
                             .arg(closer.mods == Qt::AltModifier ? "Alt+" : "")
                             .arg(QKeySequence(closer.key).toString())
                             .toStdString());
            QApplication::setActiveWindow(&d);
            d.activateWindow();
            d.sg->setFocus(Qt::TabFocusReason);
            d.sg->setCurrentCell(1, kFieldGlass);
            QCoreApplication::processEvents();
            const QString before = d.CellText(1, kFieldGlass);
            ASSERT_GE(d.ComboBox1->count(), 2) << "the cell has values to choose among";
            ASSERT_TRUE(TypeToList(opener, Qt::AltModifier));
            ASSERT_TRUE(d.ComboBox1->view()->isVisible()) << "the value list is not open";
            // Plain Up and Down move the choice; the list stays open.
            const int first = d.ComboBox1->view()->currentIndex().row();
            ASSERT_TRUE(TypeToList(first <= 0 ? Qt::Key_Down : Qt::Key_Up));
            EXPECT_TRUE(d.ComboBox1->view()->isVisible()) << "a plain arrow closed the list";
            const int moved = d.ComboBox1->view()->currentIndex().row();
            EXPECT_NE(moved, first);
            ASSERT_TRUE(TypeToList(first <= 0 ? Qt::Key_Up : Qt::Key_Down));
            EXPECT_TRUE(d.ComboBox1->view()->isVisible()) << "a plain arrow closed the list";
            ASSERT_TRUE(TypeToList(moved == 0 ? Qt::Key_Down : Qt::Key_Up));
            const int chosen = d.ComboBox1->view()->currentIndex().row();
            ASSERT_GE(chosen, 0);
            const QString value = d.ComboBox1->itemText(chosen);

            ASSERT_TRUE(TypeToList(closer.key, closer.mods));
            QCoreApplication::processEvents();
            EXPECT_FALSE(d.ComboBox1->view()->isVisible()) << "the list stays open";
            EXPECT_EQ(d.CellText(1, kFieldGlass), closer.chooses ? value : before);
            EXPECT_EQ(d.sg->currentRow(), 1);
            EXPECT_EQ(d.sg->currentColumn(), int(kFieldGlass));
            EXPECT_TRUE(test::FocusIn(d.sg)) << "the cell lost the keys to "
                                             << qPrintable(QApplication::focusWidget()
                                                               ? QApplication::focusWidget()->objectName()
                                                               : QStringLiteral("nothing"));
            // The arrows walk the grid again.
            ASSERT_TRUE(test::TypeKey(Qt::Key_Down));
            EXPECT_EQ(d.sg->currentRow(), 2);
            ASSERT_TRUE(test::TypeKey(Qt::Key_Up));
            EXPECT_EQ(d.sg->currentRow(), 1);
            Type(1, kFieldGlass, before);
        }
    d.Button2Click();
}

// "Select Value" follows its cell: the cell emptied (by Delete, or its text
// taken away), the box and its list hold nothing of the old value; a value
// put in by another way shows there too.
TEST_F(FieldsDialog, TheValueListFollowsItsCellWhenTheCellIsEmptied) {
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.sg->setFocus(Qt::TabFocusReason);
    d.sg->setCurrentCell(1, kFieldCasement);
    QCoreApplication::processEvents();
    ASSERT_EQ(d.ComboBox1->currentText(), "K50-201");
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(d.sg, &del);
    ASSERT_EQ(d.CellText(1, kFieldCasement), "");
    EXPECT_EQ(d.ComboBox1->currentText(), "");
    EXPECT_EQ(d.ComboBox1->currentIndex(), -1);
    Type(1, kFieldCasement, "K50-201");
    EXPECT_EQ(d.ComboBox1->currentText(), "K50-201");
    EXPECT_EQ(d.ComboBox1->itemText(d.ComboBox1->currentIndex()), "K50-201");
    Type(1, kFieldCasement, "");
    EXPECT_EQ(d.ComboBox1->currentText(), "");
    EXPECT_EQ(d.ComboBox1->currentIndex(), -1);
    // The list dropped down then offers the values with none chosen.
    ASSERT_TRUE(test::FocusIn(d.sg));
    ASSERT_TRUE(TypeToList(Qt::Key_Down, Qt::AltModifier));
    ASSERT_TRUE(d.ComboBox1->view()->isVisible());
    EXPECT_EQ(d.ComboBox1->currentText(), "");
    EXPECT_FALSE(d.ComboBox1->view()->selectionModel()->isSelected(
        d.ComboBox1->model()->index(d.ComboBox1->findText("K50-201"), 0)));
    d.ComboBox1->hidePopup();
    d.Button2Click();
}

// The glass cell drops down the glasses of the series (its picker's codes).
TEST_F(FieldsDialog, TheGlassCellDropsDownTheGlassesOfTheSeries) {
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.sg->setFocus(Qt::TabFocusReason);
    d.sg->setCurrentCell(1, kFieldGlass);
    QCoreApplication::processEvents();
    ASSERT_TRUE(TypeToList(Qt::Key_Down, Qt::AltModifier));
    EXPECT_TRUE(d.ComboBox1->view()->isVisible());
    EXPECT_TRUE(Offered().contains("GL4-16-4") && Offered().contains("FLOAT4") && Offered().contains("LOWE"))
        << Offered().join(',').toStdString();
    // The value chosen there goes into the cell.
    d.ComboBox1->view()->setCurrentIndex(d.ComboBox1->model()->index(d.ComboBox1->findText("FLOAT4"), 0));
    ASSERT_TRUE(TypeToList(Qt::Key_Return));
    EXPECT_EQ(d.CellText(1, kFieldGlass), "FLOAT4");
    d.DeleteKeyPressed = false;
    Type(1, kFieldGlass, "GL4-16-4");
    d.Button2Click();
}

// Right (or Tab) past the cells a row's set does not have, from a cell being
// edited or from one that is not (its editor left by Escape): the cell that
// takes the keys is the current cell, the only one selected, and only its
// column's head is marked.
TEST_F(FieldsDialog, TheCellsPassedOverAreNotLeftSelected) {
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    // The fixed light has no casement, adjoining profile, kick plate,
    // meeting rail or part widths.
    const struct {
        int from, to;
    } moves[] = {{kFieldSet, kFieldGlass}, {kFieldBead, kFieldNumbers}};
    for (const auto& m : moves)
        for (const bool editing : {true, false})
            for (const int key : {Qt::Key_Right, Qt::Key_Tab}) {
                SCOPED_TRACE(QStringLiteral("from column %1, %2, key %3")
                                 .arg(m.from)
                                 .arg(editing ? "being edited" : "not being edited")
                                 .arg(key)
                                 .toStdString());
                d.sg->setFocus(Qt::TabFocusReason);
                d.sg->setCurrentCell(0, m.from);
                QCoreApplication::processEvents();
                ASSERT_TRUE(test::TypeKey(Qt::Key_F2));  // the cell's editor, should the grid have none open
                if (!editing) {
                    ASSERT_TRUE(test::TypeKey(Qt::Key_Escape));
                    ASSERT_EQ(QApplication::focusWidget(), d.sg) << "the cell is still being edited";
                }
                ASSERT_TRUE(test::FocusIn(d.sg));
                ASSERT_TRUE(test::TypeKey(key));
                QCoreApplication::processEvents();
                ASSERT_EQ(d.sg->currentColumn(), m.to);
                const QModelIndexList selected = d.sg->selectionModel()->selectedIndexes();
                EXPECT_EQ(selected, QModelIndexList{d.sg->currentIndex()});
                for (int c = 0; c < kFieldColumns; ++c)
                    EXPECT_EQ(d.sg->selectionModel()->columnIntersectsSelection(c, {}), c == m.to) << "column " << c;
                const QWidget* keys = QApplication::focusWidget();
                EXPECT_TRUE(keys == d.sg || keys == d.sg->indexWidget(d.sg->currentIndex()))
                    << "the keys are elsewhere than the current cell";
            }
    d.Button2Click();
}

// A value list dropped down from a cell opens on the value the cell holds:
// that value is marked, and the list's choice is on it.
TEST_F(FieldsDialog, TheValueListOpensOnTheValueItsCellHolds) {
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    const struct {
        int column;
        const char* value;
    } cells[] = {{kFieldSet, "DK-50"}, {kFieldCasement, "K50-201"}, {kFieldGlass, "GL4-16-4"}};
    for (const auto& c : cells) {
        SCOPED_TRACE(c.value);
        d.sg->setFocus(Qt::TabFocusReason);
        d.sg->setCurrentCell(1, c.column);
        QCoreApplication::processEvents();
        ASSERT_EQ(d.CellText(1, c.column), c.value);
        ASSERT_GE(d.ComboBox1->findText(c.value), 0) << "the list offers the value";
        ASSERT_TRUE(test::FocusIn(d.sg));
        ASSERT_TRUE(TypeToList(Qt::Key_Down, Qt::AltModifier));
        ASSERT_TRUE(d.ComboBox1->view()->isVisible());
        const QModelIndex marked = d.ComboBox1->view()->currentIndex();
        EXPECT_EQ(marked.data().toString(), c.value);
        EXPECT_TRUE(d.ComboBox1->view()->selectionModel()->isSelected(marked));
        EXPECT_EQ(d.ComboBox1->view()->selectionModel()->selectedIndexes().size(), 1);
        ASSERT_TRUE(TypeToList(Qt::Key_Escape));
        EXPECT_EQ(d.CellText(1, c.column), c.value);
    }
    d.Button2Click();
}

// The keys of an open value list are the list's, also when they are given to
// the dialog's window rather than to the list (as the window manager does when
// it gives the keyboard back to the dialog while the list opens, after the
// cell's message): Down and Enter choose a value, Escape closes the list
// alone; neither saves nor closes the dialog, and the cell has the keys again.
TEST_F(FieldsDialog, TheKeysOfAnOpenValueListAreTheListsWhereverTheyAreGiven) {
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    for (const Qt::Key closer : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(closer == Qt::Key_Return ? "Enter" : "Escape");
        dialogs.Clear();
        d.Saved = false;
        d.sg->setFocus(Qt::TabFocusReason);
        d.sg->setCurrentCell(1, kFieldGlass);
        QCoreApplication::processEvents();
        const QString before = d.CellText(1, kFieldGlass);
        ASSERT_TRUE(TypeToList(Qt::Key_Down, Qt::AltModifier));
        ASSERT_TRUE(d.ComboBox1->view()->isVisible()) << "the value list is not open";
        QTest::keyClick(d.windowHandle(), Qt::Key_Down);
        ASSERT_TRUE(d.ComboBox1->view()->isVisible()) << "Down closed the list";
        const QString chosen = d.ComboBox1->view()->currentIndex().data().toString();
        ASSERT_FALSE(chosen.isEmpty());
        ASSERT_NE(chosen, before);
        QTest::keyClick(d.windowHandle(), closer);
        QCoreApplication::processEvents();
        EXPECT_FALSE(d.ComboBox1->view()->isVisible()) << "the list stays open";
        ASSERT_TRUE(d.isVisible()) << "the list's key closed the dialog";
        EXPECT_FALSE(d.Saved) << "the list's key saved";
        EXPECT_TRUE(dialogs.Log().empty()) << "the list's key reached the dialog";
        EXPECT_EQ(d.CellText(1, kFieldGlass), closer == Qt::Key_Return ? chosen : before);
        EXPECT_TRUE(test::FocusIn(d.sg));
        d.DeleteKeyPressed = false;
        Type(1, kFieldGlass, before);
    }
    d.Button2Click();
}

// Save refuses a surface number the position does not have (or 0), a
// meeting rail the catalog does not know and part widths that are no
// numbers (where the row's set has them), in the language chosen and titled
// with the form's name: the cell named and selected, "Select Value" showing
// what it holds (coming from another cell), the grid keeping the keys,
// nothing stored; mended, the rows are stored.
TEST_F(FieldsDialog, SaveRefusesSurfacesRailsAndWidthsNoFieldCanTake) {
    const struct {
        int row, column;
        const char* typed;
        const char* english;
        const char* romanian;
    } cases[] = {
        {0, kFieldNumbers, "5",
         "Error! Row 1, Field numbers: the position has no surface \"5\"; its surfaces are numbered 1 to 3.",
         "Eroare! Randul 1, Numere campuri: pozitia nu are suprafata \"5\"; suprafetele ei sunt numerotate de la 1 la "
         "3."},
        {1, kFieldNumbers, "0",
         "Error! Row 2, Field numbers: the position has no surface \"0\"; its surfaces are numbered 1 to 3.",
         "Eroare! Randul 2, Numere campuri: pozitia nu are suprafata \"0\"; suprafetele ei sunt numerotate de la 1 la "
         "3."},
        {2, kFieldMeetingRail, "QQ-999", "Error! Row 3, Meeting rail: the catalog has no profile \"QQ-999\".",
         "Eroare! Randul 3, Montant mobil: catalogul nu are profilul \"QQ-999\"."},
        {1, kFieldNumbers, "2,,3",
         "Error! Row 2, Field numbers: \"2,,3\" has a comma with no surface number before it.",
         "Eroare! Randul 2, Numere campuri: \"2,,3\" are o virgula fara numar de suprafata inaintea ei."},
        {1, kFieldNumbers, "2,7,",
         "Error! Row 2, Field numbers: the position has no surface \"7\"; its surfaces are numbered 1 to 3.",
         "Eroare! Randul 2, Numere campuri: pozitia nu are suprafata \"7\"; suprafetele ei sunt numerotate de la 1 "
         "la 3."},
        {2, kFieldPartWidth, "abc", "Error! Row 3, Part widths: \"abc\" is not a width in millimetres.",
         "Eroare! Randul 3, Latimi parti: \"abc\" nu este o latime in milimetri."},
    };
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(ReopenCatalog(state.ADOConnection2, lang, {}, loadNotes));
        NewPosition();
        position->Surfaces.Count = 3;  // a position of three surfaces
        const WDPosition before = *position;
        TranslateForm(&d, lang, state.ADOConnection2);
        d.show();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            // The user is on another row's surface numbers.
            const int otherRow = c.row == 0 ? 1 : 0;
            d.sg->setCurrentCell(otherRow, kFieldNumbers);
            ASSERT_EQ(d.ComboBox1->currentText(), d.CellText(otherRow, kFieldNumbers));
            dialogs.Clear();
            const QString was = d.CellText(c.row, c.column);
            Type(c.row, c.column, c.typed);
            d.Button1Click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(dialogs.Messages(), QStringList{lang == 1 ? c.english : c.romanian});
            ASSERT_EQ(dialogs.Log().size(), 1u);
            EXPECT_EQ(dialogs.Log()[0].caption.toStdString(), lang == 1 ? "Fields" : "Campuri");
            EXPECT_EQ(d.sg->currentRow(), c.row);
            EXPECT_EQ(d.sg->currentColumn(), c.column);
            EXPECT_EQ(d.ComboBox1->currentText().toStdString(), c.typed) << "\"Select Value\" is not the current cell's";
            EXPECT_TRUE(d.focusWidget() && (d.focusWidget() == d.sg || d.sg->isAncestorOf(d.focusWidget())));
            EXPECT_EQ(d.CellText(c.row, c.column), c.typed);
            for (int slot = 0; slot < 3; ++slot)
                EXPECT_EQ(position->Fields.Field.Get(slot), before.Fields.Field.Get(slot)) << "nothing stored";
            Type(c.row, c.column, was);
        }
        dialogs.Clear();
        // A list with a closing comma is the numbers before it.
        Type(0, kFieldNumbers, "1,");
        Type(1, kFieldNumbers, "2,3,");
        Type(2, kFieldNumbers, "1-3");
        Type(2, kFieldMeetingRail, "K50-201");
        Type(2, kFieldPartWidth, "700.5");
        // Cells the row's set passes over (a single casement has no meeting
        // rail and one part) are no member of its field: what they hold is
        // neither refused nor stored.
        Type(1, kFieldMeetingRail, "QQ-999");
        Type(1, kFieldPartWidth, "x");
        d.Button1Click();
        EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(position->Fields.Field.Get(0).Field_nr, "1,");
        EXPECT_EQ(position->Fields.Field.Get(1).Field_nr, "2,3,");
        EXPECT_EQ(position->Fields.Field.Get(2).Field_nr, "1-3");
        EXPECT_EQ(position->Fields.Field.Get(2).MeetingRail, "K50-201");
        EXPECT_EQ(position->Fields.Field.Get(2).PartWidth, "700.5");
        EXPECT_EQ(position->Fields.Field.Get(1).MeetingRail, "");
        EXPECT_EQ(position->Fields.Field.Get(1).PartWidth, "");
    }
}

// The refusals a cell meets before Save (an eleventh field, a glass code
// the catalog does not know when its bead is chosen) are titled with the
// form's name too, in the language chosen.
TEST_F(FieldsDialog, TheRefusalsOfTheCellsAreTitledWithTheFormsName) {
    const auto tenFields = TenFields;
    const auto unknownInfill = [](WDPosition& p) { p.Fields.Field[1].Glass = "XYZ-"; };
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(ReopenCatalog(state.ADOConnection2, lang, {}, loadNotes));
        TranslateForm(&d, lang, state.ADOConnection2);
        const std::string title = lang == 1 ? "Fields" : "Campuri";
        const struct {
            const char* what;
            std::function<void(WDPosition&)> prepare;
            std::function<void()> act;
            QString told;
        } cases[] = {
            {"an eleventh field", tenFields,
             [&] {
                 Type(kMaxFieldsPerLevel, kFieldSet, "FIX-50");
                 d.Button1Click();
             },
             GetMessage(kTooManyFieldsMessage)},
            {"an unknown infill's bead", unknownInfill, [&] { d.sg->setCurrentCell(1, kFieldBead); },
             GetMessage(42) + "XYZ"},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            NewPosition();
            c.prepare(*position);
            d.show();
            dialogs.Clear();
            c.act();
            ASSERT_EQ(dialogs.Log().size(), 1u);
            EXPECT_EQ(dialogs.Log()[0].text.toStdString(), c.told.toStdString());
            EXPECT_EQ(dialogs.Log()[0].caption.toStdString(), title);
            EXPECT_TRUE(d.isVisible());
            d.hide();
        }
    }
}

// A settings database made before the fields' own refusals: they are told
// in English (the captions and the lead-in in the language chosen), never as
// an unknown message; so is F4's word about a cell with nothing to offer.
TEST_F(FieldsDialog, ASettingsDatabaseWithoutTheFieldsMessagesTellsThemInEnglish) {
    ASSERT_TRUE(state.ADOConnection2.Exec("DELETE FROM Messages WHERE ID BETWEEN 5920 AND 5925 OR ID BETWEEN 6080 AND "
                                          "6099"));
    RegisterForm(&d);
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(ReopenCatalog(state.ADOConnection2, lang, {}, loadNotes));
        NewPosition();
        position->Surfaces.Count = 3;
        const QString error = GetMessage(15) + ' ';
        const struct {
            int row, column;
            const char* typed;
            QString told;
        } cases[] = {
            {0, kFieldNumbers, "5",
             QStringLiteral("Row 1, %1: the position has no surface \"5\"; its surfaces are numbered 1 to 3.")
                 .arg(GetMessage(257))},
            {0, kFieldNumbers, "1,,2",
             QStringLiteral("Row 1, %1: \"1,,2\" has a comma with no surface number before it.").arg(GetMessage(257))},
            {2, kFieldMeetingRail, "QQ-999",
             QStringLiteral("Row 3, %1: the catalog has no profile \"QQ-999\".").arg(GetMessage(258))},
            {2, kFieldPartWidth, "abc",
             QStringLiteral("Row 3, %1: \"abc\" is not a width in millimetres.").arg(GetMessage(256))},
        };
        d.show();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed);
            dialogs.Clear();
            const QString was = d.CellText(c.row, c.column);
            Type(c.row, c.column, c.typed);
            d.Button1Click();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(dialogs.Messages(), QStringList{error + c.told});
            Type(c.row, c.column, was);
        }
        position->Surfaces.Count = 0;
        dialogs.Clear();
        Type(0, kFieldNumbers, "2");
        d.Button1Click();
        EXPECT_EQ(dialogs.Messages(),
                  QStringList{error + QStringLiteral("Row 1, %1: the position has no surface \"2\"; it has no surfaces "
                                                     "yet.")
                                          .arg(GetMessage(257))});
        Type(0, kFieldNumbers, "1");

        QApplication::setActiveWindow(&d);
        d.activateWindow();
        dialogs.Clear();
        d.sg->setFocus(Qt::TabFocusReason);
        d.sg->setCurrentCell(2, kFieldMeetingRail);
        QCoreApplication::processEvents();
        ASSERT_TRUE(test::TypeKey(Qt::Key_F4));
        EXPECT_EQ(dialogs.Messages(),
                  QStringList{QStringLiteral("The catalog has no profile for \"%1\" in the series K50, so there is "
                                             "nothing to choose from.")
                                  .arg(GetMessage(258))});
        d.Button2Click();
    }
}

// F4 in a profile cell whose kind the series has no profile of says so, in
// the language chosen, and opens no empty picker; once the catalog has one,
// F4 offers it.
TEST_F(FieldsDialog, F4InAProfileCellWithNothingToOfferSaysWhy) {
    RegisterForm(&d);
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(ReopenCatalog(state.ADOConnection2, lang, {}, loadNotes));
        d.show();
        QApplication::setActiveWindow(&d);
        d.activateWindow();
        QStringList opened;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == &d) return;
            opened << m->objectName();
            m->close();
        });
        answer.start(10);
        dialogs.Clear();
        d.sg->setFocus(Qt::TabFocusReason);
        d.sg->setCurrentCell(2, kFieldMeetingRail);  // the double casement's meeting rail
        QCoreApplication::processEvents();
        ASSERT_TRUE(test::TypeKey(Qt::Key_F4));
        EXPECT_TRUE(opened.isEmpty()) << qPrintable(opened.join(','));
        EXPECT_EQ(dialogs.Messages(),
                  QStringList{lang == 1 ? "The catalog has no profile for \"Meeting rail\" in the series K50, so there "
                                          "is nothing to choose from."
                                        : "Catalogul nu are niciun profil pentru \"Montant mobil\" in seria K50, deci nu "
                                          "este nimic de ales."});
        EXPECT_EQ(d.sg->currentRow(), 2);
        EXPECT_EQ(d.sg->currentColumn(), int(kFieldMeetingRail));
        EXPECT_TRUE(test::FocusIn(d.sg));
        answer.stop();
        d.Button2Click();
    }
    ASSERT_TRUE(state.ADOConnection2.Exec(
        "INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'K50-302', '08')"));
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    QStringList opened;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget* m = QApplication::activeModalWidget();
        if (!m || m == &d) return;
        opened << m->objectName();
        m->close();
    });
    answer.start(10);
    dialogs.Clear();
    d.sg->setFocus(Qt::TabFocusReason);
    d.sg->setCurrentCell(2, kFieldMeetingRail);
    QCoreApplication::processEvents();
    EXPECT_EQ(Offered(), QStringList{"K50-302"});
    ASSERT_TRUE(test::TypeKey(Qt::Key_F4));
    answer.stop();
    EXPECT_EQ(opened, QStringList{"F_SelectProfile"});
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    d.Button2Click();
}

// A glass cell the dialog fills with the project's glass as it is entered
// shows it selected in the cell's editor: a key typed replaces it.
TEST_F(FieldsDialog, AGlassTheDialogFillsIsReplacedByAKeyTyped) {
    state.ProjectGlass = "GL4-16-4";
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    Type(3, kFieldSet, "FIX-50");  // a new field, without glass
    ASSERT_EQ(d.CellText(3, kFieldGlass), "");
    d.sg->setFocus(Qt::TabFocusReason);
    d.sg->setCurrentCell(3, kFieldGlass);
    QCoreApplication::processEvents();
    EXPECT_EQ(d.CellText(3, kFieldGlass), "GL4-16-4");
    ASSERT_TRUE(test::TypeText("F"));
    ASSERT_TRUE(test::TypeKey(Qt::Key_Return));
    EXPECT_EQ(d.CellText(3, kFieldGlass), "F");
    d.hide();
}

// A click on a cell the row's set does not have gives the editor to the next
// cell of the row it has, on the right, wherever the user came from: what is
// typed then never lands in a column left of the one clicked. Tab goes on to
// the next cell the set has, Shift+Tab back to the previous one.
TEST_F(FieldsDialog, ACellTheSetHasNotGivesTheEditorToTheNextCellOnItsRight) {
    RegisterForm(&d);
    d.show();
    QApplication::setActiveWindow(&d);
    d.activateWindow();
    // Row 0 is the fixed light (FIX-50: set, glass, bead, surfaces), row 1
    // the casement (DK-50: set, casement, glass, bead, surfaces).
    enum By { Click, ClickAndDrag, Tab, ShiftTab };
    const struct {
        const char* what;
        int fromRow, fromColumn;
        By by;
        int row, column;  // the cell clicked (a click), or none
        int toColumn;     // the cell that gets the editor, in `row` (the from row for keys)
    } cases[] = {
        {"FIX-50: glass, then part widths", 0, kFieldGlass, Click, 0, kFieldPartWidth, kFieldNumbers},
        {"FIX-50: set, then part widths", 0, kFieldSet, Click, 0, kFieldPartWidth, kFieldNumbers},
        {"FIX-50: set, then kick plate", 0, kFieldSet, Click, 0, kFieldKickPlate, kFieldNumbers},
        {"FIX-50: bead, then meeting rail", 0, kFieldBead, Click, 0, kFieldMeetingRail, kFieldNumbers},
        {"FIX-50: surfaces, then part widths", 0, kFieldNumbers, Click, 0, kFieldPartWidth, kFieldNumbers},
        {"FIX-50: surfaces, then casement", 0, kFieldNumbers, Click, 0, kFieldCasement, kFieldGlass},
        {"FIX-50: glass, then adjoining profile", 0, kFieldGlass, Click, 0, kFieldAdjoining, kFieldGlass},
        {"FIX-50: set, then casement", 0, kFieldSet, Click, 0, kFieldCasement, kFieldGlass},
        {"FIX-50 from the row below: surfaces, then casement", 1, kFieldNumbers, Click, 0, kFieldCasement, kFieldGlass},
        {"FIX-50: glass, then part widths, the mouse moving", 0, kFieldGlass, ClickAndDrag, 0, kFieldPartWidth, kFieldNumbers},
        {"FIX-50: surfaces, then adjoining profile, the mouse moving", 0, kFieldNumbers, ClickAndDrag, 0, kFieldAdjoining, kFieldGlass},
        {"DK-50: set, then adjoining profile", 1, kFieldSet, Click, 1, kFieldAdjoining, kFieldGlass},
        {"DK-50: surfaces, then adjoining profile", 1, kFieldNumbers, Click, 1, kFieldAdjoining, kFieldGlass},
        {"DK-50: glass, then adjoining profile", 1, kFieldGlass, Click, 1, kFieldAdjoining, kFieldGlass},
        {"DK-50: casement, then part widths", 1, kFieldCasement, Click, 1, kFieldPartWidth, kFieldNumbers},
        {"DK-50: surfaces, then kick plate", 1, kFieldNumbers, Click, 1, kFieldKickPlate, kFieldNumbers},
        {"DK-50 from the row above: glass, then adjoining profile", 0, kFieldGlass, Click, 1, kFieldAdjoining, kFieldGlass},
        {"DK-50: surfaces, then kick plate, the mouse moving", 1, kFieldNumbers, ClickAndDrag, 1, kFieldKickPlate, kFieldNumbers},
        {"FIX-50: Tab from the set", 0, kFieldSet, Tab, -1, -1, kFieldGlass},
        {"FIX-50: Tab from the bead", 0, kFieldBead, Tab, -1, -1, kFieldNumbers},
        {"FIX-50: Shift+Tab from the surfaces", 0, kFieldNumbers, ShiftTab, -1, -1, kFieldBead},
        {"FIX-50: Shift+Tab from the glass", 0, kFieldGlass, ShiftTab, -1, -1, kFieldSet},
        {"DK-50: Tab from the set", 1, kFieldSet, Tab, -1, -1, kFieldCasement},
        {"DK-50: Tab from the casement", 1, kFieldCasement, Tab, -1, -1, kFieldGlass},
        {"DK-50: Tab from the bead", 1, kFieldBead, Tab, -1, -1, kFieldNumbers},
        {"DK-50: Shift+Tab from the glass", 1, kFieldGlass, ShiftTab, -1, -1, kFieldCasement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int row = c.by == Tab || c.by == ShiftTab ? c.fromRow : c.row;
        d.sg->setFocus(Qt::MouseFocusReason);
        d.sg->setCurrentCell(c.fromRow, c.fromColumn);
        QCoreApplication::processEvents();
        ASSERT_EQ(d.sg->currentColumn(), c.fromColumn);
        const QString set = d.CellText(row, kFieldSet);
        if (c.by == Tab || c.by == ShiftTab) {
            ASSERT_TRUE(test::TypeKey(c.by == Tab ? Qt::Key_Tab : Qt::Key_Backtab,
                                      c.by == Tab ? Qt::NoModifier : Qt::ShiftModifier));
        } else {
            QWidget* viewport = d.sg->viewport();
            const QPoint at = d.sg->visualRect(d.sg->model()->index(c.row, c.column)).center();
            QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, at);
            if (c.by == ClickAndDrag) {
                // A hand's click moves a little within the cell.
                for (const QPoint by : {QPoint(1, 0), QPoint(2, 1)}) {
                    QMouseEvent move(QEvent::MouseMove, at + by, viewport->mapToGlobal(at + by), Qt::NoButton,
                                     Qt::LeftButton, Qt::NoModifier);
                    QApplication::sendEvent(viewport, &move);
                }
            }
            QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, at);
        }
        QCoreApplication::processEvents();
        EXPECT_EQ(d.sg->currentRow(), row);
        EXPECT_EQ(d.sg->currentColumn(), c.toColumn);
        // What is typed now goes into that cell's editor, and nowhere left of it.
        ASSERT_TRUE(test::TypeText(QStringLiteral("7")));
        QCoreApplication::processEvents();
        const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && editor->parent() == d.sg->viewport()) << "no cell took the key";
        const QModelIndex edited = d.sg->indexAt(editor->geometry().center());
        EXPECT_EQ(edited.row(), row);
        EXPECT_EQ(edited.column(), c.toColumn);
        EXPECT_EQ(editor->text(), "7");
        // Escape leaves the cell as it was.
        ASSERT_TRUE(test::TypeKey(Qt::Key_Escape));
        QCoreApplication::processEvents();
        EXPECT_EQ(d.CellText(row, kFieldSet), set) << "the set was typed over";
    }
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
    EXPECT_FALSE(d.Changed());
    d.Button2Click();
}

// No editor opens in a cell its row's set has not, whatever would open it: a
// double-click on the cell (another row's cell current, or one of its own
// row), F2, a key typed or a paste while the cell is current (put there
// without the grid's move on, the grid having the keys). The editor opens in
// the next cell on its right that the set has, as a click there gives it,
// and takes the 7 typed; Save stores the field with the column the set has
// not empty.
TEST_F(FieldsDialog, NoEditorOpensInACellTheSetHasNot) {
    enum Way { DoubleClick, DoubleClickInTheRow, F2, TypedKey, Paste };
    const struct {
        const char* what;
        int row, column;  // the cell the set has not
        int next;         // the cell on its right that takes the 7
    } cells[] = {
        {"fixed light, part", 0, kFieldCasement, kFieldGlass},
        {"fixed light, part widths", 0, kFieldPartWidth, kFieldNumbers},
        {"nested position, glazing bead", 3, kFieldBead, kFieldNumbers},
    };
    const struct {
        Way way;
        const char* what;
    } ways[] = {{DoubleClick, "double-click"},
                {DoubleClickInTheRow, "double-click, a cell of the row current"},
                {F2, "F2"},
                {TypedKey, "a key typed"},
                {Paste, "a paste"}};
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString clipboardWas = clipboard->text();
    RegisterForm(&d);
    for (const auto& cell : cells)
        for (const auto& w : ways) {
            SCOPED_TRACE(std::string(cell.what) + ", " + w.what);
            NewPosition();
            position->Surfaces.Count = 9;
            // The fourth field holds a nested position (no glazing bead).
            MyField& nested = position->Fields.Field[3];
            nested.Sets_nr = "FIX-50";
            nested.Glass = "#A";
            nested.Field_nr = "4";
            nested.Layernr = "0";
            position->Fields.SetFieldCount(0, 4);
            dialogs.Clear();
            d.show();
            QApplication::setActiveWindow(&d);
            d.activateWindow();
            ASSERT_EQ(d.sg->rowCount(), 5);
            const QString nextWas = d.CellText(cell.row, cell.next);
            const QModelIndex at = d.sg->model()->index(cell.row, cell.column);
            if (w.way == DoubleClick || w.way == DoubleClickInTheRow) {
                const int fromRow = w.way == DoubleClick ? 1 : cell.row;
                d.sg->setFocus(Qt::MouseFocusReason);
                d.sg->setCurrentCell(fromRow, kFieldNumbers);
                QCoreApplication::processEvents();
                ASSERT_EQ(d.sg->currentRow(), fromRow);
                // As the window system gives a double-click.
                const QPoint pos = d.sg->viewport()->mapTo(&d, d.sg->visualRect(at).center());
                QTest::mouseDClick(d.windowHandle(), Qt::LeftButton, Qt::NoModifier, pos);
                QCoreApplication::processEvents();
            } else {
                // The cell current, the grid having the keys.
                d.sg->setFocus(Qt::OtherFocusReason);
                d.sg->blockSignals(true);
                d.sg->setCurrentCell(cell.row, cell.column);
                d.sg->blockSignals(false);
                QCoreApplication::processEvents();
                ASSERT_EQ(d.sg->currentColumn(), cell.column);
                if (QWidget* editor = d.sg->indexWidget(at)) {
                    if (w.way == Paste) editor->setFocus();
                    else emit d.sg->itemDelegateForIndex(at)->closeEditor(editor, QAbstractItemDelegate::NoHint);
                }
                if (w.way == F2) ASSERT_TRUE(test::TypeKey(Qt::Key_F2));
            }
            if (w.way == Paste) {
                clipboard->setText(QStringLiteral("7"));
                ASSERT_TRUE(test::TypeKey(Qt::Key_V, Qt::ControlModifier));
            } else {
                ASSERT_TRUE(test::TypeText(QStringLiteral("7")));
            }
            QCoreApplication::processEvents();
            // The 7 is in the editor of the next cell the set has.
            const auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(editor && editor->parent() == d.sg->viewport()) << "no cell took the key";
            const QModelIndex edited = d.sg->indexAt(editor->geometry().center());
            EXPECT_EQ(edited.row(), cell.row);
            EXPECT_EQ(edited.column(), cell.next);
            EXPECT_EQ(editor->text(), "7");
            EXPECT_EQ(d.sg->indexWidget(at), nullptr) << "an editor is open in the cell the set has not";
            d.Button1Click();
            EXPECT_EQ(d.CellText(cell.row, cell.next), "7");
            EXPECT_EQ(d.Rows[size_t(cell.row)].Cells[size_t(cell.column)], "");
            if (cell.next == kFieldGlass) {
                // A glass "7" has no bead: refused there, and stored once put back.
                EXPECT_TRUE(d.isVisible());
                EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('|'));
                EXPECT_EQ(d.sg->currentRow(), cell.row);
                EXPECT_EQ(d.sg->currentColumn(), kFieldGlass);
                Type(cell.row, cell.next, nextWas);
                dialogs.Clear();
                d.Button1Click();
            }
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('|'));
            EXPECT_FALSE(d.isVisible());
            const MyField& f = position->Fields.Field.Get(cell.row);
            const std::array<QString, kFieldColumns> stored{f.Sets_nr,     f.Casement,    f.AdjProfile,
                                                            f.Glass,       f.GlazingBead, f.KickPlate,
                                                            f.MeetingRail, f.PartWidth,   f.Field_nr};
            EXPECT_EQ(stored[size_t(cell.column)], "") << "stored in the column the set has not";
            EXPECT_EQ(stored[size_t(cell.next)], cell.next == kFieldGlass ? nextWas : QStringLiteral("7"));
            if (d.isVisible()) d.done(QDialog::Rejected);
        }
    clipboard->setText(clipboardWas);
}

}  // namespace
}  // namespace kesto
