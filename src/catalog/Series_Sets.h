#pragma once
// The "Series-sets" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_Series_Sets : public QWidget {
    Q_OBJECT
public:
    explicit TF_Series_Sets(QWidget* parent = nullptr);

    // Sets the form up for the current administrator mode (full editing for
    // an administrator). The form has no controls yet, so nothing changes.
    void ApplyAdminMode();
};

extern TF_Series_Sets* F_Series_Sets;

}  // namespace kesto
