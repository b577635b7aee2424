#pragma once
// Small helpers shared by the position model, the calculation, the designer,
// the dialogs, the reports and the stock: rounding, "/"-lists of numbers and a
// few texts of codes and database values.

#include <QString>
#include <QVariant>
#include <array>
#include <cstdint>
#include <span>

namespace kesto {

class WDPosition;

// Unit texts, filled once when the program starts.
extern const std::array<QString, 6> ItemCodeSuffixes;   // ".S", ".SS", ".B", ".BS", ".M", ".MS"
extern const std::array<QString, 4> ItemCodeSuffixes4;  // ".SS", ".S", ".B", ".M"

// x rounded half up (towards plus infinity) to a whole number; the low 32 bits
// of the 64-bit whole number for values outside the i32 range; 0 for NaN.
int32_t RoundHalfUp(double x);
// x rounded half up to two decimals: the double nearest to floor(x*100 + 0.5) / 100.
double RoundTo2(double x);
// x in the shortest decimal form, "." as separator: 1.5, 2, 0.36.
QString ShortestDecimalText(double x);
// A single-precision x with the digits it holds, never in exponent form:
// 142.96f is "142.96", not the 142.960006713867 of its double.
QString ShortestFloatText(float x);
int32_t IntAbs(int32_t n);
double FloatAbs(double x);

// A database value: Null for an empty text, else the text.
QVariant TextToVariant(const QString& s);
// What follows the first "." of s; s itself when it has none.
QString TextAfterDot(const QString& s);
// The number a glass or profile code stands for.
int32_t ProfileCodeValue(const QString& s);
// s without a last "!", "*" or "^" (one character only).
QString StripCodeMarker(const QString& s);
// The surface number written in s when it is 1..the position's surface count, else 0.
int32_t SurfaceNumberFromText(const WDPosition& p, const QString& s);

// Reads the numbers of a "/"-list into out[0..last]; an empty part takes `def`
// (or fails when `def` is negative). False, with last = -1, when a part is not
// a number or the list does not fit `out`.
bool ParseSlashList(std::span<double> out, int32_t& last, const QString& s, double def);
// The same list doubled, the first number stored plus 1 (mounting values).
bool ParseMountingList(std::span<double> out, int32_t& last, const QString& s, double def);

// Whether two names or codes are one: they differ at most by letter case or by
// blanks at their ends.
bool SameNameOrCode(const QString& a, const QString& b);

// Whether `name` can be used as a file name inside the projects folder.
bool IsUsableFileName(const QString& name);
// What refuses a position name that cannot name the position's file, in the
// user's language (the name quoted in it).
QString PositionNameRefusal(const QString& name);
// "The position file "PATH" could not be written: " and that cause.
QString PositionFileNotWritten(const QString& path);
// "The position file "PATH" could not be put back as it was: " and why; it
// holds what a save that did not land wrote.
QString PositionFileNotPutBack(const QString& path);

// The index of a set in the expanded-set cache, -1 for an unknown set.
int32_t ExpandedSetIndexOf(const QString& setNr);
// Every field of the three levels finds its expanded set again from its Sets_nr.
void RefreshExpandedSets(WDPosition& p);
// The position brought up to date before it is calculated or shown in a
// dialog: its fields' expanded sets found again, its spans and its outer
// profiles renewed.
void RefreshPosition(WDPosition& p);

}  // namespace kesto
