#pragma once
// The "Operations" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_Operations : public QWidget {
    Q_OBJECT
public:
    explicit TF_Operations(QWidget* parent = nullptr);
};

extern TF_Operations* F_Operations;

}  // namespace kesto
