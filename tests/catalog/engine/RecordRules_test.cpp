// The rules the catalog editors keep on a record's values, each where a user
// meets it: the rows of a series (its profiles, its sets) need their whole
// key and are stored once; the boxes of a set and of an item group with a
// fixed set of meanings take only those; a value is checked when it or one it
// depends on was typed, so a stored one never blocks the edit of another.
#include "catalog/CatalogFixture.h"
#include "catalog/engine/EditorSetups.h"
#include "catalog/engine/RecordEditor.h"
#include "catalog/engine/SeriesColourCompanySetups.h"
#include "catalog/engine/SetsEditor.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

struct RecordRules : test::CatalogFixture {
    void SetUp() override {
        CatalogFixture::SetUp();
        if (HasFatalFailure()) return;
        state.AdministratorMode = true;
        CollectedMessages loadNotes;
        LoadSets(Db(), loadNotes);
        LoadColours(Db(), loadNotes);
    }

    // Stands on the row whose `column` is `value`.
    static bool Locate(RecordEditor& e, const char* column, const QString& value) {
        TableDataset& d = e.Data();
        if (!d.First()) return false;
        do {
            if (d.Text(QLatin1String(column)) == value) return true;
        } while (!d.IsLast() && d.Next());
        return false;
    }

    QStringList All(const QString& table) {
        return test::Rows(Db(), QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(table));
    }
};

}  // namespace

// Series-profiles and Series-sets: a new row with a part of its key empty,
// or with the key of a row stored already (in any letter case, with blanks
// at its ends, or copied with "S"), is refused naming the box or the key;
// nothing is stored. A row with a new key is stored, and a stored row keeps
// taking edits of its other values.
TEST_F(RecordRules, ASeriesRowNeedsItsWholeKeyAndIsStoredOnce) {
    struct Table {
        EditorSetup (*setup)();
        const char* table;
        std::vector<const char*> key;  // the key columns
        std::vector<const char*> stored;  // the key of a demo row
        const char* other;  // a column outside the key
    } tables[] = {{&SeriesProfilesEditorSetup, "Series_Profiles", {"Series", "Prof_Nr"}, {"K50", "K50-101"}, "TypeCode"},
                  {&SeriesSetsEditorSetup,
                   "Series_Sets",
                   {"Series", "Coords", "Sets_Nr"},
                   {"K50", "3A", "DD-50"},
                   "Prof_Code"}};
    for (const Table& t : tables) {
        SCOPED_TRACE(t.table);
        RecordEditor e(Db(), t.setup(), DialogsSink());
        ASSERT_TRUE(e.Open());
        TableDataset& d = e.Data();
        const QStringList before = All(QLatin1String(t.table));
        const auto typeKey = [&](const std::vector<QString>& values) {
            for (size_t i = 0; i < t.key.size(); ++i) d.SetText(QLatin1String(t.key[i]), values[i]);
        };
        const auto refused = [&](const QString& named) {
            dialogs.Clear();
            EXPECT_FALSE(e.Press(Button::Post));
            ASSERT_EQ(dialogs.Messages().size(), 1);
            EXPECT_TRUE(dialogs.Messages()[0].contains(named)) << qPrintable(dialogs.Messages()[0]);
            EXPECT_TRUE(d.IsEditing()) << "the record stays for the user to mend";
            EXPECT_EQ(All(QLatin1String(t.table)), before);
        };
        // Each part of the key left empty (or blank), the others typed.
        for (size_t empty = 0; empty < t.key.size(); ++empty) {
            SCOPED_TRACE(t.key[empty]);
            ASSERT_TRUE(e.Press(Button::Insert));
            std::vector<QString> values;
            for (size_t i = 0; i < t.key.size(); ++i) values.push_back(i == empty ? QStringLiteral(" ") : "NEW");
            typeKey(values);
            refused(GetMessage(kMsgRowKeyNeedsValue).arg(QLatin1String(t.key[empty])));
            e.Press(Button::Cancel);
        }
        // The key of a stored row, as it is, in other letters, with blanks.
        const auto storedKey = [&](auto change) {
            std::vector<QString> v;
            for (const char* s : t.stored) v.push_back(change(QString::fromLatin1(s)));
            return v;
        };
        for (const auto& key : {storedKey([](QString s) { return s; }), storedKey([](QString s) { return s.toLower(); }),
                                storedKey([](QString s) { return s + QStringLiteral(" "); })}) {
            SCOPED_TRACE(key[0].toStdString() + "/" + key[1].toStdString());
            ASSERT_TRUE(e.Press(Button::Insert));
            typeKey(key);
            refused(QStringLiteral("exists already"));
            e.Press(Button::Cancel);
        }
        // "S" on the stored row: the copy is refused until its key changes.
        ASSERT_TRUE(Locate(e, t.key.back(), QLatin1String(t.stored.back())));
        ASSERT_TRUE(CopyAsNewAtEnd(e));
        refused(QStringLiteral("exists already"));
        d.SetText(QLatin1String(t.key.back()), QStringLiteral("NEW-1"));
        dialogs.Clear();
        EXPECT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
        EXPECT_EQ(All(QLatin1String(t.table)).size(), before.size() + 1);
        // The stored row's other value, and its own key in other letters.
        ASSERT_TRUE(Locate(e, t.key.back(), QLatin1String(t.stored.back())));
        d.SetText(QLatin1String(t.other), QStringLiteral("15"));
        d.SetText(QLatin1String(t.key.back()), QString::fromLatin1(t.stored.back()).toLower());
        EXPECT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
    }
}

