#include "exchange/Import.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QTableWidget>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "exchange/CopyProgress.h"
#include "exchange/ProjectGrid.h"
#include "exchange/ImportGlazingSets.h"
#include "exchange/ImportItems.h"
#include "exchange/ImportOptParam.h"
#include "exchange/ImportProfiles.h"
#include "exchange/ImportSeriesSets.h"
#include "exchange/ImportSetHelp.h"
#include "exchange/ImportSets.h"
#include "exchange/engine/ProjectImport.h"
#include "exchange/pickers/CatalogPicker.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"
#include "projects/engine/Projects.h"

namespace kesto {

TF_Import* F_Import = nullptr;

TF_Import::TF_Import(QWidget* parent)
    : QWidget(parent, Qt::Window),
      file_(QStringLiteral("import-") + QUuid::createUuid().toString(QUuid::WithoutBraces)) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_Import"));
    setWindowTitle(QStringLiteral("Import"));
    setMinimumSize(712, 431);
    ShowModal = [this](QDialog* form) { ExecPickerOver(form, this); };

    DBGrid1 = MakeProjectGrid(this, {40, 114, 199, 132});

    Label1 = Named<QLabel>(this, "Label1");
    p = Named<QProgressBar>(this, "p");
    Label1->hide();
    p->hide();
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Import"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Cancel"));

    auto* bottom = new QHBoxLayout;
    auto* progress = new QVBoxLayout;
    progress->addWidget(Label1);
    progress->addWidget(p);
    bottom->addLayout(progress, 1);
    bottom->addWidget(MyButton1, 0, Qt::AlignBottom);
    bottom->addWidget(MyButton2, 0, Qt::AlignBottom);
    auto* main = new QVBoxLayout(this);
    main->addWidget(DBGrid1, 1);
    main->addLayout(bottom);

    connect(MyButton1, &QPushButton::clicked, this, &TF_Import::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_Import::MyButton2Click);
    SetFormKeys(this, nullptr, MyButton2);
}

bool TF_Import::RunOpenDialog() {
    // Without a title of its own the dialog shows the platform's "Open", in
    // the chosen language.
    const auto file = Dialogs().ChooseOpenFile(QString(), GetMessageOr(kMsgKestoProjects, QStringLiteral("Kesto projects")) + QStringLiteral(" (*.kpr)|*.kpr"));
    if (!file || file->isEmpty()) return false;
    FileName = *file;
    if (!FileName.endsWith(QLatin1String(".kpr"), Qt::CaseInsensitive) && !FileName.contains(QLatin1Char('.')))
        FileName += QStringLiteral(".kpr");
    if (running_) return true;
    // The file is read now: one that is refused is told at once, and a window
    // not yet shown is not opened for it (an open one lists the new file).
    return OpenFile();
}

void TF_Import::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    if (e->spontaneous() || running_) return;
    // A file read by the open dialog just before is not read again.
    if (file_.IsConnected()) return;
    Label1->clear();
    Label1->hide();
    OpenFile(true);
}

bool TF_Import::OpenFile(bool messageWhenShown) {
    projects_.clear();
    DBGrid1->setRowCount(0);
    CollectedMessages failed;
    if (!OpenExchangeFile(file_, FileName, failed) || !ReadProjectSummaries(file_, projects_, failed)) {
        file_.Close();
        const QString error = failed.Texts.join(QLatin1Char('\n'));
        // Nothing to import: the button is off and the window says why.
        MyButton1->setEnabled(false);
        Label1->setText(error);
        Label1->show();
        if (messageWhenShown)
            QTimer::singleShot(0, this, [error] { DialogsSink().Message(error, MsgIcon::Error); });
        else
            DialogsSink().Message(error, MsgIcon::Error);
        return false;
    }
    MyButton1->setEnabled(true);
    Label1->clear();
    Label1->hide();
    FillProjectGrid(DBGrid1, projects_);
    return true;
}

QList<int32_t> TF_Import::SelectedProjects() const { return SelectedProjectRows(DBGrid1, projects_); }

void TF_Import::Select(const QList<int32_t>& filePgs) { SelectProjectRows(DBGrid1, projects_, filePgs); }

