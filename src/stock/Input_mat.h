#pragma once
// The "Input materials" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_Input_mat : public QWidget {
    Q_OBJECT
public:
    explicit TF_Input_mat(QWidget* parent = nullptr);
};

extern TF_Input_mat* F_Input_mat;

}  // namespace kesto
