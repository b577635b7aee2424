// Saving an export: the file the user chooses, written whole, confirmed by
// message 326; a cancel says nothing and a failed write names the file.
#include <QFile>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "platform/UserDialogs.h"
#include "reports/output/ExportFile.h"
#include "reports/output/engine/Csvdoc.h"
#include "reports/output/engine/RtfDocument.h"
#include "reports/ReportExportSupport.h"

using namespace kesto;

namespace {

// One document goes through three saves in turn: cancelled, written, and refused for its path.
// Each answer is scripted just before the SaveExportAs call that uses it.
TEST(SaveExportAs, WritesTheChosenFileAndConfirms) {
    test::ScopedProgramState program;
    ScriptedDialogs dialogs;
    // Declared after `dialogs`, so it is destroyed first and the scope ends while the scripted
    // dialogs still exist.
    ScopedDialogs scope(dialogs);
    CsvDocument d;
    d.Reset();
    d.NewRow();
    d.PutCell(1, QStringLiteral("a"));

    dialogs.AnswerFile(std::nullopt);  // cancelled: nothing written, nothing said
    EXPECT_FALSE(SaveExportAs(d));
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    const QString path = program.dir.File(QStringLiteral("out.csv"));
    dialogs.AnswerFile(path);
    EXPECT_TRUE(SaveExportAs(d));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file opens with a line break; the single cell is quoted and keeps a comma after it,
    // though it is the last of its row.
    EXPECT_EQ(f.readAll(), QByteArray("\r\n\"a\",\r\n"));
    EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(326)});

    // A file that cannot be written is reported, never confirmed.
    dialogs.Clear();
    const QString missing = program.dir.File(QStringLiteral("missing/folder/out.csv"));
    dialogs.AnswerFile(missing);
    EXPECT_FALSE(SaveExportAs(d));
    // Comparing the whole list also shows that 326 is absent; the Clear above dropped the one from
    // the successful save.
    EXPECT_EQ(dialogs.Messages(),
              QStringList{QStringLiteral("The file \"%1\" could not be written: its folder could not be made.")
                              .arg(missing)});
    d.Clear();
    EXPECT_FALSE(d.IsReady());
}

TEST(SaveExportAs, AnRtfDocumentIsWrittenAsItsFileBytes) {
    test::ScopedProgramState program;
    ScriptedDialogs dialogs;
    ScopedDialogs scope(dialogs);
    RtfDocument doc;
    doc.WriteHeader();
    doc.WriteParagraph(QStringLiteral("Offer"), false);
    doc.EndDocument();
    const QString path = program.dir.File(QStringLiteral("out.rtf"));
    dialogs.AnswerFile(path);
    ASSERT_TRUE(SaveExportAs(doc));
    // The log counts the file question as well as the confirmation, while Messages() below holds
    // the confirmation alone.
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[0].kind, "save");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // FileBytes() is asked again after the save, so saving must leave the document's content as it
    // was.
    EXPECT_EQ(f.readAll(), doc.FileBytes());
    EXPECT_EQ(dialogs.Messages(), QStringList{GetMessage(326)});
}

}  // namespace
