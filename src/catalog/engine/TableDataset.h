#pragma once
// One SETTINGS table open for editing, one record at a time: what the catalog
// editors show in their edit boxes and grids. The whole table is read into
// memory when it is opened; a filter keeps the rows that pass it on the client
// side (no SQL is built from what a user types). The current record can be
// edited in a buffer and posted (INSERT or UPDATE with bound values, the row
// found again by its SQLite rowid, so tables without a key are edited too),
// cancelled, or deleted.
//
// The dataset is also a table model, so a grid shows its visible rows and
// edits the current one in place.
//
// Signals, in the order the editors rely on:
//   Insert / Append      -> afterInsert, then currentChanged
//   a move (First ...)   -> a pending change is posted first, then afterScroll
//   Post                 -> afterPost (PostedChange() tells what was stored)
//   Delete               -> afterDelete (DeletedValues()), then afterScroll
//   Cancel               -> afterCancel (of a new record: then afterScroll), then currentChanged
// currentChanged is emitted whenever what the current record shows changed.

#include <QAbstractTableModel>
#include <QMetaType>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <vector>

namespace kesto {

class Database;

// The tables the catalog editors may open (table names cannot be bound, so
// they are checked against this list).
const QStringList& EditableSettingsTables();

class TableDataset : public QAbstractTableModel {
    Q_OBJECT
public:
    enum class State { Inactive, Browse, Edit, Insert };

    // What the last successful Post stored.
    struct Change {
        bool inserted = false;       // a new row (else an edited one)
        QVariantList oldValues;      // the row before the edit (empty for a new row)
        QSqlRecord stored;           // the row as the database holds it now
    };

    // A row passes when the function returns true for its values (in field order).
    using RowFilter = std::function<bool(const QVariantList& values)>;

    TableDataset(Database& db, const QString& table, QObject* parent = nullptr);
    ~TableDataset() override;

    const QString& Table() const { return table_; }
    Database& Connection() const { return db_; }

    // Reads the table (in rowid order) and stands on the first visible row.
    // False, with LastError, for a table not in EditableSettingsTables or one
    // that cannot be read.
    bool Open();
    void Close();
    bool IsOpen() const { return state_ != State::Inactive; }
    State GetState() const { return state_; }
    bool IsEditing() const { return state_ == State::Edit || state_ == State::Insert; }
    QString LastError() const { return error_; }
    // Whether the last Post failed because the database refused to store the
    // record (LastError() then its reason), not because of a value refused.
    bool DatabaseRefusedPost() const { return databaseRefused_; }

    // --- fields ---
    int FieldCount() const { return int(fields_.size()); }
    QString FieldName(int i) const;
    // The name the user knows field i by, for messages: the caption the form
    // shows it under (FieldCaption, then a grid title), the column name only
    // when the form shows none.
    QString FieldCaptionOf(int i) const;
    QString FieldCaptionOf(const QString& column) const { return FieldCaptionOf(FieldIndex(column)); }
    // The form's caption of a column (the label beside its box); empty for none.
    std::function<QString(const QString& column)> FieldCaption;
    // Case-insensitive; -1 when the table has no such column.
    int FieldIndex(const QString& name) const;
    bool IsNumberField(int i) const;
    // "'<value>' is not a valid value for the field <caption>: it takes
    // <what>", with what the current record holds in field i, in the user's
    // language: how a value a field does not take is refused (without ": it
    // takes" for a text field that says nothing of what it takes).
    QString InvalidValueMessage(int i) const;
    // What field i takes, in the user's language ("a number of 0 or more"):
    // its own text (SetTakesText), else for a number field "a number" (a whole
    // number in an integer column); empty for a text field without one.
    QString TakesTextOf(int i) const;

    // --- filter ---
    void SetFilter(RowFilter filter);  // an empty function shows every row
    // Applies the filter again and stands on the first row that passes.
    // A pending change is cancelled first (the editors never post by filtering).
    void Refilter();

