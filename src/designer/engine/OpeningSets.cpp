/*
 * Gives one surface of a position a set of its own without changing the set of the surfaces that
 * shared its field. ApplyOpeningSet leads: it looks up the owning field, has UpdateFieldAssignment
 * split the surface out of that field's number list into a new slot, stores the set there and
 * fills in the property values through EditFieldProperties before the opening codes are derived
 * again. A level's field count, its number lists and the Owner slot of the surface have to agree,
 * so the split changes them together, after its checks have passed.
 */
#include "designer/engine/OpeningSets.h"

#include <QStringList>

#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/Database.h"

namespace kesto {

namespace {

// Reads a Field_nr list into tokens: digits go to the current token, ","
// opens a new one, "-" closes the current token (which then starts a range
// whose end is the next token) and opens a new one; anything else is skipped.
QStringList FieldListTokens(const QString& list) {
    // "1-3,5" becomes the tokens "1-", "3" and "5"; the kept dash tells the caller that a token
    // starts a range.
    QStringList tokens;
    for (QChar c : list) {
        // isDigit also accepts the digits of other scripts; the code limit leaves only ASCII ones.
        if (c.isDigit() && c.unicode() < 128) {
            if (tokens.isEmpty()) tokens << QString();
            tokens.last() += c;
        } else if (c == u',') {
            tokens << QString();
        } else if (c == u'-') {
            if (tokens.isEmpty()) tokens << QString();
            tokens.last() += c;
            tokens << QString();
        }
    }
    return tokens;
}

// A number too large for an int fails just like text that is no number.
bool ReadNumber(const QString& text, int32_t& value) {
    bool ok = false;
    value = text.toInt(&ok);
    return ok && !text.isEmpty();
}

// Dropping a == n here lets callers pass leftovers unchecked. The comma after each piece is cut
// from the last one at the end of RemoveSurfaceFromFieldList.
void WriteSingle(QString& out, int32_t a, int32_t n) {
    if (a != n) out += QString::number(a) + u',';
}

void WriteRange(QString& out, int32_t a, int32_t b, int32_t n) {
    if (a == b) WriteSingle(out, a, n);
    else out += QString::number(a) + u'-' + QString::number(b) + u',';
}

}  // namespace

// A number that is not in the list is no error: the list comes back rewritten without blanks and
// empty entries. `out` is written only on success.
bool RemoveSurfaceFromFieldList(const QString& list, int32_t n, QString& out, FieldSplitError* error) {
    auto fail = [&](FieldSplitError e) {
        if (error) *error = e;
        return false;
    };
    if (list.trimmed().isEmpty()) return fail(FieldSplitError::EmptyList);
    const QStringList tokens = FieldListTokens(list);
    QString written;
    for (qsizetype i = 0; i < tokens.size(); ++i) {
        const QString& token = tokens[i];
        if (token.isEmpty()) continue;  // ",," or a list that begins with ","
        if (!token.endsWith(u'-')) {
            int32_t a = 0;
            if (!ReadNumber(token, a)) return fail(FieldSplitError::BadNumber);
            WriteSingle(written, a, n);
            continue;
        }
        // Both "4-" at the end of the list and "4-,6" stop here, since the token opened by the
        // dash stays empty.
        if (i + 1 >= tokens.size() || tokens[i + 1].isEmpty()) return fail(FieldSplitError::RangeWithoutEnd);
        int32_t a = 0, b = 0;
        if (!ReadNumber(token.chopped(1), a) || !ReadNumber(tokens[i + 1], b)) return fail(FieldSplitError::BadNumber);
        ++i;  // the end token goes with its range
        // Narrow a range that holds n until it does not.
        for (;;) {
            // a < b sends a range that has shrunk to one number to WriteRange: 3-4 without 3
            // becomes 4-4 and is written as "4".
            if (!(a <= n && n <= b && a < b)) {
                WriteRange(written, a, b, n);
                break;
            }
            if (n == a) {
                ++a;
            } else if (n == b) {
                --b;
            } else if (b == a + 2) {
                // 1-3 without 2 gives "1,3". This case comes before the next two because both of
                // their conditions hold here as well.
                WriteSingle(written, a, n);
                WriteSingle(written, b, n);
                break;
            } else if (n == a + 1) {
                WriteSingle(written, a, n);
                // The rest goes round the loop once more: 1-5 without 2 writes "1,", then 3-5 no
                // longer holds n and is written whole.
                a = n + 1;
            } else if (n == b - 1) {
                WriteRange(written, a, n - 1, n);
                WriteSingle(written, b, n);
                break;
            } else {
                // At least two numbers remain on either side, so both parts are real ranges: 1-7
                // without 4 gives "1-3,5-7".
                WriteRange(written, a, n - 1, n);
                WriteRange(written, n + 1, b, n);
                break;
            }
        }
    }
    if (written.endsWith(u',')) written.chop(1);
    if (written.isEmpty()) return fail(FieldSplitError::NothingLeft);
    out = written;
    if (error) *error = FieldSplitError::None;
    return true;
}

int32_t UpdateFieldAssignment(WDPosition& p, int32_t s, int32_t k, int32_t L, FieldSplitError* error) {
    auto fail = [&](FieldSplitError e) {
        if (error) *error = e;
        return -1;
    };
    if (L < 0 || L >= kFieldLevels || s < 0 || s >= p.Surfaces.Count) return fail(FieldSplitError::BadArguments);
    const int32_t first = MyFields::FirstSlot(L);
    const int32_t count = p.Fields.FieldCount(L);
    if (k != -1 && (k < first || k >= first + count)) return fail(FieldSplitError::BadArguments);
    const QString N = QString::number(s + 1);
    // Tested before the level is checked for room, so that a full level still returns a field that
    // lists the surface alone.
    if (k != -1 && p.Fields.Field.Get(k).Field_nr == N) {
        if (error) *error = FieldSplitError::None;
        return k;
    }
    // A level holds at most ten fields; a further one would take a slot of
    // the next level.
    if (count >= kFieldsPerLevel) return fail(FieldSplitError::NoFreeSlot);
    MyField added;
    if (k != -1) {
        QString rest;
        FieldSplitError why = FieldSplitError::None;
        // The shortened list goes to `rest` first, so a list that cannot be split leaves field k
        // as it was.
        if (!RemoveSurfaceFromFieldList(p.Fields.Field.Get(k).Field_nr, s + 1, rest, &why)) return fail(why);
        p.Fields.Field[k].Field_nr = rest;
        added = p.Fields.Field.Get(k);
    }
    added.Field_nr = N;
    added.Layernr = QString::number(L);
    // Fields of a level lie without gaps from its first slot, so the next free slot follows from
    // the count, which must rise with each field added.
    const int32_t slot = first + count;
    p.Fields.Field[slot] = added;
    p.Fields.SetFieldCount(L, count + 1);
    p.Surfaces.Surface[s].Owner[size_t(L)] = slot;
    if (error) *error = FieldSplitError::None;
    return slot;
}

bool EditFieldProperties(WDPosition& p, int32_t k, Database& settings, const PropertyDialogRunner& runner,
                         MessageSink& messages) {
    // A slot out of range counts as nothing to do, not as a failure.
    if (k < 0 || k >= kMaxFieldSlots) return true;
    MyField& field = p.Fields.Field[k];
    std::optional<QString> code;
    if (!SetDialogCode(settings, field.Sets_nr, code, messages)) return false;
    if (!code) return true;
    SetHelpItems list;
    if (!LoadSetHelp(settings, list, *code, messages)) return false;
    SetHelpTree tree;
    BuildSetHelpTree(list, tree);
    if (runner) {
        const std::optional<QString> answered = runner(tree, field.Properties);
        if (answered) field.Properties = *answered;
    } else {
        field.Properties = SilentPropertyValues(tree, field.Properties);
    }
    return true;
}

int32_t OwningField(const WDPosition& p, int32_t n, int32_t L) {
    if (n < 1 || n > p.Surfaces.Count || L < 0 || L >= kFieldLevels) return -1;
    return p.Surfaces.Surface.Get(n - 1).Owner[size_t(L)];
}

bool ApplyOpeningSet(WDPosition& p, int32_t L, int32_t n, const QString& setsNr, const QString& projectGlass,
                     Database& settings, MessageSink& messages, FieldSplitError* error, bool* changed) {
    if (changed) *changed = false;
    if (error) *error = FieldSplitError::None;
    const int32_t k = OwningField(p, n, L);
    // A surface whose field already has this set keeps that field, even when other surfaces share
    // it.
    if (k >= 0 && p.Fields.Field.Get(k).Sets_nr == setsNr) return true;
    // A surface number out of range arrives here with k = -1 and is refused as BadArguments.
    const int32_t slot = UpdateFieldAssignment(p, n - 1, k, L, error);
    if (slot < 0) return false;
    MyField& field = p.Fields.Field[slot];
    field.Sets_nr = setsNr;
    field.ExpandedSetIndex = ExpandedSetIndexOf(setsNr);
    // A field copied from a shared one keeps that field's glass; the project's glass fills only an
    // empty entry.
    if (field.Glass.isEmpty()) field.Glass = projectGlass;
    // Must precede EditFieldProperties, which works from the field's present text: values copied
    // from the shared field were answers for its former set.
    field.Properties = QLatin1String(kDefaultPropertiesMarker);
    // Defaults that cannot be read are told; the field keeps "#@#", which
    // stands for them.
    EditFieldProperties(p, slot, settings, {}, messages);
    for (int level = 0; level < kFieldLevels; ++level) p.AssignOpeningCodes(level);
    if (changed) *changed = true;
    return true;
}

}  // namespace kesto
