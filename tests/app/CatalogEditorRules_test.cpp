// The rules every catalog editor the main menu opens keeps, each editor
// opened through its menu item and driven as a user drives it (navigator
// buttons clicked, keys typed into its window), as an administrator and as
// an ordinary user:
// - + then Cancel, Delete, Escape, a search, a click on another row or
//   closing the form: nothing asked, nothing stored (Escape closes the form;
//   in Operations Costs it drops the row, and a second Escape closes); in
//   Operations Costs also with an operation chosen;
// - + with values typed, then Cancel: nothing stored or logged;
// - a value the record refuses, then Escape: the stored values come back, no
//   second message; Escape again closes the form;
// - closing the form or the program with a refused value asks once: No keeps
//   the program open on the value, Yes drops it and closes;
// - a value typed over with itself and posted, or the form then closed:
//   nothing asked, nothing logged;
// - Ctrl+Del: the record's own delete question, never the project's.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "app/Main.h"
#include "app/Startup.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "catalog/CatalogEditor.h"
#include "catalog/OpCosts.h"
#include "catalog/Operations.h"
#include "support/DemoProject.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

// An editor as the cases drive it, whichever form it is.
struct Driven {
    QWidget* form = nullptr;
    RecordEditor* records = nullptr;  // null for a form without a navigator
    TDBNavigator* navigator = nullptr;
    QTableView* grid = nullptr;  // a grid that edits in place
    QLineEdit* search = nullptr;  // where the user types what to search for
    // Where the user types: a box (or a grid column) of a number field and
    // one of a text field; null / -1 when the form has none open to the user.
    QLineEdit* numberBox = nullptr;
    QLineEdit* textBox = nullptr;
    int numberColumn = -1;
    int textColumn = -1;

    bool Shown(Button b) const { return navigator && navigator->ButtonOf(b)->isVisible(); }
    void Click(Button b) const { navigator->ButtonOf(b)->click(); }
    bool CanRefuse() const { return numberBox || numberColumn >= 0; }
    bool CanType() const { return CanRefuse() || textBox || textColumn >= 0; }
};

class CatalogEditors : public test::DemoProjectFixture {
protected:
    void SetUp() override {
        test::DemoProjectFixture::SetUp();
        if (HasFatalFailure()) return;
        state.LanguageName = QStringLiteral("English");
        CreateStartupForms(state);
        services_ = std::make_unique<ScopedMainServices>(F_Main);
        F_Main->show();
        F_Main->EnableProjectCommands(true);
        QCoreApplication::processEvents();
        ASSERT_EQ(state.CurrentProject, 1);
    }
    void TearDown() override {
        services_.reset();
        DestroyStartupForms();
        test::DemoProjectFixture::TearDown();
    }

    QAction* MenuItem(const QString& name) {
        for (QAction* a : F_Main->findChildren<QAction*>())
            if (a->objectName() == name) return a;
        ADD_FAILURE() << "no menu item " << name.toStdString();
        return nullptr;
    }

