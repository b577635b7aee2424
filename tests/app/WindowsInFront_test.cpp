// The windows the user opens while the positions list (which stays on top) is
// shown over the designer: each opens in front of the list, takes the input,
// and opens where its form says (centred on the main window or on the screen).

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

#include "app/Main.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/MainServices.h"
#include "catalog/Companies.h"
#include "designer/Windowdoor2.h"
#include "designer/engine/DesignerActions.h"
#include "dialogs/Calculstatic.h"
#include "dialogs/pickers/Selectprofile.h"
#include "platform/MessageSink.h"
#include "projects/Editpositions.h"
#include "projects/Filenew.h"
#include "projects/Projectheader.h"
#include "projects/Searchname.h"
#include "stock/Input_mat.h"
#include "stock/Stocks_op.h"
#include "support/DesignerOnDemo.h"

using namespace kesto;

namespace {

enum class Where { MainWindow, Screen, Anywhere };

// `size` centred on `around`, kept on the screen's work area.
QRect CentredOn(const QSize& size, const QRect& around, const QRect& screen) {
    QRect r(QPoint(), size);
    r.moveCenter(around.center());
    r.moveLeft(std::max(screen.left(), std::min(r.left(), screen.right() + 1 - r.width())));
    r.moveTop(std::max(screen.top(), std::min(r.top(), screen.bottom() + 1 - r.height())));
    return r;
}

// What a window showed of itself when it was up.
struct Seen {
    bool shown = false;
    QString form;
    bool active = false;
    bool onTop = false;
    QRect at;
};

Seen Look(QWidget* w) {
    Seen s;
    s.shown = w && w->isVisible();
    if (!s.shown) return s;
    s.form = QString::fromLatin1(w->metaObject()->className());
    s.active = QApplication::activeWindow() == w;
    s.onTop = w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    s.at = w->frameGeometry();
    return s;
}

// Runs `open`, which opens a modal window; looks at it once it is the active
// window (or after a bounded number of turns of its event loop) and closes it.
Seen ModalFrom(const std::function<void()>& open) {
    Seen seen;
    QObject guard;  // no look after this returns
    int turns = 0;
    QTimer look;
    look.setInterval(0);
    QObject::connect(&look, &QTimer::timeout, &guard, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        if (QApplication::activeWindow() != modal && ++turns < 200) return;
        look.stop();
        seen = Look(modal);
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
        else modal->close();
    });
    look.start();
    open();
    look.stop();
    return seen;
}

// Runs `open`, which shows the modeless `form()`, and looks at it.
Seen ModelessFrom(const std::function<void()>& open, const std::function<QWidget*()>& form) {
    open();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    QWidget* w = form();
    Seen seen = Look(w);
    if (w) w->hide();
    return seen;
}

struct WindowsOverTheList : test::DesignerOnDemo {};

}  // namespace

