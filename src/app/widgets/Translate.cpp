#include "app/widgets/Translate.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QButtonGroup>
#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QTabBar>
#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "app/engine/AppState.h"
#include "platform/Database.h"

namespace kesto {

// ---------------------------------------------------------------------------
// Reading the rows
// ---------------------------------------------------------------------------

StringsMap LoadStringsMap(Database& settings, const QString& formName, int32_t langId, bool* failed) {
    StringsMap map;
    QSqlQuery q = settings.Query(
        QStringLiteral("SELECT Component, Field, Text FROM Strings WHERE Form = ? AND LangID = ? ORDER BY rowid"),
        {formName, langId});
    while (q.next()) {
        const QString component = q.value(0).toString();
        const QString field = q.value(1).toString();
        auto& fields = map[component];
        // The first row read wins.
        fields.emplace(field, q.value(2).isNull() ? QString() : q.value(2).toString());
    }
    const bool notRead = settings.ReadFailed(q);
    if (failed) *failed = notRead;
    return notRead ? StringsMap() : map;
}

// ---------------------------------------------------------------------------
// Applying them
// ---------------------------------------------------------------------------

namespace {

using FieldMap = std::map<QString, QString>;

const QString* Field(const FieldMap& f, const QString& name) {
    const auto it = f.find(name);
    return it == f.end() ? nullptr : &it->second;
}

QString ItemField(int i) { return QStringLiteral("Item(%1)").arg(i); }

// A tab bar of its own (TTabControl), not the bar of a tab widget, whose
// pages carry the texts.
QTabBar* OwnTabBar(QObject* o) {
    auto* bar = qobject_cast<QTabBar*>(o);
    if (!bar || qstrcmp(o->metaObject()->className(), "QTabBar") != 0 || qobject_cast<QTabWidget*>(o->parent()))
        return nullptr;
    return bar;
}

// A list of fixed choices whose texts are translated like a radio group's.
QComboBox* FixedChoices(QObject* o) {
    auto* box = qobject_cast<QComboBox*>(o);
    return box && box->property(kTranslatedItems).toBool() ? box : nullptr;
}

// The tab widget whose page `w` is, or null.
QTabWidget* TabOfPage(QWidget* w) {
    QWidget* stack = w->parentWidget();
    if (!stack || !qobject_cast<QStackedWidget*>(stack)) return nullptr;
    auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget());
    if (!tabs || tabs->indexOf(w) < 0) return nullptr;
    return tabs;
}

void ApplyCaptionHint(QAbstractButton* b, const FieldMap& f, bool hint) {
    if (const QString* t = Field(f, QStringLiteral("Caption"))) b->setText(*t);
    if (hint)
        if (const QString* t = Field(f, QStringLiteral("Hint"))) b->setToolTip(*t);
}

// Items from Item(0) up to the first index without a row or the item count.
template <class SetItem>
void ApplyItems(const FieldMap& f, int count, SetItem set) {
    for (int i = 0; i < count; ++i) {
        const QString* t = Field(f, ItemField(i));
        if (!t) break;
        set(i, *t);
    }
}

// Whether a layout among those of `w`'s parent places `w`.
bool InALayout(const QLayout* layout, const QWidget* w) {
    if (!layout) return false;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w || InALayout(item->layout(), w)) return true;
    }
    return false;
}

// A label the form placed by hand, with no size of its own (it takes the
// size of its text when first shown), is sized to its new text: a text
// longer than the one it was first shown with would be cut, a shorter one
// would leave it over what follows.
void SizeToItsText(QLabel* label) {
    if (label->testAttribute(Qt::WA_Resized) || label->wordWrap()) return;
    const QWidget* parent = label->parentWidget();
    if (parent && InALayout(parent->layout(), label)) return;
    label->adjustSize();
    // Still a label the form gave no size: it follows its next text too.
    label->setAttribute(Qt::WA_Resized, false);
}

