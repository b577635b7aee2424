// Every way out of a form holding unsaved input asks before anything closes:
// the designer's Close, the main window's close box, File > Exit, a form's
// close box and Escape, over a changed position in the designer, a value a
// catalog editor refuses (Colors' price code "abc"), a stock document not
// posted, a translation typed and not stored and header defaults typed, each
// answered Yes, No and Cancel. While the question is shown every
// window is as it was; Yes stores (or, for a refused value, drops the change)
// and closes, No closes without storing (for a refused value: keeps it),
// Cancel keeps every window and what was typed. Several forms holding input
// are all asked before any window closes, and an answer that keeps one keeps
// all of them as they were.
#include <QAction>
#include <QCloseEvent>
#include <QEventLoop>
#include <QComboBox>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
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
#include "projects/Editheader.h"
#include "projects/Editpositions.h"
#include "projects/Filenew.h"
#include "projects/Searchname.h"
#include "stock/Input_mat.h"
#include "support/DemoProject.h"

using namespace kesto;

namespace {

enum class Kind { DesignerChange, RefusedValue, StockDocument, TypedTranslation, HeaderDefaults };
enum class Way { DesignerClose, MainCloseBox, Exit, FormCloseBox, Escape };

struct WayOutCase {
    Kind kind;
    Way way;
    Answer answer;
};

std::string Name(const WayOutCase& c) {
    static const char* kinds[] = {"DesignerChange", "RefusedValue", "StockDocument", "TypedTranslation",
                                  "HeaderDefaults"};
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
const QString kDesignation = QStringLiteral("Test");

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
    qlonglong HeaderDefaultsStored() {
        Database db(QStringLiteral("ways-out-check-header"));
        if (!db.Open(dir.File(QStringLiteral("db2.mdb")))) return -1;
        const auto v = db.Scalar(
            QStringLiteral("SELECT COUNT(*) FROM ProjectHeader WHERE Component = 'Edit1' AND Value = '%1'").arg(kDesignation));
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
        // Whole, as a document is stored: its number and supplier too.
        f->DBEdit1->setFocus();
        QTest::keyClicks(f->DBEdit1, QStringLiteral("901"));
        f->ChooseSupplier(QStringLiteral("Alu Profile SRL"));
        f->DBEdit5->setFocus();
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
    // Data > Edit Project header over the project's positions list (the
    // designer closed back to it), a designation typed and not saved.
    TF_EditHeader* TypeHeaderDefaults() {
        F_WD->Button20->click();
        EXPECT_TRUE(F_EditPositions->isVisible());
        F_Main->findChild<QAction*>(QStringLiteral("EditProjectheader1"))->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(F_EditHeader && F_EditHeader->isVisible());
        if (!F_EditHeader) return nullptr;
        QApplication::setActiveWindow(F_EditHeader);
        F_EditHeader->Edit1->setFocus();
        F_EditHeader->Edit1->selectAll();
        QTest::keyClicks(F_EditHeader->Edit1, kDesignation);
        return F_EditHeader;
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
            case Kind::HeaderDefaults:
                return F_EditHeader->isVisible() && F_EditHeader->Edit1->text() == kDesignation &&
                       F_EditPositions->isVisible() && state.CurrentProject == 1;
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
        case Kind::HeaderDefaults: form = TypeHeaderDefaults(); break;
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
        case Kind::HeaderDefaults:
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
    EXPECT_EQ(HeaderDefaultsStored(), c.kind == Kind::HeaderDefaults && stored ? 1 : 0);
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
        {Kind::HeaderDefaults, {Way::MainCloseBox, Way::Exit, Way::FormCloseBox, Way::Escape}},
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

// --- the project closed over a changed position ---

enum class ProjectWay { ListCloseBox, FileClose, FileOpen, FileNew };

struct ProjectCloseCase {
    ProjectWay way;
    Answer answer;
};

std::string Name(const ProjectCloseCase& c) {
    static const char* ways[] = {"ListCloseBox", "FileClose", "FileOpen", "FileNew"};
    static const char* answers[] = {"Yes", "No", "Cancel"};
    return std::string(ways[int(c.way)]) + "_" + answers[int(c.answer)];
}

void PrintTo(const ProjectCloseCase& c, std::ostream* os) { *os << Name(c); }

class ClosingTheProject : public UnsavedInput, public ::testing::WithParamInterface<ProjectCloseCase> {};

// Every way the project goes (the positions list's close box, File > Close,
// File > Open of another project, File > New) asks about the position changed
// in the designer with Yes, No and Cancel while every window is as it was:
// Yes saves it, No drops it, Cancel (also Escape and the question's close
// box) keeps every window, the project and the change.
TEST_P(ClosingTheProject, AsksYesNoCancelAndCancelKeepsTheProjectAndTheChange) {
    const ProjectCloseCase c = GetParam();
    ChangePosition();
    // The positions list shown beside the designer.
    F_WD->Button2Click();
    ASSERT_TRUE(F_EditPositions->isVisible());
    std::function<void()> act;
    switch (c.way) {
        case ProjectWay::ListCloseBox: act = [] { F_EditPositions->close(); }; break;
        case ProjectWay::FileClose:
            act = [] { F_Main->findChild<QAction*>(QStringLiteral("Close1"))->trigger(); };
            break;
        case ProjectWay::FileOpen:
            F_Main->findChild<QAction*>(QStringLiteral("Open1"))->trigger();
            ASSERT_TRUE(F_SearchName && F_SearchName->isVisible());
            F_SearchName->SelectNr(2);
            act = [] { F_SearchName->MyButton1Click(); };
            break;
        case ProjectWay::FileNew:
            F_Main->findChild<QAction*>(QStringLiteral("New1"))->trigger();
            ASSERT_TRUE(F_FileNew && F_FileNew->isVisible());
            F_FileNew->Edit1->setText(QStringLiteral("Fresh"));
            act = [] { F_FileNew->Button1Click(); };
            break;
    }
    QCoreApplication::processEvents();
    ASSERT_TRUE(Kept(Kind::DesignerChange));
    const QString before = Windows();
    watching.AnswerYesNoCancel(c.answer);
    act();
    QCoreApplication::processEvents();

    ASSERT_EQ(watching.Log().size(), 1u);
    EXPECT_EQ(watching.Log()[0].kind, "yesnocancel");
    EXPECT_EQ(watching.Log()[0].text, GetMessage(235));
    ASSERT_EQ(watching.seen.size(), 1);
    EXPECT_EQ(watching.seen[0].toStdString(), before.toStdString()) << "a window closed before the answer";
    if (c.answer == Answer::Cancel) {
        EXPECT_EQ(Windows().toStdString(), before.toStdString()) << "a window closed";
        EXPECT_TRUE(Kept(Kind::DesignerChange)) << "the change is gone";
        EXPECT_EQ(state.CurrentProject, 1);
    } else {
        EXPECT_FALSE(F_WD->isVisible());
        EXPECT_NE(state.CurrentProject, 1) << "the project stayed open";
    }
    EXPECT_EQ(Pieces(), c.answer == Answer::Yes ? kPieces : 2);
}

std::vector<ProjectCloseCase> ProjectCloseCases() {
    std::vector<ProjectCloseCase> cases;
    for (ProjectWay w : {ProjectWay::ListCloseBox, ProjectWay::FileClose, ProjectWay::FileOpen, ProjectWay::FileNew})
        for (Answer a : {Answer::Yes, Answer::No, Answer::Cancel}) cases.push_back({w, a});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(UnsavedInput, ClosingTheProject, ::testing::ValuesIn(ProjectCloseCases()),
                         [](const ::testing::TestParamInfo<ProjectCloseCase>& info) { return Name(info.param); });

// --- a size still being typed on the designer's drawing ---

enum class SizeWay { MainCloseBox, Exit, FileClose, DesignerClose };

struct SizeCase {
    SizeWay way;
    const char* typed;
    Answer answer;  // to the question that follows a size taken
};

std::string Name(const SizeCase& c) {
    static const char* ways[] = {"MainCloseBox", "Exit", "FileClose", "DesignerClose"};
    static const char* answers[] = {"Yes", "No", "Cancel"};
    const std::string typed = QString::fromLatin1(c.typed).toInt() > 0 ? "Size" : "Refused";
    return std::string(ways[int(c.way)]) + "_" + typed + (typed == "Size" ? std::string("_") + answers[int(c.answer)] : "");
}

void PrintTo(const SizeCase& c, std::ostream* os) { *os << Name(c); }

class SizeBeingTyped : public UnsavedInput, public ::testing::WithParamInterface<SizeCase> {
protected:
    qlonglong StoredWidth() {
        return Stored(QStringLiteral("SELECT w.Width FROM WD_Positions w JOIN POSITIONS p ON p.POS_NR = w.POS_NR "
                                     "WHERE p.PG_NR = 1 AND p.POS_NAME = 'W2'"));
    }
};

// The position's width double-clicked on the drawing and a size typed, not
// yet taken with Enter, then a way out of the designer: the size is taken as
// Enter takes it before anything is asked (the question is about the position
// with the size), and a size refused is named and stops the way out, with
// every window kept. Never dropped unasked.
TEST_P(SizeBeingTyped, IsTakenBeforeAnyQuestion) {
    const SizeCase c = GetParam();
    const qlonglong storedWidth = StoredWidth();
    const float width = F_WD->EditedPosition().Width;
    ASSERT_EQ(storedWidth, qlonglong(width));
    ASSERT_NE(width, 950.f);
    ASSERT_TRUE(F_WD->Session);
    const TRect r = F_WD->Session->Layout().WidthLabelRects.Get(0);
    F_WD->MouseX = (r.left + r.right) / 2;
    F_WD->MouseY = (r.top + r.bottom) / 2;
    const QString before = Windows();
    watching.look = [this] {
        return Windows() + QStringLiteral(" | width %1").arg(double(F_WD->EditedPosition().Width));
    };
    const bool refused = QString::fromLatin1(c.typed).toInt() <= 0;
    if (!refused) watching.AnswerYesNoCancel(c.answer);
    bool typed = false;
    QTimer::singleShot(0, F_WD, [&] {
        if (!F_WD->e->isVisible()) return;
        typed = true;
        QTest::keyClicks(F_WD->e, QString::fromLatin1(c.typed));
        switch (c.way) {
            case SizeWay::MainCloseBox: F_Main->close(); break;
            case SizeWay::Exit: F_Main->findChild<QAction*>(QStringLiteral("End1"))->trigger(); break;
            case SizeWay::FileClose: F_Main->findChild<QAction*>(QStringLiteral("Close1"))->trigger(); break;
            case SizeWay::DesignerClose: F_WD->Button20->click(); break;
        }
    });
    F_WD->Image1DblClick();
    QCoreApplication::processEvents();
    ASSERT_TRUE(typed) << "no size editor on the width";
    EXPECT_FALSE(F_WD->e->isVisible());

    if (refused) {
        EXPECT_TRUE(watching.seen.isEmpty()) << "asked about a size refused";
        EXPECT_EQ(watching.Messages().size(), 1) << "the refusal is named";
        EXPECT_EQ(Windows().toStdString(), before.toStdString()) << "a window closed";
        EXPECT_FLOAT_EQ(F_WD->EditedPosition().Width, width);
        EXPECT_EQ(StoredWidth(), storedWidth);
        return;
    }
    ASSERT_EQ(watching.seen.size(), 1) << "not asked";
    EXPECT_EQ(watching.Log()[0].kind, "yesnocancel");
    EXPECT_EQ(watching.Log()[0].text,
              GetMessage(c.way == SizeWay::DesignerClose ? kMsgSaveBeforeClosingPosition : 235));
    EXPECT_EQ(watching.seen[0].toStdString(), (before + QStringLiteral(" | width 950")).toStdString())
        << "asked before the size was taken, or after a window closed";
    if (c.answer == Answer::Cancel) {
        EXPECT_EQ(Windows().toStdString(), before.toStdString()) << "a window closed";
        EXPECT_FLOAT_EQ(F_WD->EditedPosition().Width, 950.f);
        EXPECT_TRUE(F_WD->Session->Changed());
    } else {
        EXPECT_FALSE(F_WD->isVisible());
    }
    EXPECT_EQ(StoredWidth(), c.answer == Answer::Yes ? 950 : storedWidth);
}

std::vector<SizeCase> SizeCases() {
    std::vector<SizeCase> cases;
    for (SizeWay w : {SizeWay::MainCloseBox, SizeWay::Exit, SizeWay::FileClose, SizeWay::DesignerClose}) {
        for (Answer a : {Answer::Yes, Answer::No, Answer::Cancel}) cases.push_back({w, "950", a});
        cases.push_back({w, "abc", Answer::Cancel});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(UnsavedInput, SizeBeingTyped, ::testing::ValuesIn(SizeCases()),
                         [](const ::testing::TestParamInfo<SizeCase>& info) { return Name(info.param); });

// --- the program's end over a nested position, and a window that stays ---

// Runs `end` (a way the program ends) inside an event loop of its own: the
// code the loop returns, 0 when the program was told to end.
int EndInLoop(const std::function<void()>& end) {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        end();
        QTimer::singleShot(0, &loop, [&loop] { loop.exit(5); });
    });
    return loop.exec();
}

constexpr int kGoesOn = 5;  // EndInLoop's code when the program did not end

// W3's nested position A open in a second designer over W3 and changed: the
// program's end asks about it before any window closes. Cancel keeps every
// window, the second designer and its change; Yes saves it and the program ends.
TEST_F(UnsavedInput, ANestedPositionsChangeIsAskedAboutAtTheEnd) {
    F_WD->Button20->click();
    ASSERT_TRUE(F_EditPositions->isVisible());
    F_EditPositions->Edit1->setText(QStringLiteral("W3"));
    F_EditPositions->Button7Click();
    ASSERT_EQ(F_WD->EditedPosition().POS_NAME, "W3");
    const int32_t w3 = F_WD->EditedPosition().POS_NR;
    const QString piecesOfA =
        QStringLiteral("SELECT POS_PIECES FROM POSITIONS WHERE POS_NAME = 'A' AND Parent = %1").arg(w3);
    const qlonglong storedPieces = Stored(piecesOfA);
    ASSERT_NE(storedPieces, kPieces);
    // Surface 1 holds "#A": kept as it is, opened in the second designer.
    F_WD->EditFieldInPlace(10, 10, 30, 30, 1);
    watching.AnswerYes(false);
    bool ran = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TF_WD* child = F_WD->ChildDesigner;
        if (ran || !child || !child->isVisible()) return;
        ran = true;
        poll.stop();
        ASSERT_EQ(child->EditedPosition().POS_NAME, "A");
        child->EditedPosition().POS_PIECES = kPieces;
        child->Session->SetChanged(true);
        const auto look = [this, child] {
            return Windows() + QStringLiteral(" | child %1 %2").arg(int(child->isVisible())).arg(int(child->Session->Changed()));
        };
        watching.look = look;
        const QString before = look();
        watching.Clear();
        watching.seen.clear();

        watching.AnswerYesNoCancel(Answer::Cancel);
        EXPECT_EQ(EndInLoop([] { F_Main->findChild<QAction*>(QStringLiteral("End1"))->trigger(); }), kGoesOn);
        ASSERT_EQ(watching.Log().size(), 1u) << "the nested position's change was not asked about";
        EXPECT_EQ(watching.Log()[0].kind, "yesnocancel");
        ASSERT_EQ(watching.seen.size(), 1);
        EXPECT_EQ(watching.seen[0].toStdString(), before.toStdString());
        EXPECT_EQ(look().toStdString(), before.toStdString()) << "a window closed";
        EXPECT_EQ(child->EditedPosition().POS_PIECES, kPieces);

        watching.AnswerYesNoCancel(Answer::Yes);
        EXPECT_EQ(EndInLoop([] { F_Main->findChild<QAction*>(QStringLiteral("End1"))->trigger(); }), 0);
        EXPECT_EQ(watching.Log().size(), 2u);
        if (F_WD->ChildDesigner && F_WD->ChildDesigner->isVisible()) F_WD->ChildDesigner->hide();
    });
    poll.start();
    F_WD->Button22->click();
    poll.stop();
    ASSERT_TRUE(ran) << "no second designer was opened";
    EXPECT_EQ(Stored(piecesOfA), kPieces) << "Yes saves the nested position";
}

// Closing the project (File > Close, the positions list's own close) with a
// nested position open in a second designer over W3 stops at the second
// designer: it is closed in its own window first. Nothing closes, nothing is
// asked, and the project stays open.
TEST_F(UnsavedInput, ClosingTheProjectStopsAtANestedDesigner) {
    F_WD->Button20->click();
    ASSERT_TRUE(F_EditPositions->isVisible());
    F_EditPositions->Edit1->setText(QStringLiteral("W3"));
    F_EditPositions->Button7Click();
    ASSERT_EQ(F_WD->EditedPosition().POS_NAME, "W3");
    F_WD->EditFieldInPlace(10, 10, 30, 30, 1);
    watching.AnswerYes(false);
    bool ran = false;
    QTimer poll;
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        TF_WD* child = F_WD->ChildDesigner;
        if (ran || !child || !child->isVisible()) return;
        ran = true;
        poll.stop();
        const auto look = [this, child] { return Windows() + QStringLiteral(" | child %1").arg(int(child->isVisible())); };
        const QString before = look();
        watching.Clear();
        EXPECT_FALSE(F_Main->Close1Click()) << "File > Close went past the second designer";
        EXPECT_EQ(look().toStdString(), before.toStdString()) << "a window closed";
        EXPECT_FALSE(CloseOpenProject());
        EXPECT_EQ(look().toStdString(), before.toStdString()) << "a window closed";
        EXPECT_TRUE(F_WD->isVisible());
        EXPECT_EQ(state.CurrentProject, 1);
        EXPECT_TRUE(watching.Log().empty());
        child->hide();
    });
    poll.start();
    F_WD->Button22->click();
    poll.stop();
    ASSERT_TRUE(ran) << "no second designer was opened";
}

// A window that stays open when it is asked to close.
class StaysOpen : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// A form still shown after the program's end asked it to close stops the end:
// the program goes on, the main window and the form stay.
TEST_F(UnsavedInput, AFormStillShownAfterItsCloseStopsTheEnd) {
    StaysOpen stays;
    stays.setObjectName(QStringLiteral("StaysOpen"));
    RegisterForm(&stays);
    stays.show();
    const struct {
        const char* way;
        std::function<void()> end;
    } ways[] = {
        {"the close box", [] { F_Main->close(); }},
        {"File > Exit", [] { F_Main->findChild<QAction*>(QStringLiteral("End1"))->trigger(); }},
    };
    for (const auto& w : ways) {
        EXPECT_EQ(EndInLoop(w.end), kGoesOn) << w.way << ": the program ended";
        EXPECT_TRUE(F_Main->isVisible()) << w.way;
        EXPECT_TRUE(stays.isVisible()) << w.way;
    }
    EXPECT_TRUE(watching.Log().empty());
}

// The designer's Delete of a changed position, with the positions list shown
// beside it: the delete's own question is the only one, the position's rows
// are gone, and nothing is asked about it afterwards, nor at the end.
TEST_F(UnsavedInput, DeletingAChangedPositionAsksNothingMoreAndItsRowsAreGone) {
    ChangePosition();
    F_WD->Button2Click();
    ASSERT_TRUE(F_EditPositions->isVisible());
    const int32_t nr = F_WD->EditedPosition().POS_NR;
    ASSERT_GT(nr, 0);
    const QStringList tables{"POSITIONS", "WD_Positions", "WD_Lines", "WD_Corners", "WD_Fields"};
    const auto rows = [&] {
        qlonglong n = 0;
        for (const QString& t : tables) n += Stored(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE POS_NR = %2").arg(t).arg(nr));
        return n;
    };
    ASSERT_GT(rows(), 0);
    watching.AnswerYes(true);
    F_WD->Button21->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(watching.Log().size(), 1u);
    EXPECT_EQ(watching.Log()[0].text, GetMessage(70));
    EXPECT_FALSE(F_WD->isVisible());
    EXPECT_TRUE(F_EditPositions->isVisible());
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(EndInLoop([] { F_Main->findChild<QAction*>(QStringLiteral("End1"))->trigger(); }), 0);
    EXPECT_EQ(watching.Log().size(), 1u) << "asked about the deleted position";
    EXPECT_EQ(rows(), 0) << "the deleted position was saved again";
}

}  // namespace
