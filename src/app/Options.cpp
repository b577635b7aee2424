/*
 * Lets the user change the program's settings and takes them over. Most controls write into the
 * shared application state as soon as they are used, so Cancel works by putting back a snapshot
 * that FormShow takes at opening. The language and the two database paths wait in the New...
 * fields until OK, which checks the files, connects them, reads the new language whole and then
 * shows it and writes the configuration. filling_ marks changes the dialog makes to its own
 * controls, so they are not taken for the user's, and opened_ says whether the snapshot belongs to
 * the present opening.
 */
#include "app/Options.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHideEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/FileCause.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/Main.h"
#include "app/Startup.h"
#include "app/engine/Messages.h"
#include "app/widgets/Translate.h"
#include "platform/UserDialogs.h"
#include "platform/MessageSink.h"
#include "platform/widgets/FormReading.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"
#include "reports/output/R_ListOfParts.h"

namespace kesto {

TF_Options* F_Options = nullptr;
// Set when a language or a database file is chosen and cleared by FormShow. OK goes through its
// connecting and translating part only while this is set; the controls that write at once leave it
// alone.
bool OptionsChangePending = false;

QString ShortPathLabel(const QString& path) {
    if (path.size() < 61) return path;
    // One backslash anywhere decides for backslashes in the shortened label, even when the path
    // mixes both kinds.
    const bool backslash = path.contains(QLatin1Char('\\'));
    const QChar sep = backslash ? QLatin1Char('\\') : QLatin1Char('/');
    QString drive;
    static const QRegularExpression letter(QStringLiteral("^[A-Za-z]:"));
    // For a network path the server and share together stand in for the drive:
    // \\srv\data\jobs\old\x.mdb, if long enough to be shortened, becomes \\srv\data\...\x.mdb, so
    // the label still tells which share is meant.
    static const QRegularExpression share(QStringLiteral(R"(^([\\/]{2}[^\\/]+[\\/][^\\/]+))"));
    if (const auto m = share.match(path); m.hasMatch())
        drive = m.captured(1);
    else if (letter.match(path).hasMatch())
        drive = path.left(2);
    // Both searches give -1 when the path has no separator; cut + 1 is then 0 and the whole path
    // serves as the name.
    const int cut = int(std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))));
    const QString name = path.mid(cut + 1);
    return drive + sep + QStringLiteral("...") + sep + name;
}

namespace {

// Colours are kept as the drawing code stores them: red + 256 * green + 65536 * blue.
uint32_t ToBgr(const QColor& c) { return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16; }
// Takes the number apart from its lowest byte up, the reverse of ToBgr. Here 0x0000FF is pure red,
// while the same number in the table below, which is in Qt's order, is blue; the two forms must
// not be mixed.
QColor FromBgr(uint32_t v) { return QColor(int(v & 0xFF), int(v >> 8 & 0xFF), int(v >> 16 & 0xFF)); }

// The colours the background box offers (the standard and the extended
// colours, by their pretty names), each named by a message in the chosen
// language; then "Custom...".
struct NamedColour {
    int message;
    const char* english;
    QRgb rgb;
};
// The order here is the order of the entries in the box: NameColours renames entry i from
// kColours[i]. Anything added to the box at run time therefore has to come after these.
constexpr NamedColour kColours[] = {
    {5541, "Black", 0x000000},   {5542, "Maroon", 0x800000},  {5543, "Green", 0x008000},
    {5544, "Olive", 0x808000},   {5545, "Navy", 0x000080},    {5546, "Purple", 0x800080},
    {5547, "Teal", 0x008080},    {5548, "Gray", 0x808080},    {5549, "Silver", 0xC0C0C0},
    {5550, "Red", 0xFF0000},     {5551, "Lime", 0x00FF00},    {5552, "Yellow", 0xFFFF00},
    {5553, "Blue", 0x0000FF},    {5554, "Fuchsia", 0xFF00FF}, {5555, "Aqua", 0x00FFFF},
    {5556, "White", 0xFFFFFF},   {5557, "Money Green", 0xC0DCC0}, {5558, "Sky Blue", 0xA6CAF0},
    {5559, "Cream", 0xFFFBF0},   {5560, "Med Gray", 0xA4A0A0}};
constexpr int kMsgCustomColour = 5561;

}  // namespace

