// Every write the user starts lands whole or not at all: against a full disk
// and against a place that cannot take the file, no word of success, one
// message naming the file and the cause in the user's language, no file or
// part of one left, the files of a set written before it as they were, and
// the program goes on (the same write lands once the fault is gone). A
// project deleted whose folder stays is told so.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QImage>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "app/Help.h"
#include "app/Main.h"
#include "app/engine/DealerPrice.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "app/engine/ProjectCommands.h"
#include "catalog/ExpImp.h"
#include "exchange/Export.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/Files.h"
#include "projects/Filenew.h"
#include "reports/output/Antet.h"
#include "reports/output/engine/LetterheadFiles.h"
#include "reports/output/engine/ReportTexts.h"
#include "app/widgets/FormRegistry.h"
#include "support/FileSizeLimit.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

enum class Fault { FullDisk, FolderInPlace };

struct Write {
    const char* name;
    // Where the write goes, in `folder` (a fresh one per case).
    std::function<QString(const QString& folder)> target;
    // Runs the write as the user does.
    std::function<void(ScriptedDialogs& dialogs, const QString& target)> run;
    // The message of a failed write: exactly that one, or (empty) any one
    // naming the file.
    std::function<QStringList(const QString& target)> told;
    // A word of success after a write that landed, if the write gives one.
    std::function<QString()> success;
    // The files of its set written before it (in that order), each to be as
    // it was after the failure: the test gives each bytes of its own but
    // the last, which is not there.
    QStringList (*earlier)(const QString& target) = [](const QString&) { return QStringList(); };
    // The room a full disk leaves for each file (a file of the set written
    // before it may fit).
    qint64 room = 0;
};

