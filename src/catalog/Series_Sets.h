#pragma once
// "Series-Sets": the editor of table Series_Sets, the accessory sets usable in
// each series for an opening type and its field levels. Only an administrator
// changes rows.

#include "catalog/SeriesEditorBase.h"

namespace kesto {

class TF_Series_Sets : public TF_SeriesRowsEditor {
    Q_OBJECT
public:
    explicit TF_Series_Sets(QWidget* parent = nullptr);
};

extern TF_Series_Sets* F_Series_Sets;

}  // namespace kesto