// A catalog editor's own key left empty, or typed as another record's, is
// refused in the user's language, naming the field (and the key); nothing
// is stored.
TEST_F(RecordRules, TheKeysRefusalsSpeakTheUsersLanguage) {
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(Db(), lang, notes));
        RecordEditor e(Db(), ItemsEditorSetup(), DialogsSink());
        ASSERT_TRUE(e.Open());
        const QStringList before = All(QStringLiteral("Items"));
        const QString caption = e.Data().FieldCaptionOf(QStringLiteral("ITEM_NO"));
        const struct {
            QString typed;
            QString refusal;
        } cases[] = {
            {QStringLiteral(" "), (lang == 1 ? QStringLiteral("The field %1 needs a value; the record is not saved.")
                                             : QStringLiteral("Campul %1 trebuie completat; inregistrarea nu este salvata."))
                                      .arg(caption)},
            {QStringLiteral("C50-01"),
             (lang == 1 ? QStringLiteral("A record with %1 exists already; the record is not saved.")
                        : QStringLiteral("Exista deja o inregistrare cu %1; inregistrarea nu este salvata."))
                 .arg(caption + QStringLiteral(" = C50-01"))},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            ASSERT_TRUE(e.Press(Button::Insert));
            e.Data().SetText(QStringLiteral("ITEM_NO"), c.typed);
            dialogs.Clear();
            EXPECT_FALSE(e.Press(Button::Post));
            EXPECT_EQ(dialogs.Messages(), QStringList{c.refusal});
            EXPECT_TRUE(e.Data().IsEditing());
            EXPECT_EQ(All(QStringLiteral("Items")), before);
            e.Press(Button::Cancel);
        }
    }
    CollectedMessages notes;
    EXPECT_TRUE(LoadMessages(Db(), 1, notes));
}

