// Every file the reports make for the user (the report window's PDF, CSV and
// RTF, as for an offer or any other report, and kesto-calc's --report and
// --sheet) onto a full disk, a full device, a folder in the file's place and
// a folder that is not there: never told as written, told once naming the
// file and the cause, no file nor part of one left, and the next write lands.
//
// The tests run as root, where a mode stops no write: a full disk is a limit
// on the size of the files written (half the whole file), a full device a
// link to /dev/full.
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/FileOutput.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/SharedPrinter.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "reports/output/Pagestoprint.h"
#include "reports/output/R_ListOfParts.h"
#include "support/DemoReportLayout.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

enum class Fault { FullDisk, FullDevice, FolderInPlace, FolderMissing };

struct Target {
    const char* name;
    Fault fault;
    int cause;  // the message that names why
};

const Target kTargets[] = {
    {"a full disk", Fault::FullDisk, kMsgFileWriteRefused},
    {"a full device", Fault::FullDevice, kMsgFileWriteRefused},
    {"a folder in the file's place", Fault::FolderInPlace, kMsgFolderInPlaceOfFile},
    {"a folder that is not there", Fault::FolderMissing, kMsgFolderNotMade},
};

// Makes the fault for `file` in `folder`: the path to write to.
QString MakeFault(const QString& folder, const QString& file, Fault fault) {
    QDir(folder).mkpath(QStringLiteral("out"));
    const QString path = folder + QStringLiteral("/out/") + file;
    switch (fault) {
    case Fault::FullDisk: break;
    case Fault::FullDevice: QFile::link(QStringLiteral("/dev/full"), path); break;
    case Fault::FolderInPlace: QDir().mkpath(path); break;
    case Fault::FolderMissing: return folder + QStringLiteral("/out/missing/") + file;
    }
    return path;
}

// Everything below `folder`, with what each link points to.
QStringList Listing(const QString& folder) {
    QStringList all;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        all << f.filePath() + (f.isSymLink() ? QStringLiteral(" -> ") + f.symLinkTarget() : QString());
    }
    all.sort();
    return all;
}

QString Expected(const QString& path, int cause) {
    return GetMessage(kMsgFileNotWritten).arg(path, GetMessage(cause));
}

class FilesNotWritten : public ::testing::Test {
protected:
    void SetUp() override {
        dir.MakeProjectsDb();
        dir.MakeSettingsDb();
        state.AppDir = dir.Path();
        state.LangId = 1;
        ASSERT_TRUE(state.ADOConnection1.Open(dir.File(QStringLiteral("db1.mdb"))));
        ASSERT_TRUE(state.ADOConnection2.Open(dir.File(QStringLiteral("db2.mdb"))));
        prevApp = SetApp(&state);
        prevDialogs = SetDialogs(&dialogs);
        Language(1);
        // No printer to send it to: Print asks for a PDF file.
        printer.setOutputFormat(QPrinter::PdfFormat);
        prevPrinter = SetSharedPrinter(&printer);
        window = std::make_unique<TFR_ListOfParts>();
        BuildDemoReport(*window, state.ADOConnection1, state.ADOConnection2, 1);
        EnsureForm(F_PrintRange)->CheckBox1->setChecked(true);
    }
    void TearDown() override {
        window.reset();
        delete F_PrintRange;
        SetSharedPrinter(prevPrinter);
        SetDialogs(prevDialogs);
        SetApp(prevApp);
        MessageTable.clear();
    }
    void Language(int lang) {
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, notes));
    }

    test::ProgramFolder dir;
    AppState state;
    ScriptedDialogs dialogs;
    QPrinter printer{QPrinter::HighResolution};
    std::unique_ptr<TFR_ListOfParts> window;
    AppState* prevApp = nullptr;
    UserDialogs* prevDialogs = nullptr;
    QPrinter* prevPrinter = nullptr;
};

struct WindowOutput {
    const char* name;
    const char* file;
    std::function<void(TFR_ListOfParts&)> run;
    bool confirmed;  // a whole file is told as written (message 326)
};

}  // namespace

