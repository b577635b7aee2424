#include "catalog/engine/SeriesColourCompanySetups.h"

#include <cmath>
#include <limits>
#include <optional>

#include "app/engine/Messages.h"
#include "app/engine/FileCause.h"
#include "app/engine/NumberBox.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

QVariant Field(const QSqlRecord& row, const QString& column) {
    const int i = row.indexOf(column);
    return i >= 0 ? row.value(i) : QVariant();
}

const QStringList& OptParamsColumns() {
    static const QStringList c{QStringLiteral("optnr"), QStringLiteral("description"), QStringLiteral("min"),
                               QStringLiteral("max"),   QStringLiteral("step"),        QStringLiteral("minrest")};
    return c;
}

const QStringList& ColourColumns() {
    static const QStringList c{QStringLiteral("cod_culoare"), QStringLiteral("descriere"), QStringLiteral("cod_pret"),
                               QStringLiteral("rgb")};
    return c;
}

const QStringList& GlazingColumns() {
    static const QStringList c{QStringLiteral("id_geam"),     QStringLiteral("seria"),       QStringLiteral("geam"),
                               QStringLiteral("bagheta"),     QStringLiteral("garnitura1"),  QStringLiteral("garnitura2"),
                               QStringLiteral("garnitura3"),  QStringLiteral("garnitura4"),  QStringLiteral("distance_h"),
                               QStringLiteral("distance_w"),  QStringLiteral("sp_dist"),     QStringLiteral("garn_dist_w"),
                               QStringLiteral("garn_dist_h"), QStringLiteral("bucati_geam"), QStringLiteral("ad_profil")};
    return c;
}

const QStringList& CompanyColumns() {
    static const QStringList c{QStringLiteral("Company"), QStringLiteral("CodFiscal"), QStringLiteral("Address"),
                               QStringLiteral("Tel"),     QStringLiteral("Fax"),       QStringLiteral("email"),
                               QStringLiteral("WebSite"), QStringLiteral("Client"),    QStringLiteral("Furnizor")};
    return c;
}

// Insert for a new key, else an update of `columns` (the key excepted) by the
// key the row had before the edit.
QString InsertOrUpdate(const QString& table, const QString& key, const QStringList& columns, const PostedRow& p) {
    if (p.inserted) return InsertStatement(table, columns, p.stored);
    QStringList rest = columns;
    rest.removeAll(key);
    return UpdateStatement(table, rest, p.stored, key, p.oldKey);
}

}  // namespace

QString OptParamsPostStatement(const PostedRow& p) {
    return InsertOrUpdate(QStringLiteral("OPT_PARAMS"), QStringLiteral("optnr"), OptParamsColumns(), p);
}

QString OptParamsDeleteStatement(const QSqlRecord& deleted) {
    return DeleteStatement(QStringLiteral("OPT_PARAMS"), QStringLiteral("optnr"), Field(deleted, QStringLiteral("OptNr")));
}

QString ColourPostStatement(const PostedRow& p) {
    return InsertOrUpdate(QStringLiteral("CULORI"), QStringLiteral("cod_culoare"), ColourColumns(), p);
}

QString ColourDeleteStatement(const QSqlRecord& deleted) {
    return DeleteStatement(QStringLiteral("CULORI"), QStringLiteral("cod_culoare"),
                           Field(deleted, QStringLiteral("cod_culoare")));
}

const QStringList& GlazingDistanceColumns() {
    static const QStringList c{QStringLiteral("distance_h"), QStringLiteral("distance_w"), QStringLiteral("sp_dist"),
                               QStringLiteral("garn_dist_w"), QStringLiteral("garn_dist_h")};
    return c;
}

QString GlazingSetPostStatement(const PostedRow& p) {
    if (p.inserted) return InsertStatement(QStringLiteral("GEAM"), GlazingColumns(), p.stored);
    return UpdateStatement(QStringLiteral("GEAM"), GlazingDistanceColumns(), p.stored, QStringLiteral("id_geam"),
                           p.oldKey);
}

QString CompanyPostStatement(const PostedRow& p) {
    if (p.oldRow.isEmpty()) return InsertStatement(QStringLiteral("COMPANIES"), CompanyColumns(), p.stored);
    QStringList rest = CompanyColumns();
    rest.removeFirst();
    return UpdateStatement(QStringLiteral("COMPANIES"), rest, p.stored, QStringLiteral("Company"),
                           Field(p.oldRow, QStringLiteral("Company")));
}

QString CompanyDeleteStatement(const QSqlRecord& deleted) {
    return DeleteStatement(QStringLiteral("COMPANIES"), QStringLiteral("Company"),
                           Field(deleted, QStringLiteral("Company")));
}

