#pragma once
// The two help windows: the help browser with the HTML pages of the current
// language (Help, Help), and the text viewer of a plain file of the program
// folder (the change log, the help texts of the position dialogs).

#include <QDialog>
#include <QString>
#include <QWidget>

#include "app/widgets/UnsavedInput.h"

class QKeyEvent;
class QPlainTextEdit;
class QPushButton;
class QTextBrowser;
class QToolButton;

namespace kesto {

class TFormHelp : public QWidget {
    Q_OBJECT
public:
    explicit TFormHelp(QWidget* parent = nullptr);
    QTextBrowser* wb = nullptr;
    QToolButton* BitBtn1 = nullptr;  // back
    QToolButton* BitBtn2 = nullptr;  // forward
    // Shows a local page; false when it cannot be shown.
    bool Navigate(const QString& path);

protected:
    bool event(QEvent* e) override;  // FormActivate: caption from the menu
    // Escape closes the window.
    void keyPressEvent(QKeyEvent* e) override;
};

extern TFormHelp* FormHelp;

// The start page of the current language: help/<LanguageName>/index.html, or
// index.htm; empty when neither exists. `lastTried` receives the last path tried.
QString HelpStartPage(QString* lastTried = nullptr);
// Help, Help: opens the help browser at the start page, or reports
// "File <path> not found!".
bool OpenHelp();

// Every way out (Close, Escape, the close box) asks first about a text
// changed and not saved.
class TF_Help : public QDialog, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_Help(QWidget* parent = nullptr);
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* MyButton1 = nullptr;  // Change
    QPushButton* MyButton2 = nullptr;  // Save
    QPushButton* MyButton3 = nullptr;  // Close
    QString HelpFilePath;

    void MyButton1Click();
    // Writes the text back; false (and the error shown) when it cannot.
    bool MyButton2Click();
    void MyButton3Click();
    void reject() override;

protected:
    CloseAnswer AskAboutUnsavedInput() override;
};

extern TF_Help* F_Help;

// Fills the viewer with `fileName` of the program folder (read-only, "Save"
// off; titled "Updates" or "Help" in the user's language) without showing it.
void PrepareTextFile(TF_Help* viewer, const QString& fileName, bool updatesMode);
// PrepareTextFile, then the viewer shown modal until it is closed.
void LoadTextFile(TF_Help* viewer, const QString& fileName, bool updatesMode);

}  // namespace kesto
