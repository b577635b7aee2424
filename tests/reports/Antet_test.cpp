// The letterhead editor: the four files it writes and the report that shows them.
#include <QApplication>
#include <QComboBox>
#include <QFontComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "platform/UserDialogs.h"
#include "reports/ReportExportSupport.h"
#include "reports/output/Antet.h"
#include "reports/output/engine/LetterheadFiles.h"

using namespace kesto;

namespace {

class AntetTest : public ::testing::Test {
protected:
    void SetUp() override { prevDialogs = SetDialogs(&dialogs); }
    void TearDown() override { SetDialogs(prevDialogs); }
    bool Exists(const char* name) { return QFile::exists(program.dir.File(QString::fromLatin1(name))); }
    void Fill(TF_Antet& f) {
        const char* const values[] = {"", "  Alu Works", "RO123", "Str. Fabricii 1", "0264 111", "0264 112",
                                      "", "alu.example", "Ana"};
        for (int i = 1; i <= 8; ++i) f.Edit[size_t(i)]->setText(QString::fromUtf8(values[i]));
    }
    test::ScopedProgramState program;
    ScriptedDialogs dialogs;
    UserDialogs* prevDialogs = nullptr;
};

TEST_F(AntetTest, SaveWritesTheFourFilesAndTheNextReportShowsThem) {
    TF_Antet f;
    f.show();
    Fill(f);
    QImage logo(300, 100, QImage::Format_RGB32);  // any proportions
    logo.fill(qRgb(0, 0, 200));
    f.SetLogo(logo);
    f.re->setPlainText(QStringLiteral("ALU WORKS SRL\nFenêtres"));
    QTextCursor c(f.re->document());
    c.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    f.re->setTextCursor(c);
    f.bold->setChecked(true);
    f.boldClick();
    ASSERT_TRUE(f.saveClick());
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogs.Messages().isEmpty());

    const QImage bmp(program.dir.File(QStringLiteral("antet.bmp")), "BMP");
    ASSERT_EQ(bmp.size(), QSize(145, 105));
    EXPECT_EQ(bmp.pixel(0, 0), qRgb(0, 0, 200));
    EXPECT_EQ(bmp.pixel(144, 104), qRgb(0, 0, 200));
    const QImage block(program.dir.File(QStringLiteral("antetre.bmp")), "BMP");
    ASSERT_EQ(block.size(), QSize(593, 121));
    int dark = 0;
    for (int y = 0; y < 116; ++y)
        for (int x = 0; x < 588; ++x) dark += qGray(block.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(dark, 50);  // the text as the editor shows it
    int coloured = 0;  // the selection (the bold first line) is not highlighted in the picture
    for (int y = 0; y < 116; ++y)
        for (int x = 0; x < 588; ++x) coloured += qBlue(block.pixel(x, y)) > qRed(block.pixel(x, y)) + 60 ? 1 : 0;
    EXPECT_EQ(coloured, 0);
    for (int x = 0; x < 593; ++x) ASSERT_EQ(block.pixel(x, 118), qRgb(255, 255, 255));  // the bottom strip
    QFile company(program.dir.File(QStringLiteral("mycompany.txt")));
    ASSERT_TRUE(company.open(QIODevice::ReadOnly));
    EXPECT_EQ(company.readAll(),
              QByteArray("  Alu Works\r\nRO123\r\nStr. Fabricii 1\r\n0264 111\r\n0264 112\r\n\r\nalu.example\r\nAna\r\n"));

    // A new editor reads the text with its formatting, the logo and the fields back.
    TF_Antet again;
    again.show();
    EXPECT_EQ(again.re->toPlainText(), QStringLiteral("ALU WORKS SRL\nFenêtres"));
    QTextCursor first(again.re->document());
    first.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(again.Logo().size(), QSize(145, 105));
    EXPECT_EQ(again.Edit[1]->text(), QStringLiteral("  Alu Works"));
    EXPECT_EQ(again.Edit[8]->text(), QStringLiteral("Ana"));

    // The letterhead of the next report: the logo stretched over the top left, the block at the right.
    test::NoPrinterCanvas canvas;
    canvas.StartReport(0);
    ASSERT_FALSE(canvas.LetterheadImage.isNull());
    EXPECT_EQ(canvas.LetterheadImage.pixel(100, 35), qRgb(0, 0, 200));
    int blockDark = 0;
    for (int y = 0; y < 79; ++y)
        for (int x = 327; x < 915; ++x) blockDark += qGray(canvas.LetterheadImage.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(blockDark, 50);
}

TEST_F(AntetTest, MandatoryFieldsAndCancel) {
    TF_Antet f;
    f.show();
    Fill(f);
    f.Edit[3]->setText(QStringLiteral(" \t "));
    EXPECT_FALSE(f.saveClick());
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].text, GetMessage(300));
    EXPECT_EQ(dialogs.Log()[0].caption, GetMessage(303));
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(Exists("antet.rt") || Exists("antet.bmp") || Exists("antetre.bmp") || Exists("mycompany.txt"));

