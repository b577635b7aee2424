/*
 * Keeps the designs of property dialogs in the Set_Help table and turns them, and the answers
 * given in them, from one form into another. A design is read as flat rows, built into a two-level
 * tree of objects, and flattened again before it is saved. The answers travel as one text: it is
 * parsed, gives each control its starting state, and is composed again from the controls' answers.
 * A row's ID changes its meaning on the way: it is the database ID after loading or saving, but
 * the tree index once the tree is built.
 */
#include "dialogs/engine/SetHelp.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>

#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"

namespace kesto {

// Children and radio items are left for BuildSetHelpTree to fill; the row's ID and parent are not
// carried over.
ObiectEcran2 MakeObiectEcran2(const SetHelpItem& row) {
    ObiectEcran2 o;
    o.Type = row.Type;
    o.Caption = row.Caption;
    o.VarName = row.VarName;
    o.Value = row.Value;
    o.Left = row.Left;
    o.Top = row.Top;
    o.Width = row.Width;
    o.Height = row.Height;
    return o;
}

PerecheRadio MakePerecheRadio(const SetHelpItem& row) { return PerecheRadio{row.Caption, row.Value, nullptr}; }

// No ID is set here; the row gets its own from the database in SaveSetHelp.
SetHelpItem MakeSetHelpItem(const ObiectEcran2& object, int32_t parentIndex) {
    SetHelpItem r;
    r.Type = object.Type;
    r.Left = object.Left;
    r.Top = object.Top;
    r.Width = object.Width;
    r.Height = object.Height;
    r.Caption = object.Caption;
    r.VarName = object.VarName;
    r.Value = object.Value;
    r.ParentIndex = parentIndex;
    return r;
}

// A radio item carries only caption and value, so its place and name stay at their defaults. The
// type must be set here, since BuildSetHelpTree tells radio items from texts by it.
SetHelpItem MakeRadioSetHelpItem(const PerecheRadio& item, int32_t parentIndex) {
    SetHelpItem r;
    r.Type = TIP_RADIOBUT;
    r.Caption = item.Caption;
    r.Value = item.Value;
    r.ParentIndex = parentIndex;
    return r;
}

// Rows are added to those already in `list`, so it should come in empty. After a failed read it
// keeps the rows read so far. A code without rows is no failure and returns true.
bool LoadSetHelp(Database& settings, SetHelpItems& list, const QString& code, MessageSink& messages) {
    list.Code = code;
    // The stored order (the IDs) within equal parents.
    QSqlQuery q = settings.Query(QStringLiteral("SELECT Type, Left, Top, Width, Height, ID, Caption, VarName, Value, Parent "
                                                "FROM Set_Help WHERE Code = ? ORDER BY Parent, ID"),
                                 {code});
    while (q.next()) {
        SetHelpItem r;
        r.Type = q.value(0).toInt();
        r.Left = q.value(1).toInt();
        r.Top = q.value(2).toInt();
        r.Width = q.value(3).toInt();
        r.Height = q.value(4).toInt();
        r.ID = q.value(5).toInt();
        r.Caption = q.value(6).toString();
        r.VarName = q.value(7).toString();
        r.Value = q.value(8).toString();
        const int32_t parent = q.value(9).isNull() ? -1 : q.value(9).toInt();
        // Parent holds a database ID and is turned into a position in Items: a row whose parent
        // has ID 57 and stands first gets ParentIndex 0. Only rows already read are searched;
        // sorting by Parent brings the top rows, stored with -1, ahead of their children.
        if (parent >= 0)
            for (size_t i = 0; i < list.Items.size(); ++i)
                if (list.Items[i].ID == parent) {
                    r.ParentIndex = int32_t(i);
                    break;
                }
        list.Items.push_back(r);
    }
    // A read that stops part-way is no shorter dialog.
    if (settings.ReadFailed(q)) {
        TellTableNotRead(messages, QStringLiteral("Set_Help"), settings.LastError());
        return false;
    }
    return true;
}

// Parents must stand before their children in the list. For a group, two radio items of it and an
// edit, the group gets ID 0, the edit ID 1, and both items land in tree[0]. The database IDs of
// the top rows are lost here.
void BuildSetHelpTree(SetHelpItems& list, SetHelpTree& tree) {
    tree.clear();
    for (SetHelpItem& row : list.Items) {
        if (row.ParentIndex < 0 || row.ParentIndex >= int32_t(list.Items.size())) {
            // Taken before the push, so the size is the index the new object will have.
            row.ID = int32_t(tree.size());
            tree.push_back(MakeObiectEcran2(row));
            continue;
        }
        // The parent row's ID is its tree index once it was placed at the top;
        // a parent that is a child itself indexes no object of the tree.
        const SetHelpItem& parentRow = list.Items[size_t(row.ParentIndex)];
        if (parentRow.ParentIndex >= 0 || parentRow.ID < 0 || parentRow.ID >= int32_t(tree.size())) continue;
        // Looked up anew for each row, since adding a top object may move the tree's elements in
        // memory.
        ObiectEcran2& parent = tree[size_t(parentRow.ID)];
        // Children of other types do not enter the tree, though their rows stay in the list.
        if (row.Type == TIP_TEXT) parent.Children.push_back(MakeObiectEcran2(row));
        else if (row.Type == TIP_RADIOBUT) parent.RadioItems.push_back(MakePerecheRadio(row));
    }
}

// Writes each parent directly before its own rows, the order that BuildSetHelpTree and SaveSetHelp
// both need. The list's Code is left as it is.
void FlattenSetHelpTree(SetHelpItems& list, const SetHelpTree& tree) {
    list.Items.clear();
    for (const ObiectEcran2& o : tree) {
        // Taken before the push, so it is the parent's own position for the rows that follow.
        const int32_t p = int32_t(list.Items.size());
        list.Items.push_back(MakeSetHelpItem(o, -1));
        for (const PerecheRadio& item : o.RadioItems) list.Items.push_back(MakeRadioSetHelpItem(item, p));
        for (const ObiectEcran2& child : o.Children) list.Items.push_back(MakeSetHelpItem(child, p));
    }
}

// Replaces the whole dialog: the rows stored under the code are deleted and all items inserted
// with new IDs. Saving an empty list therefore removes the dialog.
bool SaveSetHelp(Database& settings, SetHelpItems& list, MessageSink& messages) {
    std::vector<int32_t> newIds(list.Items.size(), -1);
    // Why the database refused the dialog: told once it is rolled back.
    const std::optional<QString> why = WhyNotStored(settings, [&](QString&) {
        if (!settings.Exec(QStringLiteral("DELETE FROM Set_Help WHERE Code = ?"), {list.Code})) return false;
        for (size_t i = 0; i < list.Items.size(); ++i) {
            const SetHelpItem& r = list.Items[i];
            int32_t parent = -1;
            // The new ID of a parent is known only once it has been inserted. If row 0 received ID
            // 91, its children are stored with Parent 91, which LoadSetHelp maps back to index 0.
            // A parent that does not come earlier is stored as -1, making the row a top one.
            if (r.ParentIndex >= 0 && size_t(r.ParentIndex) < i) parent = newIds[size_t(r.ParentIndex)];
            QSqlQuery q = settings.Query(
                QStringLiteral("INSERT INTO Set_Help (Code, Type, Left, Top, Width, Height, Caption, VarName, Value, "
                               "Parent) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {list.Code, r.Type, r.Left, r.Top, r.Width, r.Height, r.Caption, r.VarName, r.Value, parent});
            if (!q.isActive()) return false;
            newIds[i] = q.lastInsertId().toInt();
        }
        return true;
    });
    if (why) {
        messages.Message(GetMessageOr(kMsgDialogDesignNotSaved, QStringLiteral("The dialog \"%1\" was not saved: %2"))
                             .arg(list.Code, *why),
                         MsgIcon::Error);
        return false;
    }
    // The IDs are taken over only after success, so a failed save leaves the items as they were.
    for (size_t i = 0; i < list.Items.size(); ++i) list.Items[i].ID = newIds[i];
    return true;
}

// An empty list means that no dialog is stored; a failed read gives nothing instead.
std::optional<QStringList> SetHelpCodes(Database& settings, MessageSink& messages) {
    QSqlQuery q = settings.Query(QStringLiteral("SELECT DISTINCT Code FROM Set_Help ORDER BY Code"));
    QStringList out;
    while (q.next()) out << q.value(0).toString();
    if (settings.ReadFailed(q)) {
        TellTableNotRead(messages, QStringLiteral("Set_Help"), settings.LastError());
        return std::nullopt;
    }
    return out;
}

std::optional<bool> SetHelpCodeExists(Database& settings, const QString& code, MessageSink& messages) {
    // A count always has its row: none is a read that failed.
    const auto v = settings.Scalar(QStringLiteral("SELECT COUNT(*) FROM Set_Help WHERE Code = ?"), {code});
    if (!v) {
        TellTableNotRead(messages, QStringLiteral("Set_Help"), settings.LastError());
        return std::nullopt;
    }
    return v->toInt() > 0;
}

// Returns false only when SETS cannot be read. An unknown set, or one without a "*$" condition,
// returns true with `code` unset.
bool SetDialogCode(Database& settings, const QString& setsNr, std::optional<QString>& code, MessageSink& messages) {
    code.reset();
    QString columns;
    // The number is padded to two digits, giving SETS_01_CONDITION to SETS_16_CONDITION. The
    // column names come from this loop alone, while the set number is passed as a bound value.
    for (int i = 1; i <= 16; ++i)
        columns += (i > 1 ? QStringLiteral(", ") : QString()) + QStringLiteral("SETS_%1_CONDITION").arg(i, 2, 10, QLatin1Char('0'));
    QSqlQuery q = settings.Query(QStringLiteral("SELECT %1 FROM SETS WHERE SETS_NR = ?").arg(columns), {setsNr});
    if (!q.isActive()) {
        TellTableNotRead(messages, QStringLiteral("SETS"), settings.LastError());
        return false;
    }
    if (!q.next()) return true;
    for (int i = 0; i < 16; ++i) {
        const QString c = q.value(i).toString();
        if (c.startsWith(QLatin1String("*$"))) {
            code = c.mid(2);
            // The first matching condition wins; "*$ABC" gives "ABC".
            break;
        }
    }
    return true;
}

// "X|*Y=5|Z" gives the flag X and the named value 5 for "*Y"; Z has no closing "|" and is dropped.
PropertyValues PropertyValues::Parse(const QString& text) {
    PropertyValues v;
    if (text == QLatin1String(kDefaultPropertiesMarker)) {
        v.Defaults = true;
        return v;
    }
    qsizetype start = 0;
    for (;;) {
        const qsizetype bar = text.indexOf(QLatin1Char('|'), start);
        if (bar < 0) break;  // text after the last "|" is no entry
        const QString piece = text.mid(start, bar - start);
        start = bar + 1;
        if (piece.isEmpty()) continue;
        const qsizetype eq = piece.indexOf(QLatin1Char('='));
        if (eq < 0) {
            v.Flags << piece;
        } else {
            const QString name = piece.left(eq);
            // The first entry of a repeated name counts. Only the first "=" divides, so "*Y=a=b"
            // gives the value "a=b".
            if (!v.Named.contains(name)) v.Named.insert(name, piece.mid(eq + 1));
        }
    }
    return v;
}

// A name starting with "*" is written even with an empty value, as "*Y=|". Any other name is
// written as a bare flag, and only when its value is "*"; other values of such names leave no
// trace in the text.
QString ComposePropertyValues(const std::vector<Rezultat>& answers) {
    QString out;
    for (const Rezultat& a : answers) {
        if (a.VarName.startsWith(QLatin1Char('*'))) out += a.VarName + QLatin1Char('=') + a.Value + QLatin1Char('|');
        else if (a.Value == QLatin1String("*")) out += a.VarName + QLatin1Char('|');
    }
    return out;
}

namespace {
// Runs through to the end on purpose of the result: among items of equal value the last one is
// taken, and -1 means none matches.
int32_t LastItemWithValue(const ObiectEcran2& o, const QString& value) {
    int32_t found = -1;
    for (size_t i = 0; i < o.RadioItems.size(); ++i)
        if (o.RadioItems[i].Value == value) found = int32_t(i);
    return found;
}
}  // namespace

PropertyControlState InitialPropertyState(const ObiectEcran2& o, const PropertyValues& v) {
    PropertyControlState s;
    const auto named = v.Named.constFind(o.VarName);
    // An object without a name never matches an entry, so it cannot pick up a value stored under
    // an empty name.
    const bool hasNamed = !o.VarName.isEmpty() && named != v.Named.constEnd();
    const bool flagged = !o.VarName.isEmpty() && v.Flags.contains(o.VarName);
    switch (o.Type) {
    case TIP_CHECKBOX:
        // The design's own value counts only under the defaults marker. Otherwise a box the text
        // does not mention is unchecked, even if the design has it checked.
        if (v.Defaults) s.Checked = o.Value == QLatin1String("*");
        else s.Checked = flagged || (hasNamed && *named == QLatin1String("*"));
        break;
    case TIP_EDIT:
        // Unlike a check box, an edit that the text does not name falls back to the design's
        // value.
        s.Text = (!v.Defaults && hasNamed) ? *named : o.Value;
        break;
    case TIP_RADIOGROUP:
        // The group's own Value names its default item. A bare flag selects the item with value
        // "*", because ComposePropertyValues writes just that value as a flag.
        if (v.Defaults) s.CheckedItem = LastItemWithValue(o, o.Value);
        else if (hasNamed) s.CheckedItem = LastItemWithValue(o, *named);
        else if (flagged) s.CheckedItem = LastItemWithValue(o, QStringLiteral("*"));
        break;
    default:
        break;
    }
    return s;
}

// A group with no item chosen still answers, with an empty value; types that take no input give
// nothing.
std::optional<Rezultat> AnswerOf(const ObiectEcran2& o, const PropertyControlState& s) {
    switch (o.Type) {
    case TIP_CHECKBOX:
        return Rezultat{o.VarName, s.Checked ? QStringLiteral("*") : QString()};
    case TIP_EDIT:
        return Rezultat{o.VarName, s.Text};
    case TIP_RADIOGROUP:
        if (s.CheckedItem >= 0 && size_t(s.CheckedItem) < o.RadioItems.size())
            return Rezultat{o.VarName, o.RadioItems[size_t(s.CheckedItem)].Value};
        return Rezultat{o.VarName, QString()};
    default:
        return std::nullopt;
    }
}

// Gives the text that confirming the dialog untouched would give. With an empty `current` an edit
// "*Y" designed with 5 yields "*Y=5|", so unnamed edits are filled from the design.
QString SilentPropertyValues(const SetHelpTree& tree, const QString& current) {
    const PropertyValues v = PropertyValues::Parse(current);
    std::vector<Rezultat> answers;
    for (const ObiectEcran2& o : tree)
        if (auto a = AnswerOf(o, InitialPropertyState(o, v))) answers.push_back(*a);
    return ComposePropertyValues(answers);
}

int32_t RadioItemStep(int32_t height, int32_t count) {
    // Checked first, as the count is the divisor below.
    if (count <= 0) return 0;
    if (height < 15) return 15;
    // Height 45 with 3 items gives (45 - 15) / 3 = 10; height 100 would give 28 and is held at 15.
    return std::min<int32_t>((height - 15) / count, 15);
}

// The design's value sets the rule: "5" allows whole numbers from 0 up, "-2.5" also negative
// numbers and fractions. A value that is no number, such as "2,5" with a comma, leaves the edit as
// free text.
std::optional<NumberRange> PropertyNumberRange(const ObiectEcran2& o) {
    if (o.Type != TIP_EDIT) return std::nullopt;
    bool ok = false;
    const double d = o.Value.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d)) return std::nullopt;
    return NumberRange{d < 0 ? -kMaxPropertyNumber : 0.0, kMaxPropertyNumber, d == std::floor(d)};
}

// Of the texts on the edit's line that start left of it, the one nearest by its left side is
// taken: with texts at 10 and 60 and the edit at 100, the one at 60. Only top objects of the tree
// are looked at.
QString PropertyEditCaption(const SetHelpTree& tree, size_t index) {
    if (index >= tree.size()) return QString();
    const ObiectEcran2& e = tree[index];
    const ObiectEcran2* best = nullptr;
    for (const ObiectEcran2& t : tree) {
        if (t.Type != TIP_TEXT || t.Caption.trimmed().isEmpty() || t.Left >= e.Left) continue;
        // On the edit's line: the two overlap from top to bottom.
        const int32_t tBottom = t.Top + std::max(t.Height, 1), eBottom = e.Top + std::max(e.Height, 1);
        // Touching is not overlapping: a text ending at 40 is not on the line of an edit starting
        // at 40. A height of 0 counts as 1, so such an object still has a line.
        if (t.Top >= eBottom || e.Top >= tBottom) continue;
        if (!best || t.Left > best->Left) best = &t;
    }
    if (best) return best->Caption.trimmed();
    QString name = e.VarName.trimmed();
    // Without a text beside it the edit goes by its variable name, less the "*" that marks named
    // values.
    if (name.startsWith(QLatin1Char('*'))) name.remove(0, 1);
    return name;
}

// Stops at the first edit whose text is refused; an empty result means none was. `textOf` receives
// the index in `tree`, so the boxes must be numbered in the same order.
QString RefusedPropertyNumber(const SetHelpTree& tree, const std::function<QString(size_t)>& textOf) {
    for (size_t i = 0; i < tree.size(); ++i) {
        const std::optional<NumberRange> range = PropertyNumberRange(tree[i]);
        if (!range) continue;
        const QString text = textOf ? textOf(i) : QString();
        if (!ReadNumberBox(text, *range)) return NumberBoxRefusal(PropertyEditCaption(tree, i), text, *range);
    }
    return QString();
}

}  // namespace kesto
