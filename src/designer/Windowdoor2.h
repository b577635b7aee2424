#pragma once
// The window/door designer, in which one position is created and edited.

#include <QWidget>

namespace kesto {

class TF_WD : public QWidget {
    Q_OBJECT
public:
    explicit TF_WD(QWidget* parent = nullptr);
};

extern TF_WD* F_WD;

}  // namespace kesto
