/*
 * Keeps one settings table in memory as a Qt table model with a current row and a single edit
 * buffer, and writes that row back when it is posted. Open loads the table into rows_; visible_
 * holds the indexes into rows_ that pass the filter, and current_ is a position in visible_, so
 * reaching a record takes two steps. Edit or StartInsert fills buffer_, SetText and SetValue
 * change it, and it ends in Post, which checks, writes and reads back the row, or in Cancel, which
 * drops it. Moving to another row goes through LeaveEdit, so a refused post keeps the user where
 * he is.
 */
#include "catalog/engine/TableDataset.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <limits>

#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"

namespace kesto {

namespace {

// '%1' is not a valid value for the field %2
constexpr int kMsgNotAValidValue = 5468;

// A number field of the catalog takes from what a user typed numbers of
// fewer than 16 digits before the point, of either sign: what a box or a grid
// shows whole (15 significant digits, no exponent) and the change log writes
// as the plain number it is. A field with a narrower range of its own checks
// it before the post.
constexpr double kTypedNumberLimit = 1e15;

}  // namespace

// Place markers are left in the text for the caller to fill. The last one wraps another of these
// texts: "a number" becomes "a number, of at most 15 digits before the point".
QString RefusalMessage(int id) {
    return GetMessageOr(id, {{kMsgValueNotAmongMeanings, "'%1' is not a valid value for the field %2: it takes %3."},
                             {kMsgTakesNumber, "a number"},
                             {kMsgTakesNumberNotBelowZero, "a number of 0 or more"},
                             {kMsgTakesNumberFromTo, "a number from %1 to %2"},
                             {kMsgTakesWholeNumber, "a whole number"},
                             {kMsgTakesWholeNumberFromTo, "a whole number from %1 to %2"},
                             {kMsgTakesWholeNumberFrom, "a whole number of %1 or more"},
                             {kMsgTakesAtMost15Digits, "%1, of at most 15 digits before the point"}});
}

// ReadFields refuses a table that is not listed here, and takes over the spelling used here.
const QStringList& EditableSettingsTables() {
    static const QStringList tables{
        QStringLiteral("ITEMS"),           QStringLiteral("Item_Groups"),     QStringLiteral("PROFILES"),
        QStringLiteral("SETS"),            QStringLiteral("culori"),          QStringLiteral("Opt_Params"),
        QStringLiteral("Companies"),       QStringLiteral("Serii"),           QStringLiteral("Series_Profiles"),
        QStringLiteral("Series_Sets"),     QStringLiteral("GEAM"),            QStringLiteral("Operatii"),
        QStringLiteral("OpCost"),          QStringLiteral("Languages"),       QStringLiteral("Strings"),
        QStringLiteral("Messages")};
    return tables;
}

// The whole value has to match: "%" stands for any run of characters, an empty one too, and "_"
// for exactly one. There is no escape for either, and an empty pattern matches only an empty
// value. With "abcb" and "%b", the "b" at position 1 matches first, but the pattern is then used
// up with "cb" left over, so the "%" is made to take one more character at a time until the last
// "b" ends both.
bool LikeMatch(QStringView valueText, QStringView patternText) {
    // Letters of any case match, accented ones too: both sides folded as the
    // searches in SQL fold them.
    const QString value = FoldCase(valueText.toString());
    const QString pattern = FoldCase(patternText.toString());
    // Iterative match with back-tracking to the last "%".
    qsizetype v = 0, p = 0, starP = -1, starV = 0;
    while (v < value.size()) {
        // Tested before the plain comparison, or a "%" in the value would be matched as a letter
        // and the pattern's "%" would lose its meaning.
        if (p < pattern.size() && pattern[p] == QLatin1Char('%')) {
            starP = p++;
            starV = v;
        } else if (p < pattern.size() && (pattern[p] == QLatin1Char('_') || pattern[p] == value[v])) {
            ++p;
            ++v;
        } else if (starP >= 0) {
            // A mismatch after a "%": let that "%" swallow one more character and try the rest of
            // the pattern again from there.
            p = starP + 1;
            v = ++starV;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('%')) ++p;
    // Only "%" can match nothing, so whatever else is left of the pattern means the value was too
    // short.
    return p == pattern.size();
}

TableDataset::TableDataset(Database& db, const QString& table, QObject* parent)
    : QAbstractTableModel(parent), db_(db), table_(table) {
    // The fields are known before the table is opened, so a grid has its
    // columns (and their titles) from the start.
    ReadFields(fields_);
}

// Checks the name against the editable tables, then asks the database for the columns. `out` is
// touched only once all of this has succeeded; a failure leaves it as it was and puts the reason
// in error_.
bool TableDataset::ReadFields(std::vector<Field>& out) {
    bool known = false;
    for (const QString& t : EditableSettingsTables()) {
        if (t.compare(table_, Qt::CaseInsensitive) == 0) {
            table_ = t;
            known = true;
        }
    }
    if (!known) {
        error_ = QStringLiteral("The table %1 cannot be edited here").arg(table_);
        return false;
    }
    // A database that cannot be read says so: its table is not missing.
    const std::optional<bool> exists = db_.FindTable(table_);
    if (!exists) {
        error_ = TableNotRead(table_, db_.LastError());
        return false;
    }
    if (!*exists) {
        error_ = GetMessageOr(kMsgTableMissingInDatabase, QStringLiteral("The table %1 is missing in the database."))
                     .arg(table_);
        return false;
    }
    const QSqlRecord rec = db_.Handle().record(table_);
    // The table has just been found, so an empty record means that its columns could not be read.
    if (rec.isEmpty()) {
        error_ = TableNotRead(table_, ErrorText(db_.Handle().lastError()));
        return false;
    }
    out.clear();
    for (int i = 0; i < rec.count(); ++i)
        out.push_back(Field{rec.fieldName(i), QMetaType::Type(rec.field(i).metaType().id())});
    return true;
}

TableDataset::~TableDataset() = default;

QString TableDataset::FieldName(int i) const {
    return i >= 0 && i < FieldCount() ? fields_[size_t(i)].name : QString();
}

// The first that is not blank wins: what the FieldCaption callback gives, the column title set
// through setHeaderData, then the field name itself. An index out of range gives an empty text.
QString TableDataset::FieldCaptionOf(int i) const {
    const QString name = FieldName(i);
    if (name.isEmpty()) return name;
    if (FieldCaption) {
        const QString caption = FieldCaption(name).trimmed();
        if (!caption.isEmpty()) return caption;
    }
    if (const auto t = titles_.find(i); t != titles_.end() && !t->second.trimmed().isEmpty()) return t->second.trimmed();
    return name;
}

// Gives -1 for an unknown name, which Value, SetText and the other methods taking an index turn
// away.
int TableDataset::FieldIndex(const QString& name) const {
    for (int i = 0; i < FieldCount(); ++i)
        if (fields_[size_t(i)].name.compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

bool TableDataset::IsNumberField(int i) const {
    if (i < 0 || i >= FieldCount()) return false;
    const auto t = fields_[size_t(i)].type;
    return t == QMetaType::Double || t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Float;
}

// A text set for the field goes before the one derived from its type, and is made anew at each
// call. A text field without one gives an empty string, which makes InvalidValueMessage use its
// shorter message.
QString TableDataset::TakesTextOf(int i) const {
    if (i < 0 || i >= FieldCount()) return {};
    if (const auto t = takesTexts_.find(fields_[size_t(i)].name.toLower()); t != takesTexts_.end()) return t->second();
    if (!IsNumberField(i)) return {};
    const auto type = fields_[size_t(i)].type;
    return RefusalMessage(type == QMetaType::Int || type == QMetaType::LongLong ? kMsgTakesWholeNumber : kMsgTakesNumber);
}

// Names the value as typed, since a refused text stays in the buffer. In a floating-point field
// "abc" is told it takes "a number", while "2e15", which is a number but too large, is told of the
// 15 digits as well.
QString TableDataset::InvalidValueMessage(int i) const {
    QString takes = TakesTextOf(i);
    if (takes.isEmpty()) return GetMessage(kMsgNotAValidValue).arg(Text(i), FieldCaptionOf(i));
    // A number past what a box shows, where what the field takes names no
    // largest number: the size is what was wrong with it.
    const bool unbounded = takes == RefusalMessage(kMsgTakesNumber) || takes == RefusalMessage(kMsgTakesNumberNotBelowZero);
    // badNumber_ has no entries before the first edit or insert.
    if (unbounded && IsNumberField(i) && !badNumber_.empty() && badNumber_[size_t(i)]) {
        const auto type = fields_[size_t(i)].type;
        bool number = false;
        QLocale::c().toDouble(Text(i).trimmed(), &number);
        if (number && type != QMetaType::Int && type != QMetaType::LongLong)
            takes = RefusalMessage(kMsgTakesAtMost15Digits).arg(takes);
    }
    // All three go into one arg call, so a "%2" typed by the user is not taken for a place marker.
    return RefusalMessage(kMsgValueNotAmongMeanings).arg(Text(i), FieldCaptionOf(i), takes);
}

// Reads into local lists and hands them over only when the whole read succeeded. As Close comes
// first, a failed Open leaves the dataset closed and without rows, with the reason in error_.
bool TableDataset::Open() {
    Close();
    error_.clear();
    std::vector<Field> fields;
    if (!ReadFields(fields)) return false;
    // The rowid comes first in the result, so field i is found at position i + 1. It is also what
    // later updates and deletes find the row by.
    QSqlQuery q = db_.Query(QStringLiteral("SELECT rowid, * FROM %1 ORDER BY rowid").arg(SqlIdentifier(table_)));
    std::vector<Row> rows;
    while (q.next()) {
        Row r;
        r.rowid = q.value(0).toLongLong();
        for (int i = 0; i < int(fields.size()); ++i) r.values.push_back(q.value(i + 1));
        rows.push_back(std::move(r));
    }
    // A read that stops half-way shows no part of the table.
    if (db_.ReadFailed(q)) {
        error_ = TableNotRead(table_, db_.LastError());
        return false;
    }
    beginResetModel();
    fields_ = std::move(fields);
    rows_ = std::move(rows);
    visible_.clear();
    for (int i = 0; i < int(rows_.size()); ++i)
        if (Passes(rows_[size_t(i)])) visible_.push_back(i);
    // State and current row are set before the reset ends, so that a view asking at that moment
    // gets the new ones.
    state_ = State::Browse;
    current_ = visible_.empty() ? -1 : 0;
    endResetModel();
    emit afterScroll();
    emit currentChanged();
    return true;
}

// An edit in progress is dropped, not posted. fields_ and titles_ stay, so a closed grid keeps its
// columns.
void TableDataset::Close() {
    if (state_ == State::Inactive) return;
    beginResetModel();
    rows_.clear();
    visible_.clear();
    buffer_.clear();
    current_ = -1;
    state_ = State::Inactive;
    endResetModel();
}

// Without a filter each row passes. The filter sees the values last read from the database, not
// those in the edit buffer.
bool TableDataset::Passes(const Row& r) const { return !filter_ || filter_(r.values); }

void TableDataset::SetFilter(RowFilter filter) {
    filter_ = std::move(filter);
    Refilter();
}

// The first row that passes becomes current; the former one is not looked up again.
void TableDataset::Refilter() {
    if (!IsOpen()) return;
    // Has to come before the reset begins: cancelling an insert announces a row removal of its
    // own, which may not be nested in a reset.
    if (IsEditing()) Cancel();
    beginResetModel();
    visible_.clear();
    for (int i = 0; i < int(rows_.size()); ++i)
        if (Passes(rows_[size_t(i)])) visible_.push_back(i);
    current_ = visible_.empty() ? -1 : 0;
    endResetModel();
    emit afterScroll();
    emit currentChanged();
}

// While editing, the buffer speaks for the current row; otherwise its stored values do. No current
// row or an unknown field gives an invalid QVariant.
QVariant TableDataset::Value(int field) const {
    if (field < 0 || field >= FieldCount() || current_ < 0) return {};
    if (IsEditing()) return buffer_.value(field);
    return rows_[size_t(visible_[size_t(current_)])].values.value(field);
}

QVariant TableDataset::Value(const QString& field) const { return Value(FieldIndex(field)); }

namespace {
// Fifteen significant digits hide the rounding of binary fractions: 0.30000000000000004 shows as
// "0.3". The C locale keeps the decimal point whatever the user's locale is, which Convert relies
// on when it reads the text back. NULL and numbers that are not finite show as empty.
QString DisplayText(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        const double d = v.toDouble();
        if (!std::isfinite(d)) return {};
        return QLocale::c().toString(d, 'g', 15);
    }
    return v.toString();
}
}  // namespace

QString TableDataset::Text(int field) const { return DisplayText(Value(field)); }

QVariantList TableDataset::Values() const {
    QVariantList out;
    for (int i = 0; i < FieldCount(); ++i) out.push_back(Value(i));
    return out;
}

// Goes through Value, so during an edit the record carries the values being edited. Each field
// gets its column's type.
QSqlRecord TableDataset::Record() const {
    QSqlRecord rec;
    for (int i = 0; i < FieldCount(); ++i) {
        QSqlField f(fields_[size_t(i)].name, QMetaType(fields_[size_t(i)].type));
        f.setValue(Value(i));
        rec.append(f);
    }
    return rec;
}

// The current row as last read, even while it is being edited. A row with a negative rowid gives
// an empty list.
QVariantList TableDataset::StoredValues() const {
    if (current_ < 0) return {};
    const Row& r = rows_[size_t(visible_[size_t(current_)])];
    if (r.rowid < 0) return {};
    return r.values;
}

qint64 TableDataset::CurrentRowId() const {
    if (current_ < 0) return -1;
    return rows_[size_t(visible_[size_t(current_)])].rowid;
}

// `row` is a position among the visible rows, as views count them.
QVariantList TableDataset::RowValues(int row) const {
    if (row < 0 || row >= RecordCount()) return {};
    if (row == current_ && IsEditing()) return buffer_;
    return rows_[size_t(visible_[size_t(row)])].values;
}

// Turns typed text into a value of the field's type. On refusal `ok` is false and the text comes
// back untouched, so the box goes on showing what was typed. A text field takes anything, outer
// spaces included; blank text in a number field becomes NULL.
QVariant TableDataset::Convert(int field, const QString& text, bool* ok) const {
    *ok = true;
    if (!IsNumberField(field)) return text;
    const QString t = text.trimmed();
    if (t.isEmpty()) return QVariant(QMetaType(fields_[size_t(field)].type));  // NULL
    bool good = false;
    const QLocale c = QLocale::c();
    const auto type = fields_[size_t(field)].type;
    const double d = c.toDouble(t, &good);
    if (type == QMetaType::Int || type == QMetaType::LongLong) {
        // A whole number the column holds ("3.0" and "3e2" are whole too): a
        // fraction is no value of it, nor a number beyond the column's range.
        bool whole = false;
        // Read as an integer first, because a double cannot tell large whole numbers apart. Only
        // when that fails does the double decide: "3e2" gives 300, "3.5" is refused. The bound is
        // 2^53, up to which a double holds each whole number exactly.
        qlonglong n = c.toLongLong(t, &whole);
        if (!whole && good && d == std::floor(d) && std::fabs(d) <= 9007199254740992.0) {
            n = qlonglong(d);
            whole = true;
        }
        // 2147483648 is taken by a LongLong column and refused by an Int one.
        const bool fits = type == QMetaType::LongLong ||
                          (n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max());
        if (whole && fits) return n;
    } else if (good && std::isfinite(d)) {
        // The number is taken as a box shows it (15 significant digits), so
        // what is stored is what is shown, and the shown text is taken again
        // unchanged: 999999999999999.9 would show as 1e+15, past the limit.
        bool shownGood = false;
        const double shown = c.toDouble(c.toString(d, 'g', 15), &shownGood);
        if (shownGood && std::fabs(shown) < kTypedNumberLimit) return shown;
    }
    *ok = false;
    return text;
}

// Copies the stored row into the buffer, and leaves the stored one alone so that changes can be
// told by comparing the two. An edit or insert already under way counts as success and keeps its
// buffer.
bool TableDataset::Edit() {
    if (IsEditing()) return true;
    if (state_ != State::Browse || current_ < 0) return false;
    buffer_ = rows_[size_t(visible_[size_t(current_)])].values;
    badNumber_.assign(size_t(FieldCount()), false);
    state_ = State::Edit;
    emit afterEdit();
    return true;
}

// Starts an edit if none is open. The value is taken without conversion; the field's rule looks at
// it only when the row is posted.
bool TableDataset::SetValue(int field, const QVariant& value) {
    if (field < 0 || field >= FieldCount()) return false;
    if (!Edit()) return false;
    buffer_[field] = value;
    badNumber_[size_t(field)] = false;
    EmitRowChanged(current_);
    return true;
}

// True means that the text is in the buffer, not that it is valid: a bad number is marked in
// badNumber_ and refused by Post.
bool TableDataset::SetText(int field, const QString& text) {
    if (field < 0 || field >= FieldCount()) return false;
    if (!Edit()) return false;
    bool ok = true;
    buffer_[field] = Convert(field, text, &ok);
    // An empty box shows a NULL text too: emptied, it gives that NULL back.
    const QVariant held = rows_[size_t(visible_[size_t(current_)])].values.value(field);
    // Otherwise an empty text would replace the NULL and count as a change to be written.
    if (ok && text.isEmpty() && held.isNull()) buffer_[field] = held;
    badNumber_[size_t(field)] = !ok;
    EmitRowChanged(current_);
    return true;
}

// Posts any open edit first, and gives up if that is refused. The new record exists only in memory
// until Post.
bool TableDataset::StartInsert(int at) {
    if (!IsOpen()) return false;
    if (!LeaveEdit()) return false;
    Row r;
    for (int i = 0; i < FieldCount(); ++i) r.values.push_back(QVariant(QMetaType(fields_[size_t(i)].type)));
    // Added at the end of rows_ so that the indexes in visible_ stay right; only visible_ gets it
    // at the wanted place. With three rows all visible and `at` 1, visible_ becomes 0, 3, 1, 2.
    rows_.push_back(r);
    at = std::clamp(at, 0, RecordCount());
    beginInsertRows(QModelIndex(), at, at);
    visible_.insert(visible_.begin() + at, int(rows_.size()) - 1);
    endInsertRows();
    current_ = at;
    buffer_ = r.values;
    badNumber_.assign(size_t(FieldCount()), false);
    state_ = State::Insert;
    emit afterInsert();
    emit currentChanged();
    return true;
}

// Goes in before the current row, where Append goes in after the last.
bool TableDataset::Insert() { return StartInsert(current_ < 0 ? 0 : current_); }
bool TableDataset::Append() { return StartInsert(RecordCount()); }

// No rowid column is selected here, so field i is at position i, unlike in Open. Gives false both
// when the query fails and when the row is gone.
bool TableDataset::ReadRow(qint64 rowid, QVariantList& values, QSqlRecord* record) {
    QSqlQuery q = db_.Query(QStringLiteral("SELECT * FROM %1 WHERE rowid = ?").arg(SqlIdentifier(table_)), {rowid});
    if (!q.isActive() || !q.next()) return false;
    values.clear();
    for (int i = 0; i < FieldCount(); ++i) values.push_back(q.value(i));
    if (record) *record = q.record();
    return true;
}

// Keyed by the lower-case name, as field names match in any case. An empty `takes` removes the
// rule together with its text.
void TableDataset::SetValueRule(const QString& field, ValueRule takes, RefusalText says) {
    if (takes)
        rules_[field.toLower()] = Rule{std::move(takes), std::move(says)};
    else
        rules_.erase(field.toLower());
}

void TableDataset::SetTakesText(const QString& field, TakesText text) {
    if (text)
        takesTexts_[field.toLower()] = std::move(text);
    else
        takesTexts_.erase(field.toLower());
}

// An upper end at or past the largest 32-bit number is treated as no upper end: 1 to 2147483647
// reads "a whole number of 1 or more", 1 to 12 reads "a whole number from 1 to 12".
TableDataset::TakesText WholeNumberFromToText(qint64 min, qint64 max) {
    return [min, max] {
        if (max >= std::numeric_limits<qint32>::max()) return RefusalMessage(kMsgTakesWholeNumberFrom).arg(min);
        return RefusalMessage(kMsgTakesWholeNumberFromTo).arg(min).arg(max);
    };
}

// NULL passes, so the box may be left empty; WholeNumberFromTo refuses it.
TableDataset::ValueRule NotBelowZero() {
    return [](const QVariant& v) { return v.isNull() || v.toDouble() >= 0; };
}

TableDataset::TakesText NotBelowZeroText() {
    return [] { return RefusalMessage(kMsgTakesNumberNotBelowZero); };
}

// The limits are written with the 15 digits DisplayText uses, so they read as a box would show
// them.
TableDataset::TakesText NumberFromToText(double min, double max) {
    return [min, max] {
        const QLocale c = QLocale::c();
        return RefusalMessage(kMsgTakesNumberFromTo).arg(c.toString(min, 'g', 15), c.toString(max, 'g', 15));
    };
}

// Both ends belong to the range: for 1 to 5, 5 is taken while 5.5, 6 and NULL are refused.
TableDataset::ValueRule WholeNumberFromTo(qint64 min, qint64 max) {
    return [min, max](const QVariant& v) {
        if (v.isNull()) return false;
        bool ok = false;
        const double d = v.toDouble(&ok);
        return ok && std::isfinite(d) && d == std::floor(d) && d >= double(min) && d <= double(max);
    };
}

// Limits a column to the listed texts or an empty one; case counts, so "y" is refused where only
// "Y" is listed. The message function keeps a plain pointer to the dataset, which holds because
// the rule is stored in that same dataset.
void AttachFixedMeanings(TableDataset& data, const QString& column, QStringList meanings) {
    TableDataset* d = &data;
    data.SetValueRule(
        column,
        [meanings](const QVariant& v) {
            // As written: " Y" would not be read as "Y" either.
            const QString text = v.toString();
            return text.isEmpty() || meanings.contains(text);
        },
        [d, column, meanings](const QVariant& v) {
            return RefusalMessage(kMsgValueNotAmongMeanings)
                .arg(v.toString(), d->FieldCaptionOf(column), meanings.join(QStringLiteral(", ")));
        });
}

namespace {
// NULL equals only NULL: it differs from 0 and from an empty text, so going from one to the other
// is a change.
bool SameValue(const QVariant& before, const QVariant& now) {
    return before.isNull() == now.isNull() && (now.isNull() || before == now);
}
}  // namespace

// In a new record each field counts as changed, so the rules are applied to the ones left empty
// too.
bool TableDataset::FieldChanged(int i) const {
    if (i < 0 || i >= FieldCount()) return false;
    if (state_ == State::Insert) return true;
    if (state_ != State::Edit) return false;
    // A text typed back as the field holds it (even one that is no number of
    // it) is no change.
    return !SameValue(rows_[size_t(visible_[size_t(current_)])].values.value(i), buffer_.value(i));
}

bool TableDataset::Refused(int i) const {
    // What the user left as it is stored is not his to mend here.
    if (!FieldChanged(i)) return false;
    // Comes before the rule, which would be handed the raw text: NotBelowZero reads "abc" as 0 and
    // would let it pass.
    if (badNumber_[size_t(i)]) return true;
    const auto rule = rules_.find(fields_[size_t(i)].name.toLower());
    return rule != rules_.end() && !rule->second.takes(buffer_.value(i));
}

bool TableDataset::HasRefusedValue() const {
    for (int i = 0; i < FieldCount(); ++i)
        if (Refused(i)) return true;
    return false;
}

// One line for each refused field, empty when there is none. The rule's own text is used only if
// the rule is what refused the value; a text that is no number gets the general message.
QString TableDataset::RefusedValues() const {
    QStringList bad;
    for (int i = 0; i < FieldCount(); ++i) {
        if (!Refused(i)) continue;
        const auto rule = rules_.find(fields_[size_t(i)].name.toLower());
        if (!badNumber_[size_t(i)] && rule != rules_.end() && rule->second.says)
            bad << rule->second.says(buffer_.value(i));
        else
            bad << InvalidValueMessage(i);
    }
    return bad.join(QLatin1Char('\n'));
}

bool TableDataset::IsModified() const {
    if (state_ == State::Insert) return true;
    if (state_ != State::Edit) return false;
    for (int i = 0; i < FieldCount(); ++i)
        if (FieldChanged(i)) return true;
    return false;
}

// Checks the buffer, runs BeforePost, writes the row, reads it back, and only then leaves the
// editing state. databaseRefused_ tells a failed INSERT or UPDATE from the other refusals. Posting
// when nothing is being edited succeeds.
bool TableDataset::Post() {
    error_.clear();
    databaseRefused_ = false;
    if (!IsEditing()) return true;
    if (!IsModified()) {
        // Nothing to store: the row stays as it is, and nothing tells of a change.
        state_ = State::Browse;
        buffer_.clear();
        EmitRowChanged(current_);
        emit currentChanged();
        return true;
    }
    const QString bad = RefusedValues();
    if (!bad.isEmpty()) {
        error_ = bad;
        return false;
    }
    // Runs after the checks but before the SQL is put together, so a value it sets with SetValue
    // still gets written. A reason it leaves in error_ is kept.
    if (BeforePost && !BeforePost()) {
        if (error_.isEmpty()) error_ = QStringLiteral("The record was not saved");
        return false;
    }
    Row& row = rows_[size_t(visible_[size_t(current_)])];
    QStringList cols;
    for (const Field& f : fields_) cols << SqlIdentifier(f.name);
    const QVariantList& params = buffer_;
    qint64 rowid = row.rowid;
    if (state_ == State::Insert) {
        QStringList marks;
        // Each field is named, empty ones as NULL, so a column's DEFAULT does not come into play.
        for (int i = 0; i < FieldCount(); ++i) marks << QStringLiteral("?");
        QSqlQuery q = db_.Query(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(SqlIdentifier(table_), cols.join(QLatin1Char(',')),
                                         marks.join(QLatin1Char(','))),
                                params);
        if (!q.isActive()) {
            error_ = db_.LastError();
            databaseRefused_ = true;
            return false;
        }
        rowid = q.lastInsertId().toLongLong();
    } else {
        // Only the fields that changed: another editor on the same table may
        // have changed the others since this one read the row.
        QStringList sets;
        QVariantList changed;
        for (int i = 0; i < FieldCount(); ++i) {
            // Names and values are collected in the same pass, so the markers and the parameters
            // keep the same order; the rowid is added last for the WHERE.
            if (SameValue(row.values.value(i), buffer_.value(i))) continue;
            sets << cols[i] + QStringLiteral(" = ?");
            changed << buffer_.value(i);
        }
        changed.push_back(rowid);
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ?")
                                .arg(SqlIdentifier(table_), sets.join(QLatin1Char(',')));
        QSqlQuery q = db_.Query(sql, changed);
        if (!q.isActive()) {
            error_ = db_.LastError();
            databaseRefused_ = true;
            return false;
        }
        // The statement ran but met no row with this rowid: it was removed from the table since it
        // was read.
        if (q.numRowsAffected() == 0) {
            error_ = GetMessageOr(kMsgRecordNoLongerInTable, QStringLiteral("The record is no longer in the table %1"))
                         .arg(table_);
            return false;
        }
    }
    Change change;
    // Both the kind of change and the old values have to be taken here, before state_ and
    // row.values are overwritten below.
    change.inserted = state_ == State::Insert;
    if (!change.inserted) change.oldValues = row.values;
    QVariantList stored;
    // What the table holds can differ from what was sent, such as a key given by the database, so
    // the row is shown as read back.
    if (!ReadRow(rowid, stored, &change.stored)) {
        error_ = GetMessageOr(kMsgRecordNotReadBack,
                              QStringLiteral("The saved record cannot be read back from the table %1"))
                     .arg(table_);
        return false;
    }
    row.rowid = rowid;
    row.values = stored;
    buffer_.clear();
    state_ = State::Browse;
    // Filled before afterPost is emitted, so a slot finds the finished change. The filter is not
    // applied again here: a posted row stays in view until Refilter, even if it no longer passes.
    posted_ = std::move(change);
    EmitRowChanged(current_);
    emit afterPost();
    emit currentChanged();
    return true;
}

// An edit only loses its buffer, as the stored row was left alone; a new record is taken out of
// both lists.
void TableDataset::Cancel() {
    if (!IsEditing()) return;
    const bool wasInsert = state_ == State::Insert;
    // Dropped before the row goes: a view that moves off the removed row
    // must find nothing left to post.
    state_ = State::Browse;
    buffer_.clear();
    if (wasInsert) {
        const int at = current_;
        // Views may ask for another row while this one goes; MoveTo ignores that until the flag is
        // cleared.
        removingRows_ = true;
        beginRemoveRows(QModelIndex(), at, at);
        const int index = visible_[size_t(at)];
        visible_.erase(visible_.begin() + at);
        rows_.erase(rows_.begin() + index);
        for (int& v : visible_)
            if (v > index) --v;
        // The record that followed moves into this place; after the last place the one before it
        // is taken, and -1 when no row is left.
        current_ = visible_.empty() ? -1 : std::min(at, RecordCount() - 1);
        endRemoveRows();
        removingRows_ = false;
    }
    EmitRowChanged(current_);
    emit afterCancel();
    // A dropped new record leaves another record current.
    if (wasInsert) emit afterScroll();
    emit currentChanged();
}

// A new record was never written, so dropping it is a plain Cancel: no SQL runs and afterCancel is
// emitted, not afterDelete. Otherwise memory follows only after the database has deleted the row.
// With no current row it gives false and leaves error_ empty.
bool TableDataset::Delete() {
    error_.clear();
    if (state_ == State::Insert) {
        Cancel();
        return true;
    }
    if (!IsOpen() || current_ < 0) return false;
    if (state_ == State::Edit) Cancel();
    const int at = current_;
    const int index = visible_[size_t(at)];
    if (!db_.Exec(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(SqlIdentifier(table_)),
                  {rows_[size_t(index)].rowid})) {
        error_ = db_.LastError();
        return false;
    }
    // Copied before the row is erased, so the values are still there when afterDelete is emitted.
    deleted_ = rows_[size_t(index)].values;
    removingRows_ = true;
    beginRemoveRows(QModelIndex(), at, at);
    visible_.erase(visible_.begin() + at);
    rows_.erase(rows_.begin() + index);
    // The indexes behind the erased row move down by one: with 0, 1, 2 visible, deleting the first
    // leaves 1, 2, which become 0, 1.
    for (int& v : visible_)
        if (v > index) --v;
    current_ = visible_.empty() ? -1 : std::min(at, RecordCount() - 1);
    endRemoveRows();
    removingRows_ = false;
    emit afterDelete();
    emit afterScroll();
    emit currentChanged();
    return true;
}

// True when it is fine to go on; an edit without changes is closed without a write.
bool TableDataset::LeaveEdit() {
    if (!IsEditing()) return true;
    return Post();
}

// `row` is taken as it comes, MoveTo has already clamped it.
void TableDataset::SetCurrent(int row, bool scrolled) {
    const int old = current_;
    current_ = row;
    if (old >= 0 && old < RecordCount()) EmitRowChanged(old);
    if (scrolled) emit afterScroll();
    emit currentChanged();
}

// A target past either end is clamped: with five rows, Next on the last stays there and succeeds
// without a signal. An open table without visible rows also counts as success, a closed one does
// not.
bool TableDataset::MoveTo(int row) {
    if (removingRows_) return true;  // the row that follows becomes current when the removal ends
    if (!IsOpen() || visible_.empty()) return IsOpen();
    row = std::clamp(row, 0, RecordCount() - 1);
    // With an edit open, going to the same row is not skipped: it posts the edit.
    if (row == current_ && !IsEditing()) return true;
    if (!LeaveEdit()) return false;
    SetCurrent(row, true);
    return true;
}

bool TableDataset::First() { return MoveTo(0); }
bool TableDataset::Prior() { return MoveTo(current_ - 1); }
bool TableDataset::Next() { return MoveTo(current_ + 1); }
bool TableDataset::Last() { return MoveTo(RecordCount() - 1); }

// Ignores a position out of range, so callers can pass current_ even when it is -1.
void TableDataset::EmitRowChanged(int row) {
    if (row < 0 || row >= RecordCount() || FieldCount() == 0) return;
    emit dataChanged(index(row, 0), index(row, FieldCount() - 1));
}

// --- table model ---

int TableDataset::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : RecordCount(); }
// A flat table: only the root has columns, a cell has no children.
int TableDataset::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : FieldCount(); }

// An editor starts with the same text the cell shows, so a number is edited as its 15 digits and
// NULL as an empty text.
QVariant TableDataset::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= RecordCount() || index.column() >= FieldCount()) return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
    return DisplayText(RowValues(index.row()).value(index.column()));
}

// Writing into another row first moves there, which posts the open edit; if that is refused, the
// cell is not written. The text only reaches the buffer, and the row is stored by a later Post or
// move.
bool TableDataset::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || !gridEditable_) return false;
    if (index.row() != current_ && !MoveTo(index.row())) return false;
    return SetText(index.column(), value.toString());
}

// Columns show their title or else the field name; rows are numbered from 1.
QVariant TableDataset::headerData(int section, Qt::Orientation o, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (o == Qt::Horizontal) {
        const auto t = titles_.find(section);
        return t != titles_.end() ? t->second : FieldName(section);
    }
    return section + 1;
}

// Titles are kept by column position and outlast Close and Open; FieldCaptionOf uses them in
// messages too.
bool TableDataset::setHeaderData(int section, Qt::Orientation o, const QVariant& value, int role) {
    if (o != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole)) return false;
    titles_[section] = value.toString();
    emit headerDataChanged(o, section, section);
    return true;
}

Qt::ItemFlags TableDataset::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (gridEditable_) f |= Qt::ItemIsEditable;
    return f;
}

}  // namespace kesto
