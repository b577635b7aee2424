// The editor of the report titles and descriptions.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <gtest/gtest.h>

#include "platform/UserDialogs.h"
#include "reports/ReportExportSupport.h"
#include "reports/output/Headerfooter.h"

using namespace kesto;

namespace {

// Drives the report titles editor through its widgets and checks the bytes it leaves in the
// program folder. Each report number n has a title file, reportn.rt, and a description file,
// reportn.rd, and the tab index picks the number. The fixture puts scripted dialogs in place of
// the current ones before each test and puts those back afterwards, so questions and messages are
// answered and recorded without a user. Tests prepare files with Write, act on the form, then
// compare with Read.
class HeaderFooterTest : public ::testing::Test {
protected:
    void SetUp() override { prevDialogs = SetDialogs(&dialogs); }
    void TearDown() override { SetDialogs(prevDialogs); }
    QByteArray Read(const QString& name) {
        QFile f(program.dir.File(name));
        // The marker keeps a file that can't be opened apart from one that exists but is empty,
        // which the tests expect in different cases.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void Write(const QString& name, const QByteArray& data) {
        QFile f(program.dir.File(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    test::ScopedProgramState program;
    ScriptedDialogs dialogs;
    UserDialogs* prevDialogs = nullptr;
};

TEST_F(HeaderFooterTest, SaveAllWithoutFilesMakesFourteen) {
    TF_HeaderFooter f;
    f.show();
    EXPECT_TRUE(f.MyButton1Click());
    for (int n = 0; n < kReportTitleCount; ++n) {
        // An empty title still takes up one line, so its file holds a bare CR LF, while an empty
        // description gives a file of no bytes.
        EXPECT_EQ(Read(QStringLiteral("report%1.rt").arg(n)), QByteArray("\r\n")) << n;
        EXPECT_EQ(Read(QStringLiteral("report%1.rd").arg(n)), QByteArray()) << n;
    }
    EXPECT_FALSE(f.isVisible());
}

TEST_F(HeaderFooterTest, TitlesKeepTheirFurtherLinesAndTabsKeepWhatWasTyped) {
    // The three kinds of line end, CR LF, CR and LF, are mixed on purpose: each must count as a
    // break and come back as CR LF when saved.
    Write(QStringLiteral("report0.rt"), "Old title\r\nsecond\rthird\n");
    Write(QStringLiteral("report4.rd"), "kept line 1\r\nkept line 2");
    TF_HeaderFooter f;
    f.show();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("Old title"));
    f.Edit1->setText(QStringLiteral("Liste de débit"));
    f.Memo1->setPlainText(QStringLiteral("one\ntwo"));
    f.TabControl1->setCurrentIndex(4);
    EXPECT_EQ(f.Edit1->text(), QString());
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("kept line 1\nkept line 2"));
    f.TabControl1->setCurrentIndex(0);
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("Liste de débit"));
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("one\ntwo"));

    // "Save only this report info" writes the two files of this tab only.
    EXPECT_TRUE(f.MyButton3Click());
    EXPECT_EQ(Read(QStringLiteral("report0.rt")), QStringLiteral("Liste de débit\r\nsecond\r\nthird\r\n").toUtf8());
    EXPECT_EQ(Read(QStringLiteral("report0.rd")), QByteArray("one\r\ntwo"));
    EXPECT_EQ(Read(QStringLiteral("report1.rt")), QByteArray("<missing>"));

    // "Save All" from another tab writes the kept description with CR LF after every line.
    f.TabControl1->setCurrentIndex(3);
    EXPECT_TRUE(f.MyButton1Click());
    // The same text gained a final CR LF: saving the single tab wrote "one\r\ntwo", without one.
    EXPECT_EQ(Read(QStringLiteral("report0.rd")), QByteArray("one\r\ntwo\r\n"));
    EXPECT_EQ(Read(QStringLiteral("report4.rd")), QByteArray("kept line 1\r\nkept line 2\r\n"));

    // The report's title block reads what the editor wrote.
    EXPECT_EQ(LoadReportTitle(program.dir.Path(), 0).first(), QStringLiteral("Liste de débit"));
}

TEST_F(HeaderFooterTest, ClosingWithoutSavingLeavesTheFiles) {
    Write(QStringLiteral("report2.rt"), "Cost\r\n");
    TF_HeaderFooter f;
    f.TabControl1->setCurrentIndex(2);
    f.show();
    f.Edit1->setText(QStringLiteral("changed"));
    // The answer must be queued before the click, because the question is asked and the form
    // hidden before the click returns.
    dialogs.AnswerYesNoCancel(Answer::No);  // asked first: No lets the text go
    f.MyButton2Click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Read(QStringLiteral("report2.rt")), QByteArray("Cost\r\n"));
    EXPECT_EQ(Read(QStringLiteral("report2.rd")), QByteArray("<missing>"));
    f.show();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("Cost"));
}

TEST_F(HeaderFooterTest, AFailedWriteIsReportedAndTheFormStaysOpen) {
    QDir(program.dir.Path()).mkdir(QStringLiteral("report5.rd"));  // a folder where the file should go
    TF_HeaderFooter f;
    f.show();
    f.TabControl1->setCurrentIndex(5);
    f.Memo1->setPlainText(QStringLiteral("text"));
    EXPECT_FALSE(f.MyButton3Click());
    EXPECT_FALSE(f.MyButton1Click());
    EXPECT_TRUE(f.isVisible());
    // One message for each of the two failed saves.
    ASSERT_EQ(dialogs.Messages().size(), 2);
    EXPECT_TRUE(dialogs.Messages().last().contains(QStringLiteral("report5.rd")));
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("text"));
    // The other files were written all the same.
    EXPECT_EQ(Read(QStringLiteral("report6.rt")), QByteArray("\r\n"));
}

}  // namespace
