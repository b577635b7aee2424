#include "platform/widgets/WidgetDialogs.h"
#include "platform/widgets/Named.h"
#include "projects/Projectheader.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/CompanyStore.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "app/widgets/Translate.h"
#include "catalog/Companies.h"
#include "catalog/pickers/SelCuloare.h"
#include "catalog/pickers/SelectGlass.h"
#include "dialogs/pickers/Selectprofile.h"
#include "model/Helpers.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/FormMessages.h"
#include "projects/Editpositions.h"
#include "projects/Searchname.h"
#include "platform/MessageSink.h"
#include "platform/widgets/DateBoxKeys.h"
#include "platform/widgets/DropDownKeys.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_ProjectHeader* F_ProjectHeader = nullptr;

namespace {

TRadioGroup* NewGroup(QWidget* parent, const char* name, const QString& title, const QStringList& items) {
    auto* g = Named<TRadioGroup>(parent, name, title, items);
    return g;
}

const QStringList& CornerItems() {
    static const QStringList items{
        QStringLiteral("Sertizare        (720.xx.xxx.xx)"), QStringLiteral("Sertizare        (725.xx.xxx.xx)"),
        QStringLiteral("Bolt                (740.xx.xxx.xx)"), QStringLiteral("Bolt                (???.xx.xxx.xx)"),
        QStringLiteral("Mecanic        (730.xx.xxx.xx)"),   QStringLiteral("Mecanic        (735.xx.xxx.xx)")};
    return items;
}

// The glass and glazing-bead pickers offer what the project's series has.
QString NoSeriesText() {
    return GetMessageOr(kMsgProjectHasNoSeries,
                        QStringLiteral("The project has no series: choose one under Series in this header."));
}

}  // namespace

void ApplyHeaderDefaults(QWidget* form, const QList<HeaderDefault>& rows) {
    for (const HeaderDefault& r : rows) {
        QWidget* w = form->findChild<QWidget*>(r.first);
        if (!w) continue;
        bool ok = false;
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            e->setText(r.second);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            const int i = r.second.trimmed().toInt(&ok);
            if (ok) c->setCurrentIndex(i);
        } else if (auto* g = qobject_cast<TRadioGroup*>(w)) {
            // A value that is not an index is skipped, not applied as 0.
            const int i = r.second.trimmed().toInt(&ok);
            if (ok && i >= -1 && i < g->Count()) g->SetItemIndex(i);
        }
    }
}

void FocusOnRefusedHeaderBox(QWidget* box, TRadioGroup* executionCosts, QWidget* share) {
    if (box && box == share && executionCosts->ItemIndex() != 1) executionCosts->SetItemIndex(1);
    FocusOnBox(box);
}

