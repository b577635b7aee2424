/*
 * Lets the user edit a logo, a rich text block and eight company fields in one window and writes
 * them out together. Whenever the program shows the window, FormShow fills it from the files under
 * AppDir and keeps a snapshot in written_; Changed compares the widgets with that snapshot to
 * decide whether closing needs a question. Store does the saving: it checks the fields, turns the
 * editor into pixels, writes the files and renews the snapshot only on success. saveClick depends
 * on that order, because the close that follows must find nothing changed.
 */
#include "reports/output/Antet.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <algorithm>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/engine/WmfImage.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/TextBoxes.h"
#include "platform/widgets/Placement.h"
#include "reports/output/engine/LetterheadFiles.h"
#include "reports/output/engine/ReportTexts.h"
#include "platform/widgets/FormKeys.h"

namespace kesto {

TF_Antet* F_Antet = nullptr;

namespace {

// The file types of the logo's open dialog, and a logo that cannot be read.
constexpr int kMsgPictureFiles = 5470;
constexpr int kMsgAllFiles = 5471;
constexpr int kMsgPictureUnreadable = 5473;

// Checkable buttons keep a pressed state that the click handlers read back; the logo button is a
// plain one.
QToolButton* ToolButton(QToolBar* bar, const char* name, const QString& text, const QString& hint,
                        bool checkable) {
    auto* b = Named<QToolButton>(bar, name);
    b->setText(text);
    b->setToolTip(hint);
    b->setCheckable(checkable);
    b->setFixedSize(31, 30);
    bar->addWidget(b);
    return b;
}

// A null image is the one sign of failure. A .wmf name, in upper or lower case, goes to LoadWmf
// first; the second test then serves both the other formats and a WMF that gave nothing.
QImage ReadAnyPicture(const QString& path) {
    QImage img;
    if (path.endsWith(QStringLiteral(".wmf"), Qt::CaseInsensitive)) img = LoadWmf(path);
    if (img.isNull()) img.load(path);
    return img;
}

}  // namespace

// Everything is placed by fixed coordinates without layouts, which is why the window size is fixed
// too. No file is read here; that waits for FormShow.
TF_Antet::TF_Antet(QWidget* parent) : QWidget(parent, Qt::Window) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_Antet"));
    setWindowTitle(QStringLiteral("Antet"));
    // Closed only by its own buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(780, 319);

    ToolBar1 = Named<QToolBar>(this, "ToolBar1");
    ToolBar1->setGeometry(0, 0, 780, 36);
    loadimg = ToolButton(ToolBar1, "loadimg", QStringLiteral("Logo"), QStringLiteral("Load a logo picture"), false);
    ToolBar1->addSeparator();
    bold = ToolButton(ToolBar1, "bold", QStringLiteral("B"), QStringLiteral("Bold"), true);
    italic = ToolButton(ToolBar1, "italic", QStringLiteral("I"), QStringLiteral("Italic"), true);
    underline = ToolButton(ToolBar1, "underline", QStringLiteral("U"), QStringLiteral("Underline"), true);
    QFont f = bold->font();
    f.setBold(true);
    bold->setFont(f);
    f = italic->font();
    f.setItalic(true);
    italic->setFont(f);
    f = underline->font();
    f.setUnderline(true);
    underline->setFont(f);
    ToolBar1->addSeparator();
    all = ToolButton(ToolBar1, "all", QStringLiteral("\u2261L"), QStringLiteral("Align left"), true);
    alc = ToolButton(ToolBar1, "alc", QStringLiteral("\u2261C"), QStringLiteral("Centre"), true);
    alr = ToolButton(ToolBar1, "alr", QStringLiteral("\u2261R"), QStringLiteral("Align right"), true);
    // The exclusive group keeps one alignment button down at a time, and left is down at the
    // start.
    auto* align = new QButtonGroup(this);
    align->setExclusive(true);
    align->addButton(all);
    align->addButton(alc);
    align->addButton(alr);
    all->setChecked(true);
    ToolBar1->addSeparator();
    Font = Named<QFontComboBox>(ToolBar1, "Font");
    Font->setMinimumWidth(180);
    // Click focus keeps the Tab key from stopping in the font and size boxes on its way through
    // the form.
    Font->setFocusPolicy(Qt::ClickFocus);
    ToolBar1->addWidget(Font);
    FontSize = Named<QComboBox>(ToolBar1, "FontSize");
    FontSize->setEditable(true);
    for (int s : QFontDatabase::standardSizes()) FontSize->addItem(QString::number(s));
    FontSize->setFocusPolicy(Qt::ClickFocus);
    ToolBar1->addWidget(FontSize);

