// Loading the five catalog caches from a full-size SETTINGS database (5000
// profiles, 5000 items, 500 item groups, 1500 colours, 2000 sets with all 16
// lines) and looking keys up. Goals: the whole load under 100 ms, one lookup
// under 1 microsecond.
//
//   build/bin/cache_bench [--benchmark_filter=...]
#include "support/BenchMain.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <random>

#include "app/engine/CatalogCache.h"
#include "app/engine/ExpandedSets.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/SqlScript.h"
#include "platform/UserDialogs.h"

using namespace kesto;

namespace {

// Pads the number to five digits, so Key("K", 42) is "K-00042". Up to 99999, keys with the same
// prefix therefore sort as text in the same order as their numbers.
QString Key(const char* prefix, int i) { return QStringLiteral("%1-%2").arg(QLatin1String(prefix)).arg(i, 5, 10, QLatin1Char('0')); }

void Fail(const QString& what) {
    std::fprintf(stderr, "cache_bench: %s\n", qPrintable(what));
    std::exit(1);
}

// Builds one INSERT with a question mark per column, then runs it n times. The callback gets the
// column's index in cols, so it must look names up in that same list. The first failed row ends
// the process. No transaction is opened here; the caller holds one around all the tables.
void InsertRows(Database& db, const QString& table, const QStringList& cols, int n,
                const std::function<QVariant(int row, int col)>& value) {
    QStringList marks;
    for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(','), marks.join(','));
    for (int r = 0; r < n; ++r) {
        QVariantList values;
        for (int c = 0; c < cols.size(); ++c) values << value(r, c);
        if (!db.Exec(sql, values)) Fail(db.LastError());
    }
}

// A SETTINGS database with every cache at its capacity.
struct FullCatalog {
    // Declared before db and therefore destroyed after it: the directory holding the database file
    // is removed only once the Database object is gone.
    QTemporaryDir dir;
    Database db{QStringLiteral("bench-settings")};
    std::vector<QString> profileKeys, itemKeys, setKeys;