TF_ProjectHeader::TF_ProjectHeader(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_ProjectHeader"));
    setWindowTitle(QStringLiteral("Project header..."));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    PageControl1 = Named<QTabWidget>(this, "PageControl1");

    // --- General ---
    auto* general = Named<QWidget>(nullptr, "TabSheet1");
    Label26 = Named<QLabel>(general, "Label26", QString());
    Edit1 = Named<QLineEdit>(general, "Edit1");
    Label3 = Named<QLabel>(general, "Label3", QStringLiteral("Customer"));
    ComboBox6 = Named<QComboBox>(general, "ComboBox6");
    ComboBox6->setEditable(true);
    ComboBox6->setInsertPolicy(QComboBox::NoInsert);
    Button3 = Named<QPushButton>(general, "Button3", QStringLiteral("..."));
    cbox = Named<QComboBox>(general, "cbox");
    // As wide as its longest series, so a chosen one shows whole.
    cbox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    Edit3 = Named<QLineEdit>(general, "Edit3");
    Edit5 = Named<QLineEdit>(general, "Edit5");
    Edit26 = Named<QLineEdit>(general, "Edit26");
    Edit2 = Named<QLineEdit>(general, "Edit2");
    Edit2->setEnabled(false);
    // Room for a whole date beside the date picker.
    Edit2->setMinimumWidth(Edit2->fontMetrics().horizontalAdvance(QStringLiteral("0000-00-00")) + 16);
    DateTimePicker1 = Named<QDateEdit>(general, "DateTimePicker1", QDate::currentDate());
    DateTimePicker1->setCalendarPopup(true);
    DateTimePicker1->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    TakeDatesAsTyped(DateTimePicker1);
    Edit4 = Named<QLineEdit>(general, "Edit4");
    Edit4->setEnabled(false);
    Edit4->setReadOnly(true);
    Label27 = Named<QLabel>(general, "Label27", QStringLiteral("Pv (kN/cm2)"));
    Edit19 = Named<QLineEdit>(general, "Edit19");
    Label28 = Named<QLabel>(general, "Label28", QStringLiteral("Inaltimea cladirii (m)"));
    Edit20 = Named<QLineEdit>(general, "Edit20");
    CheckBox1 = Named<QCheckBox>(general, "CheckBox1", QStringLiteral("Project Executed"));
    CornerType = NewGroup(general, "CornerType", QStringLiteral("Corner Type"), CornerItems());
    CornerType->SetItemIndex(4);
    Edit6 = Named<QLineEdit>(general, "Edit6");
    ComboBox1 = Named<QComboBox>(general, "ComboBox1");
    ComboBox1->hide();
    {
        auto* f = new QGridLayout(general);
        int r = 0;
        auto row = [&](const char* name, const QString& text, QWidget* w, QWidget* extra = nullptr) {
            f->addWidget(Named<QLabel>(general, name, text), r, 0);
            f->addWidget(w, r, 1);
            if (extra) f->addWidget(extra, r, 2);
            ++r;
        };
        f->addWidget(Named<QLabel>(general, "Label1", QStringLiteral("Project general information")), r, 0, 1, 2);
        f->addWidget(Label26, r++, 2);
        row("Label2", QStringLiteral("Designation"), Edit1);
        f->addWidget(Label3, r, 0);
        f->addWidget(ComboBox6, r, 1);
        f->addWidget(Button3, r++, 2);
        row("Label4", QStringLiteral("Series"), cbox);
        row("Label5", QStringLiteral("Color"), Edit3);
        row("Label6", QStringLiteral("Glass"), Edit5);
        row("Label29", QStringLiteral("Glazing bead"), Edit26);
        auto* date = new QWidget(general);
        auto* dl = new QHBoxLayout(date);
        dl->setContentsMargins(0, 0, 0, 0);
        dl->addWidget(Edit2);
        dl->addWidget(DateTimePicker1);
        row("Label7", QStringLiteral("Date"), date);
        row("Label8", QStringLiteral("System"), Edit4);
        f->addWidget(Label27, r, 0);
        f->addWidget(Edit19, r++, 1);
        f->addWidget(Label28, r, 0);
        f->addWidget(Edit20, r++, 1);
        row("Label10", QStringLiteral("Remarks"), Edit6);
        f->addWidget(CheckBox1, r++, 1);
        f->addWidget(CornerType, 1, 3, r - 1, 1);
    }
    PageControl1->addTab(general, QStringLiteral("General"));

    // --- Costs ---
    auto* costs = Named<QWidget>(nullptr, "TabSheet2");
    Edit13 = Named<QLineEdit>(costs, "Edit13", QStringLiteral("0"));
    Edit14 = Named<QLineEdit>(costs, "Edit14", QStringLiteral("0"));
    Edit16 = Named<QLineEdit>(costs, "Edit16", QStringLiteral("0"));
    Edit15 = Named<QLineEdit>(costs, "Edit15", QStringLiteral("0"));
    Edit11 = Named<QLineEdit>(costs, "Edit11", QStringLiteral("0"));
    Edit7 = Named<QLineEdit>(costs, "Edit7", QStringLiteral("0"));
    Edit9 = Named<QLineEdit>(costs, "Edit9", QStringLiteral("0"));
    Edit12 = Named<QLineEdit>(costs, "Edit12", QStringLiteral("19"));
    for (int i = 0; i < 7; ++i) {
        CostBits[i] = Named<TRadioGroup>(costs, QStringLiteral("RadioGroup%1").arg(i + 1), QString(),
                                         QStringList{QString(), QString()});
        CostBits[i]->SetItemIndex(0);
        CostBits[i]->hide();
    }
    RadioGroup8 = NewGroup(costs, "RadioGroup8", QStringLiteral("Execution Costs"),
                           {QStringLiteral("per Proiect (EUR)"), QStringLiteral("per Proiect (%)"),
                            QStringLiteral("per Position compact"), QStringLiteral("per Position full")});
    Edit10 = Named<QLineEdit>(costs, "Edit10", QStringLiteral("0"));
    Edit25 = Named<QLineEdit>(costs, "Edit25", QStringLiteral("0"));
    Edit24 = Named<QLineEdit>(costs, "Edit24", QStringLiteral("0"));
    Edit8 = Named<QLineEdit>(costs, "Edit8", QStringLiteral("0"));
    Label32 = Named<QLabel>(costs, "Label32", QStringLiteral("1 EUR ="));
    Edit22 = Named<QLineEdit>(costs, "Edit22", QStringLiteral("1"));
    Edit23 = Named<QLineEdit>(costs, "Edit23", QStringLiteral("EUR"));
    Edit17 = Named<QLineEdit>(costs, "Edit17");
    Edit18 = Named<QLineEdit>(costs, "Edit18");
    Edit17->hide();
    Edit18->hide();
    {
        auto* f = new QGridLayout(costs);
        int r = 0;
        auto row = [&](const char* name, const QString& text, QWidget* w) {
            f->addWidget(Named<QLabel>(costs, name, text), r, 0);
            f->addWidget(w, r++, 1);
        };
        f->addWidget(Named<QLabel>(costs, "Label11", QStringLiteral("Project costs")), r++, 0, 1, 2);
        row("Label12", QStringLiteral("Transport Row Materials"), Edit13);
        row("Label13", QStringLiteral("Transport Products"), Edit14);
        row("Label14", QStringLiteral("Additional charge"), Edit16);
        row("Label15", QStringLiteral("Profit"), Edit15);
        row("Label16", QStringLiteral("Cut-off profiles"), Edit11);
        row("Label17", QStringLiteral("accesories"), Edit7);
        row("Label18", QStringLiteral("glass"), Edit9);
        row("Label19", QStringLiteral("TVA %"), Edit12);
        f->addWidget(Label32, r, 0);
        auto* rate = new QWidget(costs);
        auto* rl = new QHBoxLayout(rate);
        rl->setContentsMargins(0, 0, 0, 0);
        rl->addWidget(Edit22);
        rl->addWidget(Edit23);
        f->addWidget(rate, r++, 1);
        f->addWidget(RadioGroup8, 1, 2, 4, 1);
        f->addWidget(Edit10, 5, 2);
        auto* prices = Named<QGroupBox>(costs, "GroupBox2", QStringLiteral("Price per h :"));
        auto* pl = new QFormLayout(prices);
        pl->addRow(Named<QLabel>(prices, "Label20", QStringLiteral("Manufacturing")), Edit25);
        pl->addRow(Named<QLabel>(prices, "Label21", QStringLiteral("Fitting")), Edit24);
        pl->addRow(Named<QLabel>(prices, "Label22", QStringLiteral("Other operations")), Edit8);
        f->addWidget(prices, 6, 2, 4, 1);
    }
    PageControl1->addTab(costs, QStringLiteral("Costs"));

    // --- Discounts ---
    auto* disc = Named<QWidget>(nullptr, "TabSheet3");
    tipd = NewGroup(disc, "tipd", QStringLiteral("Type"),
                    {QStringLiteral("No discounts"), QStringLiteral("General discount"),
                     QStringLiteral("Explicit discount")});
    gdtip = NewGroup(disc, "gdtip", QStringLiteral("General discount type"),
                     {QStringLiteral("Percent (%)"), QStringLiteral("Fixed")});
    gdtip->hide();
    Label31 = Named<QLabel>(disc, "Label31", QStringLiteral("Value:"));
    Edit21 = Named<QLineEdit>(disc, "Edit21", QStringLiteral("0"));
    Label9 = Named<QLabel>(disc, "Label9", QStringLiteral("%"));
    dtv = Named<QTreeWidget>(disc, "dtv");
    dtv->setHeaderHidden(true);
    dtv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click asks for the node's discount; it does not fold the node.
    dtv->setExpandsOnDoubleClick(false);
    {
        auto* v = new QVBoxLayout(disc);
        v->addWidget(Named<QLabel>(disc, "Label30", QStringLiteral("Project approved discounts")));
        v->addWidget(tipd);
        auto* h = new QHBoxLayout;
        h->addWidget(Label31);
        h->addWidget(Edit21);
        h->addWidget(Label9);
        h->addStretch();
        v->addLayout(h);
        v->addWidget(dtv, 1);
    }
    PageControl1->addTab(disc, QStringLiteral("Discounts"));

    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));
    Button6 = Named<QPushButton>(this, "Button6", QStringLiteral("Help"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button6);
    auto* main = new QVBoxLayout(this);
    main->addWidget(PageControl1);
    main->addLayout(buttons);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    SetFormKeys(this, Button1, Button2);
    connect(cbox, qOverload<int>(&QComboBox::activated), this, [this] { cboxClick(); });
    connect(RadioGroup8, &TRadioGroup::ItemIndexChanged, this, [this] { RadioGroup8Click(); });
    connect(tipd, &TRadioGroup::ItemIndexChanged, this, [this] { tipdClick(); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) { PageControl1Change(i); });
    connect(DateTimePicker1, &QDateEdit::dateChanged, this, [this](const QDate& d) {
        if (App().CurrentProject == -1) Edit2->setText(d.toString(Qt::ISODate));
    });
    connect(dtv, &QTreeWidget::itemDoubleClicked, this, [this] { dtvDblClick(); });
    for (QLineEdit* e : {Edit3, Edit5, Edit8, Edit24, Edit25, Edit26}) e->installEventFilter(this);
    // The customer list is filled from what is typed each time it drops down.
    ComboBox6->installEventFilter(this);
    CloseListByTheKeysThatOpenIt(ComboBox6);
    dtv->installEventFilter(this);
    RadioGroup8->SetItemIndex(1);
    tipd->SetItemIndex(0);
    gdtip->SetItemIndex(0);
}

