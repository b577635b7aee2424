// kesto-calc's runs over the demo project stop as a whole when a read they
// need fails or the calculation refuses a position: status 1, one message
// that says which document was not finished and why, nothing on standard
// output and no file. Every cause is brought on a copy of the demo databases.
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <gtest/gtest.h>

#include "platform/Database.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

enum class Mode { List, Cut, Report, Sheet0, Sheet1, Sheet2 };

const char* ModeName(Mode m) {
    switch (m) {
        case Mode::List: return "list";
        case Mode::Cut: return "--cut";
        case Mode::Report: return "--report";
        case Mode::Sheet0: return "--sheet --kind 0";
        case Mode::Sheet1: return "--sheet --kind 1";
        case Mode::Sheet2: return "--sheet --kind 2";
    }
    return "";
}

// What one run of the tool left.
struct Outcome {
    int exitCode = -1;
    QByteArray out;
    QStringList errLines;
    bool fileWritten = false;
};

bool CopyTree(const QString& from, const QString& to) {
    const QDir source(from);
    if (!QDir().mkpath(to)) return false;
    for (const QFileInfo& e : source.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString target = to + QLatin1Char('/') + e.fileName();
        if (e.isDir() ? !CopyTree(e.absoluteFilePath(), target) : !QFile::copy(e.absoluteFilePath(), target))
            return false;
    }
    return true;
}

class CalcToolRun : public ::testing::Test {
protected:
    // The demo databases and position files, made once; each case works on a copy.
    static void SetUpTestSuite() {
        demo_ = new test::ProgramFolder;
        demo_->MakeProjectsDb("db1.mdb", true);
        demo_->MakeSettingsDb("db2.mdb", true);
        demo_->MakeDemoPositions();
    }
    static void TearDownTestSuite() {
        delete demo_;
        demo_ = nullptr;
    }

    // A fresh copy of the demo folder.
    std::unique_ptr<QTemporaryDir> Copy() {
        auto dir = std::make_unique<QTemporaryDir>();
        EXPECT_TRUE(dir->isValid());
        EXPECT_TRUE(CopyTree(demo_->Path(), dir->path()));
        return dir;
    }

    static Outcome Run(const QString& folder, Mode mode, const QString& sheetPosition) {
        QProcess calc;
        const QString file = Start(calc, folder, mode, sheetPosition);
        return Finish(calc, file);
    }

    // Starts a run of the tool on `folder`; gives the file it would write.
    static QString Start(QProcess& calc, const QString& folder, Mode mode, const QString& sheetPosition,
                         const QString& fileName = QStringLiteral("out.pdf")) {
        const QString db1 = folder + QStringLiteral("/db1.mdb");
        const QString file = folder + QLatin1Char('/') + fileName;
        QFile::remove(file);
        QStringList args;
        switch (mode) {
            case Mode::List: args = {db1, "Demo"}; break;
            case Mode::Cut: args = {"--cut", db1, "Demo"}; break;
            case Mode::Report: args = {"--report", db1, "Demo", file}; break;
            case Mode::Sheet0:
            case Mode::Sheet1:
            case Mode::Sheet2:
                args = {"--sheet", "--kind", QString::number(int(mode) - int(Mode::Sheet0)), db1, "Demo",
                        sheetPosition, file};
                break;
        }
        calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), args);
        return file;
    }

    static Outcome Finish(QProcess& calc, const QString& file) {
        Outcome o;
        EXPECT_TRUE(calc.waitForFinished(120000));
        o.exitCode = calc.exitStatus() == QProcess::NormalExit ? calc.exitCode() : -1;
        o.out = calc.readAllStandardOutput();
        // Qt's notes about the machine it runs on are none of the tool's.
        for (const QString& line : QString::fromUtf8(calc.readAllStandardError()).split(QLatin1Char('\n')))
            if (!line.isEmpty() && !line.startsWith(QLatin1String("QStandardPaths:"))) o.errLines << line;
        o.fileWritten = QFile::exists(file);
        return o;
    }

    static test::ProgramFolder* demo_;
};

test::ProgramFolder* CalcToolRun::demo_ = nullptr;

// The POS_NR of a demo position (a nested one when `nested`).
int32_t PositionNumber(Database& projects, const char* name, bool nested = false) {
    const std::optional<QVariant> v = projects.Scalar(
        nested ? QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = ? AND Parent <> -1")
               : QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = ? AND Parent = -1"),
        {QString::fromLatin1(name)});
    EXPECT_TRUE(v.has_value()) << name;
    return v ? v->toInt() : -1;
}

