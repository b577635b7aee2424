#include "platform/widgets/FocusFrame.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QWidget>

namespace kesto {

namespace {

const char* const kFrameName = "FocusFrame";

// Lies over the whole of its widget, raised above the widget's own parts (a
// grid's cells, a scroll area's page), and lets every click through.
class FocusFrame : public QWidget {
public:
    explicit FocusFrame(QWidget* target) : QWidget(target) {
        setObjectName(QString::fromLatin1(kFrameName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        hide();
        target->installEventFilter(this);
        if (target->hasFocus()) Show();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != parent()) return false;
        switch (e->type()) {
        case QEvent::FocusIn: Show(); break;
        case QEvent::FocusOut: hide(); break;
        case QEvent::Resize:
            setGeometry(parentWidget()->rect());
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
        setGeometry(parentWidget()->rect());
        raise();
        show();
    }
};

FocusFrame* FrameOf(const QWidget* w) {
    for (QObject* child : w->children())
        if (child->objectName() == QLatin1String(kFrameName))
            if (auto* f = dynamic_cast<FocusFrame*>(child)) return f;
    return nullptr;
}

}  // namespace

void ShowFocusFrame(QWidget* w) {
    if (w && !FrameOf(w)) new FocusFrame(w);
}

bool FocusFrameShown(const QWidget* w) {
    const FocusFrame* f = w ? FrameOf(w) : nullptr;
    return f && f->isVisible() && f->geometry() == w->rect();
}

}  // namespace kesto
