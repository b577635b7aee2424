#include "app/Main.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>

#include "app/About.h"
#include "app/engine/AppState.h"
#include "app/Calculator.h"
#include "app/ChangeLogCommands.h"
#include "app/engine/DealerPrice.h"
#include "app/engine/FileCause.h"
#include "app/widgets/FormRegistry.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/WidgetDialogs.h"
#include "app/widgets/SharedPrinter.h"
#include "app/widgets/UnsavedInput.h"
#include "projects/engine/Projects.h"
#include "app/ItemInfo.h"
#include "app/Help.h"
#include "app/Login.h"
#include "app/engine/Messages.h"
#include "app/Options.h"
#include "app/engine/ProjectCommands.h"
#include "catalog/Companies.h"
#include "catalog/Culori.h"
#include "catalog/DataGlass.h"
#include "catalog/DataItems.h"
#include "catalog/DataProfiles.h"
#include "catalog/DataSets.h"
#include "platform/widgets/WidgetDialogs.h"
#include "catalog/EditStrings.h"
#include "catalog/ExpImp.h"
#include "catalog/GlazingSets.h"
#include "catalog/ItemGroups.h"
#include "catalog/ModifyPrice.h"
#include "catalog/OpCosts.h"
#include "catalog/Operations.h"
#include "catalog/OptParams.h"
#include "catalog/Serii.h"
#include "catalog/Series_Profiles.h"
#include "catalog/Series_Sets.h"
#include "catalog/TranslateMessages.h"
#include "catalog/TranslateStrings.h"
#include "designer/Grid.h"
#include "designer/Windowdoor2.h"
#include "dialogs/pickers/Selectprofile.h"
#include "dialogs/Sethelp.h"
#include "exchange/Export.h"
#include "exchange/Import.h"
#include "exchange/ProjGlazingSets.h"
#include "exchange/ProjItems.h"
#include "exchange/ProjOptParam.h"
#include "exchange/ProjProfiles.h"
#include "exchange/ProjSeriesSets.h"
#include "exchange/ProjSets.h"
#include "exchange/ProjSetsHelp.h"
#include "platform/Locale.h"
#include "platform/UserDialogs.h"
#include "projects/Editheader.h"
#include "projects/Editpositions.h"
#include "projects/Filenew.h"
#include "projects/Listprojects.h"
#include "projects/Projectheader.h"
#include "projects/Searchname.h"
#include "projects/pickers/Selectstruct.h"
#include "reports/output/Antet.h"
#include "reports/output/Headerfooter.h"
#include "reports/output/Rtf.h"
#include "stock/Input_mat.h"
#include "stock/Stocks.h"
#include "stock/Transactions.h"
#include "platform/MessageSink.h"

namespace kesto {

TF_Main* F_Main = nullptr;

namespace {

// "The program has no viewer of profile sections on their own ...", and where
// the designer shows them.
constexpr int kMsgNoSectionViewer = 3150;

// Adds one menu item with its component name, optional shortcut and handler.
template <class F>
QAction* Item(QMenu* menu, const char* name, const QString& caption, F&& handler,
              const QKeySequence& shortcut = QKeySequence()) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) a->setShortcut(shortcut);
    QObject::connect(a, &QAction::triggered, menu, [handler = std::forward<F>(handler)] { handler(); });
    return a;
}

QMenu* SubMenu(QMenuBar* bar, const char* name, const QString& caption) {
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name) + QStringLiteral("Menu"));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

template <class T>
auto Opens(T*& global) {
    return [&global] { ShowForm(global); };
}

}  // namespace

