/*
 * Turns pointer moves, button presses and wheel steps into calls on the form's GridEditor, then
 * paints the result into a QImage that the canvas widget shows. The grid itself stays in Editor,
 * where callers put it and take it back, so the picture can be thrown away and drawn again at
 * another size. Zoom handlers resize the picture and step the editor's zoom together before
 * RedrawCanvas runs. A single changed flag, set by drawing and editing and cleared by loading,
 * saving and a new showing, decides whether closing asks about the grid. The free functions at the
 * end split asking for a structure number from storing under it, so closing can do the two at
 * different moments.
 */
#include "designer/Grid.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "designer/engine/GridStructures.h"
#include "platform/Canvas.h"
#include "platform/MessageSink.h"
#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "projects/pickers/Selectstruct.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_Grid* F_Grid = nullptr;

namespace {
// The largest canvas a zoom step makes (a side in pixels).
constexpr int kMaxCanvasSide = 16000;
}  // namespace

// The editing canvas: a picture of the grid that follows the pointer.
class GridCanvas : public QWidget {
public:
    GridCanvas(TF_Grid* form, QWidget* parent) : QWidget(parent), form_(form) {
        // Without tracking, moves would arrive only while a button is held, and nothing would
        // follow a hovering pointer.
        setMouseTracking(true);
        Resize(QSize(kGridCanvasSize, kGridCanvasSize));
    }
    // A fresh white picture of the size; false when it cannot be made.
    bool Resize(QSize size) {
        // The new picture is built aside: if it comes out null, the old picture and the widget's
        // size stay as they were, and the caller can give up the zoom step with nothing changed.
        QImage img(size, QImage::Format_RGB32);
        if (img.isNull()) return false;
        img.fill(Qt::white);
        image_ = std::move(img);
        // The widget is exactly as large as the picture, so pointer coordinates are picture pixels
        // and go to the editor unscaled.
        setFixedSize(size);
        return true;
    }
    // Resize replaces this image, so a Canvas made on the reference serves one drawing pass and is
    // not kept.
    QImage& Picture() { return image_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, image_);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        Canvas c(image_);
        form_->Editor.PointerMove(c, int(e->position().x()), int(e->position().y()));
        form_->ShowReadouts();
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override {
        // The readouts are taken before the click, because RedrawCanvas shows what the editor
        // holds after drawing; putting them back keeps the numbers under the pointer on show.
        const QString e3 = form_->Edit3->text(), e4 = form_->Edit4->text();
        // Click gets no position: it works from what the editor already holds, which PointerMove
        // updates. Any mouse button counts, and a click that returns false changes neither the
        // flag nor the picture.
        if (form_->Editor.Click()) {
            form_->changed_ = true;
            form_->RedrawCanvas();
            form_->Editor.Edit3 = e3;
            form_->Editor.Edit4 = e4;
            form_->ShowReadouts();
        }
    }

private:
    TF_Grid* form_;
    QImage image_;
};

