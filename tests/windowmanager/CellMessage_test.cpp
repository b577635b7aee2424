// A message brought by a key typed into a cell of Fields, on the desktop:
// the keyboard types into the cell's editor, the window manager gives the
// message the focus (the editor closes under it) and the keyboard answers it
// by Enter, Escape or the window manager's close (Alt+F4). Fields stays, the
// cell as it was and the grid on it. A click whose release such a message took
// leaves the keys walking the row as keys do.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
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

// The level's fields: a fixed light, and a casement whose profile is not
// chosen yet (its bead cell has a message instead of a list).
void GiveTheLevelALightAndACasementWithoutProfile() {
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
}

// Answers by the keys `answer` the message in front, once the window manager
// has given it the keys; its text in `told` and the box in `answered`. False
// while there is none yet.
bool AnswerTheMessage(QWidget* modal, const char* answer, QString& told, QPointer<QMessageBox>& answered) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (!box || ActiveXWindow() != Id(box)) return false;
    told = box->text();
    answered = box;
    EXPECT_TRUE(PressKeys(QString::fromLatin1(answer))) << "no key (xdotool)";
    return true;
}

}  // namespace

TEST_F(WithRealDialogs, AMessageBroughtByAKeyTypedIntoAFieldsCellIsAnsweredAndFieldsStays) {
    GiveTheLevelALightAndACasementWithoutProfile();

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
                QPointer<QMessageBox> answered;
                if (AnswerTheMessage(modal, answer, told, answered)) stage = Looking;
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

// The value list of a Fields cell on the desktop: dropped down by Alt+Down
// or Alt+Up from the cell, plain Down moves the choice and keeps it open,
// Alt+Up (or Enter, choosing) closes it, and the cell has the keys again:
// Down walks the grid.
TEST_F(WithRealDialogs, AFieldsValueListClosesByAltUpAndTheCellHasTheKeysAgain) {
    WDPosition& p = F_WD->EditedPosition();
    const int level = F_WD->SetPickerLevel;
    const int first = MyFields::FirstSlot(level);
    for (int i = 0; i < 2; ++i) {
        MyField& f = p.Fields.Field[first + i];
        f.Sets_nr = "FIX-50";
        f.Glass = "GL4-16-4";
        f.GlazingBead = "K50-401";
        f.Field_nr = QString::number(i + 1);
        f.Layernr = QString::number(level);
    }
    p.Fields.SetFieldCount(level, 2);
    const struct {
        const char* open;
        const char* close;
    } cases[] = {{"alt+Down", "alt+Up"}, {"alt+Up", "alt+Up"}, {"alt+Down", "Return"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.open) + " then " + c.close);
        enum Stage { Opening, Dropping, Moving, Closing, Walking, Looking, Done } stage = Opening;
        bool openAfterMove = false, closed = false, keysInGrid = false;
        int rowAfter = -1;
        QElapsedTimer limit;
        limit.start();
        Poller drive([&] {
            QWidget* modal = QApplication::activeModalWidget();
            TF_SgFields* fields = F_SgFields;
            if (limit.elapsed() > 30000) {
                if (fields && fields->ComboBox1->view()->isVisible()) fields->ComboBox1->hidePopup();
                if (auto* d = qobject_cast<QDialog*>(modal)) d->done(QDialog::Rejected);
                return false;
            }
            switch (stage) {
            case Opening:
                if (!fields || modal != fields || ActiveXWindow() != Id(fields)) return false;
                fields->sg->setFocus(Qt::TabFocusReason);
                fields->sg->setCurrentCell(0, kFieldGlass);
                stage = Dropping;
                return false;
            case Dropping:
                if (!GridHasTheKeys(fields)) return false;
                EXPECT_TRUE(PressKeys(QString::fromLatin1(c.open))) << "no key (xdotool)";
                stage = Moving;
                return false;
            case Moving:
                if (!fields->ComboBox1->view()->isVisible()) return false;
                EXPECT_TRUE(PressKeys(QStringLiteral("Down"))) << "no key (xdotool)";
                stage = Closing;
                return false;
            case Closing:
                openAfterMove = fields->ComboBox1->view()->isVisible();
                EXPECT_TRUE(PressKeys(QString::fromLatin1(c.close))) << "no key (xdotool)";
                stage = Walking;
                return false;
            case Walking:
                if (fields->ComboBox1->view()->isVisible() || !GridHasTheKeys(fields)) return false;
                closed = true;
                EXPECT_TRUE(PressKeys(QStringLiteral("Down"))) << "no key (xdotool)";
                stage = Looking;
                return false;
            case Looking:
                if (fields->sg->currentRow() == 0 && limit.elapsed() < 5000) return false;
                rowAfter = fields->sg->currentRow();
                keysInGrid = GridHasTheKeys(fields);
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
        EXPECT_TRUE(openAfterMove) << "plain Down closed the list";
        EXPECT_TRUE(closed);
        EXPECT_EQ(rowAfter, 1) << "Down did not walk the grid";
        EXPECT_TRUE(keysInGrid);
    }
}

// The value list of a glazing-bead cell whose casement has no profile yet,
// dropped down by Alt+Down: the cell's message comes first, answered by
// Enter, Escape or the window manager's close (Alt+F4); the list then opens
// and its keys are its own: Down and Enter choose a value (Fields stays, no
// Save), Escape closes the list alone.
TEST_F(WithRealDialogs, AValueListOpenedAfterItsCellsMessageKeepsItsKeys) {
    WDPosition& p = F_WD->EditedPosition();
    const int level = F_WD->SetPickerLevel;
    const int first = MyFields::FirstSlot(level);
    const char* sets[] = {"FIX-50", "DK-50"};
    for (int i = 0; i < 2; ++i) {
        MyField& f = p.Fields.Field[first + i];
        f.Sets_nr = sets[i];
        f.Casement.clear();
        f.Glass = "GL4-16-4";
        f.GlazingBead.clear();
        f.Field_nr = QString::number(i + 1);
        f.Layernr = QString::number(level);
    }
    p.Fields.SetFieldCount(level, 2);

    for (const char* answer : {"alt+F4", "Return", "Escape"})
        for (const char* inList : {"Return", "Escape"}) {
            SCOPED_TRACE(std::string(answer) + ", then " + inList + " in the list");
            enum Stage { Opening, Dropping, Answering, Choosing, Looking, Done } stage = Opening;
            QString told, chosen, cellAfter;
            QStringList otherMessages;
            QPointer<QMessageBox> answered;
            bool listOpen = false, fieldsStays = false, keysInGrid = false;
            QElapsedTimer limit, settle;
            limit.start();
            Poller drive([&] {
                QWidget* modal = QApplication::activeModalWidget();
                TF_SgFields* fields = F_SgFields;
                if (limit.elapsed() > 30000) {  // stuck: closed, and the stage says where
                    if (fields && fields->ComboBox1->view()->isVisible()) fields->ComboBox1->hidePopup();
                    if (auto* d = qobject_cast<QDialog*>(modal)) d->done(QDialog::Rejected);
                    return false;
                }
                // A message the list's keys should never have brought (Save's).
                if (auto* box = qobject_cast<QMessageBox*>(modal); box && box != answered && stage > Answering) {
                    otherMessages << box->text();
                    box->done(QMessageBox::Cancel);
                    return false;
                }
                switch (stage) {
                case Opening:
                    if (!fields || modal != fields || ActiveXWindow() != Id(fields)) return false;
                    fields->sg->setFocus(Qt::TabFocusReason);
                    fields->sg->setCurrentCell(1, kFieldBead);
                    stage = Dropping;
                    return false;
                case Dropping:
                    if (!GridHasTheKeys(fields)) return false;
                    EXPECT_TRUE(PressKeys(QStringLiteral("alt+Down"))) << "no key (xdotool)";
                    stage = Answering;
                    return false;
                case Answering:
                    if (AnswerTheMessage(modal, answer, told, answered)) stage = Choosing;
                    return false;
                case Choosing:
                    if (answered || !fields->ComboBox1->view()->isVisible()) return false;
                    if (!settle.isValid()) settle.start();
                    // The window manager done with the closed message first.
                    if (settle.elapsed() < 500) return false;
                    listOpen = true;
                    if (fields->ComboBox1->count() == 0) {
                        ADD_FAILURE() << "the list offers nothing to choose";
                        fields->ComboBox1->hidePopup();
                    } else if (QString::fromLatin1(inList) == QLatin1String("Return")) {
                        const int at = fields->ComboBox1->view()->currentIndex().row();
                        chosen = fields->ComboBox1->itemText(at + 1 < fields->ComboBox1->count() ? at + 1 : at);
                        EXPECT_TRUE(PressKeys(QStringLiteral("Down"))) << "no key (xdotool)";
                        EXPECT_TRUE(PressKeys(QStringLiteral("Return"))) << "no key (xdotool)";
                    } else {
                        EXPECT_TRUE(PressKeys(QStringLiteral("Escape"))) << "no key (xdotool)";
                    }
                    settle.restart();
                    stage = Looking;
                    return false;
                case Looking:
                    // Whatever the keys brought has come.
                    if (settle.elapsed() < 1000) return false;
                    fieldsStays = fields && fields->isVisible() && QApplication::activeModalWidget() == fields;
                    if (!fieldsStays) {
                        stage = Done;
                        return true;
                    }
                    cellAfter = fields->CellText(1, kFieldBead);
                    keysInGrid = !fields->ComboBox1->view()->isVisible() && GridHasTheKeys(fields);
                    fields->ComboBox1->hidePopup();
                    fields->Saved = false;
                    fields->done(QDialog::Rejected);
                    stage = Done;
                    return true;
                case Done:
                    return true;
                }
                return true;
            });
            F_WD->EditFields1Click();
            // Fields closed while the keys were still coming: a key of the list reached it.
            ASSERT_TRUE(stage == Done || stage == Looking) << "stuck at stage " << stage << ": " << Stack();
            EXPECT_EQ(told, GetMessage(311));
            EXPECT_TRUE(listOpen) << "the list did not open after the message";
            EXPECT_TRUE(fieldsStays) << "the list's key closed Fields";
            EXPECT_TRUE(otherMessages.isEmpty()) << "the list's key reached Fields: " << qPrintable(otherMessages.join('|'));
            if (QString::fromLatin1(inList) == QLatin1String("Return")) EXPECT_EQ(cellAfter, chosen);
            else EXPECT_EQ(cellAfter, "");
            EXPECT_TRUE(keysInGrid) << "the cell does not have the keys back";
        }
}

// A click on a glazing-bead cell whose casement has no profile yet: its
// message opens as the button goes down and takes the release. Answered by
// Enter, Escape or the window manager's close (Alt+F4), Shift+Tab walks back
// along the row as keys do: from the bead to the glass, then past the
// adjoining profile the set has not to the casement.
TEST_F(WithRealDialogs, ShiftTabAfterAClickWhoseReleaseAMessageTookWalksBack) {
    GiveTheLevelALightAndACasementWithoutProfile();

    for (const char* answer : {"Return", "Escape", "alt+F4"}) {
        SCOPED_TRACE(answer);
        enum Stage { Opening, Clicking, Answering, Back, BackAgain, Looking, Done } stage = Opening;
        QString told;
        QPointer<QMessageBox> answered;
        int columnBetween = -1, rowAfter = -1, columnAfter = -1;
        bool keysInGrid = false;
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
                if (!fields || modal != fields || ActiveXWindow() != Id(fields) || !Placed(fields)) return false;
                fields->sg->setFocus(Qt::TabFocusReason);
                fields->sg->setCurrentCell(0, kFieldNumbers);
                // The hand comes from elsewhere (the pointer left where the
                // last case's click was).
                QCursor::setPos(fields->mapToGlobal(QPoint(2, 2)));
                stage = Clicking;
                return false;
            case Clicking: {
                if (!GridHasTheKeys(fields)) return false;
                const QRect cell = fields->sg->visualRect(fields->sg->model()->index(1, kFieldBead));
                EXPECT_TRUE(ClickAt(fields->sg->viewport()->mapToGlobal(cell.center()))) << "no click (xdotool)";
                stage = Answering;
                return false;
            }
            case Answering:
                if (AnswerTheMessage(modal, answer, told, answered)) stage = Back;
                return false;
            case Back:
                if (answered || modal != fields || ActiveXWindow() != Id(fields) || !GridHasTheKeys(fields))
                    return false;
                EXPECT_TRUE(PressKeys(QStringLiteral("shift+Tab"))) << "no key (xdotool)";
                stage = BackAgain;
                return false;
            case BackAgain:
                if (fields->sg->currentColumn() == kFieldBead && limit.elapsed() < 20000) return false;
                columnBetween = fields->sg->currentColumn();
                EXPECT_TRUE(PressKeys(QStringLiteral("shift+Tab"))) << "no key (xdotool)";
                stage = Looking;
                return false;
            case Looking:
                if (fields->sg->currentColumn() == columnBetween && limit.elapsed() < 20000) return false;
                rowAfter = fields->sg->currentRow();
                columnAfter = fields->sg->currentColumn();
                keysInGrid = GridHasTheKeys(fields);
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
        EXPECT_EQ(columnBetween, int(kFieldGlass));
        EXPECT_EQ(rowAfter, 1);
        EXPECT_EQ(columnAfter, int(kFieldCasement)) << "Shift+Tab went on to the right";
        EXPECT_TRUE(keysInGrid);
    }
}
