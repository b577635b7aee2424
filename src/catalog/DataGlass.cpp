/*
 * Edits the glass rows of the items table and composes the number of a new pane from two extra
 * boxes, name and dimension. Insert and copy open these boxes and lock the number box, and from
 * then on NameOrDimensionChanged writes the composed ITEM_NO into the record and the locked box.
 * Post, Cancel or the end of editing brings the plain number box back. An accepted close has the
 * items look-up read again.
 */
#include "catalog/DataGlass.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <QLabel>

#include "app/engine/CatalogLookups.h"
#include "catalog/engine/EditorSetups.h"
#include "catalog/engine/GlassItems.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_DataGlass* F_DataGlass = nullptr;

TF_DataGlass::TF_DataGlass(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_DataGlass"), QStringLiteral("Items - Glass"), GlassEditorSetup(),
                       AdminMode::None) {
    AddField("DBEdit1", QStringLiteral("ITEM_NO"), QStringLiteral("Item-No"));
    AddField("DBEdit2", QStringLiteral("ITEM_MATCHCODE"), QStringLiteral("Matchcode"));
    AddField("DBEdit3", QStringLiteral("ITEM_GROUP"), QStringLiteral("Item-Group"));
    AddField("DBEdit4", QStringLiteral("ITEM_UNIT"), QStringLiteral("Unit (S=piece/M=lm/Q=sm)"));
    AddField("DBEdit18", QStringLiteral("ITEM_DESIGNATION"), QStringLiteral("Designation"));
    AddField("DBEdit10", QStringLiteral("ITEM_WEIGHT"), QStringLiteral("Weight"));
    AddField("DBEdit25", QStringLiteral("ITEM_PRICE_UNIT"), QStringLiteral("Price per unit"));
    for (const char* name : {"DBEdit2", "DBEdit3", "DBEdit4"}) {
        // Read-only and grey; the editor fills them for a new pane.
        SetBoxWritable(EditNamed(QString::fromLatin1(name)), false);
    }

    Label_Name = Named<QLabel>(this, "Label5", QStringLiteral("Name"));
    Edit2 = Named<QLineEdit>(this, "Edit2");
    Label_Dimension = Named<QLabel>(this, "Label6", QStringLiteral("Dimension"));
    Edit3 = Named<QLineEdit>(this, "Edit3");
    Label_Name->setBuddy(Edit2);
    Label_Dimension->setBuddy(Edit3);
    connect(Edit2, &QLineEdit::textChanged, this, &TF_DataGlass::NameOrDimensionChanged);
    connect(Edit3, &QLineEdit::textChanged, this, &TF_DataGlass::NameOrDimensionChanged);
    ExitButton->setText(QStringLiteral("Exit"));
    FinishForm(QStringLiteral("ITEM_NO"));
    // The name and the dimension of a new pane have a row of their own above
    // the navigator, kept while they are hidden: the form is laid out with
    // them, and showing them covers nothing and moves nothing.
    auto* nameRow = new QHBoxLayout;
    for (QWidget* w : {static_cast<QWidget*>(Label_Name), static_cast<QWidget*>(Edit2),
                       static_cast<QWidget*>(Label_Dimension), static_cast<QWidget*>(Edit3)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
        // The two edit boxes share the spare width through stretch 1, while the labels keep their
        // own.
        nameRow->addWidget(w, qobject_cast<QLineEdit*>(w) ? 1 : 0);
    }
    // Index count() - 1 puts the row just before the last entry of the form's layout.
    if (auto* main = qobject_cast<QVBoxLayout*>(layout())) main->insertLayout(main->count() - 1, nameRow);
    FitToTexts();
    // Hidden after FitToTexts, so that the form is measured with the row in place.
    ShowNameBoxes(false);

    AttachGlassCode(Editor());
    AttachGlassAmountsCheck(Editor());
}

TableDataset::RowFilter TF_DataGlass::BaseFilter() const { return GlassRowsFilter(Data()); }

// An insert or copy may have left the number box locked and the name boxes open, so each showing
// starts from the plain state.
void TF_DataGlass::FormShown() {
    ShowNameBoxes(false);
    EditFor(QStringLiteral("ITEM_NO"))->setEnabled(true);
}

void TF_DataGlass::ShowNameBoxes(bool shown) {
    for (QWidget* w : {static_cast<QWidget*>(Label_Name), static_cast<QWidget*>(Edit2),
                       static_cast<QWidget*>(Label_Dimension), static_cast<QWidget*>(Edit3)})
        w->setVisible(shown);
}

// Works only while a name box is visible and a record is being edited, so filling hidden boxes or
// typing outside an edit leaves ITEM_NO alone.
void TF_DataGlass::NameOrDimensionChanged() {
    if (!Edit2->isVisible() && !Edit3->isVisible()) return;
    if (!Data().IsEditing()) return;
    const QString no = GlassItemNo(Edit2->text(), Edit3->text());
    Data().SetValue(QStringLiteral("ITEM_NO"), no);
    EditFor(QStringLiteral("ITEM_NO"))->setText(no);
}

void TF_DataGlass::closeEvent(QCloseEvent* e) {
    TF_CatalogEditor::closeEvent(e);
    if (e->isAccepted()) RequeryCatalogTable(kItemsTable);
}

void TF_DataGlass::SearchChanged(const QString& text) { Editor().Search(QStringLiteral("ITEM_NO"), text); }

// Moves between two states: a successful Insert opens the name boxes, and a successful Post, a
// Cancel or a dataset no longer editing closes them. A Post that fails with the record still in
// edit matches neither branch, so the user can go on correcting the name and dimension.
void TF_DataGlass::AfterButton(Button b, bool done) {
    QLineEdit* no = EditFor(QStringLiteral("ITEM_NO"));
    if (b == Button::Insert && done) {
        no->setEnabled(false);
        Data().SetValue(QStringLiteral("ITEM_MATCHCODE"), QStringLiteral("Glass"));
        Data().SetValue(QStringLiteral("ITEM_GROUP"), QString::fromLatin1(kGlassItemGroup));
        Data().SetValue(QStringLiteral("ITEM_UNIT"), QStringLiteral("Q"));
        // Cleared before the boxes are shown: while both are hidden NameOrDimensionChanged returns
        // at once, and no number made of empty parts is written.
        Edit2->clear();
        Edit3->clear();
        ShowNameBoxes(true);
        RefreshFields();
        Edit2->setFocus();
    } else if ((b == Button::Post && done) || b == Button::Cancel || !Data().IsEditing()) {
        ShowNameBoxes(false);
        no->setEnabled(true);
    }
}

void TF_DataGlass::CopyRecord() {
    TF_CatalogEditor::CopyRecord();
    // Without a record in edit there is no copy to number, so the boxes stay as they are.
    if (!Data().IsEditing()) return;
    QString name, dimension;
    QLineEdit* no = EditFor(QStringLiteral("ITEM_NO"));
    // A number that splits into name and dimension is edited through the two boxes; one that does
    // not is edited directly in the number box.
    if (SplitGlassItemNo(Data().Text(QStringLiteral("ITEM_NO")), name, dimension)) {
        no->setEnabled(false);
        ShowNameBoxes(true);
        // The boxes are visible by now, so each changed text composes ITEM_NO anew. After the
        // first line the number may still hold the old dimension; the second completes it.
        Edit2->setText(name);
        Edit3->setText(dimension);
    } else {
        no->setEnabled(true);
        ShowNameBoxes(false);
    }
}

}  // namespace kesto
