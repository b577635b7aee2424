#pragma once
// The "Edit Ascii - Files" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_EditStrings : public QWidget {
    Q_OBJECT
public:
    explicit TF_EditStrings(QWidget* parent = nullptr);
};

extern TF_EditStrings* F_EditStrings;

}  // namespace kesto