    // Opens the editor by its menu item; the form it shows, made the active window.
    Driven Open(const QString& item, const QString& formName) {
        Driven d;
        if (QAction* a = MenuItem(item)) a->trigger();
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == formName && w->isVisible()) d.form = w;
        if (!d.form) {
            ADD_FAILURE() << item.toStdString() << " shows no " << formName.toStdString();
            return d;
        }
        d.form->activateWindow();
        QApplication::setActiveWindow(d.form);
        if (auto* f = qobject_cast<TF_CatalogEditor*>(d.form)) {
            d.records = &f->Editor();
            d.navigator = f->DBNavigator1;
            d.search = f->Edit1;
            TableDataset& data = f->Data();
            for (int i = 0; i < data.FieldCount(); ++i) {
                QLineEdit* box = f->EditFor(data.FieldName(i));
                if (!box || box->isReadOnly() || !box->isEnabled() || !box->isVisible()) continue;
                QLineEdit*& slot = data.IsNumberField(i) ? d.numberBox : d.textBox;
                if (!slot) slot = box;
            }
        } else if (auto* f = qobject_cast<TF_OpCosts*>(d.form)) {
            d.records = &f->Editor();
            d.navigator = f->DBNavigator1;
            d.grid = f->DBGrid1;
            d.search = f->op->lineEdit();
            d.numberColumn = f->Editor().Data().FieldIndex(QStringLiteral("IdOp"));
            d.textColumn = f->Editor().Data().FieldIndex(QStringLiteral("Componenta"));
        } else if (auto* f = qobject_cast<TF_Operations*>(d.form)) {
            d.grid = f->DBGrid1;
        }
        return d;
    }

    // Types `text` over what the field shows, as the user does; a cell is
    // ended with Enter.
    static void Type(const Driven& d, bool number, const QString& text) {
        if (d.grid) {
            TableDataset& data = d.records->Data();
            const QModelIndex at = data.index(std::max(data.CurrentRow(), 0), number ? d.numberColumn : d.textColumn);
            d.grid->setFocus();
            d.grid->setCurrentIndex(at);
            d.grid->edit(at);
            auto* cell = qobject_cast<QLineEdit*>(d.grid->indexWidget(at));
            ASSERT_NE(cell, nullptr);
            cell->selectAll();
            QTest::keyClicks(cell, text);
            QTest::keyClick(cell, Qt::Key_Return);
            QCoreApplication::processEvents();  // the grid ends the edit when its events run
            return;
        }
        QLineEdit* box = number ? d.numberBox : d.textBox;
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    // What the field shows now.
    static QString Shown(const Driven& d, bool number) {
        if (d.grid) return d.records->Data().Text(number ? d.numberColumn : d.textColumn);
        return (number ? d.numberBox : d.textBox)->text();
    }
    // Where a key typed into the editor arrives.
    static QWidget* KeyTarget(const Driven& d, bool number = true) {
        if (d.grid) return d.grid;
        if (number && d.numberBox) return d.numberBox;
        return d.navigator ? d.navigator->ButtonOf(Button::First) : d.form;
    }

    std::string Snapshot(const QString& table) {
        QStringList out;
        QSqlQuery q = state.ADOConnection2.Query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(table));
        while (q.next()) {
            QStringList cells;
            for (int i = 0; i < q.record().count(); ++i)
                cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
            out << cells.join(QLatin1Char('|'));
        }
        return out.join(QLatin1Char('\n')).toStdString();
    }
    // What the user was asked or told, one line each.
    std::string Asked() const {
        QStringList out;
        for (const auto& a : dialogs.Log()) out << a.kind + QStringLiteral(": ") + a.text;
        return out.join(QLatin1Char('\n')).toStdString();
    }

    std::unique_ptr<ScopedMainServices> services_;
};

}  // namespace

