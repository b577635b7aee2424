#pragma once
// "Window/Door": the designer, in which one position is created and edited.
// One window (F_WD) lives for the whole run and is reused for every position;
// it docks into the main window's work area. The positions list hands it the
// position with SetPosition and shows it; showing loads the position (or
// starts a new one from the project's defaults), resets every tool and draws
// it. A second, temporary window serves a nested position.
//
// Every handler of its toolbars, tool panels and pop-up menu is declared
// here; the nested designer and the position reports are defined in files of
// their own.

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/engine/AppState.h"
#include "app/widgets/UnsavedInput.h"
#include "designer/engine/DesignerActions.h"
#include "designer/engine/DesignerSession.h"
#include "designer/engine/DxfSection.h"
#include "designer/engine/ProfileQuery.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"

class QAction;
class QComboBox;
class QEventLoop;
class QFrame;
class QLineEdit;
class QMenu;
class QRadioButton;
class QToolButton;
class QVBoxLayout;

namespace kesto {

class GridEditor;

// The drawing of the designer: a picture the size of the scroll box less 4
// pixels each way, redrawn by the designer; it reports the mouse to it. It is
// a stop of Tab, on which the keys choose a surface (TF_WD::DrawingKeyPress).
class TDesignerImage : public QLabel {
    Q_OBJECT
public:
    explicit TDesignerImage(QWidget* parent = nullptr);
    QImage Picture;  // what is shown
    void ShowPicture();

signals:
    void Pressed(int x, int y, Qt::MouseButton button);
    void Released(int x, int y, Qt::MouseButton button);
    void Moved(int x, int y);
    void Clicked();
    void DoubleClicked();
    void ContextMenu(const QPoint& global);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    // A menu asked for from the keyboard goes on to the designer, which opens
    // it on the chosen surface.
    void contextMenuEvent(QContextMenuEvent* e) override;
    // The focus shows around the part of the drawing in view.
    void paintEvent(QPaintEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    // The release that ends a double click is no click of its own.
    bool skipClick_ = false;
};

// The strip of grid structure thumbnails: one stop of Tab while it shows
// thumbnails, which the designer walks with the arrow keys.
class TThumbnailStrip : public QScrollArea {
    Q_OBJECT
public:
    using QScrollArea::QScrollArea;
};

class TF_WD : public QWidget, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_WD(QWidget* parent = nullptr);
    ~TF_WD() override;

    // --- top toolbar Panel3 ---
    QWidget* Panel3 = nullptr;
    QToolButton* ToggleButton = nullptr;  // shows or hides the left panel
    QToolButton* Button1 = nullptr;       // project header
    QToolButton* Button2 = nullptr;       // positions list
    QToolButton* Button9 = nullptr;       // general data
    QToolButton* Button5 = nullptr;       // properties of the chosen surface's set
    QToolButton* Button4 = nullptr;       // added materials
    QToolButton* Button3 = nullptr;       // static check
    QToolButton* Button6 = nullptr;       // list of parts
    QToolButton* Button7 = nullptr;       // detail
    QToolButton* Button8 = nullptr;       // cost
    QToolButton* Button21 = nullptr;      // delete
    QToolButton* Button18 = nullptr;      // save
    QToolButton* Button19 = nullptr;      // save and close
    QToolButton* Button20 = nullptr;      // close

    // --- bottom bar Panel4 ---
    QWidget* Panel4 = nullptr;
    QToolButton* zoomIn = nullptr;
    QToolButton* zoomOut = nullptr;
    QToolButton* ViewAll = nullptr;
    QToolButton* View = nullptr;      // the other side (toggles)
    QToolButton* Button22 = nullptr;  // structure in structure
    QLabel* Label6 = nullptr;         // "Profiles"
    QToolButton* Button12 = nullptr;  // frame
    QToolButton* Button13 = nullptr;  // casement
    QToolButton* SpeedButton2 = nullptr;  // adjoining profile
    QToolButton* Button14 = nullptr;  // transom
    QToolButton* Button15 = nullptr;  // mullion
    QToolButton* Button16 = nullptr;  // kick plate
    QToolButton* Button17 = nullptr;  // glazing bead
    QToolButton* SpeedButton3 = nullptr;  // meeting rail
    QFrame* Bevel10 = nullptr;
    QToolButton* Button23 = nullptr;  // fastenings of a curtain wall
    QLabel* Label5 = nullptr;         // "Glass"
    QLineEdit* Edit3 = nullptr;
    QComboBox* list1 = nullptr;
    QLabel* selgeam = nullptr;

