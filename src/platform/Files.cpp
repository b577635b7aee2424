/*
 * Writes and reads whole files, and turns numbers and texts into little-endian bytes and back.
 * BinaryWriter appends to its own buffer; BinaryReader walks a byte array it only refers to, so
 * that array must outlive it. Its reads all go through Take, which alone moves the position. Once
 * Take fails, the position is at the end, so later reads of one byte or more fail too, and a
 * caller may read a series of values and check Short() once.
 */
#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cstring>

#include "platform/MessageSink.h"

namespace kesto {

bool WriteFileAtomically(const QString& path, const QByteArray& data, MessageSink& messages) {
    QSaveFile f(path);
    const auto fail = [&] {
        messages.Message(f.errorString(), MsgIcon::Error);
        return false;
    };
    // Unbuffered: a write the system takes only in part (a disk that fills
    // up) is then seen here; a buffered one would lose the rest at the
    // commit without a word.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return fail();
    if (f.write(data) != data.size() || !f.flush()) {
        // Told before cancelWriting, which puts its own error text in place of the cause.
        fail();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) return fail();
    return true;
}

bool ReadWholeFile(const QString& path, QByteArray& out) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return false;
    out = f.readAll();
    // readAll gives no sign of failure itself, so the error state decides; on false, `out` may
    // hold part of the file.
    return f.error() == QFileDevice::NoError;
}

namespace {
template <typename T>
void PutLE(QByteArray& b, T v) {
    using U = std::make_unsigned_t<T>;
    // Shifting an unsigned copy keeps the bits of negative values: an int16_t of -2 is appended as
    // FE FF.
    U u;
    std::memcpy(&u, &v, sizeof u);
    for (size_t i = 0; i < sizeof u; ++i) b.append(char((u >> (8 * i)) & 0xFF));
}
template <typename T>
T GetLE(const char* p) {
    using U = std::make_unsigned_t<T>;
    U u = 0;
    // The uint8_t cast keeps a byte such as 0xFF, negative where char is signed, from filling the
    // higher bytes with ones.
    for (size_t i = 0; i < sizeof u; ++i) u |= U(uint8_t(p[i])) << (8 * i);
    T v;
    std::memcpy(&v, &u, sizeof v);
    return v;
}
}  // namespace

void BinaryWriter::I32(int32_t v) { PutLE(buf_, v); }
void BinaryWriter::U32(uint32_t v) { PutLE(buf_, v); }
void BinaryWriter::I16(int16_t v) { PutLE(buf_, v); }
void BinaryWriter::U8(uint8_t v) { buf_.append(char(v)); }
void BinaryWriter::F64(double v) {
    uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    PutLE(buf_, u);
}
void BinaryWriter::Text(const QString& s) {
    const QByteArray b = s.toUtf8();
    // The count is in bytes, not characters: "é" gives a count of 2, then C3 A9.
    I32(int32_t(b.size()));
    buf_.append(b);
}

bool BinaryReader::Take(qint64 n, const char** p) {
    // Comparing with Left() avoids the sum pos_ + n, which a huge n could overflow. An n of 0
    // succeeds even at the end.
    if (n < 0 || Left() < n) {
        short_ = true;
        pos_ = data_.size();
        return false;
    }
    *p = data_.constData() + pos_;
    pos_ += n;
    return true;
}

bool BinaryReader::I32(int32_t& v) {
    const char* p;
    v = 0;
    if (!Take(4, &p)) return false;
    v = GetLE<int32_t>(p);
    return true;
}
bool BinaryReader::U32(uint32_t& v) {
    const char* p;
    v = 0;
    if (!Take(4, &p)) return false;
    v = GetLE<uint32_t>(p);
    return true;
}
bool BinaryReader::I16(int16_t& v) {
    const char* p;
    v = 0;
    if (!Take(2, &p)) return false;
    v = GetLE<int16_t>(p);
    return true;
}
bool BinaryReader::U8(uint8_t& v) {
    const char* p;
    v = 0;
    if (!Take(1, &p)) return false;
    v = uint8_t(*p);
    return true;
}
bool BinaryReader::Bool(bool& v) {
    uint8_t b = 0;
    const bool ok = U8(b);
    v = b != 0;
    return ok;
}
bool BinaryReader::F64(double& v) {
    const char* p;
    v = 0;
    if (!Take(8, &p)) return false;
    const uint64_t u = GetLE<uint64_t>(p);
    std::memcpy(&v, &u, sizeof v);
    return true;
}
bool BinaryReader::Skip(qint64 n) {
    const char* p;
    return Take(n, &p);
}
bool BinaryReader::Bytes(qint64 n, QByteArray& out) {
    const char* p;
    out.clear();
    if (!Take(n, &p)) return false;
    out = QByteArray(p, n);
    return true;
}
bool BinaryReader::Text(QString& s, int32_t maxLen) {
    s.clear();
    int32_t n = 0;
    if (!I32(n)) return false;
    if (n < 0 || n > maxLen || n > Left()) {
        short_ = true;
        return false;
    }
    QByteArray b;
    if (!Bytes(n, b)) return false;
    s = QString::fromUtf8(b);
    return true;
}

}  // namespace kesto
