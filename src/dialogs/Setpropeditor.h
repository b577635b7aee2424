#pragma once
// The "Set property dialog editor" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TEditorResurse : public QWidget {
    Q_OBJECT
public:
    explicit TEditorResurse(QWidget* parent = nullptr);

    // Sets the form up for the current administrator mode (full editing for
    // an administrator). The form has no controls yet, so nothing changes.
    void ApplyAdminMode();
};

extern TEditorResurse* EditorResurse;

}  // namespace kesto
