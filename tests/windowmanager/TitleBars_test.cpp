// The titles of the program's dialogs as the window manager draws them on
// their title bars: whole in each demo language, not shortened in the middle
// ("Autentificar... dministrator"). What the title bar shows is read from the
// screen and compared with the same title on a window wide enough to show it
// whole.

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <gtest/gtest.h>
#include <map>
#include <utility>
#include <vector>

#include "app/Login.h"
#include "app/widgets/FormRegistry.h"
#include "app/engine/Messages.h"
#include "app/widgets/Translate.h"
#include "exchange/ProjOptParam.h"
#include "support/Poller.h"
#include "windowmanager/OnTheDesktop.h"

using namespace kesto;
using namespace kesto::test;

namespace {

// How many pixels of each column of the title bar of `w` stand out from the
// bar's own colour (each row's most frequent colour): the icon, the title's
// letters and the buttons, from the frame's left edge on.
std::vector<int> TitleColumns(WId w) {
    const QRect frame = FrameOnScreen(w);
    const int top = frame.top() + 1;
    const int bottom = InsideOnScreen(w).top() - 2;
    const QImage shot = QGuiApplication::primaryScreen()
                            ->grabWindow(0, frame.left(), top, frame.width(), bottom - top + 1)
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    std::vector<int> columns(size_t(shot.width()), 0);
    for (int y = 0; y < shot.height(); ++y) {
        std::map<QRgb, int> count;
        for (int x = 0; x < shot.width(); ++x) ++count[shot.pixel(x, y)];
        QRgb bar = 0;
        int most = 0;
        for (const auto& [rgb, n] : count)
            if (n > most) {
                most = n;
                bar = rgb;
            }
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            const int d = std::abs(qRed(p) - qRed(bar)) + std::abs(qGreen(p) - qGreen(bar)) +
                          std::abs(qBlue(p) - qBlue(bar));
            if (d > 96) ++columns[size_t(x)];
        }
    }
    return columns;
}

// The inked columns at either edge of a title bar, each group running on
// while its gaps are narrower than 6 columns: the frame's edge and the icon at
// the left, the buttons at the right. The first column after the left group
// and the first column of the right group.
std::pair<int, int> EdgeGroups(const std::vector<int>& columns) {
    const int n = int(columns.size());
    int left = 0;
    for (int x = 0, gap = 0; x < n && gap < 6; ++x) {
        if (columns[size_t(x)] > 0) {
            left = x + 1;
            gap = 0;
        } else {
            ++gap;
        }
    }
    int right = n;
    for (int x = n - 1, gap = 0; x >= 0 && gap < 6; --x) {
        if (columns[size_t(x)] > 0) {
            right = x;
            gap = 0;
        } else {
            ++gap;
        }
    }
    return {left, right};
}

// The first and the last inked column in [from, to).
std::pair<int, int> InkedSpan(const std::vector<int>& columns, int from, int to) {
    int first = -1, last = -1;
    for (int x = std::max(from, 0); x < std::min(to, int(columns.size())); ++x)
        if (columns[size_t(x)] > 0) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

// How wide the title drawn on the title bar of `w` is: from the first to the
// last inked column between the icon and the buttons.
int TitleSpan(WId w) {
    const std::vector<int> columns = TitleColumns(w);
    const auto [left, right] = EdgeGroups(columns);
    const auto [first, last] = InkedSpan(columns, left, right);
    return first < 0 ? 0 : last - first + 1;
}

}  // namespace

// The program's boxes that a short text would keep narrow, in each demo
// language and in either style the program may run in (a style's own title
// bars are no measure of the window manager's): the window manager shows
// each title as wide as on a window wide enough for it, not shortened
// ("K...", "Adaos ... dealer").
TEST_F(WithRealDialogs, TheBoxesTitleBarsShowTheWholeTitle) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(screen.width(), 1240);
    const QString styleWas = QApplication::style()->name();
    MoveXWindow(Id(main.get()), QPoint(screen.left() + 60, screen.top() + 300));
    const struct {
        const char* what;
        std::function<void()> open;
    } boxes[] = {
        {"an error of Edit Fields, under the program's name",
         [] { Dialogs().Message(GetMessage(15) + ' ' + GetMessage(93) + QStringLiteral(" !")); }},
        {"Dealer price addition", [this] { main->Externalprices1Click(); }},
    };
    for (const char* style : {"Fusion", "Windows"}) {
        QApplication::setStyle(QString::fromLatin1(style));
        for (const int lang : {1, 2}) {
            CollectedMessages loadNotes;
            ASSERT_TRUE(LoadMessages(state.ADOConnection2, lang, loadNotes));
            for (const auto& box : boxes) {
                SCOPED_TRACE(std::string(box.what) + ", style " + style + ", language " + std::to_string(lang));
                QString title;
                int shown = 0, whole = 0;
                bool looked = false;
                Poller poll([&] {
                    QWidget* modal = QApplication::activeModalWidget();
                    if (!modal || !Mapped(modal)) return false;
                    looked = true;
                    title = modal->windowTitle();
                    // A window of the same title, wide enough to show it
                    // whole, beside the box at the top of the screen.
                    QWidget wide;
                    wide.setWindowTitle(title);
                    wide.resize(600, 60);
                    wide.show();
                    // Generous limits: a loaded machine draws late.
                    if (WaitUntil([&] { return Mapped(&wide); }, 20000)) {
                        // Both drawn, apart: the box's title as wide as the
                        // wide window's (the box, active, draws its letters
                        // with a shadow one pixel wide). The box is centred
                        // on its window once shown: moved again until it stays.
                        WaitUntil([&] {
                            const QRect b = FrameOnScreen(Id(modal)), w = FrameOnScreen(Id(&wide));
                            if (b.top() > screen.top() + 40 || w.top() > screen.top() + 40 || b.intersects(w)) {
                                MoveXWindow(Id(modal), QPoint(screen.left() + 10, screen.top() + 10));
                                MoveXWindow(Id(&wide), QPoint(screen.left() + 620, screen.top() + 10));
                                return false;
                            }
                            shown = TitleSpan(Id(modal));
                            whole = TitleSpan(Id(&wide));
                            return whole > 20 && shown >= whole - 1;
                        }, 20000);
                    }
                    wide.hide();
                    modal->close();
                    return true;
                });
                box.open();
                EXPECT_TRUE(looked) << "no box opened";
                ASSERT_FALSE(title.isEmpty());
                SCOPED_TRACE(title.toStdString());
                EXPECT_GT(whole, 20) << "no title read on the wide window";
                EXPECT_GE(shown, whole - 1) << "the title bar shows the title shortened: " << shown << " of "
                                            << whole << " pixels";
            }
        }
    }
    QApplication::setStyle(styleWas);
}

