// Every number box of the catalog editors and of the price change, typed as a
// user types: a value of its meaning, "abc", -1 and 1e308. What the box means
// decides: a negative price per unit or surface price is a price per kilogram
// and taken, the additions of a profile take either sign, the sizes, counts,
// codes and amounts refuse -1; no box takes a text or a number past what a
// box shows. A refusal names the box, keeps the form open and stores nothing.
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

    // A box of a form: a value its meaning takes, and whether -1 is one.
    struct Box {
        const char* value;
        bool minusOneTaken;
    };

    // Types `typed` into `box` over what it shows and posts with the
    // navigator's button: true when the form stored it, false when it
    // refused it (then the message names the box and the value, the record
    // stays in edit with the value, and the table is as it was).
    bool TypeAndPost(TF_CatalogEditor& form, const QString& column, const QString& typed, const QString& table) {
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
                EXPECT_EQ(TypeAndPost(form, column, c.typed, table), c.taken);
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
    std::map<QString, Box> items{{"ITEM_WEIGHT", {"1.25", false}},   {"ITEM_DEV_CHEM", {"210", false}},
                                 {"ITEM_PRICE", {"12", false}},      {"ITEM_PRICE_UNIT", {"-4", true}}};
    for (int i = 1; i <= 10; ++i) {
        items[QStringLiteral("ITEM_PRICE_SURF%1").arg(i)] = {"-0.5", true};
        items[QStringLiteral("ITEM_OP%1").arg(i)] = {"2.5", false};
    }
    {
        TF_DataItems form;
        CheckForm(form, "ITEMS", items);
    }
    // Glass is sold by the square metre: no price per kilogram.
    {
        TF_DataGlass form;
        CheckForm(form, "ITEMS", {{"ITEM_WEIGHT", {"10", false}}, {"ITEM_PRICE_UNIT", {"24.5", false}}});
    }
    // Profiles: the sizes of the material refuse -1, the additions and
    // offsets take it.
    std::map<QString, Box> profiles;
    for (const char* c : {"PROF_BREITE_INT", "PROF_BREITE_INT1", "PROF_BREITE_INT2", "PROF_TIEFE_INT", "PROF_JXW",
                          "PROF_JYW"})
        profiles[QLatin1String(c)] = {"50", false};
    for (const char* c : {"PROF_BREITE_AEX", "PROF_BREITE_AINT", "PROF_BREITE_AU1", "PROF_BREITE_AU2",
                          "PROF_BREITE_IN1", "PROF_BREITE_IN2", "PROF_TIEFE_AEX", "PROF_TIEFE_AINT", "PROF_TIEFE_AU1",
                          "PROF_TIEFE_AU2", "PROF_TIEFE_IN1", "PROF_TIEFE_IN2", "PROF_DIFF4", "PROF_DIFF9"})
        profiles[QLatin1String(c)] = {"-2.5", true};
    {
        TF_DataProfiles form;
        CheckForm(form, "PROFILES", profiles);
    }
    // Sets: the allowances turn a clear width into a casement's either way.
    {
        TF_DataSets form;
        CheckForm(form, "SETS",
                  {{"SETS_DS", {"-3", true}}, {"SETS_DU", {"4", true}}, {"SETS_DW", {"5", true}},
                   {"SETS_DH", {"6", true}}});
    }
    {
        TF_ItemGroups form;
        CheckForm(form, "Item_Groups", {{"MatType", {"3", false}}});
    }
    // Colours: a price code picks a surface price (0 none). (The screen
    // colour is chosen, not typed.)
    {
        TF_Culori form;
        CheckForm(form, "culori", {{"cod_pret", {"10", false}}});
    }
    // Optimising parameters: bar lengths and the rest kept.
    {
        TF_OptParams form;
        CheckForm(form, "Opt_Params",
                  {{"Min", {"5000", false}}, {"Max", {"7000", false}}, {"Step", {"250", false}},
                   {"MinRest", {"400", false}}});
    }
    {
        TF_Serii form;
        CheckForm(form, "Serii", {{"tip", {"2", false}}});
    }
    // Glazing sets: the distances move the glass either way; the panes are a
    // count, the profile depth a size.
    {
        TF_GlazingSets form;
        CheckForm(form, "GEAM",
                  {{"DISTANCE_H", {"-1.5", true}},
                   {"DISTANCE_W", {"13", true}},
                   {"SP_DIST", {"2", true}},
                   {"GARN_DIST_W", {"31", true}},
                   {"GARN_DIST_H", {"29", true}},
                   {"Bucati_Geam", {"2", false}},
                   {"AD_PROFIL", {"62", false}}});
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
        EXPECT_TRUE(dialogs.Messages().join('\n').contains(d.FieldCaptionOf(QLatin1String(c.column))));
        EXPECT_EQ(test::Rows(Db(), QStringLiteral("SELECT rowid, * FROM OpCost")), before);
    }
    d.Cancel();
    form.close();
}

// Modify Price: a percentage above -100 (prices keep their sign: a price per
// kilogram stays one) and not above the limit is taken; a text, -100 or less
// and a size no price change means are refused naming the box, and nothing
// changes. The multiple to round to is a number above 0 and not above its
// limit.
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
                 {"10", true}, {"abc", false}, {"-1", true}, {"1e308", false}, {"-100", false}, {"-200", false},
                 {"", false}, {"10000", true}, {"10001", false}})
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