    // --- left panel Panel1 ---
    QWidget* Panel1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;  // grid editor
    QToolButton* Button10 = nullptr;      // regular grid of Row x Col
    QLabel* Label2 = nullptr;             // "Row"
    QLineEdit* Edit1 = nullptr;
    QLabel* Label3 = nullptr;             // "Col"
    QLineEdit* Edit2 = nullptr;
    QRadioButton* l1 = nullptr;  // "Main Layer"
    QRadioButton* l2 = nullptr;  // "Layer1"
    QRadioButton* l3 = nullptr;  // "Layer2"
    QRadioButton* l4 = nullptr;  // "Layer3"
    QRadioButton* l5 = nullptr;  // "Fly Screen"
    QRadioButton* l6 = nullptr;  // "Shutters"
    QToolButton* butClear = nullptr;  // clears a curtain-wall layer
    QScrollArea* sc1 = nullptr;       // strip of grid structure thumbnails
    QWidget* sc1Contents = nullptr;

    // --- right panel Panel2: the opening-type buttons, top to bottom ---
    QWidget* Panel2 = nullptr;
    std::vector<QToolButton*> OpeningButtons;  // BitBtn1 ... BitBtn14, BitBtn19, BitBtn20

    // --- the drawing ---
    QScrollArea* ScrollBox1 = nullptr;
    TDesignerImage* Image1 = nullptr;
    QLineEdit* e = nullptr;  // in-place dimension editor
    QLineEdit* f = nullptr;  // in-place surface number
    QMenu* PopupMenu1 = nullptr;
    QAction* Edit4 = nullptr;  // "Edit General"
    QAction* EditStructure1 = nullptr;
    QAction* EditFrame1 = nullptr;
    QAction* EditFields1 = nullptr;
    QAction* Structureinstructure1 = nullptr;
    QAction* ProfilesColor1 = nullptr;
    QAction* SectionMode1 = nullptr;  // "Section Mode", checkable
    QComboBox* ComboBox1 = nullptr;  // hidden list the profile and set queries fill

    // --- members ---
    // The thumbnails of the grid structures in sc1, one per row of
    // WDStructures; each carries the structure's ID in its "Tag" property and
    // NRROWS*NRCOLS as its hint.
    std::vector<QLabel*> Thumbnails;
    QLabel* SelectedThumbnail = nullptr;
    QString NameToOpen;
    QString SavedProjectSeries, SavedProjectPv, SavedProjectL;
    int32_t LastThumbnail = -1;
    uint8_t ShowPropertyDialog = 1;
    uint8_t Panning = 0;
    int32_t PanLastX = 0, PanLastY = 0;
    uint8_t CurtainWallMode = 0;
    double SubPositionWidth = 0.0, SubPositionHeight = 0.0;
    std::array<uint8_t, kMaxProfilesPerAxis> FixedColumn{};
    std::array<uint8_t, kMaxProfilesPerAxis> FixedRow{};
    int32_t MouseX = 0, MouseY = 0;
    uint8_t InPlaceEditDone = 0;
    // What the designer's steps tell: while it opens a position (its steps
    // read the same tables), each text once. Outlives the session, whose
    // calculations tell through it.
    OncePerAction Told{DialogsSink()};
    // The position being edited with what the user chose in it and where its
    // last drawing put things (the curtain-wall layer being edited among
    // them); made anew each time the window opens a position. The dialogs of
    // the designer work on it; a nested designer has a session of its own.
    std::unique_ptr<DesignerSession> Session;
    // The session's position.
    WDPosition& EditedPosition();
    int32_t PosNrToOpen = -1;
    int32_t ChildPosNr = -1;
    int32_t ParentPosNr = -1;
    int32_t OldPosNr = -1;
    // The project the open position is stored in, fixed when it is opened:
    // a stored position's own, a new one's holder's or the open project's.
    // The position's rows and its file are both read and written for it.
    PositionProject Project;
    QString NameBeforeGeneral, PartWidthBeforeGeneral, PartHeightBeforeGeneral;
    QString PreselectedProfile;
    int32_t FitWidth = 0, FitHeight = 0;
    // The field level the set picker offers for the checked layer radio.
    int32_t SetPickerLevel = 0;
    // The surface colour a holder hands to the nested position it opens; a
    // nested position without a colour takes it, and it is cleared.
    static QString InheritedSurfaceColour;
    // The nested positions of the edited one (rows of POSITIONS with Parent =
    // its number), read when it is opened.
    QList<int32_t> ChildPosNrs;

    // The number of windows visible while the designer is on top: 2 (the main
    // window and the designer), 3 while a nested designer is open. Kept by the
    // global designer; every close sets it back to 2.
    int32_t ApplicationEventsTag = 2;

