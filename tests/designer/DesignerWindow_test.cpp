// The designer window: the further-level radios by the frame profile, the
// tools enabled per curtain-wall layer, closing, a nested designer opened on
// a surface, the thumbnail strip and the small hit-test helpers.
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollArea>
#include <QFile>
#include <QKeyEvent>
#include <QCoreApplication>
#include <QTimer>
#include <cmath>
#include <functional>
#include <memory>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/widgets/FormRegistry.h"
#include "calc/CalcContext.h"
#include "calc/MaterialOrder.h"
#include "dialogs/General.h"
#include "dialogs/engine/GeneralData.h"
#include "model/Helpers.h"
#include "designer/Windowdoor2.h"
#include "designer/engine/GridEditor.h"
#include "designer/engine/GridStructures.h"
#include "designer/engine/LayerRadios.h"
#include "designer/engine/OpeningSets.h"
#include "designer/engine/ViewTools.h"
#include "app/engine/Messages.h"
#include "support/DatabaseFaults.h"
#include "support/DesignerOnDemo.h"
#include "support/RefusedReads.h"

using namespace kesto;

namespace {

class DesignerWindow : public test::DesignerOnDemo {
protected:
    void BeforeCatalog() override {
        // Frame profiles with room for one further level each.
        ASSERT_TRUE(state.ADOConnection2.Exec(
            "INSERT INTO PROFILES (PROF_NR, PROF_BREITE_INT, PROF_BREITE_INT1, PROF_BREITE_INT2) VALUES "
            "('T-FS', 50, 20, 0), ('T-SH', 50, 0, 32), ('T-BOTH', 50, 20, 32)"));
    }
    int32_t PosNr(const QString& name) {
        const auto v = state.ADOConnection1.Scalar("SELECT POS_NR FROM POSITIONS WHERE PG_NR = 1 AND POS_NAME = ?",
                                                   {name});
        return v ? v->toInt() : -1;
    }
    void Open(TF_WD* wd, const QString& name, bool curtainWall = false) {
        wd->CurtainWallMode = curtainWall;
        state.ParentPositionName = name;
        wd->SetPosition(PosNr(name), name, -1, 0.0, 0.0);
        wd->show();
    }

    // Opens General from the designer, types the name and stores it.
    static void Rename(const QString& name) {
        QTimer::singleShot(0, [name] {
            if (!F_General || !F_General->isVisible()) return;
            F_General->Edit1->setText(name);
            F_General->Button1Click();
            if (F_General->isVisible()) F_General->Button2Click();
        });
        F_WD->Button9Click();
    }
};

}  // namespace

// A position opened while another program holds the catalog: the steps of
// the opening that read it (the glass list, the calculation) meet the same
// refusal, told once, in the user's language; each opening tells it again.
TEST_F(DesignerWindow, APositionOpenedOnAHeldCatalogTellsTheCauseOnce) {
    test::InEachLanguage(state.ADOConnection2, [&](int lang) {
        SCOPED_TRACE(testing::Message() << "language " << lang);
        for (const char* name : {"W2", "F1"}) {
            SCOPED_TRACE(name);
            dialogs.Clear();
            {
                test::ScopedDbFault held(state.ADOConnection2, test::DbFault::Held);
                ASSERT_TRUE(held.Ok());
                Open(F_WD, QString::fromLatin1(name));
                ASSERT_TRUE(F_WD->isVisible());
            }
            test::ExpectToldOnceAsNotRead(dialogs.Messages(), kMsgTableNotRead, "GEAM", test::HeldCause());
            EXPECT_EQ(F_WD->EditedPosition().POS_NAME, name);
            F_WD->hide();
        }
    });
}

