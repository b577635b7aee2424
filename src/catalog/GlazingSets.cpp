/*
 * Builds the form that edits one glazing set per record, with a box for each column, on top of the
 * shared catalog editor. The constructor adds the boxes, a second search box and an information
 * button, and then finishes the form. The overrides supply what differs from other editors: who
 * may write which box, a search over two columns at once, and a copy that gets its own key. Boxes
 * are found again later by object name or by column name, so the strings in the constructor must
 * match those used in kAdminBoxes and ShowFocusedItem.
 */
#include "catalog/GlazingSets.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>

#include "app/engine/AppState.h"
#include "app/widgets/MainServices.h"
#include "catalog/engine/SeriesColourCompanySetups.h"
#include "platform/widgets/Named.h"

namespace kesto {

TF_GlazingSets* F_GlazingSets = nullptr;

namespace {

// The boxes an ordinary user may not change.
const char* const kAdminBoxes[] = {"DBEdit1", "DBEdit2", "DBEdit3", "DBEdit4", "DBEdit5",
                                   "DBEdit8", "DBEdit9", "DBEdit13", "DBEdit15"};

}  // namespace

TF_GlazingSets::TF_GlazingSets(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_GlazingSets"), QStringLiteral("Glazing Sets"),
                       GlazingSetsEditorSetup(), AdminMode::Own) {
    // The first argument is the object name that EditNamed looks up, the second the column that
    // EditFor looks up. The numbers do not follow the order of the calls: DBEdit8 and DBEdit9 are
    // added before DBEdit6.
    AddField("DBEdit1", QStringLiteral("Seria"), QStringLiteral("Series:"));
    AddField("DBEdit2", QStringLiteral("Geam"), QStringLiteral("Glass:"));
    AddField("DBEdit3", QStringLiteral("Bagheta"), QStringLiteral("Glazing bead:"));
    AddField("DBEdit4", QStringLiteral("Garnitura1"), QStringLiteral("Horizontal Gasket 1:"));
    AddField("DBEdit5", QStringLiteral("Garnitura2"), QStringLiteral("Horizontal Gasket 2:"));
    AddField("DBEdit8", QStringLiteral("GARNITURA3"), QStringLiteral("Vertical Gasket 1"));
    AddField("DBEdit9", QStringLiteral("GARNITURA4"), QStringLiteral("Vertical Gasket 2"));
    AddField("DBEdit6", QStringLiteral("DISTANCE_H"), QStringLiteral("Glazing Distance Height:"), 1);
    AddField("DBEdit7", QStringLiteral("DISTANCE_W"), QStringLiteral("Glazing Distance Width:"), 1);
    AddField("DBEdit10", QStringLiteral("SP_DIST"), QStringLiteral("Glazing distance for Special Position"), 1);
    AddField("DBEdit11", QStringLiteral("GARN_DIST_W"), QStringLiteral("Gasket dist width"), 1);
    AddField("DBEdit12", QStringLiteral("GARN_DIST_H"), QStringLiteral("Gasket dist  height"), 1);
    AddField("DBEdit13", QStringLiteral("Bucati_Geam"), QStringLiteral("Glass pieces:"), 1);
    AddField("DBEdit15", QStringLiteral("AD_PROFIL"), QStringLiteral("Profile depth:"), 1);
    QLineEdit* id = AddField("DBEdit14", QStringLiteral("id_geam"), QStringLiteral("id_geam"), 1);
    // The id has a box like any other column but is not shown. Its label has to be found by name,
    // because AddField hands back only the box.
    id->hide();
    if (QLabel* l = findChild<QLabel*>(QStringLiteral("Label14"))) l->hide();

    auto* label2 = Named<QLabel>(SearchBox, "Label_Search2", QStringLiteral("Glass:"));
    Edit2 = Named<QLineEdit>(SearchBox, "Edit2");
    AddSearchBox(label2, Edit2);
    // textEdited fires only when the user types, so filling or clearing Edit2 from code starts no
    // search. The text passed on is a formality, as SearchChanged reads both boxes itself.
    connect(Edit2, &QLineEdit::textEdited, this, [this] { SearchChanged(Edit1->text()); });

    // The button takes no focus, so the box the user stood in keeps it.
    SpeedButton1 = Named<QToolButton>(this, "SpeedButton1");
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_FileDialogInfoView));
    SpeedButton1->setToolTip(QStringLiteral("Item information"));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    BottomRow()->addWidget(SpeedButton1);
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_GlazingSets::ShowFocusedItem);

    SButton->setObjectName(QStringLiteral("Button1"));
    ExitButton->setObjectName(QStringLiteral("MyButton1"));
    ExitButton->setText(QStringLiteral("Exit"));
    FinishForm(QStringLiteral("Seria"), QStringLiteral("Series:"));
}

// Insert and Delete are left out for an ordinary user, while Post and Cancel stay, because the
// distance boxes remain writable and a change to them must be stored or dropped.
void TF_GlazingSets::ApplyAdminMode() {
    const bool admin = App().AdministratorMode;
    SButton->setVisible(admin);
    if (admin)
        ShowNavButtons(TDBNavigator::AllButtons());
    else
        ShowNavButtons({Button::First, Button::Prior, Button::Next, Button::Last, Button::Post, Button::Cancel});
    // Read-only rather than disabled: an ordinary user still reads them and
    // stands in a bead or gasket box to ask for its item information.
    for (const char* name : kAdminBoxes) SetBoxWritable(EditNamed(QString::fromLatin1(name)), admin);
    // This runs after the loop above and ignores the mode, so a column returned here ends up
    // writable even if its box is also in kAdminBoxes.
    for (const QString& c : GlazingDistanceColumns()) SetBoxWritable(EditFor(c), true);
}

// Typing in either box searches with the pair: Edit1 against Seria and Edit2 against Geam.
void TF_GlazingSets::SearchChanged(const QString&) {
    SearchColumns(Editor(), {{QStringLiteral("Seria"), Edit1->text()}, {QStringLiteral("Geam"), Edit2->text()}});
}

void TF_GlazingSets::CopyRecord() {
    CopyAsNewAtEnd(Editor(), 1);  // the copy gets its own id_geam
    RefreshFields();
}

void TF_GlazingSets::FormShown() { Edit2->clear(); }

// Compares the focused widget with the five bead and gasket boxes and shows the item for the first
// match. With the focus elsewhere, or nowhere, nothing happens.
void TF_GlazingSets::ShowFocusedItem() {
    QWidget* focused = QApplication::focusWidget();
    for (const char* column : {"Bagheta", "Garnitura1", "Garnitura2", "GARNITURA3", "GARNITURA4"}) {
        QLineEdit* e = EditFor(QString::fromLatin1(column));
        if (e && e == focused) {
            Main().ShowItemInfo(e->text());
            return;
        }
    }
}

}  // namespace kesto
