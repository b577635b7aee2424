#pragma once
// Small positions, a colour cache and pictures shared by the drawing tests.

#include <QImage>
#include <QString>
#include <gtest/gtest.h>

#include "app/engine/CatalogCache.h"
#include "designer/engine/Drawing.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"

namespace kesto::test {

inline constexpr int32_t kRed = 0x0000FF;
inline constexpr int32_t kGreen = 0x00FF00;
inline constexpr int32_t kDarkBlue = 0x800000;
inline constexpr int32_t kBackground = 0x808080;
inline constexpr int32_t kFirstColour = 0x123456;

// A colour cache with a few known colours; "AAA" sorts first (index 0).
inline void FillColourCache() {
    ColourCache.clear();
    const auto add = [](const char* code, int32_t rgb) {
        tagCULORI c;
        c.cod_culoare = QString::fromLatin1(code);
        c.rgb = rgb;
        ColourCache.push_back(c);
    };
    add("RED", kRed);
    add("GRN", kGreen);
    add("WHT", kColourWhite);
    add("DKB", kDarkBlue);
    add("BLK", 0);
    add("NEG", -1);
    add("AAA", kFirstColour);
    SortColourCache();
}

class DrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        FillColourCache();
    }
    void TearDown() override { ClearCatalogCaches(); }

    static QImage Picture(int w = 160, int h = 160, int32_t colour = kBackground) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(ColourToRgb(colour));
        return img;
    }
};

// A position of rows x cols grid lines of 1000 x 1000 mm, the profile `prof`
// on every line, rows in `rowColour` and columns in `colColour`.
inline void MakeDrawGrid(WDPosition& p, int rows, int cols, const QString& rowColour = QStringLiteral("RED"),
                         const QString& colColour = QStringLiteral("GRN"), const QString& prof = QStringLiteral("P1")) {
    BuildRegularGrid(rows, cols, p.Lines, p.Corners);
    p.RowProfiles.Count = rows;
    p.ColumnProfiles.Count = cols;
    for (int r = 0; r < rows; ++r) {
        p.RowProfiles.Prof_nr[r] = prof;
        p.RowProfiles.Color[r] = rowColour;
    }
    for (int c = 0; c < cols; ++c) {
        p.ColumnProfiles.Prof_nr[c] = prof;
        p.ColumnProfiles.Color[c] = colColour;
    }
    p.Width = 1000;
    p.Height = 1000;
    p.PartWidth.clear();
    p.PartHeight.clear();
    p.UpdateSpans();
}

// The drawing fixture with the fixed set "FIX" (no casement, open code 0) in
// the set cache, for positions glazed in one fixed field.
class FixedWindowDrawTest : public DrawTest {
protected:
    void SetUp() override {
        DrawTest::SetUp();
        tagSET s;
        s.sets_nr = QStringLiteral("FIX");
        s.sets_numca = QStringLiteral("0");
        s.sets_opencode = QStringLiteral("0");
        SetCache.push_back(s);
        SortSetCache();
    }
    // 1000 x 1000 mm, rows RED, columns GRN, one fixed glazing over everything.
    static void FixedWindow(WDPosition& p, int rows = 2, int cols = 2) {
        MakeDrawGrid(p, rows, cols);
        p.POS_SURF = QStringLiteral("WHT");
        MyField& f = p.Fields.Field[0];
        f.Sets_nr = QStringLiteral("FIX");
        f.Glass = QStringLiteral("G4");
        f.Layernr = QStringLiteral("0");
        p.Fields.SetFieldCount(0, 1);
        p.BuildSurfaces();
    }
};

// Removes segment `id` from the corners that link to it.
inline void RemoveDrawSegment(WDPosition& p, int id) {
    for (int k = 0; k < p.Corners.NRCORNERS; ++k) {
        GridCorner& c = p.Corners.Corner[k];
        for (int32_t* link : {&c.LINEJOS, &c.LINESUS, &c.LINEST, &c.LINEDR})
            if (*link == id) *link = -1;
    }
    p.Lines.Line[id].DELETED = 1;
}

// Pixels of one colour inside a box (edges included).
inline int CountIn(const Canvas& c, int32_t colour, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (c.Pixel(x, y) == colour) ++n;
    return n;
}

}  // namespace kesto::test
