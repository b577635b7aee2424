#include "exchange/ImportOptParam.h"

namespace kesto {

TF_ImportOptParam* F_ImportOptParam = nullptr;

TF_ImportOptParam::TF_ImportOptParam(QWidget* parent)
    : CatalogRowImport(parent, QStringLiteral("F_ImportOptParam"), QStringLiteral("Import OptParam"), QStringLiteral("Opt_Params"), {QStringLiteral("OptNr")}) {
    // The user may change the file's values before they are imported.
    SetGridEditable();
    resize(344, 265);
}

}  // namespace kesto
