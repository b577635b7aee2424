#pragma once
// "kesto.cfg": the per-installation settings, a small little-endian binary file
// in the program folder. Its layout is fixed: four numbers, a flag, prices-in,
// three texts (count + bytes), then five flags.

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "platform/MessageSink.h"

namespace kesto {

struct ConfigRecord {
    int32_t LangId = 0;
    int32_t LastProject = 0;
    uint32_t ImageBackground = 0;  // 0x00BBGGRR
    bool DetailedPrice = false;
    int32_t PricesIn = 0;
    QString DefaultCurrency;
    QString ProjectsDbPath;
    QString SettingsDbPath;
    bool UseEnglishDesignation = false;
    bool DetailedOpCosts = false;
    bool TimeEstimation = false;
    bool CostPerPiece = false;
    bool SimpleMode = false;

    bool operator==(const ConfigRecord&) const = default;
};

// A stored text is at most this many bytes.
constexpr int kConfigTextMax = 255;

QByteArray EncodeConfig(const ConfigRecord& c);
// The number of fields of the layout, in file order.
constexpr int kConfigFields = 13;

// Fills `c` from `bytes` and returns how many fields, in file order, were read
// whole. Reading stops at the end of the data or at a text whose count is
// negative, above 255 or past the end; the fields after that stay at their
// zero values, and callers keep their own defaults for them.
int DecodeConfig(const QByteArray& bytes, ConfigRecord& c);

// False when the file cannot be opened; `c` is then unchanged.
bool ReadConfigFile(const QString& path, ConfigRecord& c, int* fieldsRead = nullptr);
// Writes atomically; false (old file kept, `messages` told why) when it cannot
// be written whole, or when a text is longer than the layout holds.
bool WriteConfigFile(const QString& path, const ConfigRecord& c, MessageSink& messages);

}  // namespace kesto
