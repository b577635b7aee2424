// The frame dialog's entries, candidates, choosers, copy and Save, on small
// positions made here.
#include <gtest/gtest.h>

#include "dialogs/engine/FrameDialog.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "support/CodedGrid.h"

namespace kesto {
namespace {

// What the dialog shows when nothing is typed.
FrameInput Shown(const WDPosition& p, const FrameLists& lists) {
    // An entry of -1 means the grid has no such line, so the box is shown empty; Prof_nr must not
    // be indexed with it.
    auto code = [&](const ProfList& l, int32_t e) { return e >= 0 ? l.Prof_nr[e] : QString(); };
    const int32_t r = p.NRROWS(), c = p.NRCOLS();
    // The braces fill FrameInput by position: width, height, part widths, part heights, then the
    // codes up, down, left and right. The part widths go through ShownPartWidth because they are
    // mirrored with the view, while the part heights are taken as stored.
    return {QString::number(double(p.Width)),
            QString::number(double(p.Height)),
            ShownPartWidth(p),
            p.PartHeight,
            code(*lists.Rows, FrameEntry(FrameEdit::Up, r, c, p.ViewSide)),
            code(*lists.Rows, FrameEntry(FrameEdit::Down, r, c, p.ViewSide)),
            code(*lists.Columns, FrameEntry(FrameEdit::Left, r, c, p.ViewSide)),
            code(*lists.Columns, FrameEntry(FrameEdit::Right, r, c, p.ViewSide))};
}

// Rows do not depend on the view side: up is entry 0 and down the last. Columns do: on side 1 left
// is entry 0, on side 0 it is the last, so with 4 columns it moves from 0 to 3 and right moves the
// other way.
TEST(FrameDialog, EntriesOfTheEditsAndChoosers) {
    struct Case {
        FrameEdit edit;
        uint8_t viewSide;
        int32_t want;
    };
    // 3 rows, 4 columns.
    for (const Case& c : std::vector<Case>{{FrameEdit::Up, 1, 0},
                                           {FrameEdit::Down, 1, 2},
                                           {FrameEdit::Left, 1, 0},
                                           {FrameEdit::Right, 1, 3},
                                           {FrameEdit::Up, 0, 0},
                                           {FrameEdit::Down, 0, 2},
                                           {FrameEdit::Left, 0, 3},
                                           {FrameEdit::Right, 0, 0}}) {
        SCOPED_TRACE(int(c.edit) * 10 + c.viewSide);
        EXPECT_EQ(FrameEntry(c.edit, 3, 4, c.viewSide), c.want);
    }
    // No lines: no entry.
    EXPECT_EQ(FrameEntry(FrameEdit::Up, 0, 4, 1), -1);
    EXPECT_EQ(FrameEntry(FrameEdit::Down, 0, 4, 1), -1);
    // With columns present, both of these cases would give entry 0. The missing columns therefore
    // have to be noticed before the side is used, or the save would write to an entry that is no
    // line of the grid.
    EXPECT_EQ(FrameEntry(FrameEdit::Left, 3, 0, 1), -1);
    EXPECT_EQ(FrameEntry(FrameEdit::Right, 3, 0, 0), -1);

    // Inner rows counted from the bottom; inner columns from the side drawn left.
    EXPECT_EQ(InnerRowEntry(1, 5), 3);
    EXPECT_EQ(InnerRowEntry(3, 5), 1);
    EXPECT_EQ(InnerColumnEntry(1, 5, 1), 1);
    EXPECT_EQ(InnerColumnEntry(1, 5, 0), 3);
    EXPECT_EQ(InnerColumnEntry(3, 5, 0), 1);
    // Of 5 lines only 1 to 3 are inner ones. Counting from the far end alone would turn 0 into
    // entry 4 and 4 into entry 0, which are frame lines, so the range is checked on the number
    // itself.
    for (int32_t k : {0, 4, -1}) {
        EXPECT_EQ(InnerRowEntry(k, 5), -1) << k;
        EXPECT_EQ(InnerColumnEntry(k, 5, 0), -1) << k;
    }
    // Two lines are the frame only, so there is no first inner row.
    EXPECT_EQ(InnerRowEntry(1, 2), -1);

    // The chooser items: the first message, then the word and the number.
    EXPECT_EQ(InnerLineItems("Inner rows", "Row", 4), (QStringList{"Inner rows", "Row 1", "Row 2"}));
    // The two frame lines are not offered: 4 lines give 2 items after the heading, 2 lines give
    // none. A count of 0 must give none as well, although 0 - 2 is negative.
    EXPECT_EQ(InnerLineItems("Inner columns", "Column", 2), QStringList{"Inner columns"});
    EXPECT_EQ(InnerLineItems("Inner columns", "Column", 0), QStringList{"Inner columns"});
}

// Without a curtain wall the role depends on frame or inner line, 01 or 05. With one it depends on
// direction instead, 04 for rows and 03 for columns, wherever the line lies; a layer adds 09 after
// that role.
TEST(FrameDialog, CandidateRoles) {
    struct Case {
        FrameEdit edit;
        bool curtainWall, layer;
        QStringList want;
    };
    for (const Case& c : std::vector<Case>{{FrameEdit::Up, false, false, {"01"}},
                                           {FrameEdit::Left, false, false, {"01"}},
                                           {FrameEdit::InnerRow, false, false, {"05"}},
                                           {FrameEdit::InnerColumn, false, false, {"05"}},
                                           {FrameEdit::Down, true, false, {"04"}},
                                           {FrameEdit::Right, true, false, {"03"}},
                                           {FrameEdit::InnerRow, true, false, {"04"}},
                                           {FrameEdit::InnerColumn, true, false, {"03"}},
                                           {FrameEdit::Up, true, true, {"04", "09"}},
                                           {FrameEdit::Left, true, true, {"03", "09"}},
                                           {FrameEdit::InnerRow, true, true, {"04", "09"}},
                                           {FrameEdit::InnerColumn, true, true, {"03", "09"}}}) {
        // One number names the failing case: the edit in the hundreds, the curtain wall in the
        // tens, the layer in the units.
        SCOPED_TRACE(int(c.edit) * 100 + c.curtainWall * 10 + c.layer);
        EXPECT_EQ(FrameCandidateRoles(c.edit, c.curtainWall, c.layer), c.want);
    }
}

// Blanks around the number and a plus sign are accepted. Either decimal separator, zero, a
// negative number and one too large for 32 bits are refused.
TEST(FrameDialog, WholeSizes) {
    struct Case {
        const char* text;
        bool ok;
        float want;
    };
    for (const Case& c : std::vector<Case>{{"1500", true, 1500},
                                           {" 900 ", true, 900},
                                           {"+20", true, 20},
                                           {"1200.5", false, 0},
                                           {"1200,5", false, 0},
                                           {"", false, 0},
                                           {"abc", false, 0},
                                           {"0", false, 0},
                                           {"-300", false, 0},
                                           {"99999999999", false, 0}}) {
        SCOPED_TRACE(c.text);
        // No accepted size is negative, so -1 still being there afterwards proves that a refused
        // text leaves the caller's value alone.
        float v = -1;
        EXPECT_EQ(ParseWholeSize(c.text, v), c.ok);
        EXPECT_EQ(v, c.ok ? c.want : -1.0f);
    }
}

// The text is reversed once to be shown and once more to be stored, so an untouched dialog must
// give back "500//300" by way of "300//500". The frame codes cross over in the same way: the left
// box holds C3 and has to be written back to column 3.
TEST(FrameDialog, MirroredSaveWithoutTypingKeepsSpansCodesAndColours) {
    WDPosition p;
    test::MakeCodedGrid(p, 3, 4);
    p.ViewSide = 0;
    p.PartWidth = "500//300";
    p.PartHeight = "700/";
    p.UpdateSpans();
    // Copied after UpdateSpans, so that these are the widths belonging to the part sizes set
    // above.
    const auto widths = p.ColumnWidths;
    // -1 asks for the lists of the position's own grid; a number from 0 up would name a layer.
    const FrameLists lists = FrameListsOf(p, -1);
    const FrameSnapshot saved = FrameSnapshot::Take(lists, p.NRROWS(), p.NRCOLS());
    const FrameInput in = Shown(p, lists);
    EXPECT_EQ(in.PartWidth, "300//500");
    EXPECT_EQ(in.Left, "C3");
    EXPECT_EQ(in.Right, "C0");

    const FrameResult r = ApplyFrame(p, -1, in, saved);
    EXPECT_EQ(p.PartWidth, "500//300");
    EXPECT_EQ(p.PartHeight, "700/");
    EXPECT_EQ(p.ColumnWidths, widths);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.ColumnProfiles.Prof_nr[i], QStringLiteral("C%1").arg(i));
        EXPECT_EQ(p.ColumnProfiles.Color[i], QStringLiteral("c%1").arg(i));
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(p.RowProfiles.Prof_nr[i], QStringLiteral("R%1").arg(i));
        EXPECT_EQ(p.RowProfiles.Color[i], QStringLiteral("r%1").arg(i));
    }
    // The typed sizes are the fixed spans: columns 0 and 2, the bottom row.
    EXPECT_TRUE(r.MainGrid);
    // Four lines bound three spans, so the last of the four flags stays 0. The empty middle part
    // of "500//300" is automatic and leaves column 1 unfixed.
    EXPECT_EQ(std::vector<int>(r.FixedColumn.begin(), r.FixedColumn.begin() + 4), (std::vector<int>{1, 0, 1, 0}));
    // Part heights are listed from the bottom, but row spans are counted from the top. The 700
    // that comes first in "700/" therefore fixes span 1, the lower of the two.
    EXPECT_EQ(std::vector<int>(r.FixedRow.begin(), r.FixedRow.begin() + 3), (std::vector<int>{0, 1, 0}));
}

