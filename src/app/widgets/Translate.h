#pragma once
// Form translation: every text a form shows as designed can be
// replaced, per language, by a row of the SETTINGS table `Strings`
// (Form, Component, LangID, Field, Text). A form calls TranslateForm(this)
// once, at the end of its constructor, after it has given objectName()s to
// itself and to the widgets and actions that carry texts:
//
//     TF_Options::TF_Options(QWidget* parent) : QDialog(parent) {
//         setObjectName("F_Options");
//         ...  // widgets with objectName()s
//         TranslateForm(this);
//     }
//
// `Form` is the form's objectName(), `Component` the objectName() of a widget
// or action below it (or the form's own name), `Field` is "Caption", "Hint" or
// "Item(i)" (i = 0, 1, ...). What each kind of object takes, by its exact Qt
// class (a subclass of one of these takes nothing, so a custom widget keeps its
// texts unless it is one of these classes):
//
//   class                        Part's role      fields
//   QLabel                       TLabel           Caption = text
//   QAction                      TMenuItem        Caption = text (a QMenu's title is its menuAction())
//   QPushButton, QToolButton     TButton, ...     Caption = text, Hint = toolTip
//   QCheckBox                    TCheckBox        Caption = text, Hint = toolTip
//   QRadioButton                 TRadioButton     Caption = text
//   QGroupBox                    TGroupBox        Caption = title
//   kesto::TRadioGroup           TRadioGroup      Caption = title, Item(i) = text of radio button i
//   QTableView, QTableWidget     TDBGrid          Item(i) = horizontal header title of column i
//   QTabBar (not a tab widget's) TTabControl      Item(i) = text of tab i
//   QComboBox with the property kTranslatedItems set true
//                                TComboBox        Item(i) = text of item i (fixed choices)
//   a tab page (any widget that is a page of a QTabWidget)
//                                TTabSheet        Caption = the tab's text
//   the form itself              TForm            Caption = windowTitle
//
// Every object below the form is visited (Qt's ownership is the visual tree,
// so an unnamed container is passed through, only not looked up itself), but
// another form below it: a window (a dialog the form holds while it serves
// it; every form belongs to the main window), or a form laid into it (the
// docked designer). That one has texts of its own, translated as itself by
// its own name, neither taken nor given by the form that holds it. The form's
// menus and drop-down lists are its own.
// Names match exactly (case-sensitive); when two rows share component and
// field the first row read wins. Radio-group items and grid titles are
// replaced from Item(0) up to the first index without a row.

#include <QGroupBox>
#include <QLocale>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

class QButtonGroup;
class QObject;
class QRadioButton;
class QVBoxLayout;
class QWidget;

namespace kesto {

class Database;

// The property that marks a QComboBox of fixed choices, translated by item.
inline constexpr char kTranslatedItems[] = "kestoTranslatedItems";

// The rows of one form and language: component -> field -> text.
using StringsMap = std::map<QString, std::map<QString, QString>>;

// Reads the rows of `formName` and `langId` from table Strings, in table order
// (the first of two equal component/field rows wins). Bound parameters; rows
// that cannot be read whole give an empty map, and set `failed`.
StringsMap LoadStringsMap(Database& settings, const QString& formName, int32_t langId, bool* failed = nullptr);

// Applies `map` to `root` and everything below it (see the table above).
void ApplyStrings(QObject* root, const StringsMap& map);
// The texts `root` and everything below it show now, in the same fields:
// applying the result puts them back.
StringsMap CaptureStrings(QObject* root);

// Translates `form` with the rows of its objectName() and App().LangId from
// App().ADOConnection2, and records it for TranslateAllForms. The texts it
// shows at its first translation are kept as its design texts: every later
// translation first puts back those the previous language replaced, so a
// language without rows shows the design texts. Texts that cannot be read
// leave the form as it is, and are read again when it is next shown.
void TranslateForm(QWidget* form);
// The same with a given language.
void TranslateForm(QWidget* form, int32_t langId);
// The same on a given connection (tests).
void TranslateForm(QWidget* form, int32_t langId, Database& settings);
// Translates `form` with the rows of form "F_WD" whatever its own name: a
// second designer window for a nested position. Texts that cannot be read
// leave its design texts and are read again when it is next shown.
void TranslateDesignerStrings(QWidget* form, int32_t langId);
// Translates again every form recorded by TranslateForm that still exists, in
// the order they were first translated (after a change of language), and
// gives Qt's own dialogs and buttons that language (UseQtTexts).
void TranslateAllForms(int32_t langId);
// The same in two halves, for a change of language that lands whole or not
// at all: the texts of every recorded form read first (nothing, with the
// database's reason in `why`, when any of them could not be read), then
// shown, with Qt's own texts, once everything else the change needs was read.
struct AllFormsTexts {
    int32_t LangId = 0;
    std::vector<std::pair<QPointer<QWidget>, StringsMap>> Forms;
};
std::optional<AllFormsTexts> ReadAllFormsTexts(Database& settings, int32_t langId, QString& why);
void UseAllFormsTexts(AllFormsTexts texts);

// Qt's own texts (the buttons of message boxes, the file and page-setup
// dialogs) in language `langId`: Qt's translation file of that language when
// one is installed, and before it the rows of form "Qt" of table Strings
// (Component = Qt's context, Field = Qt's English text). The language is
// recognised by its name in table Languages (its English or its own name).
// A language whose name or rows cannot be read keeps the texts in use, and
// is read again once a form's texts are read.
void UseQtTexts(int32_t langId);
// The locale of the interface's language as UseQtTexts last recognised it
// (English before that, or for a language it does not recognise): the
// calendars of the date boxes name months and days with it. Numbers keep
// the program's own format whatever the language.
QLocale InterfaceLocale();
// The Qt locale name ("ro", "de") of a language name of table Languages
// ("Romana", "Deutsch", "German"); empty when none is recognised.
QString QtLanguageCode(const QString& languageName);

// A radio group (the forms' TRadioGroup): a group box holding one radio
// button per item, in order, at most one checked. Its items are translated
// from "Item(0)", "Item(1)", ...
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget* parent = nullptr);
    TRadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    void AddItem(const QString& text);
    void SetItems(const QStringList& items);
    int Count() const;
    QString ItemText(int i) const;
    void SetItemText(int i, const QString& text);
    QRadioButton* Button(int i) const;
    // The checked item, -1 for none.
    int ItemIndex() const;
    void SetItemIndex(int i);

signals:
    void ItemIndexChanged(int index);

private:
    QButtonGroup* group_;
    QVBoxLayout* layout_;
};

}  // namespace kesto
