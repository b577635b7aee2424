#pragma once
// "Profiles": the editor of table PROFILES, the geometry of each profile and
// the materials that go with it (connectors, dependent accessories and
// profiles). Only an administrator changes profiles; nothing is logged.

#include "catalog/CatalogEditor.h"

namespace kesto {

class TF_DataProfiles : public TF_CatalogEditor {
    Q_OBJECT
public:
    explicit TF_DataProfiles(QWidget* parent = nullptr);

    QToolButton* SpeedButton1 = nullptr;  // item information of the profile

protected:
    void SearchChanged(const QString& text) override;
    void AfterButton(Button b, bool done) override;

private:
    void ShowInfo(bool onlyWhenVisible);
};

extern TF_DataProfiles* F_DataProfiles;

}  // namespace kesto
