/*
 * Builds a small fixed-size dialog with a picture painted in code, the program's name and version,
 * and two labels that act as links. The constructor lays everything out and puts an event filter
 * on each link label; a mouse release there runs the matching click method, which passes the
 * address to the desktop's own handler. The OK button and Escape close the box.
 */
#include "app/About.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include "platform/UserDialogs.h"
#include "platform/widgets/Named.h"
#include "platform/widgets/FormKeys.h"
#include "platform/widgets/Placement.h"

namespace kesto {

TF_About* F_About = nullptr;

namespace {

// Paints the picture at run time, so no image file is needed. A QPixmap requires the GUI
// application to exist, so this may not be called from a static initialiser.
QPixmap AboutPicture() {
    QPixmap pm(270, 165);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 165);
    g.setColorAt(0, QColor(0xE8, 0xF0, 0xF8));
    g.setColorAt(1, QColor(0xB8, 0xC8, 0xD8));
    p.fillRect(pm.rect(), g);
    // A two-light window: frame, mullion and the glass.
    const QRect frame(85, 15, 100, 135);
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 6));
    p.setBrush(QColor(0xCF, 0xE6, 0xF5));
    p.drawRect(frame);
    // QRect::right() is left + width - 1, so the frame spans x 85 to 184 and the mullion stands at
    // x = 134.
    p.drawLine(frame.center().x(), frame.top(), frame.center().x(), frame.bottom());
    p.setPen(QPen(QColor(0x40, 0x40, 0x48), 2));
    // A thin slanted stroke on the left pane, from (97, 82) up to (124, 70), which stays clear of
    // the mullion.
    p.drawLine(frame.left() + 12, frame.center().y(), frame.center().x() - 10, frame.center().y() - 12);
    return pm;
}

// Gives a label the look of a link only; the click has to be attached separately, as the
// constructor does with ClickFilter.
QLabel* Link(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* l = Named<QLabel>(parent, name, text);
    l->setToolTip(hint);
    QFont f = l->font();
    f.setUnderline(true);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    l->setPalette(pal);
    l->setCursor(Qt::PointingHandCursor);
    return l;
}

// Turns a mouse release on the watched widget into a call of f_, since a plain QLabel has no
// clicked signal.
class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> f) : QObject(parent), f_(std::move(f)) {}
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonRelease) {
            f_();
            // Returning true ends the event here, so the label itself does not see the release;
            // other events pass through.
            return true;
        }
        return false;
    }

private:
    std::function<void()> f_;
};

}  // namespace

TF_About::TF_About(QWidget* parent) : QDialog(parent) {
    SetWindowPlace(this, WindowPlace::CentredOnMainWindow);
    setObjectName(QStringLiteral("F_About"));
    setWindowTitle(QStringLiteral("About"));
    // setWindowFlags replaces the whole set of flags, so Qt::Dialog has to be named again along
    // with the two hints.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setFixedSize(287, 284);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    Image1 = Named<QLabel>(this, "Image1");
    Image1->setPixmap(AboutPicture());
    layout->addWidget(Image1, 0, Qt::AlignHCenter);

    auto* grid = new QGridLayout;
    auto label = [this](const char* name, const QString& text) {
        auto* l = Named<QLabel>(this, name, text);
        return l;
    };
    QLabel* name = label("Label2", QStringLiteral("Kesto"));
    QFont bold = name->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    name->setFont(bold);
    grid->addWidget(name, 0, 0, 1, 2);
    grid->addWidget(label("Label1", QStringLiteral("Version 1.8")), 1, 0);
    grid->addWidget(label("Label5", QStringLiteral("(Build i.0.36-2015.02.23)")), 1, 1);
    grid->addWidget(label("Label6", QStringLiteral("Web:")), 2, 0);
    Label3 = Link(this, "Label3", QString::fromLatin1(kMakerWeb), QString::fromLatin1(kMakerWeb));
    grid->addWidget(Label3, 2, 1);
    grid->addWidget(label("Label7", QStringLiteral("Contact:")), 3, 0);
    Label4 = Link(this, "Label4", QString::fromLatin1(kMakerMail),
                  QStringLiteral("mailto:") + QString::fromLatin1(kMakerMail));
    grid->addWidget(Label4, 3, 1);
    layout->addLayout(grid);
    // installEventFilter takes no ownership. Making the label the filter's parent deletes the two
    // together, and the captured dialog outlives both because the label is its child.
    Label3->installEventFilter(new ClickFilter(Label3, [this] { Label3Click(); }));
    Label4->installEventFilter(new ClickFilter(Label4, [this] { Label4Click(); }));

    auto* ok = Named<QPushButton>(this, "MyButton1", QStringLiteral("OK"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // OK only closes the box: Escape closes it as well.
    SetFormKeys(this, ok, ok);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void TF_About::Label3Click() {
    if (!QDesktopServices::openUrl(QUrl(QString::fromLatin1(kMakerWeb))))
        Dialogs().Message(QStringLiteral("Could not open ") + QString::fromLatin1(kMakerWeb));
}

void TF_About::Label4Click() {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + QString::fromLatin1(kMakerMail)));
}

}  // namespace kesto
