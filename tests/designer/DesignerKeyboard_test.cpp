// The designer by the keyboard alone: a position opens with the focus on the
// drawing, where the Menu key and Shift+F10 open the surface menu at once;
// on the drawing the arrow keys and a surface's number typed choose the
// surface a double click on its number chooses (a pause between digits
// starts a new number), Enter opens its properties and Escape leaves it; the thumbnail strip is one stop, walked by the arrow
// keys, whose Enter takes the structure a double click takes; the set picker
// of an opening type takes the set the arrow keys choose.
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QPushButton>
#include <QTableWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <gtest/gtest.h>

#include "app/widgets/FormRegistry.h"
#include "designer/Windowdoor2.h"
#include "app/engine/Messages.h"
#include "designer/engine/DesignerActions.h"
#include "designer/engine/OpeningSets.h"
#include "dialogs/Frame.h"
#include "dialogs/pickers/Setare.h"
#include "support/DesignerOnDemo.h"

using namespace kesto;

namespace {

class DesignerKeyboard : public test::DesignerOnDemo {
protected:
    // A key typed where the focus is, as the keyboard sends it.
    static void Key(QWidget* at, int key, const QString& text = QString()) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(at, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(at, &release);
    }
    // Digits typed on the drawing, one right after the other.
    static void Type(const QString& digits) {
        for (const QChar c : digits) Key(F_WD->Image1, Qt::Key_0 + (c.unicode() - '0'), QString(c));
    }
    // The surface chosen on the drawing (0: none), and where its chooser shows.
    static int Chosen() { return F_WD->f->isVisible() ? F_WD->f->text().toInt() : 0; }
    // A double click of the left button on surface `n`'s number.
    static void DoubleClickSurface(int n) {
        const TRect r = F_WD->Session->Layout().SurfaceNumberRects.Get(n - 1);
        const QPointF at((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                  QEvent::MouseButtonRelease}) {
            const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
            QMouseEvent ev(type, at, F_WD->Image1->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
            QCoreApplication::sendEvent(F_WD->Image1, &ev);
        }
    }
    // What a choice shows: the chooser's number and place, the session's surface.
    struct Shown {
        QString number;
        QRect place;
        int32_t current;
        bool operator==(const Shown&) const = default;
    };
    static Shown Showing() {
        return {F_WD->f->isVisible() ? F_WD->f->text() : QString(), F_WD->f->geometry(),
                F_WD->Session->CurrentSurface()};
    }
    // The set picker of opening type `tag` opened for the chosen surface,
    // answered by `answer` once it is shown.
    static void Pick(int tag, const std::function<void(TF_Setare*)>& answer) {
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* picker = qobject_cast<TF_Setare*>(QApplication::activeModalWidget());
            if (!picker) return;
            poll.stop();
            answer(picker);
        });
        poll.start();
        F_WD->BitBtn1Click(tag);
        poll.stop();
    }
    // The set of surface `n`'s own field on the main level.
    static QString SetOf(int n) {
        const WDPosition& p = F_WD->EditedPosition();
        return p.Fields.Field.Get(OwningField(p, n, 0)).Sets_nr;
    }
    // The surface whose number stands at the given corner of the drawing.
    static int SurfaceAt(bool right, bool bottom) {
        const DrawingLayout& layout = F_WD->Session->Layout();
        int best = 0;
        int bestScore = 0;
        for (int s = 0; s < F_WD->EditedPosition().Surfaces.Count; ++s) {
            const TRect& r = layout.SurfaceLabelRects.Get(s);
            const int score = (right ? r.left : -r.left) + (bottom ? r.top : -r.top);
            if (best == 0 || score > bestScore) best = s + 1, bestScore = score;
        }
        return best;
    }
};

}  // namespace