    // --- opening, showing, closing ---
    void SetPosition(int32_t posNr, const QString& name, int32_t parentPosNr, double width, double height);
    void FormShow();
    void FormClose();
    // Close: does nothing while a nested designer is open over the global one
    // or while an in-place editor is open. A changed position is not dropped
    // unasked: a nested one asks whether it is saved first, a top-level one
    // asks as the program's end does, naming the position (Yes saves, and a
    // refused save keeps the window; No closes without saving; Cancel
    // stays). Then the window hides and, for a top-level position, the
    // positions list is asked for again.
    void Button20Click();
    // Hides the window without a question and, for a top-level position, asks
    // for the positions list again (the position was saved, or is gone).
    void CloseWindow();
    // Close or a report button pressed while a surface number is shown: says
    // (message `message`, given the surface) why nothing happens.
    void TellSurfaceStillChosen(int32_t message);
    // Asked before the program's windows close (the program's end): with
    // unsaved changes (of a nested position open over it first) message 235
    // with Yes, No and Cancel. Yes saves and lets the window close only when
    // the save succeeded; No lets it close and drops the changes; Cancel
    // keeps everything open. Only asks: the save is the answer's to make.
    CloseAnswer AskAboutUnsavedInput() override;
    // The same question in the words `message` gives, its answer carried out
    // at once; true when the window may close.
    bool SaveOrDropChanges(int32_t message);
    // The same question, its answer not carried out yet.
    CloseAnswer AskToSaveOrDrop(int32_t message);
    // Docks the window into the main window's work area ("Panel1" of the
    // form owner) when there is one, else shows it as a window of its own.
    void DockAndShow();

    // --- layers ---
    // The layer radios: a curtain wall's grid layer (UpdateLayerButtons), or a
    // window's field level, drawn.
    void LayerRadioClick();
    void UpdateLayerButtons();
    // The layer radio checked ("Main Layer" when none of the others is).
    LayerRadio CheckedLayerRadio() const;
    // Brings the window up to date after a tool's action on the session.
    void Apply(DesignerRedraw redraw);
    // Enables "Fly Screen" and "Shutters" of the global designer by the frame
    // profile of `position`, only while that window is visible.
    static void UpdateExtraLayerButtons(const WDPosition& position);
    // Draws the edited position into Image1 at its size, layer 0 with labels.
    void Redraw();
    // Gives Image1 the size of the scroll box less 4 pixels each way.
    void FitImageToScrollBox();
    // Gives Image1's picture the session's picture size. A picture that cannot
    // be made is refused (message 212): the session keeps the size it had, false.
    bool MakePicture();

    // --- mouse bookkeeping and small helpers ---
    void Image1MouseDown(int x, int y, Qt::MouseButton button);
    void Image1MouseUp(int x, int y, Qt::MouseButton button);
    void Image1MouseMove(int x, int y);
    bool IsMouseInRect(int left, int top, int right, int bottom) const;
    static bool IsDesignerOnTop();
    static bool IsSubPositionRef(const QString& text);
    // Runs `sql` on the SETTINGS connection and appends column `column` of
    // every row to ComboBox1.
    void AppendQueryColumn(const QString& sql, const QString& column);

