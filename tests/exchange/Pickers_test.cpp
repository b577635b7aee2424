// The catalog pickers: the rows they list, the search boxes, what OK, Cancel
// and a click leave in Choice, and the item picker's presets.
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <tuple>

#include "app/engine/Messages.h"
#include "app/widgets/Translate.h"
#include "exchange/pickers/SelGlazingSet.h"
#include "exchange/pickers/SelItem.h"
#include "exchange/pickers/SelOptParam.h"
#include "exchange/pickers/SelProfile.h"
#include "exchange/pickers/SelSeriesSets.h"
#include "exchange/pickers/SelSet.h"
#include "exchange/pickers/SelSetHelp.h"
#include "exchange/FormStrings.h"
#include "support/RefusedReads.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

struct PickerFixture : test::DemoStateFixture {
    void SetUp() override {
        DemoStateFixture::SetUp();
        if (HasFatalFailure()) return;
        // The demo has no property dialogs: two codes, one with two rows.
        for (const auto& [id, code] : std::vector<std::pair<int, QString>>{{1, "PV-A"}, {2, "PV-A"}, {3, "PX-B"}})
            ASSERT_TRUE(state.ADOConnection2.Exec("INSERT INTO Set_Help (ID, Code, Parent, Caption) VALUES (?, ?, -1, 'c')",
                                                  {id, code}));
    }
    int Count(const QString& sql, const QVariantList& params = {}) {
        const auto v = state.ADOConnection2.Scalar(sql, params);
        return v ? v->toInt() : -1;
    }
};

// The keys a picker's grid shows now, in order.
QStringList VisibleKeys(const CatalogPicker& p, int keyColumn) {
    QStringList out;
    for (int r = 0; r < p.DBGrid1->rowCount(); ++r)
        if (!p.DBGrid1->isRowHidden(r)) out << p.ValueAt(r, keyColumn);
    return out;
}

QStringList Keys(Database& db, const QString& sql, const QVariantList& params = {}) {
    QStringList out;
    QSqlQuery q = db.Query(sql, params);
    while (q.next()) out << q.value(0).toString();
    return out;
}

struct OneBoxCase {
    const char* name;
    std::function<CatalogPicker*()> make;
    QString allSql;       // every key, in the grid's order
    QString prefixSql;    // the keys beginning with ?, in the grid's order
    QString search;       // a beginning that narrows the list
    int keyColumn;
};

}  // namespace

TEST_F(PickerFixture, OneBoxPickersListSearchAndChoose) {
    const std::vector<OneBoxCase> cases{
        {"profile", [] { return new TF_SelProfile; }, "SELECT PROF_NR FROM PROFILES ORDER BY PROF_NR",
         "SELECT PROF_NR FROM PROFILES WHERE PROF_NR LIKE ? || '%' ORDER BY PROF_NR", "k50-2", 0},
        {"set", [] { return new TF_SelSet; }, "SELECT SETS_NR FROM SETS ORDER BY SETS_NR",
         "SELECT SETS_NR FROM SETS WHERE SETS_NR LIKE ? || '%' ORDER BY SETS_NR", "D", 0},
        {"set help", [] { return new TF_SelSetHelp; }, "SELECT DISTINCT Code FROM Set_Help ORDER BY Code",
         "SELECT DISTINCT Code FROM Set_Help WHERE Code LIKE ? || '%' ORDER BY Code", "px", 0},
        {"opt param", [] { return new TF_SelOptParam; }, "SELECT OptNr FROM Opt_Params ORDER BY OptNr",
         "SELECT OptNr FROM Opt_Params WHERE OptNr LIKE ? || '%' ORDER BY OptNr", "", 0},
        {"series sets", [] { return new TF_SelSeriesSets; }, "SELECT DISTINCT Series FROM Series_Sets ORDER BY Series",
         "SELECT DISTINCT Series FROM Series_Sets WHERE Series LIKE ? || '%' ORDER BY Series", "x", 0},
    };
    Database& db = state.ADOConnection2;
    for (const OneBoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<CatalogPicker> p(c.make());
        auto* box = p->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        ASSERT_NE(box, nullptr);
        box->setText(QStringLiteral("left over"));
        p->Choice = QStringLiteral("old");
        p->show();
        // Each showing starts with an empty search and an empty answer.
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_TRUE(p->Choice.isEmpty());
        const QStringList all = Keys(db, c.allSql);
        ASSERT_FALSE(all.isEmpty());
        EXPECT_EQ(VisibleKeys(*p, c.keyColumn), all);

        // The search narrows by the beginning of the key, whatever the case.
        const QString search = c.search.isEmpty() ? all.last().left(3) : c.search;
        box->setText(search);
        const QStringList narrowed = Keys(db, c.prefixSql, {search});
        ASSERT_FALSE(narrowed.isEmpty());
        EXPECT_EQ(VisibleKeys(*p, c.keyColumn), narrowed);
        // OK takes the current (first shown) row.
        p->MyButton1Click();
        EXPECT_EQ(p->Choice, narrowed.first());
        EXPECT_FALSE(p->isVisible());

        // Cancel leaves nothing chosen; OK on a search that matches nothing too.
        p->show();
        p->DBGrid1->setCurrentCell(0, 0);
        p->MyButton2Click();
        EXPECT_TRUE(p->Choice.isEmpty());
        p->show();
        box->setText(QStringLiteral("no such key"));
        EXPECT_EQ(p->VisibleRowCount(), 0);
        p->MyButton1Click();
        EXPECT_TRUE(p->Choice.isEmpty());
        // Emptying the box shows every row again.
        p->show();
        box->setText(QStringLiteral("x"));
        box->clear();
        EXPECT_EQ(p->VisibleRowCount(), all.size());
        p->hide();
    }
}

