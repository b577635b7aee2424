#pragma once
// The "Import" window. Opened from the main window's menu; its contents come
// with the rest of its subsystem.

#include <QString>
#include <QWidget>

namespace kesto {

class TF_Import : public QWidget {
    Q_OBJECT
public:
    explicit TF_Import(QWidget* parent = nullptr);

    // The open dialog of project exchange files; true when a file was chosen
    // (it is kept in FileName).
    bool RunOpenDialog();
    QString FileName;
};

extern TF_Import* F_Import;

}  // namespace kesto
