/*
 * Checks how the program's settings are turned into bytes and back, and how those bytes are kept
 * in a file. Encoding writes the fields in a fixed order, each text preceded by its length in
 * bytes. Decoding reads them in the same order, returns how many it took and stops at the first
 * one it cannot accept, leaving the rest of the record alone. Writing a file refuses a text above
 * 255 bytes before the old file is touched, so what was stored can be read back.
 */
#include <QFile>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/Config.h"
#include "platform/Files.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// The next test spells out the bytes of this record by hand, so a value changed here must be
// changed there too. Of the five closing flags only CostPerPiece is set, which makes a shift by
// one flag visible.
ConfigRecord Known() {
    ConfigRecord c;
    c.LangId = 2;
    c.LastProject = 7;
    c.ImageBackground = 0xFFFFFF;
    c.DetailedPrice = false;
    c.PricesIn = 0;
    c.DefaultCurrency = QStringLiteral("EUR");
    c.ProjectsDbPath = QStringLiteral("/a/p.mdb");
    c.SettingsDbPath = QStringLiteral("/a/s.mdb");
    c.CostPerPiece = true;
    return c;
}

}  // namespace

TEST(Config, KnownRecordHasExactBytes) {
    // Numbers take four bytes, lowest byte first, so 2 is 02000000. Texts have no end mark, only
    // the count before them. Files already on disk depend on this layout: a field moved or widened
    // would make them read wrongly.
    const QByteArray expected = QByteArray::fromHex(
        "02000000"                      // language
        "07000000"                      // last project
        "ffffff00"                      // background colour
        "00"                            // detailed price
        "00000000"                      // prices in
        "03000000" "455552"             // "EUR"
        "08000000" "2f612f702e6d6462"   // "/a/p.mdb"
        "08000000" "2f612f732e6d6462"   // "/a/s.mdb"
        "00" "00" "00" "01" "00");      // flags: designation, op costs, time, per piece, simple
    EXPECT_EQ(EncodeConfig(Known()).toHex(), expected.toHex());
    // The 34 are the 17 bytes before the first text, three counts of 4 bytes and five flags of 1
    // byte. The texts add 3, 8 and 8.
    EXPECT_EQ(expected.size(), 34 + 3 + 8 + 8);

    ConfigRecord back;
    EXPECT_EQ(DecodeConfig(expected, back), kConfigFields);
    EXPECT_EQ(back, Known());
}

TEST(Config, EmptyTextsGiveThirtyFourBytes) {
    ConfigRecord c;
    EXPECT_EQ(EncodeConfig(c).size(), 34);
    ConfigRecord back;
    // Filled beforehand, so that an empty text has to overwrite what the record held and is not
    // merely skipped.
    back.DefaultCurrency = QStringLiteral("x");
    DecodeConfig(EncodeConfig(c), back);
    EXPECT_EQ(back, c);
}

TEST(Config, LongAndUtf8PathsRoundTrip) {
    ConfigRecord c = Known();
    // The longest path that is accepted. The path below has 17 characters but 18 bytes, so a count
    // taken in characters would cut it short.
    c.ProjectsDbPath = QString(255, QLatin1Char('p'));
    c.SettingsDbPath = QStringLiteral("/data/\u0219antier.mdb");  // UTF-8 bytes
    ConfigRecord back;
    DecodeConfig(EncodeConfig(c), back);
    EXPECT_EQ(back, c);
}

