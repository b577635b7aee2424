/*
 * Loads a position's hand-added materials from mat_add, and checks and replaces them as a whole. A
 * save runs in two passes: the first sorts the row indexes into refused and kept, and only when
 * none is refused does the second delete the stored rows and insert the kept ones. The readers
 * return nullopt for a failed read, apart from an empty list or text, so that an unreadable table
 * is not taken for one without rows.
 */
#include "dialogs/engine/AddedMaterials.h"

#include <QRegularExpression>
#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "app/engine/NumberBox.h"
#include "calc/SetLanguage.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

// In the index order of AddedMaterialRow: loading fills cell c from column c, and saving binds the
// cells in the same order. Another column also needs kAddedMaterialColumns raised and one more
// placeholder in the INSERT.
const QString kColumns = QStringLiteral("item,diez,designation,dim1,dim2,quantity,angle1,n1,angle2,n2,text");

// Compares the text exactly, without trimming: "45.0" or " 45" is refused.
bool GoodAngle(const QString& a) { return a.isEmpty() || a == QLatin1String("45") || a == QLatin1String("90"); }

// "A cut code 1 to 8 may follow after ".", and "-" or "!" may end it."
constexpr int kMsgAddedQuantityForm = 5407;

const NumberRange kQuantityRange{1, kMaxAddedQuantity, true};
const NumberRange kDimensionRange{0, kMaxAddedDimension, false};

// Whether the item is in the catalog; nothing when ITEMS cannot be read.
std::optional<bool> ItemExists(Database& settings, const QString& code) {
    QSqlQuery q = settings.Query(QStringLiteral("SELECT 1 FROM ITEMS WHERE ITEM_NO=?"), {code});
    // An inactive query has failed, which must not pass for "no such item".
    if (!q.isActive()) return std::nullopt;
    return q.next();
}

}  // namespace

bool IsAddedQuantity(const QString& quantity) {
    // Group 1 is the count alone, and only it is held against the range. "12.3-" gives 12 and
    // passes, as does "12."; "12.9" fails the form, while "0" and "100000" fit the form but fail
    // the range.
    static const QRegularExpression form(QStringLiteral("^(\\d{1,9})(\\.[1-8]?)?\\s*[-!]?$"));
    const QString t = quantity.trimmed();
    if (t.isEmpty()) return true;
    const QRegularExpressionMatch m = form.match(t);
    return m.hasMatch() && ReadNumberBox(m.captured(1), kQuantityRange).has_value();
}

bool IsAddedDimension(const QString& dim) {
    if (dim.trimmed().isEmpty()) return true;
    double value = 0;
    // Text that reads as a number is settled by the range alone and never tried as an expression.
    if (ReadSetNumber(dim, value)) return ReadNumberBox(dim, kDimensionRange).has_value();
    // An expression: read at position level, where every letter has a value
    // and "N" has none; an operand that cannot be read is told, and refused here.
    CollectedMessages unread;
    // The computed length is dropped; only whether a message was collected counts.
    EvalLengthText(PositionSetMeasures(), dim, SetContext::Plain(QString()).TellingTo(unread));
    return unread.Texts.isEmpty();
}

QString AddedDimensionRefusal(const QString& caption, const QString& dim) {
    return NumberBoxRefusal(caption, dim, kDimensionRange);
}

std::optional<QList<AddedMaterialRow>> LoadAddedMaterials(Database& projects, int32_t posNr, MessageSink& messages) {
    // Saving inserts in list order, so sorting by rowid gives that order back.
    QSqlQuery q =
        projects.Query(QStringLiteral("SELECT %1 FROM mat_add WHERE pos_nr=? ORDER BY rowid").arg(kColumns), {posNr});
    const auto notRead = [&](const QString& why) {
        TellTableNotRead(messages, QStringLiteral("mat_add"), why);
        return std::nullopt;
    };
    QList<AddedMaterialRow> rows;
    while (q.next()) {
        AddedMaterialRow r;
        for (int c = 0; c < kAddedMaterialColumns; ++c) r[size_t(c)] = q.value(c).isNull() ? QString() : q.value(c).toString();
        rows.append(r);
    }
    // A read that stops part-way is no shorter list.
    if (projects.ReadFailed(q)) return notRead(projects.LastError());
    return rows;
}

