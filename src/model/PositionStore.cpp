// A position in the PROJECTS database: the header rows (POSITIONS,
// WD_Positions, CW_Positions) and the rows of its grid, profile lists, fields
// and curtain-wall layers, beside its ".prj" file.
//
// A save writes the position file, then the rows in one transaction: the
// whole position lands or nothing changes. A file that cannot be written
// stores no row, and the file is put back as it was when the tables cannot
// be written. A delete removes the position's rows from every table, with those
// of its nested positions, and only their files, whole or not at all: a file
// that stays keeps the rows and the files removed come back.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <memory>
#include <optional>
#include <utility>

#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "model/Helpers.h"
#include "model/KeptFiles.h"
#include "model/StoredRecords.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"
#include "model/StoreMessages.h"

namespace kesto {

namespace {

thread_local MessageSink* storeSink = nullptr;

// Holds what a store call tells from where it is made until it goes out of
// scope, then passes it on to the sink the call tells: made before the
// call's transaction, it passes the messages on once that has ended.
class ToldOnReturn {
public:
    ToldOnReturn() { holding_.emplace(&held_); }
    ~ToldOnReturn() {
        holding_.reset();
        MessageSink& to = StoreMessages();
        for (const Told& told : held_.Texts) {
            if (told.Failure) to.Failure(told.Text);
            else to.Message(told.Text, told.Icon);
        }
    }
    ToldOnReturn(const ToldOnReturn&) = delete;
    ToldOnReturn& operator=(const ToldOnReturn&) = delete;

private:
    struct Told {
        QString Text;
        MsgIcon Icon = MsgIcon::None;
        bool Failure = false;
    };
    struct Held : MessageSink {
        void Message(const QString& text, MsgIcon icon = MsgIcon::None) override { Texts.append({text, icon, false}); }
        void Failure(const QString& text) override { Texts.append({text, MsgIcon::Error, true}); }
        QList<Told> Texts;
    };
    Held held_;
    std::optional<StoreMessagesTo> holding_;
};

// The store's refusals go to the sink its caller handed in (StoreMessages).
void Tell(const QString& text) { StoreMessages().Failure(text); }

// A table the database refused to read or write: what was not read or
// stored, in the user's language, then the database's reason.
bool ReadFailed(const QString& table, const QString& error) {
    return TellTableNotRead(StoreMessages(), table, error);
}

bool WriteFailed(const QString& table, const QString& error) {
    Tell(AsSentence(
        GetMessageOr(kMsgTableNotWritten, QStringLiteral("The table %1 could not be written: %2")).arg(table, error)));
    return false;
}

bool RowsNotStored(const QString& position, const QString& error) {
    Tell(AsSentence(GetMessageOr(kMsgPositionRowsNotStored, QStringLiteral("The rows of the position \"%1\" could not be stored: %2"))
                        .arg(position, error)));
    return false;
}

// "The position "NAME" was not deleted: " and why, then the files that
// could not be put back, in one message.
bool NotDeleted(const QString& position, const QString& why, const QStringList& notPutBack = {}) {
    QStringList text{AsSentence(
        GetMessageOr(kMsgPositionNotDeleted, QStringLiteral("The position \"%1\" was not deleted: %2")).arg(position, AsCause(why)))};
    Tell((text << notPutBack).join(QLatin1Char('\n')));
    return false;
}

enum class RowKind { Lines, Corners, Profiles, Fields };

// The tables each routine may be given, by their canonical spelling; the name
// is matched without regard to case and never spliced in as given.
QString CanonicalTable(const QString& table, RowKind kind) {
    static const QStringList lines{QStringLiteral("WD_Lines"), QStringLiteral("LAYER_Lines"),
                                   QStringLiteral("WDS_Lines")};
    static const QStringList corners{QStringLiteral("WD_Corners"), QStringLiteral("LAYER_Corners"),
                                     QStringLiteral("WDS_Corners")};
    static const QStringList profiles{QStringLiteral("WD_Vertical"), QStringLiteral("WD_Horizontal"),
                                      QStringLiteral("LAYER_Vertical"), QStringLiteral("LAYER_Horizontal")};
    static const QStringList fields{QStringLiteral("WD_Fields")};
    const QStringList& known = kind == RowKind::Lines     ? lines
                               : kind == RowKind::Corners ? corners
                               : kind == RowKind::Profiles ? profiles
                                                           : fields;
    for (const QString& k : known)
        if (k.compare(table.trimmed(), Qt::CaseInsensitive) == 0) return k;
    return QString();
}

// Checks the table name and the layer; the canonical name, or empty after telling the user.
QString CheckTable(const QString& table, RowKind kind, int32_t layer) {
    const QString t = CanonicalTable(table, kind);
    if (t.isEmpty()) {
        Tell(GetMessageOr(kMsgNotARowTable, QStringLiteral("\"%1\" is not a table of grid, profile or field rows."))
                 .arg(table));
        return t;
    }
    const bool layered = t.startsWith(QLatin1String("LAYER_"));
    if (layered ? (layer < 0 || layer >= kMaxLayers) : layer != -1) {
        Tell(GetMessageOr(kMsgTableNotForLayer, QStringLiteral("The table %1 cannot be used with the layer %2."))
                 .arg(t)
                 .arg(layer));
        return QString();
    }
    return t;
}

QString Filter(int32_t layer) {
    return layer == -1 ? QStringLiteral(" WHERE POS_NR=?") : QStringLiteral(" WHERE POS_NR=? AND Layer_nr=?");
}

QVariantList FilterParams(int32_t number, int32_t layer) {
    QVariantList p{number};
    if (layer != -1) p << layer;
    return p;
}

// A row number read from a table: it must name a record within `capacity`.
bool RowNumber(const QVariant& v, int capacity, const QString& table, int32_t number, int32_t& out) {
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok || n < 0 || n >= capacity) {
        Tell(GetMessageOr(kMsgRowNumberTooLarge,
                          QStringLiteral("The table %1 holds the row number %2 for the position %3; only 0 to %4 can "
                                         "be kept. The position was not loaded."))
                 .arg(table, v.toString())
                 .arg(number)
                 .arg(capacity - 1));
        return false;
    }
    out = int32_t(n);
    return true;
}

int32_t Int(const QVariant& v) { return int32_t(v.toLongLong()); }

bool Truth(const QVariant& v) { return StoredTruth(v); }

// Blanks and control characters off both ends.
QString TrimControls(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a].unicode() <= 0x20) ++a;
    while (b > a && s[b - 1].unicode() <= 0x20) --b;
    return s.mid(a, b - a);
}