TF_Grid::TF_Grid(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnScreen);
    setObjectName(QStringLiteral("F_Grid"));
    setWindowTitle(QStringLiteral("Draw Structure"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(704, 574);

    ScrollBox1 = Named<QScrollArea>(this, "ScrollBox1");
    ScrollBox1->setGeometry(8, 8, 560, 560);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);  // no stop of Tab: a scroll box shows no focus
    Image1 = Named<GridCanvas>(ScrollBox1, "Image1", this);
    ScrollBox1->setWidget(Image1);
    // A wheel turn the canvas does not take passes up to the viewport, so one filter there covers
    // both the canvas and the empty area around it.
    ScrollBox1->viewport()->installEventFilter(this);

    const auto label = [&](const char* name, const QString& text, int x, int y, int w = 110) {
        auto* l = Named<QLabel>(this, name, text);
        l->setGeometry(x, y, w, 20);
        return l;
    };
    const auto button = [&](const char* name, const QString& text, int y) {
        auto* b = Named<QPushButton>(this, name, text);
        b->setGeometry(580, y, 116, 26);
        return b;
    };
    const auto edit = [&](const char* name, int x, int y, int w) {
        auto* e = Named<QLineEdit>(this, name);
        e->setGeometry(x, y, w, 22);
        return e;
    };
    Label1 = label("Label1", QStringLiteral("Structure size"), 580, 10, 116);
    Label2 = label("Label2", QStringLiteral("Rows"), 580, 34, 60);
    Edit1 = edit("Edit1", 642, 32, 54);
    Label3 = label("Label3", QStringLiteral("Cols"), 580, 60, 60);
    Edit2 = edit("Edit2", 642, 58, 54);
    Button1 = button("Button1", QStringLiteral("Draw"), 88);
    Button3 = button("Button3", QStringLiteral("Load Structure"), 124);
    MyButton1 = button("MyButton1", QStringLiteral("Save Structure"), 156);
    b7 = button("b7", QStringLiteral("Perimeter"), 196);
    b4 = button("b4", QStringLiteral("Clear Verticals"), 226);
    b5 = button("b5", QStringLiteral("Clear Horizontals"), 256);
    b6 = button("b6", QStringLiteral("Clear All"), 286);
    // Hidden unless the designer edits a curtain-wall layer: TF_WD::SpeedButton1Click then shows
    // these four in place of the size and load controls, and hides them again afterwards.
    for (QPushButton* b : {b4, b5, b6, b7}) b->hide();
    Label4 = label("Label4", QStringLiteral("Zoom:"), 580, 322, 116);
    const auto tool = [&](const char* name, const QString& text, const QString& hint, int x) {
        auto* t = Named<QToolButton>(this, name);
        t->setText(text);
        t->setToolTip(hint);
        t->setAutoRaise(true);
        t->setGeometry(x, 344, 36, 28);
        return t;
    };
    zoomIn = tool("zoomIn", QStringLiteral("+"), QStringLiteral("Zoom In"), 580);
    zoomOut = tool("zoomOut", QStringLiteral("-"), QStringLiteral("Zoom Out"), 620);
    zoomAll = tool("zoomAll", QStringLiteral("[ ]"), QStringLiteral("Show All"), 660);
    Label5 = label("Label5", QStringLiteral("Vert. Nr.:"), 580, 384, 70);
    Edit3 = edit("Edit3", 650, 382, 46);
    Label6 = label("Label6", QStringLiteral("Horiz. Nr.:"), 580, 410, 70);
    Edit4 = edit("Edit4", 650, 408, 46);
    for (QLineEdit* e : {Edit3, Edit4}) {
        e->setReadOnly(true);
        e->setFrame(false);
        e->setFocusPolicy(Qt::NoFocus);
        e->setBackgroundRole(QPalette::ToolTipBase);
        e->setAutoFillBackground(true);
    }
    Button2 = button("Button2", QStringLiteral("Save"), 500);
    MyButton2 = button("MyButton2", QStringLiteral("Close"), 536);

    connect(Button1, &QPushButton::clicked, this, &TF_Grid::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TF_Grid::Button3Click);
    connect(MyButton1, &QPushButton::clicked, this, &TF_Grid::MyButton1Click);
    connect(b4, &QPushButton::clicked, this, &TF_Grid::b4Click);
    connect(b5, &QPushButton::clicked, this, &TF_Grid::b5Click);
    connect(b6, &QPushButton::clicked, this, &TF_Grid::b6Click);
    connect(b7, &QPushButton::clicked, this, &TF_Grid::b7Click);
    connect(zoomIn, &QToolButton::clicked, this, &TF_Grid::zoomInClick);
    connect(zoomOut, &QToolButton::clicked, this, &TF_Grid::zoomOutClick);
    connect(zoomAll, &QToolButton::clicked, this, &TF_Grid::zoomAllClick);
    // Nothing is stored here: the caller finds Tag at 1 and reads the grid from Editor. Leaving by
    // accept also bypasses reject, and with it the question about an unsaved grid.
    connect(Button2, &QPushButton::clicked, this, [this] {
        Tag = 1;
        accept();
    });
    // The close box and Escape leave like "Close" (reject).
    connect(MyButton2, &QPushButton::clicked, this, &TF_Grid::reject);
    SetFormKeys(this, Button2, MyButton2);
}

void TF_Grid::ShowReadouts() {
    Edit3->setText(Editor.Edit3);
    Edit4->setText(Editor.Edit4);
}

void TF_Grid::RedrawCanvas() {
    Canvas c(Image1->Picture());
    Editor.Redraw(c);
    ShowReadouts();
    Image1->update();
}