TEST(FrameDialog, MirroredPartWidthsKeepDecimals) {
    WDPosition p;
    test::MakeCodedGrid(p, 2, 4);
    p.ViewSide = 0;
    p.PartWidth = "12.5/7";
    // Four lines make three parts. The third is missing from the text and counts as automatic, so
    // it leads the reversed list as an empty entry.
    EXPECT_EQ(ShownPartWidth(p), "/7/12.5");
    const FrameLists lists = FrameListsOf(p, -1);
    FrameInput in = Shown(p, lists);
    ApplyFrame(p, -1, in, FrameSnapshot::Take(lists, p.NRROWS(), p.NRCOLS()));
    // The missing third part comes back as an empty one, hence the slash at the end. The text
    // differs from "12.5/7" but describes the same spans.
    EXPECT_EQ(p.PartWidth, "12.5/7/");
    EXPECT_DOUBLE_EQ(p.ColumnWidths[0], 12.5);
    EXPECT_DOUBLE_EQ(p.ColumnWidths[1], 7.0);
    // Seen from the inside the text is stored as typed.
    p.ViewSide = 1;
    in.PartWidth = "250.75//";
    // The frame codes in this input were read from the mirrored view, so only the part widths are
    // compared after this save.
    ApplyFrame(p, -1, in, FrameSnapshot::Take(lists, p.NRROWS(), p.NRCOLS()));
    EXPECT_EQ(p.PartWidth, "250.75//");
}

