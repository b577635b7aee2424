// A name typed finds the stored one it means, the same way wherever it is
// typed: where older data holds a name in several forms (letter case, end
// blanks), the very name first, then the same letters in another case with
// the blanks as typed, then the name without its end blanks (one stored so
// before one that is so only without its own blanks, each the very letters
// before other letters); of equally close ones the first row the list shows,
// elsewhere the lowest number. One table, run through every lookup.
#include <QDir>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "app/engine/NameLookup.h"
#include "app/engine/ProjectCommands.h"
#include "app/widgets/FormRegistry.h"
#include "designer/engine/PositionSave.h"
#include "exchange/engine/ProjectImport.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "projects/Editpositions.h"
#include "projects/engine/PositionsList.h"
#include "projects/engine/Projects.h"
#include "support/DemoProject.h"

using namespace kesto;

namespace {

struct NameCase {
    const char* typed;
    // The stored names, numbered 1, 2, ... in this order (the order of their
    // numbers in the database).
    std::vector<const char*> stored;
    // The number of the one meant, 0 none; of equally close ones the lowest.
    int meant;
    // Where a list shows the rows in another order than by number: the
    // numbers in the order shown, and the one meant there.
    std::vector<int> shown = {};
    int meantInList = -1;

    int MeantInList() const { return meantInList >= 0 ? meantInList : meant; }
    std::vector<int> Shown() const {
        if (!shown.empty()) return shown;
        std::vector<int> all;
        for (size_t i = 1; i <= stored.size(); ++i) all.push_back(int(i));
        return all;
    }
};

const NameCase kCases[] = {
    // Seen: the same letters in another case, blanks as typed, before the
    // name with other end blanks, whatever their numbers.
    {"F1", {"f1", " F1"}, 1},
    {"F1", {" F1", "f1"}, 2},
    // Seen: the name without its end blanks stored so, before one that has
    // blanks of its own.
    {"Villa ", {" Villa", "Villa"}, 2},
    {"Demo ", {" Demo", "Demo"}, 2},
    {"W2 ", {" W2", "W2"}, 2},
    // Seen: the very name twice: the lowest number, in the list the first
    // row shown.
    {"DUP", {"DUP", "DUP"}, 1, {2, 1}, 2},
    // The name as typed, never trimmed first.
    {"Wq ", {"Wq", "Wq "}, 2},
    {" V", {"V", " V"}, 2},
    {"W ", {" W", "W"}, 2},
    // The very name before every other form.
    {"Ab", {"ab", " Ab", "AB ", "Ab"}, 4},
    // Other letters with the blanks as typed, before the very letters without them.
    {" w3", {"w3", " W3"}, 2},
    {"cD ", {" cD", "CD "}, 2},
    // Without the typed blanks: stored so in other letters, before the very
    // letters with blanks of their own.
    {"W3 ", {" W3", "w3"}, 2},
    {" W3 ", {" W3", "w3"}, 2},
    // Without the typed blanks: the very letters first.
    {" Ij", {"ij", "Ij"}, 2},
    // Both without their end blanks: the very letters first.
    {"Cd", {" cd", " Cd"}, 2},
    // Equally close in other letters.
    {"xy", {"Xy", "XY"}, 1, {2, 1}, 2},
    // None.
    {"Gh", {"Gh1", "G h", "hG"}, 0},
};

std::string Trace(const NameCase& c) {
    std::string s = "typed '" + std::string(c.typed) + "', stored";
    for (size_t i = 0; i < c.stored.size(); ++i) s += " " + std::to_string(i + 1) + ":'" + c.stored[i] + "'";
    return s;
}

// The engine's lookup itself, numbers as the order.
TEST(TypedNames, TheLookupFindsTheClosest) {
    for (const NameCase& c : kCases) {
        SCOPED_TRACE(Trace(c));
        ClosestName closest(c.typed);
        int found = 0;
        for (size_t i = 0; i < c.stored.size(); ++i)
            if (closest.Offer(c.stored[i], int64_t(i + 1))) found = int(i + 1);
        EXPECT_EQ(found, c.meant);
        EXPECT_EQ(closest.Found(), c.meant != 0);
    }
}

// The list's rows in the order shown: FindPositionRow takes the first shown
// of equally close ones.
TEST(TypedNames, FindPositionRowTakesTheFirstRowShown) {
    for (const NameCase& c : kCases) {
        SCOPED_TRACE(Trace(c));
        QList<PositionRow> rows;
        for (const int k : c.Shown()) rows.append({int32_t(100 + k), c.stored[size_t(k - 1)]});
        const int row = FindPositionRow(rows, c.typed);
        EXPECT_EQ(row < 0 ? 0 : rows[row].PosNr - 100, c.MeantInList());
    }
}

class TypedNamesStored : public test::DemoProjectFixture {
protected:
    void SetUp() override {
        DemoProjectFixture::SetUp();
        if (HasFatalFailure()) return;
        template_ = std::make_unique<WDPosition>();
        const auto f1 = db().Scalar("SELECT POS_NR FROM POSITIONS WHERE PG_NR = 1 AND POS_NAME = 'F1'");
        ASSERT_TRUE(f1);
        ASSERT_TRUE(template_->Load(f1->toInt(), state.ProjectFolder("Demo"), "F1", db()));
        // No project of the demo answers a name of the table.
        ASSERT_TRUE(db().Exec("UPDATE PROJ_GENERAL SET PG_NAME = 'zz-' || PG_NR"));
    }
    void TearDown() override {
        delete F_EditPositions;
        DemoProjectFixture::TearDown();
    }
    Database& db() { return state.ADOConnection1; }