    // --- the visible rows and the current one ---
    int RecordCount() const { return int(visible_.size()); }
    int CurrentRow() const { return current_; }  // -1 when there is no row
    bool IsEmpty() const { return visible_.empty(); }
    QVariant Value(int field) const;
    QVariant Value(const QString& field) const;
    // The value as an edit box shows it: numbers without exponent, NULL empty.
    QString Text(int field) const;
    QString Text(const QString& field) const { return Text(FieldIndex(field)); }
    QVariantList Values() const;
    QSqlRecord Record() const;
    // The values of the current row as stored (before the edit in progress).
    QVariantList StoredValues() const;
    // The row of a visible position as stored.
    QVariantList RowValues(int row) const;
    // The SQLite rowid of the current row; -1 for a new record or none.
    qint64 CurrentRowId() const;

    // --- editing ---
    // Puts the current row into edit (nothing when already editing). False
    // when there is no current row.
    bool Edit();
    // Sets a field of the current record (entering Edit first). Numbers are
    // taken as they are; text for a number field goes through SetText.
    bool SetValue(int field, const QVariant& value);
    bool SetValue(const QString& field, const QVariant& value) { return SetValue(FieldIndex(field), value); }
    // Sets a field from what a user typed: an empty text in a number field is
    // NULL, a number is read with "." as decimal separator; a text that is no
    // number the field takes (a fraction or a number past the range of an
    // integer column, a number of 16 digits or more before the point in any
    // other column) is kept and refused at Post, naming the field.
    bool SetText(int field, const QString& text);
    bool SetText(const QString& field, const QString& text) { return SetText(FieldIndex(field), text); }

    // A new empty record before the current row (Insert) or after the last (Append).
    bool Insert();
    bool Append();
    // Writes the buffer: INSERT for a new record, UPDATE by rowid for an edited
    // one. False, with LastError, when the database refuses (the record stays
    // in its edit state). True in Browse state (nothing to post). An edited
    // record that holds its stored values again is only left: nothing is
    // written and afterPost is not emitted.
    bool Post();
    // Whether the record being edited differs from the row as stored (a new
    // record always does).
    bool IsModified() const;
    // Whether field i of the record being edited is the user's: every field
    // of a new record, a field of an edited one that no longer holds its
    // stored value. Only such a field is checked: a value already stored
    // never blocks the edit of another field.
    bool FieldChanged(int i) const;
    bool FieldChanged(const QString& field) const { return FieldChanged(FieldIndex(field)); }
    // Whether a changed field holds a value it does not take (a text that is
    // no number of a number field, or a value its rule refuses); the message
    // naming each such field (empty when none).
    bool HasRefusedValue() const;
    QString RefusedValues() const;
    // The values a field takes beyond its type (a code from 1 to 10, a count
    // not below zero): the rule gets the value the record holds, NULL for an
    // empty box. A value it refuses is refused as a text that is no number is:
    // at Post and on closing, naming the field ("'<value>' is not a valid
    // value for the field <caption>", or the rule's own `says` for the value).
    // The rule is kept for a field typed into and for a new record; a stored
    // value left as it is passes. An empty function drops the rule.
    using ValueRule = std::function<bool(const QVariant& value)>;
    using RefusalText = std::function<QString(const QVariant& value)>;
    void SetValueRule(const QString& field, ValueRule takes, RefusalText says = {});
    // What a field takes, for its refusals (asked for when one is shown, so
    // in the language of the moment); an empty function drops it.
    using TakesText = std::function<QString()>;
    void SetTakesText(const QString& field, TakesText text);
    // Runs before every Post; returning false refuses it (set LastError there,
    // with RefusePost).
    std::function<bool()> BeforePost;
    void RefusePost(const QString& why) { error_ = why; }
    const Change& PostedChange() const { return posted_; }
    // Drops the buffer; a new record disappears.
    void Cancel();
    // Deletes the current row (a new record is only cancelled). False, with
    // LastError, when the database refuses.
    bool Delete();
    QVariantList DeletedValues() const { return deleted_; }

