// The demo SETTINGS database holds the second language for every text of the
// forms the program has: switching to it leaves no designed English text.
#include <QMenu>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

#include "app/About.h"
#include "app/Calculator.h"
#include "app/Help.h"
#include "app/ItemInfo.h"
#include "app/Login.h"
#include "app/Main.h"
#include "app/Options.h"
#include "app/engine/AppState.h"
#include "designer/Windowdoor2.h"
#include "dialogs/Addmat.h"
#include "dialogs/FormaDefinita.h"
#include "dialogs/pickers/Setare.h"
#include "dialogs/Sethelp.h"
#include "dialogs/Setpropeditor.h"
#include "projects/Editpositions.h"
#include "app/widgets/Translate.h"
#include "platform/Database.h"
#include "support/TestSupport.h"

using namespace kesto;

TEST(DemoStrings, EveryTextOfTheBuiltFormsHasARowInLanguage2) {
    test::ProgramFolder dir;
    dir.MakeSettingsDb();
    AppState state;
    ASSERT_TRUE(state.ADOConnection2.Open(dir.File("db2.mdb")));

    // Texts the forms' code sets, and names and addresses that no language changes.
    const QStringList ownTexts{"F_About/Label2", "F_About/Label3", "F_About/Label4", "F_Help/F_Help",
                               "F_Main/F_Main", "F_Main/VersionLabel",
                               // titles from the message table
                               "EditorResurse/listaCheckBox"};
    std::vector<std::unique_ptr<QWidget>> forms;
    forms.emplace_back(new TF_Main(state));
    forms.emplace_back(new TF_Options());
    forms.emplace_back(new TF_Login());
    forms.emplace_back(new TF_ChangePass());
    forms.emplace_back(new TF_About());
    forms.emplace_back(new TF_Calculator());
    forms.emplace_back(new TF_Help());
    forms.emplace_back(new TF_ItemInfo());
    forms.emplace_back(new TF_WD());
    forms.emplace_back(new TF_AddMat());
    forms.emplace_back(new TF_EditPositions());
    forms.emplace_back(new TFormaDefinita());
    forms.emplace_back(new TF_Setare());
    forms.emplace_back(new TF_SetHelp());
    forms.emplace_back(new TEditorResurse());
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    for (const auto& form : forms) {
        const QString name = form->objectName();
        const StringsMap rows = LoadStringsMap(state.ADOConnection2, name, 2);
        EXPECT_FALSE(rows.empty()) << qPrintable(name);
        for (const auto& [component, fields] : CaptureStrings(form.get())) {
            if (ownTexts.contains(name + "/" + component)) continue;
            // A menu shows the text of its own action, which the rows translate.
            if (form->findChild<QMenu*>(component)) continue;
            for (const auto& [field, text] : fields) {
                if (!text.contains(letter)) continue;  // digits, signs, empty hints
                const auto c = rows.find(component);
                EXPECT_TRUE(c != rows.end() && c->second.count(field))
                    << qPrintable(name + "/" + component + "/" + field + ": " + text);
            }
        }
    }
}
