#pragma once
// What the forms below the main window ask of it: to switch its project
// commands and to show the open project in its caption. The main window
// registers itself; without one (a form tried on its own) nothing happens.

#include <QString>

namespace kesto {

class MainWindowLink {
public:
    virtual ~MainWindowLink() = default;
    // A command by its component name: "Open1", "Close1", "Delete1", "Edit1".
    virtual void SetCommandEnabled(const QString& name, bool enabled) = 0;
    // The caption with the open project: BaseCaption + " - [ " + ProjectDirName + " ]".
    virtual void ShowProjectCaption() = 0;
    // No project open any more: the project commands as at start, the project
    // forgotten, the caption without a project.
    virtual void ShowNoProject() = 0;
};

MainWindowLink* MainLink();
void SetMainLink(MainWindowLink* link);

// Shortcuts that do nothing without a main window.
void SetMainCommandEnabled(const QString& name, bool enabled);
void ShowMainProjectCaption();
void ShowMainNoProject();

}  // namespace kesto
