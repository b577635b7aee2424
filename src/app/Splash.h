#pragma once
// The splash window and the language choice. A borderless window
// shaped by the non-black pixels of "SplashImg.bmp" in the program folder lets
// the user choose the interface language from table `Languages`, shows which
// database files are in use and the progress of loading the message table and
// the catalog caches (its progress bar `pbs` runs 0..6).
//
// The choice logic is in plain functions (ReadLanguages, PreselectLanguage,
// ApplyLanguageChoice, TranslateStartupForms) so that tests drive it without
// a window. For scripted runs the environment variable KESTO_LANG=<ID> picks
// the language with that `ID` at once, without waiting for the OK button (an
// unknown ID takes the preselected language; an empty table ends the start-up).

#include <QPixmap>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <vector>

class QComboBox;
class QFrame;
class QImage;
class QLabel;
class QProgressBar;
class QPushButton;

namespace kesto {

class Database;
struct AppState;

inline constexpr int kLanguageCapacity = 10;

struct LanguageEntry {
    int32_t id = 0;
    QString name;
};

struct LanguageList {
    std::vector<LanguageEntry> entries;  // in table order, at most 10
    bool truncated = false;              // the table holds more than 10 rows
    bool ok = true;                      // false when the table cannot be read
    QString error;
};

// The rows of table Languages (ID, Language) in table order, the first 10.
LanguageList ReadLanguages(Database& settings);

// The list position to preselect: the entry whose ID is the language stored in
// "kesto.cfg" (storedId), else the first; -1 for an empty list.
int PreselectLanguage(const std::vector<LanguageEntry>& entries, int32_t storedId);

// The ID asked for by KESTO_LANG, if the variable is set to a number.
std::optional<int32_t> LanguageFromEnvironment();

// Takes the chosen language over: LanguageName of the state.
void ApplyLanguageChoice(AppState& state, const LanguageEntry& chosen);

// Translates the four start-up forms (F_Main with `langId`, then sets
// App().LangId = langId and translates F_WD, FR_ListOfParts and
// F_SelectProfile), those that exist.
void TranslateStartupForms(int32_t langId);

// A database file as the splash shows it: in full up to 39 characters, else
// its drive (or root) + "\...\" (or "/.../") + its file name.
QString ShortDatabasePath(const QString& path);

// The window region of a picture: per row, one rectangle for each run of
// pixels that are not exactly black (RGB 0, 0, 0).
QRegion SplashRegion(const QImage& image);

class TF_Splash : public QWidget {
    Q_OBJECT
public:
    // Shapes itself from appDir + "SplashImg.bmp".
    explicit TF_Splash(const QString& appDir, QWidget* parent = nullptr);

    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label4 = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* MyButton1 = nullptr;  // OK
    QPushButton* Button1 = nullptr;    // Exit
    QProgressBar* pbs = nullptr;

    // The ID of the chosen language; meaningful once Decided().
    int32_t SelectedLangId = 0;
    // The ID of the language at each position of ComboBox1 (at most 10).
    std::vector<int32_t> LanguageIds;

    // True once OK chose a language or Exit was pressed.
    bool Decided() const { return decided_; }
    // The window took its shape from the picture.
    bool Shaped() const { return shaped_; }

    // Fills ComboBox1 and LanguageIds, and selects `preselect`.
    void FillLanguages(const std::vector<LanguageEntry>& entries, int preselect);

    void MyButton1Click();  // OK
    void Button1Click();    // Exit
    // Advances the progress bar by one step.
    void StepProgress();

signals:
    void DecidedChanged();

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QPixmap background_;  // the shaping picture, painted under the components
    bool decided_ = false;
    bool shaped_ = false;
};

extern TF_Splash* F_Splash;

// The language choice of the start-up: fills the list, preselects the stored
// language, waits for OK or Exit (or takes KESTO_LANG), then sets
// App().LangId and LanguageName, shows the database files and translates the
// four start-up forms. Returns the chosen ID; on Exit StartupAborted is set.
int32_t ChooseLanguage(TF_Splash* splash);

}  // namespace kesto
