// The report window by the keyboard alone: Tab reaches each of its buttons
// (Close, Pages to print, Print, RTF, CSV), and Enter or Space on the export
// buttons writes the report out; the page shows its focus and is read by
// lines, screenfuls and pages.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "app/widgets/SharedPrinter.h"
#include "model/Structures.h"
#include "reports/contents/CatalogScope.h"
#include "reports/contents/Reports.h"
#include "reports/output/R_ListOfParts.h"
#include "platform/widgets/FocusFrame.h"
#include "reports/output/Rconfig.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

class ReportWindowKeys : public test::DemoStateFixture {
protected:
    void SetUp() override {
        DemoStateFixture::SetUp();
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
        printer.setOutputFormat(QPrinter::PdfFormat);
        prevPrinter = SetSharedPrinter(&printer);
        catalog = std::make_unique<test::CatalogScope>();
        catalog->Group("10", 1);
        tagITEM& k = catalog->Item("K-1", "10", "M");
        k.item_optimise = "1";
        window = std::make_unique<TFR_ListOfParts>();
    }
    void TearDown() override {
        window.reset();
        catalog.reset();
        SetSharedPrinter(prevPrinter);
        DemoStateFixture::TearDown();
    }

    // A finished report of one section (two: two pages) on the shown
    // window, the window itself holding the focus.
    void ShowReport(bool twoPages = false) {
        MyNewLines list;
        MyNewLine* l = list.Append();
        l->Item = "K-1";
        l->ItemGroup = "10";
        l->Quantity = 2;
        l->Length = 2990;
        TF_RConfig config;
        config.CheckBox1Click(false);
        if (twoPages) config.r[2]->click();
        config.r[3]->click();
        config.FirstSection = true;
        window->show();
        window->StartReport(4);
        BuildReports(*window, config, list);
        window->FinishReport();
        QApplication::setActiveWindow(window.get());
        window->setFocus();
        QCoreApplication::processEvents();
    }

    void Type(int key, const QString& text, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QApplication::sendEvent(at, &press);
        QWidget* now = QApplication::focusWidget() ? QApplication::focusWidget() : at;
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(now, &release);
        QCoreApplication::processEvents();
    }

    // Tab until `b` has the focus; false when Tab never gets there.
    bool TabTo(QWidget* b) {
        for (int i = 0; i < 30 && QApplication::focusWidget() != b; ++i) Type(Qt::Key_Tab, QStringLiteral("\t"));
        return QApplication::focusWidget() == b;
    }

    QPrinter printer{QPrinter::HighResolution};
    QPrinter* prevPrinter = nullptr;
    std::unique_ptr<test::CatalogScope> catalog;
    std::unique_ptr<TFR_ListOfParts> window;
};

TEST_F(ReportWindowKeys, TabReachesEveryButton) {
    ShowReport();
    QSet<QWidget*> reached;
    for (int i = 0; i < 30; ++i) {
        Type(Qt::Key_Tab, QStringLiteral("\t"));
        reached << QApplication::focusWidget();
    }
    for (QPushButton* b : {window->MyButton2, window->Button1, window->MyButton3, window->ExportToWord,
                           window->ExportToExcel})
        EXPECT_TRUE(reached.contains(b)) << "Tab never reaches " << b->objectName().toStdString();
}

