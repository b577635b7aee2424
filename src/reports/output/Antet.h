#pragma once
// The "Antet" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_Antet : public QWidget {
    Q_OBJECT
public:
    explicit TF_Antet(QWidget* parent = nullptr);
};

extern TF_Antet* F_Antet;

}  // namespace kesto
