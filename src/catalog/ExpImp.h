#pragma once
// The "Export-Import" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_ExpImp : public QWidget {
    Q_OBJECT
public:
    explicit TF_ExpImp(QWidget* parent = nullptr);
};

extern TF_ExpImp* F_ExpImp;

}  // namespace kesto
