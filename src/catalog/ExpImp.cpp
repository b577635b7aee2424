/*
 * Moves one kind of catalog data at a time between the database and a spreadsheet or CSV file.
 * Choice turns the state of the controls into an ExchangeChoice, which both directions start from.
 * Export fills the shared CsvDoc, offers it for saving and empties it again; import reads the
 * chosen file into a sheet and hands that to ImportCatalog. Messages and strings need a language,
 * and without one neither direction starts. The controls are set back each time the program shows
 * the form.
 */
#include "catalog/ExpImp.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/Translate.h"
#include "catalog/engine/Spreadsheet.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "reports/output/engine/Csvdoc.h"
#include "reports/output/ExportFile.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {

TF_ExpImp* F_ExpImp = nullptr;

TF_ExpImp::TF_ExpImp(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ExpImp"));
    setWindowTitle(QStringLiteral("Export-Import "));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    auto* kinds = new QGroupBox(this);
    auto* kl = new QVBoxLayout(kinds);
    // Choice casts a button's index to ExchangeKind, so these captions must stay in the order of
    // that type. The object names count from 1: index 0 is rb1.
    const QString captions[] = {QStringLiteral("Items"),    QStringLiteral("Colors"),   QStringLiteral("Item-group"),
                                QStringLiteral("Set-help"), QStringLiteral("Messages"), QStringLiteral("Strings")};
    for (int i = 0; i < 6; ++i) {
        rb[i] = Named<QRadioButton>(kinds, QStringLiteral("rb%1").arg(i + 1), captions[i]);
        kl->addWidget(rb[i]);
    }
    rg1 = Named<TRadioGroup>(this, "rg1", QStringLiteral("ID"),
                             QStringList{QStringLiteral("Old"), QStringLiteral("New")});
    rg2 = Named<TRadioGroup>(this, "rg2", QStringLiteral("Fields"),
                             QStringList{QStringLiteral("Designation"), QStringLiteral("Prices")});
    ComboBox1 = Named<QComboBox>(this, "ComboBox1");
    c1 = Named<QProgressBar>(this, "c1");
    c1->hide();
    BitBtn1 = Named<QPushButton>(this, "BitBtn1", QStringLiteral("Import"));
    BitBtn2 = Named<QPushButton>(this, "BitBtn2", QStringLiteral("Export"));
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Close"));
    auto* g = new QGridLayout(this);
    g->addWidget(kinds, 0, 0, 3, 1);
    g->addWidget(rg1, 0, 1);
    g->addWidget(rg2, 1, 1);
    g->addWidget(ComboBox1, 2, 1);
    g->addWidget(c1, 3, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addStretch();
    buttons->addWidget(MyButton1);
    g->addLayout(buttons, 4, 0, 1, 2);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    // Close only hides the form, so the same object can be shown again; showEvent then resets the
    // choices.
    connect(MyButton1, &QPushButton::clicked, this, [this] { hide(); });
    SetFormKeys(this, nullptr, MyButton1);
}

void TF_ExpImp::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. The user's choices are kept then.
    if (e->spontaneous()) return;
    rb[0]->setChecked(true);
    rg1->SetItemIndex(0);
    rg2->SetItemIndex(0);
    Languages = ReadLanguageList(App().ADOConnection2, DialogsSink());
    ComboBox1->clear();
    // Without the configured language the first one is chosen; with an empty list the index is -1,
    // which selects nothing.
    int chosen = Languages.isEmpty() ? -1 : 0;
    for (int i = 0; i < Languages.size(); ++i) {
        ComboBox1->addItem(Languages[i].name);
        // The configured language, found by its number.
        if (Languages[i].id == App().LoadedConfig.LangId) chosen = i;
    }
    ComboBox1->setCurrentIndex(chosen);
}

ExchangeChoice TF_ExpImp::Choice() const {
    ExchangeChoice c;
    for (int i = 0; i < 6; ++i)
        if (rb[i]->isChecked()) c.kind = ExchangeKind(i);
    // Index 1 is the second button of each group, "New" here and "Prices" below. With no button
    // chosen both flags are false.
    c.newKey = rg1->ItemIndex() == 1;
    c.prices = rg2->ItemIndex() == 1;
    const int i = ComboBox1->currentIndex();
    // -1 tells the callers that no language is chosen.
    c.langId = i >= 0 && i < Languages.size() ? Languages[i].id : -1;
    return c;
}

void TF_ExpImp::BitBtn2Click() {
    const ExchangeChoice c = Choice();
    // Only messages and strings are stored by language; the other four kinds go on even with
    // langId -1.
    if ((c.kind == ExchangeKind::Messages || c.kind == ExchangeKind::Strings) && c.langId < 0) return;
    // The file is offered only if the export succeeded, but CsvDoc is cleared either way, so that
    // the next export does not start with leftover rows.
    if (ExportCatalog(App().ADOConnection2, c, CsvDoc, DialogsSink())) SaveExportAs(CsvDoc);
    CsvDoc.Clear();
}

void TF_ExpImp::BitBtn1Click() {
    ExchangeChoice c = Choice();
    if ((c.kind == ExchangeKind::Messages || c.kind == ExchangeKind::Strings) && c.langId < 0) return;
    // The filter is made of pairs of description and patterns parted by bars, with the
    // spreadsheets first and CSV second. The button's own caption is passed along as the title.
    const auto file = Dialogs().ChooseOpenFile(BitBtn1->text(),
                                               GetMessageOr(kMsgExcelFiles, QStringLiteral("Excel files")) +
                                                   QStringLiteral(" (*.xls;*.xlsx)|*.xls;*.xlsx|") +
                                                   GetMessageOr(kMsgCsvFiles, QStringLiteral("Comma Separated File")) +
                                                   QStringLiteral(" (*.csv)|*.csv"));
    // No file means the user cancelled, and nothing is read or changed.
    if (!file) return;
    c.file = *file;
    int updated = 0;
    const auto sheet = ReadSpreadsheet(*file, DialogsSink());
    // A file that could not be read gives no sheet, and the database is then left untouched.
    if (sheet) ImportCatalog(App().ADOConnection2, c, *sheet, &updated, DialogsSink());
}

}  // namespace kesto
