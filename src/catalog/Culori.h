#pragma once
// The "Colors" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_Culori : public QWidget {
    Q_OBJECT
public:
    explicit TF_Culori(QWidget* parent = nullptr);
};

extern TF_Culori* F_Culori;

}  // namespace kesto
