/*
 * Turns stored rgb texts into swatches, reads and narrows the colour list, and keeps the state of
 * a choice in progress. In two-colour mode the box entered last decides where a chosen row goes,
 * and the answer joins both boxes; otherwise the boxes are ignored and the list's current code is
 * the answer.
 */
#include "catalog/engine/ColourChoice.h"

#include <QSqlQuery>

#include "app/engine/CatalogLookups.h"
#include "catalog/engine/TableDataset.h"
#include "platform/Database.h"
#include "platform/MessageSink.h"

namespace kesto {

QColor ColourFromRgb(qint64 rgb) {
    // The lowest byte is red: 33023 = 255 + 128 x 256 gives red 255, green 128, blue 0. Bits above
    // the 24th are dropped.
    return QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF));
}

Swatch SwatchFromRgbText(const QString& rgbText) {
    Swatch s;
    const QString t = rgbText.trimmed();
    if (t.isEmpty()) return s;
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok) return s;
    // "0" gives None, so black cannot be shown as a colour; "12.5" has already returned as Keep.
    if (v > 0) {
        s.kind = Swatch::Kind::Colour;
        s.colour = ColourFromRgb(v);
    } else {
        s.kind = Swatch::Kind::None;
    }
    return s;
}

std::vector<ColourRow> ReadColourRows(Database& db, MessageSink& messages) {
    std::vector<ColourRow> rows;
    QSqlQuery q = db.Query(QStringLiteral("SELECT cod_culoare, rgb FROM culori ORDER BY cod_culoare"));
    while (q.next()) rows.push_back({q.value(0).toString(), q.value(1).isNull() ? QString() : q.value(1).toString()});
    // The loop ends alike at the last row and on an error, so only this check tells a short list
    // from a whole one.
    if (!db.ReadFailed(q)) return rows;
    TellTableNotRead(messages, QStringLiteral("culori"), db.LastError());
    return {};
}

std::vector<ColourRow> FilterColourRows(const std::vector<ColourRow>& rows, const QString& text) {
    if (text.isEmpty()) return rows;
    const QString pattern = QStringLiteral("%") + text + QStringLiteral("%");
    std::vector<ColourRow> out;
    for (const ColourRow& r : rows)
        if (LikeMatch(r.code, pattern)) out.push_back(r);
    return out;
}

QString BiColourCode(const QString& interior, const QString& exterior) {
    return interior + QLatin1Char('#') + exterior;
}

void ColourChoice::Reset() {
    biColour_ = false;
    last_ = Box::None;
    interior_.clear();
    exterior_.clear();
}

void ColourChoice::RowChosen(const QString& code) {
    if (!biColour_) return;
    // Until a box is entered, the code goes to the interior.
    if (last_ == Box::Exterior)
        exterior_ = code;
    else
        interior_ = code;
}

bool ColourChoice::Answer(const QString& currentCode, QString& answer) const {
    if (!biColour_) {
        answer = currentCode;
        return true;
    }
    // On refusal `answer` is left untouched.
    if (interior_.isEmpty() || exterior_.isEmpty()) return false;
    answer = BiColourCode(interior_, exterior_);
    return true;
}

}  // namespace kesto