// A Series-profiles row that repeats a stored one, and what the database
// itself refuses (a value a NOT NULL column lacks, one a UNIQUE column holds
// already), are refused in the user's language in the editor's words.
TEST_F(RecordRules, ARepeatedRowAndTheDatabasesRefusalsSpeakTheUsersLanguage) {
    // A table of the catalog whose description is needed and is not stored
    // twice.
    ASSERT_TRUE(Db().Exec(QStringLiteral("DROP TABLE Opt_Params")));
    ASSERT_TRUE(Db().Exec(QStringLiteral(
        "CREATE TABLE Opt_Params (OptNr TEXT NOT NULL COLLATE NOCASE PRIMARY KEY, Description TEXT NOT NULL UNIQUE, "
        "Min REAL, Max REAL, Step REAL, MinRest REAL, Add45 REAL, Add90 REAL, Other REAL)")));
    ASSERT_TRUE(Db().Exec(QStringLiteral("INSERT INTO Opt_Params (OptNr, Description) VALUES ('1', 'Bars')")));
    EditorSetup fixture;
    fixture.table = QStringLiteral("Opt_Params");
    fixture.keyColumn = QStringLiteral("OptNr");
    const auto exists = [](int lang) {
        return lang == 1 ? QStringLiteral("A record with %1 exists already; the record is not saved.")
                         : QStringLiteral("Exista deja o inregistrare cu %1; inregistrarea nu este salvata.");
    };
    const auto needsValue = [](int lang) {
        return lang == 1 ? QStringLiteral("The field %1 needs a value; the record is not saved.")
                         : QStringLiteral("Campul %1 trebuie completat; inregistrarea nu este salvata.");
    };
    for (const int lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(Db(), lang, notes));
        const auto refused = [&](RecordEditor& e, const QString& table, const QString& said) {
            const QStringList before = All(table);
            dialogs.Clear();
            EXPECT_FALSE(e.Press(Button::Post));
            EXPECT_EQ(dialogs.Messages(), QStringList{said});
            EXPECT_TRUE(e.Data().IsEditing());
            EXPECT_EQ(All(table), before);
            e.Press(Button::Cancel);
        };
        {
            RecordEditor e(Db(), SeriesProfilesEditorSetup(), DialogsSink());
            ASSERT_TRUE(e.Open());
            TableDataset& d = e.Data();
            ASSERT_TRUE(e.Press(Button::Insert));
            d.SetText(QStringLiteral("Series"), QStringLiteral("K50"));
            d.SetText(QStringLiteral("Prof_Nr"), QStringLiteral("K50-101"));
            refused(e, QStringLiteral("Series_Profiles"),
                    exists(lang).arg(d.FieldCaptionOf(QStringLiteral("Series")) + QStringLiteral(" = K50, ") +
                                     d.FieldCaptionOf(QStringLiteral("Prof_Nr")) + QStringLiteral(" = K50-101")));
        }
        RecordEditor e(Db(), fixture, DialogsSink());
        ASSERT_TRUE(e.Open());
        TableDataset& d = e.Data();
        // NOT NULL: a new record without a description.
        ASSERT_TRUE(e.Press(Button::Insert));
        d.SetText(QStringLiteral("OptNr"), QStringLiteral("9"));
        refused(e, QStringLiteral("Opt_Params"),
                needsValue(lang).arg(d.FieldCaptionOf(QStringLiteral("Description"))));
        // UNIQUE: a new record with a stored description.
        ASSERT_TRUE(e.Press(Button::Insert));
        d.SetText(QStringLiteral("OptNr"), QStringLiteral("9"));
        d.SetText(QStringLiteral("Description"), QStringLiteral("Bars"));
        refused(e, QStringLiteral("Opt_Params"),
                exists(lang).arg(d.FieldCaptionOf(QStringLiteral("Description")) + QStringLiteral(" = Bars")));
    }
    state.LangId = 1;
    CollectedMessages notes;
    EXPECT_TRUE(LoadMessages(Db(), 1, notes));
}

// A series row stored with blanks at the ends of its key (as an import or an
// older program wrote it) is the same row as the key typed without them, in
// any letter case: a new row of that key is refused and nothing is stored.
TEST_F(RecordRules, AStoredSeriesKeyWithBlanksAtItsEndsIsTheSameKey) {
    struct Table {
        EditorSetup (*setup)();
        const char* table;
        std::vector<const char*> key;
        std::vector<const char*> demo;    // the key of a demo row
        std::vector<const char*> stored;  // as it is stored here
        std::vector<const char*> typed;   // as a new row is typed
    } tables[] = {{&SeriesProfilesEditorSetup,
                   "Series_Profiles",
                   {"Series", "Prof_Nr"},
                   {"K50", "K50-101"},
                   {" K50 ", "K50-101 "},
                   {"K50", "k50-101"}},
                  {&SeriesSetsEditorSetup,
                   "Series_Sets",
                   {"Series", "Coords", "Sets_Nr"},
                   {"K50", "3A", "DD-50"},
                   {" K50 ", " 3A", "DD-50 "},
                   {"K50", "3a", "dd-50"}}};
    for (const Table& t : tables) {
        SCOPED_TRACE(t.table);
        QStringList set, where;
        QVariantList values;
        for (size_t i = 0; i < t.key.size(); ++i) {
            set << QStringLiteral("%1 = ?").arg(QLatin1String(t.key[i]));
            values << QString::fromLatin1(t.stored[i]);
        }
        for (size_t i = 0; i < t.key.size(); ++i) {
            where << QStringLiteral("%1 = ?").arg(QLatin1String(t.key[i]));
            values << QString::fromLatin1(t.demo[i]);
        }
        ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                  .arg(QLatin1String(t.table), set.join(", "), where.join(" AND ")),
                              values));
        ASSERT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE Series = ' K50 '").arg(QLatin1String(t.table))), 1);
        RecordEditor e(Db(), t.setup(), DialogsSink());
        ASSERT_TRUE(e.Open());
        const QStringList before = All(QLatin1String(t.table));
        ASSERT_TRUE(e.Press(Button::Insert));
        for (size_t i = 0; i < t.key.size(); ++i)
            e.Data().SetText(QLatin1String(t.key[i]), QString::fromLatin1(t.typed[i]));
        dialogs.Clear();
        EXPECT_FALSE(e.Press(Button::Post));
        ASSERT_EQ(dialogs.Messages().size(), 1);
        EXPECT_TRUE(dialogs.Messages()[0].contains(QStringLiteral("exists already"))) << qPrintable(dialogs.Messages()[0]);
        EXPECT_TRUE(e.Data().IsEditing());
        EXPECT_EQ(All(QLatin1String(t.table)), before);
    }
}

