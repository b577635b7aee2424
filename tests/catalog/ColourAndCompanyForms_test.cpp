/*
 * Drives the catalogue's forms (the colour picker and the editors for colours, companies and
 * glazing sets) through their own boxes, grids and buttons against a demo database, then checks
 * what they show, store, log and refuse. The tests share the fixture's state: its connection, its
 * scripted dialogs and its update log. Answers to questions are set before the action that asks
 * them, and messages are read back afterwards. Text put into a box with setText is followed by a
 * hand-sent textEdited, because Qt emits that signal only for edits made as a user makes them.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "catalog/Companies.h"
#include "catalog/Culori.h"
#include "catalog/GlazingSets.h"
#include "app/widgets/MainServices.h"
#include "catalog/pickers/SelCuloare.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Adds the catalogue lookups and the colour cache to the demo state. Both are reached without
// going through the fixture object, so they would outlast a test unless TearDown emptied them.
struct FormsFixture : test::DemoStateFixture {
    void SetUp() override {
        DemoStateFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the lookups would be opened on a state that was never completed.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(OpenCatalogLookups(state.ADOConnection2, DialogsSink()));
        CollectedMessages loadNotes;
        LoadColours(state.ADOConnection2, loadNotes);
    }
    // Undoes SetUp in reverse: what was loaded through the connection goes first, the demo state
    // last.
    void TearDown() override {
        ColourCache.clear();
        CloseCatalogLookups();
        DemoStateFixture::TearDown();
    }
    // Gives the whole update log as text. A log that can't be opened reads as empty, so comparing
    // with "" also holds while nothing has been written yet.
    QString Log() const {
        QFile f(state.UpdateLogPath);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
};

// Finds the row whose first column holds exactly this code, or -1. Every row needs an item in
// column 0, as the pointer is used unchecked.
int RowOf(QTableWidget* grid, const QString& code) {
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)->text() == code) return r;
    return -1;
}

// Hands the widget a focus-in event directly. The form reacts as if the user had tabbed into the
// box, while the real keyboard focus stays where it was, so no active window is needed.
void Enter(QWidget* w) {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w, &in);
}

TEST_F(FormsFixture, ColourPickerPresetSwatchAndBiColourAnswer) {
    TF_SelCuloare picker;
    // The preset has to be set before show(), which copies it into the search box, filters the
    // grid by it and then empties it. That is why the second showing below starts with no filter.
    picker.PresetColour = QStringLiteral("RAL");
    picker.show();
    EXPECT_EQ(picker.Edit1->text(), "RAL");
    EXPECT_EQ(picker.DBGrid1->rowCount(), 4);
    EXPECT_TRUE(picker.PresetColour.isEmpty());
    EXPECT_FALSE(picker.Edit2->isVisibleTo(&picker));
    // No row has been picked by the test, so accepting answers with the row the picker itself
    // stands on.
    picker.MyButton1Click();
    EXPECT_EQ(picker.ChosenColour, "RAL7016");  // the first code in order
    EXPECT_FALSE(picker.isVisible());

    // A colour added since the last showing is listed; no preset lists all.
    ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO culori (cod_culoare, rgb) VALUES ('RAL3000', 255)"));
    picker.show();
    EXPECT_TRUE(picker.Edit1->text().isEmpty());
    // Showing the picker also wipes the previous answer, so RAL7016 can't be taken for the result
    // of this showing.
    EXPECT_TRUE(picker.ChosenColour.isEmpty());
    const int red = RowOf(picker.DBGrid1, "RAL3000");
    ASSERT_GE(red, 0);
    picker.DBGrid1->setCurrentCell(red, 0);
    EXPECT_TRUE(picker.SwatchPainted());
    // The lowest byte of the stored number is red: 255 is 0x0000FF, which gives red 255, green 0,
    // blue 0. Read in the opposite order it would come out blue.
    EXPECT_EQ(picker.SwatchColour(), QColor(255, 0, 0));
    picker.DBGrid1->setCurrentCell(RowOf(picker.DBGrid1, "WOOD-OAK"), 0);  // rgb 0
    EXPECT_FALSE(picker.SwatchPainted());

    picker.bicolor->setChecked(true);
    EXPECT_TRUE(picker.Edit2->isVisibleTo(&picker));
    // With two colours asked for and neither box entered yet, a choice in the grid goes to Edit2.
    picker.DBGrid1->setCurrentCell(RowOf(picker.DBGrid1, "RAL9016"), 0);
    EXPECT_EQ(picker.Edit2->text(), "RAL9016");
    picker.MyButton1Click();  // the exterior is missing: nothing happens
    EXPECT_TRUE(picker.isVisible());
    EXPECT_TRUE(picker.ChosenColour.isEmpty());
    // Entering Edit3 makes it the target of the next choice; Edit2 must keep the code it already
    // has.
    Enter(picker.Edit3);
    picker.DBGrid1->setCurrentCell(RowOf(picker.DBGrid1, "RAL3000"), 0);
    EXPECT_EQ(picker.Edit2->text(), "RAL9016");
    EXPECT_EQ(picker.Edit3->text(), "RAL3000");
    picker.MyButton1Click();
    // A two-colour answer is both codes joined by '#', with Edit2's first.
    EXPECT_EQ(picker.ChosenColour, "RAL9016#RAL3000");

    // Cancel answers nothing.
    picker.show();
    picker.MyButton2Click();
    EXPECT_TRUE(picker.ChosenColour.isEmpty());
}

TEST_F(FormsFixture, ColoursEditorSwatchFollowsTheRecord) {
    TF_Culori form;
    form.show();
    TableDataset& d = form.Data();
    // Moves the dataset, not the grid, so the swatch is shown to follow the current record. A code
    // that isn't there gives false, and the ASSERT around the call stops the test before it judges
    // the wrong record.
    auto moveTo = [&](const QString& code) {
        for (int r = 0; r < d.RecordCount(); ++r)
            if (d.RowValues(r).value(0).toString() == code) return d.MoveTo(r);
        return false;
    };
    ASSERT_TRUE(moveTo("NONE"));  // rgb -1
    EXPECT_FALSE(form.SwatchPainted());
    ASSERT_TRUE(moveTo("RAL9005"));
    EXPECT_TRUE(form.SwatchPainted());
    // All three bytes are equal here, so this checks the shade but not the byte order; the picker
    // test's red does that.
    EXPECT_EQ(form.SwatchColour(), QColor(0x10, 0x10, 0x10));
    ASSERT_TRUE(moveTo("WOOD-OAK"));  // rgb 0
    EXPECT_FALSE(form.SwatchPainted());
    // The search keeps the codes that contain the text.
    form.Edit1->setText("016");
    emit form.Edit1->textEdited("016");
    // RAL7016 and RAL9016 both hold "016" at their end, so a search matching only the start of a
    // code would find neither.
    EXPECT_EQ(d.RecordCount(), 2);
    form.close();
}

// A refused record names its field by the caption beside its box, not by
// the table's column, in the language of the messages.
TEST_F(FormsFixture, RefusalsNameTheFieldByItsCaption) {
    state.AdministratorMode = true;
    TF_Culori form;
    form.show();
    // One refused entry: the message language, the two texts typed, a piece the message must
    // contain and the column name it must not. The rows cover a code already in use, a price code
    // that isn't a number, a blank code, and the bad number again in the second language.
    struct Case {
        int32_t lang;
        const char* code;
        const char* price;
        const char* caption;
        const char* column;
    } cases[] = {{1, "RAL9016", "1", "Color code", "cod_culoare"},
                 {1, "NEW-1", "abc", "'abc' is not a valid value for the field Price code", "cod_pret"},
                 {1, "   ", "1", "Color code", "cod_culoare"},
                 {2, "NEW-1", "abc", "'abc' nu este o valoare valida pentru campul ", "cod_pret"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        CollectedMessages loadNotes;
        // The messages are exchanged while the form stays open, so a refusal has to fetch its text
        // when it happens and not keep one from when the form was built.
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, c.lang, loadNotes));
        dialogs.Clear();
        ASSERT_TRUE(form.PressButton(TF_CatalogEditor::Button::Insert));
        for (const auto& [column, text] : {std::pair{"cod_culoare", c.code}, std::pair{"cod_pret", c.price}}) {
            QLineEdit* box = form.EditFor(QLatin1String(column));
            ASSERT_NE(box, nullptr);
            // Selecting everything first makes insert() replace the old text. Unlike setText,
            // insert() emits textEdited itself.
            box->selectAll();
            box->insert(QString::fromLatin1(text));
        }
        EXPECT_FALSE(form.PressButton(TF_CatalogEditor::Button::Post));
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages()[0].contains(QLatin1String(c.caption))) << qPrintable(dialogs.Messages()[0]);
        EXPECT_FALSE(dialogs.Messages()[0].contains(QLatin1String(c.column))) << qPrintable(dialogs.Messages()[0]);
        // The refused record is still being edited; Cancel drops it so that the next case can
        // start with a fresh Insert.
        form.PressButton(TF_CatalogEditor::Button::Cancel);
    }
    // The last case leaves the second language loaded, so the first is put back for whatever runs
    // next.
    CollectedMessages loadNotes;
    LoadMessages(state.ADOConnection2, 1, loadNotes);
    state.AdministratorMode = false;
    form.close();
}

TEST_F(FormsFixture, CompanyTypedInTheFormIsStoredAndLoggedOnOneLine) {
    TF_Companies form;
    form.show();
    ASSERT_TRUE(form.StartNewClient());
    EXPECT_TRUE(form.DBCheckBox1->isChecked());
    EXPECT_FALSE(form.DBCheckBox2->isChecked());
    QLineEdit* name = form.EditFor("Company");
    // The apostrophe is deliberate: the name has to survive being written into an SQL statement in
    // the log as well as into the table.
    name->setText("Vasile's Glass");
    emit name->textEdited(name->text());
    form.DBMemo1->setPlainText("Str. Morii 2\nDej");
    form.DBCheckBox2->setChecked(true);
    ASSERT_TRUE(form.PressButton(TF_CatalogEditor::Button::Post)) << dialogs.Messages().join('|').toStdString();
    QSqlQuery q = state.ADOConnection2.Query("SELECT Address, Client, Furnizor FROM Companies WHERE Company = ?",
                                             {"Vasile's Glass"});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Str. Morii 2\nDej");
    // A ticked box is stored as -1, not 1.
    EXPECT_EQ(q.value(1).toInt(), -1);
    EXPECT_EQ(q.value(2).toInt(), -1);
    const QString log = Log();
    // The address contains a line break of its own. Copied raw into the log it would make two
    // breaks, so a count of one shows that it was written in another form.
    EXPECT_EQ(log.count('\n'), 1) << log.toStdString();
    EXPECT_TRUE(log.startsWith("insert into COMPANIES")) << log.toStdString();

    // The last search stays in force at the next showing.
    form.Edit1->setText("Vas");
    emit form.Edit1->textEdited("Vas");
    form.close();
    form.show();
    EXPECT_EQ(form.Edit1->text(), "Vas");
    EXPECT_EQ(form.Data().RecordCount(), 1);
    form.close();

    // Opened modally with a new client, as the project header does: the call
    // returns when the editor is closed.
    ASSERT_TRUE(form.StartNewClient());
    // The new client is left unsaved: No drops it and the editor closes.
    dialogs.AnswerYesNoCancel(Answer::No);
    // ShowModal blocks until the form closes, so the checks and the close are queued beforehand.
    // The zero timer fires once the modal call runs its event loop.
    QTimer::singleShot(0, &form, [&form] {
        EXPECT_TRUE(form.isModal());
        EXPECT_TRUE(form.DBCheckBox1->isChecked());
        form.close();
    });
    form.ShowModal(nullptr);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.isModal());
}

// The change log knows a company by its name: a company typed without one,
// or with the name of another company in any letter case or with blanks at
// its ends, is refused with the name's message; nothing is stored or logged.
// A company's own name in other letters is taken, and the log's lines replay
// to the same table.
TEST_F(FormsFixture, ACompanyNeedsANameNoOtherCompanyHas) {
    CollectedMessages loadNotes;
    ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
    TF_Companies form;
    form.show();
    // Takes a snapshot of the table to compare before and after. SQLite's quote() puts the name in
    // quotes, so blanks at its ends show and a NULL differs from an empty text. In Cust_ID order a
    // new company is expected last.
    const auto rows = [this] {
        QStringList out;
        QSqlQuery q = state.ADOConnection2.Query("SELECT quote(Company), Tel FROM Companies ORDER BY Cust_ID");
        while (q.next()) out << q.value(0).toString() + "|" + q.value(1).toString();
        return out;
    };
    struct Case {
        const char* name;  // null: + then ✓ with no box typed into
        const char* refusal;
    } cases[] = {{nullptr, "The company needs a name."},
                 {"", "The company needs a name."},
                 {"   ", "The company needs a name."},
                 {"alu profile srl", "A company named alu profile srl exists already."},
                 {"Ionescu Ion", "A company named Ionescu Ion exists already."},
                 {"Demo Client ", "A company named Demo Client exists already."},
                 {"  demo client", "A company named demo client exists already."}};
    const QStringList before = rows();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "nothing typed");
        dialogs.Clear();
        ASSERT_TRUE(form.PressButton(TF_CatalogEditor::Button::Insert));
        QLineEdit* name = form.EditFor("Company");
        if (c.name) {
            form.EditFor("Tel")->setText("0700");
            emit form.EditFor("Tel")->textEdited("0700");
            name->setText(QString::fromUtf8(c.name));
            emit name->textEdited(name->text());
        }
        EXPECT_FALSE(form.PressButton(TF_CatalogEditor::Button::Post));
        // The message quotes the name as typed, without the blanks at its ends, and not as the
        // other company spells it: "  demo client" is reported as demo client.
        EXPECT_EQ(dialogs.Messages(), QStringList{QString::fromUtf8(c.refusal)});
        // A refusal keeps the record open for correction, so the typed text isn't lost.
        EXPECT_TRUE(form.Data().IsEditing());
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(Log(), "");
        form.PressButton(TF_CatalogEditor::Button::Cancel);
    }

    // A new name is stored; renaming it to its own name in capitals is taken.
    dialogs.Clear();
    ASSERT_TRUE(form.PressButton(TF_CatalogEditor::Button::Insert));
    QLineEdit* name = form.EditFor("Company");
    name->setText("Vasile Glass");
    emit name->textEdited(name->text());
    ASSERT_TRUE(form.PressButton(TF_CatalogEditor::Button::Post)) << dialogs.Messages().join('|').toStdString();
    // The form still stands on the record just posted, so this edits it. The search for a namesake
    // ignores letter case and must therefore leave out the record itself, or this rename would be
    // refused.
    name->setText("VASILE GLASS");
    emit name->textEdited(name->text());
    ASSERT_TRUE(form.PressButton(TF_CatalogEditor::Button::Post)) << dialogs.Messages().join('|').toStdString();
    // Renamed to another company's: refused, the stored name kept.
    name->setText("Popescu construct");
    emit name->textEdited(name->text());
    EXPECT_FALSE(form.PressButton(TF_CatalogEditor::Button::Post));
    EXPECT_EQ(dialogs.Messages(), QStringList{"A company named Popescu construct exists already."});
    form.PressButton(TF_CatalogEditor::Button::Cancel);
    EXPECT_EQ(rows(), before + QStringList{"'VASILE GLASS'|"});
    // Delete asks for confirmation, so the answer has to be ready before the button is pressed.
    dialogs.AnswerYes();
    ASSERT_TRUE(form.PressButton(TF_CatalogEditor::Button::Delete));
    EXPECT_EQ(rows(), before);
    // Three lines: the insert, the rename and the delete. The refused posts add none.
    EXPECT_EQ(Log().count('\n'), 3) << Log().toStdString();
    EXPECT_TRUE(Log().endsWith("delete from COMPANIES where Company = 'VASILE GLASS';\n")) << Log().toStdString();
    form.close();
}

// The demo's colour without surface treatment (price code 0) is edited as
// any other, and a new one is entered with price code 0.
TEST_F(FormsFixture, TheUntreatedColourIsEditedAndANewOneEntered) {
    TF_Culori form;
    form.show();
    form.Editor().Search("cod_culoare", "NONE");
    ASSERT_EQ(form.Data().Text("Descriere"), "Mill finish, untreated");
    ASSERT_EQ(form.EditFor("cod_pret")->text(), "0");
    QLineEdit* description = form.EditFor("Descriere");
    // Puts the cursor at the end with nothing selected, so the "!" is appended and doesn't replace
    // the text.
    description->end(false);
    description->insert("!");  // as typed: textEdited
    ASSERT_TRUE(form.PressButton(TF_CatalogEditor::Button::Post)) << dialogs.Messages().join('|').toStdString();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('|').toStdString();
    // The logged update carries the price code and rgb too, though only the description was
    // changed; the 0 must appear as 0.
    EXPECT_EQ(Log(),
              "update CULORI set descriere = 'Mill finish, untreated!', cod_pret = 0, rgb = -1 where cod_culoare = "
              "'NONE';\n");

    ASSERT_TRUE(form.PressButton(TF_CatalogEditor::Button::Insert));
    for (const auto& [column, text] : {std::pair{"cod_culoare", "RAW"}, std::pair{"cod_pret", "0"}}) {
        QLineEdit* box = form.EditFor(column);
        box->selectAll();
        box->insert(text);
    }
    ASSERT_TRUE(form.PressButton(TF_CatalogEditor::Button::Post)) << dialogs.Messages().join('|').toStdString();
    QSqlQuery q = state.ADOConnection2.Query("SELECT cod_pret FROM culori WHERE cod_culoare = 'RAW'");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    // toInt() also gives 0 for a NULL, so only this check proves that a real zero was stored.
    EXPECT_FALSE(q.value(0).isNull());
    form.close();
}

TEST_F(FormsFixture, GlazingSetsLeaveTheDistancesToAnOrdinaryUser) {
    // The main window's item information, as the editor asks it.
    struct ItemInfo : MainServices {
        QStringList shown;
        void ShowItemInfo(const QString& item) override { shown << item; }
    } main;
    // Declared after main and before the form, so on leaving the test the form goes first, then
    // the installation, and the object it points to last.
    ScopedMainServices installed(&main);
    QStringList& shown = main.shown;
    TF_GlazingSets form;
    form.show();
    using B = TF_CatalogEditor::Button;
    EXPECT_EQ(form.DBNavigator1->ShownButtons(),
              (QList<B>{B::First, B::Prior, B::Next, B::Last, B::Post, B::Cancel}));
    EXPECT_FALSE(form.SButton->isVisibleTo(&form));
    EXPECT_TRUE(form.EditFor("Geam")->isReadOnly());
    EXPECT_FALSE(form.EditFor("DISTANCE_W")->isReadOnly());

    // The information button shows the bead or gasket the user stands in.
    QLineEdit* gasket = form.EditFor("Garnitura1");
    gasket->setFocus();
    // Qt reports a focus widget only inside the active window, so the window is activated here and
    // the result asserted before the button relies on it.
    QApplication::setActiveWindow(&form);
    ASSERT_EQ(QApplication::focusWidget(), gasket);
    // click() from code doesn't move the focus, so the gasket box is still the one the user stands
    // in when the handler runs.
    form.SpeedButton1->click();
    EXPECT_EQ(shown, QStringList{"G-EPDM-4"});
    // This box holds neither a bead nor a gasket, so the button must ask for nothing.
    form.EditFor("Geam")->setFocus();
    shown.clear();
    form.SpeedButton1->click();
    EXPECT_TRUE(shown.isEmpty());

    state.AdministratorMode = true;
    // Brings the open form into line with the changed flag without showing it again: two more
    // navigator buttons, SButton visible and Geam open to editing.
    form.ApplyAdminMode();
    EXPECT_EQ(form.DBNavigator1->ShownButtons().size(), 8);
    EXPECT_TRUE(form.SButton->isVisibleTo(&form));
    EXPECT_FALSE(form.EditFor("Geam")->isReadOnly());
    form.close();
}

}  // namespace
