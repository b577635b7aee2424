// Every number box of the catalog editors and of the price change, typed as a
// user types: a value of its meaning, "abc", -1 and 1e308. What the box means
// decides: a negative price per unit or surface price is a price per kilogram
// and taken, the additions of a profile take either sign, the sizes, counts,
// codes and amounts refuse -1; no box takes a text or a number past what a
// box shows. A refusal names the box and says what it takes, keeps the form
// open and stores nothing.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>
#include <set>

#include "CatalogFixture.h"
#include "catalog/Culori.h"
#include "catalog/DataGlass.h"
#include "catalog/DataItems.h"
#include "catalog/DataProfiles.h"
#include "catalog/DataSets.h"
#include "catalog/GlazingSets.h"
#include "catalog/ItemGroups.h"
#include "catalog/ModifyPrice.h"
#include "catalog/OpCosts.h"
#include "catalog/OptParams.h"
#include "catalog/Serii.h"
#include "catalog/engine/PriceChange.h"
#include "app/widgets/Translate.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

struct NumberBoxes : test::CatalogFixture {
    void SetUp() override {
        CatalogFixture::SetUp();
        if (HasFatalFailure()) return;
        state.AdministratorMode = true;
        CollectedMessages loadNotes;
        LoadProfiles(Db(), loadNotes);
        LoadSets(Db(), loadNotes);
        LoadColours(Db(), loadNotes);
    }

    // A box of a form: a value its meaning takes, whether -1 is one, and
    // what its refusals say it takes.
    struct Box {
        const char* value;
        bool minusOneTaken;
        const char* takes;
    };
    static constexpr const char* kNumber = "a number";
    static constexpr const char* kAmount = "a number of 0 or more";

    // Types `typed` into `box` over what it shows and posts with the
    // navigator's button: true when the form stored it, false when it
    // refused it (then the message names the box and the value, the record
    // stays in edit with the value, and the table is as it was).
    bool TypeAndPost(TF_CatalogEditor& form, const QString& column, const QString& typed, const QString& table,
                     const QString& takes) {
        TableDataset& d = form.Data();
        QLineEdit* box = form.EditFor(column);
        const QStringList before = test::Rows(Db(), QStringLiteral("SELECT rowid, * FROM %1").arg(table));
        dialogs.Clear();
        box->selectAll();
        box->del();
        box->insert(typed);  // as typed: textEdited
        if (!d.IsEditing()) {
            ADD_FAILURE() << "the typed value did not start an edit";
            return false;
        }
        form.NavButton(Button::Post)->click();
        if (!d.IsEditing()) {
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
            return true;
        }
        const QString said = dialogs.Messages().join('\n');
        EXPECT_TRUE(said.contains(typed)) << qPrintable(said);
        EXPECT_TRUE(said.contains(d.FieldCaptionOf(column))) << qPrintable(said);
        EXPECT_FALSE(d.FieldCaptionOf(column).isEmpty()) << "the box has a name";
        // What the box takes; a number past what a box shows is told its size.
        QString says = takes;
        if (typed == QLatin1String("1e308") && (takes == QLatin1String(kNumber) || takes == QLatin1String(kAmount)))
            says += QStringLiteral(", of at most 15 digits before the point");
        // (A box with a range of its own may refuse in its own words, which
        // say the range.)
        if (said.startsWith(QLatin1Char('\'')))
            EXPECT_EQ(said, QStringLiteral("'%1' is not a valid value for the field %2: it takes %3.")
                                .arg(typed, d.FieldCaptionOf(column), says));
        else
            EXPECT_TRUE(said.contains(takes)) << qPrintable(said);
        EXPECT_EQ(box->text(), typed) << "the value stays for the user to mend";
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT rowid, * FROM %1").arg(table)), before);
        d.Cancel();
        return false;
    }