// Every catalog editor whose key is a code takes no second record of a
// stored code typed in other letters or with blanks at its ends, as a new
// record or as another record's new key: the refusal names the stored code
// and nothing is stored. A record's own code retyped in other letters is
// still its own.
TEST_F(RecordRules, ACodeKeyIsOneInAnyLetterCaseAndWithoutItsEndBlanks) {
    struct Editor {
        EditorSetup (*setup)();
        const char* table;
        const char* key;
        const char* stored;  // a demo record's code
        const char* other;   // another demo record's code
    } editors[] = {
        {&ItemsEditorSetup, "ITEMS", "ITEM_NO", "K50-101", "K50-201"},
        {&ProfilesEditorSetup, "PROFILES", "PROF_NR", "K50-101", "K50-201"},
        {&SetsEditorSetup, "SETS", "SETS_NR", "DK-50", "FIX-50"},
        {&ItemGroupsEditorSetup, "Item_Groups", "GroupNr", "20", "10"},
        {&ColoursEditorSetup, "culori", "cod_culoare", "RAL9005", "RAL8017"},
        {&SeriiEditorSetup, "Serii", "Seria", "K50", "T50"},
        {&OptParamsEditorSetup, "Opt_Params", "OptNr", "1", "2"},
    };
    for (const Editor& t : editors) {
        SCOPED_TRACE(t.table);
        RecordEditor e(Db(), t.setup(), DialogsSink());
        ASSERT_TRUE(e.Open());
        TableDataset& d = e.Data();
        const QString stored = QString::fromLatin1(t.stored);
        const QString caption = d.FieldCaptionOf(QLatin1String(t.key));
        const QStringList before = All(QLatin1String(t.table));
        const auto refused = [&] {
            dialogs.Clear();
            EXPECT_FALSE(e.Press(Button::Post));
            EXPECT_EQ(dialogs.Messages(),
                      QStringList{GetMessage(kMsgRowExists).arg(caption + QStringLiteral(" = ") + stored)});
            EXPECT_TRUE(d.IsEditing()) << "the record stays for the user to mend";
            EXPECT_EQ(All(QLatin1String(t.table)), before);
        };
        for (const QString& typed : {stored.toLower() + QStringLiteral(" "), QStringLiteral(" ") + stored,
                                     QStringLiteral(" ") + stored.toLower() + QStringLiteral("  ")}) {
            SCOPED_TRACE(typed.toStdString());
            ASSERT_TRUE(e.Press(Button::Insert));
            d.SetText(QLatin1String(t.key), typed);
            refused();
            e.Press(Button::Cancel);
            // Another record renamed to it.
            ASSERT_TRUE(Locate(e, t.key, QLatin1String(t.other)));
            d.SetText(QLatin1String(t.key), typed);
            refused();
            e.Press(Button::Cancel);
        }
        ASSERT_TRUE(Locate(e, t.key, stored));
        d.SetText(QLatin1String(t.key), stored.toLower());
        dialogs.Clear();
        EXPECT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
    }
}

