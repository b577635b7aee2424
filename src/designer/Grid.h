#pragma once
// "Draw Structure": the grid structure editor. The lattice, its editing rules
// and the storage of predefined structures live in designer/engine
// (GridEditor, GridStructures); this form shows the canvas and the controls.
//
// Callers: the main window's "Structures" command shows it modally with an
// empty grid and "Save" hidden; the designer hands it a grid, shows it and
// takes the grid back when Tag is 1 ("Save"), or calls Button1Click /
// Button3Click on the hidden form.

#include <QDialog>
#include <QImage>

#include "app/widgets/UnsavedInput.h"
#include "designer/engine/GridEditor.h"
#include "designer/engine/GridStructures.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace kesto {

class Database;
class GridCanvas;

class TF_Grid : public QDialog, public AsksBeforeClosing {
    Q_OBJECT
public:
    explicit TF_Grid(QWidget* parent = nullptr);

    GridEditor Editor;
    int32_t PresetStructure = -1;
    int Tag = 0;  // 1 when left by "Save", 0 by "Close"

    QScrollArea* ScrollBox1 = nullptr;
    GridCanvas* Image1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr;
    QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
    QPushButton *Button1 = nullptr, *Button2 = nullptr, *Button3 = nullptr, *MyButton1 = nullptr,
                *MyButton2 = nullptr;
    QPushButton *b4 = nullptr, *b5 = nullptr, *b6 = nullptr, *b7 = nullptr;
    QToolButton *zoomIn = nullptr, *zoomOut = nullptr, *zoomAll = nullptr;

    void Button1Click();    // Draw
    void Button3Click();    // Load Structure
    void MyButton1Click();  // Save Structure
    void b4Click();
    void b5Click();
    void b6Click();
    void b7Click();
    void zoomInClick();
    void zoomOutClick();
    void zoomAllClick();
    // Draws the whole grid again on the canvas and shows the readouts.
    void RedrawCanvas();
    // A grid drawn or edited since the form was shown, loaded or saved.
    bool GridChanged() const { return changed_; }

    // Close, Escape and the close box: for the designer the position keeps
    // its grid, unasked; else a drawn grid is not dropped unasked (Yes saves
    // it as a structure).
    void reject() override;

protected:
    CloseAnswer AskAboutUnsavedInput() override;
    void showEvent(QShowEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    // The wheel zooms over the canvas too, instead of scrolling it.
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend class GridCanvas;
    void ShowReadouts();
    void AfterBulk();
    bool changed_ = false;
};

extern TF_Grid* F_Grid;

// "Save Structure": asks for the number (messages 226, 227) and, for a number
// stored already, whether to replace it (message 72); then stores the grid and
// its picture. A number that is not a whole number of 0 or more is refused
// with a message naming it, and a No ends it (Cancelled); a failure is shown
// (Failed).
StructureSave AskAndSaveGridStructure(GridEditor& editor, Database& settings, const QString& appDir);
// Its questions alone, nothing stored: Saved when the grid may be stored
// under `id` (set then), else why not (Cancelled, Failed).
StructureSave AskGridStructureNumber(GridEditor& editor, Database& settings, int32_t& id);

}  // namespace kesto
