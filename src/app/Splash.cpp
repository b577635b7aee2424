/*
 * Shows the start-up window in the shape of a bitmap and settles the language before the program
 * goes on. ChooseLanguage runs it: it reads the languages, fills the box with the stored one
 * preselected, and waits in a local event loop until OK or Exit marks the window as decided. Both
 * buttons leave their result in SelectedLangId, so the shared StartupAborted is what tells Exit
 * from OK. After OK the labels change to what is being loaded and the start-up forms are
 * translated.
 */
#include "app/Splash.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <cstdio>

#include "app/engine/AppState.h"
#include "app/Main.h"
#include "app/widgets/Translate.h"
#include "designer/Windowdoor2.h"
#include "dialogs/pickers/Selectprofile.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "reports/output/R_ListOfParts.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {

TF_Splash* F_Splash = nullptr;

// ---------------------------------------------------------------------------
// The choice logic
// ---------------------------------------------------------------------------

LanguageList ReadLanguages(Database& settings) {
    LanguageList list;
    QSqlQuery q = settings.Query(QStringLiteral("SELECT ID, Language FROM Languages ORDER BY rowid"));
    // An inactive query means the SELECT itself failed. A table without rows is no error and gives
    // an empty list.
    if (!q.isActive()) {
        list.ok = false;
        list.error = settings.LastError();
        return list;
    }
    while (q.next()) {
        // Tested with a further row already in hand, so a table that holds exactly
        // kLanguageCapacity languages does not count as truncated.
        if (int(list.entries.size()) >= kLanguageCapacity) {
            list.truncated = true;
            break;
        }
        list.entries.push_back({q.value(0).toInt(), q.value(1).toString()});
    }
    return list;
}

// Gives the index to select, or -1 for an empty list. With the IDs 3, 7 and 9, a stored 7 gives 1;
// a stored 5, which is not in the list, and a stored 0 both give 0, the first language.
int PreselectLanguage(const std::vector<LanguageEntry>& entries, int32_t storedId) {
    if (entries.empty()) return -1;
    if (storedId > 0)
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].id == storedId) return int(i);
    return 0;
}

// Unset, blank and not a number all count as no choice, and the window then waits for the user. A
// number is returned without a check against the table; ChooseLanguage does the matching.
std::optional<int32_t> LanguageFromEnvironment() {
    const QByteArray v = qgetenv("KESTO_LANG").trimmed();
    if (v.isEmpty()) return std::nullopt;
    bool ok = false;
    const int id = v.toInt(&ok);
    if (!ok) return std::nullopt;
    return int32_t(id);
}

// Sets just the name. The ID reaches the state later, in TranslateStartupForms.
void ApplyLanguageChoice(AppState& state, const LanguageEntry& chosen) { state.LanguageName = chosen.name; }

// A form that has not been created is a null pointer here and is passed over. The ID is stored in
// the state in any case.
void TranslateStartupForms(int32_t langId) {
    UseQtTexts(langId);
    if (F_Main) TranslateForm(F_Main, langId);
    App().LangId = langId;
    if (F_WD) TranslateForm(F_WD, App().LangId);
    if (FR_ListOfParts) TranslateForm(FR_ListOfParts, App().LangId);
    if (F_SelectProfile) TranslateForm(F_SelectProfile, App().LangId);
}

// Paths of up to 39 characters stay whole. A longer one keeps its drive and file name, so
// C:\Work\...many folders...\settings.mdb becomes C:\...\settings.mdb, and one that starts with
// /srv becomes /.../settings.mdb. The result can still be long, as the file name is not cut.
QString ShortDatabasePath(const QString& path) {
    if (path.size() <= 39) return path;
    const bool windows = path.size() >= 2 && path.at(1) == QLatin1Char(':');
    const QChar sep = (windows && path.contains(QLatin1Char('\\'))) ? QLatin1Char('\\') : QLatin1Char('/');
    const QString drive = windows ? path.left(2) : QString();
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    const QString name = cut >= 0 ? path.mid(cut + 1) : path;
    return drive + sep + QStringLiteral("...") + sep + name;
}

