#pragma once
// "General": the descriptive data of the position open in the designer (name,
// pieces, colour, series, designation, execution times). Save checks every
// box and stores them all into the position, or none; the series is written
// when chosen and Cancel puts it back. When the project counts execution
// costs per position in full, the manufacturing time is computed and not typed.

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kesto {

class DesignerSession;

class TF_General : public QDialog {
    Q_OBJECT
public:
    explicit TF_General(QWidget* parent = nullptr);
    ~TF_General() override;

    // The designer's session whose position the dialog edits (ShowGeneral sets it).
    DesignerSession* Session = nullptr;
    QString SavedSeries;
    QLineEdit* LastEntered = nullptr;
    bool HelpAllowed = false;
    // Save changed the colour: the designer redraws.
    bool SurfaceChanged = false;
    // Save stored the boxes.
    bool Saved = false;

    QLabel *Label1, *Label2, *Label3, *Label4, *Label6, *Label7, *Label8, *Label9, *Label12;
    QLineEdit *Edit1, *Edit2, *Edit3, *Edit6, *Edit8, *Edit9, *Edit10;
    QComboBox* cbox;
    QGroupBox* GroupBox1;
    QPushButton *Button1, *Button2, *Button3;

    void FormShow();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void cboxClick();
    void VerifcaNr(QLineEdit* edit);
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};

extern TF_General* F_General;

// The designer's "General": the dialog edits the session's position modally
// over `designer`; a save (or a series chosen) marks the position changed, and
// it is brought up to date and redrawn. True when it changed.
bool ShowGeneral(DesignerSession& session, QWidget* designer);

}  // namespace kesto