TEST_F(DesignerWindow, FurtherLevelsFollowTheFrameProfile) {
    struct Case {
        QString frame;
        bool flyScreen, shutters;
    };
    const std::vector<Case> cases{{"T-FS", true, false}, {"T-SH", false, true}, {"T-BOTH", true, true},
                                  {"K50-101", false, false}, {"NO-SUCH", false, false}, {"", false, false}};
    WDPosition p;
    p.ColumnProfiles.Count = 2;
    for (const Case& c : cases) {
        p.ColumnProfiles.Prof_nr[0] = c.frame;
        const ExtraLevels levels = ExtraLevelsOf(p);
        EXPECT_EQ(levels.FlyScreen, c.flyScreen) << c.frame.toStdString();
        EXPECT_EQ(levels.Shutters, c.shutters) << c.frame.toStdString();
    }

    // On the window, only while it is shown.
    p.ColumnProfiles.Prof_nr[0] = "T-SH";
    F_WD->l5->setEnabled(true);
    F_WD->l6->setEnabled(false);
    TF_WD::UpdateExtraLayerButtons(p);
    EXPECT_TRUE(F_WD->l5->isEnabled()) << "a hidden designer keeps its radios";
    EXPECT_FALSE(F_WD->l6->isEnabled());
    Open(F_WD, "F1");
    EXPECT_FALSE(F_WD->l5->isEnabled()) << "K50-101 has no room for a further level";
    EXPECT_FALSE(F_WD->l6->isEnabled());
    TF_WD::UpdateExtraLayerButtons(p);
    EXPECT_FALSE(F_WD->l5->isEnabled());
    EXPECT_TRUE(F_WD->l6->isEnabled());

    // Each redraw applies the rule; the radio then shows its field level.
    F_WD->EditedPosition().ColumnProfiles.Prof_nr[0] = "T-FS";
    F_WD->Redraw();
    ASSERT_TRUE(F_WD->l5->isEnabled());
    EXPECT_FALSE(F_WD->l6->isEnabled());
    F_WD->l5->click();
    EXPECT_EQ(F_WD->Session->FieldLevel(), 1);
    EXPECT_EQ(F_WD->SetPickerLevel, 1);
    F_WD->l1->click();
    EXPECT_EQ(F_WD->Session->FieldLevel(), 0);
}

TEST(DesignerLayerRadios, CurrentLayerAndFieldLevelOfTheCheckedRadio) {
    EXPECT_EQ(CurrentLayerOf(true, LayerRadio::Main), -1);
    EXPECT_EQ(CurrentLayerOf(true, LayerRadio::Layer1), 0);
    EXPECT_EQ(CurrentLayerOf(true, LayerRadio::Layer3), 2);
    EXPECT_EQ(CurrentLayerOf(false, LayerRadio::Layer2), -1);
    EXPECT_EQ(FieldLevelOf(false, LayerRadio::FlyScreen), 1);
    EXPECT_EQ(FieldLevelOf(false, LayerRadio::Shutters), 2);
    EXPECT_EQ(FieldLevelOf(true, LayerRadio::Shutters), 0);
    EXPECT_EQ(FieldLevelOf(false, LayerRadio::Main), 0);
}

TEST_F(DesignerWindow, ACurtainWallLayerDisablesTheMainGridTools) {
    Open(F_WD, "CW1", true);
    ASSERT_TRUE(F_WD->isVisible());
    EXPECT_FALSE(F_WD->butClear->isVisibleTo(F_WD));
    F_WD->l2->setChecked(true);
    F_WD->UpdateLayerButtons();
    EXPECT_EQ(F_WD->Session->CurrentLayer(), 0);
    for (QToolButton* b : F_WD->OpeningButtons) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{F_WD->Edit1, F_WD->Edit2, F_WD->Edit3, F_WD->Button13,
                                                      F_WD->Button22, F_WD->Button10, F_WD->Button23})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(F_WD->Edit1->palette().color(QPalette::Base), QColor(192, 192, 192));
    EXPECT_FALSE(F_WD->Structureinstructure1->isEnabled());
    EXPECT_TRUE(F_WD->butClear->isVisibleTo(F_WD));
    for (QLabel* t : F_WD->Thumbnails) EXPECT_FALSE(t->isVisibleTo(F_WD));

    F_WD->l4->setChecked(true);
    F_WD->UpdateLayerButtons();
    EXPECT_EQ(F_WD->Session->CurrentLayer(), 2);

    F_WD->l1->setChecked(true);
    F_WD->UpdateLayerButtons();
    EXPECT_EQ(F_WD->Session->CurrentLayer(), -1);
    for (QToolButton* b : F_WD->OpeningButtons) EXPECT_TRUE(b->isEnabled());
    EXPECT_TRUE(F_WD->Edit1->isEnabled());
    EXPECT_EQ(F_WD->Edit1->palette().color(QPalette::Base), QColor(Qt::white));
    EXPECT_FALSE(F_WD->butClear->isVisibleTo(F_WD));
}

