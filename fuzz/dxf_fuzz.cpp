// Fuzz target of the DXF profile sections: the input is a profile's drawing
// "DXFs/<code>.dxf" in the program folder. It is read through dxflib and drawn
// on a canvas as the section view does, turned and mirrored; any bytes must be
// drawn or refused with a message, without a crash, a hang or memory without
// bound.
#include <QDir>
#include <QImage>

#include "FuzzSupport.h"
#include "designer/engine/DxfSection.h"
#include "platform/Canvas.h"

using namespace kesto;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Session session;
    static const bool folder = QDir(session.dir.path()).mkpath(QStringLiteral("DXFs"));
    if (!folder) fuzz::Fail("cannot make the DXFs folder");
    session.dialogs.Clear();
    session.Write(QStringLiteral("DXFs/K50-101.dxf"), data, size);

    // A new reader each time: the reader keeps what it read by the file's
    // time and size, which two inputs may share.
    DxfSections sections(session.dir.path() + QLatin1Char('/'));
    QImage image(160, 120, QImage::Format_RGB32);
    image.fill(Qt::white);
    Canvas canvas(image);
    QStringList faults;
    sections.DrawDxfSection(canvas, QStringLiteral("K50-101"), 0, false, false, 80, 60, 0.5, faults);
    const qsizetype messages = faults.size();
    sections.DrawDxfSection(canvas, QStringLiteral("K50-101"), 90, true, true, 40, 30, 2.0, faults);
    // A file that cannot be drawn is reported once, not on every drawing.
    if (faults.size() != messages) fuzz::Fail("a section was reported twice");
    if (!session.dialogs.Log().empty()) fuzz::Fail("a drawing showed a message");

    DxfShape shape;
    if (ReadDxfShape(QDir(session.dir.path()).filePath(QStringLiteral("DXFs/K50-101.dxf")), shape) &&
        !shape.Degenerate() && messages != 0)
        fuzz::Fail("a drawing that reads was reported");
    return 0;
}
