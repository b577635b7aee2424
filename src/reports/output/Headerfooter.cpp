/*
 * Edits a title and a description for each report, one tab per report, all sharing one line edit
 * and one memo. The tab in front lives in those two boxes, the others in ReportTitles and
 * ReportDescriptions; a tab change first stores the boxes, then refills them. FormShow loads all
 * tabs from the files under AppDir and records them as written, and Changed compares against that
 * record. Each successful write renews its part of the record, so after a partial failure only the
 * unwritten parts still count as changed.
 */
#include "reports/output/Headerfooter.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/engine/AppState.h"
#include "app/engine/FileCause.h"
#include "app/engine/FileOutput.h"
#include "app/engine/Messages.h"
#include "app/widgets/UnsavedInput.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/TextBoxes.h"
#include "platform/widgets/Placement.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {

TF_HeaderFooter* F_HeaderFooter = nullptr;

namespace {

// The files that could not be written, each with its cause, in one message.
void ReportWriteFailures(const QStringList& failed) {
    // Returning on an empty list lets a caller pass its list on without testing it first.
    if (failed.isEmpty()) return;
    QStringList texts;
    for (const QString& path : failed) texts << FileNotWritten(path);
    Dialogs().Message(texts.join(QLatin1Char('\n')), QString(), MsgIcon::Error);
}

}  // namespace

