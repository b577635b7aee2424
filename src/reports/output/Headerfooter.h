#pragma once
// The "Report title and description" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_HeaderFooter : public QWidget {
    Q_OBJECT
public:
    explicit TF_HeaderFooter(QWidget* parent = nullptr);
};

extern TF_HeaderFooter* F_HeaderFooter;

}  // namespace kesto
