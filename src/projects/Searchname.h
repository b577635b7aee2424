#pragma once
// The "Search project by name" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_SearchName : public QWidget {
    Q_OBJECT
public:
    explicit TF_SearchName(QWidget* parent = nullptr);
};

extern TF_SearchName* F_SearchName;

}  // namespace kesto
