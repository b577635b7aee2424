// After + (a new record) the focus is in the record's first box, in every
// catalog editor, whichever way + was pressed: the user types the new record
// at once, without tabbing there from the button.
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <functional>
#include <string>

#include "CatalogFixture.h"
#include "app/widgets/FormRegistry.h"
#include "catalog/Companies.h"
#include "catalog/Culori.h"
#include "catalog/DataGlass.h"
#include "catalog/DataItems.h"
#include "catalog/DataProfiles.h"
#include "catalog/DataSets.h"
#include "catalog/GlazingSets.h"
#include "catalog/ItemGroups.h"
#include "catalog/OptParams.h"
#include "catalog/Serii.h"
#include "support/Keyboard.h"

using namespace kesto;
using Button = RecordEditor::Button;

namespace {

struct NewRecordFocus : test::CatalogFixture {
    void TearDown() override {
        for (QWidget* w : shown) delete w;
        state.AdministratorMode = false;
        test::CatalogFixture::TearDown();
    }
    QList<QWidget*> shown;
};

// The first of the record's boxes (in the order the form lays them out)
// that takes input.
QLineEdit* FirstOpenBox(const TF_CatalogEditor* f) {
    for (QLineEdit* e : f->FieldEdits())
        if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) return e;
    return nullptr;
}

struct Editor {
    const char* what;
    std::function<TF_CatalogEditor*()> show;
    // A new record starts in a box of the editor's own choosing (the code
    // of a colour, a glass or a company).
    bool startsInItsOwnBox;
};

const Editor kEditors[] = {
    {"Items", [] { return static_cast<TF_CatalogEditor*>(ShowForm(F_DataItems)); }, false},
    {"Profiles", [] { return static_cast<TF_CatalogEditor*>(ShowForm(F_DataProfiles)); }, false},
    {"Sets", [] { return static_cast<TF_CatalogEditor*>(ShowForm(F_DataSets)); }, false},
    {"Item groups", [] { return static_cast<TF_CatalogEditor*>(ShowForm(F_ItemGroups)); }, false},
    {"Optimisation parameters", [] { return static_cast<TF_CatalogEditor*>(ShowForm(F_OptParams)); }, false},
    {"Glass", [] { return static_cast<TF_CatalogEditor*>(ShowForm(F_DataGlass)); }, true},
    {"Colors", [] { return static_cast<TF_CatalogEditor*>(ShowForm(F_Culori)); }, true},
    {"Series", [] { return static_cast<TF_CatalogEditor*>(ShowForm(F_Serii)); }, false},
    {"Glazing sets", [] { return static_cast<TF_CatalogEditor*>(ShowForm(F_GlazingSets)); }, false},
    {"Companies", [] { return static_cast<TF_CatalogEditor*>(ShowForm(F_Companies)); }, true},
};

}  // namespace

TEST_F(NewRecordFocus, AfterPlusTheFocusIsInTheFirstBoxOfEveryEditor) {
    state.AdministratorMode = true;
    const struct {
        const char* what;
        std::function<void(QToolButton*)> press;
    } ways[] = {
        {"clicked", [](QToolButton* plus) { plus->click(); }},
        {"by Space", [](QToolButton*) { test::TypeKey(Qt::Key_Space); }},
    };
    for (const Editor& editor : kEditors) {
        TF_CatalogEditor* f = editor.show();
        ASSERT_TRUE(f) << editor.what;
        shown << f;
        f->ApplyAdminMode();
        QApplication::setActiveWindow(f);
        QCoreApplication::processEvents();
        QToolButton* plus = f->NavButton(Button::Insert);
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(editor.what) + ", + " + way.what);
            ASSERT_TRUE(plus->isVisible() && plus->isEnabled());
            plus->setFocus(Qt::TabFocusReason);
            ASSERT_EQ(f->focusWidget(), static_cast<QWidget*>(plus));
            way.press(plus);
            ASSERT_TRUE(f->Data().IsEditing()) << "no new record";
            QLineEdit* first = FirstOpenBox(f);
            ASSERT_TRUE(first) << "no box takes input";
            EXPECT_EQ(f->focusWidget(), static_cast<QWidget*>(first))
                << "the focus is on " << (f->focusWidget() ? qPrintable(f->focusWidget()->objectName()) : "nothing")
                << ", not on " << qPrintable(first->objectName());
            f->PressButton(Button::Cancel);
            ASSERT_FALSE(f->Data().IsEditing());
        }
        f->hide();
    }
}

// The user typing in a box of the record who clicks + (a button that takes no
// focus) types the new record on in that box: the focus stays where it was,
// in every editor that does not start a new record in a box of its own (the
// code of a colour, a glass or a company).
TEST_F(NewRecordFocus, AfterPlusTheFocusStaysInTheBoxTheUserWasIn) {
    state.AdministratorMode = true;
    for (const Editor& editor : kEditors) {
        if (editor.startsInItsOwnBox) continue;
        SCOPED_TRACE(editor.what);
        TF_CatalogEditor* f = editor.show();
        ASSERT_TRUE(f);
        shown << f;
        f->ApplyAdminMode();
        QApplication::setActiveWindow(f);
        QCoreApplication::processEvents();
        // The last box of the record that takes input: not the one + would
        // choose by itself.
        QLineEdit* box = nullptr;
        for (QLineEdit* e : f->FieldEdits())
            if (e->isVisible() && e->isEnabled() && !e->isReadOnly()) box = e;
        ASSERT_TRUE(box) << "no box takes input";
        ASSERT_NE(box, FirstOpenBox(f)) << "a single box: nothing to tell";
        box->setFocus(Qt::MouseFocusReason);
        ASSERT_EQ(f->focusWidget(), static_cast<QWidget*>(box));
        QToolButton* plus = f->NavButton(Button::Insert);
        ASSERT_TRUE(plus->isVisible() && plus->isEnabled());
        plus->click();
        ASSERT_TRUE(f->Data().IsEditing()) << "no new record";
        EXPECT_EQ(f->focusWidget(), static_cast<QWidget*>(box))
            << "the focus moved to " << (f->focusWidget() ? qPrintable(f->focusWidget()->objectName()) : "nothing")
            << " from " << qPrintable(box->objectName());
        f->PressButton(Button::Cancel);
        ASSERT_FALSE(f->Data().IsEditing());
        f->hide();
    }
}
