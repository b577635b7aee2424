#include "catalog/engine/EditorSetups.h"

#include <algorithm>
#include <limits>

#include "app/engine/Messages.h"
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
    s.notSavedMessage = kMsgItemNotSaved;
    s.logPost = [](const PostedRow& p) { return QStringList{ItemsPostStatement(p)}; };
    return s;
}

EditorSetup GlassEditorSetup() {
    EditorSetup s;
    s.table = QStringLiteral("ITEMS");
    s.keyColumn = QStringLiteral("ITEM_NO");
    s.cache = EditorCache::Items;
    s.cacheMissingMessage = 199;
    s.notSavedMessage = kMsgItemNotSaved;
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

void AttachItemGroupValuesCheck(RecordEditor& editor) {
    TableDataset& d = editor.Data();
    // The type of material is one of the four the form's note names (or
    // none yet).
    d.SetValueRule(QStringLiteral("MatType"), [whole = WholeNumberFromTo(1, 4)](const QVariant& v) {
        return v.isNull() || whole(v);
    });
    d.SetTakesText(QStringLiteral("MatType"), WholeNumberFromToText(1, 4));
    // Cut off: Y or N; in the positions' listing: P or not.
    AttachFixedMeanings(d, QStringLiteral("CutOff"), {QStringLiteral("Y"), QStringLiteral("N")});
    AttachFixedMeanings(d, QStringLiteral("PosListing"), {QStringLiteral("P")});
}

void AttachItemGroupMessages(RecordEditor& editor) {
    Database* db = &editor.Connection();
    MessageSink* messages = &editor.Messages();
    QObject::connect(&editor, &RecordEditor::posted, &editor, [db, messages](const PostedRow& row) {
        if (!row.oldRow.isEmpty()) return;  // an existing group keeps its message
        const QString text = row.stored.value(QStringLiteral("DesigListing")).toString();
        if (text.isEmpty()) return;
        AddGroupMessage(*db, row.stored.value(QStringLiteral("GroupNr")).toString().trimmed(), text, *messages);
    });
    QObject::connect(&editor, &RecordEditor::deleted, &editor, [db, messages](const QSqlRecord& row) {
        DeleteGroupMessage(*db, row.value(QStringLiteral("GroupNr")).toString().trimmed(),
                           row.value(QStringLiteral("DesigListing")).toString(), *messages);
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
    // A cost has no key: a message names it by its component.
    s.nameColumn = QStringLiteral("Componenta");
    s.movesDiscardChanges = false;
    s.logPost = &OpCostPostStatements;
    s.logDelete = [](const QSqlRecord& row) { return QStringList{OpCostDeleteStatement(row)}; };
    return s;
}

void AttachOpCostCheck(RecordEditor& editor) {
    TableDataset& d = editor.Data();
    Database* db = &editor.Connection();
    // The operations are numbered from 1 without gaps.
    d.SetTakesText(QStringLiteral("IdOp"), [db] {
        const auto last = db->Scalar(QStringLiteral("SELECT MAX(IdOp) FROM Operatii"));
        return WholeNumberFromToText(1, last ? last->toLongLong() : 0)();
    });
    d.SetTakesText(QStringLiteral("Cost"), NotBelowZeroText());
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
    // Empty reads as nothing (0); a weight, a development or a price per
    // sales unit below zero means nothing an item can have. The price per
    // unit and the surface prices take any number: a negative one is a price
    // per kilogram, which the calculation and the reports value as metres x
    // |price| x weight per metre.
    for (const char* column : {"ITEM_WEIGHT", "ITEM_DEV_CHEM", "ITEM_PRICE"}) {
        d.SetValueRule(QLatin1String(column), NotBelowZero());
        d.SetTakesText(QLatin1String(column), NotBelowZeroText());
    }
}

void AttachGlassAmountsCheck(RecordEditor& editor) {
    AttachItemAmountsCheck(editor);
    // Glass is sold by the square metre: its value is area x price, so a
    // price below zero (a price per kilogram only for what is sold by
    // length) would only take the glass off the offer.
    editor.Data().SetValueRule(QStringLiteral("ITEM_PRICE_UNIT"), NotBelowZero());
    editor.Data().SetTakesText(QStringLiteral("ITEM_PRICE_UNIT"), NotBelowZeroText());
}

void AttachItemsCheck(RecordEditor& editor) {
    AttachItemAmountsCheck(editor);
    TableDataset& d = editor.Data();
    // The optimisation parameters are numbers of Opt_Params (OptNr): empty,
    // or digits only.
    for (const char* column : {"ITEM_OPTIMISE", "ITEM_OPTIMISE2"}) {
        d.SetValueRule(QLatin1String(column), [](const QVariant& v) {
            const QString text = v.toString().trimmed();
            return std::all_of(text.begin(), text.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
        });
        d.SetTakesText(QLatin1String(column), WholeNumberFromToText(0, std::numeric_limits<qint32>::max()));
    }
    // Operation times are times: none below zero.
    for (int i = 1; i <= 10; ++i) {
        d.SetValueRule(QStringLiteral("ITEM_OP%1").arg(i), NotBelowZero());
        d.SetTakesText(QStringLiteral("ITEM_OP%1").arg(i), NotBelowZeroText());
    }
}

}  // namespace kesto
