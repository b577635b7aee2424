// Every way out of a form holding unsaved input asks before anything closes:
// the designer's Close, the main window's close box, File > Exit, a form's
// close box and Escape, over a changed position in the designer, a value a
// catalog editor refuses (Colors' price code "abc"), a stock document not
// posted and a translation typed and not stored, each answered Yes, No and
// Cancel. While the question is shown every
// window is as it was; Yes stores (or, for a refused value, drops the change)
// and closes, No closes without storing (for a refused value: keeps it),
// Cancel keeps every window and what was typed. Several forms holding input
// are all asked before any window closes, and an answer that keeps one keeps
// all of them as they were.
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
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
#include "catalog/Culori.h"
#include "catalog/TranslateStrings.h"
#include "designer/Windowdoor2.h"
#include "designer/engine/NestedPositions.h"
#include "platform/Database.h"
#include "projects/Editpositions.h"
#include "projects/Searchname.h"
#include "stock/Input_mat.h"
#include "support/DemoProject.h"

using namespace kesto;

namespace {

enum class Kind { DesignerChange, RefusedValue, StockDocument, TypedTranslation };
enum class Way { DesignerClose, MainCloseBox, Exit, FormCloseBox, Escape };

struct WayOutCase {
    Kind kind;
    Way way;
    Answer answer;
};

std::string Name(const WayOutCase& c) {
    static const char* kinds[] = {"DesignerChange", "RefusedValue", "StockDocument", "TypedTranslation"};
    static const char* ways[] = {"DesignerClose", "MainCloseBox", "Exit", "FormCloseBox", "Escape"};
    static const char* answers[] = {"Yes", "No", "Cancel"};
    return std::string(kinds[int(c.kind)]) + "_" + ways[int(c.way)] + "_" + answers[int(c.answer)];
}

void PrintTo(const WayOutCase& c, std::ostream* os) { *os << Name(c); }

// The recorded answers, and what was on the screen each time a question was asked.
class WatchingDialogs : public ScriptedDialogs {
public:
    std::function<QString()> look;
    QStringList seen;

    bool AskYesNo(const QString& text, const QString& caption, MsgIcon icon, Answer byDefault) override {
        seen << look();
        return ScriptedDialogs::AskYesNo(text, caption, icon, byDefault);
    }
    Answer AskYesNoCancel(const QString& text, const QString& caption, MsgIcon icon) override {
        seen << look();
        return ScriptedDialogs::AskYesNoCancel(text, caption, icon);
    }
};

constexpr int kPieces = 7;  // the changed position's number of pieces (the demo's W2 has 2)
const QString kDoc = QStringLiteral("Way out");
const QString kTranslation = QStringLiteral("&Fisier typed");

class UnsavedInput : public test::DemoProjectFixture {
protected:
    WatchingDialogs watching;
    std::unique_ptr<ScopedDialogs> useWatching;
    std::unique_ptr<ScopedMainServices> services;

    void SetUp() override {
        DemoProjectFixture::SetUp();
        if (HasFatalFailure()) return;
        state.LanguageName = QStringLiteral("English");
        CreateStartupForms(state);
        services = std::make_unique<ScopedMainServices>(F_Main);
        F_Main->show();
        F_Main->EnableProjectCommands(true);
        QCoreApplication::processEvents();
        // The project's positions list, and W2 opened from it in the designer.
        ShowPositionsList();
        ASSERT_TRUE(F_EditPositions && F_EditPositions->isVisible());
        F_EditPositions->RadioButton1->setChecked(true);
        F_EditPositions->Edit1->setText(QStringLiteral("W2"));
        F_EditPositions->Button7Click();
        ASSERT_TRUE(F_WD->isVisible());
        ASSERT_EQ(F_WD->EditedPosition().POS_NAME, "W2");
        ASSERT_EQ(Pieces(), 2);
        watching.look = [this] { return Windows(); };
        useWatching = std::make_unique<ScopedDialogs>(watching);
    }
    void TearDown() override {
        // The ways out through the program's end leave the tests after this
        // one a running program.
        test::CancelTheProgramsEnd();
        useWatching.reset();
        services.reset();
        DestroyStartupForms();
        DemoProjectFixture::TearDown();
    }

