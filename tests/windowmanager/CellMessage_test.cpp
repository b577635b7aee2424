// A message brought by a key typed into a cell of Fields, on the desktop:
// the keyboard types into the cell's editor, the window manager gives the
// message the focus (the editor closes under it) and the keyboard answers it
// by Enter, Escape or the window manager's close (Alt+F4). Fields stays, the
// cell as it was and the grid on it.

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "dialogs/Sgfields.h"
#include "dialogs/engine/FieldsGrid.h"
#include "model/Structures.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

// Whether the keys go to the grid of Fields (or to its cell's editor).
bool GridHasTheKeys(const TF_SgFields* fields) {
    const QWidget* f = QApplication::focusWidget();
    return f && (f == fields->sg || fields->sg->isAncestorOf(f));
}

}  // namespace

TEST_F(WithRealDialogs, AMessageBroughtByAKeyTypedIntoAFieldsCellIsAnsweredAndFieldsStays) {
    // The level's fields: a fixed light, and a casement whose profile is
    // not chosen yet (its bead cell has a message instead of a list).
    WDPosition& p = F_WD->EditedPosition();
    const int level = F_WD->SetPickerLevel;
    const int first = MyFields::FirstSlot(level);
    const char* sets[] = {"FIX-50", "DK-50"};
    for (int i = 0; i < 2; ++i) {
        MyField& f = p.Fields.Field[first + i];
        f.Sets_nr = sets[i];
        f.Casement.clear();
        f.Glass = "GL4-16-4";
        f.GlazingBead = "K50-401";
        f.Field_nr = QString::number(i + 1);
        f.Layernr = QString::number(level);
    }
    p.Fields.SetFieldCount(level, 2);

    for (const char* answer : {"Return", "Escape", "alt+F4"}) {
        SCOPED_TRACE(answer);
        enum Stage { Opening, Typing, Answering, Looking, Done } stage = Opening;
        QString told, cellBefore, cellAfter;
        int rowAfter = -1, columnAfter = -1;
        bool keysInGrid = false;
        QString keysAt;
        QElapsedTimer limit;
        limit.start();
        Poller drive([&] {
            QWidget* modal = QApplication::activeModalWidget();
            TF_SgFields* fields = F_SgFields;
            if (limit.elapsed() > 30000) {  // stuck: closed, and the stage says where
                if (auto* d = qobject_cast<QDialog*>(modal)) d->done(QDialog::Rejected);
                return false;
            }
            switch (stage) {
            case Opening:
                if (!fields || modal != fields || ActiveXWindow() != Id(fields)) return false;
                fields->sg->setFocus(Qt::TabFocusReason);
                fields->sg->setCurrentCell(1, kFieldBead);
                cellBefore = fields->CellText(1, kFieldBead);
                stage = Typing;
                return false;
            case Typing:
                if (!GridHasTheKeys(fields)) return false;
                EXPECT_TRUE(TypeText(QStringLiteral("K"))) << "no key (xdotool)";
                stage = Answering;
                return false;
            case Answering: {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (!box || ActiveXWindow() != Id(box)) return false;
                told = box->text();
                EXPECT_TRUE(PressKeys(QString::fromLatin1(answer))) << "no key (xdotool)";
                stage = Looking;
                return false;
            }
            case Looking:
                if (modal != fields || ActiveXWindow() != Id(fields) || QApplication::activeWindow() != fields)
                    return false;
                cellAfter = fields->CellText(1, kFieldBead);
                rowAfter = fields->sg->currentRow();
                columnAfter = fields->sg->currentColumn();
                keysInGrid = GridHasTheKeys(fields);
                keysAt = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QStringLiteral("nothing");
                fields->done(QDialog::Rejected);
                stage = Done;
                return true;
            case Done:
                return true;
            }
            return true;
        });
        F_WD->EditFields1Click();
        ASSERT_EQ(stage, Done) << "stuck at stage " << stage << ": " << Stack();
        EXPECT_EQ(told, GetMessage(311));
        EXPECT_EQ(cellAfter, cellBefore) << "the key that brought the message went into the cell";
        EXPECT_EQ(rowAfter, 1);
        EXPECT_EQ(columnAfter, int(kFieldBead));
        EXPECT_TRUE(keysInGrid) << "the grid lost the keys to " << keysAt.toStdString();
    }
}