void TF_Grid::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // The grid it is shown with is the callers' own: nothing drawn yet.
    if (!e->spontaneous()) changed_ = false;
    Label6->setText(App().LangId == 2 ? QStringLiteral("Oriz. Nr.:") : QStringLiteral("Horiz. Nr.:"));
    Edit1->clear();
    Edit2->clear();
    Editor.Edit3.clear();
    Editor.Edit4.clear();
    // The form is reused, so hover indexes from the previous grid could point at lines the new one
    // does not have; -1 means none.
    Editor.HoverLine = Editor.HoverCorner = -1;
    Editor.HoverOnDeleted = false;
    // A preset therefore serves only a Button3Click made while the form is hidden; once shown,
    // loading goes through the picker.
    PresetStructure = -1;
    Tag = 0;
    // Comes last because it draws the caller's grid and puts back the readouts it finds, which by
    // now are empty.
    zoomAllClick();
}

void TF_Grid::wheelEvent(QWheelEvent* e) {
    // A vertical delta of 0, as from a purely sideways scroll, also takes the zoom-out branch.
    if (e->angleDelta().y() <= 0)
        zoomOutClick();
    else
        zoomInClick();
    e->accept();
}

bool TF_Grid::eventFilter(QObject* o, QEvent* e) {
    if (o == ScrollBox1->viewport() && e->type() == QEvent::Wheel) {
        wheelEvent(static_cast<QWheelEvent*>(e));
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TF_Grid::Button1Click() {
    // A refused size returns before the flag or the canvas is touched. There is no visibility
    // check, so this also works on the hidden form.
    if (!Editor.Draw(Edit1->text(), Edit2->text(), DialogsSink())) return;
    changed_ = true;
    Image1->Resize(QSize(kGridCanvasSize, kGridCanvasSize));
    RedrawCanvas();
}

void TF_Grid::Button3Click() {
    int32_t id = PresetStructure;
    // -1 means no preset, so the user picks; a number still negative after that means nothing was
    // picked.
    if (id == -1) id = PickStructure();
    if (id < 0) return;
    if (!LoadGridStructure(id, Editor, App().ADOConnection2, DialogsSink())) return;
    // The grid now equals a stored structure, so closing has nothing to ask. A failed load
    // returned above and left the flag alone.
    changed_ = false;
    // A hidden form needs no picture: its caller takes the grid from Editor, and showEvent draws
    // it if it is shown later.
    if (!isVisible()) return;
    const QString e3 = Editor.Edit3, e4 = Editor.Edit4;
    Editor.ZoomAll();
    Image1->Resize(QSize(kGridCanvasSize, kGridCanvasSize));
    RedrawCanvas();
    Editor.Edit3 = e3;
    Editor.Edit4 = e4;
    ShowReadouts();
}

void TF_Grid::MyButton1Click() {
    // A cancelled or failed save keeps the flag, so closing still asks.
    if (AskAndSaveGridStructure(Editor, App().ADOConnection2, App().AppDir) == StructureSave::Saved) changed_ = false;
}

CloseAnswer TF_Grid::AskAboutUnsavedInput() {
    // For the designer ("Save" shown) Close leaves the position's grid as it
    // was, unasked: "Save" takes the grid. Else a drawn grid is saved as a
    // predefined structure under a number asked for, or let go.
    if (!isVisible() || !changed_ || Button2->isVisibleTo(this)) return true;
    // The number is asked (and a structure refused) as Yes is given; the
    // grid is stored under it when the answer is carried out.
    auto id = std::make_shared<int32_t>(-1);
    // Both callbacks can run after this function has returned, so they hold the number through a
    // shared pointer; a reference to a local would dangle. The second callback fills it in and the
    // first stores under it.
    return AskToStoreOnClosing(
        this,
        GetMessageOr(kMsgSaveDrawnStructure,
                     QStringLiteral("The structure drawn here is not saved. Save it as a predefined structure?")),
        [this, id] {
            if (!SaveGridStructure(*id, Editor, App().ADOConnection2, App().AppDir, DialogsSink())) return false;
            changed_ = false;
            return true;
        },
        [this, id] { return AskGridStructureNumber(Editor, App().ADOConnection2, *id) == StructureSave::Saved; });
}

void TF_Grid::reject() {
    // When the answer is to stay, the form remains open with its grid and flag untouched.
    if (!TakeCloseAnswer()) return;
    Tag = 0;
    QDialog::reject();
}

StructureSave AskGridStructureNumber(GridEditor& editor, Database& settings, int32_t& id) {
    // Checked first, so that nobody types a number for a grid that cannot be stored.
    const QString refusal = StructureSaveRefusal(editor);
    if (!refusal.isEmpty()) {
        Dialogs().Message(refusal);
        return StructureSave::Cancelled;
    }
    const std::optional<QString> typed = Dialogs().InputText(GetMessage(226), GetMessage(227), QString());
    if (!typed) return StructureSave::Cancelled;
    const std::optional<int32_t> number = StructureNumber(*typed);
    if (!number) {
        Dialogs().Message(GetMessageOr(kMsgNotAStructureNumber,
                                       QStringLiteral("\"%1\" is not a structure number: type a whole number of 0 "
                                                      "or more."))
                              .arg(typed->trimmed()), GetMessage(226),
                          MsgIcon::Warning);
        return StructureSave::Cancelled;
    }
    // Three outcomes: no value means the lookup failed, false a free number, true one in use. With
    // 7 typed and already stored, Yes goes on to set id to 7, while No, the default answer,
    // returns Cancelled.
    const std::optional<bool> exists = GridStructureExists(*number, settings, DialogsSink());
    if (!exists) return StructureSave::Failed;
    if (*exists &&
        !Dialogs().AskYesNo(*typed + QLatin1Char(' ') + GetMessage(72), QString(), MsgIcon::Question, Answer::No))
        return StructureSave::Cancelled;
    // Written only here, so on every other way out the caller's id keeps its old value.
    id = *number;
    return StructureSave::Saved;
}

StructureSave AskAndSaveGridStructure(GridEditor& editor, Database& settings, const QString& appDir) {
    int32_t id = -1;
    // Saved from the questions only means that storing may go ahead; the result of
    // SaveGridStructure below decides what is reported.
    if (const StructureSave asked = AskGridStructureNumber(editor, settings, id); asked != StructureSave::Saved)
        return asked;
    return SaveGridStructure(id, editor, settings, appDir, DialogsSink()) ? StructureSave::Saved
                                                                           : StructureSave::Failed;
}

// Shared ending of the four bulk buttons. The flag is set even if the grid came out the same, and
// unlike the zoom handlers this does not put the old readouts back.
void TF_Grid::AfterBulk() {
    changed_ = true;
    RedrawCanvas();
}

void TF_Grid::b4Click() {
    Editor.ClearVerticals();
    AfterBulk();
}
void TF_Grid::b5Click() {
    Editor.ClearHorizontals();
    AfterBulk();
}
void TF_Grid::b6Click() {
    Editor.ClearAll();
    AfterBulk();
}
void TF_Grid::b7Click() {
    Editor.Perimeter();
    AfterBulk();
}

void TF_Grid::zoomAllClick() {
    // Zooming does not move the pointer to another line, so the readouts are carried across the
    // redraw; the other two zoom handlers do the same.
    const QString e3 = Editor.Edit3, e4 = Editor.Edit4;
    Image1->Resize(QSize(kGridCanvasSize, kGridCanvasSize));
    Editor.ZoomAll();
    RedrawCanvas();
    Editor.Edit3 = e3;
    Editor.Edit4 = e4;
    ShowReadouts();
}

void TF_Grid::zoomInClick() {
    const QString e3 = Editor.Edit3, e4 = Editor.Edit4;
    const QSize size = Editor.ZoomInSize(Image1->size());
    // The limit is tested before Resize, so an oversized picture is never attempted: at 4 bytes a
    // pixel, 16000 by 16000 already takes about 1 GB. A side of exactly 16000 passes.
    if (size.width() > kMaxCanvasSide || size.height() > kMaxCanvasSide || !Image1->Resize(size)) {
        Dialogs().Message(GetMessage(212));
        return;
    }
    // Stepped only once the picture exists; otherwise a refused zoom would leave the editor's
    // scale out of step with the canvas.
    Editor.ZoomInStep();
    RedrawCanvas();
    Editor.Edit3 = e3;
    Editor.Edit4 = e4;
    ShowReadouts();
}

void TF_Grid::zoomOutClick() {
    const QString e3 = Editor.Edit3, e4 = Editor.Edit4;
    const QSize size = GridEditor::ZoomOutSize(Image1->size(), ScrollBox1->size());
    // An empty size means there is no smaller step for this scroll box. Unlike zooming in, this
    // ends without a message, and the editor's zoom is not stepped.
    if (size.isEmpty() || !Image1->Resize(size)) return;
    Editor.ZoomOutStep();
    RedrawCanvas();
    Editor.Edit3 = e3;
    Editor.Edit4 = e4;
    ShowReadouts();
}

}  // namespace kesto
