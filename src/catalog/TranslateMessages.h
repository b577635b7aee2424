#pragma once
// The "Translate Messages" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_TranslateMessages : public QWidget {
    Q_OBJECT
public:
    explicit TF_TranslateMessages(QWidget* parent = nullptr);
};

extern TF_TranslateMessages* F_TranslateMessages;

}  // namespace kesto
