#pragma once
// The "Modify price in %" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_ModifyPrice : public QWidget {
    Q_OBJECT
public:
    explicit TF_ModifyPrice(QWidget* parent = nullptr);
};

extern TF_ModifyPrice* F_ModifyPrice;

}  // namespace kesto
