#pragma once
// What the tests that visit every form of the program share: the main menu's
// commands that open no form of their own, and the forms that only other
// forms open.

#include <QStringList>

#include "app/About.h"
#include "app/Calculator.h"
#include "app/Help.h"
#include "app/ItemInfo.h"
#include "app/Login.h"
#include "app/widgets/FormRegistry.h"
#include "catalog/pickers/SelCuloare.h"
#include "catalog/pickers/SelectGlass.h"
#include "designer/Grid.h"
#include "dialogs/Addmat.h"
#include "dialogs/Calculstatic.h"
#include "dialogs/Frame.h"
#include "dialogs/General.h"
#include "dialogs/Prinderi.h"
#include "dialogs/Selprofcolor.h"
#include "dialogs/Sgfields.h"
#include "projects/Predefstruct.h"
#include "projects/Selectposition.h"
#include "projects/pickers/Selectstruct.h"
#include "reports/output/Pagestoprint.h"
#include "reports/output/Rconfig.h"

namespace kesto::test {

// Commands of the main menu that open no form of their own, or end something.
inline const QStringList kCommandsOpeningNoForm{
    "End1",         "Close1",         "Delete1",          "ps1",
    "Runupdates1",  "Chooseupdate1",  "Viewupdates1",     "Help2",
    "AdministratorLogout1", "Externalprices1", "Takeprojectsin1"};

// Makes the forms that the main menu's forms open in their turn (pickers,
// the designer's dialogs, the report window's dialogs).
inline void EnsureFormsTheFormsOpen() {
    EnsureForm(F_SelectStruct);
    EnsureForm(F_PreDefStruct);
    EnsureForm(F_SelectPosition);
    EnsureForm(F_SelCuloare);
    EnsureForm(F_SelectGlass);
    EnsureForm(F_ChangePass);
    EnsureForm(F_Grid);
    EnsureForm(F_Login);
    EnsureForm(F_About);
    EnsureForm(F_Calculator);
    EnsureForm(F_Help);
    EnsureForm(F_ItemInfo);
    EnsureForm(F_AddMat);
    EnsureForm(F_General);
    EnsureForm(calcstatic);
    EnsureForm(F_Prinderi);
    EnsureForm(F_SgFields);
    EnsureForm(F_Frame);
    EnsureForm(F_SelProfColor);
    EnsureForm(F_RConfig);
    EnsureForm(F_PrintRange);  // the report window's Pages to print
}

}  // namespace kesto::test