    // Every number box of `form` that the user can type in is in `boxes`
    // (and every entry of `boxes` is such a box), and takes or refuses each
    // typed value as the entry says.
    void CheckForm(TF_CatalogEditor& form, const QString& table, const std::map<QString, Box>& boxes) {
        SCOPED_TRACE(form.objectName().toStdString());
        form.show();
        TableDataset& d = form.Data();
        ASSERT_TRUE(d.IsOpen());
        std::set<QString> seen;
        for (int i = 0; i < d.FieldCount(); ++i) {
            if (!d.IsNumberField(i)) continue;
            const QString column = d.FieldName(i);
            QLineEdit* box = form.EditFor(column);
            if (!box || !box->isVisible() || box->isReadOnly() || !box->isEnabled()) continue;
            const auto entry = boxes.find(column);
            if (entry == boxes.end()) {
                ADD_FAILURE() << column.toStdString() << " is a number box the table does not say";
                continue;
            }
            seen.insert(column);
            const struct {
                QString typed;
                bool taken;
            } cases[] = {{QLatin1String(entry->second.value), true},
                         {QStringLiteral("abc"), false},
                         {QStringLiteral("-1"), entry->second.minusOneTaken},
                         {QStringLiteral("1e308"), false}};
            for (const auto& c : cases) {
                SCOPED_TRACE((column + " = " + c.typed).toStdString());
                d.Cancel();
                ASSERT_TRUE(d.First());
                const QVariant row = d.StoredValues().value(0);
                EXPECT_EQ(TypeAndPost(form, column, c.typed, table, QLatin1String(entry->second.takes)), c.taken);
                if (c.taken) {
                    const QVariant stored =
                        Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(column, table, d.FieldName(0)),
                               {row});
                    EXPECT_DOUBLE_EQ(stored.toDouble(), c.typed.toDouble());
                }
            }
        }
        for (const auto& [column, box] : boxes)
            EXPECT_TRUE(seen.count(column))
                << column.toStdString() << " has no box the user can type in";
        form.close();
    }
};

}  // namespace

TEST_F(NumberBoxes, EachCatalogEditorsNumberBoxTakesWhatItsMeaningSays) {
    // Items: the price per unit and the surface prices take a price per
    // kilogram (below zero); weight, development, price per sales unit and
    // the operation times are amounts not below zero.
    std::map<QString, Box> items{{"ITEM_WEIGHT", {"1.25", false, kAmount}},
                                 {"ITEM_DEV_CHEM", {"210", false, kAmount}},
                                 {"ITEM_PRICE", {"12", false, kAmount}},
                                 {"ITEM_PRICE_UNIT", {"-4", true, kNumber}}};
    for (int i = 1; i <= 10; ++i) {
        items[QStringLiteral("ITEM_PRICE_SURF%1").arg(i)] = {"-0.5", true, kNumber};
        items[QStringLiteral("ITEM_OP%1").arg(i)] = {"2.5", false, kAmount};
    }
    {
        TF_DataItems form;
        CheckForm(form, "ITEMS", items);
    }
    // Glass is sold by the square metre: no price per kilogram.
    {
        TF_DataGlass form;
        CheckForm(form, "ITEMS",
                  {{"ITEM_WEIGHT", {"10", false, kAmount}}, {"ITEM_PRICE_UNIT", {"24.5", false, kAmount}}});
    }
    // Profiles: the sizes of the material refuse -1, the additions and
    // offsets take it.
    std::map<QString, Box> profiles;
    for (const char* c : {"PROF_BREITE_INT", "PROF_BREITE_INT1", "PROF_BREITE_INT2", "PROF_TIEFE_INT", "PROF_JXW",
                          "PROF_JYW"})
        profiles[QLatin1String(c)] = {"50", false, kAmount};
    for (const char* c : {"PROF_BREITE_AEX", "PROF_BREITE_AINT", "PROF_BREITE_AU1", "PROF_BREITE_AU2",
                          "PROF_BREITE_IN1", "PROF_BREITE_IN2", "PROF_TIEFE_AEX", "PROF_TIEFE_AINT", "PROF_TIEFE_AU1",
                          "PROF_TIEFE_AU2", "PROF_TIEFE_IN1", "PROF_TIEFE_IN2", "PROF_DIFF4", "PROF_DIFF9"})
        profiles[QLatin1String(c)] = {"-2.5", true, kNumber};
    {
        TF_DataProfiles form;
        CheckForm(form, "PROFILES", profiles);
    }
    // Sets: the allowances turn a clear width into a casement's either way.
    {
        TF_DataSets form;
        CheckForm(form, "SETS",
                  {{"SETS_DS", {"-3", true, kNumber}},
                   {"SETS_DU", {"4", true, kNumber}},
                   {"SETS_DW", {"5", true, kNumber}},
                   {"SETS_DH", {"6", true, kNumber}}});
    }
    {
        TF_ItemGroups form;
        CheckForm(form, "Item_Groups", {{"MatType", {"3", false, "a whole number from 1 to 4"}}});
    }
    // Colours: a price code picks a surface price (0 none). (The screen
    // colour is chosen, not typed.)
    {
        TF_Culori form;
        CheckForm(form, "culori", {{"cod_pret", {"10", false, "a whole number from 0 to 10"}}});
    }
    // Optimising parameters: bar lengths and the rest kept.
    {
        TF_OptParams form;
        CheckForm(form, "Opt_Params",
                  {{"Min", {"5000", false, "a whole number from 1 to 99999"}},
                   {"Max", {"7000", false, "a whole number from 5000 to 99999"}},
                   {"Step", {"250", false, "a whole number from 1 to 99999"}},
                   {"MinRest", {"400", false, "a number from 0 to 99999"}}});
    }
    {
        TF_Serii form;
        CheckForm(form, "Serii", {{"tip", {"2", false, "a whole number from 0 to 2"}}});
    }
    // Glazing sets: the distances move the glass either way; the panes are a
    // count, the profile depth a size.
    {
        TF_GlazingSets form;
        CheckForm(form, "GEAM",
                  {{"DISTANCE_H", {"-1.5", true, kNumber}},
                   {"DISTANCE_W", {"13", true, kNumber}},
                   {"SP_DIST", {"2", true, kNumber}},
                   {"GARN_DIST_W", {"31", true, kNumber}},
                   {"GARN_DIST_H", {"29", true, kNumber}},
                   {"Bucati_Geam", {"2", false, "a whole number of 0 or more"}},
                   {"AD_PROFIL", {"62", false, kAmount}}});
    }
}

