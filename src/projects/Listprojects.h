#pragma once
// The "List of projects" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_ListProjects : public QWidget {
    Q_OBJECT
public:
    explicit TF_ListProjects(QWidget* parent = nullptr);
};

extern TF_ListProjects* F_ListProjects;

}  // namespace kesto