    int32_t NewProject(const QString& name, const QString& design = QString()) {
        const auto before = db().Scalar("SELECT MAX(PG_NR) FROM PROJ_GENERAL");
        EXPECT_TRUE(db().Exec("INSERT INTO PROJ_GENERAL (PG_NAME, PG_DESIGN) VALUES (?, ?)", {name, design}));
        const auto nr = db().Scalar("SELECT MAX(PG_NR) FROM PROJ_GENERAL");
        EXPECT_TRUE(nr && before && nr->toInt() > before->toInt());
        QDir().mkpath(state.ProjectFolder(name));
        return nr ? nr->toInt() : -1;
    }
    // A top-level position of project `pgNr` (named `project`), its added
    // material `mark`; its number.
    int32_t NewPosition(int32_t pgNr, const QString& project, const QString& name, int pieces, const QString& mark) {
        template_->PG_NR = pgNr;
        template_->POS_NR = -1;
        template_->OldPosNr = -1;
        template_->Parent = -1;
        template_->POS_NAME = name;
        template_->POS_PIECES = pieces;
        if (!template_->Save(db(), PositionFileLocation{state.ProjectFolder(project), QString(), project}))
            return -1;
        const int32_t nr = template_->POS_NR;
        if (!db().Exec("UPDATE POSITIONS SET POS_PIECES = ? WHERE POS_NR = ?", {pieces, nr}) ||
            !db().Exec("INSERT INTO mat_add (pos_nr, item, quantity) VALUES (?, ?, '1')", {nr, mark}))
            return -1;
        return nr;
    }
    // The table's number of database number `nr`, 0 for none.
    static int Numbered(const std::vector<int32_t>& nrs, int32_t nr) {
        for (size_t i = 0; i < nrs.size(); ++i)
            if (nrs[i] == nr) return int(i + 1);
        return 0;
    }

