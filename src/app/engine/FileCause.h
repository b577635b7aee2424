#pragma once

#include <QString>
#include <QStringList>

namespace kesto {

// Why the file at `path` could not be written, in the user's language, as
// far as the file system shows it: a folder of that name in its place, its
// folder missing, its folder or the file not to be written, else the
// system's refusal.
QString FileUnwritableCause(const QString& path);

// What a step told, to follow the colon of a message that names the cause:
// each text begins with a small letter where it begins a sentence, loses its
// closing full stop, and they are joined by "; ". Empty when nothing was told.
QString AsCause(const QStringList& told);
QString AsCause(const QString& told);
// `text` as a whole sentence: a full stop added where it has no closing mark.
QString AsSentence(const QString& text);

}  // namespace kesto
