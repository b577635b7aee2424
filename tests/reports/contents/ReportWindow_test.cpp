// The project report laid out on the report window: the configuration's
// choices and wastes, the progress display and the first-section flag.
#include <QCheckBox>
#include <QLabel>
#include <QPrinter>
#include <QProgressBar>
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

// Each test gets its own message texts, a shared printer set to PDF output, a catalog holding the
// single item K-1, and a report window that has not been shown.
class ReportWindow : public test::DemoStateFixture {
protected:
    // The base fixture comes first because LoadMessages reads through its state; the window is
    // built last, once texts, printer and catalog are in place.
    void SetUp() override {
        DemoStateFixture::SetUp();
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
        printer.setOutputFormat(QPrinter::PdfFormat);
        prevPrinter = SetSharedPrinter(&printer);
        catalog = std::make_unique<test::CatalogScope>();
        catalog->Group("10", 1);
        tagITEM& k = catalog->Item("K-1", "10", "M");
        k.item_optimise = "1";  // demo parameters: bars of 6000 to 6500, shortest rest 500
        window = std::make_unique<TFR_ListOfParts>();
    }
    // Undoes SetUp in reverse: the window goes while its catalog and printer still exist, and the
    // former shared printer returns before the `printer` member is destroyed.
    void TearDown() override {
        window.reset();
        catalog.reset();
        SetSharedPrinter(prevPrinter);
        DemoStateFixture::TearDown();
    }

    QPrinter printer{QPrinter::HighResolution};
    QPrinter* prevPrinter = nullptr;
    std::unique_ptr<test::CatalogScope> catalog;
    std::unique_ptr<TFR_ListOfParts> window;
};

TEST_F(ReportWindow, SectionsOfTheConfiguration) {
    MyNewLines list;
    MyNewLine* l = list.Append();
    l->Item = "K-1";
    l->ItemGroup = "10";
    l->Quantity = 2;
    l->Length = 2990;
    TF_RConfig config;
    config.CheckBox1Click(false);
    config.r[2]->click();
    config.r[3]->click();
    // The page and step counts expected below rest on these two choices being on.
    ASSERT_TRUE(config.State().r[2].Checked && config.State().r[3].Checked && !config.State().r[7].Checked);
    config.FirstSection = true;
    // The pieces take 2 x 2990 = 5980 and the two wastes 20, which exactly fills the shortest bar.
    config.FrontWaste = config.EndWaste = 10;  // 2 x 3000 - 20: one bar of 6000, rest 0
    window->StartReport(4);
    // Starts the count at zero, so the value read after the build is the number of steps made.
    window->pb->setValue(0);
    BuildReports(*window, config, list);
    window->FinishReport();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << dialogs.Messages().join('\n').toStdString();
    EXPECT_FALSE(config.FirstSection);
    EXPECT_EQ(window->pb->value(), 2) << "one step per section";
    EXPECT_EQ(window->Label4->text(), "100%");
    QStringList labels;
    for (const ReportLabel& r : window->Labels) labels << r.Caption;
    EXPECT_TRUE(labels.contains(GetMessage(152)));
    EXPECT_TRUE(labels.contains(GetMessage(175)));
    // The list compares whole captions, so the spaces around the 0 matter.
    EXPECT_TRUE(labels.contains(GetMessage(154) + ":   0   ")) << labels.join('\n').toStdString();
    EXPECT_FALSE(labels.contains(GetMessage(254)));
    EXPECT_EQ(window->PageCount(), 2) << "Profiles begins a page of its own";

    // An export of the report ends with the bar as full as its text says.
    for (const bool word : {false, true}) {
        SCOPED_TRACE(word ? "RTF" : "CSV");
        // The bar must be filled by this export, not left over from the previous run.
        window->pb->setValue(0);
        // The answer has to be waiting before the click asks for a file name.
        dialogs.AnswerFile(dir.File(word ? "report.rtf" : "report.csv"));
        EXPECT_TRUE(word ? window->ExportToWordClick() : window->ExportToExcelClick());
        EXPECT_EQ(window->Label4->text(), "100%");
        EXPECT_EQ(window->pb->value(), window->pb->maximum());
        // With an empty range, a bar still at 0 would also equal its maximum.
        EXPECT_GT(window->pb->maximum(), window->pb->minimum());
    }
}

}  // namespace