TF_Main::TF_Main(AppState& state, QWidget* parent) : QMainWindow(parent), S(state) {
    setObjectName(QStringLiteral("F_Main"));
    setWindowTitle(QStringLiteral("Kesto"));
    SetFormOwner(this);
    Panel1 = Named<QWidget>(this, "Panel1");
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, Qt::gray);
    Panel1->setPalette(pal);
    setCentralWidget(Panel1);
    Panel1->installEventFilter(this);
    auto* bar = Named<QStatusBar>(this, "StatusBar1");
    // A permanent label: the hints of the menus (temporary messages) do not
    // wipe it.
    VersionLabel = Named<QLabel>(bar, "VersionLabel", QStringLiteral("Kesto v1.8"));
    bar->addPermanentWidget(VersionLabel, 1);
    setStatusBar(bar);
    BuildMenu();
    // The size the window takes when it is restored from maximised: three
    // quarters of the screen, centred, never less than the whole menu.
    KeepMenuWhole();
    if (const QScreen* sc = screen()) {
        const QRect avail = sc->availableGeometry();
        QSize normal(avail.width() * 3 / 4, avail.height() * 3 / 4);
        normal = normal.expandedTo(minimumSize()).boundedTo(avail.size());
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, normal, avail));
    }
}

void TF_Main::KeepMenuWhole() {
    // Wide and high enough for what is docked in the work area too (the
    // designer, whose toolbars and panels show their whole texts).
    QSize least(std::max(MainMenu1->sizeHint().width(), Panel1->minimumSizeHint().width()),
                MainMenu1->sizeHint().height() + statusBar()->sizeHint().height() +
                    std::max(100, Panel1->minimumSizeHint().height()));
    if (const QScreen* sc = screen()) least = least.boundedTo(sc->availableGeometry().size());
    setMinimumSize(least);
    if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        resize(size().expandedTo(least));
}

void TF_Main::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange) KeepMenuWhole();
}