TEST_F(DesignerWindow, CloseRefusesWhileAnEditorOrANestedDesignerIsOpen) {
    int back = 0;
    QObject::connect(F_WD, &TF_WD::ClosedToPositionsList, [&back] { ++back; });
    Open(F_WD, "W2");
    F_WD->e->show();
    F_WD->Button20Click();
    EXPECT_TRUE(F_WD->isVisible()) << "the dimension editor is open";
    F_WD->e->hide();
    F_WD->ApplicationEventsTag = 3;
    F_WD->Button20Click();
    EXPECT_TRUE(F_WD->isVisible()) << "a nested designer is open over it";
    F_WD->ApplicationEventsTag = 2;
    F_WD->Button20Click();
    EXPECT_FALSE(F_WD->isVisible());
    EXPECT_EQ(back, 1);
    EXPECT_EQ(F_WD->ApplicationEventsTag, 2);
    EXPECT_TRUE(F_WD->Thumbnails.empty()) << "the thumbnails go with the window";
}

TEST_F(DesignerWindow, ANestedDesignerIsASecondWindowSizedToItsSurface) {
    Open(F_WD, "W3");
    const int32_t w3 = PosNr("W3");
    const int32_t a = state.ADOConnection1.Scalar("SELECT POS_NR FROM POSITIONS WHERE Parent = ?", {w3})->toInt();
    EXPECT_EQ(F_WD->ChildPosNrs, QList<int32_t>({a}));

    // A new nested position takes the size of its surface, rounded to two decimals.
    TF_WD child;
    child.resize(800, 600);
    int back = 0;
    QObject::connect(&child, &TF_WD::ClosedToPositionsList, [&back] { ++back; });
    TF_WD::InheritedSurfaceColour = "RAL7016";
    child.SetPosition(-1, "B", w3, 500.126, 300.004);
    child.show();
    EXPECT_EQ(child.EditedPosition().Parent, w3);
    EXPECT_FLOAT_EQ(child.EditedPosition().Width, 500.13f);
    EXPECT_FLOAT_EQ(child.EditedPosition().Height, 300.0f);
    EXPECT_EQ(child.EditedPosition().POS_SURF, "RAL9016") << "a new position has the project's colour";
    EXPECT_FALSE(child.l1->isEnabled());
    EXPECT_FALSE(child.l5->isEnabled());
    child.Button20Click();
    EXPECT_EQ(back, 0) << "a nested position does not return to the list";
    TF_WD::InheritedSurfaceColour.clear();

    // A stored nested position loads from its holder's file name and keeps its size.
    child.SetPosition(a, "A", w3, 0.0, 0.0);
    child.show();
    EXPECT_EQ(child.EditedPosition().POS_NR, a);
    EXPECT_EQ(child.EditedPosition().POS_NAME, "A");
    EXPECT_EQ(child.EditedPosition().Width, 1000.0f);
    EXPECT_EQ(child.EditedPosition().Height, 1200.0f);
    child.hide();
    EXPECT_TRUE(F_WD->isVisible());
    EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "W3") << "the holder's designer is untouched";
}

TEST_F(DesignerWindow, TheThumbnailStripHoldsEveryStructureWithAPicture) {
    // More structures than the strip ever had room for; structure 35 has no picture.
    for (int id = 11; id <= 60; ++id) {
        GridEditor grid;
        ASSERT_TRUE(grid.Draw(QString::number(2 + id % 3), QString::number(2 + id % 4), DialogsSink()));
        ASSERT_TRUE(StoreGridStructure(id, grid, state.ADOConnection2, DialogsSink()));
        if (id != 35) ASSERT_TRUE(grid.Preview().save(StructurePicturePath(state.AppDir, id), "JPG", 90));
    }
    ASSERT_TRUE(QFile::exists(StructurePicturePath(state.AppDir, 1))) << "the demo structures have their pictures";
    Open(F_WD, "F1");
    ASSERT_EQ(F_WD->Thumbnails.size(), 59u);
    EXPECT_EQ(F_WD->LastThumbnail, 58);
    for (QLabel* t : F_WD->Thumbnails) EXPECT_NE(t->property("Tag").toInt(), 35);
    EXPECT_FALSE(QFile::exists(StructurePicturePath(state.AppDir, 35))) << "a missing picture is not drawn";
    QLabel* last = F_WD->Thumbnails.back();
    EXPECT_EQ(last->property("Tag").toInt(), 60);
    EXPECT_EQ(last->toolTip(), QString("%1*%2").arg(2 + 60 % 3).arg(2 + 60 % 4));
    EXPECT_EQ(last->geometry(), QRect(1, 103 * 58, 101, 101));

    // Reopening builds the strip anew.
    F_WD->hide();
    F_WD->show();
    EXPECT_EQ(F_WD->Thumbnails.size(), 59u);
}