// A list that cannot be read whole (the file held by another connection, or
// the read failing after its first rows): told once, as the list not read
// with the database's reason, in the user's language, and no row is shown,
// not even those read before the failure.
TEST_F(PickerFixture, AListThatCannotBeReadWholeIsToldAndShowsNoRow) {
    Database& db = state.ADOConnection2;
    const QStringList all = Keys(db, "SELECT PROF_NR FROM PROFILES ORDER BY PROF_NR");
    ASSERT_GE(all.size(), 3);
    Database holder("holder");
    ASSERT_TRUE(holder.Open(db.Path()));
    TF_SelProfile p;
    for (const int lang : {1, 2}) {
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(db, lang, loadNotes));
        for (const bool partWay : {false, true}) {
            SCOPED_TRACE(testing::Message() << (partWay ? "part-way" : "held") << ", language " << lang);
            dialogs.Clear();
            // The first two profiles are read, the third fails.
            const QString reason = test::RunRefused(db, holder, partWay, "PROFILES",
                                                    QStringLiteral("PROF_NR = '%1'").arg(all[2]), [&] { p.show(); });
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgListNotRead, p.windowTitle(), reason);
            EXPECT_EQ(p.RowCount(), 0);
            EXPECT_EQ(p.VisibleRowCount(), 0);
            p.MyButton1Click();
            EXPECT_TRUE(p.Choice.isEmpty());
        }
    }
    EXPECT_TRUE(GetMessage(kMsgListNotRead).startsWith("Lista"));
    CollectedMessages loadNotes;
    LoadMessages(db, 1, loadNotes);
    // Readable again: every row.
    dialogs.Clear();
    p.show();
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_EQ(VisibleKeys(p, 0), all);
    p.hide();
}

TEST_F(PickerFixture, GlazingSetBoxesCombineAndTheKeyIsTheId) {
    Database& db = state.ADOConnection2;
    TF_SelGlazingSet p;
    p.show();
    EXPECT_EQ(p.VisibleRowCount(), Count("SELECT COUNT(*) FROM GEAM"));
    const QString glass = Keys(db, "SELECT GEAM FROM GEAM ORDER BY id_geam").first().left(2);
    const QString series = Keys(db, "SELECT SERIA FROM GEAM ORDER BY id_geam").first();
    // Only the glass box: the glass condition alone.
    p.Edit2->setText(glass);
    EXPECT_EQ(p.VisibleRowCount(), Count("SELECT COUNT(*) FROM GEAM WHERE GEAM LIKE ? || '%'", {glass}));
    p.Edit1->setText(series);
    const int both = Count("SELECT COUNT(*) FROM GEAM WHERE GEAM LIKE ? || '%' AND SERIA LIKE ? || '%'", {glass, series});
    ASSERT_GT(both, 0);
    EXPECT_EQ(p.VisibleRowCount(), both);
    p.MyButton1Click();
    const auto id = db.Scalar(
        "SELECT id_geam FROM GEAM WHERE GEAM LIKE ? || '%' AND SERIA LIKE ? || '%' ORDER BY SERIA, GEAM, id_geam",
        {glass, series});
    ASSERT_TRUE(id);
    EXPECT_EQ(p.Choice, id->toString());
}