    // --- handlers of the designer's other tools (each comes with its part) ---
    void Button1Click();   // project header window
    void Button2Click();   // positions list
    void Button9Click();   // general data dialog
    void Button5Click();   // set property dialog of the chosen surface
    void Button4Click();   // added materials dialog
    void Button3Click();   // static check dialog
    void Button6Click();   // list-of-parts report
    void Button7Click();   // detail report
    void Button8Click();   // cost report
    void Button21Click();  // delete the position
    // Saves the position; false when it was not saved.
    bool Button18Click();
    // How a save of the position would go, checked without saving: refused
    // (the user was told why), kept from replacing the stored position of its
    // name (the user said No), saved, or replacing that position (Yes).
    enum class SaveWay { Refused, KeepsTheOther, Saves, Replaces };
    SaveWay CheckSave();
    // The checks before a save (CheckBeforeSave), `state` the save state they
    // leave; not Ok while an in-place editor is open or the project is executed.
    SaveCheck RunSaveChecks(DesignerSaveState& state);
    // The save after CheckSave, as `way` says; false when it was not saved.
    bool SaveAs(SaveWay way);
    void Button19Click();  // save and close
    void ToggleButtonClick();
    void zoomInClick();
    void zoomOutClick();
    void ViewAllClick();
    void ViewClick();
    // Structure in structure: names the child of the marked surface and opens
    // a second designer on it, sized to the surface, until it is closed.
    void Button22Click();
    // The second designer while Button22Click waits for it; null otherwise.
    QPointer<TF_WD> ChildDesigner;
    // The report of kind 0 (list of parts), 1 (detail) or 2 (cost) of the
    // position, laid out on the report window.
    void ShowPositionReport(int kind);
    // Profile tools: each offers the series' profiles of its role in the
    // profile picker and stores the choice on the current layer.
    void Button12Click();      // frame
    void Button13Click();      // casement
    void SpeedButton2Click();  // adjoining profile
    void Button14Click();      // transom
    void Button15Click();      // mullion
    void Button16Click();      // kick plate
    void Button17Click();      // glazing bead
    void SpeedButton3Click();  // meeting rail
    void Button23Click();  // fastenings dialog
    void Edit3Change();    // glass code
    void list1Change();
    void SpeedButton1Click();  // grid editor
    void Button10Click();      // regular grid
    void butClearClick();
    // Takes the grid of `grid` into the main grid or the curtain-wall layer
    // being edited, then brings surfaces and drawing up to date.
    void ApplyGridToLayer(const GridEditor& grid);
    // The grid layer the grid tools give a grid to: the curtain-wall layer
    // being edited, -1 for the main grid.
    int32_t GridLayer() const;
    // The thumbnail strip: one thumbnail per stored grid structure, its
    // picture read from "wdstruct/<ID>.jpg"; a structure whose picture is
    // missing or unreadable gets no thumbnail.
    void PozeShow();
    void LeftImgClick(QLabel* thumbnail);
    void LeftImgDbClick(QLabel* thumbnail);
    void BitBtn1Click(int tag);  // opening-type buttons
    // The dimension editor over a label (image pixels left, top, right,
    // bottom) of the dimension `value`: waits until Enter, a click on the
    // drawing or the editor losing the focus. -1 when the number equals `value`
    // (also on Escape), 0 when the text is not a number (or the program is
    // ending), else the number rounded to two decimals.
    double EditDimensionInPlace(int left, int top, int right, int bottom, double value);
    // The last dimension edit ended with Escape or with the program, or its
    // text was taken meanwhile (TakeSizeBeingTyped): it is not taken (again).
    bool InPlaceEditEscaped = false;
    // A size typed on the drawing's dimension `hit` (which showed `current`)
    // taken into the position, as Enter takes it; a refused one is named and
    // false.
    bool TakeTypedDimension(const DimensionLabelHit& hit, double current, const QString& text);
    // A size still being typed on the drawing (the dimension editor open) is
    // taken now, as Enter takes it, and the editor ends: every way out of the
    // window calls this before it asks or closes. False when the size was
    // refused (the user was told; the way out stops).
    bool TakeSizeBeingTyped();
    // Marks surface `surface` (1-based) as the one the field tools act on: `f`
    // shows its number over the label; the glass of its level-0 field, or the
    // project's glass for a surface without one, is offered.
    void EditFieldInPlace(int left, int top, int right, int bottom, int32_t surface);
    void Image1Click();
    void Image1DblClick();
    // The chooser over the session's current surface (hidden when none is
    // chosen), the surface's number scrolled into view.
    void ShowChosenSurface();
    // The keys on the drawing (true when taken): an arrow key chooses the
    // surface whose number stands next that way, a number typed the surface
    // of that number, as a double click on its number does; Enter opens the
    // chosen surface's properties as "Properties" does, Escape leaves the
    // chooser as a click does.
    bool DrawingKeyPress(QKeyEvent* ev);
    // The thumbnail strip as one stop of Tab: the arrow keys select the
    // thumbnail before or after the selected one (as a click does), Enter
    // takes its structure (as a double click does).
    bool ThumbnailKeyPress(QKeyEvent* ev);
    void StepThumbnail(int step);
    // The surface menu from the keyboard: it opens on the chosen surface's
    // number, or in the middle of the drawing in view when none is chosen.
    void OpenSurfaceMenu();
    QPoint SurfaceMenuPlace() const;
    void Edit4Click();
    void EditStructure1Click();
    void EditFrame1Click();
    void EditFields1Click();
    void Structureinstructure1Click();
    void ProfilesColor1Click();