TEST(DesignerHelpers, MouseRectsAndNestedReferences) {
    TF_WD wd;
    wd.MouseX = 10;
    wd.MouseY = 20;
    EXPECT_TRUE(wd.IsMouseInRect(10, 20, 10, 20)) << "edges included";
    EXPECT_TRUE(wd.IsMouseInRect(0, 0, 100, 100));
    EXPECT_FALSE(wd.IsMouseInRect(11, 0, 100, 100));
    EXPECT_FALSE(wd.IsMouseInRect(0, 21, 100, 100));
    wd.Image1MouseDown(1, 2, Qt::LeftButton);
    EXPECT_EQ(wd.InPlaceEditDone, 1);
    wd.Image1MouseUp(30, 40, Qt::LeftButton);
    EXPECT_EQ(wd.InPlaceEditDone, 0);
    EXPECT_EQ(wd.MouseX, 30);
    EXPECT_EQ(wd.MouseY, 40);

    EXPECT_TRUE(TF_WD::IsSubPositionRef("#A"));
    EXPECT_FALSE(TF_WD::IsSubPositionRef("#"));
    EXPECT_FALSE(TF_WD::IsSubPositionRef("GL4-16-4"));
    EXPECT_FALSE(TF_WD::IsSubPositionRef(""));
}

TEST_F(DesignerWindow, ZoomViewSideAndGridTools) {
    Open(F_WD, "-new-");
    ASSERT_TRUE(F_WD->isVisible());
    // A new position: a thumbnail double-clicked gives its grid.
    ASSERT_FALSE(F_WD->Thumbnails.empty());
    QLabel* thumb = F_WD->Thumbnails.front();
    const QStringList hint = thumb->toolTip().split('*');
    F_WD->LeftImgClick(thumb);
    EXPECT_EQ(F_WD->SelectedThumbnail, thumb);
    EXPECT_EQ(F_WD->Edit1->text(), hint.value(0));
    EXPECT_EQ(F_WD->Edit2->text(), hint.value(1));
    F_WD->LeftImgDbClick(thumb);
    EXPECT_EQ(F_WD->EditedPosition().GridDefined, 1);
    EXPECT_EQ(F_WD->EditedPosition().RowProfiles.Count, hint.value(0).toInt());
    EXPECT_EQ(F_WD->EditedPosition().ColumnProfiles.Count, hint.value(1).toInt());
    EXPECT_TRUE(F_WD->Session->Changed());

    // A regular grid of Row x Col; one row is refused.
    F_WD->Edit1->setText("3");
    F_WD->Edit2->setText("5");
    F_WD->Button10Click();
    EXPECT_EQ(F_WD->EditedPosition().RowProfiles.Count, 3);
    EXPECT_EQ(F_WD->EditedPosition().ColumnProfiles.Count, 5);
    F_WD->Edit1->setText("1");
    F_WD->Button10Click();
    EXPECT_EQ(F_WD->EditedPosition().RowProfiles.Count, 3);
    F_WD->Edit1->setText("x");
    F_WD->Button10Click();
    EXPECT_EQ(F_WD->EditedPosition().RowProfiles.Count, 3);

    // Zoom in twice, out again (snapping to the fit), and fit.
    const QSize fit = F_WD->Image1->Picture.size();
    F_WD->zoomInClick();
    F_WD->zoomInClick();
    EXPECT_EQ(F_WD->Image1->Picture.size(), ZoomedInSize(ZoomedInSize(fit)));
    EXPECT_EQ(F_WD->Image1->size(), F_WD->Image1->Picture.size());
    F_WD->e->show();
    F_WD->zoomOutClick();
    EXPECT_EQ(F_WD->Image1->Picture.size(), ZoomedInSize(ZoomedInSize(fit))) << "not while the editor is open";
    F_WD->e->hide();
    F_WD->zoomOutClick();
    F_WD->zoomOutClick();
    F_WD->zoomOutClick();
    EXPECT_EQ(F_WD->Image1->Picture.size(), fit) << "an ordinary user stops at the fitting size";
    F_WD->zoomInClick();
    F_WD->ViewAllClick();
    EXPECT_EQ(F_WD->Image1->Picture.size(), fit);

    // The other side: the drawing mirrors and the button is down.
    const QImage before = F_WD->Image1->Picture;
    ASSERT_EQ(F_WD->EditedPosition().ViewSide, 1);
    F_WD->ViewClick();
    EXPECT_EQ(F_WD->EditedPosition().ViewSide, 0);
    EXPECT_TRUE(F_WD->View->isChecked());
    EXPECT_NE(F_WD->Image1->Picture, before);
    F_WD->ViewClick();
    EXPECT_FALSE(F_WD->View->isChecked());
    EXPECT_EQ(F_WD->Image1->Picture, before);

    // The left panel hides and shows; a fitted drawing follows the wider box.
    F_WD->ToggleButtonClick();
    EXPECT_FALSE(F_WD->Panel1->isVisible());
    EXPECT_GT(F_WD->FitWidth + 0, fit.width() + 4);
    EXPECT_EQ(F_WD->Image1->Picture.size(), FittedSize(QSize(F_WD->FitWidth, F_WD->FitHeight)));
    F_WD->ToggleButtonClick();
    EXPECT_TRUE(F_WD->Panel1->isVisible());
}

