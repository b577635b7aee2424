/*
 * Builds the export window and runs its one long job. Showing the window reads the project
 * summaries into projects_, and a sort reorders that list and refills the grid from it, so the
 * selection is carried across as project numbers. ExportTo hands the selected numbers to the copy,
 * which keeps the window responsive; Cancel, closing the window or closing the program can
 * therefore arrive in mid-run, and they only set flags that the run acts on.
 */
#include "exchange/Export.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/Translate.h"
#include "exchange/CopyProgress.h"
#include "exchange/ProjectGrid.h"
#include "exchange/engine/ProjectExport.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_Export* F_Export = nullptr;

TF_Export::TF_Export(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_Export"));
    setWindowTitle(QStringLiteral("Export"));
    setMinimumSize(741, 437);

    DBGrid1 = MakeProjectGrid(this, {40, 107, 180, 127});

    RadioGroup1 = Named<TRadioGroup>(this, "RadioGroup1", QStringLiteral("Sort by"),
                                     QStringList{QStringLiteral("Nr"), QStringLiteral("Name"), QStringLiteral("Date")});
    // Set before the signal is connected below, so no sort runs while the window is still being
    // built.
    RadioGroup1->SetItemIndex(0);

    Label1 = Named<QLabel>(this, "Label1");
    p = Named<QProgressBar>(this, "p");
    Label1->hide();
    p->hide();

    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Export"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Cancel"));

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(RadioGroup1);
    auto* progress = new QVBoxLayout;
    progress->addWidget(Label1);
    progress->addWidget(p);
    bottom->addLayout(progress, 1);
    bottom->addWidget(MyButton1, 0, Qt::AlignBottom);
    bottom->addWidget(MyButton2, 0, Qt::AlignBottom);
    auto* main = new QVBoxLayout(this);
    main->addWidget(DBGrid1, 1);
    main->addLayout(bottom);

    connect(RadioGroup1, &TRadioGroup::ItemIndexChanged, this, [this](int i) { SortBy(i); });
    connect(MyButton1, &QPushButton::clicked, this, &TF_Export::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_Export::MyButton2Click);
    SetFormKeys(this, nullptr, MyButton2);
}

void TF_Export::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Spontaneous show events come from the window system, such as a restore after minimising, and
    // must not reset the sort order. During an export the list must stay as it is.
    if (e->spontaneous() || running_) return;
    Label1->clear();
    RadioGroup1->SetItemIndex(0);
    Reload();
}

void TF_Export::Reload() {
    ReadProjectSummaries(App().ADOConnection1, projects_, DialogsSink());
    // An index of -1, no button chosen, becomes 0 and sorts by number.
    SortBy(std::max(0, RadioGroup1->ItemIndex()));
}

void TF_Export::SortBy(int column) {
    const QList<int32_t> selected = SelectedProjects();
    // The sort is stable, so equal keys keep their earlier order: sorting by date and then by name
    // leaves projects of the same name in date order. A column other than 1 or 2 sorts by number.
    std::stable_sort(projects_.begin(), projects_.end(), [column](const ProjectSummary& a, const ProjectSummary& b) {
        if (column == 1) return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
        if (column == 2) return a.date < b.date;
        return a.nr < b.nr;
    });
    Fill();
    Select(selected);
}

void TF_Export::Fill() { FillProjectGrid(DBGrid1, projects_); }

QList<int32_t> TF_Export::SelectedProjects() const { return SelectedProjectRows(DBGrid1, projects_); }

void TF_Export::Select(const QList<int32_t>& projects) { SelectProjectRows(DBGrid1, projects_, projects); }

void TF_Export::MyButton1Click() {
    if (running_) return;
    const auto target = Dialogs().ChooseSaveFile(windowTitle(), GetMessageOr(kMsgKestoProjects, QStringLiteral("Kesto projects")) + QStringLiteral(" (*.kpr)|*.kpr"),
                                                 QString(), QStringLiteral("kpr"));
    if (!target || target->isEmpty()) return;
    QString path = *target;
    // "Jobs" becomes "Jobs.kpr" and "Jobs.old" becomes "Jobs.old.kpr", while "Jobs.KPR" is kept.
    if (!path.endsWith(QLatin1String(".kpr"), Qt::CaseInsensitive)) path += QStringLiteral(".kpr");
    if (ExportTo(path)) close();
}

bool TF_Export::ExportTo(const QString& target) {
    if (running_) return false;
    closeAfter_ = false;
    CollectedMessages failed;
    const auto copy = [&](const ExportCallbacks& cb) {
        return ExportProjects(App().ADOConnection1, App().ADOConnection2, SelectedProjects(), target, cb, failed);
    };
    // MyButton2 is left out of the disabled controls because it has to stay clickable to stop the
    // run. running_ and stop_ go in by reference, so the handlers below see and change the state
    // of this very run.
    const bool ok = RunWithCopyProgress(Label1, p, {MyButton1, DBGrid1}, running_, stop_, copy);
    // A fault of the file itself comes named with its cause in the user's language.
    const QString error = failed.Texts.join(QLatin1Char('\n'));
    // A stop asked for by the user needs no message.
    if (!ok && !stop_) DialogsSink().Message(error, MsgIcon::Error);
    // The close put off by closeEvent is made up here, after the run, because closeEvent refuses
    // as long as running_ is set.
    if (closeAfter_) {
        closeAfter_ = false;
        close();
    }
    return ok;
}

void TF_Export::MyButton2Click() {
    if (running_) {
        // Without closeAfter_ the window stays open after the stop, ready for another export.
        stop_ = true;
        return;
    }
    close();
}

void TF_Export::closeEvent(QCloseEvent* e) {
    // Closing while an export runs stops it; the window closes once it has.
    if (running_) {
        stop_ = true;
        closeAfter_ = true;
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

CloseAnswer TF_Export::AskAboutUnsavedInput() {
    if (running_) stop_ = true;
    // Setting stop_ does not end the run at once: the copy notices it only when control returns to
    // it, so the answer stays false until a later request.
    return !running_;
}

}  // namespace kesto