void ApplyToObject(QObject* o, const FieldMap& f, bool isRoot) {
    const QByteArray cls = o->metaObject()->className();
    const QString* caption = Field(f, QStringLiteral("Caption"));

    if (cls == "QLabel") {
        if (caption) {
            auto* label = static_cast<QLabel*>(o);
            label->setText(*caption);
            SizeToItsText(label);
        }
    } else if (cls == "QAction") {
        if (caption) static_cast<QAction*>(o)->setText(*caption);
    } else if (cls == "QMenu") {
        if (caption) static_cast<QMenu*>(o)->setTitle(*caption);
    } else if (cls == "QPushButton" || cls == "QToolButton" || cls == "QCheckBox") {
        ApplyCaptionHint(static_cast<QAbstractButton*>(o), f, true);
    } else if (cls == "QRadioButton") {
        ApplyCaptionHint(static_cast<QAbstractButton*>(o), f, false);
    } else if (cls == "QGroupBox") {
        if (caption) static_cast<QGroupBox*>(o)->setTitle(*caption);
    } else if (cls == "kesto::TRadioGroup") {
        auto* g = static_cast<TRadioGroup*>(o);
        if (caption) g->setTitle(*caption);
        ApplyItems(f, g->Count(), [g](int i, const QString& t) { g->SetItemText(i, t); });
    } else if (cls == "QTableWidget") {
        auto* t = static_cast<QTableWidget*>(o);
        ApplyItems(f, t->columnCount(), [t](int i, const QString& s) {
            if (QTableWidgetItem* h = t->horizontalHeaderItem(i))
                h->setText(s);
            else
                t->setHorizontalHeaderItem(i, new QTableWidgetItem(s));
        });
    } else if (cls == "QTableView") {
        auto* t = static_cast<QTableView*>(o);
        if (QAbstractItemModel* m = t->model())
            ApplyItems(f, m->columnCount(), [m](int i, const QString& s) {
                m->setHeaderData(i, Qt::Horizontal, s, Qt::DisplayRole);
            });
    } else if (QTabBar* bar = OwnTabBar(o)) {
        ApplyItems(f, bar->count(), [bar](int i, const QString& s) { bar->setTabText(i, s); });
    } else if (QComboBox* box = FixedChoices(o)) {
        ApplyItems(f, box->count(), [box](int i, const QString& s) { box->setItemText(i, s); });
    }

    // Roles by place rather than by class: the form, tab pages.
    if (auto* w = qobject_cast<QWidget*>(o)) {
        if (caption && isRoot) w->setWindowTitle(*caption);
        if (caption && !isRoot)
            if (QTabWidget* tabs = TabOfPage(w)) tabs->setTabText(tabs->indexOf(w), *caption);
    }
}

