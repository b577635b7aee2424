// The report titles editor and the letterhead editor keep what was typed:
// every way out asks first (Yes writes, No lets it go, Cancel keeps the form
// with it), and the program's end asks them before any window closes.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <functional>
#include <optional>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "app/widgets/UnsavedInput.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "projects/Editheader.h"
#include "reports/ReportExportSupport.h"
#include "reports/output/Antet.h"
#include "reports/output/Headerfooter.h"

using namespace kesto;

namespace {

class TextFormsAsk : public ::testing::Test {
protected:
    void SetUp() override { prevDialogs = SetDialogs(&dialogs); }
    void TearDown() override { SetDialogs(prevDialogs); }
    QByteArray Read(const QString& name) {
        QFile f(program.dir.File(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void Write(const QString& name, const QByteArray& data) {
        QFile f(program.dir.File(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    static void Escape(QWidget* in) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
        QApplication::sendEvent(in, &press);
        QCoreApplication::processEvents();
    }
    test::ScopedProgramState program;
    ScriptedDialogs dialogs;
    UserDialogs* prevDialogs = nullptr;
};

// What each answer does to the form and the files.
struct AnswerCase {
    const char* what;
    std::optional<Answer> answer;  // none: nothing typed, nothing asked
    bool open;                     // the form stays
    bool written;                  // the typed text reached the files
};
const AnswerCase kAnswers[] = {
    {"nothing typed", std::nullopt, false, false},
    {"Yes", Answer::Yes, false, true},
    {"No", Answer::No, false, false},
    {"Cancel", Answer::Cancel, true, false},
};

TEST_F(TextFormsAsk, ReportTitlesAskBeforeEveryWayOutDropsATypedText) {
    const struct {
        const char* what;
        std::function<void(TF_HeaderFooter&)> leave;
    } ways[] = {
        {"Close", [](TF_HeaderFooter& f) { f.MyButton2->click(); }},
        {"Escape", [](TF_HeaderFooter& f) { Escape(f.Edit1); }},
        {"the close box", [](TF_HeaderFooter& f) { f.close(); }},
    };
    // Typed as the title of the tab shown, or as the description of a tab
    // the user then left for another.
    const struct {
        const char* what;
        std::function<void(TF_HeaderFooter&)> type;
        const char* file;
        QByteArray typedFile;
    } typings[] = {
        {"a title", [](TF_HeaderFooter& f) { f.Edit1->setText(QStringLiteral("Typed title")); }, "report0.rt",
         "Typed title\r\n"},
        {"a description on a tab left",
         [](TF_HeaderFooter& f) {
             f.TabControl1->setCurrentIndex(3);
             f.Memo1->setPlainText(QStringLiteral("typed"));
             f.TabControl1->setCurrentIndex(1);
         },
         "report3.rd", "typed\r\n"},
    };
    for (const auto& way : ways)
        for (const auto& typing : typings)
            for (const AnswerCase& a : kAnswers) {
                SCOPED_TRACE(std::string(way.what) + ", " + typing.what + ", " + a.what);
                for (int n = 0; n < kReportTitleCount; ++n) {
                    QFile::remove(program.dir.File(QStringLiteral("report%1.rt").arg(n)));
                    QFile::remove(program.dir.File(QStringLiteral("report%1.rd").arg(n)));
                }
                TF_HeaderFooter f;
                f.show();
                dialogs.Clear();
                if (a.answer) {
                    typing.type(f);
                    dialogs.AnswerYesNoCancel(*a.answer);
                }
                way.leave(f);
                QCoreApplication::processEvents();
                ASSERT_EQ(dialogs.Log().size(), a.answer ? 1u : 0u);
                if (a.answer) {
                    EXPECT_EQ(dialogs.Log()[0].kind, "yesnocancel");
                    // The form's own question: it holds the report's texts, no record.
                    EXPECT_EQ(dialogs.Log()[0].text,
                              GetMessageOr(kMsgSaveHeaderTrailer,
                                           "Save the changes to the title and description of the report?"));
                }
                EXPECT_EQ(f.isVisible(), a.open);
                EXPECT_EQ(Read(QString::fromLatin1(typing.file)),
                          a.written ? typing.typedFile : QByteArray("<missing>"));
                if (a.open) {
                    // Kept as typed, and asked about again by the next way out.
                    EXPECT_TRUE(f.Changed());
                    dialogs.AnswerYesNoCancel(Answer::No);
                    f.close();
                    EXPECT_FALSE(f.isVisible());
                }
                // Shown again: what the files hold, nothing of a text let go.
                f.TabControl1->setCurrentIndex(0);
                f.show();
                EXPECT_EQ(f.Edit1->text(), a.written && QByteArray(typing.file) == "report0.rt"
                                               ? QStringLiteral("Typed title")
                                               : QString());
                EXPECT_FALSE(f.Changed());
                dialogs.Clear();
                f.close();
                EXPECT_TRUE(dialogs.Log().empty());
            }
}

TEST_F(TextFormsAsk, TheLetterheadAsksBeforeEveryWayOutDropsAChange) {
    const QByteArray company = "Alu Works\r\nRO123\r\nStr. Fabricii 1\r\n0264 111\r\n0264 112\r\n\r\n\r\nAna\r\n";
    const struct {
        const char* what;
        std::function<void(TF_Antet&)> leave;
    } ways[] = {
        {"Cancel", [](TF_Antet& f) { f.BitBtn1->click(); }},
        {"Escape", [](TF_Antet& f) { Escape(f.Edit[1]); }},
        {"the close box", [](TF_Antet& f) { f.close(); }},
    };
    const struct {
        const char* what;
        std::function<void(TF_Antet&)> type;
        std::function<bool(TF_Antet&)> shown;  // the change shows in the form
    } typings[] = {
        {"a company name", [](TF_Antet& f) { f.Edit[1]->setText(QStringLiteral("New Name")); },
         [](TF_Antet& f) { return f.Edit[1]->text() == QStringLiteral("New Name"); }},
        {"the letterhead text", [](TF_Antet& f) { f.re->setPlainText(QStringLiteral("NEW TEXT")); },
         [](TF_Antet& f) { return f.re->toPlainText() == QStringLiteral("NEW TEXT"); }},
    };
    for (const auto& way : ways)
        for (const auto& typing : typings)
            for (const AnswerCase& a : kAnswers) {
                SCOPED_TRACE(std::string(way.what) + ", " + typing.what + ", " + a.what);
                for (const char* name : {"antet.rt", "antet.bmp", "antetre.bmp"})
                    QFile::remove(program.dir.File(QString::fromLatin1(name)));
                Write(QStringLiteral("mycompany.txt"), company);
                TF_Antet f;
                f.show();
                ASSERT_EQ(f.Edit[1]->text(), QStringLiteral("Alu Works"));
                dialogs.Clear();
                if (a.answer) {
                    typing.type(f);
                    dialogs.AnswerYesNoCancel(*a.answer);
                }
                way.leave(f);
                QCoreApplication::processEvents();
                ASSERT_EQ(dialogs.Log().size(), a.answer ? 1u : 0u);
                if (a.answer)
                    EXPECT_EQ(dialogs.Log()[0].text,
                              GetMessageOr(kMsgSaveLetterhead, "Save the changes to the letterhead?"));
                EXPECT_EQ(f.isVisible(), a.open);
                EXPECT_EQ(QFile::exists(program.dir.File(QStringLiteral("antet.rt"))), a.written);
                if (a.open) {
                    EXPECT_TRUE(typing.shown(f)) << "the change is kept";
                    dialogs.AnswerYesNoCancel(Answer::No);
                    f.close();
                    EXPECT_FALSE(f.isVisible());
                }
                // Shown again: what the files hold, nothing of a change let go.
                f.show();
                EXPECT_EQ(typing.shown(f), a.written);
                EXPECT_FALSE(f.Changed());
                f.hide();
            }
}

// The letterhead shown again after No shows what the files hold, and where
// they hold nothing (no text file, no logo, no company file) an empty box:
// nothing of what was let go, in the same window.
TEST_F(TextFormsAsk, TheLetterheadAfterNoShowsWhatIsStoredAlsoWhereNothingIs) {
    const QByteArray company = "Alu Works\r\nRO123\r\nStr. Fabricii 1\r\n0264 111\r\n0264 112\r\n\r\n\r\nAna\r\n";
    for (const bool companyStored : {true, false}) {
        SCOPED_TRACE(companyStored ? "the company stored" : "nothing stored");
        for (const char* name : {"antet.rt", "antet.bmp", "antetre.bmp", "mycompany.txt"})
            QFile::remove(program.dir.File(QString::fromLatin1(name)));
        if (companyStored) Write(QStringLiteral("mycompany.txt"), company);
        TF_Antet f;
        for (int round = 0; round < 2; ++round) {
            f.show();
            EXPECT_TRUE(f.re->toPlainText().trimmed().isEmpty()) << qPrintable(f.re->toPlainText());
            EXPECT_TRUE(f.Logo().isNull());
            EXPECT_EQ(f.Edit[1]->text(), companyStored ? QStringLiteral("Alu Works") : QString());
            EXPECT_EQ(f.Edit[8]->text(), companyStored ? QStringLiteral("Ana") : QString());
            f.re->setPlainText(QStringLiteral("TYPED AND LET GO"));
            QImage logo(8, 8, QImage::Format_RGB32);
            logo.fill(Qt::red);
            f.SetLogo(logo);
            f.Edit[1]->setText(QStringLiteral("Let Go Ltd"));
            f.Edit[8]->setText(QStringLiteral("Nobody"));
            dialogs.Clear();
            dialogs.AnswerYesNoCancel(Answer::No);
            f.close();
            ASSERT_EQ(dialogs.Log().size(), 1u);
            ASSERT_FALSE(f.isVisible());
        }
        EXPECT_FALSE(QFile::exists(program.dir.File(QStringLiteral("antet.rt"))));
    }
}

// Yes with a mandatory company field empty writes nothing: the message says
// why and the letterhead stays open with what was typed.
TEST_F(TextFormsAsk, YesWithAMandatoryFieldEmptyKeepsTheLetterheadOpen) {
    TF_Antet f;
    f.show();
    f.Edit[1]->setText(QStringLiteral("Only a name"));
    dialogs.AnswerYesNoCancel(Answer::Yes);
    f.BitBtn1->click();
    ASSERT_EQ(dialogs.Log().size(), 2u);
    EXPECT_EQ(dialogs.Log()[1].text, GetMessage(300));
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.Edit[1]->text(), QStringLiteral("Only a name"));
    EXPECT_FALSE(QFile::exists(program.dir.File(QStringLiteral("mycompany.txt"))));
}

// The program's end: Header Defaults, the report titles and the letterhead,
// each with something typed, are all asked before any of them closes; Cancel
// for any one keeps all three, each with its input.
TEST_F(TextFormsAsk, TheProgramsEndAsksEveryTextFormBeforeAnyCloses) {
    program.dir.MakeSettingsDb();
    ASSERT_TRUE(program.state.ADOConnection2.Open(program.dir.File("db2.mdb"), SettingsRequiredTables()));
    Write(QStringLiteral("mycompany.txt"), "A\r\nB\r\nC\r\nD\r\nE\r\n\r\n\r\n\r\n");
    TF_EditHeader header;
    TF_HeaderFooter titles;
    TF_Antet letterhead;
    const QList<QWidget*> forms{&header, &titles, &letterhead};
    for (int cancelled = -1; cancelled < 3; ++cancelled) {
        SCOPED_TRACE(cancelled < 0 ? std::string("all No") : "Cancel for form " + std::to_string(cancelled));
        for (QWidget* w : forms) w->show();
        header.Edit1->setText(QStringLiteral("Typed designation"));
        titles.Edit1->setText(QStringLiteral("Typed title"));
        letterhead.Edit[1]->setText(QStringLiteral("Typed name"));
        dialogs.Clear();
        for (int i = 0; i < 3; ++i) dialogs.AnswerYesNoCancel(i == cancelled ? Answer::Cancel : Answer::No);
        const bool closed = CloseFormsAsking(forms);
        EXPECT_EQ(closed, cancelled < 0);
        EXPECT_EQ(int(dialogs.Log().size()), cancelled < 0 ? 3 : cancelled + 1) << "asked once each, up to Cancel";
        for (QWidget* w : forms) EXPECT_EQ(w->isVisible(), cancelled >= 0) << qPrintable(w->objectName());
        if (cancelled >= 0) {
            EXPECT_EQ(header.Edit1->text(), QStringLiteral("Typed designation"));
            EXPECT_EQ(titles.Edit1->text(), QStringLiteral("Typed title"));
            EXPECT_EQ(letterhead.Edit[1]->text(), QStringLiteral("Typed name"));
        }
        dialogs.AnswerYesNoCancel(Answer::No);
        dialogs.AnswerYesNoCancel(Answer::No);
        dialogs.AnswerYesNoCancel(Answer::No);
        for (QWidget* w : forms) w->close();
    }
    program.state.ADOConnection2.Close();
}

}  // namespace
