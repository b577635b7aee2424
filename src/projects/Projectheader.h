#pragma once
// The "Project header..." window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_ProjectHeader : public QWidget {
    Q_OBJECT
public:
    explicit TF_ProjectHeader(QWidget* parent = nullptr);
};

extern TF_ProjectHeader* F_ProjectHeader;

}  // namespace kesto
