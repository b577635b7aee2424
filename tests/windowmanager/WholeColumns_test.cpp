// Windows whose grid or page is wider than they open show it whole while the
// screen has room: they grow (within the screen) rather than hide their last
// column, or the right edge of the report's page, behind a horizontal scroll
// bar. Under the window manager, on a screen of 1280 pixels.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/Translate.h"
#include "catalog/TranslateMessages.h"
#include "catalog/TranslateStrings.h"
#include "reports/output/R_ListOfParts.h"
#include "stock/Input_mat.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

// Translate Strings and Translate Messages (their Text2), Input materials'
// lines (their Color) and the report window's page, in both languages.
TEST_F(OnTheDesktop, WindowsShowTheirLastColumnWholeWhileTheScreenHasRoom) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        const char* what;
        std::function<QWidget*()> show;
        std::function<QAbstractScrollArea*(QWidget*)> area;
    } cases[] = {
        {"Translate Strings", [] { return static_cast<QWidget*>(ShowForm(F_TranslateStrings)); },
         [](QWidget* w) { return static_cast<QAbstractScrollArea*>(static_cast<TF_TranslationEditor*>(w)->DBGrid1); }},
        {"Translate Messages", [] { return static_cast<QWidget*>(ShowForm(F_TranslateMessages)); },
         [](QWidget* w) { return static_cast<QAbstractScrollArea*>(static_cast<TF_TranslationEditor*>(w)->DBGrid1); }},
        {"Input materials", [] { return static_cast<QWidget*>(ShowForm(F_Input_mat)); },
         [](QWidget* w) { return static_cast<QAbstractScrollArea*>(static_cast<TF_Input_mat*>(w)->DBGrid1); }},
        {"the report window",
         [] {
             if (!FR_ListOfParts) FR_ListOfParts = new TFR_ListOfParts();
             // As the user left it: narrower than its page and lower than it,
             // so the page scrolls up and down.
             App().ReportWindowSized = true;
             FR_ListOfParts->resize(1000, 400);
             FR_ListOfParts->show();
             return static_cast<QWidget*>(FR_ListOfParts);
         },
         [](QWidget* w) { return static_cast<QAbstractScrollArea*>(static_cast<TFR_ListOfParts*>(w)->sb); }},
    };
    for (const int lang : {1, 2}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (lang == 1 ? " (English)" : " (Romanian)"));
            state.LangId = lang;
            QWidget* form = c.show();
            TranslateForm(form, lang, state.ADOConnection2);
            ASSERT_TRUE(WaitUntilSteady([&] { return Placed(form); })) << Stack();
            ASSERT_TRUE(CaughtUp()) << Stack();
            QAbstractScrollArea* area = c.area(form);
            ASSERT_TRUE(area->isVisible());
            EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0)
                << "a horizontal scroll bar hides the right edge; window " << form->width() << " wide";
            if (auto* grid = qobject_cast<QTableWidget*>(area)) {
                ASSERT_GE(grid->rowCount(), 1);
                const QHeaderView* head = grid->horizontalHeader();
                const int last = head->logicalIndex(head->count() - 1);
                EXPECT_LE(head->sectionViewportPosition(last) + head->sectionSize(last), grid->viewport()->width())
                    << qPrintable(grid->horizontalHeaderItem(last)->text());
            }
            const QRect frame = FrameOnScreen(Id(form));
            EXPECT_TRUE(screen.contains(frame)) << "the window leaves the screen";
            form->hide();
            ASSERT_TRUE(WaitUntil([&] { return !Mapped(form); })) << Stack();
        }
    }
    state.LangId = 1;
    delete FR_ListOfParts;
    FR_ListOfParts = nullptr;
}