    std::unique_ptr<WDPosition> template_;
};

// Projects: Copy from project's and File > New's source, the copy of a
// project, the name a new or imported project may not take.
TEST_F(TypedNamesStored, ProjectLookups) {
    int round = 0;
    for (const NameCase& c : kCases) {
        SCOPED_TRACE(Trace(c));
        ++round;
        std::vector<int32_t> nrs;
        for (size_t i = 0; i < c.stored.size(); ++i)
            nrs.push_back(NewProject(c.stored[i], QStringLiteral("from %1").arg(i + 1)));

        const std::optional<StoredProject> found = FindStoredProject(db(), c.typed);
        ASSERT_TRUE(found);
        EXPECT_EQ(Numbered(nrs, found->Nr), c.meant) << "FindStoredProject";
        EXPECT_EQ(StoredProjectName(db(), c.typed),
                  std::optional<QString>(c.meant ? c.stored[size_t(c.meant - 1)] : ""))
            << "StoredProjectName";
        EXPECT_EQ(ProjectNameTaken(db(), c.typed), std::optional<bool>(c.meant != 0)) << "the import";
        if (c.meant) EXPECT_EQ(CheckNewProjectName(db(), c.typed), ProjectNameCheck::Exists) << "File > New";

        // The copy of a project (File > New with Copy from project).
        CollectedMessages messages;
        const QString copyName = QStringLiteral("zz-copy%1").arg(round);
        const int32_t copy = CopyProject(state, c.typed, copyName, messages);
        if (c.meant) {
            ASSERT_GT(copy, 0) << messages.Texts.join('|').toStdString();
            const auto design = db().Scalar("SELECT PG_DESIGN FROM PROJ_GENERAL WHERE PG_NR = ?", {copy});
            ASSERT_TRUE(design);
            EXPECT_EQ(design->toString(), QStringLiteral("from %1").arg(c.meant)) << "CopyProject";
        } else {
            EXPECT_EQ(copy, -1);
        }
        // Out of the next case's way.
        nrs.push_back(copy);
        for (const int32_t nr : nrs)
            ASSERT_TRUE(db().Exec("UPDATE PROJ_GENERAL SET PG_NAME = 'zz-' || PG_NR WHERE PG_NR = ?", {nr}));
    }
}

// Positions: the list's Input / Edit (rows in the order shown), Copy from
// project's source and target (what the question names, what is copied and
// what is replaced), the designer's clash check.
TEST_F(TypedNamesStored, PositionLookups) {
    int round = 0;
    for (const NameCase& c : kCases) {
        SCOPED_TRACE(Trace(c));
        ++round;
        // Project P holds the stored names; project Q one position to copy.
        const QString pName = QStringLiteral("zzP%1").arg(round), qName = QStringLiteral("zzQ%1").arg(round);
        const int32_t p = NewProject(pName), q = NewProject(qName);
        // Pieces so that the list sorted by pieces (descending) shows them in
        // the order the case gives.
        const std::vector<int> shown = c.Shown();
        std::vector<int32_t> nrs;
        for (size_t i = 0; i < c.stored.size(); ++i) {
            int at = 0;
            while (shown[size_t(at)] != int(i + 1)) ++at;
            nrs.push_back(NewPosition(p, pName, c.stored[i], int(shown.size()) - at + 1, QStringLiteral("K%1").arg(i + 1)));
            ASSERT_GT(nrs.back(), 0);
        }
        ASSERT_GT(NewPosition(q, qName, "SRC", 1, "FROM-SRC"), 0);

        // The list's Input / Edit, the list sorted by pieces.
        OpenProject(p);
        TF_EditPositions* list = ShowForm(F_EditPositions);
        list->FormShow();
        list->DBGrid1TitleClick(5);
        std::vector<int> listed;
        for (const PositionRow& r : list->Rows()) listed.push_back(Numbered(nrs, r.PosNr));
        ASSERT_EQ(listed, shown);
        list->Edit1->setText(c.typed);
        EXPECT_EQ(Numbered(nrs, list->SelectedPosNr), c.MeantInList()) << "the list's Input / Edit";
        if (c.MeantInList()) {
            const int row = list->DBGrid1->currentRow();
            ASSERT_GE(row, 0);
            EXPECT_EQ(Numbered(nrs, list->Rows()[row].PosNr), c.MeantInList()) << "the row selected";
        }
        list->Edit1->clear();

        // The designer's clash check of a new position of the name.
        {
            WDPosition typed;
            typed.PG_NR = p;
            typed.POS_NR = -1;
            typed.Parent = -1;
            typed.POS_NAME = c.typed;
            QString clashName;
            const int32_t clash = FindNameClash(typed, DesignerSaveState{}, db(), &clashName);
            EXPECT_EQ(Numbered(nrs, clash), c.meant) << "the designer's clash check";
            EXPECT_EQ(clashName, c.meant ? QString(c.stored[size_t(c.meant - 1)]) : QString());
        }

        // Copy from project's source: typed in P, copied into Q.
        OpenProject(q);
        {
            const PositionCopyResult r = CopyPositions(state, pName, {{c.typed, "ZC"}}, {});
            const auto copy = db().Scalar("SELECT POS_NR FROM POSITIONS WHERE PG_NR = ? AND POS_NAME = 'ZC'", {q});
            if (c.meant) {
                EXPECT_EQ(r.Copied, 1) << r.Failures.join('|').toStdString();
                ASSERT_TRUE(copy);
                const auto mark = db().Scalar("SELECT item FROM mat_add WHERE pos_nr = ?", {copy->toInt()});
                ASSERT_TRUE(mark);
                EXPECT_EQ(mark->toString(), QStringLiteral("K%1").arg(c.meant)) << "the copy's source";
            } else {
                EXPECT_EQ(r.MissingSources, QStringList{c.typed});
                EXPECT_FALSE(copy);
            }
        }

        // Copy from project's target: typed in P, copied from Q; Yes to the
        // question replaces the one meant, and only it.
        OpenProject(p);
        {
            const QList<PositionCopyPair> pairs{{"SRC", c.typed}};
            const QStringList asked = ClashingCopyNames(db(), p, pairs);
            EXPECT_EQ(asked, c.meant ? QStringList{c.stored[size_t(c.meant - 1)]} : QStringList())
                << "the copy's question";
            const PositionCopyResult r =
                CopyPositions(state, qName, pairs, QSet<QString>(asked.begin(), asked.end()));
            EXPECT_EQ(r.Copied, 1) << r.Failures.join('|').toStdString();
            std::vector<int> gone;
            for (size_t i = 0; i < nrs.size(); ++i)
                if (Count("SELECT COUNT(*) FROM POSITIONS WHERE POS_NR = ?", {nrs[i]}) == 0) gone.push_back(int(i + 1));
            EXPECT_EQ(gone, c.meant ? std::vector<int>{c.meant} : std::vector<int>()) << "the copy's target";
            // The copy is stored without end blanks, or under the name of the
            // one it replaced where another that stays holds that very name:
            // never two positions named alike that were not so before.
            const auto copyName = db().Scalar(
                "SELECT p.POS_NAME FROM POSITIONS p JOIN mat_add m ON m.pos_nr = p.POS_NR "
                "WHERE p.PG_NR = ? AND m.item = 'FROM-SRC'", {p});
            ASSERT_TRUE(copyName);
            const QString trimmed = QString(c.typed).trimmed();
            bool trimmedStays = false;
            for (size_t i = 0; i < c.stored.size(); ++i)
                if (int(i + 1) != c.meant && QString(c.stored[i]) == trimmed) trimmedStays = true;
            const QString expectedName =
                c.meant && trimmedStays ? QString(c.stored[size_t(c.meant - 1)]) : trimmed;
            EXPECT_EQ(copyName->toString().toStdString(), expectedName.toStdString()) << "the copy's name";
        }
    }
}

}  // namespace