std::optional<QString> ItemDesignation(Database& settings, const QString& code, bool english, MessageSink& messages) {
    // Answered without a query, so an empty code tells nothing even when ITEMS cannot be read.
    if (code.isEmpty()) return QString();
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT %1 FROM ITEMS WHERE ITEM_NO=?")
            .arg(english ? QStringLiteral("ITEM_DESIGN_1") : QStringLiteral("ITEM_DESIGNATION")),
        {code});
    const auto notRead = [&](const QString& why) {
        TellTableNotRead(messages, QStringLiteral("ITEMS"), why);
        return std::nullopt;
    };
    // The first row is fetched with the query: a row that cannot be fetched
    // leaves it inactive.
    if (!q.isActive()) return notRead(settings.LastError());
    return q.next() ? q.value(0).toString() : QString();
}

bool SaveAddedMaterials(Database& projects, Database& settings, int32_t posNr, const QList<AddedMaterialRow>& rows,
                        const AddedMaterialTexts& texts, MessageSink& messages, QList<int>* refused) {
    QList<int> bad;
    QList<int> keep;
    for (int i = 0; i < rows.size(); ++i) {
        const AddedMaterialRow& r = rows[i];
        const QString code = r[kAddedItem].trimmed();
        // Skipped before the checks, so its other cells cannot hold up the save. It does not enter
        // `keep` either, so a stored row whose code was emptied is gone after saving.
        if (code.isEmpty()) continue;
        const std::optional<bool> known = ItemExists(settings, code);
        if (!known) {
            // Nothing is stored: a code that cannot be checked is not refused.
            TellTableNotRead(messages, QStringLiteral("ITEMS"), settings.LastError());
            // Drops the rows refused so far: false with an empty list means that no row is to
            // blame.
            if (refused) refused->clear();
            return false;
        }
        // The chain stops at a row's first fault, giving one message and one index per row, but
        // the loop goes on, so one save attempt tells about every faulty row.
        if (!*known) {
            messages.Message(code + texts.NoSuchItem, MsgIcon::Warning);
            bad << i;
        } else if (!GoodAngle(r[kAddedAngle1])) {
            messages.Message(texts.BadAngle1, MsgIcon::Warning);
            bad << i;
        } else if (!GoodAngle(r[kAddedAngle2])) {
            messages.Message(texts.BadAngle2, MsgIcon::Warning);
            bad << i;
        } else if (!IsAddedQuantity(r[kAddedQuantity])) {
            messages.Message(NumberBoxRefusal(texts.QuantityCaption, r[kAddedQuantity], kQuantityRange) +
                                 QLatin1Char(' ') + GetMessage(kMsgAddedQuantityForm),
                             MsgIcon::Warning);
            bad << i;
        } else if (const int dim = !IsAddedDimension(r[kAddedDim1])   ? kAddedDim1
                                   : !IsAddedDimension(r[kAddedDim2]) ? kAddedDim2
                                                                      : -1;
                   dim >= 0) {
            // With both dimensions bad, `dim` is Dim1 and only that one is told.
            messages.Message(AddedDimensionRefusal(dim == kAddedDim1 ? QStringLiteral("Dim1") : QStringLiteral("Dim2"),
                                                   r[size_t(dim)]),
                             MsgIcon::Warning);
            bad << i;
        } else {
            keep << i;
        }
    }
    if (refused) *refused = bad;
    if (!bad.isEmpty()) return false;

    // Why the database refused the rows: told once they are rolled back.
    const std::optional<QString> why = WhyNotStored(projects, [&](QString&) {
        // Shares the transaction with the inserts: returning false here or below brings the old
        // rows back too. With `keep` empty only this delete runs, which clears the position's
        // materials.
        if (!projects.Exec(QStringLiteral("DELETE FROM mat_add WHERE pos_nr=?"), {posNr})) return false;
        for (int i : keep) {
            // The position number comes first, then the eleven cells: twelve values for twelve
            // placeholders.
            QVariantList values{posNr};
            for (const QString& cell : rows[i]) values << cell;
            if (!projects.Exec(
                    QStringLiteral("INSERT INTO mat_add (pos_nr,%1) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)").arg(kColumns),
                    values))
                return false;
        }
        return true;
    });
    if (why) {
        messages.Message(GetMessageOr(kMsgAddedMaterialsNotSaved,
                                      QStringLiteral("The added materials of the position \"%1\" were not saved: %2"))
                             .arg(texts.Position, *why),
                         MsgIcon::Error);
        return false;
    }
    return true;
}

}  // namespace kesto
