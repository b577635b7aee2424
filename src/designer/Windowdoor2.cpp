#include "designer/Windowdoor2.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QImageReader>
#include <QFrame>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QShowEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QSqlQuery>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <QVBoxLayout>
#include <cmath>

#include "app/engine/AppState.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "calc/CalcContext.h"
#include "designer/Grid.h"
#include "designer/engine/DesignerActions.h"
#include "designer/engine/FieldTools.h"
#include "designer/engine/GridApply.h"
#include "designer/engine/GridEditor.h"
#include "designer/engine/DrawingHitTest.h"
#include "designer/engine/GridLineProfiles.h"
#include "designer/engine/ViewTools.h"
#include "designer/engine/GridStructures.h"
#include "designer/engine/LayerRadios.h"
#include "designer/engine/NestedPositions.h"
#include "designer/engine/OpeningSets.h"
#include "designer/engine/PositionSave.h"
#include "dialogs/Addmat.h"
#include "dialogs/Calculstatic.h"
#include "dialogs/Frame.h"
#include "dialogs/Prinderi.h"
#include "dialogs/Selprofcolor.h"
#include "dialogs/General.h"
#include "dialogs/Sgfields.h"
#include "dialogs/FormaDefinita.h"
#include "dialogs/engine/FieldsGrid.h"
#include "dialogs/pickers/Selectprofile.h"
#include "dialogs/pickers/Setare.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/WidgetDialogs.h"
#include "app/engine/Messages.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "projects/engine/PreDefStructures.h"
#include "platform/Canvas.h"
#include "platform/Database.h"

