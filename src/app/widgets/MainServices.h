#pragma once
// What the forms ask of the program above them: the main window's caption and
// project commands, the item information window, the positions list and the
// designer. These live in libraries above the forms that ask (the main window
// on top of all), so the forms reach them through this one interface, which
// the program's owner installs once for the run (start-up installs the main
// window). Without one installed (a form tried on its own, a test) the quiet
// default answers: it does nothing and shows nothing.

#include <QString>
#include <cstdint>

class QWidget;

namespace kesto {

class WDPosition;

class MainServices {
public:
    virtual ~MainServices() = default;

    // --- The main window ---
    // Switches a project command by its component name: "Open1", "Close1",
    // "Delete1", "Edit1".
    virtual void SetCommandEnabled(const QString& name, bool enabled);
    // The caption with the open project: BaseCaption + " - [ " + ProjectDirName + " ]".
    virtual void ShowProjectCaption();
    // No project open any more: the project commands as at start, the project
    // forgotten, the caption without a project.
    virtual void ShowNoProject();

    // --- The item information window ---
    // Shows an item (or a profile), making the window when needed.
    virtual void ShowItemInfo(const QString& itemNo);
    // Shows a set's picture.
    virtual void ShowSetInfo(const QString& setNo);
    // Whether the window exists and is visible.
    virtual bool ItemInfoVisible();
    // Closes the window when it is visible.
    virtual void CloseItemInfo();

    // --- The text viewer ---
    // Shows the plain text file `fileName` of the program folder (a help text
    // of a position dialog) read-only with the caption "Help", modal over `over`.
    virtual void ShowHelpText(const QString& fileName, QWidget* over);

    // --- The positions list and the designer ---
    // Shows the positions list of the open project.
    virtual void ShowPositionsList();
    // Opens position `posNr` of the open project in the designer (-1: a new
    // position named `name`).
    virtual void OpenDesigner(int32_t posNr, const QString& name);
    // The position the designer shows while it is visible, null otherwise.
    virtual WDPosition* DesignerPosition();
};

// The installed services, or the quiet default.
MainServices& Main();
// Installs `services` (not owned; null for the quiet default) and returns the
// previous ones.
MainServices* InstallMainServices(MainServices* services);

// Installs services for a scope and puts the previous ones back at its end.
class ScopedMainServices {
public:
    explicit ScopedMainServices(MainServices* services) : prev_(InstallMainServices(services)) {}
    ~ScopedMainServices() { InstallMainServices(prev_); }
    ScopedMainServices(const ScopedMainServices&) = delete;
    ScopedMainServices& operator=(const ScopedMainServices&) = delete;

private:
    MainServices* prev_;
};

}  // namespace kesto
