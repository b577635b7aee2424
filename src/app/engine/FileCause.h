#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

class QImage;

namespace kesto {

class MessageSink;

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
// "The file "PATH" could not be written: " and `cause` (by default the one
// FileUnwritableCause finds), in the user's language.
QString FileNotWritten(const QString& path);
QString FileNotWritten(const QString& path, const QString& cause);
// "the disk is full", in the user's language.
QString DiskFullCause();

// Why what is at `path` could not be read as a file, in the user's
// language: a folder or something else that is no plain file in its place,
// a file that may not be read, else the system's refusal.
QString FileUnreadableCause(const QString& path);

// Why the file or folder at `path` could not be removed: its folder not to be
// written, the file not to be changed, else the system's refusal.
QString FileUnremovableCause(const QString& path);
// "The file "PATH" could not be removed: " and why.
QString FileNotRemoved(const QString& path);

// Writes `data` to `path` whole or not at all (WriteFileAtomically); a
// failure is told to `messages` once, naming the file and the cause in the
// user's language, and leaves no part of a file behind.
bool WriteFileTelling(const QString& path, const QByteArray& data, MessageSink& messages);
// Saves `image` in `format` to `path` the same way: whole or not at all, a
// failure told once.
bool SaveImageTelling(const QImage& image, const QString& path, const char* format, int quality,
                      MessageSink& messages);
// Removes the file at `path`; one that stays is told as FileNotRemoved says.
// A file that is not there is no failure.
bool RemoveFileTelling(const QString& path, MessageSink& messages);

// A settings file of the program folder, as it was read.
enum class SettingFile {
    Missing,  // not there: nothing is set, and nothing is told
    Read,     // read whole, its bytes in the layout the reader takes
    NotRead,  // there, but not to be read (told)
};
// Reads the settings file at `path` into `data`. A file that is there but
// cannot be read (a folder in its place, a file that may not be read), or
// whose bytes `fits` does not take as its layout (short or damaged), is told
// to `messages` once: "The settings file "PATH" could not be read: " and why,
// in the user's language.
SettingFile ReadSettingFile(const QString& path, QByteArray& data, const std::function<bool(const QByteArray&)>& fits,
                            MessageSink& messages);

}  // namespace kesto