// Makes a window mask from the pixels that are not black. Each row is cut into runs, and the runs
// become rectangles. The image is converted to 32 bits a pixel first, so that a row can be read as
// QRgb; the top byte carries no colour and is masked off.
QRegion SplashRegion(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    // Rows with the same runs as the row above extend its rectangles, so the
    // region comes out in Qt's own banded form.
    QList<QRect> rects;
    QList<std::pair<int, int>> previous, runs;
    qsizetype previousFirst = 0;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        const int w = img.width();
        runs.clear();
        int x = 0;
        while (x < w) {
            while (x < w && (line[x] & 0xFFFFFF) == 0) ++x;  // skip black
            if (x >= w) break;
            const int start = x;
            while (x < w && (line[x] & 0xFFFFFF) != 0) ++x;
            // A run is its start and the position just after its end. A row of black, white,
            // white, black, red, red gives {1, 3} and {4, 6}, which become rectangles 2 wide at x
            // = 1 and x = 4.
            runs.append({start, x});
        }
        // previousFirst is the index of the first rectangle of the current band, so equal rows 5
        // to 7 end as rectangles with top 5 and height 3. An all-black row goes on below instead,
        // adds nothing and empties `previous`; a shape that resumes after the gap then starts new
        // rectangles and is not stretched across it.
        if (y > 0 && runs == previous && !runs.isEmpty()) {
            for (qsizetype i = previousFirst; i < rects.size(); ++i) rects[i].setBottom(y);
            continue;
        }
        previousFirst = rects.size();
        for (const auto& [a, b] : runs) rects.append(QRect(a, y, b - a, 1));
        previous = runs;
    }
    QRegion region;
    // setRects takes the list as it stands: the rectangles must not overlap, must be sorted by top
    // and then by left, and those with the same top must have the same height. The loop above
    // keeps to this, so a change there must too.
    region.setRects(rects.constData(), int(rects.size()));
    return region;
}

// ---------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------

