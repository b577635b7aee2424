#pragma once
// "Report title and description": the editor of the title ("report" + N + ".rt")
// and description ("report" + N + ".rd") of each report number, one tab each.
// The report window's title block prints them on the first page.

#include <QStringList>
#include <QWidget>
#include <array>

#include "app/widgets/UnsavedInput.h"
#include "reports/output/engine/ReportTexts.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

namespace kesto {

class TF_HeaderFooter : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_HeaderFooter(QWidget* parent = nullptr);

    QTabBar* TabControl1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* MyButton3 = nullptr;  // Save only this report info
    QPushButton* MyButton1 = nullptr;  // Save All
    QPushButton* MyButton2 = nullptr;  // Close

    // The lines of each title and description file while the form is shown.
    std::array<QStringList, kReportTitleCount> ReportTitles;
    std::array<QStringList, kReportTitleCount> ReportDescriptions;

    void FormShow();
    void FormClose();
    void TabControl1Changing(int leaving);
    void TabControl1Change(int entered);
    // Each returns false (the user was told which file) when a file could not be written.
    bool MyButton3Click();
    bool MyButton1Click();
    void MyButton2Click();
    bool SaveTabFiles(int n, QStringList* failed);
    // Writes every tab's files as "Save All" does, the form left open; false
    // (the user was told which file) when a file could not be written.
    bool SaveAll();
    // A title or a description typed (on any tab) and not written.
    bool Changed() const;

protected:
    // With a text typed and not written: Yes writes every tab ("Save All";
    // a file not written keeps the form), No lets the texts go, Cancel keeps
    // the form with them.
    CloseAnswer AskAboutUnsavedInput() override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void TakeTitle(int n);
    QStringList MemoLines() const;
    // What a tab shows now, and what its files held when read or last written.
    QString ShownTitle(int n) const;
    QString ShownDescription(int n) const;
    int activeTab_ = 0;
    std::array<QString, kReportTitleCount> writtenTitles_;
    std::array<QString, kReportTitleCount> writtenDescriptions_;
};

extern TF_HeaderFooter* F_HeaderFooter;

}  // namespace kesto
