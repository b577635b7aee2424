/*
 * Carries the behaviour shared by the forms over a series' rows. Typing in either search box runs
 * one search over both columns, and moving through the rows refreshes the information window if it
 * is open. The constructor adds no record fields and does not finish the form: the derived
 * constructor does both after it.
 */
#include "catalog/SeriesEditorBase.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include "app/widgets/MainServices.h"
#include "catalog/engine/SeriesColourCompanySetups.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_SeriesRowsEditor::TF_SeriesRowsEditor(QWidget* parent, const QString& formName, const QString& caption,
                                         EditorSetup setup, QString numberColumn, const QString& numberSearchLabel,
                                         bool showSet)
    : TF_CatalogEditor(parent, formName, caption, std::move(setup), AdminMode::Standard),
      numberColumn_(std::move(numberColumn)),
      showSet_(showSet) {
    auto* label2 = Named<QLabel>(SearchBox, "Label_Search2", numberSearchLabel);
    Edit2 = Named<QLineEdit>(SearchBox, "Edit2");
    AddSearchBox(label2, Edit2);
    // textEdited comes from the user's typing, not from text set by code, so clearing the box in
    // FormShown starts no search.
    connect(Edit2, &QLineEdit::textEdited, this, [this] { SearchChanged(Edit1->text()); });

    SpeedButton1 = Named<QToolButton>(this, "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    SpeedButton1->setToolTip(showSet_ ? QStringLiteral("Set picture") : QStringLiteral("Item information"));
    BottomRow()->addWidget(SpeedButton1);
    connect(SpeedButton1, &QToolButton::clicked, this, [this] { ShowInfo(false); });

    SButton->setObjectName(QStringLiteral("Button1"));
    ExitButton->setObjectName(QStringLiteral("MyButton1"));
}

// The argument is ignored because both boxes are read afresh: with "A" in Edit1 and "12" in Edit2,
// Series is searched for "A" and the number column for "12", whichever box was typed in.
void TF_SeriesRowsEditor::SearchChanged(const QString&) {
    SearchColumns(Editor(), {{QStringLiteral("Series"), Edit1->text()}, {numberColumn_, Edit2->text()}});
    if (!showSet_) ShowInfo(true);
}

void TF_SeriesRowsEditor::CopyRecord() {
    CopyAsNewAtEnd(Editor());
    RefreshFields();
}

void TF_SeriesRowsEditor::FormShown() { Edit2->clear(); }

// Only the four moves refresh the window; the other buttons leave it as it is.
void TF_SeriesRowsEditor::AfterButton(Button b, bool) {
    if (b == Button::First || b == Button::Prior || b == Button::Next || b == Button::Last) ShowInfo(true);
}

void TF_SeriesRowsEditor::ShowInfo(bool onlyWhenVisible) {
    if (onlyWhenVisible && !Main().ItemInfoVisible()) return;
    if (!Data().IsOpen() || Data().CurrentRow() < 0) return;
    const QString number = Data().Text(numberColumn_);
    if (showSet_)
        Main().ShowSetInfo(number);
    else
        Main().ShowItemInfo(number);
    // Makes this form the active window again, so that keys go on reaching it after the
    // information window was filled.
    activateWindow();
}

}  // namespace kesto
