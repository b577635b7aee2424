/*
 * Ties the shared project list window to the Proj_Items table, its Item_no column and the item
 * picker.
 */
#include "exchange/ProjItems.h"

#include "app/widgets/FormRegistry.h"
#include "exchange/pickers/SelItem.h"

namespace kesto {

TF_ProjItems* F_ProjItems = nullptr;

TF_ProjItems::TF_ProjItems(QWidget* parent)
    : ProjectCatalogList(parent, QStringLiteral("F_ProjItems"), QStringLiteral("Project-Items"), QStringLiteral("Proj_Items"),
                         QStringLiteral("Item_no"), [](QWidget* p) -> std::optional<QString> {
                             const auto c = PickItem(p);
                             // The picker returns a whole item, but the list takes only its
                             // number; an empty choice is passed on as empty.
                             if (!c) return std::nullopt;
                             return c->itemNo;
                         }) {}

TF_ProjItems* ShowProjItems(int32_t pgNr) {
    TF_ProjItems* form = EnsureForm(F_ProjItems);
    form->ShowForProject(pgNr);
    return form;
}

}  // namespace kesto