TEST_F(PickerFixture, ItemPickerSearchesOneCodeAtATimeAndTakesClickedRows) {
    Database& db = state.ADOConnection2;
    TF_SelItem p;
    const QStringList items = Keys(db, "SELECT ITEM_NO FROM ITEMS ORDER BY ITEM_NO");
    ASSERT_GT(items.size(), 3);
    p.show();
    EXPECT_EQ(p.VisibleRowCount(), items.size());

    // Typing in the new-code box empties the old-code box: the searches never combine.
    p.Edit1->setText(QStringLiteral("K50"));
    emit p.Edit1->textEdited(p.Edit1->text());
    const int oldCount = Count("SELECT COUNT(*) FROM ITEMS WHERE ITEM_NO LIKE 'K50%'");
    EXPECT_EQ(p.VisibleRowCount(), oldCount);
    p.Edit2->setText(QStringLiteral("50201"));
    emit p.Edit2->textEdited(p.Edit2->text());
    EXPECT_TRUE(p.Edit1->text().isEmpty());
    EXPECT_EQ(p.VisibleRowCount(), Count("SELECT COUNT(*) FROM ITEMS WHERE ITEM_COD_FABRICA LIKE '50201%'"));
    p.MyButton1Click();
    EXPECT_EQ(p.Choice, *db.Scalar("SELECT ITEM_NO FROM ITEMS WHERE ITEM_COD_FABRICA LIKE '50201%' ORDER BY ITEM_NO"));
    EXPECT_EQ(p.ChoiceNewCode, *db.Scalar("SELECT ITEM_COD_FABRICA FROM ITEMS WHERE ITEM_NO = ?", {p.Choice}));

    // A clicked row counts as chosen even when the picker is left with Cancel;
    // the arrow keys only move.
    p.show();
    EXPECT_TRUE(p.Choice.isEmpty());
    EXPECT_TRUE(p.ChoiceNewCode.isEmpty());
    p.DBGrid1->setCurrentCell(2, 0);
    EXPECT_TRUE(p.Choice.isEmpty());
    p.DBGrid1CellClick(2);
    p.MyButton2Click();
    EXPECT_EQ(p.Choice, items[2]);
    EXPECT_EQ(p.ChoiceNewCode, *db.Scalar("SELECT ITEM_COD_FABRICA FROM ITEMS WHERE ITEM_NO = ?", {items[2]}));
}

// The columns are as wide as their texts: no designation is cut.
TEST_F(PickerFixture, PickerColumnsShowTheirTextsWhole) {
    TF_SelItem p;
    p.show();
    ASSERT_GT(p.DBGrid1->rowCount(), 0);
    const QFontMetrics fm = p.DBGrid1->fontMetrics();
    for (int c = 0; c < p.DBGrid1->columnCount(); ++c)
        for (int r = 0; r < p.DBGrid1->rowCount(); ++r)
            EXPECT_GT(p.DBGrid1->columnWidth(c), fm.horizontalAdvance(p.DBGrid1->item(r, c)->text()))
                << c << ": " << p.DBGrid1->item(r, c)->text().toStdString();
}

