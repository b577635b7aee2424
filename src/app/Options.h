#pragma once
// The options dialog: language, drawing background, client-report options,
// currencies, cost calculation, item designation and the two database files.
// Most controls act at once; the language and the database files are taken
// over by OK, which reconnects, reloads the catalog and retranslates.
// Languages that cannot be read are told once; the language box then says
// why and takes no choice (the language stays), and the dialog reads them
// again when it is next chosen.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "app/engine/Messages.h"
#include "app/widgets/Translate.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

class Database;
class FormReading;
class MessageSink;
class TRadioGroup;

// A path as the dialog shows it: whole below 61 characters, else its drive
// part, "\...\" (or "/.../") and its file name.
QString ShortPathLabel(const QString& path);

extern bool OptionsChangePending;

class TF_Options : public QDialog {
    Q_OBJECT
public:
    explicit TF_Options(QWidget* parent = nullptr);

    QComboBox* ComboBox1 = nullptr;  // language
    QComboBox* cl = nullptr;         // image background
    QCheckBox* CheckBox1 = nullptr;  // Detailed Price
    QCheckBox* CheckBox2 = nullptr;  // Detailed operation costs
    QCheckBox* CheckBox3 = nullptr;  // Time estimation
    QCheckBox* CheckBox4 = nullptr;  // Simple mode
    QLineEdit* Edit1 = nullptr;      // default currency
    TRadioGroup* RadioGroup1 = nullptr;  // prices in
    TRadioGroup* RadioGroup2 = nullptr;  // item designation
    TRadioGroup* RadioGroup3 = nullptr;  // cost mode
    QLabel* cale = nullptr;
    QLabel* cale2 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* MyButton1 = nullptr;  // OK
    QPushButton* MyButton2 = nullptr;  // Cancel

    std::array<int32_t, 10> LangIds{};
    int32_t NewLangId = 0;
    QString NewProjectsDbPath;
    QString NewSettingsDbPath;

    void FormShow();
    void Button1Click();
    void Button2Click();
    // OK: false when it stopped with the dialog still open.
    bool MyButton1Click();
    // Cancel, Escape and the close box: the settings go back to what the
    // dialog showed when it opened.
    void MyButton2Click();
    void reject() override;
    // How the languages were last read: the line that says they could not be.
    const FormReading& Reading() const { return *reading_; }

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    // Fills the language box from the languages of the settings database,
    // the language in use chosen; false when they could not be read.
    bool ReadLanguages(MessageSink& told);
    FormReading* reading_ = nullptr;
    // What the chosen language shows: its messages (and the notes their
    // reading left) and the texts of every form, all read.
    struct LanguageTexts {
        int32_t LangId = 0;
        QString Name;
        std::vector<tagMESSAGE> Messages;
        QStringList Notes;
        AllFormsTexts Forms;
    };
    // The chosen language's texts read whole from `settings`; nothing, told
    // why in the language in use, when any of them could not be read.
    std::optional<LanguageTexts> ReadLanguage(Database& settings);
    // The background box's colours named in the loaded language.
    void NameColours();
    void SetBackground(uint32_t bgr);
    // Hides the dialog, the settings as they are now.
    void Close();
    bool filling_ = false;
    // The settings the controls write at once, as the dialog opened with them.
    struct Shown {
        uint32_t ImageBackground = 0;
        bool DetailedPrice = false, DetailedOpCosts = false, TimeEstimation = false, SimpleMode = false;
        QString DefaultCurrency;
        int32_t PricesIn = 0;
        bool CostPerPiece = true, UseEnglishDesignation = false;
    } shown_;
    bool opened_ = false;  // shown_ holds the settings of this opening
};

extern TF_Options* F_Options;

}  // namespace kesto
