#pragma once
// Windows metafiles (".wmf") drawn into an image with libwmf.

#include <QImage>
#include <QString>

namespace kesto {

// The metafile in `path` rendered at its own size (72 dpi); a null image when
// the file is missing or not a metafile libwmf can play.
QImage LoadWmf(const QString& path);

}  // namespace kesto
