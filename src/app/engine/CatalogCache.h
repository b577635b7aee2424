#pragma once
// The catalog caches: the rows of five SETTINGS tables copied once
// into memory, each sorted by its key and searched by binary search, so that
// the calculation, the drawing, the dialogs, the reports and the stock never go
// to the database for a catalog row.
//
//   cache            record          table         key           capacity
//   ProfileCache     tagPROF         PROFILES      prof_Nr       5000
//   ItemCache        tagITEM         ITEMS         item_no       5000
//   ItemGroupCache   tagITEM_GROUP   Item_Groups   GroupNr       500
//   ColourCache      tagCULORI       culori        cod_culoare   1500
//   SetCache         tagSET          SETS          sets_nr       2000
//
// Every cache is a std::vector that holds exactly the loaded rows (slots
// 0 .. size() - 1, sorted by key); the index of the last loaded record is
// size() - 1 (ProfileCacheLast() and friends). Readers index the vectors directly after a
// search:
//
//     const int i = FindProfile(code);
//     if (i >= 0) width = ProfileCache[i].prof_breite_int;
//
// Only the loaders, the row readers and the slot refresh/removal below write
// the caches. A reference into a cache stays valid until the next load,
// refresh or removal of that cache.
//
// Key order (the comparators and every search): character by character, each
// character with only a..z mapped to A..Z, compared as an unsigned code unit;
// the first difference decides and a prefix is the smaller. So "abc" equals
// "ABC", and "A_1" sorts after "AZ1" because '_' (95) is above 'Z' (90).

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/MessageSink.h"

class QSqlRecord;