// The texts `o` shows now, in the fields ApplyToObject would set: what a form
// is put back to before another language is applied.
void CaptureObject(QObject* o, bool isRoot, FieldMap& f) {
    const QByteArray cls = o->metaObject()->className();
    const QString caption = QStringLiteral("Caption");
    auto items = [&f](int count, auto text) {
        for (int i = 0; i < count; ++i) f[ItemField(i)] = text(i);
    };
    bool captionTaken = true;
    if (cls == "QLabel") {
        f[caption] = static_cast<QLabel*>(o)->text();
    } else if (cls == "QAction") {
        f[caption] = static_cast<QAction*>(o)->text();
    } else if (cls == "QMenu") {
        f[caption] = static_cast<QMenu*>(o)->title();
    } else if (cls == "QPushButton" || cls == "QToolButton" || cls == "QCheckBox") {
        auto* b = static_cast<QAbstractButton*>(o);
        f[caption] = b->text();
        f[QStringLiteral("Hint")] = b->toolTip();
    } else if (cls == "QRadioButton") {
        f[caption] = static_cast<QAbstractButton*>(o)->text();
    } else if (cls == "QGroupBox") {
        f[caption] = static_cast<QGroupBox*>(o)->title();
    } else if (cls == "kesto::TRadioGroup") {
        auto* g = static_cast<TRadioGroup*>(o);
        f[caption] = g->title();
        items(g->Count(), [g](int i) { return g->ItemText(i); });
    } else if (cls == "QTableWidget") {
        auto* t = static_cast<QTableWidget*>(o);
        items(t->columnCount(), [t](int i) {
            if (QTableWidgetItem* h = t->horizontalHeaderItem(i)) return h->text();
            return t->model()->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString();
        });
        captionTaken = false;
    } else if (cls == "QTableView") {
        auto* t = static_cast<QTableView*>(o);
        if (QAbstractItemModel* m = t->model())
            items(m->columnCount(), [m](int i) { return m->headerData(i, Qt::Horizontal, Qt::DisplayRole).toString(); });
        captionTaken = false;
    } else if (QTabBar* bar = OwnTabBar(o)) {
        items(bar->count(), [bar](int i) { return bar->tabText(i); });
        captionTaken = false;
    } else if (QComboBox* box = FixedChoices(o)) {
        items(box->count(), [box](int i) { return box->itemText(i); });
        captionTaken = false;
    } else {
        captionTaken = false;
    }
    if (captionTaken) return;
    if (auto* w = qobject_cast<QWidget*>(o)) {
        if (isRoot)
            f[caption] = w->windowTitle();
        else if (QTabWidget* tabs = TabOfPage(w))
            f[caption] = tabs->tabText(tabs->indexOf(w));
    }
}

// The property that marks a widget translated as a form of its own.
constexpr char kOwnForm[] = "kestoTranslatedAsForm";
// The language whose texts a nested designer could not read, to be read
// again when it is next shown.
constexpr char kDesignerTextsLang[] = "kestoDesignerTextsLang";

// The language whose Qt texts could not be read: read again once a form's
// texts could be read, the database answering again.
std::optional<int32_t>& QtTextsPending() {
    static std::optional<int32_t> lang;
    return lang;
}

// Whether `o`, below a form, is another form, which has texts of its own
// and is translated as itself, by its own name: a window (a dialog the form
// holds while it serves it, or one of the program's forms, which all belong
// to the main window), or a form laid into it (the designer docked in the
// main window). The form's menus and the lists that drop down from its
// boxes are its own.
bool AnotherForm(QObject* o) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    if (w->isWindow()) return w->windowType() != Qt::Popup;
    return w->property(kOwnForm).toBool();
}

void CaptureRecursive(QObject* o, StringsMap& map, bool isRoot) {
    const QString name = o->objectName();
    // A date box's calendar names its months and days itself, in the
    // interface's language: no texts of the form.
    if (qobject_cast<QCalendarWidget*>(o)) return;
    if (!isRoot && AnotherForm(o)) return;
    if (!name.isEmpty()) {
        FieldMap f;
        CaptureObject(o, isRoot, f);
        if (!f.empty()) map.emplace(name, std::move(f));
    }
    for (QObject* c : o->children()) CaptureRecursive(c, map, false);
}

void ApplyRecursive(QObject* o, const StringsMap& map, bool isRoot, const QString& rootName = QString()) {
    if (!isRoot && AnotherForm(o)) return;
    const QString name = (isRoot && !rootName.isEmpty()) ? rootName : o->objectName();
    if (!name.isEmpty()) {
        const auto it = map.find(name);
        if (it != map.end()) ApplyToObject(o, it->second, isRoot);
    }
    // A copy: applying texts never adds or removes children, but be safe.
    const QObjectList children = o->children();
    for (QObject* c : children) ApplyRecursive(c, map, false);
}

// A translated form, the texts it showed as designed (before its first
// translation) and the rows of the language it shows now.
struct TranslatedForm {
    QPointer<QWidget> form;
    StringsMap design;
    StringsMap applied;
    // Its texts could not be read: they are read again when it is next shown.
    Database* pendingSettings = nullptr;
    int32_t pendingLang = 0;
};