TEST_F(PickerFixture, ItemPickerPresetsAndDesignationLanguage) {
    Database& db = state.ADOConnection2;
    TF_SelItem p;
    // Both presets: the old code wins, the new code stays for the next showing.
    p.PresetItemNo = QStringLiteral("k50-1");
    p.PresetNewCode = QStringLiteral("5020");
    p.show();
    EXPECT_EQ(p.Edit1->text(), QStringLiteral("k50-1"));
    EXPECT_EQ(p.VisibleRowCount(), Count("SELECT COUNT(*) FROM ITEMS WHERE ITEM_NO LIKE 'k50-1%'"));
    EXPECT_TRUE(p.PresetItemNo.isEmpty());
    EXPECT_EQ(p.PresetNewCode, QStringLiteral("5020"));
    p.hide();
    p.show();
    EXPECT_TRUE(p.Edit1->text().isEmpty());
    EXPECT_EQ(p.Edit2->text(), QStringLiteral("5020"));
    EXPECT_EQ(p.VisibleRowCount(), Count("SELECT COUNT(*) FROM ITEMS WHERE ITEM_COD_FABRICA LIKE '5020%'"));
    EXPECT_TRUE(p.PresetNewCode.isEmpty());
    p.hide();

    // The third column: the designation, or the English one.
    for (const bool english : {false, true}) {
        state.UseEnglishDesignation = english;
        p.show();
        const QString item = p.ValueAt(0, 0);
        const auto want = db.Scalar(english ? "SELECT ITEM_DESIGN_1 FROM ITEMS WHERE ITEM_NO = ?"
                                            : "SELECT ITEM_DESIGNATION FROM ITEMS WHERE ITEM_NO = ?",
                                    {item});
        ASSERT_TRUE(want);
        EXPECT_EQ(p.DBGrid1->item(0, 2)->text(), want->toString()) << english;
        p.hide();
    }
}

// A list the database refuses to read is told once, naming the picker's
// list, in the user's language, then the database's reason; the grid is
// empty.
TEST_F(PickerFixture, AListThatCannotBeReadIsToldInTheUsersLanguage) {
    for (const auto& [lang, prefix, middle] : {std::tuple{1, "The list \"", "\" could not be read: "},
                                               std::tuple{2, "Lista \"", "\" nu a putut fi citita: "}}) {
        SCOPED_TRACE(lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
        TF_SelProfile p;
        ASSERT_TRUE(state.ADOConnection2.Exec("ALTER TABLE PROFILES RENAME TO PROFILES_AWAY"));
        dialogs.Clear();
        p.show();
        ASSERT_TRUE(state.ADOConnection2.Exec("ALTER TABLE PROFILES_AWAY RENAME TO PROFILES"));
        ASSERT_EQ(dialogs.Messages().size(), 1);
        const QString told = dialogs.Messages().front();
        EXPECT_EQ(told.left(told.indexOf(middle) + int(strlen(middle))),
                  QString::fromUtf8(prefix) + p.windowTitle() + QString::fromUtf8(middle))
            << qPrintable(told);
        EXPECT_TRUE(told.contains(test::NoTableCause("PROFILES"))) << qPrintable(told);
        EXPECT_EQ(p.DBGrid1->rowCount(), 0);
        p.hide();
    }
    MessageTable.clear();
}

TEST_F(PickerFixture, EveryPickerTextHasARowInLanguage2) {
    std::vector<std::unique_ptr<QWidget>> forms;
    forms.emplace_back(new TF_SelItem);
    forms.emplace_back(new TF_SelProfile);
    forms.emplace_back(new TF_SelSet);
    forms.emplace_back(new TF_SelGlazingSet);
    forms.emplace_back(new TF_SelSetHelp);
    forms.emplace_back(new TF_SelOptParam);
    forms.emplace_back(new TF_SelSeriesSets);
    for (const auto& form : forms) test::ExpectEveryTextHasARow(state.ADOConnection2, form.get(), 2);
}

// The item picker's last column reaches the grid's right edge at its first
// showing and at every later one, in the same language or after a change of
// language (the picker is hidden while the language changes, as a modal form
// is), in both directions.
TEST_F(PickerFixture, ItemPickersLastColumnReachesTheRightEdgeAfterALanguageChange) {
    for (const int from : {1, 2}) {
        const int to = 3 - from;
        SCOPED_TRACE(QStringLiteral("language %1 -> %2").arg(from).arg(to).toStdString());
        TF_SelItem p;
        TranslateForm(&p, from);
        const auto rightEdgeGap = [&p] {
            QCoreApplication::processEvents();
            QHeaderView* h = p.DBGrid1->horizontalHeader();
            const int last = p.DBGrid1->columnCount() - 1;
            return h->viewport()->width() - (h->sectionViewportPosition(last) + h->sectionSize(last));
        };
        for (const int lang : {from, from, to, from}) {
            SCOPED_TRACE(lang);
            TranslateForm(&p, lang);
            p.show();
            ASSERT_GT(p.DBGrid1->rowCount(), 0);
            EXPECT_EQ(rightEdgeGap(), 0);
            p.hide();
        }
    }
}
