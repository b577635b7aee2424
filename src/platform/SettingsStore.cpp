/*
 * Gives access to settings through one installed store, kept either by QSettings or in a map in
 * memory. SetSettings must run before Settings(), which otherwise ends the program. It takes no
 * ownership and returns the previous store, so a caller can put that one back.
 */
#include "platform/SettingsStore.h"

#include "platform/Installed.h"

namespace kesto {

QVariant QtSettingsStore::Value(const QString& key, const QVariant& def) const {
    return settings_.value(key, def);
}
bool QtSettingsStore::SetValue(const QString& key, const QVariant& value) {
    settings_.setValue(key, value);
    // Writes the change out at once; without it status() could be read before the write was tried.
    settings_.sync();
    return settings_.status() == QSettings::NoError;
}
bool QtSettingsStore::Contains(const QString& key) const { return settings_.contains(key); }
void QtSettingsStore::Remove(const QString& key) {
    settings_.remove(key);
    settings_.sync();
}

namespace {
Installed<SettingsStore> g_store{"settings store"};
}  // namespace

SettingsStore& Settings() { return g_store.Get(); }
SettingsStore* SetSettings(SettingsStore* s) { return g_store.Set(s); }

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