bool TF_ProjectHeader::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        if (auto* e = qobject_cast<QLineEdit*>(watched)) PickTarget = e;
    if (watched == ComboBox6 && event->type() == QEvent::MouseButtonPress) ComboBox6DropDown();
    if (event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
        // F4 and Alt+Down (Alt+Up) drop the customer list down as the mouse
        // does: filled first.
        if (watched == ComboBox6 && ((k->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
                                     ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && mods == Qt::AltModifier))) {
            ComboBox6DropDown();
            // The box itself opens its list on F4 and Alt+Down only; Alt+Up
            // would step to another customer instead.
            if (k->key() == Qt::Key_Up) {
                ComboBox6->showPopup();
                return true;
            }
        }
        // F4 and Alt+Down (Alt+Up) in the colour, glass and bead boxes open
        // that box's picker, as the Help button does for the box entered last.
        const bool opensPicker = (k->key() == Qt::Key_F4 && mods == Qt::NoModifier) ||
                                 ((k->key() == Qt::Key_Down || k->key() == Qt::Key_Up) && mods == Qt::AltModifier);
        if (opensPicker && (watched == Edit3 || watched == Edit5 || watched == Edit26)) {
            PickTarget = static_cast<QLineEdit*>(watched);
            Button6Click();
            return true;
        }
        // Enter and F2 on a discount node ask for its discount, as a double
        // click does (Enter does not reach the form's OK).
        if (watched == dtv && mods == Qt::NoModifier &&
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_F2)) {
            dtvDblClick();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_ProjectHeader::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        FormShow();
        shownState_ = InputState();
    }
}

