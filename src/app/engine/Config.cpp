/*
 * Turns a ConfigRecord into the bytes of the settings file and back. Both directions walk the
 * fields in one order with nothing in the data to mark them, so a field added or moved in one must
 * change in the other too. Reading accepts a file that ends early and reports how far it got;
 * writing refuses an overlong text before the file is touched.
 */
#include "app/engine/Config.h"

#include "platform/Files.h"
#include "platform/MessageSink.h"

namespace kesto {

QByteArray EncodeConfig(const ConfigRecord& c) {
    BinaryWriter w;
    w.I32(c.LangId);
    w.I32(c.LastProject);
    w.U32(c.ImageBackground);
    w.Bool(c.DetailedPrice);
    w.I32(c.PricesIn);
    w.Text(c.DefaultCurrency);
    w.Text(c.ProjectsDbPath);
    w.Text(c.SettingsDbPath);
    w.Bool(c.UseEnglishDesignation);
    w.Bool(c.DetailedOpCosts);
    w.Bool(c.TimeEstimation);
    w.Bool(c.CostPerPiece);
    w.Bool(c.SimpleMode);
    return w.Data();
}

int DecodeConfig(const QByteArray& bytes, ConfigRecord& c) {
    c = ConfigRecord();
    BinaryReader r(bytes);
    // A text is UTF-8. Bytes that are not read as replacement characters,
    // which take three bytes each: a text that would no longer fit the layout
    // could never be written back, and the settings would not be saved again.
    const auto text = [&r](QString& s) {
        // The size is checked again after decoding: 100 unreadable bytes can become 100
        // replacement characters, which take 300 bytes and exceed the 255 allowed.
        if (r.Text(s, kConfigTextMax) && s.toUtf8().size() <= kConfigTextMax) return true;
        s.clear();
        return false;
    };
    int n = 0;
    // The chain stops at the first read that fails, and ++n is never zero here, so it only counts.
    // If the third read fails, n stays 2.
    const bool whole = r.I32(c.LangId) && ++n && r.I32(c.LastProject) && ++n &&
                       r.U32(c.ImageBackground) && ++n && r.Bool(c.DetailedPrice) && ++n &&
                       r.I32(c.PricesIn) && ++n && text(c.DefaultCurrency) && ++n &&
                       text(c.ProjectsDbPath) && ++n && text(c.SettingsDbPath) && ++n &&
                       r.Bool(c.UseEnglishDesignation) && ++n && r.Bool(c.DetailedOpCosts) && ++n &&
                       r.Bool(c.TimeEstimation) && ++n && r.Bool(c.CostPerPiece) && ++n &&
                       r.Bool(c.SimpleMode) && ++n;
    (void)whole;
    return n;
}

bool ReadConfigFile(const QString& path, ConfigRecord& c, int* fieldsRead) {
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes)) return false;
    // A short file still returns true, so only `fieldsRead` below kConfigFields reveals it.
    const int n = DecodeConfig(bytes, c);
    if (fieldsRead) *fieldsRead = n;
    return true;
}

bool WriteConfigFile(const QString& path, const ConfigRecord& c, QString* error) {
    // The limit counts UTF-8 bytes, not characters: 200 two-byte letters make 400 and are refused.
    // EncodeConfig does not check this itself.
    for (const QString* t : {&c.DefaultCurrency, &c.ProjectsDbPath, &c.SettingsDbPath}) {
        if (t->toUtf8().size() > kConfigTextMax) {
            if (error) *error = QStringLiteral("Text longer than %1 bytes: %2").arg(kConfigTextMax).arg(*t);
            return false;
        }
    }
    CollectedMessages why;
    if (WriteFileAtomically(path, EncodeConfig(c), why)) return true;
    if (error) *error = why.Texts.join(QLatin1Char('\n'));
    return false;
}

}  // namespace kesto
