#pragma once
// The "Clients and suppliers" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_Companies : public QWidget {
    Q_OBJECT
public:
    explicit TF_Companies(QWidget* parent = nullptr);
};

extern TF_Companies* F_Companies;

}  // namespace kesto