    // The program's windows shown, the open project and the main window's title.
    QString Windows() {
        QStringList shown;
        for (QWidget* w : RegisteredForms())
            if (w->isVisible()) shown << w->objectName();
        if (F_Main->isVisible()) shown << QStringLiteral("main");
        shown.sort();
        return shown.join(QLatin1Char(' ')) + QStringLiteral(" | project %1 | ").arg(state.CurrentProject) +
               F_Main->windowTitle();
    }

    // The stored database, read on a connection of its own (the program's
    // end closes the program's).
    qlonglong Stored(const QString& sql) {
        Database db(QStringLiteral("ways-out-check"));
        if (!db.Open(dir.File(QStringLiteral("db1.mdb")))) return -1;
        const auto v = db.Scalar(sql);
        return v ? v->toLongLong() : -1;
    }
    qlonglong Pieces() {
        return Stored(QStringLiteral("SELECT POS_PIECES FROM POSITIONS WHERE PG_NR = 1 AND POS_NAME = 'W2'"));
    }
    qlonglong Translations() {
        Database db(QStringLiteral("ways-out-check-settings"));
        if (!db.Open(dir.File(QStringLiteral("db2.mdb")))) return -1;
        const auto v = db.Scalar(QStringLiteral("SELECT COUNT(*) FROM Strings WHERE Text = '%1'").arg(kTranslation));
        return v ? v->toLongLong() : -1;
    }
    qlonglong Documents() {
        return Stored(QStringLiteral("SELECT COUNT(*) FROM Transactions WHERE Doc = '%1'").arg(kDoc));
    }

    // --- the kinds of unsaved input ---

    void ChangePosition() {
        F_WD->EditedPosition().POS_PIECES = kPieces;
        F_WD->Session->SetChanged(true);
    }
    TF_Culori* RefuseColorValue() {
        F_Main->findChild<QAction*>(QStringLiteral("Colors1"))->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(F_Culori && F_Culori->isVisible());
        if (!F_Culori) return nullptr;
        QLineEdit* box = F_Culori->EditFor(QStringLiteral("cod_pret"));
        QApplication::setActiveWindow(F_Culori);
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("abc"));
        EXPECT_TRUE(F_Culori->Data().HasRefusedValue());
        return F_Culori;
    }
    TF_Input_mat* EnterDocument() {
        TF_Input_mat* f = ShowForm(F_Input_mat);
        QApplication::setActiveWindow(f);
        f->NavButtons[int(TF_Input_mat::NavButton::Insert)]->click();
        f->DBEdit5->setFocus();
        QTest::keyClicks(f->DBEdit5, kDoc);
        EXPECT_TRUE(f->Editing());
        return f;
    }
    // A translation typed for the list's first row (from Romanian to
    // English) and not stored.
    TF_TranslateStrings* TypeTranslation() {
        TF_TranslateStrings* f = ShowForm(F_TranslateStrings);
        for (int i = 0; i < f->Languages.size(); ++i)
            if (f->Languages[i].id == 2) f->ComboBox1->setCurrentIndex(i);
            else if (f->Languages[i].id == 1) f->ComboBox2->setCurrentIndex(i);
        f->ListChange();
        const int row = 0;
        EXPECT_GT(f->DBGrid1->rowCount(), row);
        if (f->DBGrid1->rowCount() <= row) return nullptr;
        f->DBGrid1CellClick(row);
        QApplication::setActiveWindow(f);
        f->Edit1->setFocus();
        f->Edit1->setText(kTranslation);
        EXPECT_TRUE(f->TextTyped());
        return f;
    }
    bool Kept(Kind kind) {
        switch (kind) {
            case Kind::DesignerChange:
                return F_WD->isVisible() && F_WD->Session->Changed() && F_WD->EditedPosition().POS_PIECES == kPieces;
            case Kind::RefusedValue:
                return F_Culori->isVisible() && F_Culori->Data().HasRefusedValue() &&
                       F_Culori->EditFor(QStringLiteral("cod_pret"))->text() == "abc";
            case Kind::StockDocument:
                return F_Input_mat->isVisible() && F_Input_mat->Editing() && F_Input_mat->DBEdit5->text() == kDoc;
            case Kind::TypedTranslation:
                return F_TranslateStrings->isVisible() && F_TranslateStrings->Edit1->text() == kTranslation;
        }
        return false;
    }
};