// Operations Costs are edited in their grid: the operation's number names an
// operation, the cost is a share not below zero.
TEST_F(NumberBoxes, TheOperationCostsGridTakesWhatItsMeaningSays) {
    TF_OpCosts form;
    form.show();
    TableDataset& d = form.Editor().Data();
    const struct {
        const char* column;
        const char* typed;
        bool taken;
    } cases[] = {{"IdOp", "2", true},     {"IdOp", "abc", false}, {"IdOp", "-1", false}, {"IdOp", "1e308", false},
                 {"Cost", "2.75", true},  {"Cost", "abc", false}, {"Cost", "-1", false}, {"Cost", "1e308", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.typed);
        d.Cancel();
        ASSERT_TRUE(d.First());
        const QStringList before = test::Rows(Db(), QStringLiteral("SELECT rowid, * FROM OpCost"));
        dialogs.Clear();
        form.DBGrid1->setCurrentIndex(d.index(0, 0));
        ASSERT_TRUE(d.setData(d.index(0, d.FieldIndex(QLatin1String(c.column))), QLatin1String(c.typed)));
        form.DBNavigator1->ButtonOf(Button::Post)->click();
        EXPECT_EQ(!d.IsEditing(), c.taken) << qPrintable(dialogs.Messages().join('\n'));
        if (c.taken) continue;
        const int last = Count(QStringLiteral("SELECT MAX(IdOp) FROM Operatii"));
        const QString takes = QLatin1String(c.column) == QLatin1String("IdOp")
                                  ? QStringLiteral("a whole number from 1 to %1").arg(last)
                                  : QStringLiteral("a number of 0 or more");
        EXPECT_EQ(dialogs.Messages().join('\n'),
                  QStringLiteral("'%1' is not a valid value for the field %2: it takes %3%4.")
                      .arg(QLatin1String(c.typed), d.FieldCaptionOf(QLatin1String(c.column)), takes,
                           QLatin1String(c.typed) == QLatin1String("1e308") && takes.startsWith("a number")
                               ? ", of at most 15 digits before the point"
                               : ""));
        EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT rowid, * FROM OpCost")), before);
    }
    d.Cancel();
    form.close();
}