QStringList TF_ProjectHeader::InputState() const {
    // Every value the user can change in this window, on every page, named
    // one by one in a fixed order: neither which page is shown nor which pages
    // were shown before (the page shown is raised over the others, which
    // changes the order the window's children are found in) tells a change,
    // only a value does. Not counted: the inputs never shown (but the general
    // discount's kind, stored with it), the system (read only), the lists
    // behind the combo boxes (filled again as they drop down) and a picker's
    // boxes opened over the window. The execution costs' share
    // counts whichever mode hides it: it is stored all the same. The general
    // discount counts while it is chosen, its kind with it (a percentage or a
    // fixed amount), the explicit discounts while they are.
    QStringList out;
    for (const QLineEdit* e : {Edit1, Edit2, Edit3, Edit5, Edit26, Edit19, Edit20, Edit6, Edit13, Edit14, Edit16,
                               Edit15, Edit11, Edit7, Edit9, Edit12, Edit22, Edit23, Edit10, Edit25, Edit24, Edit8})
        out << e->objectName() + '=' + e->text();
    for (const QComboBox* c : {ComboBox6, cbox}) out << c->objectName() + '=' + c->currentText();
    out << CheckBox1->objectName() + '=' + QString::number(int(CheckBox1->isChecked()));
    for (const TRadioGroup* g : {CornerType, RadioGroup8, tipd})
        out << g->objectName() + '=' + QString::number(g->ItemIndex());
    if (tipd->ItemIndex() == 1)
        out << gdtip->objectName() + '=' + QString::number(gdtip->ItemIndex())
            << Edit21->objectName() + '=' + Edit21->text();
    if (tipd->ItemIndex() == 2)
        for (const DiscountNode& n : tree_) out << n.code + '=' + QString::number(n.discount);
    return out;
}

bool TF_ProjectHeader::InputChanged() const { return isVisible() && InputState() != shownState_; }

CloseAnswer TF_ProjectHeader::AskAboutUnsavedInput() {
    if (!InputChanged()) return true;
    // Yes is checked as it is given: at the program's end a refused header
    // stops the end before any form's answer is carried out.
    return AskToStoreOnClosing(this, GetMessage(kMsgSaveRecordOnExit), [this] { return Store(); }, [this] {
        FormMessageSink messages(this);
        QString refused;
        if (ProjectHeaderMayBeSaved(App(), Values(), messages, &refused)) return true;
        FocusOnRefusedHeaderBox(BoxShowing(refused), RadioGroup8, Edit10);
        return false;
    });
}

