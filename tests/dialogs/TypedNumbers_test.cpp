// The boxes into which a number is typed for a later calculation: the static
// check's values, an added material's dimensions and the bar lengths of the
// optimisation parameters. What the calculation cannot use is refused when it
// is stored, with the message of every number box (the box named, its range),
// and nothing is stored; what it can use is stored as typed.
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableWidget>
#include <functional>
#include <gtest/gtest.h>

#include "app/engine/Messages.h"
#include "app/engine/NumberBox.h"
#include "calc/CalcContext.h"
#include "catalog/OptParams.h"
#include "catalog/engine/SeriesColourCompanySetups.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/Addmat.h"
#include "dialogs/Calculstatic.h"
#include "dialogs/engine/AddedMaterials.h"
#include "model/Structures.h"
#include "support/TestSupport.h"

namespace kesto {
namespace {

// Drives number boxes of three dialogs through their own widgets and checks, after each text,
// which messages came up and what is then stored. One table tells for each box how to type into it
// and how to read its stored value back; a second lists texts with the refusal expected, and a
// single loop runs them. All cases share one session, the same dialogs and the demo databases, so
// a value taken by one case is the starting value of the next on that box, and the order of the
// cases matters.
struct TypedNumbers : test::DemoStateFixture {
    void SetUp() override {
        DemoStateFixture::SetUp();
        // An ASSERT failing in the base SetUp leaves only that function, so without this check the
        // lines below would go on with databases that may not be open.
        if (HasFatalFailure()) return;
        CollectedMessages notes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, notes));
    }
    // The message table outlives the fixture, so it is emptied here to keep the texts loaded in
    // SetUp out of later tests.
    void TearDown() override {
        MessageTable.clear();
        DemoStateFixture::TearDown();
    }
    QString Stored(const QString& sql, const QVariantList& params) {
        QSqlQuery q = state.ADOConnection1.Query(sql, params);
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
    // The column name is put into the SQL text because a name cannot be bound as a parameter. Only
    // set 1 is read, the set the ranges below are worked out for.
    QString StoredOptParam(const char* column) {
        QSqlQuery q = state.ADOConnection2.Query(
            QStringLiteral("SELECT %1 FROM Opt_Params WHERE OptNr = '1'").arg(QLatin1String(column)));
        return q.next() ? q.value(0).toString() : QStringLiteral("<none>");
    }
};

TEST_F(TypedNumbers, WhatTheCalculationCannotUseIsRefusedNamingTheBoxAndNothingIsStored) {
    CalcContext context;
    DesignerSession session(context);
    // Held by reference, so the lambdas that read p.POS_L and p.POS_Pv see what a dialog stores in
    // the session's position.
    WDPosition& p = session.EditedPosition();
    p.POS_NR = 9001;
    p.POS_Pv = "0.0001";
    p.POS_L = "10";
    QWidget designer;
    TF_AddMat addMat;
    addMat.Session = &session;
    TF_OptParams optParams;
    optParams.show();
    ASSERT_TRUE(optParams.Editor().Data().IsOpen());

    // Each box: how a user types a text into it and stores it, what is stored.
    struct Box {
        const char* name;
        QString caption;  // what names it in a refusal
        std::function<void(const QString&)> type;
        std::function<QString()> stored;
        bool showsCheck = false;  // "Do it !" shows the check's text
    };
    // The member pointer chooses the button to press. Callers give the box not under test a usable
    // value, 0.0001 or 10, so a refusal can only come from the other one.
    const auto calcStatic = [&](const QString& pv, const QString& height, QPushButton* Tcalcstatic::*button) {
        Tcalcstatic* w = ShowCalcStatic(session, &designer);
        w->Edit1->setText(pv);
        w->Edit2->setText(height);
        (w->*button)->click();
    };
    // The item is filled in each time because a row without an item is dropped without a message,
    // and its dimension would then go unchecked.
    const auto addedDimension = [&](int column, const QString& text) {
        if (!addMat.isVisible()) addMat.show();
        addMat.matadd->item(0, kAddedItem)->setText("K50-101");
        addMat.matadd->item(0, column)->setText(text);
        addMat.Button1Click();
    };
    const auto optParam = [&](const char* column, const QString& text) {
        // Cancelling first keeps a text refused in the previous case from still standing in its
        // box when the next one is posted.
        optParams.PressButton(TF_CatalogEditor::Button::Cancel);
        QLineEdit* e = optParams.EditFor(QLatin1String(column));
        // Emptied first because insert adds to the text already there. setText skips the box's
        // validator and resets its modified flag; insert passes the validator as keystrokes do.
        e->setText(QString());
        e->insert(text);  // as typed
        optParams.PressButton(TF_CatalogEditor::Button::Post);
    };
    const auto storedDim = [&](const char* column) {
        return Stored(QStringLiteral("SELECT %1 FROM mat_add WHERE pos_nr = ?").arg(QLatin1String(column)), {p.POS_NR});
    };
    // These are indexes into boxes, so both must keep the same order: Min is 6 and must find the
    // seventh entry.
    enum { HeightOk, HeightDoIt, PvOk, Dim1, Dim2, Step, Min, Max };
    const QString height = "Inaltime Cladire (m)", pv = "Pv (kN/cm2)";
    const Box boxes[] = {
        {"building height, OK", height, [&](const QString& t) { calcStatic("0.0001", t, &Tcalcstatic::Button1); },
         [&] { return p.POS_L; }},
        {"building height, Do it !", height, [&](const QString& t) { calcStatic("0.0001", t, &Tcalcstatic::Button3); },
         [&] { return p.POS_L; }, true},
        {"Pv, OK", pv, [&](const QString& t) { calcStatic(t, "10", &Tcalcstatic::Button1); }, [&] { return p.POS_Pv; }},
        {"Dim1", "Dim1", [&](const QString& t) { addedDimension(kAddedDim1, t); }, [&] { return storedDim("dim1"); }},
        {"Dim2", "Dim2", [&](const QString& t) { addedDimension(kAddedDim2, t); }, [&] { return storedDim("dim2"); }},
        {"Step", "Step", [&](const QString& t) { optParam("Step", t); }, [&] { return StoredOptParam("Step"); }},
        {"Min", "Minimum", [&](const QString& t) { optParam("Min", t); }, [&] { return StoredOptParam("Min"); }},
        {"Max", "Maximum", [&](const QString& t) { optParam("Max", t); }, [&] { return StoredOptParam("Max"); }},
    };

    const NumberRange heightRange{0, 1000, false}, pvRange{0, 100, false}, dim{0, kMaxAddedDimension, false};
    // Set 1 of the optimisation parameters: 6000 to 6500 by 500.
    const NumberRange step{1, kMaxOptBarLength, true}, min{1, kMaxOptBarLength, true},
        max{6000, kMaxOptBarLength, true};
    // Spells the whole message out once, for "abc" in Step. The other refusals are built with
    // NumberBoxRefusal itself, so this is the case that notices a change in the shared wording.
    const auto notANumber = [](const char* text, const char* field, const char* takes) {
        return QString("'%1' is not a valid value for the field %2: it takes %3.").arg(text, field, takes);
    };
    // Refused texts come before the taken ones of the same box. Both Min cases are refused, so the
    // stored minimum stays 6000, and Maximum refuses 5000 but takes 7000.
    struct Case {
        int box;
        const char* text;
        QString refusal;  // empty: taken
    } cases[] = {
        {HeightOk, "abc", NumberBoxRefusal(height, "abc", heightRange)},
        {HeightOk, "-5", NumberBoxRefusal(height, "-5", heightRange)},
        {HeightOk, "99999999999", NumberBoxRefusal(height, "99999999999", heightRange)},
        {HeightOk, "0", {}},  // the header takes it too
        {HeightOk, "25", {}},
        {HeightDoIt, "abc", NumberBoxRefusal(height, "abc", heightRange)},
        {HeightDoIt, "-5", NumberBoxRefusal(height, "-5", heightRange)},
        {HeightDoIt, "99999999999", NumberBoxRefusal(height, "99999999999", heightRange)},
        {HeightDoIt, "12", {}},
        {PvOk, "abc", NumberBoxRefusal(pv, "abc", pvRange)},
        {PvOk, "-5", NumberBoxRefusal(pv, "-5", pvRange)},
        {PvOk, "0.0002", {}},
        {Dim1, "abc", NumberBoxRefusal("Dim1", "abc", dim)},
        {Dim1, "-5", NumberBoxRefusal("Dim1", "-5", dim)},
        {Dim1, "99999999999", NumberBoxRefusal("Dim1", "99999999999", dim)},
        {Dim1, "N", NumberBoxRefusal("Dim1", "N", dim)},  // no N source for an added material
        {Dim1, "0", {}},
        {Dim1, "1200", {}},
        {Dim1, "B-20", {}},  // a length of the set language
        {Dim2, "abc", NumberBoxRefusal("Dim2", "abc", dim)},
        {Dim2, "500", {}},
        {Step, "abc", notANumber("abc", "Step", "a whole number from 1 to 99999")},
        {Step, "-5", NumberBoxRefusal("Step", "-5", step)},
        {Step, "0", NumberBoxRefusal("Step", "0", step)},
        {Step, "99999999999", NumberBoxRefusal("Step", "99999999999", step)},
        {Step, "12.5", NumberBoxRefusal("Step", "12.5", step)},
        {Step, "250", {}},
        {Min, "-5", NumberBoxRefusal("Minimum", "-5", min)},
        {Min, "0", NumberBoxRefusal("Minimum", "0", min)},
        {Max, "5000", NumberBoxRefusal("Maximum", "5000", max)},
        {Max, "99999999999", NumberBoxRefusal("Maximum", "99999999999", max)},
        {Max, "7000", {}},
    };
    for (const Case& c : cases) {
        const Box& box = boxes[c.box];
        SCOPED_TRACE(std::string(box.name) + ": " + c.text);
        const QString before = box.stored();
        // Drops the messages of earlier cases, so the comparisons below see only what this text
        // brought up.
        dialogs.Clear();
        box.type(QString::fromLatin1(c.text));
        if (!c.refusal.isEmpty()) {
            EXPECT_EQ(dialogs.Messages(), QStringList{c.refusal});
            // The expected text comes from the function under test, so equality alone would pass a
            // refusal that names neither the box nor the text typed.
            EXPECT_TRUE(c.refusal.contains(box.caption) && c.refusal.contains(QString::fromLatin1(c.text)))
                << c.refusal.toStdString();
            EXPECT_EQ(box.stored(), before);
            continue;
        }
        // Compared as text, not as a number: "B-20" must come back as "B-20", not as the length it
        // stands for.
        EXPECT_EQ(box.stored(), c.text);
        // A successful "Do it !" shows messages of its own, so the list cannot be expected empty;
        // there must be at least one and none may be blank.
        if (box.showsCheck) {
            ASSERT_FALSE(dialogs.Messages().isEmpty());
            for (const QString& m : dialogs.Messages()) EXPECT_FALSE(m.trimmed().isEmpty()) << "an empty message box";
        } else {
            EXPECT_EQ(dialogs.Messages(), QStringList{});
        }
    }
    // The window is not a local of this test, so it is closed and deleted here, while the session
    // it was shown for still exists.
    calcstatic->Button2Click();
    delete calcstatic;
}

}  // namespace
}  // namespace kesto
