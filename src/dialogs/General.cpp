/*
 * Edits the descriptive data of the session's position in a modal dialog. ShowGeneral hands over
 * the session and runs the dialog, and being shown makes FormShow copy the position into the
 * boxes. Typed text stays in the boxes until Button1Click passes it through ApplyGeneralData, but
 * a chosen series goes into the position at once through cboxClick, so SavedSeries keeps the old
 * one for reject. Saved and SurfaceChanged carry the outcome out of the dialog.
 */
#include "dialogs/General.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "designer/engine/DesignerSession.h"
#include "dialogs/DesignerDialog.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "calc/CalcContext.h"
#include "catalog/pickers/SelCuloare.h"
#include "dialogs/engine/FrameDialog.h"
#include "dialogs/engine/GeneralData.h"
#include "model/Helpers.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/WidgetDialogs.h"
#include "calc/MaterialOrder.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/FormMessages.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_General* F_General = nullptr;

TF_General::TF_General(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setObjectName(QStringLiteral("F_General"));
    setWindowTitle(QStringLiteral("General"));
    resize(444, 292);
    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("Position"));
    Label2 = Named<QLabel>(this, "Label2", QStringLiteral("Pieces"));
    Label3 = Named<QLabel>(this, "Label3", QStringLiteral("Surf"));
    Label4 = Named<QLabel>(this, "Label4", QStringLiteral("Series"));
    Label6 = Named<QLabel>(this, "Label6", QStringLiteral("Designation"));
    for (QLabel* l : {Label1, Label2, Label3, Label4, Label6}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    Edit1 = Named<QLineEdit>(this, "Edit1");
    Edit2 = Named<QLineEdit>(this, "Edit2", QStringLiteral("1"));
    Edit3 = Named<QLineEdit>(this, "Edit3");
    cbox = Named<QComboBox>(this, "cbox");
    Edit6 = Named<QLineEdit>(this, "Edit6");
    GroupBox1 = Named<QGroupBox>(this, "GroupBox1", QStringLiteral("Execution Costs"));
    Label7 = Named<QLabel>(GroupBox1, "Label7", QStringLiteral("Manufacturing"));
    Label8 = Named<QLabel>(GroupBox1, "Label8", QStringLiteral("Fitting"));
    Label9 = Named<QLabel>(GroupBox1, "Label9", QStringLiteral("Other operations"));
    Label12 = Named<QLabel>(GroupBox1, "Label12", QStringLiteral("Time (min) :"));
    Edit8 = Named<QLineEdit>(GroupBox1, "Edit8", QStringLiteral("0"));
    Edit9 = Named<QLineEdit>(GroupBox1, "Edit9", QStringLiteral("0"));
    Edit10 = Named<QLineEdit>(GroupBox1, "Edit10", QStringLiteral("0"));
    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("Save"));
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));
    Button3 = Named<QPushButton>(this, "Button3", QStringLiteral("Help"));
    Button3->setAutoDefault(false);

    auto* form = new QGridLayout;
    form->addWidget(Label1, 0, 0);
    form->addWidget(Edit1, 0, 1);
    form->addWidget(Label2, 1, 0);
    form->addWidget(Edit2, 1, 1);
    form->addWidget(Label3, 2, 0);
    form->addWidget(Edit3, 2, 1);
    form->addWidget(Label4, 3, 0);
    form->addWidget(cbox, 3, 1);
    form->addWidget(Label6, 4, 0);
    form->addWidget(Edit6, 4, 1);
    auto* times = new QGridLayout(GroupBox1);
    times->addWidget(Label7, 0, 1);
    times->addWidget(Label8, 0, 2);
    times->addWidget(Label9, 0, 3);
    times->addWidget(Label12, 1, 0);
    times->addWidget(Edit8, 1, 1);
    times->addWidget(Edit9, 1, 2);
    times->addWidget(Edit10, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    buttons->addWidget(Button3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(GroupBox1);
    layout->addLayout(buttons);

    for (QLineEdit* e : {Edit1, Edit2, Edit3, Edit6, Edit8, Edit9, Edit10}) e->installEventFilter(this);
    // An emptied box takes its least value once it is left, never while
    // the user types into it.
    for (QLineEdit* e : {Edit2, Edit9, Edit10})
        connect(e, &QLineEdit::editingFinished, this, [this, e] { VerifcaNr(e); });
    // activated is emitted for a choice made by the user, not when FormShow fills the list or sets
    // the index, so filling alone does not write to the position.
    connect(cbox, &QComboBox::activated, this, [this] { cboxClick(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    SetFormKeys(this, Button1, Button2);
}

// The global is cleared only when it points at this very dialog, so that no dangling F_General is
// left behind and another dialog registered there is not lost.
TF_General::~TF_General() {
    if (F_General == this) F_General = nullptr;
}

// Records the line edit entered last, because pressing Help can move the focus to the button. The
// event is passed on, so the box still gets its focus. The series box has no filter: after a visit
// to it, LastEntered is still the line edit entered before.
bool TF_General::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::FocusIn)
        if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
            LastEntered = edit;
            HelpAllowed = true;
        }
    return QDialog::eventFilter(watched, e);
}

// A spontaneous show event comes from the window system, for example when a minimised window is
// restored. Filling the boxes again then would overwrite what the user has typed.
void TF_General::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (!e->spontaneous()) FormShow();
}