QWidget* TF_ProjectHeader::BoxShowing(const QString& column) const {
    if (column == QLatin1String("PG_REF")) return ComboBox6;
    if (column == QLatin1String("PG_Pv")) return Edit19;
    if (column == QLatin1String("PG_L")) return Edit20;
    if (column == QLatin1String("Discount")) return Edit21;
    const QString input = HeaderNumberInput(column);
    return input.isEmpty() ? nullptr : findChild<QWidget*>(input);
}

void TF_ProjectHeader::FormShow() {
    AppState& s = App();
    const bool isNew = s.CurrentProject == -1;
    // 1, 2
    Label27->show();
    Label28->show();
    Edit19->show();
    Edit20->show();
    Label32->setText(QStringLiteral("1 %1 =").arg(s.DefaultCurrency).simplified());
    DiscountsInUse = OpenPositionsAfterSave = DiscountTreeLoaded = false;
    PageControl1->setCurrentIndex(0);

    // Showing the window changes nothing the program holds of the project
    // (what the reports print of it): only a save does.
    FormMessageSink messages(this);
    bool notRead = false;
    const auto header = LoadProjectHeader(s, messages, &notRead);
    // What could not be read is not shown as defaults: told, nothing of it
    // is shown to be typed or saved over, and the window closes as Cancel
    // closes it.
    PageControl1->setVisible(!notRead);
    Button1->setEnabled(!notRead);
    if (notRead) {
        QMetaObject::invokeMethod(this, &TF_ProjectHeader::Button2Click, Qt::QueuedConnection);
        return;
    }
    ProjectHeader h = header.value_or(ProjectHeader());
    const QString name = isNew || !header ? s.ProjectDirName : h.general.PG_NAME;
    shown_ = h.general;
    series_ = h.series;
    // 3. The discount kind.
    gdtip->SetItemIndex(h.generalType);
    if (h.discountKind == DiscountKind::General) Edit21->setText(h.generalValue);
    tipd->SetItemIndex(int(h.discountKind));
    tipdClick();
    tree_ = h.tree;

    // 4
    DateTimePicker1->hide();
    DateTimePicker1->setDate(QDate::currentDate());
    SeriesCode.clear();
    ComboBox6->setEditText(QString());

    if (isNew) {
        // 5
        DateTimePicker1->show();
        Edit3->clear();
        Edit5->clear();
        Edit26->clear();
        // A new header does not start from the form's values as made in the
        // place of defaults that cannot be read: told, and the window closes
        // as Cancel closes it.
        bool defaultsNotRead = false;
        const QList<HeaderDefault> defaults = LoadHeaderDefaults(s.ADOConnection2, &defaultsNotRead);
        if (defaultsNotRead) {
            TellHeaderDefaultsNotRead(s.ADOConnection2, messages);
            PageControl1->setVisible(false);
            Button1->setEnabled(false);
            QMetaObject::invokeMethod(this, &TF_ProjectHeader::Button2Click, Qt::QueuedConnection);
            return;
        }
        ApplyHeaderDefaults(this, defaults);
    } else {
        // 6
        if (!header)
            Dialogs().Message(GetMessageOr(kMsgProjectGone, QStringLiteral("The project %1 is no longer in the "
                                                                           "database."))
                                  .arg(s.CurrentProject),
                              windowTitle());
        Edit1->setText(h.general.PG_DESIGN);
        Edit2->setText(h.general.PG_DATE);
        ComboBox6->setEditText(QString());
        ComboBox6DropDown();
        const int found = ComboBox6->findText(h.general.PG_REF.trimmed(), Qt::MatchFixedString);
        ComboBox6->setCurrentIndex(found);
        if (found < 0) ComboBox6->setEditText(QString());
        Edit4->setText(h.general.PG_SYS);
        SeriesCode = h.general.PG_SER;
        Edit6->setText(h.general.PG_REM);
        Edit19->setText(h.general.PG_Pv);
        Edit20->setText(h.general.PG_L);
        const ProjectPreferences& p = h.prefs;
        Edit3->setText(p.PP_SURF);
        Edit5->setText(p.PP_GLASS);
        Edit26->setText(p.PP_GLAZ_B);
        CornerType->SetItemIndex(p.PP_CORNER);
        RadioGroup8->SetItemIndex(p.PP_COST_EXEC);
        Edit10->setText(p.PP_COST_EXEC_VAL);
        if (RadioGroup8->ItemIndex() == 0) RadioGroup8->SetItemIndex(1);
        Edit12->setText(p.PP_GEN);
        Edit17->setText(p.PP_SCHEME1);
        Edit18->setText(p.PP_SCHEME2);
        Edit22->setText(p.PP_CRRV);
        Edit23->setText(p.PP_CRR);
        Edit11->setText(p.PP_CUT_P);
        Edit7->setText(p.PP_CUT_A);
        Edit9->setText(p.PP_CUT_G);
        Edit13->setText(p.PP_TRANSP_MP);
        Edit14->setText(p.PP_TRANSP_PR);
        Edit15->setText(p.PP_PR);
        Edit16->setText(p.PP_CHARGE);
        Edit25->setText(p.PP_c_manufactura);
        Edit24->setText(p.PP_c_montaj);
        Edit8->setText(p.PP_c_op_sup);
        for (int i = 0; i < 7; ++i) CostBits[i]->SetItemIndex((p.PP_GEN_COST_CFG >> i) & 1);
        CheckBox1->setChecked(h.general.Executed);
    }
    // 7, 8
    FillSeries();
    Label26->setText(name);
    // 10
    if (isNew) {
        Edit2->setText(DateTimePicker1->date().toString(Qt::ISODate));
        CheckBox1->setChecked(false);
    } else if (h.general.PG_DATE.isEmpty()) {
        Edit2->setText(QDate::currentDate().toString(Qt::ISODate));
    } else {
        Edit2->setText(h.general.PG_DATE);
        const QDate d = QDate::fromString(h.general.PG_DATE, Qt::ISODate);
        if (d.isValid()) DateTimePicker1->setDate(d);
    }
    // 11, 12
    Edit4->setText(QStringLiteral("DORVEX"));
    if (isNew) CornerType->SetItemIndex(4);
}

