// The designer's tools say why they do nothing: Properties on a surface
// without a set or with a set that asks nothing, an opening type the series
// has no set of; the delete question names the position; the tools' hints
// and the regular-grid button's caption.
#include <QLineEdit>
#include <functional>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "designer/Windowdoor2.h"
#include "designer/engine/OpeningSets.h"
#include "designer/engine/PositionSave.h"
#include "platform/MessageSink.h"
#include "support/DesignerOnDemo.h"

using namespace kesto;

namespace {

using DesignerTools = test::DesignerOnDemo;

}  // namespace

TEST_F(DesignerTools, PropertiesAndOpeningTypesSayWhyNothingOpens) {
    Open("F1");
    WDPosition& p = F_WD->EditedPosition();
    ASSERT_EQ(p.Fields.Field[0].Sets_nr, "FIX-50");
    const QString before = p.Fields.Field[0].Properties;

    struct Case {
        const char* what;
        std::function<void()> act;
        QString message;
    } cases[] = {
        {"no surface chosen", [] { F_WD->f->setText("0"); F_WD->Button5Click(); }, QString()},
        {"a set without a property dialog",
         [] { F_WD->f->setText("1"); F_WD->Button5Click(); },
         GetMessage(kMsgSetWithoutPropertyDialog).arg("FIX-50")},
        {"an opening type of no set of the series (2B, pivoting)",
         [] { F_WD->f->setText("1"); F_WD->BitBtn1Click(5); },
         GetMessage(kMsgNoSetOfOpeningType).arg("K50", "Pivoting")},
        {"an opening type whose sets serve other levels only (2A)",
         [] { F_WD->f->setText("1"); F_WD->BitBtn1Click(4); },
         GetMessage(kMsgNoSetOfOpeningType).arg("K50", "Tilt Down")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.Clear();
        c.act();
        EXPECT_EQ(dialogs.Messages(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(p.Fields.Field[0].Properties, before);
        EXPECT_EQ(p.Fields.Field[0].Sets_nr, "FIX-50");
    }
}

// An opening type on a position without a series (a new project's first
// position, its header's series left empty) says what is missing and where
// it is chosen, in the language chosen; nothing opens and nothing changes.
TEST_F(DesignerTools, AnOpeningTypeOnAPositionWithoutASeriesSaysWhereToChooseOne) {
    Open("F1");
    WDPosition& p = F_WD->EditedPosition();
    p.POS_SERIES.clear();
    for (const int lang : {2, 1}) {
        SCOPED_TRACE(lang);
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, notes));
        for (const int tag : {1, 4}) {
            dialogs.Clear();
            F_WD->f->setText("1");
            F_WD->BitBtn1Click(tag);
            EXPECT_EQ(dialogs.Messages(),
                      QStringList{lang == 1 ? "The position has no series: choose one under Series in the designer's "
                                              "General."
                                            : "Pozitia nu are serie: alegeti una la Serie, in General din fereastra "
                                              "pozitiei."});
            EXPECT_EQ(p.Fields.Field[0].Sets_nr, "FIX-50");
        }
    }
}

TEST_F(DesignerTools, TheDeleteQuestionNamesThePositionAndTheToolsTheirBars) {
    Open("F1");
    dialogs.AnswerYes(false);
    F_WD->Button21Click();
    ASSERT_FALSE(dialogs.Log().empty());
    EXPECT_EQ(dialogs.Log().back().kind, "yesno");
    EXPECT_EQ(dialogs.Log().back().text, GetMessage(70));
    EXPECT_EQ(dialogs.Log().back().caption, GetMessage(kMsgDeletePositionCaption));
    EXPECT_NE(dialogs.Log().back().caption, GetMessage(60)) << "not the project's delete question";
    EXPECT_TRUE(F_WD->isVisible()) << "No keeps the position";

    // The regular grid has a caption; the inner-bar tools say which bars they fill.
    EXPECT_FALSE(F_WD->Button10->text().isEmpty());
    EXPECT_TRUE(F_WD->Button14->toolTip().contains("vertical"));
    EXPECT_TRUE(F_WD->Button15->toolTip().contains("horizontal"));
}
