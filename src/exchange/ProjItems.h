#pragma once
// The "Project - Items" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_ProjItems : public QWidget {
    Q_OBJECT
public:
    explicit TF_ProjItems(QWidget* parent = nullptr);
};

extern TF_ProjItems* F_ProjItems;

}  // namespace kesto
