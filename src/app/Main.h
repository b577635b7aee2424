#pragma once
// The main window: the menu bar, the status bar and the panel into which the
// designer docks. Its state lives in AppState (App()); the window only shows it.

#include <QMainWindow>

class QLabel;
class QMenu;
class QWidget;

namespace kesto {

struct AppState;

class TF_Main : public QMainWindow {
    Q_OBJECT
public:
    explicit TF_Main(AppState& state, QWidget* parent = nullptr);

    AppState& S;
    QWidget* Panel1 = nullptr;
    QMenuBar* MainMenu1 = nullptr;

    // File, Exit: ends the program without the closing steps (nothing is written).
    void End1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void FormShow();
    void BuildMenu();
    bool shown_ = false;
};

extern TF_Main* F_Main;

}  // namespace kesto
