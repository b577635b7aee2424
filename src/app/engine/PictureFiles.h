#pragma once
// The picture files of items and sets ("profiles/<item>.wmf",
// "SETS/<set>.wmf" in the program folder) and how a picture is fitted into a
// square on a form.

#include <QSize>
#include <QString>

namespace kesto {

// App().AppDir + folder + "/" + name + ext; empty when the name cannot be a
// file name of that folder (it would leave the folder).
QString PictureFile(const QString& folder, const QString& name, const QString& ext);

// Scaled size of a picture of w x h in a square box (the longer side becomes
// box, the other one box * side / longer side, rounded down); empty for a
// picture without area.
QSize ScaledPictureSize(int w, int h, int box);

}  // namespace kesto
