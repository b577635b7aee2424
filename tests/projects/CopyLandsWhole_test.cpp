// Copy from project and File > New's copy land whole or not at all: a copy
// whose files cannot be written leaves no row, no file and no folder of it,
// puts back what it changed, and only then tells the user once, in the
// user's language, what was not copied and why.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QCheckBox>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <cctype>
#include <functional>
#include <iostream>

#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "projects/Editpositions.h"
#include "projects/Filenew.h"
#include "projects/Projectheader.h"
#include "support/DemoProject.h"
#include "support/Immutable.h"

using namespace kesto;

namespace {

// The scripted dialogs, with a look at what the copy left each time a
// message box comes up.
class LookingDialogs : public ScriptedDialogs {
public:
    std::function<void()> Look;
    void Message(const QString& text, const QString& caption, MsgIcon icon) override {
        ScriptedDialogs::Message(text, caption, icon);
        if (Look) Look();
    }
};

// Everything a copy may change: the projects' and positions' rows, every
// file and folder under the projects folder with its bytes, and whether the
// projects folder itself is there.
struct Snapshot {
    QStringList Rows;
    QMap<QString, QByteArray> Files;
    bool ProjectsFolderThere = false;
    bool operator==(const Snapshot& o) const {
        return Rows == o.Rows && Files == o.Files && ProjectsFolderThere == o.ProjectsFolderThere;
    }
};

enum class Way { FromProject, FileNew };
enum class Fault {
    None,
    FolderInPlace,   // a folder in the place of the file at `at` (each of them, ";" between)
    FileInPlace,     // a file in the place of the folder at `at`
    Immutable,       // `at` made immutable (chattr +i): skipped where that stops nothing
    DatabaseRefuses  // the database refuses the rows of a nested position
};

struct Case {
    const char* what;
    int lang;
    Way way;
    const char* sources;  // Copy from project: the positions copied ...
    const char* targets;  // ... and their new names; a target that names a position replaces it
    Fault fault;
    const char* at;     // under the projects folder
    const char* cause;  // what the one message names
    // A folder that is not there before the copy, under the projects folder
    // ("": the projects folder itself); none when null.
    const char* absent = nullptr;
    int into = 1;  // Copy from project: the project copied into
};

// A row is named by what it does.
void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class CopyLandsWhole : public test::DemoProjectFixture, public ::testing::WithParamInterface<Case> {
protected:
    void TearDown() override {
        for (QWidget* w : {static_cast<QWidget*>(F_ProjectHeader), static_cast<QWidget*>(F_FileNew),
                           static_cast<QWidget*>(F_EditPositions)})
            delete w;
        test::DemoProjectFixture::TearDown();
    }
    QString Projects() const { return state.ProjectsFolder; }

    Snapshot Take() {
        Snapshot s;
        for (const char* sql :
             {"SELECT PG_NR || ':' || PG_NAME FROM PROJ_GENERAL ORDER BY PG_NR",
              "SELECT POS_NR || ':' || PG_NR || ':' || Parent || ':' || POS_NAME || ':' || IFNULL(POS_PIECES, '') "
              "FROM POSITIONS ORDER BY POS_NR",
              "SELECT POS_NR || ':' || Width || ':' || Height FROM WD_Positions ORDER BY POS_NR",
              "SELECT POS_NR || ':' || COUNT(*) FROM WD_Lines GROUP BY POS_NR ORDER BY POS_NR",
              "SELECT pos_nr || ':' || item FROM mat_add ORDER BY rowid"}) {
            QSqlQuery q = state.ADOConnection1.Query(sql);
            while (q.next()) s.Rows << q.value(0).toString();
            s.Rows << "--";
        }
        s.ProjectsFolderThere = QFileInfo(Projects()).isDir();
        QDirIterator it(Projects(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QByteArray bytes = "<folder>";
            if (QFileInfo(path).isFile()) {
                QFile f(path);
                bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unread>");
            }
            s.Files.insert(path.mid(Projects().size()), bytes);
        }
        return s;
    }

    // Whether another connection can take the database's write lock now.
    bool AnotherCanWrite() {
        static int n = 0;
        const QString name = QStringLiteral("another%1").arg(++n);
        bool ok = false;
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", name);
            other.setDatabaseName(dir.File("db1.mdb"));
            other.setConnectOptions("QSQLITE_BUSY_TIMEOUT=0");
            if (other.open()) {
                QSqlQuery q(other);
                ok = q.exec("BEGIN IMMEDIATE");
                if (ok) q.exec("ROLLBACK");
            }
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
        return ok;
    }

    static bool Chattr(const QString& flag, const QString& path) { return test::Chattr(flag, path); }

    // Runs the case's copy through its form, with `replace` as the answer to
    // every question about replacing a position.
    void RunCopy(const Case& c) {
        if (c.way == Way::FromProject) {
            OpenProject(c.into);
            TF_EditPositions* list = ShowForm(F_EditPositions);
            list->Edit2->setText("Demo");
            list->Edit3->setText(c.sources);
            list->Edit1->clear();
            list->Edit1->setText(QString(c.targets) + ";");
            list->Button7Click();
        } else {
            TF_FileNew* form = ShowForm(F_FileNew);
            form->Edit1->setText("NewP");
            form->CheckBox1->setChecked(true);
            form->Edit2->setText("Demo");
            form->Button1Click();
        }
    }
};

}  // namespace

const Case kCases[] = {
    {"plain", 1, Way::FromProject, "W3", "W7", Fault::None, "", ""},
    {"nested file blocked", 1, Way::FromProject, "W3", "W7", Fault::FolderInPlace, "Demo/W7_A.prj",
     "a folder of that name is in its place"},
    {"nested file blocked, Romanian", 2, Way::FromProject, "W3", "W7", Fault::FolderInPlace, "Demo/W7_A.prj",
     "in locul lui se afla un dosar cu acelasi nume"},
    {"replacing, its file blocked", 1, Way::FromProject, "W3", "W2", Fault::FolderInPlace, "Demo/W2.prj",
     "a folder of that name is in its place"},
    {"replacing, its file blocked, Romanian", 2, Way::FromProject, "W3", "W2", Fault::FolderInPlace,
     "Demo/W2.prj", "in locul lui se afla un dosar cu acelasi nume"},
    {"replacing, nested file blocked", 1, Way::FromProject, "W3", "W2", Fault::FolderInPlace, "Demo/W2_A.prj",
     "a folder of that name is in its place"},
    {"replacing, its file immutable", 1, Way::FromProject, "W3", "W2", Fault::Immutable, "Demo/W2.prj",
     "could not be removed: the file may not be changed."},
    {"replacing, its file immutable, Romanian", 2, Way::FromProject, "W3", "W2", Fault::Immutable,
     "Demo/W2.prj", "nu a putut fi sters: fisierul nu poate fi modificat."},
    {"replacing, its folder immutable, Romanian", 2, Way::FromProject, "W3", "W2", Fault::Immutable, "Demo",
     "nu a putut fi sters: in dosarul lui nu se poate scrie."},
    {"new project, its folder blocked", 1, Way::FileNew, "", "", Fault::FileInPlace, "NewP",
     "its folder could not be made"},
    {"new project, its folder blocked, Romanian", 2, Way::FileNew, "", "", Fault::FileInPlace, "NewP",
     "dosarul lui nu a putut fi creat"},
    {"new project, its folder immutable", 1, Way::FileNew, "", "", Fault::Immutable, "NewP",
     "its folder may not be written to"},
    {"new project, projects folder immutable, Romanian", 2, Way::FileNew, "", "", Fault::Immutable, "",
     "dosarul lui nu a putut fi creat"},
    {"new project, nested file blocked, Romanian", 2, Way::FileNew, "", "", Fault::FolderInPlace,
     "NewP/W3_A.prj", "in locul lui se afla un dosar cu acelasi nume"},
    {"new project, nested position refused", 1, Way::FileNew, "", "", Fault::DatabaseRefuses, "",
     "the nested rows are refused"},
    {"new project, no projects folder yet, nested position refused", 1, Way::FileNew, "", "",
     Fault::DatabaseRefuses, "", "the nested rows are refused", ""},
    {"two pairs, each nested file blocked", 1, Way::FromProject, "W3;W3", "W7;W8", Fault::FolderInPlace,
     "Demo/W7_A.prj;Demo/W8_A.prj", "a folder of that name is in its place"},
    {"two pairs, each nested file blocked, Romanian", 2, Way::FromProject, "W3;W3", "W7;W8", Fault::FolderInPlace,
     "Demo/W7_A.prj;Demo/W8_A.prj", "in locul lui se afla un dosar cu acelasi nume"},
    {"into a project without its folder yet, nested position refused", 1, Way::FromProject, "W3", "W7",
     Fault::DatabaseRefuses, "", "the nested rows are refused", "Office", 2},
    {"into a project, no projects folder yet, nested position refused", 1, Way::FromProject, "W3", "W7",
     Fault::DatabaseRefuses, "", "the nested rows are refused", "", 2},
};

// One table over both copies: plain, a nested position's file blocked (in
// one pair, or in each of two), a position replaced whose file or folder
// cannot be written, the new project's folder or the projects folder that
// cannot be written, and the database refusing a nested position (also where
// the project's folder or the projects folder is not there yet). Each: at the
// moment of its one message, which names every pair that failed, another
// connection can take the write lock and the rows and files are as before
// (a folder the copy made is gone); the message is in the user's language and says no file
// "could not be put back" where none changed; afterwards nothing of the copy
// is left; and the same copy lands once the cause is gone.
TEST_P(CopyLandsWhole, ACopyThatFailsLeavesNothingAndIsToldOnceAfterItsRollback) {
    const Case& c = GetParam();
    {
        LookingDialogs looking;
        ScopedDialogs over(looking);
        state.LangId = c.lang;
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(notes));

        const QString at = Projects() + "/" + c.at;
        QStringList blocked;  // the paths a folder stands in the place of
        for (const QString& path : QString(c.at).split(';')) blocked << Projects() + "/" + path;
        if (c.absent) {
            ASSERT_TRUE(QDir(Projects() + "/" + c.absent).removeRecursively());
            ASSERT_FALSE(QFileInfo::exists(Projects() + "/" + c.absent));
        }
        if (c.way == Way::FileNew && c.fault != Fault::FileInPlace) {
            if (c.fault == Fault::Immutable && QString(c.at) == "NewP") ASSERT_TRUE(QDir().mkpath(at));
            if (c.fault == Fault::FolderInPlace) ASSERT_TRUE(QDir().mkpath(QFileInfo(at).absolutePath()));
        }
        bool immutable = false;
        switch (c.fault) {
        case Fault::None: break;
        case Fault::FolderInPlace:
            for (const QString& path : blocked) {
                QFile::remove(path);
                ASSERT_TRUE(QDir().mkdir(path));
            }
            break;
        case Fault::FileInPlace: {
            QFile f(at);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("a file in the folder's place");
            break;
        }
        case Fault::Immutable: immutable = Chattr("+i", at); break;
        case Fault::DatabaseRefuses:
            ASSERT_TRUE(state.ADOConnection1.Exec("CREATE TRIGGER refuse_nested BEFORE INSERT ON POSITIONS WHEN "
                                                  "NEW.Parent <> -1 BEGIN SELECT RAISE(ABORT, 'the nested rows are "
                                                  "refused'); END"));
            break;
        }
        struct Unblock {
            std::function<void()> run;
            ~Unblock() { if (run) run(); }
        } unblock{[&] { if (immutable) Chattr("-i", at); }};
        if (c.fault == Fault::Immutable && !immutable) {
            GTEST_SKIP() << c.what << ": chattr stops nothing here";
        }

        const Snapshot before = Take();
        int looks = 0;
        bool couldWrite = false;
        Snapshot atMessage;
        looking.Look = [&] {
            ++looks;
            couldWrite = AnotherCanWrite();
            atMessage = Take();
        };
        looking.AnswerYes(true);
        looking.AnswerYes(true);
        RunCopy(c);
        const QStringList told = looking.Messages();

        if (c.fault == Fault::None) {
            EXPECT_TRUE(told.isEmpty()) << told.join("\n").toStdString();
        } else {
            ASSERT_EQ(told.size(), 1) << told.join("\n---\n").toStdString();
            ASSERT_EQ(looks, 1);
            const QString text = told[0];
            EXPECT_TRUE(couldWrite) << "the database was still locked while the user was told";
            EXPECT_TRUE(atMessage == before) << "the rows or files were not as before while the user was told:\n"
                                             << atMessage.Rows.join(' ').toStdString() << "\n"
                                             << QStringList(atMessage.Files.keys()).join(' ').toStdString();
            const QString head = c.way == Way::FromProject ? GetMessage(3104) : QString();
            if (!head.isEmpty()) EXPECT_TRUE(text.startsWith(head)) << text.toStdString();
            // The one message names every pair that failed.
            if (c.way == Way::FromProject)
                for (const QString& t : QString(c.targets).split(';'))
                    EXPECT_TRUE(text.contains("-> \"" + t + "\"")) << t.toStdString() << ": " << text.toStdString();
            if (c.way == Way::FileNew)
                EXPECT_TRUE(text.startsWith(GetMessage(6162).arg("Demo", "").trimmed())) << text.toStdString();
            EXPECT_TRUE(text.contains(c.cause)) << text.toStdString();
            EXPECT_FALSE(text.contains(": The ") || text.contains(": Fisierul") || text.contains(": Position"))
                << "a capital after a colon: " << text.toStdString();
            EXPECT_FALSE(text.contains("put back") || text.contains("readus")) << text.toStdString();
            if (c.lang == 2) {
                for (const char* english : {"could not", "was not", "Position", "folder", "file", "refused"})
                    EXPECT_FALSE(text.contains(english)) << "English in the Romanian message: " << text.toStdString();
                EXPECT_EQ(looking.Log().back().caption, "Eroare!");
            }
            EXPECT_TRUE(Take() == before) << "something of the copy is left";

            // The cause gone, the same copy lands.
            if (immutable) Chattr("-i", at);
            immutable = false;
            if (c.fault == Fault::FolderInPlace)
                for (const QString& path : blocked) ASSERT_TRUE(QDir().rmdir(path));
            if (c.fault == Fault::FileInPlace) ASSERT_TRUE(QFile::remove(at));
            if (c.fault == Fault::DatabaseRefuses) ASSERT_TRUE(state.ADOConnection1.Exec("DROP TRIGGER refuse_nested"));
            looking.Clear();
            looking.Look = nullptr;
            looking.AnswerYes(true);
            looking.AnswerYes(true);
            RunCopy(c);
            EXPECT_TRUE(looking.Messages().isEmpty()) << looking.Messages().join("\n").toStdString();
        }
        if (c.way == Way::FromProject) {
            const QStringList targets = QString(c.targets).split(';');
            const QString into = Projects() + "/" + state.ProjectDirName + "/";
            for (const QString& t : targets) {
                EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = ? AND Parent = -1 AND POS_NAME = ?",
                                {c.into, t}),
                          1)
                    << t.toStdString();
                EXPECT_TRUE(QFileInfo(into + t + ".prj").isFile()) << t.toStdString();
                EXPECT_TRUE(QFileInfo(into + t + "_A.prj").isFile()) << t.toStdString();
            }
        } else {
            const auto nr = state.ADOConnection1.Scalar("SELECT PG_NR FROM PROJ_GENERAL WHERE PG_NAME = 'NewP'");
            ASSERT_TRUE(nr.has_value());
            EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = ? AND POS_NAME = 'A' AND Parent <> -1",
                            {nr->toInt()}),
                      1);
            EXPECT_TRUE(QFileInfo(Projects() + "/NewP/W3.prj").isFile());
            EXPECT_TRUE(QFileInfo(Projects() + "/NewP/W3_A.prj").isFile());
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Copies, CopyLandsWhole, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });
