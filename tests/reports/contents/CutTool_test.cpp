// kesto-calc --cut: the cutting optimisation of the demo project from the
// command line.
#include <QProcess>
#include <gtest/gtest.h>

#include "reports/output/engine/ReportConfig.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

class CutTool : public ::testing::Test {
protected:
    void SetUp() override {
        folder.MakeProjectsDb("db1.mdb", true);
        folder.MakeSettingsDb("db2.mdb", true);
        QProcess mk;
        mk.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-mkdemo"), {folder.File("db1.mdb"), folder.File("db2.mdb")});
        ASSERT_TRUE(mk.waitForFinished(60000));
        ASSERT_EQ(mk.exitCode(), 0) << mk.readAllStandardError().toStdString();
    }
    QStringList Run(const QStringList& args, int* exitCode = nullptr, QString* err = nullptr) {
        QProcess calc;
        calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), args);
        EXPECT_TRUE(calc.waitForFinished(60000));
        if (exitCode) *exitCode = calc.exitCode();
        if (err) *err = QString::fromUtf8(calc.readAllStandardError());
        return QString::fromUtf8(calc.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    test::ProgramFolder folder;
};

TEST_F(CutTool, DemoProject) {
    // The wastes of the saw beside the database: front and end 10, blade 4.
    ASSERT_TRUE(WriteCutConfig(folder.File("cut.cfg"), {10, 10, 0, 4}));
    int rc = -1;
    QString err;
    const QStringList cut = Run({"--cut", folder.File("db1.mdb"), "Demo"}, &rc, &err);
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(err, "");

    // F1's two-colour frame: 2 x 1000 + 2 x 700 on one bar of 6000:
    // rest 6000 - 20 - (1000 + 8) - (1000 + 4) - 2 x (700 + 4) = 2560, an offcut.
    const qsizetype at = cut.indexOf("total\tK50-101\tRAL9016#RAL7016\tP\t10");
    ASSERT_GE(at, 0) << cut.join('\n').toStdString();
    EXPECT_EQ(cut.mid(at + 1, 4), (QStringList{"bars\t6000\t1\t6.72\t40.79", "pattern\t6000\t1\t2560",
                                               "cut\t2\t1000\t0\t0\tF1", "cut\t2\t700\t0\t0\tF1"}));
    EXPECT_TRUE(cut.contains("offcut\tK50-101\t2560\tRAL9016#RAL7016"));
    EXPECT_TRUE(cut.contains("total\tC50-01\t\tS\t20"));
    EXPECT_TRUE(cut.last().startsWith("sum\t"));

    // Every profile piece of the material lists (times its position's pieces: W2 has 2) is cut once.
    const QStringList lists = Run({folder.File("db1.mdb"), "Demo"});
    QString position;
    int listed = 0;
    for (const QString& l : lists) {
        const QStringList f = l.split('\t');
        if (f.size() == 1) {
            position = l;
            continue;
        }
        if (f.size() > 6 && f[1].startsWith("K50-") && (f[2] == "0" || f[2] == "1"))
            listed += f[6].toInt() * (position == "W2" ? 2 : 1);
    }
    int cutPieces = 0, bars = 0;
    int patternBars = 0, barsOfPattern = 0;
    for (const QString& l : cut) {
        const QStringList f = l.split('\t');
        if (f[0] == "bars" && f[1] != "0") bars += f[2].toInt();
        if (f[0] == "pattern") {
            barsOfPattern = f[2].toInt();
            patternBars += barsOfPattern;
        }
        if (f[0] == "cut") cutPieces += f[1].toInt() * barsOfPattern;
    }
    EXPECT_GT(listed, 50);
    EXPECT_EQ(cutPieces, listed);
    EXPECT_EQ(patternBars, bars);
}

TEST_F(CutTool, Usage) {
    int rc = -1;
    Run({"--cut", folder.File("db1.mdb"), "Demo", "W2"}, &rc);
    EXPECT_EQ(rc, 2);
    Run({"--cut", folder.File("db1.mdb"), "NO-SUCH"}, &rc);
    EXPECT_EQ(rc, 1);
}

}  // namespace
