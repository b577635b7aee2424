#pragma once
// The "Translate Ascii - Files" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_TranslateStrings : public QWidget {
    Q_OBJECT
public:
    explicit TF_TranslateStrings(QWidget* parent = nullptr);
};

extern TF_TranslateStrings* F_TranslateStrings;

}  // namespace kesto