TEST_F(DesignerWindow, InPlaceEditorsEndByEnterEscapeOrAClick) {
    Open(F_WD, "W2");
    ASSERT_TRUE(F_WD->isVisible());
    // What the user does once the editor is waiting, and what it gives back.
    struct Case {
        const char* what;
        std::function<void(QLineEdit*)> act;
        double expected;
    };
    const auto type = [](const char* text) {
        return [text](QLineEdit* e) {
            e->setText(text);
            emit e->returnPressed();
        };
    };
    const Case cases[] = {
        {"Enter unchanged", [](QLineEdit* e) { emit e->returnPressed(); }, -1.0},
        {"a new width", type("1500.126"), 1500.13},
        {"not a number", type("abc"), 0.0},
        {"zero", type("0"), 0.0},
        {"Escape",
         [](QLineEdit* e) {
             e->setText("999");
             QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(e, &key);
         },
         -1.0},
        {"a click on the drawing",
         [](QLineEdit* e) {
             e->setText("1300");
             emit F_WD->Image1->Pressed(1, 1, Qt::LeftButton);
         },
         1300.0},
    };
    for (const Case& c : cases) {
        QTimer::singleShot(0, F_WD, [&c] {
            ASSERT_TRUE(F_WD->e->isVisible());
            EXPECT_EQ(F_WD->e->text(), "1200");
            EXPECT_EQ(F_WD->e->maxLength(), 8);
            c.act(F_WD->e);
        });
        EXPECT_DOUBLE_EQ(F_WD->EditDimensionInPlace(10, 20, 60, 35, 1200.0), c.expected) << c.what;
        EXPECT_FALSE(F_WD->e->isVisible()) << c.what;
        EXPECT_EQ(F_WD->e->geometry(), QRect(10, 20, 60, 15)) << c.what;
    }

    // The surface marker stays shown with the surface's number.
    F_WD->EditFieldInPlace(5, 5, 25, 20, 2);
    EXPECT_TRUE(F_WD->f->isVisible());
    EXPECT_EQ(F_WD->f->text(), "2");
    EXPECT_EQ(F_WD->f->maxLength(), 2);
    EXPECT_TRUE(F_WD->f->isReadOnly());
}