struct WritesTest : test::DemoStateFixture {
    void SetUp() override {
        test::DemoStateFixture::SetUp();
        dir.MakeDemoPositions();
    }
    void TearDown() override {
        MessageTable.clear();
        test::DemoStateFixture::TearDown();
    }
    QStringList Entries(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
};

QStringList ExactlyFileNotWritten(const QString& target) {
    // A full disk may be known as such (the database said so) or only as the system's refusal.
    return {FileNotWritten(target), FileNotWritten(target, DiskFullCause())};
}

// The letterhead, saved as the user saves it: the five fields it asks for
// filled in, a text and a logo.
void SaveTheLetterhead(ScriptedDialogs&, const QString&) {
    TF_Antet form;
    form.show();
    for (int i = 1; i <= 5; ++i) form.Edit[size_t(i)]->setText(QStringLiteral("Field %1").arg(i));
    form.re->setPlainText(QStringLiteral("Aluminium windows and doors"));
    QImage logo(40, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    form.SetLogo(logo);
    form.saveClick();
}

QStringList LetterheadFilesBefore(const QString& target) {
    const QString dir = App().AppDir;
    QStringList set{LetterheadTextFile(dir), LogoFile(dir), CompanyBlockFile(dir), CompanyFile(dir)};
    return set.mid(0, set.indexOf(target));
}

std::vector<Write> Writes() {
    const auto catalog = [](int kind) {
        return [kind](ScriptedDialogs& dialogs, const QString& target) {
            TF_ExpImp form;
            form.rb[kind]->setChecked(true);
            dialogs.AnswerFile(target);
            form.BitBtn2Click();
        };
    };
    const auto anyNamingTheFile = [](const QString&) { return QStringList(); };
    return {
        {"catalog export of the items", [](const QString& f) { return f + "items.csv"; }, catalog(0),
         anyNamingTheFile, [] { return GetMessage(326); }},
        {"catalog export of the colours", [](const QString& f) { return f + "colors.csv"; }, catalog(1),
         anyNamingTheFile, [] { return GetMessage(326); }},
        {"project exchange export",
         [](const QString& f) { return f + "demo.kpr"; },
         [](ScriptedDialogs&, const QString& target) {
             TF_Export form;
             form.show();
             form.Select({1});
             form.ExportTo(target);
             form.hide();
         },
         ExactlyFileNotWritten, [] { return QString(); }},
        {"help text saved",
         [](const QString& f) { return f + "help.txt"; },
         [](ScriptedDialogs&, const QString& target) {
             TF_Help viewer;
             viewer.HelpFilePath = target;
             viewer.MyButton1Click();
             viewer.Memo1->setPlainText("a text of its own\n");
             viewer.MyButton2Click();
         },
         [](const QString& target) { return QStringList{FileNotWritten(target)}; }, [] { return QString(); }},
        {"dealer price addition",
         [](const QString&) { return DealerPriceFile(); },
         [](ScriptedDialogs& dialogs, const QString&) {
             dialogs.AnswerText(QStringLiteral("7.5"));
             AskDealerPriceAddition();
         },
         [](const QString& target) { return QStringList{FileNotWritten(target)}; }, [] { return QString(); }},
        // A full disk leaves room for the text and the logo, not for the
        // company block (593 x 121 pixels); the text and the logo are put
        // back as they were.
        {"letterhead, its company block", [](const QString&) { return CompanyBlockFile(App().AppDir); },
         SaveTheLetterhead, [](const QString& target) { return QStringList{FileNotWritten(target)}; },
         [] { return QString(); }, LetterheadFilesBefore, 100 * 1024},
    };
}

}  // namespace

TEST_F(WritesTest, AWriteThatFailsIsToldOnceAndLeavesNothing) {
    int scratch = 0;
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        // The message is the interface's own: Romanian in the Romanian interface.
        EXPECT_TRUE(FileNotWritten("f").startsWith(lang == 1 ? "The file" : "Fisierul")) << qPrintable(FileNotWritten("f"));
        for (const Write& w : Writes()) {
            for (const Fault fault : {Fault::FullDisk, Fault::FolderInPlace}) {
                const bool full = fault == Fault::FullDisk;
                SCOPED_TRACE(QString("%1, %2, language %3").arg(w.name, full ? "full disk" : "folder in place").arg(lang).toStdString());
                const QString folder = dir.File(QString("out%1/").arg(++scratch));
                ASSERT_TRUE(QDir().mkpath(folder));
                const QString target = w.target(folder);
                const QString targetFolder = QFileInfo(target).absolutePath();
                QFile::remove(target);
                if (!full) ASSERT_TRUE(QDir().mkpath(target));
                // The files of its set written before it: each its own bytes,
                // the last not there.
                const QStringList earlier = w.earlier(target);
                std::vector<std::optional<QByteArray>> kept;
                for (const QString& f : earlier) {
                    QFile::remove(f);
                    kept.emplace_back();
                    if (f == earlier.last()) continue;
                    kept.back() = QString("kept %1, %2").arg(QFileInfo(f).fileName()).arg(scratch).toUtf8();
                    ASSERT_TRUE(WriteFileAtomically(f, *kept.back(), loadNotes));
                }
                const QStringList before = Entries(targetFolder);
                dialogs.Clear();
                if (full) {
                    const test::ScopedFileSizeLimit disk(w.room);
                    w.run(dialogs, target);
                } else {
                    w.run(dialogs, target);
                }
                QStringList told = dialogs.Messages();
                // A folder in the place of the dealer price addition's file is
                // also a setting that cannot be read: told once as its box
                // opens, before the write's own message.
                const QString notRead = GetMessage(kMsgSettingFileNotRead).arg(target, GetMessage(kMsgFolderInPlaceOfFile));
                EXPECT_EQ(told.removeAll(notRead), !full && QLatin1String(w.name) == QLatin1String("dealer price addition") ? 1 : 0)
                    << qPrintable(told.join("\n---\n"));
                EXPECT_EQ(told.size(), 1) << qPrintable(told.join("\n---\n"));
                if (!w.success().isEmpty()) EXPECT_FALSE(told.contains(w.success())) << "no word of success";
                if (told.size() == 1) {
                    EXPECT_TRUE(told[0].contains(target)) << qPrintable(told[0]);
                    const QStringList expected = w.told(target);
                    if (!expected.isEmpty()) EXPECT_TRUE(expected.contains(told[0])) << qPrintable(told[0]);
                }
                // Nothing left: no file, no part of one, no save file beside it.
                EXPECT_EQ(Entries(targetFolder), before);
                // The files of its set as they were.
                for (size_t i = 0; i < kept.size(); ++i) {
                    QByteArray now;
                    EXPECT_EQ(ReadWholeFile(earlier[int(i)], now) ? std::optional(now) : std::nullopt, kept[i])
                        << qPrintable(earlier[int(i)]);
                }
                if (full) EXPECT_FALSE(QFileInfo::exists(target));

                // The program goes on: with the fault gone the same write lands whole.
                if (!full) ASSERT_TRUE(QDir().rmdir(target));
                dialogs.Clear();
                w.run(dialogs, target);
                const QString success = w.success();
                EXPECT_EQ(dialogs.Messages(), success.isEmpty() ? QStringList() : QStringList{success});
                EXPECT_GT(QFileInfo(target).size(), 0);
                QFile::remove(target);
            }
        }
    }
}

