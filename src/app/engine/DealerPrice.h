#pragma once
// The dealer price addition "dpa.cfg" in the program folder: exactly eight
// bytes, one little-endian 64-bit float holding the percentage multiplied by
// kDealerPriceFactor. The client report turns it back with the same factor.

#include <QString>
#include <optional>

namespace kesto {

class MessageSink;

inline constexpr float kDealerPriceFactor = 4.0f;
// The lowest addition: -100 % makes every price 0, less would make it negative.
inline constexpr double kLeastDealerPercent = -100.0;

QString DealerPriceFile();  // App().AppDir + "dpa.cfg"

// The text the user typed as a number ("." as the decimal separator, no group
// separators); nothing when it is not a finite number.
std::optional<double> ParseDealerPercent(const QString& text);

// Writes the percentage, replacing the file whole or not at all.
bool WriteDealerPriceAddition(const QString& path, double percent);
// The stored percentage; nothing when the file is missing or not 8 bytes.
std::optional<double> ReadDealerPriceAddition(const QString& path);
// The same, and a file that is there but cannot be read, or does not hold
// one finite number, is told to `messages` (ReadSettingFile); a missing file
// is nothing set, told nothing.
std::optional<double> ReadDealerPriceAddition(const QString& path, MessageSink& messages);

// Why `percent` cannot be the addition (below -100 %, or too large for the
// file to hold it times the factor), in the user's language; empty when it can.
QString DealerPercentRefusal(double percent);
// The stored percentage as the text offered to the user; empty when none is
// stored, or when it cannot be read (told to `messages`).
QString StoredDealerPercentText(const QString& path, MessageSink& messages);

}  // namespace kesto
