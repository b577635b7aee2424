#include "platform/widgets/FocusFrame.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QPointer>
#include <QVariant>
#include <QWidget>

namespace kesto {

namespace {

const char* const kFrameProperty = "kestoFocusFrame";

// Lies over the whole of its widget as a sibling of it, so that none of the
// widget's own parts (a grid's scroll bars, shown and raised as the rows
// come and go) covers it, and lets every click through.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* target) : QWidget(target->parentWidget()), target_(target) {
        setObjectName(QStringLiteral("FocusFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        target->installEventFilter(this);
        target->setProperty(kFrameProperty, QVariant::fromValue(static_cast<QObject*>(this)));
        // Taken out of every widget, the frame goes with its widget.
        connect(target, &QObject::destroyed, this, [this] {
            if (!parent()) delete this;
        });
        if (target->hasFocus()) Show();
    }

    ~FocusFrame() override {
        if (target_) target_->setProperty(kFrameProperty, QVariant());
    }

    bool Shown() const { return target_ && isVisible() && geometry() == target_->geometry(); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != target_) return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            if (target_->hasFocus()) Show();
            break;
        case QEvent::FocusOut:
        case QEvent::Hide:
            hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            setGeometry(target_->geometry());
            break;
        case QEvent::ParentChange:
            // Put into a layout of another widget: the frame goes along.
            setParent(target_->parentWidget());
            if (target_->hasFocus()) Show();
            break;
        default: break;
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QPen pen(palette().color(QPalette::Active, QPalette::Highlight), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    void Show() {
        if (!target_ || !target_->parentWidget()) return;
        setGeometry(target_->geometry());
        raise();
        show();
    }

    QPointer<QWidget> target_;
};

FocusFrame* FrameOf(const QWidget* w) {
    return dynamic_cast<FocusFrame*>(w->property(kFrameProperty).value<QObject*>());
}

}  // namespace

void ShowFocusFrame(QWidget* w) {
    // A window has no parent to hold its frame.
    if (w && w->parentWidget() && !w->isWindow() && !FrameOf(w)) new FocusFrame(w);
}

bool FocusFrameShown(const QWidget* w) {
    const FocusFrame* f = w ? FrameOf(w) : nullptr;
    return f && f->Shown();
}

bool HasFocusFrame(const QWidget* w) { return w && FrameOf(w); }

}  // namespace kesto