TEST_F(CatalogEditors, CancelEscapeCloseAndDeleteKeepTheirRules) {
    struct Editor {
        const char* item;
        const char* form;
    } editors[] = {
        {"Items1", "F_DataItems"},
        {"Profiles1", "F_DataProfiles"},
        {"Sets1", "F_DataSets"},
        {"Glasses1", "F_DataGlass"},
        {"Itemgroups1", "F_ItemGroups"},
        {"Optimisingparameters1", "F_OptParams"},
        {"Clientsandsuppliers1", "F_Companies"},
        {"Colors1", "F_Culori"},
        {"Series1", "F_Serii"},
        {"Seriesprofiles1", "F_Series_Profiles"},
        {"Seriessets1", "F_Series_Sets"},
        {"Glazingsets1", "F_GlazingSets"},
        {"Operations1", "F_Operations"},
        {"OperationsCosts1", "F_OpCosts"},
    };
    const QString deleteProject = GetMessage(59);
    QStringList refusing;  // the editors a refused value was tried in, as administrator
    for (const bool admin : {true, false}) {
        for (const Editor& e : editors) {
            SCOPED_TRACE(std::string(e.form) + (admin ? " as administrator" : " as an ordinary user"));
            state.AdministratorMode = admin;
            QFile::remove(state.UpdateLogPath);
            Driven d = Open(QString::fromLatin1(e.item), QString::fromLatin1(e.form));
            ASSERT_NE(d.form, nullptr);
            const QString table = d.records ? d.records->Data().Table() : QStringLiteral("Operatii");
            const std::string before = Snapshot(table);
            const auto nothingChanged = [&](const char* what) {
                EXPECT_EQ(Snapshot(table), before) << what;
                EXPECT_FALSE(QFile::exists(state.UpdateLogPath)) << what;
            };
            const auto reopen = [&] {
                if (d.form->isVisible()) d.form->close();
                ASSERT_FALSE(d.form->isVisible());
                d = Open(QString::fromLatin1(e.item), QString::fromLatin1(e.form));
                dialogs.Clear();
            };

            // + then ✗, −, Escape (where the keys go, or in the search box),
            // a search, a click on another row of a grid or closing the form:
            // a new record nobody typed into goes without a word. Escape
            // closes the editor forms at once; in Operations Costs' grid it
            // drops the row first and a second Escape closes the form.
            // Operations Costs gives its new row the operation chosen above
            // the grid: that is no input either.
            auto* opCosts = qobject_cast<TF_OpCosts*>(d.form);
            const bool inserts = d.Shown(Button::Insert);
            for (const int chosen : {0, 2}) {
                if (!inserts || (chosen && !opCosts)) break;
                SCOPED_TRACE(chosen ? "an operation chosen" : "every row shown");
                for (const char* way : {"cancel", "delete", "escape", "escape in search", "search", "click", "close"}) {
                    const QString w = QString::fromLatin1(way);
                    if (w == "click" && !d.grid) continue;
                    SCOPED_TRACE(way);
                    reopen();
                    TableDataset& data = d.records->Data();
                    if (chosen) {
                        opCosts = qobject_cast<TF_OpCosts*>(d.form);
                        opCosts->op->setCurrentIndex(chosen);
                        opCosts->opChange();
                        ASSERT_GE(data.RecordCount(), 2);
                    }
                    const int rows = data.RecordCount();
                    const QVariantList second = data.RowValues(1);
                    d.Click(Button::Insert);
                    ASSERT_EQ(data.GetState(), TableDataset::State::Insert);
                    QWidget* escapeTo = w == "escape in search" ? d.search : KeyTarget(d, false);
                    if (w == "cancel") d.Click(Button::Cancel);
                    if (w == "delete") d.Click(Button::Delete);
                    if (w.startsWith("escape")) QTest::keyClick(escapeTo, Qt::Key_Escape);
                    if (w == "search") QTest::keyClicks(d.search, QStringLiteral("x"));
                    if (w == "click") {
                        // The record that was second before +, seen one row lower now.
                        ASSERT_EQ(data.CurrentRow(), 0);
                        const QModelIndex at = data.index(2, 1);
                        QTest::mouseClick(d.grid->viewport(), Qt::LeftButton, {}, d.grid->visualRect(at).center());
                    }
                    if (w == "close") EXPECT_TRUE(d.form->close());
                    EXPECT_EQ(Asked(), "");
                    const bool closed = w == "close" || (w.startsWith("escape") && !opCosts);
                    EXPECT_EQ(d.form->isVisible(), !closed);
                    if (!closed) {
                        EXPECT_FALSE(data.IsEditing());
                        if (w != "search") EXPECT_EQ(data.RecordCount(), rows);
                    }
                    if (w == "click") {
                        // The row clicked is current, and the one the grid shows selected.
                        EXPECT_EQ(data.RowValues(data.CurrentRow()), second);
                        EXPECT_EQ(d.grid->currentIndex().row(), data.CurrentRow());
                        const QModelIndexList selected = d.grid->selectionModel()->selectedIndexes();
                        EXPECT_FALSE(selected.isEmpty());
                        for (const QModelIndex& i : selected) EXPECT_EQ(i.row(), data.CurrentRow());
                    }
                    if (w.startsWith("escape") && opCosts) {
                        QTest::keyClick(escapeTo, Qt::Key_Escape);
                        EXPECT_FALSE(d.form->isVisible()) << "a second Escape closes the form";
                    }
                    nothingChanged("an untouched new record");
                }
            }
            if (inserts) {

                // + with values typed, then ✗ or Escape: nothing stored or
                // logged, nothing asked; the form stays open.
                for (const char* way : {"cancel", "escape"}) {
                    if (!d.CanType()) break;
                    SCOPED_TRACE(way);
                    reopen();
                    d.Click(Button::Insert);
                    if (d.CanRefuse()) Type(d, true, QStringLiteral("2"));
                    if (d.textBox || d.textColumn >= 0) Type(d, false, QStringLiteral("Z-typed"));
                    if (QString::fromLatin1(way) == "cancel")
                        d.Click(Button::Cancel);
                    else
                        QTest::keyClick(KeyTarget(d, false), Qt::Key_Escape);
                    EXPECT_EQ(Asked(), "");
                    EXPECT_FALSE(d.records->Data().IsEditing());
                    EXPECT_TRUE(d.form->isVisible());
                    nothingChanged("a new record with values, cancelled");
                    // Nor does a move of the grid afterwards store it.
                    d.Click(Button::Next);
                    d.Click(Button::First);
                    nothingChanged("a move after the cancel");
                }
            }

            if (d.CanRefuse() && d.Shown(Button::Post)) {
                if (admin) refusing << QString::fromLatin1(e.form);
                // A refused value, then Escape: the stored values are back,
                // without a second message; Escape once more closes the form.
                reopen();
                const QString stored = Shown(d, true);
                Type(d, true, QStringLiteral("abc"));
                d.Click(Button::Post);
                EXPECT_EQ(dialogs.Messages().size(), 1) << Asked();
                EXPECT_TRUE(d.records->Data().HasRefusedValue());
                dialogs.Clear();
                QTest::keyClick(KeyTarget(d), Qt::Key_Escape);
                EXPECT_EQ(Asked(), "");
                EXPECT_FALSE(d.records->Data().IsEditing());
                EXPECT_EQ(Shown(d, true).toStdString(), stored.toStdString());
                EXPECT_TRUE(d.form->isVisible());
                if (d.grid) EXPECT_EQ(d.grid->currentIndex().row(), d.records->Data().CurrentRow());
                QTest::keyClick(KeyTarget(d), Qt::Key_Escape);
                EXPECT_FALSE(d.form->isVisible()) << "Escape with no edit open closes the form";
                nothingChanged("a refused value, then Escape");

                // Closing the form, then the program, with a refused value:
                // asked once each time; No (the default) keeps it open on the value.
                reopen();
                Type(d, true, QStringLiteral("abc"));
                const QString refusal = d.records->Data().RefusedValues();
                EXPECT_FALSE(refusal.isEmpty());
                for (const char* what : {"form", "program"}) {
                    SCOPED_TRACE(what);
                    dialogs.Clear();
                    if (QString::fromLatin1(what) == "form")
                        EXPECT_FALSE(d.form->close());
                    else
                        EXPECT_FALSE(F_Main->close());
                    ASSERT_EQ(dialogs.Log().size(), 1u) << Asked();
                    EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
                    EXPECT_EQ(dialogs.Log()[0].byDefault, Answer::No);
                    EXPECT_TRUE(dialogs.Log()[0].text.startsWith(refusal)) << qPrintable(dialogs.Log()[0].text);
                    EXPECT_TRUE(F_Main->isVisible());
                    EXPECT_TRUE(d.form->isVisible());
                    EXPECT_EQ(Shown(d, true).toStdString(), "abc");
                }
                // Yes drops the change and the program's close goes on.
                dialogs.Clear();
                dialogs.AnswerYes(true);
                EXPECT_TRUE(F_Main->CloseOtherForms());
                EXPECT_EQ(dialogs.Log().size(), 1u) << Asked();
                EXPECT_FALSE(d.form->isVisible());
                nothingChanged("a refused value dropped on closing");
            }

            // A value typed over with itself and posted: nothing is written.
            if (d.CanType() && d.Shown(Button::Post)) {
                reopen();
                const bool number = d.CanRefuse();
                Type(d, number, Shown(d, number));
                d.Click(Button::Post);
                EXPECT_EQ(Asked(), "");
                EXPECT_FALSE(d.records->Data().IsEditing());
                nothingChanged("an unchanged value posted");

                // The same, then the form closed: it closes without a question.
                reopen();
                Type(d, number, Shown(d, number));
                EXPECT_TRUE(d.form->close());
                EXPECT_EQ(Asked(), "");
                EXPECT_FALSE(d.form->isVisible());
                nothingChanged("an unchanged value, the form closed");
            }

            // Operations: a name typed and not stored with "Update" goes back to
            // the stored one by Escape; Escape once more closes the form; closing
            // with a typed name asks, and No drops it.
            if (auto* ops = qobject_cast<TF_Operations*>(d.form)) {
                reopen();
                ops = qobject_cast<TF_Operations*>(d.form);
                const QString name = ops->Edit1->text();
                ASSERT_FALSE(name.isEmpty());
                ops->Edit1->setFocus();
                QTest::keyClicks(ops->Edit1, QStringLiteral(" typed"));
                QTest::keyClick(ops->Edit1, Qt::Key_Escape);
                EXPECT_EQ(ops->Edit1->text().toStdString(), name.toStdString());
                EXPECT_TRUE(ops->isVisible());
                QTest::keyClick(ops->Edit1, Qt::Key_Escape);
                EXPECT_FALSE(ops->isVisible());
                reopen();
                ops = qobject_cast<TF_Operations*>(d.form);
                QTest::keyClicks(ops->Edit1, QStringLiteral(" typed"));
                const QString id = ops->Editor().Data().Text(QStringLiteral("IdOp"));
                ASSERT_FALSE(id.isEmpty());
                dialogs.AnswerYesNoCancel(Answer::No);
                EXPECT_TRUE(ops->close());
                // The question names the operation and the name typed.
                EXPECT_EQ(Asked(), "yesnocancel: " + GetMessage(kMsgSaveOperationName)
                                                        .arg(id, name, name + QStringLiteral(" typed"))
                                                        .toStdString());
                nothingChanged("a typed name dropped");
            }

            // Ctrl+Del: the record's own question (answered No), never the project's.
            reopen();
            dialogs.AnswerYes(false);
            QWidget* target = KeyTarget(d, false);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Delete, Qt::ControlModifier);
            const bool deletes = d.Shown(Button::Delete) && d.records->Data().CurrentRow() >= 0;
            ASSERT_EQ(dialogs.Log().size(), deletes ? 1u : 0u) << Asked();
            for (const auto& a : dialogs.Log()) {
                EXPECT_EQ(a.kind, "yesno");
                EXPECT_NE(a.text.toStdString(), deleteProject.toStdString());
            }
            EXPECT_EQ(state.CurrentProject, 1);
            EXPECT_TRUE(d.form->isVisible());
            nothingChanged("Ctrl+Del answered No");
            d.form->close();
        }
    }
    // The refused value was tried in every editor that has a number field
    // the user types into.
    EXPECT_EQ(refusing.join(' ').toStdString(),
              "F_DataItems F_DataProfiles F_DataSets F_DataGlass F_ItemGroups F_OptParams F_Culori F_Serii "
              "F_GlazingSets F_OpCosts");
}
