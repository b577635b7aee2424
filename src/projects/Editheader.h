#pragma once
// The "Header Defaults" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_EditHeader : public QWidget {
    Q_OBJECT
public:
    explicit TF_EditHeader(QWidget* parent = nullptr);
};

extern TF_EditHeader* F_EditHeader;

}  // namespace kesto
