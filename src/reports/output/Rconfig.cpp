/*
 * Builds the three-tab dialog that chooses report sections, table columns and cutting wastes, and
 * keeps its boxes in step with state_. A click on a box writes the new value into state_; where it
 * can affect other boxes, a rule of ReportConfigState runs next and ShowState copies the state
 * back to the widgets. The waste boxes stay outside state_: they are loaded when the dialog is
 * shown and read back on OK. OK checks the wastes, refreshes the state, fills the public result
 * fields and writes the file, and the dialog closes only if that write succeeds.
 */
#include "reports/output/Rconfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/NumberBox.h"
#include "app/widgets/Translate.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "reports/contents/engine/ReportSections.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_RConfig* F_RConfig = nullptr;

namespace {

// Boxes start ticked; the first ShowState replaces this with what state_ holds.
QCheckBox* Box(QWidget* parent, const QString& name, const QString& caption) {
    auto* b = Named<QCheckBox>(parent, name, caption);
    b->setChecked(true);
    return b;
}

}  // namespace

TF_RConfig::TF_RConfig(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_RConfig"));
    setWindowTitle(QStringLiteral("Raports Configuration"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setModal(true);
    resize(334, 353);

    RaportsConfig = Named<QTabWidget>(this, "RaportsConfig");

    // Raports
    auto* raports = Named<QWidget>(nullptr, "raports");
    auto* rl = new QVBoxLayout(raports);
    for (const ReportSection& section : ReportSectionTable()) {
        const int i = section.Id;
        // The section's Id is both the index into r and the number in the object name, so Id 3
        // gives r[3] named "r3". An Id must therefore fit the array's 0 to 7.
        r[size_t(i)] = Box(raports, QStringLiteral("r%1").arg(i), QString::fromLatin1(section.Caption));
        rl->addWidget(r[size_t(i)]);
        connect(r[size_t(i)], &QCheckBox::clicked, this, [this, i](bool on) { r1Click(i, on); });
        if (i == 1) {
            r11 = Box(raports, QStringLiteral("r11"), QStringLiteral("Interior dimensions"));
            auto* indent = new QHBoxLayout;
            indent->addSpacing(20);
            indent->addWidget(r11);
            rl->addLayout(indent);
            connect(r11, &QCheckBox::clicked, this, [this](bool on) { state_.r11.Checked = on; });
        }
    }
    rl->addSpacing(10);
    CheckBox1 = Box(raports, QStringLiteral("CheckBox1"), QStringLiteral("All"));
    rl->addWidget(CheckBox1);
    rl->addStretch();
    connect(CheckBox1, &QCheckBox::clicked, this, &TF_RConfig::CheckBox1Click);
    RaportsConfig->addTab(raports, QStringLiteral("Raports"));

    // Fields
    auto* fields = Named<QWidget>(nullptr, "fields");
    auto* fl = new QGridLayout(fields);
    f1 = Named<TRadioGroup>(fields, "f1", QStringLiteral("Name"),
                            QStringList{QStringLiteral("New"), QStringLiteral("Old"), QStringLiteral("Both")});
    // Set before the connection below is made, so this initial choice does not reach state_.f1.
    f1->SetItemIndex(2);
    connect(f1, &TRadioGroup::ItemIndexChanged, this, [this](int i) { state_.f1 = i; });
    fl->addWidget(f1, 0, 0, 1, 2);
    const char* const fieldCaptions[] = {"",         "",           "Designation",    "Color",
                                         "Quantity", "Opimisation Unit", "Total Quantity", "Unit",
                                         "Length",   "Weight (Kg)",      "Price",          "Price 2"};
    // i indexes the captions and f alike, which is why the captions open with two blanks: f[2] is
    // "Designation" and f[11] is "Price 2".
    for (int i = 2; i <= 11; ++i) {
        f[size_t(i)] = Box(fields, QStringLiteral("f%1").arg(i), QString::fromLatin1(fieldCaptions[i]));
        connect(f[size_t(i)], &QCheckBox::clicked, this, [this, i](bool on) { fieldClick(i, on); });
    }
    // Left column f2, f3, f4, f7, f9, f10; right column f5 (level with f3), f6, f8, f11 (level with f10).
    const int left[] = {2, 3, 4, 7, 9, 10};
    // Row 0 holds f1 across both columns, so entry k goes to row k + 1: f[7] is entry 3 and lands
    // in row 4, beside f[8].
    for (int k = 0; k < 6; ++k) fl->addWidget(f[size_t(left[k])], k + 1, 0);
    fl->addWidget(f[5], 2, 1);
    fl->addWidget(f[6], 3, 1);
    fl->addWidget(f[8], 4, 1);
    fl->addWidget(f[11], 6, 1);
    CheckBox2 = Box(fields, QStringLiteral("CheckBox2"), QStringLiteral("All"));
    fl->addWidget(CheckBox2, 7, 0);
    fl->setRowStretch(8, 1);
    connect(CheckBox2, &QCheckBox::clicked, this, &TF_RConfig::CheckBox2Click);
    RaportsConfig->addTab(fields, QStringLiteral("Fields"));

    // Cutting Options
    auto* config = Named<QWidget>(nullptr, "config");
    auto* cl = new QVBoxLayout(config);
    const struct {
        QLineEdit** edit;
        const char* name;
        const char* label;
    } edits[] = {{&Edit1, "Edit1", "Front Waste :"},
                 {&Edit2, "Edit2", "End Waste :"},
                 {&Edit3, "Edit3", "Positioning :"},
                 {&Edit4, "Edit4", "Blade Waste :"}};
    int n = 1;
    for (const auto& e : edits) {
        auto* label = Named<QLabel>(config, QStringLiteral("Label%1").arg(n++), QString::fromLatin1(e.label));
        QLineEdit* edit = Named<QLineEdit>(config, e.name, QStringLiteral("0"));
        // WastesTaken finds a box's caption through this buddy link when it has to name the box.
        label->setBuddy(edit);
        cl->addWidget(label);
        cl->addWidget(edit);
        *e.edit = edit;
    }
    cl->addStretch();
    RaportsConfig->addTab(config, QStringLiteral("Cutting Options"));
    // Connected only after the tabs are added: the first addTab already changes the current tab,
    // and the handler ends in ShowState, which would then meet boxes of f that are still null.
    connect(RaportsConfig, &QTabWidget::currentChanged, this, &TF_RConfig::RaportsConfigChange);

    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));
    connect(Button1, &QPushButton::clicked, this, [this] {
        if (Button1Click()) accept();
    });
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    SetFormKeys(this, Button1, Button2);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addStretch();
    buttons->addWidget(Button2);
    auto* top = new QVBoxLayout(this);
    top->addWidget(RaportsConfig);
    top->addLayout(buttons);
}