TEST(Config, DamagedFilesKeepDefaultsForTheRest) {
    const QByteArray good = EncodeConfig(Known());
    struct Case {
        const char* what;
        QByteArray bytes;
        QString currency;
        QString projects;
        bool costPerPiece;
    };
    // Byte 17 is where the currency's count begins, after four numbers of 4 bytes and one flag.
    // Each damaged count is put in that place.
    QByteArray hugeCount = good.left(17);
    hugeCount.append(QByteArray::fromHex("ffffff7f"));  // 2^31-1 bytes
    QByteArray negative = good.left(17);
    negative.append(QByteArray::fromHex("ffffffff"));
    QByteArray pastEnd = good.left(17);
    pastEnd.append(QByteArray::fromHex("64000000") + "EUR");  // 100 bytes announced, 3 present
    QByteArray over255 = good.left(17);
    // The count is 256 and all 256 bytes follow, so it is the limit of 255 alone that rejects this
    // text, not the end of the data.
    over255.append(QByteArray::fromHex("00010000") + QByteArray(256, 'x'));
    QByteArray notUtf8 = good.left(17);
    notUtf8.append(QByteArray::fromHex("64000000") + QByteArray(100, '\xA7'));
    // The last three columns are what the record must hold afterwards. Cutting two bytes takes
    // away CostPerPiece and the flag after it, so there the texts survive but the flag falls back
    // to false.
    const Case cases[] = {
        {"cut after the fifth field", good.left(17), "", "", false},
        {"cut inside a count", good.left(19), "", "", false},
        {"huge count", hugeCount, "", "", false},
        {"negative count", negative, "", "", false},
        {"count past the end", pastEnd, "", "", false},
        {"count above 255", over255, "", "", false},
        {"cut before the last flags", good.left(good.size() - 2), "EUR", "/a/p.mdb", false},
        {"empty file", QByteArray(), "", "", false},
        // 100 bytes that are not UTF-8 would read as 300 bytes of replacement characters.
        {"currency not in UTF-8, too long once read", notUtf8, "", "", false},
    };
    for (const Case& c : cases) {
        ConfigRecord r;
        const int fields = DecodeConfig(c.bytes, r);
        EXPECT_LT(fields, kConfigFields) << c.what;
        SCOPED_TRACE(c.what);
        EXPECT_EQ(r.DefaultCurrency, c.currency);
        EXPECT_EQ(r.ProjectsDbPath, c.projects);
        EXPECT_EQ(r.CostPerPiece, c.costPerPiece);
        if (c.bytes.size() >= 4) EXPECT_EQ(r.LangId, 2);
    }
}

// Whatever a file gave is stored again as the program closes: the file the
// fuzzer found held a path of 91 bytes, 86 of them not UTF-8, read as 263
// bytes the writer refused, so the settings were never saved again.
TEST(Config, WhatAFileGaveCanBeStoredAgain) {
    const QByteArray found = QByteArray::fromBase64(
        "AQAARVVSNQAAAABvL2RiAAAAAAAAWwAAAAAAAAAAp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6"
        "enp6enp6enp6enp6enp6enp6enp6enp6enp6enp6enpwAAAAA=");
    test::ProgramFolder folder;
    ConfigRecord read;
    const int fields = DecodeConfig(found, read);
    // The five fields before the texts and the currency make six. The path would be the seventh:
    // its 5 good bytes and 86 replacement characters of 3 bytes each come to 263.
    EXPECT_EQ(fields, 6) << "reading stops at the path";
    EXPECT_TRUE(read.ProjectsDbPath.isEmpty());
    CollectedMessages messages;
    ASSERT_TRUE(WriteConfigFile(folder.File("kesto.cfg"), read, messages)) << qPrintable(messages.Texts.join('\n'));
    ConfigRecord again;
    int fieldsAgain = 0;
    ASSERT_TRUE(ReadConfigFile(folder.File("kesto.cfg"), again, &fieldsAgain));
    EXPECT_EQ(fieldsAgain, kConfigFields);
    EXPECT_EQ(again, read);
}

TEST(Config, WriterRefusesOverlongTextAndKeepsOldFile) {
    test::ProgramFolder dir;
    const QString path = dir.File(QStringLiteral("kesto.cfg"));
    CollectedMessages messages;
    ASSERT_TRUE(WriteConfigFile(path, Known(), messages));
    ConfigRecord bad = Known();
    bad.ProjectsDbPath = QString(256, QLatin1Char('p'));
    EXPECT_FALSE(WriteConfigFile(path, bad, messages));
    ASSERT_EQ(messages.Texts.size(), 1);
    EXPECT_TRUE(messages.Texts[0].contains("255")) << qPrintable(messages.Texts[0]);
    ConfigRecord back;
    // Reading the first record back shows that the refused write neither emptied nor shortened the
    // file.
    ASSERT_TRUE(ReadConfigFile(path, back));
    EXPECT_EQ(back, Known());
}

TEST(Config, WriterReportsAFolderThatCannotBeWritten) {
    CollectedMessages messages;
    EXPECT_FALSE(WriteConfigFile(QStringLiteral("/nonexistent-dir/kesto.cfg"), Known(), messages));
    ASSERT_EQ(messages.Texts.size(), 1) << "why it was not written";
    EXPECT_FALSE(messages.Texts[0].isEmpty());
}

TEST(Config, MissingFileLeavesRecordUnchanged) {
    // Starts from a filled record, since one with default values could not show whether a failed
    // read had reset it.
    ConfigRecord r = Known();
    EXPECT_FALSE(ReadConfigFile(QStringLiteral("/nonexistent-dir/kesto.cfg"), r));
    EXPECT_EQ(r, Known());
}