// A position opened from the list (which had the focus and hides) has the
// focus on its drawing: the Menu key and Shift+F10 open the surface menu
// without a Tab first, and the drawing is a stop of Tab.
TEST_F(DesignerKeyboard, APositionOpensWithTheFocusOnTheDrawing) {
    // A main window whose work area the designer docks into, the list in it focused.
    QWidget owner;
    owner.resize(1100, 800);
    auto* list = new QLineEdit(&owner);
    auto* panel = new QWidget(&owner);
    panel->setObjectName("Panel1");
    auto* column = new QVBoxLayout(&owner);
    column->addWidget(list);
    column->addWidget(panel, 1);
    // The designer leaves the main window before it goes, whatever happens.
    struct Undock {
        QWidget* previousOwner = FormOwner();
        ~Undock() {
            if (F_WD) F_WD->setParent(nullptr);
            SetFormOwner(previousOwner);
        }
    } undock;
    SetFormOwner(&owner);
    owner.show();

    const auto menuKey = [](QWidget* at) {
        QContextMenuEvent ev(QContextMenuEvent::Keyboard, at->rect().center(), at->mapToGlobal(at->rect().center()));
        QCoreApplication::sendEvent(at, &ev);
    };
    const auto shiftF10 = [](QWidget* at) {
        QKeyEvent ev(QEvent::KeyPress, Qt::Key_F10, Qt::ShiftModifier);
        QCoreApplication::sendEvent(at, &ev);
    };
    const struct {
        const char* what;
        std::function<void(QWidget*)> key;
    } cases[] = {{"the Menu key", menuKey}, {"Shift+F10", shiftF10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        owner.activateWindow();  // back from the menu
        list->setFocus();
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), list);
        state.ParentPositionName = "W2";
        const auto nr = state.ADOConnection1.Scalar("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'W2'");
        ASSERT_TRUE(nr);
        list->hide();  // the positions list goes as the designer opens
        F_WD->SetPosition(nr->toInt(), "W2", -1, 0.0, 0.0);
        F_WD->DockAndShow();
        QCoreApplication::processEvents();
        ASSERT_EQ(F_WD->parentWidget(), panel);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_EQ(focused, F_WD->Image1) << "the focus is on the drawing";
        EXPECT_TRUE(F_WD->Image1->focusPolicy() & Qt::TabFocus) << "the drawing is a stop of Tab";
        ASSERT_FALSE(F_WD->PopupMenu1->isVisible());
        c.key(focused);
        EXPECT_TRUE(F_WD->PopupMenu1->isVisible()) << "the surface menu opens";
        F_WD->PopupMenu1->hide();
        F_WD->hide();
        list->show();
    }
}

// The arrow keys on the drawing choose the surface whose number stands next
// that way, and show it as a double click on its number does; Escape leaves
// it as a click does.
TEST_F(DesignerKeyboard, TheArrowKeysChooseTheSurfaceADoubleClickChooses) {
    Open("W2");
    F_WD->Image1->setFocus();
    // Two casements under a top light: the light above, the casements side by side.
    ASSERT_EQ(F_WD->EditedPosition().Surfaces.Count, 3);
    const int topLight = SurfaceAt(false, false);
    ASSERT_EQ(topLight, SurfaceAt(true, false)) << "one surface across the top";
    const int left = SurfaceAt(false, true), right = SurfaceAt(true, true);
    ASSERT_NE(left, right);
    ASSERT_NE(left, topLight);

    // What a double click on each surface's number shows.
    std::map<int, Shown> clicked;
    for (int n = 1; n <= 3; ++n) {
        DoubleClickSurface(n);
        clicked[n] = Showing();
        ASSERT_EQ(clicked[n].number, QString::number(n));
        ASSERT_EQ(clicked[n].current, n - 1);
    }
    F_WD->Image1Click();
    ASSERT_EQ(Chosen(), 0);

    // -1: one of the two casements (both lie below the light, as near).
    const struct {
        const char* what;
        int key;
        int expected;
    } steps[] = {
        {"Down with none chosen: the first", Qt::Key_Down, 1},
        {"Up to the top light", Qt::Key_Up, topLight},
        {"Up again: none further", Qt::Key_Up, topLight},
        {"Down below the light", Qt::Key_Down, -1},
        {"Left to the left casement", Qt::Key_Left, left},
        {"Right to the right casement", Qt::Key_Right, right},
        {"Right again: none further", Qt::Key_Right, right},
        {"Left", Qt::Key_Left, left},
        {"Up to the light from the left casement", Qt::Key_Up, topLight},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        Key(F_WD->Image1, s.key);
        const int chosen = Chosen();
        if (s.expected == -1) EXPECT_TRUE(chosen == left || chosen == right) << chosen;
        else EXPECT_EQ(chosen, s.expected);
        ASSERT_GT(chosen, 0);
        EXPECT_EQ(Showing(), clicked[chosen]) << "shown as the double click shows it";
    }

    // Escape leaves the chooser as a click does; the tools then act on none.
    Key(F_WD->Image1, Qt::Key_Escape);
    EXPECT_EQ(Chosen(), 0);
    EXPECT_EQ(F_WD->Session->CurrentSurface(), -1);
    EXPECT_EQ(F_WD->f->text(), "0");
}

