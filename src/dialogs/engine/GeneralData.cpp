/*
 * Works out the default manufacturing time of a position, lists the series it may take, and checks
 * and stores the entries of its general data. The time is built in steps: the position is
 * calculated, its material lines are sorted and merged, and the minutes of their items are added
 * to those of operation 2. The functions that read a database return nothing when a read fails and
 * tell the reason to `messages`, so that a short sum or list is not mistaken for a full one.
 * ApplyGeneralData stores either all entries or none.
 */
#include "dialogs/engine/GeneralData.h"

#include <QHash>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "calc/CalcContext.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// Quantity is left out of the comparison because it is what MergeLinesForTime adds up. Lengths are
// compared exactly.
bool SameForTime(const MyNewLine& a, const MyNewLine& b) {
    return a.Item == b.Item && a.ItemGroup == b.ItemGroup && a.Kind == b.Kind && a.Colour == b.Colour &&
           a.Surface == b.Surface && a.Length == b.Length && a.DimText == b.DimText && a.LeftCut == b.LeftCut &&
           a.RightCut == b.RightCut;
}

// Lines whose items differ only in letter case or after the "#" share a key: "ab#1" and "AB#2"
// both give "AB".
QString KeyOf(const MyNewLine& l) { return l.Item.toUpper().section(QLatin1Char('#'), 0, 0); }

}  // namespace

std::optional<int32_t> CostExecMode(Database& projects, int32_t pgNr, MessageSink& messages) {
    QSqlQuery q = projects.Query(QStringLiteral("SELECT pp_cost_exec FROM PROJ_PREFERENCES WHERE PG_NR=?"), {pgNr});
    // The first row is fetched with the query: a row that cannot be fetched
    // leaves it inactive.
    if (!q.isActive()) {
        TellTableNotRead(messages, QStringLiteral("PROJ_PREFERENCES"), projects.LastError());
        return std::nullopt;
    }
    // No preferences row, or a value that is no number, counts as mode 0; only a failed read gives
    // no mode.
    if (!q.next()) return 0;
    bool ok = false;
    const int32_t mode = q.value(0).toInt(&ok);
    return ok ? mode : 0;
}

// The first of several equal lines keeps its place and takes their quantities: A 2, B 1, A 3
// becomes A 5, B 1.
void MergeLinesForTime(MyNewLines& list) {
    for (int32_t i = 0; i < list.Count; ++i) {
        int32_t j = i + 1;
        while (j < list.Count) {
            if (SameForTime(list.Line.Get(i), list.Line.Get(j))) {
                list.Line[i].Quantity += list.Line.Get(j).Quantity;
                // Closes the gap by moving the later lines down one. The next line then stands at
                // j, so j does not advance.
                for (int32_t k = j; k + 1 < list.Count; ++k) list.Line[k] = list.Line.Get(k + 1);
                --list.Count;
            } else {
                ++j;
            }
        }
    }
}

