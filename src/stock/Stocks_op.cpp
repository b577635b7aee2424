/*
 * Collects the header of a pending stock document and hands it over as plain strings. Each fresh
 * showing renews the date and the company name but leaves the typed boxes alone. Ok checks the
 * boxes, then copies them to Doc, Nr and Observatii and accepts, so those three change only on
 * acceptance. CustId has to be set before the dialog is shown, since the company name and the
 * question about an equal document both depend on it. DocumentWritten is to be called once the
 * document is stored.
 */
#include "stock/Stocks_op.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/CompanyStore.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "stock/StockFormParts.h"
#include "stock/engine/StockRules.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_Stocks_op* F_Stocks_op = nullptr;

TF_Stocks_op::TF_Stocks_op(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_Stocks_op"));
    setWindowTitle(QStringLiteral("Stock Operation"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    auto* grid = new QGridLayout;
    const char* labels[] = {"Label1", "Label2", "Label3", "Label4", "Label5"};
    const QString texts[] = {QStringLiteral("Document:"), QStringLiteral("Nr"), QStringLiteral("Data"),
                             QStringLiteral("Compania"), QStringLiteral("Observatii")};
    QLineEdit** edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5};
    // The three arrays run in step: row i takes labels[i], texts[i] and edits[i], and names its
    // box Edit(i + 1). A further box needs an entry in each array and a higher bound here.
    for (int i = 0; i < 5; ++i) {
        auto* label = Named<QLabel>(this, labels[i], texts[i]);
        *edits[i] = Named<QLineEdit>(this, QStringLiteral("Edit%1").arg(i + 1));
        label->setBuddy(*edits[i]);
        grid->addWidget(label, i, 0);
        grid->addWidget(*edits[i], i, 1);
    }
    // The number is stored as a number.
    Edit2->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{1,9}")), Edit2));
    Edit3->setReadOnly(true);
    Edit4->setReadOnly(true);
    SpeedButton1 = Named<QPushButton>(this, "SpeedButton1", QStringLiteral("Ok"));
    auto* main = new QVBoxLayout(this);
    main->addLayout(grid);
    main->addWidget(SpeedButton1, 0, Qt::AlignRight);
    resize(372, 192);
    connect(SpeedButton1, &QPushButton::clicked, this, &TF_Stocks_op::SpeedButton1Click);
    SetFormKeys(this, SpeedButton1, nullptr);  // no cancel: Escape keeps what was typed
}

void TF_Stocks_op::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, such as a restore after minimizing, and
    // refreshes nothing.
    if (!e->spontaneous()) FormShow();
}

void TF_Stocks_op::FormShow() {
    // The document, number and remarks typed for a document not written yet
    // (the dialog closed without Ok, or its writing refused) are kept.
    Edit3->setText(StockDateText(QDate::currentDate()));
    // Emptied first, so that a company whose name is not found does not leave the previous name
    // standing.
    Edit4->clear();
    if (const std::optional<QString> name = CompanyName(App().ADOConnection2, CustId)) Edit4->setText(*name);
    Edit1->setFocus();
}

void TF_Stocks_op::SpeedButton1Click() {
    // The name and the number are needed: what is missing is named, the
    // focus on its box.
    QStringList missing;
    // The topmost box left empty; it gets the focus after the message has named them all. Blanks
    // alone count as empty.
    QLineEdit* first = nullptr;
    for (QLineEdit* box : {Edit1, Edit2})
        if (box->text().trimmed().isEmpty()) {
            missing << BoxNamed(box);
            if (!first) first = box;
        }
    if (first) {
        Dialogs().Message(StockText(kMsgDocumentNeeds).arg(missing.join(QStringLiteral(", "))), windowTitle(),
                          MsgIcon::Warning);
        first->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Another document of the own company with this name and number: asked.
    if (!MayStoreDocumentNamed(this, App().ADOConnection1, Edit1->text(), Edit2->text().toLongLong(), CustId,
                               Edit4->text(), 0)) {
        // Declined: the dialog stays open with its boxes as typed, and what an earlier Ok accepted
        // is unchanged.
        Edit1->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Taken over as typed: the trimming above serves only the test for emptiness.
    Doc = Edit1->text();
    Nr = Edit2->text();
    Observatii = Edit5->text();
    accept();
}

void TF_Stocks_op::DocumentWritten() {
    Edit1->clear();
    Edit2->clear();
    Edit5->clear();
}

}  // namespace kesto