// A surface's number typed on the drawing chooses it; digits typed together
// name one number while it is a surface's.
TEST_F(DesignerKeyboard, ASurfacesNumberTypedChoosesIt) {
    Open("W2");
    F_WD->Image1->setFocus();
    DoubleClickSurface(2);
    const Shown byClick = Showing();
    F_WD->Image1Click();
    Type("2");
    EXPECT_EQ(Showing(), byClick) << "the surface a double click on its number chooses";
    Type("3");
    EXPECT_EQ(Chosen(), 3) << "23 is no surface: 3 is";
    Type("0");
    EXPECT_EQ(Chosen(), 3) << "0 names no surface";
    Type("9");
    EXPECT_EQ(Chosen(), 3) << "nor does 9";

    // Twelve surfaces: 1 then 2 is surface 12; 1 then 5 is surface 5.
    F_WD->Edit1->setText("4");
    F_WD->Edit2->setText("5");
    F_WD->Button10Click();
    ASSERT_EQ(F_WD->EditedPosition().Surfaces.Count, 12);
    const struct {
        const char* typed;
        int expected;
    } cases[] = {{"12", 12}, {"15", 5}, {"7", 7}, {"10", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Key(F_WD->Image1, Qt::Key_Escape);
        Type(QString::fromLatin1(c.typed));
        EXPECT_EQ(Chosen(), c.expected);
        const Shown byKeys = Showing();
        F_WD->Image1Click();
        DoubleClickSurface(c.expected);
        EXPECT_EQ(byKeys, Showing()) << "shown as the double click shows it";
    }

    // A pause longer than the keyboard's typing interval between two digits
    // starts a new number: 1, a pause, 2 is surface 2, not 12.
    const int interval = QApplication::keyboardInputInterval();
    QApplication::setKeyboardInputInterval(40);
    Key(F_WD->Image1, Qt::Key_Escape);
    Type("1");
    ASSERT_EQ(Chosen(), 1);
    QThread::msleep(150);
    Type("2");
    EXPECT_EQ(Chosen(), 2) << "after a pause";
    Type("1");
    EXPECT_EQ(Chosen(), 1) << "21 is no surface: 1 is";
    QApplication::setKeyboardInputInterval(interval);
}

// Enter on the drawing opens the chosen surface's properties, as the
// toolbar's "Properties" does; with none chosen it opens nothing.
TEST_F(DesignerKeyboard, EnterOpensTheChosenSurfacesProperties) {
    Open("F1");
    F_WD->EditedPosition().Fields.Field[0].Sets_nr = "DKP-50";  // a set with a property dialog
    F_WD->Image1->setFocus();
    const auto opened = [](const std::function<void()>& act) {
        QString modal;
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                modal = QString::fromLatin1(w->metaObject()->className());
                if (auto* d = qobject_cast<QDialog*>(w)) d->done(QDialog::Rejected);
                else w->hide();
            }
        });
        poll.start();
        act();
        poll.stop();
        return modal;
    };
    EXPECT_EQ(opened([] { Key(F_WD->Image1, Qt::Key_Return); }), "") << "no surface chosen";
    Type("1");
    ASSERT_EQ(Chosen(), 1);
    EXPECT_EQ(opened([] { Key(F_WD->Image1, Qt::Key_Return); }), "kesto::TFormaDefinita");
    EXPECT_EQ(opened([] { F_WD->Button5->click(); }), "kesto::TFormaDefinita") << "as Properties does";
    EXPECT_EQ(Chosen(), 1) << "the surface stays chosen";
}