void TF_Main::BuildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QStyle* st = style();

    QMenu* file = SubMenu(MainMenu1, "File1", QStringLiteral("&File"));
    Item(file, "New1", QStringLiteral("&New"), [this] { New1Click(); }, QKeySequence(QStringLiteral("Ctrl+N")))
        ->setIcon(st->standardIcon(QStyle::SP_FileIcon));
    Open1 = Item(file, "Open1", QStringLiteral("&Open"), [this] { Open1Click(); },
                 QKeySequence(QStringLiteral("Ctrl+O")));
    Open1->setIcon(st->standardIcon(QStyle::SP_DialogOpenButton));
    Close1 = Item(file, "Close1", QStringLiteral("&Close"), [this] { Close1Click(); },
                  QKeySequence(QStringLiteral("Ctrl+F4")));
    Close1->setIcon(st->standardIcon(QStyle::SP_DialogCloseButton));
    Delete1 = Item(file, "Delete1", QStringLiteral("&Delete"), [this] { Delete1Click(); },
                   QKeySequence(QStringLiteral("Ctrl+Del")));
    Delete1->setIcon(st->standardIcon(QStyle::SP_TrashIcon));
    file->addSeparator();
    Item(file, "Listofprojects1", QStringLiteral("&List of projects"), [this] { Listofprojects1Click(); });
    Item(file, "Takeprojectsout1", QStringLiteral("&Take projects out"), [this] { Takeprojectsout1Click(); });
    Item(file, "Takeprojectsin1", QStringLiteral("Take projects &in"), [this] { Takeprojectsin1Click(); });
    file->addSeparator();
    Item(file, "ps1", QStringLiteral("&Printer Setup..."), [this] { ps1Click(); },
         QKeySequence(QStringLiteral("Ctrl+P")));
    file->addSeparator();
    Item(file, "End1", QStringLiteral("E&xit"), [this] { End1Click(); })
        ->setIcon(st->standardIcon(QStyle::SP_DialogCancelButton));

    Edit1 = SubMenu(MainMenu1, "Edit1", QStringLiteral("&Edit"));
    Item(Edit1, "Header1", QStringLiteral("&Header"), Opens(F_ProjectHeader));
    Edit1->addSeparator();
    Item(Edit1, "Positions1", QStringLiteral("&Positions"), Opens(F_EditPositions))
        ->setIcon(st->standardIcon(QStyle::SP_FileDialogDetailedView));
    Edit1->addSeparator();
    Item(Edit1, "ProjectItems1", QStringLiteral("Project-&Items"), Opens(F_ProjItems));
    Item(Edit1, "ProjectProfiles1", QStringLiteral("Project-Pro&files"), Opens(F_ProjProfiles));
    Item(Edit1, "ProjectSets1", QStringLiteral("Project-&Sets"), Opens(F_ProjSets));
    Item(Edit1, "ProjectGlazingsets1", QStringLiteral("Project-&Glazing sets"), Opens(F_ProjGlazingSets));
    Item(Edit1, "ProjectSetsHelp1", QStringLiteral("Project-Sets H&elp"), Opens(F_ProjSetsHelp));
    Item(Edit1, "ProjectSeriesSets1", QStringLiteral("Project-Se&ries Sets"), Opens(F_ProjSeriesSets));
    Item(Edit1, "ProjectOptparam1", QStringLiteral("Project-&Opt param"), Opens(F_ProjOptParam));

    QMenu* data = SubMenu(MainMenu1, "Data1", QStringLiteral("&Data"));
    Item(data, "Items1", QStringLiteral("&Items"), Opens(F_DataItems));
    Item(data, "Profiles1", QStringLiteral("&Profiles"), Opens(F_DataProfiles));
    Item(data, "Sets1", QStringLiteral("&Sets"), Opens(F_DataSets));
    Item(data, "Glasses1", QStringLiteral("&Glasses"), Opens(F_DataGlass));
    Item(data, "EditProjectheader1", QStringLiteral("&Edit Project header"), Opens(F_EditHeader));
    Item(data, "Itemgroups1", QStringLiteral("Item-gro&ups"), Opens(F_ItemGroups));
    data->addSeparator();
    Item(data, "Optimisingparameters1", QStringLiteral("&Optimising parameters"), Opens(F_OptParams));
    Item(data, "Clientsandsuppliers1", QStringLiteral("&Clients and suppliers"), Opens(F_Companies));
    Item(data, "Colors1", QStringLiteral("Co&lors"), Opens(F_Culori));
    data->addSeparator();
    Item(data, "Stocks1", QStringLiteral("Stoc&ks"), Opens(F_Stocks));
    Item(data, "Transactions1", QStringLiteral("&Transactions"), Opens(F_Transactions));
    Item(data, "Inputmaterials1", QStringLiteral("Input &materials"), Opens(F_Input_mat));
    data->addSeparator();
    Item(data, "Viewupdates1", QStringLiteral("&View updates"), [this] { Viewupdates1Click(); });
    Item(data, "Runupdates1", QStringLiteral("&Run updates"), [this] { Runupdates1Click(); });
    Item(data, "Chooseupdate1", QStringLiteral("C&hoose update..."), [this] { Chooseupdate1Click(); });

    QMenu* data2 = SubMenu(MainMenu1, "Data21", QStringLiteral("Data&2"));
    Item(data2, "Series1", QStringLiteral("&Series"), Opens(F_Serii));
    Item(data2, "Seriesprofiles1", QStringLiteral("Series-&profiles"), Opens(F_Series_Profiles));
    Item(data2, "Seriessets1", QStringLiteral("Series-s&ets"), Opens(F_Series_Sets));
    Item(data2, "Glazingsets1", QStringLiteral("&Glazing sets"), Opens(F_GlazingSets));
    Item(data2, "PreDefinedStructures1", QStringLiteral("P&reDefined Structures"),
         [this] { PreDefinedStructures1Click(); });
    data2->addSeparator();
    Item(data2, "HeaderTrailer1", QStringLiteral("&Header / Trailer"), Opens(F_HeaderFooter));
    Item(data2, "Antet1", QStringLiteral("&Antet"), Opens(F_Antet));

    QMenu* prog = SubMenu(MainMenu1, "Programdata1", QStringLiteral("&Program data"));
    Item(prog, "Structures1", QStringLiteral("&Structures"), [this] { Structures1Click(); });
    Sections1 = Item(prog, "Sections1", QStringLiteral("S&ections"), [this] { Sections1Click(); });
    Item(prog, "EditAsciiFiles1", QStringLiteral("E&dit Ascii - Files"), Opens(F_EditStrings));
    Item(prog, "TranslateAsciiFiles1", QStringLiteral("&Translate Ascii - Files"), Opens(F_TranslateStrings));
    Item(prog, "TranslateMessages1", QStringLiteral("Translate &Messages"), Opens(F_TranslateMessages));
    Item(prog, "Sethelp1", QStringLiteral("Set &help"), Opens(F_SetHelp));
    prog->addSeparator();
    Item(prog, "ExportImport1", QStringLiteral("E&xport-Import"), Opens(F_ExpImp));
    prog->addSeparator();
    Item(prog, "Modifypricein1", QStringLiteral("Modify &price in %"), Opens(F_ModifyPrice));
    Item(prog, "Externalprices1", QStringLiteral("Dealer price &addition"), [this] { Externalprices1Click(); });
    Item(prog, "Operations1", QStringLiteral("&Operations"), Opens(F_Operations));
    Item(prog, "OperationsCosts1", QStringLiteral("Operations &Costs"), Opens(F_OpCosts));
    prog->addSeparator();
    Item(prog, "Options1", QStringLiteral("Optio&ns"), Opens(F_Options));
    Item(prog, "AdministratorLogin1", QStringLiteral("Administrator &Login..."),
         [this] { AdministratorLogin1Click(); });
    AdministratorLogout1 = Item(prog, "AdministratorLogout1", QStringLiteral("Administrator Logo&ut"),
                                [this] { AdministratorLogout1Click(); });

    Window1 = SubMenu(MainMenu1, "Window1", QStringLiteral("&Window"));
    Window1->addSeparator();
    connect(Window1, &QMenu::aboutToShow, this, &TF_Main::update_menu);
    // A menu holding only its separator does not open at all, and a click on
    // it would leave the menu bar waiting for a menu that never shows (the
    // next clicks on it would only close it): the list is kept current
    // whenever a window is shown or hidden, and the menu is enabled only
    // while it lists a window.
    Window1->menuAction()->setEnabled(false);
    qApp->installEventFilter(this);

    QMenu* help = SubMenu(MainMenu1, "Help1", QStringLiteral("&Help"));
    Help2 = Item(help, "Help2", QStringLiteral("&Help"), [this] { Help2Click(); }, QKeySequence(Qt::Key_F1));
    Help2->setIcon(st->standardIcon(QStyle::SP_DialogHelpButton));
    Item(help, "Calculator1", QStringLiteral("&Calculator"), [this] { Calculator1Click(); })
        ->setIcon(st->standardIcon(QStyle::SP_ComputerIcon));
    help->addSeparator();
    Item(help, "About1", QStringLiteral("&About..."), [this] { About1Click(); });

    Close1->setEnabled(false);
    Delete1->setEnabled(false);
    Edit1->menuAction()->setEnabled(false);
    AdministratorLogout1->setEnabled(false);
}

