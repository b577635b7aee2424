#pragma once
// The "Project - Sets Help" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_ProjSetsHelp : public QWidget {
    Q_OBJECT
public:
    explicit TF_ProjSetsHelp(QWidget* parent = nullptr);
};

extern TF_ProjSetsHelp* F_ProjSetsHelp;

}  // namespace kesto
