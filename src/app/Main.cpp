#include "app/Main.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>

#include "app/AppState.h"
#include "platform/Locale.h"
#include "reports/output/Rtf.h"

namespace kesto {

TF_Main* F_Main = nullptr;

TF_Main::TF_Main(AppState& state, QWidget* parent) : QMainWindow(parent), S(state) {
    setObjectName(QStringLiteral("F_Main"));
    setWindowTitle(QStringLiteral("Kesto"));
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setAutoFillBackground(true);
    QPalette pal = Panel1->palette();
    pal.setColor(QPalette::Window, Qt::gray);
    Panel1->setPalette(pal);
    setCentralWidget(Panel1);
    auto* bar = new QStatusBar(this);
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->showMessage(QStringLiteral("Kesto v1.8"));
    setStatusBar(bar);
    BuildMenu();
}

void TF_Main::BuildMenu() {
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    QMenu* file = MainMenu1->addMenu(QStringLiteral("&File"));
    file->menuAction()->setObjectName(QStringLiteral("File1"));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("End1"));
    connect(exit, &QAction::triggered, this, &TF_Main::End1Click);
}

void TF_Main::End1Click() { QCoreApplication::exit(0); }

void TF_Main::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

void TF_Main::FormShow() {
    UseDotDecimalSeparator();
    S.AdministratorMode = false;
    S.BaseCaption = windowTitle();
    if (FR_ListOfParts) S.ReportCaption = FR_ListOfParts->windowTitle();
}

void TF_Main::closeEvent(QCloseEvent* e) {
    S.FormClose();
    e->accept();
    QCoreApplication::quit();
}

}  // namespace kesto
