// kesto-mkdemo DB1.mdb DB2.mdb
// Puts the demo positions into the demo project of a new PROJECTS database:
// a fixed window, a window with two casements under a transom, a curtain wall
// with one further grid, and a window holding a nested position. They are
// stored by the program's own save, so the ".prj" files in
// "Projects_<db>/<project>/" beside the database and the rows agree.
// It also fills the library of predefined structures (project 0) with a few
// windows of the demo series and draws their pictures into "predef/", and the
// grid editor's library with ten grids and their pictures in "wdstruct/".
#include <QDir>
#include <QGuiApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <memory>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "designer/engine/GridEditor.h"
#include "designer/engine/GridStructures.h"
#include "projects/engine/PreDefStructures.h"

using namespace kesto;

namespace {

constexpr int32_t kDemoProject = 1;

void Unlink(WDPosition& p, int32_t segment) {
    for (int k = 0; k < p.Corners.NRCORNERS; ++k) {
        GridCorner& c = p.Corners.Corner[k];
        for (int32_t* link : {&c.LINEJOS, &c.LINESUS, &c.LINEST, &c.LINEDR})
            if (*link == segment) *link = -1;
    }
    p.Lines.Line[segment].DELETED = 1;
}

// A rows x cols grid with the frame profile on every line.
void Grid(WDPosition& p, int rows, int cols, const QString& profile) {
    BuildRegularGrid(rows, cols, p.Lines, p.Corners);
    p.RowProfiles.Count = rows;
    p.ColumnProfiles.Count = cols;
    for (int r = 0; r < rows; ++r) {
        p.RowProfiles.Prof_nr[r] = profile;
        p.RowProfiles.Color[r] = QStringLiteral("RAL9016");
    }
    for (int c = 0; c < cols; ++c) {
        p.ColumnProfiles.Prof_nr[c] = profile;
        p.ColumnProfiles.Color[c] = QStringLiteral("RAL9016");
    }
}

MyField& Field(WDPosition& p, int level, const QString& set, const QString& surfaces) {
    const int slot = MyFields::FirstSlot(level) + p.Fields.FieldCount(level);
    MyField& f = p.Fields.Field[slot];
    f = MyField();
    f.Sets_nr = set;
    f.Field_nr = surfaces;
    f.Layernr = QString::number(level);
    p.Fields.SetFieldCount(level, p.Fields.FieldCount(level) + 1);
    return f;
}

void Header(WDPosition& p, const QString& name, const QString& design, float width, float height) {
    p.POS_NAME = name;
    p.POS_DESIGN = design;
    p.POS_SURF = QStringLiteral("RAL9016");
    p.POS_SERIES = QStringLiteral("K50");
    p.PG_NR = kDemoProject;
    p.POS_PIECES = 1;
    p.Width = width;
    p.Height = height;
}

void Glazed(MyField& f) {
    f.Glass = QStringLiteral("GL4-16-4");
    f.GlazingBead = QStringLiteral("K50-401");
    f.FGL_Color = QString();
    f.FGB_Color = QStringLiteral("RAL9016");
}

std::unique_ptr<WDPosition> FixedWindow() {
    auto p = std::make_unique<WDPosition>();
    Header(*p, QStringLiteral("F1"), QStringLiteral("Fixed window"), 800, 1000);
    Grid(*p, 2, 2, QStringLiteral("K50-101"));
    p->PartWidth = QStringLiteral("800");
    p->PartHeight = QStringLiteral("1000");
    Glazed(Field(*p, 0, QStringLiteral("FIX-50"), QStringLiteral("1")));
    // Bi-coloured: white inside, anthracite outside.
    for (int r = 0; r < 2; ++r) p->RowProfiles.Color[r] = QStringLiteral("RAL9016#RAL7016");
    for (int c = 0; c < 2; ++c) p->ColumnProfiles.Color[c] = QStringLiteral("RAL9016#RAL7016");
    return p;
}

// Two casements side by side under a fixed top light: the mullion stops at the transom.
std::unique_ptr<WDPosition> CasementWindow() {
    auto p = std::make_unique<WDPosition>();
    Header(*p, QStringLiteral("W2"), QStringLiteral("Two casements and a transom"), 1500, 1600);
    p->POS_PIECES = 2;
    Grid(*p, 3, 3, QStringLiteral("K50-101"));
    p->RowProfiles.Prof_nr[1] = QStringLiteral("K50-102");
    p->ColumnProfiles.Prof_nr[1] = QStringLiteral("K50-102");
    Unlink(*p, VerticalSegmentId(1, 0, 3, 3));
    p->PartWidth = QStringLiteral("750/750");
    p->PartHeight = QStringLiteral("1200/400");
    for (const QString& surface : {QStringLiteral("1"), QStringLiteral("2")}) {
        MyField& f = Field(*p, 0, QStringLiteral("DK-50"), surface);
        f.Casement = QStringLiteral("K50-201");
        f.FCA_Color = QStringLiteral("RAL9016");
        Glazed(f);
    }
    Glazed(Field(*p, 0, QStringLiteral("FIX-50"), QStringLiteral("3")));
    return p;
}

// A curtain wall of three bays and two storeys with its cover caps as a further grid.
std::unique_ptr<WDPosition> CurtainWall() {
    auto p = std::make_unique<WDPosition>();
    Header(*p, QStringLiteral("CW1"), QStringLiteral("Curtain wall, three bays"), 3000, 2400);
    p->CurtainWall = 1;
    Grid(*p, 3, 4, QStringLiteral("K50-103"));
    p->PartWidth = QStringLiteral("1000/1000/1000");
    p->PartHeight = QStringLiteral("1200/1200");
    p->PartDimPrinderi = QStringLiteral("600/600");
    p->PartRostDil = QStringLiteral("10");
    p->PartPrindMont = QStringLiteral("300/300");
    Layer& caps = p->Layers[0];
    BuildRegularGrid(3, 4, caps.Lines, caps.Corners);
    caps.struct_defined = 1;
    for (int c = 0; c < 4; ++c) caps.ColumnProfiles.Prof_nr[c] = QStringLiteral("K50-302");
    for (int r = 0; r < 3; ++r) caps.RowProfiles.Prof_nr[r] = QStringLiteral("K50-302");
    p->ParsePartDimensions();
    Glazed(Field(*p, 0, QStringLiteral("FIX-50"), QStringLiteral("1,2,3,4,5,6")));
    return p;
}

// A window whose lower field holds the nested position "A" in place of glass.
std::unique_ptr<WDPosition> HoldingWindow() {
    auto p = std::make_unique<WDPosition>();
    Header(*p, QStringLiteral("W3"), QStringLiteral("Fixed light holding a casement"), 1200, 2000);
    Grid(*p, 3, 2, QStringLiteral("K50-101"));
    p->RowProfiles.Prof_nr[1] = QStringLiteral("K50-102");
    p->PartWidth = QStringLiteral("1200");
    p->PartHeight = QStringLiteral("600/1400");
    MyField& nested = Field(*p, 0, QStringLiteral("FIX-50"), QStringLiteral("1"));
    nested.Glass = QStringLiteral("#A");
    Glazed(Field(*p, 0, QStringLiteral("FIX-50"), QStringLiteral("2")));
    return p;
}

std::unique_ptr<WDPosition> NestedCasement(int32_t parent) {
    auto p = std::make_unique<WDPosition>();
    Header(*p, QStringLiteral("A"), QStringLiteral("Casement in a fixed light"), 1000, 1200);
    p->Parent = parent;
    Grid(*p, 2, 2, QStringLiteral("K50-201"));
    p->PartWidth = QStringLiteral("1000");
    p->PartHeight = QStringLiteral("1200");
    MyField& f = Field(*p, 0, QStringLiteral("DK-50"), QStringLiteral("1"));
    f.Casement = QStringLiteral("K50-201");
    Glazed(f);
    return p;
}

// The library of predefined structures: three windows of the demo series.
std::unique_ptr<WDPosition> PreDefTiltTurn() {
    auto p = std::make_unique<WDPosition>();
    Header(*p, QStringLiteral("S1"), QStringLiteral("Tilt-and-turn window"), 900, 1400);
    Grid(*p, 2, 2, QStringLiteral("K50-101"));
    p->PartWidth = QStringLiteral("900");
    p->PartHeight = QStringLiteral("1400");
    MyField& f = Field(*p, 0, QStringLiteral("DK-50"), QStringLiteral("1"));
    f.Casement = QStringLiteral("K50-201");
    f.FCA_Color = QStringLiteral("RAL9016");
    Glazed(f);
    return p;
}

std::vector<std::unique_ptr<WDPosition>> PreDefStructureSet() {
    std::vector<std::unique_ptr<WDPosition>> out;
    out.push_back(FixedWindow());
    out.push_back(PreDefTiltTurn());
    out.push_back(CasementWindow());
    const QStringList names{QStringLiteral("S0"), QStringLiteral("S1"), QStringLiteral("S2")};
    for (size_t i = 0; i < out.size(); ++i) {
        out[i]->PG_NR = 0;
        out[i]->POS_PIECES = 1;
        out[i]->POS_NAME = names[qsizetype(i)];
    }
    return out;
}

// The grid editor's library: ten bare grids (a top light over two fields and
// regular lattices), stored as an administrator stores them, without the
// change log. Their previews are drawn by the structure picker when first shown.
int StoreDemoGrids(Database& settings, const QString& appDir) {
    const auto existing = settings.Scalar(QStringLiteral("SELECT COUNT(*) FROM WDStructures"));
    if (existing && existing->toLongLong() > 0) return 0;
    const std::vector<std::pair<int, int>> lattices{{2, 2}, {2, 3}, {3, 2}, {3, 3}, {2, 4},
                                                    {3, 4}, {4, 3}, {4, 4}, {3, 5}, {5, 5}};
    int failed = 0;
    for (size_t i = 0; i < lattices.size(); ++i) {
        GridEditor grid;
        if (!grid.Draw(QString::number(lattices[i].first), QString::number(lattices[i].second), DialogsSink())) {
            ++failed;
            continue;
        }
        // The fourth: a top light over two fields (the upper half of the mullion goes).
        if (const int32_t mullion = grid.FindGridLine(2, 1, 2, 2); i == 3 && mullion >= 0) {
            grid.UnlinkGridLine(mullion);
            grid.Lines.Line[mullion].DELETED = 1;
        }
        if (!StoreGridStructure(int32_t(i + 1), grid, settings, DialogsSink())) {
            ++failed;
            continue;
        }
        // Its picture, as "Save Structure" writes it: the designer shows only structures that have one.
        const QString picture = StructurePicturePath(appDir, int32_t(i + 1));
        if (!QDir().mkpath(QFileInfo(picture).absolutePath()) || !grid.Preview().save(picture, "JPG", 90)) {
            std::fprintf(stderr, "kesto-mkdemo: the picture %s could not be written\n", qPrintable(picture));
            ++failed;
        }
    }
    return failed;
}

}  // namespace

