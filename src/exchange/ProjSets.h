#pragma once
// The "Project - Sets" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_ProjSets : public QWidget {
    Q_OBJECT
public:
    explicit TF_ProjSets(QWidget* parent = nullptr);
};

extern TF_ProjSets* F_ProjSets;

}  // namespace kesto