TF_Main::~TF_Main() {
    if (&Main() == this) InstallMainServices(nullptr);
}

void TF_Main::SetCommandEnabled(const QString& name, bool enabled) {
    if (name == QLatin1String("Edit1"))
        Edit1->menuAction()->setEnabled(enabled);
    else if (name == QLatin1String("Open1"))
        Open1->setEnabled(enabled);
    else if (name == QLatin1String("Close1"))
        Close1->setEnabled(enabled);
    else if (name == QLatin1String("Delete1"))
        Delete1->setEnabled(enabled);
}

void TF_Main::ShowProjectCaption() { setWindowTitle(ProjectCaption(S)); }

// The catalog editors' information buttons show the item information window.
void TF_Main::ShowItemInfo(const QString& itemNo) { EnsureForm(F_ItemInfo)->ShowItem(itemNo); }

void TF_Main::ShowSetInfo(const QString& setNo) { EnsureForm(F_ItemInfo)->ShowSetPicture(setNo); }

bool TF_Main::ItemInfoVisible() { return F_ItemInfo && F_ItemInfo->isVisible(); }

void TF_Main::CloseItemInfo() {
    if (ItemInfoVisible()) F_ItemInfo->close();
}

void TF_Main::ShowHelpText(const QString& fileName, QWidget* over) {
    TF_Help* viewer = EnsureForm(F_Help);
    PrepareTextFile(viewer, fileName, false);
    ExecModal(viewer, over);
}

void TF_Main::ShowPositionsList() { kesto::ShowPositionsList(); }