std::optional<double> ItemOperationMinutes(const MyNewLines& list, Database& settings, bool costPerPiece,
                                           MessageSink& messages) {
    // Key decides which lines join; Code, that of the first line joined, is what ITEMS is asked
    // for.
    struct Entry {
        QString Key, Code;
        double Quantity = 0;
    };
    QList<Entry> entries;
    // Whether the last entry may still take the quantity of a following line with the same key.
    bool open = false;
    int32_t i = 0;
    while (i < list.Count) {
        const MyNewLine& line = list.Line.Get(i);
        const QString code = line.Item.toUpper();
        int32_t next = i + 1;
        // Such lines carry no time. Like items without a known group, they leave `open` alone, so
        // lines on either side of them can still join.
        if (code.startsWith(QLatin1Char('@'))) {
            i = next;
            continue;
        }
        const QString key = KeyOf(line);
        const int item = FindItem(key);
        const int group = item >= 0 ? FindItemGroup(ItemCache[size_t(item)].item_group) : -1;
        if (group < 0) {
            i = next;
            continue;
        }
        double f = 0;
        if (ItemGroupCache[size_t(group)].MatType == 1) {
            f = line.Quantity;
        } else if (!line.DimText.isEmpty()) {
            // A DimText of one blank counts as a single piece whatever the quantity. Without
            // costPerPiece, the line's length replaces either count.
            f = line.DimText == QLatin1String(" ") ? 1.0 : double(line.Quantity);
            if (!costPerPiece) f = line.Length;
        } else {
            // The line and the following ones of the same item count together.
            double length = 0, quantity = 0;
            // Only neighbouring lines are gathered, so the order of the list matters. The length
            // and kind of the first line decide for the whole run.
            int32_t j = i;
            for (; j < list.Count && KeyOf(list.Line.Get(j)) == key; ++j) {
                length += double(list.Line.Get(j).Quantity) * list.Line.Get(j).Length;
                quantity += list.Line.Get(j).Quantity;
            }
            next = j;
            if (line.Length > 0) {
                // Millimetres to metres: 3 bars of 2000 and 1 of 1500 give 7.5. With costPerPiece
                // the 0 leads to the single count of 1 below.
                f = costPerPiece ? 0 : 0.001 * length;
            } else {
                f = quantity;
                length = 0;
            }
            // Kind 5 counts whole metres begun, 7.5 becoming 8, whatever costPerPiece says.
            // Without a length this gives 0, as `length` was cleared above.
            if (line.Kind == 5) f = std::ceil(0.001 * length);
        }
        if (f > 0) {
            if (open && entries.back().Key == key) entries.back().Quantity += f;
            else {
                entries.append({key, code, f});
                open = true;
            }
        } else {
            // A line without a measure still counts once, and closes the entry: the next line of
            // the same item starts a new one.
            entries.append({key, code, 1.0});
            open = false;
        }
        i = next;
    }

    // Each code is read from ITEMS once; one without a row there is kept as 0 minutes.
    QHash<QString, double> minutes;
    double total = 0;
    for (const Entry& e : entries) {
        auto it = minutes.find(e.Code);
        if (it == minutes.end()) {
            double s = 0;
            QSqlQuery q = settings.Query(
                QStringLiteral("SELECT item_op1, item_op3, item_op4, item_op5, item_op6, item_op7, item_op8, "
                               "item_op9, item_op10 FROM ITEMS WHERE item_no=?"),
                {e.Code});
            if (!q.isActive()) {
                TellTableNotRead(messages, QStringLiteral("ITEMS"), settings.LastError());
                return std::nullopt;
            }
            // The nine columns leave out item_op2: DefaultManufacturingTime adds operation 2 by
            // way of SumOperation2.
            if (q.next())
                for (int c = 0; c < 9; ++c) s += q.value(c).toDouble();
            it = minutes.insert(e.Code, s);
        }
        total += e.Quantity * it.value();
    }
    return total;
}

std::optional<double> DefaultManufacturingTime(WDPosition& p, const CalcContext& context, bool costPerPiece,
                                               const std::function<void(MyNewLines&)>& sortLines,
                                               MessageSink& messages) {
    // Comes before the line counts are looked at. The function changes `p`: its Materials are left
    // cleared or, after a full run, merged.
    RefreshPosition(p);
    // Fewer than two lines in either direction enclose no pane, so there is nothing to make.
    if (p.NRCOLS() < 2 || p.NRROWS() < 2) {
        p.Materials.Clear();
        return 0;
    }
    Calculate(p, context);
    // Brings lines of one item together, which ItemOperationMinutes needs to count them as one
    // run.
    if (sortLines) sortLines(p.Materials);
    // Operation 2 of bars whose items cannot be read leaves the time short:
    // none is worked out, the failure told once with the rest.
    CollectedMessages op2NotRead;
    // A copy of the context, so that only this step's messages are collected and the caller's
    // context keeps its own sink.
    CalcContext op2Context = context;
    op2Context.Messages = &op2NotRead;
    const double t2 = SumOperation2(p, op2Context);
    if (!op2NotRead.Texts.isEmpty()) {
        for (const QString& text : op2NotRead.Texts) messages.Message(text, MsgIcon::Error);
        return std::nullopt;
    }
    MergeLinesForTime(p.Materials);
    // Without a settings database the time is that of operation 2 alone.
    if (!context.Settings) return RoundTo2(t2);
    const std::optional<double> items = ItemOperationMinutes(p.Materials, *context.Settings, costPerPiece, messages);
    if (!items) return std::nullopt;
    return RoundTo2(t2 + *items);
}

// Series with tip 0 are offered for both kinds of position.
std::optional<QList<SeriesEntry>> SeriesChoices(Database& settings, bool curtainWall, MessageSink& messages) {
    QList<SeriesEntry> entries;
    QSqlQuery q = settings.Query(QStringLiteral("SELECT DISTINCT seria, descriere FROM Serii WHERE tip=? OR tip=0 "
                                                "ORDER BY seria"),
                                 {curtainWall ? 2 : 1});
    while (q.next())
        entries.append({q.value(0).toString(), q.value(0).toString() + QStringLiteral(" - ") + q.value(1).toString()});
    // Asked after the loop, so that a read that breaks off part-way gives no list instead of a
    // short one.
    if (settings.ReadFailed(q)) {
        TellTableNotRead(messages, QStringLiteral("Serii"), settings.LastError());
        return std::nullopt;
    }
    return entries;
}