// Modify Price: a percentage from -100 (the prices become 0; above it they
// keep their sign: a price per kilogram stays one) to the limit is taken; a
// text, less than -100 and a size no price change means are refused naming
// the box, and nothing changes. The multiple to round to is a number above 0
// and not above its limit.
TEST_F(NumberBoxes, ModifyPriceTakesOnlyPercentagesThatChangeAPrice) {
    ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE ITEMS SET ITEM_PRICE_UNIT = -4 WHERE ITEM_NO = 'K50-101'")));
    TF_ModifyPrice form;
    const auto price = [this] {
        return Scalar(QStringLiteral("SELECT ITEM_PRICE_UNIT FROM ITEMS WHERE ITEM_NO = 'K50-101'")).toDouble();
    };
    struct Case {
        QLineEdit* box;
        const char* name;  // what the refusal names
        const char* typed;
        bool taken;
    };
    std::vector<Case> cases;
    const auto percentages = [&](QLineEdit* box, const char* name) {
        for (const auto& [typed, taken] : std::initializer_list<std::pair<const char*, bool>>{
                 {"10", true}, {"abc", false}, {"-1", true}, {"1e308", false}, {"-100", true}, {"-100.5", false},
                 {"-200", false}, {"", false}, {"10000", true}, {"10001", false}})
            cases.push_back({box, name, typed, taken});
    };
    percentages(form.Edit3, "Unit price");
    percentages(form.SurfaceEdits[1], "Surface prices 1");
    percentages(form.SurfaceEdits[10], "Surface prices 10");
    percentages(form.Edit13, "Price");
    for (const auto& [typed, taken] : std::initializer_list<std::pair<const char*, bool>>{
             {"0.05", true}, {"abc", false}, {"-1", false}, {"1e308", false}, {"1000000", true}})
        cases.push_back({form.Edit1, "multiple", typed, taken});

    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " = '" + c.typed + "'");
        for (QLineEdit* e : {form.Edit3, form.Edit13}) e->setText("0");
        for (int i = 1; i <= 10; ++i) form.SurfaceEdits[i]->setText("0");
        form.Edit1->setText("0.01");
        form.ComboBox1->setCurrentIndex(c.box == form.Edit1 ? 3 : 0);
        c.box->setText(QString::fromUtf8(c.typed));
        form.show();
        dialogs.Clear();
        ASSERT_TRUE(Db().Exec(QStringLiteral("UPDATE ITEMS SET ITEM_PRICE_UNIT = -4 WHERE ITEM_NO = 'K50-101'")));
        const QStringList before = test::Rows(Db(), QStringLiteral("SELECT * FROM ITEMS"));
        const QStringList logged = LogLines();
        form.MyButton1->click();
        if (c.taken) {
            EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
            EXPECT_FALSE(form.isVisible());
            if (c.box == form.Edit3)
                EXPECT_DOUBLE_EQ(price(), -4 * (1 + QByteArray(c.typed).toDouble() / 100))
                    << "a price per kilogram stays one";
            continue;
        }
        EXPECT_EQ(dialogs.Messages().size(), 1);
        const QString said = dialogs.Messages().join('\n');
        if (c.box == form.Edit1) {
            EXPECT_TRUE(said.contains("multiple to round to")) << qPrintable(said);
        } else {
            EXPECT_TRUE(said.startsWith(QString::fromUtf8(c.name) + ":")) << qPrintable(said);
            EXPECT_TRUE(said.contains(QStringLiteral("'%1'").arg(QString::fromUtf8(c.typed)))) << qPrintable(said);
        }
        EXPECT_TRUE(form.isVisible()) << "a refusal keeps the form";
        EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT * FROM ITEMS")), before) << "nothing changed";
        EXPECT_EQ(LogLines(), logged);
    }
}

// Modify Price with every percentage 0 and no rounding would change no
// price: it says so in the user's language, titled with the form's name,
// stays open, and neither changes nor logs anything. With a rounding chosen
// the same percentages round the prices, and the change is logged.
TEST_F(NumberBoxes, ModifyPriceWithEveryBoxZeroChangesAndLogsNothing) {
    state.AdministratorMode = false;  // an ordinary user's changes are logged
    for (const int32_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(Db(), lang, loadNotes));
        TF_ModifyPrice form;
        TranslateForm(&form, lang);
        form.show();
        dialogs.Clear();
        const QStringList before = test::Rows(Db(), QStringLiteral("SELECT * FROM ITEMS"));
        const QStringList logged = LogLines();
        form.MyButton1->click();
        ASSERT_EQ(dialogs.Log().size(), 1u);
        EXPECT_EQ(dialogs.Log()[0].text, GetMessage(kMsgPriceChangeChangesNothing));
        EXPECT_TRUE(dialogs.Log()[0].text.contains(lang == 1 ? "no price would change" : "niciun pret nu s-ar schimba"))
            << qPrintable(dialogs.Log()[0].text);
        EXPECT_EQ(dialogs.Log()[0].caption, form.windowTitle());
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT * FROM ITEMS")), before);
        EXPECT_EQ(LogLines(), logged);
    }
    TF_ModifyPrice form;
    form.ComboBox1->setCurrentIndex(3);  // Nearest
    form.Edit1->setText("0.1");
    form.show();
    dialogs.Clear();
    const QStringList logged = LogLines();
    form.MyButton1->click();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
    EXPECT_FALSE(form.isVisible());
    ASSERT_EQ(LogLines().size(), logged.size() + 1);
    EXPECT_TRUE(LogLines().back().contains("round(item_price*1/0.1)*0.1")) << qPrintable(LogLines().back());
    state.LangId = 1;
    CollectedMessages loadNotes;
    LoadMessages(Db(), 1, loadNotes);
}

