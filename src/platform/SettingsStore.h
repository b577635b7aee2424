#pragma once
// The per-user settings store (what the registry held): a few named values
// under the program's own key.

#include <QSettings>
#include <QString>
#include <QVariant>

namespace kesto {

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QVariant Value(const QString& key, const QVariant& def = QVariant()) const = 0;
    virtual bool SetValue(const QString& key, const QVariant& value) = 0;
    virtual bool Contains(const QString& key) const = 0;
    virtual void Remove(const QString& key) = 0;
};

// The store in use, installed by the program (QtSettingsStore) or a test
// (MemorySettings); using it before one is installed is a programming error.
SettingsStore& Settings();
SettingsStore* SetSettings(SettingsStore* s);

// The program's store: QSettings under "Tarvolo".
class QtSettingsStore : public SettingsStore {
public:
    QVariant Value(const QString& key, const QVariant& def) const override;
    bool SetValue(const QString& key, const QVariant& value) override;
    bool Contains(const QString& key) const override;
    void Remove(const QString& key) override;

private:
    mutable QSettings settings_{QStringLiteral("Tarvolo"), QStringLiteral("Kesto")};
};

// A store held in memory, for tests.
class MemorySettings : public SettingsStore {
public:
    QVariant Value(const QString& key, const QVariant& def) const override;
    bool SetValue(const QString& key, const QVariant& value) override;
    bool Contains(const QString& key) const override;
    void Remove(const QString& key) override;
    bool failWrites = false;

private:
    QVariantMap values_;
};

}  // namespace kesto
