#pragma once
// The "Glasses" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_DataGlass : public QWidget {
    Q_OBJECT
public:
    explicit TF_DataGlass(QWidget* parent = nullptr);
};

extern TF_DataGlass* F_DataGlass;

}  // namespace kesto
