#pragma once
// The "Operations Costs" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_OpCosts : public QWidget {
    Q_OBJECT
public:
    explicit TF_OpCosts(QWidget* parent = nullptr);
};

extern TF_OpCosts* F_OpCosts;

}  // namespace kesto
