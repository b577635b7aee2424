#include "platform/widgets/WidgetDialogs.h"
#include "platform/widgets/Named.h"
#include "projects/Filenew.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/engine/ProjectCommands.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "projects/Editpositions.h"
#include "projects/Projectheader.h"
#include "projects/Searchname.h"
#include "projects/engine/Projects.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_FileNew* F_FileNew = nullptr;

TF_FileNew::TF_FileNew(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_FileNew"));
    setWindowTitle(QStringLiteral("New project"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    Label1 = Named<QLabel>(this, "Label1", QStringLiteral("Project name"));
    Edit1 = Named<QLineEdit>(this, "Edit1");
    CheckBox1 = Named<QCheckBox>(this, "CheckBox1", QStringLiteral("Copy from project"));
    Edit2 = Named<QLineEdit>(this, "Edit2");
    Edit2->setEnabled(false);
    Button3 = Named<QPushButton>(this, "Button3", QStringLiteral("Search"));
    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("OK"));
    Button2 = Named<QPushButton>(this, "Button2", QStringLiteral("Cancel"));
    connect(CheckBox1, &QCheckBox::clicked, this, [this] { CheckBox1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    SetFormKeys(this, Button1, Button2);

    auto* g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0);
    g->addWidget(Edit1, 0, 1, 1, 2);
    g->addWidget(CheckBox1, 1, 0);
    g->addWidget(Edit2, 1, 1);
    g->addWidget(Button3, 1, 2);
    g->addWidget(Button1, 2, 1);
    g->addWidget(Button2, 2, 2);
    setFixedSize(sizeHint().expandedTo(QSize(420, 120)));
}

void TF_FileNew::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous()) return;
    // Each opening starts on an empty project: no name, nothing to copy
    // from, and no search for it until "Copy from project" is ticked.
    Edit1->clear();
    CheckBox1->setChecked(false);
    CheckBox1Click();
}

// The project box and Search follow the tick: a project to copy from is
// searched for, and shown, only while the copy is asked for.
void TF_FileNew::CheckBox1Click() {
    Button3->setEnabled(CheckBox1->isChecked());
    if (!CheckBox1->isChecked()) Edit2->clear();
}

void TF_FileNew::Button3Click() {
    AppState& s = App();
    const QString kept = s.ProjectDirName;
    s.ProjectDirName.clear();
    s.SearchOpensProject = false;
    ExecModal(EnsureForm(F_SearchName), this);
    // A search left without a project keeps the project chosen before.
    if (!s.ProjectDirName.isEmpty()) Edit2->setText(s.ProjectDirName);
    s.ProjectDirName = kept;
}

void TF_FileNew::Button2Click() { close(); }

void TF_FileNew::Button1Click() {
    AppState& s = App();
    const QString name = Edit1->text();
    // A name refused goes back to the name box, whichever way OK was
    // pressed: the mouse on OK left the focus there.
    switch (CheckNewProjectName(s.ADOConnection1, name)) {
    case ProjectNameCheck::Empty:
        Dialogs().Message(GetMessageOr(kMsgProjectNeedsName, QStringLiteral("The project needs a name: type one.")),
                          windowTitle(), MsgIcon::Warning);
        Edit1->setFocus();
        return;
    case ProjectNameCheck::Refused:
        Dialogs().Message(GetMessage(179));
        Edit1->setFocus();
        return;
    case ProjectNameCheck::Exists:
        Dialogs().Message(GetMessage(61), GetMessage(15), MsgIcon::Error);
        Edit1->setFocus();
        return;
    case ProjectNameCheck::NotRead:
        Dialogs().Message(ProjectsNotRead(s.ADOConnection1), windowTitle(), MsgIcon::Error);
        Edit1->setFocus();
        return;
    case ProjectNameCheck::Ok:
        break;
    }
    // The files of a project deleted before are not taken over unseen.
    if (const QString refusal = EarlierProjectFolderRefusal(s, name); !refusal.isEmpty()) {
        Dialogs().Message(refusal, windowTitle(), MsgIcon::Warning);
        Edit1->setFocus();
        return;
    }

    // A source that is not there leaves the open project as it is.
    if (CheckBox1->isChecked()) {
        const std::optional<StoredProject> source = FindStoredProject(s.ADOConnection1, Edit2->text());
        if (!source || source->Nr == -1) {
            Dialogs().Message(source ? GetMessage(62) : ProjectsNotRead(s.ADOConnection1), GetMessage(15),
                              MsgIcon::Error);
            return;
        }
    }
    // The project open so far closes first, with its windows: none of them
    // may go on working on it once the new one is current.
    if (!CloseOpenProject()) return;

    if (!CheckBox1->isChecked()) {
        s.ProjectDirName = name;
        Main().SetCommandEnabled(QStringLiteral("Edit1"), true);
        Main().SetCommandEnabled(QStringLiteral("Open1"), false);
        close();
        s.CurrentProject = -1;
        s.LastPositionNr.clear();
        s.ParentPositionName.clear();
        Main().SetCommandEnabled(QStringLiteral("Delete1"), false);
        Main().SetCommandEnabled(QStringLiteral("Close1"), false);
        ShowHeaderOfNewProject();
        return;
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    CollectedMessages failed;
    const int32_t nr = CopyProject(s, Edit2->text(), name, failed);
    QApplication::restoreOverrideCursor();
    if (nr < 0) {
        // No project is made current; the form stays open.
        Dialogs().Message(failed.Texts.join(QLatin1Char('\n')), GetMessage(15), MsgIcon::Error);
        return;
    }
    close();
    // The copy opens as it is stored, as File > Open opens a project: its
    // header's showing copies nothing into what the program holds of it.
    if (const auto row = LoadProjectRow(s.ADOConnection1, nr)) {
        ApplyOpenedProject(s, *row, LoadProjectPreferences(s.ADOConnection1, nr));
    } else {
        s.ProjectDirName = name;
        s.CurrentProject = nr;
        s.LastPositionNr.clear();
        s.ParentPositionName.clear();
    }
    Main().SetCommandEnabled(QStringLiteral("Delete1"), true);
    Main().SetCommandEnabled(QStringLiteral("Close1"), true);
    ShowHeaderOfNewProject();
}

void TF_FileNew::ShowHeaderOfNewProject() {
    TF_ProjectHeader* header = ShowForm(F_ProjectHeader);
    // Showing the header clears the flag: it is set after.
    header->OpenPositionsAfterSave = true;
    Main().SetCommandEnabled(QStringLiteral("Edit1"), true);
    Main().ShowProjectCaption();
}

}  // namespace kesto