// The thumbnail strip is one stop of Tab: Down and Up select the thumbnail
// after and before the selected one, as a click does, and Enter takes its
// structure, as a double click does.
TEST_F(DesignerKeyboard, TheThumbnailsAreWalkedByTheArrowsAndTakenByEnter) {
    Open("F1");
    ASSERT_GE(F_WD->Thumbnails.size(), 3u);
    EXPECT_TRUE(F_WD->sc1->focusPolicy() & Qt::TabFocus) << "the strip is a stop of Tab";
    F_WD->sc1->setFocus();
    const struct {
        int key;
        size_t expected;
    } steps[] = {{Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
                 {Qt::Key_Right, 2}, {Qt::Key_Left, 1}};
    for (const auto& s : steps) {
        Key(F_WD->sc1, s.key);
        QLabel* thumb = F_WD->Thumbnails[s.expected];
        ASSERT_EQ(F_WD->SelectedThumbnail, thumb) << s.expected;
        const QStringList hint = thumb->toolTip().split('*');
        EXPECT_EQ(F_WD->Edit1->text(), hint.value(0));
        EXPECT_EQ(F_WD->Edit2->text(), hint.value(1));
    }
    // Up from the first stays on it.
    for (int i = 0; i < 3; ++i) Key(F_WD->sc1, Qt::Key_Up);
    EXPECT_EQ(F_WD->SelectedThumbnail, F_WD->Thumbnails.front());
    Key(F_WD->sc1, Qt::Key_Down);

    // Enter takes the second structure as a double click on it does.
    const QStringList hint = F_WD->Thumbnails[1]->toolTip().split('*');
    Key(F_WD->sc1, Qt::Key_Return);
    const WDPosition& p = F_WD->EditedPosition();
    EXPECT_TRUE(F_WD->Session->Changed());
    const int rows = p.RowProfiles.Count, cols = p.ColumnProfiles.Count, surfaces = p.Surfaces.Count;
    EXPECT_EQ(rows, hint.value(0).toInt());
    EXPECT_EQ(cols, hint.value(1).toInt());
    F_WD->hide();
    Open("F1");
    F_WD->LeftImgDbClick(F_WD->Thumbnails[1]);
    EXPECT_EQ(F_WD->EditedPosition().RowProfiles.Count, rows);
    EXPECT_EQ(F_WD->EditedPosition().ColumnProfiles.Count, cols);
    EXPECT_EQ(F_WD->EditedPosition().Surfaces.Count, surfaces);
}

// An opening type by the keyboard: the set picker opens on a set (the
// surface's own, else the first) that Enter gives to the chosen surface;
// Escape gives none.
TEST_F(DesignerKeyboard, TheSetPickerTakesTheSetTheArrowKeysChoose) {
    Open("W2");
    const int topLight = SurfaceAt(false, false);
    const QString before = SetOf(topLight);
    ASSERT_NE(before, "DK-50");
    F_WD->Image1->setFocus();
    Type(QString::number(topLight));
    ASSERT_EQ(Chosen(), topLight);
    // 1D, turn and tilt: the picker offers DK-50 alone.
    Pick(3, [](TF_Setare* picker) { Key(picker->DBGrid1, Qt::Key_Escape); });
    EXPECT_EQ(SetOf(topLight), before) << "Escape gives no set";
    Pick(3, [](TF_Setare* picker) {
        EXPECT_EQ(picker->focusWidget(), picker->DBGrid1);
        Key(picker->DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(SetOf(topLight), "DK-50") << "Enter on the set the picker opens on";
}

// The designer tells the set picker the set the surface has now: the picker
// opens on it, so Enter keeps it rather than giving the list's first set.
TEST_F(DesignerKeyboard, TheSetPickerOpensOnTheSurfacesPresentSet) {
    // Turn and tilt offers two sets here: DK-50 first, then DKP-50.
    ASSERT_TRUE(state.ADOConnection2.Exec(QStringLiteral(
        "INSERT INTO Series_Sets (Series, Coords, Sets_Nr, Prof_Code) VALUES ('K50', '1D100', 'DKP-50', '')")));
    Open("W2");
    const int topLight = SurfaceAt(false, false);
    F_WD->Image1->setFocus();
    Type(QString::number(topLight));
    ASSERT_EQ(Chosen(), topLight);
    Pick(3, [](TF_Setare* picker) {
        ASSERT_EQ(picker->DBGrid1->rowCount(), 2);
        EXPECT_EQ(picker->DBGrid1->item(0, 0)->text(), "DK-50");
        Key(picker->DBGrid1, Qt::Key_Down);
        Key(picker->DBGrid1, Qt::Key_Return);
    });
    ASSERT_EQ(SetOf(topLight), "DKP-50");
    ASSERT_EQ(Chosen(), topLight);
    int row = -1;
    Pick(3, [&](TF_Setare* picker) {
        row = picker->DBGrid1->currentRow();
        Key(picker->DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(row, 1) << "the picker opened on another set than the surface's";
    EXPECT_EQ(SetOf(topLight), "DKP-50") << "Enter replaced the surface's set";
}

// Close while a surface number is shown leaves the designer open, and says
// why at the number; the drawing takes the focus, where Escape leaves the
// number; Close then closes.
TEST_F(DesignerKeyboard, CloseWithASurfaceChosenSaysWhyItStaysOpen) {
    Open("W2");
    int closed = 0;
    QObject::connect(F_WD, &TF_WD::ClosedToPositionsList, [&] { ++closed; });
    QApplication::setActiveWindow(F_WD);
    F_WD->activateWindow();
    QCoreApplication::processEvents();
    F_WD->Image1->setFocus();
    Type("1");
    ASSERT_EQ(Chosen(), 1);
    F_WD->Button20->setFocus();
    F_WD->Button20->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(F_WD->isVisible());
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(QToolTip::isVisible()) << "nothing says why";
    EXPECT_EQ(QToolTip::text(), GetMessage(kMsgSurfaceStillChosen).arg(1));
    EXPECT_EQ(F_WD->focusWidget(), F_WD->Image1);
    Key(F_WD->Image1, Qt::Key_Escape);
    EXPECT_EQ(Chosen(), 0);
    QToolTip::hideText();
    F_WD->Button20->click();
    EXPECT_FALSE(F_WD->isVisible());
    EXPECT_EQ(closed, 1);
}

// Parts, Detail and Cost make no report while a surface number is shown, and
// say why at the number as Close does; Escape on the drawing then leaves it.
TEST_F(DesignerKeyboard, AReportButtonWithASurfaceChosenSaysWhyNothingOpens) {
    Open("W2");
    QApplication::setActiveWindow(F_WD);
    F_WD->activateWindow();
    QCoreApplication::processEvents();
    for (QToolButton* button : {F_WD->Button6, F_WD->Button7, F_WD->Button8}) {
        SCOPED_TRACE(button->objectName().toStdString());
        QToolTip::hideText();
        F_WD->Image1->setFocus();
        Type("1");
        ASSERT_EQ(Chosen(), 1);
        const QWidgetList before = QApplication::topLevelWidgets();
        QWidgetList shownBefore;
        for (QWidget* w : before)
            if (w->isVisible()) shownBefore << w;
        button->setFocus();
        button->click();
        QCoreApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_TRUE(!w->isVisible() || shownBefore.contains(w) || w->inherits("QTipLabel"))
                << "opened: " << w->objectName().toStdString();
        EXPECT_TRUE(QToolTip::isVisible()) << "nothing says why";
        EXPECT_EQ(QToolTip::text(), GetMessage(kMsgSurfaceChosenNoReport).arg(1));
        EXPECT_EQ(F_WD->focusWidget(), F_WD->Image1);
        Key(F_WD->Image1, Qt::Key_Escape);
        EXPECT_EQ(Chosen(), 0);
    }
    QToolTip::hideText();
}

// A surface chosen, then a new width in Edit Frame: the drawing takes its new
// size and the chosen surface's marker moves with the surface's number, where
// choosing the surface again puts it.
TEST_F(DesignerKeyboard, TheChosenSurfacesMarkerFollowsTheDrawingAfterANewFrameSize) {
    Open("W2");
    F_WD->Image1->setFocus();
    for (const int surface : {1, 2}) {
        SCOPED_TRACE(surface);
        Type(QString::number(surface));
        ASSERT_EQ(Chosen(), surface);
        const QRect before = F_WD->f->geometry();
        const int width = int(F_WD->EditedPosition().Width);
        QString typed;
        QTimer::singleShot(0, [&] {
            ASSERT_TRUE(F_Frame && F_Frame->isVisible());
            typed = QString::number(width + 200);
            F_Frame->EdtWidth->setText(typed);
            F_Frame->Button1Click();
        });
        F_WD->EditFrame1Click();
        ASSERT_EQ(QString::number(int(F_WD->EditedPosition().Width)), typed) << "the new width is taken";
        EXPECT_EQ(Chosen(), surface) << "the surface stays chosen";
        const TRect r = F_WD->Session->Layout().SurfaceLabelRects.Get(surface - 1);
        const QRect number(r.left, r.top, r.right - r.left, r.bottom - r.top);
        ASSERT_NE(number, before) << "the new size moves the surface's number";
        EXPECT_EQ(F_WD->f->geometry(), number) << "the marker stays where the number was";
        const Shown shown = Showing();
        Key(F_WD->Image1, Qt::Key_Escape);
        ASSERT_EQ(Chosen(), 0);
        Type(QString::number(surface));
        EXPECT_EQ(Showing(), shown) << "chosen again, it shows elsewhere";
        Key(F_WD->Image1, Qt::Key_Escape);
    }
}
