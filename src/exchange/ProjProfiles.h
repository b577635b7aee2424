#pragma once
// The "Project - Profiles" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_ProjProfiles : public QWidget {
    Q_OBJECT
public:
    explicit TF_ProjProfiles(QWidget* parent = nullptr);
};

extern TF_ProjProfiles* F_ProjProfiles;

}  // namespace kesto
