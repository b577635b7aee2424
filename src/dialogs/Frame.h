#pragma once
// "Frame": the outer size, the part sizes and the frame profiles of the
// position open in the designer, and the profile of any inner row or column
// line. On a curtain wall with a further grid layer current it edits that
// layer's profiles, and the measures are shown but cannot be changed. The
// inner-line codes reach the position as they are typed (Cancel puts them
// back); the measures and the frame lines on Save. The designer opens it
// with ShowFrame.

#include <QDialog>
#include <QHash>
#include <array>

#include "dialogs/engine/FrameDialog.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

class DesignerSession;

class TF_Frame : public QDialog {
    Q_OBJECT
public:
    explicit TF_Frame(QWidget* parent = nullptr);

    // Set by the designer before every showing.
    DesignerSession* Session = nullptr;
    int32_t CurrentLayer = -1;
    // The lists being edited and their copy taken when shown.
    FrameLists Lists;
    FrameSnapshot Saved;
    // The edit entered last (kept from one showing to the next) and whether it
    // is one of the four measure edits.
    QLineEdit* ActiveEdit = nullptr;
    uint8_t MeasureEditActive = 0;
    // 1 after Save, 0 after Cancel; what Save found.
    uint8_t Accepted = 0;
    FrameResult Result;

    QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr;
    QLabel *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr;
    QLineEdit *EdtWidth = nullptr, *EdtHeight = nullptr, *EdtPartWidth = nullptr, *EdtPartHeight = nullptr;
    QLabel *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
    QLineEdit *EdtProfUp = nullptr, *EdtProfDown = nullptr, *EdtProfLeft = nullptr, *EdtProfRight = nullptr;
    QComboBox* ComboBox2 = nullptr;  // inner row lines
    QLineEdit* Edit11 = nullptr;
    QComboBox* ComboBox3 = nullptr;  // inner column lines
    QLineEdit* Edit12 = nullptr;
    QComboBox* ComboBox1 = nullptr;  // the candidates handed to the profile picker (hidden)
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr;

    void FormShow();
    void FormClose();
    // Entering a profile edit: its candidates into ComboBox1 (none when they
    // cannot all be read; the picker then tells why and does not open).
    void EdFrameEnter(QLineEdit* edit);
    void OthersEnter(QLineEdit* edit);
    // Adds the candidates of a role to ComboBox1; a list that cannot be read
    // adds nothing and is named in `notRead` (when given and still empty).
    void AddProfilesOfType(const QString& typeCode, QString* notRead = nullptr);
    void ComboBox2Change();
    void ComboBox3Change();
    void Edit11Change();
    void Edit12Change();
    // Save refuses (told, the box focused) a profile code typed here that the
    // catalog does not have.
    bool CodesKnown();
    void Button1Click();  // Save
    void Button2Click();  // Cancel
    void Button3Click();  // Help: the measure's help text, or the profile picker
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    FrameEdit EditKind(QLineEdit* edit) const;
    void FillCandidates(QLineEdit* edit);
    QString candidatesNotRead_;  // why the candidates of the box entered last could not be read
    QHash<const QLineEdit*, QString> shownCodes_;  // the frame boxes as shown
};

extern TF_Frame* F_Frame;

// The designer's "Edit Frame": first the part sizes are written back from the
// spans the user fixed (`fixedColumn`, `fixedRow`); then the dialog edits the
// session's position modally over `designer`. After Save the fixed spans are
// those of the new part sizes (main grid) and the position is brought up to
// date and redrawn. True when saved.
bool ShowFrame(DesignerSession& session, QWidget* designer, std::array<uint8_t, kMaxProfilesPerAxis>& fixedColumn,
               std::array<uint8_t, kMaxProfilesPerAxis>& fixedRow);

}  // namespace kesto