namespace kesto {

class Database;

// --- capacities (checked: a table with more rows loads its first rows only) ---
inline constexpr int kProfileCapacity = 5000;
inline constexpr int kItemCapacity = 5000;
inline constexpr int kItemGroupCapacity = 500;
inline constexpr int kColourCapacity = 1500;
inline constexpr int kSetCapacity = 2000;
inline constexpr int kSetLines = 16;

// --- records (fields named after the columns they are loaded from) ---

// One PROFILES row: 62 texts, then 20 floats.
struct tagPROF {
    QString prof_Nr;  // key
    QString prof_lev, prof_type_code, prof_glas_gruppe, prof_seite, prof_oflty, prof_tgr;
    // The numbered columns name1 .. name7 are held as arrays indexed 1..7 like
    // the columns (element 0 unused, always empty): prof_evb_b[1] is prof_evb_b1.
    std::array<QString, 8> prof_evb_b;  // connectors of joint kind EVB_B
    QString prof_armg1, prof_armg2;  // sets expanded at position level
    QString prof_abbr, prof_corr, prof_corr2, prof_corr3;
    std::array<QString, 8> prof_evb_p;  // connectors EVB_P
    std::array<QString, 8> prof_evb_s;
    std::array<QString, 8> prof_t_verb;  // connectors T_VERB
    std::array<QString, 8> prof_x_verb;  // connectors X_VERB
    std::array<QString, 8> prof_abh_zub;  // dependent accessories
    std::array<QString, 8> prof_abh_pr;  // dependent profiles
    double prof_diff4 = 0, prof_diff9 = 0, prof_jxw = 0, prof_jyw = 0;
    double prof_breite_int = 0;   // width for field level 0
    double prof_breite_int1 = 0;  // width for field level 1 (fly screens); 0 when the column is missing
    double prof_breite_int2 = 0;  // width for field level 2 (shutters); 0 when the column is missing
    double prof_breite_aex = 0, prof_breite_aint = 0, prof_breite_au1 = 0, prof_breite_au2 = 0;
    double prof_breite_in1 = 0, prof_breite_in2 = 0;
    double prof_tiefe_int = 0, prof_tiefe_aex = 0, prof_tiefe_aint = 0, prof_tiefe_au1 = 0;
    double prof_tiefe_au2 = 0, prof_tiefe_in1 = 0, prof_tiefe_in2 = 0;
};

// One ITEMS row.
struct tagITEM {
    QString item_no;  // key
    QString item_lev, item_designation, item_design_1, item_design_2, item_group;
    QString item_unit;  // "S" piece, "M" metre, "Q" square metre
    QString item_optimise, item_optimise2, item_sc_calc, item_sc_parts, item_sc_optimise, item_sc_mat;
    QString item_dev_mech, item_dev_mech1, item_dev_mech2, item_quantity, item_stock, item_contin;
    QString item_cod_fabrica, item_matchcode;
    double item_price_unit = 0, item_price = 0, item_dev_chem = 0, item_weight = 0;
    // Element n (1..10) from item_price_surfN: surface price of colour price
    // class n; element 0 is never loaded and stays 0.
    std::array<double, 11> item_price_surf{};
    // Element n (1..10) from item_opN: time of operation n; element 0 stays 0.
    std::array<double, 11> item_op{};
};

// One Item_Groups row.
struct tagITEM_GROUP {
    QString GroupNr;  // key
    QString DesigListing;
    QString UnitOpt;
    int32_t MatType = 0;  // 1 profiles, 2 accessories, 3 sheet metal, 4 glass
};

// One culori row.
struct tagCULORI {
    QString cod_culoare;  // key
    QString Descriere;
    int32_t cod_pret = 0;  // price class 1..10 (0 no surface treatment)
    int32_t rgb = 0;       // red + 256*green + 65536*blue; negative is white to the drawing
};

// One SETS row: the header and its 16 lines in the set language.
struct tagSET {
    QString sets_nr;  // key
    QString sets_lev, sets_matchcode, sets_designation, sets_numca, sets_cayn, sets_kpyn, sets_mryn;
    QString sets_ia, sets_opencode;
    // Line k (0..15) from sets_NN_number / _piece / _length / _condition, NN = k + 1
    // as two digits. A number "*" + set number stands for that whole sub-set.
    std::array<QString, kSetLines> number;
    std::array<QString, kSetLines> piece;
    std::array<QString, kSetLines> length;
    std::array<QString, kSetLines> condition;
    double sets_ds = 0, sets_du = 0, sets_dw = 0, sets_dh = 0;
};

// --- the caches ---
extern std::vector<tagPROF> ProfileCache;
extern std::vector<tagITEM> ItemCache;
extern std::vector<tagITEM_GROUP> ItemGroupCache;
extern std::vector<tagCULORI> ColourCache;
extern std::vector<tagSET> SetCache;

// The last-index of each cache: size() - 1, -1 when empty.
inline int ProfileCacheLast() { return int(ProfileCache.size()) - 1; }
inline int ItemCacheLast() { return int(ItemCache.size()) - 1; }
inline int ItemGroupCacheLast() { return int(ItemGroupCache.size()) - 1; }
inline int ColourCacheLast() { return int(ColourCache.size()) - 1; }
inline int SetCacheLast() { return int(SetCache.size()) - 1; }

// --- key order ---
// <0, 0, >0 by the key order above.
int CompareCatalogKeys(QStringView a, QStringView b);
int CompareProfileKeys(const tagPROF& a, const tagPROF& b);
int CompareSetKeys(const tagSET& a, const tagSET& b);

// --- searches: the slot of the record with that key, or -1. Never fail, never allocate. ---
int FindProfile(const QString& key);
int FindProfile(QStringView key);
// Ignores "#" and what follows: "ABC#12" finds the item "ABC".
int FindItem(const QString& key);
int FindItem(QStringView key);
int FindItemGroup(const QString& key);
int FindItemGroup(QStringView key);
int FindColour(const QString& key);
int FindColour(QStringView key);
int FindSet(const QString& key);
int FindSet(QStringView key);

// --- loaders ---
// Each re-reads its table from `db` (the program passes CatalogConnection()),
// replaces the cache and sorts it. A row that fails to read (a missing column,
// a value that cannot be converted) is dropped and the load stops there with
// the cache's message (214 profiles, 215 items, 216 item groups, 217 colours,
// 218 sets); the rows read before it stay. A table with more rows than the
// capacity loads its first rows up to the capacity and says so. What they say
// goes to `messages`. Return the number of rows loaded.
int LoadProfiles(Database& db, MessageSink& messages);
int LoadItems(Database& db, MessageSink& messages);
int LoadItemGroups(Database& db, MessageSink& messages);
int LoadColours(Database& db, MessageSink& messages);
int LoadSets(Database& db, MessageSink& messages);

// Reads the catalog anew from the SETTINGS database `settings`: the message
// table in language `langId`, then the five caches (profiles, items, item
// groups, colours, sets). `step`, when given, is called after each of the six
// (start-up moves its progress bar). False when the message table cannot be
// read (`messages` told why); the caches are then left as they were. What the
// loads say goes to `messages` too. What start-up, the options dialog and the
// tools call whenever the catalog is (re)opened. `cachesWhole`, when given,
// is set false when a cache's table could not be read, or not to its end.
bool ReopenCatalog(Database& settings, int32_t langId, const std::function<void()>& step, MessageSink& messages,
                   bool* cachesWhole = nullptr);

// --- row reader ---
// Copies one row of SETS (a record holding the table's columns by name) into
// `out`. False, `messages` told the column, when a column is missing or its
// value cannot be converted; `out` is then unspecified and must not be stored.
bool LoadSetRow(const QSqlRecord& row, tagSET& out, MessageSink& messages);

// --- sorting (after filling a cache by hand, e.g. in a test) ---
void SortProfileCache();
void SortItemCache();
void SortItemGroupCache();
void SortColourCache();
void SortSetCache();
// Empties all five caches.
void ClearCatalogCaches();

// --- slot refresh and removal, for the catalog editors (subsystem 9) ---
// After an editor has posted `row`: `rememberedKey` is the key of the editor's
// row before the edit, empty for a new row. A new row takes a new slot (when
// the cache is not full); an edited row replaces the slot of its remembered
// key. The cache is sorted again, so a changed key moves to its place.
// Returns the new slot of the row, or -1 when the remembered key is not in the
// cache, the row cannot be read or the cache is full (the cache is then left
// as it was).
int RefreshProfileSlot(const QString& rememberedKey, const QSqlRecord& row);
int RefreshItemSlot(const QString& rememberedKey, const QSqlRecord& row);
int RefreshItemGroupSlot(const QString& rememberedKey, const QSqlRecord& row);
int RefreshColourSlot(const QString& rememberedKey, const QSqlRecord& row);
int RefreshSetSlot(const QString& rememberedKey, const QSqlRecord& row);
// After an editor has deleted the row of `rememberedKey`: removes its slot.
// False when the key is empty or not in the cache (the cache is left alone).
bool RemoveProfileSlot(const QString& rememberedKey);
bool RemoveItemSlot(const QString& rememberedKey);
bool RemoveItemGroupSlot(const QString& rememberedKey);
bool RemoveColourSlot(const QString& rememberedKey);
bool RemoveSetSlot(const QString& rememberedKey);

}  // namespace kesto
