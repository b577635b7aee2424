// The designer's "Structure in structure" tool: a position nested in a
// surface of the edited one, opened in a second designer window.
#include <QApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <memory>

#include "app/engine/AppState.h"
#include "app/engine/Messages.h"
#include "app/widgets/FormRegistry.h"
#include "app/widgets/Translate.h"
#include "designer/Windowdoor2.h"
#include "designer/engine/LayerRadios.h"
#include "designer/engine/NestedPositions.h"
#include "designer/engine/PositionSave.h"
#include "model/Helpers.h"
#include "platform/UserDialogs.h"

namespace kesto {

namespace {

// Ends a wait when the watched window is hidden.
class HideWatch : public QObject {
public:
    explicit HideWatch(QEventLoop& loop) : loop_(loop) {}
    bool eventFilter(QObject*, QEvent* ev) override {
        if (ev->type() == QEvent::Hide) loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

// Keeps a window laid over the whole of the panel it is docked in.
class CoverPanel : public QObject {
public:
    explicit CoverPanel(QWidget* cover) : cover_(cover) {}
    bool eventFilter(QObject* watched, QEvent* ev) override {
        if (ev->type() == QEvent::Resize && cover_)
            cover_->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }

private:
    QPointer<QWidget> cover_;
};

}  // namespace

void TF_WD::Structureinstructure1Click() { Button22Click(); }

void TF_WD::Button22Click() {
    if (!Session || ChildDesigner) return;
    WDPosition& p = EditedPosition();
    if (!p.GridDefined) return;
    AppState& s = App();

    // 1. The level of the checked radio (a curtain wall has only the main one).
    LayerRadio checked = LayerRadio::Main;
    if (l5->isChecked()) checked = LayerRadio::FlyScreen;
    else if (l6->isChecked()) checked = LayerRadio::Shutters;
    const int32_t level = FieldLevelOf(CurtainWallMode != 0, checked);
    RefreshExpandedSets(p);

    // 2. The marked surface and the field that may hold the child.
    const int32_t surface = f->text().toInt();
    if (surface <= 0) return;
    const NestedSurface owner = NestedSurfaceField(p, surface, level);
    switch (owner.State) {
    case NestedSurfaceState::NoSurface:
        return;
    case NestedSurfaceState::NoField:
        Dialogs().Message(GetMessage(kMsgSurfaceWithoutField), GetMessage(kMsgErrorTitle), MsgIcon::Error);
        return;
    case NestedSurfaceState::SharedField:
        Dialogs().Message(GetMessage(kMsgErrorTitle) + QLatin1Char(' ') + GetMessage(kMsgSurfaceSharesItsField) +
                              QStringLiteral(" ???"),
                          QString(), MsgIcon::Error);
        return;
    case NestedSurfaceState::Ok:
        break;
    }

    // 3. The child's name: the field's, or a new one the user gives.
    QString name = p.Fields.Field[owner.Field].Glass;
    if (Dialogs().AskYesNo(GetMessage(kMsgNestedNameQuestion) + QLatin1Char(' ') + name + QStringLiteral(" ?"),
                           QString(), MsgIcon::Question)) {
        const QString value = Dialogs()
                                  .InputText(GetMessage(kMsgNestedNameCaption), GetMessage(kMsgNestedNamePrompt),
                                             QString())
                                  .value_or(QString());
        switch (CheckNestedName(value)) {
        case NestedNameAnswer::Refused:
            Dialogs().Message(GetMessage(kMsgNameWithUnderscore));
            return;
        case NestedNameAnswer::Reference:
            if (SetNestedReference(p, surface, owner.Field, level, value) < 0) {
                // A level with ten fields has no slot for another one.
                Dialogs().Message(GetMessage(4002), GetMessage(kMsgErrorTitle), MsgIcon::Error);
                return;
            }
            name = value;
            Session->SetChanged(true);
            // The holder is stored with its new field before the child is
            // made; the surface marker would hold the save back.
            f->hide();
            Button18Click();
            break;
        case NestedNameAnswer::Unchanged:
            break;
        }
    }
    if (!IsNestedPositionRef(name)) return;
    // A child is stored under its holder's number.
    if (p.POS_NR == -1) {
        Dialogs().Message(GetMessage(kMsgSaveHolderFirst));
        return;
    }

    // 4. The project's defaults give way to the holder's for the child.
    SavedProjectSeries = s.ProjectSeries;
    SavedProjectPv = s.ProjectPv;
    SavedProjectL = s.ProjectHeight;
    s.ProjectSeries = p.POS_SERIES;
    InheritedSurfaceColour = p.POS_SURF;

    // 5. The second designer, without the tools a child has no use for.
    auto child = std::make_unique<TF_WD>(nullptr);
    child->setAttribute(Qt::WA_DeleteOnClose, false);
    TranslateDesignerStrings(child.get(), s.LangId);
    child->CurtainWallMode = 0;
    for (QToolButton* b : {child->Button3, child->Button4, child->Button6, child->Button7, child->Button8,
                           child->Button12, child->Button22})
        b->hide();
    child->Structureinstructure1->setVisible(false);
    if (!CurtainWallMode) {
        QRadioButton* radio = level == 1 ? child->l5 : level == 2 ? child->l6 : child->l1;
        radio->setChecked(true);
        for (QRadioButton* r : {child->l1, child->l5, child->l6}) r->setEnabled(false);
    }
    if (F_WD) F_WD->ApplicationEventsTag = 3;

    // 6. The stored child of that name, and its size from the holder's calculation.
    const QString childName = name.mid(1);
    ChildPosNr = FindNestedChild(s.ADOConnection1, p.POS_NR, childName);
    const NestedChildSize size = SizeNestedChild(p, Session->Context(), level, childName);
    child->SetPosition(ChildPosNr, childName, p.POS_NR, size.Found ? size.Width : 0.0,
                       size.Found ? size.Height : 0.0);
    s.ParentPositionName = p.POS_NAME;

    // 7. Shown over the holder (docked in the main window's work area when
    // there is one) until it is closed.
    ChildDesigner = child.get();
    QWidget* main = FormOwner();
    QWidget* panel =
        main && main != this ? main->findChild<QWidget*>(QStringLiteral("Panel1"), Qt::FindDirectChildrenOnly) : nullptr;
    CoverPanel cover(child.get());
    if (panel) {
        // Laid over the holder, it hides it whole.
        child->setAutoFillBackground(true);
        child->setParent(panel, Qt::Widget);
        child->setGeometry(panel->rect());
        panel->installEventFilter(&cover);
    } else {
        child->resize(QWidget::size());
    }
    child->show();
    child->raise();
    if (child->Session) {
        child->EditedPosition().ViewSide = p.ViewSide;
        child->View->setChecked(p.ViewSide == 0);
        child->Redraw();
    }
    QEventLoop loop;
    HideWatch watch(loop);
    child->installEventFilter(&watch);
    // Ends when the child is closed, or when the program is ending (a loop
    // started after the program was told to quit returns at once).
    while (!child->isHidden())
        if (loop.exec() != 0) break;
    child->removeEventFilter(&watch);
    if (panel) panel->removeEventFilter(&cover);

    // 8. The child goes; the holder reads its children again and shows what
    // the child has become.
    ChildDesigner = nullptr;
    child.reset();
    if (F_WD) F_WD->ApplicationEventsTag = 2;
    // The caption names the holder again (the child's closing took its name off).
    ShowCaption(true);
    ReadChildren();
    f->setText(QStringLiteral("0"));
    selgeam->clear();
    f->hide();
    s.ProjectSeries = SavedProjectSeries;
    s.ProjectPv = SavedProjectPv;
    s.ProjectHeight = SavedProjectL;
    s.ParentPositionName.clear();
    InheritedSurfaceColour.clear();
    Session->Recalculate();
    Redraw();
}

}  // namespace kesto