QLocale& InterfaceLocaleSlot() {
    static QLocale locale(QLocale::English);
    return locale;
}

std::vector<TranslatedForm>& TranslatedForms() {
    static std::vector<TranslatedForm> forms;
    return forms;
}

// The form's record, made (with its design texts) on its first translation.
TranslatedForm& Remember(QWidget* form) {
    auto& forms = TranslatedForms();
    for (auto& f : forms)
        if (f.form == form) return f;
    form->setProperty(kOwnForm, true);
    forms.push_back({form, CaptureStrings(form), {}});
    return forms.back();
}

// Every language starts from the design texts: what the previous language
// translated is put back first, so that a language without rows (or with
// fewer rows) shows the design texts, not the last language's. Texts no
// language translated (those the form's code sets) are left alone.
void Translate(TranslatedForm& f, Database& settings, int32_t langId);

// Translates again, when it is shown, a form whose texts could not be read.
class TranslateWhenShown : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            for (TranslatedForm& f : TranslatedForms())
                if (f.form == watched && f.pendingSettings) {
                    Translate(f, *f.pendingSettings, f.pendingLang);
                    break;
                }
        return false;
    }
};

TranslateWhenShown& WhenShown() {
    static TranslateWhenShown filter;
    return filter;
}

// Translates a nested designer again, when it is shown, whose texts could not
// be read.
class DesignerTextsWhenShown : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            if (auto* form = qobject_cast<QWidget*>(watched))
                TranslateDesignerStrings(form, form->property(kDesignerTextsLang).toInt());
        }
        return false;
    }
};

DesignerTextsWhenShown& DesignerWhenShown() {
    static DesignerTextsWhenShown filter;
    return filter;
}

// Shows `rows`, the texts read for the form, in place of those it showed.
void ApplyRead(TranslatedForm& f, StringsMap rows);

void Translate(TranslatedForm& f, Database& settings, int32_t langId) {
    if (!f.form) return;
    // Texts that cannot be read leave the form as it is (never half in the
    // previous language), to be read again when it is next shown.
    bool failed = false;
    StringsMap rows = LoadStringsMap(settings, f.form->objectName(), langId, &failed);
    if (failed) {
        f.pendingSettings = &settings;
        f.pendingLang = langId;
        f.form->installEventFilter(&WhenShown());
        return;
    }
    ApplyRead(f, std::move(rows));
}

void ApplyRead(TranslatedForm& f, StringsMap rows) {
    if (!f.form) return;
    if (f.pendingSettings) {
        f.pendingSettings = nullptr;
        f.form->removeEventFilter(&WhenShown());
    }
    if (const std::optional<int32_t> qtLang = QtTextsPending()) UseQtTexts(*qtLang);
    StringsMap back;
    for (const auto& [component, fields] : f.applied) {
        const auto designed = f.design.find(component);
        if (designed == f.design.end()) continue;
        for (const auto& [field, text] : fields) {
            (void)text;
            const auto d = designed->second.find(field);
            if (d != designed->second.end()) back[component].emplace(field, d->second);
        }
    }
    ApplyStrings(f.form, back);
    f.applied = std::move(rows);
    ApplyStrings(f.form, f.applied);
    // The calendars the date boxes pop up name their months and days in
    // the interface's language (the boxes themselves keep their formats).
    for (QDateEdit* date : f.form->findChildren<QDateEdit*>())
        if (date->calendarPopup() && date->calendarWidget()) date->calendarWidget()->setLocale(InterfaceLocale());
}

}  // namespace

StringsMap CaptureStrings(QObject* root) {
    StringsMap map;
    if (root) CaptureRecursive(root, map, true);
    return map;
}

