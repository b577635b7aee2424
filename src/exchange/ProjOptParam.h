#pragma once
// The "Project - Opt param" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_ProjOptParam : public QWidget {
    Q_OBJECT
public:
    explicit TF_ProjOptParam(QWidget* parent = nullptr);
};

extern TF_ProjOptParam* F_ProjOptParam;

}  // namespace kesto
