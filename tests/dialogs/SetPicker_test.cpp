// The set picker of an opening type says that a set has no picture in two
// lines, each shown whole in the picture's box in every demo language.
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

#include "app/widgets/Translate.h"
#include "dialogs/pickers/Setare.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

using SetPickerTexts = test::DemoStateFixture;

TEST_F(SetPickerTexts, TheNoPictureLinesShowWholeInEveryLanguage) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        TF_Setare picker;
        TranslateForm(&picker, lang, state.ADOConnection2);
        picker.Series = QStringLiteral("K50");
        picker.ButtonTag = 2;  // 1C: a turn-and-tilt set with its own dialog, no picture
        picker.Current = QStringLiteral("DKP-50");
        picker.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(picker.Result, "DKP-50");
        for (QLabel* line : {picker.Label1, picker.Label2}) {
            SCOPED_TRACE(line->text().toStdString());
            ASSERT_TRUE(line->isVisible()) << "no word of the missing picture";
            ASSERT_FALSE(line->text().isEmpty());
            EXPECT_LE(line->sizeHint().width(), line->width()) << "the line is cut";
            EXPECT_TRUE(picker.rect().contains(line->geometry())) << "the line is cut by the window";
            EXPECT_FALSE(line->geometry().intersects(picker.DBGrid1->geometry()));
        }
        if (lang == 2) {
            EXPECT_EQ(picker.Label2->text(), "PENTRU ACEST SET");
        }
        picker.hide();
    }
}

}  // namespace
}  // namespace kesto