int main(int argc, char** argv) {
    // The pictures need a Gui application for their text; a screen they do not.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: kesto-mkdemo DB1.mdb DB2.mdb\n");
        return 2;
    }
    ScriptedDialogs dialogs;
    ScopedDialogs scoped(dialogs);
    auto report = [&]() {
        for (const QString& m : dialogs.Messages()) std::fprintf(stderr, "kesto-mkdemo: %s\n", qPrintable(m));
    };

    AppState state;
    AppState* previous = SetApp(&state);
    const QFileInfo db1(args[1]);
    state.AppDir = db1.absolutePath() + QLatin1Char('/');
    state.ProjectsFolder = db1.absolutePath() + QStringLiteral("/Projects_") + db1.completeBaseName();
    state.UpdateLogPath = state.AppDir + QStringLiteral("update.log");
    if (!state.ADOConnection1.Open(db1.absoluteFilePath(), ProjectsRequiredTables())) {
        std::fprintf(stderr, "kesto-mkdemo: %s\n", qPrintable(state.ADOConnection1.LastError()));
        return 1;
    }
    if (!state.ADOConnection2.Open(QFileInfo(args[2]).absoluteFilePath(), SettingsRequiredTables())) {
        std::fprintf(stderr, "kesto-mkdemo: %s\n", qPrintable(state.ADOConnection2.LastError()));
        return 1;
    }
    Database& db = state.ADOConnection1;
    const auto name = db.Scalar(QStringLiteral("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR=?"), {kDemoProject});
    if (!name || name->toString().trimmed().isEmpty()) {
        std::fprintf(stderr, "kesto-mkdemo: the demo project is not in %s\n", qPrintable(args[1]));
        return 1;
    }
    state.ProjectDirName = name->toString().trimmed();
    state.CurrentProject = kDemoProject;
    const auto existing = db.Scalar(QStringLiteral("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR=?"), {kDemoProject});
    if (existing && existing->toLongLong() > 0) {
        std::printf("kesto-mkdemo: the demo project already has positions\n");
        return 0;
    }

    // Drawing the pictures reads the catalog.
    CacheProjectsConnection();
    CollectedMessages lookupFailure;
    if (!OpenCatalogLookups(lookupFailure)) {
        std::fprintf(stderr, "kesto-mkdemo: %s\n", qPrintable(lookupFailure.Texts.join(QLatin1Char('\n'))));
        return 1;
    }
    state.LangId = 1;
    CollectedMessages catalogFailure;
    if (!ReopenCatalog(state.ADOConnection2, state.LangId, {}, catalogFailure)) {
        std::fprintf(stderr, "kesto-mkdemo: %s\n", qPrintable(catalogFailure.Texts.join(QLatin1Char('\n'))));
        return 1;
    }
    int failed = 0;
    // The position read back from the tables must be the one its file holds.
    auto saveAndCheck = [&](WDPosition& p) {
        if (!p.Save(db, PositionFileLocation{state.PositionFilesFolder(), state.ParentPositionName,
                                             state.ProjectDirName}))
            return false;
        const QString file = state.ProjectFolder(state.ProjectDirName) + QLatin1Char('/') +
                             p.PrjBaseName(state.ParentPositionName) +
                             QStringLiteral(".prj");
        QByteArray bytes;
        auto fromTables = std::make_unique<WDPosition>();
        // No file name: the tables are read.
        if (!ReadWholeFile(file, bytes) || !fromTables->Load(p.POS_NR, QString(), QString(), db) ||
            fromTables->EncodePrj() != bytes) {
            std::fprintf(stderr, "kesto-mkdemo: the rows of %s do not agree with its file\n", qPrintable(p.POS_NAME));
            return false;
        }
        return true;
    };
    for (auto make : {FixedWindow, CasementWindow, CurtainWall}) {
        std::unique_ptr<WDPosition> p = make();
        if (!saveAndCheck(*p)) ++failed;
        // Two cartridges of silicone added by hand to the fixed window.
        if (p->POS_NAME == QLatin1String("F1") &&
            !db.Exec(QStringLiteral("INSERT INTO mat_add (pos_nr, item, quantity, text) VALUES (?, ?, ?, ?)"),
                     {p->POS_NR, QStringLiteral("SIL-300"), QStringLiteral("2"), QStringLiteral("Sealing")}))
            ++failed;
    }
    std::unique_ptr<WDPosition> holder = HoldingWindow();
    if (saveAndCheck(*holder)) {
        state.ParentPositionName = holder->POS_NAME;
        std::unique_ptr<WDPosition> child = NestedCasement(holder->POS_NR);
        if (!saveAndCheck(*child)) ++failed;
        state.ParentPositionName.clear();
    } else {
        failed += 2;
    }
    // The predefined structures, saved in project 0 with their pictures.
    const auto library =
        db.Scalar(QStringLiteral("SELECT PG_NAME FROM PROJ_GENERAL WHERE PG_NR = 0")).value_or(QVariant()).toString();
    const QString demoDir = state.ProjectDirName;
    if (!library.trimmed().isEmpty()) {
        state.CurrentProject = 0;
        state.ProjectDirName = library.trimmed();
        for (auto& p : PreDefStructureSet()) {
            if (!saveAndCheck(*p)) {
                ++failed;
            } else if (!WritePreDefPicture(*p, state.AppDir, DialogsSink())) {
                std::fprintf(stderr, "kesto-mkdemo: the picture of %s could not be written\n", qPrintable(p->POS_NAME));
                ++failed;
            }
        }
    }
    state.ProjectDirName = demoDir;
    state.AdministratorMode = true;
    failed += StoreDemoGrids(state.ADOConnection2, state.AppDir);
    state.AdministratorMode = false;
    // Nothing was logged: leave no empty log behind.
    if (QFileInfo(state.UpdateLogPath).exists() && QFileInfo(state.UpdateLogPath).size() == 0)
        QFile::remove(state.UpdateLogPath);
    ClearCatalogCaches();
    CloseCatalogLookups();
    CloseProjectsConnection();
    report();
    // Every message means a file or a row the demo lacks.
    if (!dialogs.Messages().isEmpty() && failed == 0) failed = 1;
    state.ADOConnection1.Close();
    state.ADOConnection2.Close();
    SetApp(previous);
    if (failed) {
        std::fprintf(stderr, "kesto-mkdemo: %d demo positions could not be saved\n", failed);
        return 1;
    }
    std::printf("Demo positions saved in %s/%s\n", qPrintable(state.ProjectsFolder), qPrintable(state.ProjectDirName));
    return 0;
}
