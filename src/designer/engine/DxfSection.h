#pragma once
// Profile sections drawn from DXF files: "DXFs/<code>.dxf" in the program
// folder, read through dxflib (lines, polylines, circles, arcs, and blocks
// inserted at their base points), turned, mirrored, scaled and placed on a
// canvas.
//
// A DxfSections object keeps what it has read, by file and modification time,
// and reports a file that cannot be read or holds no drawing once, not on
// every drawing. A code that would name a file outside the "DXFs" folder has
// no drawing.

#include <QHash>
#include <QPointF>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QDateTime>
#include <vector>

#include "model/Structures.h"

namespace kesto {

class Canvas;

// One drawing read from a DXF file: straight pieces in drawing units (arcs
// and circles already cut into short pieces).
struct DxfShape {
    std::vector<std::pair<QPointF, QPointF>> Segments;
    // No coordinates at all, or all on one point.
    bool Degenerate() const;
};

// Reads a DXF file; false when it cannot be opened or read.
bool ReadDxfShape(const QString& path, DxfShape& shape);

class DxfSections {
public:
    // `programFolder` ends with a separator.
    explicit DxfSections(QString programFolder = QString()) : folder_(std::move(programFolder)) {}
    void SetProgramFolder(const QString& folder) { folder_ = folder; }

    // The file of a code, or empty when the code cannot name a file of the folder.
    QString PathOf(const QString& code) const;

    // Draws the section of `code`: a black cross on the insertion point, then
    // the drawing turned counter-clockwise by `angle` degrees, its y negated
    // when `mirrorV`, its x when `mirrorH`, scaled by `scale` pixels per unit
    // with its origin on (x, y). A missing file leaves only the cross; a file
    // that cannot be read or holds no drawing adds its fault to `faults` (once
    // per file).
    void DrawDxfSection(Canvas& canvas, const QString& code, double angle, bool mirrorV, bool mirrorH, int x,
                        int y, double scale, QStringList& faults);

private:
    struct Entry {
        QDateTime modified;
        qint64 size = -1;
        bool ok = false;
        DxfShape shape;
    };
    const Entry* Load(const QString& path);

    QString folder_;
    QHash<QString, Entry> cache_;
    QSet<QString> reported_;
};

// The code of a section written into its label rectangle: from the top-left
// corner, clipped to the rectangle, on the brush when it is solid.
void DrawSectionLabel(Canvas& canvas, const TRect& r, const QString& text);

}  // namespace kesto
