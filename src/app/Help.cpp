/*
 * Holds two separate windows: a browser for the HTML help pages and an editor for one plain text
 * file. OpenHelp finds the start page through HelpStartPage, loads it with Navigate and shows the
 * browser once that worked. For the text window, PrepareTextFile must run first, since it sets
 * HelpFilePath, the file that Save writes back to. From then on the document's modified flag
 * decides whether closing asks about saving, and the read-only state decides whether typing
 * enables Save.
 */
#include "platform/widgets/WidgetDialogs.h"
#include "app/Help.h"

#include <QAction>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/FileCause.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/Main.h"
#include "platform/Files.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/TextBoxes.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TFormHelp* FormHelp = nullptr;
TF_Help* F_Help = nullptr;

TFormHelp::TFormHelp(QWidget* parent) : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("FormHelp"));
    setWindowTitle(QStringLiteral("Help"));
    resize(820, 517);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    auto* bar = new QHBoxLayout;
    bar->addStretch(1);
    BitBtn1 = Named<QToolButton>(this, "BitBtn1");
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_ArrowBack));
    BitBtn1->setFixedSize(26, 26);
    BitBtn2 = Named<QToolButton>(this, "BitBtn2");
    BitBtn2->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    BitBtn2->setFixedSize(26, 26);
    bar->addWidget(BitBtn1);
    bar->addWidget(BitBtn2);
    layout->addLayout(bar);
    wb = Named<QTextBrowser>(this, "wb");
    wb->setOpenExternalLinks(true);
    layout->addWidget(wb, 1);
    connect(BitBtn1, &QToolButton::clicked, wb, &QTextBrowser::backward);
    connect(BitBtn2, &QToolButton::clicked, wb, &QTextBrowser::forward);
    // The browser reports changes of its history, and the two buttons follow. They start disabled
    // below because no page has been visited yet.
    connect(wb, &QTextBrowser::backwardAvailable, BitBtn1, &QToolButton::setEnabled);
    connect(wb, &QTextBrowser::forwardAvailable, BitBtn2, &QToolButton::setEnabled);
    BitBtn1->setEnabled(false);
    BitBtn2->setEnabled(false);
}

bool TFormHelp::Navigate(const QString& path) {
    if (!QFileInfo(path).isFile()) return false;
    wb->setSource(QUrl::fromLocalFile(path));
    // A file that exists but loads as an empty document counts as a failure too, so the caller
    // reports it instead of showing a blank window.
    return !wb->document()->isEmpty();
}

bool TFormHelp::event(QEvent* e) {
    // The caption is taken from the menu item at each activation, so it follows a change of the
    // menu's language. The ampersand marks the underlined letter and is dropped: "&Help" becomes
    // "Help".
    if (e->type() == QEvent::WindowActivate && F_Main && F_Main->Help2) {
        QString caption = F_Main->Help2->text();
        caption.remove(QLatin1Char('&'));
        setWindowTitle(caption);
    }
    return QWidget::event(e);
}

