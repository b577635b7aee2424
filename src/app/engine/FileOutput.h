#pragma once
// Files the program makes for the user (exports, printed PDFs) land whole or
// not at all, and a file that could not be written is told naming the file
// and why, in the user's language.

#include <QByteArray>
#include <QString>
#include <QStringList>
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
// at all. By default a file kept is linked under a second name beside it, so
// that putting it back takes no room on a full disk (its bytes are read
// instead where the file system links nothing); the second names go with
// this. A set whose writes may write into a file (rather than replace it)
// keeps the files' bytes.
class FilesKept {
public:
    enum class Hold { LinkWherePossible, Bytes };
    explicit FilesKept(Hold hold = Hold::LinkWherePossible) : hold_(hold) {}
    ~FilesKept();
    FilesKept(const FilesKept&) = delete;
    FilesKept& operator=(const FilesKept&) = delete;

    // Keeps what `path` holds now, or that it is not there (a folder in its
    // place is no file to keep: the write fails on it). A path kept already
    // stays as it was kept first. False when something is there that cannot
    // be kept (it could not be put back).
    bool Keep(const QString& path);
    // Keeps `bytes` as what `path` held, unless the path is kept already: a
    // file whose bytes were read before it was removed.
    void KeepBytes(const QString& path, const QByteArray& bytes);
    // The kept files that were there, in the order kept.
    QStringList FilesThere() const;
    // Puts every kept file back as it was: first the files that were not
    // there go, then each file that was there comes back where its bytes
    // changed or it is gone (one left as it was is not touched). The paths
    // that could not be put back, in that order; empty when all were.
    QStringList PutBack();

private:
    struct Kept {
        QString path;
        bool there = false;               // else it goes again
        QString link;                     // its second name, while it is linked
        std::optional<QByteArray> bytes;  // else its bytes
    };
    bool Holds(const QString& path) const;

    Hold hold_;
    std::vector<Kept> kept_;
};

}  // namespace kesto