    // Without a logo "antet.bmp" is white; Cancel afterwards writes nothing more.
    f.Edit[3]->setText(QStringLiteral("Address"));
    ASSERT_TRUE(f.saveClick());
    const QImage bmp(program.dir.File(QStringLiteral("antet.bmp")), "BMP");
    ASSERT_EQ(bmp.size(), QSize(145, 105));
    EXPECT_EQ(bmp.pixel(70, 50), qRgb(255, 255, 255));
    f.show();
    f.Edit[1]->setText(QStringLiteral("Other"));
    dialogs.AnswerYesNoCancel(Answer::No);  // asked first: No lets the change go
    f.BitBtn1Click();
    EXPECT_FALSE(f.isVisible());
    f.show();
    EXPECT_EQ(f.Edit[1]->text(), QStringLiteral("  Alu Works"));
}

TEST_F(AntetTest, AFileThatCannotBeWrittenKeepsTheEditorOpen) {
    QDir(program.dir.Path()).mkdir(QStringLiteral("antetre.bmp"));
    TF_Antet f;
    f.show();
    Fill(f);
    EXPECT_FALSE(f.saveClick());
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().contains(QStringLiteral("antetre.bmp")));
    // The set lands whole or not at all: the files written before the one
    // that failed were not there, and are not now.
    EXPECT_FALSE(Exists("antet.rt"));
    EXPECT_FALSE(Exists("antet.bmp"));
    EXPECT_FALSE(Exists("mycompany.txt"));  // the files after the failed one are not written
}

TEST_F(AntetTest, AnOldRtfLetterheadIsNotShownAsText) {
    QFile rt(program.dir.File(QStringLiteral("antet.rt")));
    ASSERT_TRUE(rt.open(QIODevice::WriteOnly));
    rt.write("{\\rtf1\\ansi Old}");
    rt.close();
    QString html;
    EXPECT_FALSE(ReadLetterheadText(rt.fileName(), &html));
}

}  // namespace

// Enter in the font size box applies the size typed there to the text; it
// does not press Save, the letterhead's default button (which would save and
// close the editor), nor does Enter in the font box, also where the focus
// stays in the box. Enter in a company box still saves.
TEST_F(AntetTest, EnterInTheFontSizeBoxAppliesTheSizeAndDoesNotSave) {
    TF_Antet f;
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    QCoreApplication::processEvents();
    Fill(f);
    int saves = 0;
    QObject::connect(f.save, &QPushButton::clicked, [&saves] { ++saves; });
    f.re->setPlainText(QStringLiteral("ALU WORKS"));
    f.re->selectAll();
    const auto enterIn = [](QWidget* w) {
        w->setFocus();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && (focus == w || w->isAncestorOf(focus)));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(focus, &release);
        QCoreApplication::processEvents();
    };
    f.FontSize->setCurrentText(QStringLiteral("26"));
    enterIn(f.FontSize);
    EXPECT_EQ(saves, 0) << "Enter in the font size saved the letterhead";
    EXPECT_TRUE(f.isVisible());
    EXPECT_FALSE(Exists("mycompany.txt"));
    QTextCursor c(f.re->document());
    c.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(c.charFormat().fontPointSize(), 26.0) << "the size typed was not applied";

    EXPECT_EQ(QApplication::focusWidget(), f.re) << "the text to write in at the new size";

    // The font box: Enter with a family that is no font of the list, or none,
    // stays in the box (no font is applied, so the text does not take the
    // focus), and it does not save either.
    for (const char* family : {"", "Nofont Sans"}) {
        SCOPED_TRACE(family);
        f.Font->setEditText(QString::fromLatin1(family));
        enterIn(f.Font);
        EXPECT_EQ(saves, 0) << "Enter in the font box saved the letterhead";
        EXPECT_TRUE(f.isVisible());
    }
    // A size the box does not take: nothing applied, nothing saved.
    for (const char* size : {"", "abc", "0"}) {
        SCOPED_TRACE(size);
        f.FontSize->setEditText(QString::fromLatin1(size));
        enterIn(f.FontSize);
        EXPECT_EQ(saves, 0) << "Enter in the font size saved the letterhead";
        EXPECT_TRUE(f.isVisible());
    }
    EXPECT_FALSE(Exists("mycompany.txt"));
    EXPECT_EQ(c.charFormat().fontPointSize(), 26.0);

    enterIn(f.Edit[1]);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(Exists("mycompany.txt"));
}