void TF_ProjectHeader::FillSeries() {
    cbox->clear();
    cbox->addItem(QString());
    int index = SeriesCode.isEmpty() ? 0 : -1;
    for (const SeriesChoice& series : series_) {
        cbox->addItem(series.text);
        if (!SeriesCode.isEmpty() && series.code == SeriesCode) index = cbox->count() - 1;
    }
    // The form grows (when it must) so that every series shows whole.
    cbox->setMinimumWidth(cbox->sizeHint().width());
    if (series_.isEmpty()) return;
    if (index >= 0) {
        cbox->setCurrentIndex(index);
    } else {
        cbox->setCurrentIndex(0);
        cboxClick();
    }
}

void TF_ProjectHeader::cboxClick() { SeriesCode = cbox->currentText().section(QLatin1Char('-'), 0, 0).trimmed(); }

void TF_ProjectHeader::ComboBox6DropDown() {
    const QString text = ComboBox6->currentText();
    const QStringList names = CompanyNames(App().ADOConnection2, text);
    ComboBox6->blockSignals(true);
    ComboBox6->clear();
    ComboBox6->addItems(names);
    // The list opens on the customer the box shows, when it is one of them.
    int shown = -1;
    for (int i = 0; i < ComboBox6->count() && shown < 0; ++i)
        if (!text.trimmed().isEmpty() && ComboBox6->itemText(i).trimmed() == text.trimmed()) shown = i;
    ComboBox6->setCurrentIndex(shown);
    ComboBox6->setEditText(text);
    ComboBox6->blockSignals(false);
}

void TF_ProjectHeader::Button3Click() {
    ComboBox6->setCurrentIndex(-1);
    TF_Companies* companies = EnsureForm(F_Companies);
    companies->OpenTable();
    companies->StartNewClient();
    // Shown modally: the header waits until the editor is closed (a close
    // the user takes back to keep a change is no close).
    companies->ShowModal(this);
}

