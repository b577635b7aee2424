// The position-level pass of the calculation, run once for a top-level
// position after the grid joints and the end deductions. Five passes over the
// material list, in this order:
//   1  dependent items of the profiles (prof_abh_pr3 .. prof_abh_pr7);
//   2  the materials added by hand to the position (PROJECTS table mat_add);
//   3  the item sets the profiles name (prof_armg1, prof_armg2), with the
//      run rule of the glazing bead "@PGB.Q4120-Q4133";
//   4  the position name of every line and the continuation items (item_contin);
//   5  the finish colour of every profile line and the glass area.
// Every pass walks the list by index up to its current count, so the lines a
// pass appends are treated by that pass too. A chain of dependent or
// continuation items that leads back to an item it came from is cut with
// message 81.

#include <QSqlQuery>
#include <vector>

#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "app/engine/SeriesProfiles.h"
#include "calc/CalcContext.h"
#include "calc/Calculate.h"
#include "calc/PositionCalculation.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

inline constexpr int kMsgItemLeadsToItself = 81;
inline constexpr int kMsgPriceGroupOfItem = 82;
inline constexpr int kMsgPriceGroupColour = 83;
inline constexpr int kMsgAddedMaterialUnknown = 1403;

namespace {

const QString kGlazingBeadRunCode = QStringLiteral("@PGB.Q4120-Q4133");
const QString kGlazingBeadRunSet = QStringLiteral("Q4121-4122");
const QString kMillFinished = QStringLiteral("MILL.FINISHED");

QString Key(const QString& item) { return item.startsWith(QLatin1Char('@')) ? item.mid(1) : item; }

bool ToInt(const QString& text, int32_t& out) {
    bool ok = false;
    const int32_t v = text.trimmed().toInt(&ok);
    if (ok) out = v;
    return ok;
}


// The lines a pass appended remember the line they were copied from, so that
// a chain that comes back to one of its own items is seen.
class Origins {
public:
    void Reset(int32_t count) { from_.assign(size_t(count), -1); }
    void Added(int32_t from) { from_.push_back(from); }
    // Whether `code` is the item of line i or of a line it was copied from;
    // with `originsOnly` line i itself is left to its caller.
    bool LeadsBack(const MyNewLines& list, int32_t i, const QString& code, bool originsOnly = false) const {
        const QString key = Key(code);
        if (i < 0 || size_t(i) >= from_.size()) return false;
        for (int32_t k = originsOnly ? from_[size_t(i)] : i; k >= 0 && size_t(k) < from_.size(); k = from_[size_t(k)])
            if (Key(list.Line.Get(k).Item).compare(key, Qt::CaseInsensitive) == 0) return true;
        return false;
    }

private:
    std::vector<int32_t> from_;
};

// The set kind of a position-level item set by the line's kind.
int32_t SetKindOf(int32_t kind) { return kind == 1 ? -2 : kind == 0 ? -1 : -3; }

QString SetName(QString s) {
    if (s.startsWith(QLatin1Char('*'))) s.remove(0, 1);
    return s;
}

// One colour code for an item: the code, or "MILL.FINISHED" when the item is
// not offered in the code's price group (or the code is no colour). `ok`
// false when the price group cannot be read.
QString ResolveOneColour(const QString& item, const QString& code, int32_t itemIndex, MessageSink& messages) {
    const int ci = FindColour(code);
    if (ci < 0) return kMillFinished;
    const int32_t group = ColourCache[size_t(ci)].cod_pret;
    if (group == 0) return code;
    if (group < 1 || group > 10 || itemIndex < 0 || itemIndex > ItemCacheLast()) {
        messages.Message(GetMessage(kMsgPriceGroupOfItem) + item + QLatin1Char(' ') +
                         GetMessage(kMsgPriceGroupColour) + QLatin1Char(' ') + code);
        return QString();
    }
    return ItemCache[size_t(itemIndex)].item_price_surf[size_t(group)] == 0.0 ? kMillFinished : code;
}

}  // namespace