TEST_F(ReportWindowKeys, EnterAndSpaceOnTheExportButtonsWriteTheReport) {
    ShowReport();
    const struct {
        QPushButton* button;
        int key;
        const char* file;
    } cases[] = {{window->ExportToExcel, Qt::Key_Return, "report.csv"},
                 {window->ExportToWord, Qt::Key_Space, "report.rtf"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(TabTo(c.button));
        dialogs.AnswerFile(dir.File(c.file));
        Type(c.key, c.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
        EXPECT_TRUE(QFile::exists(dir.File(c.file)));
        EXPECT_GT(QFile(dir.File(c.file)).size(), 0);
    }
}

// An export pressed by the keyboard, written, refused or given up, leaves the
// focus on its button, so that the next Enter exports again rather than
// turning the pages.
TEST_F(ReportWindowKeys, TheFocusStaysOnTheExportButtonPressed) {
    ShowReport(true);
    window->brrClick();
    ASSERT_TRUE(window->bll->isEnabled()) << "a report of one page shows nothing of the fault";
    const QString page = window->Label2->text();
    ASSERT_NE(page, QStringLiteral("1"));
    const QString refused = dir.File(QStringLiteral("no such folder/report.csv"));
    const struct {
        const char* what;
        QPushButton* button;
        int key;
        std::optional<QString> file;
    } cases[] = {
        {"CSV written by Enter", window->ExportToExcel, Qt::Key_Return, dir.File("report.csv")},
        {"CSV written by Space", window->ExportToExcel, Qt::Key_Space, dir.File("report2.csv")},
        {"RTF written by Enter", window->ExportToWord, Qt::Key_Return, dir.File("report.rtf")},
        {"CSV refused", window->ExportToExcel, Qt::Key_Return, refused},
        {"RTF given up", window->ExportToWord, Qt::Key_Return, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(TabTo(c.button));
        const size_t asked = dialogs.Log().size();
        dialogs.AnswerFile(c.file);
        Type(c.key, c.key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
        ASSERT_GT(dialogs.Log().size(), asked) << "no file was asked for";
        EXPECT_EQ(QApplication::focusWidget(), c.button)
            << "the focus is on " << (QApplication::focusWidget() ? qPrintable(QApplication::focusWidget()->objectName()) : "nothing");
        EXPECT_EQ(window->Label2->text(), page) << "a page was turned";
    }
}

// The page holds the focus when the report is shown and shows it; Down and
// Up scroll a line, Space and Shift+Space a screenful within the page, and
// Page Down, Page Up, Right and Left turn the pages without scrolling first.
// On a button Left and Right go to the button beside it and turn no page.
TEST_F(ReportWindowKeys, ThePageShowsItsFocusAndIsReadByScreenfuls) {
    ShowReport(true);
    ASSERT_EQ(window->PageCount(), 2);
    window->resize(800, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->sb);
    EXPECT_TRUE(FocusFrameShown(window->sb));
    QScrollBar* v = window->sb->verticalScrollBar();
    const int screen = v->pageStep();
    ASSERT_GT(screen, 100);
    ASSERT_GT(v->maximum(), screen) << "the page is more than a screenful";
    ASSERT_EQ(v->value(), 0);
    const struct {
        const char* what;
        int key;
        Qt::KeyboardModifiers mods;
        const char* text;
        int value;
        int page;
    } steps[] = {
        {"Down", Qt::Key_Down, Qt::NoModifier, "", 20, 1},
        {"Up", Qt::Key_Up, Qt::NoModifier, "", 0, 1},
        {"Space", Qt::Key_Space, Qt::NoModifier, " ", screen, 1},
        {"Space", Qt::Key_Space, Qt::NoModifier, " ", std::min(2 * screen, v->maximum()), 1},
        {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier, " ", std::min(2 * screen, v->maximum()) - screen, 1},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, "", 0, 2},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, "", 0, 1},
        {"Right", Qt::Key_Right, Qt::NoModifier, "", 0, 2},
        {"Left", Qt::Key_Left, Qt::NoModifier, "", 0, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.page != window->ShownPage) v->setValue(screen);  // a turned page opens at its top
        Type(step.key, QString::fromLatin1(step.text), step.mods);
        EXPECT_EQ(v->value(), step.value);
        EXPECT_EQ(window->ShownPage, step.page);
        EXPECT_EQ(QApplication::focusWidget(), window->sb);
    }
    // On a button the arrows walk the buttons.
    ASSERT_TRUE(TabTo(window->Button1));
    EXPECT_FALSE(FocusFrameShown(window->sb));
    for (const int key : {Qt::Key_Right, Qt::Key_Left}) {
        Type(key, QString());
        EXPECT_EQ(window->ShownPage, 1);
    }
    ASSERT_TRUE(TabTo(window->sb));
    EXPECT_TRUE(FocusFrameShown(window->sb));
}

}  // namespace