class EveryWayOut : public UnsavedInput, public ::testing::WithParamInterface<WayOutCase> {};

TEST_P(EveryWayOut, AsksBeforeAnythingClosesAndKeepsWhatItSays) {
    const WayOutCase c = GetParam();
    QWidget* form = F_WD;
    switch (c.kind) {
        case Kind::DesignerChange: ChangePosition(); break;
        case Kind::RefusedValue: form = RefuseColorValue(); break;
        case Kind::StockDocument: form = EnterDocument(); break;
        case Kind::TypedTranslation: form = TypeTranslation(); break;
    }
    ASSERT_TRUE(form && form->isVisible());
    ASSERT_TRUE(Kept(c.kind));
    const QString before = Windows();
    const QString refusal = c.kind == Kind::RefusedValue ? F_Culori->Data().RefusedValues() : QString();
    // A Yes/No question (the refused value's) has no Cancel: its Escape answers No.
    if (c.kind == Kind::RefusedValue) watching.AnswerYes(c.answer == Answer::Yes);
    else watching.AnswerYesNoCancel(c.answer);

    switch (c.way) {
        case Way::DesignerClose: F_WD->Button20->click(); break;
        case Way::MainCloseBox: F_Main->close(); break;
        case Way::Exit: F_Main->findChild<QAction*>(QStringLiteral("End1"))->trigger(); break;
        case Way::FormCloseBox: form->close(); break;
        case Way::Escape:
            QApplication::setActiveWindow(form);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_Escape);
            break;
    }
    QCoreApplication::processEvents();

    // Asked once, with the form's own question, while every window was as before.
    ASSERT_EQ(watching.Log().size(), 1u);
    const ScriptedDialogs::Asked& asked = watching.Log()[0];
    switch (c.kind) {
        case Kind::DesignerChange:
            // The program's end asks before closing the project; the designer's Close names the position.
            EXPECT_EQ(asked.kind, "yesnocancel");
            EXPECT_EQ(asked.text, GetMessage(c.way == Way::DesignerClose ? kMsgSaveBeforeClosingPosition : 235));
            break;
        case Kind::RefusedValue:
            EXPECT_EQ(asked.kind, "yesno");
            EXPECT_EQ(asked.byDefault, Answer::No);
            EXPECT_TRUE(asked.text.startsWith(refusal)) << qPrintable(asked.text);
            EXPECT_TRUE(asked.text.endsWith(GetMessage(5596))) << qPrintable(asked.text);
            break;
        case Kind::StockDocument:
        case Kind::TypedTranslation:
            EXPECT_EQ(asked.kind, "yesnocancel");
            EXPECT_EQ(asked.text, GetMessage(kMsgSaveRecordOnExit));
            break;
    }
    ASSERT_EQ(watching.seen.size(), 1);
    EXPECT_EQ(watching.seen[0].toStdString(), before.toStdString()) << "a window closed before the answer";

    // Yes stores (a refused value cannot be: Yes drops it) and lets go; No
    // lets go without storing, except for a refused value, where No keeps it.
    const bool letsGo = c.kind == Kind::RefusedValue ? c.answer == Answer::Yes : c.answer != Answer::Cancel;
    const bool stored = c.kind != Kind::RefusedValue && c.answer == Answer::Yes;
    if (!letsGo) {
        EXPECT_EQ(Windows().toStdString(), before.toStdString()) << "a window closed";
        EXPECT_TRUE(Kept(c.kind)) << "what was typed is gone";
    } else if (c.way == Way::MainCloseBox || c.way == Way::Exit) {
        for (QWidget* w : RegisteredForms())
            EXPECT_FALSE(w->isVisible()) << qPrintable(w->objectName()) << " is still open";
        EXPECT_EQ(F_Main->isVisible(), c.way == Way::Exit) << "File > Exit ends the program; the close box closes it";
    } else if (c.way == Way::DesignerClose) {
        // The designer goes back to the project's positions list.
        EXPECT_FALSE(F_WD->isVisible());
        EXPECT_TRUE(F_EditPositions->isVisible());
        EXPECT_EQ(state.CurrentProject, 1);
    } else {
        // Only the form closed.
        EXPECT_FALSE(form->isVisible());
        QString expected = before;
        expected.remove(form->objectName() + QLatin1Char(' '));
        EXPECT_EQ(Windows().toStdString(), expected.toStdString());
    }
    EXPECT_EQ(Pieces(), c.kind == Kind::DesignerChange && stored ? kPieces : 2);
    EXPECT_EQ(Documents(), c.kind == Kind::StockDocument && stored ? 1 : 0);
    EXPECT_EQ(Translations(), c.kind == Kind::TypedTranslation && stored ? 1 : 0);
}

