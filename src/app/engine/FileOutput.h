#pragma once
// Files the program makes for the user (exports, printed PDFs) land whole or
// not at all, and a file that could not be written is told naming the file
// and why, in the user's language.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace kesto {

// Whether `path` is something other than a regular file or a folder (a
// device, a pipe): such a target is written in place, since a file renamed
// over it would replace the device itself.
bool IsSpecialFile(const QString& path);

// Writes `data` to `path` whole or not at all: a regular file is written
// beside it and put in its place once every byte is on disk; a device gets
// every byte written and flushed, each checked. False when anything failed
// (no part of a new file is left).
bool WriteWholeFile(const QString& path, const QByteArray& data);

// Whether the PDF file at `path` is whole: it ends with its cross-reference
// pointer and "%%EOF", and the pointer leads to the cross-reference table
// (a file cut short, or with a piece missing, fails).
bool IsWholePdfFile(const QString& path);

// What the files of a set held before the set is written, to put back when a
// later file of the set cannot be written: the set then lands whole or not
// at all. A file kept is linked under a second name beside it, so that
// putting it back takes no room on a full disk (its bytes are read instead
// where the file system links nothing); the second names go with this.
class FilesKept {
public:
    FilesKept() = default;
    ~FilesKept();
    FilesKept(const FilesKept&) = delete;
    FilesKept& operator=(const FilesKept&) = delete;

    // Keeps what `path` holds now, or that it is not there. False when it is
    // there but cannot be kept (it could not be put back).
    bool Keep(const QString& path);
    // Puts every kept file back as it was, the last kept first; a file that
    // was not there is removed. False when one could not be put back.
    bool PutBack();

private:
    struct Kept {
        QString path;
        QString link;                     // its second name, if it was linked
        std::optional<QByteArray> bytes;  // else its bytes; neither: it was not there
    };
    std::vector<Kept> kept_;
};

}  // namespace kesto
