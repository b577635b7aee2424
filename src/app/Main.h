#pragma once
// The main window: the menu bar with every command of the program, the status
// bar and the panel into which the designer docks. Its state lives in AppState
// (App()); the window only shows it and runs the commands.

#include <QMainWindow>
#include <functional>

#include "app/widgets/MainServices.h"

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QMenuBar;
class QPrinter;
class QWidget;

namespace kesto {

struct AppState;

class TF_Main : public QMainWindow, public MainServices {
    Q_OBJECT
public:
    explicit TF_Main(AppState& state, QWidget* parent = nullptr);
    ~TF_Main() override;

    // What the forms ask of the main window (installed by start-up).
    void SetCommandEnabled(const QString& name, bool enabled) override;
    void ShowProjectCaption() override;
    void ShowNoProject() override;
    void ShowItemInfo(const QString& itemNo) override;
    void ShowSetInfo(const QString& setNo) override;
    bool ItemInfoVisible() override;
    void CloseItemInfo() override;
    void ShowHelpText(const QString& fileName, QWidget* over) override;
    void ShowPositionsList() override;
    void OpenDesigner(int32_t posNr, const QString& name) override;
    WDPosition* DesignerPosition() override;

    AppState& S;
    QWidget* Panel1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;

    // Menu items other forms switch on and off.
    QAction* Open1 = nullptr;
    QAction* Close1 = nullptr;
    QAction* Delete1 = nullptr;
    QMenu* Edit1 = nullptr;
    QAction* AdministratorLogout1 = nullptr;
    QAction* Sections1 = nullptr;
    QMenu* Window1 = nullptr;
    QAction* Help2 = nullptr;

    // --- File ---
    void New1Click();
    void Open1Click();
    // File, Close; false when the open position could not be saved (the
    // designer and the project then stay open).
    bool Close1Click();
    void Delete1Click();
    void Listofprojects1Click();
    void Takeprojectsout1Click();
    void Takeprojectsin1Click();
    void ps1Click();
    // File, Exit: ends the program without the closing steps (the options are
    // not written); the forms are closed first as the close box closes them.
    void End1Click();

    // --- Data2 / Program data ---
    void PreDefinedStructures1Click();
    void Structures1Click();
    // Program data, Sections: says in one message that the program has no
    // viewer of profile sections on their own, and where the designer shows them.
    void Sections1Click();
    void Externalprices1Click();
    void AdministratorLogin1Click();
    void AdministratorLogout1Click();

    // --- Data: the change log ---
    void Viewupdates1Click();
    void Runupdates1Click();
    void Chooseupdate1Click();

    // --- Help ---
    void Help2Click();
    void Calculator1Click();
    void About1Click();

    // The Window menu, rebuilt: every visible form other than this one.
    void update_menu();
    // 1 (the separator) + the number of visible forms other than this window.
    int CountOpenWindows();

    // Switches the project commands for an open (true) or no project.
    void EnableProjectCommands(bool open);
    // Shows that no project is open: Open enabled; Close, Delete and the Edit
    // menu disabled; the project forgotten; the caption without a project.
    // (ShowNoProject, above, is also what the forms below ask for.)

    // Closes every other visible form as its close box does (a designer with
    // an unsaved position and an editor with an unsaved record ask first);
    // false when one of them stays open.
    bool CloseOtherForms();
    // The program's version, kept in the status bar whatever it shows meanwhile.
    QLabel* VersionLabel = nullptr;
    // Keeps the window usable when it is not maximised: a normal size never
    // smaller than what shows the whole menu bar (also after a change of
    // language) and the status bar.
    void KeepMenuWhole();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormShow();
    void BuildMenu();
    // The enabled menu item whose shortcut is the key pressed; none for
    // another key or a disabled item.
    QAction* MenuItemForKey(const QKeyEvent* key) const;
    // A key of the main menu pressed in another window of the program: see
    // the definition.
    bool ForwardMenuKey(QObject* watched, QKeyEvent* key);
    // Whether the focused widget of `window` takes `key` before any shortcut.
    static bool ClaimedByFocus(QWidget* window, const QKeyEvent* key);
    // Alt with a menu's letter, or F10, typed in any window of the program:
    // see the definition.
    bool OpenMenuByKey(QObject* watched, QKeyEvent* key);
    // Opens the menu of the menu bar's entry `menu`, from whichever window.
    void OpenMainMenu(QAction* menu);
    bool shown_ = false;
    bool windowMenuPending_ = false;
    bool forwardingKey_ = false;
    bool menuEndWatched_ = false;
};

extern TF_Main* F_Main;

// Program data, Dealer price addition: asks for the percentage (messages 322,
// 323), offering the stored one; 324 and asked again when it is not a number,
// a message and asked again when it is below -100 %; then stores it.
void AskDealerPriceAddition();

}  // namespace kesto