std::vector<WayOutCase> EveryCase() {
    std::vector<WayOutCase> cases;
    const struct {
        Kind kind;
        std::vector<Way> ways;
    } kinds[] = {
        {Kind::DesignerChange, {Way::DesignerClose, Way::MainCloseBox, Way::Exit}},
        // Escape in a catalog editor gives the stored values back (no way out).
        {Kind::RefusedValue, {Way::MainCloseBox, Way::Exit, Way::FormCloseBox}},
        {Kind::StockDocument, {Way::MainCloseBox, Way::Exit, Way::FormCloseBox, Way::Escape}},
        {Kind::TypedTranslation, {Way::MainCloseBox, Way::Exit, Way::FormCloseBox, Way::Escape}},
    };
    for (const auto& k : kinds)
        for (Way w : k.ways)
            for (Answer a : {Answer::Yes, Answer::No, Answer::Cancel})
                if (k.kind != Kind::RefusedValue || a != Answer::Cancel) cases.push_back({k.kind, w, a});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(UnsavedInput, EveryWayOut, ::testing::ValuesIn(EveryCase()),
                         [](const ::testing::TestParamInfo<WayOutCase>& info) { return Name(info.param); });

// The program's end with a changed position, a refused value and a document
// not posted: every form is asked before any window closes. No to the
// position, then No (keep it) to the refused value: nothing closes, and the
// position answered No keeps its change too.
TEST_F(UnsavedInput, AnAnswerThatKeepsOneFormKeepsEveryWindowAsItWas) {
    ChangePosition();
    ASSERT_TRUE(RefuseColorValue());
    ASSERT_TRUE(EnterDocument());
    const QString before = Windows();
    watching.AnswerYesNoCancel(Answer::No);
    watching.AnswerYes(false);
    EXPECT_FALSE(F_Main->close());
    ASSERT_EQ(watching.Log().size(), 2u);
    EXPECT_EQ(watching.Log()[0].text, GetMessage(235)) << "the designer is asked first";
    EXPECT_TRUE(watching.Log()[1].text.endsWith(GetMessage(5596)));
    for (const QString& seen : watching.seen) EXPECT_EQ(seen.toStdString(), before.toStdString());
    EXPECT_EQ(Windows().toStdString(), before.toStdString());
    for (Kind k : {Kind::DesignerChange, Kind::RefusedValue, Kind::StockDocument})
        EXPECT_TRUE(Kept(k)) << int(k);

    // Asked again, each form asks again: Yes saves the position, Yes drops the
    // refused value, No drops the document; then every window closes.
    watching.Clear();
    watching.seen.clear();
    watching.AnswerYesNoCancel(Answer::Yes);
    watching.AnswerYes(true);
    watching.AnswerYesNoCancel(Answer::No);
    F_Main->findChild<QAction*>(QStringLiteral("End1"))->trigger();
    ASSERT_EQ(watching.Log().size(), 3u);
    EXPECT_EQ(watching.Log()[2].text, GetMessage(kMsgSaveRecordOnExit));
    for (const QString& seen : watching.seen) EXPECT_EQ(seen.toStdString(), before.toStdString());
    for (QWidget* w : RegisteredForms()) EXPECT_FALSE(w->isVisible()) << qPrintable(w->objectName());
    EXPECT_EQ(Pieces(), kPieces);
    EXPECT_EQ(Documents(), 0);
}

// The designer's Close with nothing changed closes at once, asking nothing.
TEST_F(UnsavedInput, TheDesignersCloseAsksNothingWhenNothingChanged) {
    F_WD->Button20->click();
    EXPECT_TRUE(watching.Log().empty());
    EXPECT_FALSE(F_WD->isVisible());
    EXPECT_TRUE(F_EditPositions->isVisible()) << "the positions list is shown again";
}

}  // namespace
