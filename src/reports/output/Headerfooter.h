#pragma once
// "Report title and description": the editor of the title ("report" + N + ".rt")
// and description ("report" + N + ".rd") of each report number, one tab each.
// The report window's title block prints them on the first page.

#include <QStringList>
#include <QWidget>
#include <array>

#include "reports/output/engine/ReportTexts.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;

namespace kesto {

class TF_HeaderFooter : public QWidget {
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

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void TakeTitle(int n);
    QStringList MemoLines() const;
    int activeTab_ = 0;
};

extern TF_HeaderFooter* F_HeaderFooter;

}  // namespace kesto
