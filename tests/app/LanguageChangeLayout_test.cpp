// After a change of language a form keeps its texts whole and its grids
// full: a label the form places by hand takes the size of its new text, and
// a grid whose last column stretches has that column reach its right edge,
// at the first showing, at a later one and after a change either way.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>
#include <vector>

#include "app/engine/Messages.h"
#include "app/widgets/Translate.h"
#include "catalog/EditStrings.h"
#include "catalog/TranslateStrings.h"
#include "catalog/pickers/SelectGlass.h"
#include "dialogs/Sethelp.h"
#include "dialogs/Sgfields.h"
#include "dialogs/pickers/Selectprofile.h"
#include "dialogs/pickers/Setare.h"
#include "projects/Searchname.h"
#include "stock/Input_mat.h"
#include "stock/Stocks.h"
#include "support/DemoProject.h"

using namespace kesto;

namespace {

struct LanguageChangeLayout : test::DemoProjectFixture {
    const int32_t startLang = StartLangId;
    // The language the program speaks from now on: its messages and the
    // texts of `form` (hidden while it changes, as a modal form is).
    void Speak(int lang, QWidget* form) {
        state.LangId = lang;
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(notes));
        TranslateForm(form, lang, state.ADOConnection2);
    }
    void TearDown() override {
        StartLangId = startLang;
        state.LangId = 1;
        CollectedMessages notes;
        LoadMessages(notes);
        DemoProjectFixture::TearDown();
    }
};

// The strip of the grid's width its last shown column leaves empty on the
// right (0 when it reaches the edge, less when it goes beyond).
int RightEdgeGap(QTableWidget* grid) {
    QHeaderView* h = grid->horizontalHeader();
    int last = -1;
    for (int v = h->count() - 1; v >= 0 && last < 0; --v)
        if (!h->isSectionHidden(h->logicalIndex(v))) last = h->logicalIndex(v);
    if (last < 0) return h->viewport()->width();
    return h->viewport()->width() - (h->sectionViewportPosition(last) + h->sectionSize(last));
}

// Makes a form that needs nothing set before it shows, with its grid.
template <class Form>
std::function<std::pair<QWidget*, QTableWidget*>()> MadeWithGrid(QTableWidget* Form::*grid) {
    return [grid] {
        auto* f = new Form;
        return std::pair<QWidget*, QTableWidget*>{f, f->*grid};
    };
}

}  // namespace

// Select Profile's "Search" label (and its "Horiz.:" / "Vert.:") is placed by
// hand: in the language the program started in, the one of the picker's first
// showing and the other one after a change, each label is as wide as its text
// and keeps off the box it names.
TEST_F(LanguageChangeLayout, ALabelPlacedByHandTakesTheSizeOfItsText) {
    for (const bool joining : {false, true}) {
        for (const int start : {1, 2}) {
            for (const int first : {1, 2}) {
                SCOPED_TRACE(QStringLiteral("%1started in %2, first shown in %3")
                                 .arg(joining ? QStringLiteral("joining, ") : QString())
                                 .arg(start)
                                 .arg(first)
                                 .toStdString());
                TF_SelectProfile picker;
                Speak(start, &picker);
                Speak(first, &picker);
                picker.SetJoiningMode(joining);
                for (const int lang : {first, 3 - first, first}) {
                    SCOPED_TRACE(lang);
                    if (lang != state.LangId) {
                        picker.hide();
                        Speak(lang, &picker);
                    }
                    picker.show();
                    QCoreApplication::processEvents();
                    std::vector<std::pair<QLabel*, QLineEdit*>> labels{{picker.Label1, picker.Edit1}};
                    if (joining) labels.insert(labels.end(), {{picker.Label2, picker.Edit2}, {picker.Label3, picker.Edit3}});
                    for (const auto& [label, box] : labels) {
                        SCOPED_TRACE(label->text().toStdString());
                        ASSERT_TRUE(label->isVisible());
                        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(label->text()))
                            << "the label is narrower than its text";
                        EXPECT_GE(label->width(), label->sizeHint().width());
                        EXPECT_LT(label->geometry().right(), box->geometry().left()) << "the label meets its box";
                    }
                    if (lang == 2) EXPECT_EQ(picker.Label1->text().toStdString(), "Cautare");
                }
            }
        }
    }
}