QString ResolveFinishColour(const QString& item, const QString& colour, int32_t itemIndex, const QString& series,
                            Database* settings, MessageSink& messages,
                            QHash<QString, std::optional<QString>>* typeCodes) {
    if (colour == kMillFinished) return colour;
    const qsizetype hash = colour.indexOf(QLatin1Char('#'));
    if (hash < 0) return ResolveOneColour(item, colour, itemIndex, messages);
    const QString a = ResolveOneColour(item, colour.left(hash), itemIndex, messages);
    const QString b = ResolveOneColour(item, colour.mid(hash + 1), itemIndex, messages);
    if (a == b) return a;
    std::optional<QString> type;
    if (typeCodes && typeCodes->contains(item)) {
        type = typeCodes->value(item);
    } else if (typeCodes && typeCodes->contains(QString())) {
        // Series_Profiles could not be read in this pass (told once): no
        // more is asked of it, and the colour keeps both faces.
    } else if (settings) {
        type = SeriesProfileTypeCode(*settings, item, series, messages);
        if (typeCodes) typeCodes->insert(type ? item : QString(), type);
    }
    if (type && !type->isEmpty()) {
        if (type->front() == QLatin1Char('+')) return b;
        if (type->front() == QLatin1Char('-')) return a;
    }
    return a + QLatin1Char('#') + b;
}

