#pragma once
// "Confirmation": one question with four answers, asked before a catalog row
// of an exchange file overwrites a row of the catalog. The answer is the
// dialog's result: 1 Yes, 2 No (also the close box and Escape), 3 All,
// 4 None. Remembering All and None for the rest of a run is the caller's.

#include <QDialog>

class QLabel;
class QPushButton;

namespace kesto {

class TF_Confirm : public QDialog {
    Q_OBJECT
public:
    enum Answer { Yes = 1, No = 2, All = 3, None = 4 };

    explicit TF_Confirm(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;  // the question
    QPushButton* MyButton1 = nullptr;  // Yes
    QPushButton* MyButton2 = nullptr;  // No
    QPushButton* MyButton3 = nullptr;  // All
    QPushButton* MyButton4 = nullptr;  // None

    // Closing the dialog in any other way answers No.
    void reject() override;
};

extern TF_Confirm* F_Confirm;

// Asks `question` modally over `parent`; the answer code.
int AskOverwrite(QWidget* parent, const QString& question);

}  // namespace kesto
