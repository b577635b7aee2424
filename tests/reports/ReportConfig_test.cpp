// The report configuration: "cut.cfg", the enabling rules of the boxes, the
// column counts, and the dialog around them.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <set>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "app/engine/NumberBox.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "reports/ReportExportSupport.h"
#include "reports/output/Rconfig.h"
#include "reports/contents/engine/ReportSections.h"
#include "reports/output/engine/ReportConfig.h"

using namespace kesto;

namespace {

TEST(CutConfig, BytesOfAKnownConfigurationAndTheirReadBack) {
    const CuttingWastes w{5, 10, 3, 4};
    const QByteArray bytes = EncodeCutConfig(w);
    EXPECT_EQ(bytes, QByteArray("\x05\0\0\0\x0a\0\0\0\x03\0\0\0\x04\0\0\0", 16));
    EXPECT_EQ(DecodeCutConfig(bytes), w);
    EXPECT_EQ(EncodeCutConfig({0x01020304, 0, 0, 70000}),
              QByteArray("\x04\x03\x02\x01\0\0\0\0\0\0\0\0\x70\x11\x01\0", 16));
    // Short files are the defaults, not garbage; negative wastes read as 0.
    EXPECT_EQ(DecodeCutConfig(bytes.left(15)), CuttingWastes{});
    EXPECT_EQ(DecodeCutConfig(QByteArray()), CuttingWastes{});
    EXPECT_EQ(DecodeCutConfig(EncodeCutConfig({-5, 10, -1, 4})), (CuttingWastes{0, 10, 0, 4}));
    EXPECT_EQ(DecodeCutConfig(bytes + "extra"), w);
}

TEST(CutConfig, AFileThatCannotBeWrittenIsToldToTheSink) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cut.cfg"));
    CollectedMessages messages;
    ASSERT_TRUE(WriteCutConfig(path, {5, 10, 3, 4}, messages));
    EXPECT_TRUE(messages.Texts.isEmpty());
    QFile::remove(path);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cut.cfg")));
    EXPECT_FALSE(WriteCutConfig(path, {5, 10, 3, 4}, messages));
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_EQ(messages.Texts[0],
              QStringLiteral("The file \"%1\" could not be written: a folder of that name is in its place.").arg(path));
}

TEST(CutConfig, WasteTexts) {
    const struct {
        const char* text;
        int value;
    } cases[] = {{"0", 0}, {"007", 7}, {"abc", 0}, {"", 0}, {"-", 0}, {"-5", 0}, {"12", 12}, {"99999999999", 0},
                 {"2147483647", 2147483647}, {"3.5", 0}};
    for (const auto& c : cases) EXPECT_EQ(ParseWaste(QString::fromLatin1(c.text)), c.value) << c.text;
}

// A state with only the given reports checked, after the rules ran on `tab`.
ReportConfigState With(std::initializer_list<int> reports, int tab = ReportConfigState::kTabFields, int pricesIn = 2) {
    ReportConfigState s;
    s.CheckAllReports(false);
    for (int i : reports) {
        s.r[size_t(i)].Checked = true;
        s.ReportClicked();
    }
    s.UpdateFieldChecks(tab, pricesIn);
    return s;
}

TEST(ReportConfigRules, FieldBoxesFollowTheCheckedReports) {
    // For each set of reports: which of f4..f11 are enabled and ticked afterwards.
    const struct {
        std::initializer_list<int> reports;
        int pricesIn;
        const char* fields;  // f4 f5 f6 f7 f8 f9 f10 f11
    } cases[] = {
        {{1, 2}, 2, "00000000"},
        {{3}, 2, "00001111"},
        {{4}, 2, "10010111"},
        {{5}, 2, "11110111"},
        {{6}, 2, "11110111"},
        {{7}, 2, "10101111"},
        {{1, 2, 3, 4, 5, 6, 7}, 0, "11111110"},
        {{1, 2, 3, 4, 5, 6, 7}, 1, "11111101"},
    };
    for (const auto& c : cases) {
        const ReportConfigState s = With(c.reports, ReportConfigState::kTabFields, c.pricesIn);
        QString got;
        for (int i = 4; i <= 11; ++i) {
            EXPECT_EQ(s.f[size_t(i)].Checked, s.f[size_t(i)].Enabled) << "f" << i;
            got += s.f[size_t(i)].Checked ? QLatin1Char('1') : QLatin1Char('0');
        }
        EXPECT_EQ(got, QString::fromLatin1(c.fields)) << c.fields;
        EXPECT_TRUE(s.f[2].Enabled && s.f[3].Enabled);
    }
}