    Bevel1 = Named<QFrame>(this, "Bevel1");
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setGeometry(12, 44, 153, 113);
    Image1 = Named<QLabel>(this, "Image1");
    Image1->setGeometry(16, 48, kLogoWidth, kLogoHeight);
    // The label does the stretching, so logo_ can keep the picture in its own size.
    Image1->setScaledContents(true);
    Image1->setAlignment(Qt::AlignCenter);

    re = Named<RichTextBox>(this, "re");
    re->setGeometry(176, 40, kCompanyBlockWidth, kCompanyBlockHeight);
    re->setAcceptRichText(true);
    QFont courier(QStringLiteral("Courier New"));
    courier.setStyleHint(QFont::Monospace);
    // A size in pixels keeps the text's height the same whatever the screen's dpi, which matters
    // as the editor's pixels are saved as a picture.
    courier.setPixelSize(19);
    re->document()->setDefaultFont(courier);
    re->setFont(courier);
    re->setLineWrapMode(QTextEdit::WidgetWidth);
    // The slot writes to Font and FontSize, so both boxes must exist before these connections are
    // made.
    connect(re, &QTextEdit::cursorPositionChanged, this, &TF_Antet::reSelectionChange);
    connect(re, &QTextEdit::selectionChanged, this, &TF_Antet::reSelectionChange);

    // Company fields: two rows of labels and edits below the editor.
    const struct {
        const char* caption;
        int x, y, w;
    } fields[] = {
        {"Nume firma", 16, 168, 360}, {"Cod Fiscal", 392, 168, 180}, {"Adresa", 16, 208, 556},
        {"Telefon", 16, 248, 140},    {"Fax", 168, 248, 140},        {"E-mail", 320, 248, 180},
        {"Web", 512, 248, 252},       {"Contact", 588, 168, 176},
    };
    // The table's order is the order of the company fields in the file, not their order on screen:
    // the eighth, "Contact", stands at the right of the first row. Moving an entry would move its
    // value to another field. A label takes 16 pixels and its edit 22, so a row starting at y 168
    // ends at 206, just above the next at 208.
    for (int i = 1; i <= 8; ++i) {
        const auto& d = fields[i - 1];
        auto* label = Named<QLabel>(this, QStringLiteral("Label%1").arg(i), QString::fromLatin1(d.caption));
        label->setGeometry(d.x, d.y, d.w, 16);
        auto* edit = Named<QLineEdit>(this, QStringLiteral("Edit%1").arg(i));
        edit->setGeometry(d.x, d.y + 16, d.w, 22);
        label->setBuddy(edit);
        Label[size_t(i)] = label;
        Edit[size_t(i)] = edit;
    }
    Label9 = Named<QLabel>(this, "Label9", QStringLiteral("* - Mandatory fields"));
    Label9->setStyleSheet(QStringLiteral("color: red"));
    Label9->setGeometry(16, 292, 300, 18);

    save = Named<QPushButton>(this, "save", QStringLiteral("Save"));
    save->setGeometry(588, 290, 86, 26);
    BitBtn1 = Named<QPushButton>(this, "BitBtn1", QStringLiteral("Cancel"));
    BitBtn1->setGeometry(682, 290, 86, 26);

    connect(loadimg, &QToolButton::clicked, this, &TF_Antet::loadimgClick);
    connect(bold, &QToolButton::clicked, this, &TF_Antet::boldClick);
    connect(italic, &QToolButton::clicked, this, &TF_Antet::italicClick);
    connect(underline, &QToolButton::clicked, this, &TF_Antet::underlineClick);
    connect(all, &QToolButton::clicked, this, &TF_Antet::allClick);
    connect(alc, &QToolButton::clicked, this, &TF_Antet::alcClick);
    connect(alr, &QToolButton::clicked, this, &TF_Antet::alrClick);
    connect(Font, &QFontComboBox::activated, this, [this] { FontClick(); });
    connect(FontSize, &QComboBox::activated, this, [this] { FontSizeClick(); });
    connect(FontSize->lineEdit(), &QLineEdit::returnPressed, this, &TF_Antet::FontSizeClick);
    // Enter in the font box applies what was typed there; it does not save.
    // (Enter in the size box applies the size, which takes the focus to the
    // text before the form sees the key.)
    KeepOwnEnter(Font);
    connect(save, &QPushButton::clicked, this, [this] { saveClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, &TF_Antet::BitBtn1Click);
    SetFormKeys(this, save, BitBtn1);
    reSelectionChange();
}

void TF_Antet::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored. Reading the files again then would throw away what the user has typed.
    if (!e->spontaneous()) FormShow();
}

