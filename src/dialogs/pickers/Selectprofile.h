#pragma once
// The profile picker: every choice of a profile code goes through it.

#include <QDialog>

namespace kesto {

class TF_SelectProfile : public QDialog {
    Q_OBJECT
public:
    explicit TF_SelectProfile(QWidget* parent = nullptr);
};

extern TF_SelectProfile* F_SelectProfile;

}  // namespace kesto