// A stored row twice (as the table may hold from before) does not block
// the edit of a value outside its key.
TEST_F(RecordRules, ARowStoredTwiceStillTakesAnEditOutsideItsKey) {
    ASSERT_TRUE(Db().Exec(
        QStringLiteral("INSERT INTO Series_Profiles (Series, Prof_Nr, TypeCode) VALUES ('K50', 'K50-101', '01')")));
    RecordEditor e(Db(), SeriesProfilesEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    ASSERT_TRUE(Locate(e, "Prof_Nr", "K50-101"));
    e.Data().SetText(QStringLiteral("TypeCode"), QStringLiteral("+01"));
    EXPECT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
}

// A set's number of casement parts is a whole number from 0 to 9, its flags
// Y or N (or nothing), its side I or A (or nothing); an item group's cut-off
// Y or N, its listing P or nothing, its type of material 1 to 4. Anything
// else is refused naming the box and what it takes; nothing is stored.
TEST_F(RecordRules, ABoxWithAFixedSetOfMeaningsTakesOnlyThose) {
    RecordEditor sets(Db(), SetsEditorSetup(), DialogsSink());
    AttachSetHeaderCheck(sets);
    RecordEditor groups(Db(), ItemGroupsEditorSetup(), DialogsSink());
    AttachItemGroupValuesCheck(groups);
    struct Case {
        RecordEditor* editor;
        const char* column;
        const char* typed;
        const char* takes;  // null: taken
    } cases[] = {
        {&sets, "SETS_NUMCA", "abc", "0 ... 9"},  {&sets, "SETS_NUMCA", "-1", "0 ... 9"},
        {&sets, "SETS_NUMCA", "10", "0 ... 9"},   {&sets, "SETS_NUMCA", "1.5", "0 ... 9"},
        {&sets, "SETS_NUMCA", "", "needs"},       {&sets, "SETS_NUMCA", "2", nullptr},
        {&sets, "SETS_NUMCA", "0", nullptr},      {&sets, "SETS_NUMCA", "9", nullptr},
        {&sets, "SETS_CAYN", "Q", "Y, N"},        {&sets, "SETS_CAYN", "y", "Y, N"},
        {&sets, "SETS_CAYN", "Y ", "Y, N"},       {&sets, "SETS_CAYN", "Y", nullptr},
        {&sets, "SETS_CAYN", "", nullptr},        {&sets, "SETS_APYN", "Yes", "Y, N"},
        {&sets, "SETS_KPYN", "1", "Y, N"},        {&sets, "SETS_MRYN", "N", nullptr},
        {&sets, "SETS_IA", "Z", "I, A"},          {&sets, "SETS_IA", "A", nullptr},
        {&sets, "SETS_IA", "I", nullptr},         {&groups, "CutOff", "Q", "Y, N"},
        {&groups, "CutOff", "N", nullptr},        {&groups, "PosListing", "X", "P"},
        {&groups, "PosListing", "", nullptr},     {&groups, "PosListing", "P", nullptr},
        {&groups, "MatType", "0", "MatType"},     {&groups, "MatType", "5", "MatType"},
        {&groups, "MatType", "4", nullptr},
    };
    ASSERT_TRUE(sets.Open());
    ASSERT_TRUE(groups.Open());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = '" + c.typed + "'");
        TableDataset& d = c.editor->Data();
        d.Cancel();
        ASSERT_TRUE(d.First());
        const QStringList before = All(d.Table());
        dialogs.Clear();
        d.SetText(QLatin1String(c.column), QLatin1String(c.typed));
        if (!c.takes) {
            EXPECT_TRUE(c.editor->Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
            EXPECT_EQ(Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = 1").arg(c.column, d.Table())).toString(),
                      QLatin1String(c.typed));
            continue;
        }
        EXPECT_FALSE(c.editor->Press(Button::Post));
        EXPECT_EQ(dialogs.Messages().size(), 1);
        const QString said = dialogs.Messages().join('\n');
        EXPECT_TRUE(said.contains(QLatin1String(c.column))) << qPrintable(said);
        EXPECT_TRUE(said.contains(QLatin1String(c.takes))) << qPrintable(said);
        EXPECT_EQ(All(d.Table()), before);
    }
}

// Optimising parameters: Max is checked again when only Min was typed (a
// Min above the stored Max is refused naming Max), and Step when only Max
// was; values left as stored are not checked.
TEST_F(RecordRules, AnOptimisingParameterChecksWhatDependsOnTheTypedValue) {
    RecordEditor e(Db(), OptParamsEditorSetup(), DialogsSink());
    AttachOptParamsCheck(e);
    ASSERT_TRUE(e.Open());
    TableDataset& d = e.Data();
    const QStringList before = All(QStringLiteral("Opt_Params"));
    // Set 1: 6000 to 6500 by 500.
    ASSERT_TRUE(Locate(e, "OptNr", "1"));
    d.SetText(QStringLiteral("Min"), QStringLiteral("7000"));
    EXPECT_FALSE(e.Press(Button::Post));
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains(QStringLiteral("Max"))) << qPrintable(dialogs.Messages()[0]);
    EXPECT_TRUE(dialogs.Messages()[0].contains(QStringLiteral("6500"))) << qPrintable(dialogs.Messages()[0]);
    d.Cancel();
    // Max typed below the stored Min.
    dialogs.Clear();
    d.SetText(QStringLiteral("Max"), QStringLiteral("5000"));
    EXPECT_FALSE(e.Press(Button::Post));
    ASSERT_EQ(dialogs.Messages().size(), 1);
    EXPECT_TRUE(dialogs.Messages()[0].contains(QStringLiteral("5000"))) << qPrintable(dialogs.Messages()[0]);
    d.Cancel();
    EXPECT_EQ(All(QStringLiteral("Opt_Params")), before);
    // A stored set whose Max is below its Min takes an edit of its description.
    ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE Opt_Params SET Max = 10 WHERE OptNr = '1'")));
    RecordEditor again(Db(), OptParamsEditorSetup(), DialogsSink());
    AttachOptParamsCheck(again);
    ASSERT_TRUE(again.Open());
    ASSERT_TRUE(Locate(again, "OptNr", "1"));
    dialogs.Clear();
    again.Data().SetText(QStringLiteral("Description"), QStringLiteral("Bars"));
    EXPECT_TRUE(again.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
}

// The hyphen warning of a series' name comes when the name is typed, not
// when another value of a series named with a hyphen is.
TEST_F(RecordRules, TheSeriesHyphenWarningComesOnlyWhenTheNameChanged) {
    ASSERT_TRUE(Db().Exec(QStringLiteral("INSERT INTO Serii (Seria, Descriere, tip) VALUES ('K-70', 'Old', 1)")));
    RecordEditor e(Db(), SeriiEditorSetup(), DialogsSink());
    AttachSeriesHyphenCheck(e);
    ASSERT_TRUE(e.Open());
    TableDataset& d = e.Data();
    ASSERT_TRUE(Locate(e, "Seria", "K-70"));
    d.SetText(QStringLiteral("tip"), QStringLiteral("2"));
    EXPECT_TRUE(e.Press(Button::Post));
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
    d.SetText(QStringLiteral("Seria"), QStringLiteral("K-71"));
    EXPECT_TRUE(e.Press(Button::Post));
    EXPECT_EQ(dialogs.Messages(), QStringList{SeriesHyphenWarning(QStringLiteral("K-71"))});
}

// A record's key is checked when it is typed: a stored record whose key the
// check would refuse (blank, as an older catalog may hold) takes an edit of
// its other values.
TEST_F(RecordRules, AStoredKeyIsCheckedOnlyWhenItChanged) {
    ASSERT_TRUE(Db().Exec(QStringLiteral("INSERT INTO culori (cod_culoare, Descriere, cod_pret, rgb) "
                                         "VALUES (' ', 'Blank', 1, 0)")));
    CollectedMessages loadNotes;
    LoadColours(Db(), loadNotes);
    RecordEditor e(Db(), ColoursEditorSetup(), DialogsSink());
    ASSERT_TRUE(e.Open());
    ASSERT_TRUE(Locate(e, "Descriere", "Blank"));
    e.Data().SetText(QStringLiteral("Descriere"), QStringLiteral("Blank, renamed"));
    EXPECT_TRUE(e.Press(Button::Post)) << qPrintable(dialogs.Messages().join('\n'));
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM culori WHERE Descriere = 'Blank, renamed'")), 1);
    // Typed blank, it is refused.
    dialogs.Clear();
    e.Data().SetText(QStringLiteral("cod_culoare"), QStringLiteral("  "));
    EXPECT_FALSE(e.Press(Button::Post));
    EXPECT_EQ(dialogs.Messages().size(), 1) << qPrintable(dialogs.Messages().join('\n'));
}