void PositionCalculation::AddItemSetsAndExtraMaterials(int32_t level) {
    const CalcContext& ctx = Context();
    Origins origins;

    // Pass 1: dependent items of the profiles.
    origins.Reset(Materials.Count);
    for (int32_t i = 0; i < Materials.Count; ++i) {
        const int pi = FindProfile(Key(Materials.Line.Get(i).Item));
        if (pi < 0) continue;
        for (int k = 3; k <= 7; ++k) {
            const MyNewLine line = Materials.Line.Get(i);
            QString entry = ProfileCache[size_t(pi)].prof_abh_pr[size_t(k)];
            int32_t count = 1;
            const qsizetype star = entry.indexOf(QLatin1Char('*'));
            if (star >= 1 && ToInt(entry.mid(star + 1), count)) entry = entry.left(star);
            if (entry.isEmpty()) continue;
            // An entry that is the line's own code stops the step. A marked line
            // ("@P" naming "P") is copied first, without its marker; the copy
            // then names itself. A chain that comes back to a line it was
            // copied from stops as well.
            if (entry == line.Item || origins.LeadsBack(Materials, i, entry, true)) {
                // Named by its code, without the dependent item's marker.
                ctx.Sink().Message(GetMessage(kMsgItemLeadsToItself) + Key(line.Item));
                return;
            }
            MyNewLine* copy = Materials.Append();
            if (!copy) return;
            *copy = line;
            origins.Added(i);
            copy->Quantity = line.Quantity * count;
            copy->Item = entry;
            const int ii = FindItem(Key(entry));
            if (ii < 0) {
                copy->ItemGroup = QStringLiteral("??");
                copy->Text = line.Item + QStringLiteral(" - ") + entry;
                copy->Colour.clear();
            } else {
                copy->ItemGroup = ItemCache[size_t(ii)].item_group;
                const int gi = FindItemGroup(copy->ItemGroup);
                if (gi >= 0 && ItemGroupCache[size_t(gi)].MatType != 1) copy->Colour.clear();
            }
        }
    }

    // Pass 2: materials added to the position.
    if (Database* db = ctx.Projects; db && db->IsConnected() && POS_NR != -1) {
        QSqlQuery q = db->Query(QStringLiteral("SELECT item, diez, dim1, dim2, quantity, angle1, angle2, text "
                                               "FROM mat_add WHERE pos_nr = ? ORDER BY rowid"),
                                {POS_NR});
        // At position level B and H are the position's Width and Height.
        ItemLength = -1.0;
        ItemNSource = -1;
        const int32_t before = Materials.Count;
        while (q.isActive() && q.next()) {
            MyNewLine* l = Materials.Append();
            if (!l) return;
            l->Item = q.value(0).toString();
            l->GridLayer = kNoGridLayer;
            const int ii = FindItem(Key(l->Item));
            QString unit;
            if (ii >= 0) {
                l->ItemGroup = ItemCache[size_t(ii)].item_group;
                unit = ItemCache[size_t(ii)].item_unit.toUpper();
            } else {
                // Not in the catalog: it is listed, as metres, and the user is told.
                l->ItemGroup = QStringLiteral("??");
                ctx.Sink().Message(GetMessage(kMsgAddedMaterialUnknown) + QLatin1Char(' ') + l->Item);
            }
            int32_t surface = -1;
            const QString diez = q.value(1).toString().trimmed();
            if (!diez.isEmpty()) {
                int32_t n = 0;
                if (ToInt(diez, n) && n >= 1 && n <= Surfaces.Count) surface = n - 1;
            }
            const double d1raw = EvalLength(surface, q.value(2).toString(), QString(), -1, level);
            const double d2raw = EvalLength(surface, q.value(3).toString(), QString(), -1, level);
            double d1 = d1raw, d2 = d2raw;
            const double divisor = (d1 == 0.0 || d2 == 0.0) ? 1.0 : 1000000.0;
            if (d1 + d2 > 0) {
                if (d1 == 0.0) d1 = 1.0;
                if (d2 == 0.0) d2 = 1.0;
            }
            double length = d1 * d2;
            l->Text = q.value(7).toString();

            QString qty = q.value(4).toString().trimmed();
            l->Kind = 2;
            if (qty.endsWith(QLatin1Char('-'))) {
                l->Kind = 1;
                qty = qty.chopped(1).trimmed();
            } else if (qty.endsWith(QLatin1Char('!'))) {
                l->Kind = 0;
                qty = qty.chopped(1).trimmed();
            }
            int32_t count = 1, cut = 4;
            bool anglesUsed = true;
            const qsizetype dot = qty.indexOf(QLatin1Char('.'));
            if (dot >= 0) {
                if (!ToInt(qty.left(dot), count)) count = 1;
                QString c = qty.mid(dot + 1);
                if (c.endsWith(QLatin1Char('!')) || c.endsWith(QLatin1Char('-'))) c.chop(1);
                int32_t code = 0;
                if (!c.isEmpty() && ToInt(c, code)) {
                    cut = code;
                    anglesUsed = false;
                }
            } else if (!qty.isEmpty() && !ToInt(qty, count)) {
                count = 1;
            }
            l->Quantity = count;
            // Without a cut digit both ends stay uncut (4).
            l->LeftCut = l->RightCut = 4;
            if (anglesUsed) {
                // no cut digit: the angles decide below
            } else if (cut >= 1 && cut <= 4) {
                l->LeftCut = 1 - (cut - 1) / 2;
                l->RightCut = cut % 2;
            } else if (cut == 5) {
                l->LeftCut = l->RightCut = 2;
            } else if (cut >= 6 && cut <= 8) {
                l->LeftCut = 3 * (1 - cut % 2);
                l->RightCut = 3 * ((cut - 5) / 2);
            }
            if (anglesUsed) {
                int32_t a1 = 0, a2 = 0;
                if (!ToInt(q.value(5).toString(), a1)) a1 = 0;
                if (!ToInt(q.value(6).toString(), a2)) a2 = 0;
                if (a1 != 0) l->LeftCut = a1 == 45 ? 1 : 0;
                if (a2 != 0) l->RightCut = a2 == 45 ? 1 : 0;
            }
            l->Surface.clear();
            l->DimText.clear();
            if (unit == QLatin1String("S")) {
                length = 0;
            } else if (unit == QLatin1String("Q")) {
                l->DimText = QStringLiteral(" ");
                length *= 0.000001;
            } else {
                if (length == 0.0) length = 1.0;
                length /= divisor;
            }
            l->Length = length;
            l->Level = 0;
        }
        // A read that fails, at once or part-way: none of its rows are given,
        // rather than those read before the failure as if all.
        if (db->ReadFailed(q)) {
            Materials.Count = before;
            TellTableNotRead(ctx.Sink(), QStringLiteral("mat_add"), db->LastError());
        }
    }

    // Pass 3: item sets of the profiles.
    {
        int32_t beads = 0, run = 1;
        bool single = false, runStart = true;
        for (int32_t i = 0; i < Materials.Count; ++i) {
            const MyNewLine line = Materials.Line.Get(i);
            if (line.Item == kGlazingBeadRunCode) {
                if (runStart) {
                    runStart = false;
                    run = 1;
                    for (int32_t k = i + 2; k <= i + 6 && k < Materials.Count; k += 2) {
                        if (Materials.Line.Get(k).Item != kGlazingBeadRunCode) break;
                        ++run;
                    }
                }
                if (run == 1) single = true;
            } else if (beads != 0) {
                beads = 0;
                single = false;
                run = 1;
                runStart = true;
            }

            ItemLength = -1.0;
            int32_t surface = -1;
            int32_t n = 0;
            if (ToInt(line.Surface, n) && !line.Surface.trimmed().isEmpty() && line.Surface == line.Surface.trimmed() &&
                n >= 1 && n <= Surfaces.Count)
                surface = n - 1;
            else
                ItemLength = line.Length;

            const QString key = Key(line.Item);
            const int ii = FindItem(key);
            Materials.Line[i].ItemGroup = ii >= 0 ? ItemCache[size_t(ii)].item_group : QStringLiteral("??");
            const int pi = FindProfile(key);
            if (pi < 0) continue;
            ItemNSource = line.NSource;
            const QString first = ProfileCache[size_t(pi)].prof_armg1;
            const QString second = ProfileCache[size_t(pi)].prof_armg2;
            if (first.isEmpty()) continue;
            const QString name = SetName(first);
            const int32_t node = GetExpandedSet(name, ctx.Sink());
            if (name == kGlazingBeadRunSet) {
                if (line.Kind == 1 && beads < 2) {
                    ++beads;
                    ExpandSetFirstLines(surface, -2, node, 1, 2 * run, level);
                    if (single) {
                        ExpandSetFirstLines(surface, -2, node, 1, 2, level);
                        single = false;
                    }
                } else {
                    ExpandSet(surface, line.Kind == 0 ? -1 : -3, node, 1, level);
                }
            } else {
                ExpandSet(surface, SetKindOf(line.Kind), node, 1, level);
            }
            if (second.isEmpty()) continue;
            ExpandSet(surface, SetKindOf(line.Kind), GetExpandedSet(SetName(second), ctx.Sink()), 1, level);
        }
        ItemLength = -1.0;
    }

    // Pass 4: position name and continuation items.
    origins.Reset(Materials.Count);
    bool cycleReported = false;
    for (int32_t i = 0; i < Materials.Count; ++i) {
        Materials.Line[i].PosName = POS_NAME;
        const MyNewLine line = Materials.Line.Get(i);
        const int ii = FindItem(Key(line.Item));
        if (ii < 0) continue;
        const QString contin = ItemCache[size_t(ii)].item_contin;
        if (contin.isEmpty()) continue;
        for (const QString& entry : contin.split(QLatin1Char(','))) {
            const qsizetype star = entry.indexOf(QLatin1Char('*'));
            const QString code = (star >= 0 ? entry.left(star) : entry).trimmed();
            // An empty entry (a trailing comma) ends the list.
            if (code.isEmpty()) break;
            int32_t count = 1;
            if (star >= 0 && !ToInt(entry.mid(star + 1), count)) count = 1;
            if (origins.LeadsBack(Materials, i, code)) {
                if (!cycleReported) ctx.Sink().Message(GetMessage(kMsgItemLeadsToItself) + Key(line.Item));
                cycleReported = true;
                continue;
            }
            MyNewLine* copy = Materials.Append();
            if (!copy) return;
            *copy = line;
            origins.Added(i);
            copy->Colour.clear();
            copy->DimText.clear();
            copy->Item = code;
            copy->Quantity = line.Quantity * count;
            const int ci = FindItem(Key(code));
            if (ci >= 0) copy->ItemGroup = ItemCache[size_t(ci)].item_group;
            copy->Kind = line.Length > 0 ? 5 : 2;
        }
    }

    // Pass 5: finish colours and glass area.
    GlassArea = 0;
    const QString surf = POS_SURF.trimmed().isEmpty() ? kMillFinished : POS_SURF;
    QHash<QString, std::optional<QString>> typeCodes;
    for (int32_t i = 0; i < Materials.Count; ++i) {
        MyNewLine& l = Materials.Line[i];
        const int ii = FindItem(l.Item);
        if (ii >= 0) {
            const int gi = FindItemGroup(ItemCache[size_t(ii)].item_group);
            if (gi >= 0 && ItemGroupCache[size_t(gi)].MatType == 1)
                l.Colour = ResolveFinishColour(l.Item, l.Colour.isEmpty() ? surf : l.Colour, ii, POS_SERIES,
                                               ctx.Settings, ctx.Sink(), &typeCodes);
        }
        if (l.ItemGroup == QLatin1String("29")) GlassArea += double(l.Quantity) * l.Length;
    }
}

}  // namespace kesto
