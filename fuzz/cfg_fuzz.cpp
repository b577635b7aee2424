// Fuzz target of the configuration files in the program folder: the input is
// read as "kesto.cfg", as the dealer price addition "dpa.cfg" and as the
// cutting wastes "cut.cfg", each through the program's own reader. Any bytes
// must read without a crash, and what a reader accepts must be what the
// program can store again: encoded as the writer does and decoded, it is the
// same.
#include <cmath>

#include "FuzzSupport.h"
#include "app/engine/Config.h"
#include "app/engine/DealerPrice.h"
#include "reports/output/engine/ReportConfig.h"

using namespace kesto;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::Session session;
    const QString path = session.Write(QStringLiteral("input.cfg"), data, size);

    // kesto.cfg: the fields read whole are the installation's settings, which
    // the program writes back when it closes.
    ConfigRecord c;
    int fields = -1;
    if (!ReadConfigFile(path, c, &fields)) fuzz::Fail("kesto.cfg cannot be read");
    if (fields < 0 || fields > kConfigFields) fuzz::Fail("kesto.cfg: a field count out of the layout");
    for (const QString* t : {&c.DefaultCurrency, &c.ProjectsDbPath, &c.SettingsDbPath})
        if (t->toUtf8().size() > kConfigTextMax) fuzz::Fail("a text kesto.cfg held cannot be stored again");
    ConfigRecord again;
    if (DecodeConfig(EncodeConfig(c), again) != kConfigFields || !(again == c))
        fuzz::Fail("kesto.cfg does not read back as it is stored");

    // dpa.cfg: the percentage the dealer price dialog offers.
    const auto percent = ReadDealerPriceAddition(path);
    if (percent.has_value() != (size == 8)) fuzz::Fail("dpa.cfg: eight bytes are the file");

    // cut.cfg: the four cutting wastes, none below zero.
    CuttingWastes w{-1, -1, -1, -1};
    if (!ReadCutConfig(path, &w)) fuzz::Fail("cut.cfg cannot be read");
    if (w.Front < 0 || w.End < 0 || w.Positioning < 0 || w.Blade < 0) fuzz::Fail("cut.cfg: a waste below zero");
    if (!(DecodeCutConfig(EncodeCutConfig(w)) == w)) fuzz::Fail("cut.cfg does not read back as it is stored");
    return 0;
}
