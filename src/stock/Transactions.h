#pragma once
// The "Transactions" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_Transactions : public QWidget {
    Q_OBJECT
public:
    explicit TF_Transactions(QWidget* parent = nullptr);
};

extern TF_Transactions* F_Transactions;

}  // namespace kesto
