/*
 * Asks a question in one shared dialog and turns the way it was closed into an answer code. Each
 * button ends the dialog with its own code, reject ends it with No, and AskOverwrite reads the
 * result once the modal run is over.
 */
#include "exchange/Confirm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/widgets/FormRegistry.h"
#include "exchange/pickers/CatalogPicker.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_Confirm* F_Confirm = nullptr;

TF_Confirm::TF_Confirm(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_Confirm"));
    setWindowTitle(QStringLiteral("Confirmation"));
    Label1 = Named<QLabel>(this, "Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setMinimumSize(337, 33);
    auto* buttons = new QHBoxLayout;
    const std::pair<QPushButton**, const char*> made[] = {
        {&MyButton1, "Yes"}, {&MyButton2, "No"}, {&MyButton3, "All"}, {&MyButton4, "None"}};
    // Codes count up from Yes in the order of `made`, so that order must match the Answer enum;
    // the code also names the button, MyButton3 being All.
    int code = Yes;
    for (const auto& [button, text] : made) {
        *button = Named<QPushButton>(this, QStringLiteral("MyButton%1").arg(code), QString::fromLatin1(text));
        (*button)->setAutoDefault(false);
        buttons->addWidget(*button);
        connect(*button, &QPushButton::clicked, this, [this, code] { done(code); });
        ++code;
    }
    auto* main = new QVBoxLayout(this);
    main->addWidget(Label1);
    main->addLayout(buttons);
    SetFormKeys(this, nullptr, nullptr);  // none of the answers is the default or the cancel
}

void TF_Confirm::reject() { done(No); }

int AskOverwrite(QWidget* parent, const QString& question) {
    TF_Confirm* dialog = EnsureForm(F_Confirm);
    dialog->Label1->setText(question);
    ExecPickerOver(dialog, parent);
    const int answer = dialog->result();
    // A result outside 1 to 4, such as 0, counts as No, so nothing is overwritten without a clear
    // answer.
    return answer >= TF_Confirm::Yes && answer <= TF_Confirm::None ? answer : int(TF_Confirm::No);
}

}  // namespace kesto