// The surface menu opens from the keyboard too: the Menu key (a context menu
// asked for from the keyboard, as the window system sends it to the focused
// widget) and Shift+F10, on the chosen surface or, with none chosen, in the
// middle of the drawing.
TEST_F(DesignerWindow, TheSurfaceMenuOpensFromTheKeyboard) {
    Open(F_WD, "W2");
    ASSERT_TRUE(F_WD->Session);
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
        bool surfaceChosen;
    } cases[] = {
        {"the Menu key, a surface chosen", menuKey, true},
        {"the Menu key, none chosen", menuKey, false},
        {"Shift+F10, a surface chosen", shiftF10, true},
        {"Shift+F10, none chosen", shiftF10, false},
    };
    for (const auto& c : cases) {
        F_WD->Image1Click();
        if (c.surfaceChosen) F_WD->EditFieldInPlace(40, 30, 60, 45, 1);
        QWidget* view = F_WD->ScrollBox1->viewport();
        const QPoint expected = c.surfaceChosen ? F_WD->Image1->mapToGlobal(QPoint(50, 37))
                                                : view->mapToGlobal(view->rect().center());
        EXPECT_LE((F_WD->SurfaceMenuPlace() - expected).manhattanLength(), 1) << c.what;
        F_WD->ViewAll->setFocus();  // a tool of the designer has the focus
        ASSERT_FALSE(F_WD->PopupMenu1->isVisible());
        c.key(F_WD->ViewAll);
        EXPECT_TRUE(F_WD->PopupMenu1->isVisible()) << c.what;
        F_WD->PopupMenu1->hide();
    }
    // Other keys with F10 open nothing.
    QKeyEvent plain(QEvent::KeyPress, Qt::Key_F10, Qt::NoModifier);
    QCoreApplication::sendEvent(F_WD->ViewAll, &plain);
    EXPECT_FALSE(F_WD->PopupMenu1->isVisible());
}

// A surface chosen on the drawing does not hold a save back: the save button
// leaves the chooser and saves. An open dimension editor still does.
TEST_F(DesignerWindow, SaveLeavesTheSurfaceChooserFirst) {
    Open(F_WD, "W2");
    ASSERT_TRUE(F_WD->Session);
    F_WD->Session->SetChanged(true);
    F_WD->EditFieldInPlace(5, 5, 25, 20, 1);
    ASSERT_TRUE(F_WD->f->isVisible());
    F_WD->Button18->click();
    EXPECT_FALSE(F_WD->f->isVisible());
    EXPECT_FALSE(F_WD->Session->Changed()) << "saved";

    F_WD->Session->SetChanged(true);
    F_WD->e->show();
    F_WD->Button18->click();
    EXPECT_TRUE(F_WD->Session->Changed()) << "the dimension editor is open";
    F_WD->e->hide();
}

// Nor does it hold a delete back: the position is gone and the window closes
// to the positions list.
TEST_F(DesignerWindow, DeleteLeavesTheSurfaceChooserFirst) {
    Open(F_WD, "W2");
    int back = 0;
    QObject::connect(F_WD, &TF_WD::ClosedToPositionsList, [&back] { ++back; });
    F_WD->EditFieldInPlace(5, 5, 25, 20, 1);
    ASSERT_TRUE(F_WD->f->isVisible());
    dialogs.AnswerYes(true);
    F_WD->Button21->click();
    EXPECT_FALSE(state.ADOConnection1.Scalar("SELECT POS_NR FROM POSITIONS WHERE POS_NAME = 'W2'").has_value());
    EXPECT_FALSE(F_WD->isVisible());
    EXPECT_EQ(back, 1);
}

// A new position opened from the positions list is named in the caption as
// it was typed there; an existing one by the name the list hands over.
TEST_F(DesignerWindow, TheCaptionNamesANewPosition) {
    QWidget owner;
    QWidget* previousOwner = FormOwner();
    SetFormOwner(&owner);
    state.BaseCaption = "Kesto";
    state.ParentPositionName.clear();
    F_WD->SetPosition(-1, "W9", -1, 0.0, 0.0);
    F_WD->show();
    EXPECT_EQ(owner.windowTitle(), "Kesto - [ Demo ] - < W9 >");
    F_WD->Button20Click();
    Open(F_WD, "W2");
    EXPECT_EQ(owner.windowTitle(), "Kesto - [ Demo ] - < W2 >");
    F_WD->Button20Click();
    SetFormOwner(previousOwner);
}

