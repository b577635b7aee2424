// The profile check run before a position is saved: the two profiles meeting
// at every mitred corner must exist and match in depth and width.

#include "app/engine/CatalogCache.h"
#include "app/engine/Messages.h"
#include "calc/Calculate.h"
#include "model/Structures.h"
#include "platform/MessageSink.h"

namespace kesto {

namespace {

bool OnBorder(int32_t k, int32_t cols, int32_t rows) {
    if (cols <= 0 || rows <= 0) return true;
    return k < cols || k >= (rows - 1) * cols || k % cols == 0 || (k + 1) % cols == 0;
}

// Checks the mitred corner `k` against the profiles of its row and column line;
// shows the one message and returns false when it fails.
bool CheckCorner(const GridCorner& k, const ProfList& rowProfiles, const ProfList& columnProfiles,
                 MessageSink& messages) {
    const QString rowCode = rowProfiles.Prof_nr.Get(k.POINTY - 1);
    const QString colCode = columnProfiles.Prof_nr.Get(k.POINTX - 1);
    const int ri = FindProfile(rowCode);
    if (ri < 0) {
        messages.Message(GetMessage(42) + rowCode);
        return false;
    }
    const int ci = FindProfile(colCode);
    if (ci < 0) {
        messages.Message(GetMessage(42) + colCode);
        return false;
    }
    const tagPROF& a = ProfileCache[size_t(ri)];
    const tagPROF& b = ProfileCache[size_t(ci)];
    bool ok = true;
    if (a.prof_tiefe_int + a.prof_tiefe_aex != b.prof_tiefe_int + b.prof_tiefe_aex)
        ok = a.prof_tiefe_aint == b.prof_tiefe_aint && a.prof_tiefe_aint != 0 && b.prof_tiefe_aint != 0;
    if (a.prof_breite_aint != b.prof_breite_aint || a.prof_breite_int != b.prof_breite_int ||
        a.prof_breite_aex != b.prof_breite_aex)
        ok = false;
    if (!ok) {
        messages.Message(GetMessage(15) + QStringLiteral(" ") + rowCode + QStringLiteral(" , ") + colCode +
                         QStringLiteral(" ") + GetMessage(246));
        return false;
    }
    return true;
}

}  // namespace

bool CheckProfiles(const WDPosition& p, MessageSink& messages) {
    const int32_t cols = p.NRCOLS(), rows = p.NRROWS();
    // A nested position's outer corners meet its holder's frame and are not its own.
    for (int32_t k = 0; k < p.Corners.NRCORNERS; ++k) {
        const GridCorner& c = p.Corners.Corner.Get(k);
        if (c.LAYER < 2) continue;
        if (p.Parent != -1 && OnBorder(k, cols, rows)) continue;
        if (!CheckCorner(c, p.RowProfiles, p.ColumnProfiles, messages)) return false;
    }
    if (p.CurtainWall == 1)
        for (const Layer& l : p.Layers) {
            if (!l.struct_defined) continue;
            for (int32_t k = 0; k < l.Corners.NRCORNERS; ++k) {
                const GridCorner& c = l.Corners.Corner.Get(k);
                if (c.LAYER >= 2 && !CheckCorner(c, l.RowProfiles, l.ColumnProfiles, messages)) return false;
            }
        }
    return true;
}

}  // namespace kesto
