/*
 * Checks, hashes and compares the administrator password and the service code. Both go through
 * HashSecret when stored and VerifySecret when typed, and differ only in their settings key and
 * length rule. Whatever fails on the way, from libsodium's start to a missing hash, ends in an
 * empty hash or false, so nothing is stored and no login is accepted.
 */
#include "app/engine/Password.h"

#include <sodium.h>

#include "platform/SettingsStore.h"

namespace kesto {

namespace {

bool SodiumReady() {
    // The static runs sodium_init once; it returns 1 when the library was already initialised,
    // which counts as ready too.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

QString StoredHash(const char* key) {
    const QVariant v = Settings().Value(QString::fromLatin1(key));
    // A value of another type counts as no hash at all.
    if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::QByteArray) return QString();
    return v.toString();
}

}  // namespace

int CheckNewPassword(const QString& password, const QString& confirmation) {
    if (password.size() < 5) return 223;
    if (password.size() > 11) return 224;
    if (confirmation != password) return 225;
    return 0;
}

QString HashSecret(const QString& secret) {
    if (!SodiumReady()) return QString();
    const QByteArray bytes = secret.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return QString();
    return QString::fromLatin1(out);
}

bool VerifySecret(const QString& secret, const QString& hash) {
    if (hash.isEmpty() || !SodiumReady()) return false;
    const QByteArray h = hash.toLatin1();
    // The hash and its terminating zero must fit in crypto_pwhash_STRBYTES, the size HashSecret
    // writes into.
    if (h.size() >= crypto_pwhash_STRBYTES) return false;
    const QByteArray bytes = secret.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), bytes.constData(),
                                    static_cast<unsigned long long>(bytes.size())) == 0;
}

bool StoreAdminPassword(const QString& password) {
    // The password is its own confirmation here, so only the length rules can refuse; comparing
    // the two entries is left to the caller.
    if (CheckNewPassword(password, password) != 0) return false;
    const QString hash = HashSecret(password);
    if (hash.isEmpty()) return false;
    return Settings().SetValue(QString::fromLatin1(kPasswordHashKey), hash);
}

bool CheckServiceCode(const QString& text) {
    if (text.size() != 11) return false;
    return VerifySecret(text, StoredHash(kServiceCodeHashKey));
}

bool StoreServiceCode(const QString& code) {
    if (code.size() != 11) return false;
    const QString hash = HashSecret(code);
    if (hash.isEmpty()) return false;
    return Settings().SetValue(QString::fromLatin1(kServiceCodeHashKey), hash);
}

bool HasAdminPassword() { return !StoredHash(kPasswordHashKey).isEmpty(); }

bool AcceptLogin(const QString& text) {
    // With neither hash stored both checks are false, so every text is refused.
    if (CheckServiceCode(text)) return true;
    return VerifySecret(text, StoredHash(kPasswordHashKey));
}

}  // namespace kesto
