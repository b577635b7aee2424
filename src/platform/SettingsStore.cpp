#include "platform/SettingsStore.h"

#include <QSettings>

namespace kesto {

namespace {
class QtSettingsStore : public SettingsStore {
public:
    QVariant Value(const QString& key, const QVariant& def) const override {
        return settings_.value(key, def);
    }
    bool SetValue(const QString& key, const QVariant& value) override {
        settings_.setValue(key, value);
        settings_.sync();
        return settings_.status() == QSettings::NoError;
    }
    bool Contains(const QString& key) const override { return settings_.contains(key); }
    void Remove(const QString& key) override {
        settings_.remove(key);
        settings_.sync();
    }

private:
    mutable QSettings settings_{QStringLiteral("Tarvolo"), QStringLiteral("Kesto")};
};

SettingsStore* g_store = nullptr;
}  // namespace

SettingsStore& Settings() {
    if (g_store) return *g_store;
    static QtSettingsStore store;
    return store;
}

SettingsStore* SetSettings(SettingsStore* s) {
    SettingsStore* prev = g_store;
    g_store = s;
    return prev;
}

QVariant MemorySettings::Value(const QString& key, const QVariant& def) const {
    return values_.value(key, def);
}
bool MemorySettings::SetValue(const QString& key, const QVariant& value) {
    if (failWrites) return false;
    values_.insert(key, value);
    return true;
}
bool MemorySettings::Contains(const QString& key) const { return values_.contains(key); }
void MemorySettings::Remove(const QString& key) { values_.remove(key); }

}  // namespace kesto