namespace {

// The picture the splash shows in Image1, drawn here rather than stored with
// the form: a two-casement aluminium window.
QPixmap DrawSplashPicture() {
    QPixmap pm(270, 165);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(85, 12, 100, 140);
    // The gradient runs across the whole frame and not across each pane, so the two panes look
    // like one sheet of glass behind the sashes.
    QLinearGradient glass(frame.topLeft(), frame.bottomRight());
    glass.setColorAt(0, QColor(170, 210, 238));
    glass.setColorAt(1, QColor(120, 175, 220));
    p.setPen(QPen(QColor(90, 96, 108), 2));
    p.setBrush(QColor(205, 208, 214));
    p.drawRect(frame);
    // The sashes span x = 93 to 131 and 139 to 177 in a frame from 85 to 185, which leaves 8 at
    // both sides and 8 between them.
    const QRectF left(frame.left() + 8, frame.top() + 8, 38, frame.height() - 16);
    const QRectF right(frame.center().x() + 4, frame.top() + 8, 38, frame.height() - 16);
    for (const QRectF& sash : {left, right}) {
        p.setBrush(QColor(225, 227, 231));
        p.drawRect(sash);
        p.setBrush(glass);
        p.drawRect(sash.adjusted(5, 5, -5, -5));
    }
    p.setPen(QPen(QColor(60, 64, 72), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(left.right() - 5, frame.center().y() - 6), QPointF(left.right() - 5, frame.center().y() + 8));
    p.drawLine(QPointF(right.left() + 5, frame.center().y() - 6), QPointF(right.left() + 5, frame.center().y() + 8));
    // a faint sill line
    p.setPen(QPen(QColor(150, 154, 160), 2));
    p.drawLine(QPointF(60, 156), QPointF(210, 156));
    return pm;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect geom, bool bold) {
    auto* l = Named<QLabel>(parent, name, text);
    l->setGeometry(geom);
    l->setAlignment(Qt::AlignCenter);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
    return l;
}

}  // namespace

// appDir must end with a separator, because the picture's file name is appended to it directly.
// The controls have fixed positions and do not move when the window later takes the size of the
// picture.
TF_Splash::TF_Splash(const QString& appDir, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("F_Splash"));
    setWindowTitle(QStringLiteral("Kesto"));
    resize(296, 413);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));  // silver
    setPalette(pal);
    setAutoFillBackground(true);

    Panel1 = Named<QFrame>(this, "Panel1");
    Panel1->setGeometry(13, 170, 273, 207);
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    QPalette white = Panel1->palette();
    white.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(white);
    // No stop of Tab: the panel shows no focus (it only holds the focus while
    // the program loads).

    Image1 = Named<QLabel>(Panel1, "Image1");
    Image1->setGeometry(1, 1, 270, 165);
    Image1->setPixmap(DrawSplashPicture());

    Label3 = MakeLabel(Panel1, "Label3", QString(), QRect(1, 166, 271, 14), true);
    Label2 = MakeLabel(Panel1, "Label2", QString(), QRect(1, 179, 271, 13), true);
    Label4 = MakeLabel(Panel1, "Label4", QString(), QRect(1, 192, 271, 13), true);
    for (QLabel* l : {Label2, Label4}) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(112, 120, 136));  // the inactive-caption colour
        l->setPalette(p);
    }

    Panel2 = Named<QFrame>(this, "Panel2");
    Panel2->setGeometry(149, 142, 23, 30);
    Panel2->setAutoFillBackground(true);
    Panel2->setPalette(white);

    Label1 = MakeLabel(this, "Label1", QStringLiteral("Loading..."), QRect(84, 386, 132, 18), true);
    QFont f1 = Label1->font();
    f1.setItalic(true);
    Label1->setFont(f1);
    Label1->setAttribute(Qt::WA_TranslucentBackground);

    ComboBox1 = Named<QComboBox>(this, "ComboBox1");
    ComboBox1->setGeometry(84, 384, 132, 22);
    ComboBox1->setEditable(false);
    // The box takes the same place as Label1, so ChooseLanguage shows the one while the other is
    // hidden.
    ComboBox1->hide();

    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("OK"));
    MyButton1->setGeometry(11, 384, 60, 24);
    MyButton1->hide();
    connect(MyButton1, &QPushButton::clicked, this, &TF_Splash::MyButton1Click);

    Button1 = Named<QPushButton>(this, "Button1", QStringLiteral("Exit"));
    Button1->setGeometry(226, 384, 60, 24);
    connect(Button1, &QPushButton::clicked, this, &TF_Splash::Button1Click);
    SetFormKeys(this, MyButton1, Button1);

    pbs = Named<QProgressBar>(this, "pbs");
    pbs->setGeometry(85, 405, 129, 6);
    pbs->setTextVisible(false);
    pbs->hide();
    pbs->setRange(0, 6);
    pbs->setValue(0);

    // The shape: the window takes the picture's size and only its non-black pixels.
    const QString file = appDir + QStringLiteral("SplashImg.bmp");
    QImage img;
    // Without a usable picture the user is told, and the window stays a plain silver rectangle of
    // the size set above.
    if (!QFileInfo::exists(file) || !img.load(file, "BMP") || img.isNull()) {
        Dialogs().Message(QStringLiteral("Cannot load the picture %1").arg(file), QString(), MsgIcon::Error);
    } else {
        resize(img.size());
        const QRegion region = SplashRegion(img);
        // An all-black picture gives an empty region; no mask is set then and the window keeps its
        // full rectangle.
        if (!region.isEmpty()) {
            setMask(region);
            shaped_ = true;
        }
        background_ = QPixmap::fromImage(img);
    }

    // Centred on the screen.
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
}

void TF_Splash::paintEvent(QPaintEvent* e) {
    QWidget::paintEvent(e);
    if (!background_.isNull()) {
        QPainter p(this);
        // Drawn unscaled from the corner, since the window has the picture's size and the mask was
        // made from the same pixels.
        p.drawPixmap(0, 0, background_);
    }
}

// Fills the box and LanguageIds together, so that row n has its ID in LanguageIds[n]; both buttons
// rely on that.
void TF_Splash::FillLanguages(const std::vector<LanguageEntry>& entries, int preselect) {
    ComboBox1->clear();
    LanguageIds.clear();
    for (const LanguageEntry& e : entries) {
        if (int(LanguageIds.size()) >= kLanguageCapacity) break;
        LanguageIds.push_back(e.id);
        ComboBox1->addItem(e.name);
    }
    // An index beyond the list selects nothing, and so does -1, which comes from an empty list.
    ComboBox1->setCurrentIndex(preselect < ComboBox1->count() ? preselect : -1);
}

void TF_Splash::MyButton1Click() {
    const int i = ComboBox1->currentIndex();
    if (i < 0 || i >= int(LanguageIds.size())) return;  // nothing selected: nothing happens
    SelectedLangId = LanguageIds[size_t(i)];
    ApplyLanguageChoice(App(), {SelectedLangId, ComboBox1->itemText(i)});
    // Set before the signal goes out, so that whoever receives it already finds the window decided
    // and able to close.
    decided_ = true;
    emit DecidedChanged();
}