// The titles of forms a long title in one language would cut (the
// administrator login, the project's optimising parameters, narrow by their
// contents), in each demo language, as the window manager shows them: the
// same letters as on a wide window of the same title.
TEST_F(OnTheDesktop, TheFormsTitleBarsShowTheWholeTitle) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GE(screen.width(), 1240);
    const std::pair<const char*, std::function<std::unique_ptr<QWidget>()>> forms[] = {
        {"the administrator login", [this] { return std::make_unique<TF_Login>(main.get()); }},
        {"the project's optimising parameters", [] { return std::make_unique<TF_ProjOptParam>(FormOwner()); }},
    };
    for (const auto& [what, make] : forms)
        for (const int lang : {1, 2}) {
            SCOPED_TRACE(std::string(what) + ", language " + std::to_string(lang));
            const std::unique_ptr<QWidget> made = make();
            QWidget& form = *made;
            TranslateForm(&form, lang, state.ADOConnection2);
            const QString title = form.windowTitle();
            SCOPED_TRACE(title.toStdString());
            // A window of the same title, wide enough to show it whole.
            QWidget whole;
            whole.setWindowTitle(title);
            whole.resize(600, 60);
            whole.show();
            form.show();
            ASSERT_TRUE(WaitUntil([&] { return Mapped(&form) && Mapped(&whole); })) << Stack();
            // What the window manager and the program still had to do for the
            // two windows just shown (an activation among it) is done before
            // they are moved and the main window is activated.
            ASSERT_TRUE(CaughtUp()) << Stack();
            // Side by side at the top of the screen, the main window below them
            // and active, so that both bars are drawn alike and nothing covers them.
            MoveXWindow(Id(main.get()), QPoint(screen.left() + 60, screen.top() + 300));
            MoveXWindow(Id(&form), QPoint(screen.left() + 10, screen.top() + 10));
            MoveXWindow(Id(&whole), QPoint(screen.left() + 620, screen.top() + 10));
            ActivateXWindow(Id(main.get()));
            ASSERT_TRUE(WaitUntil([&] {
                const QRect l = FrameOnScreen(Id(&form)), w = FrameOnScreen(Id(&whole));
                return ActiveXWindow() == Id(main.get()) && FrameOnScreen(Id(main.get())).top() > l.top() + 60 &&
                       l.top() < screen.top() + 40 && w.top() < screen.top() + 40 && !l.intersects(w);
            })) << Stack();
            // Both title bars drawn as the window manager draws an inactive one.
            ASSERT_TRUE(CaughtUp()) << Stack();
            const std::vector<int> wide = TitleColumns(Id(&whole));
            const std::vector<int> shown = TitleColumns(Id(&form));
            // The title on the wide window, between its icon and its buttons.
            const auto [left, right] = EdgeGroups(wide);
            const auto [first, last] = InkedSpan(wide, left, right);
            ASSERT_GE(first, 0) << "no title read on the wide window";
            ASSERT_GT(last - first, 40) << "no title read on the wide window";
            // The same place on the form's bar: after the same icon, before the
            // same buttons (counted from its right edge).
            const int buttons = int(wide.size()) - right;
            const auto [shownFirst, shownLast] = InkedSpan(shown, left, int(shown.size()) - buttons);
            ASSERT_GE(shownFirst, 0) << "no title on the form's bar";
            EXPECT_GE(shownLast - shownFirst, last - first - 1)
                << "the title bar shows the title shortened: " << (shownLast - shownFirst + 1) << " of "
                << (last - first + 1) << " pixels";
            int differ = 0, inked = 0;
            for (int x = 0; x <= last - first; ++x) {
                differ += std::abs(shown[size_t(std::min(shownFirst + x, int(shown.size()) - 1))] -
                                   wide[size_t(first + x)]);
                inked += wide[size_t(first + x)];
            }
            EXPECT_LE(differ * 20, inked) << "the title bar shows other letters (" << differ << " of " << inked
                                          << " pixels differ)";
            form.hide();
            whole.hide();
        }
}
