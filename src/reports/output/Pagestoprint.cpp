/*
 * Collects the settings of the next print, which the report window reads from the controls when it
 * prints. OK hides the window only if CheckPageRangeText accepts the text; Cancel just hides it
 * and undoes nothing. Each showing starts from "Print All" with the range empty and disabled.
 */
#include "reports/output/Pagestoprint.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/engine/Messages.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "reports/output/engine/PageSelection.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_PrintRange* F_PrintRange = nullptr;

TF_PrintRange::TF_PrintRange(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_PrintRange"));
    setWindowTitle(QStringLiteral("Pages to print"));
    setFixedSize(256, 168);
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("Range"));
    Label1->setGeometry(8, 16, 52, 17);
    Edit1 = Named<QLineEdit>(this, "Edit1");
    Edit1->setGeometry(62, 14, 179, 21);
    Edit1->setPlaceholderText(QStringLiteral("1-3,5"));
    CheckBox1 = Named<QCheckBox>(this, "CheckBox1", QStringLiteral("Print All"));
    CheckBox1->setGeometry(8, 48, 200, 17);
    CheckBox1->setChecked(true);
    CheckBox2 = Named<QCheckBox>(this, "CheckBox2", QStringLiteral("Print to file"));
    CheckBox2->setGeometry(8, 72, 200, 17);
    BitBtn1 = Named<QPushButton>(this, "BitBtn1", QStringLiteral("OK"));
    BitBtn1->setGeometry(48, 110, 75, 25);
    BitBtn2 = Named<QPushButton>(this, "BitBtn2", QStringLiteral("Cancel"));
    BitBtn2->setGeometry(128, 110, 75, 25);
    connect(CheckBox1, &QCheckBox::toggled, this, [this] { CheckBox1Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    SetFormKeys(this, BitBtn1, BitBtn2);
    // Set by hand because CheckBox1 was ticked before its toggled signal was connected, so
    // CheckBox1Click has not run yet.
    Edit1->setEnabled(false);
}

void TF_PrintRange::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    FormShow();
}

// setChecked emits toggled only on a change, so the edit is disabled here as well. CheckBox2 is
// not touched and keeps its tick from one showing to the next.
void TF_PrintRange::FormShow() {
    Edit1->clear();
    CheckBox1->setChecked(true);
    Edit1->setEnabled(false);
}

void TF_PrintRange::CheckBox1Click() { Edit1->setEnabled(!CheckBox1->isChecked()); }

// The item "9-" gives "Range 9-" with message 22 directly after it; an empty item adds no space
// either.
QString TF_PrintRange::RefusedText(const QString& item) const {
    return Label1->text() + (item.isEmpty() ? QString() : QStringLiteral(" ") + item) + GetMessage(22);
}

void TF_PrintRange::BitBtn1Click() {
    const PageSelectionResult r = CheckPageRangeText(Edit1->text());
    if (!r.Ok()) {
        Dialogs().Message(RefusedText(r.Item), windowTitle(), MsgIcon::Warning);
        return;
    }
    hide();
}

void TF_PrintRange::BitBtn2Click() { hide(); }

}  // namespace kesto