void TF_RConfig::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Spontaneous show events come from the window system, for example when the window is
    // restored. Running FormShow for those would replace wastes being typed with the stored ones.
    if (!e->spontaneous()) FormShow();
}

// Copies checked and enabled flags from state_ to the widgets. Signals are blocked so that setting
// f1 or a box is not taken for a choice of the user and written back into state_.
void TF_RConfig::ShowState() {
    const auto set = [](QCheckBox* b, const ConfigBox& s) {
        const QSignalBlocker block(b);
        b->setChecked(s.Checked);
        b->setEnabled(s.Enabled);
    };
    for (const ReportSection& section : ReportSectionTable()) set(r[size_t(section.Id)], state_.r[size_t(section.Id)]);
    set(r11, state_.r11);
    for (int i = 2; i <= 11; ++i) set(f[size_t(i)], state_.f[size_t(i)]);
    const QSignalBlocker block(f1);
    f1->SetItemIndex(state_.f1);
}

void TF_RConfig::FormShow() {
    CuttingWastes w;
    // Wastes that are stored but cannot be read are told, not shown as if none were set.
    if (ReadCutConfig(CutConfigFile(), &w, DialogsSink())) {
        // When the read returns false the boxes keep their present text, which is the
        // constructor's "0" if nothing has changed it since.
        Edit1->setText(QString::number(w.Front));
        Edit2->setText(QString::number(w.End));
        Edit3->setText(QString::number(w.Positioning));
        Edit4->setText(QString::number(w.Blade));
    }
    {
        // The tab change is silenced and the handler called once by hand below, because
        // currentChanged would not come at all if the first tab were already current.
        const QSignalBlocker block(RaportsConfig);
        RaportsConfig->setCurrentIndex(0);
    }
    RaportsConfigChange();
}