void TF_Main::OpenDesigner(int32_t posNr, const QString& name) {
    if (!F_WD) return;
    F_WD->SetPosition(posNr, name, -1, 0.0, 0.0);
    F_WD->DockAndShow();
}

WDPosition* TF_Main::DesignerPosition() { return F_WD && F_WD->isVisible() ? &F_WD->EditedPosition() : nullptr; }

void TF_Main::EnableProjectCommands(bool open) {
    Open1->setEnabled(true);
    Close1->setEnabled(open);
    Delete1->setEnabled(open);
    Edit1->menuAction()->setEnabled(open);
}

// --- File ---

void TF_Main::New1Click() { ShowForm(F_FileNew); }

void TF_Main::Open1Click() {
    S.SearchOpensProject = true;
    ShowForm(F_SearchName);
}

bool TF_Main::Close1Click() {
    // The designer's changed position is asked about first (Cancel, or a
    // position that could not be saved, keeps the designer and the project
    // open); the positions list and the project's other windows close with it.
    if (!CloseOpenProject()) return false;
    ShowNoProject();
    return true;
}

void TF_Main::ShowNoProject() {
    Open1->setEnabled(true);
    Edit1->menuAction()->setEnabled(false);
    Delete1->setEnabled(false);
    Close1->setEnabled(false);
    ResetClosedProject(S);
    if (!S.BaseCaption.isEmpty()) setWindowTitle(S.BaseCaption);
}

void TF_Main::Delete1Click() {
    if (S.CurrentProject <= 0) {
        Dialogs().Message(GetMessage(30));
        return;
    }
    // Yes deletes the project: Enter alone answers No.
    if (!Dialogs().AskYesNo(GetMessage(59), GetMessage(60), MsgIcon::Question, Answer::No)) return;
    // What is deleted is fixed before the project is closed (closing forgets it).
    const int pgNr = S.CurrentProject;
    const QString dirName = S.ProjectDirName;
    if (F_WD && F_WD->isVisible()) F_WD->hide();
    if (!Close1Click()) return;
    if (DeleteProject(S.ADOConnection1, pgNr, DialogsSink())) {
        // The rows are gone: a folder that stays is told, with its files
        // named by what kept it, so that it is not taken for a project.
        QString whyKept;
        if (!RemoveProjectFolder(S, dirName, &whyKept) && !whyKept.isEmpty())
            Dialogs().Message(GetMessageOr(kMsgProjectFolderStayed,
                                           QStringLiteral("The project \"%1\" was deleted, but its folder \"%2\" stayed: %3."))
                                  .arg(dirName, QDir::toNativeSeparators(S.ProjectFolder(dirName)), whyKept),
                              QString(), MsgIcon::Warning);
    }
    Delete1->setEnabled(false);
    Close1->setEnabled(false);
    Edit1->menuAction()->setEnabled(false);
}

void TF_Main::Listofprojects1Click() { ShowForm(F_ListProjects); }
void TF_Main::Takeprojectsout1Click() { ShowForm(F_Export); }

void TF_Main::Takeprojectsin1Click() {
    TF_Import* f = EnsureForm(F_Import);
    if (f->RunOpenDialog()) ShowForm(F_Import);
}

void TF_Main::ps1Click() {
    if (FR_ListOfParts && FR_ListOfParts->isVisible()) {
        Dialogs().Message(S.ReportCaption + QStringLiteral(" : ") + GetMessage(196));
        return;
    }
    // Over the window the user works in (the positions list stays on top: a
    // dialog of the main window would open behind it).
    QPageSetupDialog psd(&SharedPrinter(), this);
    psd.setObjectName(QStringLiteral("psd"));
    ExecModal(&psd);
}

void TF_Main::End1Click() {
    // The designer and every editor with an unsaved record ask, as its close
    // box does; a record that could not be saved keeps the program running.
    if (!CloseOtherForms()) return;
    QCoreApplication::exit(0);
}

bool TF_Main::CloseOtherForms() {
    // Every form holding unsaved input (the designer's position first) is
    // asked before any window closes, the project's among them; an answer
    // that keeps one keeps them all.
    QList<QWidget*> forms;
    if (F_WD) forms.append(F_WD);
    for (QWidget* w : RegisteredForms())
        if (w != this && w != F_WD) forms.append(w);
    return CloseFormsAsking(forms);
}