    // --- section mode ---
    // The row span and the column span whose sections are shown, -1 for none;
    // both -1 whenever the window is shown.
    int32_t SectionRow = -1;
    int32_t SectionColumn = -1;
    // Switches the section mode as the menu item's tick says: the editing
    // panels are hidden while it is on, and the picture is drawn again.
    void SectionMode1Click();
    bool InSectionMode() const;
    // In section mode a double click on a span's marker chooses that span's
    // section and draws again; true when the window is in section mode (the
    // double click then does nothing else).
    bool SectionModeDblClick();

signals:
    // A top-level position was closed: the positions list shows again.
    void ClosedToPositionsList();
    // The toolbar asks for the positions list or the project header.
    void PositionsListRequested();
    void ProjectHeaderRequested();
    // A save or a delete changed the stored positions: a list shown of them
    // reads them again.
    void StoredPositionsChanged();

protected:
    void showEvent(QShowEvent* ev) override;
    void hideEvent(QHideEvent* ev) override;
    bool eventFilter(QObject* watched, QEvent* ev) override;
    // The Menu key (a context menu asked for from the keyboard) and
    // Shift+F10, wherever in the designer the focus is, open the surface
    // menu; a box with a menu of its own keeps the key.
    void contextMenuEvent(QContextMenuEvent* ev) override;
    void keyPressEvent(QKeyEvent* ev) override;

private:
    // The profile drawings the sections are drawn from, and the panels the
    // section mode hid (with whether each was shown).
    std::unique_ptr<DxfSections> sections_;
    std::vector<std::pair<QWidget*, bool>> hiddenForSections_;
    QToolButton* Tool(QWidget* parent, const char* name, const QString& text, const QString& hint);
    void BuildToolbar();
    void BuildBottomBar();
    void BuildLeftPanel();
    // The left panel as wide as its texts need in the current language and
    // font, and never narrower than its usual width.
    void FitLeftPanel();
    void BuildRightPanel();
    void BuildDrawing();
    void SetMainGridToolsEnabled(bool enabled);
    // The strip is a stop of Tab while it shows thumbnails; the focus shows
    // around the selected one (around the strip when none is).
    void UpdateThumbnailStop();
    QWidget* thumbnailFocus_ = nullptr;
    // The digits typed on the drawing just before, and when the last was typed.
    QString typedSurface_;
    QElapsedTimer typedSurfaceTimer_;
    // The dimension whose size is being typed in `e` and the size it showed;
    // the editor's wait, and whether its text was taken meanwhile.
    struct SizeBeingTyped {
        DimensionLabelHit Hit;
        double Current = 0.0;
    };
    std::optional<SizeBeingTyped> sizeBeingTyped_;
    QEventLoop* inPlaceLoop_ = nullptr;
    bool takenFromEditor_ = false;
    // The glass search runs on each keystroke: a list it cannot read is told
    // once, not again until it is read.
    ToldOncePerFailure glassSearchTold_{Told};
    void ShowCaption(bool withPosition);
    void ReadChildren();
    void ClearThumbnails();
    void ReturnToPositionsList();
    // What a save or a rename reads and changes of the window's bookkeeping,
    // and the bookkeeping taken back from it.
    DesignerSaveState SaveState() const;
    void KeepSaveState(const DesignerSaveState& state);
    // Where the file of the open position is kept: its project's folder.
    PositionFileLocation PositionFiles() const;
    // The report buttons: the checks before ShowPositionReport.
    void PositionReportButton(int kind, QToolButton* button);
    // Offers the series' profiles of the role codes, in order, in the profile
    // picker (through ComboBox1); the chosen code, empty when none was chosen.
    QString PickLineProfile(const QStringList& roleCodes);
    // Mullion (rows) and Transom (columns): every inner line of the main grid,
    // or of the curtain-wall layer being edited, gets the chosen profile.
    void InnerProfileToolClick(bool rows, ProfileTool tool);
    // A double click on a dimension number: the in-place editor, then the size.
    void EditDimensionLabel();
    // Casement, kick plate, adjoining profile, meeting rail: the chosen
    // surface's field gets the profile picked among its set's candidates.
    // The surface chosen in `f` (0 when none), the level the surface tools
    // work on, and the field that owns the surface there (-1 when none).
    struct ChosenSurface {
        int32_t Number;
        int32_t Level;
        int32_t Field;
    };
    ChosenSurface ChosenSurfaceField();
    void FieldProfileToolClick(FieldMember member);
    // The chosen surface (number n) gets a field of its own on level L with
    // `member` set to `value`; redrawn. False (the user told why) when the
    // surface cannot have a field of its own.
    bool SetChosenFieldMember(int32_t n, int32_t L, FieldMember member, const QString& value);
    // Tells why a surface could not get a field of its own (nothing when
    // there is no such surface).
    void TellFieldSplitRefused(FieldSplitError error);
    bool open_ = false;
};

extern TF_WD* F_WD;

}  // namespace kesto
