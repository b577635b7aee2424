/*
 * Offers the stored codes in a one-column grid and lets the user open or copy one. A click only
 * fills Edit1; both actions take the code from that box, not from the grid's selection. Opening
 * passes the design through three shapes: SetHelpItems as read from the database, a SetHelpTree,
 * and the widgets of the shared editor, then back the same way when the editor reports a save.
 * Copying skips the tree and the editor and saves the items read under another code. Every save
 * attempt ends with Requery, so the grid shows what the table then holds.
 */
#include "dialogs/Sethelp.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "dialogs/Setpropeditor.h"
#include "dialogs/engine/SetHelp.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/WidgetDialogs.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_SetHelp* F_SetHelp = nullptr;

TF_SetHelp::TF_SetHelp(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_SetHelp"));
    setWindowTitle(QStringLiteral("Set Help"));
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    resize(335, 400);
    setMinimumSize(335, 400);
    setMaximumWidth(335);

    grid = Named<QTableWidget>(this, "grid", 0, 1);
    grid->setGeometry(8, 8, 312, 293);
    grid->setColumnWidth(0, 275);
    grid->setHorizontalHeaderLabels({QStringLiteral("Code")});
    grid->verticalHeader()->hide();
    // The codes take the grid's whole width.
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    Edit1 = Named<QLineEdit>(this, "Edit1");
    Edit1->setGeometry(8, 313, 153, 21);
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("OK"));
    MyButton1->setGeometry(183, 312, 65, 25);
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Copy"));
    MyButton2->setGeometry(255, 312, 65, 25);
    MyButton3 = Named<QPushButton>(this, "MyButton3", QStringLiteral("Close"));
    MyButton3->setGeometry(113, 344, 100, 25);

    // MyButton1Click reads editor.Saved as soon as this returns, so a replacement must also block
    // until the editing is over.
    RunEditor = [this](TEditorResurse& editor) { ExecModal(&editor, this); };
    connect(grid, &QTableWidget::cellClicked, this, [this](int row, int) { GridClick(row); });
    connect(grid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        // The box is filled first because MyButton1Click looks at nothing else.
        GridClick(row);
        MyButton1Click();
    });
    connect(MyButton1, &QPushButton::clicked, this, [this] { MyButton1Click(); });
    connect(MyButton2, &QPushButton::clicked, this, [this] { MyButton2Click(); });
    connect(MyButton3, &QPushButton::clicked, this, [this] { close(); });
    SetFormKeys(this, MyButton1, MyButton3);
}

void TF_SetHelp::ApplyAdminMode() { MyButton2->setVisible(HasApp() && App().AdministratorMode); }

void TF_SetHelp::showEvent(QShowEvent* e) {
    ApplyAdminMode();
    Requery();
    QWidget::showEvent(e);
}

void TF_SetHelp::Requery() {
    // Dialogs that cannot be read are told so; the list keeps what it showed.
    const std::optional<QStringList> read = SetHelpCodes(App().ADOConnection2, DialogsSink());
    if (!read) return;
    const QStringList& codes = *read;
    // Surplus rows are dropped here; setItem below hands each item to the grid, which deletes the
    // one it replaces.
    grid->setRowCount(int(codes.size()));
    for (int r = 0; r < int(codes.size()); ++r) grid->setItem(r, 0, new QTableWidgetItem(codes[r]));
}

void TF_SetHelp::GridClick(int row) {
    // A cell without an item leaves the box as it was.
    if (const QTableWidgetItem* item = grid->item(row, 0)) Edit1->setText(item->text());
}

void TF_SetHelp::MyButton1Click() {
    const QString code = Edit1->text();
    if (code.isEmpty()) return;
    Database& db = App().ADOConnection2;
    SetHelpItems list;
    SetHelpTree tree;
    // A failed read stops here, before the editor opens, so an incomplete design can never be
    // saved over the stored one.
    if (CollectedMessages notRead; !LoadSetHelp(db, list, code, notRead)) {
        Dialogs().Message(notRead.Texts.join(QLatin1Char('\n')), GetMessage(15), MsgIcon::Error);
        return;
    }
    BuildSetHelpTree(list, tree);
    TEditorResurse& editor = *EnsureForm(EditorResurse);
    LoadDefinitionIntoEditor(editor, tree);
    // Cleared here as well as in the editor's showEvent: a RunEditor that is empty or never shows
    // the editor must not leave an earlier 1 behind.
    editor.Saved = 0;
    if (RunEditor) RunEditor(editor);
    // Only an administrator's design is stored.
    if (editor.Saved != 1 || !App().AdministratorMode) return;
    // The way back: widgets to tree, tree to items, items to database. Each step reads what the
    // one before it wrote.
    SaveEditorToDefinition(editor, tree);
    FlattenSetHelpTree(list, tree);
    CollectedMessages failed;
    if (!SaveSetHelp(db, list, failed))
        Dialogs().Message(failed.Texts.join(QLatin1Char('\n')), GetMessage(15), MsgIcon::Error);
    Requery();
}

void TF_SetHelp::MyButton2Click() {
    const QString code = Edit1->text();
    // The rights are tested again because this method can be called without the button, which is
    // merely hidden.
    if (code.isEmpty() || !App().AdministratorMode) return;
    Database& db = App().ADOConnection2;
    SetHelpItems list;
    if (CollectedMessages notRead; !LoadSetHelp(db, list, code, notRead)) {
        Dialogs().Message(notRead.Texts.join(QLatin1Char('\n')), GetMessage(15), MsgIcon::Error);
        return;
    }
    const std::optional<QString> answer =
        Dialogs().InputText(QStringLiteral("New Code"), QStringLiteral("New Code"), QString());
    if (!answer || answer->isEmpty()) return;
    // A dialog of that code is replaced only when the user says so.
    const std::optional<bool> taken = SetHelpCodeExists(db, *answer, DialogsSink());
    // No value means the existence check gave no answer; nothing is written then, since a dialog
    // could be replaced unasked.
    if (!taken) return;
    if (*taken &&
        !Dialogs().AskYesNo(GetMessage(4003) + QStringLiteral("\n") + *answer, QString(), MsgIcon::Question, Answer::No))
        return;
    // Only the code changes; the rest of the items is saved as it was read.
    list.Code = *answer;
    CollectedMessages failed;
    if (!SaveSetHelp(db, list, failed))
        Dialogs().Message(failed.Texts.join(QLatin1Char('\n')), GetMessage(15), MsgIcon::Error);
    Requery();
}

}  // namespace kesto
