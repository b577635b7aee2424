#pragma once
// "Series": the editor of table Serii, the profile series the workshop builds.
// Only an administrator changes series; a code with a hyphen draws a warning
// when it is posted (the project header cuts a code at its first hyphen).

#include "catalog/CatalogEditor.h"

namespace kesto {

class TF_Serii : public TF_CatalogEditor {
    Q_OBJECT
public:
    explicit TF_Serii(QWidget* parent = nullptr);

    QLineEdit* Edit2 = nullptr;  // search by designation

protected:
    void SearchChanged(const QString& text) override;
    void CopyRecord() override;
    void FormShown() override;
};

extern TF_Serii* F_Serii;

}  // namespace kesto
