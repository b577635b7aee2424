// Fuzz target of the position-file reader: any bytes must be read or refused
// without a crash, and a file that is accepted must read back to the same
// position once it is written again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <QByteArray>

#include "model/Structures.h"
#include "platform/UserDialogs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Messages (a grid too large for the surface detection, say) are answered
    // by a script: there is no window here.
    static kesto::ScriptedDialogs dialogs;
    static kesto::ScopedDialogs scoped(dialogs);
    dialogs.Clear();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    kesto::WDPosition p;
    if (!p.DecodePrj(bytes)) return 0;
    // What the writer makes of an accepted file is a fixed point of reading and writing.
    const QByteArray once = p.EncodePrj();
    kesto::WDPosition q;
    if (!q.DecodePrj(once)) std::abort();
    if (q.EncodePrj() != once) std::abort();
    // The derived steps must cope with whatever grid the file held.
    q.BuildSurfaces();
    q.AddGridBars();
    q.NormaliseOuterProfiles();
    return 0;
}