// A text column of POSITIONS: written as held, an empty text as an empty text.
QVariant PlainText(const QString& s) { return s.isNull() ? QVariant(QStringLiteral("")) : QVariant(s); }

bool HasColumn(Database& db, const QString& table, const QString& column) {
    for (const QString& c : db.Columns(table))
        if (c.compare(column, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// One prepared insert run for many rows.
class Inserter {
public:
    Inserter(Database& db, const QString& table, const QStringList& columns) : q_(db.Handle()), table_(table) {
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i) marks << QStringLiteral("?");
        ok_ = q_.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                             .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
        if (!ok_) WriteFailed(table, ErrorText(q_));
    }
    bool Ok() const { return ok_; }
    bool Run(const QVariantList& values) {
        for (int i = 0; i < values.size(); ++i) q_.bindValue(i, values[i]);
        if (q_.exec()) return true;
        return WriteFailed(table_, ErrorText(q_));
    }

private:
    QSqlQuery q_;
    QString table_;
    bool ok_ = false;
};

// POS_NR, the record's number column and its columns.
template <class R>
QStringList RowColumns(const StoredRecord<R>& rec) {
    return QStringList{QStringLiteral("POS_NR"), QString::fromLatin1(rec.NumberColumn)} << rec.ColumnNames();
}

// The change-log statement that inserts the row `number`, `i`, values of `r` into `table`.
template <class R>
QString ChangeLogInsert(const QString& table, const StoredRecord<R>& rec, int32_t number, int32_t i, const R& r) {
    QStringList parts{QString::number(number), QString::number(i)};
    for (int32_t v : StoredNumbers(rec, r)) parts << QString::number(v);
    return QStringLiteral("insert into ") + table + QStringLiteral(" values (") + parts.join(QStringLiteral(", ")) +
           QStringLiteral(")");
}

// The rows of one position (and layer, -1 none) in table `t`, read through the
// record's descriptor: `put(i, record)` takes the row numbered i, which must
// lie below `capacity`.
template <class R, class Put>
bool LoadRows(const StoredRecord<R>& rec, const QString& t, int capacity, int32_t number, int32_t layer,
              Database& connection, Put put) {
    QSqlQuery q = connection.Query(QStringLiteral("SELECT %1, %2 FROM ")
                                           .arg(QString::fromLatin1(rec.NumberColumn), rec.ColumnNames().join(", ")) +
                                       t + Filter(layer),
                                   FilterParams(number, layer));
    if (!q.isActive()) return ReadFailed(t, connection.LastError());
    while (q.next()) {
        int32_t i = 0;
        if (!RowNumber(q.value(0), capacity, t, number, i)) return false;
        R r{};
        ReadStoredRow(rec, q, 1, r);
        put(i, std::move(r));
    }
    // A read that stops part-way is no shorter list.
    if (connection.ReadFailed(q)) return ReadFailed(t, connection.LastError());
    return true;
}

// Writes `count` rows, row(0) .. row(count - 1), of one position (and layer,
// -1 none) to table `t` through the record's descriptor. More than `capacity`
// rows are refused with `tooMany` (%1 the count, %2 the capacity). With a
// `logTable` and a `changeLog`, each row written also adds to `changeLog` the
// statement that inserts it as a row of `logTable`, for the caller to log once
// its work has landed.
template <class R, class Row>
bool SaveRows(const StoredRecord<R>& rec, const QString& t, int32_t count, int capacity, const QString& tooMany,
              int32_t number, int32_t layer, Database& connection, Row row, const QString& logTable,
              QStringList* changeLog) {
    if (count < 0 || count > capacity) {
        Tell(tooMany.arg(count).arg(capacity));
        return false;
    }
    if (count == 0) return true;
    QStringList cols = RowColumns(rec);
    if (layer != -1) cols << QStringLiteral("Layer_nr");
    Inserter ins(connection, t, cols);
    if (!ins.Ok()) return false;
    const bool log = !logTable.isEmpty() && changeLog;
    for (int32_t i = 0; i < count; ++i) {
        const R& r = row(i);
        QVariantList v{number, i};
        v << StoredValues(rec, r);
        if (layer != -1) v << layer;
        if (!ins.Run(v)) return false;
        if (log) *changeLog << ChangeLogInsert(logTable, rec, number, i, r);
    }
    return true;
}

// Every table that holds rows of a position, in the order they are cleared.
const QStringList kChildTables{QStringLiteral("WD_Lines"),       QStringLiteral("WD_Corners"),
                               QStringLiteral("WD_Vertical"),    QStringLiteral("WD_Horizontal"),
                               QStringLiteral("WD_Fields"),      QStringLiteral("LAYER_Lines"),
                               QStringLiteral("LAYER_Corners"),  QStringLiteral("LAYER_Vertical"),
                               QStringLiteral("LAYER_Horizontal")};

QString PrjPath(const QString& folder, const QString& base) {
    if (folder.isEmpty() || !IsUsableFileName(base)) return QString();
    return folder + QLatin1Char('/') + base + QStringLiteral(".prj");
}

}  // namespace

// ---------------------------------------------------------------------------
// Row routines
// ---------------------------------------------------------------------------

bool WDPosition::LoadGridLines(GridLines& lines, const QString& table, int32_t number, int32_t layer,
                               Database& connection) {
    const QString t = CheckTable(table, RowKind::Lines, layer);
    return !t.isEmpty() && LoadRows(GridLineRecord(), t, kMaxGridLines, number, layer, connection,
                                    [&](int32_t i, GridLine&& g) { lines.Line[i] = g; });
}

bool WDPosition::LoadGridCorners(GridCorners& corners, const QString& table, int32_t number, int32_t layer,
                                 Database& connection) {
    const QString t = CheckTable(table, RowKind::Corners, layer);
    return !t.isEmpty() && LoadRows(GridCornerRecord(), t, kMaxGridCorners, number, layer, connection,
                                    [&](int32_t i, GridCorner&& c) { corners.Corner[i] = c; });
}

bool WDPosition::LoadProfList(ProfList& list, const QString& table, int32_t number, int32_t layer,
                              Database& connection) {
    const QString t = CheckTable(table, RowKind::Profiles, layer);
    return !t.isEmpty() && LoadRows(ProfileListRecord(), t, kMaxProfilesPerAxis, number, layer, connection,
                                    [&](int32_t i, ProfileListEntry&& e) {
                                        // A marker on an empty code is no code.
                                        if (TrimControls(e.Prof_nr) == QLatin1String("@")) e.Prof_nr.clear();
                                        SetProfileListEntry(list, i, std::move(e));
                                    });
}

bool WDPosition::LoadFields(MyFields& fields, const QString& table, int32_t number, Database& connection) {
    const QString t = CheckTable(table, RowKind::Fields, -1);
    if (t.isEmpty()) return false;
    // Older tables have no Layernr (the record's last column): their fields are on level 0.
    const StoredRecord<MyField>& rec = FieldRecord();
    const bool hasLevel = HasColumn(connection, t, QStringLiteral("Layernr"));
    QStringList columns = rec.ColumnNames();
    if (!hasLevel) columns.removeLast();
    const QString sql = QStringLiteral("SELECT %1, %2 FROM ").arg(QString::fromLatin1(rec.NumberColumn),
                                                                 columns.join(QStringLiteral(", "))) +
                        t + Filter(-1);
    QSqlQuery q = connection.Query(sql, FilterParams(number, -1));
    if (!q.isActive()) return ReadFailed(t, connection.LastError());
    while (q.next()) {
        int32_t i = 0;
        // Slots 0-9, 10-19 and 20-29 are the only ones a count reaches.
        if (!RowNumber(q.value(0), kFieldLevels * kFieldsPerLevel, t, number, i)) return false;
        MyField& f = fields.Field[i];
        f.Layernr.clear();
        ReadStoredRow(rec, q, 1, f, int(columns.size()));
        if (f.Layernr.isEmpty()) f.Layernr = QStringLiteral("0");
        f.ExpandedSetIndex = ExpandedSetIndexOf(f.Sets_nr);
    }
    if (connection.ReadFailed(q)) return ReadFailed(t, connection.LastError());
    return true;
}

bool WDPosition::SaveGridLines(const GridLines& lines, const QString& table, int32_t number, int32_t layer,
                               Database& connection, QStringList* changeLog) {
    const QString t = CheckTable(table, RowKind::Lines, layer);
    return !t.isEmpty() &&
           SaveRows(GridLineRecord(), t, lines.NRLINES, kMaxGridLines,
                    GetMessageOr(kMsgSegmentsNotStored, QStringLiteral("%1 segments cannot be stored (at most %2).")), number, layer, connection,
                    [&](int32_t i) -> const GridLine& { return lines.Line.Get(i); }, QStringLiteral("WDS_Lines"),
                    changeLog);
}

bool WDPosition::SaveGridCorners(const GridCorners& corners, const QString& table, int32_t number, int32_t layer,
                                 Database& connection, QStringList* changeLog) {
    const QString t = CheckTable(table, RowKind::Corners, layer);
    return !t.isEmpty() &&
           SaveRows(GridCornerRecord(), t, corners.NRCORNERS, kMaxGridCorners,
                    GetMessageOr(kMsgCornersNotStored, QStringLiteral("%1 corners cannot be stored (at most %2).")), number, layer, connection,
                    [&](int32_t i) -> const GridCorner& { return corners.Corner.Get(i); },
                    QStringLiteral("WDS_Corners"), changeLog);
}

bool WDPosition::SaveProfList(const ProfList& list, const QString& table, int32_t number, int32_t layer,
                              Database& connection) {
    const QString t = CheckTable(table, RowKind::Profiles, layer);
    return !t.isEmpty() &&
           SaveRows(ProfileListRecord(), t, list.Count, kMaxProfilesPerAxis,
                    GetMessageOr(kMsgProfileListNotStored, QStringLiteral("A profile list of %1 entries cannot be stored (at most %2).")), number, layer,
                    connection, [&](int32_t i) { return ProfileListEntryOf(list, i); }, QString(), nullptr);
}

bool WDPosition::SaveFields(const MyFields& fields, const QString& table, int32_t number, Database& connection) {
    const QString t = CheckTable(table, RowKind::Fields, -1);
    if (t.isEmpty()) return false;
    for (int level = 0; level < kFieldLevels; ++level)
        if (fields.FieldCount(level) < 0 || fields.FieldCount(level) > kFieldsPerLevel) {
            Tell(GetMessageOr(kMsgFieldsNotStored, QStringLiteral("%1 fields on level %2 cannot be stored (at most %3)."))
                     .arg(fields.FieldCount(level))
                     .arg(level)
                     .arg(kFieldsPerLevel));
            return false;
        }
    if (fields.FieldCount0 + fields.FieldCount1 + fields.FieldCount2 == 0) return true;
    const StoredRecord<MyField>& rec = FieldRecord();
    const QStringList cols = RowColumns(rec);
    Inserter ins(connection, t, cols);
    if (!ins.Ok()) return false;
    for (int level = 0; level < kFieldLevels; ++level)
        for (int k = 0; k < fields.FieldCount(level); ++k) {
            const int slot = MyFields::FirstSlot(level) + k;
            MyField f = fields.Field.Get(slot);
            if (f.Layernr.isEmpty()) f.Layernr = QStringLiteral("0");
            QVariantList v{number, slot};
            v << StoredValues(rec, f);
            if (!ins.Run(v)) return false;
        }
    return true;
}

// ---------------------------------------------------------------------------
// Load
// ---------------------------------------------------------------------------

MessageSink& StoreMessages() { return storeSink ? *storeSink : DialogsSink(); }

StoreMessagesTo::StoreMessagesTo(MessageSink* sink) : before_(storeSink) {
    if (sink) storeSink = sink;
}

StoreMessagesTo::~StoreMessagesTo() { storeSink = before_; }

bool WDPosition::Load(int32_t posNr, const QString& folder, const QString& fileBaseName, Database& connection,
                      MessageSink* messages) {
    const StoreMessagesTo to(messages);
    OldPosNr = -1;
    POS_NR = posNr;
    Materials.Clear();
    Surfaces.Count = 0;
    Margin = 100;
    if (ReadPrjFile(folder, fileBaseName)) return true;

    // The tables are read into a scratch position: a position that cannot be
    // read whole leaves this one as it was.
    auto tmp = std::make_unique<WDPosition>();
    WDPosition& t = *tmp;
    const QVariantList key{posNr};

    const StoredRecord<WDPosition>& header = PositionRecord();
    QSqlQuery h = connection.Query(
        QStringLiteral("SELECT %1 FROM POSITIONS WHERE POS_NR=?").arg(header.ColumnNames().join(", ")), key);
    if (!h.isActive()) return ReadFailed(QStringLiteral("POSITIONS"), connection.LastError());
    if (!h.next()) {
        Tell(GetMessageOr(kMsgPositionNotStoredNoFile,
                          QStringLiteral("The position number %1 is not in the database and has no position file \"%2\"."))
                 .arg(posNr)
                 .arg(fileBaseName));
        return false;
    }
    ReadStoredRow(header, h, 0, t);
    h.finish();

    const bool ownCounts = HasColumn(connection, QStringLiteral("WD_Positions"), QStringLiteral("FieldCount0"));
    QString sql = QStringLiteral("SELECT NRLINES, NRCORNERS, NRCOLS, NRROWS, NrFields, Width, Height, PartWidth, "
                                 "PartHeight");
    if (ownCounts) sql += QStringLiteral(", FieldCount0, FieldCount1, FieldCount2");
    QSqlQuery g = connection.Query(sql + QStringLiteral(" FROM WD_POSITIONS WHERE POS_NR=?"), key);
    if (!g.isActive()) return ReadFailed(QStringLiteral("WD_Positions"), connection.LastError());
    if (!g.next()) {
        Tell(GetMessageOr(kMsgPositionGridMissing,
                          QStringLiteral("The grid of the position \"%1\" (number %2) is missing in the database."))
                 .arg(t.POS_NAME)
                 .arg(posNr));
        return false;
    }
    t.Lines.NRLINES = Int(g.value(0));
    t.Corners.NRCORNERS = Int(g.value(1));
    t.ColumnProfiles.Count = Int(g.value(2));
    t.RowProfiles.Count = Int(g.value(3));
    int32_t c0 = 0, c1 = 0, c2 = 0;
    bool countsOk = true;
    if (ownCounts && !g.value(9).isNull() && !g.value(10).isNull() && !g.value(11).isNull()) {
        c0 = Int(g.value(9));
        c1 = Int(g.value(10));
        c2 = Int(g.value(11));
    } else {
        countsOk = UnpackNrFields(Int(g.value(4)), c0, c1, c2);
    }
    t.Fields.FieldCount0 = c0;
    t.Fields.FieldCount1 = c1;
    t.Fields.FieldCount2 = c2;
    t.Width = g.value(5).toFloat();
    t.Height = g.value(6).toFloat();
    t.PartWidth = g.value(7).toString();
    t.PartHeight = g.value(8).toString();
    g.finish();
    QString why;
    if (!countsOk) why = GetMessageOr(kMsgFieldCountUnreadable, QStringLiteral("the field count %1")).arg(g.value(4).toString());
    if (!countsOk || !PositionCountsFit(t, why)) {
        Tell(GetMessageOr(kMsgPositionStoredTooLarge,
                          QStringLiteral("The position \"%1\" (number %2) is stored with %3: it was not loaded."))
                 .arg(t.POS_NAME)
                 .arg(posNr)
                 .arg(why));
        return false;
    }

    if (t.CurtainWall == 1) {
        QSqlQuery c = connection.Query(
            QStringLiteral("SELECT PartDimPrinderi, PartRostDil, PartPrindMont, NRLINES1, NRCORNERS1, "
                           "struct_defined1, NRLINES2, NRCORNERS2, struct_defined2, NRLINES3, NRCORNERS3, "
                           "struct_defined3 FROM CW_POSITIONS WHERE POS_NR=?"),
            key);
        if (!c.isActive()) return ReadFailed(QStringLiteral("CW_Positions"), connection.LastError());
        if (!c.next()) {
            Tell(GetMessageOr(kMsgPositionCurtainWallMissing,
                              QStringLiteral("The curtain-wall data of the position \"%1\" (number %2) are missing in "
                                             "the database."))
                     .arg(t.POS_NAME)
                     .arg(posNr));
            return false;
        }
        t.PartDimPrinderi = TrimControls(c.value(0).toString());
        t.PartRostDil = c.value(1).toString();
        t.PartPrindMont = c.value(2).toString();
        int32_t counts[kMaxLayers][2];
        bool defined[kMaxLayers];
        for (int L = 0; L < kMaxLayers; ++L) {
            counts[L][0] = Int(c.value(3 + 3 * L));
            counts[L][1] = Int(c.value(4 + 3 * L));
            defined[L] = Truth(c.value(5 + 3 * L));
        }
        c.finish();
        for (int L = 0; L < kMaxLayers; ++L) {
            Layer& l = t.Layers[size_t(L)];
            l.struct_defined = 0;
            for (int i = 0; i < t.NRCOLS(); ++i) {
                l.ColumnProfiles.Prof_nr[i].clear();
                l.ColumnProfiles.Color[i].clear();
            }
            for (int i = 0; i < t.NRROWS(); ++i) {
                l.RowProfiles.Prof_nr[i].clear();
                l.RowProfiles.Color[i].clear();
            }
            l.Lines.NRLINES = counts[L][0];
            l.Corners.NRCORNERS = counts[L][1];
            l.struct_defined = defined[L] ? 1 : 0;
            if (!GridCountsFit(l.Lines, l.Corners, why)) {
                Tell(GetMessageOr(kMsgLayerStoredTooLarge,
                                  QStringLiteral("The layer %1 of the position \"%2\" (number %3) is stored with %4: it "
                                                 "was not loaded."))
                         .arg(L + 1)
                         .arg(t.POS_NAME)
                         .arg(posNr)
                         .arg(why));
                return false;
            }
            if (l.struct_defined &&
                !(LoadGridLines(l.Lines, QStringLiteral("LAYER_Lines"), posNr, L, connection) &&
                  LoadGridCorners(l.Corners, QStringLiteral("LAYER_Corners"), posNr, L, connection) &&
                  LoadProfList(l.ColumnProfiles, QStringLiteral("LAYER_Vertical"), posNr, L, connection) &&
                  LoadProfList(l.RowProfiles, QStringLiteral("LAYER_Horizontal"), posNr, L, connection)))
                return false;
        }
        t.ParsePartDimensions();
    }

    if (!LoadGridLines(t.Lines, QStringLiteral("WD_Lines"), posNr, -1, connection) ||
        !LoadGridCorners(t.Corners, QStringLiteral("WD_Corners"), posNr, -1, connection) ||
        !LoadProfList(t.ColumnProfiles, QStringLiteral("WD_Vertical"), posNr, -1, connection) ||
        !LoadProfList(t.RowProfiles, QStringLiteral("WD_Horizontal"), posNr, -1, connection) ||
        !LoadFields(t.Fields, QStringLiteral("WD_Fields"), posNr, connection))
        return false;

    // Loading does not set the counts of a layer's profile lists: they follow
    // the main grid and are set when the layer is stored.
    int32_t rowCounts[kMaxLayers], colCounts[kMaxLayers];
    for (int L = 0; L < kMaxLayers; ++L) {
        rowCounts[L] = Layers[size_t(L)].RowProfiles.Count;
        colCounts[L] = Layers[size_t(L)].ColumnProfiles.Count;
    }
    const bool curtainWall = t.CurtainWall == 1;
    TakeStoredMembers(t);
    if (curtainWall)
        for (int L = 0; L < kMaxLayers; ++L) {
            Layers[size_t(L)].RowProfiles.Count = rowCounts[L];
            Layers[size_t(L)].ColumnProfiles.Count = colCounts[L];
        }
    return true;
}

// ---------------------------------------------------------------------------
// Save
// ---------------------------------------------------------------------------

namespace {

bool RowExists(Database& db, const QString& table, int32_t nr, bool& exists) {
    const auto n = db.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE POS_NR=?").arg(table), {nr});
    if (!n) return ReadFailed(table, db.LastError());
    exists = n->toLongLong() > 0;
    return true;
}

// Updates the row of `nr` in `table` when it exists, inserts it otherwise.
bool Upsert(Database& db, const QString& table, int32_t nr, const QStringList& columns, const QVariantList& values) {
    bool exists = false;
    if (!RowExists(db, table, nr, exists)) return false;
    QString sql;
    QVariantList params = values;
    if (exists) {
        QStringList sets;
        for (const QString& c : columns) sets << c + QStringLiteral("=?");
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE POS_NR=?").arg(table, sets.join(QStringLiteral(", ")));
        params << nr;
    } else {
        QStringList marks;
        for (int i = 0; i <= columns.size(); ++i) marks << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO %1 (POS_NR, %2) VALUES (%3)")
                  .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
        params.prepend(nr);
    }
    if (!db.Exec(sql, params)) return WriteFailed(table, db.LastError());
    return true;
}

QString DecimalText(float v) { return QString::number(double(v), 'g', 15); }

QString CannotBeSaved(const QString& position, const QString& why) {
    return GetMessageOr(kMsgPositionCannotBeSaved, QStringLiteral("The position \"%1\" cannot be saved: %2.")).arg(position, why);
}

}  // namespace

bool WDPosition::Save(Database& connection, const PositionFileLocation& location, QStringList* changeLog,
                      MessageSink* messages) {
    const StoreMessagesTo to(messages);
    // Told once the rows are rolled back and the file put back (declared
    // before the transaction, it ends after it): a message shown while the
    // transaction is open would hold the database for as long as it is up.
    const ToldOnReturn told;
    QString why;
    if (!PositionCountsFit(*this, why)) {
        Tell(CannotBeSaved(POS_NAME, why));
        return false;
    }
    const int32_t oldNr = POS_NR;
    std::array<std::pair<int32_t, int32_t>, kMaxLayers> oldLayerCounts;
    for (int L = 0; L < kMaxLayers; ++L)
        oldLayerCounts[size_t(L)] = {Layers[size_t(L)].RowProfiles.Count, Layers[size_t(L)].ColumnProfiles.Count};

    // The file first, as part of the save: one that cannot be written (or a
    // name that can be no file name) stores nothing in the tables either,
    // since the old file would be loaded in place of the rows (WritePrjFile
    // says why). What it held before is kept to be put back when the tables
    // cannot be written.
    const QString path = PrjPath(location.Folder, PrjBaseName(location.ParentName));
    if (path.isEmpty()) {
        WritePrjFile(location);
        return false;
    }
    // A file that is there but cannot be read could not be put back: it is
    // left as it is and nothing is saved. (A folder in its place is told by
    // the write.)
    QByteArray before;
    const QFileInfo there(path);
    const bool hadFile = there.exists() && !there.isDir();
    if (hadFile && (!there.isFile() || !ReadWholeFile(path, before))) {
        Tell(CannotBeSaved(POS_NAME, PositionFileNotRead(path)));
        return false;
    }
    if (!WritePrjFile(location)) return false;

    auto undo = [&]() {
        POS_NR = oldNr;
        for (int L = 0; L < kMaxLayers; ++L) {
            Layers[size_t(L)].RowProfiles.Count = oldLayerCounts[size_t(L)].first;
            Layers[size_t(L)].ColumnProfiles.Count = oldLayerCounts[size_t(L)].second;
        }
        CollectedMessages why;  // the message below says what it means
        const bool restored = hadFile ? WriteFileAtomically(path, before, why) : QFile::remove(path);
        if (!restored)
            Tell(PositionFileNotPutBack(path));
        return false;
    };

    // Change-log lines wait for the commit: a save that is rolled back logs nothing.
    QStringList logged;
    QStringList* const log = changeLog ? &logged : nullptr;
    Transaction tx(connection);
    if (!tx.Ok()) {
        RowsNotStored(POS_NAME, connection.LastError());
        return undo();
    }

    // POSITIONS
    const QVariantList header = StoredValues(PositionRecord(), *this);
    const QStringList headerCols = PositionRecord().ColumnNames();
    if (POS_NR == -1) {
        QStringList marks;
        for (int i = 0; i < headerCols.size(); ++i) marks << QStringLiteral("?");
        QSqlQuery q(connection.Handle());
        if (!q.prepare(QStringLiteral("INSERT INTO POSITIONS (%1) VALUES (%2)")
                           .arg(headerCols.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))))) {
            WriteFailed(QStringLiteral("POSITIONS"), ErrorText(q));
            return undo();
        }
        for (int i = 0; i < header.size(); ++i) q.bindValue(i, header[i]);
        if (!q.exec()) {
            WriteFailed(QStringLiteral("POSITIONS"), ErrorText(q));
            return undo();
        }
        bool ok = false;
        const qlonglong nr = q.lastInsertId().toLongLong(&ok);
        if (!ok || nr < 0 || nr > INT32_MAX) {
            Tell(GetMessageOr(kMsgPositionGivenNoNumber, QStringLiteral("The database gave the position \"%1\" no usable number."))
                     .arg(POS_NAME));
            return undo();
        }
        POS_NR = int32_t(nr);
    } else if (!Upsert(connection, QStringLiteral("POSITIONS"), POS_NR, headerCols, header)) {
        return undo();
    }

    // WD_Positions
    if (!Upsert(connection, QStringLiteral("WD_Positions"), POS_NR,
                {QStringLiteral("NRLINES"), QStringLiteral("NRCORNERS"), QStringLiteral("NRCOLS"),
                 QStringLiteral("NRROWS"), QStringLiteral("NrFields"), QStringLiteral("Width"),
                 QStringLiteral("Height"), QStringLiteral("PartWidth"), QStringLiteral("PartHeight"),
                 QStringLiteral("FieldCount0"), QStringLiteral("FieldCount1"), QStringLiteral("FieldCount2")},
                {Lines.NRLINES, Corners.NRCORNERS, NRCOLS(), NRROWS(), Fields.NrFields(), DecimalText(Width),
                 DecimalText(Height), PlainText(PartWidth), PlainText(PartHeight), Fields.FieldCount0,
                 Fields.FieldCount1, Fields.FieldCount2}))
        return undo();

    // The rows of the position are written anew: whatever its number held goes first.
    for (const QString& table : kChildTables)
        if (!connection.Exec(QStringLiteral("DELETE FROM %1 WHERE POS_NR=?").arg(table), {POS_NR})) {
            WriteFailed(table, connection.LastError());
            return undo();
        }

    if (CurtainWall == 1) {
        QStringList cols{QStringLiteral("PartDimPrinderi"), QStringLiteral("PartRostDil"),
                         QStringLiteral("PartPrindMont")};
        QVariantList values{PlainText(PartDimPrinderi), PlainText(PartRostDil), PlainText(PartPrindMont)};
        for (int L = 0; L < kMaxLayers; ++L) {
            Layer& l = Layers[size_t(L)];
            const QString n = QString::number(L + 1);
            cols << QStringLiteral("NRLINES") + n << QStringLiteral("NRCORNERS") + n
                 << QStringLiteral("struct_defined") + n;
            values << l.Lines.NRLINES << l.Corners.NRCORNERS << (l.struct_defined ? 1 : 0);
            if (!l.struct_defined) continue;
            // A layer has one profile per horizontal and vertical line of the main grid.
            l.RowProfiles.Count = NRROWS();
            l.ColumnProfiles.Count = NRCOLS();
            if (!SaveGridLines(l.Lines, QStringLiteral("LAYER_Lines"), POS_NR, L, connection, log) ||
                !SaveGridCorners(l.Corners, QStringLiteral("LAYER_Corners"), POS_NR, L, connection, log) ||
                !SaveProfList(l.ColumnProfiles, QStringLiteral("LAYER_Vertical"), POS_NR, L, connection) ||
                !SaveProfList(l.RowProfiles, QStringLiteral("LAYER_Horizontal"), POS_NR, L, connection))
                return undo();
        }
        if (!Upsert(connection, QStringLiteral("CW_Positions"), POS_NR, cols, values)) return undo();
    } else if (!connection.Exec(QStringLiteral("DELETE FROM CW_Positions WHERE POS_NR=?"), {POS_NR})) {
        WriteFailed(QStringLiteral("CW_Positions"), connection.LastError());
        return undo();
    }

    if (!SaveGridLines(Lines, QStringLiteral("WD_Lines"), POS_NR, -1, connection, log) ||
        !SaveGridCorners(Corners, QStringLiteral("WD_Corners"), POS_NR, -1, connection, log) ||
        !SaveProfList(ColumnProfiles, QStringLiteral("WD_Vertical"), POS_NR, -1, connection) ||
        !SaveProfList(RowProfiles, QStringLiteral("WD_Horizontal"), POS_NR, -1, connection) ||
        !SaveFields(Fields, QStringLiteral("WD_Fields"), POS_NR, connection))
        return undo();

    if (!tx.Commit()) {
        RowsNotStored(POS_NAME, connection.LastError());
        return undo();
    }
    if (changeLog) *changeLog << logged;
    return true;
}