void TF_RConfig::RaportsConfigChange() { UpdateFieldChecks(); }

void TF_RConfig::UpdateFieldChecks() {
    // The rule depends on the tab on show and on the price setting, so it runs at each tab change,
    // when the dialog is shown and again on OK. With no application object the price setting
    // counts as 0.
    state_.UpdateFieldChecks(RaportsConfig->currentIndex(), HasApp() ? App().PricesIn : 0);
    ShowState();
}

namespace {

// A waste is a whole number of millimetres, at most a metre of a bar.
constexpr NumberRange kWasteRange{0, 1000, true};

}  // namespace

bool TF_RConfig::WastesTaken() {
    // The boxes keep what was typed; OK refuses a text that is no waste,
    // naming its box, with the box shown and focused.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3, Edit4}) {
        const QLabel* label = nullptr;
        // Looks for the label whose buddy is this box; its text, without the "&" of a shortcut,
        // names the box in the message. The object name serves if no label is found.
        for (const QLabel* l : findChildren<QLabel*>())
            if (l->buddy() == edit) label = l;
        if (CheckNumberBox(edit->text(), label ? label->text().remove(QLatin1Char('&')) : edit->objectName(),
                           kWasteRange, DialogsSink()))
            continue;
        // The page must come to the front first, since a box on a hidden tab cannot take the focus
        // visibly.
        RaportsConfig->setCurrentWidget(edit->parentWidget());
        edit->setFocus();
        edit->selectAll();
        return false;
    }
    return true;
}

// The click is stored before ReportClicked runs, so the rule sees the new value; ShowState then
// shows whatever the rule changed.
void TF_RConfig::r1Click(int i, bool checked) {
    state_.r[size_t(i)].Checked = checked;
    state_.ReportClicked();
    ShowState();
}

void TF_RConfig::poate(int tag, bool checked) {
    state_.f[size_t(tag)].Checked = checked;
    state_.Poate(tag);
    ShowState();
}

// Quantity, Opimisation Unit, Total Quantity and Length (4, 5, 6, 8) go through poate, which runs
// a rule and redraws the boxes. For the other fields storing the tick is enough, as the clicked
// box already shows it.
void TF_RConfig::fieldClick(int i, bool checked) {
    if (i == 4 || i == 5 || i == 6 || i == 8) {
        poate(i, checked);
        return;
    }
    state_.f[size_t(i)].Checked = checked;
}

void TF_RConfig::CheckBox1Click(bool checked) {
    state_.CheckAllReports(checked);
    ShowState();
}

void TF_RConfig::CheckBox2Click(bool checked) {
    state_.CheckAllFields(checked);
    ShowState();
}

bool TF_RConfig::Button1Click() {
    if (!WastesTaken()) return false;
    UpdateFieldChecks();
    // Counted after the refresh above, so the number matches the final state of the boxes.
    SectionCount = ChosenSectionCount(state_);
    FirstSection = true;
    CuttingWastes w;
    // WastesTaken has already checked these texts against the same range, so 0 is only a fallback,
    // and a value of at most 1000 fits the cast.
    const auto waste = [](const QLineEdit* e) { return int32_t(ReadNumberBox(e->text(), kWasteRange).value_or(0)); };
    w.Front = waste(Edit1);
    w.End = waste(Edit2);
    w.Positioning = waste(Edit3);
    w.Blade = waste(Edit4);
    FrontWaste = w.Front;
    EndWaste = w.End;
    PositioningWaste = w.Positioning;
    BladeWaste = w.Blade;
    return WriteCutConfig(CutConfigFile(), w, DialogsSink());
}

}  // namespace kesto
