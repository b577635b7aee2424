#pragma once
// The "Series" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_Serii : public QWidget {
    Q_OBJECT
public:
    explicit TF_Serii(QWidget* parent = nullptr);

    // Sets the form up for the current administrator mode (full editing for
    // an administrator). The form has no controls yet, so nothing changes.
    void ApplyAdminMode();
};

extern TF_Serii* F_Serii;

}  // namespace kesto