// A position renamed in General to another's name in other letters or with
// end blanks takes that name: its save asks about the other, by the name the
// other is stored under, and No stores nothing beside it. Renamed only in its
// letters it stays itself.
TEST_F(DesignerWindow, ARenameToAnotherPositionsNameInOtherLettersAsksAboutIt) {
    const int32_t w2 = PosNr("W2"), f1 = PosNr("F1");
    ASSERT_GT(f1, 0);
    const qlonglong before = Count("SELECT COUNT(*) FROM POSITIONS");
    const QString folder = state.PositionFilesFolder();
    Open(F_WD, "W2");
    Rename(" f1 ");
    EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "f1");
    dialogs.Clear();
    dialogs.AnswerYes(false);
    EXPECT_FALSE(F_WD->Button18Click());
    ASSERT_EQ(dialogs.Log().size(), 1u);
    EXPECT_EQ(dialogs.Log()[0].kind, "yesno");
    EXPECT_TRUE(dialogs.Log()[0].text.contains("F1")) << dialogs.Log()[0].text.toStdString();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), before);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 1 AND UPPER(POS_NAME) = 'F1'"), 1);
    EXPECT_EQ(PosNr("F1"), f1);
    EXPECT_FALSE(QFile::exists(folder + "/f1.prj"));

    // Back to its own name in other letters: itself again, saved without a question.
    Rename("w2");
    dialogs.Clear();
    EXPECT_TRUE(F_WD->Button18Click());
    EXPECT_EQ(dialogs.Log().size(), 0u);
    EXPECT_EQ(F_WD->EditedPosition().POS_NR, w2);
    EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "W2");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), before);
    EXPECT_EQ(PosNr("W2"), w2);
    EXPECT_FALSE(QFile::exists(folder + "/w2.prj"));
    delete F_General;
}

// A position renamed since its save is not stored under the name it had
// before General: a new name that differs from that one only in letter case
// or end blanks is still a rename, here onto another position's name. It is
// named as typed, trimmed, and its save asks about the other, titled in the
// user's language.
TEST_F(DesignerWindow, ARenameOntoAnotherPositionAfterANoTakesTheNameAsTyped) {
    QWidget owner;
    QWidget* previousOwner = FormOwner();
    SetFormOwner(&owner);
    state.BaseCaption = "Kesto";
    const QString folder = state.PositionFilesFolder();
    const struct {
        int lang;
        const char* caption;
    } languages[] = {{1, "Confirmation"}, {2, "Confirmare"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.lang);
        CollectedMessages loadNotes;
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, l.lang, loadNotes));
        const int32_t w3 = PosNr("W3"), w2 = PosNr("W2");
        ASSERT_GT(w3, 0);
        ASSERT_GT(w2, 0);
        const qlonglong before = Count("SELECT COUNT(*) FROM POSITIONS");
        const qlonglong w2Nested = Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent = ?", {w2});
        const qlonglong w3Nested = Count("SELECT COUNT(*) FROM POSITIONS WHERE Parent = ?", {w3});
        Open(F_WD, "W3");
        Rename("w2");
        EXPECT_EQ(owner.windowTitle(), "Kesto - [ Demo ] - < w2 >");
        dialogs.Clear();
        dialogs.AnswerYes(false);
        EXPECT_FALSE(F_WD->Button18Click());
        ASSERT_EQ(dialogs.Log().size(), 1u);
        EXPECT_EQ(dialogs.Log()[0].text, GetMessage(71) + " W2 " + GetMessage(72));
        EXPECT_EQ(dialogs.Log()[0].caption, l.caption);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), before);

        Rename("W2 ");
        EXPECT_EQ(F_WD->EditedPosition().POS_NAME, "W2");
        EXPECT_EQ(owner.windowTitle(), "Kesto - [ Demo ] - < W2 >");
        dialogs.Clear();
        dialogs.AnswerYes(true);
        EXPECT_TRUE(F_WD->Button18Click());
        ASSERT_EQ(dialogs.Log().size(), 1u);
        EXPECT_EQ(dialogs.Log()[0].text, GetMessage(71) + " W2 " + GetMessage(72));
        EXPECT_EQ(dialogs.Log()[0].caption, l.caption);
        // The other W2 replaced (with its nested positions) by the renamed copy
        // of W3 (with copies of its own), stored as "W2"; W3 stays.
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS"), before - w2Nested + w3Nested);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM POSITIONS WHERE PG_NR = 1 AND UPPER(TRIM(POS_NAME)) = 'W2'"), 1);
        EXPECT_EQ(PosNr("W2"), F_WD->EditedPosition().POS_NR);
        EXPECT_NE(PosNr("W2"), w2);
        EXPECT_EQ(PosNr("W3"), w3);
        EXPECT_TRUE(QFile::exists(folder + "/W2.prj"));
        EXPECT_FALSE(QFile::exists(folder + "/w2.prj"));
        EXPECT_FALSE(QFile::exists(folder + "/W2 .prj"));
        F_WD->Button20Click();
    }
    delete F_General;
    SetFormOwner(previousOwner);
}