// --- Data2 / Program data ---

void TF_Main::PreDefinedStructures1Click() {
    TF_EditPositions* f = EnsureForm(F_EditPositions);
    if (f->isVisible()) return;
    // A project open in the designer, or in its header, is closed first.
    if (!CloseOpenProject()) return;
    S.CurrentProject = 0;
    S.ProjectDesign = QStringLiteral("PreDefined Structures");
    // The library's position files lie in the folder named by its PG_NAME,
    // as those of every other project.
    const std::optional<ProjectRow> library = LoadProjectRow(S.ADOConnection1, 0);
    S.ProjectDirName = library ? library->PG_NAME : QString();
    Edit1->menuAction()->setEnabled(false);
    Delete1->setEnabled(false);
    Close1->setEnabled(true);
    ShowForm(F_EditPositions);
}

void TF_Main::Structures1Click() {
    TF_Grid* g = EnsureForm(F_Grid);
    g->Editor.ClearGrid();
    g->Button2->hide();
    ExecModal(g);
    g->Button2->show();
}

void TF_Main::Sections1Click() {
    // No window shows the profile sections of the DXF drawings on their own
    // (the designer's section mode shows them with a position): the command
    // says so rather than doing nothing.
    QString name = Sections1->text();
    name.remove(QLatin1Char('&'));
    Dialogs().Message(GetMessage(kMsgNoSectionViewer), name, MsgIcon::Information);
}

void TF_Main::Externalprices1Click() { AskDealerPriceAddition(); }

void AskDealerPriceAddition() {
    // The stored addition is offered, so the user sees what is in force.
    const QString path = DealerPriceFile();
    QString text = StoredDealerPercentText(path, DialogsSink());
    for (;;) {
        const auto typed = Dialogs().InputText(GetMessage(322), GetMessage(323), text);
        if (!typed) return;
        text = *typed;
        const auto value = ParseDealerPercent(text);
        if (!value) {
            Dialogs().Message(GetMessage(324));
            continue;
        }
        if (const QString refusal = DealerPercentRefusal(*value); !refusal.isEmpty()) {
            Dialogs().Message(refusal);
            continue;
        }
        if (!WriteDealerPriceAddition(path, *value)) Dialogs().Message(FileNotWritten(path), QString(), MsgIcon::Error);
        return;
    }
}

void TF_Main::AdministratorLogin1Click() {
    // The login stays on top, as the positions list and the stock forms do:
    // it opens as a window of the one the user works in, else it would open
    // behind that one.
    TF_Login* login = EnsureForm(F_Login);
    if (!login->isVisible()) PlaceOver(login, DialogParent());
    ShowForm(F_Login);
}

void TF_Main::AdministratorLogout1Click() {
    if (CountOpenWindows() >= 2) {
        Dialogs().Message(GetMessage(241));
        return;
    }
    S.AdministratorMode = false;
    AdministratorLogout1->setEnabled(false);
}

// --- Data: change log ---

void TF_Main::Viewupdates1Click() {
    if (!QFile::exists(S.AppDir + QStringLiteral("update.log"))) {
        Dialogs().Message(GetMessage(310) + QLatin1Char(' ') + S.AppDir + QStringLiteral("update.log !"));
        return;
    }
    LoadTextFile(EnsureForm(F_Help), QStringLiteral("update.log"), true);
}

void TF_Main::Runupdates1Click() { RunUpdates(); }
void TF_Main::Chooseupdate1Click() { ChooseUpdate(); }

// --- Help ---

void TF_Main::Help2Click() { OpenHelp(); }
void TF_Main::Calculator1Click() { ShowForm(F_Calculator); }

void TF_Main::About1Click() { ExecModal(EnsureForm(F_About)); }

// --- Window menu ---