void ApplyStrings(QObject* root, const StringsMap& map) {
    if (!root || map.empty()) return;
    ApplyRecursive(root, map, true);
}

QLocale InterfaceLocale() { return InterfaceLocaleSlot(); }

void TranslateForm(QWidget* form, int32_t langId, Database& settings) {
    if (!form) return;
    Translate(Remember(form), settings, langId);
}

void TranslateForm(QWidget* form, int32_t langId) { TranslateForm(form, langId, App().ADOConnection2); }

void TranslateForm(QWidget* form) { TranslateForm(form, App().LangId); }

void TranslateDesignerStrings(QWidget* form, int32_t langId) {
    if (!form) return;
    // The window is looked up as "F_WD" itself, so the designer's own caption
    // row applies too.
    const QString name = QStringLiteral("F_WD");
    form->setProperty(kOwnForm, true);
    // Texts that cannot be read leave its design texts, whole, to be read
    // again when it is next shown.
    bool failed = false;
    const StringsMap map = LoadStringsMap(App().ADOConnection2, name, langId, &failed);
    if (failed) {
        form->setProperty(kDesignerTextsLang, langId);
        form->installEventFilter(&DesignerWhenShown());
        return;
    }
    if (!map.empty()) ApplyRecursive(form, map, true, name);
}

void TranslateAllForms(int32_t langId) {
    UseQtTexts(langId);
    auto& forms = TranslatedForms();
    std::erase_if(forms, [](const TranslatedForm& f) { return f.form.isNull(); });
    // Applying texts creates no form, so the list stays as it is meanwhile.
    for (TranslatedForm& f : forms) Translate(f, App().ADOConnection2, langId);
}

std::optional<AllFormsTexts> ReadAllFormsTexts(Database& settings, int32_t langId, QString& why) {
    auto& forms = TranslatedForms();
    std::erase_if(forms, [](const TranslatedForm& f) { return f.form.isNull(); });
    AllFormsTexts texts;
    texts.LangId = langId;
    // Forms of one name share their rows: each name is read once.
    std::map<QString, StringsMap> byName;
    for (const TranslatedForm& f : forms) {
        const QString name = f.form->objectName();
        auto it = byName.find(name);
        if (it == byName.end()) {
            bool failed = false;
            StringsMap rows = LoadStringsMap(settings, name, langId, &failed);
            if (failed) {
                why = settings.LastError();
                return std::nullopt;
            }
            it = byName.emplace(name, std::move(rows)).first;
        }
        texts.Forms.emplace_back(f.form, it->second);
    }
    return texts;
}

void UseAllFormsTexts(AllFormsTexts texts) {
    UseQtTexts(texts.LangId);
    auto& forms = TranslatedForms();
    for (auto& [form, rows] : texts.Forms) {
        if (!form) continue;
        for (TranslatedForm& f : forms)
            if (f.form == form) {
                ApplyRead(f, std::move(rows));
                break;
            }
    }
}

// ---------------------------------------------------------------------------
// Qt's own texts
// ---------------------------------------------------------------------------

namespace {

// Qt's texts from the rows of form "Qt": context -> English text -> text.
class RowsTranslator : public QTranslator {
public:
    explicit RowsTranslator(StringsMap rows) : rows_(std::move(rows)) {}
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override {
        const auto c = rows_.find(QString::fromUtf8(context));
        if (c == rows_.end()) return QString();
        const auto t = c->second.find(QString::fromUtf8(sourceText));
        return t == c->second.end() ? QString() : t->second;
    }
    bool isEmpty() const override { return rows_.empty(); }

private:
    StringsMap rows_;
};

struct QtTexts {
    std::unique_ptr<QTranslator> file;
    std::unique_ptr<RowsTranslator> rows;
};

QtTexts& InstalledQtTexts() {
    static QtTexts texts;
    return texts;
}

// Letters without their accents, lower case: "Română" -> "romana".
QString Folded(const QString& text) {
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_D))
        if (c.isLetter()) out += c.toLower();
    return out;
}

}  // namespace