// ---------------------------------------------------------------------------
// Delete
// ---------------------------------------------------------------------------

bool WDPosition::DeleteRows(Database& connection, const QList<int32_t>& numbers, QString& why) {
    const std::optional<QString> refused = WhyNotStored(connection, [&](QString&) {
        QStringList tables = kChildTables;
        tables << QStringLiteral("CW_Positions") << QStringLiteral("WD_Positions") << QStringLiteral("POSITIONS");
        // The materials added by hand go with their position.
        if (connection.HasTable(QStringLiteral("mat_add"))) tables.prepend(QStringLiteral("mat_add"));
        for (const QString& table : tables)
            for (int32_t nr : numbers)
                if (!connection.Exec(QStringLiteral("DELETE FROM %1 WHERE POS_NR=?").arg(table), {nr})) return false;
        return true;
    });
    if (refused) why = *refused;
    return !refused;
}

bool WDPosition::TryDelete(Database& connection, const PositionFileLocation& location,
                           QList<KeptFile>* removedFiles, QString& why, QStringList& notPutBack) {
    why.clear();
    notPutBack.clear();
    if (removedFiles) removedFiles->clear();
    if (POS_NR == -1) return true;
    const auto refuse = [&](const QString& cause) {
        why = cause;
        return false;
    };

    // The position and every position nested in it, through Parent.
    QList<int32_t> numbers{POS_NR};
    QSet<int32_t> seen{POS_NR};
    QStringList childNames;
    for (qsizetype k = 0; k < numbers.size(); ++k) {
        QSqlQuery q = connection.Query(QStringLiteral("SELECT POS_NR, POS_NAME FROM POSITIONS WHERE Parent=?"),
                                       {numbers[k]});
        if (!q.isActive()) return refuse(TableNotRead(QStringLiteral("POSITIONS"), connection.LastError()));
        while (q.next()) {
            const int32_t nr = Int(q.value(0));
            if (seen.contains(nr)) continue;
            seen.insert(nr);
            numbers << nr;
            if (k == 0) childNames << q.value(1).toString();
        }
        // Nested positions not read would be left without their holder.
        if (connection.ReadFailed(q)) return refuse(TableNotRead(QStringLiteral("POSITIONS"), connection.LastError()));
    }

    // The files of exactly these positions.
    const QString folder = location.Folder;
    QStringList files;
    if (Parent == -1) {
        for (const QString& child : childNames)
            if (IsUsableFileName(child)) files << PrjPath(folder, POS_NAME + QLatin1Char('_') + child);
        files << PrjPath(folder, POS_NAME);
    } else if (IsUsableFileName(location.ParentName) && IsUsableFileName(POS_NAME)) {
        files << PrjPath(folder, location.ParentName + QLatin1Char('_') + POS_NAME);
    }
    files.removeAll(QString());

    // Each file's bytes, to be put back when the delete cannot land whole.
    // Anything in a file's place whose bytes cannot be read (a file that may
    // not be read, a folder, a pipe) keeps the position: it could not be put
    // back, and left there it would stand in the way of a position of its
    // name.
    QList<KeptFile> kept;
    for (const QString& f : files) {
        const QFileInfo there(f);
        if (!there.exists()) continue;
        QByteArray bytes;
        if (!there.isFile() || !ReadWholeFile(f, bytes))
            return refuse(GetMessageOr(kMsgItsFileNotRead,
                                       QStringLiteral("its file \"%1\" could not be read: %2 (move it out of its "
                                                      "folder, then try again)"))
                              .arg(f, FileUnreadableCause(f)));
        kept.append({f, bytes});
    }

    // The rows go in a transaction that stays open until the files are gone;
    // it has ended (rolled back or committed) when this returns.
    Transaction tx(connection);
    if (!tx.Ok()) return refuse(connection.LastError());
    QString rowsKept;
    if (!DeleteRows(connection, numbers, rowsKept)) return refuse(rowsKept);

    // A file that stays would be loaded in place of the rows of a position of
    // its name: the files removed come back and the rows are rolled back.
    QList<KeptFile> removed;
    const auto putBack = [&]() {
        for (const KeptFile& f : removed) {
            CollectedMessages notWritten;  // FileNotWritten names the file and why
            if (!WriteFileAtomically(f.Path, f.Bytes, notWritten)) notPutBack << FileNotWritten(f.Path);
        }
        return false;
    };
    for (const KeptFile& f : kept) {
        if (QFile::remove(f.Path) || !QFileInfo::exists(f.Path)) {
            removed.append(f);
            continue;
        }
        refuse(GetMessageOr(kMsgFolderFileNotRemoved, QStringLiteral("its file \"%1\" could not be removed: %2"))
                   .arg(f.Path, FileUnremovableCause(f.Path)));
        return putBack();
    }
    if (!tx.Commit()) {
        refuse(connection.LastError());
        return putBack();
    }
    if (removedFiles) *removedFiles = removed;
    return true;
}

bool WDPosition::Delete(Database& connection, const PositionFileLocation& location, QList<KeptFile>* removedFiles,
                        MessageSink* messages) {
    const StoreMessagesTo to(messages);
    // Told only once the rows are rolled back and the files put back: a
    // message shown while the transaction is open would hold the database
    // for as long as it is up, with the rows read as deleted.
    QString why;
    QStringList notPutBack;
    if (TryDelete(connection, location, removedFiles, why, notPutBack)) return true;
    return NotDeleted(POS_NAME, why, notPutBack);
}

}  // namespace kesto
