#include "exchange/ImportOptParam.h"

namespace kesto {

TF_ImportOptParam* F_ImportOptParam = nullptr;

TF_ImportOptParam::TF_ImportOptParam(QWidget* parent)
    : CatalogRowImport(parent, QStringLiteral("F_ImportOptParam"), QStringLiteral("Import OptParam"), QStringLiteral("Opt_Params"), {QStringLiteral("OptNr")}) {}

}  // namespace kesto
