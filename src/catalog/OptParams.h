#pragma once
// "Optimising parameters": the editor of table Opt_Params, the bar lengths and
// minimum rests the cutting optimisation works with. Every user may add,
// change and delete sets; an ordinary user's changes go to the change log.
// Bar lengths the optimisation cannot use are refused when posted.

#include "catalog/CatalogEditor.h"

namespace kesto {

class TF_OptParams : public TF_CatalogEditor {
    Q_OBJECT
public:
    explicit TF_OptParams(QWidget* parent = nullptr);

protected:
    void CopyRecord() override;
};

extern TF_OptParams* F_OptParams;

}  // namespace kesto