TEST(ReportConfigRules, UntickingANeededFieldIsUndone) {
    const struct {
        std::initializer_list<int> reports;
        int tag;
        bool stays;
    } cases[] = {
        {{5}, 4, true}, {{5}, 5, true}, {{5}, 6, true},  {{7}, 6, false},
        {{7}, 4, true}, {{7}, 8, true}, {{3}, 8, true},  {{4}, 5, false},
    };
    for (const auto& c : cases) {
        ReportConfigState s = With(c.reports);
        s.f[size_t(c.tag)].Checked = false;
        s.Poate(c.tag);
        EXPECT_EQ(s.f[size_t(c.tag)].Checked, c.stays) << "f" << c.tag;
    }
}

TEST(ReportConfigRules, AllBoxesInteriorDimensionsAndTheCuttingOptionsTab) {
    ReportConfigState s;
    s.r[1].Checked = false;
    s.ReportClicked();
    EXPECT_FALSE(s.r11.Checked);
    EXPECT_FALSE(s.r11.Enabled);
    s.r[1].Checked = true;
    s.ReportClicked();
    EXPECT_TRUE(s.r11.Checked && s.r11.Enabled);

    // "All" on the Fields tab, cleared with r5 checked, keeps f4, f5, f6.
    s = With({5});
    s.CheckAllFields(false);
    for (int i : {2, 3, 7, 9, 10, 11}) EXPECT_FALSE(s.f[size_t(i)].Checked) << "f" << i;
    for (int i : {4, 5, 6}) EXPECT_TRUE(s.f[size_t(i)].Checked) << "f" << i;

    // On the Cutting Options tab only the price boxes follow.
    s = With({1, 2});
    s.r[5].Checked = true;
    s.UpdateFieldChecks(ReportConfigState::kTabCuttingOptions, 2);
    for (int i = 4; i <= 9; ++i) EXPECT_FALSE(s.f[size_t(i)].Enabled) << "f" << i;
    EXPECT_TRUE(s.f[10].Checked && s.f[11].Checked);

    s.CheckAllReports(false);
    EXPECT_EQ(s.SectionCount(), 0);
    EXPECT_FALSE(s.r11.Checked);
    s.CheckAllReports(true);
    EXPECT_EQ(s.SectionCount(), 6);
    EXPECT_TRUE(s.r11.Checked);
    EXPECT_EQ(With({1, 2}).SectionCount(), 1);
}

TEST(ReportConfigRules, ColumnCounts) {
    ReportConfigState s;  // as designed: every box ticked, "Both"
    const int all[] = {2, 4, 4, 8, 9, 11, 11, 9};
    for (int kind = 0; kind <= 7; ++kind) EXPECT_EQ(s.ReportColumnCount(kind), all[kind]) << kind;
    EXPECT_EQ(s.ReportColumnCount(9), 2);
    EXPECT_EQ(s.ReportColumnCount(-1), 2);
    s.f1 = 0;
    EXPECT_EQ(s.ReportColumnCount(0), 1);
    s.f[8].Checked = false;
    s.f[5].Checked = false;
    EXPECT_EQ(s.ReportColumnCount(3), 6);  // f8 counts for profiles
    EXPECT_EQ(s.ReportColumnCount(5), 9);  // f5 for materials optimised, f8 never
    EXPECT_EQ(s.ReportColumnCount(7), 7);
}

class RConfigDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.state.PricesIn = 2;
        prevDialogs = SetDialogs(&dialogs);
    }
    void TearDown() override { SetDialogs(prevDialogs); }
    QByteArray CutFile() {
        QFile f(program.dir.File(QStringLiteral("cut.cfg")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    test::ScopedProgramState program;
    ScriptedDialogs dialogs;
    UserDialogs* prevDialogs = nullptr;
};

TEST_F(RConfigDialogTest, ShowsTheStoredWastesAndOkWritesThemBack) {
    TF_RConfig f;
    f.FormShow();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("0"));
    ASSERT_TRUE(f.Button1Click());
    EXPECT_EQ(CutFile(), QByteArray(16, '\0'));

    ASSERT_TRUE(WriteCutConfig(program.dir.File(QStringLiteral("cut.cfg")), {5, 10, 3, 4}, DialogsSink()));
    f.FormShow();
    EXPECT_EQ(f.Edit1->text(), QStringLiteral("5"));
    EXPECT_EQ(f.Edit2->text(), QStringLiteral("10"));
    EXPECT_EQ(f.Edit3->text(), QStringLiteral("3"));
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("4"));
    f.Edit4->setText(QStringLiteral("007"));
    EXPECT_EQ(f.Edit4->text(), QStringLiteral("007")) << "kept as typed";
    ASSERT_TRUE(f.Button1Click());
    EXPECT_EQ(f.FrontWaste, 5);
    EXPECT_EQ(f.EndWaste, 10);
    EXPECT_EQ(f.PositioningWaste, 3);
    EXPECT_EQ(f.BladeWaste, 7);
    EXPECT_TRUE(f.FirstSection);
    EXPECT_EQ(f.SectionCount, 6);
    EXPECT_EQ(CutFile(), EncodeCutConfig({5, 10, 3, 7}));
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

// A cut.cfg that is there but cannot be read (a folder in its place, a file
// shorter than the four wastes) is told once as the dialog shows, naming the
// file and why; the boxes are not filled as if no waste were set, and the
// file stays as it was. No file at all is nothing set, told nothing.
TEST_F(RConfigDialogTest, StoredWastesThatCannotBeReadAreTold) {
    const QString path = program.dir.File(QStringLiteral("cut.cfg"));
    const auto write = [&](const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    const QString folder = GetMessageOr(kMsgFolderInPlaceOfFile, QStringLiteral("a folder of that name is in its place"));
    const QString damaged = GetMessageOr(kMsgFileContentsDamaged, QStringLiteral("its contents are damaged"));
    const struct {
        const char* what;
        std::function<void()> make;
        QString cause;  // empty: nothing told
    } cases[] = {
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }, folder},
        {"3 bytes", [&] { write("abc"); }, damaged},
        {"15 bytes", [&] { write(EncodeCutConfig({5, 10, 3, 4}).left(15)); }, damaged},
        {"no file", [] {}, QString()},
    };
    TF_RConfig f;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(path).removeRecursively();
        QFile::remove(path);
        c.make();
        const QByteArray before = CutFile();
        f.Edit1->setText(QStringLiteral("8"));  // what the box showed before
        dialogs.Clear();
        f.FormShow();
        EXPECT_EQ(f.Edit1->text(), QStringLiteral("8"));
        EXPECT_EQ(CutFile(), before) << "the file stays as it was";
        if (c.cause.isEmpty()) {
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join(" | "));
            continue;
        }
        ASSERT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join(" | "));
        const QString told = dialogs.Messages()[0];
        EXPECT_TRUE(told.contains("\"" + path + "\"")) << qPrintable(told);
        EXPECT_TRUE(told.contains(c.cause)) << qPrintable(told);
    }
    QDir(path).removeRecursively();
}

// A waste box keeps what is typed; OK refuses a text that is no waste (no
// whole number of millimetres from 0 to 1000), naming the box by its label,
// with the Cutting Options tab shown and the box focused; nothing is written
// and the wastes stay as they were.
TEST_F(RConfigDialogTest, OkRefusesAWasteThatIsNoneNamingItsBox) {
    ASSERT_TRUE(WriteCutConfig(program.dir.File(QStringLiteral("cut.cfg")), {5, 10, 3, 4}, DialogsSink()));
    TF_RConfig f;
    f.FormShow();
    const QByteArray stored = CutFile();
    const struct {
        QLineEdit* box;
        const char* typed;
        const char* named;  // null: taken
        int32_t value;
    } cases[] = {{f.Edit1, "abc", "Front Waste :", 0},     {f.Edit2, "-5", "End Waste :", 0},
                 {f.Edit3, "1e308", "Positioning :", 0},   {f.Edit4, "2.5", "Blade Waste :", 0},
                 {f.Edit4, "", "Blade Waste :", 0},        {f.Edit1, "1001", "Front Waste :", 0},
                 {f.Edit1, " 12 ", nullptr, 12},           {f.Edit4, "1000", nullptr, 1000},
                 {f.Edit2, "0", nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box->objectName().toStdString()) + " = \"" + c.typed + "\"");
        f.FormShow();
        f.RaportsConfig->setCurrentIndex(ReportConfigState::kTabRaports);
        c.box->setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(c.box->text(), QString::fromLatin1(c.typed));
        dialogs.Clear();
        const bool ok = f.Button1Click();
        if (c.named) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(dialogs.Messages(), QStringList(NumberBoxRefusal(QString::fromLatin1(c.named),
                                                                       QString::fromLatin1(c.typed), {0, 1000, true})));
            EXPECT_EQ(f.RaportsConfig->currentIndex(), int(ReportConfigState::kTabCuttingOptions));
            EXPECT_EQ(f.focusWidget(), c.box);
            EXPECT_EQ(c.box->text(), QString::fromLatin1(c.typed)) << "kept as typed";
            EXPECT_EQ(CutFile(), stored) << "nothing written";
            EXPECT_EQ(f.FrontWaste, 0);
        } else {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join(" | "));
            CuttingWastes w;
            ASSERT_TRUE(ReadCutConfig(program.dir.File(QStringLiteral("cut.cfg")), &w));
            const int32_t got = c.box == f.Edit1 ? w.Front : c.box == f.Edit2 ? w.End : c.box == f.Edit3 ? w.Positioning : w.Blade;
            EXPECT_EQ(got, c.value);
            ASSERT_TRUE(WriteCutConfig(program.dir.File(QStringLiteral("cut.cfg")), {5, 10, 3, 4}, DialogsSink()));
            f.FrontWaste = 0;
        }
    }
}