    // --- moves: a pending change is posted first (false when that fails) ---
    bool First();
    bool Prior();
    bool Next();
    bool Last();
    bool MoveTo(int row);
    bool IsFirst() const { return current_ <= 0; }
    bool IsLast() const { return current_ < 0 || current_ == RecordCount() - 1; }

    // --- table model ---
    void SetGridEditable(bool e) { gridEditable_ = e; }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override;
    // A column title of the grid in place of the field name (kept while closed).
    bool setHeaderData(int section, Qt::Orientation o, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void afterInsert();
    void afterScroll();
    void afterPost();
    void afterDelete();
    void afterCancel();
    void afterEdit();
    void currentChanged();

private:
    struct Row {
        qint64 rowid = -1;  // -1: not stored yet
        QVariantList values;
    };
    struct Field {
        QString name;
        QMetaType::Type type = QMetaType::QString;
    };

    bool ReadFields(std::vector<Field>& out);
    bool LeaveEdit();  // posts a pending change
    // Whether field i of the record being edited holds a value it does not take.
    bool Refused(int i) const;
    void SetCurrent(int row, bool scrolled);
    bool Passes(const Row& r) const;
    bool ReadRow(qint64 rowid, QVariantList& values, QSqlRecord* record);
    QVariant Convert(int field, const QString& text, bool* ok) const;
    void EmitRowChanged(int row);
    bool StartInsert(int at);

    Database& db_;
    QString table_;
    std::vector<Field> fields_;
    std::vector<Row> rows_;
    std::vector<int> visible_;  // indexes into rows_
    int current_ = -1;          // index into visible_
    State state_ = State::Inactive;
    QVariantList buffer_;
    std::vector<bool> badNumber_;
    struct Rule {
        ValueRule takes;
        RefusalText says;
    };
    std::map<QString, Rule> rules_;  // by field name, folded to lower case
    std::map<QString, TakesText> takesTexts_;  // likewise
    RowFilter filter_;
    QString error_;
    bool databaseRefused_ = false;
    Change posted_;
    QVariantList deleted_;
    bool gridEditable_ = false;
    // Rows are being taken out: the moves a view makes meanwhile change nothing.
    bool removingRows_ = false;
    std::map<int, QString> titles_;
};

// A rule for a count or a code: a whole number from `min` to `max`; an empty
// value is refused. Its text: "a whole number from <min> to <max>" ("... of
// <min> or more" for a `max` that is the largest a whole number field holds).
TableDataset::ValueRule WholeNumberFromTo(qint64 min, qint64 max);
TableDataset::TakesText WholeNumberFromToText(qint64 min, qint64 max);
// A rule for an amount: a number of 0 or more, or none (an empty box).
TableDataset::ValueRule NotBelowZero();
TableDataset::TakesText NotBelowZeroText();
// "a number from <min> to <max>".
TableDataset::TakesText NumberFromToText(double min, double max);

// The text of a value's refusal (kMsgValueNotAmongMeanings) or of what a
// number box takes (kMsgTakesNumber to kMsgTakesAtMost15Digits), in English
// where the settings database has none.
QString RefusalMessage(int id);

// A text column with a fixed set of meanings: it takes one of `meanings` as
// written (letter case and blanks too: "y" is not read as "Y") or nothing; anything else
// is refused naming the field and what it takes.
void AttachFixedMeanings(TableDataset& data, const QString& column, QStringList meanings);

// SQL LIKE as the editors' search boxes use it: "%" any run of characters,
// "_" one character, the case of every letter ignored (FoldCase); the whole
// value must match.
bool LikeMatch(QStringView value, QStringView pattern);

}  // namespace kesto