TF_HeaderFooter::TF_HeaderFooter(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_HeaderFooter"));
    setWindowTitle(QStringLiteral("Report title and description"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // Wide enough for the seven tabs on one row.
    resize(660, 300);

    TabControl1 = Named<QTabBar>(this, "TabControl1");
    TabControl1->setExpanding(false);
    // Every tab shows its whole name, in every language: the window is kept
    // as wide as the row of tabs rather than shortening the names
    // ("Raport preturi") or hiding tabs behind arrows.
    TabControl1->setElideMode(Qt::ElideNone);
    TabControl1->setUsesScrollButtons(false);
    // A tab's position is the number passed to ReportTitleFile and ReportDescriptionFile, so
    // reordering the names would attach them to other reports' files. Their count has to agree
    // with kReportTitleCount, which bounds the loops.
    for (const char* t : {"List Of Parts (LoP)", "Detail", "Cost", "Stocks", "General Report", "Client Report",
                          "Prices Report"})
        TabControl1->addTab(QString::fromLatin1(t));
    // Connected after the tabs are added, because adding the first one already emits
    // currentChanged and the boxes do not exist yet. The signal names only the new tab, hence
    // activeTab_: going from 0 to 2, the boxes are stored under 0 before the texts of 2 replace
    // them.
    connect(TabControl1, &QTabBar::currentChanged, this, [this](int n) {
        TabControl1Changing(activeTab_);
        activeTab_ = n;
        TabControl1Change(n);
    });

    StaticText1 = Named<QLabel>(this, "StaticText1", QStringLiteral("Report Title"));
    Edit1 = Named<QLineEdit>(this, "Edit1");
    Edit1->setFixedWidth(385);
    StaticText1->setBuddy(Edit1);

    GroupBox1 = Named<QGroupBox>(this, "GroupBox1", QStringLiteral("Description"));
    Memo1 = Named<PlainTextBox>(GroupBox1, "Memo1");
    QFont mono(QStringLiteral("Courier New"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPixelSize(16);
    Memo1->setFont(mono);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A scroll bar that is always there keeps the wrapping width the same for short and long
    // texts.
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto* gl = new QVBoxLayout(GroupBox1);
    gl->addWidget(Memo1);

    MyButton3 = Named<QPushButton>(this, "MyButton3", QStringLiteral("Save only this report info"));
    MyButton1 = Named<QPushButton>(this, "MyButton1", QStringLiteral("Save All"));
    MyButton2 = Named<QPushButton>(this, "MyButton2", QStringLiteral("Close"));
    connect(MyButton3, &QPushButton::clicked, this, [this] { MyButton3Click(); });
    connect(MyButton1, &QPushButton::clicked, this, [this] { MyButton1Click(); });
    connect(MyButton2, &QPushButton::clicked, this, &TF_HeaderFooter::MyButton2Click);
    SetFormKeys(this, nullptr, MyButton2);

    auto* title = new QHBoxLayout;
    title->addWidget(StaticText1);
    title->addWidget(Edit1);
    title->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(MyButton3);
    buttons->addWidget(MyButton1);
    buttons->addStretch();
    buttons->addWidget(MyButton2);
    auto* top = new QVBoxLayout(this);
    top->addWidget(TabControl1);
    top->addLayout(title);
    top->addWidget(GroupBox1, 1);
    top->addLayout(buttons);
}

void TF_HeaderFooter::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only a show asked for by the program loads the files; restoring a minimised window must not
    // overwrite typed text.
    if (!e->spontaneous()) FormShow();
}

void TF_HeaderFooter::closeEvent(QCloseEvent* e) {
    if (!TakeCloseAnswer()) {
        e->ignore();
        return;
    }
    // Runs once the close is accepted, since a refused close still needs the texts of the tabs not
    // in front.
    FormClose();
    QWidget::closeEvent(e);
}

QString TF_HeaderFooter::ShownTitle(int n) const {
    // The stored title of the front tab can lag behind the line edit, so the box is read for that
    // one. value(0) gives an empty string when the list is empty.
    return n == TabControl1->currentIndex() ? Edit1->text() : ReportTitles[size_t(n)].value(0);
}

QString TF_HeaderFooter::ShownDescription(int n) const {
    return n == TabControl1->currentIndex() ? Memo1->toPlainText() : ReportDescriptions[size_t(n)].join(QLatin1Char('\n'));
}

bool TF_HeaderFooter::Changed() const {
    // After FormClose the lists are empty while the record of written texts remains, so a hidden
    // form would otherwise look changed.
    if (!isVisible()) return false;
    for (int n = 0; n < kReportTitleCount; ++n)
        if (ShownTitle(n) != writtenTitles_[size_t(n)] || ShownDescription(n) != writtenDescriptions_[size_t(n)])
            return true;
    return false;
}

CloseAnswer TF_HeaderFooter::AskAboutUnsavedInput() {
    if (!Changed()) return true;
    // Hands over SaveAll rather than MyButton1Click, which would call close() again from within
    // the closing.
    return AskToStoreOnClosing(
        this, GetMessageOr(kMsgSaveHeaderTrailer, QStringLiteral("Save the changes to the title and description of the report?")),
        [this] { return SaveAll(); });
}

void TF_HeaderFooter::FormShow() {
    const QString dir = App().AppDir;
    const int active = TabControl1->currentIndex();
    activeTab_ = active;
    for (int n = 0; n < kReportTitleCount; ++n) {
        ReportDescriptions[size_t(n)] = LoadReportDescription(dir, n);
        if (n == active)
            Memo1->setPlainText(ReportDescriptions[size_t(n)].join(QLatin1Char('\n')));
        QStringList lines;
        // The list gets at least one line, which the calls to first() below rely on. Only that
        // line is shown; further lines of the file stay in ReportTitles and are written back with
        // it.
        if (!ReadTextLines(ReportTitleFile(dir, n), &lines) || lines.isEmpty()) lines = QStringList{QString()};
        // A tab without a title file shows no title (not one typed and let
        // go at the last closing).
        if (n == active) Edit1->setText(lines.first());
        ReportTitles[size_t(n)] = lines;
        writtenTitles_[size_t(n)] = lines.first();
        // Joined the same way as in ShownDescription, so an untouched text compares equal.
        writtenDescriptions_[size_t(n)] = ReportDescriptions[size_t(n)].join(QLatin1Char('\n'));
    }
    Edit1->setFocus();
}

void TF_HeaderFooter::FormClose() {
    for (auto& l : ReportTitles) l.clear();
    for (auto& l : ReportDescriptions) l.clear();
}

QStringList TF_HeaderFooter::MemoLines() const {
    const QString text = Memo1->toPlainText();
    // Splitting an empty text would give one empty line, so an empty memo is turned into no lines
    // at all. "a" and "b" on two lines give a list of two.
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TF_HeaderFooter::TakeTitle(int n) {
    QStringList& t = ReportTitles[size_t(n)];
    // FormClose leaves the list empty, and t[0] needs an element. Only the first line is replaced.
    if (t.isEmpty()) t << QString();
    t[0] = Edit1->text();
}

void TF_HeaderFooter::TabControl1Changing(int leaving) {
    // A tab bar reports -1 for no tab, which as size_t would index far outside the arrays.
    if (leaving < 0 || leaving >= kReportTitleCount) return;
    TakeTitle(leaving);
    ReportDescriptions[size_t(leaving)] = MemoLines();
}

void TF_HeaderFooter::TabControl1Change(int entered) {
    if (entered < 0 || entered >= kReportTitleCount) return;
    const QStringList& t = ReportTitles[size_t(entered)];
    Edit1->setText(t.isEmpty() ? QString() : t.first());
    Memo1->setPlainText(ReportDescriptions[size_t(entered)].join(QLatin1Char('\n')));
}

bool TF_HeaderFooter::MyButton3Click() {
    const int n = TabControl1->currentIndex();
    const QString dir = App().AppDir;
    // The line edit is copied into the list first, because the list is what gets written.
    TakeTitle(n);
    QStringList failed;
    CollectedMessages unshown;  // the files that failed are told together
    if (!WriteTextLines(ReportTitleFile(dir, n), ReportTitles[size_t(n)], unshown))
        failed << ReportTitleFile(dir, n);
    else
        writtenTitles_[size_t(n)] = ReportTitles[size_t(n)].first();
    // The title and the description are written independently: one failing does not hold back the
    // other, and each renews its own record.
    if (!WriteTypedText(ReportDescriptionFile(dir, n), Memo1->toPlainText(), unshown)) {
        failed << ReportDescriptionFile(dir, n);
    } else {
        ReportDescriptions[size_t(n)] = MemoLines();
        writtenDescriptions_[size_t(n)] = Memo1->toPlainText();
    }
    ReportWriteFailures(failed);
    return failed.isEmpty();
}

bool TF_HeaderFooter::SaveTabFiles(int n, QStringList* failed) {
    const QString dir = App().AppDir;
    // The list may already hold failures of earlier tabs, so success means that it did not grow.
    // Coming in with one entry and leaving with two is a failure here.
    const int before = int(failed->size());
    CollectedMessages unshown;  // the files that failed are told together by the caller
    // Works from the stored lists and not from the boxes, so it suits the tabs that are not in
    // front.
    if (!WriteTextLines(ReportDescriptionFile(dir, n), ReportDescriptions[size_t(n)], unshown))
        *failed << ReportDescriptionFile(dir, n);
    else
        writtenDescriptions_[size_t(n)] = ReportDescriptions[size_t(n)].join(QLatin1Char('\n'));
    if (!WriteTextLines(ReportTitleFile(dir, n), ReportTitles[size_t(n)], unshown))
        *failed << ReportTitleFile(dir, n);
    else
        writtenTitles_[size_t(n)] = ReportTitles[size_t(n)].value(0);
    return failed->size() == before;
}

bool TF_HeaderFooter::MyButton1Click() {
    if (!SaveAll()) return false;
    // All records are renewed by now, so closing raises no question about changes.
    MyButton2Click();
    return true;
}

bool TF_HeaderFooter::SaveAll() {
    const QString dir = App().AppDir;
    const int active = TabControl1->currentIndex();
    QStringList failed;
    CollectedMessages unshown;  // the files that failed are told together
    // Goes on after a failure, so one file that cannot be written does not keep the other tabs
    // from being saved. The failures are gathered and told once at the end.
    for (int n = 0; n < kReportTitleCount; ++n) {
        // The front tab's latest text is in the boxes; its stored description may date from before
        // the last typing.
        if (n == active) {
            if (!WriteTypedText(ReportDescriptionFile(dir, n), Memo1->toPlainText(), unshown))
                failed << ReportDescriptionFile(dir, n);
            else
                writtenDescriptions_[size_t(n)] = Memo1->toPlainText();
            TakeTitle(n);
            if (!WriteTextLines(ReportTitleFile(dir, n), ReportTitles[size_t(n)], unshown))
                failed << ReportTitleFile(dir, n);
            else
                writtenTitles_[size_t(n)] = ReportTitles[size_t(n)].first();
        } else {
            SaveTabFiles(n, &failed);
        }
    }
    if (!failed.isEmpty()) {
        // The edits stay on screen so that nothing typed is lost.
        ReportWriteFailures(failed);
        return false;
    }
    return true;
}

void TF_HeaderFooter::MyButton2Click() {
    // A close the user takes back keeps the texts.
    if (!close()) return;
    // Emptied only after the close, as Changed reads these boxes while closing and would take the
    // blanks for an edit.
    Edit1->clear();
    Memo1->clear();
}

}  // namespace kesto
