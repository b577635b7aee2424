// Fuzz target of the project exchange file reader: any bytes must be refused
// with a message or read without a crash, and whatever a file holds must
// import into the databases (or be refused) leaving them consistent: a
// project that fails to import leaves nothing behind.
#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "exchange/engine/CatalogImport.h"
#include "exchange/engine/ExchangeFile.h"
#include "exchange/engine/ProjectImport.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "platform/SqlScript.h"

using namespace kesto;

namespace {

struct Targets {
    QTemporaryDir dir;
    Database projects{QStringLiteral("fuzz-projects")};
    Database settings{QStringLiteral("fuzz-settings")};
    QString filePath;

    Targets() {
        const QString db = QStringLiteral(KESTO_SOURCE_DIR "/db/");
        CollectedMessages made;
        if (!dir.isValid() ||
            !CreateDatabaseFromScripts(dir.filePath("p.mdb"), {db + "projects.sql", db + "projects_demo.sql"}, made) ||
            !CreateDatabaseFromScripts(dir.filePath("s.mdb"), {db + "settings.sql", db + "settings_demo.sql"}, made) ||
            !projects.Open(dir.filePath("p.mdb")) || !settings.Open(dir.filePath("s.mdb"))) {
            std::fprintf(stderr, "kpr_fuzz: cannot make the target databases: %s\n",
                         qPrintable(made.Texts.join(QLatin1Char('\n'))));
            std::abort();
        }
        filePath = dir.filePath("in.kpr");
    }
};

int Count(Database& db, const char* sql) {
    const auto v = db.Scalar(QString::fromLatin1(sql));
    if (!v) std::abort();
    return v->toInt();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "kpr_fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    static Targets t;

    {
        QFile f(t.filePath);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        f.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    Database file(QStringLiteral("fuzz-kpr"));
    CollectedMessages told;
    if (!OpenExchangeFile(file, t.filePath, told)) {
        if (told.Texts.isEmpty()) std::abort();  // a refusal always says why
        return 0;
    }
    std::vector<ProjectSummary> projects;
    if (!ReadProjectSummaries(file, projects, told)) return 0;

    // Everything is imported inside a transaction that is undone afterwards,
    // so each input starts from the same databases.
    const int projectsBefore = Count(t.projects, "SELECT COUNT(*) FROM PROJ_GENERAL");
    const int positionsBefore = Count(t.projects, "SELECT COUNT(*) FROM POSITIONS");
    if (!t.projects.Begin() || !t.settings.Begin()) std::abort();
    int n = 0;
    for (const ProjectSummary& p : projects) {
        if (++n > 8) break;
        const int before = Count(t.projects, "SELECT COUNT(*) FROM POSITIONS");
        QList<int32_t> imported;
        const bool ok = ImportProjects(file, t.projects, {{p.nr, QStringLiteral("fuzz %1").arg(n)}}, {}, &imported, told);
        // A project that fails leaves none of its rows.
        if (!ok && Count(t.projects, "SELECT COUNT(*) FROM POSITIONS") != before) std::abort();
        if (ok && imported.size() != 1) std::abort();
    }
    for (const CatalogRowTable& table : CatalogRowTables()) {
        std::vector<FileCatalogRow> rows;
        if (!ReadFileCatalogRows(file, t.settings, table, rows, told)) continue;
        std::vector<CatalogRowChoice> chosen;
        for (const FileCatalogRow& r : rows) chosen.push_back({r.rowid, true});
        ImportCatalogRows(file, t.settings, table, chosen, nullptr, told);
    }
    for (const CatalogGroupTable& table : CatalogGroupTables()) {
        QStringList groups;
        if (!ReadFileGroups(file, table, groups, told)) continue;
        ImportCatalogGroups(file, t.settings, table, groups, nullptr, told);
    }
    if (!t.projects.Rollback() || !t.settings.Rollback()) std::abort();
    if (Count(t.projects, "SELECT COUNT(*) FROM PROJ_GENERAL") != projectsBefore ||
        Count(t.projects, "SELECT COUNT(*) FROM POSITIONS") != positionsBefore)
        std::abort();
    return 0;
}