TEST_F(RConfigDialogTest, ClicksFollowTheRulesAndAFailedWriteKeepsTheDialogOpen) {
    TF_RConfig f;
    f.FormShow();
    f.r[1]->click();  // unticked: "Interior dimensions" off and disabled
    EXPECT_FALSE(f.r11->isChecked());
    EXPECT_FALSE(f.r11->isEnabled());
    f.CheckBox1->click();  // "All" off
    f.r[2]->click();
    f.RaportsConfig->setCurrentIndex(ReportConfigState::kTabFields);
    for (int i = 4; i <= 11; ++i) EXPECT_FALSE(f.f[size_t(i)]->isEnabled()) << "f" << i;
    EXPECT_EQ(f.ReportColumnCount(2), 4);

    f.RaportsConfig->setCurrentIndex(ReportConfigState::kTabRaports);
    f.r[5]->click();
    f.RaportsConfig->setCurrentIndex(ReportConfigState::kTabFields);
    EXPECT_TRUE(f.f[4]->isChecked());
    f.f[4]->click();  // needed by r5: ticked again
    EXPECT_TRUE(f.f[4]->isChecked());
    f.f[9]->click();
    EXPECT_FALSE(f.f[9]->isChecked());
    EXPECT_EQ(f.ReportColumnCount(5), 2 + 2 + 4 + 2);

    // "cut.cfg" cannot be written: the user is told and the dialog stays.
    QDir(program.dir.Path()).mkdir(QStringLiteral("cut.cfg"));
    EXPECT_FALSE(f.Button1Click());
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages().first().contains(QStringLiteral("cut.cfg")));
}

// The sections' table: one flag per row, the List of Parts first and without a
// writer (the general report lays it out per position), and the count the
// progress bar takes is the number of chosen rows the driver runs.
TEST(ReportSectionTable, EveryRowHasItsOwnFlagAndTheCountFollowsTheChosenRows) {
    const auto table = ReportSectionTable();
    ASSERT_FALSE(table.empty());
    EXPECT_EQ(table.front().Id, 1);
    EXPECT_EQ(table.front().Write, nullptr);
    std::set<int> ids;
    int previous = 0;
    for (const ReportSection& s : table) {
        EXPECT_GT(s.Id, previous) << "the rows follow their ids";
        previous = s.Id;
        EXPECT_LT(size_t(s.Id), ReportConfigState{}.r.size()) << s.Caption;
        EXPECT_TRUE(ids.insert(s.Id).second) << s.Caption;
        EXPECT_STRNE(s.Caption, "");
        if (s.Id != 1) {
            EXPECT_NE(s.Write, nullptr) << s.Caption;
            EXPECT_STRNE(s.FailureSuffix, "") << s.Caption;
        }
    }
    // Every combination of the report boxes.
    for (unsigned mask = 0; mask < (1u << table.size()); ++mask) {
        ReportConfigState c;
        for (size_t k = 0; k < table.size(); ++k) c.r[size_t(table[k].Id)].Checked = (mask >> k) & 1u;
        EXPECT_EQ(ChosenSectionCount(c), c.SectionCount()) << mask;
    }
}

TEST_F(RConfigDialogTest, ShowsABoxPerSectionInTheTablesOrder) {
    TF_RConfig f;
    QWidget* page = f.RaportsConfig->widget(ReportConfigState::kTabRaports);
    ASSERT_NE(page, nullptr);
    const QList<QCheckBox*> boxes = page->findChildren<QCheckBox*>(Qt::FindDirectChildrenOnly);
    QStringList shown;
    for (QCheckBox* b : boxes)
        if (b != f.r11 && b != f.CheckBox1) shown << b->objectName() + QLatin1Char('=') + b->text();
    QStringList expected;
    for (const ReportSection& s : ReportSectionTable()) {
        ASSERT_NE(f.r[size_t(s.Id)], nullptr) << s.Caption;
        EXPECT_EQ(f.r[size_t(s.Id)]->text(), QString::fromLatin1(s.Caption));
        expected << QStringLiteral("r%1=").arg(s.Id) + QString::fromLatin1(s.Caption);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(expected.first(), QStringLiteral("r1=List of Parts (LoP)"));
    EXPECT_EQ(expected.last(), QStringLiteral("r7=Glasses"));
}

}  // namespace
