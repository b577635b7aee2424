#pragma once
// The "New project" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_FileNew : public QWidget {
    Q_OBJECT
public:
    explicit TF_FileNew(QWidget* parent = nullptr);
};

extern TF_FileNew* F_FileNew;

}  // namespace kesto