void TF_General::FormShow() {
    Saved = false;
    if (!Session || !HasApp()) return;
    WDPosition& p = Session->EditedPosition();
    AppState& s = App();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // A time that cannot be worked out (its mode or the items' minutes not
    // read, which is told) shows the stored one, which then stays.
    FormMessageSink notRead(this);
    // An empty mode compares unequal to kCostPerPositionFull, so nothing is computed and the
    // stored time appears in a disabled box. In full cost per position the box is disabled too and
    // shows the computed time, or the stored one if that fails. In another mode the stored time
    // can be edited.
    const std::optional<int32_t> mode = CostExecMode(s.ADOConnection1, s.CurrentProject, notRead);
    std::optional<double> minutes;
    if (mode == kCostPerPositionFull)
        minutes = DefaultManufacturingTime(p, ProgramCalcContext(), s.CostPerPiece, SortMaterialLines, notRead);
    Edit8->setText(minutes ? ShortestFloatText(float(*minutes)) : ShortestFloatText(p.POS_t_manufactura));
    Edit8->setEnabled(mode && *mode != kCostPerPositionFull);
    QApplication::restoreOverrideCursor();
    Edit1->setText(p.POS_NAME);
    Edit2->setText(QString::number(p.POS_PIECES));
    Edit3->setText(p.POS_SURF);
    Edit6->setText(p.POS_DESIGN);
    Edit9->setText(ShortestFloatText(p.POS_t_montaj));
    Edit10->setText(ShortestFloatText(p.POS_t_op_sup));
    for (QLineEdit* e : {Edit2, Edit9, Edit10}) VerifcaNr(e);  // a stored 0 pieces shows as 1
    // Has to be taken before the series list is built, as cboxClick below can already write a
    // blank series into the position, and Cancel would then put back the blank one.
    SavedSeries = p.POS_SERIES;

    // The series list: an empty entry first, then the series of the
    // position's kind and its own series, should they not offer it.
    cbox->clear();
    cbox->addItem(QString(), QString());
    int selected = 0;
    const std::optional<QList<SeriesEntry>> series =
        SeriesChoicesKeeping(s.ADOConnection2, p.CurtainWall == 1, p.POS_SERIES, notRead);
    // A list that cannot be read (told) offers nothing to choose: the box
    // shows the position's own series, which stays as it is.
    cbox->setEnabled(series.has_value());
    if (!series) {
        if (!p.POS_SERIES.isEmpty()) {
            cbox->addItem(p.POS_SERIES, p.POS_SERIES);
            cbox->setCurrentIndex(1);
        }
        return;
    }
    for (const SeriesEntry& e : *series) {
        cbox->addItem(e.Text, e.Code);
        // Index 0 is the blank entry, so 0 can stand for "not found yet", and the first match
        // wins. With the series A, B, C and B stored in the position, count() is 3 once B is added
        // and selected becomes 2.
        if (selected == 0 && SameNameOrCode(e.Code, p.POS_SERIES)) selected = cbox->count() - 1;
    }
    // Without a match the blank entry is selected, and cboxClick is called by hand because
    // setCurrentIndex does not emit activated; the position then agrees with the box. An empty
    // list skips this and leaves the stored series alone.
    if (!series->isEmpty()) {
        cbox->setCurrentIndex(selected);
        if (selected == 0) cboxClick();
    }
}

