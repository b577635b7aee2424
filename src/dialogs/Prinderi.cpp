/*
 * Edits the three fastening lists of a position in a modal dialog. ShowPrinderi fills the boxes
 * from the position and resets Accepted; on OK, Button1Click has CheckFastenings turn the texts
 * into Lists and sets Accepted. Once the dialog has ended, ShowPrinderi stores the lists and the
 * texts, so the dialog itself never writes to the position.
 */
#include "dialogs/Prinderi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/FormRegistry.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/DesignerDialog.h"
#include "model/Structures.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_Prinderi* F_Prinderi = nullptr;

TF_Prinderi::TF_Prinderi(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_Prinderi"));
    setWindowTitle(QStringLiteral("Prinderi"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint);
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("Dimensiuni consecutive de prindere"));
    Label2 = Named<QLabel>(this, "Label2", QStringLiteral("Rosturi de dilatare"));
    Label3 = Named<QLabel>(this, "Label3", QStringLiteral("Numar de prinderi pe montant"));
    Label4 = Named<QLabel>(this, "Label4", QStringLiteral("Width"));
    Label5 = Named<QLabel>(this, "Label5", QStringLiteral("Height"));
    Edit1 = Named<QLineEdit>(this, "Edit1");
    Edit2 = Named<QLineEdit>(this, "Edit2");
    Edit3 = Named<QLineEdit>(this, "Edit3");
    Edit4 = Named<QLineEdit>(this, "Edit4");
    Edit5 = Named<QLineEdit>(this, "Edit5");
    Edit4->setEnabled(false);
    Edit5->setEnabled(false);
    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));

    auto* grid = new QGridLayout;
    const std::pair<QLabel*, QLineEdit*> rows[] = {
        {Label1, Edit1}, {Label2, Edit2}, {Label3, Edit3}, {Label4, Edit4}, {Label5, Edit5}};
    int r = 0;
    for (const auto& [label, edit] : rows) {
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r++, 1);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    SetFormKeys(this, Button1, Button2);
}

// The values go by position. The fourth is Edit5, the height the lists are checked against; the
// width in Edit4 is only shown and not passed on.
FastenTexts TF_Prinderi::Texts() const {
    return {Edit1->text(), Edit2->text(), Edit3->text(), Edit5->text(),
            Label1->text(), Label2->text(), Label3->text()};
}

// The check fills a local list, so a refused entry leaves Lists as it was and the dialog open. The
// check can also put a yes/no question to the user through the function passed in.
void TF_Prinderi::Button1Click() {
    FastenLists lists;
    const bool ok = CheckFastenings(
        Texts(), [](const QString& q) { return Dialogs().AskYesNo(q, QString(), MsgIcon::Question); }, lists,
        DialogsSink());
    if (!ok) return;
    Lists = lists;
    Accepted = 1;
    accept();
}

// Calls the base class directly: the dialog's own reject comes back here, so calling that would
// never end.
void TF_Prinderi::Button2Click() {
    Accepted = 0;
    QDialog::reject();
}

void TF_Prinderi::reject() { Button2Click(); }

bool ShowPrinderi(DesignerSession& session, QWidget* designer) {
    WDPosition& p = session.EditedPosition();
    if (!p.GridDefined) return false;
    TF_Prinderi* d = EnsureForm(F_Prinderi);
    // Height is read back as text by Texts(), so precision matters: with 15 digits 1234567.5 stays
    // as it is, while the default of 6 would give 1.23457e+06.
    d->Edit4->setText(QString::number(double(p.Width), 'g', 15));
    d->Edit5->setText(QString::number(double(p.Height), 'g', 15));
    d->Edit1->setText(p.PartDimPrinderi);
    d->Edit2->setText(p.PartRostDil);
    d->Edit3->setText(p.PartPrindMont);
    d->Accepted = 0;
    return RunDesignerDialog(session, *d, designer, [&] {
        // The dialog object is reused, so after a Cancel Lists may still hold an earlier showing's
        // result and must not be stored.
        if (d->Accepted != 1) return false;
        ApplyFastenings(p, d->Lists, d->Texts());
        return true;
    });
}

}  // namespace kesto
