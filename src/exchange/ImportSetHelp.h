#pragma once
// "Import SetHelp": whole set property dialogs of an exchange file, by code (see CatalogGroupImport).

#include "exchange/CatalogGroupImport.h"

namespace kesto {

class TF_ImportSetHelp : public CatalogGroupImport {
    Q_OBJECT
public:
    explicit TF_ImportSetHelp(QWidget* parent = nullptr);
};

extern TF_ImportSetHelp* F_ImportSetHelp;

}  // namespace kesto
