#pragma once
// "Series-Profiles": the editor of table Series_Profiles, the profiles usable
// in each series with their type codes. Only an administrator changes rows.

#include "catalog/SeriesEditorBase.h"

namespace kesto {

class TF_Series_Profiles : public TF_SeriesRowsEditor {
    Q_OBJECT
public:
    explicit TF_Series_Profiles(QWidget* parent = nullptr);
};

extern TF_Series_Profiles* F_Series_Profiles;

}  // namespace kesto