// Takes the code kept as item data, not the text shown; the blank entry gives an empty series.
// SavedSeries is not touched, so reject can undo several choices in a row.
void TF_General::cboxClick() {
    if (Session) Session->EditedPosition().POS_SERIES = cbox->currentData().toString().trimmed();
}

void TF_General::VerifcaNr(QLineEdit* edit) {
    // An emptied box or a 0 takes the least the box means; anything else
    // stays as typed, and Save refuses what is not a number or is below
    // the least.
    bool ok = false;
    // In Edit2 a 0, a 0.0 or mere spaces become 1, in the time boxes 0. Texts such as -3 or abc
    // are neither empty nor zero and are left for Save to judge.
    const double v = edit->text().toDouble(&ok);
    if (edit->text().trimmed().isEmpty() || (ok && v == 0)) {
        const QString want = edit == Edit2 ? QStringLiteral("1") : QStringLiteral("0");
        if (edit->text() != want) edit->setText(want);
    }
}

void TF_General::Button1Click() {
    if (!Session) return;
    for (QLineEdit* e : {Edit2, Edit9, Edit10}) VerifcaNr(e);
    // Both groups are filled by position with plain strings, so a swapped pair would still compile
    // and put a caption or a value in the wrong place.
    const GeneralDataTexts texts{GetMessage(180), GetMessage(181), GetMessage(22), Label2->text(), Label7->text(),
                                 Label8->text(), Label9->text()};
    const GeneralDataInput in{Edit1->text(), Edit2->text(), Edit3->text(), Edit6->text(),
                              Edit8->text(), Edit9->text(), Edit10->text()};
    bool changed = false;
    GeneralBox refused = GeneralBox::None;
    // A box that is not good keeps the dialog open, on that box, and stores nothing.
    FormMessageSink messages(this);
    if (!ApplyGeneralData(Session->EditedPosition(), in, texts, messages, changed, &refused)) {
        QLineEdit* box = nullptr;
        switch (refused) {
            case GeneralBox::Name: box = Edit1; break;
            case GeneralBox::Pieces: box = Edit2; break;
            case GeneralBox::Manufacturing: box = Edit8; break;
            case GeneralBox::Fitting: box = Edit9; break;
            case GeneralBox::OtherOperations: box = Edit10; break;
            case GeneralBox::None: break;
        }
        // The manufacturing box is disabled while its time is computed, and a disabled box cannot
        // take the focus.
        if (box && box->isEnabled()) {
            box->setFocus();
            box->selectAll();
        }
        return;
    }
    SurfaceChanged = changed;
    Saved = true;
    accept();
}

void TF_General::Button2Click() { reject(); }

// Help: the colour box opens the colour picker; every other box its help text.
void TF_General::Button3Click() {
    if (!LastEntered) return;
    if (LastEntered == Edit3) {
        TF_SelCuloare* picker = EnsureForm(F_SelCuloare);
        if (!Edit3->text().isEmpty()) picker->PresetColour = Edit3->text();
        ExecModal(picker, this);
        if (!picker->ChosenColour.isEmpty()) Edit3->setText(picker->ChosenColour);
        // Keeps the test below from opening a help text after the colour picker. The next line
        // edit to get the focus allows help again.
        HelpAllowed = false;
    }
    if (HelpAllowed) Main().ShowHelpText(PositionDialogHelpFile(LastEntered->objectName()), this);
}

// The session is set first because FormShow reads it on showing. After Cancel, reject has already
// put the series back, so both parts of the test are false.
bool ShowGeneral(DesignerSession& session, QWidget* designer) {
    TF_General* d = EnsureForm(F_General);
    d->Session = &session;
    return RunDesignerDialog(session, *d, designer, [&] {
        return d->Saved || session.EditedPosition().POS_SERIES != d->SavedSeries;
    });
}

void TF_General::reject() {
    // Cancel, Escape or the window closed: the series chosen goes back.
    SurfaceChanged = false;
    // Only the series has to be undone, since the other boxes reach the position through Save
    // alone.
    if (Session) Session->EditedPosition().POS_SERIES = SavedSeries;
    QDialog::reject();
}

}  // namespace kesto