EditorSetup OptParamsEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("Opt_Params");
    s.keyColumn = QStringLiteral("OptNr");
    s.logPost = [](const PostedRow& p) { return QStringList{OptParamsPostStatement(p)}; };
    s.logDelete = [](const QSqlRecord& r) { return QStringList{OptParamsDeleteStatement(r)}; };
    return s;
}

EditorSetup ColoursEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("culori");
    s.keyColumn = QStringLiteral("cod_culoare");
    s.cache = EditorCache::Colours;
    s.cacheMissingMessage = 213;
    s.notSavedMessage = kMsgColourNotSaved;
    s.logPost = [](const PostedRow& p) { return QStringList{ColourPostStatement(p)}; };
    s.logDelete = [](const QSqlRecord& r) { return QStringList{ColourDeleteStatement(r)}; };
    // The price code picks one of an item's ten surface prices.
    // 0 is a colour without surface treatment (no surface price).
    s.valueRules[QStringLiteral("cod_pret")] = WholeNumberFromTo(0, 10);
    s.takesTexts[QStringLiteral("cod_pret")] = WholeNumberFromToText(0, 10);
    return s;
}

EditorSetup SeriiEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("Serii");
    s.keyColumn = QStringLiteral("Seria");
    // 1 windows and doors, 2 curtain walls and skylights, 0 others.
    s.valueRules[QStringLiteral("tip")] = WholeNumberFromTo(0, 2);
    s.takesTexts[QStringLiteral("tip")] = WholeNumberFromToText(0, 2);
    return s;
}

EditorSetup SeriesProfilesEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("Series_Profiles");
    // One row per profile and series: the colour of a profile's face and
    // the tools' lists read its type code by the two.
    s.rowKeyColumns = {QStringLiteral("Series"), QStringLiteral("Prof_Nr")};
    return s;
}

EditorSetup SeriesSetsEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("Series_Sets");
    // A set of a series is offered for an opening type and layers (the
    // coordinates); the same set may serve several, each once.
    s.rowKeyColumns = {QStringLiteral("Series"), QStringLiteral("Coords"), QStringLiteral("Sets_Nr")};
    return s;
}

EditorSetup GlazingSetsEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("GEAM");
    s.keyColumn = QStringLiteral("id_geam");
    s.logPost = [](const PostedRow& p) { return QStringList{GlazingSetPostStatement(p)}; };
    // Panes per glazing; 0 is a glazing without glass, beads or gaskets.
    s.valueRules[QStringLiteral("Bucati_Geam")] = WholeNumberFromTo(0, std::numeric_limits<int32_t>::max());
    s.takesTexts[QStringLiteral("Bucati_Geam")] = WholeNumberFromToText(0, std::numeric_limits<int32_t>::max());
    // The profile depth the set holds for is matched with the depth of a
    // profile, which is not below zero; empty holds for every depth.
    s.valueRules[QStringLiteral("AD_PROFIL")] = NotBelowZero();
    s.takesTexts[QStringLiteral("AD_PROFIL")] = NotBelowZeroText();
    return s;
}

EditorSetup CompaniesEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("Companies");
    s.keyColumn = QStringLiteral("Cust_ID");
    s.nameColumn = QStringLiteral("Company");
    s.logPost = [](const PostedRow& p) { return QStringList{CompanyPostStatement(p)}; };
    s.logDelete = [](const QSqlRecord& r) { return QStringList{CompanyDeleteStatement(r)}; };
    return s;
}

void AttachCompanyNameCheck(RecordEditor& editor) {
    TableDataset* d = &editor.Data();
    Database* db = &editor.Connection();
    // Another company of the name: the column ignores letter case, and so
    // does the log's "where Company = ..." when it is run again; blanks at
    // the ends make no other company either.
    const auto taken = [d, db](const QVariant& name) {
        const QVariant self = d->StoredValues().value(d->FieldIndex(QStringLiteral("Cust_ID")));
        return db
            ->Scalar(QStringLiteral("SELECT 1 FROM Companies WHERE TRIM(Company) = ? COLLATE NOCASE "
                                    "AND Cust_ID IS NOT ? LIMIT 1"),
                     {name.toString().trimmed(), self})
            .has_value();
    };
    d->SetValueRule(
        QStringLiteral("Company"),
        [taken](const QVariant& name) { return !name.toString().trimmed().isEmpty() && !taken(name); },
        [](const QVariant& name) {
            if (name.toString().trimmed().isEmpty()) return GetMessage(kMsgCompanyNeedsName);
            return GetMessage(kMsgCompanyNameTaken).arg(name.toString().trimmed());
        });
}

