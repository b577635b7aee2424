#pragma once
// Files the program writes beside itself or in the projects folder are written
// whole or not at all: a temporary file is written, every write checked, and
// only then renamed over the old one.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>

namespace kesto {

class MessageSink;

// Writes `data` to `path` atomically. On failure the old file (if any) is left
// untouched, `messages` hears why, and false is returned.
bool WriteFileAtomically(const QString& path, const QByteArray& data, MessageSink& messages);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const QString& path, QByteArray& out);

// Little-endian writer for the program's binary files.
class BinaryWriter {
public:
    void I32(int32_t v);
    void U32(uint32_t v);
    void I16(int16_t v);
    void U8(uint8_t v);
    void Bool(bool v) { U8(v ? 1 : 0); }
    void F64(double v);
    void Bytes(const QByteArray& b) { buf_.append(b); }
    void Zeros(int n) { buf_.append(QByteArray(n, '\0')); }
    // A text as its 32-bit byte count and its UTF-8 bytes.
    void Text(const QString& s);
    const QByteArray& Data() const { return buf_; }
    int Size() const { return int(buf_.size()); }

private:
    QByteArray buf_;
};

// Little-endian reader that never reads past the end: a read that would do so
// fails, leaves the value at 0 and marks the reader as short.
class BinaryReader {
public:
    explicit BinaryReader(const QByteArray& data) : data_(data) {}
    bool I32(int32_t& v);
    bool U32(uint32_t& v);
    bool I16(int16_t& v);
    bool U8(uint8_t& v);
    bool Bool(bool& v);
    bool F64(double& v);
    bool Skip(qint64 n);
    bool Bytes(qint64 n, QByteArray& out);
    // A text as a 32-bit byte count and UTF-8 bytes; the count must lie in
    // 0..maxLen and within the bytes left.
    bool Text(QString& s, int32_t maxLen);
    qint64 Left() const { return data_.size() - pos_; }
    qint64 Pos() const { return pos_; }
    bool Short() const { return short_; }

private:
    bool Take(qint64 n, const char** p);
    const QByteArray& data_;
    qint64 pos_ = 0;
    bool short_ = false;
};

}  // namespace kesto