    FullCatalog() {
        const QString path = dir.path() + QStringLiteral("/db2.mdb");
        CollectedMessages made;
        if (!CreateDatabaseFromScripts(path, {QStringLiteral(KESTO_SOURCE_DIR "/db/settings.sql")}, made))
            Fail(made.Texts.join(QLatin1Char('\n')));
        if (!db.Open(path)) Fail(db.LastError());
        // One transaction spans all five tables, 14,000 rows in total, instead of leaving each
        // INSERT to stand alone.
        Transaction t(db);

        QStringList pcols = db.Columns(QStringLiteral("PROFILES"));
        InsertRows(db, "PROFILES", pcols, kProfileCapacity, [&](int r, int c) -> QVariant {
            const QString& col = pcols[c];
            // 7919 shares no factor with 5000, so the product modulo the capacity gives each key
            // exactly once, but out of order: rows 0, 1 and 2 get 0, 2919 and 838. A capacity
            // divisible by 7919 would break this and produce duplicates. Items and sets use the
            // same trick.
            if (c == 0 || col.compare("PROF_NR", Qt::CaseInsensitive) == 0) return Key("K", (r * 7919) % kProfileCapacity);
            // Numeric columns are picked by parts of their names, case sensitively, unlike the key
            // test above. Row 95 in column 4 gets 10 + 5 + 2 = 17.
            if (col.contains("BREITE") || col.contains("TIEFE") || col.contains("JXW") || col.contains("JYW") ||
                col.contains("DIFF"))
                return 10.0 + (r % 90) + c * 0.5;
            return QStringLiteral("V%1-%2").arg(r % 100).arg(c);
        });
        QStringList icols = db.Columns(QStringLiteral("ITEMS"));
        InsertRows(db, "ITEMS", icols, kItemCapacity, [&](int r, int c) -> QVariant {
            const QString& col = icols[c];
            if (col.compare("ITEM_NO", Qt::CaseInsensitive) == 0) return Key("I", (r * 7919) % kItemCapacity);
            if (col.contains("PRICE") || col.contains("WEIGHT") || col.contains("CHEM") || col.contains("ITEM_OP"))
                return 1.25 * (r % 50) + c;
            return QStringLiteral("Item text %1/%2").arg(r).arg(c);
        });
        QStringList gcols = db.Columns(QStringLiteral("Item_Groups"));
        InsertRows(db, "Item_Groups", gcols, kItemGroupCapacity, [&](int r, int c) -> QVariant {
            const QString& col = gcols[c];
            if (col.compare("GroupNr", Qt::CaseInsensitive) == 0) return Key("G", r);
            // Cycles through 1 to 4, so row 5 gets 2.
            if (col.compare("MatType", Qt::CaseInsensitive) == 0) return 1 + r % 4;
            return QStringLiteral("Group %1").arg(r);
        });
        QStringList ccols = db.Columns(QStringLiteral("culori"));
        InsertRows(db, "culori", ccols, kColourCapacity, [&](int r, int c) -> QVariant {
            const QString& col = ccols[c];
            if (col.compare("cod_culoare", Qt::CaseInsensitive) == 0) return Key("RAL", r);
            if (col.compare("cod_pret", Qt::CaseInsensitive) == 0) return 1 + r % 10;
            // Distinct for each row and within 24 bits: the last row, 1499, gives 6,144,401.
            if (col.compare("rgb", Qt::CaseInsensitive) == 0) return r * 4099;
            return QStringLiteral("Colour %1").arg(r);
        });
        QStringList scols = db.Columns(QStringLiteral("SETS"));
        InsertRows(db, "SETS", scols, kSetCapacity, [&](int r, int c) -> QVariant {
            const QString& col = scols[c];
            if (col.compare("SETS_NR", Qt::CaseInsensitive) == 0) return Key("S", (r * 7919) % kSetCapacity);
            // The length test admits just one character after SETS_D, so longer names with that
            // start fall through to the tests below.
            if (col.startsWith("SETS_D", Qt::CaseInsensitive) && col.size() == 7) return 4.0 + r % 5;
            // Column indexes divisible by five hold a star and a set key, the others an item key.
            // The modulo keeps each reference on an existing row: in row 1999 the set key wraps
            // round to "*S-00000".
            if (col.endsWith("_NUMBER", Qt::CaseInsensitive))
                return c % 5 == 0 ? QVariant(QStringLiteral("*") + Key("S", (r + 1) % kSetCapacity))
                                  : QVariant(Key("I", (r + c) % kItemCapacity));
            if (col.endsWith("_CONDITION", Qt::CaseInsensitive)) return QStringLiteral("H>600 AND B<1200");
            if (col.endsWith("_LENGTH", Qt::CaseInsensitive)) return QStringLiteral("H-2*dU");
            if (col.endsWith("_PIECE", Qt::CaseInsensitive)) return QStringLiteral("2");
            return QStringLiteral("Set %1").arg(r);
        });
        if (!t.Commit()) Fail(db.LastError());

        // Stored keys start with a capital K, so these lookups succeed only if FindProfile ignores
        // case.
        for (int i = 0; i < kProfileCapacity; ++i) profileKeys.push_back(Key("k", i));  // lower case on purpose
        // The stored item numbers have no "#RAL9016", so FindItem has to cope with the suffix for
        // the benchmark to pass.
        for (int i = 0; i < kItemCapacity; ++i) itemKeys.push_back(Key("I", i) + QStringLiteral("#RAL9016"));
        for (int i = 0; i < kSetCapacity; ++i) setKeys.push_back(Key("S", i));
        // The fixed seed repeats the same order on each run of a build. Shuffling stops successive
        // lookups from walking through neighbouring keys.
        std::mt19937 rng(42);
        std::shuffle(profileKeys.begin(), profileKeys.end(), rng);
        std::shuffle(itemKeys.begin(), itemKeys.end(), rng);
        std::shuffle(setKeys.begin(), setKeys.end(), rng);
    }
};

// Built on the first call and shared by all benchmarks after that. main makes that first call,
// which keeps the build out of the measured times.
FullCatalog& Catalog() {
    static FullCatalog c;
    return c;
}