// The grids whose last column stretches: the pickers of a set and of a glass,
// Set help's codes, Stocks, Edit Fields' grid, and those sized to their texts
// (the project search, Input materials' lines, Translate Strings and Edit
// Strings). Each is shown in one language, shown again, then after a change
// to the other language and back.
TEST_F(LanguageChangeLayout, AStretchedLastColumnReachesTheGridsRightEdge) {
    using Made = std::pair<QWidget*, QTableWidget*>;
    const struct {
        const char* what;
        std::function<Made()> make;           // the form and its grid
        std::function<void(QWidget*)> fill;  // after each showing, as the user fills the grid
    } cases[] = {
        {"Select Set",
         [] {
             auto* f = new TF_Setare;
             f->Series = QStringLiteral("K50");
             f->ButtonTag = 2;
             return Made{f, f->DBGrid1};
         },
         nullptr},
        {"Select Glass",
         [] {
             auto* f = new TF_SelectGlass;
             f->SeriesCode = QStringLiteral("K50");
             return Made{f, f->DBGrid2};
         },
         [](QWidget* w) {
             auto* f = static_cast<TF_SelectGlass*>(w);
             ASSERT_GT(f->g->count(), 0);
             f->g->setCurrentIndex(0);
             f->gChange(0);
         }},
        {"Set help", MadeWithGrid(&TF_SetHelp::grid), nullptr},
        {"Stocks", MadeWithGrid(&TF_Stocks::DBGrid1), nullptr},
        {"Edit Fields", MadeWithGrid(&TF_SgFields::sg), nullptr},
        {"Search project", MadeWithGrid(&TF_SearchName::DBGrid1), nullptr},
        {"Input materials", MadeWithGrid(&TF_Input_mat::DBGrid1), nullptr},
        {"Translate Strings", MadeWithGrid<TF_TranslateStrings>(&TF_TranslateStrings::DBGrid1), nullptr},
        {"Edit Strings", MadeWithGrid(&TF_EditStrings::DBGrid1), nullptr},
        // Opened on the Romanian texts (the language the program started
        // in), whose columns need more than the screen's width.
        {"Edit Strings, on the Romanian texts",
         [] {
             StartLangId = 2;
             return MadeWithGrid(&TF_EditStrings::DBGrid1)();
         },
         nullptr},
    };
    for (const auto& c : cases) {
        for (const int from : {1, 2}) {
            SCOPED_TRACE(QStringLiteral("%1, language %2").arg(QLatin1String(c.what)).arg(from).toStdString());
            const auto [made, grid] = c.make();
            const std::unique_ptr<QWidget> form(made);
            Speak(from, form.get());
            const char* showings[] = {"first showing", "later showing", "after a change", "after a change back"};
            const int langs[] = {from, from, 3 - from, from};
            int firstWidth = 0;
            for (int i = 0; i < 4; ++i) {
                SCOPED_TRACE(showings[i]);
                if (langs[i] != state.LangId) Speak(langs[i], form.get());
                form->show();
                if (c.fill) c.fill(form.get());
                ASSERT_TRUE(grid->isVisible());
                EXPECT_GT(grid->columnCount(), 0);
                // As the form is first painted, and once it has settled.
                EXPECT_LE(RightEdgeGap(grid), 0) << "the last column stops short of the grid's right edge at once";
                QCoreApplication::processEvents();
                EXPECT_LE(RightEdgeGap(grid), 0) << "the last column stops short of the grid's right edge";
                // A stretched column asks for no more room than its texts:
                // shown again, the form keeps its width.
                if (i == 0) firstWidth = form->width();
                if (i == 1) EXPECT_EQ(form->width(), firstWidth) << "the form grew at a later showing";
                form->hide();
                QCoreApplication::processEvents();
            }
        }
    }
}