TEST_F(FilesNotWritten, TheReportWindowsFilesAreWholeOrToldAndGone) {
    const WindowOutput outputs[] = {
        {"Print to PDF", "report.pdf", [](TFR_ListOfParts& w) { w.MyButton3Click(); }, false},
        {"Export to CSV", "report.csv", [](TFR_ListOfParts& w) { w.ExportToExcelClick(); }, true},
        {"Export to RTF", "report.rtf", [](TFR_ListOfParts& w) { w.ExportToWordClick(); }, true},
    };
    const QString folder = dir.File(QStringLiteral("targets"));
    for (const WindowOutput& out : outputs) {
        for (const int lang : {1, 2}) {
            Language(lang);
            const QStringList confirmation =
                out.confirmed ? QStringList{GetMessage(326)} : QStringList{};
            // The whole file, for its size.
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
            const QString whole = folder + QStringLiteral("/whole-") + QLatin1String(out.file);
            dialogs.Clear();
            dialogs.AnswerFile(whole);
            out.run(*window);
            ASSERT_EQ(dialogs.Messages(), confirmation) << out.name;
            const qint64 size = QFileInfo(whole).size();
            ASSERT_GT(size, 64) << out.name;
            QFile::remove(whole);
            for (const Target& target : kTargets) {
                const std::string row = std::string(out.name) + ", lang " + std::to_string(lang) + ", onto " +
                                        target.name;
                QDir(folder).removeRecursively();
                QDir().mkpath(folder);
                const QString path = MakeFault(folder, QLatin1String(out.file), target.fault);
                const QStringList before = Listing(folder);
                dialogs.Clear();
                dialogs.AnswerFile(path);
                {
                    std::optional<test::ScopedFileSizeLimit> full;
                    if (target.fault == Fault::FullDisk) full.emplace(size / 2);
                    out.run(*window);
                }
                EXPECT_EQ(dialogs.Messages().join(QLatin1Char('\n')).toStdString(), Expected(path, target.cause).toStdString()) << row;
                EXPECT_EQ(Listing(folder).join(QLatin1Char('\n')).toStdString(), before.join(QLatin1Char('\n')).toStdString())
                    << row << " whole " << size << " left " << QFileInfo(path).size();
                // The program goes on: the same file where it can be written.
                const QString good = folder + QStringLiteral("/good-") + QLatin1String(out.file);
                dialogs.Clear();
                dialogs.AnswerFile(good);
                out.run(*window);
                EXPECT_EQ(dialogs.Messages(), confirmation) << row;
                EXPECT_EQ(QFileInfo(good).size(), size) << row;
                if (QLatin1String(out.file).endsWith(QLatin1String(".pdf"))) EXPECT_TRUE(IsWholePdfFile(good)) << row;
            }
        }
    }
}

// kesto-calc's PDF files: exit 1, the file and the cause on standard error,
// no file left.
TEST(FilesNotWrittenByTheTool, ReportAndSheetExitOneAndLeaveNoFile) {
    test::ProgramFolder folder;
    folder.MakeProjectsDb("db1.mdb", true);
    folder.MakeSettingsDb("db2.mdb", true);
    ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    {
        // The English texts of the causes, as the tool tells them.
        AppState state;
        ASSERT_TRUE(state.ADOConnection2.Open(folder.File(QStringLiteral("db2.mdb"))));
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, notes));
    }
    const struct {
        const char* name;
        QStringList arguments;
    } runs[] = {
        {"--report", {QStringLiteral("--report"), folder.File("db1.mdb"), QStringLiteral("Demo")}},
        {"--sheet", {QStringLiteral("--sheet"), folder.File("db1.mdb"), QStringLiteral("Demo"), QStringLiteral("F1")}},
    };
    const QString out = folder.File("targets");
    for (const auto& run : runs) {
        const auto calc = [&](const QString& pdf, qint64 limit) {
            auto p = std::make_unique<QProcess>();
            p->setChildProcessModifier([limit] {
                if (limit > 0) test::ScopedFileSizeLimit::Apply(limit);
            });
            p->start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), run.arguments + QStringList{pdf});
            EXPECT_TRUE(p->waitForFinished(300000));
            return p;
        };
        QDir(out).removeRecursively();
        QDir().mkpath(out);
        const QString whole = out + QStringLiteral("/whole.pdf");
        const auto first = calc(whole, 0);
        ASSERT_EQ(first->exitCode(), 0) << run.name << first->readAllStandardError().toStdString();
        ASSERT_TRUE(IsWholePdfFile(whole)) << run.name;
        const qint64 size = QFileInfo(whole).size();
        for (const Target& target : kTargets) {
            const std::string row = std::string(run.name) + " onto " + target.name;
            QDir(out).removeRecursively();
            QDir().mkpath(out);
            const QString path = MakeFault(out, QStringLiteral("r.pdf"), target.fault);
            const QStringList before = Listing(out);
            const auto p = calc(path, target.fault == Fault::FullDisk ? size / 2 : 0);
            EXPECT_EQ(p->exitStatus(), QProcess::NormalExit) << row;
            EXPECT_EQ(p->exitCode(), 1) << row;
            const QString err = QString::fromUtf8(p->readAllStandardError());
            EXPECT_EQ(err.count(Expected(path, target.cause)), 1) << row << "\n" << err.toStdString();
            EXPECT_EQ(Listing(out), before) << row;
        }
    }
    MessageTable.clear();
}
