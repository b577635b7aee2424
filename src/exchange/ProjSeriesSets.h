#pragma once
// The "Project - Series Sets" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_ProjSeriesSets : public QWidget {
    Q_OBJECT
public:
    explicit TF_ProjSeriesSets(QWidget* parent = nullptr);
};

extern TF_ProjSeriesSets* F_ProjSeriesSets;

}  // namespace kesto
