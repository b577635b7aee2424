#pragma once
// "New project": a new project by its name, empty (its row is made when its
// header is first saved) or as a whole copy of an existing project. The
// project header opens next.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

class TF_FileNew : public QDialog {
    Q_OBJECT
public:
    explicit TF_FileNew(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;  // the new name
    QCheckBox* CheckBox1 = nullptr;  // "Copy from project"
    QLineEdit* Edit2 = nullptr;  // the source project (filled by the search)
    QPushButton* Button3 = nullptr;  // "Search"
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // Cancel

    void CheckBox1Click();
    void Button3Click();
    void Button1Click();
    void Button2Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // What both kinds of new project end with.
    void ShowHeaderOfNewProject();
};

extern TF_FileNew* F_FileNew;

}  // namespace kesto
