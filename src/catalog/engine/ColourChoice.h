#pragma once
// What the colours editor and the colour picker decide without a widget: the
// swatch a colour's rgb value gives, the list of colour codes a search keeps,
// and the picker's answer, one code or a bi-coloured "interior#exterior".

#include <QColor>
#include <QString>
#include <vector>

#include "platform/MessageSink.h"

namespace kesto {

class Database;

// The swatch for the text of a colour's rgb column (red + 256 x green +
// 65536 x blue): a positive value paints that colour, zero or less paints none
// ("No Color Available" shows), an empty text (or one that is no whole number)
// leaves the swatch as it was.
struct Swatch {
    enum class Kind { Keep, Colour, None };
    Kind kind = Kind::Keep;
    QColor colour;  // for Kind::Colour
};
Swatch SwatchFromRgbText(const QString& rgbText);
// The screen colour of a positive rgb value.
QColor ColourFromRgb(qint64 rgb);

// One colour of the picker's list.
struct ColourRow {
    QString code;  // cod_culoare
    QString rgb;   // rgb as text ("" when NULL)
};
// Every colour of culori ordered by code; none, told to `messages`, when the
// table cannot be read whole.
std::vector<ColourRow> ReadColourRows(Database& db, MessageSink& messages);
// The rows whose code is LIKE '%text%' (as the search boxes match); all for
// an empty text.
std::vector<ColourRow> FilterColourRows(const std::vector<ColourRow>& rows, const QString& text);

// "interior#exterior", the form in which a bi-coloured colour is kept.
QString BiColourCode(const QString& interior, const QString& exterior);

// The choice the colour picker is building: with "BiColor" ticked a chosen
// row fills the interior box, or the exterior one once the user entered it.
class ColourChoice {
public:
    enum class Box { None, Interior, Exterior };

    void Reset();  // at each showing: no boxes, "BiColor" off
    void SetBiColour(bool on) { biColour_ = on; }
    bool BiColour() const { return biColour_; }
    void Enter(Box b) { last_ = b; }
    Box LastEntered() const { return last_; }
    // A row of the list became current.
    void RowChosen(const QString& code);
    const QString& Interior() const { return interior_; }
    const QString& Exterior() const { return exterior_; }
    void SetInterior(const QString& s) { interior_ = s; }
    void SetExterior(const QString& s) { exterior_ = s; }
    // OK: the answer, or false (the window stays open) when "BiColor" is
    // ticked and a box is empty. `currentCode` is the list's current code
    // ("" for an empty list).
    bool Answer(const QString& currentCode, QString& answer) const;

private:
    bool biColour_ = false;
    Box last_ = Box::None;
    QString interior_, exterior_;
};

}  // namespace kesto