// Builds the controls and connects them. The values of the settings are put in later by FormShow,
// at each new opening, so nothing here depends on what the settings are.
TF_Options::TF_Options(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_Options"));
    setWindowTitle(QStringLiteral("Options"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    auto* grid = new QGridLayout(this);

    QGroupBox* lang = Named<QGroupBox>(this, "GroupBox1", QStringLiteral("Language"));
    ComboBox1 = Named<QComboBox>(lang, "ComboBox1");
    // The lambda fills ComboBox1, which therefore has to exist already. FormShow calls Read() on
    // this object at each new opening, and Close calls Forget().
    reading_ = new FormReading(this, DialogsSink(), [this](MessageSink& told) { return ReadLanguages(told); });
    reading_->Disables({ComboBox1});
    auto* langLayout = new QVBoxLayout(lang);
    langLayout->addWidget(ComboBox1);
    langLayout->addWidget(reading_->Line());
    grid->addWidget(lang, 0, 0);

    QGroupBox* bg = Named<QGroupBox>(this, "GroupBox2", QStringLiteral("Image background"));
    cl = Named<QComboBox>(bg, "cl");
    for (const NamedColour& c : kColours) {
        QPixmap swatch(12, 12);
        swatch.fill(QColor(c.rgb));
        // The entry's data is the colour in the form the setting has, not in the table's: Maroon,
        // 0x800000 in the table, is stored as 0x000080. SetBackground looks entries up by this
        // data, so value and type must be made the same way in both places.
        cl->addItem(QIcon(swatch), QString::fromLatin1(c.english), QVariant::fromValue(ToBgr(QColor(c.rgb))));
    }
    // This entry carries no colour and is recognised by being the last one, so new entries are
    // inserted before it and not appended.
    cl->addItem(QStringLiteral("Custom..."));
    NameColours();
    (new QVBoxLayout(bg))->addWidget(cl);
    grid->addWidget(bg, 0, 1);

    QGroupBox* report = Named<QGroupBox>(this, "GroupBox3", QStringLiteral("Client Report"));
    auto* rl = new QVBoxLayout(report);
    CheckBox1 = Named<QCheckBox>(report, "CheckBox1", QStringLiteral("Detailed Price"));
    CheckBox3 = Named<QCheckBox>(report, "CheckBox3", QStringLiteral("Time estimation"));
    CheckBox4 = Named<QCheckBox>(report, "CheckBox4", QStringLiteral("Simple mode"));
    rl->addWidget(CheckBox1);
    rl->addWidget(CheckBox3);
    rl->addWidget(CheckBox4);
    grid->addWidget(report, 1, 0);

    QGroupBox* cur = Named<QGroupBox>(this, "GroupBox4", QStringLiteral("Currencies"));
    auto* cll = new QVBoxLayout(cur);
    auto* defRow = new QHBoxLayout;
    auto* defLabel = Named<QLabel>(cur, "Label1", QStringLiteral("Default"));
    Edit1 = Named<QLineEdit>(cur, "Edit1");
    defRow->addWidget(defLabel);
    defRow->addWidget(Edit1);
    cll->addLayout(defRow);
    RadioGroup1 = Named<TRadioGroup>(
        cur, "RadioGroup1", QStringLiteral("Prices in"),
        QStringList{QStringLiteral("Currency 1"), QStringLiteral("Currency 2"), QStringLiteral("Both")});
    cll->addWidget(RadioGroup1);
    grid->addWidget(cur, 1, 1);

    QGroupBox* cost = Named<QGroupBox>(this, "GroupBox5", QStringLiteral("Cost calculation"));
    auto* col = new QVBoxLayout(cost);
    CheckBox2 = Named<QCheckBox>(cost, "CheckBox2", QStringLiteral("Detailed operation costs"));
    RadioGroup3 = Named<TRadioGroup>(cost, "RadioGroup3", QStringLiteral("Mode"),
                                     QStringList{QStringLiteral("Cost per piece"), QStringLiteral("Cost per unit")});
    col->addWidget(CheckBox2);
    col->addWidget(RadioGroup3);
    grid->addWidget(cost, 2, 0);

    RadioGroup2 = Named<TRadioGroup>(
        this, "RadioGroup2", QStringLiteral("Items"),
        QStringList{QStringLiteral("English desigantion"), QStringLiteral("Default language designation")});
    grid->addWidget(RadioGroup2, 2, 1);

    QGroupBox* pdb = Named<QGroupBox>(this, "GroupBox6", QStringLiteral("PROJECT database path"));
    auto* pl = new QHBoxLayout(pdb);
    cale = Named<QLabel>(pdb, "cale");
    Button1 = Named<QPushButton>(pdb, "Button1", QStringLiteral("Browse"));
    pl->addWidget(cale, 1);
    pl->addWidget(Button1);
    grid->addWidget(pdb, 3, 0, 1, 2);

    QGroupBox* sdb = Named<QGroupBox>(this, "GroupBox7", QStringLiteral("SETTINGS database path"));
    auto* sl = new QHBoxLayout(sdb);
    cale2 = Named<QLabel>(sdb, "cale2");
    Button2 = Named<QPushButton>(sdb, "Button2", QStringLiteral("Browse"));
    sl->addWidget(cale2, 1);
    sl->addWidget(Button2);
    grid->addWidget(sdb, 4, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("OK"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Cancel"));
    buttons->addWidget(MyButton1);
    buttons->addWidget(MyButton2);
    grid->addLayout(buttons, 5, 0, 1, 2);

    // Controls that act at once.
    connect(ComboBox1, &QComboBox::activated, this, [this](int i) {
        // activated is emitted for a choice by the user and not for setCurrentIndex, so filling
        // the box does not come here. The ID is just noted; choosing the language already in use
        // sets the pending flag too, but OK compares the IDs and then translates nothing.
        if (i >= 0 && i < int(LangIds.size())) NewLangId = LangIds[size_t(i)];
        OptionsChangePending = true;
    });
    connect(cl, &QComboBox::activated, this, [this](int i) {
        if (filling_) return;
        if (i == cl->count() - 1) {
            // The colour dialog starts from the colour in use. When it is cancelled it returns an
            // invalid colour, and ImageBackground keeps its value.
            const QColor c = QColorDialog::getColor(FromBgr(App().ImageBackground), this);
            if (c.isValid()) SetBackground(ToBgr(c));
            return;
        }
        App().ImageBackground = cl->itemData(i).toUInt();
    });
    // toggled is emitted for setChecked as well as for a click, so filling_ is tested to keep
    // FormShow's own filling from counting as a choice.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { if (!filling_) App().DetailedPrice = on; });
    connect(CheckBox2, &QCheckBox::toggled, this, [this](bool on) { if (!filling_) App().DetailedOpCosts = on; });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) { if (!filling_) App().TimeEstimation = on; });
    connect(CheckBox4, &QCheckBox::toggled, this, [this](bool on) { if (!filling_) App().SimpleMode = on; });
    // textEdited, unlike textChanged, is not emitted for setText, so this one needs no test of
    // filling_.
    connect(Edit1, &QLineEdit::textEdited, this, [](const QString& t) { App().DefaultCurrency = t; });
    connect(RadioGroup1, &TRadioGroup::ItemIndexChanged, this, [this](int i) { if (!filling_) App().PricesIn = i; });
    // The setting is a yes or no and the control an index: item 0 means true, item 1 false.
    // FormShow turns it back with the same rule, so the order of the two items must not change on
    // one side alone. The same holds for RadioGroup2.
    connect(RadioGroup3, &TRadioGroup::ItemIndexChanged, this,
            [this](int i) { if (!filling_) App().CostPerPiece = i == 0; });
    connect(RadioGroup2, &TRadioGroup::ItemIndexChanged, this,
            [this](int i) { if (!filling_) App().UseEnglishDesignation = i == 0; });
    connect(Button1, &QPushButton::clicked, this, &TF_Options::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TF_Options::Button2Click);
    connect(MyButton1, &QPushButton::clicked, this, &TF_Options::MyButton1Click);
    connect(MyButton2, &QPushButton::clicked, this, &TF_Options::MyButton2Click);
    SetFormKeys(this, MyButton1, MyButton2);
}

// Changes the texts alone; the data and the chosen entry stay. An entry that SetBackground added
// lies between the table's colours and the last entry, so neither step touches it and it keeps its
// #rrggbb name.
void TF_Options::NameColours() {
    for (int i = 0; i < int(std::size(kColours)); ++i)
        cl->setItemText(i, GetMessageOr(kColours[i].message, QString::fromLatin1(kColours[i].english)));
    cl->setItemText(cl->count() - 1, GetMessageOr(kMsgCustomColour, QStringLiteral("Custom...")));
}

// Stores the colour and makes the box show it, adding an entry when there is none. For 0x102030
// the red byte is 0x30, so the new entry is called #302010. With the 20 table colours and
// "Custom..." it goes in at index 20, which is count() - 2 once the box holds 22 entries. Added
// entries stay for the life of the dialog and are found again by their data.
void TF_Options::SetBackground(uint32_t bgr) {
    App().ImageBackground = bgr;
    filling_ = true;
    int idx = cl->findData(QVariant::fromValue(bgr));
    if (idx < 0) {
        QPixmap swatch(12, 12);
        swatch.fill(FromBgr(bgr));
        cl->insertItem(cl->count() - 1, QIcon(swatch), FromBgr(bgr).name(), QVariant::fromValue(bgr));
        idx = cl->count() - 2;
    }
    cl->setCurrentIndex(idx);
    filling_ = false;
}

void TF_Options::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Shown again by the window manager (the main window restored from
    // minimised) is no new opening: the dialog keeps what it showed, and
    // Cancel gives back the settings it opened with.
    if (e->spontaneous() || opened_) return;
    FormShow();
}

void TF_Options::hideEvent(QHideEvent* e) {
    QDialog::hideEvent(e);
    // Hidden by the program (not minimised by the window manager): the next
    // showing is a new opening.
    if (!e->spontaneous()) opened_ = false;
}

// Starts a new opening: reads the languages, fills the controls from the settings, then takes the
// snapshot for Cancel and resets the pending choices. SetBackground clears filling_ when it ends,
// so the flag has to be set after that call and not before it.
void TF_Options::FormShow() {
    AppState& s = App();
    reading_->Read();
    NameColours();  // in the language chosen now
    SetBackground(s.ImageBackground);
    filling_ = true;
    CheckBox1->setChecked(s.DetailedPrice);
    CheckBox2->setChecked(s.DetailedOpCosts);
    CheckBox3->setChecked(s.TimeEstimation);
    CheckBox4->setChecked(s.SimpleMode);
    Edit1->setText(s.DefaultCurrency);
    RadioGroup1->SetItemIndex(s.PricesIn);
    RadioGroup3->SetItemIndex(s.CostPerPiece ? 0 : 1);
    RadioGroup2->SetItemIndex(s.UseEnglishDesignation ? 0 : 1);
    cale->setText(ShortPathLabel(s.ProjectsDbPath));
    cale2->setText(ShortPathLabel(s.SettingsDbPath));
    filling_ = false;
    // The values are matched to the fields of Shown by position. A setting added there needs its
    // value at the same place here, and a line in MyButton2Click as well.
    shown_ = {s.ImageBackground, s.DetailedPrice,  s.DetailedOpCosts, s.TimeEstimation,       s.SimpleMode,
              s.DefaultCurrency, s.PricesIn,       s.CostPerPiece,    s.UseEnglishDesignation};
    // Set once the snapshot is complete, since MyButton2Click restores from shown_ whenever this
    // is true.
    opened_ = true;
    // The pending values start out equal to those in use. OK compares the two, so whatever the
    // user leaves alone counts as unchanged.
    NewLangId = s.LangId;
    NewProjectsDbPath = s.ProjectsDbPath;
    NewSettingsDbPath = s.SettingsDbPath;
    OptionsChangePending = false;
}

// Keeps LangIds in step with the box: the language in row n has its ID in LangIds[n]. That holds
// after a failure too, when both are emptied. A database error is passed to `told`, and the return
// value tells the caller of the reading how it went.
bool TF_Options::ReadLanguages(MessageSink& told) {
    AppState& s = App();
    filling_ = true;
    ComboBox1->clear();
    LangIds.fill(0);
    QSqlQuery q = s.ADOConnection2.Query(QStringLiteral("SELECT ID, Language FROM Languages ORDER BY rowid"));
    // LangIds has room for 10 IDs, so an eleventh language and those after it are left out instead
    // of being written past the end.
    while (q.next() && ComboBox1->count() < int(LangIds.size())) {
        LangIds[size_t(ComboBox1->count())] = q.value(0).toInt();
        ComboBox1->addItem(q.value(1).toString());
    }
    // Some languages are never offered as all of them.
    const bool read = !s.ADOConnection2.ReadFailed(q);
    if (!read) {
        ComboBox1->clear();
        LangIds.fill(0);
        TellTableNotRead(told, QStringLiteral("Languages"), s.ADOConnection2.LastError());
    }
    // Nothing is selected unless the language in use is found in the list. ReadLanguage allows for
    // an index of -1.
    ComboBox1->setCurrentIndex(-1);
    for (int i = 0; i < ComboBox1->count(); ++i)
        if (LangIds[size_t(i)] == s.LangId) ComboBox1->setCurrentIndex(i);
    filling_ = false;
    return read;
}

namespace {

void Refuse(const QString& why) { Dialogs().Message(why, QString(), MsgIcon::Error); }

}  // namespace

// Notes a projects database for OK to connect; the one in use stays connected meanwhile.
// ProjectsDbRefusal gives the reason against a file, and an empty text means it can be used. OK
// asks the same question again before it connects.
void TF_Options::Button1Click() {
    const auto f = Dialogs().ChooseOpenFile(GetMessageOr(kMsgChooseProjectsDb, QStringLiteral("Select the PROJECTS database...")),
                                            GetMessageOr(kMsgDatabaseFiles, QStringLiteral("Database files")) +
                                                QStringLiteral(" (*.mdb)|*.mdb"),
                                            App().AppDir);
    // Leaving the file dialog without a file changes nothing, so an earlier choice from this
    // opening stays pending.
    if (!f || f->isEmpty()) return;
    // A file that cannot serve is said so at once; the choice stays as it was.
    if (const QString why = ProjectsDbRefusal(*f); !why.isEmpty()) {
        Refuse(why);
        return;
    }
    NewProjectsDbPath = *f;
    cale->setText(ShortPathLabel(*f));
    OptionsChangePending = true;
}

// The same steps as Button1Click for the settings database, with its own check, pending path and
// label.
void TF_Options::Button2Click() {
    const auto f = Dialogs().ChooseOpenFile(GetMessageOr(kMsgChooseSettingsDb, QStringLiteral("Select the SETTINGS database...")),
                                            GetMessageOr(kMsgDatabaseFiles, QStringLiteral("Database files")) +
                                                QStringLiteral(" (*.mdb)|*.mdb"),
                                            App().AppDir);
    if (!f || f->isEmpty()) return;
    if (const QString why = SettingsDbRefusal(*f); !why.isEmpty()) {
        Refuse(why);
        return;
    }
    NewSettingsDbPath = *f;
    cale2->setText(ShortPathLabel(*f));
    OptionsChangePending = true;
}

namespace {

// Override cursors are stacked, so each one set must be taken off exactly once. Doing that in the
// destructor covers the many early returns of MyButton1Click.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// exit() only tells the event loop to end and then returns, so the caller has to return at once
// itself and not go on with a database that is not connected.
void Terminate(QDialog* d) {
    d->hide();
    QCoreApplication::exit(0);
}

}  // namespace

// Takes over the pending choices, writes the configuration and closes. The order matters: the
// checks come first because they can still refuse without any effect, the databases next because
// the language is read from the settings database, and the texts after that. A refused file, too
// many open windows or an unreadable language return false before Close(); the return after
// Terminate is false too, with the dialog already hidden.
bool TF_Options::MyButton1Click() {
    AppState& s = App();
    if (OptionsChangePending) {
        // Stops before anything is changed. The pending choices stay as they are, so OK can be
        // pressed again once windows have been closed.
        if (F_Main && F_Main->CountOpenWindows() > 2) {
            Dialogs().Message(GetMessage(241));
            return false;
        }
        // Worked out once and kept: the paths in the state are overwritten below, but the answers
        // are needed again at the end for the menus and the caption.
        const bool newProjects = NewProjectsDbPath != s.ProjectsDbPath;
        const bool newSettings = NewSettingsDbPath != s.SettingsDbPath;
        // Both files are checked before anything changes: a refused one
        // leaves the connections, the caches and the configuration file as
        // they are, and the dialog open.
        // A refused file: said why, and the current one shown again.
        auto refused = [](const QString& why, QString& chosen, const QString& current, QLabel* label) {
            if (why.isEmpty()) return false;
            Refuse(why);
            // With the current path back in place, the next OK sees no change for this database
            // and does not refuse the same file again.
            chosen = current;
            label->setText(ShortPathLabel(current));
            return true;
        };
        if (newProjects &&
            refused(ProjectsDbRefusal(NewProjectsDbPath), NewProjectsDbPath, s.ProjectsDbPath, cale))
            return false;
        // When the projects file has passed and this one is refused, the projects choice stays
        // pending, because nothing has been connected yet.
        if (newSettings &&
            refused(SettingsDbRefusal(NewSettingsDbPath), NewSettingsDbPath, s.SettingsDbPath, cale2))
            return false;
        WaitCursor wait;
        if (newProjects) {
            s.ProjectsDbPath = NewProjectsDbPath;
            s.ProjectsFolder.clear();
            // Cleared first, so that the test below sees just what this attempt to connect has
            // left. A failed connection leads to the question for another database, and the
            // program ends only if that does not succeed either.
            StartupAborted = false;
            if (!s.ConnectProjectsDb() && !AskForDatabase(s, AppState::Which::Projects)) StartupAborted = true;
            if (StartupAborted) {
                Terminate(this);
                return false;
            }
            CacheProjectsConnection();
        }
        if (newSettings) {
            s.SettingsDbPath = NewSettingsDbPath;
            StartupAborted = false;
            if (!s.ConnectSettingsDb() && !AskForDatabase(s, AppState::Which::Settings)) StartupAborted = true;
            if (StartupAborted) {
                Terminate(this);
                return false;
            }
            CollectedMessages unshown;  // a table that cannot be opened is not told here
            OpenCatalogLookups(unshown);
            // The lookups, the expanded sets and the catalog hold what came from the former
            // settings database, so all three are renewed or dropped as soon as the new one is
            // connected.
            FreeExpandedSets();
            ReopenCatalog(s.ADOConnection2, s.LangId, {}, DialogsSink());
        }
        // A new language lands whole or not at all: its messages and the
        // texts of every form are read before any of them is shown.
        std::optional<LanguageTexts> language;
        // Read through the connection as it is by now, so after a change of the settings file the
        // texts come from the new database.
        if (NewLangId != s.LangId) {
            language = ReadLanguage(s.ADOConnection2);
            if (!language) {
                // The language in use stays, told why; the dialog stays open
                // to try again. A database chosen meanwhile is kept.
                if ((newProjects || newSettings) && F_Main) F_Main->ShowNoProject();
                // The databases have already been switched at this point, so the configuration is
                // written here, as the writing at the end is not reached.
                if (newProjects || newSettings) {
                    s.WritePendingConfig();
                    if (!s.WriteConfig()) Dialogs().Message(FileNotWritten(s.ConfigPath()), QString(), MsgIcon::Error);
                }
                return false;
            }
        }
        // Holds a value only when another language was chosen and all its texts were read. A
        // change of database alone skips this block and keeps the present texts.
        if (language) {
            s.LangId = language->LangId;
            s.LanguageName = language->Name;
            UseMessageTable(std::move(language->Messages));
            for (const QString& note : language->Notes) Dialogs().Message(note);
            // The caption is translated from the program's name alone; the
            // open project is added once afterwards.
            if (F_Main && !s.BaseCaption.isEmpty()) F_Main->setWindowTitle(s.BaseCaption);
            // So is the report window's (every other window is closed), which
            // a report's caption starts with.
            if (FR_ListOfParts && !s.ReportCaption.isEmpty()) FR_ListOfParts->setWindowTitle(s.ReportCaption);
            UseAllFormsTexts(std::move(language->Forms));
            if (F_Main) {
                // Translating gave the main window its caption without a
                // project, in the new language; an open project is shown again.
                s.BaseCaption = F_Main->windowTitle();
                // BaseCaption has been taken just before this, while the title is still without a
                // project. The other way round, the project would become part of the base caption
                // and turn up again after the next change of language.
                if (s.CurrentProject > 0 && !s.ProjectDirName.isEmpty()) F_Main->ShowProjectCaption();
                F_Main->KeepMenuWhole();
            }
            if (FR_ListOfParts) s.ReportCaption = FR_ListOfParts->windowTitle();
        }
        // Connecting a database forgets the open project: so do the menus
        // and the caption.
        if ((newProjects || newSettings) && F_Main) F_Main->ShowNoProject();
        // A database chosen by dialog while connecting is kept as well.
        s.WritePendingConfig();
    }
    // Done even when nothing is pending, because the other controls have already changed the
    // settings in memory. If the file cannot be written, that is told, yet the dialog closes and
    // the settings stay in force for this run.
    if (s.WriteConfig())
        s.ConfigSaved = true;
    else
        Dialogs().Message(FileNotWritten(s.ConfigPath()), QString(), MsgIcon::Error);
    Close();
    return true;
}

// Collects everything in a local value, so a failure halfway leaves the language in use untouched.
// `table` also serves as the failure flag: empty means all was read, otherwise it names the table
// that could not be, Messages or Strings, and `why` holds the reason for the user.
std::optional<TF_Options::LanguageTexts> TF_Options::ReadLanguage(Database& settings) {
    LanguageTexts texts;
    const int i = ComboBox1->currentIndex();
    // With no entry selected, the pending ID is used and the name stays empty.
    texts.LangId = i >= 0 ? LangIds[size_t(i)] : NewLangId;
    texts.Name = i >= 0 ? ComboBox1->itemText(i) : QString();
    QString table, why;
    CollectedMessages notes;
    if (std::optional<std::vector<tagMESSAGE>> messages = ReadMessageTable(settings, texts.LangId, notes)) {
        texts.Messages = std::move(*messages);
        texts.Notes = notes.Texts;
        if (std::optional<AllFormsTexts> forms = ReadAllFormsTexts(settings, texts.LangId, why))
            texts.Forms = std::move(*forms);
        else
            table = QStringLiteral("Strings");
    } else {
        table = QStringLiteral("Messages");
        why = settings.LastError();
    }
    if (table.isEmpty()) return texts;
    // Told in the language still in use.
    Refuse(AsSentence(GetMessageOr(kMsgLanguageNotChanged, QStringLiteral("The language was not changed to \"%1\": %2"))
                          .arg(texts.Name, TableNotRead(table, why))));
    return std::nullopt;
}

// Shared end of OK and Cancel. The box is emptied and the reading forgotten, since FormShow reads
// the languages anew at the next opening.
void TF_Options::Close() {
    opened_ = false;
    ComboBox1->clear();
    reading_->Forget();
    hide();
}

// Puts back the settings that the controls wrote at once. The language and the paths need no
// undoing, because they sit in the New... fields, which the next opening sets afresh; databases
// that a stopped OK has already connected stay connected. Without opened_ the snapshot is an old
// one and would overwrite newer settings, so it is left alone.
void TF_Options::MyButton2Click() {
    if (opened_) {
        AppState& s = App();
        s.ImageBackground = shown_.ImageBackground;
        s.DetailedPrice = shown_.DetailedPrice;
        s.DetailedOpCosts = shown_.DetailedOpCosts;
        s.TimeEstimation = shown_.TimeEstimation;
        s.SimpleMode = shown_.SimpleMode;
        s.DefaultCurrency = shown_.DefaultCurrency;
        s.PricesIn = shown_.PricesIn;
        s.CostPerPiece = shown_.CostPerPiece;
        s.UseEnglishDesignation = shown_.UseEnglishDesignation;
    }
    Close();
}

// The reject() of QDialog would just hide the dialog and leave the changed settings in force.
void TF_Options::reject() { MyButton2Click(); }

}  // namespace kesto