std::optional<QList<SeriesEntry>> SeriesChoicesKeeping(Database& settings, bool curtainWall, const QString& own,
                                                       MessageSink& messages) {
    std::optional<QList<SeriesEntry>> entries = SeriesChoices(settings, curtainWall, messages);
    if (!entries || own.isEmpty()) return entries;
    // The catalog's code stands for the position's one in other letters.
    for (const SeriesEntry& e : *entries)
        if (SameNameOrCode(e.Code, own)) return entries;
    QString text = own;
    // Asks without the tip condition, so a series of the other kind still gets its description.
    // One not in Serii is shown by its code alone.
    QSqlQuery q = settings.Query(QStringLiteral("SELECT descriere FROM Serii WHERE seria=?"), {own});
    if (q.next()) text += QStringLiteral(" - ") + q.value(0).toString();
    if (settings.ReadFailed(q)) {
        TellTableNotRead(messages, QStringLiteral("Serii"), settings.LastError());
        return std::nullopt;
    }
    // In its place by code, as the list is ordered.
    qsizetype at = 0;
    while (at < entries->size() && QString::compare((*entries)[at].Code, own, Qt::CaseInsensitive) < 0) ++at;
    // With A and C listed, B goes between them; a code after all the others goes to the end.
    entries->insert(at, {own, text});
    return entries;
}

// All checks come before the first write to `p`, so a refusal leaves the position as it was, with
// `surfaceChanged` false. The first fault found is the one told.
bool ApplyGeneralData(WDPosition& p, const GeneralDataInput& in, const GeneralDataTexts& texts,
                      MessageSink& messages, bool& surfaceChanged, GeneralBox* refused) {
    surfaceChanged = false;
    const auto refuse = [&](GeneralBox box, const QString& text) {
        messages.Message(text, MsgIcon::Warning);
        if (refused) *refused = box;
        return false;
    };
    if (refused) *refused = GeneralBox::None;
    if (in.Name.contains(QLatin1Char('_'))) return refuse(GeneralBox::Name, texts.NameWithUnderscore);
    // A position is saved and found by its name: the dialog keeps a name.
    if (in.Name.trimmed().isEmpty()) return refuse(GeneralBox::Name, texts.NameEmpty);
    // The name becomes the position file's: refused now, not at the save.
    if (!IsUsableFileName(in.Name.trimmed())) return refuse(GeneralBox::Name, PositionNameRefusal(in.Name.trimmed()));
    bool ok = false;
    // A count of pieces is one or more; a time is not below 0.
    const int pieces = in.Pieces.trimmed().toInt(&ok);
    if (!ok || pieces < 1)
        return refuse(GeneralBox::Pieces, texts.NotValid.trimmed().isEmpty() ? texts.PiecesCaption
                                                                             : texts.PiecesCaption + texts.NotValid);
    // The three arrays and `times` share one index: box, caption and value of the same time must
    // stand at the same place.
    const QString* boxes[3] = {&in.Manufacturing, &in.Fitting, &in.OtherOperations};
    const QString* captions[3] = {&texts.ManufacturingCaption, &texts.FittingCaption, &texts.OtherCaption};
    const GeneralBox named[3] = {GeneralBox::Manufacturing, GeneralBox::Fitting, GeneralBox::OtherOperations};
    float times[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        times[k] = boxes[k]->trimmed().toFloat(&ok);
        // An empty box is refused, as is "1,5": toFloat takes only a point as the decimal sign. It
        // does accept "inf" and "nan", hence the test for a finite value.
        if (!ok || !std::isfinite(times[k]) || times[k] < 0) return refuse(named[k], *captions[k] + texts.NotValid);
    }
    p.POS_PIECES = pieces;
    p.POS_NAME = in.Name.trimmed();
    // Must be compared before the next line overwrites the old surface.
    surfaceChanged = in.Surface.trimmed() != p.POS_SURF;
    p.POS_SURF = in.Surface.trimmed();
    p.POS_DESIGN = in.Designation.trimmed();
    p.POS_t_manufactura = times[0];
    p.POS_t_montaj = times[1];
    p.POS_t_op_sup = times[2];
    return true;
}

}  // namespace kesto
