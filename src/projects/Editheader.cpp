/*
 * Builds the dialog for the header default values and moves them between its inputs and the stored
 * rows. The constructor registers the inputs in inputs_, and Rows turns that list into name and
 * value pairs used for saving, checking and comparing. On showing, FormShow lays the as-made rows
 * down first, the stored rows over them, and keeps the result in shown_. Saving runs through
 * Store, which checks with MayBeStored, writes, and then renews shown_. Closing goes through
 * reject, where a difference between Rows and shown_ leads to a question.
 */
#include "projects/Editheader.h"

#include "platform/widgets/Named.h"

#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/Translate.h"
#include "app/widgets/UnsavedInput.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/FormMessages.h"
#include "projects/Projectheader.h"
#include "platform/MessageSink.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {

TF_EditHeader* F_EditHeader = nullptr;

TF_EditHeader::TF_EditHeader(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_EditHeader"));
    setWindowTitle(QStringLiteral("Header Defaults"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    PageControl1 = new QTabWidget(this);
    auto* page1 = Named<QWidget>(nullptr, "TabSheet1");
    auto* page2 = Named<QWidget>(nullptr, "TabSheet2");
    PageControl1->addTab(page1, QStringLiteral("General / Discounts"));
    PageControl1->addTab(page2, QStringLiteral("Costs"));
    auto* g1 = new QGridLayout(page1);
    auto* g2 = new QGridLayout(page2);
    int r1 = 0, r2 = 0;

    // Adds one labelled box and moves the page's row counter on by one, since r is a reference.
    // The label's name is "L" plus the box's name, and both Captions and the lookup of Label31
    // depend on that. Being put in inputs_ is what makes a box part of the saved rows.
    auto edit = [&](QWidget* page, QGridLayout* g, int& r, const char* name, const char* label, const QString& text) {
        auto* e = Named<QLineEdit>(page, name, text);
        auto* l = Named<QLabel>(page, QStringLiteral("L") + QString::fromLatin1(name), QString::fromLatin1(label));
        g->addWidget(l, r, 0);
        g->addWidget(e, r++, 1);
        inputs_ << e;
        return e;
    };
    auto group = [&](QWidget* page, QGridLayout* g, int& r, const QString& name, const QString& title,
                     const QStringList& items) {
        auto* rg = Named<TRadioGroup>(page, name, title, items);
        rg->SetItemIndex(0);
        g->addWidget(rg, r++, 0, 1, 2);
        inputs_ << rg;
        return rg;
    };

    g1->addWidget(Named<QLabel>(page1, "Heading1", QStringLiteral("Project general information")), r1++, 0, 1, 2);
    Edit1 = edit(page1, g1, r1, "Edit1", "Designation", QString());
    Edit6 = edit(page1, g1, r1, "Edit6", "Remarks", QString());
    g1->addWidget(Named<QLabel>(page1, "Heading2", QStringLiteral("Project approved discounts")), r1++, 0, 1, 2);
    tipd = group(page1, g1, r1, "tipd", QStringLiteral("Type"),
                 {QStringLiteral("No discounts"), QStringLiteral("General discount"),
                  QStringLiteral("Explicit discount")});
    gdtip = group(page1, g1, r1, "gdtip", QStringLiteral("General discount type"),
                  {QStringLiteral("Percent (%)"), QStringLiteral("Fixed")});
    // Hidden, but still in inputs_, so its index is saved and compared like that of a visible
    // group.
    gdtip->hide();
    Edit21 = edit(page1, g1, r1, "Edit21", "Value:", QStringLiteral("0"));
    Label31 = page1->findChild<QLabel*>(QStringLiteral("LEdit21"));
    Label3 = Named<QLabel>(page1, "Label3", QStringLiteral("%"));
    // The edit call has already moved r1 on, so r1 - 1 is the row of Edit21 and the sign lands to
    // the right of its box.
    g1->addWidget(Label3, r1 - 1, 2);
    // The row keeps the index, not the caption: the 740 bolt is stored as "2". Reordering these
    // items would change the meaning of rows already stored.
    CornerType = group(page1, g1, r1, "CornerType", QStringLiteral("Corner Type"),
                       {QStringLiteral("Sertizare        (720.xx.xxx.xx)"),
                        QStringLiteral("Sertizare        (725.xx.xxx.xx)"),
                        QStringLiteral("Bolt                (740.xx.xxx.xx)"),
                        QStringLiteral("Bolt                (???.xx.xxx.xx)"),
                        QStringLiteral("Mecanic        (730.xx.xxx.xx)"),
                        QStringLiteral("Mecanic        (735.xx.xxx.xx)")});

    g2->addWidget(Named<QLabel>(page2, "Heading3", QStringLiteral("Project specific preferences")), r2++, 0, 1, 2);
    Edit11 = edit(page2, g2, r2, "Edit11", "Cut-off profiles", QStringLiteral("0"));
    Edit12 = edit(page2, g2, r2, "Edit12", "TVA %", QStringLiteral("19"));
    Edit13 = edit(page2, g2, r2, "Edit13", "Transport Row Materials", QStringLiteral("0"));
    Edit14 = edit(page2, g2, r2, "Edit14", "Transport Products", QStringLiteral("0"));
    Edit15 = edit(page2, g2, r2, "Edit15", "Profit", QStringLiteral("0"));
    Edit16 = edit(page2, g2, r2, "Edit16", "Additional charge", QStringLiteral("0"));
    auto bit = [&](int i) {
        // The names count from 1: index 0 makes RadioGroup1 and index 6 makes RadioGroup7. The
        // groups stay hidden, yet their rows are saved with the others.
        CostBits[i] =
            group(page2, g2, r2, QStringLiteral("RadioGroup%1").arg(i + 1), QString(), {QString(), QString()});
        CostBits[i]->hide();
    };
    for (int i = 0; i < 4; ++i) bit(i);
    Edit7 = edit(page2, g2, r2, "Edit7", "accesories", QStringLiteral("0"));
    Edit9 = edit(page2, g2, r2, "Edit9", "glass", QStringLiteral("0"));
    // The loop is split so that Edit7 and Edit9 come between RadioGroup4 and RadioGroup5 in
    // inputs_, and so in the saved rows.
    for (int i = 4; i < 7; ++i) bit(i);
    RadioGroup8 = group(page2, g2, r2, "RadioGroup8", QStringLiteral("Execution Costs"),
                        {QStringLiteral("per Proiect (EUR)"), QStringLiteral("per Proiect (%)"),
                         QStringLiteral("per Position compact"), QStringLiteral("per Position full")});
    Edit22 = edit(page2, g2, r2, "Edit22", "1 EUR =", QStringLiteral("1"));
    Edit23 = edit(page2, g2, r2, "Edit23", "", QStringLiteral("EUR"));
    Edit10 = edit(page2, g2, r2, "Edit10", "", QStringLiteral("0"));
    Edit25 = edit(page2, g2, r2, "Edit25", "Manufacturing", QStringLiteral("0"));
    Edit24 = edit(page2, g2, r2, "Edit24", "Fitting", QStringLiteral("0"));
    Edit8 = edit(page2, g2, r2, "Edit8", "Other operations", QStringLiteral("0"));

    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("&Save"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Close"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(MyButton1);
    buttons->addWidget(MyButton2);
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl1);
    main->addLayout(buttons);

    connect(MyButton1, &QPushButton::clicked, this, [this] { MyButton1Click(); });
    connect(MyButton2, &QPushButton::clicked, this, [this] { MyButton2Click(); });
    // Enter saves; Escape, from wherever the focus is, closes as Close does.
    SetFormKeys(this, MyButton1, MyButton2);
    // Connected only now that all inputs exist: group sets index 0 while building, when Edit10,
    // which the handler uses, is still null.
    connect(RadioGroup8, &TRadioGroup::ItemIndexChanged, this, [this] { RadioGroup8Click(); });
    connect(tipd, &TRadioGroup::ItemIndexChanged, this, [this] { tipdClick(); });
    // The first index was set before the connection, so the handler is run by hand to bring the
    // discount value box in line with it.
    tipdClick();
    // Must follow the last input, as FormShow falls back on this snapshot for inputs without a
    // stored row.
    design_ = Rows();
}

void TF_EditHeader::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, as on restoring a minimised window.
    // Reloading then would wipe out values still being typed.
    if (!e->spontaneous()) FormShow();
}

void TF_EditHeader::FormShow() {
    PageControl1->setCurrentIndex(0);
    // An input without a stored row shows the value a new project's header
    // starts with (its value as made), never what was typed and dropped.
    ApplyHeaderDefaults(this, design_);
    // The as-made row holds index 0, which RadioGroup8Click does not accept, so index 1 is the
    // starting choice unless a stored row replaces it.
    RadioGroup8->SetItemIndex(1);
    bool notRead = false;
    const QList<HeaderDefault> stored = LoadHeaderDefaults(App().ADOConnection2, &notRead);
    // Taken before the failure branch as well, so that Changed is false there and the queued close
    // asks nothing.
    shown_ = Rows();
    // When the stored defaults cannot be read, the form's values as made are
    // not shown in their place: a save would replace the stored ones with
    // them. Told, and the window closes as Close closes it.
    PageControl1->setVisible(!notRead);
    MyButton1->setEnabled(!notRead);
    if (notRead) {
        FormMessageSink messages(this);
        TellHeaderDefaultsNotRead(App().ADOConnection2, messages);
        // Queued because this runs inside the show event; the window closes once that event has
        // been dealt with.
        QMetaObject::invokeMethod(this, &TF_EditHeader::MyButton2Click, Qt::QueuedConnection);
        return;
    }
    ApplyHeaderDefaults(this, stored);
    // Read back from the inputs rather than copied from the stored rows, so anything the inputs
    // adjust on loading does not count as a user's change.
    shown_ = Rows();
}

// A box gives its text and a group its index as text: an untouched Edit12 gives "19", and "General
// discount" in tipd gives "1". Hidden inputs are included.
QList<HeaderDefault> TF_EditHeader::Rows() const {
    QList<HeaderDefault> rows;
    for (QWidget* w : inputs_) {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            rows.append({e->objectName(), e->text()});
        else if (auto* g = qobject_cast<TRadioGroup*>(w))
            rows.append({g->objectName(), QString::number(g->ItemIndex())});
    }
    return rows;
}

// Compares text, not numbers: "19" changed to "19.0" is a change, while typing the old text back
// is none.
bool TF_EditHeader::Changed() const { return Rows() != shown_; }

QHash<QString, QString> TF_EditHeader::Captions() const {
    // A refused value is named by the label beside its box, as the form shows
    // it now (in the interface's language); the execution costs' share, which
    // has no label of its own, by the title of the execution costs' group.
    QHash<QString, QString> captions;
    for (QWidget* w : inputs_)
        if (const auto* l = findChild<QLabel*>(QStringLiteral("L") + w->objectName()))
            captions.insert(w->objectName(), l->text().remove(QLatin1Char('&')));
    // Must come after the loop, because it replaces the empty caption taken from Edit10's own
    // label.
    captions.insert(Edit10->objectName(), RadioGroup8->title().remove(QLatin1Char('&')));
    return captions;
}

bool TF_EditHeader::MayBeStored() {
    QString input;
    const QString refused = RefusedHeaderDefault(Rows(), Captions(), &input);
    if (refused.isEmpty()) return true;
    FormMessageSink(this).Message(refused, MsgIcon::Warning);
    FocusOnRefusedHeaderBox(input.isEmpty() ? nullptr : findChild<QWidget*>(input), RadioGroup8, Edit10);
    return false;
}

bool TF_EditHeader::Store() {
    if (!MayBeStored()) return false;
    FormMessageSink messages(this);
    if (!SaveHeaderDefaults(App().ADOConnection2, Rows(), messages, Captions())) return false;
    // Renewed only after a successful save; after a failure the values still count as changed, and
    // closing asks about them.
    shown_ = Rows();
    return true;
}

void TF_EditHeader::MyButton1Click() {
    if (!Store()) return;
    hide();
}

void TF_EditHeader::MyButton2Click() { reject(); }

CloseAnswer TF_EditHeader::AskAboutUnsavedInput() {
    if (!isVisible() || !Changed()) return true;
    // Yes is checked as it is given: at the program's end a refused value
    // stops the end before any form's answer is carried out.
    return AskToStoreOnClosing(this, GetMessage(kMsgSaveRecordOnExit), [this] { return Store(); },
                               [this] { return MayBeStored(); });
}

// Every way out (Close, Escape, the close box) asks first about values
// changed since the window was shown.
void TF_EditHeader::reject() {
    if (!TakeCloseAnswer()) return;
    QDialog::reject();
}

// Only indexes 1 and 2 can stay chosen; 0 and 3 are turned into 1. Edit10 shows for the percentage
// and hides for "per Position compact", keeping its text.
void TF_EditHeader::RadioGroup8Click() {
    const int i = RadioGroup8->ItemIndex();
    if (i == 0 || i == 3) {
        RadioGroup8->SetItemIndex(1);
        return;
    }
    Edit10->setVisible(i == 1);
}

// The value, its label and the sign belong to index 1, "General discount", and hide together for 0
// and 2. Hiding does not clear the value, so it is still saved.
void TF_EditHeader::tipdClick() {
    const bool general = tipd->ItemIndex() == 1;
    if (Label31) Label31->setVisible(general);
    Edit21->setVisible(general);
    Label3->setVisible(general);
}

}  // namespace kesto