std::optional<QString> TF_Import::SettleName(QString name, const QStringList& chosenBefore) {
    for (;;) {
        QString ask = GetMessage(231);
        // A name File > New refuses (it would name the project's folder and
        // files) is refused here too, with its message, before another is asked.
        const ProjectNameCheck form = CheckNewProjectName(App().ADOConnection1, name);
        // A free name whose folder a project deleted before left with its
        // files is refused as File > New refuses it.
        const QString leftover =
            form == ProjectNameCheck::Ok ? EarlierProjectFolderRefusal(App(), name.trimmed()) : QString();
        if (form == ProjectNameCheck::Refused || form == ProjectNameCheck::Empty || !leftover.isEmpty()) {
            if (!leftover.isEmpty())
                Dialogs().Message(leftover, windowTitle(), MsgIcon::Warning);
            else if (form == ProjectNameCheck::Refused)
                Dialogs().Message(GetMessage(179));
            else
                Dialogs().Message(GetMessageOr(kMsgProjectNeedsName, QStringLiteral("The project needs a name: type one.")),
                                  windowTitle(), MsgIcon::Warning);
            ask = GetMessageOr(kMsgOtherProjectName, QStringLiteral("New name of the project:"));
        } else {
            const std::optional<bool> taken = ProjectNameTaken(App().ADOConnection1, name);
            if (!taken) {
                // Nothing is taken in, and the window stays for another try.
                Dialogs().Message(GetMessageOr(kMsgProjectNotTakenIn,
                                               QStringLiteral("The project \"%1\" was not taken in: %2"))
                                      .arg(name.trimmed(), App().ADOConnection1.LastError()),
                                  windowTitle(), MsgIcon::Error);
                nameNotRead_ = true;
                return std::nullopt;
            }
            if (!*taken && !chosenBefore.contains(name.trimmed(), Qt::CaseInsensitive)) return name;
            if (!Dialogs().AskYesNo(GetMessage(236))) return std::nullopt;
        }
        const std::optional<QString> other = Dialogs().InputText(GetMessage(230), ask, name);
        if (!other) return std::nullopt;
        name = *other;
    }
}

void TF_Import::MyButton1Click() {
    if (running_ || !file_.IsConnected()) return;
    Imported.clear();
    // The names first: every question is asked before anything is written.
    std::vector<ProjectToImport> chosen;
    QStringList names;
    nameNotRead_ = false;
    for (const int32_t pg : SelectedProjects()) {
        QString name;
        for (const ProjectSummary& s : projects_)
            if (s.nr == pg) name = s.name;
        const std::optional<QString> settled = SettleName(name, names);
        if (nameNotRead_) return;
        if (!settled) continue;  // skipped by the user
        chosen.push_back({pg, *settled});
        names << *settled;
    }
    CollectedMessages failed;
    const auto copy = [&](const ProjectCopyCallbacks& cb) {
        return ImportProjects(file_, App().ADOConnection1, chosen, cb, &Imported, failed);
    };
    const bool ok = RunWithCopyProgress(Label1, p, {MyButton1, DBGrid1}, running_, stop_, copy);
    if (!ok) {
        // The project that failed left nothing; those before it are in.
        if (!stop_) DialogsSink().Message(failed.Texts.join(QLatin1Char('\n')), MsgIcon::Error);
        return;
    }
    ImportCatalogRows();
    close();
}

void TF_Import::ImportCatalogRows() {
    // Each window is shown when its table of the file holds a row.
    auto has = [this](const QString& table) {
        const auto n = file_.Scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table));
        return n && n->toInt() > 0;
    };
    auto run = [&](auto*& global, const QString& table) {
        if (!has(table)) return;
        auto* form = EnsureForm(global);
        form->File = &file_;
        ShowModal(form);
        form->File = nullptr;
    };
    run(F_ImportItems, QStringLiteral("Items"));
    run(F_ImportProfiles, QStringLiteral("Profiles"));
    run(F_ImportSets, QStringLiteral("Sets"));
    run(F_ImportGlazingSets, QStringLiteral("GEAM"));
    run(F_ImportOptParam, QStringLiteral("Opt_Params"));
    run(F_ImportSetHelp, QStringLiteral("Set_Help"));
    run(F_ImportSeriesSets, QStringLiteral("Series_Sets"));
    // The calculation and the pickers see the imported rows from now on.
    Database& settings = App().ADOConnection2;
    LoadItems(settings, DialogsSink());
    LoadProfiles(settings, DialogsSink());
    LoadSets(settings, DialogsSink());
    ResetExpandedSets();
}

void TF_Import::MyButton2Click() {
    if (running_) {
        stop_ = true;
        return;
    }
    close();
}

void TF_Import::closeEvent(QCloseEvent* e) {
    if (running_) {
        stop_ = true;
        e->ignore();
        return;
    }
    file_.Close();
    QWidget::closeEvent(e);
}

CloseAnswer TF_Import::AskAboutUnsavedInput() {
    if (running_) stop_ = true;
    return !running_;
}

}  // namespace kesto