// W2 opened in the designer from the positions list, the designer's
// "Positions" showing the list again over it; then each window the designer
// opens, and a few the main menu opens: in front of the list (staying on top
// as it does), the active window, and centred where its form says.
TEST_F(WindowsOverTheList, EachWindowOpensInFrontOfTheListAndWhereItsFormSays) {
    TF_Main main(state);
    F_Main = &main;
    ScopedMainServices installed(&main);
    F_SelectProfile = new TF_SelectProfile();
    main.setGeometry(0, 0, 640, 560);
    main.show();
    QCoreApplication::processEvents();

    TF_EditPositions* list = ShowForm(F_EditPositions);
    list->RadioButton1->setChecked(true);
    list->Edit1->setText("W2");
    list->Button7Click();
    ASSERT_TRUE(F_WD->isVisible());
    ASSERT_FALSE(F_WD->isWindow()) << "the designer is docked in the main window";
    F_WD->Button2Click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(list->isVisible());
    ASSERT_TRUE(list->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    // Surface 1's field given a set that asks its properties.
    F_WD->EditedPosition().Fields.Field[0].Sets_nr = "DKP-50";
    const auto property = PropertyDialogOfSurface(*F_WD->Session, 1, state.ADOConnection2, DialogsSink());
    ASSERT_TRUE(property && property->Ask);
    const int32_t asking = 1;

    struct Case {
        const char* what;
        bool modal;
        std::function<void()> open;
        std::function<QWidget*()> form;  // the modeless form opened
        const char* className;
        Where where;
    };
    auto surface = [](int32_t s) { F_WD->f->setText(QString::number(s)); };
    const Case cases[] = {
        {"General", true, [] { F_WD->Button9Click(); }, nullptr, "TF_General", Where::MainWindow},
        {"Materials", true, [] { F_WD->Button4Click(); }, nullptr, "TF_AddMat", Where::MainWindow},
        {"Frame", true, [] { F_WD->EditFrame1Click(); }, nullptr, "TF_Frame", Where::MainWindow},
        {"Fields", true, [] { F_WD->EditFields1Click(); }, nullptr, "TF_SgFields", Where::MainWindow},
        {"Fastenings", true, [] { F_WD->Button23Click(); }, nullptr, "TF_Prinderi", Where::MainWindow},
        {"Profile colours", true, [] { F_WD->ProfilesColor1Click(); }, nullptr, "TF_SelProfColor", Where::Screen},
        {"Set picker", true, [&] { surface(1); F_WD->OpeningButtons.front()->click(); }, nullptr, "TF_Setare",
         Where::MainWindow},
        {"Set property", true, [&] { surface(asking); F_WD->Button5Click(); }, nullptr, "TFormaDefinita",
         Where::Screen},
        {"Profile picker", true, [] { F_WD->Button12Click(); }, nullptr, "TF_SelectProfile", Where::Screen},
        {"Statics", false, [] { F_WD->Button3Click(); }, [] { return static_cast<QWidget*>(calcstatic); },
         "Tcalcstatic", Where::MainWindow},
        {"Header", false, [] { F_WD->Button1Click(); }, [] { return static_cast<QWidget*>(F_ProjectHeader); },
         "TF_ProjectHeader", Where::Screen},
        {"New project", false, [&] { main.New1Click(); }, [] { return static_cast<QWidget*>(F_FileNew); },
         "TF_FileNew", Where::Screen},
        {"Input materials", false, [&] { main.findChild<QAction*>("Inputmaterials1")->trigger(); },
         [] { return static_cast<QWidget*>(F_Input_mat); }, "TF_Input_mat", Where::Screen},
        {"Stock operation (run by its own exec)", true, [] { EnsureForm(F_Stocks_op)->exec(); }, nullptr,
         "TF_Stocks_op", Where::Screen},
        {"Companies (shown modally by the editor itself)", true,
         [] {
             TF_Companies* companies = EnsureForm(F_Companies);
             companies->OpenTable();
             companies->ShowModal(nullptr);
         },
         nullptr, "TF_Companies", Where::Anywhere},
    };
    const QRect screen = main.screen()->availableGeometry();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.Clear();
        ASSERT_TRUE(list->isVisible()) << "the list is still shown";
        const Seen seen = c.modal ? ModalFrom(c.open) : ModelessFrom(c.open, c.form);
        EXPECT_TRUE(dialogs.Log().empty()) << "a message instead: " << dialogs.Log().front().text.toStdString();
        ASSERT_TRUE(seen.shown) << "nothing opened";
        EXPECT_EQ(seen.form.toStdString(), std::string("kesto::") + c.className);
        EXPECT_TRUE(seen.active) << "it takes the input";
        EXPECT_TRUE(seen.onTop) << "it would open behind the list, which stays on top";
        if (c.where == Where::Anywhere) continue;
        const QRect around = c.where == Where::MainWindow ? main.geometry() : screen;
        const QPoint want = CentredOn(seen.at.size(), around, screen).topLeft();
        EXPECT_EQ(std::make_pair(seen.at.x(), seen.at.y()), std::make_pair(want.x(), want.y()))
            << (c.where == Where::MainWindow ? "centred on the main window" : "centred on the screen");
    }

    // Shown again with nothing on top, a form the list made stay on top no
    // longer does.
    list->hide();
    const Seen general = ModalFrom([] { F_WD->Button9Click(); });
    EXPECT_TRUE(general.shown);
    EXPECT_TRUE(general.onTop) << "General stays on top by itself";
    const Seen frame = ModalFrom([] { F_WD->EditFrame1Click(); });
    ASSERT_TRUE(frame.shown);
    EXPECT_FALSE(frame.onTop) << "the frame dialog does not stay on top of its own";

    F_WD->hide();
    F_Main = nullptr;
    delete F_SelectProfile;
    F_SelectProfile = nullptr;
    for (QWidget* w : RegisteredForms())
        if (w != F_WD && w != &main) delete w;
}
