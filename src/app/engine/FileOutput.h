#pragma once
// Files the program makes for the user (exports, printed PDFs) land whole or
// not at all, and a file that could not be written is told naming the file
// and why, in the user's language.

#include <QByteArray>
#include <QString>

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

}  // namespace kesto