// Modify Price in each language: a percentage refused in any of its boxes is
// named by the box's caption as the form shows it (the unit price, each
// surface price with its number, the price), and nothing changes; -100 in
// each box makes that price 0.
TEST_F(NumberBoxes, ModifyPriceNamesTheRefusedBoxInTheUsersLanguage) {
    const auto unitPrice = [this] {
        return Scalar(QStringLiteral("SELECT ITEM_PRICE_UNIT FROM ITEMS WHERE ITEM_NO = 'K50-101'")).toDouble();
    };
    ASSERT_NE(unitPrice(), 0.0);
    for (const int32_t lang : {1, 2}) {
        SCOPED_TRACE(lang);
        state.LangId = lang;
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(Db(), lang, loadNotes));
        TF_ModifyPrice form;
        TranslateForm(&form, lang);
        const bool en = lang == 1;
        struct Box {
            QLineEdit* box;
            QString name;  // what the refusal names
        };
        std::vector<Box> boxes{{form.Edit3, en ? "Unit price" : "Pret unitar"},
                               {form.Edit13, en ? "Price" : "Pret"}};
        for (int i = 1; i <= 10; ++i)
            boxes.push_back(
                {form.SurfaceEdits[i], QString::fromLatin1(en ? "Surface prices %1" : "Preturi pe suprafete %1").arg(i)});
        const QStringList refusedTexts{QStringLiteral("abc"), QStringLiteral("-101")};
        for (const Box& b : boxes) {
            for (const QString& typed : refusedTexts) {
                SCOPED_TRACE((b.name + " = " + typed).toStdString());
                for (QLineEdit* e : {form.Edit3, form.Edit13}) e->setText("0");
                for (int i = 1; i <= 10; ++i) form.SurfaceEdits[i]->setText("0");
                b.box->setText(typed);
                form.show();
                dialogs.Clear();
                const QStringList before = test::Rows(Db(), QStringLiteral("SELECT * FROM ITEMS"));
                form.MyButton1->click();
                ASSERT_EQ(dialogs.Messages().size(), 1);
                const QString said = dialogs.Messages()[0];
                EXPECT_TRUE(said.startsWith(b.name + ": ")) << qPrintable(said);
                EXPECT_TRUE(said.contains(QStringLiteral("'%1'").arg(typed))) << qPrintable(said);
                EXPECT_EQ(dialogs.Log().back().caption, en ? "Modify Price" : "Modificare pret");
                EXPECT_TRUE(form.isVisible());
                EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT * FROM ITEMS")), before);
            }
        }
    }
    // -100 for the unit price: the prices become 0, the others stay.
    const double price = Scalar(QStringLiteral("SELECT ITEM_PRICE FROM ITEMS WHERE ITEM_NO = 'K50-101'")).toDouble();
    TF_ModifyPrice form;
    form.Edit3->setText("-100");
    form.show();
    dialogs.Clear();
    form.MyButton1->click();
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join('\n'));
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(unitPrice(), 0.0);
    EXPECT_EQ(Count(QStringLiteral("SELECT COUNT(*) FROM ITEMS WHERE ITEM_PRICE_UNIT <> 0")), 0);
    EXPECT_DOUBLE_EQ(Scalar(QStringLiteral("SELECT ITEM_PRICE FROM ITEMS WHERE ITEM_NO = 'K50-101'")).toDouble(), price);
}
