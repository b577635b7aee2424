#pragma once
// The administrator password and the service code. Neither is kept in the
// clear: the settings store holds a salted slow hash of each (libsodium's
// crypto_pwhash_str). The program has no service code of its own: an
// installation that wants one stores its hash in the settings; without one,
// no service code is accepted.

#include <QString>

namespace kesto {

// Settings keys of the two hashes.
inline constexpr const char* kPasswordHashKey = "AdminPasswordHash";
inline constexpr const char* kServiceCodeHashKey = "ServiceCodeHash";

// The rules of a new password: 0 when it may be stored, else the message
// number to show: 223 shorter than 5 characters, 224 longer than 11, 225 the
// confirmation differs (letter case counts).
int CheckNewPassword(const QString& password, const QString& confirmation);

// A salted slow hash of `secret` ("$argon2id$..."), empty when hashing failed.
QString HashSecret(const QString& secret);
bool VerifySecret(const QString& secret, const QString& hash);

// Stores the hash of a new administrator password, replacing the old one.
// False when it could not be hashed or written (nothing is changed then).
bool StoreAdminPassword(const QString& password);

// A valid service code: exactly 11 characters matching the service code the
// installation has configured (false when it has none). Works whether or not
// an administrator password was set.
bool CheckServiceCode(const QString& text);
// Stores the hash of the installation's service code (exactly 11 characters).
bool StoreServiceCode(const QString& code);

// True when an administrator password has been stored.
bool HasAdminPassword();

// The text typed in the login dialog is accepted: the service code or the
// stored administrator password.
bool AcceptLogin(const QString& text);

}  // namespace kesto