void TF_Antet::SetLogo(const QImage& picture) {
    // The picture is kept beside the pixmap because saving and the change check work from logo_,
    // not from the label. A null picture empties the label.
    logo_ = picture;
    Image1->setPixmap(picture.isNull() ? QPixmap() : QPixmap::fromImage(picture));
}

void TF_Antet::FormShow() {
    const QString dir = App().AppDir;
    // What a file does not give is shown empty (not what was typed and let
    // go at the last closing).
    QString html;
    if (ReadLetterheadText(LetterheadTextFile(dir), &html))
        re->setHtml(html);
    else
        re->clear();
    SetLogo(QImage(LogoFile(dir)));
    QStringList fields;
    const bool read = ReadCompanyFields(CompanyFile(dir), &fields);
    // value() gives an empty string past the end of the list, so a short file leaves the remaining
    // edits blank.
    for (int i = 1; i <= 8; ++i) Edit[size_t(i)]->setText(read ? fields.value(i - 1) : QString());
    // Taken last and from the widgets, since the editor's toHtml() need not equal the HTML that
    // was read. Comparing with the file's own text could report a change nobody made.
    written_ = Now();
}

QStringList TF_Antet::Fields() const {
    QStringList fields;
    for (int i = 1; i <= 8; ++i) fields << Edit[size_t(i)]->text();
    return fields;
}

// The logo is compared by cacheKey, which tells image data apart without going through the pixels.
// Loading the same file a second time therefore counts as a change.
TF_Antet::Shown TF_Antet::Now() const { return {re->toHtml(), logo_.cacheKey(), Fields()}; }

bool TF_Antet::Changed() const {
    // A hidden form can still hold text let go at the last closing, which must not raise a
    // question.
    if (!isVisible()) return false;
    const Shown now = Now();
    return now.Html != written_.Html || now.Logo != written_.Logo || now.Fields != written_.Fields;
}

CloseAnswer TF_Antet::AskAboutUnsavedInput() {
    if (!Changed()) return true;
    // Yes is checked as it is given: at the program's end a company field
    // missing stops the end before any form's answer is carried out.
    return AskToStoreOnClosing(this, GetMessageOr(kMsgSaveLetterhead, QStringLiteral("Save the changes to the letterhead?")),
                               [this] { return Store(); }, [this] { return FieldsMayBeStored(); });
}

void TF_Antet::closeEvent(QCloseEvent* e) {
    // Ignoring the event keeps the window open and makes close() return false.
    if (!TakeCloseAnswer()) {
        e->ignore();
        return;
    }
    QWidget::closeEvent(e);
}

void TF_Antet::loadimgClick() {
    const auto path = Dialogs().ChooseOpenFile(
        QString(), GetMessage(kMsgPictureFiles) + QStringLiteral("|*.bmp;*.jpg;*.jpeg;*.png;*.gif;*.ico;*.wmf|") +
                       GetMessage(kMsgAllFiles) + QStringLiteral("|*"));
    // Covers both a cancelled dialog and an empty path; the present logo stays.
    if (!path || path->isEmpty()) return;
    const QImage picture = ReadAnyPicture(*path);
    // Tested before SetLogo, so an unreadable file does not wipe the logo already shown.
    if (picture.isNull()) {
        Dialogs().Message(GetMessage(kMsgPictureUnreadable) + *path, QString(), MsgIcon::Error);
        return;
    }
    SetLogo(picture);
}

void TF_Antet::boldClick() {
    QTextCharFormat fmt;
    // clicked arrives after the button has toggled, so isChecked() is the state wanted now. The
    // format carries the weight alone, and merging it leaves font, size and colour of the selected
    // text as they are.
    fmt.setFontWeight(bold->isChecked() ? QFont::Bold : QFont::Normal);
    re->mergeCurrentCharFormat(fmt);
}

void TF_Antet::italicClick() {
    QTextCharFormat fmt;
    fmt.setFontItalic(italic->isChecked());
    re->mergeCurrentCharFormat(fmt);
}

