// The frame of the computation sheet and the header that every kind of sheet
// begins with: position lines, picture, colours, size and profiles.

#include "reports/contents/engine/ComputationSheet.h"

#include <QRegularExpression>
#include <cmath>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "calc/Calculate.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "reports/contents/engine/DetailSheet.h"
#include "reports/output/engine/ReportCanvas.h"

namespace kesto {

namespace {

// A header text placed at x and the page position, which then moves one line down.
void PlaceLine(ReportCanvas& f, int x, const QString& text) {
    f.AddLabel(x, f.PageY, text);
    // PageY is the canvas's own position, so consecutive calls stack their texts 18 units apart
    // without the caller passing a height.
    f.PageY += 18;
}

// The colour line of one code: its description when the colour is known.
QString ColourLine(int message, const QString& code) {
    const QString head = GetMessage(message) + QStringLiteral(": ") + code;
    const int c = FindColour(code);
    // A negative index means the code is unknown; this return must come before the cache is
    // indexed, because the cast to size_t would turn -1 into a huge index. The code itself is
    // still shown, followed by message 2.
    if (c < 0) return head + GetMessage(2);
    return head + QString(8, QLatin1Char(' ')) + GetMessage(101) + QStringLiteral(" : ") +
           ColourCache[size_t(c)].Descriere;
}

// The profiles of a list between its first and last entry, with their
// indexes, placed as texts of a little over 100 characters.
void InnerProfiles(ReportCanvas& f, int message, const ProfList& list) {
    // With two entries or fewer nothing lies between first and last, so the heading is left out as
    // well.
    if (list.Count <= 2) return;
    PlaceLine(f, 50, GetMessage(message));
    QString text;
    // The numbers shown are the list's zero-based indexes: a list of 5 entries prints 1, 2 and 3,
    // while entries 0 and 4 appear in the header through FirstCode and LastCode.
    for (int32_t i = 1; i <= list.Count - 2; ++i) {
        text += QStringLiteral("  ") + QString::number(i) + QLatin1Char(':');
        const QString& code = list.Prof_nr.Get(i);
        // An entry without a code still prints its number, so the ones after it keep their true
        // indexes.
        if (!code.isEmpty()) text += ProfileDisplayCode(code);
        // The length is tested only after a whole entry has been added, so an entry is never split
        // between two texts.
        if (text.size() > 100) {
            PlaceLine(f, 100, text);
            text.clear();
        }
    }
    if (!text.isEmpty()) PlaceLine(f, 100, text);
}

QString FirstCode(const ProfList& list) {
    return list.Count > 0 ? ProfileDisplayCode(list.Prof_nr.Get(0)) : QString();
}
// A list of one entry gives the same code here as FirstCode; an empty list gives an empty text,
// which leaves only the label in the header line.
QString LastCode(const ProfList& list) {
    return list.Count > 0 ? ProfileDisplayCode(list.Prof_nr.Get(list.Count - 1)) : QString();
}

}  // namespace

SheetOptions SheetOptionsOf(const AppState& s) {
    SheetOptions o;
    o.PricesIn = s.PricesIn;
    o.DefaultCurrency = s.DefaultCurrency;
    o.SecondCurrency = s.ProjectCurrency2;
    o.ExchangeRate = s.ProjectExchangeRate;
    o.UseEnglishDesignation = s.UseEnglishDesignation;
    o.CostPerPiece = s.CostPerPiece;
    o.DetailedOpCosts = s.DetailedOpCosts;
    return o;
}

QString SheetNumber(double value) { return ShortestDecimalText(value); }

QString ShownDimText(const QString& dimText) {
    // The anchors make the whole text match or none of it: "1000*500=0.5sm" becomes "1000*500=0.5
    // " followed by message 108, while "1000*500" comes back unchanged.
    static const QRegularExpression pane(QStringLiteral("^(\\d+\\*\\d+=\\d+(?:\\.\\d+)?)sm$"));
    const QRegularExpressionMatch m = pane.match(dimText);
    return m.hasMatch() ? m.captured(1) + QLatin1Char(' ') + GetMessage(108) : dimText;
}

// Upper-casing makes codes that differ only in case share one key: "ab12#x" and "AB12" both give
// "AB12". CodeBeforeHash makes the same cut but keeps the case.
QString ItemKey(const QString& code) {
    const qsizetype hash = code.indexOf(QLatin1Char('#'));
    return (hash < 0 ? code : code.left(hash)).toUpper();
}

QString CodeBeforeHash(const QString& code) {
    const qsizetype hash = code.indexOf(QLatin1Char('#'));
    return hash < 0 ? code : code.left(hash);
}

// Drops one leading "@" and then everything from the first "#", so "@P10#W" is shown as "P10".
QString ProfileDisplayCode(const QString& code) {
    return CodeBeforeHash(code.startsWith(QLatin1Char('@')) ? code.mid(1) : code);
}

// Only the left cut decides whether there is a diagram: a left code outside these cases gives an
// empty text, whatever the right cut is.
QString CutDiagram(int32_t leftCut, int32_t rightCut) {
    switch (leftCut) {
    case kCutSquare:
    case kCutMitre:
    case kCutPointed:
    case kCutSpecial:
    case kCutMitreSlash:
    case kCutMitreBackslash:
        return CutCodeText(leftCut, false) + QStringLiteral("===") + CutCodeText(rightCut, true);
    default: return QString();
    }
}

// Both parts are truncated, not rounded: 135.5 minutes give 2 hours and 15 minutes, shown as "2h
// 15min". Either output pointer may be null when only the text is wanted.
QString HoursMinutesText(float minutes, int32_t* hours, int32_t* rest) {
    const int32_t h = int32_t(std::trunc(minutes / 60.0f));
    const int32_t m = int32_t(std::trunc(minutes - 60.0f * float(h)));
    if (hours) *hours = h;
    if (rest) *rest = m;
    return QString::number(h) + QStringLiteral("h ") + QString::number(m) + QStringLiteral("min");
}

void WritePositionHeader(SheetContext& c, int kind, const WDPosition& p, const QImage& picture) {
    ReportCanvas& f = c.Canvas;
    // The cost sheet skips name, design and piece count and begins with the picture;
    // kSheetHeaderOnly is the reverse and ends after these three lines.
    if (kind != kSheetCost) {
        f.AddTextLines(GetMessage(71) + QStringLiteral(": ") + p.POS_NAME);
        f.AddTextLines(GetMessage(101) + QStringLiteral(": ") + p.POS_DESIGN);
        f.AddTextLines(GetMessage(87) + QStringLiteral(": ") + QString::number(p.POS_PIECES));
    }
    if (kind == kSheetHeaderOnly) return;

    f.AddImage(picture);
    f.AddTextLines(QString());

    const QString& surf = p.POS_SURF;
    const qsizetype hash = surf.indexOf(QLatin1Char('#'));
    // The empty case is tested first, since without a "#" it would otherwise be taken for a single
    // colour with no code.
    if (surf.isEmpty()) {
        f.AddTextLines(GetMessage(135));
    } else if (hash >= 0) {
        f.AddTextLines(ColourLine(242, surf.left(hash)));
        // The split is at the first "#", so any later one stays in the second colour's code.
        f.AddTextLines(ColourLine(243, surf.mid(hash + 1)));
    } else {
        f.AddTextLines(ColourLine(102, surf));
    }

    f.AddTextLines(GetMessage(142) + QLatin1Char(' ') + SheetNumber(double(p.Width)) + QLatin1Char('/') +
                   SheetNumber(double(p.Height)));

    const QString gap = QStringLiteral("   ");
    f.AddTextLines(GetMessage(143) + FirstCode(p.RowProfiles) + gap + GetMessage(144) + LastCode(p.RowProfiles) +
                   gap + GetMessage(146) + FirstCode(p.ColumnProfiles) + gap + GetMessage(145) +
                   LastCode(p.ColumnProfiles));

    InnerProfiles(f, 148, p.ColumnProfiles);
    InnerProfiles(f, 147, p.RowProfiles);
}

void ReportPosition(SheetContext& c, int kind, const WDPosition& p, const QImage& picture) {
    // The header comes first for every kind; a kind without a case below gets nothing more.
    WritePositionHeader(c, kind, p, picture);
    switch (kind) {
    case kSheetPartsWithInterior:
        WriteInteriorDimensions(c, p);
        WritePartsList(c, p);
        break;
    case kSheetParts: WritePartsList(c, p); break;
    case kSheetDetail:
    // Both kinds share one writer, which is given the kind to tell them apart.
    case kSheetCost: WriteDetailSheet(c, kind, p); break;
    default: break;
    }
}

}  // namespace kesto