void TF_Main::update_menu() {
    const QList<QAction*> actions = Window1->actions();
    for (int i = 1; i < actions.size(); ++i) {
        Window1->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    const QList<QWidget*> forms = RegisteredForms();
    for (int i = 0; i < forms.size(); ++i) {
        QWidget* w = forms[i];
        if (w == this || !w->isVisible()) continue;
        QAction* a = Window1->addAction(w->windowTitle());
        a->setData(i);
        QPointer<QWidget> target(w);
        connect(a, &QAction::triggered, this, [target] {  // Fermenuclick
            if (!target) return;
            if (target->isMinimized())
                target->showNormal();
            else
                target->show();
            target->raise();
            target->activateWindow();
        });
    }
    Window1->menuAction()->setEnabled(Window1->actions().size() > 1);
}

bool TF_Main::eventFilter(QObject* watched, QEvent* e) {
    // A window docked in the work area, or its layout changed (translated).
    if (watched == Panel1 && e->type() == QEvent::LayoutRequest) KeepMenuWhole();
    const auto isForm = [this](QObject* o) {
        if (o == this || !o->isWidgetType()) return false;
        const Qt::WindowType type = static_cast<QWidget*>(o)->windowType();
        return type == Qt::Window || type == Qt::Dialog;  // not menus, tool tips
    };
    if (e->type() == QEvent::KeyPress && OpenMenuByKey(watched, static_cast<QKeyEvent*>(e))) return true;
    if (e->type() == QEvent::KeyPress && ForwardMenuKey(watched, static_cast<QKeyEvent*>(e))) return true;
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide || e->type() == QEvent::WindowTitleChange) &&
        !windowMenuPending_ && isForm(watched)) {
        windowMenuPending_ = true;
        QTimer::singleShot(0, this, [this] {
            windowMenuPending_ = false;
            update_menu();
        });
    }
    return QMainWindow::eventFilter(watched, e);
}

