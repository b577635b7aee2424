// kesto-calc --cut: the cutting optimisation of the demo project from the
// command line.
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <cmath>
#include <map>
#include <gtest/gtest.h>

#include "model/Helpers.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "reports/output/engine/ReportConfig.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

class CutTool : public ::testing::Test {
protected:
    void SetUp() override {
        folder.MakeProjectsDb("db1.mdb", true);
        folder.MakeSettingsDb("db2.mdb", true);
        ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
    }
    QStringList Run(const QStringList& args, int* exitCode = nullptr, QString* err = nullptr) {
        QProcess calc;
        calc.start(QStringLiteral(KESTO_BINARY_DIR "/bin/kesto-calc"), args);
        EXPECT_TRUE(calc.waitForFinished(120000));
        if (exitCode) *exitCode = calc.exitCode();
        if (err) *err = QString::fromUtf8(calc.readAllStandardError());
        return QString::fromUtf8(calc.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    // Writes the saw's wastes beside the database.
    bool WriteWastes(const CuttingWastes& wastes) {
        CollectedMessages messages;
        const bool ok = WriteCutConfig(folder.File("cut.cfg"), wastes, messages);
        EXPECT_TRUE(messages.Texts.isEmpty()) << qPrintable(messages.Texts.join('\n'));
        return ok;
    }
    test::ProgramFolder folder;
};

TEST_F(CutTool, DemoProject) {
    // The wastes of the saw beside the database: front and end 10, blade 4.
    ASSERT_TRUE(WriteWastes({10, 10, 0, 4}));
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

TEST_F(CutTool, GeneralReportPrintedToPdf) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext (Debian package poppler-utils) is needed to read the printed report back";
    ASSERT_TRUE(WriteWastes({10, 10, 0, 4}));
    const QString pdf = folder.File("report.pdf");
    int rc = -1;
    QString err;
    Run({"--report", folder.File("db1.mdb"), "Demo", pdf}, &rc, &err);
    ASSERT_EQ(rc, 0) << err.toStdString();
    QProcess text;
    text.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {"-layout", pdf, "-"});
    ASSERT_TRUE(text.waitForFinished(120000));
    QStringList lines;
    for (QString l : QString::fromUtf8(text.readAllStandardOutput()).split('\n')) {
        l = l.simplified();
        if (!l.isEmpty()) lines << l;
    }
    for (const char* title : {"Cutting Details", "Profiles", "Length of the bars cut", "Glass"})
        EXPECT_TRUE(lines.contains(title)) << title;

    // Every profile group of kesto-calc --cut: its bars' metres in the last Profiles
    // table, its bar patterns in Cutting Details.
    const QStringList cut = Run({"--cut", folder.File("db1.mdb"), "Demo"});
    std::map<QString, double> metres;  // item + " " + colour
    QString key;
    int patterns = 0;
    for (const QString& l : cut) {
        const QStringList f = l.split('\t');
        if (f[0] == "total") key = f[3] == "P" ? f[1] + " " + f[2] : QString();
        if (f[0] == "bars" && !key.isEmpty()) metres[key] += f[1].toDouble() * f[2].toInt() * 0.001;
        if (f[0] == "pattern") ++patterns;
    }
    ASSERT_FALSE(metres.empty());
    const qsizetype table4 = lines.indexOf("Length of the bars cut");
    ASSERT_GE(table4, 0);
    for (const auto& [k, m] : metres) {
        const QString row = k + " " + ShortestDecimalText(RoundTo2(m));
        bool found = false;
        for (qsizetype i = table4; i < lines.size() && !found; ++i) {
            const QStringList w = lines[i].split(' ');
            found = w.size() > 4 && w.contains(k.section(' ', 0, 0)) && w.contains(k.section(' ', 1)) &&
                    w.contains(ShortestDecimalText(RoundTo2(m)));
        }
        EXPECT_TRUE(found) << row.toStdString();
    }
    int patternLines = 0;
    for (const QString& l : lines) patternLines += l.endsWith(" :") && l.front().isDigit();
    EXPECT_EQ(patternLines, patterns);
    // The glass of the demo: one glass item with its panes and its total.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.contains("GL4-16-4"); }));
}

TEST_F(CutTool, APieceThatFitsNoBarEndsWithAStatusOfItsOwn) {
    // Bars of 500 mm and no front waste: the demo's longer pieces fit no bar.
    ASSERT_TRUE(WriteWastes({0, 10, 5, 4}));
    {
        Database settings(QStringLiteral("cut-tool-settings"));
        ASSERT_TRUE(settings.Open(folder.File("db2.mdb")));
        ASSERT_TRUE(settings.Exec("UPDATE Opt_Params SET Min = 500, Max = 500, Step = 0"));
    }
    int rc = -1;
    QString err;
    const QStringList cut = Run({"--cut", folder.File("db1.mdb"), "Demo"}, &rc, &err);
    EXPECT_EQ(rc, 3) << err.toStdString();
    EXPECT_FALSE(err.isEmpty());
    // Everything else was cut and printed: the totals of the other items and the closing sum.
    EXPECT_TRUE(cut.contains("total\tC50-01\t\tS\t20")) << cut.join('\n').toStdString();
    ASSERT_FALSE(cut.isEmpty());
    EXPECT_TRUE(cut.last().startsWith("sum\t"));
}

TEST_F(CutTool, Usage) {
    int rc = -1;
    Run({"--cut", folder.File("db1.mdb"), "Demo", "W2"}, &rc);
    EXPECT_EQ(rc, 2);
    Run({"--cut", folder.File("db1.mdb"), "NO-SUCH"}, &rc);
    EXPECT_EQ(rc, 1);
    // The usage text names every exit status.
    QString err;
    Run({"--no-such-option"}, &rc, &err);
    EXPECT_EQ(rc, 2);
    EXPECT_TRUE(err.contains("3 (--cut) a piece fits no bar")) << err.toStdString();
}

}  // namespace