void TF_ProjectHeader::Button6Click() {
    AppState& s = App();
    if (PickTarget == Edit3) {
        TF_SelCuloare* picker = EnsureForm(F_SelCuloare);
        if (!Edit3->text().isEmpty()) picker->PresetColour = Edit3->text();
        ExecModal(picker, this);
        if (!picker->ChosenColour.isEmpty()) Edit3->setText(picker->ChosenColour);
    } else if (PickTarget == Edit5) {
        if (SeriesCode.isEmpty()) {
            Dialogs().Message(NoSeriesText(), windowTitle());
            return;
        }
        TF_SelectGlass* picker = EnsureForm(F_SelectGlass);
        picker->SeriesCode = SeriesCode;
        ExecModal(picker, this);
        if (!picker->ChosenGlass.isEmpty()) Edit5->setText(picker->ChosenGlass);
    } else if (PickTarget == Edit26) {
        if (SeriesCode.isEmpty()) {
            Dialogs().Message(NoSeriesText(), windowTitle());
            return;
        }
        if (Edit5->text().isEmpty()) {
            Dialogs().Message(GetMessage(307), windowTitle());
            return;
        }
        ComboBox1->clear();
        QSqlQuery q = s.ADOConnection2.Query(QStringLiteral("SELECT BAGHETA FROM GEAM WHERE GEAM = ? AND SERIA = ?"),
                                             {TextAfterDot(Edit5->text()), SeriesCode});
        while (q.next()) ComboBox1->addItem(q.value(0).toString());
        // Beads that cannot be read are no choice of none or of some of them.
        if (s.ADOConnection2.ReadFailed(q)) {
            ComboBox1->clear();
            FormMessageSink messages(this);
            TellTableNotRead(messages, QStringLiteral("GEAM"), s.ADOConnection2.LastError());
            return;
        }
        if (!F_SelectProfile) return;
        // The profile picker with its joining controls: one bead or two, and
        // how the beads meet at the corners. It starts from no bead.
        F_SelectProfile->SetJoiningMode(true);
        const QString chosen = ShowSelectProfile(F_SelectProfile, ComboBox1);
        F_SelectProfile->SetJoiningMode(false);
        if (!chosen.isEmpty()) Edit26->setText(chosen);
    }
}

void TF_ProjectHeader::RadioGroup8Click() {
    if (RadioGroup8->ItemIndex() == 0) RadioGroup8->SetItemIndex(1);
    const int i = RadioGroup8->ItemIndex();
    if (i == 1)
        Edit10->show();
    else if (i == 2 || i == 3)
        Edit10->hide();
}

void TF_ProjectHeader::PageControl1Change(int index) {
    if (index == 2 && !DiscountTreeLoaded) {
        LoadDiscountTree();
        DiscountTreeLoaded = true;
    }
}

void TF_ProjectHeader::tipdClick() {
    const int k = tipd->ItemIndex();
    Label31->setVisible(k == 1);
    Edit21->setVisible(k == 1);
    Label9->setVisible(k == 1);
    dtv->setVisible(k == 2);
    DiscountsInUse = k != 0;
}

void TF_ProjectHeader::LoadDiscountTree() {
    // The tree was built for the shown project when the window was shown; the
    // page only puts it on screen.
    dtv->clear();
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < tree_.size(); ++i) {
        const DiscountNode& n = tree_[i];
        QTreeWidgetItem* item = n.parent >= 0 && n.parent < items.size() ? new QTreeWidgetItem(items[n.parent])
                                                                          : new QTreeWidgetItem(dtv);
        item->setText(0, n.Text());
        item->setData(0, Qt::UserRole, i);
        items << item;
    }
    dtv->expandAll();
}

namespace {

QString NewDiscountPrompt() {
    return GetMessageOr(kMsgNewDiscountValue, QStringLiteral("Insert new discount value : "));
}

}  // namespace

bool TF_ProjectHeader::SetNodeDiscount(int index, const QString& typed) {
    if (index < 0 || index >= tree_.size()) return false;
    // Refused as every number box refuses: named by the material type whose
    // discount it is (its code and description, as the tree shows them),
    // titled with the header's name; the node keeps its discount.
    FormMessageSink messages(this);
    const DiscountNode& node = tree_[index];
    const QString materialType = (node.code + QLatin1Char(' ') + node.description).trimmed();
    const std::optional<int32_t> discount = ReadMaterialDiscount(typed, node.discount, materialType, messages);
    if (!discount) return false;
    tree_[index].discount = *discount;
    for (QTreeWidgetItemIterator it(dtv); *it; ++it)
        if ((*it)->data(0, Qt::UserRole).toInt() == index) (*it)->setText(0, tree_[index].Text());
    return true;
}

void TF_ProjectHeader::dtvDblClick() {
    QTreeWidgetItem* item = dtv->currentItem();
    if (!item) return;
    const int index = item->data(0, Qt::UserRole).toInt();
    // A refused discount is asked again, with what was typed, until one is
    // taken or the question is cancelled.
    QString text = QString::number(tree_.value(index).discount);
    for (;;) {
        const auto typed = Dialogs().InputText(QString(), NewDiscountPrompt(), text);
        if (!typed || SetNodeDiscount(index, *typed)) return;
        text = *typed;
    }
}

