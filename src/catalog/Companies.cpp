#include "catalog/Companies.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QShowEvent>
#include <QVBoxLayout>

#include "catalog/engine/SeriesColourCompanySetups.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/TextBoxes.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {

TF_Companies* F_Companies = nullptr;

TF_Companies::TF_Companies(QWidget* parent)
    : TF_CatalogEditor(parent, QStringLiteral("F_Companies"), QStringLiteral("Companies"), CompaniesEditorSetup(),
                       AdminMode::None) {
    AddField("DBEdit1", QStringLiteral("Company"), QStringLiteral("Company name:"));
    AddField("DBEdit2", QStringLiteral("CodFiscal"), QStringLiteral("Cod fiscal:"));
    AddField("DBEdit3", QStringLiteral("Tel"), QStringLiteral("Phone:"));
    AddField("DBEdit4", QStringLiteral("Fax"), QStringLiteral("Fax:"));
    AddField("DBEdit5", QStringLiteral("email"), QStringLiteral("e-mail:"));
    AddField("DBEdit6", QStringLiteral("WebSite"), QStringLiteral("Web site:"));

    // The address (several lines) and the two flags, under the boxes.
    auto* side = new QWidget(this);
    auto* grid = new QGridLayout(side);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* addressLabel = Named<QLabel>(side, "Label7", QStringLiteral("Address:"));
    addressLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    DBMemo1 = Named<PlainTextBox>(side, "DBMemo1");
    DBMemo1->setTabChangesFocus(true);
    DBMemo1->setFixedHeight(64);
    addressLabel->setBuddy(DBMemo1);
    DBCheckBox1 = Named<QCheckBox>(side, "DBCheckBox1", QStringLiteral("Check for clients"));
    DBCheckBox2 = Named<QCheckBox>(side, "DBCheckBox2", QStringLiteral("Check for furnizors"));
    grid->addWidget(addressLabel, 0, 0);
    grid->addWidget(DBMemo1, 0, 1);
    grid->addWidget(DBCheckBox1, 1, 1);
    grid->addWidget(DBCheckBox2, 2, 1);
    grid->setColumnMinimumWidth(0, 100);
    grid->setColumnStretch(1, 1);

    connect(DBMemo1, &QPlainTextEdit::textChanged, this, [this] {
        if (showingFields_ || !Data().IsOpen() || Data().CurrentRow() < 0) return;
        Data().SetText(QStringLiteral("Address"), DBMemo1->toPlainText());
    });
    // Yes is stored as -1, no as 0.
    for (auto [box, column] : {std::pair{DBCheckBox1, "Client"}, std::pair{DBCheckBox2, "Furnizor"}}) {
        const QString c = QString::fromLatin1(column);
        connect(box, &QCheckBox::toggled, this, [this, c](bool on) {
            if (showingFields_ || !Data().IsOpen() || Data().CurrentRow() < 0) return;
            Data().SetValue(c, on ? -1 : 0);
        });
    }
    connect(&Data(), &TableDataset::currentChanged, this, &TF_Companies::ShowOwnFields);
    AttachCompanyNameCheck(Editor());

    SButton->setObjectName(QStringLiteral("Button1"));
    ExitButton->setObjectName(QStringLiteral("MyButton1"));
    ExitButton->setText(QStringLiteral("Exit"));
    FinishForm(QStringLiteral("Company"));
    SetFormKeys(this, nullptr, ExitButton);
    hasCancelButton_ = true;
    // Under the search box and the edit boxes the frame laid out.
    if (auto* main = qobject_cast<QVBoxLayout*>(layout())) {
        main->insertWidget(2, side);
        setFixedSize(sizeHint().expandedTo(QSize(360, 0)));
    }
}

void TF_Companies::ShowOwnFields() {
    showingFields_ = true;
    const bool has = Data().IsOpen() && Data().CurrentRow() >= 0;
    const QString address = has ? Data().Text(QStringLiteral("Address")) : QString();
    if (DBMemo1->toPlainText() != address) DBMemo1->setPlainText(address);
    DBCheckBox1->setChecked(has && Data().Value(QStringLiteral("Client")).toInt() != 0);
    DBCheckBox2->setChecked(has && Data().Value(QStringLiteral("Furnizor")).toInt() != 0);
    showingFields_ = false;
}

void TF_Companies::OpenTable() {
    if (Data().IsOpen()) return;
    ApplyAdminMode();
    ReadTable();
}

void TF_Companies::FormShown() {
    // The last search stays in force from one showing to the next.
    if (Data().IsOpen() && !Edit1->text().isEmpty()) SearchChanged(Edit1->text());
    ShowOwnFields();
}

bool TF_Companies::StartNewClient() {
    OpenTable();
    if (!PressButton(Button::Insert)) return false;
    Data().SetValue(QStringLiteral("Client"), -1);
    ShowOwnFields();
    MarkUntouched();  // the tick is the new client's default, not a change
    return true;
}

void TF_Companies::showEvent(QShowEvent* e) {
    // Unlike the other editors the search box is not emptied.
    QWidget::showEvent(e);
    if (e->spontaneous()) return;
    OpenTable();
    Edit1->setFocus();
}

void TF_Companies::closeEvent(QCloseEvent* e) {
    TF_CatalogEditor::closeEvent(e);
    // A close the user took back (a change kept) leaves the form open, and a
    // caller waiting for it waits on.
    if (e->isAccepted()) emit closed();
}

void TF_Companies::ShowModal(QWidget* over) {
    if (isVisible()) hide();  // the modality changes only while hidden
    // Meanwhile a window of the one that asked for it, which is active again
    // once it closes; then the main window's again.
    QWidget* const owner = parentWidget();
    if (over && over->window() != owner) setParent(over->window(), windowFlags());
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &TF_Companies::closed, &loop, &QEventLoop::quit);
    show();
    raise();
    activateWindow();
    loop.exec();
    setWindowModality(Qt::NonModal);
    if (parentWidget() != owner) setParent(owner, windowFlags());
}

void TF_Companies::CopyRecord() {
    CopyAsNewAtEnd(Editor(), 1);  // the copy gets its own Cust_ID
    RefreshFields();
    ShowOwnFields();
}

void TF_Companies::AfterButton(Button b, bool done) {
    if (b == Button::Insert && done) {
        // A new company is neither client nor supplier until ticked.
        Data().SetValue(QStringLiteral("Client"), 0);
        Data().SetValue(QStringLiteral("Furnizor"), 0);
        EditFor(QStringLiteral("Company"))->setFocus();
    }
    ShowOwnFields();
    if (b == Button::Insert && done) MarkUntouched();
}

}  // namespace kesto
