#pragma once
// The "Positions" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_EditPositions : public QWidget {
    Q_OBJECT
public:
    explicit TF_EditPositions(QWidget* parent = nullptr);
};

extern TF_EditPositions* F_EditPositions;

}  // namespace kesto