void LoadAll(Database& db) {
    LoadProfiles(db);
    LoadItems(db);
    LoadItemGroups(db);
    LoadColours(db);
    LoadSets(db);
}

void BM_LoadFiveCaches(benchmark::State& state) {
    FullCatalog& c = Catalog();
    for (auto _ : state) LoadAll(c.db);
    // Looks at the caches once, after the last load. Testing for equality also catches a loader
    // that appends instead of replacing: two loads would leave 10,000 profiles.
    if (ProfileCache.size() != size_t(kProfileCapacity) || ItemCache.size() != size_t(kItemCapacity) ||
        ItemGroupCache.size() != size_t(kItemGroupCapacity) || ColourCache.size() != size_t(kColourCapacity) ||
        SetCache.size() != size_t(kSetCapacity))
        state.SkipWithError("a cache is not full");
    state.counters["rows"] = double(kProfileCapacity + kItemCapacity + kItemGroupCapacity + kColourCapacity +
                                    kSetCapacity);
}
BENCHMARK(BM_LoadFiveCaches)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_LoadProfiles(benchmark::State& state) {
    FullCatalog& c = Catalog();
    for (auto _ : state) LoadProfiles(c.db);
}
BENCHMARK(BM_LoadProfiles)->Unit(benchmark::kMillisecond);

void BM_LoadSets(benchmark::State& state) {
    FullCatalog& c = Catalog();
    for (auto _ : state) LoadSets(c.db);
}
BENCHMARK(BM_LoadSets)->Unit(benchmark::kMillisecond);

// Find is a template argument, so the compiler knows the function at each use and can call it
// directly or inline it. keys must not be empty, because keys[0] is read before any size test.
template <int (*Find)(const QString&)>
void Lookups(benchmark::State& state, const std::vector<QString>& keys) {
    size_t i = 0;
    int found = 0;
    for (auto _ : state) {
        const int slot = Find(keys[i]);
        benchmark::DoNotOptimize(slot);
        found += slot >= 0;
        // Wraps with a comparison, which spares the timed loop the division a modulo would need.
        if (++i == keys.size()) i = 0;
    }
    // A single miss makes the counts differ, so quick failed searches can't pass for a good time.
    if (found != int(state.iterations())) state.SkipWithError("a key was not found");
}

void BM_FindProfile(benchmark::State& state) {
    // Loading here, outside the timed loop, lets this benchmark run alone under a filter.
    LoadAll(Catalog().db);
    Lookups<FindProfile>(state, Catalog().profileKeys);
}
BENCHMARK(BM_FindProfile)->Unit(benchmark::kNanosecond);

void BM_FindItemWithHash(benchmark::State& state) {
    LoadAll(Catalog().db);
    Lookups<FindItem>(state, Catalog().itemKeys);
}
BENCHMARK(BM_FindItemWithHash)->Unit(benchmark::kNanosecond);

void BM_FindSet(benchmark::State& state) {
    LoadAll(Catalog().db);
    Lookups<FindSet>(state, Catalog().setKeys);
}
BENCHMARK(BM_FindSet)->Unit(benchmark::kNanosecond);

void BM_ExpandAllSets(benchmark::State& state) {
    LoadAll(Catalog().db);
    for (auto _ : state) {
        // The reset is part of the measured time and lets no iteration profit from the one before.
        // One iteration covers all 2000 sets, so divide by 2000 for the time per set.
        ResetExpandedSets();
        for (const QString& k : Catalog().setKeys) benchmark::DoNotOptimize(GetExpandedSet(k));
    }
    ResetExpandedSets();
}
BENCHMARK(BM_ExpandAllSets)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    kesto::bench::BenchEnvironment environment(argc, argv);
    ScriptedDialogs& silent = environment.dialogs;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Comes after the argument check, so a mistyped option ends the program before the long build.
    Catalog();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A message during the run turns the exit code to 1, although the timings have been printed by
    // then. Only the first message is shown.
    if (!silent.Messages().isEmpty()) {
        std::fprintf(stderr, "cache_bench: unexpected message: %s\n", qPrintable(silent.Messages().front()));
        return 1;
    }
    return 0;
}