TEST(FrameDialog, SizesTypedAndTheFasteningParts) {
    WDPosition p;
    test::MakeCodedGrid(p, 3, 3);
    p.CurtainWall = 1;
    p.PartDimPrinderi = "1000/500";
    // The text alone is not enough: parsing it sets LastPartIndex, the index of the last part and
    // not the count, so two parts give 1.
    p.ParsePartDimensions();
    ASSERT_EQ(p.LastPartIndex, 1);
    const FrameLists lists = FrameListsOf(p, -1);
    FrameInput in = Shown(p, lists);

    // A fractional width keeps the old one; the height is not changed.
    in.Width = "1200.5";
    ApplyFrame(p, -1, in, FrameSnapshot::Take(lists, 3, 3));
    EXPECT_EQ(p.Width, 1200.0f);
    EXPECT_EQ(p.PartDimPrinderi, "1000/500");

    // Only the width changes: the fastening parts stay.
    in.Width = "1800";
    ApplyFrame(p, -1, in, FrameSnapshot::Take(lists, 3, 3));
    EXPECT_EQ(p.Width, 1800.0f);
    EXPECT_EQ(p.PartDimPrinderi, "1000/500");
    // Three column lines make two spans, and the save has recalculated them to fill the new width.
    EXPECT_DOUBLE_EQ(p.ColumnWidths[0] + p.ColumnWidths[1], 1800.0);

    // A new height: as many parts as before, equal shares of it.
    in.Height = "2000";
    ApplyFrame(p, -1, in, FrameSnapshot::Take(lists, 3, 3));
    EXPECT_EQ(p.Height, 2000.0f);
    // The old 1000 + 500 would no longer add up to 2000. Both parts become automatic, written as a
    // lone slash, and each gets 2000 / 2 = 1000.
    EXPECT_EQ(p.PartDimPrinderi, "/");
    EXPECT_EQ(p.LastPartIndex, 1);
    EXPECT_DOUBLE_EQ(p.PartDimPrinderiList[0], 1000.0);
    EXPECT_DOUBLE_EQ(p.PartDimPrinderiList[1], 1000.0);
}

TEST(FrameDialog, FrameLinesKeepTheirColoursAndInnerEditsAreUndone) {
    WDPosition p;
    test::MakeCodedGrid(p, 4, 3);
    const FrameLists lists = FrameListsOf(p, -1);
    const FrameSnapshot saved = FrameSnapshot::Take(lists, 4, 3);
    // An inner row typed while the dialog is open, then Cancel.
    const int32_t inner = InnerRowEntry(1, 4);
    // The lists point into the position, so this changes the grid at once, without a Save. That is
    // why Cancel needs the snapshot: with 4 rows the first inner row from the bottom is entry 2,
    // whose code was R2.
    lists.Rows->Prof_nr[inner] = "NEW";
    saved.Restore(lists);
    EXPECT_EQ(p.RowProfiles.Prof_nr[inner], "R2");

    // Save with new frame codes: the colours stay those of the entries.
    p.ColumnProfiles.Color[2] = "changed meanwhile";
    FrameInput in = Shown(p, lists);
    in.Up = "TOP";
    in.Right = "RIGHT";
    ApplyFrame(p, -1, in, saved);
    EXPECT_EQ(p.RowProfiles.Prof_nr[0], "TOP");
    EXPECT_EQ(p.RowProfiles.Color[0], "r0");
    EXPECT_EQ(p.ColumnProfiles.Prof_nr[2], "RIGHT");
    EXPECT_EQ(p.ColumnProfiles.Color[2], "c2");
}