namespace kesto {

TF_WD* F_WD = nullptr;
QString TF_WD::InheritedSurfaceColour;

// ---------------------------------------------------------------------------
// The drawing
// ---------------------------------------------------------------------------

TDesignerImage::TDesignerImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

void TDesignerImage::ShowPicture() {
    setPixmap(QPixmap::fromImage(Picture));
    resize(Picture.size());
}

void TDesignerImage::mousePressEvent(QMouseEvent* ev) {
    if (ev->type() == QEvent::MouseButtonPress) skipClick_ = false;
    const QPoint p = ev->position().toPoint();
    emit Pressed(p.x(), p.y(), ev->button());
    QLabel::mousePressEvent(ev);
}

void TDesignerImage::mouseReleaseEvent(QMouseEvent* ev) {
    const QPoint p = ev->position().toPoint();
    emit Released(p.x(), p.y(), ev->button());
    if (skipClick_) skipClick_ = false;
    else if (ev->button() == Qt::LeftButton && rect().contains(p)) emit Clicked();
    QLabel::mouseReleaseEvent(ev);
}

void TDesignerImage::mouseMoveEvent(QMouseEvent* ev) {
    const QPoint p = ev->position().toPoint();
    emit Moved(p.x(), p.y());
    QLabel::mouseMoveEvent(ev);
}

void TDesignerImage::mouseDoubleClickEvent(QMouseEvent* ev) {
    if (ev->button() == Qt::LeftButton) {
        skipClick_ = true;
        emit DoubleClicked();
    }
    QLabel::mouseDoubleClickEvent(ev);
}

void TDesignerImage::contextMenuEvent(QContextMenuEvent* ev) {
    if (ev->reason() == QContextMenuEvent::Keyboard) return ev->ignore();
    emit ContextMenu(ev->globalPos());
}

namespace {

// The focus drawn as the style draws it, also before the keyboard was used.
void DrawFocusFrame(QWidget* w, const QRect& r, const QColor& under) {
    QStylePainter p(w);
    QStyleOptionFocusRect o;
    o.initFrom(w);
    o.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    o.rect = r;
    o.backgroundColor = under;
    p.drawPrimitive(QStyle::PE_FrameFocusRect, o);
}

// The focus of the thumbnail strip, over the selected thumbnail.
class ThumbnailFocusFrame : public QWidget {
public:
    explicit ThumbnailFocusFrame(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("ThumbnailFocus"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
    }
    QColor Under = Qt::white;

protected:
    void paintEvent(QPaintEvent*) override {
        DrawFocusFrame(this, rect(), Under);
        DrawFocusFrame(this, rect().adjusted(1, 1, -1, -1), Under);
    }
};

}  // namespace

void TDesignerImage::paintEvent(QPaintEvent* ev) {
    QLabel::paintEvent(ev);
    if (!hasFocus()) return;
    // Around the part in view: the picture may be larger than its scroll box.
    const QRect inView = visibleRegion().boundingRect().intersected(rect());
    if (inView.width() > 6 && inView.height() > 6) {
        DrawFocusFrame(this, inView.adjusted(1, 1, -1, -1), Qt::white);
        DrawFocusFrame(this, inView.adjusted(2, 2, -2, -2), Qt::white);
    }
}

void TDesignerImage::focusInEvent(QFocusEvent* ev) {
    QLabel::focusInEvent(ev);
    update();
}

void TDesignerImage::focusOutEvent(QFocusEvent* ev) {
    QLabel::focusOutEvent(ev);
    update();
}

// ---------------------------------------------------------------------------
// The window
// ---------------------------------------------------------------------------

namespace {

// The opening-type buttons from top to bottom: name, tag, hint.
struct OpeningButton {
    const char* name;
    int tag;
    const char* hint;
};
const OpeningButton kOpeningButtons[] = {
    {"BitBtn1", 0, "Fix"},          {"BitBtn2", 1, "Turn"},
    {"BitBtn3", 2, "Tilt Up"},      {"BitBtn5", 4, "Tilt Down"},
    {"BitBtn4", 3, "Turn Tilt"},    {"BitBtn6", 5, "Pivoting"},
    {"BitBtn7", 8, "Turn/Turn"},    {"BitBtn8", 9, "Turn Tilt / Turn"},
    {"BitBtn9", 10, "Lift Tilt"},   {"BitBtn13", 16, "Lift Push Door"},
    {"BitBtn10", 11, "Sliding Window/Door"}, {"BitBtn14", 17, "Accordion"},
    {"BitBtn11", 12, "Door 1"},     {"BitBtn12", 13, "Door 2"},
    {"BitBtn19", 18, "Shutters"},   {"BitBtn20", 19, "Fly screen"},
};

// The glyph of an opening-type button: its coordinate code ("1A" for tag 0)
// on a framed pane.
QIcon OpeningGlyph(int tag) {
    QPixmap pm(25, 25);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(2, 2, 20, 20);
    p.setPen(Qt::black);
    QFont font = p.font();
    font.setPixelSize(10);
    font.setBold(true);
    p.setFont(font);
    const QString code = QString(QChar('1' + tag / 4)) + QChar('A' + tag % 4);
    p.drawText(QRect(2, 2, 21, 21), Qt::AlignCenter, code);
    return QIcon(pm);
}

void SetEditColour(QLineEdit* edit, bool white) {
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, white ? QColor(Qt::white) : QColor(192, 192, 192));
    edit->setPalette(pal);
}

QString ProjectCaptionText() {
    const AppState& s = App();
    return s.BaseCaption + QStringLiteral(" - [ ") + s.ProjectDirName + QStringLiteral(" ]");
}

}  // namespace

TF_WD::TF_WD(QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::Window), Session(std::make_unique<DesignerSession>(CalcContext())) {
    setObjectName(QStringLiteral("F_WD"));
    setWindowTitle(QStringLiteral("Window/Door"));
    BuildToolbar();
    BuildLeftPanel();
    BuildDrawing();
    BuildRightPanel();
    BuildBottomBar();

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->setSpacing(2);
    middle->addWidget(Panel1);
    middle->addWidget(ScrollBox1, 1);
    middle->addWidget(Panel2);
    auto* main = new QVBoxLayout(this);
    main->setContentsMargins(0, 0, 0, 0);
    main->setSpacing(2);
    main->addWidget(Panel3);
    main->addLayout(middle, 1);
    main->addWidget(Panel4);

    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->hide();
    // Enter on a focused button of the toolbars presses it, as Space does;
    // the designer has no default or cancel button.
    SetFormKeys(this, nullptr, nullptr);
    // The keys of the thumbnail strip (the window is whole now).
    sc1->installEventFilter(this);
}

TF_WD::~TF_WD() {
    if (F_WD == this) F_WD = nullptr;
}

QToolButton* TF_WD::Tool(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

void TF_WD::BuildToolbar() {
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    auto* row = new QHBoxLayout(Panel3);
    row->setContentsMargins(2, 2, 2, 2);
    ToggleButton = Tool(Panel3, "ToggleButton", QStringLiteral("Tools"), QStringLiteral("Show or hide the tools"));
    ToggleButton->setCheckable(true);
    ToggleButton->setChecked(true);
    Button1 = Tool(Panel3, "Button1", QStringLiteral("Header"), QStringLiteral("Project header"));
    Button2 = Tool(Panel3, "Button2", QStringLiteral("Positions"), QStringLiteral("Positions list"));
    Button9 = Tool(Panel3, "Button9", QStringLiteral("General"), QStringLiteral("General data"));
    Button5 = Tool(Panel3, "Button5", QStringLiteral("Properties"), QStringLiteral("Properties of the set"));
    Button4 = Tool(Panel3, "Button4", QStringLiteral("Materials"), QStringLiteral("Added materials"));
    Button3 = Tool(Panel3, "Button3", QStringLiteral("Statics"), QStringLiteral("Static check"));
    Button6 = Tool(Panel3, "Button6", QStringLiteral("Parts"), QStringLiteral("List of parts"));
    Button7 = Tool(Panel3, "Button7", QStringLiteral("Detail"), QStringLiteral("Detail report"));
    Button8 = Tool(Panel3, "Button8", QStringLiteral("Cost"), QStringLiteral("Cost report"));
    Button21 = Tool(Panel3, "Button21", QStringLiteral("Delete"), QStringLiteral("Delete the position"));
    Button18 = Tool(Panel3, "Button18", QStringLiteral("Save"), QStringLiteral("Save the position"));
    Button19 = Tool(Panel3, "Button19", QStringLiteral("Save && Close"), QStringLiteral("Save and close"));
    Button20 = Tool(Panel3, "Button20", QStringLiteral("Close"), QStringLiteral("Close the position"));
    for (QToolButton* b : {ToggleButton, Button1, Button2, Button9, Button5, Button4, Button3, Button6, Button7,
                           Button8})
        row->addWidget(b);
    row->addStretch();
    for (QToolButton* b : {Button21, Button18, Button19, Button20}) row->addWidget(b);

    connect(ToggleButton, &QToolButton::clicked, this, [this] { ToggleButtonClick(); });
    connect(Button1, &QToolButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QToolButton::clicked, this, [this] { Button2Click(); });
    connect(Button9, &QToolButton::clicked, this, [this] { Button9Click(); });
    connect(Button5, &QToolButton::clicked, this, [this] { Button5Click(); });
    connect(Button4, &QToolButton::clicked, this, [this] { Button4Click(); });
    connect(Button3, &QToolButton::clicked, this, [this] { Button3Click(); });
    // The report buttons make no report while a surface number is shown
    // either: the user is told so as Close tells it.
    const auto reportButton = [this](QToolButton* button, void (TF_WD::*click)()) {
        connect(button, &QToolButton::clicked, this, [this, click] {
            if (f->isVisible() && !e->isVisible()) TellSurfaceStillChosen(kMsgSurfaceChosenNoReport);
            (this->*click)();
        });
    };
    reportButton(Button6, &TF_WD::Button6Click);
    reportButton(Button7, &TF_WD::Button7Click);
    reportButton(Button8, &TF_WD::Button8Click);
    // A surface chosen on the drawing is only a choice, not an edit under
    // way: the save and delete buttons leave it first, as a click on the
    // drawing does, so that a save is not refused without a word while the
    // chooser shows, nor a deleted position left open.
    connect(Button21, &QToolButton::clicked, this, [this] {
        if (!e->isVisible()) Image1Click();
        Button21Click();
    });
    connect(Button18, &QToolButton::clicked, this, [this] {
        if (!e->isVisible()) Image1Click();
        Button18Click();
    });
    connect(Button19, &QToolButton::clicked, this, [this] {
        if (!e->isVisible()) Image1Click();
        Button19Click();
    });
    connect(Button20, &QToolButton::clicked, this, [this] {
        // Close leaves the window open while a surface number is shown: the
        // user is told so at the number, and the drawing, whose Escape
        // leaves it, takes the focus.
        if (f->isVisible() && !e->isVisible()) TellSurfaceStillChosen(kMsgSurfaceStillChosen);
        Button20Click();
    });
}

void TF_WD::BuildBottomBar() {
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* row = new QHBoxLayout(Panel4);
    row->setContentsMargins(2, 2, 2, 2);
    zoomIn = Tool(Panel4, "zoomIn", QStringLiteral("+"), QStringLiteral("Zoom in"));
    zoomOut = Tool(Panel4, "zoomOut", QStringLiteral("-"), QStringLiteral("Zoom out"));
    ViewAll = Tool(Panel4, "ViewAll", QStringLiteral("[ ]"), QStringLiteral("Fit the drawing"));
    View = Tool(Panel4, "View", QStringLiteral("Side"), QStringLiteral("Seen from the other side"));
    View->setCheckable(true);
    Button22 = Tool(Panel4, "Button22", QStringLiteral("Nested"), QStringLiteral("Structure in structure"));
    Label6 = new QLabel(QStringLiteral("Profiles"), Panel4);
    Label6->setObjectName(QStringLiteral("Label6"));
    Button12 = Tool(Panel4, "Button12", QStringLiteral("F"), QStringLiteral("Frame"));
    Button13 = Tool(Panel4, "Button13", QStringLiteral("C"), QStringLiteral("Casement"));
    SpeedButton2 = Tool(Panel4, "SpeedButton2", QStringLiteral("A"), QStringLiteral("Adjoining profile"));
    // Each names the bars it fills: Transom the inner vertical ones, Mullion the inner horizontal ones.
    Button14 = Tool(Panel4, "Button14", QStringLiteral("T"), QStringLiteral("Transom: the inner vertical bars"));
    Button15 = Tool(Panel4, "Button15", QStringLiteral("M"), QStringLiteral("Mullion: the inner horizontal bars"));
    Button16 = Tool(Panel4, "Button16", QStringLiteral("K"), QStringLiteral("Kickplate"));
    Button17 = Tool(Panel4, "Button17", QStringLiteral("G"), QStringLiteral("Glazing bead"));
    SpeedButton3 = Tool(Panel4, "SpeedButton3", QStringLiteral("R"), QStringLiteral("Meeting rail"));
    Bevel10 = new QFrame(Panel4);
    Bevel10->setObjectName(QStringLiteral("Bevel10"));
    Bevel10->setFrameShape(QFrame::VLine);
    Button23 = Tool(Panel4, "Button23", QStringLiteral("Fastenings"), QStringLiteral("Fastenings"));
    Label5 = new QLabel(QStringLiteral("Glass"), Panel4);
    Label5->setObjectName(QStringLiteral("Label5"));
    Edit3 = new QLineEdit(Panel4);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    Edit3->setMaximumWidth(120);
    list1 = new QComboBox(Panel4);
    list1->setObjectName(QStringLiteral("list1"));
    list1->setMinimumWidth(140);
    selgeam = new QLabel(Panel4);
    selgeam->setObjectName(QStringLiteral("selgeam"));

    for (QWidget* w : std::initializer_list<QWidget*>{zoomIn, zoomOut, ViewAll, View, Button22, Label6, Button12,
                                                      Button13, SpeedButton2, Button14, Button15, Button16, Button17,
                                                      SpeedButton3, Bevel10, Button23, Label5, Edit3, list1, selgeam})
        row->addWidget(w);
    row->addStretch();

    connect(zoomIn, &QToolButton::clicked, this, [this] { zoomInClick(); });
    connect(zoomOut, &QToolButton::clicked, this, [this] { zoomOutClick(); });
    connect(ViewAll, &QToolButton::clicked, this, [this] { ViewAllClick(); });
    connect(View, &QToolButton::clicked, this, [this] { ViewClick(); });
    connect(Button22, &QToolButton::clicked, this, [this] { Button22Click(); });
    connect(Button12, &QToolButton::clicked, this, [this] { Button12Click(); });
    connect(Button13, &QToolButton::clicked, this, [this] { Button13Click(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    connect(Button14, &QToolButton::clicked, this, [this] { Button14Click(); });
    connect(Button15, &QToolButton::clicked, this, [this] { Button15Click(); });
    connect(Button16, &QToolButton::clicked, this, [this] { Button16Click(); });
    connect(Button17, &QToolButton::clicked, this, [this] { Button17Click(); });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    connect(Button23, &QToolButton::clicked, this, [this] { Button23Click(); });
    // Upper case, as the glass codes are.
    connect(Edit3, &QLineEdit::textEdited, this, [this](const QString& t) {
        if (t != t.toUpper()) {
            const int pos = Edit3->cursorPosition();
            Edit3->setText(t.toUpper());
            Edit3->setCursorPosition(pos);
        }
    });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    connect(list1, &QComboBox::activated, this, [this] { list1Change(); });
}

void TF_WD::BuildLeftPanel() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* col = new QVBoxLayout(Panel1);
    col->setContentsMargins(2, 2, 2, 2);
    SpeedButton1 = Tool(Panel1, "SpeedButton1", QStringLiteral("Grid"), QStringLiteral("Grid editor"));
    Button10 = Tool(Panel1, "Button10", QStringLiteral("Row x Col"), QStringLiteral("Regular grid of Row x Col"));
    Label2 = new QLabel(QStringLiteral("Row"), Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Label3 = new QLabel(QStringLiteral("Col"), Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit2 = new QLineEdit(Panel1);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    auto* grid = new QHBoxLayout;
    grid->addWidget(SpeedButton1);
    grid->addWidget(Button10);
    col->addLayout(grid);
    auto* rc = new QHBoxLayout;
    rc->addWidget(Label2);
    rc->addWidget(Edit1);
    rc->addWidget(Label3);
    rc->addWidget(Edit2);
    col->addLayout(rc);

    auto radio = [&](QRadioButton*& r, const char* name, const QString& text) {
        r = new QRadioButton(text, Panel1);
        r->setObjectName(QString::fromLatin1(name));
        col->addWidget(r);
        connect(r, &QRadioButton::clicked, this, [this] { LayerRadioClick(); });
    };
    radio(l1, "l1", QStringLiteral("Main Layer"));
    radio(l2, "l2", QStringLiteral("Layer1"));
    radio(l3, "l3", QStringLiteral("Layer2"));
    radio(l4, "l4", QStringLiteral("Layer3"));
    radio(l5, "l5", QStringLiteral("Fly Screen"));
    radio(l6, "l6", QStringLiteral("Shutters"));
    l1->setChecked(true);
    butClear = Tool(Panel1, "butClear", QStringLiteral("Clear"), QStringLiteral("Clear the layer"));
    butClear->hide();
    col->addWidget(butClear);

    sc1 = new TThumbnailStrip(Panel1);
    sc1->setObjectName(QStringLiteral("sc1"));
    sc1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sc1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A stop of Tab while it shows thumbnails (UpdateThumbnailStop).
    sc1->setFocusPolicy(Qt::NoFocus);
    sc1Contents = new QWidget;
    sc1Contents->setObjectName(QStringLiteral("sc1Contents"));
    sc1->setWidget(sc1Contents);
    sc1->setWidgetResizable(false);
    col->addWidget(sc1, 1);
    thumbnailFocus_ = new ThumbnailFocusFrame(sc1Contents);
    connect(sc1->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { UpdateThumbnailStop(); });

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    connect(Button10, &QToolButton::clicked, this, [this] { Button10Click(); });
    connect(butClear, &QToolButton::clicked, this, [this] { butClearClick(); });
    // Widened again when a text changes (translated) or the font does.
    FitLeftPanel();
    Panel1->installEventFilter(this);
}

void TF_WD::FitLeftPanel() {
    Panel1->setFixedWidth(std::max(128, Panel1->layout()->minimumSize().width()));
}

void TF_WD::BuildRightPanel() {
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* col = new QVBoxLayout(Panel2);
    col->setContentsMargins(2, 2, 2, 2);
    col->setSpacing(3);
    for (const OpeningButton& o : kOpeningButtons) {
        QToolButton* b = Tool(Panel2, o.name, QString(), QString::fromLatin1(o.hint));
        b->setIcon(OpeningGlyph(o.tag));
        b->setIconSize(QSize(25, 25));
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setProperty("Tag", o.tag);
        col->addWidget(b);
        OpeningButtons.push_back(b);
        const int tag = o.tag;
        connect(b, &QToolButton::clicked, this, [this, tag] { BitBtn1Click(tag); });
    }
    col->addStretch();
}

void TF_WD::BuildDrawing() {
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setBackgroundRole(QPalette::Base);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);  // the drawing in it is the stop of Tab
    QPalette pal = ScrollBox1->palette();
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::Window, Qt::white);
    ScrollBox1->setPalette(pal);
    ScrollBox1->setWidgetResizable(false);
    Image1 = new TDesignerImage;
    Image1->setObjectName(QStringLiteral("Image1"));
    ScrollBox1->setWidget(Image1);
    // The scroll box takes no focus: its viewport hands none to it, so that
    // the drawing in it is a stop of Tab in its place.
    ScrollBox1->viewport()->setFocusProxy(nullptr);
    ScrollBox1->viewport()->installEventFilter(this);
    Image1->installEventFilter(this);

    auto editor = [&](QLineEdit*& ed, const char* name, bool readOnly) {
        ed = new QLineEdit(Image1);
        ed->setObjectName(QString::fromLatin1(name));
        ed->setFrame(false);
        ed->setReadOnly(readOnly);
        QFont font = ed->font();
        font.setBold(true);
        ed->setFont(font);
        QPalette p = ed->palette();
        p.setColor(QPalette::Text, Qt::red);
        ed->setPalette(p);
        ed->hide();
    };
    editor(e, "e", false);
    editor(f, "f", true);
    // The chooser only shows the chosen surface: the keys stay with the drawing.
    f->setFocusPolicy(Qt::NoFocus);
    // The focus frame follows the part of the drawing in view.
    for (QScrollBar* bar : {ScrollBox1->horizontalScrollBar(), ScrollBox1->verticalScrollBar()})
        connect(bar, &QScrollBar::valueChanged, this, [this] {
            if (Image1->hasFocus()) Image1->update();
        });

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto item = [&](QAction*& a, const char* name, const QString& text, void (TF_WD::*handler)()) {
        a = PopupMenu1->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    item(Edit4, "Edit4", QStringLiteral("Edit &General"), &TF_WD::Edit4Click);
    item(EditStructure1, "EditStructure1", QStringLiteral("Edit &Structure"), &TF_WD::EditStructure1Click);
    item(EditFrame1, "EditFrame1", QStringLiteral("Edit F&rame"), &TF_WD::EditFrame1Click);
    item(EditFields1, "EditFields1", QStringLiteral("Edit &Fields"), &TF_WD::EditFields1Click);
    item(Structureinstructure1, "Structureinstructure1", QStringLiteral("Structure &in structure"),
         &TF_WD::Structureinstructure1Click);
    item(ProfilesColor1, "ProfilesColor1", QStringLiteral("&Profiles Colors"), &TF_WD::ProfilesColor1Click);
    PopupMenu1->addSeparator();
    item(SectionMode1, "SectionMode1", QStringLiteral("Section &Mode"), &TF_WD::SectionMode1Click);
    SectionMode1->setCheckable(true);

    connect(Image1, &TDesignerImage::Pressed, this,
            [this](int x, int y, Qt::MouseButton b) { Image1MouseDown(x, y, b); });
    connect(Image1, &TDesignerImage::Released, this,
            [this](int x, int y, Qt::MouseButton b) { Image1MouseUp(x, y, b); });
    connect(Image1, &TDesignerImage::Moved, this, [this](int x, int y) { Image1MouseMove(x, y); });
    connect(Image1, &TDesignerImage::Clicked, this, [this] { Image1Click(); });
    connect(Image1, &TDesignerImage::DoubleClicked, this, [this] { Image1DblClick(); });
    connect(Image1, &TDesignerImage::ContextMenu, this, [this](const QPoint& at) { PopupMenu1->popup(at); });
}

// ---------------------------------------------------------------------------
// Opening and showing a position
// ---------------------------------------------------------------------------

void TF_WD::SetPosition(int32_t posNr, const QString& name, int32_t parentPosNr, double width, double height) {
    PosNrToOpen = posNr;
    NameToOpen = name;
    ParentPosNr = parentPosNr;
    SubPositionWidth = width;
    SubPositionHeight = height;
}

// The window opens a position when it is shown itself, and closes it when it
// is hidden itself; a main window that is hidden or shown again (minimised,
// restored) takes the designer along without reopening anything.
void TF_WD::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    if (!open_) {
        open_ = true;
        FormShow();
    }
}

void TF_WD::hideEvent(QHideEvent* ev) {
    QWidget::hideEvent(ev);
    if (open_ && isHidden()) {
        open_ = false;
        FormClose();
    }
}

bool TF_WD::eventFilter(QObject* watched, QEvent* ev) {
    if (watched == Panel1 && ev->type() == QEvent::LayoutRequest) FitLeftPanel();
    if (auto* thumb = qobject_cast<QLabel*>(watched); thumb && thumb->parent() == sc1Contents) {
        // The arrow keys go on from a click.
        if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonDblClick)
            if (sc1->focusPolicy() != Qt::NoFocus) sc1->setFocus(Qt::MouseFocusReason);
        if (ev->type() == QEvent::MouseButtonPress) LeftImgClick(thumb);
        else if (ev->type() == QEvent::MouseButtonDblClick) LeftImgDbClick(thumb);
    }
    if (watched == sc1) {
        if (ev->type() == QEvent::KeyPress && ThumbnailKeyPress(static_cast<QKeyEvent*>(ev))) return true;
        if (ev->type() == QEvent::FocusIn || ev->type() == QEvent::FocusOut) UpdateThumbnailStop();
    }
    if (watched == Image1 && ev->type() == QEvent::KeyPress && DrawingKeyPress(static_cast<QKeyEvent*>(ev)))
        return true;
    // The drawing follows the size of its scroll box unless it is zoomed.
    if (watched == ScrollBox1->viewport() && ev->type() == QEvent::Resize) {
        const bool wasFit = Image1->Picture.isNull() || Image1->Picture.size() == FittedSize(QSize(FitWidth, FitHeight));
        FitWidth = ScrollBox1->viewport()->width();
        FitHeight = ScrollBox1->viewport()->height();
        if (wasFit) FitImageToScrollBox();
        if (isVisible() && Session) Redraw();
    }
    // The wheel over the drawing zooms; the middle button pans it.
    if (watched == ScrollBox1->viewport() || watched == Image1) {
        if (ev->type() == QEvent::Wheel && watched == ScrollBox1->viewport()) {
            if (!isVisible() || !IsDesignerOnTop()) return true;
            if (static_cast<QWheelEvent*>(ev)->angleDelta().y() < 1) zoomOutClick();
            else zoomInClick();
            return true;
        }
        if (ev->type() == QEvent::MouseButtonPress || ev->type() == QEvent::MouseButtonRelease ||
            ev->type() == QEvent::MouseMove) {
            auto* me = static_cast<QMouseEvent*>(ev);
            const QPoint at = me->globalPosition().toPoint();
            if (ev->type() == QEvent::MouseButtonPress && me->button() == Qt::MiddleButton) {
                PanLastX = at.x();
                PanLastY = at.y();
                Panning = 1;
                ScrollBox1->viewport()->setCursor(Qt::PointingHandCursor);
                Image1->setCursor(Qt::PointingHandCursor);
                return true;
            }
            if (ev->type() == QEvent::MouseButtonRelease && me->button() == Qt::MiddleButton) {
                Panning = 0;
                ScrollBox1->viewport()->unsetCursor();
                Image1->setCursor(Qt::ArrowCursor);
                return true;
            }
            if (ev->type() == QEvent::MouseMove) {
                if (Panning) {
                    QScrollBar* hb = ScrollBox1->horizontalScrollBar();
                    QScrollBar* vb = ScrollBox1->verticalScrollBar();
                    if (at.x() != PanLastX && hb->isVisible())
                        hb->setValue(PannedScrollPosition(hb->value(), PanLastX, at.x(), hb->maximum()));
                    if (at.y() != PanLastY && vb->isVisible())
                        vb->setValue(PannedScrollPosition(vb->value(), PanLastY, at.y(), vb->maximum()));
                }
                PanLastX = at.x();
                PanLastY = at.y();
            }
        }
    }
    return QWidget::eventFilter(watched, ev);
}

void TF_WD::ShowCaption(bool withPosition) {
    QWidget* owner = FormOwner();
    if (!owner || owner == this) return;
    QString caption = ProjectCaptionText();
    // A new top-level position has no name in the positions list yet: the
    // caption names it as it was typed there.
    QString name = App().ParentPositionName;
    if (name.isEmpty() && ParentPosNr == -1) name = NameToOpen;
    if (withPosition) caption += QStringLiteral(" - < ") + name + QStringLiteral(" >");
    owner->setWindowTitle(caption);
}

void TF_WD::FitImageToScrollBox() {
    if (!Session) return;
    FitView(*Session, ScrollBox1->viewport()->size());
    MakePicture();
}

bool TF_WD::MakePicture() {
    const QSize size = Session->PictureSize();
    if (Image1->Picture.size() == size) return true;
    QImage picture(size, QImage::Format_RGB32);
    if (picture.isNull()) {
        Session->SetPictureSize(Image1->Picture.size());
        Dialogs().Message(GetMessage(212));
        return false;
    }
    Image1->Picture = std::move(picture);
    return true;
}

void TF_WD::Redraw() {
    // The picture keeps its (zoomed) size; the first drawing fits it.
    if (Image1->Picture.isNull()) FitImageToScrollBox();
    Image1->Picture.fill(Qt::white);
    Canvas canvas(Image1->Picture);
    EditedPosition().CurtainWall = CurtainWallMode;
    const QStringList faults = InSectionMode() ? Session->DrawSections(canvas, SectionRow, SectionColumn, *sections_)
                                               : Session->Draw(canvas, true);
    Image1->ShowPicture();
    // The chosen surface's marker stays on the surface's number wherever
    // this drawing puts it (a new size moves every number).
    if (f->isVisible() && !InSectionMode()) {
        const int32_t s = f->text().toInt() - 1;
        if (s >= 0 && s < EditedPosition().Surfaces.Count) {
            const TRect r = Session->Layout().SurfaceLabelRects.Get(s);
            f->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
        }
    }
    // What the drawing could not show is told once it is shown.
    for (const QString& fault : faults) Dialogs().Message(fault);
    UpdateExtraLayerButtons(EditedPosition());
}

void TF_WD::ReadChildren() {
    ChildPosNrs.clear();
    if (EditedPosition().POS_NR < 0) return;
    QSqlQuery q = App().ADOConnection1.Query(
        QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE Parent = ? ORDER BY POS_NR"), {EditedPosition().POS_NR});
    while (q.next()) ChildPosNrs.append(q.value(0).toInt());
}

void TF_WD::FormShow() {
    AppState& s = App();
    // The steps of the opening that meet the same refusal tell it once.
    const OncePerAction::Action opening(Told);
    // A session of its own for every opening; a nested position's file is
    // named after the position that holds it.
    // The position's project gives both where its file lies and the project
    // its rows belong to: a save never parts them.
    Project = ProjectOfPosition(s, PosNrToOpen != -1 ? PosNrToOpen : ParentPosNr);
    CalcContext context = ProgramCalcContext();
    context.PositionFilesFolder = Project.Folder;
    context.Messages = &Told;
    Session = std::make_unique<DesignerSession>(context, ParentPosNr == -1 ? QString() : s.ParentPositionName);
    Session->RedrawRequested = [this] { Redraw(); };

    SectionRow = -1;
    SectionColumn = -1;

    // 1. The caption names the position.
    ShowCaption(true);

    // 2. Every tool back to its starting state.
    for (QToolButton* b : {Button6, Button7, Button8, Button10, Button23, Button13, SpeedButton2, SpeedButton3,
                           Button16, Button17, Button22})
        b->setEnabled(true);
    butClear->hide();
    View->setChecked(false);
    sc1->setFrameShape(QFrame::StyledPanel);
    Structureinstructure1->setEnabled(true);
    list1->setEnabled(true);
    list1->clear();
    for (QLineEdit* ed : {Edit1, Edit2, Edit3}) {
        ed->setEnabled(true);
        SetEditColour(ed, true);
    }
    for (QToolButton* b : OpeningButtons) b->setEnabled(true);

    // 3. The drawing fills the scroll box; the in-place editors are closed.
    FitImageToScrollBox();
    // A nested position has no static check of its own.
    Button3->setVisible(ParentPosNr == -1);
    e->hide();
    f->hide();
    Edit1->clear();
    Edit2->clear();

    // 4. The layer radios of the mode.
    l1->setVisible(true);
    if (ParentPosNr == -1 || CurtainWallMode) l1->setChecked(true);
    for (QRadioButton* r : {l2, l3, l4}) r->setVisible(CurtainWallMode != 0);
    for (QRadioButton* r : {l5, l6}) r->setVisible(CurtainWallMode == 0);
    Button12->setEnabled(CurtainWallMode == 0);

    // 5. The thumbnails and the glass edit; no surface is chosen yet, so
    // none names its glass.
    PozeShow();
    f->clear();
    selgeam->clear();
    Edit3->clear();
    Edit3Change();
    OldPosNr = -1;

    // 6. The position: a new one from the project's defaults, or the stored
    // one, on the field level the set picker offers.
    LayerRadio checked = LayerRadio::Main;
    if (l5->isChecked()) checked = LayerRadio::FlyScreen;
    else if (l6->isChecked()) checked = LayerRadio::Shutters;
    SetPickerLevel = FieldLevelOf(CurtainWallMode != 0, checked);
    PositionToOpen open;
    open.PosNr = PosNrToOpen;
    open.Name = NameToOpen;
    open.ParentPosNr = ParentPosNr;
    open.SurfaceWidth = SubPositionWidth;
    open.SurfaceHeight = SubPositionHeight;
    open.Project = Project.Number;
    open.Series = s.ProjectSeries;
    open.Pv = s.ProjectPv;
    open.Height = s.ProjectHeight;
    open.Colour = s.ProjectColour;
    open.FieldLevel = SetPickerLevel;
    const DesignerRedraw opened =
        OpenPosition(*Session, open, s.ADOConnection1, InheritedSurfaceColour, FixedColumn, FixedRow);
    // A position file that names another project does not take the rows there.
    EditedPosition().PG_NR = Project.Number;

    // 7. The layer radios a position of this kind may use.
    if (CurtainWallMode) {
        for (QRadioButton* r : {l2, l3, l4}) r->setEnabled(PosNrToOpen != -1);
    } else {
        for (QRadioButton* r : {l1, l5, l6}) r->setEnabled(ParentPosNr == -1);
        l4->setEnabled(false);
    }

    // 8. The children and the drawing.
    Apply(opened);

    // 9. The further field levels: none for a new position.
    if (PosNrToOpen == -1) {
        l5->setEnabled(false);
        l6->setEnabled(false);
    } else {
        UpdateExtraLayerButtons(EditedPosition());
    }

    // 10. Fastenings only for a curtain wall.
    ChildPosNr = -1;
    Button23->setVisible(CurtainWallMode != 0);
    Bevel10->setVisible(CurtainWallMode != 0);

    // 11. An executed project is not changed.
    for (QToolButton* b : {Button18, Button19, Button21}) b->setEnabled(!s.ProjectExecuted);

    // 12. No pan; the fit is of the present size.
    Panning = 0;
    FitWidth = ScrollBox1->viewport()->width();
    FitHeight = ScrollBox1->viewport()->height();

    // 13. The keys start on the drawing: a surface is chosen there, and the
    // Menu key opens its menu.
    typedSurface_.clear();
    Image1->setFocus(Qt::OtherFocusReason);
}

void TF_WD::DockAndShow() {
    QWidget* owner = FormOwner();
    QWidget* panel = owner && owner != this ? owner->findChild<QWidget*>(QStringLiteral("Panel1"),
                                                                          Qt::FindDirectChildrenOnly)
                                            : nullptr;
    if (panel && parentWidget() != panel) {
        setParent(panel, Qt::Widget);
        if (!panel->layout()) {
            auto* l = new QVBoxLayout(panel);
            l->setContentsMargins(0, 0, 0, 0);
        }
        panel->layout()->addWidget(this);
    }
    show();
    raise();
}

// ---------------------------------------------------------------------------
// Closing
// ---------------------------------------------------------------------------

void TF_WD::TellSurfaceStillChosen(int32_t message) {
    Image1->setFocus(Qt::OtherFocusReason);
    const QString text = HasApp() ? GetMessage(message).arg(f->text()) : f->text();
    QToolTip::showText(f->mapToGlobal(QPoint(0, f->height())), text, f);
}

void TF_WD::Button20Click() {
    if (F_WD == this && ApplicationEventsTag == 3) return;  // a nested designer is open over it
    if (!TakeSizeBeingTyped() || e->isVisible() || f->isVisible()) return;
    const bool topLevel = ParentPosNr == -1;
    // A nested position closed with edits not saved: the user says whether
    // they are saved first (a save that fails keeps the window open).
    if (!topLevel && Session && Session->Changed() && !App().ProjectExecuted &&
        Dialogs().AskYesNo(GetMessage(kMsgNestedUnsavedChanges), QString(), MsgIcon::Question) && !Button18Click())
        return;
    // A top-level position is saved, dropped or kept open as the user answers.
    if (topLevel && !SaveOrDropChanges(kMsgSaveBeforeClosingPosition)) return;
    CloseWindow();
}

void TF_WD::CloseWindow() {
    hide();
    if (ParentPosNr == -1) ReturnToPositionsList();
}

CloseAnswer TF_WD::AskAboutUnsavedInput() { return AskToSaveOrDrop(235); }

bool TF_WD::SaveOrDropChanges(int32_t message) { return AskToSaveOrDrop(message).CarryOut(); }

CloseAnswer TF_WD::AskToSaveOrDrop(int32_t message) {
    // A nested designer open over it is asked first, its save made first.
    const CloseAnswer nested = ChildDesigner ? ChildDesigner->AskAboutUnsavedInput() : CloseAnswer(true);
    if (nested.Stays()) return false;
    if (!isVisible() || !Session) return nested;
    // A size still being typed is a change too: taken as Enter takes it, or,
    // refused, it keeps the window open.
    if (!TakeSizeBeingTyped()) return false;
    if (!Session->Changed() || App().ProjectExecuted) return nested;
    // An open in-place editor would refuse the save.
    e->hide();
    f->hide();
    switch (Dialogs().AskYesNoCancel(GetMessage(message), QString(), MsgIcon::Question)) {
        case Answer::Yes: {
            // Checked as Yes is given (and the question about another
            // position of its name asked): a save that would be refused, or
            // another position kept, keeps the window, and at the program's
            // end stops the end before any answer is carried out.
            const SaveWay way = CheckSave();
            if (way == SaveWay::Refused || way == SaveWay::KeepsTheOther) return false;
            return nested.Then(CloseAnswer::After([this, way] { return SaveAs(way); }));
        }
        case Answer::No: return nested;
        case Answer::Cancel: break;
    }
    return false;
}

void TF_WD::ReturnToPositionsList() {
    // The list that opened the designer listens; otherwise the program shows it.
    if (isSignalConnected(QMetaMethod::fromSignal(&TF_WD::ClosedToPositionsList)))
        emit ClosedToPositionsList();
    else
        Main().ShowPositionsList();
}

void TF_WD::FormClose() {
    // The windows working on the position beside the designer go with it.
    if (Session) Session->Close();
    ShowCaption(false);
    ClearThumbnails();
    if (F_WD) F_WD->ApplicationEventsTag = 2;
}

// ---------------------------------------------------------------------------
// The thumbnail strip
// ---------------------------------------------------------------------------

void TF_WD::ClearThumbnails() {
    // From the last to the first.
    for (auto it = Thumbnails.rbegin(); it != Thumbnails.rend(); ++it) delete *it;
    Thumbnails.clear();
    SelectedThumbnail = nullptr;
    LastThumbnail = -1;
    sc1Contents->resize(0, 0);
    UpdateThumbnailStop();
}

void TF_WD::PozeShow() {
    ClearThumbnails();
    if (!HasApp()) return;
    AppState& s = App();
    struct Row {
        int32_t id, rows, cols;
    };
    QList<Row> rows;
    {
        QSqlQuery q = s.ADOConnection2.Query(QStringLiteral("SELECT ID, NRROWS, NRCOLS FROM WDStructures ORDER BY ID"));
        while (q.next()) rows.append({q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt()});
    }
    for (const Row& r : rows) {
        // A structure whose picture is missing or unreadable is left out of the strip.
        const QImage picture = QImageReader(StructurePicturePath(s.AppDir, r.id), "jpg").read();
        if (picture.isNull()) continue;
        auto* thumb = new QLabel(sc1Contents);
        thumb->setObjectName(QStringLiteral("Thumbnail%1").arg(r.id));
        thumb->setScaledContents(true);
        thumb->setGeometry(1, 103 * int(Thumbnails.size()), 101, 101);
        thumb->setPixmap(QPixmap::fromImage(picture));
        thumb->setProperty("Tag", r.id);
        thumb->setToolTip(QStringLiteral("%1*%2").arg(r.rows).arg(r.cols));
        thumb->installEventFilter(this);
        thumb->show();
        Thumbnails.push_back(thumb);
        LastThumbnail = int32_t(Thumbnails.size()) - 1;
    }
    sc1Contents->resize(103, 103 * int(Thumbnails.size()));
    UpdateThumbnailStop();
}

void TF_WD::UpdateThumbnailStop() {
    const bool shown = !Thumbnails.empty() && !Thumbnails.front()->isHidden();
    sc1->setFocusPolicy(shown ? Qt::StrongFocus : Qt::NoFocus);
    auto* frame = static_cast<ThumbnailFocusFrame*>(thumbnailFocus_);
    if (!shown || !sc1->hasFocus()) {
        frame->hide();
        return;
    }
    if (SelectedThumbnail) {
        // On the selected thumbnail, shown inverted: dark.
        frame->Under = Qt::black;
        frame->setGeometry(SelectedThumbnail->geometry().adjusted(2, 2, -2, -2));
    } else {
        // Around the thumbnails in view.
        const QRect inView(sc1Contents->mapFrom(sc1->viewport(), QPoint(0, 0)), sc1->viewport()->size());
        frame->Under = Qt::white;
        frame->setGeometry(inView.intersected(sc1Contents->rect()));
    }
    frame->raise();
    frame->show();
    frame->update();
}

bool TF_WD::ThumbnailKeyPress(QKeyEvent* ev) {
    if ((ev->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || Thumbnails.empty() ||
        Thumbnails.front()->isHidden())
        return false;
    switch (ev->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: StepThumbnail(-1); return true;
    case Qt::Key_Down:
    case Qt::Key_Right: StepThumbnail(1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!SelectedThumbnail) return false;
        LeftImgDbClick(SelectedThumbnail);
        return true;
    default: return false;
    }
}

void TF_WD::StepThumbnail(int step) {
    if (Thumbnails.empty()) return;
    const auto at = std::find(Thumbnails.begin(), Thumbnails.end(), SelectedThumbnail);
    // With none selected, the first.
    const int target =
        at == Thumbnails.end() ? 0 : std::clamp(int(at - Thumbnails.begin()) + step, 0, int(Thumbnails.size()) - 1);
    LeftImgClick(Thumbnails[size_t(target)]);
    sc1->ensureWidgetVisible(Thumbnails[size_t(target)], 0, 2);
}

// ---------------------------------------------------------------------------
// Layers
// ---------------------------------------------------------------------------

void TF_WD::SetMainGridToolsEnabled(bool enabled) {
    for (QToolButton* b : OpeningButtons) b->setEnabled(enabled);
    list1->setEnabled(enabled);
    for (QLineEdit* ed : {Edit1, Edit2, Edit3}) {
        ed->setEnabled(enabled);
        SetEditColour(ed, enabled);
    }
    Structureinstructure1->setEnabled(enabled);
    for (QToolButton* b : {Button13, SpeedButton2, SpeedButton3, Button16, Button17, Button22, Button10, Button23})
        b->setEnabled(enabled);
    for (QLabel* t : Thumbnails) t->setVisible(enabled);
    sc1->setFrameShape(enabled ? QFrame::StyledPanel : QFrame::NoFrame);
    butClear->setVisible(!enabled);
    UpdateThumbnailStop();
}

void TF_WD::LayerRadioClick() {
    // A curtain wall switches its grid layer; a window or door shows the
    // field level of the radio.
    if (CurtainWallMode) {
        UpdateLayerButtons();
        return;
    }
    const DesignerRedraw redraw = ChooseLayerRadio(*Session, false, CheckedLayerRadio());
    SetPickerLevel = Session->FieldLevel();
    Apply(redraw);
}

LayerRadio TF_WD::CheckedLayerRadio() const {
    const std::pair<QRadioButton*, LayerRadio> radios[] = {
        {l2, LayerRadio::Layer1},    {l3, LayerRadio::Layer2},   {l4, LayerRadio::Layer3},
        {l5, LayerRadio::FlyScreen}, {l6, LayerRadio::Shutters},
    };
    for (const auto& [radio, which] : radios)
        if (radio->isChecked()) return which;
    return LayerRadio::Main;
}

void TF_WD::UpdateLayerButtons() {
    Image1->setCursor(Qt::ArrowCursor);
    const DesignerRedraw redraw = ChooseLayerRadio(*Session, CurtainWallMode != 0, CheckedLayerRadio());
    SetMainGridToolsEnabled(Session->CurrentLayer() == -1);
    Apply(redraw);
}

void TF_WD::Apply(DesignerRedraw redraw) {
    // A main grid given: the further layers of its kind may be chosen.
    if (redraw & DesignerRedraw::LayerRadios) {
        if (CurtainWallMode)
            for (QRadioButton* r : {l2, l3, l4}) r->setEnabled(true);
        else if (EditedPosition().Parent == -1)
            for (QRadioButton* r : {l5, l6, l4}) r->setEnabled(true);
    }
    if (redraw & DesignerRedraw::Children) ReadChildren();
    if (redraw & DesignerRedraw::PreDefPicture) WritePreDefPicture(EditedPosition(), App().AppDir, DialogsSink());
    // A renamed position: the caption names it as it is now called.
    if (redraw & DesignerRedraw::Caption)
        if (QWidget* owner = FormOwner(); owner && owner != this)
            owner->setWindowTitle(ProjectCaptionText() + QStringLiteral(" - < ") + EditedPosition().POS_NAME +
                                  QStringLiteral(" >"));
    // A zoom gives the picture another size; one that cannot be made is not drawn.
    if ((redraw & DesignerRedraw::Drawing) && MakePicture()) Redraw();
    if (redraw & DesignerRedraw::Surface) ShowChosenSurface();
    // The position is gone: nothing is left to save.
    if (redraw & DesignerRedraw::Closed) CloseWindow();
}

void TF_WD::UpdateExtraLayerButtons(const WDPosition& position) {
    if (!F_WD || !F_WD->isVisible()) return;
    const ExtraLevels levels = ExtraLevelsOf(position);
    F_WD->l5->setEnabled(levels.FlyScreen);
    F_WD->l6->setEnabled(levels.Shutters);
}

// ---------------------------------------------------------------------------
// Mouse bookkeeping and helpers
// ---------------------------------------------------------------------------

void TF_WD::Image1MouseDown(int, int, Qt::MouseButton) { InPlaceEditDone = 1; }

void TF_WD::Image1MouseUp(int x, int y, Qt::MouseButton) {
    MouseX = x;
    MouseY = y;
    InPlaceEditDone = 0;
}

void TF_WD::Image1MouseMove(int x, int y) {
    MouseX = x;
    MouseY = y;
    // The hand shows what a double-click would act on; a curtain-wall layer
    // takes no double-click, and a middle-button pan keeps its own hand.
    if (!Session || Panning || (CurtainWallMode && !l1->isChecked())) return;
    const bool target = IsPointerOverTarget(EditedPosition(), Session->Layout(), x, y);
    Image1->setCursor(target ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

WDPosition& TF_WD::EditedPosition() { return Session->EditedPosition(); }

bool TF_WD::IsMouseInRect(int left, int top, int right, int bottom) const {
    return MouseX >= left && MouseX <= right && MouseY >= top && MouseY <= bottom;
}

bool TF_WD::IsDesignerOnTop() {
    if (!F_WD) return false;
    int count = 1;
    QWidget* main = FormOwner();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != main && !w->isMinimized() && !qobject_cast<QMenu*>(w)) ++count;
    // A docked designer is no window of its own: it counts as one.
    if (!F_WD->isWindow() && F_WD->isVisible()) ++count;
    return count == F_WD->ApplicationEventsTag;
}

bool TF_WD::IsSubPositionRef(const QString& text) {
    return text.size() > 1 && text.startsWith(QLatin1Char('#'));
}

void TF_WD::AppendQueryColumn(const QString& sql, const QString& column) {
    QSqlQuery q = App().ADOConnection2.Query(sql);
    while (q.next()) ComboBox1->addItem(q.value(column).toString());
}

// ---------------------------------------------------------------------------
// The handlers of the toolbars, the tool panels and the pop-up menu: the
// dialogs they open, deleting and saving, the view, the profile and glass
// tools, the grid and the opening types.
// ---------------------------------------------------------------------------

void TF_WD::Button1Click() { emit ProjectHeaderRequested(); }
void TF_WD::Button2Click() {
    if (isSignalConnected(QMetaMethod::fromSignal(&TF_WD::PositionsListRequested)))
        emit PositionsListRequested();
    else
        Main().ShowPositionsList();
}
void TF_WD::Button9Click() {
    WDPosition& p = EditedPosition();
    NameBeforeGeneral = p.POS_NAME;
    PartWidthBeforeGeneral = p.PartWidth;
    PartHeightBeforeGeneral = p.PartHeight;
    ShowGeneral(*Session, this);
    // A new name: the next save stores a new position (OldPosNr keeps the stored one).
    DesignerSaveState state = SaveState();
    const DesignerRedraw redraw =
        RenameAfterGeneralData(*Session, state, App().ADOConnection1, NameBeforeGeneral, PartWidthBeforeGeneral,
                               PartHeightBeforeGeneral);
    KeepSaveState(state);
    Apply(redraw);
}
// Says why nothing opens: the surface has no set yet, or its set asks nothing.
void TF_WD::Button5Click() {
    const int32_t s = f->text().toInt();
    if (s <= 0) return;
    ShowPropertyDialog = 1;
    const std::optional<SurfacePropertyDialog> dialog =
        PropertyDialogOfSurface(*Session, s, App().ADOConnection2, DialogsSink());
    if (!dialog) return;
    const std::optional<QString> answered =
        dialog->Ask ? RunPropertyDialog(this, dialog->Tree, dialog->Values) : std::nullopt;
    Apply(SetSurfaceProperties(*Session, *dialog, answered));
}
void TF_WD::Button4Click() {
    ShowAddMat(*Session, this);
}
void TF_WD::Button3Click() { ShowCalcStatic(*Session, this); }
void TF_WD::Button21Click() {
    if (e->isVisible()) return;
    AppState& s = App();
    if (s.ProjectExecuted) return;
    if (!Dialogs().AskYesNo(GetMessage(70), GetMessage(kMsgDeletePositionCaption), MsgIcon::Question, Answer::No))
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    const WDPosition& p = EditedPosition();
    // The picture of a predefined structure goes with it.
    const DesignerRedraw redraw = DeleteEditedPosition(*Session, s.ADOConnection1, PositionFiles(),
                                                       PreDefPicturePath(s.AppDir, p.POS_SERIES, p.POS_NR));
    QApplication::restoreOverrideCursor();
    // A position that could not be deleted stays open (the user was told why);
    // one deleted leaves no row behind in a list already shown.
    if (redraw & DesignerRedraw::Closed) emit StoredPositionsChanged();
    Apply(redraw);
    QCoreApplication::processEvents();
}
bool TF_WD::Button18Click() {
    const SaveWay way = CheckSave();
    return way != SaveWay::Refused && SaveAs(way);
}

SaveCheck TF_WD::RunSaveChecks(DesignerSaveState& state) {
    // An open in-place editor holds the save back; an executed project is not changed.
    if (e->isVisible() || f->isVisible() || App().ProjectExecuted) return SaveCheck{};
    state = SaveState();
    const SaveCheck check =
        CheckBeforeSave(*Session, state, App().ADOConnection1, DialogsSink(), SaveTexts{GetMessage(181)});
    KeepSaveState(state);
    return check;
}

TF_WD::SaveWay TF_WD::CheckSave() {
    DesignerSaveState state;
    const SaveCheck check = RunSaveChecks(state);
    if (!check.Ok) return SaveWay::Refused;
    if (check.Clash < 0) return SaveWay::Saves;
    // Another position of that name, in any letters: the user says whether it
    // is replaced, asked by the name it is stored under.
    return Dialogs().AskYesNo(GetMessage(71) + QLatin1Char(' ') + check.ClashName + QLatin1Char(' ') +
                                  GetMessage(72),
                              GetMessageOr(kMsgNameClashCaption, QStringLiteral("Confirmation")), MsgIcon::Question,
                              Answer::No)
               ? SaveWay::Replaces
               : SaveWay::KeepsTheOther;
}

bool TF_WD::SaveAs(SaveWay way) {
    if (way == SaveWay::Refused) return false;
    // Checked again (what was carried out since may have changed what it
    // checks); the answer about another position of its name stands.
    DesignerSaveState state;
    const SaveCheck check = RunSaveChecks(state);
    if (!check.Ok) return false;
    AppState& s = App();
    const bool replace = way == SaveWay::Replaces;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QCoreApplication::processEvents();
    const DesignerRedraw redraw = SaveChecked(*Session, state, s.ADOConnection1, PositionFiles(), check, replace, DialogsSink());
    KeepSaveState(state);
    if (redraw != DesignerRedraw::Nothing) emit StoredPositionsChanged();
    Apply(redraw);
    s.LastPositionNr = QString::number(PosNrToOpen);
    QApplication::restoreOverrideCursor();
    QCoreApplication::processEvents();
    return redraw != DesignerRedraw::Nothing;
}

DesignerSaveState TF_WD::SaveState() const {
    DesignerSaveState state;
    state.PosNrToOpen = PosNrToOpen;
    state.ParentPosNr = ParentPosNr;
    state.OldPosNr = OldPosNr;
    state.FixedColumn = FixedColumn;
    state.FixedRow = FixedRow;
    return state;
}

void TF_WD::KeepSaveState(const DesignerSaveState& state) {
    PosNrToOpen = state.PosNrToOpen;
    OldPosNr = state.OldPosNr;
}

PositionFileLocation TF_WD::PositionFiles() const {
    const AppState& s = App();
    return PositionFileLocation{Project.Folder, s.ParentPositionName, Project.DirName};
}
void TF_WD::Button19Click() {
    if (Button18Click()) Button20Click();
}
void TF_WD::ToggleButtonClick() {
    Panel1->setVisible(!Panel1->isVisible());
    ToggleButton->setChecked(Panel1->isVisible());
    // The scroll box changes size at once; the drawing keeps its own size.
    if (layout()) layout()->activate();
    FitWidth = ScrollBox1->viewport()->width();
    FitHeight = ScrollBox1->viewport()->height();
    if (Session) Redraw();
}

// Zoom in by a sixth; a picture too large to make leaves the drawing as it was.
void TF_WD::zoomInClick() {
    if (e->isVisible() || f->isVisible() || !Session) return;
    Apply(ZoomIn(*Session, DialogsSink()));
}

void TF_WD::zoomOutClick() {
    if (e->isVisible() || f->isVisible() || !Session) return;
    Apply(ZoomOut(*Session, ScrollBox1->viewport()->size(), App().AdministratorMode));
}

void TF_WD::ViewAllClick() {
    if (e->isVisible() || f->isVisible() || !Session) return;
    FitWidth = ScrollBox1->viewport()->width();
    FitHeight = ScrollBox1->viewport()->height();
    Apply(FitView(*Session, ScrollBox1->viewport()->size()));
}

// The drawing seen from the other side: the button is down while it is mirrored.
void TF_WD::ViewClick() {
    if (!Session) return;
    const DesignerRedraw redraw = FlipViewSide(*Session);
    View->setChecked(EditedPosition().ViewSide == 0);
    Apply(redraw);
}
// Frame: the outer lines of a window or door (the button is disabled for a
// curtain wall). Redrawn whether or not a profile was chosen.
void TF_WD::Button12Click() {
    if (!Session || CurtainWallMode || !EditedPosition().GridDefined) return;
    Apply(ChooseFrameProfile(*Session, PickLineProfile(ProfileRoleCodes(ProfileTool::Frame, false, false))));
}
void TF_WD::Button13Click() { FieldProfileToolClick(FieldMember::Casement); }
void TF_WD::SpeedButton2Click() { FieldProfileToolClick(FieldMember::AdjProfile); }
void TF_WD::Button14Click() { InnerProfileToolClick(false, ProfileTool::Transom); }
void TF_WD::Button15Click() { InnerProfileToolClick(true, ProfileTool::Mullion); }

void TF_WD::InnerProfileToolClick(bool rows, ProfileTool tool) {
    if (!Session || !InnerProfileToolWorks(EditedPosition(), rows)) return;
    const int32_t layer = CurtainWallMode ? Session->CurrentLayer() : -1;
    const QString code = PickLineProfile(ProfileRoleCodes(tool, CurtainWallMode != 0, layer >= 0));
    Apply(ChooseInnerProfile(*Session, rows, layer, code));
}

QString TF_WD::PickLineProfile(const QStringList& roleCodes) {
    ComboBox1->clear();
    if (roleCodes.isEmpty() || !F_SelectProfile || !HasApp()) return {};
    QStringList candidates;
    QString notRead;
    for (const QString& role : roleCodes)
        BuildProfileQuery(App().ADOConnection2, role, EditedPosition().POS_SERIES, candidates, &notRead);
    // Nothing is offered from a list not read whole.
    if (!notRead.isEmpty()) {
        Dialogs().Message(notRead, GetMessage(15), MsgIcon::Error);
        return {};
    }
    ComboBox1->addItems(candidates);
    return ShowSelectProfile(F_SelectProfile, ComboBox1);
}
void TF_WD::Button16Click() { FieldProfileToolClick(FieldMember::KickPlate); }
void TF_WD::SpeedButton3Click() { FieldProfileToolClick(FieldMember::MeetingRail); }

TF_WD::ChosenSurface TF_WD::ChosenSurfaceField() {
    const int32_t n = f->text().toInt();
    return {n, SetPickerLevel, n > 0 ? OwningField(EditedPosition(), n, SetPickerLevel) : -1};
}

void TF_WD::FieldProfileToolClick(FieldMember member) {
    if (!Session || !HasApp() || !F_SelectProfile || !EditedPosition().GridDefined) return;
    const auto [n, L, k] = ChosenSurfaceField();
    if (n <= 0) return;
    WDPosition& p = EditedPosition();
    bool applies = false;
    const QStringList candidates = FieldProfileCandidates(App().ADOConnection2, p, k, member, DialogsSink(), &applies);
    // A surface without a field, a set without this member, or what was not
    // read (told): nothing to choose.
    if (!applies) return;
    int32_t parts = 0;
    const bool adjoining = member == FieldMember::AdjProfile;
    if (adjoining) {
        QString notRead;
        parts = ReadFieldSetFlags(App().ADOConnection2, p.Fields.Field.Get(k).Sets_nr, &notRead).Parts;
        if (!notRead.isEmpty()) {
            Dialogs().Message(notRead, GetMessage(15), MsgIcon::Error);
            return;
        }
    }
    ComboBox1->clear();
    ComboBox1->addItems(candidates);
    if (adjoining) F_SelectProfile->SetAdjoiningMode(true, p.Fields.Field.Get(k).AdjProfile, parts);
    const QString code = ShowSelectProfile(F_SelectProfile, ComboBox1);
    if (adjoining) F_SelectProfile->SetAdjoiningMode(false);
    if (!code.isEmpty()) SetChosenFieldMember(n, L, member, code);
}

// Glazing bead: the beads of the field's glass that fit the depth of its
// casement (or of the frame), picked with their joining.
void TF_WD::Button17Click() {
    if (!Session || !HasApp() || !F_SelectProfile || !EditedPosition().GridDefined) return;
    const auto [n, L, k] = ChosenSurfaceField();
    if (n <= 0) return;
    WDPosition& p = EditedPosition();
    const BeadChoice choice = GlazingBeadChoice(App().ADOConnection2, p, k, DialogsSink());
    if (!choice.Applies) return;
    if (choice.Message) {
        Dialogs().Message(GetMessage(choice.Message));
        return;
    }
    ComboBox1->clear();
    ComboBox1->addItems(choice.Candidates);
    PreselectedProfile = p.Fields.Field.Get(k).GlazingBead;
    F_SelectProfile->SetJoiningMode(true, PreselectedProfile);
    const QString code = ShowSelectProfile(F_SelectProfile, ComboBox1);
    PreselectedProfile.clear();
    F_SelectProfile->SetJoiningMode(false);
    if (!code.isEmpty()) SetChosenFieldMember(n, L, FieldMember::GlazingBead, code);
}

bool TF_WD::SetChosenFieldMember(int32_t n, int32_t L, FieldMember member, const QString& value) {
    FieldSplitError error = FieldSplitError::None;
    const DesignerRedraw redraw = SetSurfaceMember(*Session, n, L, member, value, &error);
    if (redraw == DesignerRedraw::Nothing) {
        TellFieldSplitRefused(error);
        return false;
    }
    Apply(redraw);
    return true;
}

void TF_WD::TellFieldSplitRefused(FieldSplitError error) {
    if (error == FieldSplitError::BadArguments || error == FieldSplitError::None) return;  // no such surface
    // A level with ten fields has no slot for another one.
    QString text = GetMessage(error == FieldSplitError::NoFreeSlot ? 4002 : 292);
    if (text.isEmpty()) text = QStringLiteral("Right-click > Edit fields > Fill in the 'Field number'");
    Dialogs().Message(text, GetMessage(15), MsgIcon::Error);
}
void TF_WD::Button23Click() { ShowPrinderi(*Session, this); }
// The glass search: the glass codes of the series containing the typed text,
// or the glass items of the one code that matches. A list that cannot be read
// shows nothing and is told at the first keystroke that finds it so.
void TF_WD::Edit3Change() {
    list1->clear();
    if (!Session || !HasApp()) return;
    list1->addItems(SearchGlass(App().ADOConnection2, EditedPosition().POS_SERIES, Edit3->text(), glassSearchTold_));
    glassSearchTold_.EndRun();
    list1->setCurrentIndex(-1);
}

// A glass chosen in the list goes to the chosen surface's field.
void TF_WD::list1Change() {
    if (!Session) return;
    const auto [n, L, k] = ChosenSurfaceField();
    if (n <= 0) {
        Dialogs().Message(GetMessage(56));
        return;
    }
    const QString glass = list1->currentText();
    if (glass.isEmpty()) return;
    FieldSplitError error = FieldSplitError::None;
    const DesignerRedraw redraw = ChooseGlass(*Session, n, L, glass, &error);
    TellFieldSplitRefused(error);
    Apply(redraw);
    if (redraw != DesignerRedraw::Nothing) selgeam->setText(glass);
    Edit3->setText(glass);
}
// The current grid edited in the grid editor; a curtain-wall layer starts
// from the main grid until it has one of its own, and the editor then offers
// only its clearing buttons. "Save" takes the grid over.
void TF_WD::SpeedButton1Click() {
    if (e->isVisible() || !Session) return;
    const bool onLayer = CurtainWallMode && !l1->isChecked();
    if (onLayer && !EditedPosition().GridDefined) return;
    TF_Grid* g = EnsureForm(F_Grid);
    GridToEdit(*Session, GridLayer(), g->Editor);
    const QList<QWidget*> sizeTools{g->Edit1, g->Edit2, g->Label1, g->Label2, g->Label3, g->Button3, g->MyButton1};
    const QList<QWidget*> clearing{g->b4, g->b5, g->b6, g->b7};
    for (QWidget* w : sizeTools) w->setVisible(!onLayer);
    for (QWidget* w : clearing) w->setVisible(onLayer);
    g->Tag = 0;
    ExecModal(g, this);
    for (QWidget* w : sizeTools) w->show();
    for (QWidget* w : clearing) w->hide();
    if (g->Tag == 1) ApplyGridToLayer(g->Editor);
}
// A regular grid of Row x Col lines, built as the grid editor's "Draw" builds
// it and taken over without showing the editor.
void TF_WD::Button10Click() {
    if (!Session) return;
    bool rowsOk = false, colsOk = false;
    const int rows = Edit1->text().trimmed().toInt(&rowsOk);
    const int cols = Edit2->text().trimmed().toInt(&colsOk);
    if (!rowsOk || !colsOk || rows < 2 || cols < 2) return;
    f->hide();
    f->setText(QStringLiteral("0"));
    selgeam->clear();
    Apply(ApplyRegularGrid(*Session, GridLayer(), Edit1->text(), Edit2->text(), DialogsSink(), CurtainWallMode != 0,
                           FixedColumn, FixedRow));
}

int32_t TF_WD::GridLayer() const { return (CurtainWallMode && !l1->isChecked()) ? Session->CurrentLayer() : -1; }

void TF_WD::ApplyGridToLayer(const GridEditor& grid) {
    Apply(ApplyGrid(*Session, GridLayer(), grid.Lines, grid.Corners, grid.RowCount, grid.ColCount,
                    CurtainWallMode != 0, FixedColumn, FixedRow));
}

// Empties the curtain-wall layer being edited; the main grid shows alone again.
void TF_WD::butClearClick() {
    if (!Session) return;
    Apply(ClearCurrentLayer(*Session));
}

// A click selects a thumbnail (shown inverted) and puts its Row x Col into the edits.
void TF_WD::LeftImgClick(QLabel* thumbnail) {
    if (!thumbnail) return;
    auto invert = [](QLabel* label) {
        QImage image = label->pixmap().toImage();
        image.invertPixels();
        label->setPixmap(QPixmap::fromImage(image));
    };
    if (thumbnail != SelectedThumbnail) {
        invert(thumbnail);
        if (SelectedThumbnail) invert(SelectedThumbnail);
        sc1->viewport()->update();
        SelectedThumbnail = thumbnail;
    }
    const QString hint = thumbnail->toolTip();
    const int star = hint.indexOf(QLatin1Char('*'));
    Edit1->setText(star < 0 ? hint : hint.left(star));
    Edit2->setText(star < 0 ? QString() : hint.mid(star + 1));
    UpdateThumbnailStop();
}

// A double click takes the selected structure's grid into the position.
void TF_WD::LeftImgDbClick(QLabel* thumbnail) {
    if (!Session || !HasApp()) return;
    if (CurtainWallMode && !l1->isChecked()) return;
    if (thumbnail && thumbnail != SelectedThumbnail) LeftImgClick(thumbnail);
    if (!SelectedThumbnail) return;
    f->hide();
    f->setText(QStringLiteral("0"));
    selgeam->clear();
    e->hide();
    Apply(ApplyGridStructure(*Session, SelectedThumbnail->property("Tag").toInt(), App().ADOConnection2, DialogsSink(),
                             CurtainWallMode != 0, FixedColumn, FixedRow));
}
void TF_WD::BitBtn1Click(int tag) {
    const int32_t n = f->text().toInt();
    if (n <= 0) return;
    if (EditedPosition().POS_SERIES.trimmed().isEmpty()) {
        Dialogs().Message(GetMessageOr(kMsgPositionHasNoSeries,
                                       QStringLiteral("The position has no series: choose one under Series in the "
                                                      "designer's General.")),
                          QString(), MsgIcon::Information);
        return;
    }
    TF_Setare& picker = SetPicker();
    picker.Series = EditedPosition().POS_SERIES;
    picker.Layer = SetPickerLevel;
    picker.ButtonTag = tag;
    const int32_t owner = OwningField(EditedPosition(), n, SetPickerLevel);
    picker.Current = owner >= 0 ? EditedPosition().Fields.Field.Get(owner).Sets_nr : QString();
    // An opening type the series has no set of on this level opens no empty list.
    if (picker.OfferedSets().empty()) {
        QString type;
        for (QToolButton* b : OpeningButtons)
            if (b->property("Tag").toInt() == tag) type = b->toolTip();
        Dialogs().Message(GetMessage(kMsgNoSetOfOpeningType).arg(picker.Series, type), QString(),
                          MsgIcon::Information);
        return;
    }
    ExecModal(&picker, this);
    if (picker.Result.isEmpty()) return;
    FieldSplitError error = FieldSplitError::None;
    ShowPropertyDialog = 0;
    const DesignerRedraw redraw = ChooseOpeningSet(*Session, SetPickerLevel, n, picker.Result, App().ProjectGlass,
                                                   App().ADOConnection2, DialogsSink(), &error);
    if (error != FieldSplitError::None) TellFieldSplitRefused(error);
    Apply(redraw);
}
double TF_WD::EditDimensionInPlace(int left, int top, int right, int bottom, double value) {
    // `e` lies on the drawing, so label pixels are its coordinates.
    e->setGeometry(left, top, right - left + 10, bottom - top);
    e->setMaxLength(8);
    e->setText(InPlaceDimensionText(value));
    e->show();
    e->raise();
    e->setFocus();
    e->selectAll();
    InPlaceEditDone = 0;
    takenFromEditor_ = false;
    bool escaped = false, ending = false;
    QEventLoop loop;
    struct EscapeFilter : QObject {
        bool* escaped;
        QEventLoop* loop;
        bool eventFilter(QObject*, QEvent* ev) override {
            if (ev->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(ev)->key() == Qt::Key_Escape) {
                *escaped = true;
                loop->quit();
                return true;
            }
            return false;
        }
    } filter;
    filter.escaped = &escaped;
    filter.loop = &loop;
    e->installEventFilter(&filter);
    const auto done = [this, &loop] {
        InPlaceEditDone = 1;
        loop.quit();
    };
    QList<QMetaObject::Connection> links{
        connect(e, &QLineEdit::returnPressed, &loop, done),
        connect(e, &QLineEdit::editingFinished, &loop, done),  // the focus went elsewhere
        connect(Image1, &TDesignerImage::Pressed, &loop, done),
        connect(qApp, &QCoreApplication::aboutToQuit, &loop, [&] {
            ending = true;
            loop.quit();
        })};
    QEventLoop* const outer = inPlaceLoop_;
    inPlaceLoop_ = &loop;
    if (!InPlaceEditDone) loop.exec();
    inPlaceLoop_ = outer;
    for (const auto& link : links) disconnect(link);
    e->removeEventFilter(&filter);
    // The keys go back to the drawing the size was typed on.
    if (e->hasFocus()) Image1->setFocus(Qt::OtherFocusReason);
    e->hide();
    // A size taken meanwhile (a way out of the window took it) is not taken again.
    InPlaceEditEscaped = escaped || ending || takenFromEditor_;
    takenFromEditor_ = false;
    if (ending) return 0.0;
    if (InPlaceEditEscaped) return -1.0;
    return InPlaceDimensionResult(e->text(), value);
}

void TF_WD::EditFieldInPlace(int left, int top, int right, int bottom, int32_t surface) {
    f->setGeometry(left, top, right - left, bottom - top);
    // As many digits as the position's surface numbers need (the surface
    // tools read the number back from the editor).
    const int32_t highest = Session ? std::max(surface, EditedPosition().Surfaces.Count) : surface;
    f->setMaxLength(std::max<int>(2, int(QString::number(highest).size())));
    f->setText(QString::number(surface));
    f->show();
    f->raise();
    if (!Session) return;
    const WDPosition& p = EditedPosition();
    int32_t owner = -1;
    if (surface >= 1 && surface <= p.Surfaces.Count) owner = p.Surfaces.Surface[surface - 1].Owner[0];
    selgeam->clear();
    if (owner >= 0 && owner < p.Fields.FieldCount(0)) {
        selgeam->setText(p.Fields.Field[owner].Glass);
    } else if (HasApp() && !App().ProjectGlass.isEmpty()) {
        Edit3->setText(App().ProjectGlass);
        Edit3Change();
    }
}

// A click on the drawing leaves the surface chooser: the surface tools do
// nothing until a surface is chosen again.
void TF_WD::contextMenuEvent(QContextMenuEvent* ev) {
    if (ev->reason() != QContextMenuEvent::Keyboard) return QWidget::contextMenuEvent(ev);
    OpenSurfaceMenu();
}

// Shift+F10 asks the focused widget for its menu as the Menu key does: a box
// shows its own, anything else hands the request on to the designer.
void TF_WD::keyPressEvent(QKeyEvent* ev) {
    if (ev->key() != Qt::Key_F10 || (ev->modifiers() & ~Qt::KeypadModifier) != Qt::ShiftModifier)
        return QWidget::keyPressEvent(ev);
    QWidget* at = QApplication::focusWidget();
    if (!at || !isAncestorOf(at)) at = this;
    const QPoint pos = at->rect().center();
    QContextMenuEvent menu(QContextMenuEvent::Keyboard, pos, at->mapToGlobal(pos), ev->modifiers());
    QCoreApplication::sendEvent(at, &menu);
}

void TF_WD::OpenSurfaceMenu() {
    if (!PopupMenu1->isVisible()) PopupMenu1->popup(SurfaceMenuPlace());
}

QPoint TF_WD::SurfaceMenuPlace() const {
    if (f->isVisible()) return f->mapToGlobal(f->rect().center());
    const QWidget* view = ScrollBox1->viewport();
    return view->mapToGlobal(view->rect().center());
}

void TF_WD::Image1Click() {
    if (Session) Apply(ChooseSurface(*Session, 0));
    else ShowChosenSurface();
}

void TF_WD::ShowChosenSurface() {
    const int32_t s = Session ? Session->CurrentSurface() : -1;
    if (s < 0) {
        f->hide();
        f->setText(QStringLiteral("0"));
        selgeam->clear();
        return;
    }
    const TRect r = Session->Layout().SurfaceLabelRects.Get(s);
    EditFieldInPlace(r.left, r.top, r.right, r.bottom, s + 1);
    ScrollBox1->ensureVisible((r.left + r.right) / 2, (r.top + r.bottom) / 2, (r.right - r.left) / 2 + 8,
                              (r.bottom - r.top) / 2 + 8);
}

bool TF_WD::DrawingKeyPress(QKeyEvent* ev) {
    // The keys choose where a double click would: not while a size is typed,
    // in the section mode or on a curtain wall's further layer.
    if (!Session || e->isVisible() || InSectionMode() || (CurtainWallMode && !l1->isChecked())) return false;
    if ((ev->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    const QString text = ev->text();
    if (text.size() == 1 && text.front().isDigit()) {
        // The digits typed together name one surface; a pause starts a new number.
        if (!f->isVisible() || !typedSurfaceTimer_.isValid() ||
            typedSurfaceTimer_.elapsed() > QApplication::keyboardInputInterval())
            typedSurface_.clear();
        typedSurfaceTimer_.start();
        Apply(TypeSurfaceDigit(*Session, typedSurface_, text.front()));
        return true;
    }
    typedSurface_.clear();
    const int32_t chosen = f->isVisible() ? f->text().toInt() : 0;
    SurfaceStep step = SurfaceStep::Left;
    switch (ev->key()) {
    case Qt::Key_Left: step = SurfaceStep::Left; break;
    case Qt::Key_Right: step = SurfaceStep::Right; break;
    case Qt::Key_Up: step = SurfaceStep::Up; break;
    case Qt::Key_Down: step = SurfaceStep::Down; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (chosen <= 0) return false;
        Button5Click();
        return true;
    case Qt::Key_Escape:
        if (!f->isVisible()) return false;
        Image1Click();
        return true;
    default: return false;
    }
    // A position without surfaces leaves the arrows to the scroll box.
    if (EditedPosition().Surfaces.Count <= 0) return false;
    Apply(StepSurface(*Session, chosen, step));
    return true;
}

// A double click on a surface number chooses the surface; on a grid line it
// offers the line's profiles; on a dimension number it types the size.
void TF_WD::Image1DblClick() {
    if (!Session || e->isVisible()) return;
    if (SectionModeDblClick()) return;
    // A curtain wall's layers are edited with the tools, not on the drawing.
    if (CurtainWallMode && !l1->isChecked()) return;
    WDPosition& p = EditedPosition();
    const DrawingLayout& layout = Session->Layout();

    const int32_t surface = SurfaceLabelAt(layout, p.Surfaces.Count, MouseX, MouseY);
    if (surface >= 0) {
        Apply(ChooseSurface(*Session, surface + 1));
        return;
    }

    const LineTarget line = HitGridLine(p, layout, MouseX, MouseY);
    if (line.Hit) {
        // An outer line of a nested position belongs to its holder: no picker.
        const QString code =
            line.Writable ? PickLineProfile(ProfileRoleCodes(line.Tool, CurtainWallMode != 0, false)) : QString();
        Apply(ChooseLineProfile(*Session, line, code));
        return;
    }

    EditDimensionLabel();
}

void TF_WD::EditDimensionLabel() {
    const DimensionLabelHit hit =
        DimensionLabelAt(Session->Layout(), EditedPosition().NRROWS(), EditedPosition().NRCOLS(), MouseX, MouseY);
    if (!hit) return;
    f->hide();
    f->setText(QStringLiteral("0"));
    selgeam->clear();
    const TRect& r = hit.Rect;
    const double current = DimensionValue(EditedPosition(), hit);
    sizeBeingTyped_ = SizeBeingTyped{hit, current};
    EditDimensionInPlace(r.left, r.top, r.right, r.bottom, current);
    sizeBeingTyped_.reset();
    // The window may have closed while the editor waited; Escape (or the
    // program ending) changes nothing.
    if (!Session || InPlaceEditEscaped) return;
    TakeTypedDimension(hit, current, e->text());
}

bool TF_WD::TakeTypedDimension(const DimensionLabelHit& hit, double current, const QString& text) {
    // The size shown left as it was changes nothing.
    bool number = false;
    if (text.trimmed().toDouble(&number) == current && number) return true;
    // The size typed is checked as every number box checks: a text that is no
    // size is refused with a message, and nothing changes.
    const std::optional<double> typed =
        TypedSize(text, current, TypedSizeRange(hit.Which), TypedSizeCaption(hit), DialogsSink());
    if (!typed) return false;
    Apply(ApplyTypedDimension(*Session, hit, *typed, CurtainWallMode != 0, FixedColumn, FixedRow));
    return true;
}

bool TF_WD::TakeSizeBeingTyped() {
    if (!e->isVisible() || !Session || !sizeBeingTyped_) return true;
    // Taken here once: the editor that waits for it ends as after Escape.
    const SizeBeingTyped pending = *sizeBeingTyped_;
    const QString text = e->text();
    sizeBeingTyped_.reset();
    takenFromEditor_ = true;
    if (inPlaceLoop_) inPlaceLoop_->quit();
    if (e->hasFocus()) Image1->setFocus(Qt::OtherFocusReason);
    e->hide();
    return TakeTypedDimension(pending.Hit, pending.Current, text);
}
void TF_WD::Edit4Click() { Button9Click(); }
void TF_WD::EditStructure1Click() { SpeedButton1Click(); }
void TF_WD::EditFrame1Click() { ShowFrame(*Session, this, FixedColumn, FixedRow); }
// The fields of the checked level in the fields dialog; after Save the
// surfaces take their fields again and the drawing is redone.
void TF_WD::EditFields1Click() {
    if (!Session || e->isVisible()) return;
    ShowSgFields(*Session, SetPickerLevel, this);
}
void TF_WD::ProfilesColor1Click() { ShowSelProfColor(*Session, this); }

}  // namespace kesto