QString QtLanguageCode(const QString& languageName) {
    const QString wanted = Folded(languageName);
    if (wanted.isEmpty()) return QString();
    for (int l = int(QLocale::C) + 1; l <= int(QLocale::LastLanguage); ++l) {
        const auto language = QLocale::Language(l);
        const QLocale locale(language);
        if (locale.language() != language) continue;
        if (Folded(QLocale::languageToString(language)) == wanted || Folded(locale.nativeLanguageName()) == wanted)
            return QLocale::languageToCode(language);
    }
    return QString();
}

void UseQtTexts(int32_t langId) {
    QtTexts& texts = InstalledQtTexts();
    const auto removeInstalled = [&texts] {
        if (texts.rows) QCoreApplication::removeTranslator(texts.rows.get());
        if (texts.file) QCoreApplication::removeTranslator(texts.file.get());
        texts.rows.reset();
        texts.file.reset();
    };
    QtTextsPending().reset();
    if (!HasApp() || !App().ADOConnection2.IsConnected()) {
        removeInstalled();
        return;
    }
    Database& settings = App().ADOConnection2;
    // Read whole before anything changes: a language that cannot be read
    // keeps the texts and the locale in use (never English in its place) and
    // is read again later.
    QSqlQuery q = settings.Query(QStringLiteral("SELECT Language FROM Languages WHERE ID = ?"), {langId});
    const QString name = q.next() ? q.value(0).toString() : QString();
    bool failed = settings.ReadFailed(q);
    StringsMap rows;
    if (!failed) rows = LoadStringsMap(settings, QStringLiteral("Qt"), langId, &failed);
    if (failed) {
        QtTextsPending() = langId;
        return;
    }
    removeInstalled();
    const QString code = QtLanguageCode(name);
    InterfaceLocaleSlot() = code.isEmpty() ? QLocale(QLocale::English) : QLocale(code);
    // Installed last, asked first: the rows go before Qt's own file.
    if (!code.isEmpty() && code != QLatin1String("en")) {
        auto file = std::make_unique<QTranslator>();
        if (file->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
            QCoreApplication::installTranslator(file.get()))
            texts.file = std::move(file);
    }
    if (!rows.empty()) {
        texts.rows = std::make_unique<RowsTranslator>(std::move(rows));
        QCoreApplication::installTranslator(texts.rows.get());
    }
}

// ---------------------------------------------------------------------------
// TRadioGroup
// ---------------------------------------------------------------------------

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QVBoxLayout(this)) {
    group_->setExclusive(true);
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on) emit ItemIndexChanged(id);
    });
}

TRadioGroup::TRadioGroup(const QString& title, const QStringList& items, QWidget* parent) : TRadioGroup(parent) {
    setTitle(title);
    SetItems(items);
}

void TRadioGroup::AddItem(const QString& text) {
    auto* b = new QRadioButton(text, this);
    group_->addButton(b, Count());
    layout_->addWidget(b);
}

void TRadioGroup::SetItems(const QStringList& items) {
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    for (const QString& t : items) AddItem(t);
}

int TRadioGroup::Count() const { return int(group_->buttons().size()); }

QRadioButton* TRadioGroup::Button(int i) const { return qobject_cast<QRadioButton*>(group_->button(i)); }

QString TRadioGroup::ItemText(int i) const {
    QRadioButton* b = Button(i);
    return b ? b->text() : QString();
}

void TRadioGroup::SetItemText(int i, const QString& text) {
    if (QRadioButton* b = Button(i)) b->setText(text);
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int i) {
    if (QRadioButton* b = Button(i)) {
        b->setChecked(true);
    } else if (QAbstractButton* c = group_->checkedButton()) {
        group_->setExclusive(false);
        c->setChecked(false);
        group_->setExclusive(true);
    }
}

}  // namespace kesto