void TF_Antet::underlineClick() {
    QTextCharFormat fmt;
    fmt.setFontUnderline(underline->isChecked());
    re->mergeCurrentCharFormat(fmt);
}

// AlignAbsolute holds left as left in right-to-left paragraphs, where plain AlignLeft would mean
// the leading edge and show at the right. The right button needs it for the same reason.
void TF_Antet::allClick() { re->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); }
void TF_Antet::alcClick() { re->setAlignment(Qt::AlignHCenter); }
void TF_Antet::alrClick() { re->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); }

void TF_Antet::reSelectionChange() {
    const QTextCharFormat fmt = re->currentCharFormat();
    QFont font = fmt.font();
    {
        // The boxes are only following the caret here, so their signals are held back while they
        // are set.
        const QSignalBlocker block(Font);
        Font->setCurrentFont(font);
    }
    const QSignalBlocker block(FontSize);
    // A font sized in pixels reports a point size of -1 and has to be converted: 19 pixels at 96
    // dpi are 19 * 72 / 96 = 14.25, shown as 14. The lower bound of 1 rules out a division by
    // zero.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF()
                                                : font.pixelSize() * 72.0 / std::max(1, logicalDpiY());
    FontSize->setCurrentText(QString::number(qRound(points)));
}

void TF_Antet::FontClick() {
    QTextCharFormat fmt;
    fmt.setFontFamilies({Font->currentFont().family()});
    re->mergeCurrentCharFormat(fmt);
    re->setFocus();
}

void TF_Antet::FontSizeClick() {
    bool ok = false;
    const double size = FontSize->currentText().toDouble(&ok);
    // Text that is no number, zero, a negative size or one above 400 changes nothing in the
    // editor; the focus returns to it either way.
    if (ok && size > 0 && size <= 400) {
        QTextCharFormat fmt;
        fmt.setFontPointSize(size);
        re->mergeCurrentCharFormat(fmt);
    }
    re->setFocus();
}

// The picture has the size of the viewport, so text further down than one view is not in it. The
// cursor and its width are changed for the shot and put back afterwards.
QImage TF_Antet::EditorPixels() {
    // The text as it shows, without the selection's highlight or the caret.
    const QTextCursor kept = re->textCursor();
    const int caret = re->cursorWidth();
    QTextCursor plain = kept;
    plain.clearSelection();
    re->setTextCursor(plain);
    re->setCursorWidth(0);
    // Comes after setTextCursor, which can scroll the view to bring the caret in sight.
    re->verticalScrollBar()->setValue(0);
    QWidget* view = re->viewport();
    QImage shot(view->size(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it is filled before anything is drawn on it.
    shot.fill(Qt::white);
    view->render(&shot, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    re->setCursorWidth(caret);
    re->setTextCursor(kept);
    return shot;
}

bool TF_Antet::FieldsMayBeStored() {
    // The index counts from 0 and is negative when nothing is missing, while Edit counts from 1:
    // index 2 is Edit[3], "Adresa".
    const int missing = FirstMissingCompanyField(Fields());
    if (missing < 0) return true;
    Dialogs().Message(GetMessage(300), GetMessage(303), MsgIcon::Error);
    Edit[size_t(missing + 1)]->setFocus(Qt::OtherFocusReason);
    return false;
}

bool TF_Antet::Store() {
    // Checked again even if a closing question has done so already, as the Save button comes here
    // directly. It stands before the bitmaps are made and any file is written.
    if (!FieldsMayBeStored()) return false;
    const QStringList fields = Fields();
    LetterheadFiles files;
    files.Html = re->toHtml();
    files.Logo = MakeLogoBitmap(logo_);
    files.CompanyBlock = MakeCompanyBlockBitmap(EditorPixels());
    files.Fields = fields;
    if (!SaveLetterhead(App().AppDir, files, DialogsSink())) return false;
    // Reached only after a successful save; after a failed one the old snapshot stays and the form
    // still counts as changed.
    written_ = Now();
    return true;
}

bool TF_Antet::saveClick() {
    if (!Store()) return false;
    // Store has just renewed the snapshot, so this close finds no change to ask about.
    close();
    return true;
}

// Goes through closeEvent like any other close, so unsaved changes are not dropped without a
// question.
void TF_Antet::BitBtn1Click() { close(); }

}  // namespace kesto