void TFormHelp::keyPressEvent(QKeyEvent* e) {
    // The keypad flag is ignored, but Escape together with Shift, Ctrl or Alt is passed on and
    // does not close the window.
    if (e->key() == Qt::Key_Escape && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

QString HelpStartPage(QString* lastTried) {
    const AppState& s = App();
    // AppDir is joined without a separator, so it has to end with one.
    QString path = s.AppDir + QStringLiteral("help/") + s.LanguageName + QStringLiteral("/index.html");
    if (lastTried) *lastTried = path;
    // A language name that would leave the help folder finds no page.
    if (s.LanguageName.isEmpty() || s.LanguageName.contains(QLatin1Char('/')) ||
        s.LanguageName.contains(QLatin1Char('\\')) || s.LanguageName == QLatin1String("..")) {
        // Dropping the last letter turns "index.html" into "index.htm", so the path reported is
        // the same last candidate as in a normal search that fails.
        path.chop(1);
        if (lastTried) *lastTried = path;
        return QString();
    }
    if (QFileInfo(path).isFile()) return path;
    path.chop(1);
    if (lastTried) *lastTried = path;
    if (QFileInfo(path).isFile()) return path;
    return QString();
}

bool OpenHelp() {
    QString tried;
    const QString page = HelpStartPage(&tried);
    TFormHelp* f = EnsureForm(FormHelp);
    // The message names the last path tried: index.htm when neither page exists, but index.html
    // when that file is there and could not be shown.
    if (page.isEmpty() || !f->Navigate(page)) {
        Dialogs().Message(QStringLiteral("File ") + tried + QStringLiteral(" not found!"));
        return false;
    }
    // Below the menus, where it was last, and in front of a window that stays on top.
    ShowForm(FormHelp);
    return true;
}

TF_Help::TF_Help(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_Help"));
    setWindowTitle(QStringLiteral("Help"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(594, 373);
    auto* layout = new QVBoxLayout(this);
    Memo1 = Named<PlainTextBox>(this, "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    layout->addWidget(Memo1, 1);
    auto* buttons = new QHBoxLayout;
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Change"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Save"));
    MyButton3 = Named<QPushButton>(this, "MyButton3", QStringLiteral("Close"));
    buttons->addWidget(MyButton1);
    buttons->addStretch(1);
    buttons->addWidget(MyButton2);
    buttons->addWidget(MyButton3);
    layout->addLayout(buttons);
    connect(MyButton1, &QPushButton::clicked, this, &TF_Help::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_Help::MyButton2Click);
    connect(MyButton3, &QPushButton::clicked, this, &TF_Help::MyButton3Click);
    SetFormKeys(this, MyButton2, MyButton3);
    // Memo1KeyDown: while the text is editable, any change enables "Save".
    connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
        // PrepareTextFile fills the box while it is read-only, and this test keeps that change
        // from enabling Save.
        if (!Memo1->isReadOnly()) MyButton2->setEnabled(true);
    });
}

// Unlocks the text and enables Save at once, before anything has been typed.
void TF_Help::MyButton1Click() {
    Memo1->setReadOnly(false);
    MyButton2->setEnabled(true);
}

bool TF_Help::MyButton2Click() {
    // When writing fails, the text stays marked as modified, so closing still asks about it.
    if (!WriteFileTelling(HelpFilePath, Memo1->toPlainText().toUtf8(), DialogsSink())) return false;
    Memo1->document()->setModified(false);
    if (!Memo1->isReadOnly()) MyButton2->setEnabled(false);
    return true;
}

void TF_Help::MyButton3Click() {
    // accept() does not pass through reject(), so this way out has to ask for itself. Escape and
    // the close box arrive at reject(), which asks there.
    if (!TakeCloseAnswer()) return;
    accept();
}

void TF_Help::reject() {
    if (!TakeCloseAnswer()) return;
    QDialog::reject();
}

CloseAnswer TF_Help::AskAboutUnsavedInput() {
    // A hidden viewer or an unchanged text has nothing to save, so no question is put.
    if (!isVisible() || !Memo1->document()->isModified()) return true;
    const QString question = GetMessageOr(kMsgSaveTextFileChanges, QStringLiteral("The changes of %1 are not saved. Save them?"))
                                 .arg(QFileInfo(HelpFilePath).fileName());
    // Saving from the question uses the same method as the Save button, whose false result tells
    // that the file was not written.
    return AskToStoreOnClosing(this, question, [this] { return MyButton2Click(); });
}

void PrepareTextFile(TF_Help* viewer, const QString& fileName, bool updatesMode) {
    viewer->setWindowTitle(updatesMode ? GetMessageOr(kMsgTextViewerUpdates, QStringLiteral("Updates"))
                                       : GetMessageOr(kMsgTextViewerHelp, QStringLiteral("Help")));
    viewer->HelpFilePath = App().AppDir + fileName;
    // Read-only has to be set before the text is replaced, or the textChanged handler would treat
    // the loading as typing.
    viewer->Memo1->setReadOnly(true);
    viewer->Memo1->clear();
    QByteArray data;
    // A file that is missing or cannot be read leaves the box empty, without a message from here.
    if (QFile::exists(viewer->HelpFilePath) && ReadWholeFile(viewer->HelpFilePath, data))
        viewer->Memo1->setPlainText(QString::fromUtf8(data));
    // Filling the box is not an edit by the user; with the flag cleared, closing an untouched text
    // asks nothing.
    viewer->Memo1->document()->setModified(false);
    viewer->MyButton2->setEnabled(false);
}

void LoadTextFile(TF_Help* viewer, const QString& fileName, bool updatesMode) {
    PrepareTextFile(viewer, fileName, updatesMode);
    ExecModal(viewer);
}

}  // namespace kesto
