#pragma once
// The "Project - Glazing sets" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_ProjGlazingSets : public QWidget {
    Q_OBJECT
public:
    explicit TF_ProjGlazingSets(QWidget* parent = nullptr);
};

extern TF_ProjGlazingSets* F_ProjGlazingSets;

}  // namespace kesto