// Exit notes the selected ID as well but leaves the language name in the state as it was.
// StartupAborted is set before the signal, since ChooseLanguage tests it once its loop has ended.
void TF_Splash::Button1Click() {
    StartupAborted = true;
    const int i = ComboBox1->currentIndex();
    if (i >= 0 && i < int(LanguageIds.size())) SelectedLangId = LanguageIds[size_t(i)];
    decided_ = true;
    emit DecidedChanged();
}

void TF_Splash::StepProgress() {
    // Steps beyond the maximum of 6 leave the bar full. repaint() draws at once, so the step is
    // seen even while the caller keeps the event loop waiting.
    pbs->setValue(std::min(pbs->value() + 1, pbs->maximum()));
    pbs->repaint();
}

void TF_Splash::closeEvent(QCloseEvent* e) {
    // FormCloseQuery: no closing before a language is chosen (or Exit pressed).
    if (decided_)
        e->accept();
    else
        e->ignore();
}

// ---------------------------------------------------------------------------
// ChooseLanguage
// ---------------------------------------------------------------------------

int32_t ChooseLanguage(TF_Splash* splash) {
    AppState& state = App();

    // 1. The languages, in table order (at most 10).
    const LanguageList list = ReadLanguages(state.ADOConnection2);
    // The exception leaves before anything in the window has changed, and the caller has to deal
    // with it.
    if (!list.ok) throw std::runtime_error(("Cannot read table Languages: " + list.error).toStdString());
    if (list.truncated)
        Dialogs().Message(QStringLiteral("The table Languages holds more than %1 languages: only the first %1 "
                                         "can be chosen.")
                              .arg(kLanguageCapacity));
    // 2, 3. Preselect the stored language by its ID.
    splash->Label1->hide();
    splash->FillLanguages(list.entries, PreselectLanguage(list.entries, state.LoadedConfig.LangId));
    // 4.
    splash->ComboBox1->show();
    splash->ComboBox1->setFocus();
    splash->MyButton1->show();

    // 5. Wait for OK or Exit; a scripted run names the language in KESTO_LANG.
    if (const auto wanted = LanguageFromEnvironment()) {
        // With KESTO_LANG set nobody is waited for: the methods of the buttons are called
        // directly. An empty table offers nothing to confirm, and OK would do nothing, so Exit is
        // taken instead.
        if (list.entries.empty()) {
            std::fprintf(stderr, "kesto: KESTO_LANG is set but table Languages is empty\n");
            splash->Button1Click();
        } else {
            // A number that no language has leaves the preselected entry in place, and the call of
            // OK below then takes that one.
            for (size_t i = 0; i < list.entries.size(); ++i)
                if (list.entries[i].id == *wanted) splash->ComboBox1->setCurrentIndex(int(i));
            splash->MyButton1Click();
        }
    }
    if (!splash->Decided()) {
        QEventLoop loop;
        QObject::connect(splash, &TF_Splash::DecidedChanged, &loop, &QEventLoop::quit);
        // A decision already made sends no further signal, and the loop would then wait for ever;
        // hence the test before it starts.
        if (!splash->Decided()) loop.exec();
    }

    // 6. Exit.
    if (StartupAborted) return splash->SelectedLangId;

    // 7, 8. Show what is being loaded.
    QFont f = splash->Label1->font();
    f.setPointSize(11);
    splash->Label1->setFont(f);
    splash->Label1->setText(QStringLiteral("Loading Strings"));
    splash->Label3->setText(QStringLiteral("Connecting to databases:"));
    splash->Label2->setText(ShortDatabasePath(state.ProjectsDbPath));
    splash->Label4->setText(ShortDatabasePath(state.SettingsDbPath));
    splash->Panel1->setFocus();
    splash->Label1->show();
    splash->ComboBox1->hide();
    // Gives the new labels a chance to be painted before the translation below, which runs without
    // going back to the event loop here.
    QCoreApplication::processEvents();

    // 9. The four start-up forms in the chosen language.
    TranslateStartupForms(splash->SelectedLangId);
    return splash->SelectedLangId;
}

}  // namespace kesto
