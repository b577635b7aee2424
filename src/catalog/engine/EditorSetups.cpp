#include "catalog/engine/EditorSetups.h"

#include <algorithm>

#include "catalog/engine/GlassItems.h"
#include "catalog/engine/ItemGroupMessages.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

EditorSetup ItemsEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("ITEMS");
    s.keyColumn = QStringLiteral("ITEM_NO");
    s.cache = EditorCache::Items;
    s.cacheMissingMessage = 199;
    s.logPost = [](const PostedRow& p) { return QStringList{ItemsPostStatement(p)}; };
    return s;
}

EditorSetup GlassEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("ITEMS");
    s.keyColumn = QStringLiteral("ITEM_NO");
    s.cache = EditorCache::Items;
    s.cacheMissingMessage = 199;
    s.logPost = LogInsertOrUpdate(QStringLiteral("ITEMS"), QStringLiteral("item_no"), GlassInsertColumns(),
                                  GlassUpdateColumns());
    s.logDelete = LogDeleteByKey(QStringLiteral("ITEMS"), QStringLiteral("item_no"));
    return s;
}

void AttachGlassCode(RecordEditor& editor) {
    TableDataset& d = editor.Data();
    d.BeforePost = [&d, probe = d.BeforePost] {
        const int key = d.FieldIndex(QStringLiteral("ITEM_NO"));
        const QString no = d.Text(key);
        if (d.GetState() == TableDataset::State::Insert || d.StoredValues().value(key).toString() != no)
            d.SetValue(QStringLiteral("ITEM_COD_FABRICA"), GlassCode(no));
        return probe ? probe() : true;
    };
}

TableDataset::RowFilter GlassRowsFilter(const TableDataset& data) {
    const TableDataset* d = &data;
    return [d](const QVariantList& values) {
        return LikeMatch(values.value(d->FieldIndex(QStringLiteral("ITEM_GROUP"))).toString(),
                         QString::fromLatin1(kGlassItemGroup));
    };
}

EditorSetup ItemGroupsEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("Item_Groups");
    s.keyColumn = QStringLiteral("GroupNr");
    s.cache = EditorCache::ItemGroups;
    s.cacheMissingMessage = 203;
    return s;
}

void AttachItemGroupMessages(RecordEditor& editor) {
    Database* db = &editor.Connection();
    MessageSink* messages = &editor.Messages();
    QObject::connect(&editor, &RecordEditor::posted, &editor, [db, messages](const PostedRow& row) {
        if (!row.oldRow.isEmpty()) return;  // an existing group keeps its message
        const QString text = row.stored.value(QStringLiteral("DesigListing")).toString();
        if (text.isEmpty()) return;
        AddGroupMessage(*db, text, *messages);
    });
    QObject::connect(&editor, &RecordEditor::deleted, &editor, [db, messages](const QSqlRecord& row) {
        DeleteGroupMessage(*db, row.value(QStringLiteral("DesigListing")).toString(), *messages);
    });
}

EditorSetup OperationsEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("Operatii");
    s.keyColumn = QStringLiteral("IdOp");
    s.logPost = [](const PostedRow& p) { return QStringList{OperationPostStatement(p)}; };
    return s;
}

EditorSetup OpCostEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("OpCost");
    s.movesDiscardChanges = false;
    s.logPost = &OpCostPostStatements;
    s.logDelete = [](const QSqlRecord& row) { return QStringList{OpCostDeleteStatement(row)}; };
    return s;
}

void AttachOpCostCheck(RecordEditor& editor) {
    TableDataset& d = editor.Data();
    Database* db = &editor.Connection();
    d.BeforePost = [&d, db, probe = d.BeforePost] {
        // Each value is checked when it is typed (or the row is new): a row
        // stored as it is never blocks the edit of its other values.
        const int field = d.FieldIndex(QStringLiteral("IdOp"));
        const QVariant op = d.Value(field);
        if (d.FieldChanged(field) &&
            (op.isNull() ||
             !db->Scalar(QStringLiteral("SELECT 1 FROM Operatii WHERE IdOp = ?"), {op.toLongLong()}).has_value())) {
            d.RefusePost(d.InvalidValueMessage(field));
            return false;
        }
        // A cost component is a share of the operation's cost rate: a number,
        // not below zero (an empty one would add nothing and hide the row's
        // meaning).
        const int cost = d.FieldIndex(QStringLiteral("Cost"));
        if (d.FieldChanged(cost) && (d.Value(cost).isNull() || d.Value(cost).toDouble() < 0)) {
            d.RefusePost(d.InvalidValueMessage(cost));
            return false;
        }
        return probe ? probe() : true;
    };
}

void AttachItemAmountsCheck(RecordEditor& editor) {
    TableDataset& d = editor.Data();
    QStringList columns{QStringLiteral("ITEM_WEIGHT"), QStringLiteral("ITEM_DEV_CHEM"), QStringLiteral("ITEM_PRICE"),
                        QStringLiteral("ITEM_PRICE_UNIT")};
    for (int i = 1; i <= 10; ++i) columns << QStringLiteral("ITEM_PRICE_SURF%1").arg(i);
    // Empty reads as nothing (0); below zero means nothing an item can have.
    for (const QString& column : columns)
        d.SetValueRule(column, [](const QVariant& v) { return v.isNull() || v.toDouble() >= 0; });
}

void AttachItemsCheck(RecordEditor& editor) {
    AttachItemAmountsCheck(editor);
    TableDataset& d = editor.Data();
    // The optimisation parameters are numbers of Opt_Params (OptNr): empty,
    // or digits only.
    for (const char* column : {"ITEM_OPTIMISE", "ITEM_OPTIMISE2"})
        d.SetValueRule(QLatin1String(column), [](const QVariant& v) {
            const QString text = v.toString().trimmed();
            return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
        });
    // Operation times are times: none below zero.
    for (int i = 1; i <= 10; ++i)
        d.SetValueRule(QStringLiteral("ITEM_OP%1").arg(i),
                       [](const QVariant& v) { return v.isNull() || v.toDouble() >= 0; });
}

}  // namespace kesto
