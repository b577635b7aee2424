// The grids of the Fields and the Additional Materials dialogs by keyboard:
// the keys typed after a dialog opens go into its current cell; Shift+Tab
// walks back over the cells a row passes over, as Tab walks forward; the
// arrow keys move from cell to cell; and the highlighted cell is always the
// one that takes the keys.
#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/widgets/FormRegistry.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/Addmat.h"
#include "dialogs/Sgfields.h"
#include "dialogs/engine/AddedMaterials.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "support/Keyboard.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

struct GridKeys : test::DemoStateFixture {
    void SetUp() override {
        test::DemoStateFixture::SetUp();
        CollectedMessages loadNotes;
        ASSERT_TRUE(ReopenCatalog(state.ADOConnection2, 1, {}, loadNotes));
        state.ProjectGlass.clear();
        WDPosition& p = session.EditedPosition();
        p.POS_SERIES = "K50";
        p.ColumnProfiles.Count = 2;
        p.ColumnProfiles.Prof_nr[0] = "K50-101";
        const char* sets[] = {"FIX-50", "DK-50"};
        for (int i = 0; i < 2; ++i) {
            MyField& f = p.Fields.Field[i];
            f.Sets_nr = sets[i];
            f.Casement = i ? "K50-201" : "";
            f.Glass = "GL4-16-4";
            f.GlazingBead = "K50-401";
            f.Field_nr = QString::number(i + 1);
            f.Layernr = "0";
        }
        p.Fields.SetFieldCount(0, 2);
        // A set's own dialog, should one be asked for, is closed.
        QObject::connect(&closer, &QTimer::timeout, [this] {
            if (QWidget* m = QApplication::activeModalWidget(); m && m != shown) m->close();
        });
        closer.start(10);
    }
    void TearDown() override {
        closer.stop();
        ClearCatalogCaches();
        test::DemoStateFixture::TearDown();
    }
    void Open(QDialog& d) {
        RegisterForm(&d);
        shown = &d;
        d.show();
        QApplication::setActiveWindow(&d);
        d.activateWindow();
        QCoreApplication::processEvents();
    }
    // The cell that takes the keys: that of the editor with the focus, or
    // the grid's current cell when the grid itself has it.
    static QModelIndex Typed(QTableWidget* grid) {
        QWidget* f = QApplication::focusWidget();
        if (f == grid) return grid->currentIndex();
        if (!f || f->parentWidget() != grid->viewport()) return {};
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < grid->columnCount(); ++c)
                if (grid->indexWidget(grid->model()->index(r, c)) == f) return grid->model()->index(r, c);
        return {};
    }
    // The highlighted cells.
    static QModelIndexList Highlighted(QTableWidget* grid) { return grid->selectionModel()->selectedIndexes(); }

    DesignerSession session{CalcContext()};
    QTimer closer;
    QWidget* shown = nullptr;
};

// One step of keys: typed where the focus is, then the cell reached.
struct Step {
    const char* what;
    int key;
    Qt::KeyboardModifiers mods;
    int row, column;
};

// Types each step's key and checks that the cell taking the keys is the one
// expected, the only one highlighted.
void Walk(QTableWidget* grid, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        ASSERT_TRUE(test::TypeKey(s.key, s.mods)) << s.what;
        const QModelIndex at = GridKeys::Typed(grid);
        ASSERT_TRUE(at.isValid()) << s.what << ": the focus left the grid";
        EXPECT_EQ(at.row(), s.row) << s.what;
        EXPECT_EQ(at.column(), s.column) << s.what;
        EXPECT_EQ(GridKeys::Highlighted(grid), QModelIndexList{at}) << s.what;
    }
}

TEST_F(GridKeys, TheFieldsGridTakesTheKeysAtOnceAndIsWalkedBackAndByArrows) {
    TF_SgFields d;
    d.Session = &session;
    d.Level = 0;
    Open(d);
    // What is typed goes into the first cell, the highlighted one.
    QModelIndex at = Typed(d.sg);
    ASSERT_TRUE(at.isValid()) << "the keys go nowhere";
    EXPECT_EQ(at, d.sg->model()->index(0, kFieldSet));
    EXPECT_EQ(Highlighted(d.sg), QModelIndexList{at});
    ASSERT_TRUE(test::TypeText("Z"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr) << "no cell editor took the key";
    EXPECT_EQ(Typed(d.sg), d.sg->model()->index(0, kFieldSet));
    EXPECT_TRUE(editor->text().endsWith("Z")) << qPrintable(editor->text());
    ASSERT_TRUE(test::TypeKey(Qt::Key_Escape));  // the cell's edit undone
    EXPECT_EQ(d.CellText(0, kFieldSet), "FIX-50");

    // The fixed light has no casement, adjoining profile, kick plate,
    // meeting rail or parts: Tab, Shift+Tab and the arrows pass over them
    // both ways.
    d.sg->setCurrentCell(0, kFieldNumbers);
    QCoreApplication::processEvents();
    Walk(d.sg, {
                   {"Shift+Tab from the numbers", Qt::Key_Backtab, Qt::ShiftModifier, 0, kFieldBead},
                   {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, 0, kFieldGlass},
                   {"Shift+Tab past the casement onto the set", Qt::Key_Backtab, Qt::ShiftModifier, 0, kFieldSet},
                   {"Tab", Qt::Key_Tab, Qt::NoModifier, 0, kFieldGlass},
                   {"Left", Qt::Key_Left, Qt::NoModifier, 0, kFieldSet},
                   {"Right", Qt::Key_Right, Qt::NoModifier, 0, kFieldGlass},
                   {"Right on", Qt::Key_Right, Qt::NoModifier, 0, kFieldBead},
                   {"Right past the missing members", Qt::Key_Right, Qt::NoModifier, 0, kFieldNumbers},
                   {"Left back over them", Qt::Key_Left, Qt::NoModifier, 0, kFieldBead},
                   {"Down", Qt::Key_Down, Qt::NoModifier, 1, kFieldBead},
                   {"Up", Qt::Key_Up, Qt::NoModifier, 0, kFieldBead},
               });
    d.Button2Click();
}

TEST_F(GridKeys, TheAddedMaterialsGridIsWalkedBackAndByArrows) {
    session.EditedPosition().POS_NR = 9101;
    TF_AddMat d;
    d.Session = &session;
    Open(d);
    ASSERT_TRUE(Typed(d.matadd).isValid()) << "the keys go nowhere";
    Walk(d.matadd, {
                       {"Right from the item", Qt::Key_Right, Qt::NoModifier, 0, 1},
                       {"Right past the designation", Qt::Key_Right, Qt::NoModifier, 0, 3},
                       {"Shift+Tab from Dim1 back past the designation", Qt::Key_Backtab, Qt::ShiftModifier, 0, 1},
                       {"Left", Qt::Key_Left, Qt::NoModifier, 0, 0},
                       {"Left from the first cell stays", Qt::Key_Left, Qt::NoModifier, 0, 0},
                       {"Down", Qt::Key_Down, Qt::NoModifier, 1, 0},
                   });
    // In a cell holding text the caret walks it first, then the next cell.
    ASSERT_TRUE(test::TypeText("K50"));
    Walk(d.matadd, {
                       {"Left within the text", Qt::Key_Left, Qt::NoModifier, 1, 0},
                       {"Right to the text's end", Qt::Key_Right, Qt::NoModifier, 1, 0},
                       {"Right on", Qt::Key_Right, Qt::NoModifier, 1, 1},
                   });
    EXPECT_EQ(d.matadd->item(1, 0)->text(), "K50");
    d.reject();
}

}  // namespace
}  // namespace kesto