// `table` of `db` made a view that gives its rows up to the first for which
// `failsAt` holds and fails there, as a database does that stops part-way.
void FailPartWay(Database& db, const QString& table, const QString& failsAt) {
    ASSERT_TRUE(db.Exec(QStringLiteral("ALTER TABLE %1 RENAME TO %1_whole").arg(table))) << qPrintable(db.LastError());
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE VIEW %1 AS SELECT rowid AS rowid, * FROM %1_whole WHERE "
                                       "abs(CASE WHEN (%2) THEN -9223372036854775808 ELSE 0 END) >= 0")
                            .arg(table, failsAt)))
        << qPrintable(db.LastError());
}

struct Cause {
    const char* what;
    // Brings the cause on the copy (its databases open, its folder).
    std::function<void(Database& projects, Database& settings, const QString& folder)> make;
    std::vector<Mode> modes;    // the runs it stops
    const char* told;           // what the one message names
    const char* sheetPosition;  // the position of the --sheet runs
    // Whether the stop comes in the calculation of the positions (the report
    // then stops before it is laid out) rather than in the report's own reads.
    bool inCalculation;
};

// The beginning of the one message of a stopped run, where the tool's own
// run tells it; null where the report or the sheet tells it on its own.
const char* StoppedText(Mode mode, bool inCalculation) {
    switch (mode) {
        case Mode::List: return "The list of materials was not finished: ";
        case Mode::Cut: return "The cutting plan was not finished: ";
        case Mode::Report: return inCalculation ? "The report was not finished: " : nullptr;
        default: return nullptr;
    }
}

const std::vector<Mode> kAllModes{Mode::List, Mode::Cut, Mode::Report, Mode::Sheet0, Mode::Sheet1, Mode::Sheet2};
const std::vector<Mode> kProjectModes{Mode::List, Mode::Cut, Mode::Report};
const std::vector<Mode> kPlanModes{Mode::Cut, Mode::Report};

