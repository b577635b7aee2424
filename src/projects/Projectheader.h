#pragma once
// "Project header...": the general data, the cost preferences and the
// discounts of the open project (CurrentProject), or of a new one (-1) that
// its first save creates. The control names are part of the stored header
// defaults (table ProjectHeader), which a new project's header starts from.

#include <QDialog>
#include <QList>
#include <QStringList>

#include "app/widgets/UnsavedInput.h"
#include "projects/engine/Projects.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace kesto {

class TRadioGroup;

class TF_ProjectHeader : public QDialog, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_ProjectHeader(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    // General
    QLabel* Label26 = nullptr;  // the project's name
    QLineEdit* Edit1 = nullptr;  // designation
    QLabel* Label3 = nullptr;  // "Customer"
    QComboBox* ComboBox6 = nullptr;  // customer
    QPushButton* Button3 = nullptr;  // new customer
    QComboBox* cbox = nullptr;  // series
    QLineEdit* Edit3 = nullptr;  // colour
    QLineEdit* Edit5 = nullptr;  // glass
    QLineEdit* Edit26 = nullptr;  // glazing bead
    QLineEdit* Edit2 = nullptr;  // date
    QDateEdit* DateTimePicker1 = nullptr;
    QLineEdit* Edit4 = nullptr;  // system
    QLabel* Label27 = nullptr;
    QLineEdit* Edit19 = nullptr;  // Pv
    QLabel* Label28 = nullptr;
    QLineEdit* Edit20 = nullptr;  // building height
    QCheckBox* CheckBox1 = nullptr;  // "Project Executed"
    TRadioGroup* CornerType = nullptr;
    QLineEdit* Edit6 = nullptr;  // remarks
    QComboBox* ComboBox1 = nullptr;  // glazing beads for the picker, never shown
    // Costs
    QLineEdit *Edit13 = nullptr, *Edit14 = nullptr, *Edit16 = nullptr, *Edit15 = nullptr;
    QLineEdit *Edit11 = nullptr, *Edit7 = nullptr, *Edit9 = nullptr, *Edit12 = nullptr;
    TRadioGroup* CostBits[7] = {};  // RadioGroup1 .. RadioGroup7, never shown
    TRadioGroup* RadioGroup8 = nullptr;  // execution costs
    QLineEdit* Edit10 = nullptr;
    QLineEdit *Edit25 = nullptr, *Edit24 = nullptr, *Edit8 = nullptr;
    QLabel* Label32 = nullptr;  // "1 EUR ="
    QLineEdit *Edit22 = nullptr, *Edit23 = nullptr;
    QLineEdit *Edit17 = nullptr, *Edit18 = nullptr;  // never shown
    // Discounts
    TRadioGroup* tipd = nullptr;
    TRadioGroup* gdtip = nullptr;  // never shown
    QLabel* Label31 = nullptr;
    QLineEdit* Edit21 = nullptr;  // the general discount, kept as typed; OK refuses one it cannot take
    QLabel* Label9 = nullptr;
    QTreeWidget* dtv = nullptr;
    // Buttons
    QPushButton* Button1 = nullptr;  // OK
    QPushButton* Button2 = nullptr;  // Cancel
    QPushButton* Button6 = nullptr;  // the picker of the field last entered

    QString SeriesCode;
    bool DiscountsInUse = false;
    bool OpenPositionsAfterSave = false;
    bool DiscountTreeLoaded = false;
    QLineEdit* PickTarget = nullptr;

    // The header as the controls show it.
    ProjectHeader Values() const;
    // The discount nodes as the tree shows them.
    const QList<DiscountNode>& DiscountNodes() const { return tree_; }

    void Button1Click();
    void Button2Click();
    // Cancel, Escape and the close box: a new project whose header was never
    // saved has no row, so no project stays open. Cancel (and Escape, which
    // presses it) drops what was typed; the close box and the program's end
    // ask first when a value changed since the window was shown.
    void reject() override;
    // Whether a value differs from what the window showed.
    bool InputChanged() const;
    void Button3Click();
    void Button6Click();
    void cboxClick();
    void ComboBox6DropDown();
    void RadioGroup8Click();
    void PageControl1Change(int index);
    void tipdClick();
    void LoadDiscountTree();
    // Changes the discount of tree node `index` as OK with that answer to a
    // double click's question would: a blank answer removes the discount; an
    // answer that is no whole percentage is refused (told, false) and the
    // node keeps its discount.
    bool SetNodeDiscount(int index, const QString& typed);

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    CloseAnswer AskAboutUnsavedInput() override;

private:
    // The box that shows the header's value `column` (as a refusal names it:
    // PG_REF, PG_Pv, PG_L, a preferences column, Discount); null for none.
    QWidget* BoxShowing(const QString& column) const;
    void FormShow();
    // Saves the header as shown; false (told why) when it was refused.
    bool Store();
    // What every input shows, to tell a change from what was shown.
    QStringList InputState() const;
    QStringList shownState_;
    bool cancelPressed_ = false;
    void FillSeries();
    void dtvDblClick();
    QList<DiscountNode> tree_;
    QList<SeriesChoice> series_;  // the series the box offers, as read when shown
    ProjectRow shown_;
};

extern TF_ProjectHeader* F_ProjectHeader;

// Applies header defaults to the inputs of `form` by their names: an edit takes
// the value as its text, a combo box or radio group as its item index; rows
// naming nothing of the form, or anything else, are skipped.
void ApplyHeaderDefaults(QWidget* form, const QList<HeaderDefault>& rows);

// Puts the focus in `box`, the box whose value a header form refused, its page
// turned to. The execution costs' share (`share`) is stored whatever the
// execution costs' mode, though only "per Proiect (%)" shows it: refused while
// another mode hides it, that mode is chosen again so that the box shows.
void FocusOnRefusedHeaderBox(QWidget* box, TRadioGroup* executionCosts, QWidget* share);

}  // namespace kesto
