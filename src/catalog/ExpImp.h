#pragma once
// "Export-Import ": catalog data (items, colours, item groups, property-dialog
// captions, the messages or strings of a language) out as CSV and back in from
// a spreadsheet of the same layout.

#include <QDialog>
#include <QList>

#include "catalog/engine/CatalogExchange.h"
#include "catalog/engine/Translations.h"

class QComboBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kesto {

class TRadioGroup;

class TF_ExpImp : public QDialog {
    Q_OBJECT
public:
    explicit TF_ExpImp(QWidget* parent = nullptr);

    QRadioButton* rb[6] = {};  // rb1 .. rb6
    TRadioGroup* rg1 = nullptr;  // "ID": Old / New
    TRadioGroup* rg2 = nullptr;  // "Fields": Designation / Prices
    QComboBox* ComboBox1 = nullptr;  // language
    QProgressBar* c1 = nullptr;
    QPushButton* BitBtn1 = nullptr;  // Import
    QPushButton* BitBtn2 = nullptr;  // Export
    QPushButton* MyButton1 = nullptr;  // Close
    QList<LanguageEntry> Languages;

    ExchangeChoice Choice() const;
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* e) override;
};

extern TF_ExpImp* F_ExpImp;

}  // namespace kesto