// General shows the manufacturing time it computes per position with the
// digits it holds, to the hundredth (no 142.960006713867).
TEST_F(DesignerWindow, GeneralShowsTheComputedTimeToTheHundredth) {
    ASSERT_TRUE(state.ADOConnection1.Exec("UPDATE PROJ_PREFERENCES SET PP_COST_EXEC=3 WHERE PG_NR=1"));
    // Minutes with hundredths on every item.
    ASSERT_TRUE(state.ADOConnection2.Exec("UPDATE ITEMS SET item_op3 = COALESCE(item_op3, 0) + 0.37"));
    for (const QString name : {"W2", "F1", "W3"}) {
        SCOPED_TRACE(name.toStdString());
        Open(F_WD, name);
        QString shown;
        bool enabled = true;
        QTimer::singleShot(0, [&] {
            if (!F_General || !F_General->isVisible()) return;
            shown = F_General->Edit8->text();
            enabled = F_General->Edit8->isEnabled();
            F_General->Button2Click();
        });
        F_WD->Button9Click();
        EXPECT_FALSE(enabled);
        CollectedMessages notRead;
        const double minutes = DefaultManufacturingTime(F_WD->EditedPosition(), ProgramCalcContext(),
                                                        state.CostPerPiece, SortMaterialLines, notRead)
                                   .value_or(-1);
        EXPECT_TRUE(notRead.Texts.isEmpty()) << qPrintable(notRead.Texts.join('|'));
        EXPECT_NE(minutes, std::floor(minutes)) << "a time with hundredths";
        EXPECT_EQ(shown, ShortestDecimalText(minutes)) << minutes;
        F_WD->Button20Click();
    }
    delete F_General;
}

// A surface numbered 100 or more is chosen whole: the surface tools then work
// on it, not on the surface its first two digits name.
TEST_F(DesignerWindow, ASurfaceAbove99IsChosenWhole) {
    Open(F_WD, "F1");
    ASSERT_TRUE(F_WD->Session);
    F_WD->Edit1->setText("12");
    F_WD->Edit2->setText("12");
    F_WD->Button10Click();
    WDPosition& p = F_WD->EditedPosition();
    ASSERT_GE(p.Surfaces.Count, 105);
    struct Case {
        int32_t surface;
        const char* glass;
    };
    const Case cases[] = {{105, "GL4-16-4"}, {9, "FLOAT4.G4"}, {100, "LOWE.G4-16-4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.surface);
        F_WD->EditFieldInPlace(5, 5, 35, 20, c.surface);
        EXPECT_EQ(F_WD->f->text(), QString::number(c.surface));
        F_WD->list1->clear();
        F_WD->list1->addItem(c.glass);
        F_WD->list1->setCurrentIndex(0);
        emit F_WD->list1->activated(0);
        const int32_t k = OwningField(p, c.surface, 0);
        ASSERT_GE(k, 0);
        EXPECT_EQ(p.Fields.Field.Get(k).Glass, c.glass);
    }
    EXPECT_TRUE(dialogs.Messages().isEmpty()) << qPrintable(dialogs.Messages().join("\n"));
    // Surface 10, which the first two digits of 105 and 100 name, kept its glass.
    const int32_t ten = OwningField(p, 10, 0);
    const QString tenGlass = ten >= 0 ? p.Fields.Field.Get(ten).Glass : QString();
    EXPECT_NE(tenGlass, "GL4-16-4");
    EXPECT_NE(tenGlass, "LOWE.G4-16-4");
    F_WD->Image1Click();
}