const std::vector<Cause>& Causes() {
    static const std::vector<Cause> causes{
        {"the glass table renamed",
         [](Database&, Database& settings, const QString&) {
             ASSERT_TRUE(settings.Exec("ALTER TABLE GEAM RENAME TO GEAM_gone"));
         },
         kAllModes, "the database has no table GEAM", "F1", true},
        {"the added materials renamed",
         [](Database& projects, Database&, const QString&) {
             ASSERT_TRUE(projects.Exec("ALTER TABLE mat_add RENAME TO mat_add_gone"));
         },
         kAllModes, "the database has no table mat_add", "F1", true},
        {"a nested position's rows gone and its file a folder",
         [](Database& projects, Database&, const QString& folder) {
             const int32_t a = PositionNumber(projects, "A", true);
             ASSERT_TRUE(projects.Exec("DELETE FROM WD_Positions WHERE POS_NR = ?", {a}));
             QString file;
             for (QDirIterator it(folder, {"W3_A.prj"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
                 file = it.next();
             ASSERT_FALSE(file.isEmpty()) << "the demo keeps W3's nested position in a file";
             ASSERT_TRUE(QFile::remove(file));
             ASSERT_TRUE(QDir().mkdir(file));
         },
         kAllModes, "\"A\"", "W3", true},
        {"a top-level position's rows failing",
         [](Database& projects, Database&, const QString&) {
             FailPartWay(projects, "WD_Lines",
                         QStringLiteral("POS_NR = %1").arg(PositionNumber(projects, "W2")));
         },
         kProjectModes, "WD_Lines", "", true},
        {"a curtain wall's layer rows failing",
         [](Database& projects, Database&, const QString&) { FailPartWay(projects, "LAYER_Lines", "1"); },
         kProjectModes, "LAYER_Lines", "", true},
        {"the list of positions failing part-way",
         [](Database& projects, Database&, const QString&) {
             FailPartWay(projects, "POSITIONS", "POS_NAME = 'W3'");
         },
         kProjectModes, "POSITIONS", "", true},
        {"the casement count not a whole number",
         [](Database&, Database& settings, const QString&) {
             ASSERT_TRUE(settings.Exec("UPDATE SETS SET SETS_NUMCA = '1.5' WHERE SETS_NR = 'DK-50'"));
         },
         kAllModes, "'1.5' is not a whole number", "W2", true},
        {"the optimising parameters renamed",
         [](Database&, Database& settings, const QString&) {
             ASSERT_TRUE(settings.Exec("ALTER TABLE Opt_Params RENAME TO Opt_Params_gone"));
         },
         kPlanModes, "the database has no table Opt_Params", "", false},
        {"the optimising parameters without MinRest",
         [](Database&, Database& settings, const QString&) {
             ASSERT_TRUE(settings.Exec("ALTER TABLE Opt_Params DROP COLUMN MinRest"));
         },
         kPlanModes, "the table Opt_Params has no column MinRest", "", false},
        {"the optimising parameters without Max",
         [](Database&, Database& settings, const QString&) {
             ASSERT_TRUE(settings.Exec("ALTER TABLE Opt_Params DROP COLUMN Max"));
         },
         kPlanModes, "the table Opt_Params has no column Max", "", false},
        {"the optimising parameters without Step",
         [](Database&, Database& settings, const QString&) {
             ASSERT_TRUE(settings.Exec("ALTER TABLE Opt_Params DROP COLUMN Step"));
         },
         kPlanModes, "the table Opt_Params has no column Step", "", false},
        {"the stock renamed",
         [](Database& projects, Database&, const QString&) {
             ASSERT_TRUE(projects.Exec("ALTER TABLE Stocks RENAME TO Stocks_gone"));
         },
         kPlanModes, "the database has no table Stocks", "", false},
    };
    return causes;
}

// Each cause stops every run it touches: status 1, its message naming it
// (once, saying which document was not finished, where the tool's own run
// tells it), nothing printed and no file written; never an abort.
TEST_F(CalcToolRun, EachCauseStopsEveryRunItTouches) {
    for (const Cause& c : Causes()) {
        SCOPED_TRACE(c.what);
        const auto dir = Copy();
        {
            Database projects("cause projects");
            Database settings("cause settings");
            ASSERT_TRUE(projects.Open(dir->filePath("db1.mdb")));
            ASSERT_TRUE(settings.Open(dir->filePath("db2.mdb")));
            ASSERT_NO_FATAL_FAILURE(c.make(projects, settings, dir->path()));
        }
        for (const Mode mode : c.modes) [&] {
            SCOPED_TRACE(ModeName(mode));
            const Outcome o = Run(dir->path(), mode, QString::fromLatin1(c.sheetPosition));
            EXPECT_EQ(o.exitCode, 1) << qPrintable(o.errLines.join('\n'));
            EXPECT_TRUE(o.out.isEmpty()) << o.out.left(400).toStdString();
            EXPECT_FALSE(o.fileWritten);
            ASSERT_FALSE(o.errLines.isEmpty());
            for (const QString& told : o.errLines) {
                EXPECT_TRUE(told.startsWith(QStringLiteral("message: "))) << qPrintable(told);
                EXPECT_TRUE(told.contains(QString::fromLatin1(c.told))) << qPrintable(told);
            }
            // Told once, as the document not finished, where the tool's own
            // run stops (the report's and the sheet's runs tell their own).
            if (const char* stopped = StoppedText(mode, c.inCalculation)) {
                ASSERT_EQ(o.errLines.size(), 1) << qPrintable(o.errLines.join('\n'));
                EXPECT_TRUE(o.errLines.front().startsWith(QStringLiteral("message: ") + QString::fromLatin1(stopped)))
                    << qPrintable(o.errLines.front());
            }
        }();
    }
}

// A database another program holds from the start, the PROJECTS or the
// SETTINGS one, cannot be read at all: every run says so, in those words,
// never that tables are missing, and ends 1 with nothing printed nor written,
// after the one wait a held database is given (about 5 s; the runs go side by
// side, and the bound is loose: waiting for each table would take ten).
TEST_F(CalcToolRun, ADatabaseHeldFromTheStartIsToldAsHeldAfterOneWait) {
    struct HeldRun {
        QString held;
        Mode mode;
        std::unique_ptr<QProcess> calc = std::make_unique<QProcess>();
        QString file;
        Outcome o;
    };
    std::vector<HeldRun> runs;
    std::vector<std::unique_ptr<QTemporaryDir>> dirs;
    std::vector<std::unique_ptr<Database>> holders;
    QElapsedTimer all;
    all.start();
    for (const char* held : {"db1.mdb", "db2.mdb"}) {
        dirs.push_back(Copy());
        const QString folder = dirs.back()->path();
        holders.push_back(std::make_unique<Database>(QStringLiteral("calc-tool-holder-%1").arg(held)));
        ASSERT_TRUE(holders.back()->Open(folder + QLatin1Char('/') + QLatin1String(held)));
        ASSERT_TRUE(holders.back()->Exec(QStringLiteral("BEGIN EXCLUSIVE"))) << qPrintable(holders.back()->LastError());
        for (const Mode mode : {Mode::List, Mode::Report, Mode::Sheet0}) {
            runs.push_back(HeldRun{QString::fromLatin1(held), mode});
            runs.back().file = Start(*runs.back().calc, folder, mode, QStringLiteral("W2"),
                                     QStringLiteral("out-%1.pdf").arg(int(mode)));
        }
    }
    for (HeldRun& r : runs) r.o = Finish(*r.calc, r.file);
    const qint64 took = all.elapsed();
    for (auto& h : holders) ASSERT_TRUE(h->Exec(QStringLiteral("ROLLBACK")));
    for (const HeldRun& r : runs) {
        SCOPED_TRACE(testing::Message() << qPrintable(r.held) << " held, " << ModeName(r.mode));
        EXPECT_EQ(r.o.exitCode, 1);
        EXPECT_TRUE(r.o.out.isEmpty()) << r.o.out.constData();
        EXPECT_FALSE(r.o.fileWritten);
        ASSERT_EQ(r.o.errLines.size(), 1) << qPrintable(r.o.errLines.join('\n'));
        const QString& told = r.o.errLines[0];
        EXPECT_TRUE(told.contains(r.held)) << qPrintable(told);
        EXPECT_TRUE(told.contains(QStringLiteral("another program is using the database"))) << qPrintable(told);
        EXPECT_FALSE(told.contains(QStringLiteral("lacks"))) << qPrintable(told);
    }
    EXPECT_LT(took, 20000) << "the runs waited for the held database more than once";
}

// With nothing failing every run is done as before; a cause stops only the
// runs that need what it breaks (the list of materials needs no optimising
// parameters nor stock).
TEST_F(CalcToolRun, RunsThatNeedNothingFailingAreDone) {
    struct Control {
        const char* what;
        std::function<void(Database& projects, Database& settings)> make;
        std::vector<Mode> modes;
    };
    const std::vector<Control> controls{
        {"nothing failing", [](Database&, Database&) {}, kAllModes},
        {"the optimising parameters renamed",
         [](Database&, Database& settings) {
             ASSERT_TRUE(settings.Exec("ALTER TABLE Opt_Params RENAME TO Opt_Params_gone"));
         },
         {Mode::List}},
        {"the stock renamed",
         [](Database& projects, Database&) { ASSERT_TRUE(projects.Exec("ALTER TABLE Stocks RENAME TO Stocks_gone")); },
         {Mode::List}},
    };
    const auto pristine = Copy();
    const Outcome list = Run(pristine->path(), Mode::List, QString());
    for (const Control& c : controls) {
        SCOPED_TRACE(c.what);
        const auto dir = Copy();
        {
            Database projects("control projects");
            Database settings("control settings");
            ASSERT_TRUE(projects.Open(dir->filePath("db1.mdb")));
            ASSERT_TRUE(settings.Open(dir->filePath("db2.mdb")));
            ASSERT_NO_FATAL_FAILURE(c.make(projects, settings));
        }
        for (const Mode mode : c.modes) {
            SCOPED_TRACE(ModeName(mode));
            const Outcome o = Run(dir->path(), mode, QStringLiteral("W3"));
            EXPECT_EQ(o.exitCode, 0) << qPrintable(o.errLines.join('\n'));
            EXPECT_EQ(o.errLines, QStringList());
            if (mode == Mode::List) EXPECT_EQ(o.out, list.out);
            if (mode == Mode::List || mode == Mode::Cut) {
                EXPECT_FALSE(o.out.isEmpty());
                EXPECT_FALSE(o.fileWritten);
            } else {
                EXPECT_TRUE(o.fileWritten);
            }
        }
    }
    // The whole project: every top-level position's name on a line of its own.
    for (const char* name : {"F1", "W2", "W3", "CW1"})
        EXPECT_TRUE(QString::fromUtf8(list.out).split('\n').contains(QLatin1String(name))) << name;
}

}  // namespace
