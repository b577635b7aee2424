#pragma once
// The "Export" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_Export : public QWidget {
    Q_OBJECT
public:
    explicit TF_Export(QWidget* parent = nullptr);
};

extern TF_Export* F_Export;

}  // namespace kesto