// The settings written as the main window closes ("kesto.cfg") onto a full
// disk or with a folder in their place: told once as the program ends,
// naming the file and why in the user's language; nothing left.
TEST_F(WritesTest, SettingsNotWrittenAtTheEndAreTold) {
    const QString config = state.ConfigPath();
    for (const int lang : {1, 2}) {
        for (const Fault fault : {Fault::FullDisk, Fault::FolderInPlace}) {
            const bool full = fault == Fault::FullDisk;
            SCOPED_TRACE(QString("%1, language %2").arg(full ? "full disk" : "folder in place").arg(lang).toStdString());
            // The end closes the databases: each round opens them again.
            if (!state.ADOConnection2.IsConnected()) state.FormCreate(dir.Path());
            CollectedMessages loadNotes;
            ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
            QFile::remove(config);
            if (!full) ASSERT_TRUE(QDir().mkpath(config));
            const QStringList before = Entries(dir.Path());
            state.ConfigSaved = false;
            TF_Main main(state);
            dialogs.Clear();
            {
                std::optional<test::ScopedFileSizeLimit> disk;
                if (full) disk.emplace(0);
                main.close();
            }
            const QString expected = FileNotWritten(config, GetMessage(full ? kMsgFileWriteRefused : kMsgFolderInPlaceOfFile));
            EXPECT_EQ(dialogs.Messages(), QStringList{expected});
            EXPECT_TRUE(expected.startsWith(lang == 1 ? "The file" : "Fisierul"));
            EXPECT_EQ(Entries(dir.Path()), before);
            if (!full) ASSERT_TRUE(QDir().rmdir(config));
            EXPECT_FALSE(QFileInfo::exists(config));
        }
    }
    // With room the end writes it and says nothing.
    state.FormCreate(dir.Path());
    state.ConfigSaved = false;
    {
        TF_Main main(state);
        dialogs.Clear();
        main.close();
    }
    EXPECT_EQ(dialogs.Messages(), QStringList());
    EXPECT_GT(QFileInfo(config).size(), 0);
}

// File > Delete of a project whose folder cannot be removed: the project is
// deleted, and the user is told, in the interface's language, that its folder
// stayed, which one and why. File > New does not then take the name over the
// folder unseen.
TEST_F(WritesTest, AProjectFolderThatStaysIsToldAtTheDelete) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        const QString name = QString("Kept%1").arg(lang);
        Database& db = state.ADOConnection1;
        const int nr = db.Scalar("SELECT MAX(PG_NR) + 1 FROM PROJ_GENERAL")->toInt();
        ASSERT_TRUE(db.Exec("INSERT INTO PROJ_GENERAL (PG_NR, PG_NAME) VALUES (?, ?)", {nr, name}));
        const QString folder = state.ProjectFolder(name);
        // A folder of its own inside keeps the project's folder (as a file
        // that cannot be removed would).
        ASSERT_TRUE(QDir().mkpath(folder + "/inner"));
        for (const char* f : {"/W1.prj", "/W2.prj", "/inner/notes.txt"}) {
            QFile file(folder + f);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("x");
        }

        TF_Main main(state);
        state.CurrentProject = nr;
        state.ProjectDirName = name;
        main.EnableProjectCommands(true);
        dialogs.Clear();
        dialogs.AnswerYes(true);
        main.Delete1Click();

        EXPECT_EQ(db.Scalar("SELECT COUNT(*) FROM PROJ_GENERAL WHERE PG_NR = ?", {nr})->toInt(), 0);
        const QString why = GetMessage(kMsgFolderHoldsFolder).arg("inner");
        ASSERT_EQ(dialogs.Messages(), QStringList{GetMessage(kMsgProjectFolderStayed).arg(name, folder, why)});
        EXPECT_TRUE(dialogs.Messages()[0].startsWith(lang == 1 ? "The project" : "Proiectul"));
        EXPECT_TRUE(dialogs.Messages()[0].contains(lang == 1 ? "inner" : "dosarul \"inner\""));
        EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"inner"})
            << "its files went";
        EXPECT_EQ(state.CurrentProject, -1);
        EXPECT_FALSE(main.Delete1->isEnabled());

        // File > New of that name is refused while the folder holds a file.
        {
            TF_FileNew* form = ShowForm(F_FileNew);
            ASSERT_NE(form, nullptr);
            dialogs.Clear();
            state.ProjectDirName.clear();
            form->Edit1->setText(name);
            form->Button1->click();
            EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(kMsgEarlierProjectFolder).arg(folder)});
            EXPECT_TRUE(form->isVisible());
            EXPECT_TRUE(state.ProjectDirName.isEmpty()) << "no new project takes the name";
            delete F_FileNew;
        }

        // The engine's own reasons: a file that stays is named with why.
        QString kept;
        EXPECT_FALSE(RemoveProjectFolder(state, name, &kept));
        EXPECT_EQ(kept, why);
        // A project without a folder, or a name refused, says nothing.
        EXPECT_FALSE(RemoveProjectFolder(state, "NoSuchFolder", &kept));
        EXPECT_TRUE(kept.isEmpty());
        EXPECT_FALSE(RemoveProjectFolder(state, "..", &kept));
        EXPECT_TRUE(kept.isEmpty());
        // With the inner folder gone the folder goes.
        ASSERT_TRUE(QDir(folder + "/inner").removeRecursively());
        EXPECT_TRUE(RemoveProjectFolder(state, name, &kept));
        EXPECT_FALSE(QFileInfo::exists(folder));
    }
}