// A snapshot taken without row lines stays untaken, and a save given such a snapshot writes no
// frame codes, not even to the two columns that exist. With rows but no columns it is taken, and
// the left and right codes are passed over.
TEST(FrameDialog, GridWithoutRowsOrColumnsWritesNoFrameLine) {
    // No row lines: nothing is copied and nothing written.
    WDPosition p;
    p.ColumnProfiles.Count = 2;
    FrameLists lists = FrameListsOf(p, -1);
    FrameSnapshot saved = FrameSnapshot::Take(lists, 0, 2);
    EXPECT_FALSE(saved.Taken);
    // Both sizes are valid, so the save is not held back by them; A to D are the codes up, down,
    // left and right.
    FrameInput in{"1000", "1000", "", "", "A", "B", "C", "D"};
    ApplyFrame(p, -1, in, saved);
    EXPECT_TRUE(p.ColumnProfiles.Prof_nr[0].isEmpty());
    EXPECT_TRUE(p.ColumnProfiles.Prof_nr[1].isEmpty());

    // Rows but no column lines: the rows take their codes, no column entry is touched.
    WDPosition q;
    q.RowProfiles.Count = 2;
    lists = FrameListsOf(q, -1);
    saved = FrameSnapshot::Take(lists, 2, 0);
    ASSERT_TRUE(saved.Taken);
    ApplyFrame(q, -1, in, saved);
    EXPECT_EQ(q.RowProfiles.Prof_nr[0], "A");
    EXPECT_EQ(q.RowProfiles.Prof_nr[1], "B");
    EXPECT_TRUE(q.ColumnProfiles.Prof_nr[0].isEmpty());
}

TEST(FrameDialog, OnALayerOnlyThatLayersFrameChanges) {
    WDPosition p;
    test::MakeCodedGrid(p, 3, 3);
    p.CurtainWall = 1;
    Layer& layer = p.Layers[1];
    layer.struct_defined = 1;
    // The layer's codes differ from the R and C codes of the main grid, so each check below shows
    // which of the two lists was read or written.
    for (int i = 0; i < 3; ++i) {
        layer.RowProfiles.Prof_nr[i] = QStringLiteral("LR%1").arg(i);
        layer.ColumnProfiles.Prof_nr[i] = QStringLiteral("LC%1").arg(i);
    }
    p.PartDimPrinderi = "700/800";
    p.UpdateSpans();
    const auto widths = p.ColumnWidths;
    const FrameLists lists = FrameListsOf(p, 1);
    // The addresses are compared: the lists must be the layer's own and not a copy, or the save
    // would not reach it.
    ASSERT_EQ(lists.Rows, &layer.RowProfiles);
    // The line counts come from the position, also for a layer's lists.
    const FrameSnapshot saved = FrameSnapshot::Take(lists, p.NRROWS(), p.NRCOLS());
    FrameInput in = Shown(p, lists);
    EXPECT_EQ(in.Up, "LR0");
    in.Down = "LAYER-BOTTOM";
    in.Left = "LAYER-LEFT";
    const FrameResult r = ApplyFrame(p, 1, in, saved);
    // With MainGrid false the save leaves the column widths and the fastening parts as they were,
    // although the input carries sizes too.
    EXPECT_FALSE(r.MainGrid);
    EXPECT_EQ(layer.RowProfiles.Prof_nr[2], "LAYER-BOTTOM");
    EXPECT_EQ(layer.ColumnProfiles.Prof_nr[0], "LAYER-LEFT");
    EXPECT_EQ(p.RowProfiles.Prof_nr[2], "R2");
    EXPECT_EQ(p.ColumnProfiles.Prof_nr[0], "C0");
    EXPECT_EQ(p.ColumnWidths, widths);
    EXPECT_EQ(p.PartDimPrinderi, "700/800");
}

TEST(FrameDialog, HelpFileOfAMeasureEdit) {
    // The edit's name goes unchanged into the file name, so renaming an edit means renaming its
    // help file.
    EXPECT_EQ(PositionDialogHelpFile("EdtPartHeight"), "help/F_WindowDoor-EdtPartHeight.txt");
}

}  // namespace
}  // namespace kesto
