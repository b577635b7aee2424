#pragma once
// What the position picker lists: the top-level positions of one project by
// name, and the list of names the user collects from them.

#include <QList>
#include <QString>
#include <cstdint>

namespace kesto {

class Database;

struct PickerPosition {
    QString Name, Surface, Series, Design;
    int32_t PosNr = -1;
};

// The positions of project `projectNr` that are not nested (Parent -1), by name.
QList<PickerPosition> TopLevelPositions(Database& projects, int32_t projectNr);

// The names collected so far, each followed by ";". A clicked row appends its
// name; what the user types becomes the list that further clicks append to.
class PositionNameList {
public:
    void Clear() { text_.clear(); }
    // Appends `name` + ";" and returns the new text of the box.
    const QString& Append(const QString& name);
    void Typed(const QString& text) { text_ = text; }
    const QString& Text() const { return text_; }

private:
    QString text_;
};

// The row whose name is the whole `text` exactly, -1 none.
int FindPositionByName(const QList<PickerPosition>& rows, const QString& text);

}  // namespace kesto
