#pragma once
// "Antet", the letterhead editor: a logo, a block of formatted text and the
// company fields. "Save" writes the four letterhead files (LetterheadFiles.h)
// that the report window draws at the top of every page.

#include <QImage>
#include <QWidget>
#include <array>

#include "app/widgets/UnsavedInput.h"

class QButtonGroup;
class QComboBox;
class QFontComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolBar;
class QToolButton;

namespace kesto {

class TF_Antet : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_Antet(QWidget* parent = nullptr);

    QToolBar* ToolBar1 = nullptr;
    QToolButton* loadimg = nullptr;
    QToolButton* bold = nullptr;
    QToolButton* italic = nullptr;
    QToolButton* underline = nullptr;
    QToolButton* all = nullptr;  // align left
    QToolButton* alc = nullptr;  // centre
    QToolButton* alr = nullptr;  // right
    QFontComboBox* Font = nullptr;
    QComboBox* FontSize = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Image1 = nullptr;
    QTextEdit* re = nullptr;
    std::array<QLineEdit*, 9> Edit{};   // Edit[1]..Edit[8]
    std::array<QLabel*, 9> Label{};     // Label[1]..Label[8]
    QLabel* Label9 = nullptr;
    QPushButton* save = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // The logo picture as loaded (not yet stretched).
    const QImage& Logo() const { return logo_; }
    void SetLogo(const QImage& picture);

    void FormShow();
    void loadimgClick();
    void boldClick();
    void italicClick();
    void underlineClick();
    void allClick();
    void alcClick();
    void alrClick();
    void reSelectionChange();
    void FontClick();
    void FontSizeClick();
    // False (the form stays open) when a mandatory field is empty or a file could not be written.
    bool saveClick();
    // Writes the letterhead files, the form left open; false (the user told
    // why, nothing written for a missing field) when they are not written.
    bool Store();
    // Whether every mandatory company field is filled, checked without
    // writing; else the user is told and the focus put on the first one empty.
    bool FieldsMayBeStored();
    // The text, the logo or a company field changed since shown or written.
    bool Changed() const;
    void BitBtn1Click();

    // The editor's pixels as it shows its text from the first line on.
    QImage EditorPixels();

protected:
    // With a change not written: Yes writes the letterhead (a missing field
    // or a file not written keeps the form), No lets the change go, Cancel
    // keeps the form with it.
    CloseAnswer AskAboutUnsavedInput() override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    // The letterhead as written or read: to tell a change by.
    struct Shown {
        QString Html;
        qint64 Logo = 0;
        QStringList Fields;
    };
    Shown Now() const;
    QStringList Fields() const;
    QImage logo_;
    Shown written_;
};

extern TF_Antet* F_Antet;

}  // namespace kesto
