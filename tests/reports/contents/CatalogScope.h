#pragma once
// A small hand-filled catalog for the report-contents tests: items, item
// groups and colours put into the caches for one test and cleared afterwards.

#include "app/engine/CatalogCache.h"

namespace kesto::test {

struct CatalogScope {
    CatalogScope() { ClearCatalogCaches(); }
    ~CatalogScope() { ClearCatalogCaches(); }
    CatalogScope(const CatalogScope&) = delete;
    CatalogScope& operator=(const CatalogScope&) = delete;

    tagITEM& Item(const QString& no, const QString& group, const QString& unit) {
        tagITEM it;
        it.item_no = no;
        it.item_group = group;
        it.item_unit = unit;
        ItemCache.push_back(it);
        SortItemCache();
        return ItemCache[size_t(FindItem(no))];
    }
    void Group(const QString& nr, int matType) {
        tagITEM_GROUP g;
        g.GroupNr = nr;
        g.MatType = matType;
        ItemGroupCache.push_back(g);
        SortItemGroupCache();
    }
    void Colour(const QString& code, int priceGroup) {
        tagCULORI c;
        c.cod_culoare = code;
        c.cod_pret = priceGroup;
        ColourCache.push_back(c);
        SortColourCache();
    }
};

}  // namespace kesto::test
