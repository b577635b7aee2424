#pragma once
// The "Stocks" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_Stocks : public QWidget {
    Q_OBJECT
public:
    explicit TF_Stocks(QWidget* parent = nullptr);
};

extern TF_Stocks* F_Stocks;

}  // namespace kesto
