// The report window by the keyboard alone: Tab reaches each of its buttons
// (Close, Pages to print, Print, RTF, CSV), and Enter or Space on the export
// buttons writes the report out.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "app/widgets/SharedPrinter.h"
#include "model/Structures.h"
#include "reports/contents/CatalogScope.h"
#include "reports/contents/Reports.h"
#include "reports/output/R_ListOfParts.h"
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

    // A finished report of one section on the shown window, the window
    // itself holding the focus.
    void ShowReport() {
        MyNewLines list;
        MyNewLine* l = list.Append();
        l->Item = "K-1";
        l->ItemGroup = "10";
        l->Quantity = 2;
        l->Length = 2990;
        TF_RConfig config;
        config.CheckBox1Click(false);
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

    void Type(int key, const QString& text) {
        QWidget* at = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(at, &press);
        QWidget* now = QApplication::focusWidget() ? QApplication::focusWidget() : at;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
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

}  // namespace
