#pragma once
// "Export": the projects of the PROJECTS database; the chosen ones are
// written into a project exchange file (".kpr") with their positions and the
// catalog rows of their per-project lists. The export runs with a progress
// bar; Cancel or closing the window stops it, and a stopped or failed export
// leaves an existing file as it was.

#include <QList>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <vector>

#include "app/widgets/UnsavedInput.h"
#include "exchange/engine/ExchangeFile.h"

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

namespace kesto {

class TRadioGroup;

class TF_Export : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_Export(QWidget* parent = nullptr);

    QTableWidget* DBGrid1 = nullptr;  // the projects, several selectable
    TRadioGroup* RadioGroup1 = nullptr;  // "Sort by": Nr, Name, Date
    QPushButton* MyButton1 = nullptr;  // Export
    QPushButton* MyButton2 = nullptr;  // Cancel
    QLabel* Label1 = nullptr;          // the project being exported
    QProgressBar* p = nullptr;

    // Re-reads the project list.
    void Reload();
    void SortBy(int column);  // 0 number, 1 name, 2 date
    // The numbers of the selected projects, in the list's order.
    QList<int32_t> SelectedProjects() const;
    void Select(const QList<int32_t>& projects);

    // Asks for the target file and exports the selected projects.
    void MyButton1Click();
    // Stops a running export, else closes.
    void MyButton2Click();
    // Exports to `target` (no question); true when the file was written.
    bool ExportTo(const QString& target);
    bool Running() const { return running_; }

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    // Asked before the program's windows close: an export under way is told to
    // stop, as closing the window does, and keeps every window open (false).
    CloseAnswer AskAboutUnsavedInput() override;

private:
    void Fill();

    std::vector<ProjectSummary> projects_;
    bool running_ = false;
    bool stop_ = false;
    bool closeAfter_ = false;  // the window was closed while exporting
};

extern TF_Export* F_Export;

}  // namespace kesto
