#pragma once
// What the two group import windows share: the groups of one catalog table of
// the opened exchange file (set property dialogs by code, series sets by
// series), several selectable; "Import" replaces each selected group of the
// catalog by the file's rows, one transaction per group, asking nothing.

#include <QDialog>
#include <QStringList>

#include "exchange/engine/CatalogImport.h"

class QPushButton;
class QTableWidget;

namespace kesto {

class Database;

class CatalogGroupImport : public QDialog {
    Q_OBJECT
public:
    Database* File = nullptr;

    QTableWidget* DBGrid1 = nullptr;
    QPushButton* MyButton1 = nullptr;  // Import
    QPushButton* MyButton2 = nullptr;  // Cancel

    bool Reload();
    const QStringList& Groups() const { return groups_; }
    void SelectGroups(const QStringList& groups);

    void MyButton1Click();
    void MyButton2Click();

protected:
    CatalogGroupImport(QWidget* parent, const QString& formName, const QString& caption, const QString& table,
                       const QString& title);
    void showEvent(QShowEvent* e) override;

private:
    const CatalogGroupTable& table_;
    QStringList groups_;
};

}  // namespace kesto