bool CopyAsNewAtEnd(RecordEditor& editor, int firstField) {
    TableDataset& d = editor.Data();
    if (!d.IsOpen() || d.CurrentRow() < 0) return false;
    const QVariantList values = d.Values();
    // The record being edited is stored first; a refusal names it.
    if (!editor.LeaveEdited()) return false;
    if (!d.Append()) {
        editor.Messages().Message(AsSentence(d.LastError()));
        return false;
    }
    for (int i = firstField; i < values.size(); ++i) d.SetValue(i, values[i]);
    return true;
}

void SearchColumns(RecordEditor& editor, const std::vector<std::pair<QString, QString>>& columnAndText) {
    TableDataset& d = editor.Data();
    std::vector<std::pair<int, QString>> parts;
    for (const auto& [column, text] : columnAndText) {
        const int field = d.FieldIndex(column);
        if (!text.isEmpty() && field >= 0) parts.emplace_back(field, text + QStringLiteral("%"));
    }
    if (parts.empty()) {
        d.SetFilter({});
        return;
    }
    d.SetFilter([parts](const QVariantList& values) {
        for (const auto& [field, pattern] : parts)
            if (!LikeMatch(values.value(field).toString(), pattern)) return false;
        return true;
    });
}

QString OptParamsRefusal(const TableDataset& d) {
    const auto refusal = [&d](const char* column, const NumberRange& range) -> std::optional<QString> {
        const QString text = d.Text(QLatin1String(column));
        if (ReadNumberBox(text, range)) return std::nullopt;
        return NumberBoxRefusal(d.FieldCaptionOf(QLatin1String(column)), text, range);
    };
    const double min = d.Value(QStringLiteral("Min")).toDouble();
    const double max = d.Value(QStringLiteral("Max")).toDouble();
    // A value is checked when it or one its range depends on is typed (or the
    // record is new): stored values left as they are never block the edit of
    // another field.
    const bool minTyped = d.FieldChanged(QStringLiteral("Min"));
    const bool maxTyped = minTyped || d.FieldChanged(QStringLiteral("Max"));
    const bool stepTyped = maxTyped || d.FieldChanged(QStringLiteral("Step"));
    if (minTyped)
        if (auto r = refusal("Min", {1, kMaxOptBarLength, true})) return *r;
    if (maxTyped)
        if (auto r = refusal("Max", {min, kMaxOptBarLength, true})) return *r;
    if (stepTyped)
        if (auto r = refusal("Step", {max > min ? 1.0 : 0.0, kMaxOptBarLength, true})) return *r;
    return {};
}

void AttachOptParamsCheck(RecordEditor& editor) {
    TableDataset& d = editor.Data();
    // A text that is no number is refused before these ranges are checked:
    // it is told the same range.
    const auto whole = [&d](const char* from) {
        return [&d, from] {
            double min = 1;
            if (from) {
                const double minValue = d.Value(QStringLiteral("Min")).toDouble();
                const double maxValue = d.Value(QStringLiteral("Max")).toDouble();
                min = QLatin1String(from) == QLatin1String("Min") ? std::ceil(minValue) : (maxValue > minValue ? 1 : 0);
            }
            return WholeNumberFromToText(qint64(min), qint64(kMaxOptBarLength))();
        };
    };
    d.SetTakesText(QStringLiteral("Min"), whole(nullptr));
    d.SetTakesText(QStringLiteral("Max"), whole("Min"));
    d.SetTakesText(QStringLiteral("Step"), whole("Step"));
    d.BeforePost = [&d, probe = d.BeforePost] {
        if (const QString refusal = OptParamsRefusal(d); !refusal.isEmpty()) {
            d.RefusePost(refusal);
            return false;
        }
        return probe ? probe() : true;
    };
}

QString SeriesHyphenWarning(const QString& code) {
    if (!code.contains(QLatin1Char('-'))) return {};
    return GetMessage(55) + QStringLiteral("\n\r") + GetMessage(32) + QStringLiteral("\n\r") + QStringLiteral("'-'");
}

void AttachSeriesHyphenCheck(RecordEditor& editor) {
    TableDataset& d = editor.Data();
    d.BeforePost = [&d, &messages = editor.Messages(), probe = d.BeforePost] {
        // Told when the code is typed, not at every change of another field.
        const QString warning =
            d.FieldChanged(QStringLiteral("Seria")) ? SeriesHyphenWarning(d.Text(QStringLiteral("Seria"))) : QString();
        if (!warning.isEmpty()) messages.Message(warning, MsgIcon::Error);
        return probe ? probe() : true;
    };
}

}  // namespace kesto