ProjectHeader TF_ProjectHeader::Values() const {
    ProjectHeader h;
    h.general = shown_;
    h.general.PG_DESIGN = Edit1->text();
    h.general.PG_DATE = Edit2->text();
    h.general.PG_REF = ComboBox6->currentText();
    h.general.PG_SYS = Edit4->text();
    h.general.PG_SER = SeriesCode;
    h.general.PG_REM = Edit6->text();
    h.general.PG_Pv = Edit19->text();
    h.general.PG_L = Edit20->text();
    h.general.Executed = CheckBox1->isChecked();
    ProjectPreferences& p = h.prefs;
    p.PP_SURF = Edit3->text();
    p.PP_GLASS = Edit5->text();
    p.PP_GLAZ_B = Edit26->text();
    p.PP_CORNER = CornerType->ItemIndex();
    p.PP_COST_EXEC = RadioGroup8->ItemIndex();
    p.PP_COST_EXEC_VAL = Edit10->text();
    p.PP_CUT_P = Edit11->text();
    p.PP_CUT_A = Edit7->text();
    p.PP_CUT_G = Edit9->text();
    p.PP_GEN = Edit12->text();
    p.PP_TRANSP_MP = Edit13->text();
    p.PP_TRANSP_PR = Edit14->text();
    p.PP_PR = Edit15->text();
    p.PP_CHARGE = Edit16->text();
    int bits = 0;
    for (int i = 0; i < 7; ++i)
        if (CostBits[i]->ItemIndex() == 1) bits |= 1 << i;
    p.PP_GEN_COST_CFG = bits;
    p.PP_SCHEME1 = Edit17->text();
    p.PP_SCHEME2 = Edit18->text();
    p.PP_CRRV = Edit22->text();
    p.PP_CRR = Edit23->text();
    p.PP_c_manufactura = Edit25->text();
    p.PP_c_montaj = Edit24->text();
    p.PP_c_op_sup = Edit8->text();
    h.discountKind = DiscountKind(std::clamp(tipd->ItemIndex(), 0, 2));
    h.generalType = gdtip->ItemIndex() == 1 ? 1 : 0;
    h.generalValue = Edit21->text();
    h.tree = tree_;
    // A refused number names its field as the label beside it reads now, and
    // a customer that is no company is named by its label too.
    h.captions.insert(QStringLiteral("PG_REF"), Label3->text());
    h.captions.insert(QStringLiteral("PG_Pv"), Label27->text());
    h.captions.insert(QStringLiteral("PG_L"), Label28->text());
    h.captions.insert(QStringLiteral("PP_COST_EXEC_VAL"), RadioGroup8->title());
    h.captions.insert(QStringLiteral("Discount"), Label31->text());
    for (const auto& [column, label] :
         {std::pair{"PP_TRANSP_MP", "Label12"}, std::pair{"PP_TRANSP_PR", "Label13"}, std::pair{"PP_CHARGE", "Label14"},
          std::pair{"PP_PR", "Label15"}, std::pair{"PP_CUT_P", "Label16"}, std::pair{"PP_CUT_A", "Label17"},
          std::pair{"PP_CUT_G", "Label18"}, std::pair{"PP_GEN", "Label19"}, std::pair{"PP_CRRV", "Label32"},
          std::pair{"PP_c_manufactura", "Label20"}, std::pair{"PP_c_montaj", "Label21"},
          std::pair{"PP_c_op_sup", "Label22"}})
        if (const auto* l = findChild<QLabel*>(QLatin1String(label))) h.captions.insert(QLatin1String(column), l->text());
    return h;
}

bool TF_ProjectHeader::Store() {
    FormMessageSink messages(this);
    QString refused;
    const int32_t nr = SaveProjectHeader(App(), Values(), messages, &refused);
    if (nr < 0) {
        // Told why; the window stays open with the focus on the value refused.
        FocusOnRefusedHeaderBox(BoxShowing(refused), RadioGroup8, Edit10);
        return false;
    }
    shownState_ = InputState();
    Main().SetCommandEnabled(QStringLiteral("Delete1"), true);
    Main().SetCommandEnabled(QStringLiteral("Close1"), true);
    // The positions list of the project shows the header as stored.
    if (F_EditPositions && F_EditPositions->ShownProject() == App().CurrentProject) F_EditPositions->ShowHeader();
    return true;
}

void TF_ProjectHeader::Button1Click() {
    const bool wasNew = App().CurrentProject == -1;
    if (!Store()) return;
    hide();
    if (wasNew || OpenPositionsAfterSave) ShowPositionsList();
}

void TF_ProjectHeader::Button2Click() {
    cancelPressed_ = true;
    reject();
    cancelPressed_ = false;
}

void TF_ProjectHeader::reject() {
    // Cancel drops on purpose; any other way out asks about a change first.
    if (!cancelPressed_ && !TakeCloseAnswer()) return;
    AppState& s = App();
    if (s.CurrentProject == -1 && !s.ProjectDirName.isEmpty()) {
        Main().ShowNoProject();
        s.ProjectDirName.clear();
    }
    QDialog::reject();
}

}  // namespace kesto
