#pragma once
// "Import": the projects of a project exchange file (".kpr"). The chosen
// ones are read into the PROJECTS database under new numbers; a project whose
// name is taken is imported under a name the user gives, or skipped. Then the
// file's catalog rows are offered table by table in the catalog import
// windows, and the catalog caches are read again. Each project is imported
// whole or not at all.

#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "app/widgets/UnsavedInput.h"
#include "exchange/engine/ExchangeFile.h"
#include "platform/Database.h"

class QDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace kesto {

class TF_Import : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_Import(QWidget* parent = nullptr);

    // The open dialog of project exchange files; true when a file was chosen
    // (it is kept in FileName) and could be read; a refused file is told.
    bool RunOpenDialog();
    QString FileName;

    QTableWidget* DBGrid1 = nullptr;  // the file's projects, several selectable
    QPushButton* MyButton1 = nullptr;  // Import
    QPushButton* MyButton2 = nullptr;  // Cancel
    QLabel* Label1 = nullptr;          // the project being imported
    QProgressBar* p = nullptr;

    // Opens FileName and lists its projects (the window does it when shown);
    // a file that is refused is named in a message, lists nothing, and leaves
    // the Import button off with the reason shown above it. While the window
    // is being shown the message waits until it is on the screen, so that it
    // opens over it, not behind a window that stays on top.
    bool OpenFile(bool messageWhenShown = false);
    QList<int32_t> SelectedProjects() const;  // file numbers, in the list's order
    void Select(const QList<int32_t>& filePgs);

    void MyButton1Click();
    void MyButton2Click();

    // How a catalog import window is shown: modally over this window.
    std::function<void(QDialog* form)> ShowModal;
    // The new numbers of the projects of the last import.
    QList<int32_t> Imported;
    Database& File() { return file_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Asked before the program's windows close: an import under way is told to
    // stop, as closing the window does, and keeps every window open (false).
    CloseAnswer AskAboutUnsavedInput() override;

private:
    // The name a project is imported under: `name` when no project has it
    // and File > New would take it, else one the user gives; nothing when the
    // user skips the project.
    std::optional<QString> SettleName(QString name, const QStringList& chosenBefore);
    // Set by SettleName when the names of PROJECTS could not be read.
    bool nameNotRead_ = false;
    void ImportCatalogRows();

    Database file_;
    std::vector<ProjectSummary> projects_;
    bool running_ = false;
    bool stop_ = false;
};

extern TF_Import* F_Import;

}  // namespace kesto
