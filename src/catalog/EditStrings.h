#pragma once
// "Edit Strings": the interface texts of one language, and the text of the
// current row replaced by a typed one.

#include <QDialog>
#include <QList>

#include "catalog/engine/Translations.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace kesto {

class TF_EditStrings : public QDialog {
    Q_OBJECT
public:
    explicit TF_EditStrings(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* Button1 = nullptr;  // OK
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* MyButton1 = nullptr;  // Close
    QList<LanguageEntry> Languages;

    int32_t ShownLanguage() const;
    void ComboBox1Change();
    void Button1Click();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FillGrid();
};

extern TF_EditStrings* F_EditStrings;

}  // namespace kesto
