#pragma once
// "Companies": the editor of table Companies, the clients and suppliers of the
// workshop and the workshop itself (neither flag). Every user may add, change
// and delete companies; an ordinary user's changes go to the change log, where
// a company is known by its name. Other forms open it modally to add a
// client, a supplier or the own company.

#include "catalog/CatalogEditor.h"

class QCheckBox;
class QPlainTextEdit;

namespace kesto {

class TF_Companies : public TF_CatalogEditor {
    Q_OBJECT
public:
    explicit TF_Companies(QWidget* parent = nullptr);

    QPlainTextEdit* DBMemo1 = nullptr;   // Address
    QCheckBox* DBCheckBox1 = nullptr;    // Client
    QCheckBox* DBCheckBox2 = nullptr;    // Furnizor

    // Opens the table when it is not open yet, keeping the last search.
    void OpenTable();
    // A new record with "Check for clients" ticked, as the project header
    // starts one before it shows the editor modally.
    bool StartNewClient();
    // Shows the editor modally over `over` (the project header and the stock
    // forms add a missing company this way) and returns when it is closed;
    // `over` is active again then.
    void ShowModal(QWidget* over);

signals:
    void closed();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void CopyRecord() override;
    void FormShown() override;
    void AfterButton(Button b, bool done) override;

private:
    void ShowOwnFields();
    bool showingFields_ = false;
};

extern TF_Companies* F_Companies;

}  // namespace kesto
