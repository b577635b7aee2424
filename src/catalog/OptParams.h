#pragma once
// The "Optimising parameters" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_OptParams : public QWidget {
    Q_OBJECT
public:
    explicit TF_OptParams(QWidget* parent = nullptr);
};

extern TF_OptParams* F_OptParams;

}  // namespace kesto