QAction* TF_Main::MenuItemForKey(const QKeyEvent* key) const {
    const QKeySequence pressed(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
    for (QAction* menu : MainMenu1->actions()) {
        if (!menu->menu() || !menu->isEnabled()) continue;
        for (QAction* a : menu->menu()->actions())
            if (!a->shortcut().isEmpty() && a->shortcut() == pressed) return a->isEnabled() ? a : nullptr;
    }
    return nullptr;
}

// The shortcuts of the main menu work from every window of the program as
// they do from the main window. A key that the active window leaves unused
// (none of its widgets or shortcuts took it) comes up to that window itself;
// the window's own handling of the key still comes first, and only a key it
// ignores goes to the menu item that has it. Not while a modal window is
// open: the menu is out of reach then.
bool TF_Main::ForwardMenuKey(QObject* watched, QKeyEvent* key) {
    if (forwardingKey_ || watched == this || !watched->isWidgetType()) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (!window->isWindow() || QApplication::activeModalWidget()) return false;
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return false;
    QAction* item = MenuItemForKey(key);
    if (!item) return false;
    // A key the focused widget claims as its own before any shortcut (a
    // box's Ctrl+Del deletes a word, a record grid's deletes its row) is
    // that widget's, even where it did nothing with it this time.
    if (ClaimedByFocus(window, key)) return false;
    forwardingKey_ = true;
    key->accept();
    const bool taken = QCoreApplication::sendEvent(window, key) && key->isAccepted();
    forwardingKey_ = false;
    if (!taken) item->trigger();
    key->accept();
    return true;
}

bool TF_Main::ClaimedByFocus(QWidget* window, const QKeyEvent* key) {
    QWidget* focus = window->focusWidget();
    if (!focus) return false;
    // A list or a grid moves by these keys: at its first or last row it
    // leaves them unused, and they still are its own.
    if (qobject_cast<QAbstractItemView*>(focus) && !qobject_cast<QHeaderView*>(focus)) {
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        const bool moving = mods == Qt::NoModifier || mods == Qt::ShiftModifier || mods == Qt::ControlModifier ||
                            mods == (Qt::ControlModifier | Qt::ShiftModifier);
        switch (key->key()) {
            case Qt::Key_Up:
            case Qt::Key_Down:
            case Qt::Key_Left:
            case Qt::Key_Right:
            case Qt::Key_Home:
            case Qt::Key_End:
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                if (moving) return true;
                break;
            default:
                if (key->matches(QKeySequence::SelectAll)) return true;
                break;
        }
    }
    QKeyEvent asked(QEvent::ShortcutOverride, key->key(), key->modifiers(), key->text(), key->isAutoRepeat(),
                    ushort(key->count()));
    asked.ignore();
    QCoreApplication::sendEvent(focus, &asked);
    return asked.isAccepted();
}

// The main menu from every window of the program: Alt with the underlined
// letter of one of its menus opens that menu, F10 its first menu, as in the
// main window itself. A letter the window uses itself (a button's Alt+letter)
// stays the window's: its shortcut takes the key before it reaches a widget.
// An Alt key never types its letter into a box or searches a list with it.
// Not while a modal window is open: the menu is out of reach then.
bool TF_Main::OpenMenuByKey(QObject* watched, QKeyEvent* key) {
    if (forwardingKey_ || !watched->isWidgetType()) return false;
    QWidget* window = static_cast<QWidget*>(watched)->window();
    const Qt::WindowType type = window->windowType();
    if (type != Qt::Window && type != Qt::Dialog) return false;  // a menu or a drop-down list keeps its keys
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool f10 = key->key() == Qt::Key_F10 && mods == Qt::NoModifier;
    const bool alt = mods == Qt::AltModifier || mods == (Qt::AltModifier | Qt::ShiftModifier);
    if (!f10 && !alt) return false;
    QAction* menu = nullptr;
    if (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == this) {
        for (QAction* a : MainMenu1->actions()) {
            if (!a->menu() || !a->isVisible() || !a->isEnabled()) continue;
            const QKeySequence letter = QKeySequence::mnemonic(a->text());
            if (f10 || (!letter.isEmpty() && letter[0].key() == Qt::Key(key->key()))) {
                menu = a;
                break;
            }
        }
    }
    if (menu) {
        OpenMainMenu(menu);
        return true;
    }
    if (f10) return false;
    // No menu has the letter: the key does nothing, rather than type it.
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint();
}

void TF_Main::OpenMainMenu(QAction* menu) {
    MainMenu1->setActiveAction(menu);
    // On its first item, as the menu bar opens a menu by its own keys.
    if (QMenu* m = menu->menu())
        for (QAction* a : m->actions())
            if (!a->isSeparator() && a->isVisible() && a->isEnabled()) {
                m->setActiveAction(a);
                break;
            }
    if (isActiveWindow() || menuEndWatched_) return;
    // Opened from another window: when it closes without a choice (Escape),
    // the menu bar of this window, which has no keyboard, leaves its
    // highlight, and the keys go on to the window the user works in.
    menuEndWatched_ = true;
    for (QAction* a : MainMenu1->actions())
        if (QMenu* m = a->menu())
            connect(m, &QMenu::aboutToHide, this, [this] {
                QTimer::singleShot(0, this, [this] {
                    if (isActiveWindow() || QApplication::activePopupWidget() || !MainMenu1->activeAction()) return;
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QCoreApplication::sendEvent(MainMenu1, &escape);
                });
            });
}

int TF_Main::CountOpenWindows() {
    update_menu();
    return int(Window1->actions().size());
}

// --- start and end ---

void TF_Main::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
    // The menu as translated at start-up.
    KeepMenuWhole();
}

void TF_Main::FormShow() {
    UseDotDecimalSeparator();
    S.AdministratorMode = false;
    S.BaseCaption = windowTitle();
    if (FR_ListOfParts) S.ReportCaption = FR_ListOfParts->windowTitle();
    // The forms made at start-up come first in the Window menu.
    RegisterForm(F_WD);
    RegisterForm(FR_ListOfParts);
    RegisterForm(F_SelectProfile);
}

void TF_Main::closeEvent(QCloseEvent* e) {
    if (!CloseOtherForms()) {
        e->ignore();
        return;
    }
    // The settings not kept for the next start are told before the end.
    if (!S.FormClose()) Dialogs().Message(FileNotWritten(S.ConfigPath()), QString(), MsgIcon::Error);
    e->accept();
    QCoreApplication::quit();
}

}  // namespace kesto
