// The file dialogs (Print to file, the import's Open and every other) open
// centred on the window they belong to, once they have taken their size; not
// at the top left below the main window's menus, where the showing place
// moves a dialog that opens over them before Qt centres it.
#include "platform/widgets/WidgetDialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QRect>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace kesto {
namespace {

TEST(FileDialogPlace, AFileDialogOpensCentredOnItsWindow) {
    WidgetDialogs real;
    ScopedDialogs use(real);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"));
    window.setCentralWidget(new QWidget);
    const QRect avail = window.screen()->availableGeometry();
    const struct {
        const char* what;
        std::function<void()> open;
        QRect window;
    } cases[] = {
        {"Open", [] { Dialogs().ChooseOpenFile(QStringLiteral("Open"), QStringLiteral("Kesto projects (*.kpr)|*.kpr")); },
         QRect(avail.left() + 150, avail.top() + 80, 600, 500)},
        {"Save", [] { Dialogs().ChooseSaveFile(QStringLiteral("Print to file"), QStringLiteral("PDF files (*.pdf)|*.pdf"), QString(), QStringLiteral("pdf")); },
         QRect(avail.left() + 20, avail.top() + 40, 700, 540)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window.setGeometry(c.window);
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
        // Read where the dialog stands once it has been shown a while, then
        // cancel it.
        QRect at;
        QWidget* parent = nullptr;
        int seen = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || ++seen < 5) return;
            at = d->frameGeometry();
            parent = d->parentWidget();
            d->reject();
        });
        poll.start();
        c.open();
        poll.stop();
        ASSERT_FALSE(at.isEmpty()) << "no file dialog opened";
        EXPECT_EQ(parent, &window);
        const QPoint off = at.center() - window.frameGeometry().center();
        EXPECT_LE(std::abs(off.x()), 3) << "at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        EXPECT_LE(std::abs(off.y()), 3) << "at " << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        window.hide();
    }
}

}  // namespace
}  // namespace kesto
